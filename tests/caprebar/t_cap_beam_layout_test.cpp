// The T cap beam's bars from its row: the main-bar spacing lists, the rows no drawing can take, the
// cage bars with their tails kept whole, the stirrup zones, the plan's classes and anchors, the
// section's stirrups by leg count and ledge with their end-zone shapes, and the concrete.
#include "caprebar/t_cap_beam_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/text/encoding.h"
#include "tests/caprebar/cap_sheet_fixture.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/member_rebar_frame.h"

namespace {

// The demo's T cap: 1150 long, flange 220 over web 160, ledges 20, 150 high, chamfers 100 × 40; two
// columns 120 wide at 600 (a 275); covers 5, 5, 10; lists 8*25 and 7*20; three cages of 28 with one
// bent 25 bar; four side-bar rows; 12 stirrups of four legs.
DoubleColumnCapBeamRecord TCap() {
    DoubleColumnCapBeamRecord r;
    r.Name = "1号墩帽梁(T形)";
    r.L = 1150, r.TopWidth = 220, r.BottomWidth = 160, r.Ledge = 20, r.H = 150;
    r.ChamferLength = 100, r.ChamferHeight = 40;
    r.BlockThickness = 30, r.BlockHeight = 20, r.BlockLeft = r.BlockRight = 25;
    r.ColumnSpacing = 600, r.ColumnAlong = 120, r.ColumnAcross = 120, r.FirstColumn = 275;
    r.TopCover = r.BottomCover = 5, r.SideCover = 10;
    r.LowestSideBar = 20, r.SideBarPitch = 35;
    r.TopCageDiameter = r.BottomCageDiameter = 28, r.SideBarDiameter = r.StirrupDiameter = 12;
    r.SpanPitch = 20, r.CantileverPitch = 15, r.DensePitch = 10, r.ColumnTopPitch = 10, r.CageSpacing = 50;
    r.SideBars = 4, r.Legs = 4, r.OuterDense = 3, r.InnerDense = 3, r.MiddleDense = 3, r.Cages = 3;
    r.ColumnShape = "圆形";
    r.TopBars = "8*25", r.BottomBars = "7*20";
    r.SideBarGrade = "Ⅰ级", r.StirrupGrade = "Ⅱ级";
    r.BentBars = "25@-55,55,-55,55/2,2";
    r.ShortBars = "25@-30/3,3|25@30/3,3\r\n25@-30/3,3|25@30/3,3";
    return r;
}

TCapBeamLayout TLayout(const DoubleColumnCapBeamRecord& r) {
    const TCapBeamLayoutResult result = ComputeTCapBeamLayout(r);
    EXPECT_FALSE(result.refusal) << (result.refusal ? text::toUtf8(static_cast<LPCTSTR>(result.refusal->said + result.refusal->why)) : "");
    return result.layout ? *result.layout : TCapBeamLayout();
}

double OuterCm(double d) { return GetRebarOuterDiameter(d, 1) * 0.1; }

TEST(TCapBeamLayout, MainBarSpacingLists) {
    const struct {
        const char* text;
        std::vector<double> spacings;
    } cases[] = {
        {"10+3*12.5+10", {10, 12.5, 12.5, 12.5, 10}},  // five spacings, six bars
        {"5*10", {10, 10, 10, 10, 10}},
        {"10+12+14", {10, 12, 14}},                     // three plain tokens, four bars
        {"", {}},
        {"NULL", {}},                                   // one bar at the cover
        {" 2*20 + 15 ", {20, 20, 15}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        MainBarSpacingList list;
        ASSERT_TRUE(ParseMainBarSpacingList(k.text, &list));
        EXPECT_EQ(list.spacings, k.spacings);
        EXPECT_EQ(list.Bars(), static_cast<int>(k.spacings.size()) + 1);
    }
    // No list a cap holds: more than 100 spacings, a text past 600 bytes (10,000 terms wrote a
    // dimension text of 69,999).
    std::string terms = "1*0.5";
    for (int i = 1; i < 100; ++i) terms += "+1*0.5";
    std::string longText = "00000000000000000000000000000000000000000000000000000000000000000000000000000001*1";
    while (longText.size() <= 600) longText = "1+" + longText;
    for (const std::string& bad : {std::string("10+"), std::string("+10"), std::string("a"), std::string("3*"),
                                   std::string("*5"), std::string("-2*10"), std::string("0"), std::string("10*0"),
                                   std::string("2.5*10"), std::string("1e9*1"), std::string("101*1"), terms + "+1",
                                   longText}) {
        SCOPED_TRACE(bad.substr(0, 40));
        MainBarSpacingList list;
        list.spacings = {7};
        EXPECT_FALSE(ParseMainBarSpacingList(bad.c_str(), &list));
        EXPECT_EQ(list.spacings, std::vector<double>{7});
    }
    // Up to 100 spacings; one past either end reads 0.
    MainBarSpacingList list;
    ASSERT_TRUE(ParseMainBarSpacingList(terms.c_str(), &list));
    ASSERT_TRUE(ParseMainBarSpacingList("100*1", &list));
    EXPECT_EQ(list.Bars(), 101);
    EXPECT_EQ(list.Sum(0, 100), 100);
    EXPECT_EQ(list.At(-1), 0);
    EXPECT_EQ(list.At(100), 0);
    EXPECT_EQ(list.Sum(98, 105), 2);
    EXPECT_EQ(list.Sum(3, 1), 0);
}

TEST(TCapBeamLayout, RowsNoDrawingCanTakeNameTheirColumn) {
    const struct {
        const char* column;
        void (*spoil)(DoubleColumnCapBeamRecord&);
    } cases[] = {
        {"骨架片数", [](DoubleColumnCapBeamRecord& r) { r.Cages = 0; }},
        {"骨架间距", [](DoubleColumnCapBeamRecord& r) { r.CageSpacing = 0; }},
        {"柱顶箍筋间距", [](DoubleColumnCapBeamRecord& r) { r.ColumnTopPitch = 0; }},
        {"箍筋加密间距", [](DoubleColumnCapBeamRecord& r) { r.DensePitch = -10; }},
        {"悬臂箍筋间距", [](DoubleColumnCapBeamRecord& r) { r.CantileverPitch = 0; }},
        {"跨中箍筋间距", [](DoubleColumnCapBeamRecord& r) { r.SpanPitch = 0; }},
        {"间距", [](DoubleColumnCapBeamRecord& r) { r.SideBarPitch = 0; }},
        {"立柱间距", [](DoubleColumnCapBeamRecord& r) { r.ColumnSpacing = 0; }},
        // Both columns on the beam: the left one from its start, the right one short of its end.
        {"立柱间距", [](DoubleColumnCapBeamRecord& r) { r.ColumnSpacing = 6000; }},
        {"左立柱距离", [](DoubleColumnCapBeamRecord& r) { r.FirstColumn = 2750; }},
        {"抹角高度", [](DoubleColumnCapBeamRecord& r) { r.ChamferHeight = 150; }},
        {"抹角长度", [](DoubleColumnCapBeamRecord& r) { r.ChamferLength = -1; }},
        {"襟边宽度", [](DoubleColumnCapBeamRecord& r) { r.Ledge = -1; }},
        {"上缘宽度", [](DoubleColumnCapBeamRecord& r) { r.TopWidth = 0; }},
        {"立柱横桥向宽", [](DoubleColumnCapBeamRecord& r) { r.ColumnAcross = 0; }},
        // The lower part wider at the bottom than under the ledges.
        {"下缘宽度", [](DoubleColumnCapBeamRecord& r) { r.BottomWidth = 320; }},
        {"下缘宽度", [](DoubleColumnCapBeamRecord& r) { r.Ledge = 80; }},
        {"襟边宽度", [](DoubleColumnCapBeamRecord& r) { r.Ledge = 200; }},
        {"襟边宽度", [](DoubleColumnCapBeamRecord& r) { r.TopWidth = 2.2; }},
        {"帽梁高度", [](DoubleColumnCapBeamRecord& r) { r.TopCover = 80, r.BottomCover = 70; }},
        {"最下层水平分布钢筋中心至帽梁底距离", [](DoubleColumnCapBeamRecord& r) { r.LowestSideBar = 9; }},
        {"根数", [](DoubleColumnCapBeamRecord& r) { r.H = 75; }},
        {"根数", [](DoubleColumnCapBeamRecord& r) { r.SideBars = 8; }},
        // Bars outside the cages thicker than theirs, or closer to them than a bar run keeps.
        {"上缘非骨架筋直径", [](DoubleColumnCapBeamRecord& r) { r.TopOtherDiameter = 32; }},
        {"骨架间距", [](DoubleColumnCapBeamRecord& r) { r.CageSpacing = 25, r.BottomOtherDiameter = 28; }},
        {"骨架间距", [](DoubleColumnCapBeamRecord& r) { r.SideCover = 5, r.TopOtherDiameter = 28; }},
        {"骨架间距", [](DoubleColumnCapBeamRecord& r) { r.CageSpacing = 0.5; }},
        {"上缘主筋布置方式", [](DoubleColumnCapBeamRecord& r) { r.TopBars = "8x25"; }},
        {"下缘主筋布置方式", [](DoubleColumnCapBeamRecord& r) { r.BottomBars = "7*"; }},
        {"骨架弯起钢筋位置", [](DoubleColumnCapBeamRecord& r) { r.BentBars = "25@-50,50/2,2"; }},
        {"骨架短斜筋位置", [](DoubleColumnCapBeamRecord& r) { r.ShortBars = "25-30/2,3"; }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        DoubleColumnCapBeamRecord r = TCap();
        k.spoil(r);
        const TCapBeamLayoutResult result = ComputeTCapBeamLayout(r);
        EXPECT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        ASSERT_NE(result.refusal->field, nullptr);
        EXPECT_STREQ(result.refusal->field, k.column);
    }
    // Taken: one cage (its spacing unused), one side-bar row or none (their spacing unused), any leg
    // count, a third short-bar line (not read), NULL texts.
    DoubleColumnCapBeamRecord r = TCap();
    r.Cages = 1, r.CageSpacing = 0, r.SideBars = 1, r.SideBarPitch = 0, r.Legs = 8;
    r.ShortBars = "25@-30/3,3\r\n25@30/3,3\r\nnot read";
    r.BentBars = "NULL";
    const TCapBeamLayout c = TLayout(r);
    EXPECT_TRUE(c.bent.empty());
    ASSERT_EQ(c.shortBars.size(), 2u);
    EXPECT_EQ(c.shortBars[1].size(), 1u);
    EXPECT_EQ(c.mmax + c.kmax, 0);
}

TEST(TCapBeamLayout, TheCageBarsKeepTheirTails) {
    TCapBeamLayout c = TLayout(TCap());
    const CageFrame f = TCageFrame(c);
    const double d = OuterCm(25), t10 = 10 * d, Dt = OuterCm(28), Db = OuterCm(28);
    const double ym = -(5 + (d + Dt) / 2), drop = (150 - 10) - (Db + Dt) / 2 - d;
    // No bend at the left column: the bar starts with a tail at the right column's first bend.
    std::vector<BentBarLine> lines;
    ASSERT_TRUE(ParseBentBarText("25@0,0,-50,50/2,2", 2, &lines));
    std::vector<AcGePoint3d> p = BentBarPoints(c.beam, f, lines[0]);
    ASSERT_GE(p.size(), 3u);
    EXPECT_NEAR(p[2].x, 825, 1e-9);
    EXPECT_NEAR(p[2].y, ym, 1e-9);
    EXPECT_NEAR(p[1].x, 825 - drop, 1e-9);
    EXPECT_NEAR(p[0].x, p[1].x - t10, 1e-9);
    EXPECT_EQ(p[0].y, p[1].y);
    // Bends far out come down over the chamfers: the tails follow the chamfers whole, ten diameters
    // long, past N2's vertical legs (the multi-column beam cuts them back there).
    ASSERT_TRUE(ParseBentBarText("25@-150,50,-50,150/2,2", 2, &lines));
    p = BentBarPoints(c.beam, f, lines[0]);
    ASSERT_EQ(p.size(), 10u);
    EXPECT_NEAR(Distance2d(p[0], p[1]), t10, 1e-9);
    EXPECT_NEAR(Distance2d(p[8], p[9]), t10, 1e-9);
    EXPECT_NEAR((p[0].y - p[1].y) / (p[1].x - p[0].x), 40.0 / 100, 1e-9);
    EXPECT_LT(p[0].x, f.q[0].x);
    EXPECT_GT(p[9].x, f.q[5].x);
    c.beam.cutTailsAtLegs = true;
    EXPECT_LT(Distance2d(BentBarPoints(c.beam, f, lines[0])[0], p[1]), t10 - 1);

    // Two short bars at one column, one falling each way.
    std::vector<std::vector<ShortBarItem>> shortBars;
    ASSERT_TRUE(ParseShortBarText("25@30/2,2|25@-30/2,2", 2, &shortBars));
    ASSERT_EQ(shortBars[0].size(), 2u);
    const std::vector<AcGePoint3d> right = ShortBarPoints(c.beam, f, 0, shortBars[0][0]);
    const std::vector<AcGePoint3d> left = ShortBarPoints(c.beam, f, 0, shortBars[0][1]);
    EXPECT_NEAR(right[1].x, 305, 1e-9);
    EXPECT_NEAR(left[1].x, 245, 1e-9);
    EXPECT_GT(right[2].x, right[1].x);
    EXPECT_LT(left[2].x, left[1].x);
}

TEST(TCapBeamLayout, StirrupZones) {
    DoubleColumnCapBeamRecord r = TCap();
    // wc 120, st 10: twelve over a column top, centred on the axis.
    TCapBeamLayout c = TLayout(r);
    std::vector<double> over;
    for (const StirrupStation& s : TStirrupStations(c))
        if (s.zone == StirrupZone::ColumnTop && s.index == 1) over.push_back(s.x - 875);
    ASSERT_EQ(over.size(), 12u);
    EXPECT_EQ(over.front(), -55);
    EXPECT_EQ(over.back(), 55);
    // a 200, no 0, q 4 (wc 40, the outermost 15 from the axis), st 10, sc 20: the cantilever runs on to
    // the outermost stirrup's keep inside the main bars' end legs, 5 + 3 + (2.8 + 1.2)/2 = 10:
    // nl = (200 - 0 - 15 - 10) / 20 = 8, the last at 25 (one more would stand at 5, on N1's leg, and
    // another 15 past the end).
    r.FirstColumn = 200, r.L = 1000, r.OuterDense = 0, r.ColumnAcross = 40, r.CantileverPitch = 20;
    c = TLayout(r);
    const TStirrupCounts s = CountTStirrups(c);
    EXPECT_EQ(s.q, 4);
    EXPECT_EQ(s.nl, 8);
    std::vector<double> cantilever;
    for (const StirrupStation& st : TStirrupStations(c))
        if (st.zone == StirrupZone::Cantilever && st.side < 0) cantilever.push_back(st.x);
    ASSERT_EQ(cantilever.size(), 8u);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(cantilever[i - 1], 185 - 20 * i);
    EXPECT_TRUE(OnTheBeam(c, {cantilever.back(), StirrupZone::Cantilever, 0, -1}));
    // The mid-span: from 215 + 30 and 785 - 30 at 20, twelve from each end, the 30 left between them
    // split by one more.
    int middle = 0;
    for (const StirrupStation& st : TStirrupStations(c)) middle += st.zone == StirrupZone::SpanMiddle;
    EXPECT_EQ(middle, 25);
}

TEST(TCapBeamLayout, PlanClassesAndAnchors) {
    DoubleColumnCapBeamRecord r = TCap();
    TCapBeamLayout c = TLayout(r);
    std::vector<StirrupStation> stations = TStirrupStations(c);
    TPlanStirrups plan = TPlanStirrupMarks(c, stations);
    // Twelve cantilever stations a side, the last 10 in (the main bars' end legs kept): a mark each. Six
    // a side stand over the chamfer (x < 100: 85, 70, ..., 10).
    EXPECT_EQ(CountTStirrups(c).nl, 12);
    EXPECT_EQ(static_cast<int>(plan.marks.size()), static_cast<int>(stations.size()));
    EXPECT_EQ(plan.endZone, 12);
    EXPECT_EQ(plan.full + plan.endZone, static_cast<int>(plan.marks.size()));
    // The end-zone heights: from the top cover down to N2's chamfer run.
    const CageFrame f = TCageFrame(c);
    double sum = 0;
    for (const TPlanMark& m : plan.marks) {
        if (!m.endZone) continue;
        const bool left = m.station->x < 575;
        AcGePoint3d foot;
        ASSERT_TRUE(IntersectLines(XY(m.station->x, 0), XY(m.station->x, -1), left ? f.q[1] : f.q[4],
                                   left ? f.q[2] : f.q[3], &foot));
        EXPECT_NEAR(m.height, -5 - foot.y, 1e-9);
        sum += m.height;
    }
    EXPECT_NEAR(plan.averageHeight, sum / 12, 1e-9);
    // Anchors: between the two main bars nearest the middle of the half's width; the left half's
    // marks span the flange, the right half's the web.
    for (const TPlanMark& m : plan.marks) {
        const bool left = m.station->x < 575;
        EXPECT_EQ(m.b, left ? 220 : 160);
        // 9 bars 25 apart: k = 4, -110 + 10 + 100 - 25 - 12.5; 8 bars 20 apart: k = 4, -80 + 10 + 80 - 20 - 10.
        EXPECT_NEAR(m.anchorY, left ? -37.5 : -20, 1e-9);
    }
    // No chamfer: every stirrup full height.
    r.ChamferLength = 0;
    c = TLayout(r);
    stations = TStirrupStations(c);
    plan = TPlanStirrupMarks(c, stations);
    EXPECT_EQ(plan.endZone, 0);
    EXPECT_EQ(plan.averageHeight, 0);
    // One bar: the anchor at the mark's lower end (the spacing before the first reads 0).
    r.TopBars = r.BottomBars = "";
    c = TLayout(r);
    plan = TPlanStirrupMarks(c, stations);
    for (const TPlanMark& m : plan.marks) EXPECT_NEAR(m.anchorY, -m.b / 2 + 10, 1e-9);
}

// The kinds of a leg count's shapes, in order, and their vertex counts as recorded.
std::string Kinds(const std::vector<TStirrupShape>& shapes) {
    std::string out;
    for (const TStirrupShape& s : shapes) {
        const char* names[] = {"flange", "web", "tie", "inner", "top"};
        char piece[32];
        std::snprintf(piece, sizeof piece, "%s%s%zu ", names[static_cast<int>(s.cut)], s.closed ? " closed " : " ",
                      FullHeightPoints(s).size());
        out += piece;
    }
    return out;
}

TEST(TCapBeamLayout, SectionStirrupsByLegsAndLedge) {
    const struct {
        int legs;
        double ledge;
        const char* kinds;
    } cases[] = {
        {2, 20, "flange 6 web 4 "},
        {3, 20, "flange 6 web 4 tie 2 "},
        {4, 20, "inner 7 inner 7 "},
        {5, 20, "tie 2 inner 7 inner 7 "},
        {6, 20, "top 5 top 7 top 7 "},
        {7, 20, "tie 2 top 5 top 7 top 7 "},
        {2, 0, "top closed 7 "},  // one closed stirrup round the whole T
        {3, 0, "top closed 7 tie 2 "},
        {4, 0, "top closed 6 top closed 6 "},
        {6, 0, "top closed 5 top closed 6 top closed 6 "},
        {8, 20, ""},
        {1, 20, "tie 2 "},  // an odd count outside 2 to 7 keeps its tie
        {9, 0, "tie 2 "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.legs << " legs, ledge " << k.ledge);
        DoubleColumnCapBeamRecord r = TCap();
        r.Legs = static_cast<short>(k.legs), r.Ledge = k.ledge;
        const TCapBeamLayout c = TLayout(r);
        EXPECT_EQ(Kinds(TSectionStirrups(c)), k.kinds);
    }
}

// Every stirrup leg passes the bars stacked in the cages (under the top bar over the column, over the
// bottom bar in the span) at their half diameters and the stirrup's: a straight inner leg from the top
// bar it wraps to the bottom bar leans into the stack under the first unless its top end stands out.
TEST(TCapBeamLayout, TheStirrupsPassTheCagesStackedBars) {
    const auto distance = [](AcGePoint3d p, AcGePoint3d a, AcGePoint3d b) {
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
        return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
    };
    const struct {
        const char* what;
        const char* bent;
        const char* shorts;
    } stacks[] = {{"the demo's one bar a stack", "25@-55,55,-55,55/2,2", "25@-30/3,3|25@30/3,3\r\n25@-30/3,3|25@30/3,3"},
                  {"three bars a stack", "25@-55,55,-55,55/4,2\r\n25@-90,90,-90,90/2,4", ""}};
    for (const auto& stack : stacks)
        for (double ledge : {20.0, 0.0})
            for (int legs = 2; legs <= 7; ++legs) {
                SCOPED_TRACE(testing::Message() << legs << " legs, ledge " << ledge << ", " << stack.what);
                DoubleColumnCapBeamRecord r = TCap();
                r.Legs = static_cast<short>(legs), r.Ledge = ledge, r.BentBars = stack.bent, r.ShortBars = stack.shorts;
                const TCapBeamLayout c = TLayout(r);
                std::vector<std::pair<AcGePoint3d, double>> stacked;  // centre, the room it keeps
                for (double x : c.cageX) {
                    for (int row = 1; row < c.mmax; ++row) stacked.push_back({XY(x, -5 - row * c.dt), (c.dt + c.dh) / 2});
                    for (int row = 1; row < c.kmax; ++row) stacked.push_back({XY(x, -145 + row * c.db), (c.db + c.dh) / 2});
                }
                ASSERT_FALSE(stacked.empty());
                for (const TStirrupShape& s : TSectionStirrups(c)) {
                    const std::vector<AcGePoint3d> p = FullHeightPoints(s);
                    for (std::size_t i = 1; i < p.size(); ++i)
                        for (const auto& [bar, room] : stacked)
                            EXPECT_GE(distance(bar, p[i - 1], p[i]), room - 1e-6)
                                << "(" << bar.x << ", " << bar.y << ") by (" << p[i - 1].x << ", " << p[i - 1].y << ")-("
                                << p[i].x << ", " << p[i].y << ")";
                }
            }
}

// The side bars stand the side cover inside the faces across, or on a flatter slope as far in as
// keeps them clear inside the stirrup's leg; a row within a cover over the ledges stands by the web.
TEST(TCapBeamLayout, SideBarsStandInsideTheStirrups) {
    const struct {
        const char* what;
        void (*change)(DoubleColumnCapBeamRecord&);
        double t;
        double left;  // < 0: at least clear of the slope by the stirrup's inset and the bars' halves
    } cases[] = {
        {"in the flange", [](DoubleColumnCapBeamRecord&) {}, 95, 10},
        {"on the demo's steep slope: the side cover across", [](DoubleColumnCapBeamRecord&) {}, 130, 25 + 10},
        {"on a slope 1000 across 40 high", [](DoubleColumnCapBeamRecord& r) { r.TopWidth = 2200; }, 130, -1},
        {"on a slope 30 across without a ledge", [](DoubleColumnCapBeamRecord& r) { r.Ledge = 0; }, 130, -1},
        {"on the ledge's level: by the web", [](DoubleColumnCapBeamRecord& r) { r.ChamferHeight = 20; }, 130, -1},
        {"a few under the ledge: by the web", [](DoubleColumnCapBeamRecord&) {}, 105, 20 + 10},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        DoubleColumnCapBeamRecord r = TCap();
        k.change(r);
        const TCapBeamLayout c = TLayout(r);
        const std::array<double, 2> at = TSideBarPlaces(c, k.t);
        EXPECT_NEAR(at[0] + at[1], r.TopWidth, 1e-9);
        if (k.left >= 0) {
            EXPECT_NEAR(at[0], k.left, 1e-9);
            continue;
        }
        // Square to the left slope, from the point where it leaves the ledge.
        const std::array<AcGePoint3d, 8> o = TSectionOutline(r);
        const AcGeVector3d slope = (o[3] - o[2]).normal();
        const AcGeVector3d to = XY(at[0], -k.t) - o[2];
        const double square = std::fabs(slope.x * to.y - slope.y * to.x);
        EXPECT_GE(square, 10 - 1.4 - 0.6 + (OuterCm(12) + GetRebarOuterDiameter(12, 0) * 0.1) / 2 - 1e-9);
    }
}

TEST(TCapBeamLayout, SectionStirrupsAreOffsetsOfTheOutline) {
    DoubleColumnCapBeamRecord r = TCap();
    r.Legs = 3;
    const TCapBeamLayout c = TLayout(r);
    const std::vector<TStirrupShape> shapes = TSectionStirrups(c);
    ASSERT_EQ(shapes.size(), 3u);
    const double ks = 10 - 1.4 - 0.6, kt = 5 - 1.4 - 0.6, kb = 5 - 1.4 - 0.6;
    // The flange stirrup: up the left side ks inside, over the top kt under it, down the right side,
    // its ends ce along the ledges from where the ledges meet the slopes.
    const std::vector<AcGePoint3d>& f = shapes[0].points;
    EXPECT_NEAR(f[1].x, ks, 1e-9);
    EXPECT_NEAR(f[1].y, -110 + ks, 1e-9);
    EXPECT_NEAR(f[2].y, -kt, 1e-9);
    EXPECT_NEAR(f[3].x, 220 - ks, 1e-9);
    EXPECT_NEAR(f[0].y, f[1].y, 1e-9);
    EXPECT_NEAR(f[5].x + f[0].x, 220, 1e-9);
    // The web stirrup: along the bottom kb over it, its ends ce up the slopes.
    const std::vector<AcGePoint3d>& w = shapes[1].points;
    EXPECT_NEAR(w[1].y, -150 + kb, 1e-9);
    EXPECT_NEAR(w[2].x + w[1].x, 220, 1e-9);
    // Its ends run along the slopes (10 across over the 40 under the flange's side faces).
    EXPECT_NEAR(Distance2d(w[0], f[0] - AcGeVector3d(10, 0, 0)), 10, 1e-9);
    EXPECT_NEAR(std::atan2(w[0].y - w[1].y, w[1].x - w[0].x), std::atan2(40.0, 10), 1e-9);
    // The tie: from over the middle top bar to over the middle bottom bar, hooked at both ends.
    const std::vector<AcGePoint3d>& t = shapes[2].points;
    EXPECT_NEAR(t[0].x, 10 + (1.2 + 2.8) / 2 + 100, 1e-9);
    EXPECT_NEAR(t[1].x, 30 + 10 + (1.2 + 2.8) / 2 + 80, 1e-9);
    EXPECT_NEAR(t[1].y, -145 - (1.2 + 2.8) / 2, 1e-9);
}

// A narrow ledge carries the web legs' upper ends, ce on up the slopes, out through the flange's side
// faces; flat slopes (or none) carry the web's corners out of the web. Such rows are refused naming
// the ledge or the slopes' height with the values that draw; the least of them drawn keeps every
// corner and end of every stirrup its clear cover inside the T.
TEST(TCapBeamLayout, SectionStirrupsKeepTheirCoverInsideTheT) {
    using R = DoubleColumnCapBeamRecord;
    const struct {
        const char* what;
        void (*change)(R&);
        const char* refused;  // the column named, or nullptr where it draws
        double advisedLeast;  // the least value the refusal asks for
    } cases[] = {
        {"the demo's section", [](R&) {}, nullptr, 0},
        {"a ledge of 0.2: the web legs' ends out of the flange", [](R& r) { r.Ledge = 0.2; }, "襟边宽度", 3.4},
        {"a ledge of 3.3: their ends 1.3 clear", [](R& r) { r.Ledge = 3.3; }, "襟边宽度", 3.4},
        {"a ledge of 3.4", [](R& r) { r.Ledge = 3.4; }, nullptr, 0},
        {"four legs: the outer stirrups end up the slopes too", [](R& r) { r.Ledge = 0.2, r.Legs = 4; }, "襟边宽度", 3.4},
        {"six legs", [](R& r) { r.Ledge = 0.2, r.Legs = 6; }, "襟边宽度", 3.4},
        {"eight legs: no stirrup ends up the slopes", [](R& r) { r.Ledge = 0.2, r.Legs = 8; }, nullptr, 0},
        {"no ledge: one closed stirrup", [](R& r) { r.Ledge = 0, r.Legs = 2; }, nullptr, 0},
        {"slopes of no height", [](R& r) { r.ChamferHeight = 0; }, "抹角高度", 0.3},
        {"slopes nearly flat", [](R& r) { r.ChamferHeight = 0.1; }, "抹角高度", 0.3},
        {"slopes 0.3 high", [](R& r) { r.ChamferHeight = 0.3; }, nullptr, 0},
        {"no ledge, slopes of no height", [](R& r) { r.Ledge = 0, r.ChamferHeight = 0; }, "抹角高度", 0.8},
    };
    const double half = OuterCm(12) / 2;
    auto keepsCover = [&](const R& r) {
        const TCapBeamLayout c = TLayout(r);
        const std::array<AcGePoint3d, 8> o = TSectionOutline(r);
        const std::vector<AcGePoint2d> flange = {{o[0].x, o[0].y}, {o[1].x, o[1].y}, {o[6].x, o[6].y}, {o[7].x, o[7].y}};
        const std::vector<AcGePoint2d> lower = {{o[2].x, 0}, {o[2].x, o[2].y}, {o[3].x, o[3].y},
                                                {o[4].x, o[4].y}, {o[5].x, o[5].y}, {o[5].x, 0}};
        for (const TStirrupShape& s : TSectionStirrups(c))
            for (const AcGePoint3d& p : s.points) {
                const AcGePoint2d q(p.x, p.y);
                EXPECT_GE(std::max(DepthInside(flange, q), DepthInside(lower, q)) - half, kLeastStirrupCover - 1e-9)
                    << p.x << ", " << p.y;
            }
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        R r = TCap();
        k.change(r);
        const TCapBeamLayoutResult result = ComputeTCapBeamLayout(r);
        if (!k.refused) {
            keepsCover(r);
            continue;
        }
        EXPECT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        ASSERT_NE(result.refusal->field, nullptr);
        EXPECT_STREQ(result.refusal->field, k.refused);
        ASSERT_TRUE(result.refusal);
        const std::string said = static_cast<LPCTSTR>(result.refusal->said + result.refusal->why);  // as compiled
        // "须在3.4至30之间" or "须不小于0.3"
        const std::string asked = said.find("须在") != std::string::npos ? "须在" : "须不小于";
        const std::size_t at = said.find(asked);
        ASSERT_NE(at, std::string::npos) << text::toUtf8(said);
        const double least = std::stod(said.substr(at + asked.size()));
        EXPECT_NEAR(least, k.advisedLeast, 1e-9) << text::toUtf8(said);
        (std::string(k.refused) == "襟边宽度" ? r.Ledge : r.ChamferHeight) = least;
        keepsCover(r);
    }
}

TEST(TCapBeamLayout, EndZoneShapes) {
    DoubleColumnCapBeamRecord r = TCap();
    const double average = 120;
    // Web: the bottom corners at the middles of its slope legs; flange unchanged.
    r.Legs = 2;
    TCapBeamLayout c = TLayout(r);
    std::vector<TStirrupShape> shapes = TSectionStirrups(c);
    EXPECT_EQ(EndZonePoints(c, shapes[0], average), shapes[0].points);
    std::vector<AcGePoint3d> web = EndZonePoints(c, shapes[1], average);
    AcGePoint3d middle;
    MidPoint(&middle, shapes[1].points[0], shapes[1].points[1]);
    EXPECT_EQ(web[1], middle);
    MidPoint(&middle, shapes[1].points[2], shapes[1].points[3]);
    EXPECT_EQ(web[2], middle);
    // Four legs with a ledge: the inner leg ends `average` under its top; the slope corner moves up
    // the slope by (l - average) / cos α, mirrored on the right.
    r.Legs = 4;
    c = TLayout(r);
    shapes = TSectionStirrups(c);
    const double alpha = std::atan(10.0 / 40);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        const std::vector<AcGePoint3d>& drawn = shapes[side].points;
        const std::vector<AcGePoint3d> end = EndZonePoints(c, shapes[side], average);
        const double l = Distance2d(drawn[3], drawn[4]);
        EXPECT_NEAR(end[4].x, drawn[3].x, 1e-9);
        EXPECT_NEAR(drawn[3].y - end[4].y, average, 1e-9);
        EXPECT_NEAR(Distance2d(end[5], drawn[5]), (l - average) / std::cos(alpha), 1e-9);
        EXPECT_NEAR(end[5].y - drawn[5].y, (l - average), 1e-9);
        EXPECT_EQ(end[5].x < drawn[5].x, side == 0);
    }
    // Without a ledge: the lower run becomes the top run moved down, the legs cut at it; the closed
    // shape's first point repeated at its end.
    r.Legs = 2, r.Ledge = 0;
    c = TLayout(r);
    shapes = TSectionStirrups(c);
    const std::vector<AcGePoint3d> closed = EndZonePoints(c, shapes[0], average);
    ASSERT_EQ(closed.size(), 7u);
    EXPECT_EQ(closed.front(), closed.back());
    EXPECT_NEAR(closed[0].y, shapes[0].points[3].y - average, 1e-9);
    EXPECT_NEAR(closed[1].y, shapes[0].points[3].y - average, 1e-9);
    // still on their slope legs
    const AcGeVector3d leg = shapes[0].points[0] - shapes[0].points[5], cut = closed[0] - shapes[0].points[5];
    EXPECT_NEAR(leg.x * cut.y - leg.y * cut.x, 0, 1e-9);
    // The tie: its lower end `average` under its upper one.
    r.Legs = 3, r.Ledge = 20;
    c = TLayout(r);
    shapes = TSectionStirrups(c);
    const std::vector<AcGePoint3d> tie = EndZonePoints(c, shapes[2], average);
    EXPECT_NEAR(tie[1].x, shapes[2].points[0].x, 1e-9);
    EXPECT_NEAR(tie[1].y, shapes[2].points[0].y - average, 1e-9);
}

TEST(TCapBeamLayout, TheConcreteOfTheChamferedT) {
    DoubleColumnCapBeamRecord r = TCap();
    r.L = 1000, r.TopWidth = 200, r.BottomWidth = 120, r.Ledge = 20, r.H = 150;
    r.ChamferLength = 50, r.ChamferHeight = 50;
    // Section 200 × 100 + (160 + 120) / 2 × 50 = 27000; each wedge 166,667 cm³.
    const double wedge = 50 * 50 * (160 / 6.0 + 120 / 3.0);
    EXPECT_NEAR(wedge, 166666.67, 0.01);
    EXPECT_NEAR(TCapBeamVolume(r), (27000 * 1000 - 2 * wedge) * 1e-6, 1e-12);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", TCapBeamVolume(r));
    EXPECT_STREQ(text, "26.7");
    r.ChamferLength = 0;  // a square end: no cut
    std::snprintf(text, sizeof text, "%.1f", TCapBeamVolume(r));
    EXPECT_STREQ(text, "27.0");
    r.ChamferLength = 50, r.ChamferHeight = 0;
    EXPECT_NEAR(TCapBeamVolume(r), 200 * 150 * 1000 * 1e-6, 1e-12);
}

}  // namespace

// A beam too deep for its cantilevers and its span between the columns lays the cage's 45° legs past
// the main bars' end legs or across each other whatever the bends; the cage rule then asks the value
// of the beam's field nearest its own that draws, and that value, applied, draws.
TEST(TCapBeamLayout, ACageNoBendKeepsInAsksTheBeamsFieldThatDraws) {
    using R = DoubleColumnCapBeamRecord;
    for (const double h : {300.0, 1500.0}) {
        R r = TCap();
        r.H = h;
        SCOPED_TRACE(h);
        const TCapBeamLayoutResult refused = ComputeTCapBeamLayout(r);
        ASSERT_FALSE(refused.layout);
        ASSERT_TRUE(refused.refusal);
        const std::string said = static_cast<LPCTSTR>(refused.refusal->said);
        const AskedValue asked = AskedValueOf(said);
        bool applied = false;
        for (double R::*m : {&R::H, &R::L, &R::FirstColumn, &R::ColumnSpacing})
            if (asked.label == rows::LabelOf(m)) r.*m = asked.value, applied = true;
        ASSERT_TRUE(applied) << text::toUtf8(said);
        const TCapBeamLayoutResult drawn = ComputeTCapBeamLayout(r);
        EXPECT_TRUE(drawn.layout) << text::toUtf8(said) << "\n  then: " << text::toUtf8(static_cast<LPCTSTR>(drawn.refusal ? drawn.refusal->said : CString()));
    }
}
