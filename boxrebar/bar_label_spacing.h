// The marks written along the bars of a skeleton detail set apart once they are numbered. A skeleton
// is a few bar diameters deep at the sheet's scale while its marks are a text height high: the bent
// bars' legs beside a support, its right-angle bar and the diagonals there lie closer together than
// a mark is high, so their marks were written over each other ("N5" over "N7", three "N10" on one
// spot), and a reader took one bar's number for another's.
//
// A label is a mark with, under it, the marks of the further webs the detail stands for (a stack);
// it moves as a whole. Labels that show the same numbers and come within a text height of each
// other (parallel diagonals of one number side by side, and their mirror images across a support)
// are written once: the one meeting the fewest other labels stays (of those the middle one), the
// others go. A label that still meets another slides
// along its bar's slope, downwards first (over the skeleton stand the bends' dimensions), half a
// text height a step, to the nearest spot clear of every other label: it stays on its own bar's
// line, so that it still reads as that bar's. Labels that meet nothing stay where they are; so does
// a label with no clear spot within three text heights, further than that it has left its bar.
#pragma once
#include <vector>

#include "platform/db/object_id.h"

// Each label a list of texts (the mark, then its stacked marks); erased texts are passed over, a
// label of none is no label. h is the marks' text height.
void SetBarLabelsApart(const std::vector<std::vector<AcDbObjectId>>& labels, double h);
