// What the supports drawn in the layout elevation draw and write (each its group "PA_<n>_V", its
// axis and number "PA_<n>_V_Number"): the boxes of their texts and circles, their annotation lines
// (the level lines of their elevation marks) and their outlines (caps, columns, piles, axes), for
// the marks drawn after them to keep clear of.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/dimension_text_placement.h"
#include "platform/ge/point.h"

struct SupportWriting {
    using Segment = std::pair<AcGePoint3d, AcGePoint3d>;
    std::vector<TextBox> texts;
    std::vector<Segment> lines, outlines;
};

// Whether the group holds a support's elevation or its axis and number.
bool IsSupportElevationGroup(const std::string& name);

// Everything the drawing's supports draw and write; nothing where none is drawn yet.
SupportWriting ReadSupportWriting();

// How far right reaches what the box meets of the writing: the texts, the annotation lines and, with
// outlines, those; nothing when it meets none.
std::optional<double> RightmostSupportWritingMet(const SupportWriting& writing, const TextBox& box, bool outlines);

// Whether the box meets one of the texts or is crossed by one of the annotation lines, or, with
// outlines, by one of those.
bool MeetsSupportWriting(const SupportWriting& writing, const TextBox& box, bool outlines = false);

// The stretches of x the drawn supports' bodies take at the height y: for each support whose
// outlines (caps, columns, tie beams, piles) the level meets, from the leftmost to the rightmost
// point where it meets them; its axis, marks and texts left out. In no particular order.
std::vector<std::pair<double, double>> SupportStretchesAt(double y);
