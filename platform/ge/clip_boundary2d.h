// AcGeClipBoundary2d: a convex outline that clips polylines and tells how a polyline
// lies against it. Only convex outlines are valid; callers split a concave one into convex loops.
//
// The clip condition of a polyline:
//   kAllSegmentsInside             every segment lies inside the outline or on it
//   kSegmentsIntersect             some part lies inside and some outside
//   kAllSegmentsOutsideZeroWinds   every segment lies outside, and the polyline does not go round
//   kAllSegmentsOutsideOddWinds    every segment lies outside, and it goes round an odd number of times
//   kAllSegmentsOutsideEvenWinds   every segment lies outside, and it goes round an even number of
//                                  times other than zero
// A segment that only touches the outline at a point counts as outside; one that runs along an edge
// counts as inside. A polyline goes round the outline as it goes round the outline's inner points:
// its winding number about the mean of the outline's corners, the polyline closed from its last
// vertex back to its first.
#pragma once
#include "platform/ge/point.h"

namespace AcGe {
enum ClipError { eOk = 0, eInvalidClipBoundary = 1, eNotInitialized = 2 };
enum ClipCondition {
    kInvalid = 0,
    kAllSegmentsInside = 1,
    kSegmentsIntersect = 2,
    kAllSegmentsOutsideZeroWinds = 3,
    kAllSegmentsOutsideOddWinds = 4,
    kAllSegmentsOutsideEvenWinds = 5,
};
}  // namespace AcGe

class AcGeClipBoundary2d {
public:
    AcGeClipBoundary2d() = default;
    AcGeClipBoundary2d(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB) { set(cornerA, cornerB); }
    explicit AcGeClipBoundary2d(const AcGePoint2dArray& boundary) { set(boundary); }

    // The axis-parallel rectangle of the two corners.
    AcGe::ClipError set(const AcGePoint2d& cornerA, const AcGePoint2d& cornerB);
    // A convex outline, either way round; a repeated last point (closing the outline) is allowed.
    // eInvalidClipBoundary for fewer than three corners off one line, or an outline that is not convex.
    AcGe::ClipError set(const AcGePoint2dArray& boundary);

    // The parts of the open polyline inside the outline, one after the other (a part that leaves
    // and comes back starts a new run of points), and its condition.
    AcGe::ClipError clipPolyline(const AcGePoint2dArray& raw, AcGePoint2dArray& clipped,
                                 AcGe::ClipCondition& condition, AcGeIntArray* sourceLabels = nullptr) const;

private:
    // The part [t0, t1] of the segment a-b inside the outline; false when none of positive length.
    bool clipSegment(const AcGePoint2d& a, const AcGePoint2d& b, double& t0, double& t1) const;
    AcGe::ClipCondition conditionOf(const AcGePoint2dArray& raw, AcGePoint2dArray& clipped,
                                    AcGeIntArray* labels) const;
    AcGePoint2dArray corners_;  // counter-clockwise, no repeated point
    bool valid_ = false;
};
