// The listing part of a box-girder or diaphragm rebar sheet (box_rebar_schedule.cpp).
#pragma once
#include <string>

#include "project/drawing_parameters.h"

// A box sheet's note 6, on where its transverse bars end, by the drawing's mode (1 top slab, 2 bottom
// slab, else the webs'): a bar run out to a face is cut 2 cm inside it; the top slab's hooks at the
// cantilever tips and the bottom slab's haunch bars end where the note says they do.
std::string TransverseBarEndsNote(int mode);

// Once the bars are numbered 1 … n: one detail per bar traced from its reference polyline, the
// schedule 钢筋明细表, the material table 材料数量表 ("Table2": the schedule's weights as printed,
// summed by diameter mark in its order; rebar/bar_sheet.h) and the notes, all at the origin. The
// notes say the units, that a bar's length is its cut length (the bends' deductions off, the hooks
// and laps its detail shows in it) and then, from note 4 on, the sheet's own words on what its covers
// are measured to. The details' segment lengths stand off their segments by the style's symbol scale;
// the tables are drawn in the style.
void DrawRebarDetailsAndTables(const DrawingParameters& style, const char* sheetNotes);
