// The rebar callouts on a drawing whose notes text is 3 high (h = 3): where the shoulder, the leaders
// and the circle go for each end and side, the dot callout's gap and its middle leaders, rows of two
// bars, and that nothing but the callout is left in the drawing.
#include <cmath>
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/rebar_callouts.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

void ExpectNear(AcGePoint3d expected, AcGePoint3d actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-9);
    EXPECT_NEAR(expected.y, actual.y, 1e-9);
}

void ExpectSegment(AcGePoint3d from, AcGePoint3d to, const DrawnPolyline& p) {
    ASSERT_EQ(2u, p.vertices.size());
    ExpectNear(from, p.vertices[0]);
    ExpectNear(to, p.vertices[1]);
    EXPECT_EQ("注释", p.layer);
}

double Dist(AcGePoint3d a, AcGePoint3d b) { return std::hypot(a.x - b.x, a.y - b.y); }

class RebarCallouts : public SymbolTest {
protected:
    void SetUp() override {
        SymbolTest::SetUp();
        CreateShxTextStyle("callout", "FSDB_E", "FSDB", 3, 0.7, 0);
        g_DrawingParameters.NoteTextStyle = "callout";
    }
};

TEST_F(RebarCallouts, ShoulderShiftedTowardsTheCircleAndLeadersParallel) {
    struct Case {
        const char* what;
        int side, end;
        AcGePoint3d A, B, C;  // the shoulder as drawn, the circle's centre
        AcGePoint3d middleTip;
    } cases[] = {
        {"end 1: the circle past the last bar", 1, 1, {20, -20, 0}, {120.6, -20, 0}, {123.6, -20, 0}, {70, -20, 0}},
        {"end -1: the circle before the first bar", 1, -1, {-20.6, -20, 0}, {80, -20, 0}, {-23.6, -20, 0}, {30, -20, 0}},
        {"side -1: the shoulder on the row's left", -1, 1, {20, 20, 0}, {120.6, 20, 0}, {123.6, 20, 0}, {70, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("cl");
        AcDbObjectId id = DrawRebarCallout(g_DrawingParameters, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, "2a", 20, c.side,
                                           c.end, "cl");
        EXPECT_EQ("其它", CurrentLayer());
        Drawn d = Group("cl");
        ASSERT_EQ(4u, d.polylines.size());
        ASSERT_EQ(1u, d.circles.size());
        ASSERT_EQ(1u, d.texts.size());
        EXPECT_EQ(id, GroupEntityIds("cl")[GroupEntityIds("cl").length() - 1]);
        // The end leaders reach the shoulder before it is lengthened by 0.2 h.
        AcGePoint3d A0 = c.end < 0 ? AcGePoint3d(c.A.x + 0.6, c.A.y, 0) : c.A;
        AcGePoint3d B0 = c.end > 0 ? AcGePoint3d(c.B.x - 0.6, c.B.y, 0) : c.B;
        ExpectSegment({0, 0, 0}, A0, d.polylines[0]);
        ExpectSegment({100, 0, 0}, B0, d.polylines[1]);
        ExpectSegment(c.A, c.B, d.polylines[2]);
        ExpectSegment({50, 0, 0}, c.middleTip, d.polylines[3]);
        ExpectNear(c.C, d.circles[0].centre);
        EXPECT_DOUBLE_EQ(3, d.circles[0].radius);
        EXPECT_EQ("2a", d.texts[0].text);
        ExpectNear(c.C, d.texts[0].at);
    }
}

TEST_F(RebarCallouts, SlantedRowKeepsItsLeadersParallelToTheFirst) {
    DrawRebarCallout(g_DrawingParameters, {{0, 0, 0}, {30, 40, 0}, {45, 60, 0}, {60, 80, 0}}, "3", 10, 1, 1, "cl");
    Drawn d = Group("cl");
    ASSERT_EQ(5u, d.polylines.size());
    const DrawnPolyline& shoulder = d.polylines[2];
    AcGeVector3d first = d.polylines[0].vertices[1] - d.polylines[0].vertices[0];
    for (size_t i = 3; i < 5; ++i) {
        SCOPED_TRACE(i);
        AcGeVector3d leader = d.polylines[i].vertices[1] - d.polylines[i].vertices[0];
        EXPECT_NEAR(0, first.x * leader.y - first.y * leader.x, 1e-9);
        // The leader ends on the shoulder's line.
        AcGeVector3d s = shoulder.vertices[1] - shoulder.vertices[0];
        AcGeVector3d w = d.polylines[i].vertices[1] - shoulder.vertices[0];
        EXPECT_NEAR(0, s.x * w.y - s.y * w.x, 1e-6);
    }
}

TEST_F(RebarCallouts, DotCalloutLeavesAGapForTheCircle) {
    AcDbObjectId id = DrawDotRebarCallout(g_DrawingParameters, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}}, "2b", 20, 1, 0.3,
                                          "cl");
    EXPECT_EQ("其它", CurrentLayer());
    Drawn d = Group("cl");
    ASSERT_EQ(5u, d.polylines.size());
    ASSERT_EQ(1u, d.circles.size());
    ExpectSegment({0, 0, 0}, {20, -20, 0}, d.polylines[0]);
    ExpectSegment({100, 0, 0}, {80, -20, 0}, d.polylines[1]);
    ExpectSegment({20, -20, 0}, {35, -20, 0}, d.polylines[2]);
    ExpectSegment({41, -20, 0}, {80, -20, 0}, d.polylines[3]);
    ExpectNear({38, -20, 0}, d.circles[0].centre);
    // The middle bar's foot (50, -20) lies 12 from the centre, nearer than the bar's 20: its leader
    // aims at the centre and stops on the circle.
    const DrawnPolyline& middle = d.polylines[4];
    ExpectNear({50, 0, 0}, middle.vertices[0]);
    EXPECT_NEAR(3, Dist(middle.vertices[1], {38, -20, 0}), 1e-9);
    EXPECT_NEAR(Dist({50, 0, 0}, {38, -20, 0}) - 3, Dist({50, 0, 0}, middle.vertices[1]), 1e-9);
    EXPECT_EQ(id, GroupEntityIds("cl")[GroupEntityIds("cl").length() - 1]);
    // Nothing but the callout: no guide line, no scratch group.
    EXPECT_EQ(d.count(), ModelSpaceEntities().count());
    EXPECT_FALSE(GroupExists("temp"));
}

TEST_F(RebarCallouts, DotCalloutMiddleLeadersLeanTowardsTheCircle) {
    // Bars 10 apart, the guide 5 below them, the circle at (34.7, -5): the bar at 30 aims at the
    // circle, the one at 40 leans into it and stops on it, the others lean by 45° towards it.
    std::vector<AcGePoint3d> bars;
    for (int i = 0; i <= 10; ++i) bars.push_back(AcGePoint3d(10 * i, 0, 0));
    DrawDotRebarCallout(g_DrawingParameters, bars, "4", 5, 1, 0.33, "cl");
    Drawn d = Group("cl");
    ASSERT_EQ(4u + 9u, d.polylines.size());
    AcGePoint3d C = d.circles.at(0).centre;
    ExpectNear({5 + 0.33 * 90, -5, 0}, C);
    for (size_t i = 4; i < d.polylines.size(); ++i) {
        const DrawnPolyline& p = d.polylines[i];
        SCOPED_TRACE(p.vertices[0].x);
        double dx = p.vertices[1].x - p.vertices[0].x;
        double footToCentre = std::fabs(p.vertices[0].x - C.x);
        if (footToCentre < 5) {
            EXPECT_NEAR(3, Dist(p.vertices[1], C), 1e-9) << "aims at the circle and stops on it";
        } else if (Dist({p.vertices[0].x + (p.vertices[0].x < C.x ? 5 : -5), -5, 0}, C) < 3) {
            EXPECT_NEAR(3, Dist(p.vertices[1], C), 1e-9) << "a 45° leader ending inside the circle stops on it";
        } else {
            EXPECT_NEAR(-5, p.vertices[1].y, 1e-9);
            EXPECT_NEAR(p.vertices[0].x < C.x ? 5 : -5, dx, 1e-9) << "leans towards the circle";
        }
    }
}

TEST_F(RebarCallouts, TwoBarsGetNoMiddleLeaderAndOneBarNothing) {
    DrawRebarCallout(g_DrawingParameters, {{0, 0, 0}, {100, 0, 0}}, "1", 20, 1, 1, "a");
    EXPECT_EQ(3u, Group("a").polylines.size());
    DrawDotRebarCallout(g_DrawingParameters, {{0, 0, 0}, {100, 0, 0}}, "1", 20, 1, 0.7, "b");
    EXPECT_EQ(4u, Group("b").polylines.size());
    size_t before = ModelSpaceEntities().count();
    EXPECT_TRUE(DrawRebarCallout(g_DrawingParameters, {{0, 0, 0}}, "1", 20, 1, 1, "c").isNull());
    EXPECT_TRUE(DrawDotRebarCallout(g_DrawingParameters, {}, "1", 20, 1, 0.3, "c").isNull());
    EXPECT_EQ(before, ModelSpaceEntities().count());
    EXPECT_EQ("其它", CurrentLayer());
}

}  // namespace
