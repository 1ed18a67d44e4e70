// The stepped footing's rebar drawing: the station run and the fitting rule, the counts and gaps of
// a footing, the lines the plan and the side view draw and count (a line twice where a gap is 0,
// one on the centre line counted by both halves, no tie on a short footing), the chains that leave
// out what has no length, and the whole sheet on the demo's footing 2.
#include "subrebar/stepped_footing_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_placement.h"
#include "rebar/rebar_store_bars.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// W 200, L 310, P = Q = 50, H1 100, H2 80, sL = sW = 20, sQ 15, sU 20, sD 15; ribbed 20 throughout.
SteppedFootingRebarRecord Footing() {
    // The tests below change a field or two of this record and keep the rest, so their expected
    // numbers depend on these values.
    SteppedFootingRebarRecord r;
    r.PierAbutmentNumber = 7;
    r.UpperStepWidth = 200;
    r.UpperStepLength = 310;
    r.WidthProjection = 50;
    r.LengthProjection = 50;
    r.UpperStepHeight = 100;
    r.LowerStepHeight = 80;
    r.LengthSpacing = 20;
    r.ProjectionSpacing = 15;
    r.UpperSideSpacing = 20;
    r.LowerSideSpacing = 15;
    // This spacing also divides the projection across the width: 50 gives nP 2 and rP 10. The
    // projection along the length goes by ProjectionSpacing instead: 50 by 15 gives nQ 3 and rQ 5.
    r.WidthSpacing = 20;
    for (short* g : {&r.BarGrade1, &r.BarGrade2, &r.BarGrade3, &r.BarGrade4, &r.BarGrade5, &r.BarGrade6, &r.BarGrade7,
                     &r.BarGrade8})
        *g = 2;
    for (double* d : {&r.BarDiameter1, &r.BarDiameter2, &r.BarDiameter3, &r.BarDiameter4, &r.BarDiameter5,
                      &r.BarDiameter6, &r.BarDiameter7, &r.BarDiameter8})
        *d = 20;
    return r;
}

TEST(StationRun, GapsBoundsAndTheLastGap) {
    struct Case {
        const char* name;
        StationRunResult run;
        std::vector<double> stations;
        // Where the run stops, which need not be a drawn station: with a bound of 50 the step from
        // 35 reaches 55, so 55 is the end but not among the stations.
        double end;
    };
    // The arguments are the start, direction, first gap, spacing and number of stations, then
    // optionally a bound and a flag that makes the last step as long as the first gap. With the
    // flag, -355 goes by 15 to -340, by 20 to -320 and -300, and by 15 to -285.
    const Case cases[] = {
        {"a first gap of 0 repeats the start", StationRun(5, 1, 0, 20, 4), {5, 5, 25, 45}, 45},
        {"a station on the bound is drawn", StationRun(245, -1, 15, 20, 6, 150), {245, 230, 210, 190, 170, 150}, 150},
        {"beyond the bound the run ends there", StationRun(5, 1, 10, 20, 4, 50), {5, 15, 35}, 55},
        {"the last of the stations moved by the gap", StationRun(-355, 1, 15, 20, 5, -50, true),
         {-355, -340, -320, -300, -285}, -285},
        {"no stations", StationRun(5, 1, 10, 20, 0), {}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run.stations, c.stations);
        EXPECT_EQ(c.run.end, c.end);
    }
    // An exact multiple keeps all its spacings. Otherwise one whole spacing is given up, so that
    // the rest makes two end gaps of at least half a spacing: 190 holds nine spacings of 20, eight
    // are kept, and the remaining 30 splits into 15 and 15. A length below one spacing therefore
    // gives -1, which callers must not take as a count.
    EXPECT_EQ(FitSpacings(300, 20), 15);
    EXPECT_EQ(FitSpacings(190, 20), 8);
    EXPECT_EQ(FitSpacings(10, 20), -1);
}

TEST(SteppedFootingLayout, CountsAndGaps) {
    struct Case {
        const char* name;
        double L, Q, H1, H2;
        int nL, c2, nQ, c1, nU, nD;
        double eL, rQ, rU, rD;
    };
    // End gaps add lines. L 310 leaves 300, which is 15 spacings and 16 lines; L 320 leaves 310,
    // which is 14 spacings, two gaps of 15 and 17 lines. In the same way c1 drops from 8 to 6 when
    // Q 45 leaves no rest.
    const Case cases[] = {
        {"the footing of the example", 310, 50, 100, 80, 15, 16, 3, 8, 4, 4, 0, 5, 20, 10},
        {"L - 10 not a multiple of sL: two end gaps", 320, 50, 100, 80, 14, 17, 3, 8, 4, 4, 15, 5, 20, 10},
        {"Q a multiple of sQ: no rest", 310, 45, 100, 80, 15, 16, 3, 6, 4, 4, 0, 0, 20, 10},
        {"H1 not a multiple of sU", 310, 50, 110, 80, 15, 16, 3, 8, 4, 4, 0, 5, 30, 10},
        {"H2 - 10 a multiple of sD", 310, 50, 100, 70, 15, 16, 3, 8, 4, 4, 0, 5, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SteppedFootingRebarRecord r = Footing();
        r.UpperStepLength = c.L;
        r.LengthProjection = c.Q;
        r.UpperStepHeight = c.H1;
        r.LowerStepHeight = c.H2;
        const SteppedFootingBarLayout f = ComputeSteppedFootingLayout(r);
        EXPECT_EQ(f.nL, c.nL);
        EXPECT_EQ(f.c2, c.c2);
        EXPECT_EQ(f.nQ, c.nQ);
        EXPECT_EQ(f.c1, c.c1);
        EXPECT_EQ(f.nU, c.nU);
        EXPECT_EQ(f.nD, c.nD);
        EXPECT_DOUBLE_EQ(f.eL, c.eL);
        EXPECT_DOUBLE_EQ(f.rQ, c.rQ);
        EXPECT_DOUBLE_EQ(f.rU, c.rU);
        EXPECT_DOUBLE_EQ(f.rD, c.rD);
    }
    const SteppedFootingBarLayout f = ComputeSteppedFootingLayout(Footing());
    EXPECT_EQ(f.nW, 8);
    EXPECT_DOUBLE_EQ(f.eW, 15);
    EXPECT_EQ(f.nP, 2);
    EXPECT_DOUBLE_EQ(f.rP, 10);
    // Upper step 200 × 310 × 100 plus lower step 300 × 410 × 80 is 16,040,000 cm³, or 16.04 m³.
    EXPECT_EQ(std::string(FormatNumber("%.1f", f.volume)), "16.0");
}

class SteppedFootingViewsTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
        h = AnnotationTextHeight(g_DrawingParameters);
        w = g_DrawingParameters.ThickLineWidth;
    }
    // The plan and the side view fill the same counts object, and SteppedFootingBars needs it
    // complete, so both must be drawn before the bars are scheduled. The elevation adds nothing to
    // it.
    SteppedFootingViewCounts DrawAll(const SteppedFootingRebarRecord& r) {
        const SteppedFootingBarLayout f = ComputeSteppedFootingLayout(r);
        SteppedFootingViewCounts counts;
        DrawSteppedFootingElevation(r, f, h, w, g_DrawingParameters, "LM_7");
        DrawSteppedFootingPlan(r, f, h, w, g_DrawingParameters, "PM_7", counts);
        DrawSteppedFootingSideView(r, f, h, w, g_DrawingParameters, "CM_7", counts);
        return counts;
    }
    // The x of the vertical bar lines of the plan's lower step (bar 6, from y = -5) or its upper
    // step (bar 7, from y = -Q - 5), in drawing order.
    std::vector<double> PlanLinesFrom(double y) const {
        std::vector<double> xs;
        // Repeated x values are kept on purpose, since a line drawn twice must show up twice. The
        // exact comparisons work because the test coordinates are whole numbers.
        for (const Seen& s : OfKind(Drawn("PM_7"), "polyline"))
            if (s.layer == "钢筋" && s.points[0].x == s.points[1].x && s.points[0].y == y) xs.push_back(s.points[0].x);
        return xs;
    }
    // Returns the dimensions whose line lies at y, from left to right, each as its measured length
    // followed by its text if it has one, such as "40 2×20".
    std::vector<std::string> ChainAt(const char* group, double y) const {
        std::vector<std::pair<double, std::string>> links;
        for (const Seen& s : OfKind(Drawn(group), "dimension"))
            if (std::fabs(s.points[2].y - y) < 1e-9)
                links.push_back({std::min(s.points[0].x, s.points[1].x),
                                 std::string(FormatNumber("%g", std::fabs(s.points[1].x - s.points[0].x))) +
                                     (s.text.empty() ? "" : " " + s.text)});
        std::sort(links.begin(), links.end());
        std::vector<std::string> out;
        for (const auto& l : links) out.push_back(l.second);
        return out;
    }
    int Texts(const char* group, const char* text) const {
        int n = 0;
        for (const Seen& s : OfKind(Drawn(group), "text")) n += s.text == text;
        return n;
    }
    double h = 0, w = 0;
};

TEST_F(SteppedFootingViewsTest, TheExamplesLinesAndCounts) {
    const SteppedFootingRebarRecord r = Footing();
    const SteppedFootingViewCounts counts = DrawAll(r);
    // The half plan ends at the centre line, x = 150. From 5 the rest of 10 leads to 15, two
    // spacings to 55, the end gap of 15 to 70, and four spacings to 150.
    EXPECT_EQ(PlanLinesFrom(-5), (std::vector<double>{5, 15, 35, 55, 70, 90, 110, 130, 150}));
    EXPECT_EQ(PlanLinesFrom(-55), (std::vector<double>{245, 230, 210, 190, 170, 150}));
    EXPECT_EQ(counts.K6, 9);
    EXPECT_EQ(counts.K7, 6);
    EXPECT_EQ(counts.K8, 2);
    EXPECT_EQ(Texts("CM_7", "N8"), 2);
    EXPECT_EQ(Texts("LM_7", "8"), 1);
    const std::vector<SteppedFootingBar> bars = SteppedFootingBars(r, ComputeSteppedFootingLayout(r), counts, h);
    std::vector<int> barCounts;
    for (const SteppedFootingBar& b : bars) barCounts.push_back(b.count);
    // N6 and N7 are twice K6 and K7, 18 and 12, so the bar at x = 150 counts in both halves. N8's
    // 24 equals two ties for each of the 12 N7 bars.
    EXPECT_EQ(barCounts, (std::vector<int>{8, 16, 16, 16, 10, 18, 12, 24}));
    // The details of N6 and N7 are the side view's polylines; their lengths the sums less the bends.
    ASSERT_EQ(bars[5].points.size(), 6u);
    EXPECT_EQ(bars[5].points, counts.n6);
    EXPECT_EQ(bars[6].points, counts.n7);
    // N8 shares these two points with N7, so a change to N7's shape moves the tie as well.
    EXPECT_EQ(bars[7].points[1], counts.n7[1]);
    EXPECT_EQ(bars[7].points[2], counts.n7[2]);
    // The upper step's side bars stand in the elevation where the side view shows them.
    std::vector<double> fives;
    for (const Seen& s : OfKind(Drawn("LM_7"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 2 && s.points[0].y == s.points[1].y && s.points[0].x == 150 &&
            s.points[1].x == 245)
            fives.push_back(s.points[0].y);
    // Four spacings of 20 and the rest rU, also 20, give five equal gaps from -5 to -105.
    EXPECT_EQ(fives, (std::vector<double>{-5, -25, -45, -65, -85, -105}));
}

TEST_F(SteppedFootingViewsTest, GapsOfNoLengthDrawALineTwiceAndNoDimension) {
    SteppedFootingRebarRecord r = Footing();
    r.UpperStepWidth = 210;  // W - 10 = 200: eW 0, nW 10
    r.WidthProjection = 40;  // rP 0
    const SteppedFootingViewCounts counts = DrawAll(r);
    // With rP 0 the line at 5 repeats, and with eW 0 the one at 45. The centre line is now at (210
    // + 2·40) / 2 = 145.
    EXPECT_EQ(PlanLinesFrom(-5), (std::vector<double>{5, 5, 25, 45, 45, 65, 85, 105, 125, 145}));
    EXPECT_EQ(counts.K6, 10);
    const double yB = -(2 * 50 + 310);
    // The links add up to 250, the projection of 40 plus the upper step's 210. The two gaps of 0
    // have no link.
    EXPECT_EQ(ChainAt("PM_7", yB - 2 * h), (std::vector<std::string>{"5", "40 2×20", "200 10×20", "5"}));
}

TEST_F(SteppedFootingViewsTest, AFootingWithoutSideLayersOrRoomForATie) {
    SteppedFootingRebarRecord r = Footing();
    r.LowerStepHeight = 20;   // nD 0, rD 10
    r.UpperStepLength = 150;  // the first tie would pass the middle
    const SteppedFootingViewCounts counts = DrawAll(r);
    EXPECT_EQ(counts.K8, 0);
    EXPECT_EQ(Texts("CM_7", "N8"), 0);
    // N8 scheduled at count 0, and no mark of it in the elevation beside N7's.
    const std::vector<SteppedFootingBar> bars = SteppedFootingBars(r, ComputeSteppedFootingLayout(r), counts, h);
    // The bar stays in the list even at count 0, so the schedule keeps its eight entries and their
    // indexes.
    EXPECT_EQ(bars[7].count, 0);
    EXPECT_EQ(Texts("LM_7", "7"), 1);
    EXPECT_EQ(Texts("LM_7", "8"), 0);
    // Only the two projections' callouts of N4 on the side view.
    EXPECT_EQ(Texts("CM_7", "4"), 2);
    std::vector<double> lengths;
    // Only links with both ends at or below -100, the foot of the upper step, are kept. They add
    // up to the lower step's height of 20, with no link for the zero spacings.
    for (const Seen& s : OfKind(Drawn("CM_7"), "dimension"))
        if (std::fabs(s.points[2].x + 5 * h) < 1e-9 && std::max(s.points[0].y, s.points[1].y) <= -100)
            lengths.push_back(std::fabs(s.points[1].y - s.points[0].y));
    EXPECT_EQ(lengths, (std::vector<double>{5, 10, 5}));
}

using KDJC1GJTest = MemberRebarTest;

TEST_F(KDJC1GJTest, FootingTwoOnItsSheet) {
    Answers("@dialog 1098:select=\"2号墩台\" OK\n");
    DrawSteppedFootingRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_2", "PM_2", "CM_2", "STEEL_8_STYLEOBJECT", "STEEL_TABLE", "Table2_2", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    ASSERT_EQ(ReadAllRebarBars().size(), 8u);
    // W 300, L 900: nW 13 (odd: no line on the centre line), eW 15; K6 = 3 + 8, K7 = 8.
    EXPECT_EQ(ReadRebarBar("6")->count, 22);
    EXPECT_EQ(ReadRebarBar("7")->count, 16);
}

TEST_F(KDJC1GJTest, ARowThatCountsBelowZeroOrDividesByZeroIsRefused) {
    // Each set clause has one fault and column is the name the message must give. At a spacing of
    // 20, a length of 15 leaves 5 to divide, which fits -1 spacings, while 9000000 would ask for
    // about 450,000.
    const struct {
        const char* set;
        const char* column;
    } cases[] = {{"[LengthSpacing]=0", "LengthSpacing"},
                 {"[WidthSpacing]=-20", "WidthSpacing"},
                 {"[UpperStepLength]=15", "UpperStepLength"},
                 {"[UpperStepHeight]=10", "UpperStepHeight"},
                 {"[UpperStepLength]=9000000", "UpperStepLength"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        OpenDemo(std::string("UPDATE [台阶状扩大基础钢筋布置信息表] SET ") + c.set + ";\n");
        // The message log carries over from one case to the next, so each case checks for one more
        // box than before.
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"2号墩台\" OK\n");
        DrawSteppedFootingRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("2号墩台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
        // A refused row must be caught before the first entity is drawn, leaving no partial sheet.
        EXPECT_TRUE(ModelSpace().empty());
    }
}

}  // namespace
