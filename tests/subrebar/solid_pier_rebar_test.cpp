// The solid pier body's rebar drawing: the bars of a constant and of a tapered body (lengths,
// counts, single labels or ranges, the stirrup's hooks), what a face view draws (parallel bars and
// equal stirrups, or stirrups widening with the taper; its chain texts), and SolidBody on the demo
// project's variant: its sheet, the store listing only its own bars, K multiplying the material, a
// row it cannot work with.
#include "subrebar/solid_pier_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_placement.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "rebarsheet/rebar_view_marks.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "tests/common/opened_object.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

std::vector<std::string> FaceDimensionTexts(const std::vector<Seen>& seen) {
    std::vector<std::string> out;
    for (const Seen& s : seen)
        if (s.kind == "dimension") out.push_back(s.text);
    return out;
}

SolidPierRebarRecord Body(double B1, double T1, double B2, double T2) {
    SolidPierRebarRecord b;
    b.PierNo = 3;
    b.K = 1;
    b.B1 = B1, b.T1 = T1, b.B2 = B2, b.T2 = T2;
    b.H = 1200;
    b.La = 80;
    b.m1 = 9;
    b.e1 = 10;
    b.m2 = 1;
    b.e2 = 10;
    b.c = 5;
    b.d1 = 25, b.d2 = 20, b.d3 = 12, b.d4 = 10;
    b.t3 = 15;
    b.t4 = 60;
    b.q4 = 3;
    b.g1 = 2, b.g2 = 2, b.g4 = 1, b.g3 = 1;
    return b;
}

std::string Range(double top, double bottom) {
    CString text;
    text.Format("%.1f～%.1f", top, bottom);
    return static_cast<LPCTSTR>(text);
}

std::vector<std::string> LabelTexts(const RebarBar& bar) {
    std::vector<std::string> out;
    for (const RebarLengthLabel& l : bar.labels) out.push_back(l.text);
    return out;
}

TEST(SolidPierConcrete, ThePrismoidOfTheTaperedBody) {
    struct Case {
        const char* name;
        double B1, T1, B2, T2, volume;
    };
    // H 1200, one body; cm³ × 1e-6.
    const Case cases[] = {
        {"a constant section: the section times the height", 160, 60, 160, 60, 160 * 60 * 1200e-6},
        {"tapered both ways: H/6 (A1 + 4 Am + A2)", 900, 160, 980, 200, 200 * (144000 + 4 * 940 * 180 + 196000) * 1e-6},
        {"tapered in width only: the mean width", 900, 160, 980, 160, 940 * 160 * 1200e-6},
        {"to a point: a third of the base times the height", 0, 0, 300, 300, 300 * 300 * 1200e-6 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SolidPierRebarRecord b = Body(c.B1, c.T1, c.B2, c.T2);
        b.H = 1200;
        b.K = 1;
        EXPECT_NEAR(SolidPierConcreteVolume(b), c.volume, 1e-9);
        b.K = 3;
        EXPECT_NEAR(SolidPierConcreteVolume(b), 3 * c.volume, 1e-9);
    }
}

TEST(SolidPierBars, AConstantBodyHasSingleLabelsATaperedOneRanges) {
    const AcGePoint3d origin(0, 0, 0);
    // Constant: 140 × 40 between the outermost bars; F = 1, L0 = 80 + 1200 - 5.
    const std::vector<RebarBar> same = SolidPierBars(Body(160, 60, 160, 60), origin, origin);
    ASSERT_EQ(same.size(), 4u);
    EXPECT_NEAR(same[0].lengths[0], 1275, 1e-9);
    EXPECT_NEAR(same[1].lengths[0], 1275, 1e-9);
    EXPECT_EQ(LabelTexts(same[0]), (std::vector<std::string>{"1275.0"}));
    const SolidPierValues v = SolidPierValuesOf(Body(160, 60, 160, 60));
    const double across = 0.1 * (v.D3 + v.D1);
    EXPECT_EQ(LabelTexts(same[2]), (std::vector<std::string>{std::string(FormatNumber("%.1f", 40 + across)),
                                                             std::string(FormatNumber("%.1f", 140 + across)), "9"}));
    // 12 mm plain stirrups (outer 12 mm): hooks of 9; the tie's tail its 90° allowance.
    EXPECT_NEAR(same[2].lengths[0], 2 * (140 + across) + 2 * (40 + across) + 18, 1e-9);
    const double r = FindRebarSpec(10, 0).hook90;
    EXPECT_NEAR(same[3].lengths[0], 60 - 20 + 2 * r + 0.1 * (v.D4 + v.D1), 1e-9);
    // Counts: 2 m1, 2 m2, L0/t3 + 1, L0/t4 × q4.
    EXPECT_EQ(same[0].count, 18);
    EXPECT_EQ(same[1].count, 2);
    EXPECT_EQ(same[2].count, 86);
    EXPECT_EQ(same[3].count, 21 * 3);

    for (const RebarBar& bar : same) EXPECT_FALSE(LengthVaries(bar)) << bar.number;

    // Tapered: 160 → 240 wide, 60 → 80 thick, each over 1200 and on down into the anchorage.
    const std::vector<RebarBar> tapered = SolidPierBars(Body(160, 60, 240, 80), origin, origin);
    const double F = std::sqrt(40.0 * 40 + 1200.0 * 1200) / 1200;
    EXPECT_NEAR(tapered[1].lengths[0], 1275 * F, 1e-9);
    EXPECT_FALSE(LengthVaries(tapered[1]));
    // The nine bars of a wide face lean (i/4 - 1) × 40 over 1200, i = 0 … 8: from 1275 straight in
    // the middle to 1275 F at the corners; their mean is not the (1 + 2F)/3 of the two.
    double sum = 0;
    for (int i = 0; i <= 8; ++i) sum += 1275 * std::sqrt(1 + std::pow((i / 4.0 - 1) * 40 / 1200, 2)) / 9;
    EXPECT_NEAR(tapered[0].lengths[0], sum, 1e-9);
    EXPECT_NEAR(tapered[0].lengths[1], 1275 * F, 1e-9);
    EXPECT_NEAR(tapered[0].lengths[2], 1275, 1e-9);
    EXPECT_EQ(LabelTexts(tapered[0]), (std::vector<std::string>{Range(1275, 1275 * F)}));
    // The 86 stirrups stand every 15 from 5 under the top (c) to 1280: 80/1200 wider and 20/1200
    // thicker a centimetre down; their mean at 642.5.
    const auto width = [&](double depth) { return 140 + across + depth / 15; };
    const auto thickness = [&](double depth) { return 40 + across + depth / 60; };
    EXPECT_EQ(LabelTexts(tapered[2])[0], Range(thickness(5), thickness(1280)));
    EXPECT_EQ(LabelTexts(tapered[2])[1], Range(width(5), width(1280)));
    EXPECT_NEAR(tapered[2].lengths[0], 2 * (width(642.5) + thickness(642.5)) + 18, 1e-9);
    EXPECT_NEAR(tapered[2].lengths[1], 2 * (width(1280) + thickness(1280)) + 18, 1e-9);
    EXPECT_NEAR(tapered[2].lengths[2], 2 * (width(5) + thickness(5)) + 18, 1e-9);
    // The 21 tie levels every 60 from 5 to 1205, the mean at 605.
    const double tie = 40 + 0.1 * (v.D4 + v.D1);
    EXPECT_NEAR(tapered[3].lengths[0], tie + 605.0 / 60 + 2 * r, 1e-9);
    EXPECT_EQ(LabelTexts(tapered[3])[0], Range(tie + 5.0 / 60, tie + 1205.0 / 60));
    for (int j : {0, 2, 3}) EXPECT_TRUE(LengthVaries(tapered[static_cast<std::size_t>(j)])) << j + 1;
    // An 8 mm plain stirrup (outer 8.0): hooks of 5.
    SolidPierRebarRecord thin = Body(160, 60, 160, 60);
    thin.d3 = 8;
    EXPECT_EQ(LabelTexts(SolidPierBars(thin, origin, origin)[2]).back(), "5");
}

class SolidPierViewTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    // The lengths of the stirrups (horizontal bars on layer 钢筋), top down.
    std::vector<double> Stirrups(const char* group) {
        std::vector<double> lengths;
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].y - s.points[1].y) < 1e-9)
                lengths.push_back(std::fabs(s.points[1].x - s.points[0].x));
        return lengths;
    }
};

TEST_F(SolidPierViewTest, ConstantStirrupsOrWideningWithTheTaper) {
    struct Case {
        double Bt, Bb, s;
        const char* chain;
    };
    const Case cases[] = {{140, 140, 15, "8×15"}, {140, 160, 12.5, "8×12.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        DrawSolidBodyElevationRebar(AcGePoint3d(0, 0, 0), c.Bt, c.Bb, 1200, 80, 8, c.s, 5, 27, 12, 15, "立面", "FACE",
                                    g_DrawingParameters);
        const std::vector<double> lengths = Stirrups("FACE");
        ASSERT_EQ(lengths.size(), 86u);  // (1200 + 80 - 5)/15 + 1
        // Each stirrup 15 lower is (Bb - Bt)/H × 15 wider.
        for (std::size_t j = 1; j < lengths.size(); ++j)
            EXPECT_NEAR(lengths[j] - lengths[j - 1], 15 * (c.Bb - c.Bt) / 1200, 1e-9);
        const std::vector<std::string> texts = FaceDimensionTexts(Drawn("FACE"));
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.chain), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "85×15"), texts.end());
        // The vertical bars: parallel for a constant body, spreading with the taper below.
        for (const Seen& s : OfKind(Drawn("FACE"), "polyline"))
            if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].y - s.points[1].y) > 1e-9 &&
                std::fabs(s.points[0].x - s.points[1].x) > 1e-9) {
                EXPECT_NE(c.Bt, c.Bb);
            }
    }
}

// The vertical bars end c under the body's top, or with c below 0 reach -c up into the cap, drawn
// broken off over the body; the stirrups hold the bars in the body and its anchorage only, the
// first one where the bars leave the body.
TEST_F(SolidPierViewTest, BarsIntoTheCapAndStirrupsStoppingAtTheBodysTop) {
    struct Case {
        double c;
        double barTop, firstStirrup;  // over the body's top
        std::size_t stirrups;
    };
    // The base at the anchorage's foot: the body's top at 1.5 × 80 + 1200.
    const double yt = 1.5 * 80 + 1200;
    const Case cases[] = {{5, -5, -5, 86}, {-90, 90, 0, 86}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        DrawSolidBodyElevationRebar(AcGePoint3d(0, 0, 0), 140, 160, 1200, 80, 8, 15, c.c, 27, 12, 15, "立面", "FACE",
                                    g_DrawingParameters);
        double barTop = -1e9, stirrupTop = -1e9;
        std::size_t stirrups = 0;
        for (const Seen& s : OfKind(Drawn("FACE"), "polyline")) {
            if (s.layer != "钢筋" || s.points.size() != 2) continue;
            if (std::fabs(s.points[0].y - s.points[1].y) < 1e-9) {
                ++stirrups;
                stirrupTop = std::max(stirrupTop, s.points[0].y);
            } else {
                barTop = std::max({barTop, s.points[0].y, s.points[1].y});
            }
        }
        EXPECT_NEAR(barTop - yt, c.barTop, 1e-9);
        EXPECT_NEAR(stirrupTop - yt, c.firstStirrup, 1e-9);
        EXPECT_EQ(stirrups, c.stirrups);
        // Into the cap: the anchorage dimensioned, the cap's outline broken off over the body.
        bool anchorage = false;
        for (const Seen& d : OfKind(Drawn("FACE"), "dimension"))
            anchorage = anchorage || (std::fabs(std::min(d.points[0].y, d.points[1].y) - yt) < 1e-9 &&
                                      std::fabs(std::fabs(d.points[0].y - d.points[1].y) - 90) < 1e-9);
        EXPECT_EQ(anchorage, c.c < 0);
    }

    // The bars' cut length takes the anchorage in the cap; the stirrups and ties are counted over
    // the body and its foot alone.
    SolidPierRebarRecord into = Body(160, 60, 160, 60), under = Body(160, 60, 160, 60);
    into.c = -80, under.c = 0;
    const AcGePoint3d origin(0, 0, 0);
    const std::vector<RebarBar> a = SolidPierBars(into, origin, origin), b = SolidPierBars(under, origin, origin);
    EXPECT_NEAR(a[0].lengths[0] - b[0].lengths[0], 80, 1e-9);
    EXPECT_EQ(a[2].count, b[2].count);
    EXPECT_EQ(a[3].count, b[3].count);
}

class SolidBodyTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    // The texts of a block of the sheet, each followed by "|" (a table's in its rows from the top,
    // each row from the left).
    std::string BlockText(const char* name) {
        std::vector<std::pair<AcGePoint3d, std::string>> texts;
        Opened<AcDbBlockTableRecord> b(db().recordId(db().blockTableId(), name));
        if (!b) return "";
        for (AcDbObjectId id : b->entityIds()) {
            Opened<AcDbEntity> e(id);
            if (auto* t = e ? AcDbText::cast(e.get()) : nullptr)
                texts.push_back({t->isDefaultAlignment() ? t->position() : t->alignmentPoint(), t->textString()});
        }
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            const long ya = std::lround(a.first.y), yb = std::lround(b.first.y);
            return ya != yb ? ya > yb : a.first.x < b.first.x;
        });
        std::string all = "|";
        for (const auto& t : texts) all += t.second + "|";
        return all;
    }
    std::string MaterialTable() { return BlockText("Table2_3"); }
};

TEST_F(SolidBodyTest, PierThreesBodyOnItsSheetWithOnlyItsOwnBarsListed) {
    // A bar left in the store by earlier work.
    WriteRebarBar(9, GradedBar(9, 2, 16, 4, 500));
    Answers("@dialog 1098:select=\"3号墩台\" OK\n");
    SolidBody();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> groups = GroupNames();
    for (const char* g : {"LM_3", "CM_3", "DM1_3", "DM2_3", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT",
                          "STEEL_3_STYLEOBJECT", "STEEL_4_STYLEOBJECT", "STEEL_TABLE", "Table2_3", "Corvane_Note",
                          "Breadth"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    const std::vector<RebarBar> bars = ReadAllRebarBars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_FALSE(ReadRebarBar("9"));
    EXPECT_EQ(ReadRebarBar("1")->count, 90);
    EXPECT_NE(MaterialTable().find("3号墩台墩身材料数量表"), std::string::npos);
}

TEST_F(SolidBodyTest, PierThreesTaperedBarsAreScheduledAsTheMeanOfTheirOwnLengths) {
    // Pier 3: 900 × 160 at the top to 980 × 200 at the bottom over H 1200, La 80, c -80 (the bars
    // 80 into the cap: L0 1360), 45 N1 Φ25 a face at e1 10, stirrups φ12 every 15 (hooks 9), ties φ10
    // every 60 three a level (tails 3.5), e2 10.
    Answers("@dialog 1098:select=\"3号墩台\" OK\n");
    SolidBody();
    const std::string schedule = BlockText("STEEL_TABLE");
    // N1: the 45 bars of a face lean (i - 22)/22 × 40 over 1200; from 1360.0 in the middle to
    // 1360 × √(40² + 1200²)/1200 = 1360.8 at the corners, their mean 1360.26 (not 1360.5).
    double n1 = 0;
    for (int i = 0; i <= 44; ++i) n1 += 1360 * std::sqrt(1 + std::pow((i - 22) / 22.0 * 40 / 1200, 2)) / 45;
    EXPECT_NEAR(n1, 1360.263, 1e-3);
    EXPECT_NE(schedule.find("|平均1360.3|90|" + std::string(FormatNumber("%.2f", 90 * n1 / 100)) + "|"),
              std::string::npos)
        << schedule;
    // N3: 86 stirrups every 15 from the body's top to 1275 down, 883.9 + d/15 wide and 143.9 + d/30
    // thick between the bars' outsides: 2073.6 at the top, 2328.6 at the bottom, 2201.1 at their mean
    // depth 637.5 (not the body's middle, 2193.6); 86 × 2201.1 = 1892.95 m.
    EXPECT_NEAR(2 * (883.9 + 637.5 / 15 + 143.9 + 637.5 / 30) + 18, 2201.1, 1e-9);
    EXPECT_NE(schedule.find("|平均2201.1|86|1892.95|"), std::string::npos) << schedule;
    // N4: 21 levels every 60 from the top, 3 a level, 143.7 + d/30 between the bars, the mean 163.7
    // and its tails: 63 × 170.7.
    EXPECT_NE(schedule.find("|平均170.7|63|107.54|"), std::string::npos) << schedule;
    // N2 stands on the narrow faces, all 1360 × 1.000555 long.
    EXPECT_NE(schedule.find("|1360.8|12|"), std::string::npos) << schedule;

    // The details say the ranges under them.
    EXPECT_NE(BlockText("STEEL_1_STYLEOBJECT").find("|h=1360.0～1360.8|"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_3_STYLEOBJECT").find("|h1=143.9～186.4|"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_3_STYLEOBJECT").find("|h2=883.9～968.9|"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_3_STYLEOBJECT").find("|平均2201.1|"), std::string::npos);
    EXPECT_NE(BlockText("STEEL_4_STYLEOBJECT").find("|h=143.7～183.7|"), std::string::npos);
}

TEST_F(SolidBodyTest, KMultipliesTheMaterialNotTheSchedule) {
    Answers("@dialog 1098:select=\"3号墩台\" OK\n");
    SolidBody();
    const std::string once = MaterialTable();
    const int count = ReadRebarBar("1")->count;
    OpenDemo("UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [数量]=3 WHERE [墩台号]=3;\n");
    Answers("@dialog 1098:select=\"3号墩台\" OK\n");
    SolidBody();
    EXPECT_EQ(ReadRebarBar("1")->count, count);
    // 900 × 160 at the top to 980 × 200 at the bottom over 1200: 203.4 m³ a body (the top section
    // alone would give 172.8).
    EXPECT_NE(once.find("|203.4|"), std::string::npos) << once;
    EXPECT_NE(MaterialTable().find("|610.1|"), std::string::npos) << MaterialTable();
}

TEST_F(SolidBodyTest, ARowTheDrawingCannotWorkWithStopsBeforeAnyView) {
    // Values no body holds: no spacing or height, edge distances past the middle, bars closer than
    // their diameter, more ties a level than bars, more stirrups than any drawing holds.
    const struct {
        const char* set;
        const char* column;
    } cases[] = {
        {"[箍筋间距]=0", "箍筋间距"},          {"[拉筋层距]=0", "拉筋层距"},
        {"[高度H]=0", "高度H"},                {"[N1单面根数]=1", "N1单面根数"},
        {"[N2单面根数]=32767", "N2单面根数"},  {"[N1单面根数]=32767", "N1单面根数"},
        {"[N2单面根数]=70", "N2单面根数"},     {"[N1边距e1]=450", "N1边距e1"},
        {"[N1保护层e2]=80", "N1保护层e2"},     {"[箍筋间距]=1", "箍筋间距"},
        {"[每层拉筋数]=46", "每层拉筋数"},     {"[高度H]=1e7", "高度H"},
        {"[竖筋顶距c]=-1500", "竖筋顶距c"},    {"[竖筋顶距c]=1200", "竖筋顶距c"},
        // A bar's diameter apart between their axes, closer than that between their faces.
        {"[N1单面根数]=221", "宽面钢筋间距 4.0cm）相邻的N1（N1直径 25mm，外径27.0mm）与N1"},
        // N2 thicker than the corner bars the stirrup wraps would run through it; no body at all.
        {"[N2直径]=40", "N2直径为40，其外径"},
        {"[N2直径]=28", "请将N2直径改为不大于N1直径25"},
        {"[数量]=0", "数量为0，须不小于1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        OpenDemo(std::string("UPDATE [矩形截面实体式墩身钢筋布置信息表] SET ") + c.set + ";\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"4号墩台\" OK\n");
        SolidBody();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("4号墩台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos) << MessageBoxes().back();
        EXPECT_TRUE(ModelSpace().empty());
    }
    OpenRows("");
    SolidBody();
    EXPECT_TRUE(Printed("没有建立矩形截面实体式墩身钢筋布置信息。"));
}

}  // namespace
