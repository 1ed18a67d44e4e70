// A whole-sheet drawing arranged in the frame the engineer chose and framed sheet by sheet. The
// drawing's layout row names the paper, its length and title block, the drawing parameters the scale;
// the views are arranged in that frame's drawing area at that scale, and every sheet the arrangement
// fills gets its frame and title block, all in the group "Breadth" made one block with one
// reference at the first frame's corner.
#pragma once
#include "draw/sheet_arrangement.h"
#include "platform/db/object_id.h"
#include "project/drawing_context.h"

// Sheet units are paper millimetres, the frame's scale is drawing units per paper centimetre: an
// arrangement at scale r fits a frame drawn at 10 r.
inline constexpr double kSheetUnitsPerPaperCm = 10;

// The sheet area of the context's frame, in sheet units, with the context's scale as the chosen one.
SheetArea ChosenSheetArea(const DrawingContext& context);

// Arranges the references (the general structure arrangement when `general`), frames every sheet
// and, with joinBreadth, adds the frame's reference to the group "Breadth". Returns the scale the
// frames are drawn at: the drawing's own when the views fit its sheets, else the one the arrangement
// settled on to hold them (said on the command line).
double ArrangeOnFramedSheets(const DrawingContext& context, const AcDbObjectIdArray& references, bool general,
                             bool joinBreadth);
