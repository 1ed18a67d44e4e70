// The top slab's plans on test girders along a straight route (plan x from the girder start, the
// right of the route at -y): the upper layer's longitudinal bars and their letters and leaders, the
// square and skewed transverse bars, the lower layer's construction, haunch and transverse bars,
// and the rows' stations along the girder.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "boxrebar/top_slab_lower_plan.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/db/leader.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/rebar_store_clearing.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

TestGirder SimpleSpan() {
    TestGirder g;
    g.structureType = "简支等截面箱梁桥";
    g.spanLengths = {30};
    g.boxLengths = {2996};
    return g;
}

class TopSlabPlan : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"钢筋", "注释", "标注", "标题", "Travenna"}) CreateLayer(layer, "Continuous", 1);
    }
    // The girder's sections and elevation drawn (the plans read what they leave).
    std::unique_ptr<CBoxGirderRebarDrawer> Load(const TestGirder& g, const std::string& extra = "", int combos = 0,
                                                const std::string& comboInfo = "") {
        OpenGirder(g, TestRebarRow(TestGirderKey(g), combos, comboInfo) + kTopSlabBarColumns + extra);
        auto d = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, static_cast<int>(g.spanLengths.size()), 1, g_DrawingParameters);
        views.marks = {};
        EXPECT_EQ(1, d->LoadBoxStructure(1.0));
        EXPECT_EQ(1, d->ReadBoxRebarTable());
        EXPECT_EQ(1, d->DrawBoxSectionViews(false, views));
        EXPECT_EQ(1, d->DrawBoxElevationView(false, views));
        return d;
    }
    // One layer's plan (0 upper, 1 lower) into "P", its design line a metre per point.
    void Plan(CBoxGirderRebarDrawer& d, int layer) {
        const double g0 = d.Spans.front().GirderStartStake - 15, g1 = d.Spans.back().GirderEndStake + 15;
        BoxPointList line;
        for (double s = g0; s <= g1; s += 1.0) {
            AcGePoint3d p;
            StakeToPoint(d.Database, s, &p);
            line.push_back(p);
        }
        EraseNamedGroup("P");
        const AcGeMatrix3d transform = d.ComputePlanTransform(AcGePoint3d(0, 0, 0));
        d.DrawTopSlabPlan(line, transform, views, "P", layer, 1);
    }
    // What the sections and the elevation leave the plans.
    GirderSheetViews views;
    static std::map<std::string, RebarBar> Store() {
        std::map<std::string, RebarBar> out;
        for (const RebarBar& b : ReadAllRebarBars()) out[b.number] = b;
        return out;
    }
    // The bars of the plan of a drawn width (within 1e-6): along the route (offset copies of the
    // design line, many points) or across it (two points).
    std::vector<DrawnPolyline> Bars(double width, bool along) const {
        std::vector<DrawnPolyline> out;
        for (const DrawnPolyline& p : GroupPolylines("P"))
            if (p.layer == "钢筋" && std::fabs(p.width - width) < 1e-6 && (p.points.size() > 2) == along)
                out.push_back(p);
        return out;
    }
    // The leaders' arrowheads at the bars.
    std::vector<AcGePoint3d> LeaderEnds() const {
        std::vector<AcGePoint3d> out;
        for (AcDbObjectId id : GroupEntityIds("P"))
            if (Opened<AcDbLeader> l(id); l) out.push_back(l->vertexAt(0));
        return out;
    }
    int LeaderEndsAtX(double x) const {
        int n = 0;
        for (const AcGePoint3d& p : LeaderEnds()) n += std::fabs(p.x - x) < 1e-3;
        return n;
    }
    // The marks labelled from the label `from` on.
    std::vector<std::string> Marks(int from) const {
        std::vector<std::string> out;
        for (int i = from; i < views.marks.rebar.length(); ++i)
            if (Opened<AcDbText> t(views.marks.rebar[i]); t) out.push_back(t->textString());
        return out;
    }
};

TEST_F(TopSlabPlan, UpperMainBarsTakeTheGroupsLettersInTurn) {
    TestGirder g;  // three spans, so the groups stand
    auto d = Load(g, "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向构造钢筋单侧根数] = 2;", 2, "750,750/600,600");
    // One inner zone of exactly four spaces (bars on both its limits), a cantilever zone of 64.5:
    // bars at 4.5, 19.5, … 64.5 from the edge, the first two construction bars.
    views.widths.topUpper = {30, 34.5, 500, 50, 585.5};
    ClearRebarStore();
    const int marksBefore = views.marks.rebar.length();
    Plan(*d, 0);
    const auto store = Store();
    // Zone A B A B A; each cantilever C C A B A.
    EXPECT_EQ(3 + 2 * 2, store.at("A").count);
    EXPECT_EQ(2 + 2 * 1, store.at("B").count);
    EXPECT_EQ(2, store.at("2a").count);
    EXPECT_EQ(2, store.at("2b").count);
    EXPECT_FALSE(store.count("1a"));
    const double D1 = 1.75;  // 16 mm ribbed
    const std::vector<DrawnPolyline> main = Bars(D1, true);
    ASSERT_EQ(11u, main.size());
    // The zone's bars at the offsets e - W/2 + 564.5 + 12.5 k, the plan's y their negatives.
    std::set<long> ys;
    for (const DrawnPolyline& b : main) ys.insert(std::lround(b.points.front().y * 1000));
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(ys.count(std::lround(-(d->AxisOffset - 600 + 564.5 + 12.5 * k) * 1000))) << k;
    // Leaders of the zone at mid-girder (A) and a metre on (B); of the cantilevers' letters two and
    // one metre before it, of the construction bars three.
    const double mid = d->Spans.front().BoxLength / 2;
    EXPECT_EQ(3, LeaderEndsAtX(mid));
    EXPECT_EQ(2, LeaderEndsAtX(mid + 100));
    EXPECT_EQ(4, LeaderEndsAtX(mid - 200));
    EXPECT_EQ(2, LeaderEndsAtX(mid - 100));
    EXPECT_EQ(4, LeaderEndsAtX(mid - 300));
    const std::vector<std::string> marks = Marks(marksBefore);
    EXPECT_EQ(3, std::count(marks.begin(), marks.end(), "A"));  // the zone and both cantilevers
    EXPECT_EQ(1, std::count(marks.begin(), marks.end(), "2a"));
}

TEST_F(TopSlabPlan, UpperBarsWithoutGroupsAndConstructionBarsBeyondTheCantilever) {
    struct Case {
        const char* what;
        int perSide;
        int construction, main1a;
    } cases[] = {
        {"no construction bars: every cantilever bar a main bar", 0, 0, 5 + 2 * 5},
        {"more construction bars than the cantilever holds", 9, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Load(SimpleSpan(), "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向构造钢筋单侧根数] = " +
                                        std::to_string(c.perSide) + ";");
        views.widths.topUpper = {30, 34.5, 500, 50, 585.5};
        ClearRebarStore();
        Plan(*d, 0);
        const auto store = Store();
        EXPECT_EQ(c.main1a, store.count("1a") ? store.at("1a").count : 0);
        EXPECT_EQ(c.construction, store.count("2a") ? store.at("2a").count : 0);
        // Every "1a" crosses its leader at mid-girder, the construction bars a metre before it.
        const double mid = d->Spans.front().BoxLength / 2;
        EXPECT_EQ(c.main1a, LeaderEndsAtX(mid));
        EXPECT_EQ(2 * c.construction, LeaderEndsAtX(mid - 100));
    }
}

TEST_F(TopSlabPlan, SquareBarsGiveWayAtASkewedEndToBarsParallelToIt) {
    struct Case {
        const char* what;
        double skew;
        bool skewedBars;
    } cases[] = {{"square ends: every square bar stays, none parallel", 90, false},
                 {"a 60 degree start: parallel bars fill its corner", 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = SimpleSpan();
        g.pierAngles = {c.skew, 90};
        auto d = Load(g);
        const int nT = static_cast<int>(views.stakes.top.size());
        Plan(*d, 0);
        const auto store = Store();
        const double Dt = 1.75;
        const int square = static_cast<int>(store.at("5a").count);
        EXPECT_FALSE(store.count("5c"));
        if (!c.skewedBars) {
            EXPECT_EQ(nT, square);
            EXPECT_FALSE(store.count("5b"));
        } else {
            ASSERT_TRUE(store.count("5b"));
            EXPECT_LT(square, nT);
            EXPECT_GE(store.at("5b").count, nT - square);
        }
        // Every transverse bar lies within the slab; the square ones cross the route at right angles,
        // round the edge bars as the section draws them: 1200 wide, the edge bars (main bars Φ16, 1.75,
        // without construction bars) 4.5 in from the edges, the Φ16 transverse bar outside them: 1194.5
        // long (the 5 cm cover they once took made them a centimetre shorter than the section's).
        int drawnSquare = 0;
        for (const DrawnPolyline& b : Bars(Dt, false)) {
            const bool isSquare = std::fabs(b.points[0].x - b.points[1].x) < 1e-6;
            if (isSquare) {
                EXPECT_NEAR(b.points[0].distanceTo(b.points[1]), 1200 - 2 * 4.5 + 1.75 + 1.75, 1e-6);
            }
            drawnSquare += isSquare && std::fabs(b.points[0].y - b.points[1].y) > 1000;
            for (const AcGePoint3d& p : b.points) EXPECT_LE(std::fabs(p.y + d->AxisOffset), 600.0);
        }
        EXPECT_EQ(square, drawnSquare);
        // The square bars' leader stops at 35 of them.
        int toSquare = 0;
        for (const AcGePoint3d& p : LeaderEnds()) toSquare += std::fabs(p.y + (d->AxisOffset - 300)) < 1e-3;
        EXPECT_EQ(35, toSquare);
    }
}

TEST(RowSpanStations, MarginsBySpanPlaceAndTheMiddleBar) {
    struct Case {
        const char* what;
        const char* position;
        double V, st;
        bool pierAfter;
        std::vector<double> expected;
    } cases[] = {
        // D - 2 c = 10 st + 30: 11 bars, the remainder split into the two outer spacings.
        {"a simple span", "单跨", 10 * 40 + 30 + 9, 40, false,
         {4.5, 59.5, 99.5, 139.5, 179.5, 219.5, 259.5, 299.5, 339.5, 379.5, 434.5}},
        {"a left end span ends at its pier", "左边跨", 100, 15, false, {4.5, 25, 40, 55, 70, 85, 100}},
        {"a right end span starts at its pier", "右边跨", 100, 15, false, {0, 15, 30, 45, 60, 75, 95.5}},
        {"a middle span keeps st from its piers, its middle bar 2 st between the halves", "中跨", 120, 15, false,
         {15, 30, 45, 60, 75, 90, 105}},
        {"an even count has no middle bar", "中跨", 105, 15, false, {15, 30, 45, 60, 75, 90}},
        {"a middle span between two middle spans adds its end pier", "中跨", 90, 15, true, {15, 30, 45, 60, 75, 90}},
        {"a span of one bar: at its middle", "中跨", 40, 15, false, {20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<double> s = RowSpanStations(c.position, 0, c.V, 4.5, c.st, c.pierAfter);
        ASSERT_EQ(c.expected.size(), s.size());
        for (std::size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(c.expected[i], s[i], 1e-9) << i;
    }
}

TEST_F(TopSlabPlan, LowerLongitudinalMarksOfBoxesJointsAndSpans) {
    struct Case {
        const char* what;
        bool throughLength;
        std::vector<const char*> marks;
        std::vector<const char*> absent;
    } cases[] = {
        {"through the girder: joints 4a 4b, cells 4c 4d 4e", true, {"4a", "4b", "4c", "4d", "4e"}, {"4f"}},
        {"span by span: the second span's cells from 4f", false, {"4a", "4b", "4c", "4e", "4f", "4h"}, {"4i"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.positions = {"左边跨", "右边跨"};
        g.spanLengths = {30, 30};
        g.boxLengths = {2996, 2996};
        g.transectType = "多箱单室";
        g.boxNumber = 3;
        g.bottomWidth = 200, g.bottomSpace = 150, g.suspend1 = 100;
        auto d = Load(g, std::string("UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板下层跨中纵向构造钢筋是否通长布置] = ") +
                             (c.throughLength ? "1;" : "0;"));
        Plan(*d, 1);
        const auto store = Store();
        for (const char* m : c.marks) EXPECT_TRUE(store.count(m)) << m;
        for (const char* m : c.absent) EXPECT_FALSE(store.count(m)) << m;
        EXPECT_TRUE(store.count("3a"));
        EXPECT_TRUE(store.count("3b"));
        EXPECT_EQ(store.at("3a").count, store.at("3b").count);
    }
}

TEST_F(TopSlabPlan, LowerHaunchBarsOnlyWhereTheSlabThickens) {
    for (const double support : {45.0, 25.0}) {
        SCOPED_TRACE(support);
        TestGirder g = SimpleSpan();
        g.topPly[1] = support;
        g.b = support - 25;  // the elevation's thickening height
        auto d = Load(g);
        Plan(*d, 1);
        const auto store = Store();
        const long dots = static_cast<long>(views.bars.top.lowerCellDots.front().size());
        if (support != 25) {
            EXPECT_EQ(dots, store.at("9a").count);
            EXPECT_EQ(dots, store.at("9b").count);
        } else {
            EXPECT_FALSE(store.count("9a"));
        }
    }
}

TEST_F(TopSlabPlan, LowerTransverseBarsOfCellsAndCantilevers) {
    struct Case {
        const char* what;
        double skew;
    } cases[] = {{"square ends: no bar parallel to an end in the main zones nor the rows", 90},
                 {"a 60 degree start: the start's parallel bars registered", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g = SimpleSpan();
        g.pierAngles = {c.skew, 90};
        auto d = Load(g);
        Plan(*d, 1);
        const auto store = Store();
        // The square bars counted into the section's records.
        EXPECT_GT(store.at("7a").count, 50);
        EXPECT_GT(store.at("6a").count, 150);
        // The end zones' bars are parallel to the ends at both ends of every span (7d, 7e); the main
        // zone's only at a skewed end (7b at the start, 7c at the end).
        EXPECT_TRUE(store.count("7d"));
        EXPECT_TRUE(store.count("7e"));
        EXPECT_FALSE(store.count("7c"));
        EXPECT_FALSE(store.count("6d"));
        EXPECT_FALSE(store.count("6f"));
        for (const char* m : {"6c", "6e", "7b"}) EXPECT_EQ(c.skew != 90, store.count(m) == 1) << m;
    }
}

}  // namespace
