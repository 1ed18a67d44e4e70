// The rib abutment's rebar drawing: the bar texts' grades and diameters, the bars' counts, hooks and
// lengths, the views' dimension texts for one plate (measured) and several (named), the stirrup
// zones joining end to end, and LeBan on the demo project: every plate at once, the parameter table,
// the material of every plate by its own grades, model space kept, a second run replacing only its
// own groups, and plates or tables it cannot work with.
#include "subrebar/rib_abutment_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/rebar_data_table.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebarsheet/rebar_view_marks.h"
#include "tests/common/opened_object.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

RibPlateRebarRecord Plate(double H) {
    RibPlateRebarRecord r;
    r.H = H;
    r.L1 = 80;
    r.m = 4;
    r.T = 100;
    r.n1 = 4, r.D1 = 20;
    r.n2 = 36, r.D2 = 15;
    r.n3 = 4, r.D3 = 10;
    r.n4 = 3, r.D4 = 20;
    r.n5 = 6, r.D5 = 20;
    r.N1Bar = "Φ25";
    r.N2Bar = "Φ22";
    r.N3Bar = "Φ25";
    r.N4Bar = "φ10";
    r.N5Bar = "φ12";
    return r;
}

// A plate of the demo's abutments: 80 wide, 100 thick at the top, three spaces of 20 across the width
// and four across the top thickness, seven anchorage spaces of 10.
RibPlateRebarRecord DemoPlate(double H, short n2) {
    RibPlateRebarRecord r = Plate(H);
    r.L1 = 100, r.T = 80, r.n1 = 3, r.n4 = 4, r.n2 = n2, r.n3 = 7;
    return r;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(RibBarTexts, TheSymbolGivesTheGradeAndTheDigitsBehindItTheDiameter) {
    struct Case {
        const char* text;
        double diameter;
        int grade;
    };
    const Case cases[] = {{"φ8", 8, 1}, {"Φ25", 25, 2}, {"φ10", 10, 1}, {"Φ125", 125, 2}, {"25", 0, 1}, {"", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double d = -1, od = -1;
        int g = -1;
        GradeFromSymbol(c.text, &d, &od, &g);
        EXPECT_EQ(d, c.diameter);
        EXPECT_EQ(g, c.grade);
        EXPECT_EQ(od, GetRebarOuterDiameter(d, g - 1));
    }
}

TEST(RibPlateBars, CountsLengthsAndTheStirrupsHooksByOuterDiameter) {
    const AcGePoint3d o(0, 0, 0);
    const RibPlate p = RibPlateOf(Plate(554.4));
    EXPECT_NEAR(p.H1, 50, 1e-9);
    EXPECT_NEAR(p.L2, 80 + 554.4 / 4, 1e-9);
    EXPECT_NEAR(p.C1, 10, 1e-9);
    EXPECT_NEAR(p.C2, 10, 1e-9);
    EXPECT_NEAR(p.C3, 554.4 / 4 - 120 + 10, 1e-9);
    const std::vector<RebarBar> bars = RibPlateBars(p, o, o, o);
    ASSERT_EQ(bars.size(), 5u);
    const int counts[5] = {4 + 6 + 1, 12, 5, 5, 4 + 36 + 1};
    for (int j = 0; j < 5; ++j) EXPECT_EQ(bars[j].count, counts[j]) << "N" << j + 1;
    EXPECT_NEAR(bars[0].lengths[0], 100 + 554.4, 1e-9);
    EXPECT_NEAR(bars[2].lengths[0], 50 + (554.4 + 50) * std::sqrt(17.0) / 4, 1e-9);
    // The six side bars N2 stop at the slope 20 × 4 lower each: legs 604.4 - 80 k, k = 1 … 6, with
    // the 20 cm leg; their mean the detail's length, their range its leg's label.
    EXPECT_NEAR(bars[1].lengths[0], 50 + 554.4 - 20 * 4 * 7 / 2.0 + 20, 1e-9);
    EXPECT_NEAR(bars[1].lengths[1], 524.4 + 20, 1e-9);
    EXPECT_NEAR(bars[1].lengths[2], 124.4 + 20, 1e-9);
    EXPECT_TRUE(LengthVaries(bars[1]));
    EXPECT_EQ(bars[1].labels[0].text, "124.4～524.4");
    EXPECT_NEAR(bars[1].points[0].distanceTo(bars[1].points[1]), 324.4, 1e-9);
    for (int j : {0, 2, 3}) EXPECT_FALSE(LengthVaries(bars[j])) << "N" << j + 1;
    // The drawn N1 bar is as long as its length.
    EXPECT_NEAR(bars[0].points[0].distanceTo(bars[0].points[1]), bars[0].lengths[0], 1e-9);

    // N5 reaches from the back row to the slope at its level, a quarter of its depth under the slope's
    // top (75 + 554.4 over the side view's base): 5 in the foundation at 587.2 … 547.2 (from 25 + 17.2
    // up at 10), 36 in the plate at 532.2 … 7.2 (at 15). The mean reach is 76.495, not the 74.375 of
    // half the zones' run over the slope; the top side is 60 + the reach + 0.1 (27 + 12).
    const double meanReach = (5 * 567.2 + 36 * (532.2 + 7.2) / 2) / 41 / 4;
    EXPECT_NEAR(meanReach, 76.495, 1e-3);
    const double fixed = 2 * (3 * 20 + 4 * 20) + 0.4 * (12 + 27) + 18;
    EXPECT_NEAR(bars[4].lengths[0], fixed + 2 * meanReach, 1e-9);
    EXPECT_NEAR(bars[4].lengths[1], fixed + 2 * 587.2 / 4, 1e-9);
    EXPECT_NEAR(bars[4].lengths[2], fixed + 2 * 7.2 / 4, 1e-9);
    ASSERT_EQ(bars[4].labels.size(), 2u);
    EXPECT_EQ(bars[4].labels[0].text, "65.7～210.7");
    EXPECT_EQ(bars[4].labels[1].text, "83.9");

    // N4 and N5 of outer diameter 9.0 mm and over: 9 cm hooks (18 in the length), below 5 (10).
    struct Case {
        const char* text;
        double hooks;
    };
    const Case cases[] = {{"φ8", 10}, {"Φ8", 18}, {"φ10", 18}, {"Φ6", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RibPlateRebarRecord r = Plate(554.4);
        r.N4Bar = c.text;
        r.N5Bar = c.text;
        const RibPlate q = RibPlateOf(r);
        const std::vector<RebarBar> b = RibPlateBars(q, o, o, o);
        const double around = 2 * (3 * 20 + 4 * 20);
        EXPECT_NEAR(b[3].lengths[0], around + 0.2 * (2 * q.O[3] + q.O[2] + q.O[0]) + c.hooks, 1e-9);
        EXPECT_NEAR(b[4].lengths[0], around + 0.4 * (q.O[4] + q.O[0]) + 2 * meanReach + c.hooks, 1e-9);
        // The hook is the leg beyond the stirrup's corner, and the leg up from the last one.
        EXPECT_NEAR(b[3].points[4].y - b[3].points[0].y, c.hooks / 2, 1e-9);
    }
}

class RibAbutmentTest : public MemberRebarTest {
protected:
    std::vector<std::string> DimensionTexts(const char* group) {
        std::vector<std::string> out;
        for (const Seen& s : Drawn(group))
            if (s.kind == "dimension") out.push_back(s.text);
        return out;
    }
    // The material table's items and quantities: the quantity under each item.
    std::map<std::string, std::string> Materials() {
        const std::vector<std::string> texts = BlockTexts("Table2");
        std::map<std::string, std::string> out;
        const auto first = std::find(texts.begin(), texts.end(), "材料");
        const auto second = std::find(texts.begin(), texts.end(), "数量");
        if (first == texts.end() || second == texts.end() || second < first) return out;
        const std::size_t columns = static_cast<std::size_t>(second - first);
        for (std::size_t i = 1; i < columns && second + i < texts.end(); ++i) out[*(first + i)] = *(second + i);
        return out;
    }
    void OnlyRows(const std::string& rows) {
        OpenDemo("DELETE FROM [肋板式台身钢筋布置信息表];\n" + rows);
    }
};

// Abutment 0's plates as one row.
const char* const kOnePlate =
    "INSERT INTO [肋板式台身钢筋布置信息表] VALUES (0, 2, 544.4, 100.0, 4.0, 80.0, 3, 20.0, 36, 15.0, 7, 10.0, 4, "
    "20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');\n";

TEST_F(RibAbutmentTest, OnePlateMeasuresItsDimensionsSeveralNameThem) {
    RibPlateRebarRecord r = Plate(554.4);
    r.n2 = 10;
    const RibPlate p = RibPlateOf(r);
    const AcGePoint3d o(0, 0, 0);
    DrawRibSideRebar(o, p, true, "ONE", g_DrawingParameters);
    DrawRibSideRebar(o, p, false, "SEVERAL", g_DrawingParameters);
    const std::vector<std::string> one = DimensionTexts("ONE"), several = DimensionTexts("SEVERAL");
    // Ten intervals of 15.0 read 10×15: the dimension cuts the ".0".
    for (const char* t : {"10×15", "4×10", "3×20", "6×20"}) EXPECT_TRUE(Contains(one, t)) << t;
    for (const char* t : {"H", "H1", "C2", "C3", "L2", "n2×D2", "n3×D3", "n4×D4", "n5×D5"})
        EXPECT_TRUE(Contains(several, t)) << t;
    for (const std::string& t : one) EXPECT_EQ(t.find_first_of("CHLn"), std::string::npos) << t;

    DrawRibElevationRebar(o, p, false, "ELEVATION", g_DrawingParameters);
    DrawRibTopPlanRebar(o, p, false, "TOP", g_DrawingParameters);
    DrawRibBottomPlanRebar(o, p, false, "BOTTOM", g_DrawingParameters);
    for (const char* t : {"H", "H1", "C1", "n1×D1", "n2×D2", "n3×D3"})
        EXPECT_TRUE(Contains(DimensionTexts("ELEVATION"), t)) << t;
    for (const char* t : {"L1", "T", "C1", "C2", "n1×D1", "n4×D4"}) EXPECT_TRUE(Contains(DimensionTexts("TOP"), t)) << t;
    for (const char* t : {"L2", "T", "C1", "C2", "C3", "n1×D1", "n4×D4", "n5×D5"})
        EXPECT_TRUE(Contains(DimensionTexts("BOTTOM"), t)) << t;
}

TEST_F(RibAbutmentTest, TheStirrupZonesJoinEndToEndCentredOnTheBars) {
    struct Case {
        double H;
        int n2;
    };
    const Case cases[] = {{554.4, 36}, {497.5, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        RibPlateRebarRecord r = Plate(c.H);
        r.n2 = static_cast<short>(c.n2);
        const RibPlate p = RibPlateOf(r);
        DrawRibSideRebar(AcGePoint3d(0, 0, 0), p, true, "SIDE", g_DrawingParameters);
        // The stirrups: horizontal bars from the back row (xb + C2) to the front bar N3.
        const double xb = -p.L2 / 2, back = xb + p.C2, x3 = back + 3 * 20, slopeTop = 1.5 * 50 + c.H;
        std::vector<double> levels;
        for (const Seen& s : OfKind(Drawn("SIDE"), "polyline"))
            if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].y - s.points[1].y) < 1e-9) {
                levels.push_back(s.points[0].y);
                EXPECT_NEAR(s.points[0].x, back, 1e-9);
                // The front end lies on N3: its slope below the cap, its vertical leg in the cap.
                EXPECT_NEAR(s.points[1].x, x3 + std::max(0.0, slopeTop - s.points[0].y) / 4, 1e-9);
            }
        std::sort(levels.begin(), levels.end());
        // n3 + n2 + n3 spaces, one stirrup at each end of each space: the zones share their ends.
        ASSERT_EQ(levels.size(), static_cast<std::size_t>(4 + c.n2 + 4 + 1));
        // As far from the bars' lower end (H1/2 = 25) as from their upper end (2.5 H1 + H).
        const double gs = (c.H - c.n2 * 15) / 2 + 10;
        EXPECT_NEAR(levels.front(), 25 + gs, 1e-9);
        EXPECT_NEAR(levels.back(), 125 + c.H - gs, 1e-9);
    }
    // The elevation: its zone chain on the right joins too, 5 × 10, 36 × 15, 5 × 10 for H 554.4.
    const RibPlate p = RibPlateOf(Plate(554.4));
    DrawRibElevationRebar(AcGePoint3d(0, 0, 0), p, true, "ELEVATION", g_DrawingParameters);
    std::vector<std::pair<double, double>> chain;
    for (const Seen& s : OfKind(Drawn("ELEVATION"), "dimension"))
        if (s.points.size() >= 2 && s.points[0].x > 0 && std::fabs(s.points[0].x - s.points[1].x) < 1e-9)
            chain.push_back(std::minmax(s.points[0].y, s.points[1].y));
    std::sort(chain.begin(), chain.end());
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_NEAR(chain[0].second, chain[1].first, 1e-9);
    EXPECT_NEAR(chain[1].second, chain[2].first, 1e-9);
    const std::vector<std::string> texts = DimensionTexts("ELEVATION");
    for (const char* t : {"5×10", "36×15", "4×20"}) EXPECT_TRUE(Contains(texts, t)) << t;
}

TEST_F(RibAbutmentTest, EveryPlateAtOnceOnOneSheetModelSpaceKept) {
    // Something of earlier work in the drawing.
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), "EARLIER", 0);
    LeBan();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM", "CM", "PM1", "PM2", "STEEL_1_STYLEOBJECT", "STEEL_5_STYLEOBJECT", "Table0",
                          "STEEL_TABLE", "Table2", "Corvane_Note", "Breadth", "EARLIER"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_TRUE(Framed());
    EXPECT_EQ(TagOf("PM1").code, 10);
    EXPECT_EQ(TagOf("PM1").alignedTo, TagOf("LM").graphId);
    EXPECT_EQ(TagOf("CM").code, 5);
    // Four plates: the parameter table's header and four numbered rows of values.
    const std::vector<std::string> parameters = BlockTexts("Table0");
    for (const char* t : {"肋板编号", "C3", "D4", "1", "4", "544.4", "492.5"}) EXPECT_TRUE(Contains(parameters, t)) << t;
    EXPECT_FALSE(Contains(parameters, "5"));
    // The details are plate 1's; the schedule says which plates each of its blocks stands for, the
    // two equal plates of abutment 0 and those of 5.
    EXPECT_EQ(ReadAllRebarBars().size(), 5u);
    // The demo's plates anchor 80 (seven stirrup spaces of 10 and 10) into the cap and the pile cap.
    EXPECT_EQ(ReadRebarBar("5")->count, 7 + 36 + 1);
    const std::vector<std::string> schedule = BlockTexts("STEEL_TABLE");
    for (const char* t : {"桥台肋板钢筋明细表", "肋板编号", "1,2", "3,4", "H=544.4", "H=492.5"})
        EXPECT_TRUE(Contains(schedule, t)) << t;

    // The material of every plate, each bar by its own text, at the weights the schedule prints.
    double ribbed25 = 0;
    for (double H : {544.4, 492.5}) {
        const std::vector<RebarBar> bars = RibPlateBars(RibPlateOf(DemoPlate(H, H > 500 ? 36 : 32)), {}, {}, {});
        for (int j : {0, 2})
            ribbed25 += 2 * std::atof(FormatNumber("%.2f", Weight(bars[j])));
    }
    const std::map<std::string, std::string> materials = Materials();
    ASSERT_EQ(materials.count("&25(Kg)"), 1u) << testing::PrintToString(materials);
    EXPECT_EQ(materials.at("&25(Kg)"), std::string(FormatNumber("%.1f", ribbed25)));
    for (const char* t : {"&22(Kg)", "^10(Kg)", "^12(Kg)", "25号混凝土(#)"}) EXPECT_EQ(materials.count(t), 1u) << t;
    const double concrete = 2 * (100 + 100 + 544.4 / 4) * 544.4 * 80 * 0.5e-6 + 2 * (100 + 100 + 492.5 / 4) * 492.5 * 80 * 0.5e-6;
    EXPECT_EQ(materials.at("25号混凝土(#)"), std::string(FormatNumber("%.1f", concrete)));

    // A second run: one set of its groups, the earlier work still there.
    const std::vector<std::string> groups = GroupNames();
    LeBan();
    EXPECT_EQ(GroupNames(), groups);
    EXPECT_TRUE(Has("EARLIER"));
    EXPECT_EQ(ReadAllRebarBars().size(), 5u);
}

TEST_F(RibAbutmentTest, TheDemosStirrupsAndSideBarsAreScheduledAsTheMeanOfTheirOwnLengths) {
    // The demo's plates: H 544.4 (abutment 0) and 492.5 (abutment 5), L1 100, m 4, n1 × D1 3 × 20,
    // n2 × D2 36 × 15 and 32 × 15, n3 × D3 7 × 10 (H1 80), n4 × D4 4 × 20, six N2 at 20; N1 Φ25
    // (outer 2.7), N5 φ12 (outer 1.2, hooks 9).
    LeBan();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> schedule = BlockTexts("STEEL_TABLE");
    // N5 of plate 1: the side view's stirrups 12.2 + 40 over its base and up, 8 at 10 then 36 at 15,
    // stand 612.2 … 542.2 and 527.2 … 2.2 under the slope's top (1.5 × 80 + 544.4); each reaches a
    // quarter of that in front of the N1 row: their mean 80.38. A loop is 2 (80 + 60) + 0.4 (27 + 12)
    // + 2 × 9 + 2 × its reach.
    const double reach544 = (8 * (612.2 + 542.2) / 2 + 36 * (527.2 + 2.2) / 2) / 44 / 4;
    EXPECT_NEAR(reach544, 80.3795, 1e-4);
    EXPECT_TRUE(Contains(schedule, "平均474.4"));  // 313.6 + 160.76
    EXPECT_TRUE(Contains(schedule, "208.72"));     // 44 loops, 20871.8 cm
    // Plate 3: 16.25 + 40 up, 556.25 … 486.25 and 471.25 … 6.25 under 612.5: mean reach 73.81.
    const double reach492 = (8 * (556.25 + 486.25) / 2 + 32 * (471.25 + 6.25) / 2) / 40 / 4;
    EXPECT_NEAR(313.6 + 2 * reach492, 461.225, 1e-9);
    EXPECT_TRUE(Contains(schedule, "平均461.2"));
    EXPECT_TRUE(Contains(schedule, "184.49"));  // 40 × 461.225
    // N2: legs 624.4 - 80 k and 572.5 - 80 k (k = 1 … 6) and 20: their means 364.4 and 312.5.
    for (const char* t : {"平均364.4", "43.73", "平均312.5", "37.50"}) EXPECT_TRUE(Contains(schedule, t)) << t;

    // The details are plate 1's: the label says the mean, the range under the detail the top side's
    // 80 + 0.6 + 3.9 to 80 + 153.1 + 3.9, and N2's leg 144.4 to 544.4.
    const std::vector<std::string> n5 = BlockTexts("STEEL_5_STYLEOBJECT");
    for (const char* t : {"平均474.4", "h=84.4～237.0", "h", "63.9"}) EXPECT_TRUE(Contains(n5, t)) << t;
    const std::vector<std::string> n2 = BlockTexts("STEEL_2_STYLEOBJECT");
    for (const char* t : {"平均364.4", "h=144.4～544.4", "20"}) EXPECT_TRUE(Contains(n2, t)) << t;
}

TEST_F(RibAbutmentTest, OnePlateHasNoParameterTableAndKeepsItsNotes) {
    OnlyRows(kOnePlate);
    LeBan();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    EXPECT_FALSE(Has("Table0"));
    EXPECT_TRUE(Framed());
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    EXPECT_NE(notes.find("2.图中钢筋大样系按1号肋板尺寸绘制。"), std::string::npos) << notes;
}

TEST_F(RibAbutmentTest, EachPlatesBarsKeepTheirOwnGrade) {
    // Plate 1's side bars are plain 16, plate 2's ribbed 22: neither takes the other's grade.
    OnlyRows(
        "INSERT INTO [肋板式台身钢筋布置信息表] VALUES (0, 2, 554.4, 80.0, 4.0, 100.0, 4, 20.0, 36, 15.0, 4, 10.0, 3, "
        "20.0, 6, 20.0, '', 'Φ25', 'φ16', 'Φ25', 'φ10', 'φ12');\n"
        "INSERT INTO [肋板式台身钢筋布置信息表] VALUES (0, 2, 554.4, 80.0, 4.0, 100.0, 4, 20.0, 36, 15.0, 4, 10.0, 3, "
        "20.0, 6, 20.0, '', 'Φ25', 'Φ22', 'Φ25', 'φ10', 'φ12');\n");
    LeBan();
    const std::optional<RebarBar> n2 = ReadRebarBar("2");
    ASSERT_TRUE(n2);
    EXPECT_EQ(n2->grade, 1);
    EXPECT_EQ(n2->diameter, 16);
    const std::map<std::string, std::string> materials = Materials();
    EXPECT_EQ(materials.count("^16(Kg)"), 1u) << testing::PrintToString(materials);
    EXPECT_EQ(materials.count("&22(Kg)"), 1u);
    EXPECT_EQ(materials.count("&16(Kg)"), 0u);
}

// Side bars that run past the plate's slope (abutment 5: 492.5/4 + 10 = 133.1 of room) are refused
// naming the plate by its abutment and its place there, with the count and the spacing that fit, a
// bar's room to spare at the foot; each, applied as written, draws.
TEST_F(RibAbutmentTest, SideBarsPastTheSlopeAreRefusedWithTheCountAndSpacingThatDraw) {
    struct Case {
        const char* update;
        const char* said;
        std::vector<const char*> applied;  // each alone on the rows as changed
    } cases[] = {
        {"[侧面N2根数n5]=7", "请将侧面N2根数n5改为6或以下，或将N2间距D5改为18.3或以下。", {"[侧面N2根数n5]=6", "[N2间距D5]=18.3"}},
        {"[N2间距D5]=30", "请将侧面N2根数n5改为4或以下，或将N2间距D5改为21.4或以下。", {"[侧面N2根数n5]=4", "[N2间距D5]=21.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update);
        const std::string change = std::string("UPDATE [肋板式台身钢筋布置信息表] SET ") + c.update + " WHERE [墩台号]=5;\n";
        OpenDemo(change);
        std::size_t before = MessageBoxes().size();
        LeBan();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back().rfind("数据错误：5号桥台第1块肋板：[肋板式台身钢筋布置信息表]的侧面N2根数n5为", 0), 0u)
            << MessageBoxes().back();
        EXPECT_NE(MessageBoxes().back().find(c.said), std::string::npos) << MessageBoxes().back();
        for (const char* applied : c.applied) {
            SCOPED_TRACE(applied);
            OpenDemo(change + "UPDATE [肋板式台身钢筋布置信息表] SET " + applied + " WHERE [墩台号]=5;\n");
            before = MessageBoxes().size();
            LeBan();
            EXPECT_EQ(MessageBoxes().size(), before) << MessageBoxes().back();
            EXPECT_TRUE(Framed());
        }
    }
}

TEST_F(RibAbutmentTest, APlateTheDrawingCannotWorkWithStopsBeforeAnyView) {
    struct Case {
        const char* update;
        const char* column;
    };
    const Case cases[] = {
        {"[前坡m]=0", "前坡m"},
        {"[锚固区箍筋间距D3]=0", "锚固区箍筋间距D3"},
        {"[箍筋间距D2]=-15", "箍筋间距D2"},
        {"[箍筋间隔数n2]=-1", "箍筋间隔数n2"},
        {"[N4钢筋]='φ11'", "N4钢筋"},
        {"[N1钢筋]='钢筋'", "N1钢筋"},
        // Counts the plate cannot hold, bars closer than their diameter (N1 Φ25, N2 Φ22, the
        // stirrups φ10 and φ12): a width of 80, a top 100 thick, a plate 492.5 high.
        {"[顶厚间隔数n4]=32767", "顶厚间隔数n4"},
        {"[顶厚间隔数n4]=5", "顶厚间隔数n4"},
        {"[横向间隔数n1]=6", "横向间隔数n1"},
        {"[侧面N2根数n5]=32767", "侧面N2根数n5"},
        {"[箍筋间隔数n2]=34", "箍筋间隔数n2"},
        {"[锚固区箍筋间隔数n3]=32767", "锚固区箍筋间隔数n3"},
        {"[横向间距D1]=2", "横向间距D1"},
        {"[锚固区箍筋间距D3]=0.5", "锚固区箍筋间距D3"},
        {"[高度H]=0", "高度H"},
        {"[高度H]=1e7", "高度H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The third plate in the table: abutment 5's first, named so.
        OpenDemo(std::string("UPDATE [肋板式台身钢筋布置信息表] SET ") + c.update +
                 " WHERE rowid = (SELECT min(rowid) FROM [肋板式台身钢筋布置信息表] WHERE [墩台号]=5);\n");
        const std::size_t before = MessageBoxes().size();
        LeBan();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find("5号桥台第1块肋板"), std::string::npos) << MessageBoxes().back();
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
        EXPECT_TRUE(ModelSpace().empty());
    }
    // A number missing: the reader names it; no table, or no row: the missing-data line.
    OpenDemo("UPDATE [肋板式台身钢筋布置信息表] SET [横向间距D1]=NULL WHERE [墩台号]=5;\n");
    LeBan();
    EXPECT_TRUE(Printed("没有建立肋板式台身钢筋布置信息。"));
    EXPECT_TRUE(Printed("横向间距D1"));
    EXPECT_TRUE(ModelSpace().empty());
    OpenRows("DROP TABLE [肋板式台身钢筋布置信息表];\n");
    LeBan();
    EXPECT_TRUE(Printed("没有建立肋板式台身钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
