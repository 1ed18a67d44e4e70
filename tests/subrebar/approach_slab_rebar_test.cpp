// The approach slab's rebar drawing: what the plan measures of square, skewed and tapered slabs, the
// staggered ties, the five bars' counts and lengths, what the two views draw, and the whole sheet on
// the demo's slab 1 with the rows it cannot work with.
#include "subrebar/approach_slab_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "draw/value_search.h"
#include "draw/annotation_text.h"
#include "draw/number_text.h"
#include "platform/ge/short_pi.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// 800 long, 1200 wide, square, 30 thick; 40 and 60 spaces; ribbed 16 below, 12 above, plain 12 ties.
ApproachSlabRebarRecord Slab() {
    ApproachSlabRebarRecord r;
    r.SlabNumber = 1;
    r.SlabLength = 800, r.StartWidth = r.EndWidth = 1200, r.StartAngle = r.EndAngle = 90, r.SlabThickness = 30;
    r.TransverseSpaces = 40, r.LongitudinalSpaces = 60;
    r.BarGrade1 = r.BarGrade2 = r.BarGrade3 = r.BarGrade4 = 2, r.BarGrade5 = 1;
    r.BarDiameter1 = r.BarDiameter3 = 16, r.BarDiameter2 = r.BarDiameter4 = r.BarDiameter5 = 12;
    return r;
}

ApproachSlabRebarRecord Slab(double L, double startWidth, double endWidth, double A, double B) {
    ApproachSlabRebarRecord r = Slab();
    r.SlabLength = L, r.StartWidth = startWidth, r.EndWidth = endWidth, r.StartAngle = A, r.EndAngle = B;
    return r;
}

ApproachSlabPlan PlanOf(const ApproachSlabRebarRecord& r) {
    return ComputeApproachSlabPlan(r, ComputeApproachSlabLayout(r), XY(0, 0));
}

// A tapered square slab 800 long, 1000 wide at the start and 1200 at the far end: the bar field runs
// from x 5 to 795, its sides 500.625 - 5 and 599.375 - 5 off the axis there; longitudinal bar k of n
// climbs (594.375 - 495.625)(1 - 2k/n) over 790.
double TaperedLongitudinalMean(int n) {
    double sum = 0;
    for (int k = 0; k <= n; ++k) sum += std::hypot(790, 98.75 * (1 - 2.0 * k / n));
    return sum / (n + 1);
}

TEST(ApproachSlabPlan, AveragesAndAreaOfSquareSkewedAndTaperedSlabs) {
    const double sin60 = std::sin(60 * ge::kDegToRad);
    struct Case {
        const char* name;
        ApproachSlabRebarRecord row;
        double longitudinal, transverse, area;
        // The shortest and longest of each family.
        double longitudinalRange[2], transverseRange[2];
    };
    const double outer = std::hypot(790, 98.75);
    const Case cases[] = {
        {"rectangle", Slab(), 790, 1190, 800 * 1200, {790, 790}, {1190, 1190}},
        {"parallelogram at 60°", Slab(800, 1200, 1200, 60, 60), 790, 1190, 800 * 1200 * sin60, {790, 790}, {1190, 1190}},
        {"parallelogram at 120°", Slab(800, 1200, 1200, 120, 120), 790, 1190, 800 * 1200 * sin60, {790, 790},
         {1190, 1190}},
        {"tapered", Slab(800, 1000, 1200, 90, 90), TaperedLongitudinalMean(60), (991.25 + 1188.75) / 2, 800 * 1100,
         {790, outer}, {991.25, 1188.75}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ApproachSlabPlan p = PlanOf(k.row);
        ASSERT_EQ(p.unworkable, nullptr);
        EXPECT_NEAR(p.result.AverageLongitudinalLength, k.longitudinal, 1e-6);
        EXPECT_NEAR(p.result.AverageTransverseLength, k.transverse, 1e-6);
        EXPECT_NEAR(p.result.ShortestLongitudinalLength, k.longitudinalRange[0], 1e-6);
        EXPECT_NEAR(p.result.LongestLongitudinalLength, k.longitudinalRange[1], 1e-6);
        EXPECT_NEAR(p.result.ShortestTransverseLength, k.transverseRange[0], 1e-6);
        EXPECT_NEAR(p.result.LongestTransverseLength, k.transverseRange[1], 1e-6);
        EXPECT_NEAR(p.result.OutlineArea, k.area, 1e-4);
        ASSERT_EQ(p.longitudinal.size(), 61u);
        ASSERT_EQ(p.transverse.size(), 41u);
    }
    // The tapered slab's longitudinal bars fan out: the outer ones longer than the middle one.
    const ApproachSlabPlan tapered = PlanOf(Slab(800, 1000, 1200, 90, 90));
    const auto length = [](const ApproachSlabPlan::Bar& b) { return b.first.distanceTo(b.second); };
    EXPECT_GT(length(tapered.longitudinal.front()), length(tapered.longitudinal[30]) + 1);
    EXPECT_NEAR(length(tapered.longitudinal[30]), 790, 1e-9);
}

TEST(ApproachSlabPlan, TiesStaggerOverTheCrossingsOfEvenAndOddRows) {
    struct Case {
        short nt, nl;
        std::vector<std::vector<double>> fractions;  // along each transverse bar, row by row
    };
    const Case cases[] = {
        {4, 6, {{0, 2. / 6, 4. / 6, 1}, {1. / 6, 3. / 6, 5. / 6}, {0, 2. / 6, 4. / 6, 1}, {1. / 6, 3. / 6, 5. / 6},
                {0, 2. / 6, 4. / 6, 1}}},
        {2, 5, {{0, 0.4, 0.8}, {0.2, 0.6}, {0, 0.4, 0.8}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "n_t " << k.nt << " n_l " << k.nl);
        ApproachSlabRebarRecord r = Slab(410, 610, 610, 90, 90);
        r.TransverseSpaces = k.nt, r.LongitudinalSpaces = k.nl;
        const ApproachSlabLayout c = ComputeApproachSlabLayout(r);
        const ApproachSlabPlan p = PlanOf(r);
        // Each tie sits (d5 + d1)/2 off its crossing, diagonally towards the far end and the lower side
        // (the transverse bars run up from the lower side).
        const double off = (c.d[5] + c.d[1]) / 2 / std::sqrt(2.0);
        std::map<int, std::vector<double>> rows;  // by the transverse bar's station
        for (const AcGePoint3d& tie : p.ties) {
            const AcGePoint3d crossing = tie + AcGeVector3d(-off, off, 0);
            const int row = static_cast<int>(std::lround((crossing.x - 5) / (400.0 / k.nt)));
            rows[row].push_back((crossing.y - p.K1.y) / 600);
        }
        ASSERT_EQ(rows.size(), k.fractions.size());
        std::size_t ties = 0;
        for (std::size_t i = 0; i < k.fractions.size(); ++i) {
            ASSERT_EQ(rows[static_cast<int>(i)].size(), k.fractions[i].size()) << "row " << i;
            for (std::size_t j = 0; j < k.fractions[i].size(); ++j)
                EXPECT_NEAR(rows[static_cast<int>(i)][j], k.fractions[i][j], 1e-9) << "row " << i;
            ties += k.fractions[i].size();
        }
        EXPECT_EQ(p.result.TieCount, static_cast<int>(ties));
    }
}

const RebarBar& Bar(const std::vector<RebarBar>& bars, int number) { return bars[number - 1]; }

TEST(ApproachSlabBars, CountsLengthsAndTheTiesLength) {
    // A square slab: N1 and N2 L - 10, N3 and N4 W - 10, every bar of a family as long as the next
    // (no mean, "平均", where nothing varies); concrete L W T.
    const ApproachSlabRebarRecord r = Slab();
    const ApproachSlabLayout c = ComputeApproachSlabLayout(r);
    const ApproachSlabPlan p = PlanOf(r);
    const std::vector<RebarBar> bars = ApproachSlabBars(r, c, p.result);
    ASSERT_EQ(bars.size(), 5u);
    struct Expected {
        int count;
        double length;
        const char* label;
    };
    const Expected expected[] = {{61, 790, "790.0"}, {61, 790, "790.0"}, {41, 1190, "1190.0"}, {41, 1190, "1190.0"}};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Bar(bars, k).count, expected[k - 1].count);
        EXPECT_NEAR(Bar(bars, k).lengths[0], expected[k - 1].length, 1e-9);
        EXPECT_FALSE(LengthVaries(Bar(bars, k)));
        ASSERT_EQ(Bar(bars, k).labels.size(), 1u);
        EXPECT_EQ(std::string(Bar(bars, k).labels[0].text), expected[k - 1].label);
        // The detail as long as its label: the bars end 5 from the slab's ends, as in the plan.
        EXPECT_NEAR(Bar(bars, k).points.front().distanceTo(Bar(bars, k).points.back()), expected[k - 1].length, 1e-9);
    }
    EXPECT_EQ(Bar(bars, 5).count, 21 * 31 + 20 * 30);

    // Tapered from 1000 to 1200: the longitudinal bars fan out from 790 in the middle to
    // √(790² + 98.75²) at the sides, the transverse bars grow from 991.25 to 1188.75; each family's
    // length is the mean, its detail's segment the range.
    const ApproachSlabRebarRecord wider = Slab(800, 1000, 1200, 90, 90);
    const ApproachSlabPlan fan = PlanOf(wider);
    const std::vector<RebarBar> fanned = ApproachSlabBars(wider, ComputeApproachSlabLayout(wider), fan.result);
    const auto range = [](double a, double b) { return FormatNumber("%.1f", a).str() + "～" + FormatNumber("%.1f", b).str(); };
    const std::string longitudinal = range(790, std::hypot(790, 98.75)), transverse = range(991.25, 1188.75);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const RebarBar& bar = Bar(fanned, k);
        EXPECT_TRUE(LengthVaries(bar));
        EXPECT_NEAR(bar.lengths[0], k <= 2 ? TaperedLongitudinalMean(60) : (991.25 + 1188.75) / 2, 1e-6);
        EXPECT_NEAR(bar.lengths[1], k <= 2 ? std::hypot(790, 98.75) : 1188.75, 1e-6);
        EXPECT_NEAR(bar.lengths[2], k <= 2 ? 790 : 991.25, 1e-6);
        ASSERT_EQ(bar.labels.size(), 1u);
        EXPECT_EQ(bar.labels[0].text, k <= 2 ? longitudinal : transverse);
    }
    EXPECT_NEAR(ApproachSlabConcrete(r, p.result), 800 * 1200 * 30 * 1e-6, 1e-9);

    // T 30 and every bar 12 mm plain (outer diameter 1.2, hook 4.2): 30 - 10 + 1.2 - 1.2 + 8.4.
    ApproachSlabRebarRecord plain = Slab();
    plain.BarGrade1 = plain.BarGrade2 = plain.BarGrade3 = plain.BarGrade4 = plain.BarGrade5 = 1;
    plain.BarDiameter1 = plain.BarDiameter2 = plain.BarDiameter3 = plain.BarDiameter4 = plain.BarDiameter5 = 12;
    const ApproachSlabLayout pc = ComputeApproachSlabLayout(plain);
    const RebarBar tie = Bar(ApproachSlabBars(plain, pc, PlanOf(plain).result), 5);
    EXPECT_NEAR(tie.lengths[0], 28.4, 1e-9);
    // The Z: its legs as long as the schedule says, the label on the leg through the slab.
    ASSERT_EQ(tie.points.size(), 4u);
    double drawn = 0;
    for (int i = 0; i + 1 < 4; ++i) drawn += tie.points[i].distanceTo(tie.points[i + 1]);
    EXPECT_NEAR(drawn, 28.4, 1e-9);
    EXPECT_NEAR(tie.labels[0].from.distanceTo(tie.labels[0].to), 20, 1e-9);
}

class ApproachSlabViewsTest : public MemberRebarTest {
protected:
    double h = 0;
    void SetUp() override {
        MemberRebarTest::SetUp();
        h = AnnotationTextHeight(g_DrawingParameters);
    }
    static std::vector<Seen> OnLayer(const std::vector<Seen>& seen, const char* layer) {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            if (s.layer == layer) out.push_back(s);
        return out;
    }
};

TEST_F(ApproachSlabViewsTest, TheElevationShowsEveryTransverseBarAndEverySecondTie) {
    // n_t 4, n_l 6, L 410: 5 dots a layer, 3 ties, the chain's middle 4×100; the plan's 18 ties.
    ApproachSlabRebarRecord r = Slab(410, 610, 610, 90, 90);
    r.TransverseSpaces = 4, r.LongitudinalSpaces = 6;
    const ApproachSlabLayout c = ComputeApproachSlabLayout(r);
    DrawApproachSlabElevation(r, c, g_DrawingParameters);
    const ApproachSlabPlanResult plan = DrawApproachSlabRebarPlan(r, c, 0, g_DrawingParameters);
    int top = 0, bottom = 0, ties = 0;
    for (const Seen& s : OnLayer(OfKind(Drawn("LM_1"), "polyline"), "钢筋")) {
        if (s.closed) {
            const double y = (s.points[0].y + s.points[1].y) / 2;
            (y > -15 ? top : bottom) += 1;
        } else if (std::fabs(s.points[0].x - s.points[1].x) < 1e-9) {
            ++ties;
        }
    }
    EXPECT_EQ(top, 5);
    EXPECT_EQ(bottom, 5);
    EXPECT_EQ(ties, 3);
    std::vector<std::string> texts;
    for (const Seen& s : OfKind(Drawn("LM_1"), "dimension")) texts.push_back(s.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "4×100"), 1) << testing::PrintToString(texts);
    EXPECT_EQ(plan.TieCount, 18);
    int planTies = 0;
    for (const Seen& s : OnLayer(OfKind(Drawn("PM_1"), "polyline"), "钢筋")) planTies += s.closed ? 1 : 0;
    EXPECT_EQ(planTies, 18);
}

// Every piece of the elevation's chains says its length, to the hundredth it has: the cover to the
// upper bars' centres (5 and half two bars) reads the same in the drawing and in any picture of it,
// wherever the view is moved, and the chain adds up.
TEST_F(ApproachSlabViewsTest, TheElevationsPiecesSayTheirLengthsToTheHundredth) {
    // Ribbed 16 above: 1.75 across, the upper bars' centres 6.75 under the top.
    ApproachSlabRebarRecord r = Slab(410, 610, 610, 90, 90);
    r.TransverseSpaces = 4;
    r.BarDiameter2 = r.BarDiameter4 = 16;
    const ApproachSlabLayout c = ComputeApproachSlabLayout(r);
    DrawApproachSlabElevation(r, c, g_DrawingParameters);
    const double cover = 5 + (c.d[4] + c.d[2]) / 2;
    ASSERT_GT(std::fabs(cover * 10 - std::round(cover * 10)), 0.01) << "a piece with hundredths";
    bool found = false;
    for (const Seen& s : OfKind(Drawn("LM_1"), "dimension")) {
        SCOPED_TRACE(s.text);
        ASSERT_FALSE(s.text.empty());
        if (s.text.find("×") != std::string::npos) continue;
        found = found || std::fabs(std::stod(s.text) - cover) < 0.005;
    }
    EXPECT_TRUE(found) << cover;
}

TEST_F(ApproachSlabViewsTest, TheDotsLeadersEndHBeyondTheirFacesWhateverTheDiameters) {
    struct Case {
        double below, above;  // bars 1 and 3, 2 and 4
    };
    for (const Case& k : {Case{12, 12}, Case{32, 25}}) {
        SCOPED_TRACE(k.below);
        ApproachSlabRebarRecord r = Slab(410, 610, 610, 90, 90);
        r.TransverseSpaces = 4;
        r.BarDiameter1 = r.BarDiameter3 = k.below, r.BarDiameter2 = r.BarDiameter4 = k.above;
        DrawApproachSlabElevation(r, ComputeApproachSlabLayout(r), g_DrawingParameters);
        int up = 0, down = 0;
        for (const Seen& s : OnLayer(OfKind(Drawn("LM_1"), "polyline"), "注释")) {
            if (s.points.size() != 2) continue;
            const AcGeVector3d run = s.points[1] - s.points[0];
            if (std::fabs(std::fabs(run.x) - std::fabs(run.y)) > 1e-9 || run.x <= 0) continue;  // the 45° leaders
            if (run.y > 0) {
                EXPECT_NEAR(s.points[1].y, h, 1e-9);
                ++up;
            } else {
                EXPECT_NEAR(s.points[1].y, -30 - h, 1e-9);
                ++down;
            }
        }
        EXPECT_EQ(up, 5);
        EXPECT_EQ(down, 5);
    }
}

TEST_F(ApproachSlabViewsTest, ThePlansChainsRunAlongTheEndsAndSides) {
    // A rectangle 410 × 610, 4 and 6 spaces: the ends 5, 6×100, 5; the sides 5, 4×100, 5.
    ApproachSlabRebarRecord r = Slab(410, 610, 610, 90, 90);
    r.TransverseSpaces = 4, r.LongitudinalSpaces = 6;
    DrawApproachSlabRebarPlan(r, ComputeApproachSlabLayout(r), 0, g_DrawingParameters);
    std::map<std::string, int> texts;
    for (const RotatedDimension& d : RotatedDimensions("PM_1")) ++texts[d.text];
    EXPECT_EQ(texts["6×100"], 2);
    EXPECT_EQ(texts["4×100"], 2);
    EXPECT_EQ(texts[""], 12);  // the 5s and the wholes, measured

    // Skewed ends at 75° and 105°, 1000 and 1200 wide: each end's chain measured along its end
    // line, the extension lines turned by π - A from it, so that they run along the road; the
    // sides' chains along the sides, their extension lines turned square to the road.
    const ApproachSlabRebarRecord skew = Slab(800, 1000, 1200, 75, 105);
    const ApproachSlabLayout c = ComputeApproachSlabLayout(skew);
    const ApproachSlabPlan p = PlanOf(skew);
    DrawApproachSlabRebarPlan(skew, c, 0, g_DrawingParameters);
    const double pi = ge::kPiShort;
    int ends = 0, sides = 0;
    for (const RotatedDimension& d : RotatedDimensions("PM_1")) {
        if (std::fabs(d.rotation - c.A) < 1e-9 || std::fabs(d.rotation - c.B) < 1e-9) {
            EXPECT_NEAR(d.rotation + d.oblique, pi, 1e-9);
            ++ends;
        } else {
            EXPECT_NEAR(d.rotation + d.oblique, pi / 2, 1e-9);
            ++sides;
        }
    }
    EXPECT_EQ(ends, 8);
    EXPECT_EQ(sides, 8);
    const CString startRun = SpacingChainText(60, p.K1.distanceTo(p.K2) / 60);
    int startRuns = 0;
    for (const RotatedDimension& d : RotatedDimensions("PM_1")) startRuns += d.text == std::string(startRun) ? 1 : 0;
    EXPECT_GE(startRuns, 1);
}

// A skew or a taper that carries bars past the outline, or nearer its faces than their cover, is
// refused naming the field whose change draws the least and the range of it that does: its bound,
// applied, draws.
TEST(ApproachSlabPlan, BarsCarriedPastTheOutlineAreRefusedWithTheRangeThatDraws) {
    using R = ApproachSlabRebarRecord;
    const struct {
        const char* name;
        ApproachSlabRebarRecord row;
        double R::*field;  // null where it draws
        const char* column;
    } cases[] = {
        {"square", Slab(), nullptr, ""},
        {"parallelogram at 60°", Slab(800, 1200, 1200, 60, 60), nullptr, ""},
        {"tapered and skewed", Slab(800, 1000, 1200, 75, 105), nullptr, ""},
        {"start end along the road", Slab(800, 1200, 1200, 0.9, 90), &R::StartAngle, "StartAngle"},
        {"far end along the road", Slab(800, 1200, 1200, 90, 0.9), &R::EndAngle, "EndAngle"},
        {"far end at 45° on a square start", Slab(800, 1200, 1200, 90, 45), &R::EndAngle, "EndAngle"},
        // Inside the slab, but the bars' ends and the ties at the acute corners nearer its faces
        // than the least cover 1.5.
        {"far end at 50° on a square start", Slab(800, 1200, 1200, 90, 50), &R::EndAngle, "EndAngle"},
        {"start ten times the far end", Slab(800, 12000, 1200, 90, 90), &R::StartWidth, "StartWidth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Refusal> refusal = ApproachSlabOutsideRefusal(c.row);
        EXPECT_EQ(ApproachSlabBarsInside(c.row), c.field == nullptr);
        if (!c.field) {
            EXPECT_FALSE(refusal) << text::toUtf8(static_cast<LPCTSTR>(refusal->said));
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(refused.rfind("数据错误：1号搭板：", 0), 0u) << text::toUtf8(refused);
        EXPECT_NE(refused.find(std::string("的") + c.column), std::string::npos) << text::toUtf8(refused);
        EXPECT_NE(refused.find(std::string("请修改") + c.column), std::string::npos) << text::toUtf8(refused);
        // Each bound said, applied, draws.
        int bounds = 0;
        for (const std::string word : {"须在", "须不小于", "须不大于", "至"}) {
            const std::size_t at = refused.find(word);
            if (at == std::string::npos) continue;
            ApproachSlabRebarRecord applied = c.row;
            applied.*c.field = std::stod(refused.substr(at + word.size()));
            EXPECT_TRUE(ApproachSlabBarsInside(applied)) << text::toUtf8(word) << " " << applied.*c.field;
            ++bounds;
        }
        EXPECT_GE(bounds, 1) << text::toUtf8(refused);
    }
}

using DBGJTest = MemberRebarTest;

TEST_F(DBGJTest, SlabOnesBarsOnItsSheet) {
    Answers("@dialog 1098:select=\"1号搭板\" OK\n");
    DrawApproachSlabRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_1", "PM_1", "STEEL_5_STYLEOBJECT", "STEEL_TABLE", "Table2_1", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    EXPECT_FALSE(Has("CM_1"));
    ASSERT_EQ(ReadAllRebarBars().size(), 5u);
    EXPECT_EQ(ReadRebarBar("5")->count, 1251);
    EXPECT_NEAR(ReadRebarBar("1")->lengths[0], 790, 1e-9);
    // The plan lines up with the elevation.
    const SheetTag elevation = TagOf("LM_1"), plan = TagOf("PM_1");
    EXPECT_EQ(plan.kind, 2);
    EXPECT_EQ(plan.alignedTo, elevation.graphId);
    EXPECT_EQ(plan.code, 10);
}

TEST_F(DBGJTest, ARowTheDrawingCannotWorkWithIsSaidAndNothingDrawn) {
    const struct {
        const char* set;
        const char* column;
    } cases[] = {{"[TransverseSpaces]=0", "TransverseSpaces"}, {"[LongitudinalSpaces]=-2", "LongitudinalSpaces"},
                 {"[StartAngle]=180", "StartAngle"},       {"[EndAngle]=0", "EndAngle"},
                 {"[SlabThickness]=10", "SlabThickness"},   {"[StartWidth]=0", "StartWidth"},
                 // More crossings than any slab has: refused before a tie is laid.
                 {"[TransverseSpaces]=30000, [LongitudinalSpaces]=30", "TransverseSpaces"},
                 {"[TransverseSpaces]=400, [LongitudinalSpaces]=600", "LongitudinalSpaces"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        OpenDemo(std::string("UPDATE [桥头搭板钢筋布置信息表] SET ") + k.set + ";\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"1号搭板\" OK\n");
        DrawApproachSlabRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find("1号搭板"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(k.column), std::string::npos);
        EXPECT_TRUE(ModelSpace().empty());
    }
    OpenDemo("DROP TABLE [桥头搭板钢筋布置信息表];\n");
    DrawApproachSlabRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("没有建立桥头搭板钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
