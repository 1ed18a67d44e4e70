// The ear wall's rebar drawing: its counts, the bottom bar's cuts and the means and ranges they give,
// the upper rows' hooks, the wall against the abutment's cap row, the groups without bars, the
// volume, what the three views draw by the row's values, and the whole sheet on the demo's abutment 0
// with the rows and walls it cannot work with.
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/back_wall_rebar.h"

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
// rows 10 × 15, 3 × 20, r3 20 (zone 2's at 155, 175 and 195 above the cap's top, 215 below it); bars
// ribbed 16, hoops 12.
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
    // k1 = int(95/15) + 1 = 7; c1 = 2·7 + 1 (t over 30); bar 2: zone 1's rows 7 to 9 and zone 2's
    // three above the cap's top (155, 175, 195), ending at the fixed end with them; bar 3: the one row
    // below it, 215, anchored in the cap.
    EXPECT_EQ(c.k1, 7);
    EXPECT_EQ(c.c1, 15);
    EXPECT_EQ(c.c2, 12);
    EXPECT_EQ(c.c3, 2);
    EXPECT_EQ(c.upper.size(), 13u);
    EXPECT_EQ(c.lower, std::vector<double>{215});
    EXPECT_EQ(c.c5, 11);
    EXPECT_EQ(c.c6, 8);
    EXPECT_NEAR(c.volume, 4.0, 1e-12);
    const std::vector<RebarBar> bars = EarWallBars(r, c);
    ASSERT_EQ(bars.size(), 6u);
    // Bar 1 as the side elevation draws it: from the bottom bar at the free end, 5 in, to 5 inside
    // the fixed end, straight (the back wall's 55 hold its 40 of anchorage).
    EXPECT_DOUBLE_EQ(bars[0].lengths[0], 390);
    EXPECT_EQ(bars[0].labels[0].text, "390.0");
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

// The bottom bar keeps 5 from each face it follows, the free end, the slope and the level bottom,
// at both its bends, whatever the slope (at 45° the two corners' offsets are alike, so a slope of
// another angle tells them apart): its hoops end 5 inside the slope.
TEST(EarWallLayout, TheBottomBarKeepsFiveFromEveryFaceItFollows) {
    struct Case {
        const char* what;
        double L, Hf;
    } cases[] = {{"80 down over 250, as the demo's walls", 310, 220}, {"a steep 60°", 60 + 200 / std::sqrt(3.0), 100},
                 {"a shallow 5°", 60 + 200 / std::tan(5 * ge::kPiShort / 180), 100}, {"the 45° wall", 260, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EarWallRebarRecord r = EarWall();
        r.L = c.L, r.Hf = c.Hf;
        r.q1 = 2, r.q2 = 2;
        const EarWallLayout w = ComputeEarWallLayout(r);
        // The slope from the free end's foot (0, −Hf) to the level bottom at (L − b, −H).
        const AcGeVector3d along = (XY(r.L - r.b, -w.H) - XY(0, -r.Hf)).normal();
        auto fromSlope = [&](AcGePoint3d p) {
            const AcGeVector3d v = p - XY(0, -r.Hf);
            return std::fabs(v.x * along.y - v.y * along.x);
        };
        EXPECT_NEAR(w.Q[1].x, 5, 1e-9) << "5 inside the free end";
        EXPECT_NEAR(fromSlope(w.Q[1]), 5, 1e-9);
        EXPECT_NEAR(fromSlope(w.Q[2]), 5, 1e-9);
        EXPECT_NEAR(w.Q[2].y, -w.H + 5, 1e-9) << "5 over the level bottom";
    }
}

// Rows or hoops the wall cannot hold are refused with the count and the spacing that fit, and the
// anchorage with the length the cap leaves; each change, applied as written, leaves nothing to refuse.
TEST(EarWallLayout, BarsTheWallCannotHoldAreRefusedWithTheValuesThatFit) {
    AbutmentCapRow cap;
    cap.a2 = 150, cap.a14 = 60;  // 85 beyond the fixed end, less the cover
    struct Case {
        const char* what;
        void (*change)(EarWallRebarRecord&);
        const char* advice;
        std::vector<void (*)(EarWallRebarRecord&)> applied;
    } cases[] = {
        // Hoops: 5 + 8 × 15 + 10 + 14 × 20 = 415 past 395; zone 2 has 395 − 5 − 120 − 10 = 260.
        {"hoops past the fixed end", [](EarWallRebarRecord& r) { r.q2 = 14; }, "请将q2改为13或以下，或将s2改为18.5或以下。",
         {[](EarWallRebarRecord& r) { r.q2 = 13; }, [](EarWallRebarRecord& r) { r.s2 = 18.5; }}},
        // Rows: 5 + 10 × 15 + 8 × 20 = 315 below the top, the bottom bar at 295, 3.4 above it at least.
        {"rows under the bottom bar", [](EarWallRebarRecord& r) { r.m2 = 8; }, "请将m2改为6或以下，或将r2改为17或以下。",
         {[](EarWallRebarRecord& r) { r.m2 = 6; }, [](EarWallRebarRecord& r) { r.r2 = 17; }}},
        {"an anchorage past the cap", [](EarWallRebarRecord& r) { r.la = 100; }, "请将la减小到85或以下。",
         {[](EarWallRebarRecord& r) { r.la = 85; }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EarWallRebarRecord r = EarWall();
        c.change(r);
        const std::optional<Refusal> refusal = EarWallBarsRefusal(r, &cap);
        ASSERT_TRUE(refusal);
        EXPECT_NE(std::string(refusal->said).find(c.advice), std::string::npos) << refusal->said;
        for (auto apply : c.applied) {
            EarWallRebarRecord applied = r;
            apply(applied);
            EXPECT_FALSE(EarWallBarsRefusal(applied, &cap));
        }
    }
}

// The plan cuts the free end along the abutment: a wall skewed so far that the first hoop (12, 1.4
// outside), 5 in along the wall, keeps less than 1.5 to that face is refused naming alpha and the
// range that draws, whose bounds draw; a square wall and one at 45° keep 5 and 3.5.
TEST(EarWallLayout, ASkewThatTakesTheFreeEndsHoopOutOfItsCoverIsRefusedWithTheRangeThatDraws) {
    const struct {
        double alpha;
        const char* said;  // "" where the hoop keeps its cover
    } cases[] = {{90, ""}, {45, ""}, {135, ""}, {0.9, "外缘伸出耳墙端面"}, {20, "外缘距端面仅1，小于保护层1.5"},
                 {179.1, "外缘伸出耳墙端面"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        EarWallRebarRecord r = EarWall();
        r.alpha = c.alpha;
        const std::optional<Refusal> refusal = EarWallSkewRefusal(r);
        if (*c.said == '\0') {
            EXPECT_FALSE(refusal) << refusal->said;
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(refused.rfind("数据错误：0号桥台：[肋板式桥台耳墙钢筋布置信息表]的alpha为", 0), 0u) << refusal->said;
        EXPECT_NE(refused.find(c.said), std::string::npos) << refusal->said;
        EXPECT_NE(refused.find("请修改alpha"), std::string::npos) << refusal->said;
        const std::string from = "须在", to = "至";
        const std::size_t low = refused.find(from), high = refused.find(to, low);
        ASSERT_NE(low, std::string::npos) << refusal->said;
        ASSERT_NE(high, std::string::npos) << refusal->said;
        for (const double bound : {std::stod(refused.substr(low + from.size())), std::stod(refused.substr(high + to.size()))}) {
            r.alpha = bound;
            EXPECT_FALSE(EarWallSkewRefusal(r)) << bound;
        }
    }
}

TEST(EarWallLayout, TheCutsAtTheBottomBarGiveTheAverages) {
    EarWallRebarRecord r = EarWall();
    // A slope of 45°: H − Hf = 200 over L − b = 200.
    r.L = 260;
    const EarWallLayout c = ComputeEarWallLayout(r);
    ASSERT_NEAR(c.theta, ge::kPiShort / 4, 1e-9);
    // Bar 2's rows, zone 1's k = 7..9 and zone 2's above the cap's top, from x = L − 5 to the slope,
    // as long as drawn.
    double sum = 0;
    for (double depth : {110, 125, 140, 155, 175, 195}) {
        const double y = -depth;
        // The slope's bar: through Q1 and Q2, falling 1 in 1.
        const double x = c.Q[1].x + (c.Q[1].y - y);
        sum += r.L - 5 - x;
    }
    EXPECT_NEAR(c.A2, sum / 6, 1e-9);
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
    // Bar 2: rows 7, 8, 9 at y = −110, −125, −140 and zone 2's above the cap's top at −155, −175,
    // −195 meet the slope at x = 5 + (q1y − y), i.e. 17.071 … 102.071; from x = 255 that is 237.929
    // down to 152.929, scheduled as drawn (they were 6 longer); two bars a row.
    const double rows[6] = {255 - (5 + q1y + 110), 255 - (5 + q1y + 125), 255 - (5 + q1y + 140),
                            255 - (5 + q1y + 155), 255 - (5 + q1y + 175), 255 - (5 + q1y + 195)};
    ASSERT_NEAR(rows[0], 237.929, 1e-3);
    double sum = 0;
    for (double row : rows) sum += row;
    const RebarBar* n2 = BarNumbered(bars, 2);
    ASSERT_TRUE(n2);
    EXPECT_NEAR(n2->lengths[0], sum / 6, 1e-9);
    EXPECT_NEAR(n2->lengths[1], rows[0], 1e-9);
    EXPECT_NEAR(n2->lengths[2], rows[5], 1e-9);
    EXPECT_TRUE(LengthVaries(*n2));
    EXPECT_EQ(n2->labels[0].text, "152.9～237.9");
    // The total: twelve bars of their own lengths, 2 × (237.929 + … + 152.929) = 2375.1 cm.
    EXPECT_NEAR(TotalLength(*n2), 2 * sum * 0.01, 1e-9);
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
    // Bar 3: the one zone-2 row below the cap's top, at y = −215, runs from x = 300 to the slope at
    // 122.071, 177.9 long: one length.
    const RebarBar* n3 = BarNumbered(bars, 3);
    ASSERT_TRUE(n3);
    EXPECT_EQ(n3->count, 2);
    EXPECT_EQ(n3->labels[0].text, FormatNumber("%.1f", 300 - (5 + q1y + 215)).str());
    EXPECT_NEAR(n3->lengths[0], 300 - (5 + q1y + 215), 1e-9);
    // A group of one row is one length: no mean.
    r.m1 = 7, r.m2 = 1, r.r2 = 100;  // rows 0 to 6 reach the free end; zone 2's 110 is bar 2, 210 bar 3
    const std::vector<RebarBar> one = EarWallBars(r, ComputeEarWallLayout(r));
    ASSERT_TRUE(BarNumbered(one, 2));
    EXPECT_FALSE(LengthVaries(*BarNumbered(one, 2)));
    EXPECT_EQ(BarNumbered(one, 2)->labels[0].text, "237.9");
}

TEST(EarWallLayout, TheUpperRowsEndInAHookDownTheBackWallWhereItIsThinnerThanTheirAnchorage) {
    // The lower rows' la is so many diameters of bar 3; the upper rows need as many of theirs beyond
    // the back wall's rear face and have b − 5 there straight. Where that falls short they end in a
    // standard 90° hook, a 12 d leg down the back wall's face (longer where that is still short); a
    // leg reaching the next row's (rows 15 apart), every other row ends 5 shorter (a Φ16's 1.75 and
    // 2.5 clear, to the centimetre), its hook clear of the one above. The bend is deducted.
    struct Case {
        const char* what;
        double la, b, D1, D2;
        double leg1, leg2, stagger;
    };
    const Case cases[] = {
        {"the demo's wall: la 50 for Φ16 is 31 d, the back wall leaves 45", 50, 50, 16, 16, 19.2, 19.2, 5},
        {"a back wall thick enough: straight as before", 40, 60, 16, 16, 0, 0, 0},
        {"a thicker bar 1 needs 31.25 × 20 mm = 62.5: its hook 12 × 2.0", 50, 50, 20, 16, 24, 19.2, 5},
        {"a long anchorage: the leg makes up what the 40 straight of the shorter rows leave", 80, 50, 16, 16, 40, 40, 5},
        {"no anchorage given: none asked", 0, 50, 16, 16, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarWallRebarRecord r = EarWall();
        r.la = k.la, r.b = k.b, r.D1 = k.D1, r.D2 = k.D2, r.L = 300;
        const EarWallLayout c = ComputeEarWallLayout(r);
        EXPECT_NEAR(c.leg1, k.leg1, 1e-9);
        EXPECT_NEAR(c.leg2, k.leg2, 1e-9);
        EXPECT_DOUBLE_EQ(c.stagger, k.stagger);
        EXPECT_DOUBLE_EQ(UpperRowEnd(r, c, 0), 295);
        EXPECT_DOUBLE_EQ(UpperRowEnd(r, c, 1), 295 - k.stagger);
        const std::vector<RebarBar> bars = EarWallBars(r, c);
        const RebarBar& n1 = bars[0];
        // Rows 0 to 6 from the free end's bottom bar, 5 in: rows 0, 2, 4, 6 (row 0 with the middle
        // bar) 290 straight, rows 1, 3, 5 the stagger shorter.
        const double straight = (9 * 290 + 6 * (290 - k.stagger)) / 15;
        if (k.leg1 == 0) {
            EXPECT_DOUBLE_EQ(n1.lengths[0], 290);
            EXPECT_EQ(n1.points.size(), 2u);
            continue;
        }
        const RebarSpecRow& barData = FindRebarSpec(k.D1, 1);
        EXPECT_NEAR(n1.lengths[0], straight + k.leg1 - barData.bend90, 1e-9);
        EXPECT_NEAR(n1.lengths[1], 290 + k.leg1 - barData.bend90, 1e-9);
        EXPECT_NEAR(n1.lengths[2], 285 + k.leg1 - barData.bend90, 1e-9);
        ASSERT_EQ(n1.points.size(), 3u);
        EXPECT_NEAR(n1.points[2].distanceTo(n1.points[1]), k.leg1, 1e-9);
        EXPECT_EQ(n1.labels[0].text, "285.0～290.0");
        EXPECT_EQ(n1.labels[1].text, FormatNumber("%.1f", k.leg1).str());
        // Bar 2 likewise: rows 7, 8, 9 end at 290, 295 and 290, zone 2's above the cap's top at 295,
        // 290 and 295, the straight part their mean.
        const RebarBar* n2 = BarNumbered(bars, 2);
        ASSERT_TRUE(n2);
        ASSERT_EQ(n2->points.size(), 3u);
        EXPECT_NEAR(n2->points[2].distanceTo(n2->points[1]), k.leg2, 1e-9);
        EXPECT_NEAR(n2->lengths[0], c.rows2.Mean() + k.leg2 - FindRebarSpec(k.D2, 1).bend90, 1e-9);
    }
}

// The cap row that gives the typical wall (L 400 = a5 340 + a14 60, t = a6 50, Hf = a7 100, H1 = a7 +
// a8 − a3 = 200, H2 = a3 100, full over a4 = b = 60), and a cap row of the demo's sizes (a 170 wide
// cap 120 high, the wall 250 behind it, 50 thick, 220 high at its free end, 60 over the cap's bottom
// there, full depth over its last 100, the back wall 50) under an ear-wall row that gives another
// wall: 250 long, 100 high at its free end, full over its last 50.
AbutmentCapRow TypicalCap() {
    AbutmentCapRow cap;
    cap.a3 = 100, cap.a4 = 60, cap.a5 = 340, cap.a6 = 50, cap.a7 = 100, cap.a8 = 200, cap.a14 = 60;
    return cap;
}
AbutmentCapRow OtherCap() {
    AbutmentCapRow cap;
    cap.a2 = 170, cap.a3 = 120, cap.a4 = 100, cap.a5 = 250, cap.a6 = 50, cap.a7 = 220, cap.a8 = 60, cap.a14 = 50;
    return cap;
}
EarWallRebarRecord ShortEarWall() {
    EarWallRebarRecord r = EarWall();
    r.L = 250, r.H1 = 160, r.H2 = 120, r.Hf = 100, r.la = 50, r.b = 50;
    return r;
}

TEST(EarWallShape, TheCapRowsWallIsDrawnAndWhatTheTablesGiveApartSaid) {
    // No cap row: the ear-wall row's own wall, its bottom full over its last b.
    EarWallShape shape = EarWallShapeOf(EarWall(), nullptr);
    EXPECT_TRUE(shape.said.IsEmpty());
    EXPECT_TRUE(shape.refused.IsEmpty());
    EXPECT_DOUBLE_EQ(shape.wall.Full(), 60);
    // A cap row giving the same wall: nothing said.
    const AbutmentCapRow typical = TypicalCap();
    shape = EarWallShapeOf(EarWall(), &typical);
    EXPECT_TRUE(shape.said.IsEmpty()) << static_cast<LPCTSTR>(shape.said);
    EXPECT_DOUBLE_EQ(shape.wall.L, 400);
    // The cap row's wall 300 long, 220 high at its free end, full depth over its last 100, the back
    // wall 50; each value the rows give apart said with both tables, every cap column with its meaning.
    const AbutmentCapRow other = OtherCap();
    shape = EarWallShapeOf(ShortEarWall(), &other);
    const EarWallRebarRecord& w = shape.wall;
    EXPECT_DOUBLE_EQ(w.L, 300);
    EXPECT_DOUBLE_EQ(w.Hf, 220);
    EXPECT_DOUBLE_EQ(w.H1, 160);
    EXPECT_DOUBLE_EQ(w.H2, 120);
    EXPECT_DOUBLE_EQ(w.b, 50);
    EXPECT_DOUBLE_EQ(w.Full(), 100);
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(shape.said)),
              "0号桥台：耳墙按桩柱式、肋板式桥台帽梁信息表绘制，同桥台一般构造图；肋板式桥台耳墙钢筋布置信息表与之不同的有："
              "L（自由端至固定端）为250，帽梁表a5（耳墙长）250与a14（背墙厚）50合为300；Hf（自由端高）为100，"
              "帽梁表a7（耳墙台阶高）为220；b（固定端全高段长）为50，帽梁表a4（背墙前面至耳墙前缘）为100。");
    EXPECT_TRUE(shape.refused.IsEmpty());
    // A skewed wall crosses the back wall over 50 / sin 60°.
    EarWallRebarRecord skew = ShortEarWall();
    skew.alpha = 60;
    EXPECT_NEAR(EarWallShapeOf(skew, &other).wall.L, 250 + 50 / std::sin(ge::kPiShort / 3), 1e-9);
    // The wall as thick as the cap row gives it, the rows' other thickness said.
    AbutmentCapRow thick = other;
    thick.a6 = 60;
    shape = EarWallShapeOf(ShortEarWall(), &thick);
    EXPECT_DOUBLE_EQ(shape.wall.t, 60);
    EXPECT_NE(std::string(static_cast<LPCTSTR>(shape.said)).find("t（耳墙厚）为50，帽梁表a6（耳墙厚）为60"), std::string::npos);
}

TEST(EarWallShape, AWallTheViewsCannotFollowIsRefusedNamingItsTable) {
    struct Case {
        const char* what;
        void (*change)(AbutmentCapRow&);
        const char* said;
    };
    const Case cases[] = {
        {"no wall behind the cap: 50 long, full over 100", [](AbutmentCapRow& c) { c.a5 = 0; }, "其底面没有斜坡"},
        {"the free end's foot below the cap's bottom", [](AbutmentCapRow& c) { c.a8 = -10; }, "其自由端高不在0与全高之间"},
        {"a wall no higher than the cap", [](AbutmentCapRow& c) { c.a7 = 40, c.a8 = 60; }, "其固定端不高出帽梁顶"},
        {"full depth over less than the back wall", [](AbutmentCapRow& c) { c.a4 = 40; }, "其全高段短于背墙厚"},
        {"a wall 10 thick, its two faces' covers", [](AbutmentCapRow& c) { c.a6 = 10; }, "其厚不大于两面的保护层"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AbutmentCapRow cap = OtherCap();
        k.change(cap);
        const std::string refused = static_cast<LPCTSTR>(EarWallShapeOf(ShortEarWall(), &cap).refused);
        for (const char* part : {"数据错误：0号桥台的耳墙按桩柱式、肋板式桥台帽梁信息表为", k.said,
                                 "（肋板式桥台耳墙钢筋布置信息表为L 250、t 50、Hf 100、H1+H2 280、b 50），不能绘图。"})
            EXPECT_NE(refused.find(part), std::string::npos) << part << "\n" << refused;
    }
    // Without a cap row, the ear-wall row's own wall, named with its table.
    EarWallRebarRecord flat = ShortEarWall();
    flat.b = 250;
    EXPECT_EQ(std::string(static_cast<LPCTSTR>(EarWallShapeOf(flat, nullptr).refused)),
              "数据错误：0号桥台的耳墙按肋板式桥台耳墙钢筋布置信息表为自由端至固定端250（L）、厚50（t）、自由端高100（Hf）、"
              "全高280（H1+H2）、固定端全高段长250（b），其底面没有斜坡，不能绘图。请加大L或减小b，使L大于b。");
}

TEST(EarWallShape, TheMemberSheetsSideViewDrawsTheSameWall) {
    // A cap row of the demo's sizes: the side view's wall runs from its tail, a5 behind the cap's rear face,
    // to the back wall's front face a14 in front of it, a7 high at the tail, a8 over the cap's bottom,
    // its underside reaching the cap's bottom a4 behind the back wall's face. The rebar sheet's wall
    // is the same: L long, Hf high at its free end, H1 + H2 deep, full depth over its last Full().
    const AbutmentCapRow row = OtherCap();
    AbutmentCapValues cap;
    cap.a[2] = row.a2, cap.a[3] = row.a3, cap.a[4] = row.a4, cap.a[5] = row.a5, cap.a[7] = row.a7, cap.a[8] = row.a8;
    cap.a[14] = row.a14;
    cap.CapSkewAngle = ge::kPiShort / 2;
    const AbutmentCapSide side = AbutmentCapSideAt(cap, false, XY(0, 0));
    const AcGePoint3d full = side.outline[2], tailFoot = side.outline[3], tailTop = side.outline[4],
                      backWallFront = side.outline[6];
    const EarWallRebarRecord w = EarWallShapeOf(ShortEarWall(), &row).wall;
    EXPECT_NEAR(w.L, backWallFront.x - tailFoot.x, 1e-9);
    EXPECT_NEAR(w.Hf, tailTop.y - tailFoot.y, 1e-9);
    EXPECT_NEAR(w.H1 + w.H2, tailTop.y - full.y, 1e-9);
    EXPECT_NEAR(w.Full(), backWallFront.x - full.x, 1e-9);
    EXPECT_NEAR(w.b, backWallFront.x - (-row.a2 / 2), 1e-9);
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
        short q1, m1, m2;
        int c1, c6;
        bool bar2, bar3, bar6;
    };
    const Case cases[] = {
        {"t 30: no middle bar", 30, 10, 8, 10, 3, 14, 8, true, true, true},
        {"t 30.01: the middle bar", 30.01, 10, 8, 10, 3, 15, 8, true, true, true},
        {"g 0: the hoop at q1 s1 is zone 2's", 50, 0, 8, 10, 3, 15, 7, true, true, true},
        {"k1 >= m1: every zone-1 row reaches the free end; zone 2's at 110 … 170, above the cap's top, end "
         "on the slope",
         50, 10, 8, 7, 3, 15, 8, true, false, true},
        {"k1 > m1: the four rows there are and zone 2's two at 65 and 85 reach it, the middle bar in row 0; "
         "no row left to bars 2 and 3",
         50, 10, 8, 4, 1, 13, 8, false, false, true},
        {"q1 1 and g 0: no zone-1 hoop", 50, 0, 1, 10, 3, 15, 0, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EarWallRebarRecord r = EarWall();
        r.t = k.t, r.g = k.g, r.q1 = k.q1, r.m1 = k.m1, r.m2 = k.m2;
        const EarWallLayout c = ComputeEarWallLayout(r);
        EXPECT_EQ(c.c1, k.c1);
        EXPECT_EQ(c.c6, k.c6);
        const std::vector<RebarBar> bars = EarWallBars(r, c);
        EXPECT_EQ(BarNumbered(bars, 2) != nullptr, k.bar2);
        EXPECT_EQ(BarNumbered(bars, 3) != nullptr, k.bar3);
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

TEST_F(EarWallViewsTest, TheSideElevationHooksTheUpperRowsDownTheBackWall) {
    EarWallRebarRecord r = EarWall();
    r.la = 50, r.b = 50;  // 45 straight in the back wall: a hook 12 × 1.6 down its face
    DrawViews(r);
    // Every zone-1 row and zone 2's above the cap's top (155, 175, 195): a bar ending 5 inside the
    // fixed end (x 395), every other one 5 further in (390), with its 19.2 leg down, clear of the next
    // row's; the row below the cap's top, 215, runs on straight into the cap.
    std::vector<std::pair<double, double>> hooked;  // depth, end
    for (const Seen& s : OfKind(Drawn("CM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 3 && std::fabs(s.points[1].x - s.points[2].x) < 1e-9 &&
            std::fabs(s.points[1].y - s.points[2].y - 19.2) < 1e-9)
            hooked.push_back({-s.points[1].y, s.points[1].x});
    std::sort(hooked.begin(), hooked.end());
    std::vector<std::pair<double, double>> rows;
    for (int k = 0; k < r.m1; ++k) rows.push_back({5 + k * r.r1, k % 2 == 0 ? 395 : 390});
    for (double depth : {155, 175, 195}) rows.push_back({depth, rows.size() % 2 == 0 ? 395 : 390});
    EXPECT_EQ(hooked, rows);
    std::vector<double> anchored;  // the rows running from la beyond the fixed end
    for (const Seen& s : OfKind(Drawn("CM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].x - 450) < 1e-9 &&
            std::fabs(s.points[0].y - s.points[1].y) < 1e-9)
            anchored.push_back(-s.points[0].y);
    EXPECT_EQ(anchored, std::vector<double>{215});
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
    // 5, 10×15, 3×20, down to the bottom bar, its 5; without zone 2 its step is left out, and r3
    // places nothing: the bottom bar stands 5 above the bottom, where the side elevation runs it.
    for (const Case& k : {Case{20, 3, 5}, Case{0, 3, 5}, Case{20, 0, 4}, Case{0, 0, 4}}) {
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
    // The wall the ear-wall row and the cap row both give, the abutment's member sheet's: 300 long,
    // 220 high at its free end, so every zone-1 row is bar 1 and there is no bar 2; zone 2's first
    // row, 5 above the cap's top, ends at the fixed end with the upper rows. Nothing said of the
    // tables.
    ASSERT_EQ(ReadAllRebarBars().size(), 5u);
    EXPECT_FALSE(ReadRebarBar("2"));
    EXPECT_EQ(ReadRebarBar("4")->count, 2);
    EXPECT_FALSE(Printed("耳墙按"));
    const std::string notes = BlockText("Corvane_Note");
    EXPECT_NE(notes.find("4.耳墙上部水平钢筋在固定端以90°弯钩沿背墙前面竖直向下伸入背墙，N1钢筋弯钩竖直段长19.2cm；"
                         "相邻两层钢筋端部前后错开5cm，弯钩竖直段置于下层水平钢筋内侧。"),
              std::string::npos)
        << notes;
    EXPECT_EQ(notes.find("5."), std::string::npos) << notes;
    // Bar 1: 23 bars of rows 0 to 10, from 5 inside the free end to 5 (every other row 10) inside
    // the fixed end, 290 and 285, and their 19.2 hooks; bar 3's eight from la beyond the fixed end:
    // rows 175, 195 and 215 to the free end, 345, row 235 (under the free end's 220) to the slope.
    EXPECT_EQ(ReadRebarBar("1")->count, 23);
    EXPECT_EQ(ReadRebarBar("3")->count, 8);
    EXPECT_NEAR(ReadRebarBar("1")->lengths[0], (13 * 290 + 10 * 285) / 23.0 + 19.2 - FindRebarSpec(16, 1).bend90, 1e-9);
    EXPECT_NEAR(ReadRebarBar("3")->lengths[1], 345, 1e-9);
    EXPECT_LT(ReadRebarBar("3")->lengths[2], 345 - 1);
}

TEST_F(EQGJTest, RowsThatAgreeDrawTheirWallWithoutAWord) {
    // Both rows giving a wall 100 high at its free end (the cap row's a7, a8 100 and 180 over the 120
    // cap: 160 over its top as before): the rows deeper than 100 end on the slope as bar 2.
    OpenDemo("UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a7]=100, [a8]=180 WHERE [PierAbutmentNum]=0;\n"
             "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [Hf]=100 WHERE [N]=0;\n");
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_FALSE(Printed("耳墙按"));
    EXPECT_EQ(BlockText("Corvane_Note").find("帽梁信息表"), std::string::npos);
    EXPECT_TRUE(ReadRebarBar("2"));
}

// Rows laid again from the cap row's top make another chain than the ear-wall row's own wall: the
// sheet gives the chain it drew, as its dimensions read, beside the row's counts and their own chain
// (abutment 5, its row H1 180 with rows 5 + 12×15 + 4×20 + 30 + 5 = 300 deep, the cap row 200).
TEST_F(EQGJTest, RowsLaidAgainFromTheCapsTopAreSaidAsDrawn) {
    const struct {
        const char* what;
        const char* change;
        const char* drawn;  // "" nothing said
        const char* own;
    } cases[] = {
        {"the step down to zone 2 as long as r2", "[m2]=4", "5、12×15、5×20、30、5", "5、12×15、4×20、30、5"},
        {"one zone-2 row more", "[m2]=5", "5、12×15、6×20、10、5", "5、12×15、5×20、10、5"},
        {"the row's own wall 25 lower: the step to zone 2 25", "[m2]=4, [r3]=25, [H1]=175", "5、12×15、25、4×20、25、5",
         "5、12×15、4×20、25、5"},
        {"the cap row's wall as the row's own", "[H1]=200, [r3]=50", "", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        OpenDemo(std::string("UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [H1]=180, [r3]=30, ") + k.change +
                 " WHERE [N]=5;\nUPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a8]=70 WHERE [PierAbutmentNum]=5;\n");
        ClearTranscript();
        Answers("@dialog 1098:select=\"5号桥台\" OK\n");
        DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
        const std::string notes = BlockText("Corvane_Note");
        const std::string said = std::string("耳墙水平钢筋自墙顶以下按") + k.drawn + "绘制";
        EXPECT_EQ(Printed(said), *k.drawn != '\0') << TranscriptUtf8();
        EXPECT_EQ(notes.find(said) != std::string::npos, *k.drawn != '\0') << notes;
        if (*k.drawn) {
            EXPECT_NE(notes.find(std::string("的各区间隔数、间距所排为") + k.own), std::string::npos) << notes;
        }
    }
}

TEST_F(EQGJTest, ACapRowGivingNoWallToDrawIsRefusedNamingBothTables) {
    OpenDemo("UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a5]=0 WHERE [PierAbutmentNum]=0;\n");
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes().back(),
              "数据错误：0号桥台的耳墙按桩柱式、肋板式桥台帽梁信息表为自由端至固定端50（a5+a14）、厚50（a6）、自由端高220（a7）、"
              "全高280（a7+a8）、帽梁高120（a3）、固定端全高段长50（a4）、背墙厚50（a14），其底面没有斜坡"
              "（肋板式桥台耳墙钢筋布置信息表为L 300、t 50、Hf 220、H1+H2 280、b 50），不能绘图。请加大a5（耳墙长）或减小"
              "a4（背墙前面至耳墙前缘），使a5+a14大于a4。");
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(EQGJTest, ARowTheDrawingCannotWorkWithIsSaid) {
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
}

}  // namespace

namespace {

// Whether p lies inside the closed outline or on it (within 0.01).
bool InsideOutline(const AcGePoint3d& p, const std::vector<AcGePoint3d>& outline) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const AcGePoint3d a = outline[j], b = outline[i];
        const AcGeVector3d ab = b - a, ap = p - a;
        const double t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
        if (p.distanceTo(a + t * ab) < 0.01) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y) inside = !inside;
    }
    return inside;
}

}  // namespace

// Every abutment of the project, the walls the cap row gives otherwise than the ear-wall and
// back-wall rows, and the ear-wall row's own wall where there is no cap row: each bar inside the
// concrete drawn, the rows less than 5 below the cap's top ending at the fixed end and the others
// anchored beyond it, the front section's rows at the side elevation's levels (the bottom bar 5
// above the bottom in both), the rows scheduled as drawn, and what the tables give apart said in a
// note naming both.
TEST_F(EQGJTest, EveryAbutmentsWallsHoldTheirBarsAndSayWhatTheTablesGiveApart) {
    const char* cap = "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET ";
    const std::string noCap = "DELETE FROM [桩柱式、肋板式桥台帽梁信息表] WHERE [PierAbutmentNum]=0";
    const std::string earWall = ";\nUPDATE [肋板式桥台耳墙钢筋布置信息表] SET ";
    const struct Case {
        int abutment;
        std::string update;
        bool earWallSaid;  // the cap row's wall differs from the ear-wall row's
        const char* backWallSaid;  // the back-wall row's height against the cap row's, or none
        int anchored;  // bars N3: the rows 5 or more below the cap's top, two a row
        bool capRow = true;  // the abutment has its cap row, and so a back-wall sheet
    } cases[] = {
        // The demo's two abutments, whose rows agree: zone 2's first row 5 above the cap's top ends at
        // the fixed end, its four others are anchored.
        {0, "", false, nullptr, 8},
        {5, "", false, nullptr, 8},
        // The cap row's walls 40 taller and 30 lower than the rebar rows': zone 2 kept at its depth
        // under the cap's top, zone 1 going on r1 apart down to it.
        {0, std::string(cap) + "[a7]=[a7]+40, [a15]=[a15]+40 WHERE [PierAbutmentNum]=0", true,
         "H（背墙高）为160，桩柱式、肋板式桥台帽梁信息表的a15（背墙高）为200", 8},
        {0, std::string(cap) + "[a7]=[a7]-30, [a15]=[a15]-30 WHERE [PierAbutmentNum]=0", true,
         "H（背墙高）为160，桩柱式、肋板式桥台帽梁信息表的a15（背墙高）为130", 8},
        // The ear wall longer behind the cap than the ear-wall row's, its hoops reaching the fixed end.
        {0, std::string(cap) + "[a5]=350 WHERE [PierAbutmentNum]=0" + earWall + "[q2]=13 WHERE [N]=0", true, nullptr, 8},
        {0, "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=150 WHERE [N]=0", false,
         "H（背墙高）为150，桩柱式、肋板式桥台帽梁信息表的a15（背墙高）为160", 8},
        // No cap row: the ear-wall row's own wall, H1 160, its zone-2 row 155 five above the cap's
        // top ending at the fixed end, 175 to 235 anchored in the cap.
        {0, noCap, false, nullptr, 8, false},
        // The cap's top 2 above that row, 3 below it, and just the cover below it: the last anchored.
        {0, noCap + earWall + "[H1]=157, [H2]=123 WHERE [N]=0", false, nullptr, 8, false},
        {0, noCap + earWall + "[H1]=152, [H2]=128 WHERE [N]=0", false, nullptr, 8, false},
        {0, noCap + earWall + "[H1]=150, [H2]=130 WHERE [N]=0", false, nullptr, 10, false},
        // Zone 2's rows 4 apart, the last step to the bottom bar 104: 155 and 159 round a cap top at
        // 157 end at the fixed end, 163, 167 and 171 are anchored.
        {0, noCap + earWall + "[H1]=157, [H2]=123, [r2]=4, [r3]=104 WHERE [N]=0", false, nullptr, 6, false},
        // A wall 400 long, 100 high at its free end, H1 200: zone 2's 155, 175 and 195 end on the slope
        // as bar 2, further along than zone 1's; 215, 235 and 255 are anchored.
        {0, noCap + earWall + "[L]=400, [Hf]=100, [H1]=200, [H2]=100, [la]=40, [b]=60, [m2]=5, [q2]=13 WHERE [N]=0",
         false, nullptr, 6, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.abutment << " " << k.update);
        OpenDemo(k.update.empty() ? "" : k.update + ";\n");
        const std::string choice = "@dialog 1098:select=\"" + std::to_string(k.abutment) + "号桥台\" OK\n";
        const std::string n = std::to_string(k.abutment);
        Answers(choice);
        DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());

        // The side elevation: every bar inside the wall and the cap beyond it.
        std::vector<AcGePoint3d> side;
        for (const Seen& s : OfKind(BlockDrawn(("CM_" + n).c_str()), "polyline"))
            if (s.layer == "结构" && s.closed && s.points.size() == 7) side = s.points;
        ASSERT_EQ(side.size(), 7u);
        double top = -1e300, bottom = 1e300;
        for (const AcGePoint3d& p : side) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
        std::vector<double> rows;  // the horizontal rows' depths
        double lowestBar = 0;
        for (const Seen& s : OfKind(BlockDrawn(("CM_" + n).c_str()), "polyline")) {
            if (s.layer != "钢筋") continue;
            for (const AcGePoint3d& p : s.points) {
                EXPECT_TRUE(InsideOutline(p, side)) << p.x << "," << p.y;
                lowestBar = std::max(lowestBar, top - p.y);
            }
            if (std::fabs(s.points[0].y - s.points[1].y) < 1e-6 && s.points[0].distanceTo(s.points[1]) > 1)
                rows.push_back(std::round((top - s.points[0].y) * 100) / 100);
        }
        EXPECT_NEAR(lowestBar, top - bottom - 5, 1e-6);
        // Each leader to a row's level points at that row drawn (a bar 2 row ending on the slope beyond
        // the other rows' mark, at its own place along it).
        std::vector<std::pair<AcGePoint3d, AcGePoint3d>> rowBars;
        for (const Seen& s : OfKind(BlockDrawn(("CM_" + n).c_str()), "polyline"))
            if (s.layer == "钢筋")
                for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
                    if (std::fabs(s.points[i].y - s.points[i + 1].y) < 1e-6) rowBars.push_back({s.points[i], s.points[i + 1]});
        for (const Seen& s : OfKind(BlockDrawn(("CM_" + n).c_str()), "leader")) {
            const AcGePoint3d tip = s.points.front();
            const double depth = std::round((top - tip.y) * 100) / 100;
            if (std::find(rows.begin(), rows.end(), depth) == rows.end()) continue;
            EXPECT_TRUE(std::any_of(rowBars.begin(), rowBars.end(), [&](const auto& bar) {
                return std::fabs(bar.first.y - tip.y) < 1e-6 && tip.x > std::min(bar.first.x, bar.second.x) &&
                       tip.x < std::max(bar.first.x, bar.second.x);
            })) << "a leader to the row " << depth << " at " << tip.x - side[0].x;
        }

        // The front section: its dots at the rows' levels and the bottom bar's, inside its outline.
        std::vector<AcGePoint3d> front;
        std::vector<double> levels;
        const std::vector<Seen> lm = OfKind(BlockDrawn(("LM_" + n).c_str()), "polyline");
        for (const Seen& s : lm)
            if (s.layer == "结构" && s.closed && s.points.size() == 4) front = s.points;
        ASSERT_EQ(front.size(), 4u);
        double frontTop = -1e300;
        for (const AcGePoint3d& p : front) frontTop = std::max(frontTop, p.y);
        for (const Seen& s : lm)
            if (s.layer == "钢筋" && s.closed && s.points.size() == 3) {
                const AcGePoint3d dot = s.points[0] + (s.points[1] - s.points[0]) / 2;
                EXPECT_TRUE(InsideOutline(dot, front));
                levels.push_back(std::round((frontTop - dot.y) * 100) / 100);
            }
        std::vector<double> expected = rows;
        expected.push_back(std::round((lowestBar) * 100) / 100);
        std::sort(expected.begin(), expected.end());
        std::sort(levels.begin(), levels.end());
        levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
        EXPECT_EQ(levels, expected);

        // Scheduled as drawn: two bars a row, and the middle bar of row 0 in the 50 thick wall.
        int scheduled = 0;
        for (const char* bar : {"1", "2", "3"})
            if (const std::optional<RebarBar> b = ReadRebarBar(bar)) scheduled += b->count;
        EXPECT_EQ(scheduled, 2 * static_cast<int>(rows.size()) + 1);
        const std::optional<RebarBar> n3 = ReadRebarBar("3");
        EXPECT_EQ(n3 ? n3->count : 0, k.anchored);
        EXPECT_EQ(BlockText("Corvane_Note").find("耳墙按桩柱式、肋板式桥台帽梁信息表绘制") != std::string::npos,
                  k.earWallSaid);
        if (!k.capRow) continue;

        // The back wall's sheet of the same abutment: its height where the two tables give it apart.
        Answers(choice);
        DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
        const std::string notes = BlockText("Corvane_Note");
        EXPECT_EQ(notes.find("本图按前者绘制") != std::string::npos, k.backWallSaid != nullptr) << notes;
        if (k.backWallSaid) {
            EXPECT_NE(notes.find(SheetRemark(k.backWallSaid)), std::string::npos) << notes;
        }
    }
}
