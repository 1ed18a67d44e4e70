// A girder end on a skewed support, in the tendon sheet's end-support sections. Those sections are
// cut square to the girder's centre line at the bearing's station, as every section of the sheet:
// across a skewed end the end face runs through such a section, and the concrete on one side of it
// (a web and its slabs that begin only further on) is not in the section. The section draws that
// part dashed, past a line where the end face crosses it, and the ducts of its tendons, which begin
// at their anchors beyond, not at all; the sheet's notes say so.
#pragma once
#include <optional>

#include "boxrebar/box_section_record.h"
#include "boxrebar/web_bent_bar_growth.h"

// Where the end face crosses the section: its x as drawn (the section's centre line at `centreX`,
// the girder's right to +x), and which side holds the concrete. `start`: the girder's start, else
// its end; `station`: the section's, along the centre line from the girder's start (cm); axisOffset:
// the girder's centre line right of the route (cm). None at a square end.
struct SkewedEndCut {
    double x = 0;
    bool concreteLeft = true;
};
std::optional<SkewedEndCut> SkewedEndCutOf(const SupportLine& end, bool start, double station, double axisOffset,
                                           double centreX);

// The part of a closed polygon on one side of the vertical x = cut (left of it when `left`); empty
// where none of it lies there.
BoxPointList PolygonSideOf(const BoxPointList& polygon, double cut, bool left);
