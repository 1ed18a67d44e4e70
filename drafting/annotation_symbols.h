// The annotation symbols every drawing places: the number in a circle, the length label along a
// line, the arrow with a text, the leader, the elevation mark, the two break lines and the section
// mark. Each is a plain function that draws into model space at once and asks nothing.
//
// Points are drawing units (centimetres); texts are code page 936; a group name, when not null,
// collects every entity a symbol draws. Sizes follow the drawing parameters the caller hands (its
// command's): S is their symbol scale and h the height of their notes text style
// (draw/annotation_text.h), in which every text is written. Every symbol but the number circle is
// drawn on layer 注释; the layer current before is current again afterwards.
//
// For two points P1 and P2 the direction is a = atan2(P2.y - P1.y, P2.x - P1.x); points that
// coincide have no direction and take a = 0, so nothing that is not a number reaches the drawing.
#pragma once
#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The direction P1 -> P2: its angle a, the unit vector u along it, the unit normal n to its left,
// and the middle M of the two points (z = 0).
struct SymbolDirection {
    double a;
    AcGeVector3d u, n;
    AcGePoint3d M;
};
SymbolDirection DirectionOf(AcGePoint3d P1, AcGePoint3d P2);

// A circle of radius h about the centre and the text centred in it, in the style's own height, on
// the layer the caller names. The text's id.
AcDbObjectId DrawNumberCircle(const DrawingParameters& style, AcGePoint3d centre, const char* text, const char* group,
                              const char* layer);

// The text written along P1-P2, one text height to the left of P1 -> P2, turned by a (so upside down
// when P2 lies left of P1: the caller orders the points). An empty text writes the distance "%.1lf".
// With trim not 0 the drawing under the text's box (0.5 h a byte long, 1.6 h high) is cleared first
// (drafting/polygon_trim.h). The text's id.
AcDbObjectId DrawLengthLabel(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, CString text,
                             const char* group, int trim);

// A leader from P1 to P2 with its arrowhead at P2 and, when the text is not empty, the text over the
// middle of the arrow, turned to stay readable. Coincident points draw no leader.
void DrawArrowText(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* text, const char* group);

// A straight leader with the vertices A then B and its arrowhead at A, on the current layer. A leader
// of no length (A and B coincide in the plane) is not drawn.
void AddLeader(AcGePoint3d A, AcGePoint3d B, const char* group);

// The elevation mark: a triangle 2S wide standing on its tip at P, the level line through P running
// on to the right under the text, and the text over the level line right of the triangle.
void DrawElevationMark(const DrawingParameters& style, AcGePoint3d P, const char* text, const char* group);
// The same mark turned about the triangle: the level line and the text run on to the left.
void DrawElevationMarkToLeft(const DrawingParameters& style, AcGePoint3d P, const char* text, const char* group);

// The straight line P1-P2 with one zigzag (2S along the line, 2S either side) in its middle.
void DrawBreakLine(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* group);

// The break of a round member: three arcs of radius |P1P2| / 2, P1 to the middle, then a closed lens
// from the middle to P2 and back. Coincident points draw nothing. Its size is the points' alone; it
// takes the parameters as the straight break line does, so a drawer hands either break alike.
void DrawDoubleBreakLine(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* group);

// The section cut along P1-P2: a stroke 2h long at each end, in the thin line width, each labelled
// with the text one text height to its left, turned to read upright.
void DrawSectionMark(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* text,
                     const char* group);

// The turn of an arrow's text: half a turn when it would read downwards or from the right, so the
// result lies in [-π/2, π/2] (a vertical arrow keeps its quarter turn).
double ReadableArrowAngle(double a);
// The turn of a section mark's labels for a cut in direction a: along the cut for flat cuts, across
// it for steep ones, never upside down.
double SectionLabelAngle(double a);
