// The box-girder elevation: the spans side by side, grooves and labels at the free ends, centre
// lines, and each kind's outline, cell and web-thickening lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "boxrebar/elevation_drawing.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

constexpr double kTol = 1e-6;

class ElevationTest : public BoxRebarTest {
protected:
    // The elevation drawing of a group "span", h 3, soffit at 0, the groove given.
    ElevationDrawing Drawing(double grooveWidth = 0, double grooveDepth = 0) {
        ElevationDrawing d;
        d.group = "span";
        d.h = 3;
        d.grooveWidth = grooveWidth;
        d.grooveDepth = grooveDepth;
        d.remarkStyle = g_DrawingParameters.RemarkTextStyle;
        return d;
    }
    std::vector<Drawn> OnLayer(const char* group, const char* layer) const {
        std::vector<Drawn> found;
        for (const Drawn& p : GroupPolylines(group))
            if (p.layer == layer) found.push_back(p);
        return found;
    }
    // Whether some polyline of the group on the layer has a vertex at (x, y).
    bool HasVertex(const char* group, const char* layer, double x, double y) const {
        for (const Drawn& p : OnLayer(group, layer))
            for (const AcGePoint3d& v : p.points)
                if (std::fabs(v.x - x) < kTol && std::fabs(v.y - y) < kTol) return true;
        return false;
    }
};

// A simply supported constant-depth span as the record gives it.
BoxSectionRecord SimpleSpan(double length, double height) {
    BoxSectionRecord r = TestSectionRecord("单箱单室", 1);
    r.SpanPosition = "单跨";
    r.BoxLength = length;
    r.EndHeightL = r.EndHeightR = r.CenterHeight = height;
    r.DiaphragmWidthL = r.DiaphragmWidthR = 50;
    r.DistToBearing = 40;
    r.WebChangeSect1 = r.WebChangeSect2 = 300;
    r.CavityTopWidth1 = 60, r.CavityTopHeight1 = 20, r.CavityBotWidth1 = 30, r.CavityBotHeight1 = 15;
    r.Section[1].WebPly = 70;
    return r;
}

TEST_F(ElevationTest, SimplySupportedOutlineCutsTheGroovesIntoTheDeck) {
    ElevationDrawing d = Drawing(8, 6);
    DrawConstantDepthSpan(d, SimpleSpan(2996, 160), 0, false);
    const std::vector<Drawn> outline = OnLayer("span", "结构");
    ASSERT_EQ(outline.size(), 1u);
    ASSERT_TRUE(outline[0].closed);
    const std::vector<AcGePoint3d>& v = outline[0].points;
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v[4], AcGePoint3d(8, 160, 0));  // the top edge from 8 to 2988 at 160
    EXPECT_EQ(v[5], AcGePoint3d(2988, 160, 0));
    EXPECT_EQ(v[2].y, 154);  // the groove floors
    EXPECT_EQ(v[6].y, 154);
    EXPECT_EQ(d.cornerPoints.size(), 4u);
    EXPECT_EQ(d.cavityPoints.size(), 8u);
    // Both grooves labelled, outward; the two bearing lines labelled outward too.
    const std::vector<std::string> texts = GroupTexts("span");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "伸缩缝预留槽"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), " 8×6"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "支承中心线"), 2);
}

TEST_F(ElevationTest, WebThickeningLinesEndOnTheHaunchesTheyMeet) {
    const struct {
        const char* name;
        double a, c, F;
        bool webChange;  // thicker webs at the supports
        int lines;       // hidden lines besides the cell and its two through-lines
        double leftLower, leftUpper;  // the left web-thickening line's ends (y)
    } cases[] = {
        {"equal webs: no web-thickening lines", 60, 30, 300, false, 0, 0, 0},
        {"the change beyond both haunches: slab to slab", 60, 30, 300, true, 2, 22, 135},
        {"no haunches: slab to slab", 0, 0, 300, true, 2, 22, 135},
        // F = 40 < a = 60: the upper end on the top haunch C2-C3 (from (50, 115) to (110, 135)).
        {"F within the top haunch", 60, 30, 40, true, 2, 22, 115 + 20 * 40.0 / 60},
        // F = 20 < c = 30: the lower end on the bottom haunch C0-C1 (from (80, 22) to (50, 37)).
        {"F within both haunches", 60, 30, 20, true, 2, 37 - 15 * 20.0 / 30, 115 + 20 * 20.0 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("span");
        BoxSectionRecord r = SimpleSpan(3000, 160);
        r.CavityTopWidth1 = c.a;
        r.CavityBotWidth1 = c.c;
        r.WebChangeSect1 = r.WebChangeSect2 = c.F;
        if (!c.webChange) r.Section[1].WebPly = r.Section[0].WebPly;
        ElevationDrawing d = Drawing();
        DrawConstantDepthSpan(d, r, 0, false);
        std::vector<Drawn> hidden = OnLayer("span", "虚线");
        ASSERT_EQ(hidden.size(), 3u + c.lines);
        if (!c.lines) continue;
        const Drawn& left = hidden[3];
        EXPECT_NEAR(left.points[0].x, 50 + c.F, kTol);
        EXPECT_NEAR(left.points[0].y, c.leftLower, kTol);
        EXPECT_NEAR(left.points[1].y, c.leftUpper, kTol);
    }
}

TEST_F(ElevationTest, ContinuousSpansByPosition) {
    const struct {
        const char* position;
        int outlines;                 // polylines on 结构
        std::vector<double> centres;  // centre lines' x
        int grooveLabels;
    } cases[] = {
        {"左边跨", 1, {40, 3000}, 1},
        {"中跨", 2, {0, 3000}, 0},
        {"右边跨", 1, {0, 2960}, 1},
        {"边跨", 1, {}, 1},  // drawn like a right end span, without centre lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EraseNamedGroup("span");
        BoxSectionRecord r = SimpleSpan(3000, 160);
        r.SpanPosition = c.position;
        ElevationDrawing d = Drawing(8, 6);
        DrawConstantDepthSpan(d, r, 0, true);
        EXPECT_EQ(OnLayer("span", "结构").size(), static_cast<std::size_t>(c.outlines));
        std::vector<double> centres;
        for (const Drawn& p : OnLayer("span", "点划线")) centres.push_back(p.points[0].x);
        EXPECT_EQ(centres, c.centres);
        const std::vector<std::string> texts = GroupTexts("span");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "伸缩缝预留槽"), c.grooveLabels);
        // A middle span's cell is closed at both pier diaphragms all the same.
        EXPECT_TRUE(OnLayer("span", "虚线").front().closed);
    }
}

TEST_F(ElevationTest, GirderOfThreeSpansSideBySideWithGroovesAtItsFreeEnds) {
    TestGirder g;
    g.spanLengths = {30, 40, 30};
    g.boxLengths = {3000, 4000, 3000};
    OpenGirder(g, TestRebarRow("(1,3)箱梁", 0, "", 8, 4));
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ASSERT_EQ(drawer.ReadBoxRebarTable(), 1);
    GirderSheetViews views;
    views.bases.section = AcGePoint3d(0, 500, 0);
    SetCurrentLayer("标注");
    ASSERT_EQ(drawer.DrawBoxElevationView(false, views), 1);
    EXPECT_EQ(CurrentLayer(), "标注");
    EXPECT_EQ(views.bases.elevation, AcGePoint3d(0, 500, 0));
    // Pier lines at 3000 and 7000, each once though it ends two spans, bearings 50 inside the ends;
    // each line labelled once.
    std::vector<double> centres;
    for (const Drawn& p : OnLayer("Box_1_3_V", "点划线")) centres.push_back(p.points[0].x);
    EXPECT_EQ(centres, (std::vector<double>{50, 3000, 7000, 9950}));
    EXPECT_TRUE(HasVertex("Box_1_3_V", "结构", 8, 680));      // the left end's groove
    EXPECT_TRUE(HasVertex("Box_1_3_V", "结构", 9992, 674));   // the right end's groove floor
    EXPECT_FALSE(HasVertex("Box_1_3_V", "结构", 3000, 680 - 6));
    const std::vector<std::string> texts = GroupTexts("Box_1_3_V");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "伸缩缝预留槽"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "墩中心线"), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "支承中心线"), 2);
}

TEST_F(ElevationTest, OutlineAndTendonModesShowNoGroove) {
    for (int mode : {0, 4}) {
        SCOPED_TRACE(mode);
        OpenGirder(TestGirder{});
        CBoxGirderRebarDrawer drawer(project(), 1, 3, mode, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        GirderSheetViews views;
        views.bases.section = AcGePoint3d(0, 500, 0);
        ASSERT_EQ(drawer.DrawBoxElevationView(mode == 4, views), 1);
        // The tendon drawing stands at the origin, the others level with the sections.
        EXPECT_EQ(views.bases.elevation.y, mode == 4 ? 0 : 500);
        const std::vector<std::string> texts = GroupTexts("Box_1_3_V");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "伸缩缝预留槽"), 0);
        const double y = views.bases.elevation.y;
        EXPECT_TRUE(HasVertex("Box_1_3_V", "结构", 0, y + 180));  // the groove's vertices coincide
    }
}

TEST_F(ElevationTest, MissingStructureTypeStopsTheView) {
    OpenGirder(TestGirder{});
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 0, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    // The project loses span 2's row after the load.
    OpenGirder(TestGirder{}, "DELETE FROM [上构布置明细表] WHERE [SpanNumber] = 2;\n");
    drawer.Database = project();
    TakeMessages();
    SetCurrentLayer("标注");
    GirderSheetViews views;
    EXPECT_EQ(drawer.DrawBoxElevationView(false, views), 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有上构布置信息"});
    EXPECT_EQ(CurrentLayer(), "标注");
    EXPECT_FALSE(GroupPolylines("Box_1_3_V").empty());  // the first span stays
}

// A variable-depth span: ends 200 deep, 300 in the middle, straight soffit stretches 500 and 800.
BoxSectionRecord VariableSpan(const char* position) {
    BoxSectionRecord r = SimpleSpan(3000, 200);
    r.SpanPosition = position;
    r.CenterHeight = 300;
    r.EndLineLengthL = r.EndLineLengthR = 500;
    r.CenterLineLength = 800;
    r.Section[1].TopDeckPly = 45;
    r.Section[1].BottomDeckPly = 37;
    return r;
}

TEST_F(ElevationTest, VariableDepthSoffitArcsLeaveTheirStretchesLevel) {
    ElevationDrawing d = Drawing();
    DrawVariableDepthSpan(d, VariableSpan("单跨"), 0, false);
    ASSERT_EQ(d.outlinePoints.size(), 8u);
    EXPECT_EQ(d.outlinePoints[2], AcGePoint3d(1100, -100, 0));
    EXPECT_EQ(d.cavityPoints.size(), 10u);
    // The diaphragm (50) stands on the end stretch (500): the cell's bottom there lies tBs over it.
    EXPECT_EQ(d.cavityPoints[1], AcGePoint3d(50, 37, 0));
    EXPECT_TRUE(d.cornerPoints.empty());
    // Two soffit arcs and two cell arcs, each clockwise, of the radius that leaves a stretch level.
    int arcs = 0;
    for (const Drawn& p : GroupPolylines("span"))
        if (p.points.size() == 2 && p.bulges[0] != 0) {
            ++arcs;
            EXPECT_LT(p.bulges[0], 0);
        }
    EXPECT_EQ(arcs, 4);
    const std::vector<std::string> texts = GroupTexts("span");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "对称中心线"), 1);

    // As deep in the middle as at the ends: the arcs come out straight.
    EraseNamedGroup("span");
    BoxSectionRecord level = VariableSpan("单跨");
    level.CenterHeight = 200;
    ElevationDrawing flat = Drawing();
    DrawVariableDepthSpan(flat, level, 0, false);
    for (const Drawn& p : GroupPolylines("span")) EXPECT_EQ(p.bulges[0], 0);
}

TEST_F(ElevationTest, DiaphragmBeyondTheEndStretchStandsOnTheArc) {
    BoxSectionRecord r = VariableSpan("单跨");
    r.EndLineLengthL = r.EndLineLengthR = 20;  // narrower than the 50 diaphragm
    ElevationDrawing d = Drawing();
    DrawVariableDepthSpan(d, r, 0, false);
    // The arc from (20, 0) falls from there: the foot at x 50 lies below the stretch, on the circle.
    const AcGePoint3d foot = d.cavityPoints[1] - AcGeVector3d(0, 37, 0);
    EXPECT_NEAR(foot.x, 50, kTol);
    const AcGePoint3d p1(20, 0, 0), p2(1100, -100, 0);
    const double R = SoffitArcRadius(p1, p2);
    EXPECT_NEAR(foot.distanceTo(AcGePoint3d(20, -R, 0)), R, 1e-6);
    EXPECT_LT(foot.y, 0);
}

TEST_F(ElevationTest, VerticalMissingItsArcEndsOnTheStretchItMeets) {
    const AcGePoint3d p(500, 0, 0), q(1100, -100, 0);
    EXPECT_EQ(VerticalOnSoffitArc(300, p, q), AcGePoint3d(300, 0, 0));
    EXPECT_EQ(VerticalOnSoffitArc(1500, p, q), AcGePoint3d(1500, -100, 0));
    const AcGePoint3d on = VerticalOnSoffitArc(800, p, q);
    EXPECT_NEAR(on.x, 800, kTol);
    EXPECT_LT(on.y, 0);
    EXPECT_GT(on.y, -100);
}

TEST_F(ElevationTest, ContinuousVariableSpansByPosition) {
    const struct {
        const char* position;
        std::size_t outline, cavity;
        double rightSoffit;      // y of the outline's right end
        bool grooveLabelLeftOfGroove;
    } cases[] = {
        {"左边跨", 6, 8, 200 - 260, true},
        {"中跨", 8, 10, 200 - 260, false},
        {"右边跨", 6, 8, 200 - 260, true},  // its right-end label points inward
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EraseNamedGroup("span");
        BoxSectionRecord r = VariableSpan(c.position);
        r.EndHeightR = 260;
        ElevationDrawing d = Drawing(8, 6);
        DrawVariableDepthSpan(d, r, 0, true);
        EXPECT_EQ(d.outlinePoints.size(), c.outline);
        EXPECT_EQ(d.cavityPoints.size(), c.cavity);
        EXPECT_EQ(d.outlinePoints[4].y, c.rightSoffit);
        const std::vector<std::string> texts = GroupTexts("span");
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "伸缩缝预留槽"), c.position == std::string("中跨") ? 0 : 1);
    }
    // The right end span's label: its leader runs from the groove at 2996 to the left.
    EraseNamedGroup("span");
    ElevationDrawing d = Drawing(8, 6);
    DrawVariableDepthSpan(d, VariableSpan("右边跨"), 0, true);
    int grooveLeaders = 0;
    for (const Drawn& p : OnLayer("span", "附注"))
        if (p.points.size() == 3 && p.points[0].x == 2996) {
            ++grooveLeaders;
            EXPECT_EQ(p.points[2].x, 2996 - 12 * 3);
        }
    EXPECT_EQ(grooveLeaders, 1);
}

TEST_F(ElevationTest, VariableDepthWebThickeningLineMovesOntoTheHaunchItMeets) {
    // The simply supported variable span: the left diaphragm face at 50 on the end stretch, so the
    // cell's bottom haunch runs from (50, 37) to (80, 22) and its top haunch from (50, 155) to
    // (110, 175); the cell's soffit arc leaves (80, 22) downwards.
    const struct {
        const char* name;
        double F;
        double lowerY;  // the left web-thickening line's lower end at x = 50 + F; NAN: on the arc
        double upperY;
    } cases[] = {
        {"beyond both haunches: from under the top slab down to the cell's soffit arc", 300, NAN, 175},
        {"within the top haunch only", 40, NAN, 155 + 20 * 40.0 / 60},
        {"within both haunches: the lower end on the bottom haunch", 20, 37 - 15 * 20.0 / 30,
         155 + 20 * 20.0 / 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("span");
        BoxSectionRecord r = VariableSpan("单跨");
        r.WebChangeSect1 = r.WebChangeSect2 = c.F;
        ElevationDrawing d = Drawing();
        DrawVariableDepthSpan(d, r, 0, false);
        const std::vector<Drawn> hidden = OnLayer("span", "虚线");
        ASSERT_EQ(hidden.size(), 12u);  // the cell's eight lines and two arcs, then the two lines
        const Drawn& left = hidden[10];
        ASSERT_EQ(left.points.size(), 2u);
        EXPECT_NEAR(left.points[0].x, 50 + c.F, kTol);
        EXPECT_NEAR(left.points[1].x, 50 + c.F, kTol);
        EXPECT_NEAR(left.points[0].y, c.upperY, kTol);
        if (std::isnan(c.lowerY)) {
            // On the arc from (80, 22): below its start, on the circle through it.
            const AcGePoint3d q2 = d.cavityPoints[2], q3 = d.cavityPoints[3];
            const double R = SoffitArcRadius(q2, q3);
            EXPECT_LT(left.points[1].y, q2.y);
            EXPECT_NEAR(left.points[1].distanceTo(AcGePoint3d(q2.x, q2.y - R, 0)), R, 1e-6);
        } else {
            EXPECT_NEAR(left.points[1].y, c.lowerY, kTol);
        }
    }
}

}  // namespace
