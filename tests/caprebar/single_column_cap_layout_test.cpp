// The single-column cap beam's bars from its row: the derived heights and slopes, the outline, the
// rows no drawing can take, N1's and N2's legs, the bent and short bars (stacking, bends reaching the
// end segment, peaks), the stirrup zones with their height groups and the arms' rounding, the plan's
// leader rows, the section's loops and their types, and the concrete.
#include "caprebar/single_column_cap_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/encoding.h"
#include "tests/caprebar/cap_sheet_fixture.h"
#include "draw/rebar_data_table.h"
#include "rebar/cut_length.h"

namespace {

// The demo's single-column cap: arms 150 + 350 each way, 180 high at the axis, 100 at the ends, 200
// wide, the top falling 2 % to both ends, the bottom level; a rectangular column 150 × 150; covers
// 5, e 5; cages ABBA of 28; four 12 side bars; 12 stirrups of four legs at 10, 10 (four) and 15.
SingleColumnCapBeamRecord SingleCap() {
    SingleColumnCapBeamRecord r;
    r.Name = "单柱墩帽梁";
    r.B1 = 150, r.B2 = 350, r.B3 = 350, r.B4 = 150, r.H1 = 180, r.H2 = 100, r.C = 200;
    r.i1 = 2, r.i2 = -2, r.i3 = 0;
    r.ColumnShape = "矩形", r.ColumnAlong = 150, r.ColumnAcross = 150;
    r.TopCover = r.BottomCover = r.SideCover = 5;
    r.TopBarDiameter = r.BottomBarDiameter = 28;
    r.LowestSideBar = 20, r.SideBarPitch = 30, r.SideBars = 4, r.SideBarDiameter = 12;
    r.Legs = 4, r.StirrupDiameter = 12, r.ArmPitch = 15, r.DensePitch = 10, r.ColumnTopPitch = 10, r.Dense = 4;
    r.EndDistance = 5;
    r.Cages = "ABBA";
    r.SideBarGrade = "Ⅰ级", r.StirrupGrade = "Ⅱ级";
    r.BentA = "25@-100,100/3,2\r\n25@-155,155/2,3";
    r.BentB = "25@-130,130/2,2";
    r.ShortA = "25@0/4,2";
    return r;
}

SingleColumnCapLayout SingleLayout(const SingleColumnCapBeamRecord& r) {
    const SingleColumnCapLayoutResult result = ComputeSingleColumnCapLayout(r);
    EXPECT_FALSE(result.refusal) << (result.refusal ? text::toUtf8(static_cast<LPCTSTR>(result.refusal->said + result.refusal->why)) : "");
    return result.layout ? *result.layout : SingleColumnCapLayout();
}

double RibbedOuter(double d) { return GetRebarOuterDiameter(d, 1) * 0.1; }

TEST(SingleColumnCapLayout, DerivedGeometry) {
    struct Case {
        const char* name;
        void (*change)(SingleColumnCapBeamRecord&);
        double H2, HR, sL, sR, yb;
    };
    const Case cases[] = {
        {"the demo cap", [](SingleColumnCapBeamRecord&) {}, 100, 100, -70.0 / 150, 70.0 / 150, -170},
        // No left end segment: the left end's height follows the slopes, the bottom runs on at i3.
        // The left end's height stands for the right end's too.
        // (without an end segment the outer bent bar's bends nearer the axis, its tails inside the ends)
        {"B1 = 0", [](SingleColumnCapBeamRecord& r) { r.B1 = 0, r.i3 = 1, r.BentA = "25@-100,100/3,2\r\n25@-130,130/2,3"; },
         180 + (0.01 - 0.02) * 350,
         180 + (0.01 - 0.02) * 350, 0.01, (500 * -0.02 + 180 - (180 + (0.01 - 0.02) * 350) - 0.01 * 350) / 150, -173},
        {"B4 = 0", [](SingleColumnCapBeamRecord& r) { r.B4 = 0, r.i3 = 1, r.BentA = "25@-100,100/3,2\r\n25@-130,130/2,3"; },
         100, 180 - (0.01 + 0.02) * 350,
         (500 * 0.02 + 100 - 180 - 0.01 * 350) / 150, 0.01, -170},
        {"flat, no end segments: a rectangle",
         [](SingleColumnCapBeamRecord& r) {
             r.B1 = r.B4 = 0, r.i1 = r.i2 = 0, r.BentA = "25@-100,100/3,2\r\n25@-130,130/2,3";
         },
         180, 180, 0, 0, -180},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SingleColumnCapBeamRecord r = SingleCap();
        k.change(r);
        const SingleColumnCapLayout c = SingleLayout(r);
        EXPECT_NEAR(c.H2, k.H2, 1e-9);
        EXPECT_NEAR(c.HR, k.HR, 1e-9);
        EXPECT_NEAR(c.sL, k.sL, 1e-12);
        EXPECT_NEAR(c.sR, k.sR, 1e-12);
        EXPECT_NEAR(c.yb(), k.yb, 1e-9);
        // The outline closes on itself: the end segments meet the sloped bottom where it ends.
        const auto p = c.Outline();
        EXPECT_NEAR(c.Bottom(c.B1), p[6].y, 1e-9);
        EXPECT_NEAR(c.Bottom(c.xE()), p[3].y, 1e-9);
        EXPECT_NEAR(p[0].y - p[7].y, c.H2, 1e-9);
        EXPECT_NEAR(p[2].y - p[3].y, c.HR, 1e-9);
    }
    // The flat cap without end segments is a rectangle 700 by 180.
    SingleColumnCapBeamRecord r = SingleCap();
    r.B1 = r.B4 = 0, r.i1 = r.i2 = r.i3 = 0, r.BentA = "25@-100,100/3,2\r\n25@-130,130/2,3";
    const auto p = SingleLayout(r).Outline();
    for (int i : {0, 1, 2}) EXPECT_EQ(p[i].y, 0);
    for (int i : {3, 4, 5, 6, 7}) EXPECT_EQ(p[i].y, -180);
    EXPECT_EQ(p[2].x, 700);
    EXPECT_DOUBLE_EQ(SingleLayout(r).volume, 200 * 180 * 700 * 1e-6);
    // The demo cap: the elevation's area times the width.
    const double area = (100 + 173) / 2.0 * 150 * 2 + (173 + 180) / 2.0 * 350 * 2;
    EXPECT_NEAR(SingleLayout(SingleCap()).volume, area * 200 * 1e-6, 1e-12);
}

TEST(SingleColumnCapLayout, RowsNoDrawingCanTake) {
    const struct {
        void (*change)(SingleColumnCapBeamRecord&);
        const char* column;
    } cases[] = {
        {[](SingleColumnCapBeamRecord& r) { r.Cages = "A"; }, "骨架布置方式"},
        {[](SingleColumnCapBeamRecord& r) { r.Cages = "ABEA"; }, "骨架布置方式"},
        {[](SingleColumnCapBeamRecord& r) { r.Cages = "NULL"; }, "骨架布置方式"},
        {[](SingleColumnCapBeamRecord& r) { r.Legs = 1; }, "箍筋肢数"},
        {[](SingleColumnCapBeamRecord& r) { r.ColumnTopPitch = 0; }, "柱顶箍筋间距"},
        {[](SingleColumnCapBeamRecord& r) { r.DensePitch = -10; }, "箍筋加密间距"},
        {[](SingleColumnCapBeamRecord& r) { r.ArmPitch = 0; }, "悬臂箍筋间距"},
        {[](SingleColumnCapBeamRecord& r) { r.ArmPitch = 1e-6; }, "悬臂箍筋间距"},  // billions of stirrups
        {[](SingleColumnCapBeamRecord& r) { r.C = 0; }, "帽梁宽度C"},
        {[](SingleColumnCapBeamRecord& r) { r.ColumnAcross = 0; }, "立柱横桥向宽W"},
        {[](SingleColumnCapBeamRecord& r) { r.BentA = "25@-100/2,2"; }, "骨架A弯起钢筋位置"},
        {[](SingleColumnCapBeamRecord& r) { r.ShortA = "25@0/2"; }, "骨架A短斜筋位置"},
        // Stirrups round the main bars outside the concrete, past the beam's end or through its end cover.
        {[](SingleColumnCapBeamRecord& r) { r.TopCover = 1; }, "上缘保护层"},
        {[](SingleColumnCapBeamRecord& r) { r.SideCover = 0.5; }, "边缘保护层"},
        {[](SingleColumnCapBeamRecord& r) { r.EndDistance = 0.5; }, "最外侧箍筋到梁端距离"},
        // The stirrups keep their cover, the side bars' ends past N1's legs do not.
        {[](SingleColumnCapBeamRecord& r) { r.EndDistance = 2.5; }, "最外侧箍筋到梁端距离"},
        {[](SingleColumnCapBeamRecord& r) { r.Dense = 60; }, "中柱两侧箍筋加密个数"},
        // The side bars past the top bars at the axis; the cages closer than a bar run across the width.
        {[](SingleColumnCapBeamRecord& r) { r.H1 = 90; }, "根数"},
        {[](SingleColumnCapBeamRecord& r) { r.LowestSideBar = 8; }, "最下层水平分布钢筋中心至帽梁底距离"},
        {[](SingleColumnCapBeamRecord& r) { r.C = 24; }, "帽梁宽度C"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        SingleColumnCapBeamRecord r = SingleCap();
        k.change(r);
        const SingleColumnCapLayoutResult result = ComputeSingleColumnCapLayout(r);
        EXPECT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        ASSERT_NE(result.refusal->field, nullptr);
        EXPECT_STREQ(result.refusal->field, k.column);
    }
    // A type that does not stand in the arrangement is not read: C's text may be anything.
    SingleColumnCapBeamRecord r = SingleCap();
    r.BentC = "nonsense";
    const SingleColumnCapLayout c = SingleLayout(r);
    EXPECT_EQ(c.types[0].cages, 2);
    EXPECT_EQ(c.types[1].cages, 2);
    EXPECT_EQ(c.types[2].cages, 0);
    EXPECT_EQ(c.types[3].cages, 0);
    EXPECT_EQ(c.n, 4);
}

TEST(SingleColumnCapLayout, MainBarLegs) {
    // e ≤ B1: N1's left leg ends 10 above the end segment at e; e > B1: above the sloped bottom.
    const struct {
        double B1, e;
        bool onEndSegment;
    } cases[] = {{150, 5, true}, {150, 150, true}, {20, 30, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.e);
        SingleColumnCapBeamRecord r = SingleCap();
        r.B1 = k.B1, r.B2 = 500 - k.B1, r.EndDistance = k.e, r.i3 = 1;
        const SingleColumnCapLayout c = SingleLayout(r);
        const auto n1 = SingleColumnTopBar(c);
        EXPECT_EQ(n1[0].x, k.e);
        const double bottom = k.onEndSegment ? -c.H2 + c.sL * k.e : c.yb() + c.i3 * (k.e - c.xA());
        EXPECT_NEAR(n1[0].y, bottom + 10, 1e-9);
        EXPECT_NEAR(n1[1].y, c.i1 * k.e - 5, 1e-9);
        EXPECT_NEAR(n1[2].y, c.yA() - 5, 1e-12);
        // N2's leg g further in, 10 under the top; its run along the bottom cover at the axis.
        const auto n2 = SingleColumnBottomBar(c);
        EXPECT_NEAR(n2[0].x, k.e + c.g, 1e-12);
        EXPECT_NEAR(n2[0].y, c.Top(k.e + c.g) - 10, 1e-9);
        EXPECT_NEAR(n2[3].y, c.yb() + 5, 1e-12);
        if (!k.onEndSegment) {
            EXPECT_EQ(n2[1], n2[2]);
        } else {
            EXPECT_NEAR(n2[2].y, c.yb() + 5 + c.i3 * (n2[2].x - c.xA()), 1e-9);  // on the bottom's cover
        }
    }
}

TEST(SingleColumnCapLayout, CageBars) {
    SingleColumnCapBeamRecord r = SingleCap();
    r.BentA = "25@-100,100/1,3\r\n\r\n20@-90,90/2,2\r\n";  // an empty line and a trailing "\r\n"
    // Under the bent bars' runs (layers 1 and 2), the peak and the short bars in a layer of their own.
    r.ShortA = "25@0/3,2|25@-60/3,2|25@60/3,2\r\n25@-30/1,1";  // the second line is not read
    const SingleColumnCapLayout c = SingleLayout(r);
    const SingleColumnCageType& a = c.types[0];
    ASSERT_EQ(a.bent.size(), 2u);
    ASSERT_EQ(a.shortBars.size(), 3u);
    EXPECT_EQ(a.topLayers, 3);
    const auto first = SingleColumnBentBar(c, a, 0), second = SingleColumnBentBar(c, a, 1);
    ASSERT_EQ(first.size(), 7u);
    // The second (layer 2) lies the two halves of the outer diameters under the first (layer 1).
    EXPECT_NEAR(first[3].y - second[3].y, (RibbedOuter(25) + RibbedOuter(20)) / 2, 1e-12);
    EXPECT_NEAR(first[3].y, c.yA() - 5 - (c.oT + RibbedOuter(25)) / 2, 1e-12);
    // Down at 45° onto its run over the second's (layer 3 from the bottom, the second bent further in
    // under it), tails of 10 outer diameters.
    EXPECT_NEAR(first[2].x - first[1].x, first[2].y - first[1].y, 1e-9);
    EXPECT_NEAR(first[1].y, c.yb() + 5 + (c.oB + RibbedOuter(25)) / 2 + RibbedOuter(20), 1e-9);
    EXPECT_NEAR(first[1].x - first[0].x, 10 * RibbedOuter(25), 1e-9);
    EXPECT_NEAR(first[5].x - first[4].x, first[4].y - first[5].y, 1e-9);
    const std::size_t sizes[] = {7, 4, 4};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(SingleColumnShortBar(c, a, i).size(), sizes[i]);
    const auto peak = SingleColumnShortBar(c, a, 0);
    EXPECT_EQ(peak[3].x, c.xA());
    EXPECT_NEAR(peak[4].x - peak[2].x, 2 * 3 * RibbedOuter(25) * std::sin(0.785398163397), 1e-12);

    // A bend far enough out reaches the left end segment: its lower bend on that segment's cover
    // line, its tail along the segment.
    r = SingleCap();
    r.BentA = "25@-300,300/2,2";
    const SingleColumnCapLayout far = SingleLayout(r);
    const auto bar = SingleColumnBentBar(far, far.types[0], 0);
    const double off = 5 + (far.oB + RibbedOuter(25)) / 2;
    EXPECT_LT(bar[1].x, far.B1);
    EXPECT_NEAR(bar[1].y, -far.H2 + far.sL * bar[1].x + off * std::sqrt(1 + far.sL * far.sL), 1e-9);
    EXPECT_NEAR((bar[1].y - bar[0].y) / (bar[1].x - bar[0].x), far.sL, 1e-9);
    EXPECT_NEAR(bar[2].x - bar[1].x, bar[2].y - bar[1].y, 1e-9);
    EXPECT_GT(bar[5].x, far.xA() + far.B3);
    EXPECT_NEAR((bar[6].y - bar[5].y) / (bar[6].x - bar[5].x), far.sR, 1e-9);
}

TEST(SingleColumnCapLayout, StirrupZonesAndGroups) {
    struct Case {
        const char* name;
        double W, sP;
        int dense;
        int columnTop, half;
    };
    const Case cases[] = {{"W 180, sP 10", 180, 10, 4, 19, 9},
                          {"W 150, sP 30: an odd count", 150, 30, 4, 6, 2},
                          {"W < sP: one stirrup at the axis", 8, 10, 4, 1, 0},
                          {"no dense stirrups", 150, 10, 0, 16, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SingleColumnCapBeamRecord r = SingleCap();
        r.ColumnAcross = k.W, r.ColumnTopPitch = k.sP, r.Dense = static_cast<short>(k.dense), r.i3 = 5;
        const SingleColumnCapLayout c = SingleLayout(r);
        const SingleColumnStirrupZones z = SingleColumnZones(c);
        EXPECT_EQ(z.half, k.half);
        const std::vector<SingleColumnStirrup> all = SingleColumnStirrups(c);
        int columnTop = 0, dense = 0;
        for (const SingleColumnStirrup& s : all) {
            if (s.zone == SingleColumnZone::LeftDense || s.zone == SingleColumnZone::RightDense) ++dense;
            if (s.zone != SingleColumnZone::ColumnTop) continue;
            ++columnTop;
            EXPECT_EQ(s.group, s.k <= k.half ? LeftSlope : RightSlope) << s.k;
            // The bottom on the sloped bottom at (k - half) sP from the axis.
            const double u = (s.k - k.half) * k.sP;
            EXPECT_NEAR(s.bottom.y, c.yb() + 0.05 * u + 5 - (c.oG + c.oB) / 2, 1e-9);
            EXPECT_NEAR(s.x, c.xA() - z.zP + s.k * k.sP, 1e-12);
        }
        EXPECT_EQ(columnTop, k.columnTop);
        EXPECT_EQ(dense, 2 * k.dense);
        if (k.W == 8) {
            EXPECT_EQ(all[0].x, c.xA());
        }
        // The arms' end stirrups at e + g from the ends; the arms fill the rest at sA.
        EXPECT_NEAR(all.back().x, c.xE() - c.e - c.g, 1e-12);
    }
    // W 150, sP 30: at 75, 45, 15 left and 15, 45, 75 right of the axis; the right ones' tops on
    // the right arm's top at 30, 60 and 90.
    SingleColumnCapBeamRecord r = SingleCap();
    r.ColumnAcross = 150, r.ColumnTopPitch = 30;
    const SingleColumnCapLayout c = SingleLayout(r);
    const double xs[] = {-75, -45, -15, 15, 45, 75}, tops[] = {-75, -45, -15, 30, 60, 90};
    const std::vector<SingleColumnStirrup> all = SingleColumnStirrups(c);
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(all[k].x - c.xA(), xs[k], 1e-12);
        EXPECT_NEAR(all[k].top.y, c.Top(c.xA() + tops[k]) - 5 + (c.oG + c.oT) / 2, 1e-12);
    }
}

TEST(SingleColumnCapLayout, ArmCountsRoundHalfDown) {
    EXPECT_EQ(ArmStirrupCount(22.5, 15), 1);   // 1.5
    EXPECT_EQ(ArmStirrupCount(22.65, 15), 2);  // 1.51
    EXPECT_EQ(ArmStirrupCount(30, 15), 2);
    EXPECT_EQ(ArmStirrupCount(7.4, 15), 0);
}

TEST(SingleColumnCapLayout, GroupsAtTheEndsAndTheirHeights) {
    const SingleColumnCapLayout c = SingleLayout(SingleCap());
    const std::vector<SingleColumnStirrup> all = SingleColumnStirrups(c);
    for (const SingleColumnStirrup& s : all) {
        if (s.zone == SingleColumnZone::LeftArm) {
            EXPECT_EQ(s.group, s.x <= c.B1 ? LeftEnd : LeftSlope) << s.x;
        }
        if (s.zone == SingleColumnZone::RightArm) {
            EXPECT_EQ(s.group, c.xE() - s.x <= c.B4 ? RightEnd : RightSlope);
        }
        // An end stirrup stands on the end segment's cover, lowered by the bars' halves across it.
        if (s.group == LeftEnd) {
            const double across = std::sqrt(1 + c.sL * c.sL);
            EXPECT_NEAR(s.bottom.y, -c.H2 + c.sL * s.x + 5 * across - across * (c.oG + c.oB) / 2, 1e-9);
        }
    }
    const StirrupGroupSums sums = SumStirrupGroups(all);
    for (int g = 0; g < 4; ++g) EXPECT_GT(sums.count[g], 0) << g;
    EXPECT_EQ(sums.count[LeftEnd], sums.count[RightEnd]);
    EXPECT_NEAR(sums.Average(LeftEnd), sums.Average(RightEnd), 1e-9);
    EXPECT_EQ(sums.Average(LeftEnd) < sums.Average(LeftSlope), true);
}

TEST(SingleColumnCapLayout, LeaderRows) {
    const struct {
        const char* cages;
        double i2;
        int rows[4];  // left slope, right slope, left end, right end
    } cases[] = {{"AABBAA", -2, {3, 4, 0, 1}},  // 5 × 0.6 is 3, not one less
                 {"ABBA", -2, {1, 2, 0, 0}},
                 {"AABBAA", 2, {3, 3, 0, 1}}};  // equal slopes: the right slope in the left slope's row
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cages);
        SingleColumnCapBeamRecord r = SingleCap();
        r.Cages = k.cages, r.i2 = k.i2;
        const SingleColumnCapLayout c = SingleLayout(r);
        for (int g = 0; g < 4; ++g) EXPECT_EQ(LeaderRow(c, static_cast<StirrupGroup>(g)), k.rows[g]) << g;
    }
}

TEST(SingleColumnCapLayout, SectionLoopsAndTypes) {
    const struct {
        int legs;
        std::size_t loops;
        bool tie;
        std::vector<int> typeCounts;
    } cases[] = {{4, 2, false, {2}}, {3, 1, true, {1}}, {2, 1, false, {1}}, {5, 2, true, {2}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.legs);
        SingleColumnCapBeamRecord r = SingleCap();
        r.Legs = static_cast<short>(k.legs);
        const SingleColumnCapLayout c = SingleLayout(r);
        const SingleColumnSection s = SingleColumnSectionStirrups(c);
        EXPECT_EQ(s.loops.size(), k.loops);
        EXPECT_EQ(s.tie.has_value(), k.tie);
        EXPECT_NEAR(s.hAx, 180 - 10 + (c.oT + c.oB) / 2 + c.oG, 1e-12);
        std::vector<int> counts;
        for (const LoopType& t : SingleColumnLoopTypes(c, s, 1)) counts.push_back(t.count);
        EXPECT_EQ(counts, k.typeCounts);
    }
    // Four legs: legs 0 with 2 and 1 with 3.
    const SingleColumnCapLayout c = SingleLayout(SingleCap());
    const SingleColumnSection s = SingleColumnSectionStirrups(c);
    EXPECT_EQ(s.loops[0][0], s.legTops[0]);
    EXPECT_NEAR(s.loops[0][3].x, s.legTops[2].x, 1e-12);
    EXPECT_EQ(s.loops[1][0], s.legTops[1]);
    EXPECT_NEAR(s.loops[1][3].x, s.legTops[3].x, 1e-12);
    // The record's shape: up the hook, round, out along the top; the hook 5 under 1 cm side bars.
    for (double side : {8.0, 12.0}) {
        SingleColumnCapBeamRecord r = SingleCap();
        r.SideBarDiameter = side;
        const auto shape = LoopRecordShape(SingleLayout(r), s.loops[0]);
        const double hook = side < 10 ? 5.0 : 9.0;
        EXPECT_EQ(shape[0], s.loops[0][0] + AcGeVector3d(0, hook, 0));
        EXPECT_EQ(shape[5], s.loops[0][0]);
        EXPECT_EQ(shape[6], s.loops[0][0] - AcGeVector3d(hook, 0, 0));
    }
    // Loops 1e-9 apart in width are two types.
    SingleColumnSection apart = s;
    apart.loopWidths[1] += 1e-9;
    EXPECT_EQ(SingleColumnLoopTypes(c, apart, 1).size(), 2u);
}

}  // namespace

// A bar out of its concrete or its cover, as a shorter, deeper or steeper beam lays it (tails past the
// sloped bottom's end, N1's legs on a steep end segment, side bars past the falling top or a sloped
// end), is refused naming a field of the beam's shape with the value nearest its own that draws; that
// value, applied as written, draws.
TEST(SingleColumnCapLayout, BarsOutOfTheirConcreteAreRefusedWithAValueThatDraws) {
    using R = SingleColumnCapBeamRecord;
    double R::*const shape[] = {&R::B1, &R::B2, &R::B3, &R::B4, &R::H1, &R::H2, &R::EndDistance, &R::LowestSideBar, &R::SideBarPitch};
    const struct {
        double R::*field;
        double value;
        const char* says;
    } cases[] = {
        {&R::B1, 1.5, "水平分布钢筋"},     // the end segment a steep end face
        {&R::B2, 175, "短斜筋位置"},       // the peak's tail past the sloped bottom
        {&R::B2, 3500, "水平分布钢筋"},    // the top falls under the side bars
        {&R::H1, 360, "短斜筋位置"},
        {&R::H1, 1800, "上缘主筋N1"},      // N1's leg 10 over a steep end segment
        {&R::H2, 1000, "上缘主筋N1"},
        {&R::H2, 1, "上缘主筋N1"},
    };
    for (const auto& k : cases) {
        R r = SingleCap();
        r.*k.field = k.value;
        SCOPED_TRACE(text::toUtf8(rows::LabelOf(k.field)) + " " + std::to_string(k.value));
        const SingleColumnCapLayoutResult refused = ComputeSingleColumnCapLayout(r);
        ASSERT_FALSE(refused.layout);
        ASSERT_TRUE(refused.refusal);
        const std::string said = static_cast<LPCTSTR>(refused.refusal->said), shown = text::toUtf8(said);
        EXPECT_NE(said.find(k.says), std::string::npos) << shown;
        const AskedValue asked = AskedValueOf(said);
        bool applied = false;
        for (double R::*m : shape)
            if (asked.label == rows::LabelOf(m)) r.*m = asked.value, applied = true;
        ASSERT_TRUE(applied) << shown;
        const SingleColumnCapLayoutResult drawn = ComputeSingleColumnCapLayout(r);
        EXPECT_TRUE(drawn.layout) << shown << "\n  then: " << text::toUtf8(static_cast<LPCTSTR>(drawn.refusal ? drawn.refusal->said : CString()))
                                  << (drawn.refusal && drawn.refusal->field ? drawn.refusal->field : "");
    }
}
