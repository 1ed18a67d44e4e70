// The webs' bars in the two plans on test girders along a straight route (plan x from the girder
// start, the right of the route at -y): the chords between the faces by the slab width lists and
// the girder's axis, the stirrups at their stakes with their families at square and skewed ends,
// the widened ones, the flare bars, and the widening of a stirrup to its neighbouring crossings.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/leader.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/rebar_store_clearing.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

class WebPlanRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "") {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), 0, "") +
                          WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/") + extra);
        auto d = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 3, g_DrawingParameters);
        views.marks = {};
        EXPECT_EQ(1, d->LoadBoxStructure(1.0));
        EXPECT_EQ(1, d->ReadBoxRebarTable());
        EXPECT_EQ(1, d->DrawBoxSectionViews(false, views));
        EXPECT_EQ(1, d->DrawBoxElevationView(false, views));
        return d;
    }
    // One plan (the top slab's, or the bottom's) into the group, its design line a metre per point.
    void Plan(CBoxGirderRebarDrawer& d, bool top, const char* group) {
        const double g0 = d.Spans.front().GirderStartStake - 15, g1 = d.Spans.back().GirderEndStake + 15;
        BoxPointList line;
        for (double s = g0; s <= g1; s += 1.0) {
            AcGePoint3d p;
            StakeToPoint(d.Database, s, &p);
            line.push_back(p);
        }
        EraseNamedGroup(group);
        const AcGeMatrix3d transform = d.ComputePlanTransform(AcGePoint3d(0, 0, 0));
        if (top) d.DrawTopSlabPlan(line, transform, views, group, 0, 1);
        else d.DrawBottomSlabPlan(line, transform, views, group, 0, 1);
    }
    // What the sections and the elevation leave the plans.
    GirderSheetViews views;
    static TestGirder OneSpan(double skewStart = 90, double skewEnd = 90) {
        TestGirder g;
        g.structureType = "简支等截面箱梁桥";
        g.spanLengths = {30};
        g.boxLengths = {2996};
        g.pierAngles = {skewStart, skewEnd};
        return g;
    }
    static std::map<std::string, RebarBar> Store() {
        std::map<std::string, RebarBar> out;
        for (const RebarBar& b : ReadAllRebarBars()) out[b.number] = b;
        return out;
    }
    // The bars along the route of a width: their lateral y at the plan's start.
    std::vector<double> ChordYs(const char* group, double width) const {
        std::vector<double> ys;
        for (const DrawnPolyline& p : GroupPolylines(group))
            if (p.layer == "钢筋" && p.points.size() > 2 && std::fabs(p.width - width) < 1e-6) ys.push_back(p.points.front().y);
        std::sort(ys.begin(), ys.end());
        return ys;
    }
    // The stirrups: two-point bars of the stirrup's width (ribbed 12: 1.3).
    std::vector<DrawnPolyline> Stirrups(const char* group) const {
        std::vector<DrawnPolyline> out;
        for (const DrawnPolyline& p : GroupPolylines(group))
            if (p.layer == "钢筋" && p.points.size() == 2 && std::fabs(p.width - 1.3) < 1e-6) out.push_back(p);
        return out;
    }
    std::vector<AcGePoint3d> LeaderEnds(const char* group) const {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (Opened<AcDbLeader> l(id); l) out.push_back(l->vertexAt(0));
        return out;
    }
    static std::set<std::string> Marks(const std::vector<std::string>& texts, char family) {
        std::set<std::string> out;
        for (const std::string& t : texts)
            if (!t.empty() && t[0] == family) out.insert(t);
        return out;
    }
};

TEST_F(WebPlanRebar, ChordsStandBetweenTheFacesWhereTheWidthListsPutThemAndMoveWithTheAxis) {
    // Upright webs 45 thick with their outer faces 300 from the axis: three bars 4.5 inside the
    // faces, 18 apart; the axis 250 left of the design line for the left half bridge, 350 right for
    // the right half.
    struct Case {
        const char* side;
        double axis;
    } cases[] = {{"全桥", 50}, {"左半桥", -250}, {"右半桥", 350}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        TestGirder g = OneSpan();
        g.generalSide = c.side;
        auto d = Load(g);
        EXPECT_DOUBLE_EQ(c.axis, d->AxisOffset);
        // The lists as the plans read them: deck edge to the first web's face, then web and gap.
        ASSERT_GE(views.widths.topUpper.size(), 5u);
        EXPECT_NEAR(300, views.widths.topUpper[0] + views.widths.topUpper[1], 1e-6);
        EXPECT_NEAR(45, views.widths.topUpper[2], 1e-6);
        EXPECT_NEAR(45, views.widths.topUpper[4], 1e-6);
        EXPECT_NEAR(45, views.widths.bottomLower[0], 1e-6);
        ClearRebarStore();
        Plan(*d, true, "P");
        Plan(*d, false, "Q");
        for (const char* group : {"P", "Q"}) {
            const std::vector<double> ys = ChordYs(group, 1.75);
            ASSERT_EQ(6u, ys.size()) << group;
            std::vector<double> expected;
            for (double offset : {-300 + 4.5, -300 + 22.5, -300 + 40.5, 300 - 4.5, 300 - 22.5, 300 - 40.5})
                expected.push_back(-(c.axis + offset));
            std::sort(expected.begin(), expected.end());
            for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(expected[i], ys[i], 1e-3) << group << " " << i;
        }
        const auto store = Store();
        for (const char* mark : {"A1", "A2", "B1", "B2"}) {
            ASSERT_TRUE(store.count(mark)) << mark;
            EXPECT_EQ(3, store.at(mark).count) << mark;
        }
    }
}

TEST_F(WebPlanRebar, InnerWebsOfThreeCellsKeepTheSideCover) {
    TestGirder g = OneSpan();
    g.transectType = "单箱多室";
    g.boxNumber = 3;
    auto d = Load(g);
    ClearRebarStore();
    Plan(*d, false, "Q");
    const auto store = Store();
    for (const char* mark : {"B1", "B2", "B3", "B4"}) EXPECT_EQ(3, store.count(mark) ? store.at(mark).count : 0) << mark;
    // The second web (30 thick, from the list) with its bars 4.5 inside both faces.
    const double F = d->AxisOffset - 300 + views.widths.bottomLower[0] + views.widths.bottomLower[1];
    const std::vector<double> ys = ChordYs("Q", 1.75);
    for (double offset : {F + 4.5, F + 15, F + 25.5})
        EXPECT_TRUE(std::any_of(ys.begin(), ys.end(), [&](double y) { return std::fabs(y + offset) < 1e-3; })) << offset;
}

TEST_F(WebPlanRebar, StirrupFamiliesAtSquareAndSkewedEnds) {
    // Two webs: regular "2a"/"2b", skewed at the start "2c"/"2d", at the end "2e"/"2f", under the
    // groove "2g"/"2h" and "2i"/"2j".
    struct Case {
        const char* what;
        double start, end;
        std::set<std::string> present, absent;
    } cases[] = {
        {"square ends", 90, 90, {"2g", "2h", "2i", "2j"}, {"2c", "2d", "2e", "2f"}},
        {"a skewed start", 60, 90, {"2c", "2d", "2i", "2j"}, {"2e", "2f"}},
        {"a skewed end", 90, 60, {"2e", "2f", "2g", "2h"}, {"2c", "2d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Load(OneSpan(c.start, c.end));
        ClearRebarStore();
        Plan(*d, true, "P");
        const auto store = Store();
        for (const std::string& m : c.present) EXPECT_TRUE(store.count(m)) << m;
        for (const std::string& m : c.absent) EXPECT_FALSE(store.count(m)) << m;
        // Every stirrup drawn is one of a family's: the skewed ones beside or instead of square ones.
        int counted = 0;
        for (const auto& [mark, bar] : store)
            if (mark[0] == '2' && mark != "2a" && mark != "2b") counted += bar.count;
        EXPECT_GT(counted, 0);
        EXPECT_FALSE(Stirrups("P").empty());
    }
}

TEST_F(WebPlanRebar, OneSpanTwoSpansAndTheSupportStakeOnce) {
    struct Case {
        const char* what;
        std::vector<double> spans, boxes;
        std::vector<std::string> positions;
        std::string type;
    } cases[] = {
        {"one span", {30}, {2996}, {}, "简支等截面箱梁桥"},
        {"two spans", {30, 30}, {2996, 2996}, {"左边跨", "右边跨"}, "连续等截面箱梁桥"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.structureType = c.type;
        g.spanLengths = c.spans;
        g.boxLengths = c.boxes;
        if (!c.positions.empty()) g.positions = c.positions;
        g.webPly[1] = 45;
        auto d = Load(g);
        Plan(*d, false, "Q");
        std::vector<double> xs;
        for (const DrawnPolyline& p : Stirrups("Q"))
            if (p.points[0].y < 0) xs.push_back((p.points[0].x + p.points[1].x) / 2);  // the right web's
        std::sort(xs.begin(), xs.end());
        ASSERT_FALSE(xs.empty());
        // Both girder ends start with the cover; a joint holds one stirrup.
        EXPECT_NEAR(4.5, xs.front(), 0.05);
        if (c.spans.size() == 2) {
            int nearJoint = 0;
            for (std::size_t i = 1; i < xs.size(); ++i) nearJoint += xs[i] - xs[i - 1] < 1e-3;
            EXPECT_EQ(0, nearJoint);  // no two stirrups on one stake
        }
    }
}

TEST_F(WebPlanRebar, TheRegularLeaderTakesAtMost35Stirrups) {
    TestGirder g = OneSpan();
    g.webPly[1] = 45;
    auto d = Load(g);
    Plan(*d, false, "Q");
    // The regular leaders cross their stirrups 0.4 t left of the web's middle, at the start end.
    std::map<long, int> byY;
    for (const AcGePoint3d& p : LeaderEnds("Q"))
        if (p.x < d->Spans.front().BoxLength / 2) ++byY[std::lround(p.y * 100)];
    int most = 0;
    for (const auto& [y, n] : byY) most = std::max(most, n);
    EXPECT_EQ(35, most);

}

TEST_F(WebPlanRebar, WidenedStirrupsOnlyWhereTheWebsThicken) {
    struct Case {
        const char* what;
        double support;
        bool widened;
    } cases[] = {{"thickening webs", 70, true}, {"constant webs", 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = OneSpan();
        g.webPly[1] = c.support;
        auto d = Load(g);
        ClearRebarStore();
        Plan(*d, true, "P");
        const std::set<std::string> marks = Marks(GroupTexts("P"), '3');
        EXPECT_EQ(c.widened, !marks.empty());
        for (const std::string& m : marks) EXPECT_TRUE(Store().count(m)) << m;
    }
}

TEST_F(WebPlanRebar, FlareBarsAreMarkedAlikeInBothPlansTheLowerCountingTwo) {
    TestGirder g = OneSpan();
    auto d = Load(g);
    ClearRebarStore();
    Plan(*d, true, "P");
    Plan(*d, false, "Q");
    const std::set<std::string> top = Marks(GroupTexts("P"), '5'), bottom = Marks(GroupTexts("Q"), '5');
    EXPECT_FALSE(top.empty());
    EXPECT_EQ(top, bottom);
    const auto store = Store();
    for (const std::string& m : bottom) {
        ASSERT_TRUE(store.count(m)) << m;
        EXPECT_EQ(2, store.at(m).count) << m;
    }
}

TEST(ExtendToNeighbourPoints, AnEndFirstOrLastOrThePairInside) {
    // Points along x from 0 to 50; the pair moved to its neighbours.
    const BoxPointList points = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0),
                                 AcGePoint3d(30, 0, 0), AcGePoint3d(40, 0, 0), AcGePoint3d(50, 0, 0)};
    struct Case {
        const char* what;
        double a, b;
        double newA, newB;
    } cases[] = {
        {"a first: b takes the third", 0, 10, 0, 20},
        {"running back, b last: a takes the third from last", 10, 0, 20, 0},
        {"running back, a first: b takes the third", 50, 40, 50, 30},
        {"b last: a takes the third from last", 40, 50, 30, 50},
        {"inside: each its outer neighbour", 20, 30, 10, 40},
        {"inside, running back", 30, 20, 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint3d a(c.a, 0, 0), b(c.b, 0, 0);
        CBoxGirderRebarDrawer::ExtendToNeighbourPoints(points, a, b);
        EXPECT_DOUBLE_EQ(c.newA, a.x);
        EXPECT_DOUBLE_EQ(c.newB, b.x);
    }
    // Upright: by y.
    AcGePoint3d a(0, 5, 0), b(0, 6, 0);
    CBoxGirderRebarDrawer::ExtendToNeighbourPoints({AcGePoint3d(0, 1, 0), AcGePoint3d(0, 9, 0)}, a, b);
    EXPECT_DOUBLE_EQ(1, a.y);
    EXPECT_DOUBLE_EQ(9, b.y);
}

}  // namespace
