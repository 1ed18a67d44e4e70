// The drafting symbol commands as a person runs them: the geometry each draws from its picked points
// (S = 10, h = 25), the texts proposed and written, and every way out before drawing leaving the
// drawing and the current layer as they were.
#include <cmath>
#include <string>
#include <vector>
#include "commands/drafting/commands.h"
#include "commands/drafting/symbol_commands.h"
#include "draw/model_space.h"
#include "platform/db/line.h"
#include "platform/ge/short_pi.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

using Command = void (*)();

class SymbolCommands : public SymbolTest {
protected:
    AcDbObjectId AddEntity(AcDbEntity* e) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        return id;
    }
    // Returns everything in model space, not just what this command drew. A test that runs several
    // commands finds the later symbols at higher indexes, or has to erase in between.
    Drawn Run(Command command, const char* answers) {
        Answers(answers);
        command();
        return ModelSpaceEntities();
    }
};

// Compares x and y to within 1e-9 and leaves z out.
void ExpectPoint(AcGePoint3d expected, AcGePoint3d actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
}

void ExpectVertices(const std::vector<AcGePoint3d>& expected, const DrawnPolyline& p) {
    // A failed ASSERT leaves only this helper, before the loop can index past the end of a shorter
    // list; the calling test goes on.
    ASSERT_EQ(expected.size(), p.vertices.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(expected[i], p.vertices[i], "vertex");
    }
}

TEST_F(SymbolCommands, Num2ProposesTheDistanceAndWritesItAlongTheLine) {
    // The text stands h to the left of the line's middle, looking from the first point to the
    // second. From (0, 0) to (120, 0) that is (60, h); up to (0, 12.5) it is (-h, 6.25); back from
    // (120, 0) it is (60, -h), with the text turned by pi. An empty last answer accepts the
    // proposed distance.
    struct Case {
        const char* what;
        const char* answers;
        const char* prompt;
        const char* text;
        AcGePoint3d at;
        double rotation;
    } cases[] = {
        {"a whole distance without its decimal", "0,0\n120,0\n\n", "文字:<120>", "120", {60, h, 0}, 0},
        {"a distance with a decimal", "0,0\n0,12.5\n\n", "文字:<12.5>", "12.5", {-h, 6.25, 0}, ge::kHalfPiShort},
        {"right to left: upside down below", "120,0\n0,0\n\n", "文字:<120>", "120", {60, -h, 0}, 3.141592653589793},
        {"a text of one's own", "0,0\n120,0\nL1\n", "文字:<120>", "L1", {60, h, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three cases expect the same prompt, 文字:<120>, so one left over from an earlier case must
        // not satisfy the check.
        ClearTranscript();
        Drawn d = Run(Num2, c.answers);
        EXPECT_TRUE(Printed(c.prompt)) << Transcript();
        ASSERT_EQ(1u, d.texts.size());
        EXPECT_EQ(c.text, d.texts[0].text);
        ExpectPoint(c.at, d.texts[0].at, "text point");
        EXPECT_NEAR(c.rotation, d.texts[0].rotation, 1e-9);
        EXPECT_EQ(h, d.texts[0].height);
        EXPECT_EQ("注释", d.texts[0].layer);
        EXPECT_EQ("其它", CurrentLayer());
        // Empties the drawing, because the next case expects to find exactly one text.
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForWrite);
            if (e) e->erase();
        }
    }
}

TEST_F(SymbolCommands, Num2ClearsTheLinesUnderItsText) {
    // Under the label "120" at (60, h): a box 0.5 x 3 x h long and 1.6 h high about it.
    AcDbObjectId under = AddEntity(new AcDbLine(AcGePoint3d(-100, h, 0), AcGePoint3d(200, h, 0)));
    // The box reaches 0.8 h above the label's point, up to y = 25 + 20 = 45, so this line at 3 h =
    // 75 passes over it.
    AcDbObjectId clear = AddEntity(new AcDbLine(AcGePoint3d(-100, 3 * h, 0), AcGePoint3d(200, 3 * h, 0)));
    Run(Num2, "0,0\n120,0\n\n");
    std::vector<std::pair<double, double>> spans;
    for (AcDbObjectId id : ModelSpace()) {
        OpenedObject<AcDbLine> l(id, AcDb::kForRead);
        // An exact match on y is enough, since cutting a horizontal line leaves its y alone. The
        // checks below expect the pieces in model-space order, the left one first.
        if (l && l->startPoint().y == h) spans.emplace_back(l->startPoint().x, l->endPoint().x);
    }
    ASSERT_EQ(2u, spans.size());
    EXPECT_NEAR(-100, spans[0].first, 1e-9);
    // The box is 1.5 h = 37.5 long, so the gap runs from 60 - 18.75 = 41.25 to 60 + 18.75 = 78.75.
    EXPECT_NEAR(60 - 0.75 * h, spans[0].second, 1e-9);
    EXPECT_NEAR(60 + 0.75 * h, spans[1].first, 1e-9);
    EXPECT_NEAR(200, spans[1].second, 1e-9);
    OpenedObject<AcDbLine> above(clear, AcDb::kForRead);
    ASSERT_TRUE(above);
    EXPECT_NEAR(-100, above->startPoint().x, 1e-9) << "a line clear of the box is left whole";
    // The line that was cut still opens under its old id: it lives on as one of the two pieces and
    // is not replaced by new lines.
    EXPECT_TRUE(static_cast<bool>(OpenedObject<AcDbLine>(under, AcDb::kForRead)));
}

TEST_F(SymbolCommands, ArrowNumEndsItsLeaderOnTheCircle) {
    Drawn d = Run(ArrowNum, "0,0\n100,0\n3\n");
    ASSERT_EQ(1u, d.leaders.size());
    ASSERT_EQ(2u, d.leaders[0].vertices.size());
    ExpectPoint({0, 0, 0}, d.leaders[0].vertices[0], "the arrowhead at the start");
    ExpectPoint({100 - h, 0, 0}, d.leaders[0].vertices[1], "the leader stops one text height short");
    EXPECT_TRUE(d.leaders[0].arrowHead);
    ASSERT_EQ(1u, d.circles.size());
    ExpectPoint({100, 0, 0}, d.circles[0].centre, "circle");
    EXPECT_EQ(h, d.circles[0].radius);
    ASSERT_EQ(1u, d.texts.size());
    EXPECT_EQ("3", d.texts[0].text);
    ExpectPoint({100, 0, 0}, d.texts[0].at, "number");
}

TEST_F(SymbolCommands, ArrowNumOnOnePointDrawsTheCircleOnly) {
    // Two equal points give no direction, and normalizing a zero vector can put NaN into the
    // coordinates, which is what AllFinite looks for. The leader is left out and the circle is
    // still drawn.
    Drawn d = Run(ArrowNum, "50,50\n50,50\n7\n");
    EXPECT_TRUE(d.leaders.empty());
    ASSERT_EQ(1u, d.circles.size());
    EXPECT_TRUE(AllFinite(d));
}

TEST_F(SymbolCommands, Arrow1IsTwoSymbolSizesLongWhateverTheDirectionPoint) {
    Drawn d = Run(Arrow1, "0,0\n50,0\nABCDE\n");
    ASSERT_EQ(1u, d.polylines.size());
    EXPECT_TRUE(d.polylines[0].closed);
    // With S = 10 the shaft is S long and 2 S wide and the head S long and 4 S wide, so the tip
    // lies at 20. The picked point (50, 0) gives only the direction.
    ExpectVertices({{0, 10, 0}, {10, 10, 0}, {10, 20, 0}, {20, 0, 0}, {10, -20, 0}, {10, -10, 0}, {0, -10, 0}},
                   d.polylines[0]);
    ASSERT_EQ(1u, d.texts.size());
    // The gap grows with the length of the text: the five bytes here take 2 h, giving 20 + 50 =
    // 70, while the two bytes of AB below take one h.
    ExpectPoint({20 + 2 * h, 0, 0}, d.texts[0].at, "a five-byte text two heights beyond the tip");
    EXPECT_NEAR(0, d.texts[0].rotation, 1e-9);

    // Pointing left: the text turned to read from the left.
    d = Run(Arrow1, "0,100\n-50,100\nAB\n");
    // The first arrow is still in the drawing, so the new text is the second one, at -20 - 25 =
    // -45.
    ASSERT_EQ(2u, d.texts.size());
    ExpectPoint({-20 - h, 100, 0}, d.texts[1].at, "one height beyond the tip");
    EXPECT_NEAR(0, d.texts[1].rotation, 1e-9);
}

TEST_F(SymbolCommands, ElevationMarks) {
    // An empty answer still draws the mark, a triangle 2 S wide and 2 S high standing on the
    // picked point. Cancelling at the same prompt draws nothing, as the table of ways out below
    // checks.
    Drawn d = Run(Elev1, "0,0\n\n");
    ASSERT_EQ(1u, d.polylines.size());
    ExpectVertices({{10, 20, 0}, {0, 0, 0}, {-10, 20, 0}, {10, 20, 0}}, d.polylines[0]);
    EXPECT_TRUE(d.texts.empty()) << "an empty text writes none";

    d = Run(Elev1, "100,0\n12.35\n");
    ASSERT_EQ(2u, d.polylines.size());
    // Each byte of the text counts 0.7 h, so the five of 12.35 need 0.7 x 5 x 25 = 87.5. The edge
    // ends at 110 + 87.5 = 197.5, and the text stands over the middle of that stretch, at 153.75.
    ExpectPoint({110 + 0.7 * 5 * h, 20, 0}, d.polylines[1].vertices[3], "the top edge runs on under the text");
    ASSERT_EQ(1u, d.texts.size());
    ExpectPoint({110 + 0.35 * 5 * h, 20 + h, 0}, d.texts[0].at, "text");

    d = Run(Elev2, "0,-100\n3.5\n");
    // Elev2 adds two polylines to the two already there, so its triangle is at index 2.
    ASSERT_EQ(4u, d.polylines.size());
    EXPECT_TRUE(d.polylines[2].closed) << "the second style's triangle is closed";
}

TEST_F(SymbolCommands, CL2TicksPointToTheProjectionSide) {
    // The side point (-50, 50) lies to the left of the cut along x = 0, so both ticks go h towards
    // -x. The strokes run 2 h inwards from the ends of the cut, from 0 to 50 and from 100 to 50,
    // and each label stands one more h beyond its tick.
    Drawn d = Run(CL2, "0,0\n0,100\n@dialog OK\n-50,50\n");
    ASSERT_EQ(2u, d.polylines.size());
    ExpectVertices({{-h, 0, 0}, {0, 0, 0}, {0, 2 * h, 0}}, d.polylines[0]);
    ExpectVertices({{-h, 100, 0}, {0, 100, 0}, {0, 100 - 2 * h, 0}}, d.polylines[1]);
    EXPECT_EQ(2.5, d.polylines[0].width) << "the thin line width";
    ASSERT_EQ(2u, d.texts.size());
    ExpectPoint({-2 * h, 0, 0}, d.texts[0].at, "first label");
    ExpectPoint({-2 * h, 100, 0}, d.texts[1].at, "second label");
    EXPECT_EQ("Ⅰ", d.texts[0].text) << "the dialog's title number, not the whole title";
    EXPECT_NEAR(0, d.texts[0].rotation, 1e-9);
    EXPECT_NEAR(0, d.texts[1].rotation, 1e-9);
}

TEST_F(SymbolCommands, CL2RefusesPointsThatNameNoCutOrNoSide) {
    // Equal points are refused before the dialog opens, so this run needs no dialog answer. The
    // side point is asked for after the dialog, which is why the next run supplies one.
    Run(CL2, "10,10\n10,10\n");
    EXPECT_TRUE(Printed("所选取的两点不能为同一点"));
    Drawn d = Run(CL2, "0,0\n0,100\n@dialog OK\n0,50\n");
    EXPECT_TRUE(Printed("投影方向点在剖切线上"));
    // Run returns the whole drawing, so this zero covers both refusals.
    EXPECT_EQ(0u, d.count());
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(SymbolCommands, CL1LabelsBothStrokesWithTheChosenNumber) {
    Drawn d = Run(CL1, "0,0\n200,0\n@dialog 1112=Ａ,Ｂ,Ｃ,... 1116=Ｂ OK\n");
    ASSERT_EQ(2u, d.polylines.size());
    ASSERT_EQ(2u, d.texts.size());
    EXPECT_EQ("Ｂ", d.texts[0].text);
    // The strokes are 2 h long, from 0 to 50 and from 150 to 200, so their middles lie at h = 25
    // and 200 - h = 175. The labels stand h above them.
    ExpectPoint({h, h, 0}, d.texts[0].at, "over the first stroke's middle");
    ExpectPoint({200 - h, h, 0}, d.texts[1].at, "over the second stroke's middle");
}

TEST_F(SymbolCommands, EveryWayOutBeforeDrawingLeavesTheDrawingAndLayer) {
    // Each row stops a command at one of its prompts by @cancel, an empty line or a cancelled
    // dialog. Nothing is erased between the rows, so anything drawn by one also fails the rows
    // after it.
    struct Case {
        const char* what;
        Command command;
        const char* answers;
    } cases[] = {
        {"Num1 at the centre", Num1, "@cancel\n"},
        {"Num1 at the number", Num1, "0,0\n@cancel\n"},
        {"Num2 at the first point", Num2, "\n"},
        {"Num2 at the second point", Num2, "0,0\n@cancel\n"},
        {"Num2 at the text", Num2, "0,0\n120,0\n@cancel\n"},
        {"ArrowNum at the end point", ArrowNum, "0,0\n\n"},
        {"ArrowNum at the number", ArrowNum, "0,0\n100,0\n@cancel\n"},
        {"Arrow1 at the direction", Arrow1, "0,0\n@cancel\n"},
        {"Arrow1 at the text", Arrow1, "0,0\n50,0\n@cancel\n"},
        {"Arrow2 at the text", Arrow2, "0,0\n50,0\n@cancel\n"},
        {"Elev1 at the point", Elev1, "@cancel\n"},
        {"Elev1 at the text", Elev1, "0,0\n@cancel\n"},
        {"Elev2 at the text", Elev2, "0,0\n@cancel\n"},
        {"NL at the text above", NL, "0,0\n50,50\n@cancel\n"},
        {"NL at the text below", NL, "0,0\n50,50\nA\n@cancel\n"},
        {"BL1 at the end point", BL1, "0,0\n@cancel\n"},
        {"BL2 at the end point", BL2, "0,0\n\n"},
        {"CL1 at the dialog", CL1, "0,0\n100,0\n@dialog CANCEL\n"},
        {"CL2 at the dialog", CL2, "0,0\n100,0\n@dialog CANCEL\n"},
        {"CL2 at the side point", CL2, "0,0\n100,0\n@dialog OK\n@cancel\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawn d = Run(c.command, c.answers);
        EXPECT_EQ(0u, d.count());
        EXPECT_EQ("其它", CurrentLayer());
        EXPECT_TRUE(TypedAhead().empty());
    }
}

TEST_F(SymbolCommands, EverySymbolDrawsOnTheNotesLayerIntoNoGroup) {
    struct Case {
        const char* what;
        Command command;
        const char* answers;
    } cases[] = {
        {"Num1", Num1, "0,0\n5\n"},           {"Arrow2", Arrow2, "0,0\n100,0\nA\n"},
        {"NL", NL, "0,0\n50,50\nA\nB\n"},     {"BL1", BL1, "0,0\n100,0\n"},
        {"BL2", BL2, "0,0\n100,0\n"},         {"Elev2", Elev2, "0,0\n1.5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t before = ModelSpace().size();
        Drawn d = Run(c.command, c.answers);
        // The earlier symbols stay in the drawing, so the count has to grow past what was there
        // before this run, and the loops below check the earlier layers again.
        EXPECT_GT(d.count(), before);
        for (const auto& p : d.polylines) EXPECT_EQ("注释", p.layer);
        for (const auto& t : d.texts) EXPECT_EQ("注释", t.layer);
        EXPECT_EQ("其它", CurrentLayer());
    }
    EXPECT_TRUE(AllFinite(ModelSpaceEntities()));
}

TEST_F(SymbolCommands, TheCommandsThatDoNothing) {
    for (const char* name : {"DecimalDigits", "CBSLD1", "CBSLD2"}) {
        SCOPED_TRACE(name);
        Command handler = nullptr;
        for (const CommandRow& row : DraftingCommands())
            if (std::string(row.name) == name) handler = row.handler;
        // A name absent from the command table leaves handler null, and the ASSERT ends the test
        // before the call through it.
        ASSERT_NE(nullptr, handler);
        ClearTranscript();
        handler();
        EXPECT_EQ(0u, ModelSpace().size());
        EXPECT_TRUE(Transcript().empty()) << "nothing is asked";
    }
}

}  // namespace
