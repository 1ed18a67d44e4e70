// The type-1 pile cap's rebar drawing: the stations, gaps, layers, counts and cut lengths of its six
// bars (a length that takes a whole number of spacings, no side-bar layer, a diameter the bar table
// lacks), the elevation's legs, dots, layers, chains and marks, the pile chains under one, two and
// three piles, and the whole sheet on the demo's abutment 0 with a placement refused at bar 3.
#include "subrebar/pile_cap_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_placement.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebarsheet/rebar_view_marks.h"
#include "rebarsheet/subrebar_state.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// L 500, B 300, H 150 on 2 × 1 piles D 100 at 300, a 10, s1 = s2 = 15, s3 20, all bars ribbed 20.
PileCapRebarRecord Cap() {
    // The fixture sets no PileSpacingAlongWidth because a single row of piles across has no
    // spacing to give; a test that asks for two rows sets that field itself. Tests take a copy and
    // change a field or two, so the expected numbers below can be worked out from these
    // dimensions.
    PileCapRebarRecord r;
    r.CapNumber = 3;
    r.CapLength = 500;
    r.CapWidth = 300;
    r.CapThickness = 150;
    r.PilesAlongLength = 2;
    r.PilesAlongWidth = 1;
    r.PileSpacingAlongLength = 300;
    r.PileDiameter = 100;
    r.BottomLayerHeight = 10;
    r.SpacingAlongLength = 15;
    r.SpacingAcrossWidth = 15;
    r.SideBarSpacing = 20;
    for (short* g : {&r.BarGrade1, &r.BarGrade2, &r.BarGrade3, &r.BarGrade4, &r.BarGrade5, &r.BarGrade6}) *g = 2;
    // Bar diameters are in millimetres, while the cap's own dimensions are in centimetres; the
    // layout's outer diameters are converted by a factor of 0.1.
    for (double* d : {&r.BarDiameter1, &r.BarDiameter2, &r.BarDiameter3, &r.BarDiameter4, &r.BarDiameter5,
                      &r.BarDiameter6})
        *d = 20;
    return r;
}

std::vector<int> Counts(const PileCapBarLayout& c) {
    std::vector<int> counts;
    for (const PileCapBar& b : c.bars) counts.push_back(b.count);
    return counts;
}

std::vector<std::string> Lengths(const PileCapBarLayout& c) {
    std::vector<std::string> lengths;
    // Rounding to one decimal lets the cut lengths be compared as text, without a tolerance. Only
    // the first entry of each bar's lengths is read.
    for (const PileCapBar& b : c.bars) lengths.push_back(static_cast<LPCTSTR>(FormatNumber("%.1f", b.lengths[0])));
    return lengths;
}

TEST(PileCapLayout, StationsCountsAndCutLengths) {
    const PileCapBarLayout c = ComputePileCapBarLayout(Cap(), 3.5);
    // The ends are 5 from the faces, so 500 - 10 = 490 is left. 32 spacings of 15 would fit, but
    // one fewer is taken, and the remaining 490 - 31 × 15 = 25 is shared as 12.5 at each end.
    // Across the width, 290 - 18 × 15 = 20 gives 10 at each end.
    EXPECT_EQ(c.m1, 31);
    EXPECT_DOUBLE_EQ(c.e1, 12.5);
    EXPECT_EQ(c.m2, 18);
    EXPECT_DOUBLE_EQ(c.e2, 10);
    EXPECT_EQ(c.K, 6);
    // 34 is m1 + 3: the 32 stations bounding 31 full spacings, plus the two outermost ones. 19 is
    // m2 + 1, without those outer two. The side bars count two for each of the six layers.
    EXPECT_EQ(Counts(c), (std::vector<int>{19, 34, 19, 34, 12, 12}));
    // Ribbed 20: the 90° hook 8.4, the 90° bend 2.6.
    EXPECT_EQ(Lengths(c), (std::vector<std::string>{"506.8", "306.8", "764.8", "564.8", "290.0", "490.0"}));
    // The size is asserted first because front(), back() and u[1] would be undefined on an empty
    // list. The stations run 5, 17.5, 32.5 and so on up to 482.5, then 495.
    ASSERT_EQ(c.u.size(), 34u);
    EXPECT_DOUBLE_EQ(c.u.front(), 5);
    EXPECT_DOUBLE_EQ(c.u[1], 17.5);
    EXPECT_DOUBLE_EQ(c.u.back(), 495);
    EXPECT_DOUBLE_EQ(c.v.back(), 295);
    // The last side layer lies at 5 + 6 × 20 = 125 below the top, which leaves 25 to the
    // underside.
    EXPECT_DOUBLE_EQ(c.t.back(), 125);
    EXPECT_DOUBLE_EQ(c.wx, 200);
    // The hooked bars are drawn with legs h high; every bar ends 5 from the faces.
    EXPECT_DOUBLE_EQ(c.bars[0].points[0].y, -150 + 10 + 3.5);
    EXPECT_DOUBLE_EQ(c.bars[0].points[0].x, 5);
    EXPECT_DOUBLE_EQ(c.bars[1].points[3].x, 295);
    EXPECT_DOUBLE_EQ(c.bars[5].points[1].x, 495);

    // The material table: one column for the common diameter, then the concrete.
    const RebarMaterials m = Materials(c.bars, c.volume);
    // Item 0 comes before the steel column, so quantities are read at the same index as their
    // item. The concrete is 5 × 3 × 1.5 = 22.5 cubic metres, from dimensions in centimetres.
    ASSERT_EQ(m.items.size(), 3u);
    EXPECT_EQ(std::string(m.items[1]), "&20(Kg)");
    EXPECT_EQ(std::string(m.items[2]), "25号混凝土(#)");
    EXPECT_EQ(std::string(m.quantities[2]), "22.5");
}

TEST(PileCapLayout, EdgeCasesOfTheRuns) {
    struct Case {
        const char* name;
        double L, s1, H;
        double diameter1;
        int m1;
        double e1;
        int K;
        std::size_t stations;
    };
    // With L = 310 and s1 = 20, the 300 between the end stations would take exactly 15 spacings
    // and leave nothing at the ends. One spacing is given up, so 14 remain and (300 - 280) / 2 =
    // 10 stands at each end, giving 14 + 3 = 17 stations. The thin cap keeps the 34 stations of
    // the base case, because thickness affects just the side layers.
    const Case cases[] = {
        {"L - 10 a whole multiple of s1: half a spacing at the ends", 310, 20, 150, 20, 14, 10, 6, 17},
        {"no room for a side-bar layer", 500, 15, 30, 20, 31, 12.5, 0, 34},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PileCapRebarRecord r = Cap();
        r.CapLength = k.L;
        r.SpacingAlongLength = k.s1;
        r.CapThickness = k.H;
        const PileCapBarLayout c = ComputePileCapBarLayout(r, 3.5);
        EXPECT_EQ(c.m1, k.m1);
        EXPECT_DOUBLE_EQ(c.e1, k.e1);
        EXPECT_EQ(c.K, k.K);
        EXPECT_EQ(c.u.size(), k.stations);
        EXPECT_EQ(c.bars[1].count, static_cast<int>(k.stations));
        // Without layers the side bars are still detailed, with none to count.
        ASSERT_EQ(c.bars.size(), 6u);
        EXPECT_EQ(c.bars[4].count, 2 * k.K);
    }
    // A diameter the bar table lacks reads as its first row.
    PileCapRebarRecord r = Cap();
    r.BarDiameter1 = 19;
    const PileCapBarLayout c = ComputePileCapBarLayout(r, 3.5);
    // The array d is indexed by bar number, so bar 1 is d[1], whereas bars counts from 0. The
    // outer diameter and the hook length must come from the same table row.
    EXPECT_DOUBLE_EQ(c.d[1], RebarSpecTable[0].outerDiameter * 0.1);
    EXPECT_DOUBLE_EQ(c.hk1, RebarSpecTable[0].hook90);
}

class PileCapViewsTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
        // The text height is read after the drawing is set up, because the views place their
        // dimension lines in multiples of it. The tests compute the layout and look up the chains
        // with this same h, so the two agree at whatever scale is set.
        h = AnnotationTextHeight(g_DrawingParameters);
    }
    // Horizontal dimensions whose line stands at y, as (from, to, text), left to right.
    std::vector<std::string> ChainAt(const char* group, double y, bool vertical = false) const {
        std::vector<std::pair<double, std::string>> links;
        for (const Seen& s : OfKind(Drawn(group), "dimension")) {
            const double line = vertical ? s.points[2].x : s.points[2].y;
            if (std::fabs(line - y) > 1e-9) continue;
            const double length = vertical ? std::fabs(s.points[1].y - s.points[0].y) : std::fabs(s.points[1].x - s.points[0].x);
            // Negating the upper end makes the ascending sort list a vertical chain from top to
            // bottom, as the horizontal one is listed from left to right.
            const double start = vertical ? -std::max(s.points[0].y, s.points[1].y) : std::min(s.points[0].x, s.points[1].x);
            links.push_back({start, std::string(FormatNumber("%g", length)) + (s.text.empty() ? "" : " " + s.text)});
        }
        std::sort(links.begin(), links.end());
        std::vector<std::string> out;
        for (const auto& l : links) out.push_back(l.second);
        return out;
    }
    double h = 0;
};

TEST_F(PileCapViewsTest, TheElevationsBarsChainsAndMarks) {
    const PileCapRebarRecord r = Cap();
    const PileCapBarLayout c = ComputePileCapBarLayout(r, h);
    DrawPileCapRebarElevation(r, c, 3, g_DrawingParameters);
    int legs = 0, layers = 0, dots = 0;
    for (const Seen& s : Drawn("LM_3")) {
        if (s.layer != "钢筋") continue;
        // A dot may be drawn as a circle or as a closed polyline, so both are counted. Its centre
        // is taken as the middle of its x extent, which works for either form. Open two-point
        // lines are legs when vertical and layers otherwise.
        if (s.kind == "circle" || (s.kind == "polyline" && s.closed)) {
            ++dots;
            // N2 beside its leg towards the middle: none beyond the legs at 5 from the end faces.
            double low = s.points[0].x, high = low;
            for (const AcGePoint3d& p : s.points) low = std::min(low, p.x), high = std::max(high, p.x);
            EXPECT_GE((low + high) / 2, 5);
            EXPECT_LE((low + high) / 2, 495);
        } else if (s.points.size() == 2) {
            (s.points[0].x == s.points[1].x ? legs : layers) += 1;
        }
    }
    EXPECT_EQ(legs, 34);
    EXPECT_EQ(dots, 34);
    EXPECT_EQ(layers, 7 + 1);  // the top, six side layers, N1
    // Each chain must add up to the cap's size: 5 + 12.5 + 465 + 12.5 + 5 = 500 along the length,
    // 5 + 120 + 25 = 150 down the side, and 100 + 300 + 100 = 500 through the pile axes.
    EXPECT_EQ(ChainAt("LM_3", 4 * h), (std::vector<std::string>{"5", "12.5", "465 31×15", "12.5", "5"}));
    EXPECT_EQ(ChainAt("LM_3", -2 * h, true), (std::vector<std::string>{"5", "120 6×20", "25"}));
    EXPECT_EQ(ChainAt("LM_3", -150 - 50 - 2 * h), (std::vector<std::string>{"100", "300", "100"}));
    // The marks of N3 and N6, half a spacing beside a bar across; one circle of N6 for its layers.
    std::vector<double> three, six;
    for (const Seen& s : OfKind(Drawn("LM_3"), "text")) {
        if (s.text == "3") three.push_back(s.points[0].x);
        if (s.text == "6") six.push_back(s.points[0].x);
    }
    // Legs stand at 17.5 + 15k, so 175 is midway between 167.5 and 182.5, and 325 midway between
    // 317.5 and 332.5. A mark set there does not lie on a leg.
    EXPECT_EQ(three, std::vector<double>{175});
    EXPECT_EQ(six, std::vector<double>{325});
}

TEST_F(PileCapViewsTest, PileChainsAndWhatNoSideLayerLeavesOut) {
    struct Case {
        const char* name;
        short piles;
        double spacing, H;
        std::vector<std::string> chain;
        bool marksSix;
    };
    // The end distance is half of what the pile spacings leave: (500 - 2 × 150) / 2 = 100 for
    // three piles and 500 / 2 = 250 for one, whose spacing of 0 plays no part.
    const Case cases[] = {
        {"one pile: to its axis and on to the corner", 1, 0, 150, {"250", "250"}, true},
        {"three piles 150 apart", 3, 150, 150, {"100", "150", "150", "100"}, true},
        {"no side-bar layer: no mark 6", 2, 300, 30, {"100", "300", "100"}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PileCapRebarRecord r = Cap();
        r.PilesAlongLength = k.piles;
        r.PileSpacingAlongLength = k.spacing;
        r.CapThickness = k.H;
        const PileCapBarLayout c = ComputePileCapBarLayout(r, h);
        // The views are drawn into the same groups on each pass, so the mark counts below hold
        // only if a redraw replaces the group's earlier content.
        DrawPileCapRebarElevation(r, c, 3, g_DrawingParameters);
        DrawPileCapRebarSection(r, c, 3, g_DrawingParameters);
        DrawPileCapRebarPlan(r, c, 3, g_DrawingParameters);
        EXPECT_EQ(ChainAt("LM_3", -k.H - 50 - 2 * h), k.chain);
        auto marks = [&](const char* group, const char* text) {
            int n = 0;
            for (const Seen& s : OfKind(Drawn(group), "text")) n += s.text == text;
            return n;
        };
        EXPECT_EQ(marks("LM_3", "3"), 1);
        EXPECT_EQ(marks("LM_3", "6"), k.marksSix ? 1 : 0);
        EXPECT_EQ(marks("CM_3", "4"), 1);
        EXPECT_EQ(marks("CM_3", "5"), k.marksSix ? 1 : 0);
        EXPECT_EQ(marks("CM_3", "6"), k.marksSix ? 2 : 0);
        // The plan marks the side bars along its faces only where there are any.
        EXPECT_EQ(marks("PM_3", "5"), k.marksSix ? 1 : 0);
        EXPECT_EQ(marks("PM_3", "6"), k.marksSix ? 1 : 0);
    }
}

TEST_F(PileCapViewsTest, ThePlanShowsEveryPileAndBothHalvesMarks) {
    PileCapRebarRecord r = Cap();
    r.PilesAlongWidth = 2;
    r.PileSpacingAlongWidth = 150;
    const PileCapBarLayout c = ComputePileCapBarLayout(r, h);
    DrawPileCapRebarPlan(r, c, 3, g_DrawingParameters);
    int piles = 0, across = 0, along = 0;
    for (const Seen& s : Drawn("PM_3")) {
        if (s.layer == "虚线") ++piles;
        if (s.layer == "钢筋" && s.points.size() == 2) (s.points[0].x == s.points[1].x ? across : along) += 1;
    }
    // Two rows of two piles give 4 dashed outlines. The lines across match the 34 stations along
    // the length, and the 21 lines along match the m2 + 3 stations across the width.
    EXPECT_EQ(piles, 4);
    EXPECT_EQ(across, 34);
    EXPECT_EQ(along, 21);
    std::vector<std::string> titles;
    for (const Seen& s : OfKind(Drawn("PM_3"), "text"))
        if (s.layer == "标题") titles.push_back(s.text);
    // The titles are compared in the order they were drawn, without sorting, so swapping the two
    // halves' drawing order fails here.
    EXPECT_EQ(titles, (std::vector<std::string>{"半底面", "半顶面"}));
}

using CT1GJTest = MemberRebarTest;

TEST_F(CT1GJTest, AbutmentZerosCapOnItsSheet) {
        // The answer is queued before the command runs, since the member list takes its choice
        // from it.
        Answers("@dialog 1098:select=\"0号承台\" OK\n");
    DrawPileCapRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_0", "PM_0", "CM_0", "STEEL_6_STYLEOBJECT", "STEEL_TABLE", "Table2_0", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    ASSERT_EQ(ReadAllRebarBars().size(), 6u);
    EXPECT_EQ(ReadRebarBar("2")->count, 61);
    EXPECT_EQ(ReadRebarBar("5")->count, 12);
}

TEST_F(CT1GJTest, AThirdDetailRefusedLeavesTheViewsAndTheFirstTwo) {
    g_refusedBar = 3;
    Answers("@dialog 1098:select=\"5号承台\" OK\n");
    DrawPileCapRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    for (const char* g : {"LM_5", "PM_5", "CM_5", "STEEL_1_STYLEOBJECT", "STEEL_2_STYLEOBJECT"}) EXPECT_TRUE(Has(g)) << g;
    // The refusal ends the run at bar 3: the views and details 1 and 2 were placed earlier and
    // stay, while the tables, notes and frame that would follow are absent. The bar store agrees,
    // holding two bars.
    for (const char* g : {"STEEL_3_STYLEOBJECT", "STEEL_TABLE", "Table2_5", "Corvane_Note", "Breadth"}) EXPECT_FALSE(Has(g)) << g;
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
}

TEST_F(CT1GJTest, ARowWhoseRunsCannotBeSpreadIsRefused) {
    // Each entry pairs one change to the row with the column the message must name, which is not
    // always the column changed. Two piles across make the spacing across the one at fault, and a
    // tiny bar spacing is reported by the dimension it divides: CapWidth for the width,
    // CapThickness for the side bars.
    const struct {
        const char* set;
        const char* column;
    } cases[] = {{"[SpacingAlongLength]=0", "SpacingAlongLength"},
                 {"[SideBarSpacing]=-5", "SideBarSpacing"},
                 {"[CapWidth]=20", "CapWidth"},
                 {"[CapLength]=25", "CapLength"},
                 {"[BottomLayerHeight]=148", "BottomLayerHeight"},
                 {"[PilesAlongWidth]=0", "PilesAlongWidth"},
                 {"[PileSpacingAlongLength]=700", "PileSpacingAlongLength"},
                 {"[PilesAlongWidth]=2", "PileSpacingAlongWidth"},
                 // More bars in a row than any cap holds: a length or a spacing mistyped.
                 {"[CapLength]=12000000", "CapLength"},
                 {"[SpacingAcrossWidth]=0.0001", "CapWidth"},
                 {"[SideBarSpacing]=0.0001", "CapThickness"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        OpenDemo(std::string("UPDATE [一类承台钢筋布置信息表] SET ") + c.set + " WHERE [CapNumber]=5;\n");
        // Message boxes accumulate over the cases, so the count is taken just before the command
        // and exactly one more is expected. The assertion also guarantees that back() has a
        // message to read.
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"5号承台\" OK\n");
        DrawPileCapRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("5号承台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
        // The row is checked before anything is drawn, so a refused cap leaves no partial views
        // behind.
        EXPECT_TRUE(ModelSpace().empty());
    }
}

}  // namespace
