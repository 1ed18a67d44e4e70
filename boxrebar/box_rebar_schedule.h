// The listing part of a box-girder or diaphragm rebar sheet (box_rebar_schedule.cpp).
#pragma once
#include <utility>
#include <vector>
#include "platform/mfc/cstring.h"
#include "rebar/bar.h"

// Per key "^%d(Kg)" (grade 1) or "&%d(Kg)" (any other grade) of the bars' diameters, in the order of
// each key's first bar: the sum of count × unit weight × length (cm) × 0.01 in kg, the unit weight of
// the bar data table for the diameter and kind (the 6 mm plain bar's for a pair not in it).
std::vector<std::pair<CString, double>> RebarMaterialWeights(const std::vector<RebarBar>& bars);

// Once the bars are numbered 1 … n: one detail per bar traced from its reference polyline, the
// schedule 钢筋明细表, the material table 材料数量表 ("Table2") and the notes, all at the origin. The
// notes say the units, that a bar's length is its cut length (the bends' deductions off, the hooks
// and laps its detail shows in it) and then, from note 4 on, the sheet's own words on what its covers
// are measured to.
void DrawRebarDetailsAndTables(const char* sheetNotes);
