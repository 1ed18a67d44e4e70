// The 2D clip boundary of a convex outline: which outlines it takes, the parts of a polyline inside
// it and how a polyline lies against it.
#include <gtest/gtest.h>
#include <vector>
#include "platform/ge/clip_boundary2d.h"

namespace {

// Builds an array in the type that set and clipPolyline take, so the case tables below can spell
// outlines and polylines as braced lists. Order and repeats are kept, which matters to the closed
// square, whose last point repeats its first.
AcGePoint2dArray Points(std::vector<AcGePoint2d> pts) {
    AcGePoint2dArray a;
    for (const AcGePoint2d& p : pts) a.append(p);
    return a;
}

// Both turning directions, a repeated closing point and a corner that doesn't turn are accepted.
// The L fails at (4, 4): its edges (-6, 0) and (0, 6) turn right there, cross product -36, while
// its other corners turn left. Three points on a line enclose no area, so having enough points
// isn't sufficient.
TEST(ClipBoundary2d, TakesConvexOutlinesOnly) {
    struct Case {
        const char* what;
        std::vector<AcGePoint2d> outline;
        AcGe::ClipError result;
    } cases[] = {
        {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, AcGe::eOk},
        {"a square closed by its first point", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, AcGe::eOk},
        {"clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, AcGe::eOk},
        {"with a straight corner", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, AcGe::eOk},
        {"an L", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, AcGe::eInvalidClipBoundary},
        {"two points", {{0, 0}, {10, 0}}, AcGe::eInvalidClipBoundary},
        {"three points on a line", {{0, 0}, {5, 0}, {10, 0}}, AcGe::eInvalidClipBoundary},
    };
    for (const Case& c : cases) {
        // The cases share one check, so the trace names the failing one.
        SCOPED_TRACE(c.what);
        AcGeClipBoundary2d boundary;
        EXPECT_EQ(c.result, boundary.set(Points(c.outline)));
    }
}

// Separates touching from crossing and counts turns for polylines that stay outside. Running along
// an edge counts as inside, but meeting only the corner (10, 10) counts as outside. The path that
// goes round twice isn't closed: seen from the centre (5, 5), it starts and ends in the same
// diagonal direction, (-1, -1) and (-2, -2), which makes two full turns and so an even count.
TEST(ClipBoundary2d, TheConditionOfAPolyline) {
    const AcGeClipBoundary2d square(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
    struct Case {
        const char* what;
        std::vector<AcGePoint2d> polyline;
        AcGe::ClipCondition condition;
    } cases[] = {
        {"inside", {{1, 1}, {9, 1}, {9, 9}}, AcGe::kAllSegmentsInside},
        {"along an edge counts as inside", {{0, 0}, {10, 0}}, AcGe::kAllSegmentsInside},
        {"across", {{-5, 5}, {15, 5}}, AcGe::kSegmentsIntersect},
        {"apart", {{20, 0}, {30, 0}, {30, 10}}, AcGe::kAllSegmentsOutsideZeroWinds},
        {"touching a corner only", {{10, 10}, {20, 20}}, AcGe::kAllSegmentsOutsideZeroWinds},
        {"round it once", {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}}, AcGe::kAllSegmentsOutsideOddWinds},
        {"round it twice",
         {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}, {12, -2}, {12, 12}, {-2, 12}, {-2, -2}},
         AcGe::kAllSegmentsOutsideEvenWinds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint2dArray clipped;
        // No case expects kInvalid, so a call that leaves the condition unwritten fails the check
        // below.
        AcGe::ClipCondition condition = AcGe::kInvalid;
        ASSERT_EQ(AcGe::eOk, square.clipPolyline(Points(c.polyline), clipped, condition));
        EXPECT_EQ(c.condition, condition);
    }

    AcGeClipBoundary2d unset;
    AcGePoint2dArray clipped;
    // Starts from a valid-looking value, so the kInvalid expected below must have been written by
    // the failing call.
    AcGe::ClipCondition condition = AcGe::kAllSegmentsInside;
    EXPECT_EQ(AcGe::eNotInitialized, unset.clipPolyline(Points({{1, 1}, {2, 2}}), clipped, condition));
    EXPECT_EQ(AcGe::kInvalid, condition) << "an unset boundary reports the invalid condition";
}

TEST(ClipBoundary2d, KeepsThePartsInside) {
    const AcGeClipBoundary2d square(AcGePoint2d(0, 0), AcGePoint2d(10, 10));
    AcGePoint2dArray clipped;
    AcGe::ClipCondition condition;
    ASSERT_EQ(AcGe::eOk, square.clipPolyline(Points({{-5, 5}, {15, 5}}), clipped, condition));
    // Must stop the test on a wrong count, because both elements are indexed next. The line at y =
    // 5 enters at x = 0 and leaves at x = 10, and the points are expected in that order.
    ASSERT_EQ(2, clipped.length());
    EXPECT_TRUE(clipped[0].isEqualTo(AcGePoint2d(0, 5)));
    EXPECT_TRUE(clipped[1].isEqualTo(AcGePoint2d(10, 5)));
}

}  // namespace
