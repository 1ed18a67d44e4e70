// The slab half elevations: the half length and its label, the key hole's height, the cavities'
// hidden lines by shape, the edge slab's cantilever lines in place of the joint; the layout body is
// tested with the drawer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "tests/superstructure/slab_fixture.h"

namespace {

constexpr double h = RouteDrawingTest::kNoteHeight;

using SlabElevationTest = SlabTest;

// The heights of the group's horizontal hidden lines, sorted.
std::vector<double> HiddenHeights(const std::vector<DrawnPolyline>& hidden) {
    std::vector<double> heights;
    for (const DrawnPolyline& p : hidden) heights.push_back(p.points[0].y);
    std::sort(heights.begin(), heights.end());
    return heights;
}

TEST_F(SlabElevationTest, TheHalfElevationRunsToTheSymmetryLine) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.ElevationBasePoint = AcGePoint3d(100, 200, 0);
    slab.DrawMiddleSlabElevation("V", g_DrawingParameters);
    const std::vector<DrawnPolyline> outline = OnLayer("V", "桥梁");
    ASSERT_FALSE(outline.empty());
    const std::vector<AcGePoint3d>& p = outline[0].points;
    ASSERT_EQ(p.size(), 6u);
    ExpectPoint(p[0], 100 + 798, 200);
    ExpectPoint(p[1], 100, 200);
    ExpectPoint(p[2], 100, 278);  // the continuity segment lowered by 2
    ExpectPoint(p[3], 200, 278);
    ExpectPoint(p[4], 200, 280);
    ExpectPoint(p[5], 898, 280);
    EXPECT_EQ(outline[0].width, kOutlineWidth);

    const std::vector<DrawnDimension> dims = GroupDimensions("V");
    ASSERT_EQ(dims.size(), 4u);
    EXPECT_EQ(dims[2].text, "预留桥面连续段100");
    EXPECT_EQ(dims[3].text, "1596.0/2");
    EXPECT_NEAR(dims[3].measurement, 798, 1e-9);
    EXPECT_NEAR(dims[3].line.y, 200 - 2 * h, 1e-9);
    EXPECT_NEAR(dims[0].line.x, 100 - 3 * h, 1e-9);

    const std::vector<DrawnPolyline> axes = OnLayer("V", "点划线");
    ASSERT_EQ(axes.size(), 2u);
    ExpectPoint(axes[0].points[0], 898, 290);  // the symmetry line
    ExpectPoint(axes[1].points[0], 130, 288);  // the bearing line
    const std::vector<std::string> texts = GroupTexts("V");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "中板立面"), texts.end());
}

// The key hole reaches up to where the joint face has receded by K/2: Jt + (K/2) JBH / JBW, 10 +
// 10 x 30 / 5 = 70; a face that does not recede leaves the notch as high as the toe.
TEST_F(SlabElevationTest, TheKeyHoleReachesWhereTheJointFaceRecedesByItsRadius) {
    for (double recess : {5.0, 0.0}) {
        SCOPED_TRACE(recess);
        EraseNamedGroup("V");
        SlabDimensions slab = DemoMiddleSlab();
        slab.JointBotWidth = recess;
        slab.DrawMiddleSlabElevation("V", g_DrawingParameters);
        const std::vector<DrawnPolyline> lines = OnLayer("V", "桥梁");
        ASSERT_GE(lines.size(), 2u);
        const std::vector<AcGePoint3d>& hole = lines[1].points;
        ASSERT_EQ(hole.size(), 4u);
        const double top = recess == 0 ? 10 : 70;
        ExpectPoint(hole[0], 20, 0);
        ExpectPoint(hole[1], 20, top);
        ExpectPoint(hole[2], 40, top);
        ExpectPoint(hole[3], 40, 0);
    }
}

// The hidden lines of the cavities around mid-depth 40, one set for all cavities of the slab.
TEST_F(SlabElevationTest, TheCavitiesShowAtTheHeightsOfTheirShape) {
    struct Case {
        const char* type;
        double width, height;
        std::vector<double> heights;
    };
    const Case cases[] = {
        // 50 high, chamfers 10 high at the top and 5 at the bottom.
        {"多边形", 70, 50, {15, 20, 55, 65}},
        {"水平圆端形", 20, 40, {20, 60}},
        // The straight sides' ends and the arcs' crowns.
        {"竖直圆端形", 32, 16, {16, 32, 48, 64}},
        {"竖直圆端形", 0, 16, {32, 48}},
        // Outline, axes and dimensions are drawn all the same.
        {"圆形", 32, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.width);
        EraseNamedGroup("V");
        SlabDimensions slab = DemoMiddleSlab();
        slab.CavityType = c.type;
        slab.CavityWidth = c.width;
        slab.CavityHeight = c.height;
        slab.CavityTopHeight = 10;
        slab.CavityBotHeight = 5;
        slab.DrawMiddleSlabElevation("V", g_DrawingParameters);
        const std::vector<DrawnPolyline> hidden = OnLayer("V", "虚线");
        EXPECT_EQ(HiddenHeights(hidden), c.heights);
        for (const DrawnPolyline& line : hidden) {
            EXPECT_EQ(line.points[0].x, 0);
            EXPECT_EQ(line.points[1].x, 798);
        }
        EXPECT_EQ(OnLayer("V", "点划线").size(), 2u);
        EXPECT_EQ(GroupDimensions("V").size(), 4u);
    }
}

// The edge slab's outer face has no joint and no key hole: the cantilever's end underside and root
// run the half length instead.
TEST_F(SlabElevationTest, TheEdgeSlabShowsItsCantileverInPlaceOfTheJoint) {
    SlabDimensions slab = DemoEdgeSlab();
    slab.DrawEdgeSlabElevation("E", g_DrawingParameters);
    const std::vector<DrawnPolyline> lines = OnLayer("E", "桥梁");
    std::vector<std::vector<AcGePoint3d>> straight;
    for (const DrawnPolyline& p : lines)
        if (p.points.size() == 2) straight.push_back(p.points);
    ASSERT_EQ(straight.size(), 2u);
    ExpectPoint(straight[0][0], 0, 62);
    ExpectPoint(straight[0][1], 798, 62);
    ExpectPoint(straight[1][0], 0, 50);
    ExpectPoint(straight[1][1], 798, 50);
    const std::vector<std::string> texts = GroupTexts("E");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "边板立面"), texts.end());
}

}  // namespace
