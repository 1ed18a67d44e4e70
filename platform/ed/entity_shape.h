// What an entity looks like to selection and object snaps: its curves in world XY (a block
// reference's and a dimension's own pieces carried into place, a 3D solid's edges seen from above)
// and its filled areas (a text's box, a solid), inside which a pick counts as a hit. There is no
// screen, so picking, windows and snaps are answered from this geometry in drawing units.
#pragma once
#include <vector>
#include "platform/ge/curve.h"
#include "platform/ge/point.h"

class AcDbEntity;

namespace ed {

struct Shape {
    std::vector<ge::Curve> curves;
    std::vector<std::vector<AcGePoint2d>> areas;
    bool empty() const { return curves.empty() && areas.empty(); }
};

// The entity's shape (empty for an entity with no geometry it can show).
Shape shapeOf(const AcDbEntity* ent);

// The distance in XY from p to the nearest part of the shape (0 inside an area); a large number
// for an empty shape.
double distanceTo(const Shape& s, const AcGePoint2d& p);
// With a polygon (a window is its four corners): does some part of the shape lie inside it or cross
// its edges (crossing selection), and does all of it lie inside (window selection).
bool touchesPolygon(const Shape& s, const std::vector<AcGePoint2d>& polygon);
bool insidePolygon(const Shape& s, const std::vector<AcGePoint2d>& polygon);
// Does some part of the shape cross or touch the fence (an open chain of points, two at least).
bool crossesFence(const Shape& s, const std::vector<AcGePoint2d>& fence);
bool pointInPolygon(const AcGePoint2d& p, const std::vector<AcGePoint2d>& polygon);

// One straight or circular piece of a curve (a circle is one piece sweeping 2π).
struct ShapePiece {
    bool arc = false;
    AcGePoint2d start, end;              // the ends (a circle: both at angle 0)
    AcGePoint2d center;                  // arcs
    double radius = 0, startAngle = 0, sweep = 0;  // counter-clockwise sweep, radians
};
std::vector<ShapePiece> piecesOf(const ge::Curve& c);

}  // namespace ed
