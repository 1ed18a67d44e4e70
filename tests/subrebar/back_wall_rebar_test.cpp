// The back wall's rebar drawing: its stations, rows, the horizontal bars' ends by the ear walls'
// arrangement, the five bars' counts and lengths, where the views put their chains and ends, and
// the whole sheet on the demo's abutment 0 with the rows and caps it cannot work with.
#include "subrebar/back_wall_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/value_search.h"
#include "draw/annotation_text.h"
#include "draw/rebar_data_table.h"
#include "platform/ge/short_pi.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebarsheet/rebar_view_marks.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// L 300 between the ear walls, 50 thick, 160 high, square; corbel 40 × 30, 35 below the top, drop
// 15; la 40, lh 40, n 2, s 20, rows 6 × 20 and 1 × 15; bars ribbed 16 and 12.
BackWallRebarRecord BackWall() {
    BackWallRebarRecord r;
    r.N = 0;
    r.L = 300, r.t = 50, r.H = 160, r.alpha = 90;
    r.bp = 40, r.bt = 35, r.bv = 30, r.bs = 15;
    r.la = 40, r.nh = 2, r.m1 = 6, r.r1 = 20, r.m2 = 1, r.r2 = 15, r.s = 20, r.lh = 40;
    r.G1 = r.G2 = r.G3 = r.G4 = r.G5 = 2;
    r.D1 = 16, r.D2 = 12, r.D3 = 12, r.D4 = 12, r.D5 = 12;
    return r;
}

BackWallCap WallCap(const char* arrangement = "左右有耳墙") { return {50, 160, arrangement, std::nullopt}; }

TEST(BackWallLayout, StationsRowsAndTheFiveBars) {
    const BackWallRebarRecord r = BackWall();
    const BackWallLayout c = ComputeBackWallLayout(r, WallCap());
    // L 300, s 20: nv = int(290/20) - 1 = 13, e = (290 - 260)/2 = 15, 16 stations.
    EXPECT_EQ(c.nv, 13);
    EXPECT_DOUBLE_EQ(c.e, 15);
    ASSERT_EQ(c.stations.size(), 16u);
    EXPECT_DOUBLE_EQ(c.stations[1], 20);
    EXPECT_DOUBLE_EQ(c.stations.back(), 295);
    EXPECT_EQ(c.rows, (std::vector<double>{5, 25, 45, 65, 85, 105, 125, 140}));
    EXPECT_DOUBLE_EQ(c.sn, 20);
    const std::vector<RebarBar> bars = BackWallBars(r, c, 3);
    ASSERT_EQ(bars.size(), 5u);
    // Counts: nv + 3, n + 2 (m1 + m2) + 1, 4, nv + 3, int(nv/2) + 1.
    const int counts[] = {16, 17, 4, 16, 7};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(bars[k].count, counts[k]) << "bar " << k + 1;
    const RebarSpecRow& b16 = FindRebarSpec(16, 1);
    EXPECT_NEAR(bars[0].lengths[0], 2 * (160 + 40 - 5 + c.r) + (40 + 2 * c.r) - 2 * b16.bend90, 1e-9);
    EXPECT_NEAR(bars[2].lengths[0], 290, 1e-9);
    EXPECT_NEAR(c.volume, (160 * 50 + (60 + 15) * 40 * 0.5) * 300 * 1e-6, 1e-12);
    // Bar 4's legs as the section draws them, its two short ends h long.
    const BackWallSection s = BackWallSectionOf(r, c);
    const RebarSpecRow& b12 = FindRebarSpec(12, 1);
    EXPECT_NEAR(bars[3].lengths[0], s.S1 + s.S2 + s.S3 - b12.bend45 - b12.bend90 + 2 * b12.hook90, 1e-9);
    EXPECT_NEAR(bars[3].points[0].distanceTo(bars[3].points[1]), 3, 1e-9);
    EXPECT_NEAR(s.S1, 50 + 40 - 5 + c.r - c.c, 1e-9);
    // The last leg runs back along the underside to bar 1's vertical.
    EXPECT_NEAR(s.W[3].x, s.W[0].x, 1e-9);
    EXPECT_NEAR(bars[4].lengths[0], s.bar5Top.distanceTo(s.bar5Bottom) + b12.hook90, 1e-9);
}

TEST(BackWallLayout, TheHorizontalBarsReachIntoTheEarWallsThereAre) {
    struct Case {
        const char* arrangement;
        double start, end;
    };
    const Case cases[] = {{"左右有耳墙", -40, 340}, {"左有耳墙", -40, 295}, {"右有耳墙", 5, 340}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.arrangement);
        const BackWallLayout c = ComputeBackWallLayout(BackWall(), WallCap(k.arrangement));
        EXPECT_DOUBLE_EQ(c.xStart, k.start);
        EXPECT_DOUBLE_EQ(c.xEnd, k.end);
        EXPECT_NEAR(BackWallBars(BackWall(), c, 3)[1].lengths[0], k.end - k.start, 1e-9);
    }
    // n 4, m1 10, m2 3: bar 2 count 4 + 26 + 1.
    BackWallRebarRecord r = BackWall();
    r.nh = 4, r.m1 = 10, r.r1 = 10, r.m2 = 3, r.r2 = 5;
    EXPECT_EQ(BackWallBars(r, ComputeBackWallLayout(r, WallCap()), 3)[1].count, 31);
}

class BackWallViewsTest : public MemberRebarTest {
protected:
    double h = 0;
    void SetUp() override {
        MemberRebarTest::SetUp();
        h = AnnotationTextHeight(g_DrawingParameters);
    }
    // The x of every vertical dimension's line.
    std::vector<double> VerticalLines(const char* group) {
        std::vector<double> xs;
        for (const Seen& s : OfKind(Drawn(group), "dimension"))
            if (s.points.size() >= 3 && std::fabs(s.points[0].x - s.points[1].x) < 1e-9 &&
                std::fabs(s.points[0].y - s.points[1].y) > 1e-9)
                xs.push_back(s.points[2].x);
        return xs;
    }
    // The ends of the bars on layer 钢筋 running along x.
    std::vector<std::pair<double, double>> HorizontalBars(const char* group) {
        std::vector<std::pair<double, double>> out;
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].y - s.points[1].y) < 1e-9 &&
                std::fabs(s.points[0].x - s.points[1].x) > 100)
                out.push_back(std::minmax(s.points[0].x, s.points[1].x));
        return out;
    }
};

TEST_F(BackWallViewsTest, TheElevationsChainsStandRightOfTheLastWallAndTheRowsEndAsThePlansBars) {
    struct Case {
        const char* arrangement;
        double right;  // the wall or ear wall the vertical chains stand beside
    };
    const Case cases[] = {{"左有耳墙", 50 + 300}, {"右有耳墙", 100 + 300}, {"左右有耳墙", 100 + 300}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.arrangement);
        const BackWallRebarRecord r = BackWall();
        const BackWallLayout c = ComputeBackWallLayout(r, WallCap(k.arrangement));
        DrawBackWallElevation(r, WallCap(k.arrangement), c, g_DrawingParameters);
        DrawBackWallPlan(r, c, g_DrawingParameters);
        for (double x : VerticalLines("LM_0")) EXPECT_GT(x, k.right + h) << x;
        // The rows of the elevation and the plan's horizontal bars (the corbel's bar 3 aside) end alike.
        std::vector<std::pair<double, double>> rows = HorizontalBars("LM_0"), plan = HorizontalBars("PM_0");
        ASSERT_EQ(rows.size(), 8u);
        for (const auto& row : rows) {
            EXPECT_NEAR(row.first, 50 + c.xStart, 1e-9);
            EXPECT_NEAR(row.second, 50 + c.xEnd, 1e-9);
        }
        const auto sameEnds = [&](const std::pair<double, double>& bar) {
            return std::fabs(bar.first - rows.front().first) < 1e-9 && std::fabs(bar.second - rows.front().second) < 1e-9;
        };
        EXPECT_EQ(std::count_if(plan.begin(), plan.end(), sameEnds), 3);  // n + 1 along the wall
    }
}

TEST_F(BackWallViewsTest, TheSectionKeepsTheElevationsLevelsAndTheSkewedPlanItsObliqueChains) {
    const BackWallRebarRecord r = BackWall();
    const BackWallLayout c = ComputeBackWallLayout(r, WallCap());
    DrawBackWallElevation(r, WallCap(), c, g_DrawingParameters);
    DrawBackWallSection(r, c, g_DrawingParameters);
    // Bar 1's top in the section and the elevation: 5 below the wall's top, H - Hc above the base.
    double elevationTop = -1e300, sectionTop = -1e300;
    for (const Seen& s : OfKind(Drawn("LM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 2 && std::fabs(s.points[0].x - s.points[1].x) < 1e-9)
            elevationTop = std::max({elevationTop, s.points[0].y, s.points[1].y});
    for (const Seen& s : OfKind(Drawn("CM_0"), "polyline"))
        if (s.layer == "钢筋" && s.points.size() == 4) sectionTop = std::max(s.points[1].y, s.points[2].y);
    EXPECT_NEAR(elevationTop, 160 - 160 - 5, 1e-9);
    EXPECT_NEAR(sectionTop, elevationTop + c.r, 1e-9);

    // At 60°: the chains across the road are rotated dimensions at rotation 0, their extension lines
    // along the wall's ends; the ear walls w = te / sin 60° wide.
    BackWallRebarRecord skew = BackWall();
    skew.alpha = 60;
    const BackWallLayout k = ComputeBackWallLayout(skew, WallCap());
    EXPECT_NEAR(k.w, 50 / std::sin(60 * ge::kDegToRad), 1e-9);
    DrawBackWallPlan(skew, k, g_DrawingParameters);
    int oblique = 0;
    for (const Seen& s : OfKind(Drawn("PM_0"), "dimension"))
        if (std::fabs(s.oblique - 60 * ge::kDegToRad) < 1e-9) ++oblique;
    EXPECT_EQ(oblique, 7 + 3);  // w, 5, e, nv × s, e, 5, w; then w, L, w
}

// The ties N5 seen end-on in the corbel stay inside it at any skew the refusal's range allows: a skew
// as sharp as 0.9° (or 179.1°) carries them out and is refused naming alpha with a range whose bounds,
// applied, draw.
TEST(BackWallLayout, ASkewThatCarriesTheTiesOutOfTheCorbelIsRefusedWithTheRangeThatDraws) {
    const struct {
        double alpha;
        bool draws;
    } cases[] = {{90, true}, {60, true}, {120, true}, {0.9, false}, {179.1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        BackWallRebarRecord r = BackWall();
        r.alpha = c.alpha;
        const std::optional<Refusal> refusal = BackWallOutsideRefusal(r, WallCap());
        EXPECT_EQ(!refusal, c.draws) << text::toUtf8(static_cast<LPCTSTR>(refusal ? refusal->said : CString()));
        if (c.draws) continue;
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(refused.rfind("数据错误：0号桥台：", 0), 0u) << text::toUtf8(refused);
        EXPECT_NE(refused.find("的alpha"), std::string::npos) << text::toUtf8(refused);
        const std::string from = "须在", to = "至";
        const std::size_t low = refused.find(from), high = refused.find(to, low);
        ASSERT_NE(low, std::string::npos) << text::toUtf8(refused);
        ASSERT_NE(high, std::string::npos) << text::toUtf8(refused);
        for (const double bound : {std::stod(refused.substr(low + from.size())), std::stod(refused.substr(high + to.size()))}) {
            r.alpha = bound;
            EXPECT_FALSE(BackWallOutsideRefusal(r, WallCap())) << bound;
        }
    }
}

using BQGJTest = MemberRebarTest;

TEST_F(BQGJTest, AbutmentZerosBackWallOnItsSheet) {
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    for (const char* g : {"LM_0", "PM_0", "CM_0", "STEEL_5_STYLEOBJECT", "STEEL_TABLE", "Table2_0", "Corvane_Note", "Breadth"})
        EXPECT_TRUE(Has(g)) << g;
    ASSERT_EQ(ReadAllRebarBars().size(), 5u);
    EXPECT_EQ(ReadRebarBar("3")->count, 4);
}

TEST_F(BQGJTest, ARowOrCapTheDrawingCannotWorkWithIsSaid) {
    const struct {
        const char* update;
        const char* column;
    } cases[] = {{"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [s]=0", "s"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [nh]=0", "nh"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [alpha]=180", "alpha"},
                 // More bars in a row than any wall holds: a length mistyped.
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [L]=11000000", "L"},
                 {"UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [EarWallType]='无耳墙'", "EarWallType"},
                 // Rows below the wall 160 high (5 + 6×20 + 1×15 reach 140), bars closer than their
                 // diameter (1 of 16 mm, 2 of 12 mm) in a wall 50 thick.
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=32767", "m1"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=8", "m1"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m2]=3", "m2"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [r1]=1", "r1"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [nh]=32767", "nh"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [t]=10", "t"},
                 {"UPDATE [肋板式桥台背墙钢筋布置信息表] SET [s]=1", "s"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.column);
        OpenDemo(std::string(k.update) + ";\n");
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"0号桥台\" OK\n");
        DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find("0号桥台"), std::string::npos);
        EXPECT_NE(MessageBoxes().back().find(k.column), std::string::npos);
        EXPECT_TRUE(ModelSpace().empty());
    }
    // No cap row for the abutment: said, nothing drawn.
    OpenDemo("DELETE FROM [桩柱式、肋板式桥台帽梁信息表] WHERE [PierAbutmentNum]=0;\n");
    Answers("@dialog 1098:select=\"0号桥台\" OK\n");
    DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("没有 桩柱式、肋板式桥台帽梁信息表。"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
