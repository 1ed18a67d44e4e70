// Cut lengths: segments plus hook allowances less bend deductions, with the bar data table's values
// (10 mm plain: 90° 3.5, 135° 4.9; 12 mm ribbed: 90° bend 1.5; 12 mm plain: 45° bend 0.5); arcs by
// their length; three shapes for a bar whose length varies.
#include "rebar/cut_length.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/polyline.h"

namespace {

RebarBar Bar(int diameter, RebarKind kind, int startHook = kNoHook, int endHook = kNoHook, int reduction = 0) {
    RebarBar bar;
    bar.number = "1";
    bar.diameter = diameter;
    bar.kind = kind;
    bar.startHook = startHook;
    bar.endHook = endHook;
    bar.lengthReduction = reduction;
    bar.lengths = {-1, -1, -1};
    return bar;
}

// A chain of two legs of 100 and 50 turning by `degrees` at the middle point.
std::vector<AcGePoint3d> Bent(double degrees) {
    const double a = degrees * M_PI / 180;
    return {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100 + 50 * std::cos(a), 50 * std::sin(a), 0)};
}

void ExpectLengths(const RebarBar& bar, double l1, double l2, double l3) {
    EXPECT_NEAR(bar.lengths[0], l1, 1e-9);
    EXPECT_NEAR(bar.lengths[1], l2, 1e-9);
    EXPECT_NEAR(bar.lengths[2], l3, 1e-9);
}

TEST(RebarCutLength, HooksAndBendsByTheTable) {
    struct Case {
        const char* name;
        RebarBar bar;
        std::vector<AcGePoint3d> chain;
        double length;
    };
    const std::vector<AcGePoint3d> straight = {AcGePoint3d(0, 0, 0), AcGePoint3d(300, 400, 0)};
    const Case cases[] = {
        {"10 mm plain, 90° and 135° hooks", Bar(10, RebarKind::Plain, kHook90, kHook135), straight, 500 + 3.5 + 4.9},
        {"10 mm plain, 180° hook at the end", Bar(10, RebarKind::Plain, kNoHook, kHook180), straight, 500 + 6.3},
        {"12 mm ribbed, 135° and 180° hooks add nothing", Bar(12, RebarKind::Ribbed, kHook135, kHook180), straight, 500},
        {"the circular stirrup's code 3 adds nothing", Bar(10, RebarKind::Plain, 3, kNoHook), straight, 500},
        {"11 mm is not in the table: the 6 mm plain row", Bar(11, RebarKind::Ribbed, kHook90, kHook90), straight,
         500 + 2 * 2.1},
        {"90° corner of a 12 mm ribbed bar", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 1), Bent(90), 150 - 1.5},
        {"29° turn: no deduction", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 1), Bent(29), 150},
        {"45° turn of a 12 mm plain bar", Bar(12, RebarKind::Plain, kNoHook, kNoHook, 1), Bent(45), 150 - 0.5},
        {"135° turn takes the 90° deduction", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 1), Bent(135), 150 - 1.5},
        {"a 180° reversal: no deduction", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 1), Bent(180), 150},
        {"reduction flag 0 never deducts", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 0), Bent(90), 150},
        {"reduction flag 2 never deducts", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 2), Bent(90), 150},
        {"a turn to the right counts as one to the left", Bar(12, RebarKind::Ribbed, kNoHook, kNoHook, 1), Bent(-90),
         150 - 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RebarBar bar = c.bar;
        ComputeRebarLength(bar, static_cast<int>(c.chain.size()), c.chain.data());
        ExpectLengths(bar, c.length, c.length, c.length);
    }
}

TEST(RebarCutLength, ThreeChainsOneLengthEachBendsFromTheFirst) {
    // A U of 12 mm ribbed bar with reduction: two 90° corners judged on chain 1, taken off all three.
    const AcGePoint3d c1[] = {{0, 50, 0}, {0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    const AcGePoint3d c2[] = {{0, 40, 0}, {0, 0, 0}, {100, 0, 0}, {100, 40, 0}};
    const AcGePoint3d c3[] = {{0, 60, 0}, {0, 0, 0}, {120, 0, 0}, {120, 60, 0}};
    RebarBar bar = Bar(12, RebarKind::Ribbed, kHook90, kNoHook, 1);
    ComputeRebarLength(bar, 4, c1, c2, c3);
    ExpectLengths(bar, 200 + 5.1 - 3, 180 + 5.1 - 3, 240 + 5.1 - 3);
    // A single point is a bar of no length: hooks only.
    ComputeRebarLength(bar, 1, c1);
    ExpectLengths(bar, 5.1, 5.1, 5.1);
}

AcDbPolyline Polyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges) {
    AcDbPolyline p;
    for (unsigned i = 0; i < points.size(); ++i) p.addVertexAt(i, points[i], bulges[i]);
    return p;
}

TEST(RebarCutLength, PolylinesCountArcsByTheirLength) {
    // A half circle (bulge 1) on a chord of 40: π/2 × 40.
    AcDbPolyline half = Polyline({{0, 0}, {40, 0}}, {1, 0});
    RebarBar bar = Bar(10, RebarKind::Plain);
    ComputePolylineRebarLength(bar, &half);
    ExpectLengths(bar, M_PI / 2 * 40, M_PI / 2 * 40, M_PI / 2 * 40);
    // A negative bulge turns the other way and is as long.
    AcDbPolyline other = Polyline({{0, 0}, {40, 0}}, {-1, 0});
    ComputePolylineRebarLength(bar, &other);
    EXPECT_NEAR(bar.lengths[0], M_PI / 2 * 40, 1e-9);
}

TEST(RebarCutLength, PolylineBendsOnlyBetweenStraightPieces) {
    // Straight 100, corner, straight 50, corner, quarter arc: only the first corner lies between two
    // straight pieces.
    const double quarter = std::tan(M_PI / 8);
    AcDbPolyline shape = Polyline({{0, 0}, {100, 0}, {100, 50}, {50, 100}}, {0, 0, quarter, 0});
    RebarBar bar = Bar(12, RebarKind::Ribbed, kHook90, kHook90, 1);
    ComputePolylineRebarLength(bar, &shape);
    const double arc = 50 * std::sqrt(2.0) * (M_PI / 2) / (2 * std::sin(M_PI / 4));
    const double expected = 150 + arc + 2 * 5.1 - 1.5;
    ExpectLengths(bar, expected, expected, expected);
}

TEST(RebarCutLength, PolylineShapesOfAVaryingBar) {
    AcDbPolyline a = Polyline({{0, 0}, {100, 0}}, {0, 0});
    AcDbPolyline b = Polyline({{0, 0}, {80, 0}}, {0, 0});
    AcDbPolyline c = Polyline({{0, 0}, {120, 0}}, {0, 0});
    AcDbPolyline odd = Polyline({{0, 0}, {10, 0}, {10, 10}}, {0, 0, 0});
    RebarBar bar = Bar(10, RebarKind::Plain);
    ComputePolylineRebarLength(bar, &a, &b, &c);
    ExpectLengths(bar, 100, 80, 120);
    // A shape of another vertex count cannot be walked along the first one's pieces: it counts as
    // the first shape.
    ComputePolylineRebarLength(bar, &a, &odd);
    ExpectLengths(bar, 100, 100, 100);
    // No shape: the lengths stay.
    bar.lengths = {7, 8, 9};
    ComputePolylineRebarLength(bar, nullptr);
    ExpectLengths(bar, 7, 8, 9);
}

}  // namespace
