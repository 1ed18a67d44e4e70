// A bar along edges before and after the engineer chooses its sides: the first preview of one edge
// and of a U, the sides taken from the cursor (the cursor on an edge changing nothing), a rectangle
// picked in order closing on itself, ends trimmed at references (a negative distance beyond), and
// parallel edges refused.
#include "rebartools/edge_bar_geometry.h"

#include <gtest/gtest.h>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/polyline.h"
#include "rebartools/cover_offset_jig.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

void ExpectPoints(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    }
}

// The four sides of the rectangle 0..100 × 0..50, counter-clockwise from its left side downwards:
// the left of each is the inside.
const EdgeLine kLeft{{0, 50, 0}, {0, 0, 0}}, kBottom{{0, 0, 0}, {100, 0, 0}}, kRight{{100, 0, 0}, {100, 50, 0}},
    kTop{{100, 50, 0}, {0, 50, 0}};

TEST(EdgeBarGeometry, OneEdgeFollowsTheCursorAtItsCover) {
    std::vector<AcGePoint3d> A, B;
    ASSERT_TRUE(FirstBarPreview({kBottom}, {5}, &A, &B));
    ExpectPoints(A, {{75, 5, 0}, {25, 5, 0}});  // half the edge, centred, on its left
    ExpectPoints(B, {{0, 0, 0}, {100, 0, 0}});
    PutBarOnCursorSide(A, B, 1, 5, AcGePoint3d(40, -30, 0));
    ExpectPoints(A, {{75, -5, 0}, {25, -5, 0}});
    PutBarOnCursorSide(A, B, 1, 5, AcGePoint3d(300, 0, 0));  // on the edge's line
    ExpectPoints(A, {{75, -5, 0}, {25, -5, 0}});
}

TEST(EdgeBarGeometry, AUTakesItsCornersFromTheOffsetEdges) {
    std::vector<AcGePoint3d> A, B;
    // Covers 4, 5, 6: the preview runs inside, from the middle of the first edge to that of the last.
    ASSERT_TRUE(FirstBarPreview({kLeft, kBottom, kRight}, {4, 5, 6}, &A, &B));
    ExpectPoints(B, {{0, 50, 0}, {0, 0, 0}, {100, 0, 0}, {100, 50, 0}});
    ExpectPoints(A, {{4, 27.5, 0}, {4, 5, 0}, {94, 5, 0}, {94, 27.5, 0}});
    // Each edge's side from a cursor outside it: the corners follow.
    const AcGePoint3d outside[] = {{-50, 25, 0}, {50, -50, 0}, {150, 25, 0}};
    for (int i = 1; i <= 3; ++i) PutBarOnCursorSide(A, B, i, i + 3, outside[i - 1]);
    ExpectPoints(A, {{-4, 27.5, 0}, {-4, -5, 0}, {106, -5, 0}, {106, 27.5, 0}});
}

TEST(EdgeBarGeometry, ARectanglePickedInOrderClosesOnItself) {
    std::vector<AcGePoint3d> A, B;
    ASSERT_TRUE(FirstBarPreview({kLeft, kBottom, kRight, kTop}, {5, 5, 5, 5}, &A, &B));
    EXPECT_TRUE(ClosesOnItself(B));
    for (int i = 1; i <= 4; ++i) PutBarOnCursorSide(A, B, i, 5, AcGePoint3d(50, 25, 0));
    CloseBar(A);
    ExpectPoints(A, {{5, 45, 0}, {5, 5, 0}, {95, 5, 0}, {95, 45, 0}, {5, 45, 0}});
    std::vector<AcGePoint3d> UA, UB;
    FirstBarPreview({kLeft, kBottom, kRight}, {5, 5, 5}, &UA, &UB);
    EXPECT_FALSE(ClosesOnItself(UB));
}

TEST(EdgeBarGeometry, EndsTrimmedAtTheirReferences) {
    struct Case {
        const char* name;
        double distance;
        double x;  // where the bar's end lands
        double kept;
    };
    // A bar along y = 5 from x = 50 to x = 10, the reference the line x = 0.
    const Case cases[] = {{"inside the reference", 6, 6, 6}, {"a negative distance: beyond it", -6, -6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double distance = c.distance;
        AcGePoint3d end(10, 5, 0);
        ASSERT_TRUE(EndOnReference(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0), &distance, AcGePoint3d(50, 5, 0), &end));
        EXPECT_NEAR(end.x, c.x, 1e-9);
        EXPECT_NEAR(end.y, 5, 1e-9);
        EXPECT_EQ(distance, c.kept);
    }
    double distance = 5;
    AcGePoint3d end(10, 5, 0);
    EXPECT_FALSE(EndOnReference(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), &distance, AcGePoint3d(50, 5, 0), &end))
        << "a reference parallel to the bar's end";
}

TEST(EdgeBarGeometry, ParallelEdgesHaveNoCorner) {
    std::vector<AcGePoint3d> A{{1, 1, 0}}, B;
    EXPECT_FALSE(FirstBarPreview({kBottom, kTop}, {5, 5}, &A, &B));
    EXPECT_EQ(A.size(), 1u) << "left as it was";
}

using CoverOffsetJigTest = RebarDrawingTest;

TEST_F(CoverOffsetJigTest, EachEdgeTakesItsSideAndTheBarIsAdded) {
    std::vector<AcGePoint3d> A, B;
    const std::vector<double> covers = {5, 5, 5, 5};
    FirstBarPreview({kLeft, kBottom, kRight, kTop}, covers, &A, &B);
    CCoverOffsetJig jig(5, A.data(), B.data(), covers.data(), "STEELSETTING_1_PLINE", 3.5);
    // Inside for the first two edges, outside for the third; the fourth drag is cancelled and keeps
    // the side shown (inside).
    Answers("50,25\n50,26\n150,25\n@cancel");
    jig.DragSides();
    ExpectPoints(jig.m_A, {{5, 45, 0}, {5, 5, 0}, {105, 5, 0}, {105, 45, 0}, {5, 45, 0}});
    OpenedObject<AcDbPolyline> bar(jig.m_barId, AcDb::kForRead);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->colorIndex(), g_RebarDrawDefaults.RebarColor);
    EXPECT_EQ(GroupEntityIds("STEELSETTING_1_PLINE").size(), 1u);
}

}  // namespace
