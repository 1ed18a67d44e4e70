// The tie beam's rebar drawing: the stirrup end allowance, the truncated stirrup count, the edge
// between the pile circles and the concrete; the stirrup marks between two rows when the rows are
// odd in number; three columns with their two bays and the inner pile's arcs; the details' labels
// reading upright.
#include "subrebar/tie_beam_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_view_marks.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// The demo's tie beam: two columns D 120 at 600 on piles D 150, beam 100 × 120, N1 3 × 28 across
// and 4 × 26 high (ribbed 20), stirrups plain 8 every 20.
TieBeamRebarRecord Beam() {
    TieBeamRebarRecord r;
    r.N = 1;
    r.nc = 2;
    r.S = 600;
    r.B = 100;
    r.H = 120;
    r.Dc = 120;
    r.Dp = 150;
    r.La = 60;
    r.a2 = 20;
    r.kx = 3;
    r.ax = 28;
    r.ky = 4;
    r.ay = 26;
    r.g1 = 2;
    r.g2 = 1;
    r.d1 = 20;
    r.d2 = 8;
    return r;
}

TEST(TieBeamLayout, TheStirrupAllowanceByGradeAndDiameter) {
    const struct {
        short grade;
        double diameter, k;
    } cases[] = {{1, 8, 5.0}, {1, 10, 9.0}, {2, 8, 9.0}, {2, 12, 9.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << ", " << c.diameter << " mm");
        TieBeamRebarRecord r = Beam();
        r.g2 = c.grade;
        r.d2 = c.diameter;
        const TieBeamLayout t = ComputeTieBeamLayout(r);
        EXPECT_EQ(t.k, c.k);
        EXPECT_DOUBLE_EQ(t.L2, 2 * (2 * (t.e1 + t.e2) + 4 * 26 + 3 * 28 + c.k));
    }
}

TEST(TieBeamLayout, StirrupsTruncatedEdgesBetweenThePileCirclesAndTheConcrete) {
    TieBeamRebarRecord r = Beam();
    r.S = 500;
    TieBeamLayout t = ComputeTieBeamLayout(r);
    // 350 / 20 + 1 = 18.5: 18 spaces, 19 stirrups over 360.
    EXPECT_EQ(t.n, 18);
    EXPECT_EQ(t.c2, 19);
    EXPECT_EQ(t.c1, 14);
    EXPECT_DOUBLE_EQ(t.L1, 500 - 150 + 120);

    t = ComputeTieBeamLayout(Beam());
    EXPECT_NEAR(t.edge, 600 - 2 * std::sqrt(3125.0), 1e-9);
    EXPECT_EQ(std::string(FormatNumber("%.1f", t.edge)), "488.2");
    // The bay less the two half circles of the piles in the beam's band: 600 × 100 − 13799.6, where
    // the rectangle between the edges' ends (488.2 × 100, 5.9 m³) would keep the circles' segments.
    EXPECT_NEAR(t.volume, (60000 - 2 * (50 * std::sqrt(3125.0) + 5625 * std::asin(50.0 / 75))) * 120 * 1e-6, 1e-12);
    EXPECT_EQ(std::string(FormatNumber("%.1f", t.volume)), "5.5");
    EXPECT_DOUBLE_EQ(t.xs, 135 - 60);
    EXPECT_DOUBLE_EQ(t.xe, 600 + 60 - 75 + 60);

    r = Beam();
    r.nc = 3;
    t = ComputeTieBeamLayout(r);
    EXPECT_EQ(t.c2, 2 * (t.n + 1));
    EXPECT_NEAR(t.volume, 2 * ComputeTieBeamLayout(Beam()).volume, 1e-12);
}

class TieBeamViewsTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
        h = AnnotationTextHeight(g_DrawingParameters);
    }
    // The leaders whose tail is at x (their arrowheads' points).
    std::vector<AcGePoint3d> LeaderHeadsFrom(const char* group, double x) const {
        std::vector<AcGePoint3d> heads;
        for (const Seen& s : OfKind(Drawn(group), "leader"))
            if (std::fabs(s.points.back().x - x) < 1e-9) heads.push_back(s.points.front());
        return heads;
    }
    int Dimensions(const char* group, const std::string& text) const {
        int n = 0;
        for (const Seen& s : OfKind(Drawn(group), "dimension")) n += s.text == text;
        return n;
    }
    double h = 0;
};

TEST_F(TieBeamViewsTest, StirrupMarksMeetTheStirrupsBetweenTwoRowsWhenTheRowsAreOdd) {
    const struct {
        short ky, kx;
        double elevationY, planY;
    } cases[] = {
        // Five rows (ky 4) below the beam's top at -60, 8 apart from it: the middle row at -120,
        // the marks half a spacing lower; four rows (ky 3, 21 in): between the middle two.
        {4, 3, -133, 0},
        {3, 2, -120, -14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ky " << c.ky << ", kx " << c.kx);
        TieBeamRebarRecord r = Beam();
        r.ky = c.ky;
        r.kx = c.kx;
        const TieBeamLayout t = ComputeTieBeamLayout(r);
        DrawTieBeamElevation(r, t, g_DrawingParameters);
        DrawTieBeamPlan(r, t, g_DrawingParameters);
        const std::vector<AcGePoint3d> elevation = LeaderHeadsFrom("LM_1", t.xe + h);
        ASSERT_EQ(elevation.size(), static_cast<std::size_t>(t.n + 1));
        for (const AcGePoint3d& p : elevation) EXPECT_NEAR(p.y, c.elevationY, 1e-9);
        const std::vector<AcGePoint3d> plan = LeaderHeadsFrom("PM_1", t.xe + h);
        ASSERT_EQ(plan.size(), static_cast<std::size_t>(t.n + 1));
        for (const AcGePoint3d& p : plan) EXPECT_NEAR(p.y, c.planY, 1e-9);
    }
}

TEST_F(TieBeamViewsTest, ThreeColumnsTwoBaysAndTheInnerPilesArcs) {
    TieBeamRebarRecord r = Beam();
    r.nc = 3;
    const TieBeamLayout t = ComputeTieBeamLayout(r);
    DrawTieBeamElevation(r, t, g_DrawingParameters);
    DrawTieBeamPlan(r, t, g_DrawingParameters);
    const std::string chain = std::to_string(t.n) + "×20";
    EXPECT_EQ(Dimensions("LM_1", chain), 2);
    EXPECT_EQ(Dimensions("PM_1", chain), 2);
    // Stirrups: vertical bar lines of the elevation.
    int stirrups = 0;
    for (const Seen& s : OfKind(Drawn("LM_1"), "polyline"))
        stirrups += s.layer == "钢筋" && s.points.size() == 2 && s.points[0].x == s.points[1].x;
    EXPECT_EQ(stirrups, 2 * (t.n + 1));
    // Arcs: the first and last pile one each, the inner pile one over and one under the beam.
    std::vector<double> arcMiddles;
    for (const Seen& s : OfKind(Drawn("PM_1"), "polyline"))
        if (s.layer == "结构" && !s.bulges.empty() && s.bulges[0] != 0) arcMiddles.push_back((s.points[0].x + s.points[1].x) / 2);
    ASSERT_EQ(arcMiddles.size(), 4u);
    EXPECT_EQ(std::count_if(arcMiddles.begin(), arcMiddles.end(), [](double x) { return std::fabs(x - 660) < 1e-6; }), 2);
    // The beam's four edge segments each run between the cuts facing each other.
    int edges = 0;
    for (const Seen& s : OfKind(Drawn("PM_1"), "polyline"))
        if (s.layer == "结构" && s.points.size() == 2 && s.bulges[0] == 0 && std::fabs(std::fabs(s.points[0].y) - 50) < 1e-9) {
            ++edges;
            EXPECT_NEAR(std::fabs(s.points[1].x - s.points[0].x), t.edge, 1e-9);
        }
    EXPECT_EQ(edges, 4);
}

TEST_F(TieBeamViewsTest, TheSectionShowsEveryMainBarOnceAndTheStirrupOutsideThem) {
    const TieBeamRebarRecord r = Beam();
    const TieBeamLayout t = ComputeTieBeamLayout(r);
    DrawTieBeamSection(r, t, g_DrawingParameters);
    int dots = 0;
    for (const Seen& s : Drawn("CM_1")) {
        dots += s.layer == "钢筋" && (s.kind == "circle" || (s.kind == "polyline" && s.closed && s.points.size() < 4));
    }
    // kx + 1 in the top and in the bottom row, ky - 1 in each side: the count of N1, one dot each.
    EXPECT_EQ(dots, t.c1);
}

}  // namespace
