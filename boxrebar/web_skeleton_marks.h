// The marks of a web skeleton detail that stands for the bars of several webs (detail A for the
// outer webs, and for all of them where there is no detail B): each bar carries the detail's own
// mark above it and the further webs' marks under it, one row a web from the left web to the right.
// After the numbering, a row that shows a number already shown above it (the webs' bars became one
// bar) is erased and the rows under it move up.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "boxrebar/bar_label_spacing.h"
#include "platform/db/object_id.h"

// The working mark of web `web`'s bar that the detail of web `kind` labels `mark`: the capitals, the
// number kind + b × webs made web + b × webs, the piece letters after it ("C1A" of detail 1 is
// "C2A" of web 2; diagonal "E3" of two webs is "E4"). A mark without a number is itself.
std::string WebMarkOf(const std::string& mark, int kind, int web, int webs);

// How far under the bar's line row k (from 0) of the further webs' marks is moved, in the label's
// height h: its text stands half a height clear of the bar, each row 1.5 h under the one before.
double StackedMarkDepth(std::size_t k, double h);

// Once the marks are numbered: every stack (the detail's label, then the further webs' labels) keeps
// the labels that show a number ("N5", "5") not shown above it, the others erased and the kept ones
// moved up row by row. True when a kept stack still shows more than one number.
bool SettleStackedWebMarks(const std::vector<std::vector<AcDbObjectId>>& stacks, double h);

// The labels of the skeleton details in the order they were drawn, as they are set apart: a mark
// with its stack, a mark of no stack on its own; the legs they stand beside are not kept (a label
// slides along its bar's slope).
std::vector<BarLabel> SkeletonLabels(const AcDbObjectIdArray& marks, const std::vector<std::vector<AcDbObjectId>>& stacks);
