// The ranges of a detail that stands for bars of several lengths (the stirrups under a chamfer or a
// sloping face, the hoops of a flare): each segment labelled with its range over the bars (a label
// whose longest exceeds its shortest, rebar/bar.h) is named by a short symbol beside it, "h", or
// "h1", "h2", ... for several ranges, and each range is written out under the detail once,
// "h=97.9～164.6" (the range itself is longer than most of the segments it stands for and would
// run over their neighbours' labels). Every rebar sheet's details take this one road, whether the
// sheet labels the segments it chooses (PlaceBarDetail) or every segment (the cap beams).
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"
#include "rebar/bar_sheet.h"
#include "rebar/detail_placement.h"

// A length label beside the segment from a to b, on the side where its box (LengthLabelBox) meets
// none of `taken`, else on the other; taken then holds its box. Where it fits on neither side it is
// drawn on its own side all the same when `forced`, else left out (false). h the notes text height.
bool PlaceClearLengthLabel(AcGePoint3d a, AcGePoint3d b, const CString& text, bool forced,
                           std::vector<DetailTextBox>& taken, const DrawingParameters& style, const char* group,
                           double h);

// The ranged labels of the bar drawn at its placed detail (detail.points are the bar's points moved
// with the detail): the symbols beside their segments, outside the detail first, beside the middle of
// a segment, else beside one of its halves, clear of `taken` (the first of a range written where it
// finds no clear place, a repeated one left out), and under the detail one line a range, 1.5 h
// apart, centred under it, the first 3.2 h under its lowest point and 2.5 h under the lowest text of
// `taken`, in the notes style on layer 注释 into the detail's group. Nothing for a bar without ranged
// labels. taken then holds the symbols' boxes.
void LabelDetailRanges(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h,
                       std::vector<DetailTextBox>& taken);
