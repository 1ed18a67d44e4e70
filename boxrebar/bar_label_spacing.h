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
//
// A label that knows the leg of its bar it is written beside slides no further than the leg's ends.
// Where bars lie so close that no spot along the leg is clear (the inclined bars of a diaphragm's
// skeleton in the corner of a web, a few centimetres apart), a label of one mark is led out: written
// level at the nearest spot clear of the other labels, of the other texts and the lines of its
// detail and of the leaders drawn before it, on a leader from where it was written along its leg
// (the marks of parallel legs were written at steps along them) that crosses no label; a label with no such spot within eight text heights stays.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point.h"

// A label: its texts (the mark, then its stacked marks; erased texts are passed over, a label of none
// is no label) and, where known, the leg a → b of its bar it is written beside and the group of its
// detail, which a leader joins.
struct BarLabel {
    std::vector<AcDbObjectId> texts;
    struct Leg {
        AcGePoint3d a, b;
        std::string group;
    };
    std::optional<Leg> leg;
};

// h is the marks' text height.
void SetBarLabelsApart(const std::vector<BarLabel>& labels, double h);
