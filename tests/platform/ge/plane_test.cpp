// Planes: the three-point plane's normal is U × V, collinear points give none, and the signed
// distance is positive on the normal's side.
#include <gtest/gtest.h>
#include "platform/ge/plane.h"

namespace {

TEST(Plane, ThreePointsNormalIsUCrossV) {
    AcGePlane p(AcGePoint3d(1, 0, 5), AcGePoint3d(0, 0, 5), AcGePoint3d(0, 1, 5));
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.normal(), AcGeVector3d(0, 0, 1));
    EXPECT_DOUBLE_EQ(p.signedDistanceTo({3, 3, 7}), 2);
    EXPECT_DOUBLE_EQ(p.signedDistanceTo({3, 3, 4}), -1);
    EXPECT_TRUE(p.isOn({9, -9, 5}));
    EXPECT_EQ(p.closestPointTo({2, 3, 9}), AcGePoint3d(2, 3, 5));
    AcGePlane swapped(AcGePoint3d(0, 1, 5), AcGePoint3d(0, 0, 5), AcGePoint3d(1, 0, 5));
    EXPECT_EQ(swapped.normal(), AcGeVector3d(0, 0, -1));
}

TEST(Plane, CollinearPointsGiveNoPlane) {
    AcGePlane p(AcGePoint3d(2, 2, 2), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1));
    EXPECT_FALSE(p.isValid());
    EXPECT_FALSE(p.isOn({0, 0, 0}));
}

TEST(Plane, XYPlane) {
    EXPECT_EQ(AcGePlane::kXYPlane.normal(), AcGeVector3d(0, 0, 1));
    EXPECT_EQ(AcGePlane::kXYPlane.pointOnPlane(), AcGePoint3d(0, 0, 0));
}

}  // namespace
