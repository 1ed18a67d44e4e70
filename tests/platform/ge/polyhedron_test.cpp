// The polyhedron under the 3D solid: a unit cube's properties, an L-shaped prism cut obliquely
// (the cut in two pieces, a face clipped to a non-convex piece) against a quadrature of the same
// body, cuts along the prism's own faces, and mirroring.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include "platform/ge/polyhedron.h"

namespace {

// Every edge is run once each way: the faces close up and turn the same way.
void ExpectClosed(const ge::Polyhedron& p) {
    std::map<std::pair<int, int>, int> directed;
    for (const auto& f : p.faces) {
        ASSERT_GE(f.size(), 3u);
        for (size_t i = 0; i < f.size(); ++i) ++directed[{f[i], f[(i + 1) % f.size()]}];
    }
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(1, count) << edge.first << "-" << edge.second;
        EXPECT_EQ(1u, directed.count({edge.second, edge.first})) << edge.first << "-" << edge.second << " has no partner";
    }
}

TEST(Polyhedron, UnitCube) {
    ge::Polyhedron cube = ge::extrudeOutline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 1);
    ExpectClosed(cube);
    EXPECT_EQ(8u, cube.vertices.size());
    EXPECT_EQ(6u, cube.faces.size());
    ge::MassProperties mp = ge::massProperties(cube);
    EXPECT_NEAR(1, mp.volume, 1e-12);
    EXPECT_TRUE(mp.centroid.isEqualTo(AcGePoint3d(0.5, 0.5, 0.5)));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(2.0 / 3, mp.momInertia[k], 1e-12);       // ∫(y²+z²) over the cube
        EXPECT_NEAR(0.25, mp.prodInertia[k], 1e-12);         // ∫xy
        EXPECT_NEAR(1.0 / 6, mp.prinMoments[k], 1e-12);      // about its centre
        EXPECT_NEAR(1, mp.prinAxes[k].length(), 1e-12);
        EXPECT_NEAR(std::sqrt(2.0 / 3), mp.radiiGyration[k], 1e-12);
    }
    EXPECT_TRUE(mp.low.isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(mp.high.isEqualTo(AcGePoint3d(1, 1, 1)));

    // Swept downwards the same cube lies below its outline.
    ge::MassProperties down = ge::massProperties(ge::extrudeOutline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, -1));
    EXPECT_NEAR(1, down.volume, 1e-12);
    EXPECT_NEAR(-0.5, down.centroid.z, 1e-12);
    EXPECT_TRUE(ge::extrudeOutline({{0, 0}, {1, 0}}, 0, 1).empty());
    EXPECT_TRUE(ge::extrudeOutline({{0, 0}, {1, 0}, {1, 1}}, 0, 0).empty());
}

TEST(Polyhedron, CubeCutsKeepTheNormalsSide) {
    struct Case {
        const char* what;
        AcGePoint3d origin;
        AcGeVector3d normal;
        double volume;
        AcGePoint3d centroid;
    };
    const Case cases[] = {
        {"half", {0.5, 0, 0}, {1, 0, 0}, 0.5, {0.75, 0.5, 0.5}},
        {"the other half", {0.5, 0, 0}, {-1, 0, 0}, 0.5, {0.25, 0.5, 0.5}},
        {"a corner", {1, 1, 0}, {1, 1, 0}, 0, {0, 0, 0}},
        {"a corner prism", {1, 0.5, 0}, {1, 1, 0}, 0.125, {5.0 / 6, 5.0 / 6, 0.5}},
        {"all of it", {-1, 0, 0}, {1, 0, 0}, 1, {0.5, 0.5, 0.5}},
        {"along its face", {0, 0, 0}, {1, 0, 0}, 1, {0.5, 0.5, 0.5}},
        {"nothing", {2, 0, 0}, {1, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ge::Polyhedron cube = ge::extrudeOutline({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0, 1);
        ASSERT_TRUE(ge::slice(cube, c.origin, c.normal));
        ExpectClosed(cube);
        ge::MassProperties mp = ge::massProperties(cube);
        EXPECT_NEAR(c.volume, mp.volume, 1e-12);
        if (c.volume > 0) EXPECT_TRUE(mp.centroid.isEqualTo(c.centroid)) << mp.centroid.x << "," << mp.centroid.y;
        else EXPECT_TRUE(cube.empty());
    }
}

// The L in plan: a 4 × 1 arm along x and a 1 × 2 arm on it along y, 2 high.
ge::Polyhedron LPrism() { return ge::extrudeOutline({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 0, 2); }

bool InL(double x, double y) { return (y < 1 && x < 4) || (x < 1 && y < 3); }

// Integrals over the prism cut to z ≤ top(x, y): exact in z, by the midpoint rule over a fine grid
// in plan (the L's edges fall on the grid).
struct Quadrature {
    double volume = 0, first[3] = {0, 0, 0}, second[3][3] = {};
};
Quadrature Integrate(const std::function<double(double, double)>& top) {
    Quadrature q;
    const int perUnit = 400;
    const double h = 1.0 / perUnit;
    for (int i = 0; i < 4 * perUnit; ++i)
        for (int j = 0; j < 3 * perUnit; ++j) {
            double x = (i + 0.5) * h, y = (j + 0.5) * h;
            if (!InL(x, y)) continue;
            double t = std::clamp(top(x, y), 0.0, 2.0), a = h * h;
            double z1 = t, z2 = t * t / 2, z3 = t * t * t / 3;  // ∫dz, ∫z dz, ∫z² dz from 0 to t
            double m[3] = {x, y, 0};
            q.volume += a * z1;
            for (int k = 0; k < 2; ++k) q.first[k] += a * m[k] * z1;
            q.first[2] += a * z2;
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c) q.second[r][c] += a * m[r] * m[c] * z1;
            for (int r = 0; r < 2; ++r) q.second[r][2] += a * m[r] * z2;
            q.second[2][2] += a * z3;
        }
    q.second[2][0] = q.second[0][2];
    q.second[2][1] = q.second[1][2];
    return q;
}

TEST(Polyhedron, LPrismCutObliquely) {
    // Keep x + y + z/2 ≤ 3.5: the cut crosses both arms apart, so it is two faces, and the top face
    // keeps a piece with the L's inner corner in it.
    ge::Polyhedron l = LPrism();
    ASSERT_TRUE(ge::slice(l, AcGePoint3d(3.5, 0, 0), AcGeVector3d(-1, -1, -0.5)));
    ExpectClosed(l);
    int inPlane = 0;
    for (const auto& f : l.faces) {
        AcGeVector3d n = ge::areaNormal(l, f).normal();
        if (n.isParallelTo(AcGeVector3d(1, 1, 0.5))) ++inPlane;
    }
    EXPECT_EQ(2, inPlane) << "the cut in two pieces";

    Quadrature q = Integrate([](double x, double y) { return 2 * (3.5 - x - y); });
    ge::MassProperties mp = ge::massProperties(l);
    const double tol = 2e-4;
    EXPECT_NEAR(q.volume, mp.volume, tol * q.volume);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(q.first[k] / q.volume, mp.centroid[k], tol) << k;
    const double ix = q.second[1][1] + q.second[2][2], iy = q.second[0][0] + q.second[2][2],
                 iz = q.second[0][0] + q.second[1][1];
    EXPECT_NEAR(ix, mp.momInertia[0], tol * ix);
    EXPECT_NEAR(iy, mp.momInertia[1], tol * iy);
    EXPECT_NEAR(iz, mp.momInertia[2], tol * iz);
    EXPECT_NEAR(q.second[0][1], mp.prodInertia[0], tol * q.second[0][1]);
    EXPECT_NEAR(q.second[1][2], mp.prodInertia[1], tol * q.second[1][2]);
    EXPECT_NEAR(q.second[2][0], mp.prodInertia[2], tol * q.second[2][0]);
    EXPECT_NEAR(std::sqrt(ix / q.volume), mp.radiiGyration[0], tol);
    // The principal moments are the centred tensor's: their sum is twice its trace over the axes.
    double centredTrace = 0;
    for (int k = 0; k < 3; ++k) centredTrace += q.second[k][k] - q.first[k] * q.first[k] / q.volume;
    EXPECT_NEAR(2 * centredTrace, mp.prinMoments[0] + mp.prinMoments[1] + mp.prinMoments[2], tol * centredTrace);
    EXPECT_LE(mp.prinMoments[0], mp.prinMoments[1]);
    EXPECT_LE(mp.prinMoments[1], mp.prinMoments[2]);
}

TEST(Polyhedron, LPrismCutAlongItsOwnFaces) {
    // Planes through the inner corner's faces: the face lying in the plane stays or goes with the
    // side the body is on, and the cut beside it closes up with it.
    struct Case {
        const char* what;
        AcGePoint3d origin;
        AcGeVector3d normal;
        double volume;
    };
    const Case cases[] = {
        {"below the step", {0, 1, 0}, {0, -1, 0}, 8},
        {"above the step", {0, 1, 0}, {0, 1, 0}, 4},
        {"left of the upright arm's face", {1, 0, 0}, {-1, 0, 0}, 6},
        {"right of it", {1, 0, 0}, {1, 0, 0}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ge::Polyhedron l = LPrism();
        ASSERT_TRUE(ge::slice(l, c.origin, c.normal));
        ExpectClosed(l);
        EXPECT_NEAR(c.volume, ge::massProperties(l).volume, 1e-12);
    }
}

TEST(Polyhedron, MirroredBodyStaysOutwardFacing) {
    ge::Polyhedron l = LPrism();
    AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
    ge::transform(l, mirror);
    ExpectClosed(l);
    ge::MassProperties mp = ge::massProperties(l);
    EXPECT_NEAR(12, mp.volume, 1e-12);
    EXPECT_LT(mp.centroid.x, 0);
}

}  // namespace
