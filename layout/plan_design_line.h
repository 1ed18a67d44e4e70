// The plan design line: the route centre line in the plan of the layout drawing over the layout
// stretch, and the plan frame (GCSX, GCSY, GCSA of g_DrawingCoordinateSystems) every element of the
// plan is placed through. The plan lines up with the elevation: the line starts at the x of the
// elevation's start stake, at a height the user picks, and leaves it at the angle the user gives
// (0: towards +x).
#pragma once
#include "platform/dao/dao.h"

// The command: draws the design line (its result is not used).
void CentLine();
// Asks for the start point (only its height is used) and the plan's rotation, fixes the frame,
// stores it (in memory, in the layout drawing's row of [图形布置信息表] of the project and of the
// other half's project when that is open, and in the drawing's "GCS" record), and draws the line as
// one spline on "点划线" into "CenterLine_H", whose base point it stores. 1 when drawn; 0 when a
// table cannot be read, the alignment does not cover the stretch, or the rotation is cancelled:
// then the frame, the group and the stored points stay as they were.
int DrawPlanDesignLine(CDaoDatabase* project);
