// The ear wall's rebar drawing: its counts, the bottom bar's cuts and the means and ranges they give,
// the upper rows' end bends, the wall's length against the abutment's cap row, the groups without
// bars, the volume, what the three views draw by the row's values, and the whole sheet on the demo's
// abutment 0 with the rows it cannot work with.
#include "subrebar/ear_wall_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_data_table.h"
#include "platform/db/dimension.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "substructure/caps/abutment_cap_shape.h"
#include "rebarsheet/rebar_view_marks.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// t 50, square, L 400, H1 200 over a 100 cap, Hf 100, b 60, la 40; hoops 8 × 15, gap 10, 10 × 20;
// rows 10 × 15, 3 × 20, r3 20; bars ribbed 16, hoops 12.
EarWallRebarRecord EarWall() {
    EarWallRebarRecord r;
    r.N = 0;
    r.t = 50, r.alpha = 90, r.L = 400, r.H1 = 200, r.H2 = 100, r.Hf = 100, r.la = 40, r.b = 60;
    r.q1 = 8, r.s1 = 15, r.q2 = 10, r.s2 = 20, r.g = 10;
    r.m1 = 10, r.r1 = 15, r.m2 = 3, r.r2 = 20, r.r3 = 20;
    r.G1 = r.G2 = r.G3 = r.G4 = r.G5 = r.G6 = 2;
    r.D1 = r.D2 = r.D3 = r.D4 = 16, r.D5 = r.D6 = 12;
    return r;
}

const RebarBar* BarNumbered(const std::vector<RebarBar>& bars, int number) {
    for (const RebarBar& b : bars)
        if (b.number == std::to_string(number)) return &b;
    return nullptr;
}

TEST(EarWallLayout, CountsLengthsAndTheVolumeOfTheTypicalWall) {
    const EarWallRebarRecord r = EarWall();
    const EarWallLayout c = ComputeEarWallLayout(r);
    // k1 = int(95/15) + 1 = 7; c1 = 2·7 + 1 (t over 30), c2 = 20 − 14.
    EXPECT_EQ(c.k1, 7);
    EXPECT_EQ(c.c1, 15);
    EXPECT_EQ(c.c2, 6);
    EXPECT_EQ(c.c3, 8);
    EXPECT_EQ(c.c5, 11);
    EXPECT_EQ(c.c6, 8);
    EXPECT_NEAR(c.volume, 4.0, 1e-12);
    const std::vector<RebarBar> bars = EarWallBars(r, c);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_DOUBLE_EQ(bars[0].lengths[0], 396);
    EXPECT_EQ(bars[0].labels[0].text, "396.0");
    // The bottom bar: P4 along its vertices, less two 45° bends, plus two 90° hooks.
    const RebarSpecRow& b16 = FindRebarSpec(16, 1);
    double P4 = 0;
    for (int i = 0; i < 3; ++i) P4 += c.Q[i].distanceTo(c.Q[i + 1]);
    EXPECT_NEAR(bars[3].lengths[0], P4 - 2 * b16.bend45 + 2 * b16.hook90, 1e-9);
    EXPECT_EQ(bars[3].points.size(), 6u);
    // The hoops: across (t − 10)/sin a, two legs of the average height.
    const RebarSpecRow& b12 = FindRebarSpec(12, 1);
    EXPECT_NEAR(bars[5].lengths[0], 40 + 2 * c.A6 - (c.od4 + c.od5) - 2 * b12.bend90, 1e-9);
    EXPECT_TRUE(LengthVaries(bars[5]));
    EXPECT_NE(bars[5].labels[0].text.find("～"), std::string::npos) << bars[5].labels[0].text;
    // Both hoops' details show legs of their average height, as their lengths take them.
    EXPECT_NEAR(bars[5].points[0].distanceTo(bars[5].points[1]), c.A6, 1e-9);
    EXPECT_NEAR(bars[4].points[3].distanceTo(bars[4].points[2]), c.A5, 1e-9);
    EXPECT_NEAR(bars[4].lengths[0], 40 + 2 * c.A5 - (c.od4 + c.od5) - 2 * b12.bend90, 1e-9);
}

TEST(EarWallLayout, TheCutsAtTheBottomBarGiveTheAverages) {
    EarWallRebarRecord r = EarWall();
    // A slope of 45°: H − Hf = 200 over L − b = 200.
    r.L = 260;
    const EarWallLayout c = ComputeEarWallLayout(r);
    ASSERT_NEAR(c.theta, ge::kPiShort / 4, 1e-9);
    // Bar 2's rows k = 7..9 from x = L − 5 to the slope, each 6 longer on average.
    double sum = 0;
    for (int k = 7; k <= 9; ++k) {
        const double y = -5 - k * r.r1;
        // The slope's bar: through Q1 and Q2, falling 1 in 1.
        const double x = c.Q[1].x + (c.Q[1].y - y);
        sum += r.L - 5 - x;
    }
    EXPECT_NEAR(c.A2, sum / 3 + 6, 1e-9);
    // Hoops of zone 1 at 5 + i·15 hang from 5 below the top down to the slope.
    double heights = 0;
    for (int i = 1; i <= 8; ++i) {
        const double x = 5 + i * 15;
        heights += -5 - (c.Q[1].y - (x - c.Q[1].x));
    }
    EXPECT_NEAR(c.A6, heights / 8 + 5, 1e-9);
    EXPECT_TRUE(c.heights6.missed.empty());
}

TEST(EarWallLayout, BarsOfSeveralLengthsAreScheduledAsTheirMeanWithTheirRange) {
    EarWallRebarRecord r = EarWall();
    // The 45° slope: Q1 = (5, −100 + 5 tan 22.5°) = (5, −97.929), the bar falling 1 in 1 from it.
    r.L = 260;
    const EarWallLayout c = ComputeEarWallLayout(r);
    const std::vector<RebarBar> bars = EarWallBars(r, c);
    const double q1y = -100 + 5 * std::tan(ge::kPiShort / 8);
    // Bar 2: rows 7, 8, 9 at y = −110, −125, −140 meet the slope at x = 5 + (q1y − y), i.e. 17.071,
    // 32.071, 47.071; from x = 255 that is 237.929, 222.929, 207.929, each 6 more; two bars a row.
    const double rows[3] = {255 - (5 + q1y + 110) + 6, 255 - (5 + q1y + 125) + 6, 255 - (5 + q1y + 140) + 6};
    ASSERT_NEAR(rows[0], 243.929, 1e-3);
    const RebarBar* n2 = BarNumbered(bars, 2);
    ASSERT_TRUE(n2);
    EXPECT_NEAR(n2->lengths[0], (rows[0] + rows[1] + rows[2]) / 3, 1e-9);
    EXPECT_NEAR(n2->lengths[1], rows[0], 1e-9);
    EXPECT_NEAR(n2->lengths[2], rows[2], 1e-9);
    EXPECT_TRUE(LengthVaries(*n2));
    EXPECT_EQ(n2->labels[0].text, "213.9～243.9");
    // The total: six bars of their own lengths, 2 × (243.929 + 228.929 + 213.929) = 1373.7 cm.
    EXPECT_NEAR(TotalLength(*n2), 2 * (rows[0] + rows[1] + rows[2]) * 0.01, 1e-9);
    // Bar 6: the hoops at x = 20 … 125 hang from 5 below the top to the slope, x − q1y − 10; their legs
    // 5 more, 112.9 to 217.9; a hoop is 40 across and two legs, less the two bars' outer diameters and
    // two 90° bends of its own.
    const RebarBar* n6 = BarNumbered(bars, 6);
    ASSERT_TRUE(n6);
    const RebarSpecRow &b12 = FindRebarSpec(12, 1), &b16 = FindRebarSpec(16, 1);
    auto hoop = [&](double leg) { return 40 + 2 * leg - 0.1 * (b16.outerDiameter + b12.outerDiameter) - 2 * b12.bend90; };
    const double low = 20 - q1y - 10 + 5, high = 125 - q1y - 10 + 5;
    ASSERT_NEAR(low, 112.929, 1e-3);
    EXPECT_NEAR(n6->lengths[2], hoop(low), 1e-9);
    EXPECT_NEAR(n6->lengths[1], hoop(high), 1e-9);
    EXPECT_NEAR(n6->lengths[0], hoop((low + high) / 2), 1e-9);  // evenly spaced: the mean is mid-way
    EXPECT_EQ(n6->labels[0].text, "112.9～217.9");
    EXPECT_EQ(n6->labels[2].text, "112.9～217.9");
    // Bar 3: the zone-2 rows at y = −155, −175, −195, −215 run from x = 300; the slope is cut at
    // 62.071 … 122.071, so 237.9 to 177.9 long, 6 more each.
    const RebarBar* n3 = BarNumbered(bars, 3);
    ASSERT_TRUE(n3);
    EXPECT_EQ(n3->labels[0].text, FormatNumber("%.1f", 300 - (5 + q1y + 215) + 6).str() + "～" +
                                      FormatNumber("%.1f", 300 - (5 + q1y + 155) + 6).str());
    EXPECT_NEAR(n3->lengths[0], 300 - (5 + q1y + 185) + 6, 1e-9);
    // A group of one row is one length: no mean.
    r.m1 = 8;  // rows 7 only
    const std::vector<RebarBar> one = EarWallBars(r, ComputeEarWallLayout(r));
    ASSERT_TRUE(BarNumbered(one, 2));
    EXPECT_FALSE(LengthVaries(*BarNumbered(one, 2)));
    EXPECT_EQ(BarNumbered(one, 2)->labels[0].text, "243.9");
}

TEST(EarWallLayout, TheUpperRowsTurnDownTheBackWallWhereItIsThinnerThanTheirAnchorage) {
    // The lower rows' la is so many diameters of bar 3; the upper rows need as many of theirs beyond
    // the back wall's rear face and have b − 5 there straight; a 90° leg down its face makes up the
    // rest, its bend deducted from the bar's length.
    struct Case {
        const char* what;
        double la, b, D1, D2;
        double leg1, leg2;
    };
    const Case cases[] = {
        {"the demo's wall: la 50 for Φ16 is 31 d, the back wall leaves 45", 50, 50, 16, 16, 5, 5},
        {"a back wall thick enough: straight as before", 40, 60, 16, 16, 0, 0},
        {"a thicker bar 1 needs 31.25 × 20 mm = 62.5", 50, 50, 20, 16, 17.5, 5},
        {"no anchorage given: none asked", 0, 50, 16, 16, 0, 0},
    };
    const RebarSpecRow& b16 = FindRebarSpec(16, 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarWallRebarRecord r = EarWall();
        r.la = k.la, r.b = k.b, r.D1 = k.D1, r.D2 = k.D2, r.L = 300;
        const EarWallLayout c = ComputeEarWallLayout(r);
        EXPECT_NEAR(c.leg1, k.leg1, 1e-9);
        EXPECT_NEAR(c.leg2, k.leg2, 1e-9);
        const std::vector<RebarBar> bars = EarWallBars(r, c);
        const RebarBar& n1 = bars[0];
        if (k.leg1 == 0) {
            EXPECT_DOUBLE_EQ(n1.lengths[0], 296);  // L − 4, 2 inside each end
            EXPECT_EQ(n1.points.size(), 2u);
            continue;
        }
        // From 2 inside the free end to 5 inside the fixed end, 293, then the leg down.
        const RebarSpecRow& barData = FindRebarSpec(k.D1, 1);
        EXPECT_NEAR(n1.lengths[0], 293 + k.leg1 - barData.bend90, 1e-9);
        ASSERT_EQ(n1.points.size(), 3u);
        EXPECT_NEAR(n1.points[2].distanceTo(n1.points[1]), k.leg1, 1e-9);
        EXPECT_NEAR(n1.points[1].x, 295, 1e-9);
        EXPECT_EQ(n1.labels[1].text, FormatNumber("%.1f", k.leg1).str());
        // Bar 2 likewise: the straight part its mean, the leg at its fixed end.
        const RebarBar* n2 = BarNumbered(bars, 2);
        ASSERT_TRUE(n2);
        ASSERT_EQ(n2->points.size(), 3u);
        EXPECT_NEAR(n2->points[2].distanceTo(n2->points[1]), k.leg2, 1e-9);
        EXPECT_NEAR(n2->lengths[0], c.rows2.Mean() + 6 + k.leg2 - b16.bend90, 1e-9);
        EXPECT_NEAR(n2->lengths[1], *std::max_element(c.rows2.lengths.begin(), c.rows2.lengths.end()) + 6 + k.leg2 - b16.bend90, 1e-9);
    }
}

TEST(EarWallLength, TheCapRowsWallIsDrawnAndADifferenceSaid) {
    AbutmentCapRow cap;
    cap.PierAbutmentNum = 0;
    cap.a5 = 250, cap.a14 = 50;
    struct Case {
        const char* what;
        double L, b, alpha, a5;
        bool hasCap;
        double drawn;
        const char* said;  // part of what is said; "" nothing
    };
    const Case cases[] = {
        {"no cap row: the ear-wall row's own", 250, 50, 90, 250, false, 250, ""},
        {"the rows agree: 200 behind the cap and 50 of back wall", 250, 50, 90, 200, true, 250, ""},
        {"the demo: 250 behind the cap", 250, 50, 90, 250, true, 300,
         "0号桥台：肋板式桥台耳墙钢筋布置信息表的L（耳墙自由端至固定端）为250，桩柱式、肋板式桥台帽梁信息表的a5（帽梁后缘以后的耳墙"
         "长）为250、a14（背墙厚）为50，即耳墙自由端至固定端300，本图按后者绘制，耳墙长300。"},
        {"a skewed wall crosses the back wall at 50/sin 60°", 250, 50, 60, 200, true, 200 + 50 / std::sin(ge::kPiShort / 3),
         "即耳墙自由端至固定端257.735，本图按后者绘制"},
        {"no wall behind the cap leaves no slope: the row's own", 250, 60, 90, 0, true, 250,
         "即耳墙自由端至固定端50，本图按前者绘制，耳墙长250。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarWallRebarRecord r = EarWall();
        r.L = k.L, r.b = k.b, r.alpha = k.alpha;
        cap.a5 = k.a5;
        const EarWallLength length = EarWallLengthOf(r, k.hasCap ? &cap : nullptr);
        EXPECT_NEAR(length.L, k.drawn, 1e-9);
        if (*k.said == 0)
            EXPECT_TRUE(length.said.IsEmpty()) << static_cast<LPCTSTR>(length.said);
        else
            EXPECT_NE(std::string(static_cast<LPCTSTR>(length.said)).find(k.said), std::string::npos)
                << static_cast<LPCTSTR>(length.said);
    }
}

TEST(EarWallLength, TheMemberSheetsSideViewDrawsTheSameWall) {
    // The demo's abutment 0: the side view's wall runs from its tail, a5 behind the cap's rear face,
    // to the back wall's front face a14 in front of it; the rebar sheet's L is that wall, the cap's
    // rear face L − b from its free end.
    AbutmentCapRow row;
    row.a2 = 170, row.a3 = 120, row.a4 = 100, row.a5 = 250, row.a7 = 220, row.a8 = 60, row.a14 = 50;
    AbutmentCapValues cap;
    cap.a[2] = row.a2, cap.a[3] = row.a3, cap.a[4] = row.a4, cap.a[5] = row.a5, cap.a[7] = row.a7, cap.a[8] = row.a8;
    cap.a[14] = row.a14;
    cap.CapSkewAngle = ge::kPiShort / 2;
    const AbutmentCapSide side = AbutmentCapSideAt(cap, false, XY(0, 0));
    const double tail = side.outline[3].x, backWallFront = side.outline[6].x, rearFace = -row.a2 / 2;
    EarWallRebarRecord r = EarWall();
    r.L = 250, r.b = 50;
    const EarWallLength length = EarWallLengthOf(r, &row);
    EXPECT_NEAR(length.L, backWallFront - tail, 1e-9);
    EXPECT_NEAR(length.L - r.b, rearFace - tail, 1e-9);
}

TEST(EarWallLayout, ALineTakesItsNearestCutAndOneMissingTheBarIsLeftOut) {
    // A bar down, along and up again: a line crossing it twice takes the cut nearest its start.
    const std::vector<AcGePoint3d> bar = {XY(0, 0), XY(0, -10), XY(20, -10), XY(20, 0)};
    const auto cut = FirstCut(XY(30, -5), AcGeVector3d(-1, 0, 0), bar);
    ASSERT_TRUE(cut);
    EXPECT_NEAR(cut->x, 20, 1e-12);
    EXPECT_FALSE(FirstCut(XY(30, -15), AcGeVector3d(-1, 0, 0), bar));
    EXPECT_FALSE(FirstCut(XY(30, -5), AcGeVector3d(1, 0, 0), bar));  // behind its start only

    // Zone-2 hoops beyond L + la hang over nothing: they are left out of bar 5's average.
    EarWallRebarRecord r = EarWall();
    r.s2 = 40;  // stations up to 5 + 120 + 10 + 400 = 535, beyond L + la = 440
    const EarWallLayout c = ComputeEarWallLayout(r);
    EXPECT_EQ(c.heights5.missed, (std::vector<double>{455, 495, 535}));
    EXPECT_EQ(c.heights5.lengths.size(), 8u);
    EXPECT_NEAR(c.A5, c.heights5.Mean() + 5, 1e-12);
}

TEST(EarWallLayout, ThicknessGapAndEmptyGroups) {
    struct Case {
        const char* what;
        double t, g;
        short q1, m1;
        int c1, c6;
        bool bar2, bar6;
    };
    const Case cases[] = {
        {"t 30: no middle bar", 30, 10, 8, 10, 14, 8, true, true},
        {"t 30.01: the middle bar", 30.01, 10, 8, 10, 15, 8, true, true},
        {"g 0: the hoop at q1 s1 is zone 2's", 50, 0, 8, 10, 15, 7, true, true},
        {"k1 >= m1: every zone-1 row reaches the free end", 50, 10, 8, 7, 15, 8, false, true},
        {"q1 1 and g 0: no zone-1 hoop", 50, 0, 1, 10, 15, 0, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarWallRebarRecord r = EarWall();
        r.t = k.t, r.g = k.g, r.q1 = k.q1, r.m1 = k.m1;
        const EarWallLayout c = ComputeEarWallLayout(r);
        EXPECT_EQ(c.c1, k.c1);
        EXPECT_EQ(c.c6, k.c6);
        const std::vector<RebarBar> bars = EarWallBars(r, c);
        EXPECT_EQ(BarNumbered(bars, 2) != nullptr, k.bar2);
        EXPECT_EQ(BarNumbered(bars, 6) != nullptr, k.bar6);
        for (const RebarBar& b : bars) EXPECT_TRUE(std::isfinite(b.lengths[0])) << b.number;
    }
    // The volume takes t, whatever the angle.
    EarWallRebarRecord skew = EarWall();
    skew.alpha = 60;
    EXPECT_NEAR(ComputeEarWallLayout(skew).volume, 4.0, 1e-12);
}

class EarWallViewsTest : public MemberRebarTest {
protected:
    double h = 0;
    void SetUp() override {
        MemberRebarTest::SetUp();
        h = AnnotationTextHeight(g_DrawingParameters);
    }
    void DrawViews(const EarWallRebarRecord& r) {
        const EarWallLayout c = ComputeEarWallLayout(r);
        DrawEarWallFrontSection(r, c, g_DrawingParameters);
        DrawEarWallPlan(r, c, g_DrawingParameters);
        DrawEarWallSideElevation(r, c, g_DrawingParameters);
    }
};

TEST_F(EarWallViewsTest, RowZeroAndThePlanHoldAMiddleBarOnlyInAWallOver30) {
    for (double t : {30.0, 30.01}) {
        SCOPED_TRACE(t);
        EarWallRebarRecord r = EarWall();
        r.t = t;
        DrawViews(r);
        int rowZero = 0;
        for (const Seen& s : OfKind(Drawn("LM_0"), "polyline"))  // a bar's dot: a closed round polyline
            if (s.closed && s.points.size() == 3 && std::fabs((s.points[0].y + s.points[1].y) / 2 + 5) < 1e-9) ++rowZero;
        int planBars = 0;
        for (const Seen& s : OfKind(Drawn("PM_0"), "polyline"))
            if (s.layer == "钢筋" && s.points.size() == 2 && s.points[0].distanceTo(s.points[1]) > 400) ++planBars;
        EXPECT_EQ(rowZero, t > 30 ? 3 : 2);
        EXPECT_EQ(planBars, t > 30 ? 3 : 2);
    }
}

TEST_F(EarWallViewsTest, TheSideElevationBendsTheUpperRowsDownTheBackWall) {
    EarWallRebarRecord r = EarWall();
    r.la = 50, r.b = 50;  // 45 straight in the back wall, 5 down its face
    DrawViews(r);
    // Every zone-1 row: a bar ending 5 inside the fixed end (x 395) with its 5 leg down; the zone-2
    // rows run on straight into the cap.
    std::vector<double> bent;
    for (const Seen& s : OfKind(Drawn("CM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 3 && std::fabs(s.points[1].x - 395) < 1e-9 &&
            std::fabs(s.points[2].x - 395) < 1e-9 && std::fabs(s.points[1].y - s.points[2].y - 5) < 1e-9)
            bent.push_back(-s.points[1].y);
    std::sort(bent.begin(), bent.end());
    std::vector<double> rows;
    for (int k = 0; k < r.m1; ++k) rows.push_back(5 + k * r.r1);
    EXPECT_EQ(bent, rows);
}

TEST_F(EarWallViewsTest, WithoutAGapThePlansHoopLineFallsOnTheLastOfZoneOne) {
    EarWallRebarRecord r = EarWall();
    r.g = 0;
    DrawViews(r);
    std::vector<double> hoopYs;
    for (const Seen& s : OfKind(Drawn("PM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].y - s.points[1].y) < 1e-9) hoopYs.push_back(s.points[0].y);
    // The line at 5 + q1 s1 along drawn twice: the last step of zone 1 and the gap of nothing.
    EXPECT_EQ(std::count_if(hoopYs.begin(), hoopYs.end(), [](double y) { return std::fabs(y + 5 + 120) < 1e-9; }), 2);
    // No gap dimension in the side elevation's chain: 5, 8×15, 10×20, the rest.
    std::vector<std::string> texts;
    for (const Seen& s : OfKind(Drawn("CM_0"), "dimension"))
        if (std::fabs(s.points[2].y - 2 * h) < 1e-9) texts.push_back(s.text);
    EXPECT_EQ(texts.size(), 4u) << testing::PrintToString(texts);
}

TEST_F(EarWallViewsTest, TheLastStepAndTheSecondZoneAreDimensionedOnlyWhenThereAreAny) {
    struct Case {
        double r3;
        short m2;
        std::size_t steps;  // the front section's chain down its left side
    };
    // 5, 10×15, 3×20, r3, the rest; without r3 or zone 2 those steps are left out.
    for (const Case& k : {Case{20, 3, 5}, Case{0, 3, 4}, Case{20, 0, 4}, Case{0, 0, 3}}) {
        SCOPED_TRACE(testing::Message() << "r3 " << k.r3 << " m2 " << k.m2);
        EarWallRebarRecord r = EarWall();
        r.r3 = k.r3, r.m2 = k.m2;
        DrawViews(r);
        std::size_t steps = 0;
        for (const Seen& s : OfKind(Drawn("LM_0"), "dimension"))
            if (std::fabs(s.points[2].x + 2 * h) < 1e-9) ++steps;
        EXPECT_EQ(steps, k.steps);
    }
}

TEST_F(EarWallViewsTest, ASkewedWallsPlanDimensionsLeanAlongItsEnds) {
    EarWallRebarRecord r = EarWall();
    r.alpha = 60;
    DrawViews(r);
    const double a = 60 * ge::kDegToRad;
    int across = 0, along = 0;
    for (const RotatedDimension& d : RotatedDimensions("PM_0")) {
        if (std::fabs(d.rotation) < 1e-9 && std::fabs(d.oblique - a) < 1e-9) {
            ++across;
            // 5/sin 60° = 5.77 at each face.
            if (d.text == "5.8") continue;
            EXPECT_TRUE(d.text == "46.2" || d.text == "57.7") << d.text;
        } else if (std::fabs(d.rotation - a) < 1e-9 && std::fabs(d.oblique - (ge::kPiShort - a)) < 1e-9) {
            ++along;
        }
    }
    EXPECT_EQ(across, 4);
    EXPECT_EQ(along, 6 + 1);  // 5, 8×15, 10, 10×20, the rest, la; then L
}

using EQGJTest = MemberRebarTest;

TEST_F(EQGJTest, AbutmentZerosEarWallOnItsSheet) {
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_0", "PM_0", "CM_0", "STEEL_6_STYLEOBJECT", "STEEL_TABLE", "Table2_0", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    ASSERT_EQ(ReadAllRebarBars().size(), 6u);
    EXPECT_EQ(ReadRebarBar("4")->count, 2);
    // The cap row puts the wall 250 behind the cap's 50 back wall: drawn 300 long, and said. Bar 1
    // runs 2 inside the free end to the bend 5 inside the fixed end, 293, and 5 down.
    EXPECT_TRUE(Printed("本图按后者绘制，耳墙长300。"));
    EXPECT_NE(BlockText("Corvane_Note").find("4.第0号桥台：肋板式桥台耳墙钢筋布置信息表的L（耳墙自由端至固定端）为250，"),
              std::string::npos)
        << BlockText("Corvane_Note");
    EXPECT_NEAR(ReadRebarBar("1")->lengths[0], 293 + 5 - FindRebarSpec(16, 1).bend90, 1e-9);
}

TEST_F(EQGJTest, RowsThatAgreeDrawTheirWallWithoutAWord) {
    OpenDemo("UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a5]=200 WHERE [PierAbutmentNum]=0;\n");
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_FALSE(Printed("本图按"));
    EXPECT_NEAR(ReadRebarBar("1")->lengths[0], 243 + 5 - FindRebarSpec(16, 1).bend90, 1e-9);
}

TEST_F(EQGJTest, ARowTheDrawingCannotWorkWithIsSaidAndALineMissingTheBarToo) {
    // No spacing or angle; rows and hoops closer than their bars' diameters (16 mm, the hoops 12 mm);
    // more rows than centimetres in the wall's 280 depth, more hoops than in the bars' 290 run.
    const struct {
        const char* set;
        const char* column;
    } cases[] = {
        {"[r1]=0", "r1"},       {"[alpha]=0", "alpha"}, {"[r1]=1", "r1"},        {"[r2]=1", "r2"},
        {"[s1]=1", "s1"},       {"[s2]=1", "s2"},       {"[m1]=32767", "m1"},    {"[m1]=281", "m1"},
        {"[m2]=32767", "m2"},   {"[q1]=32767", "q1"},   {"[q2]=32767", "q2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        OpenDemo(std::string("UPDATE [肋板式桥台耳墙钢筋布置信息表] SET ") + c.set + ";\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"0号桥台\" OK\n");
        DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos) << MessageBoxes().back();
        EXPECT_TRUE(ModelSpace().empty());
    }
    // Zone-2 hoops running past the anchorage: said, the sheet drawn all the same.
    OpenDemo("UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [s2]=60;\n");
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("的箍筋与底部钢筋不相交，不计入平均长度。"));
    EXPECT_TRUE(Has("Breadth"));
}

}  // namespace
