// The diagonal bars' shapes between two horizontal lines 100 apart (covers 3, a 12 mm bar): the
// one-way bar dragged right, over the swapped lines and against a line parallel to its diagonal;
// the symmetric bends along a vertical line, the asymmetric bar's third line, the arc at the bottom
// of a 20 mm ribbed bar, and the zigzag bar's single point and a bend dragged outside line 1.
#include "rebartools/lean_bar_shapes.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

const EdgeLine kBottom{{0, 0, 0}, {200, 0, 0}}, kTop{{0, 100, 0}, {200, 100, 0}};

void ExpectPoints(const AcGePoint3d* got, const std::vector<AcGePoint3d>& want, double tolerance = 1e-9) {
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, tolerance);
        EXPECT_NEAR(got[i].y, want[i].y, tolerance);
    }
}

TEST(LeanBarShapes, OneWayBar) {
    struct Case {
        const char* name;
        EdgeLine one, two;
        AcGePoint3d cursor;
        std::vector<AcGePoint3d> built, dragged;
    };
    const double r = kLeanParallelReach * std::sqrt(0.5);
    const Case cases[] = {
        // Legs of 12 on y = 3 and y = 97, the diagonal rising at 45° between them, both legs to the right.
        {"line 1 below line 2", kBottom, kTop, {50, 20, 0},
         {{0, 3, 0}, {12, 3, 0}, {106, 97, 0}, {118, 97, 0}},
         {{38, 3, 0}, {50, 3, 0}, {144, 97, 0}, {156, 97, 0}}},
        // The diagonal descends (315°); the legs still point away from the bend.
        {"the lines swapped", kTop, kBottom, {50, 80, 0},
         {{0, 97, 0}, {12, 97, 0}, {106, 3, 0}, {118, 3, 0}},
         {{38, 97, 0}, {50, 97, 0}, {144, 3, 0}, {156, 3, 0}}},
        // A cursor left of R turns the diagonal to 135°.
        {"dragged to the left", kBottom, kTop, {-50, 20, 0},
         {{0, 3, 0}, {12, 3, 0}, {106, 97, 0}, {118, 97, 0}},
         {{-38, 3, 0}, {-50, 3, 0}, {-144, 97, 0}, {-156, 97, 0}}},
        // A line 2 parallel to the diagonal: it ends 30 out.
        {"a 45° line 2", kBottom, {{0, 100, 0}, {100, 200, 0}}, {50, 20, 0},
         {{0, 3, 0}, {12, 3, 0}, {12 + r, 3 + r, 0}},
         {{38, 3, 0}, {50, 3, 0}, {50 + r, 3 + r, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LeanLines l = MakeLeanLines({c.one, c.two}, {3, 3}, 12, 2);
        AcGePoint3d R(0, 0, 0), V[4];
        BuildSingleLean(l, &R, V);
        ExpectPoints(&R, {c.built[0]});
        ExpectPoints(V, c.built);
        DragSingleLean(l, R, c.cursor, V);
        ExpectPoints(V, c.dragged);
        for (const AcGePoint3d& p : V) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(LeanBarShapes, SymmetricBendsAlongAVerticalLineTakeTheLowerFirst) {
    for (const EdgeLine one : {EdgeLine{{0, -100, 0}, {0, 100, 0}}, EdgeLine{{0, 100, 0}, {0, -100, 0}}}) {
        SCOPED_TRACE(one.start.y);
        const LeanLines l = MakeLeanLines({one, {{100, -100, 0}, {100, 100, 0}}}, {3, 3}, 12, 2);
        AcGePoint3d R(0, 0, 0), V[6];
        BuildSymmetricLean(l, &R, V);
        ExpectPoints(&R, {{3, 0, 0}});
        ExpectPoints(V + 2, {{3, -10, 0}, {3, 10, 0}});
    }
}

TEST(LeanBarShapes, SymmetricAndAsymmetricBars) {
    AcGePoint3d R(0, 0, 0), V[6];
    const LeanLines sym = MakeLeanLines({kBottom, kTop}, {3, 3}, 12, 2);
    BuildSymmetricLean(sym, &R, V);
    ExpectPoints(V, {{-116, 97, 0}, {-104, 97, 0}, {-10, 3, 0}, {10, 3, 0}, {104, 97, 0}, {116, 97, 0}});
    DragSymmetricLean(sym, 0, {-30, 40, 0}, V);
    ExpectPoints(V, {{-136, 97, 0}, {-124, 97, 0}, {-30, 3, 0}, {10, 3, 0}, {104, 97, 0}, {116, 97, 0}});
    DragSymmetricLean(sym, 1, {20, -40, 0}, V);
    ExpectPoints(V + 3, {{20, 3, 0}, {114, 97, 0}, {126, 97, 0}});

    // The right half ends on line 3 (80 high, cover 4).
    R = AcGePoint3d(0, 0, 0);
    const LeanLines asym = MakeLeanLines({kBottom, kTop, {{0, 80, 0}, {200, 80, 0}}}, {3, 3, 4}, 12, 3);
    BuildSymmetricLean(asym, &R, V);
    ExpectPoints(V, {{-116, 97, 0}, {-104, 97, 0}, {-10, 3, 0}, {10, 3, 0}, {83, 76, 0}, {95, 76, 0}});
}

TEST(LeanBarShapes, ArcOfARibbedBarTouchesOffsetLineOneAtTheDraggedPoint) {
    const LeanLines l = MakeLeanLines({kBottom, kTop}, {3, 3}, 20, 2);
    EXPECT_DOUBLE_EQ(ArcLeanBendRadius(20, 1), 6);
    EXPECT_DOUBLE_EQ(ArcLeanBendRadius(20, 0), 3.5);
    AcGePoint3d R(100, -40, 0), V[6];
    const double bulge = BuildArcLean(l, 1, &R, V);
    ExpectPoints(&R, {{100, 3, 0}});
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);
    const double half = 6 * std::sin(M_PI / 4);
    EXPECT_NEAR(V[3].x - V[2].x, 2 * half, 1e-9);
    EXPECT_NEAR(V[2].y, 3 + 0.2929 * 6, 1e-9);
    EXPECT_NEAR(V[3].y, V[2].y, 1e-9);
    // The arc's middle lies a sagitta below its chord: on offset line 1 (0.2929 for 1 - cos 45°).
    const double sagitta = bulge * half;
    EXPECT_NEAR(V[2].y - sagitta, 3, 1e-3);
    EXPECT_NEAR((V[2].x + V[3].x) / 2, 100, 1e-9);
    // Dragged, the whole bottom moves along the line.
    R = AcGePoint3d(140, 50, 0);
    BuildArcLean(l, 1, &R, V);
    EXPECT_NEAR((V[2].x + V[3].x) / 2, 140, 1e-9);
    EXPECT_NEAR(V[1].y, 97, 1e-9);
}

TEST(LeanBarShapes, ZigzagBar) {
    // n = 1 with both ends on line 1: the left and the right point of P0, 20 apart.
    const LeanLines onLine = MakeLeanLines({kBottom, kTop, kBottom, kBottom}, {3, 3, 0, 0}, 12, 2);
    MultiLeanBar one = BuildMultiLean(onLine, {{50, 0, 0}});
    EXPECT_EQ(one.e3, 1);
    EXPECT_EQ(one.e4, 1);
    ASSERT_EQ(one.V.size(), 2u);
    ExpectPoints(one.V.data(), {{40, 3, 0}, {60, 3, 0}});

    // Two points: up to line 2 and back between them; a bend between dragged below line 1 lands on
    // the outer offset of line 1 and its diagonal follows.
    MultiLeanBar two = BuildMultiLean(onLine, {{0, 0, 0}, {0, 0, 0}});
    ASSERT_EQ(two.V.size(), 6u);
    EXPECT_EQ(MultiLeanDraggedVertex(two, 1), 1);
    DragMultiLean(onLine, two, 1, {70, -20, 0});
    ExpectPoints(two.V.data() + 1, {{70, -3, 0}, {170, 97, 0}});
    // The first and the last bend stay inside.
    DragMultiLean(onLine, two, 0, {-50, -20, 0});
    ExpectPoints(two.V.data(), {{-50, 3, 0}});

    // Ends rising to lines 3 and 4 (the two uprights 0 and 200): 4n - 4 + 3 + 3 vertices.
    const LeanLines closed = MakeLeanLines({kBottom, kTop, {{-100, 0, 0}, {-100, 100, 0}}, {{300, 0, 0}, {300, 100, 0}}},
                                           {3, 3, 5, 5}, 12, 2);
    MultiLeanBar ends = BuildMultiLean(closed, {{0, 0, 0}});
    EXPECT_EQ(ends.e3, 3);
    ASSERT_EQ(ends.V.size(), 6u);
    // Left from (-10, 3) at 135° to x = -95, then a leg up line 3.
    ExpectPoints(ends.V.data(), {{-95, 100, 0}, {-95, 88, 0}, {-10, 3, 0}, {10, 3, 0}, {295, 288, 0}, {295, 300, 0}});
}

}  // namespace
