// The chamfered cell every section type builds: corners from the cell's lines, chamfer points at
// their legs along the edges, the polygon's order, and the cells that have no shape.
#include <gtest/gtest.h>

#include <cmath>

#include "boxgirder/section_cell.h"
#include "tests/boxgirder/section_fixture.h"

namespace {

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

// A 100 x 50 cell with the lower-left corner at the origin.
CellLines Rectangle() {
    const SectionLine top{P(0, 50), P(100, 50)}, bottom{P(100, 0), P(0, 0)};
    return {{P(0, 0), P(0, 50)}, top, top, {P(100, 50), P(100, 0)}, bottom, bottom};
}

BoxSectionDims Legs(double topWidth, double topHeight, double bottomWidth, double bottomHeight) {
    BoxSectionDims s;
    s.CavityTopWidth = topWidth;
    s.CavityTopHeight = topHeight;
    s.CavityBotWidth = bottomWidth;
    s.CavityBotHeight = bottomHeight;
    return s;
}

TEST(ChamferedCell, EachCornerIsCutByItsTwoLegsInDrawingOrder) {
    ChamferedCell cell;
    ASSERT_TRUE(BuildChamferedCell(Rectangle(), Legs(10, 5, 8, 4), nullptr, &cell));
    const AcGePoint3d expected[8] = {P(10, 50), P(90, 50), P(100, 45), P(100, 4),
                                     P(92, 0),  P(8, 0),   P(0, 4),    P(0, 45)};
    const std::vector<AcGePoint3d> polygon = cell.Polygon();
    ASSERT_EQ(polygon.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_POINT(polygon[i], expected[i].x, expected[i].y);
    }
    EXPECT_POINT(cell.TopLeftChamferMiddle(), 5, 47.5);
    EXPECT_POINT(cell.BottomRightChamferMiddle(), 96, 2);
}

// A top slab breaking on the centre line: the top edge runs through the break, and each top leg is
// measured along its own half.
TEST(ChamferedCell, ATopWithABreakRunsThroughIt) {
    CellLines lines = Rectangle();
    const AcGePoint3d apex = P(50, 60);
    lines.topAtLeft = {apex, P(0, 50)};
    lines.topAtRight = {apex, P(100, 50)};
    ChamferedCell cell;
    ASSERT_TRUE(BuildChamferedCell(lines, Legs(10, 5, 8, 4), &apex, &cell));
    const std::vector<AcGePoint3d> polygon = cell.Polygon();
    ASSERT_EQ(polygon.size(), 9u);
    EXPECT_POINT(polygon[1], 50, 60);
    EXPECT_POINT(cell.corners[0], 0, 50);
    EXPECT_POINT(cell.corners[1], 100, 50);
    // Ten along the rising half from the upper-left corner, ten along the falling one to the right.
    EXPECT_NEAR(polygon[0].distanceTo(P(0, 50)), 10, 1e-9);
    EXPECT_NEAR(polygon[0].y - 50, (polygon[0].x - 0) * 0.2, 1e-9);
    EXPECT_NEAR(polygon[2].distanceTo(P(100, 50)), 10, 1e-9);
    EXPECT_NEAR(polygon[2].y - 50, (100 - polygon[2].x) * 0.2, 1e-9);
}

TEST(ChamferedCell, LegsOutsideTheEdge) {
    struct Case {
        const char* name;
        double leg;
        AcGePoint3d c1, c2;  // on the top edge, from its upper-left and upper-right corners
    };
    const Case cases[] = {
        // Neither circle point lies on the edge: the second one along the edge's direction is taken.
        {"longer than the edge", 150, P(150, 50), P(250, 50)},
        // No circle: the corner itself.
        {"not above 0", -5, P(0, 50), P(100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChamferedCell cell;
        ASSERT_TRUE(BuildChamferedCell(Rectangle(), Legs(c.leg, 5, 8, 4), nullptr, &cell));
        EXPECT_POINT(cell.c[0], c.c1.x, c.c1.y);
        EXPECT_POINT(cell.c[1], c.c2.x, c.c2.y);
    }
}

TEST(ChamferedCell, NoShapeWithoutACorner) {
    struct Case {
        const char* name;
        CellLines lines;
    };
    Case cases[] = {{"left face parallel to the top", Rectangle()}, {"a top through one point", Rectangle()}};
    cases[0].lines.left = {P(0, 50), P(100, 50)};
    cases[1].lines.topAtRight = {P(100, 50), P(100, 50)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChamferedCell cell;
        EXPECT_FALSE(BuildChamferedCell(c.lines, Legs(10, 5, 8, 4), nullptr, &cell));
    }
}

}  // namespace
