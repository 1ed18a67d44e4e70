// The entity creators every drawer draws with: polylines (lines, closed outlines, ranges of a point
// array, filleted outlines, arcs as bulged polylines), rebar dots, texts and hatches. Each is
// appended to model space of the working database, closed at once and, when a group name is given,
// added to that named group. They take the current layer, colour and linetype.
//
// Widths: a width of exactly -1 stands for the drawing's PLINEWID; any other value is used as it is,
// but on the hidden-line layer 虚线 a polyline, ring or dot is no wider than the hidden-line width
// (the drawing parameters' thin lines, set with them).
#pragma once
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbObject;

// The width a hidden line is drawn at most: the thin lines of the drawing's parameters, set when the
// drawing's parameters are set or changed (0, hidden lines of no width, until then).
void SetHiddenLineWidth(double width);
double HiddenLineWidth();

AcDbObjectId AddLinePolyline(AcGePoint3d start, AcGePoint3d end, const char* group, double width);
AcDbObjectId AddClosedPolyline(const AcGePoint3d* pts, int count, const char* group, double width);
// An open polyline through `count` points from pts[first - 1] on (`first` counts from 1).
AcDbObjectId AddPolylineRange(const AcGePoint3d* pts, int count, const char* group, double width, int first);
// The same, the new polyline opened again for read (the caller closes it); null when it cannot be.
AcDbObject* AddPolylineRangeOpened(const AcGePoint3d* pts, int count, const char* group, double width, int first);
// The outline w x h about the centre: five points from the lower left corner counter-clockwise,
// the first repeated at the end (open).
void AddCentredRectangle(AcGePoint3d centre, double w, double h, const char* group, double width);
// An open polyline whose inner vertices are filleted with radii[k] (0: a sharp corner). The profile
// is drawn with increasing x: the directions are those of the slopes.
AcDbObjectId AddFilletedPolyline(int count, const AcGePoint3d* pts, const double* radii, const char* group,
                                 double width, int first);

// A rebar dot: a filled ring of centre-line radius `radius` (two half circles) drawn with the width,
// or a circle when the width is 0. 1, or 0 when the group did not take it (it stays drawn).
int AddRebarDot(AcGePoint3d centre, double radius, const char* group, double width);
int AddRebarDotId(AcDbObjectId* outId, AcGePoint3d centre, double radius, const char* group, double width);
// A hoop of a rebar detail: a closed ring of two half circles of the width (a circle for width 0).
// Its id; the null id when the group (when one is named) did not take it: the ring stays drawn.
AcDbObjectId AddRebarRing(AcGePoint3d centre, double radius, const char* group, double width);
// A dot of half the diameter; a diameter of 0 also puts a point entity there.
void AddRebarPoint(AcGePoint3d pt, double diameter, const char* group, double width);

// The minor arc of the radius from p1 to p2 as one bulged piece, turning counter-clockwise for
// side >= 0 and clockwise for side < 0. 1; 0 (nothing drawn) when the chord is longer than the
// diameter.
int AddArcByChord(AcGePoint3d p1, AcGePoint3d p2, double radius, int side, const char* group, double width);
// The counter-clockwise arc from startAngle to endAngle (radians). 1.
int AddArcByCentre(AcGePoint3d centre, double radius, double startAngle, double endAngle, const char* group,
                   double width);
// The arc from p1 through p2 to p3. 1, or 0 (nothing drawn) for collinear points.
int AddArcThroughThreePoints(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3, const char* group, double width);

// A single-line text centred on pos at its base line. Texts holding @ # $ ^ & are drawn in the
// Western style of the same size; a style missing from the drawing gives the current text style.
// Height, width factor and oblique -1 take the style's own; rotation -1 means 0.
AcDbObjectId AddText(AcGePoint3d pos, const char* text, const char* style, const char* group, double height,
                     double rotation, double widthFactor, double oblique);

// A predefined-pattern hatch of one closed loop of count vertices with their bulges; never grouped.
void AddHatch(const char* pattern, double angle, double scale, int count, const AcGePoint3d* pts,
              const double* bulges);
