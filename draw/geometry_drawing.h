// Small drawing and prompting operations beside the plane geometry, shared by many drawers:
// slope-hatch ticks along an edge or an arc, a wide two-vertex polyline from a point, and thin
// wrappers around the editor's input requests. Entities go to model space of the working drawing on
// the current layer; a width of exactly -1 is the drawing's default polyline width (PLINEWID).
#pragma once
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// A text with spaces allowed (at most 132 bytes); 1 with the text, 0 when cancelled.
int GetStringInput(const char* prompt, CString& text);
// A picked point brought onto the geometry by the object snap modes ("END,INT", ...): 1 with out->x
// and out->y (out->z is left alone); 0 when the pick is refused or no snap is found there.
int GetSnappedPoint(const char* prompt, const char* snapModes, AcGePoint3d* out);
// 1 when an entity was picked. The pick point is not handed back: pickPoint stays as it was.
int PickEntity(const char* prompt, AcGePoint3d* pickPoint, ads_name entity);

// A two-vertex polyline from P, length long in the direction angle, of the given width.
void DrawWidePolarLine(AcDbObjectId* out, AcGePoint3d P, double angle, double length, const char* group,
                       double width);
// No bank needs more ticks than this in one stretch.
inline constexpr double kMostTicks = 100000;
// Ticks every `spacing` along the straight P1-P2 (R = 0) or along the arc of radius R from P1 to P2
// (centre on the left of P1->P2 for side >= 0). The 1st, 3rd, ... ticks are lengthB long, the others
// lengthA. On a straight they leave at tickAngle from the edge (sideSign >= 0) or mirrored; on an
// arc they are radial, inwards when side and sideSign agree in sign. 1; 0 when the arc's centre
// cannot be found, or when the stretch would take more than kMostTicks ticks (or no count at all: a
// length or radius that is not finite), drawing nothing.
int DrawSlopeHatchTicks(AcGePoint3d P1, AcGePoint3d P2, int side, double R, double sideSign, double tickAngle,
                        double spacing, double lengthA, double lengthB, double width);
