// Bounded segments in the plane and in space: crossings only within both, nearest points clamped.
#include <gtest/gtest.h>
#include "platform/ge/line_seg2d.h"
#include "platform/ge/line_seg3d.h"

namespace {

// Checks crossings, nearest points and measures of bounded segments against coordinates worked out
// by hand. The plane crossings run from a table, each row pairing two segments with the expected
// answer, while the other tests state their segments inline. An intersection returns a flag and
// hands the point back through its last argument, so the point is compared only after a true
// result.
struct Seg2dCase {
    const char* name;
    AcGeLineSeg2d a, b;
    bool meets;
    // Left default where meets is false.
    AcGePoint2d at;
};

TEST(LineSeg2d, IntersectWithIsBounded) {
    const Seg2dCase cases[] = {
        {"crossing", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true, {5, 5}},
        {"would cross if extended", {{0, 0}, {4, 4}}, {{0, 10}, {10, 0}}, false, {}},
        {"touching at an end", {{0, 0}, {5, 5}}, {{0, 10}, {10, 0}}, true, {5, 5}},
        {"parallel", {{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}, false, {}},
    };
    for (const auto& c : cases) {
        AcGePoint2d p;
        EXPECT_EQ(c.a.intersectWith(c.b, p), c.meets) << c.name;
        if (c.meets) {
            EXPECT_TRUE(p.isEqualTo(c.at, AcGeTol(1e-9, 1e-9))) << c.name;
        }
    }
}

TEST(LineSeg2d, MeasuresAndNearestPoint) {
    AcGeLineSeg2d s({0, 0}, {6, 8});
    EXPECT_DOUBLE_EQ(s.length(), 10);
    EXPECT_EQ(s.midPoint(), AcGePoint2d(3, 4));
    // Unit length: (6,8) divided by its length 10.
    EXPECT_EQ(s.direction(), AcGeVector2d(0.6, 0.8));
    // The projection falls 3 before the start, so the start is nearest.
    EXPECT_EQ(s.closestPointTo({-5, 0}), AcGePoint2d(0, 0));
    EXPECT_TRUE(s.isOn({3, 4}));
    // On the carrying line, but at 1.5 times the segment's length.
    EXPECT_FALSE(s.isOn({9, 12}));
}

TEST(LineSeg3d, IntersectWithNeedsTheSegmentsToMeet) {
    AcGeLineSeg3d a({0, 0, 0}, {10, 0, 0});
    AcGePoint3d p;
    EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d({5, -5, 0}, {5, 5, 0}), p));
    EXPECT_EQ(p, AcGePoint3d(5, 0, 0));
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({5, -5, 1}, {5, 5, 1}), p)) << "skew lines pass one above the other";
    // The carrying lines would cross at (12,0,0), 2 past the end of a.
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({12, -5, 0}, {12, 5, 0}), p)) << "beyond the end";
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({0, 1, 0}, {10, 1, 0}), p)) << "parallel";
}

TEST(LineSeg3d, NearestPointIsClampedToTheSegment) {
    AcGeLineSeg3d s({0, 0, 0}, {0, 0, 10});
    EXPECT_EQ(s.closestPointTo({3, 0, 4}), AcGePoint3d(0, 0, 4));
    EXPECT_EQ(s.closestPointTo({3, 0, 14}), AcGePoint3d(0, 0, 10));
    EXPECT_EQ(s.midPoint(), AcGePoint3d(0, 0, 5));
    EXPECT_TRUE(s.isOn({0, 0, 7}));
}

}  // namespace
