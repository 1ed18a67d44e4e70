// The slab sections: the outlines of the middle and the edge slab, the dimension chain through the
// cavity centres, the three cavity shapes with their dimensions, a magnified section's texts, and
// the deck pieces with the cantilever on either side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "superstructure/slab_cavities.h"
#include "tests/superstructure/slab_fixture.h"

namespace {

constexpr double h = RouteDrawingTest::kNoteHeight;

using SlabSectionTest = SlabTest;

// The dimensions whose line runs at the height y (horizontal ones), in drawing order.
std::vector<DrawnDimension> AtHeight(const std::vector<DrawnDimension>& dims, double y) {
    std::vector<DrawnDimension> found;
    for (const DrawnDimension& d : dims)
        if (d.rotation == 0 && std::fabs(d.line.y - y) < 1e-9) found.push_back(d);
    return found;
}

std::vector<double> Measurements(const std::vector<DrawnDimension>& dims) {
    std::vector<double> m;
    for (const DrawnDimension& d : dims) m.push_back(std::round(d.measurement * 1000) / 1000);
    return m;
}

// The arcs of a group: two-point polylines with a bulge.
std::vector<DrawnPolyline> Arcs(const std::vector<DrawnPolyline>& lines) {
    std::vector<DrawnPolyline> arcs;
    for (const DrawnPolyline& p : lines)
        if (p.points.size() == 2 && p.bulges[0] != 0) arcs.push_back(p);
    return arcs;
}

// Cavities that overlap or leave a wall thinner than a bar with its covers are refused, naming the
// cavity fields and the thinnest wall, with the size that keeps every wall; that size draws. The
// middle slabs of the slab project: two vertical round-ended cavities 40 apart, or one chamfered
// polygon, in a slab 80 deep, 99 wide at the bottom with the hinge joint's recess 5 in at 40 up.
TEST(SlabCavities, HolesThatLeaveNoWallAreRefusedWithTheSizeThatKeepsThem) {
    SlabDimensions rounded("中板16");
    rounded.Height = 80, rounded.BottomWidth = 99, rounded.TopWidth = 89;
    rounded.JointTopWidth = 5, rounded.JointTopHeight = 10, rounded.JointBotWidth = 5, rounded.JointBotHeight = 30;
    rounded.JointToeHeight = 10;
    rounded.CavityType = "竖直圆端形", rounded.CavityNum = 2, rounded.CavityDist = 40;
    SlabDimensions polygon = rounded;
    polygon.SlabType = "中板16斜";
    polygon.CavityType = "多边形", polygon.CavityNum = 1, polygon.CavityDist = 0;
    polygon.CavityTopWidth = polygon.CavityTopHeight = polygon.CavityBotWidth = polygon.CavityBotHeight = 10;
    const struct {
        const SlabDimensions* slab;
        double width, height;
        const char* said;  // null: every wall holds
    } cases[] = {
        {&rounded, 32, 16, nullptr},
        {&rounded, 42, 26,
         "数据错误：中板16：[中板尺寸信息表]的CavityType为竖直圆端形、CavityNum为2、CavityDist为40、CavityWidth为42、"
         "CavityHeight为26，相邻两孔相互重叠2，小于孔壁所需的6（两侧保护层各1.5、钢筋12mm及其排放余地），不能用于绘图。"
         "请将CavityWidth减小至34。"},
        {&rounded, 34, 26, nullptr},
        {&polygon, 70, 50, nullptr},
        {&polygon, 80, 60,
         "数据错误：中板16斜：[中板尺寸信息表]的CavityType为多边形、CavityNum为1、CavityDist为0、CavityWidth为80、"
         "CavityHeight为60，孔至板面仅余4.5，小于孔壁所需的6（两侧保护层各1.5、钢筋12mm及其排放余地），不能用于绘图。"
         "请将CavityWidth减小至77。"},
        {&polygon, 77, 60, nullptr},
        // Taller than the slab: out of its faces, the height that keeps the top and bottom walls.
        {&polygon, 70, 85,
         "数据错误：中板16斜：[中板尺寸信息表]的CavityType为多边形、CavityNum为1、CavityDist为0、CavityWidth为70、"
         "CavityHeight为85，孔伸出板面2.5，小于孔壁所需的6（两侧保护层各1.5、钢筋12mm及其排放余地），不能用于绘图。"
         "请将CavityHeight减小至68。"},
        // A hole of no size across where its shape needs one drew its outline through one point twice;
        // a round-ended hole with no straight part is round.
        {&polygon, 0, 50,
         "数据错误：中板16斜：[中板尺寸信息表]的CavityWidth为0，CavityType为多边形，孔宽须大于0，不能用于绘图。请修改CavityWidth。"},
        {&polygon, 70, 0,
         "数据错误：中板16斜：[中板尺寸信息表]的CavityHeight为0，CavityType为多边形，孔高须大于0，不能用于绘图。请修改CavityHeight。"},
        {&rounded, 0, 16, "数据错误：中板16：[中板尺寸信息表]的CavityWidth为0，CavityType为竖直圆端形，孔宽须大于0，不能用于绘图。请修改CavityWidth。"},
        {&rounded, 32, 0, nullptr},
    };
    for (const auto& c : cases) {
        SlabDimensions slab = *c.slab;
        slab.CavityWidth = c.width, slab.CavityHeight = c.height;
        SCOPED_TRACE(std::string(slab.SlabType) + " " + std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::optional<Refusal> refusal = SlabCavityRefusal(slab, "中板尺寸信息表", false);
        if (!c.said) {
            EXPECT_FALSE(refusal) << static_cast<const char*>(refusal->said);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_STREQ(static_cast<const char*>(refusal->said), c.said);
    }
}

TEST_F(SlabSectionTest, TheMiddleSlabHasTheJointProfileOnBothSides) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.SectionBasePoint = AcGePoint3d(100, 200, 0);
    slab.DrawMiddleSlabSection("S", g_DrawingParameters);
    const std::vector<DrawnPolyline> lines = OnLayer("S", "桥梁");
    ASSERT_FALSE(lines.empty());
    const DrawnPolyline& outline = lines[0];
    EXPECT_TRUE(outline.closed);
    const double expected[10][2] = {{100, 200}, {199, 200}, {199, 210}, {194, 240}, {199, 270},
                                    {194, 280}, {105, 280}, {100, 270}, {105, 240}, {100, 210}};
    ASSERT_EQ(outline.points.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        ExpectPoint(outline.points[i], expected[i][0], expected[i][1]);
    }
    EXPECT_EQ(outline.width, kOutlineWidth);
    const std::vector<DrawnDimension> dims = GroupDimensions("S");
    EXPECT_EQ(Measurements(AtHeight(dims, 200 - 4 * h)), std::vector<double>{99});
    EXPECT_EQ(Measurements(AtHeight(dims, 280 + h)), (std::vector<double>{5, 89, 5}));
    const std::vector<std::string> texts = GroupTexts("S");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "中板横断面"), texts.end());
}

// The chain under the slab runs from the recess point through every cavity centre to the other
// recess point.
TEST_F(SlabSectionTest, TheChainRunsThroughEveryCavityCentre) {
    struct Case {
        const char* what;
        short count;
        double distance;
        std::vector<double> chain;  // at y0 - 2h, after 2 -> 4 and 1 -> 9
    };
    const Case cases[] = {
        {"one cavity on the centre line", 1, 40, {44.5, 44.5}},
        {"two cavities 60 apart", 2, 60, {14.5, 60, 14.5}},
        {"three cavities", 3, 30, {14.5, 30, 30, 14.5}},
        {"no cavity", 0, 40, {89}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("S");
        SlabDimensions slab = DemoMiddleSlab();
        slab.CavityNum = c.count;
        slab.CavityDist = c.distance;
        slab.DrawMiddleSlabSection("S", g_DrawingParameters);
        std::vector<double> chain = Measurements(AtHeight(GroupDimensions("S"), -2 * h));
        ASSERT_GE(chain.size(), 2u);
        EXPECT_EQ(chain[0], 5);  // 2 -> 4
        EXPECT_EQ(chain[1], 5);  // 1 -> 9
        chain.erase(chain.begin(), chain.begin() + 2);
        EXPECT_EQ(chain, c.chain);
    }
}

TEST_F(SlabSectionTest, EachCavityShapeIsDrawnAndDimensioned) {
    struct Case {
        const char* what;
        const char* type;
        double width, height;
        size_t arcs, lines;  // of the cavity
        double left, right;  // its extent across, from the centre line
        std::vector<double> widths, heights;  // its own dimensions
    };
    const Case cases[] = {
        // Two straight parts of 20 and semicircles of radius 20: 60 wide.
        {"horizontal arc-ended", "水平圆端形", 20, 40, 2, 2, -30, 30, {20}, {40}},
        {"horizontal without a straight part", "水平圆端形", 0, 40, 2, 0, -20, 20, {}, {40}},
        // CH 0: a circle of two semicircles, and no CH dimension (equal heights).
        {"vertical circle", "竖直圆端形", 30, 0, 2, 0, -15, 15, {30}, {}},
        {"vertical arc-ended", "竖直圆端形", 30, 20, 2, 2, -15, 15, {30}, {20}},
        {"an unknown type, drawn vertical", "圆形", 30, 20, 2, 2, -15, 15, {30}, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("S");
        SlabDimensions slab = DemoMiddleSlab();
        slab.CavityType = c.type;
        slab.CavityNum = 1;
        slab.CavityWidth = c.width;
        slab.CavityHeight = c.height;
        slab.DrawMiddleSlabSection("S", g_DrawingParameters);
        const std::vector<DrawnPolyline> all = OnLayer("S", "桥梁");
        const std::vector<DrawnPolyline> arcs = Arcs(all);
        size_t lines = 0;
        for (const DrawnPolyline& p : all) lines += !p.closed && p.points.size() == 2 && p.bulges[0] == 0;
        EXPECT_EQ(arcs.size(), c.arcs);
        EXPECT_EQ(lines, c.lines);
        // Every arc is a semicircle: bulge 1.
        double left = 1e9, right = -1e9;
        for (const DrawnPolyline& arc : arcs) {
            EXPECT_NEAR(arc.bulges[0], 1, 1e-12);
            const AcGePoint3d a = arc.points[0], b = arc.points[1];
            const double half = a.distanceTo(b) / 2;
            const double dx = (b.x - a.x) / (2 * half), dy = (b.y - a.y) / (2 * half);
            const double middleX = (a.x + b.x) / 2 + half * dy;
            (void)dx;
            left = std::min({left, a.x, b.x, middleX});
            right = std::max({right, a.x, b.x, middleX});
        }
        EXPECT_NEAR(left - 49.5, c.left, 1e-9);
        EXPECT_NEAR(right - 49.5, c.right, 1e-9);
        std::vector<double> widths, heights;
        for (const DrawnDimension& d : GroupDimensions("S")) {
            const bool vertical = std::fabs(d.rotation - M_PI / 2) < 1e-12;
            if (vertical && std::fabs(d.line.x - (99 + 2 * h)) < 1e-9) heights.push_back(d.measurement);
            if (!vertical && d.line.y > 0 && d.line.y < 80) widths.push_back(d.measurement);
        }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(heights, c.heights);
    }
}

// Cavities are alike and level: their height is dimensioned once, on the line right of the slab,
// whatever their shape (each cavity drew it there again, one text over the other).
TEST_F(SlabSectionTest, TheCavitiesHeightIsDimensionedOnce) {
    for (const char* type : {"竖直圆端形", "水平圆端形", "多边形"}) {
        SCOPED_TRACE(type);
        EraseNamedGroup("S");
        SlabDimensions slab = DemoMiddleSlab();  // two cavities 32 x 16, 40 apart
        slab.CavityType = type;
        slab.CavityTopWidth = slab.CavityTopHeight = slab.CavityBotWidth = slab.CavityBotHeight = 4;
        slab.DrawMiddleSlabSection("S", g_DrawingParameters);
        int heights = 0;
        for (const DrawnDimension& d : GroupDimensions("S"))
            heights += std::fabs(d.rotation - M_PI / 2) < 1e-12 && std::fabs(d.line.x - (99 + 2 * h)) < 1e-9;
        EXPECT_EQ(heights, 1);
    }
}

// The polygon's chamfers, and its two dimensions, which only the middle slab's section carries.
TEST_F(SlabSectionTest, ThePolygonCavityIsDimensionedInTheMiddleSlabOnly) {
    SlabDimensions middle = DemoMiddleSlab();
    middle.CavityType = "多边形";
    middle.CavityNum = 1;
    middle.CavityWidth = 70;
    middle.CavityHeight = 50;
    middle.CavityTopWidth = middle.CavityTopHeight = 10;
    middle.CavityBotWidth = middle.CavityBotHeight = 5;
    middle.DrawMiddleSlabSection("M", g_DrawingParameters);
    std::vector<DrawnPolyline> closed;
    for (const DrawnPolyline& p : OnLayer("M", "桥梁"))
        if (p.closed && p.points.size() == 8) closed.push_back(p);
    ASSERT_EQ(closed.size(), 1u);
    ExpectPoint(closed[0].points[0], 14.5 + 5, 15);
    ExpectPoint(closed[0].points[4], 84.5 - 10, 65);
    const std::vector<DrawnDimension> inside = AtHeight(GroupDimensions("M"), 40 - h);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].measurement, 70);

    SlabDimensions edge = DemoEdgeSlab();
    edge.CavityType = middle.CavityType;
    edge.CavityNum = 1;
    edge.CavityWidth = 70;
    edge.CavityHeight = 50;
    edge.DrawEdgeSlabSection(-1, "E", g_DrawingParameters);
    EXPECT_TRUE(AtHeight(GroupDimensions("E"), 40 - h).empty());
}

// Read twice as large, the section is drawn twice as large and its dimensions tell the slab's own
// centimetres.
TEST_F(SlabSectionTest, AMagnifiedSectionKeepsTheSlabsOwnSizesInItsTexts) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.BottomWidth = 198;
    slab.Height = 160;
    slab.DimensionScale = 2.0;
    slab.DrawMiddleSlabSection("S", g_DrawingParameters);
    const std::vector<DrawnDimension> width = AtHeight(GroupDimensions("S"), -4 * h);
    ASSERT_EQ(width.size(), 1u);
    EXPECT_EQ(width[0].measurement, 198);
    EXPECT_EQ(width[0].text, "99");
}

// The edge slab: the cantilever left in the general section and in the left deck piece, right in
// the right deck piece.
TEST_F(SlabSectionTest, TheEdgeSlabsCantileverLiesOnTheDecksEdge) {
    SlabDimensions slab = DemoEdgeSlab();
    slab.SectionBasePoint = AcGePoint3d(100, 200, 0);
    const double left[9][2] = {{100, 200}, {199, 200}, {199, 210}, {194, 240}, {199, 270},
                               {194, 280}, {75, 280},  {75, 262},  {100, 250}};
    const double right[9][2] = {{100, 200}, {199, 200}, {199, 250}, {224, 262}, {224, 280},
                                {105, 280}, {100, 270}, {105, 240}, {100, 210}};
    struct Case {
        const char* group;
        int side;
        bool general;
        const double (*points)[2];
    };
    const Case cases[] = {{"G", -1, true, left}, {"L", -1, false, left}, {"R", 1, false, right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        if (c.general) {
            slab.DrawEdgeSlabSection(c.side, c.group, g_DrawingParameters);
        } else {
            slab.DrawEdgeSlabDeckSection(c.side, c.group, g_DrawingParameters);
        }
        const std::vector<DrawnPolyline> lines = OnLayer(c.group, "桥梁");
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines[0].points.size(), 9u);
        for (int i = 0; i < 9; ++i) ExpectPoint(lines[0].points[i], c.points[i][0], c.points[i][1]);
        // The deck pieces carry no title and no dimensions.
        EXPECT_EQ(GroupDimensions(c.group).empty(), !c.general);
        EXPECT_EQ(GroupTexts(c.group).empty(), !c.general);
    }
    // Left of the edge section: the web face under the cantilever, SH and SEH; its full height.
    const std::vector<DrawnDimension> dims = GroupDimensions("G");
    std::vector<double> outer;
    for (const DrawnDimension& d : dims)
        if (std::fabs(d.line.x - (75 - h)) < 1e-9) outer.push_back(std::round(d.measurement * 1000) / 1000);
    EXPECT_EQ(outer, (std::vector<double>{50, 12, 18}));
    std::vector<double> joint;
    for (const DrawnDimension& d : dims)
        if (std::fabs(d.line.x - (199 + 4 * h)) < 1e-9) joint.push_back(std::round(d.measurement * 1000) / 1000);
    EXPECT_EQ(joint, (std::vector<double>{10, 30, 30, 10}));
}

}  // namespace
