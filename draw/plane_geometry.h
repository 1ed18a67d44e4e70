// Plane geometry shared by every drawing: polar, middle and mirrored points, angles, distances, line and circle
// intersections, feet of perpendiculars, point-on-segment and point-on-arc tests, segment offsets,
// and the conversion between the drawing plan and a local (along, right) frame.
//
// All operations work in the XY plane; the z of a result comes from the input named for it.
// Operations that produce something return 1 and write their outputs only then; 0 leaves the
// outputs as the caller set them (IntersectLines alone marks a failure with (0, 0, -1)).
// Angles are radians, counter-clockwise from the drawing's +x axis.
#pragma once
#include "platform/ge/point.h"
#include "platform/ge/short_pi.h"

// The shortened quarter, half and full turns. Stored drawings and the survey conversions were
// produced with these exact values, so they are kept: results depend on them at the 1e-13 level.
inline constexpr double kHalfPi = ge::kHalfPiShort;
inline constexpr double kPi = ge::kPiShort;
inline constexpr double kTwoPi = ge::kTwoPiShort;

// Points, vectors, angles.
// 1 with the centre of the arc of that radius through p1 and p2, left of p1 -> p2 for side >= 0,
// right for side < 0 (centre.z kept). 0 when the chord is longer than the diameter: the message is
// shown and centre.z becomes -1.
int ArcCentreFromChord(AcGePoint3d p1, AcGePoint3d p2, double radius, int side, AcGePoint3d* centre);
int PolarPoint(AcGePoint3d origin, double angle, double distance, AcGePoint3d* out);
// The middle of p1 and p2 (all three coordinates) into out; returns out.
AcGePoint3d* MidPoint(AcGePoint3d* out, AcGePoint3d p1, AcGePoint3d p2);
// The point replaced by its mirror image about the line through a and b; its z becomes 0. A line of
// two equal points mirrors nothing: the point stays.
void MirrorPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d* point);
double Distance2d(AcGePoint3d a, AcGePoint3d b);
// Direction from a to b in [0, 2π).
int AngleOfPoints(AcGePoint3d a, AcGePoint3d b, double* out);
int UnitVectorAtAngle(AcGePoint3d p, double angle, AcGeVector3d* out);
// The same as values: the point at that angle and distance from p (p's z), the direction from a to b.
inline AcGePoint3d Polar(AcGePoint3d p, double angle, double distance) {
    AcGePoint3d q;
    PolarPoint(p, angle, distance, &q);
    return q;
}
inline double Angle(AcGePoint3d a, AcGePoint3d b) {
    double t = 0;
    AngleOfPoints(a, b, &t);
    return t;
}
// Unsigned angle in [0, π] between b - a and d - c (all three coordinates).
int AngleBetweenSegments(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, double* out);
// *value = x - *value; with x = GCSA it turns a survey azimuth into a drawing direction.
int SubtractFromValue(double x, double* value);
// Drawing units are centimetres; these take and give metres. OffsetPointByMetres leaves out->z alone.
int OffsetPointByMetres(AcGePoint3d origin, double dx, double dy, AcGePoint3d* out);
int PointDeltaInMetres(AcGePoint3d a, AcGePoint3d b, double* dx, double* dy);

// The local frame at origin (ox, oy) with direction theta: local.x runs along theta, local.y to its
// right. With the plan coordinate system of the drawing as the frame, along is the survey X and
// right the survey Y. Neither writes out->z.
int LocalToGlobalPoint(double ox, double oy, double theta, AcGePoint3d local, AcGePoint3d* out);
int GlobalToLocalPoint(double ox, double oy, double theta, AcGePoint3d p, AcGePoint3d* out);

// Intersections, feet and tests.
// The infinite lines ab and cd; 0 (and out = (0, 0, -1)) when parallel or degenerate.
int IntersectLines(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d, AcGePoint3d* out);
// Foot of p on the infinite line ab, with p's z; 0 when a and b coincide.
int PerpendicularFoot(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p, AcGePoint3d* out);
int IsPointOnSegment(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p);
// Whether the segments ab and cd cross at a point inside both (a touch or a common line is no crossing).
bool SegmentsCross(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d);
// The distance from p to the segment ab (to a when a and b coincide).
double DistanceToSegment(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b);
// The distance between the segments ab and cd, 0 where they cross.
double SegmentDistance(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d);
// The line ab extended against the whole circle; the points come in order along a -> b, and a
// touching line gives its one point in both outputs. They lie at the circle's z.
int IntersectLineCircle(AcGePoint3d a, AcGePoint3d b, AcGePoint3d centre, double r, AcGePoint3d* out1,
                        AcGePoint3d* out2);
// The line pq extended against the counter-clockwise arc from startAngle to endAngle; order along
// p -> q, a single point given twice.
int IntersectLineArcTemp(AcGePoint3d centre, double r, double startAngle, double endAngle, AcGePoint3d p,
                         AcGePoint3d q, AcGePoint3d* out1, AcGePoint3d* out2);
// The arc of radius r through a and b: sign picks the side of the chord the centre is turned to and
// the arc's running order, flag which of the two centres is used. 0 when no such arc exists
// (r shorter than half the chord).
int IntersectLineChordArc(AcGePoint3d p, AcGePoint3d q, AcGePoint3d a, AcGePoint3d b, double r, double sign,
                          int flag, AcGePoint3d* out1, AcGePoint3d* out2);
int IsPointOnChordArc(AcGePoint3d a, AcGePoint3d b, double r, double sign, int flag, AcGePoint3d p);
int IsPointOnArc(AcGePoint3d centre, double r, double startAngle, double endAngle, AcGePoint3d p);
// Foot of p on a circular route element from s to e (tangent directions a1, a2; turn >= 0 left),
// taken along the radius through p, and its distance along the element from s.
int ProjectPointOnArc(AcGePoint3d s, AcGePoint3d e, double a1, double a2, double turn, AcGePoint3d p,
                      AcGePoint3d* foot, double* length);
// a and b moved d perpendicular to ab: side >= 0 towards +x (towards -y when ab is horizontal),
// side < 0 the other way, whatever the direction of ab. 0 when a and b coincide.
int OffsetSegmentSigned(AcGePoint3d a, AcGePoint3d b, int side, double d, AcGePoint3d* outA, AcGePoint3d* outB);
