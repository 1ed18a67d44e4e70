// What a view drawn so far holds that a label added to it keeps clear of: the boxes of its texts
// (a dimension's text too) and number circles, and its lines (polylines, lines, leaders and the
// dimensions' lines) as segments; and the nearest spot where a box stands clear of them.
#pragma once
#include <optional>
#include <vector>

#include "draw/dimension_text_placement.h"
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

struct ViewRoom {
    struct Segment {
        AcGePoint3d a, b;
    };
    std::vector<TextBox> boxes;
    std::vector<Segment> lines;
};

// The group's entities but the ones given.
ViewRoom ReadViewRoom(const char* group, const std::vector<AcDbObjectId>& except = {});

// Whether the segment passes through the box.
bool SegmentMeetsBox(const ViewRoom::Segment& s, const TextBox& box);

// A box's lead from a line: from the line's point nearest the box's middle to the box's point
// nearest that.
struct Lead {
    AcGePoint3d from, to;
};
Lead LeadBetween(const ViewRoom::Segment& from, const TextBox& box);

// The shift of the box to the nearest of the spots offered (in their order of preference) where it
// meets no box of the room and, where any spot allows, crosses no line and its lead from the line
// ledFrom (when given) passes through no box; none where every spot meets a box.
struct BoxShift {
    double dx = 0, dy = 0;
};
std::optional<BoxShift> NearestClearShift(const TextBox& box, const std::vector<BoxShift>& spots, const ViewRoom& room,
                                          const ViewRoom::Segment* ledFrom = nullptr);
