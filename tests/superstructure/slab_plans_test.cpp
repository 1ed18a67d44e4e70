// The slab half plans: a square slab's rectangle, a skewed slab's corners on the end line, the
// key-hole notches bulging into the slab, the edge slab's width across the end, the cavities'
// hidden lines where the sections put the cavities, and a skew that gives no plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "tests/superstructure/slab_fixture.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

using SlabPlanTest = SlabTest;

// The longitudinal lines of a layer: two points at one height.
std::vector<DrawnPolyline> Longitudinal(const std::vector<DrawnPolyline>& lines) {
    std::vector<DrawnPolyline> found;
    for (const DrawnPolyline& p : lines)
        if (p.points.size() == 2 && p.points[0].y == p.points[1].y && p.bulges[0] == 0) found.push_back(p);
    return found;
}

// The middle of the arc of a bulged segment: for a positive bulge the arc lies right of a -> b.
AcGePoint3d ArcMiddle(const DrawnPolyline& arc) {
    const AcGePoint3d a = arc.points[0], b = arc.points[1];
    const double sagitta = arc.bulges[0] * a.distanceTo(b) / 2;
    const double dx = (b.x - a.x) / a.distanceTo(b), dy = (b.y - a.y) / a.distanceTo(b);
    return AcGePoint3d((a.x + b.x) / 2 + sagitta * dy, (a.y + b.y) / 2 - sagitta * dx, 0);
}

TEST_F(SlabPlanTest, ASquareSlabIsARectangle) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.DrawMiddleSlabPlan("H", g_DrawingParameters);
    const std::vector<DrawnPolyline> lines = OnLayer("H", "桥梁");
    ASSERT_FALSE(lines.empty());
    const std::vector<AcGePoint3d>& ends = lines[0].points;
    ASSERT_EQ(ends.size(), 4u);
    ExpectPoint(ends[0], 20, -49.5);
    ExpectPoint(ends[1], 0, -49.5);
    ExpectPoint(ends[2], 0, 49.5);
    ExpectPoint(ends[3], 20, 49.5);
    const std::vector<DrawnPolyline> axes = OnLayer("H", "点划线");
    ASSERT_EQ(axes.size(), 3u);
    EXPECT_EQ(axes[0].points[0].x, 798);  // mid-span, square to the axis
    EXPECT_EQ(axes[0].points[1].x, 798);
    EXPECT_EQ(axes[2].points[0].x, 30);  // the bearing line
    EXPECT_EQ(axes[2].points[1].x, 30);
    // Extension lines square to the dimension line: no visible obliquity.
    const std::vector<DrawnDimension> dims = GroupDimensions("H");
    ASSERT_EQ(dims.size(), 5u);
    for (const DrawnDimension& d : dims) {
        if (d.rotation == 0) {
            EXPECT_NEAR(std::fabs(d.oblique), M_PI / 2, 1e-12);
        }
    }
    EXPECT_EQ(dims[1].text, "1596.0/2");
    EXPECT_NEAR(dims[2].measurement, 99, 1e-9);
}

// At 60 degrees the end line's lower corner lies (B/2) / tan 60 ahead of x0 and the upper one as far
// behind; every longitudinal line, seen or hidden, starts on the end line.
TEST_F(SlabPlanTest, ASkewedSlabStartsEveryLineOnItsEndLine) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.SlabPitch = 60;
    slab.PlanBasePoint = AcGePoint3d(100, 200, 0);
    slab.DrawMiddleSlabPlan("H", g_DrawingParameters);
    const double k = 1 / std::tan(60 * kDegree);
    const std::vector<DrawnPolyline> lines = OnLayer("H", "桥梁");
    ASSERT_FALSE(lines.empty());
    ExpectPoint(lines[0].points[1], 100 + 49.5 * k, 200 - 49.5);
    ExpectPoint(lines[0].points[2], 100 - 49.5 * k, 200 + 49.5);
    std::vector<DrawnPolyline> longitudinal = Longitudinal(lines);
    const std::vector<DrawnPolyline> hidden = Longitudinal(OnLayer("H", "虚线"));
    longitudinal.insert(longitudinal.end(), hidden.begin(), hidden.end());
    int fromTheEnd = 0;
    for (const DrawnPolyline& line : longitudinal) {
        const double endX = 100 + (200 - line.points[0].y) * k;
        // The top-surface edges start at the continuity segment's end, 100 along, the side edges
        // beyond the key-hole notches, 30 + 10 along.
        const double start = line.points[0].x - endX;
        EXPECT_TRUE(std::fabs(start) < 1e-9 || std::fabs(start - 100) < 1e-9 || std::fabs(start - 40) < 1e-9)
            << line.points[0].y;
        fromTheEnd += std::fabs(start) < 1e-9;
    }
    EXPECT_EQ(fromTheEnd, 4 + 4);  // lowered tops and lips, the two cavities' sides
    const std::vector<DrawnDimension> dims = GroupDimensions("H");
    ASSERT_EQ(dims.size(), 5u);
    EXPECT_NEAR(dims[0].oblique, -60 * kDegree, 1e-12);
}

// The notches: the one in the upper edge bulges down, the one in the lower edge up, K/2 deep.
TEST_F(SlabPlanTest, TheKeyHoleNotchesBulgeIntoTheSlab) {
    SlabDimensions slab = DemoMiddleSlab();
    slab.DrawMiddleSlabPlan("H", g_DrawingParameters);
    std::vector<DrawnPolyline> arcs;
    for (const DrawnPolyline& p : OnLayer("H", "桥梁"))
        if (p.bulges[0] != 0) arcs.push_back(p);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_GT(arcs[0].bulges[0], 0);
    ExpectPoint(ArcMiddle(arcs[0]), 30, 49.5 - 10);
    EXPECT_LT(arcs[1].bulges[0], 0);
    ExpectPoint(ArcMiddle(arcs[1]), 30, -49.5 + 10);

    // The edge slab has its notch on the joint side only.
    SlabDimensions edge = DemoEdgeSlab();
    edge.DrawEdgeSlabPlan("E", g_DrawingParameters);
    arcs.clear();
    for (const DrawnPolyline& p : OnLayer("E", "桥梁"))
        if (p.bulges[0] != 0) arcs.push_back(p);
    ASSERT_EQ(arcs.size(), 1u);
    ExpectPoint(ArcMiddle(arcs[0]), 30, 49.5 - 10);
}

// The edge slab across its end: the underside and the cantilever, B + SW; its top reaches from the
// cantilever tip 119 inward, to 44.5 above the axis, with the lip 5 beyond.
TEST_F(SlabPlanTest, TheEdgeSlabReachesOverItsCantilever) {
    SlabDimensions slab = DemoEdgeSlab();
    slab.DrawEdgeSlabPlan("E", g_DrawingParameters);
    const std::vector<DrawnDimension> dims = GroupDimensions("E");
    ASSERT_EQ(dims.size(), 5u);
    EXPECT_NEAR(dims[2].measurement, 124, 1e-9);
    std::vector<double> seen;
    for (const DrawnPolyline& p : Longitudinal(OnLayer("E", "桥梁"))) seen.push_back(p.points[0].y);
    std::sort(seen.begin(), seen.end());
    // The top edge, the lowered top 2 x 5 / 10 = 1 beyond it, the lip 5 beyond it (flush with the
    // underside's edge, which runs on from the notch).
    EXPECT_EQ(seen, (std::vector<double>{44.5, 45.5, 49.5, 49.5}));
    const std::vector<DrawnPolyline> hidden = Longitudinal(OnLayer("E", "虚线"));
    ASSERT_FALSE(hidden.empty());
    EXPECT_EQ(hidden[0].points[0].y, -49.5);  // the web face under the cantilever
}

// The cavities' hidden lines stand where the section puts the cavities' walls, seen from above.
TEST_F(SlabPlanTest, TheCavitiesShowWhereTheSectionHasThem) {
    struct Case {
        const char* type;
        short count;
        double distance, width, height;
        std::vector<double> offsets;  // across the axis, sorted
    };
    const Case cases[] = {
        // Two vertical arc-ended cavities 40 apart, 32 wide.
        {"竖直圆端形", 2, 40, 32, 16, {-36, -4, 4, 36}},
        // Polygon 70 wide with top chamfers 10 wide: its walls and where the chamfers end.
        {"多边形", 1, 0, 70, 50, {-35, -25, 25, 35}},
        // Horizontal arc-ended, 20 straight and 40 high: the ends 30 out, the arcs begin 10 out.
        {"水平圆端形", 1, 0, 20, 40, {-30, -10, 10, 30}},
        {"水平圆端形", 1, 0, 0, 40, {-20, 20}},
        {"圆形", 1, 0, 20, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.width);
        EraseNamedGroup("H");
        SlabDimensions slab = DemoMiddleSlab();
        slab.CavityType = c.type;
        slab.CavityNum = c.count;
        slab.CavityDist = c.distance;
        slab.CavityWidth = c.width;
        slab.CavityHeight = c.height;
        slab.CavityTopWidth = 10;
        slab.DrawMiddleSlabPlan("H", g_DrawingParameters);
        std::vector<double> offsets;
        for (const DrawnPolyline& p : Longitudinal(OnLayer("H", "虚线"))) {
            offsets.push_back(p.points[0].y);
            EXPECT_EQ(p.points[1].x - p.points[0].x, 798);
        }
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, c.offsets);
    }
}

TEST_F(SlabPlanTest, ASkewThatLaysTheEndAlongTheAxisDrawsNoPlan) {
    for (double pitch : {0.0, 180.0, -30.0}) {
        SCOPED_TRACE(pitch);
        SlabDimensions slab = DemoMiddleSlab();
        slab.SlabPitch = pitch;
        slab.DrawMiddleSlabPlan("H", g_DrawingParameters);
        slab.DrawEdgeSlabPlan("E", g_DrawingParameters);
        EXPECT_TRUE(GroupPolylines("H").empty());
        EXPECT_TRUE(GroupPolylines("E").empty());
    }
    EXPECT_TRUE(Printed("空心板“中板16”的斜交角0度不在0到180度之间,平面图未绘制。"));
}

}  // namespace
