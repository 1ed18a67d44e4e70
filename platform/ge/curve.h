// The curve kernel behind the drawing database's curves (line, arc, circle, lightweight polyline):
// intersections with extension, closest point, parameter and point at parameter, first derivative,
// split and offset. Every curve lies in a plane parallel to XY at its elevation.
//
// Conventions fixed here, relied upon by every drawer:
// - Parameters: a line runs from 0 at its start to its length at its end; an arc and a circle take
//   the angle in radians (an arc from its start angle to its end angle, the end angle made larger
//   than the start by adding 2π when needed); a polyline takes vertex index + fraction of the
//   piece (of the length for a straight piece, of the sweep for an arc piece).
// - Intersections come back ordered by parameter along the first operand; a point shared by two
//   neighbouring pieces of a polyline is reported once. A point on an extension takes the parameter
//   it has beyond the end it lies past (below the start param or above the end param); on an arc's
//   circle that is the nearer way round. Overlapping curves give no points for the overlap.
// - Extension: a line extends to the infinite line, an arc to its full circle, an open polyline
//   through its first and last pieces; a circle and a closed polyline have nothing to extend.
// - Offset: a positive distance lies to the right of the direction of travel; so a positive offset
//   of a counter-clockwise closed curve lies outside it, and of a circle or a counter-clockwise arc
//   gives a larger radius (a clockwise arc is never stored: arcs run counter-clockwise).
#pragma once
#include <optional>
#include <vector>
#include "platform/ge/point.h"

namespace ge {

enum class Extend { kOnBothOperands, kExtendThis, kExtendArg, kExtendBoth };

// One straight or circular piece from start to end; bulge = tan(sweep / 4), positive counter-clockwise.
struct Piece {
    AcGePoint2d start, end;
    double bulge = 0;
};

struct Curve {
    enum class Kind { Line, Arc, Circle, Polyline };
    Kind kind = Kind::Line;
    // Line: start and end.  Polyline: the vertices and the bulge of the piece that starts at each.
    std::vector<AcGePoint2d> points;
    std::vector<double> bulges;
    bool closed = false;
    // Arc and circle.
    AcGePoint2d center;
    double radius = 0, startAngle = 0, endAngle = 0;
    double elevation = 0;

    static Curve line(const AcGePoint2d& a, const AcGePoint2d& b, double z = 0);
    static Curve arc(const AcGePoint2d& c, double r, double startAngle, double endAngle, double z = 0);
    static Curve circle(const AcGePoint2d& c, double r, double z = 0);
    static Curve polyline(std::vector<AcGePoint2d> pts, std::vector<double> bulges, bool closed, double z = 0);

    int numPieces() const;            // lines and arcs: 1; circles: 1; polylines: by vertex count and closure
    Piece piece(int i) const;         // a circle has no piece form
    double startParam() const;
    double endParam() const;
    double length() const;
};

// Intersections of a with b under the extension mode, ordered by parameter along a.
std::vector<AcGePoint3d> intersect(const Curve& a, const Curve& b, Extend mode);

// The point of the curve nearest to p (the curve not extended, or extended when asked).
AcGePoint3d closestPoint(const Curve& c, const AcGePoint3d& p, bool extend = false);

// Parameter at a point; empty when the point is not on the curve (within the point tolerance, or tol).
std::optional<double> paramAtPoint(const Curve& c, const AcGePoint3d& p, double tol = 1e-6);
// Point and first derivative (with respect to the parameter) at a parameter; empty outside the range.
std::optional<AcGePoint3d> pointAtParam(const Curve& c, double param);
std::optional<AcGeVector3d> firstDerivative(const Curve& c, double param);
// Distance along the curve from its start to a parameter, and back.
std::optional<double> distAtParam(const Curve& c, double param);
std::optional<double> paramAtDist(const Curve& c, double dist);

// The curve cut at the given parameters (unordered, duplicates and ends ignored), in order along it.
// A closed curve cut at n parameters gives n pieces, the first starting at the smallest parameter.
std::vector<Curve> splitAtParams(const Curve& c, std::vector<double> params);

// The curve lengthened to end at p, which lies on its extension (a line's infinite line, an arc's
// circle, an open polyline's first or last piece carried on): the start is moved when p lies before
// it, else the end. Empty when p is not on the extension (or the curve is closed).
std::optional<Curve> extendTo(const Curve& c, const AcGePoint3d& p, double tol = 1e-6);
// The same at one end only: the start (atStart) or the end.
std::optional<Curve> extendTo(const Curve& c, const AcGePoint3d& p, bool atStart, double tol = 1e-6);

// Offset curves at distance d (positive: right of travel; see above). Empty when the offset collapses
// (a radius reaching zero or below). A polyline's offset joins neighbouring pieces at their meeting point.
std::vector<Curve> offset(const Curve& c, double d);

}  // namespace ge
