// The shape of a cross-section: the outline's vertices by section type, the cells and their chamfers.
#include <gtest/gtest.h>

#include "boxrebar/section_shape.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

constexpr double kTol = 1e-9;

void ExpectPoint(AcGePoint3d p, double x, double y) {
    EXPECT_NEAR(p.x, x, kTol);
    EXPECT_NEAR(p.y, y, kTol);
}

TEST(SectionShape, SingleBoxOutlineRunsFromTheLeftTipRoundToItself) {
    const BoxSectionShape s = BuildBoxSectionShape(TestSectionRecord("单箱单室", 1), 0, AcGePoint3d(1000, 500, 0));
    ASSERT_EQ(s.outline.size(), 12u);
    ExpectPoint(s.outline[0], 400, 500 + 180 - 600 * 0.02);  // the left tip falls with the crown
    ExpectPoint(s.outline[1], 1000, 680);
    ExpectPoint(s.outline[2], 1600, 680 - 600 * 0.02);
    ExpectPoint(s.outline[3], 1600, 680 - 12 - 20);
    ExpectPoint(s.outline[5], 1300, 680 - 300 * 0.02 - 55);  // the right root
    ExpectPoint(s.outline[6], 1300, 500);                    // the bottom corners
    ExpectPoint(s.outline[7], 700, 500);
    ExpectPoint(s.outline[8], 700, 680 - 300 * 0.02 - 55);
    ExpectPoint(s.outline[11], 400, 668);
    ASSERT_EQ(s.boxes.size(), 1u);
    ASSERT_EQ(s.cells.size(), 1u);
    EXPECT_EQ(s.cells[0].type, 5);
    EXPECT_EQ(s.cells[0].outline.size(), 10u);
    // The webs stand vertical here: the cell's corners lie w inside them, its apex tT under the crown.
    ExpectPoint(s.cells[0].corners[0], 745, 522);
    ExpectPoint(s.cells[0].corners[3], 1000, 655);
    EXPECT_NEAR(s.cells[0].corners[4].x, 745, kTol);
    EXPECT_NEAR(s.cells[0].corners[2].x, 1255, kTol);
}

TEST(SectionShape, UnequalBottomSlopesGiveTheCellALevelBottom) {
    const BoxSectionShape s = BuildBoxSectionShape(TestSectionRecord("单箱单室", 1, 0.01, 0.03), 0, AcGePoint3d(0, 0, 0));
    ASSERT_TRUE(s.cells[0].Built());
    EXPECT_NEAR(s.cells[0].corners[0].y, 22, kTol);
    EXPECT_NEAR(s.cells[0].corners[1].y, 22, kTol);
}

TEST(SectionShape, MultiBoxSectionsHaveSideBoxesThenTheCentreBox) {
    const struct {
        int boxes;
        std::size_t vertices;
        std::vector<int> types;
    } cases[] = {{2, 18, {4, 4}}, {3, 24, {4, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        const BoxSectionShape s = BuildBoxSectionShape(TestSectionRecord("多箱单室", c.boxes), 0, AcGePoint3d(0, 0, 0));
        EXPECT_EQ(s.outline.size(), c.vertices);
        ASSERT_EQ(s.cells.size(), c.types.size());
        ASSERT_EQ(s.boxes.size(), static_cast<std::size_t>(c.boxes));
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            EXPECT_EQ(s.cells[i].type, c.types[i]);
            EXPECT_EQ(s.cells[i].outline.size(), c.types[i] == 4 ? 9u : 10u);
        }
        // The first cell is the innermost left box, the second the innermost right one; each box
        // finds its own cell, and each cell lies between its box's webs.
        for (const SectionBoxFaces& box : s.boxes) {
            ASSERT_GE(box.cell, 0);
            const SectionCell& cell = s.cells[static_cast<std::size_t>(box.cell)];
            EXPECT_GT(cell.corners[0].x, box.leftBottom.x);
            EXPECT_LT(cell.corners[1].x, box.rightBottom.x);
        }
        EXPECT_LT(s.cells[0].corners[0].x, 0);
        EXPECT_GT(s.cells[1].corners[0].x, 0);
    }
}

TEST(SectionShape, MultiCellBoxHasItsCentreCellSymmetricAboutTheCentreLine) {
    const BoxSectionShape s = BuildBoxSectionShape(TestSectionRecord("单箱多室", 3), 0, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(s.outline.size(), 12u);
    ASSERT_EQ(s.cells.size(), 3u);
    EXPECT_EQ(s.cells[0].type, 4);
    EXPECT_EQ(s.cells[1].type, 5);
    EXPECT_EQ(s.cells[2].type, 4);
    const SectionCell& centre = s.cells[1];
    EXPECT_NEAR(centre.corners[0].x, -centre.corners[1].x, kTol);
    EXPECT_NEAR(centre.corners[4].x, -centre.corners[2].x, kTol);
    ExpectPoint(centre.corners[3], 0, 180 - 25);
    // Three equal cells with two centre webs between them across the inner bottom.
    const double inner = 600 - 2 * 45;
    const double cell = (inner - 2 * 30) / 3;
    EXPECT_NEAR(s.cells[0].corners[1].x - s.cells[0].corners[0].x, cell, kTol);
    EXPECT_NEAR(centre.corners[1].x - centre.corners[0].x, cell, kTol);
    EXPECT_NEAR(s.cells[2].corners[0].x - centre.corners[1].x, 30, kTol);
}

TEST(SectionShape, ParallelFacesLeaveTheCellUnbuilt) {
    // A girder as deep as its cantilever root with vertical webs: each web face is one point.
    BoxSectionRecord r = TestSectionRecord("单箱单室", 1);
    r.CenterHeight = 55;
    for (BoxSectionDims& s : r.Section) s.TopLeftSlope = s.TopRightSlope = 0;
    const BoxSectionShape s = BuildBoxSectionShape(r, 0, AcGePoint3d(0, 0, 0));
    ASSERT_EQ(s.cells.size(), 1u);
    EXPECT_FALSE(s.cells[0].Built());
}

TEST(ChamferedCellOutline, CutsTopsBottomsAndWebsByTheirLegs) {
    const AcGePoint3d square[4] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}};
    BoxPointList four;
    CBoxGirderRebarDrawer::BuildChamferedCellOutline(square, 4, 10, 5, 8, 4, four);
    const double expected4[][2] = {{10, 50}, {90, 50}, {100, 45}, {100, 4}, {92, 0}, {8, 0}, {0, 4}, {0, 45}, {10, 50}};
    ASSERT_EQ(four.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) ExpectPoint(four[i], expected4[i][0], expected4[i][1]);

    const AcGePoint3d house[5] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {50, 60, 0}, {0, 50, 0}};
    BoxPointList five;
    CBoxGirderRebarDrawer::BuildChamferedCellOutline(house, 5, 10, 5, 8, 4, five);
    ASSERT_EQ(five.size(), 10u);
    ExpectPoint(five[1], 50, 60);  // the apex keeps no chamfer
    EXPECT_NEAR(five[0].distanceTo(house[4]), 10, kTol);
    ExpectPoint(five[4], 100, 4);
    ExpectPoint(five[9], five[0].x, five[0].y);

    BoxPointList none;
    CBoxGirderRebarDrawer::BuildChamferedCellOutline(square, 3, 10, 5, 8, 4, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
