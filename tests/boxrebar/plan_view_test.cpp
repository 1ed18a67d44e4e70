// The slab plans along the route: the design line's range and transform, the plans by mode, the
// outline's lines across and along the girder, and the diaphragm regions with their hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boxrebar/slab_plan.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "route/alignment.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidthTol2 = 1e-6;

class PlanViewTest : public BoxRebarTest {
protected:
    // The girder loaded, its sections and elevation drawn (which the plans build on), in the mode.
    std::unique_ptr<CBoxGirderRebarDrawer> Loaded(const TestGirder& g, int mode, const std::string& extraRows = "") {
        OpenGirder(g, extraRows);
        // The rebar drawings' own layers: their bars and marks stay off the outline's.
        for (const char* layer : {"钢筋", "注释"}) CreateLayer(layer, "Continuous", 1);
        const int spans = static_cast<int>(g.spanLengths.size());
        auto drawer = std::make_unique<CBoxGirderRebarDrawer>(project(), 1, spans, mode, g_DrawingParameters);
        views.marks = {};
        EXPECT_EQ(drawer->LoadBoxStructure(1.0), 1);
        if (mode >= 1 && mode <= 3) {
            EXPECT_EQ(drawer->ReadBoxRebarTable(), 1);
        }
        drawer->DrawBoxSectionViews(false, views);
        drawer->DrawBoxElevationView(false, views);
        return drawer;
    }
    std::vector<Drawn> Lines(const char* group, const char* layer, bool twoVertices) const {
        std::vector<Drawn> found;
        for (const Drawn& p : GroupPolylines(group))
            if (p.layer == layer && (p.points.size() == 2) == twoVertices) found.push_back(p);
        return found;
    }
    // The design line: the plan's first polyline.
    Drawn DesignLine(const char* group) const { return GroupPolylines(group).front(); }
    // What the sections and the elevation leave the plans (none where the view was not drawn).
    GirderSheetViews views;
};

std::string Rebar(int spans) { return TestRebarRow("(1," + std::to_string(spans) + ")箱梁", 0, "", 8, 4); }

TestGirder OneSimpleSpan() {
    TestGirder g;
    g.structureType = "简支等截面箱梁桥";
    g.spanLengths = {30};
    g.boxLengths = {2996};
    return g;
}

TEST_F(PlanViewTest, DesignLineRunsAMarginBeyondTheGirderAndStaysInsideTheAlignment) {
    const struct {
        const char* name;
        double startStake;
        double first, last;  // the design line's ends, x from the girder start
    } cases[] = {
        // Margin (1200 + axis offset 50) cm: from 12.5 m before the girder to 12.5 m after it.
        {"well inside", 100, -1250, 10242},
        {"near the alignment's start: 1 m in", 5, -404, 10242},
        {"near the alignment's end: 1 m in", 900, -1250, (999 - 900.04) * 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        g.startStake = c.startStake;
        auto drawer = Loaded(g, 0);
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        const Drawn line = DesignLine("Box_1_3_H_TOP");
        EXPECT_EQ(line.layer, "点划线");
        EXPECT_NEAR(line.points.front().x, c.first, 1e-6);
        EXPECT_NEAR(line.points.back().x, c.last, 1e-6);
        EXPECT_NEAR(line.points.front().y, 0, 1e-6);
    }
}

TEST_F(PlanViewTest, StraightRouteIsTurnedAlongXFromTheElevationsX) {
    // A route of azimuth 0.5 from the survey origin.
    const double a = 0.5;
    char route[256];
    std::snprintf(route, sizeof route,
                  "DELETE FROM [平曲线资料表];\nINSERT INTO [平曲线资料表] VALUES (0.0, '直线', '右偏', 0, 0, 0, 1000.0, "
                  "%.12f, %.12f, 0, 0, %.12f, %.12f);\n",
                  a, a, 1000 * std::cos(a), 1000 * std::sin(a));
    auto drawer = Loaded(TestGirder{}, 0, route);
    views.bases.elevation = AcGePoint3d(700, 300, 0);
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    EXPECT_EQ(views.bases.plan, AcGePoint3d(700, 0, 0));
    for (const AcGePoint3d& v : DesignLine("Box_1_3_H_TOP").points) EXPECT_NEAR(v.y, 0, 1e-6);
    EXPECT_NEAR(DesignLine("Box_1_3_H_TOP").points.front().x, 700 - 1250, 1e-6);
    // The transform turns by minus the route's direction about the girder's start.
    double direction = 0;
    StakeToAzimuth(project(), 100.04, &direction);
    const AcGeMatrix3d t = drawer->ComputePlanTransform(AcGePoint3d(700, 0, 0));
    AcGeVector3d along(std::cos(direction), std::sin(direction), 0);
    along.transformBy(t);
    EXPECT_NEAR(std::atan2(along.y, along.x), 0, 1e-12);
}

TEST_F(PlanViewTest, CurvedGirderEndsMakeEqualAnglesEitherSideOfX) {
    // A circle of 600 m turning right from the survey origin.
    const double R = 600, L = 1000, phi = L / R;
    char route[256];
    std::snprintf(route, sizeof route,
                  "DELETE FROM [平曲线资料表];\nINSERT INTO [平曲线资料表] VALUES (0.0, '圆曲线', '右偏', %.1f, %.1f, 0, "
                  "%.1f, 0, %.12f, 0, 0, %.12f, %.12f);\n",
                  R, R, L, phi, R * std::sin(phi), R - R * std::cos(phi));
    auto drawer = Loaded(TestGirder{}, 0, route);
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    double a1 = 0, a2 = 0;
    StakeToAzimuth(project(), 100.04, &a1);
    StakeToAzimuth(project(), 189.96, &a2);
    const double delta = std::remainder(a2 - a1, 2 * kPi) / 2;
    ASSERT_GT(std::fabs(delta), 0.05);
    const AcGeMatrix3d t = drawer->ComputePlanTransform(AcGePoint3d(0, 0, 0));
    for (const auto& [angle, expected] : {std::pair{a1, -delta}, std::pair{a2, delta}}) {
        AcGeVector3d v(std::cos(angle), std::sin(angle), 0);
        v.transformBy(t);
        EXPECT_NEAR(std::atan2(v.y, v.x), expected, 1e-9);
    }
    AcGePoint3d start;
    StakeToPoint(project(), 100.04, &start);
    start.transformBy(t);
    EXPECT_NEAR(start.distanceTo(AcGePoint3d(0, 0, 0)), 0, 1e-6);
}

TEST_F(PlanViewTest, DrawnDesignLineLiesOnTheRouteWithinACentimetre) {
    // The demo girder over the clothoid onto the 600 m curve.
    ASSERT_TRUE(OpenDemoProject());
    CBoxGirderRebarDrawer drawer(project(), 3, 5, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    drawer.DrawBoxSectionViews(false, views);
    drawer.DrawBoxElevationView(false, views);
    ASSERT_EQ(drawer.DrawBoxPlanView(false, views), 1);
    const AcGeMatrix3d back = drawer.ComputePlanTransform(views.bases.plan).inverse();
    const Drawn line = DesignLine("Box_3_5_H_TOP");
    ASSERT_GT(line.points.size(), 100u);
    // The route sampled every 5 cm over the drawn stretch, as a fine polyline.
    PlacedAlignment route;
    ASSERT_EQ(LoadPlacedAlignment(project(), &route), 1);
    std::vector<AcGePoint3d> samples;
    for (double stake = 12420; stake <= 12550; stake += 0.05) {
        AcGePoint3d p;
        if (PointAtStake(route, stake, &p)) samples.push_back(p);
    }
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        AcGePoint3d v = line.points[i];
        v.transformBy(back);
        double nearest = 1e300;
        for (std::size_t k = 0; k + 1 < samples.size(); ++k) {
            const AcGeVector3d seg = samples[k + 1] - samples[k];
            const double t = std::clamp((v - samples[k]).dotProduct(seg) / seg.dotProduct(seg), 0.0, 1.0);
            nearest = std::min(nearest, v.distanceTo(samples[k] + seg * t));
        }
        EXPECT_LT(nearest, 1.0) << i;
    }
}

TEST_F(PlanViewTest, PlansByMode) {
    const struct {
        int mode;
        bool top, bottom;
    } cases[] = {{0, true, true}, {9, true, true}, {1, true, true}, {2, true, true}, {3, true, true},
                 {4, false, false}, {5, false, false}, {8, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        // The web drawing needs the webs' values besides the slabs'.
        auto drawer = Loaded(TestGirder{}, c.mode, Rebar(3) + (c.mode == 3 ? WebBarColumns(0, "") : ""));
        BoxTendons none;
        EXPECT_EQ(drawer->DrawBoxPlanView(c.mode == 4, views, &none), 1);
        EXPECT_EQ(!GroupPolylines("Box_1_3_H_TOP").empty(), c.top);
        EXPECT_EQ(!GroupPolylines("Box_1_3_H_BOTTOM").empty(), c.bottom);
        // The tendon plan: the girder along its centre line, without tendons when none were read.
        EXPECT_EQ(!GroupPolylines("Box_1_3_H").empty(), c.mode == 4);
    }
}

// A girder whose slab plans the route cannot hold is refused as it loads, before any view is drawn
// (the sections and the elevation had been drawn, and the sheet refused at the plan); the tendons'
// sheet, whose plan is the girder's own, reads no route.
TEST_F(PlanViewTest, UnreadableOrTooShortAlignmentRefusesTheGirderAsItLoads) {
    const struct {
        const char* name;
        int mode;
        double startStake;
        const char* rows;
        const char* message;  // null: loaded
    } cases[] = {
        {"no alignment", 0, 100, "DROP TABLE [平曲线资料表];\n", "数据库中没有平曲线资料表"},
        {"an empty alignment", 1, 100, "DELETE FROM [平曲线资料表];\n", "数据库中没有平曲线资料表"},
        {"the girder beyond the alignment", 0, 2000, "", "箱梁两端超出平曲线资料表的范围,无法绘制箱梁平面图!"},
        {"the tendons' sheet without an alignment", 4, 100, "DROP TABLE [平曲线资料表];\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        g.startStake = c.startStake;
        OpenGirder(g, c.rows);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, c.mode, g_DrawingParameters);
        TakeMessages();
        EXPECT_EQ(drawer.LoadBoxStructure(1.0), c.message ? 0 : 1);
        EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(PlanViewTest, EndLinesSupportLinesAndGroovesAcrossTheGirder) {
    const struct {
        const char* name;
        TestGirder girder;
        double skew;
        int supportLines, topAcross, bottomAcross;  // 2-vertex lines: 点划线 (top plan), 结构 top and bottom
    } cases[] = {
        // Both ends off their piers: end lines at both, bearing lines, grooves 8 inside both ends;
        // the second plan is the top slab's lower layer: no grooves.
        {"one simply supported span", OneSimpleSpan(), 90, 2, 4, 2},
        // Marks at the first and last support only: the inner supports get their lines alone.
        {"three continuous spans", TestGirder{}, 90, 4, 4, 2},
        {"three continuous spans at 60 degrees", TestGirder{}, 60, 4, 4, 2},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        const int spans = static_cast<int>(c.girder.spanLengths.size());
        c.girder.pierAngles.assign(spans + 1, c.skew);
        auto drawer = Loaded(c.girder, 1, Rebar(spans));
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        const char* top = spans == 1 ? "Box_1_1_H_TOP" : "Box_1_3_H_TOP";
        const char* bottom = spans == 1 ? "Box_1_1_H_BOTTOM" : "Box_1_3_H_BOTTOM";
        const std::vector<Drawn> supports = Lines(top, "点划线", true);
        ASSERT_EQ(supports.size(), static_cast<std::size_t>(c.supportLines));
        // Each reaches 50 beyond both edges, along the skew.
        const double sine = std::sin(c.skew * kPi / 180);
        for (const Drawn& s : supports) EXPECT_NEAR(s.points[0].distanceTo(s.points[1]), 1300 / sine, 1e-6);
        EXPECT_EQ(Lines(top, "结构", true).size(), static_cast<std::size_t>(c.topAcross));
        EXPECT_EQ(Lines(bottom, "结构", true).size(), static_cast<std::size_t>(c.bottomAcross));
    }
}

TEST_F(PlanViewTest, OutlinePlansHaveNoGrooves) {
    auto drawer = Loaded(OneSimpleSpan(), 0);
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    EXPECT_EQ(Lines("Box_1_1_H_TOP", "结构", true).size(), 2u);  // the two end lines only
}

TEST_F(PlanViewTest, AxisAndEdgesFollowTheAxisOffset) {
    TestGirder g;
    g.generalSide = "右半桥";  // Dist2 3.5 m: the axis 350 right of the design line (-y here)
    auto drawer = Loaded(g, 0);
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    const std::vector<Drawn> longLines = Lines("Box_1_3_H_TOP", "点划线", false);
    ASSERT_GE(longLines.size(), 2u);
    EXPECT_NEAR(longLines[1].points.front().y, -350, 1e-6);  // the axis
    const std::vector<Drawn> edges = Lines("Box_1_3_H_TOP", "结构", false);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_NEAR(edges[0].points.front().y, -350 - 600, 1e-6);
    EXPECT_NEAR(edges[1].points.front().y, -350 + 600, 1e-6);
    // The support lines stay centred on the axis.
    for (const Drawn& s : Lines("Box_1_3_H_TOP", "点划线", true))
        EXPECT_NEAR((s.points[0].y + s.points[1].y) / 2, -350, 1e-6);
}

TEST_F(PlanViewTest, HiddenLongitudinalLinesByTheFirstTwoWidths) {
    const struct {
        const char* name;
        double first;  // X[0]
        std::size_t lines;
    } cases[] = {{"both pairs", 250, 4}, {"X[0] = 0: the pair at X[0] + X[1] only", 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        auto drawer = Loaded(TestGirder{}, 0);
        views.widths.topUpper[0] = c.first;
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        std::size_t whole = 0;  // hidden lines over the whole girder (the cells' lie within a span)
        for (const Drawn& p : Lines("Box_1_3_H_TOP", "虚线", false))
            if (p.points.front().distanceTo(p.points.back()) > 8000) ++whole;
        EXPECT_EQ(whole, c.lines);
    }
}

TEST_F(PlanViewTest, ShortWidthListStopsThePlanWithAWord) {
    auto drawer = Loaded(TestGirder{}, 0);
    views.widths.topUpper.resize(3);
    ClearTranscript();
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    EXPECT_TRUE(Printed("箱梁顶板平面图的横向宽度表(顶板上层)只有3项,需要4项,该平面图未画出。"));
    EXPECT_TRUE(GroupPolylines("Box_1_3_H_TOP").empty());
    EXPECT_FALSE(GroupPolylines("Box_1_3_H_BOTTOM").empty());
}

TEST_F(PlanViewTest, OtherLayerIndexDrawsNothing) {
    auto drawer = Loaded(TestGirder{}, 0);
    ClearTranscript();
    drawer->DrawTopSlabPlan({AcGePoint3d(0, 0, 0), AcGePoint3d(100000, 0, 0)}, AcGeMatrix3d::kIdentity, views, "two",
                            2, 1);
    EXPECT_TRUE(Printed("正在绘制箱梁顶板的结构"));
    EXPECT_TRUE(GroupPolylines("two").empty());
}

TEST(PlanCells, SideSignsWidthsAndThickeningFlags) {
    EXPECT_EQ(PlanSideSigns(1), (std::vector<int>{-1, 1, 1, -1}));
    BoxSectionRecord single = TestSectionRecord("单箱单室", 1);
    EXPECT_EQ(PlanThickeningFlags({single}), (std::vector<unsigned char>{0, 0, 0, 0}));
    single.Section[1].WebPly = 70;
    EXPECT_EQ(PlanThickeningFlags({single, single}), std::vector<unsigned char>(8, 1));

    // Three cells: webs 20 thicker at the support, centre webs as at mid-span.
    BoxSectionRecord multi = TestSectionRecord("单箱多室", 3);
    multi.Section[1].WebPly = multi.Section[0].WebPly + 20;
    const std::vector<double> X = {250, 50, 45, 100, 30, 140, 30, 100, 45, 50, 250};
    const std::vector<PlanCellWidths> w = PlanCellWidthsOf("单箱多室", X, 3, multi);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[0].b, 100 - 20, kWidthTol2);
    EXPECT_NEAR(w[1].b, 140, kWidthTol2);
    EXPECT_NEAR(w[2].b, 100 - 20, kWidthTol2);
    EXPECT_NEAR(w[0].c, 30, kWidthTol2);
    EXPECT_NEAR(w[0].d, multi.Section[1].CenterWebPly, kWidthTol2);
    EXPECT_EQ(w[2].c, 0);
    const std::vector<unsigned char> expected = {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(PlanThickeningFlags({multi}), expected);
    // With thicker centre webs too, b takes half the centre web's growth at the outer cells.
    multi.Section[1].CenterWebPly = multi.Section[0].CenterWebPly + 10;
    const std::vector<PlanCellWidths> w2 = PlanCellWidthsOf("单箱多室", X, 3, multi);
    EXPECT_NEAR(w2[0].b, 100 - 20 - 5, kWidthTol2);
    EXPECT_NEAR(w2[1].b, 140 - 10, kWidthTol2);
    EXPECT_EQ(PlanThickeningFlags({multi}), std::vector<unsigned char>(12, 1));
}

TEST_F(PlanViewTest, ThickeningEndLineEndsOnTheTapersOrOnTheFaces) {
    // Straight route along x, square supports: the top plan's left cell face lies 205 left of the
    // design line at mid-span (edge at -550 + Lc 250 + SW2 50 + web 45 + axis 50), 180 at the
    // diaphragm face (web 70). The slab thickening ends 60 past the diaphragm face (x 110).
    const struct {
        const char* name;
        double webChange;
        double y;  // the thickening end's left end
    } cases[] = {
        {"web change beyond the thickening: on the taper", 300, 180 + 25 * 60.0 / 300},
        {"web change within the thickening: on the face", 40, 205},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        TestGirder g;
        g.webChange = c.webChange;
        auto drawer = Loaded(g, 0);
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        bool found = false;
        for (const Drawn& p : Lines("Box_1_3_H_TOP", "虚线", true))
            if (std::fabs(p.points[0].x - 110) < 1e-3 && std::fabs(p.points[1].x - 110) < 1e-3) {
                EXPECT_NEAR(p.points[0].y, c.y, 1e-3);
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

TEST_F(PlanViewTest, WithoutSlabThickeningNoThickeningEndLinesRemain) {
    std::size_t counts[2];
    for (int i = 0; i < 2; ++i) {
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        TestGirder g;
        if (i == 1) {
            g.b = 0;  // no top slab thickening
            g.topPly[1] = g.topPly[0];
        }
        auto drawer = Loaded(g, 0);
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        counts[i] = Lines("Box_1_3_H_TOP", "虚线", true).size();
    }
    EXPECT_EQ(counts[0] - counts[1], 6u);  // one at each end of each span's cell
}

TEST_F(PlanViewTest, GapsBetweenBoxes) {
    const struct {
        int boxes;
        std::size_t topLong, bottomLong;  // hidden lines along the girder
    } cases[] = {
        // Two boxes: the top plan's 4 hidden lines, 2 cells x 4 and 4 gap lines; the bottom plan's
        // 2 cells x 4 and 2 gap lines.
        {2, 4 + 8 + 4, 8 + 2},
        {3, 4 + 12 + 8, 12 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        TestGirder g = OneSimpleSpan();
        g.transectType = "多箱单室";
        g.boxNumber = c.boxes;
        g.bottomWidth = 200;
        g.bottomSpace = 150;
        g.suspend1 = 600 - 50 - (c.boxes * 200 + (c.boxes - 1) * 150) / 2.0;
        g.connect1 = 55;
        g.connect2 = 40;
        auto drawer = Loaded(g, 0);
        ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
        EXPECT_EQ(Lines("Box_1_1_H_TOP", "虚线", false).size(), c.topLong);
        EXPECT_EQ(Lines("Box_1_1_H_BOTTOM", "虚线", false).size(), c.bottomLong);
    }
}

TEST_F(PlanViewTest, SkewedStartTurnsTheLinesAcrossTheSpansStart) {
    TestGirder g;
    g.pierAngles = {60, 90, 90, 90};
    auto drawer = Loaded(g, 0);
    ASSERT_EQ(drawer->DrawBoxPlanView(false, views), 1);
    // The first line across a cell is the first span's start diaphragm face.
    const Drawn face = Lines("Box_1_3_H_TOP", "虚线", true).front();
    const double angle = std::atan2(face.points[1].y - face.points[0].y, face.points[1].x - face.points[0].x);
    EXPECT_NEAR(std::fabs(std::remainder(angle, kPi)), kPi / 3, 1e-9);
    // The cell's width across it: the cell at the support (510 - 2 x 25) stretched by 1 / sin 60.
    EXPECT_NEAR(face.points[0].distanceTo(face.points[1]), 460 / std::sin(kPi / 3), 1e-6);
}

}  // namespace
