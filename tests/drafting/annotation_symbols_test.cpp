// The annotation symbols: where each puts its lines and texts, how its texts turn to stay readable
// at the boundaries of the rules, the layer it draws on and the one it leaves current, and what it
// draws for two points that coincide. S = 10 and h = 25 (tests/drafting/symbol_fixture.h).
#include <cmath>
#include <functional>
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/annotation_symbols.h"
#include "platform/db/database.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTan15 = 0.26794919243112270;

void ExpectPoint(AcGePoint3d expected, AcGePoint3d actual, double tol = 1e-9) {
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_EQ(0, actual.z);
}

void ExpectVertices(const std::vector<AcGePoint3d>& expected, const DrawnPolyline& p) {
    ASSERT_EQ(expected.size(), p.vertices.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(expected[i].x, p.vertices[i].x, 1e-9);
        EXPECT_NEAR(expected[i].y, p.vertices[i].y, 1e-9);
    }
}

class AnnotationSymbols : public SymbolTest {
protected:
    // The group after one symbol: the layer that was current is current again.
    Drawn Drew(const char* group = "sym") {
        EXPECT_EQ("其它", CurrentLayer()) << "the layer current before the symbol is current again";
        return Group(group);
    }
};

TEST_F(AnnotationSymbols, LengthLabelStandsOneTextHeightLeftOfItsLine) {
    struct Case {
        const char* what;
        AcGePoint3d p1, p2;
        const char* text;
        int trim;
        const char* shown;
        AcGePoint3d at;
        double rotation;
    } cases[] = {
        {"the distance, above the line", {0, 0, 0}, {250, 0, 0}, "", 0, "250.0", {125, 25, 0}, 0},
        {"swapped: below the line and upside down", {250, 0, 0}, {0, 0, 0}, "", 0, "250.0", {125, -25, 0}, kPi},
        {"its own text along a line going up", {0, 0, 0}, {0, 100, 0}, "L=100", 0, "L=100", {-25, 50, 0}, kPi / 2},
        {"a slanted line, one decimal", {0, 0, 0}, {30, 40, 0}, "", 0, "50.0", {-5, 35, 0}, std::atan2(40.0, 30.0)},
        // Clearing under the label is not built: trim 1 writes the same label and erases nothing.
        {"trim 1 writes the label all the same", {0, 0, 0}, {250, 0, 0}, "", 1, "250.0", {125, 25, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        AcDbObjectId id = DrawLengthLabel(g_DrawingParameters, c.p1, c.p2, c.text, "sym", c.trim);
        Drawn d = Drew();
        ASSERT_EQ(1u, d.texts.size());
        ASSERT_EQ(1u, d.count());
        EXPECT_EQ(id, GroupEntityIds("sym")[0]);
        EXPECT_EQ(c.shown, d.texts[0].text);
        ExpectPoint(c.at, d.texts[0].at);
        EXPECT_NEAR(c.rotation, d.texts[0].rotation, 1e-12);
        EXPECT_EQ(h, d.texts[0].height);
        EXPECT_EQ("注释", d.texts[0].layer);
    }
}

TEST_F(AnnotationSymbols, ArrowTextKeepsItsTextReadable) {
    struct Case {
        const char* what;
        AcGePoint3d p1, p2;
        const char* text;
        bool hasText;
        AcGePoint3d at;
        double rotation;
    } cases[] = {
        {"towards +x", {0, 0, 0}, {100, 0, 0}, "2.0%", true, {50, 25, 0}, 0},
        // a = π turns into π - 3.14159265359, zero within 1e-12.
        {"towards -x: the text stays above, upright", {0, 0, 0}, {-100, 0, 0}, "2.0%", true, {-50, 25, 0}, 0},
        {"upwards keeps its quarter turn", {0, 0, 0}, {0, 100, 0}, "2.0%", true, {-25, 50, 0}, kPi / 2},
        {"downwards keeps its quarter turn", {0, 0, 0}, {0, -100, 0}, "2.0%", true, {25, -50, 0}, -kPi / 2},
        // Just past the upward vertical the arrow reads from the right: the text turns over.
        {"just past upwards turns over", {0, 0, 0}, {-0.001, 100, 0}, "2.0%", true, {24.9995, 50.00025, 0},
         std::atan2(100, -0.001) - ge::kPiShort},
        {"an empty text: the leader only", {0, 0, 0}, {-100, 0, 0}, "", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        DrawArrowText(g_DrawingParameters, c.p1, c.p2, c.text, "sym");
        Drawn d = Drew();
        ASSERT_EQ(1u, d.leaders.size());
        const DrawnLeader& leader = d.leaders[0];
        ASSERT_EQ(2u, leader.vertices.size());
        ExpectPoint(c.p2, leader.vertices[0]);  // the arrowhead stands at P2
        ExpectPoint(c.p1, leader.vertices[1]);
        EXPECT_TRUE(leader.arrowHead);
        EXPECT_FALSE(leader.splined);
        EXPECT_EQ("注释", leader.layer);
        ASSERT_EQ(c.hasText ? 1u : 0u, d.texts.size());
        if (!c.hasText) continue;
        EXPECT_EQ(c.text, d.texts[0].text);
        ExpectPoint(c.at, d.texts[0].at, 1e-6);
        EXPECT_NEAR(c.rotation, d.texts[0].rotation, 1e-12);
        EXPECT_EQ(h, d.texts[0].height);
        EXPECT_EQ("注释", d.texts[0].layer);
    }
}

TEST_F(AnnotationSymbols, LeaderRunsFromItsArrowheadOnTheCurrentLayer) {
    AddLeader(AcGePoint3d(10, 20, 0), AcGePoint3d(110, 70, 0), "sym");
    AddLeader(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), nullptr);
    AddLeader(AcGePoint3d(5, 5, 0), AcGePoint3d(5, 5, 0), "sym");  // no length: nothing
    Drawn grouped = Drew();
    ASSERT_EQ(1u, grouped.count());
    ASSERT_EQ(1u, grouped.leaders.size());
    ExpectPoint({10, 20, 0}, grouped.leaders[0].vertices.at(0));
    ExpectPoint({110, 70, 0}, grouped.leaders[0].vertices.at(1));
    EXPECT_TRUE(grouped.leaders[0].arrowHead);
    EXPECT_FALSE(grouped.leaders[0].splined);
    EXPECT_EQ("其它", grouped.leaders[0].layer);
    EXPECT_EQ(2u, ModelSpaceEntities().leaders.size()) << "the one without a group is drawn too";
}

TEST_F(AnnotationSymbols, ElevationMarkLevelLineRunsThroughTheTip) {
    struct Case {
        const char* what;
        const char* text;
        double levelEnd;  // x of the level line's right end
        bool hasText;
        AcGePoint3d at;
    } cases[] = {
        {"an empty text: triangle and a level line 2S long", "", 110, false, {}},
        // 7 bytes: the line runs on 0.5·7·h past the triangle, the text over its middle.
        {"an elevation", "125.500", 110 + 0.5 * 7 * 25, true, {110 + 0.25 * 7 * 25, 225, 0}},
        {"a Chinese character counts two bytes", "设计水位", 110 + 0.5 * 8 * 25, true, {110 + 0.25 * 8 * 25, 225, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        DrawElevationMark(g_DrawingParameters, AcGePoint3d(100, 200, 0), c.text, "sym");
        Drawn d = Drew();
        ASSERT_EQ(2u, d.polylines.size());
        const DrawnPolyline& triangle = d.polylines[0];
        EXPECT_TRUE(triangle.closed);
        ExpectVertices({{110, 220, 0}, {100, 200, 0}, {90, 220, 0}}, triangle);
        EXPECT_FALSE(d.polylines[1].closed);
        ExpectVertices({{90, 200, 0}, {c.levelEnd, 200, 0}}, d.polylines[1]);
        for (const auto& p : d.polylines) EXPECT_EQ("注释", p.layer);
        ASSERT_EQ(c.hasText ? 1u : 0u, d.texts.size());
        if (!c.hasText) continue;
        EXPECT_EQ(c.text, d.texts[0].text);
        ExpectPoint(c.at, d.texts[0].at);
        EXPECT_EQ(0, d.texts[0].rotation);
        EXPECT_EQ(h, d.texts[0].height) << "the style's own height";
    }
}

TEST_F(AnnotationSymbols, BreakLineZigzagsAcrossItsMiddle) {
    struct Case {
        const char* what;
        AcGePoint3d p1, p2;
        std::vector<AcGePoint3d> vertices;
    } cases[] = {
        {"along +x: up 2S to the left first", {0, 0, 0}, {100, 0, 0},
         {{0, 0, 0}, {40, 0, 0}, {40, 20, 0}, {60, -20, 0}, {60, 0, 0}, {100, 0, 0}}},
        {"upwards: left is -x", {0, 0, 0}, {0, 100, 0},
         {{0, 0, 0}, {0, 40, 0}, {-20, 40, 0}, {20, 60, 0}, {0, 60, 0}, {0, 100, 0}}},
        {"coincident points take a = 0", {5, 5, 0}, {5, 5, 0},
         {{5, 5, 0}, {-5, 5, 0}, {-5, 25, 0}, {15, -15, 0}, {15, 5, 0}, {5, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        DrawBreakLine(g_DrawingParameters, c.p1, c.p2, "sym");
        Drawn d = Drew();
        ASSERT_EQ(1u, d.count());
        ASSERT_EQ(1u, d.polylines.size());
        ExpectVertices(c.vertices, d.polylines[0]);
        EXPECT_EQ("注释", d.polylines[0].layer);
    }
}

TEST_F(AnnotationSymbols, DoubleBreakLineIsAnArcAndALensOfSixtyDegreeArcs) {
    db().setPlinewid(4);
    DrawDoubleBreakLine(g_DrawingParameters, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), "sym");
    Drawn d = Drew();
    ASSERT_EQ(3u, d.polylines.size());
    const std::vector<std::vector<AcGePoint3d>> chords = {
        {{0, 0, 0}, {50, 0, 0}}, {{50, 0, 0}, {100, 0, 0}}, {{100, 0, 0}, {50, 0, 0}}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectVertices(chords[i], d.polylines[i]);
        // Counter-clockwise from first to second point: the last two run opposite ways and close.
        EXPECT_NEAR(kTan15, d.polylines[i].bulges[0], 1e-12);
        EXPECT_EQ(4, d.polylines[i].width) << "width -1 is the drawing's PLINEWID";
        EXPECT_EQ("注释", d.polylines[i].layer);
    }
    EraseNamedGroup("sym");
    DrawDoubleBreakLine(g_DrawingParameters, AcGePoint3d(7, 7, 0), AcGePoint3d(7, 7, 0), "sym");
    EXPECT_EQ(0u, Drew().count()) << "no radius, no arcs";
}

TEST_F(AnnotationSymbols, SectionMarkLabelsReadUpright) {
    const double q = 0.25 * kPi;
    struct Case {
        const char* what;
        AcGePoint3d p1, p2;
        double rotation;
        bool checkPoints;
        AcGePoint3d stroke1End, stroke2Start, label1, label2;
    } cases[] = {
        {"along +x", {0, 0, 0}, {200, 0, 0}, 0, true, {50, 0, 0}, {150, 0, 0}, {25, 25, 0}, {175, 25, 0}},
        {"along -x", {200, 0, 0}, {0, 0, 0}, 0, true, {150, 0, 0}, {50, 0, 0}, {175, -25, 0}, {25, -25, 0}},
        {"upwards", {0, 0, 0}, {0, 200, 0}, 0, true, {0, 50, 0}, {0, 150, 0}, {-25, 25, 0}, {-25, 175, 0}},
        {"downwards", {0, 200, 0}, {0, 0, 0}, 0, true, {0, 150, 0}, {0, 50, 0}, {25, 175, 0}, {25, 25, 0}},
        {"a = -0.1 stands across the cut", {0, 0, 0}, {200 * std::cos(-0.1), 200 * std::sin(-0.1), 0},
         kPi / 2 - 0.1, false, {}, {}, {}, {}},
        // The short π/4 and 3π/4 lie a hair above the exact ones.
        {"exactly 45° falls in the first rule", {0, 0, 0}, {100, 100, 0}, q, false, {}, {}, {}, {}},
        {"exactly 135° falls in the second rule", {0, 0, 0}, {-100, 100, 0}, q, false, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        DrawSectionMark(g_DrawingParameters, c.p1, c.p2, "A", "sym");
        Drawn d = Drew();
        ASSERT_EQ(2u, d.polylines.size());
        ASSERT_EQ(2u, d.texts.size());
        for (const auto& stroke : d.polylines) {
            EXPECT_EQ(2.5, stroke.width) << "the thin line width";
            EXPECT_NEAR(2 * h, stroke.vertices.at(0).distanceTo(stroke.vertices.at(1)), 1e-9);
            EXPECT_EQ("注释", stroke.layer);
        }
        for (const auto& label : d.texts) {
            EXPECT_EQ("A", label.text);
            EXPECT_NEAR(c.rotation, label.rotation, 1e-12);
            EXPECT_EQ(h, label.height);
        }
        if (!c.checkPoints) continue;
        ExpectVertices({c.p1, c.stroke1End}, d.polylines[0]);
        ExpectVertices({c.stroke2Start, c.p2}, d.polylines[1]);
        ExpectPoint(c.label1, d.texts[0].at);
        ExpectPoint(c.label2, d.texts[1].at);
    }
}

TEST_F(AnnotationSymbols, NumberCircleOnTheCallersLayer) {
    CreateLayer("标注", "CONTINUOUS", 3);
    AcDbObjectId id = DrawNumberCircle(g_DrawingParameters, AcGePoint3d(40, 60, 0), "", "sym", "标注");
    Drawn d = Drew();
    ASSERT_EQ(1u, d.circles.size());
    ExpectPoint({40, 60, 0}, d.circles[0].centre);
    EXPECT_EQ(h, d.circles[0].radius) << "two text heights across";
    EXPECT_EQ("标注", d.circles[0].layer);
    ASSERT_EQ(1u, d.texts.size()) << "an empty text is still a text entity";
    EXPECT_EQ(id, GroupEntityIds("sym")[1]);
    EXPECT_EQ("", d.texts[0].text);
    ExpectPoint({40, 60, 0}, d.texts[0].at);
    EXPECT_EQ(h, d.texts[0].height);
    EXPECT_EQ("标注", d.texts[0].layer);
}

// Parameters naming a notes style the drawing lacks size their symbols from the table's "中文_6号" (2.5)
// at their own symbol scale.
TEST_F(AnnotationSymbols, MissingNotesStyleTakesTheTableHeight) {
    DrawingParameters style = g_DrawingParameters;
    style.NoteTextStyle = "无此样式";
    style.SymbolScale = 20;
    DrawNumberCircle(style, AcGePoint3d(0, 0, 0), "1", "circle", "注释");
    DrawLengthLabel(style, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), "", "label", 0);
    ASSERT_EQ(1u, Group("circle").circles.size());
    EXPECT_EQ(50, Group("circle").circles[0].radius);
    ASSERT_EQ(1u, Group("label").texts.size());
    ExpectPoint({50, 50, 0}, Group("label").texts[0].at);
    EXPECT_EQ(50, Group("label").texts[0].height);
}

// Every symbol is sized by the parameters it is handed, whatever the drawing's own: a notes style 40
// high, S = 20 and a thin line width of 5 against the fixture's 25, 10 and 2.5.
TEST_F(AnnotationSymbols, EverySymbolTakesItsSizesFromTheParametersItIsHanded) {
    CreateShxTextStyle("中文_7号", "FSDB_E", "FSDB", 40, 0.7, 0);
    DrawingParameters style = g_DrawingParameters;
    style.NoteTextStyle = "中文_7号";
    style.SymbolScale = 20;
    style.ThinLineWidth = 5;
    const AcGePoint3d O(0, 0, 0), X(200, 0, 0);
    struct Case {
        const char* what;
        std::function<void()> draw;  // into the group "sym"
        std::function<double(const Drawn&)> size;
        double expected;
    } cases[] = {
        {"the number circle's radius is h", [&] { DrawNumberCircle(style, O, "1", "sym", "注释"); },
         [](const Drawn& d) { return d.circles.at(0).radius; }, 40},
        {"the number is written in the notes style", [&] { DrawNumberCircle(style, O, "1", "sym", "注释"); },
         [](const Drawn& d) { return d.texts.at(0).height; }, 40},
        {"the length label stands h off its line", [&] { DrawLengthLabel(style, O, X, "", "sym", 0); },
         [](const Drawn& d) { return d.texts.at(0).at.y; }, 40},
        {"the length label is h high", [&] { DrawLengthLabel(style, O, X, "", "sym", 0); },
         [](const Drawn& d) { return d.texts.at(0).height; }, 40},
        {"the arrow's text is h high", [&] { DrawArrowText(style, O, X, "2.0%", "sym"); },
         [](const Drawn& d) { return d.texts.at(0).height; }, 40},
        {"the elevation mark's triangle is 2S high", [&] { DrawElevationMark(style, O, "", "sym"); },
         [](const Drawn& d) { return d.polylines.at(0).vertices.at(0).y; }, 40},
        {"the elevation text stands h over its level line", [&] { DrawElevationMarkToLeft(style, O, "1.000", "sym"); },
         [](const Drawn& d) { return d.texts.at(0).at.y; }, 40},
        {"the break line's zigzag rises 2S", [&] { DrawBreakLine(style, O, X, "sym"); },
         [](const Drawn& d) { return d.polylines.at(0).vertices.at(2).y; }, 40},
        {"the section mark's strokes are 2h long", [&] { DrawSectionMark(style, O, X, "A", "sym"); },
         [](const Drawn& d) { return d.polylines.at(0).vertices.at(1).x; }, 80},
        {"the section mark's strokes are thin lines", [&] { DrawSectionMark(style, O, X, "A", "sym"); },
         [](const Drawn& d) { return d.polylines.at(0).width; }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("sym");
        c.draw();
        EXPECT_NEAR(c.expected, c.size(Drew()), 1e-9);
    }
}

// Two equal points have no direction: every symbol still draws finite numbers only.
TEST_F(AnnotationSymbols, CoincidentPointsDrawNothingThatIsNotANumber) {
    const AcGePoint3d P(30, 40, 0);
    DrawLengthLabel(g_DrawingParameters, P, P, "", "label", 0);
    DrawArrowText(g_DrawingParameters, P, P, "2.0%", "arrow");
    DrawSectionMark(g_DrawingParameters, P, P, "A", "cut");
    Drawn label = Group("label"), arrow = Group("arrow"), cut = Group("cut");
    ASSERT_EQ(1u, label.texts.size());
    EXPECT_EQ("0.0", label.texts[0].text);
    ExpectPoint({30, 65, 0}, label.texts[0].at);
    EXPECT_EQ(0u, arrow.leaders.size()) << "no leader of no length";
    ASSERT_EQ(1u, arrow.texts.size());
    ExpectPoint({30, 65, 0}, arrow.texts[0].at);
    EXPECT_EQ(2u, cut.polylines.size());
    EXPECT_EQ(2u, cut.texts.size());
    EXPECT_TRUE(AllFinite(ModelSpaceEntities()));
    EXPECT_EQ("其它", CurrentLayer());
}

}  // namespace
