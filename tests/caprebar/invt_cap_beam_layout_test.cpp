// The inverted-T cap beam's bars from its row: the layout lists, the sections no beam has and the
// rows no drawing can take, the bent and short cage bars of the four offsets, the stirrup zones with
// the cantilevers kept inside the ends, the chamfer zones, the section's stirrups by leg count, the
// tie and the braces, and the concrete.
#include "caprebar/invt_cap_beam_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/encoding.h"
#include "tests/caprebar/cap_sheet_fixture.h"
#include "draw/rebar_data_table.h"
#include "rebarsheet/member_rebar_frame.h"

namespace {

// The demo's inverted-T cap (examples/demo-project.sql).
InvertedTCapBeamRebarRecord InvtCap() {
    InvertedTCapBeamRebarRecord r;
    r.Name = "1号墩帽梁(倒T)";
    r.B1 = 1150, r.W1 = 100, r.W2 = 200, r.W = 220, r.H1 = r.H3 = 120, r.H2 = 60, r.H4 = 90, r.B2 = 100, r.H5 = 50;
    r.S = 25, r.T = 30, r.D1 = r.D2 = 20, r.C = 600, r.D = r.E = 120, r.A = 275;
    r.TopCover = r.BottomCover = r.SideCover = 5;
    r.LowestSideBar = 15, r.SideBarPitch = 15;
    r.SpanPitch = r.CantileverPitch = 15, r.DensePitch = r.ColumnTopPitch = 10;
    r.TopCageDiameter = r.BottomCageDiameter = 28, r.TopOtherDiameter = r.BottomOtherDiameter = 20;
    r.SideBarDiameter = r.StirrupDiameter = 12;
    r.SideBars = 5, r.Legs = 5, r.OuterDense = r.InnerDense = 5, r.Cages = 2;
    r.ColumnShape = "圆形";
    r.TopLeftBars = "4*12.5", r.TopMiddleBars = "6*15", r.TopRightBars = "4*12.5", r.BottomBars = "5+12*15+5";
    r.SideBarGrade = "Ⅰ级", r.StirrupGrade = "Ⅱ级";
    r.BentBars = "25@-60,60,-60,60/3,2\r\n25@-90,90,-90,90/2,3";
    r.ShortBars = "25@-30/4,3|25@30/4,3\r\n25@-30/4,3|25@30/4,3";
    return r;
}

InvtCapBeamLayout Layout(const InvertedTCapBeamRebarRecord& r) {
    const InvtCapBeamLayoutResult result = ComputeInvtCapBeamLayout(r);
    EXPECT_FALSE(result.unreasonable);
    EXPECT_FALSE(result.refusal) << (result.refusal ? text::toUtf8(static_cast<LPCTSTR>(result.refusal->said + result.refusal->why)) : "");
    return result.layout ? *result.layout : InvtCapBeamLayout();
}

double RibbedCm(double d) { return GetRebarOuterDiameter(d, 1) * 0.1; }

void ExpectAt(AcGePoint3d p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(InvtCapBeamLayout, TheLayoutListsOfTheLedgesStemAndBottom) {
    InvertedTCapBeamRebarRecord r = InvtCap();
    r.TopMiddleBars = "5+3*12.5+5";
    const InvtCapBeamLayout c = Layout(r);
    EXPECT_EQ(c.topMiddle.spacings, (std::vector<double>{5, 12.5, 12.5, 12.5, 5}));
    EXPECT_EQ(c.topMiddle.Bars(), 6);
    EXPECT_EQ(c.topLeft.Bars(), 5);
    EXPECT_EQ(c.bottom.Bars(), 15);
}

TEST(InvtCapBeamLayout, SectionsNoBeamHasAndTheFlatUnderside) {
    struct Case {
        const char* name;
        void (*change)(InvertedTCapBeamRebarRecord&);
        bool unreasonable;
        double W2;  // after normalising
    };
    const Case cases[] = {
        {"a stem height without a stem", [](InvertedTCapBeamRebarRecord& r) { r.W1 = 0; }, true, 0},
        {"a bottom wider than the beam", [](InvertedTCapBeamRebarRecord& r) { r.W2 = 230; }, true, 0},
        // Each with its bottom bars under the cages' bars.
        {"no stem at all passes", [](InvertedTCapBeamRebarRecord& r) { r.W1 = 0, r.H2 = 0, r.BottomBars = "10+12*15"; }, false, 200},
        {"a narrower bottom without outer faces is flat",
         [](InvertedTCapBeamRebarRecord& r) { r.W2 = r.W - 10, r.H4 = 0, r.BottomBars = "15+12*15+15"; }, false, 220},
        {"the demo", [](InvertedTCapBeamRebarRecord&) {}, false, 200},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord r = InvtCap();
        k.change(r);
        const InvtCapBeamLayoutResult result = ComputeInvtCapBeamLayout(r);
        EXPECT_EQ(result.unreasonable, k.unreasonable);
        EXPECT_EQ(result.layout.has_value(), !k.unreasonable) << (result.refusal && result.refusal->field ? result.refusal->field : "");
        if (result.layout) {
            EXPECT_EQ(result.layout->row.W2, k.W2);
        }
    }
    // The flat underside: the outline's bottom as wide as the beam.
    InvertedTCapBeamRebarRecord r = InvtCap();
    r.W2 = 210, r.H4 = 0, r.BottomBars = "15+12*15+15";
    const std::array<AcGePoint3d, 10> o = InvtSectionOutline(Layout(r));
    ExpectAt(o[7], 220, -120);
    ExpectAt(o[8], 0, -120);
}

// The side bars the side cover inside the faces across, or on a flatter slope as far in as keeps
// them clear inside the stirrup's leg along it.
TEST(InvtCapBeamLayout, SideBarsStandInsideTheStirrups) {
    const struct {
        const char* what;
        double W;
        double t;
        double left;  // < 0: clear of the slope by the stirrup's inset and the bars' halves
    } cases[] = {
        {"over the slope", 220, 100, 5},
        {"on the demo's steep slope", 220, 45, 5 + 10 * (1 - 45.0 / 90)},
        {"on a slope 1000 across 90 high", 2200, 45, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        InvertedTCapBeamRebarRecord r = InvtCap();
        r.W = k.W;
        const InvtCapBeamLayout c = Layout(r);
        const std::array<double, 2> at = InvtSideBarPlaces(c, k.t);
        EXPECT_NEAR(at[0] + at[1], r.W, 1e-9);
        if (k.left >= 0) {
            EXPECT_NEAR(at[0], k.left, 1e-9);
            continue;
        }
        // Square to the left slope, from (0, 90) to ((W - W2) / 2, 0) over the underside.
        const double run = (r.W - r.W2) / 2, slope = std::hypot(run, 90.0);
        const double square = std::fabs(90 * at[0] + run * (k.t - 90)) / slope;
        EXPECT_GE(square, 5 - 1.0 - 0.6 + (RibbedCm(12) + GetRebarOuterDiameter(12, 0) * 0.1) / 2 - 1e-9);
    }
}

TEST(InvtCapBeamLayout, RowsNoDrawingCanTake) {
    const struct {
        void (*change)(InvertedTCapBeamRebarRecord&);
        const char* column;
    } cases[] = {
        {[](InvertedTCapBeamRebarRecord& r) { r.B1 = 0; }, "帽梁长度B1"},
        {[](InvertedTCapBeamRebarRecord& r) { r.E = 0; }, "立柱横桥向宽E"},
        {[](InvertedTCapBeamRebarRecord& r) { r.H5 = 120; }, "抹角高度H5"},
        {[](InvertedTCapBeamRebarRecord& r) { r.TopCover = 100, r.BottomCover = 80; }, "上缘保护层"},
        {[](InvertedTCapBeamRebarRecord& r) { r.Legs = 1; }, "箍筋肢数"},
        {[](InvertedTCapBeamRebarRecord& r) { r.Legs = 10; }, "箍筋肢数"},
        {[](InvertedTCapBeamRebarRecord& r) { r.CantileverPitch = 0; }, "悬臂箍筋间距"},
        // The side bars a bar's room over the bottom bars and under the lower ledge's top bars.
        {[](InvertedTCapBeamRebarRecord& r) { r.LowestSideBar = 7.5; }, "最下层水平分布钢筋中心至帽梁底距离"},
        {[](InvertedTCapBeamRebarRecord& r) { r.SideBars = 10; }, "根数"},
        {[](InvertedTCapBeamRebarRecord& r) { r.H3 = 80, r.H4 = 80; }, "根数"},
        {[](InvertedTCapBeamRebarRecord& r) { r.BottomOtherDiameter = 32; }, "下缘非骨架筋直径"},
        {[](InvertedTCapBeamRebarRecord& r) { r.BottomBars = "10+12*15"; }, "骨架片数"},
        {[](InvertedTCapBeamRebarRecord& r) { r.Cages = 0; }, "骨架片数"},
        // Both columns on the beam: the left one from its start, the right one short of its end.
        {[](InvertedTCapBeamRebarRecord& r) { r.A = -275; }, "左立柱距离A"},
        {[](InvertedTCapBeamRebarRecord& r) { r.A = 2750; }, "左立柱距离A"},
        {[](InvertedTCapBeamRebarRecord& r) { r.C = 6000; }, "立柱间距C"},
        {[](InvertedTCapBeamRebarRecord& r) { r.C = 0; }, "立柱间距C"},
        {[](InvertedTCapBeamRebarRecord& r) { r.TopMiddleBars = "6x15"; }, "上缘中部主筋布置方式"},
        {[](InvertedTCapBeamRebarRecord& r) { r.BentBars = "25@-60,60/2,2"; }, "骨架弯起钢筋位置"},
        {[](InvertedTCapBeamRebarRecord& r) { r.ShortBars = "25@-30,2,3"; }, "骨架短斜筋位置"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        InvertedTCapBeamRebarRecord r = InvtCap();
        k.change(r);
        const InvtCapBeamLayoutResult result = ComputeInvtCapBeamLayout(r);
        EXPECT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        ASSERT_NE(result.refusal->field, nullptr);
        EXPECT_STREQ(result.refusal->field, k.column);
    }
}

TEST(InvtCapBeamLayout, TheMainCageBarsAndTheRiseOfABentBar) {
    const InvtCapBeamLayout c = Layout(InvtCap());
    const CageFrame f = InvtCageFrame(c);
    const double Dt = RibbedCm(28), Db = RibbedCm(28), d = RibbedCm(25), a = std::atan(0.5);
    const auto n1 = TopMainBar(c.beam, f);
    ExpectAt(n1[0], 5, -120 + 50 + 10);
    ExpectAt(n1[1], 5, 55);
    ExpectAt(n1[2], 1145, 55);
    const double m = (Dt + Db) / 2;
    ExpectAt(f.q[0], m + 5, 50);
    ExpectAt(f.q[1], m + 5, -((m + 5) * std::tan(a) + 70 - 5 / std::cos(a)));
    ExpectAt(f.q[2], 100 - 5 / std::tan(a) + 5 / std::sin(a), -115);
    ExpectAt(f.q[5], 1150 - m - 5, 50);
    // rise(i, j) = Dc - (Dt + Db)/2 - (i + j - 3) d between the upper and the lower bends in the span.
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        BentBarLine line{25, {-60, 60, -60, 60}, i, i};
        const std::vector<AcGePoint3d> p = BentBarPoints(c.beam, f, line);
        ASSERT_EQ(p.size(), 10u);
        const double rise = 170 - (Dt + Db) / 2 - (2 * i - 3) * d;
        EXPECT_NEAR(p[3].y - p[4].y, rise, 1e-9);
        EXPECT_NEAR(p[4].x - p[3].x, rise, 1e-9);
        EXPECT_NEAR(p[3].y, 55 - (Dt + d) / 2 - (i - 2) * d, 1e-9);
    }
}

TEST(InvtCapBeamLayout, BentBarsWithBendsLeftOut) {
    const InvtCapBeamLayout c = Layout(InvtCap());
    const CageFrame f = InvtCageFrame(c);
    const double d = RibbedCm(25);
    const double rise = 170 - (RibbedCm(28) + RibbedCm(28)) / 2 - d, yi = 55 - (RibbedCm(28) + d) / 2;
    // The left column's bends absent: 10 d before the right column's left lower bend, its four
    // bends, the tail.
    const std::vector<AcGePoint3d> right = BentBarPoints(c.beam, f, {25, {0, 0, 60, 100}, 2, 2});
    ASSERT_EQ(right.size(), 6u);
    ExpectAt(right[1], 875 + 60 - rise, yi - rise);
    ExpectAt(right[0], 875 + 60 - rise - 10 * d, yi - rise);
    ExpectAt(right[2], 935, yi);
    ExpectAt(right[3], 975, yi);
    // The right tail runs up the right chamfer (the leg comes down over it).
    EXPECT_GT(right[5].y, right[4].y);
    // Only the left column's right bend absent: the bar ends 10 d right of its left upper bend.
    const std::vector<AcGePoint3d> left = BentBarPoints(c.beam, f, {25, {-60, 0, -60, 60}, 2, 2});
    ASSERT_EQ(left.size(), 4u);
    ExpectAt(left[2], 215, yi);
    ExpectAt(left[3], 215 + 10 * d, yi);
    // The left leg over the chamfer: its foot on N2's chamfer run moved in, the tail up the chamfer.
    const double a = std::atan(0.5);
    EXPECT_NEAR((left[0].y - left[1].y) / (left[1].x - left[0].x), std::tan(a), 1e-9);
    EXPECT_NEAR(left[1].distanceTo(left[0]), 10 * d, 1e-9);
}

TEST(InvtCapBeamLayout, ShortBarsEitherSideAndAstrideTheAxis) {
    const InvtCapBeamLayout c = Layout(InvtCap());
    const CageFrame f = InvtCageFrame(c);
    const double d = RibbedCm(25);
    const struct {
        int column;
        double x;
        std::size_t points;
        bool onChamfer;
    } cases[] = {
        {0, -30, 4, true},   // the left column's outer bar comes down over the left chamfer
        {0, 30, 4, false},
        {1, -30, 4, false},
        {1, 30, 4, true},
        {0, 0, 7, false},
        {1, 0, 7, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.column << " " << k.x);
        const std::vector<AcGePoint3d> p = ShortBarPoints(c.beam, f, k.column, {25, k.x, 2, 3});
        ASSERT_EQ(p.size(), k.points);
        if (k.points == 7) {
            ExpectAt(p[3], c.Axis(k.column), 55 - (RibbedCm(28) + d) / 2);
            EXPECT_NEAR(p[3].y - p[2].y, 0.879 * d, 1e-9);
            EXPECT_NEAR(p[3].x - p[2].x, 2.121 * d, 1e-9);
            EXPECT_NEAR(p[1].y, -120 + 5 + (d + RibbedCm(28)) / 2 + d, 1e-9);
            continue;
        }
        const bool sloped = std::fabs(p[3].y - p[2].y) > 1e-9;
        EXPECT_EQ(sloped, k.onChamfer);
    }
}

TEST(InvtCapBeamLayout, StirrupZonesKeepTheCantileversInside) {
    const struct {
        const char* name;
        void (*change)(InvertedTCapBeamRebarRecord&);
        int cantilever;  // a side
        double outermost;
    } cases[] = {
        // The column top's outermost 55 from the axis, five dense at 10: 275 - 55 - 50 = 170 to the end;
        // the outermost stirrup inside the main bars' end legs, 5 + 3 + (2.8 + 1.2)/2 = 10 in at
        // least (not through N1's leg at 5): ten at 15, the last 20 in.
        {"the demo: a last stirrup 20 in", [](InvertedTCapBeamRebarRecord&) {}, 10, 20},
        // 175: eleven, the last on the legs' keep.
        {"a last stirrup 10 in", [](InvertedTCapBeamRebarRecord& r) { r.A = 280, r.C = 590; }, 11, 10},
        // 174: one 9 in is left out, ten, the last at 24.
        {"one 9 in is left out", [](InvertedTCapBeamRebarRecord& r) { r.A = 279, r.C = 592; }, 10, 24},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord r = InvtCap();
        k.change(r);
        const InvtCapBeamLayout c = Layout(r);
        const std::vector<StirrupStation> s = InvtStirrupStations(c);
        int cantilevers[2] = {0, 0};
        double lo = 1e9, hi = -1e9;
        for (const StirrupStation& st : s) {
            if (st.zone == StirrupZone::Cantilever) ++cantilevers[st.index];
            lo = std::min(lo, st.x), hi = std::max(hi, st.x);
        }
        EXPECT_EQ(cantilevers[0], k.cantilever);
        EXPECT_EQ(cantilevers[1], k.cantilever);
        EXPECT_NEAR(lo, k.outermost, 1e-9);
        EXPECT_NEAR(r.B1 - hi, k.outermost, 1e-9);
    }
    // The demo's zones: 12 a column top, 5 + 10 outside, 5 inside, the middle's 770 - 380 = 390 at 15:
    // thirteen from each end, meeting at mid-span.
    const InvtCapBeamLayout c = Layout(InvtCap());
    const std::vector<StirrupStation> s = InvtStirrupStations(c);
    EXPECT_EQ(s.size(), 24u + 30u + 10u + 25u);
    const InvtStirrupSplit split = SplitInvtStirrups(c, s);
    // Those less than 100 from an end: 20, 35, ..., 95 on each side.
    EXPECT_EQ(split.chamfer, 12);
    EXPECT_EQ(split.full, static_cast<int>(s.size()) - 12);
    EXPECT_GT(split.meanHeight, 0);
    EXPECT_LT(split.meanHeight, c.Dc);
}

TEST(InvtCapBeamLayout, ABeamWithoutChamferHasNoChamferZone) {
    for (auto change : {+[](InvertedTCapBeamRebarRecord& r) { r.B2 = 0; }, +[](InvertedTCapBeamRebarRecord& r) { r.H5 = 0; }}) {
        InvertedTCapBeamRebarRecord r = InvtCap();
        change(r);
        // Square ends bring the outer bent bar's legs down nearer the ends: its bends nearer the axes.
        r.BentBars = "25@-60,60,-60,60/3,2\r\n25@-80,80,-80,80/2,3";
        const InvtCapBeamLayout c = Layout(r);
        EXPECT_FALSE(c.chamfered);
        const CageFrame f = InvtCageFrame(c);
        // N2 turns square at the bottom cover.
        ExpectAt(f.q[1], f.q[0].x, -115);
        ExpectAt(f.q[2], f.q[0].x, -115);
        const InvtStirrupSplit split = SplitInvtStirrups(c, InvtStirrupStations(c));
        EXPECT_EQ(split.chamfer, 0);
        EXPECT_EQ(split.meanHeight, 0);
        for (const BentBarLine& line : c.bent)
            for (const AcGePoint3d& p : BentBarPoints(c.beam, f, line)) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_NEAR(c.volume, 31500 * 1150 * 1e-6, 1e-9);
    }
}

TEST(InvtCapBeamLayout, TheSectionsStirrupsByLegCount) {
    const struct {
        int legs;
        std::size_t inner;
        bool tie;
    } cases[] = {{2, 0, false}, {3, 0, true}, {4, 1, false}, {5, 1, true}, {6, 2, false},
                 {7, 2, true},  {8, 3, false}, {9, 3, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.legs);
        InvertedTCapBeamRebarRecord r = InvtCap();
        r.Legs = static_cast<short>(k.legs);
        const InvtSectionStirrups s = InvtStirrups(Layout(r), 0);
        EXPECT_EQ(s.inner.size(), k.inner);
        EXPECT_EQ(s.tie.has_value(), k.tie);
    }
    // Eight legs: the middle one first, astride the stem's middle, then the left and the right.
    {
        InvertedTCapBeamRebarRecord r = InvtCap();
        r.Legs = 8;
        const InvtSectionStirrups s = InvtStirrups(Layout(r), 0);
        ASSERT_EQ(s.inner.size(), 3u);
        EXPECT_NEAR(s.inner[0][0].x + s.inner[0][1].x, 220, 1e-9);
        EXPECT_LT(s.inner[1][1].x, 110);
        EXPECT_GT(s.inner[2][0].x, 110);
        EXPECT_NEAR(s.inner[1][0].x + s.inner[2][1].x, 220, 1e-9);
        for (const auto& k : s.inner) EXPECT_LT(k[0].x, k[1].x);  // each from its top-left corner
    }
    // The demo's: the outer stirrup's corners and ends, the inner stirrup on the stem, the tie at the
    // middle bars.
    const InvtCapBeamLayout c = Layout(InvtCap());
    const InvtSectionStirrups s = InvtStirrups(c, 0);
    const double out = 5 - 1.0 - 0.6, stem = 5 - 1.4 - 0.6, bottom = -120 + 5 - (2.8 + 1.2) / 2;
    ExpectAt(s.outer[1], out, -out);
    EXPECT_NEAR(s.outer[2].x, out, 1e-9);
    EXPECT_NEAR(s.outer[3].y, bottom, 1e-9);
    EXPECT_NEAR(s.outer[4].y, bottom, 1e-9);
    ExpectAt(s.outer[6], 220 - out, -out);
    ExpectAt(s.outer[0], 60 + stem + 10, -out);
    ExpectAt(s.outer[7], 160 - stem - 10, -out);
    ASSERT_EQ(s.inner.size(), 1u);
    ExpectAt(s.inner[0][0], 60 + stem, 60 - stem);
    ExpectAt(s.inner[0][2], 160 - stem, bottom);
    ASSERT_TRUE(s.tie);
    ExpectAt((*s.tie)[0], 160 - (2 + 5 + 45), 60 - stem);
    ExpectAt((*s.tie)[1], 220 - (10 + 7 + 95), -115 - 2);
    // Raised for the chamfer zones: the bottom runs lifted, the tops kept.
    const InvtSectionStirrups raised = InvtStirrups(c, 20);
    EXPECT_NEAR(raised.outer[3].y, bottom + 20, 1e-9);
    EXPECT_NEAR(raised.inner[0][3].y, bottom + 20, 1e-9);
    EXPECT_NEAR(raised.inner[0][0].y, 60 - stem, 1e-9);
    EXPECT_NEAR((*raised.tie)[1].y, -117 + 20, 1e-9);
    // The braces from the lowest side bar up to the opposite stem corner.
    EXPECT_NEAR(s.braces[0][0].y, -105, 1e-9);
    EXPECT_NEAR(s.braces[0][1].x, 160 - stem, 1e-9);
    EXPECT_NEAR(s.braces[1][1].x, 60 + stem, 1e-9);
}

TEST(InvtCapBeamLayout, TheOuterStirrupsOpenEnds) {
    const double s = 5 - 1.0 - 0.6;
    const struct {
        const char* name;
        double H1, H2, H3;
        double start, end;  // right of corner 1, left of corner 6; -1 not looked at
    } cases[] = {
        {"a stem over ledges of one height", 120, 60, 120, -1, -1},
        {"a stem flush with the right ledge", 120, 30, 150, 60 + 10, 160 - s - 2.5},
        {"a left ledge over the rest", 120, -20, 100, 60 - s - 2.5, 160 + 10},
        {"no stem, the left ledge higher", 120, 0, 110, 160 - s - 2.5, 60 + 10},
        {"no stem, ledges of one height", 120, 0, 120, 0, 220 - 2 * s},
        {"no stem, the right ledge higher", 110, 0, 120, 160 + 10, 60 - s - 2.5},
        // A ledge higher than the stem's top: its end stops short of the stem's face, never running on
        // over the stem in the air.
        {"a right ledge over the stem", 120, 60, 240, -1, 60 - s - 2.5},
        {"a left ledge over the stem, the right one under it", 120, -20, 95, 60 - s - 2.5, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        InvertedTCapBeamRebarRecord r = InvtCap();
        r.H1 = k.H1, r.H2 = k.H2, r.H3 = k.H3;
        const InvtSectionStirrups st = InvtStirrups(Layout(r), 0);
        if (k.start >= 0) {
            EXPECT_NEAR(st.outer[0].x - st.outer[1].x, k.start, 1e-9);
        }
        if (k.end >= 0) {
            EXPECT_NEAR(st.outer[6].x - st.outer[7].x, k.end, 1e-9);
        }
    }
}

TEST(InvtCapBeamLayout, ClosedStirrupRecordsOverlapAtTheTopLeftCorner) {
    const std::array<AcGePoint3d, 4> k = {XY(0, 0), XY(50, 0), XY(50, -100), XY(0, -100)};
    for (const auto& [cm, delta] : {std::pair{0.8, 5.0}, std::pair{1.0, 9.0}, std::pair{1.2, 9.0}}) {
        const std::vector<AcGePoint3d> p = ClosedStirrupRecord(k, cm);
        ASSERT_EQ(p.size(), 5u);
        ExpectAt(p[0], -delta, 0);
        ExpectAt(p[4], 0, delta);
        ExpectAt(p[2], 50, -100);
    }
}

TEST(InvtCapBeamLayout, TheConcreteIsThePrismLessTwoWedges) {
    // The section: stem 100 × 60, the flange 220 × 30 over a sloped foot (200 + 220)/2 × 90: 31500.
    // A wedge: 2 ∫0..50 (50 - t)(200 + 20 t / 90) dt = 2 (250000 + 20/90 × 125000/6).
    const double wedge = 2 * (250000 + 20.0 / 90 * 125000 / 6);
    EXPECT_NEAR(InvtCapBeamVolume(InvtCap()), (31500.0 * 1150 - 2 * wedge) * 1e-6, 1e-6);
    // A chamfer higher than the outer faces: the wedge takes the full width above H4.
    InvertedTCapBeamRebarRecord r = InvtCap();
    r.W2 = r.W, r.H5 = 100;
    const double section = 220.0 * 120 + 100 * 60;
    EXPECT_NEAR(InvtCapBeamVolume(r), (section * 1150 - 2 * 100 * 100 / 2.0 * 220) * 1e-6, 1e-6);
}

}  // namespace

// The inverted T as the T cap: a deeper stem whose cage no bend keeps in asks the beam's field that
// draws, and that value draws.
TEST(InvtCapBeamLayout, ACageNoBendKeepsInAsksTheBeamsFieldThatDraws) {
    using R = InvertedTCapBeamRebarRecord;
    for (const double h : {240.0, 1200.0}) {
        R r = InvtCap();
        r.H1 = h;
        SCOPED_TRACE(h);
        const InvtCapBeamLayoutResult refused = ComputeInvtCapBeamLayout(r);
        ASSERT_FALSE(refused.layout);
        ASSERT_TRUE(refused.refusal);
        const std::string said = static_cast<LPCTSTR>(refused.refusal->said);
        const AskedValue asked = AskedValueOf(said);
        bool applied = false;
        for (double R::*m : {&R::H1, &R::B1, &R::A, &R::C})
            if (asked.label == rows::LabelOf(m)) r.*m = asked.value, applied = true;
        ASSERT_TRUE(applied) << text::toUtf8(said);
        const InvtCapBeamLayoutResult drawn = ComputeInvtCapBeamLayout(r);
        EXPECT_TRUE(drawn.layout) << text::toUtf8(said) << "\n  then: " << text::toUtf8(static_cast<LPCTSTR>(drawn.refusal ? drawn.refusal->said : CString()));
    }
}

// A main bars' list wider than the stem, a ledge or the bottom it lies in is refused naming the list,
// with the width that holds it as the alternative, and that width, applied, draws.
TEST(InvtCapBeamLayout, AListPastItsWidthAsksTheWidthThatHoldsIt) {
    using R = InvertedTCapBeamRebarRecord;
    const struct {
        double R::*field;
        double value;
        const char* list;
    } cases[] = {
        {&R::W1, 50, "上缘中部主筋布置方式"},
        {&R::W1, 1, "上缘中部主筋布置方式"},
        {&R::W1, 200, "上缘左侧主筋布置方式"},  // the ledges left no room
        {&R::W2, 100, "下缘主筋布置方式"},
    };
    for (const auto& k : cases) {
        R r = InvtCap();
        r.*k.field = k.value;
        SCOPED_TRACE(text::toUtf8(rows::LabelOf(k.field)) + " " + std::to_string(k.value));
        const InvtCapBeamLayoutResult refused = ComputeInvtCapBeamLayout(r);
        ASSERT_FALSE(refused.layout);
        ASSERT_TRUE(refused.refusal);
        EXPECT_STREQ(refused.refusal->field, k.list);
        const std::string said = static_cast<LPCTSTR>(refused.refusal->said);
        const AskedValue asked = AskedValueOf(said);
        bool applied = false;
        for (double R::*m : {&R::W1, &R::W, &R::W2})
            if (asked.label == rows::LabelOf(m)) r.*m = asked.value, applied = true;
        ASSERT_TRUE(applied) << text::toUtf8(said);
        const InvtCapBeamLayoutResult drawn = ComputeInvtCapBeamLayout(r);
        EXPECT_TRUE(drawn.layout) << text::toUtf8(said) << "\n  then: " << text::toUtf8(static_cast<LPCTSTR>(drawn.refusal ? drawn.refusal->said : CString()));
    }
}
