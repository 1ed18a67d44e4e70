// The text tools: lining texts up, turning them upright, finding and replacing, and the sums and
// products Plus and Multi write.
#include <cmath>
#include <string>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "commands/drafting/text_tool_commands.h"
#include "commands/drafting/text_tool_dialogs.h"
#include "drafting/drafting_state.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Selects by a window from -1000,-1000 to 1000,1000, and the empty line after it ends the
// selection. Each test appends its dialog answer and, where needed, a point. An entity placed
// outside this square would not be selected, so keep test drawings within it.
const char* const kAllTexts = "@window -1000,-1000 1000,1000\n\n";

// Puts bare entities into model space and hands back their ids. Tests run a command and then
// reopen each entity by its id, so they check what is stored in the drawing and not a pointer from
// before the command.
class TextTools : public SymbolTest {
protected:
    // g_DrawingParameters is global, so the style name is set afresh for each test, after the base
    // class has done its own set-up. It is the same style the centred text N4 is written in.
    void SetUp() override {
        SymbolTest::SetUp();
        g_DrawingParameters.TableTextStyle = "中文_6号";
    }
    // Takes an entity made with new. No caller deletes it or uses the pointer afterwards; from
    // here on only the id counts.
    AcDbObjectId Add(AcDbEntity* e) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        return id;
    }
    // Each text is 10 high with a null style id. No alignment is set, so it starts with the
    // default one, which lets a test prove that a text was left untouched by asking
    // isDefaultAlignment.
    AcDbObjectId Text(AcGePoint3d at, const char* s) { return Add(new AcDbText(at, s, AcDbObjectId(), 10)); }
    AcDbObjectId MText(AcGePoint3d at, const char* s, AcDbMText::AttachmentPoint a = AcDbMText::kTopLeft) {
        auto* t = new AcDbMText;
        t->setLocation(at);
        t->setContents(s);
        t->setTextHeight(10);
        t->setAttachment(a);
        return Add(t);
    }
    // The extents show where a text really lies. Its stored points mean different places under
    // different alignments, so comparing them before and after an alignment would prove little.
    AcDbExtents Box(AcDbObjectId id) const {
        AcDbExtents e;
        Opened<AcDbEntity>(id)->getGeomExtents(e);
        return e;
    }
    // An erased entity may fail to open or may open with its erased flag set; both count as gone.
    bool Alive(AcDbObjectId id) const {
        Opened<AcDbEntity> e(id);
        return e && !e->isErased();
    }
};

// In a row each text keeps its own x and takes only the y of the base point. N2 at (100, 30) with
// the base point (0, 100) ends at (100, 100). The scattered heights 0, 30 and -20 make sure that
// all three texts have to move.
TEST_F(TextTools, ARowOfTextsTakesItsTopFromTheBasePoint) {
    AcDbObjectId texts[] = {Text({0, 0, 0}, "N1"), Text({100, 30, 0}, "N2"), Text({200, -20, 0}, "N3")};
    // A text centred on its point, as the annotation symbols write them: its left end stays.
    AcDbObjectId centred = AddText({300, 10, 0}, "N4", "中文_6号", nullptr, -1, -1, -1, -1);
    // Has to be measured before the command runs, since afterwards the same id gives the moved
    // text.
    const double centredLeft = Box(centred).minPoint().x;
    // Control 1112 takes the kind of alignment and 1116 the method; the line after the dialog is
    // the base point.
    Answers(std::string(kAllTexts) + "@dialog 1112=水平对齐 1116=上底对齐 OK\n0,100\n");
    Align();
    const double x[] = {0, 100, 200};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Opened<AcDbText> t(texts[i]);
        // With an alignment other than the default, the alignment point places the text and the
        // position follows from it. That is why the modes are checked together with
        // alignmentPoint, and the box then confirms the outcome.
        EXPECT_EQ(AcDb::kTextLeft, t->horizontalMode());
        EXPECT_EQ(AcDb::kTextTop, t->verticalMode());
        EXPECT_TRUE(t->alignmentPoint().isEqualTo(AcGePoint3d(x[i], 100, 0)));
        EXPECT_NEAR(100, Box(texts[i]).maxPoint().y, 1e-9) << "its top on the base point's y";
    }
    // N4 was held by its middle and is now held by its left end. If the old point were simply
    // reused, the text would jump sideways by half its width.
    EXPECT_NEAR(centredLeft, Box(centred).minPoint().x, 1e-9);
    EXPECT_NEAR(100, Box(centred).maxPoint().y, 1e-9);
}

// In a column only the x of the base point counts. Its y is 999, far from the text's 30, so a text
// that wrongly took the y as well would be noticed at once.
TEST_F(TextTools, AColumnOfTextsTakesItsEndFromTheBasePoint) {
    struct Case {
        const char* method;
        AcDb::TextHorzMode mode;
        double left, right;  // where the text's box ends after, for a 2-byte text 10 high
    } cases[] = {
        {"左对齐", AcDb::kTextLeft, 50, -1},
        {"水平居中", AcDb::kTextCenter, -1, -1},
        {"右对齐", AcDb::kTextRight, -1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        AcDbObjectId id = Text({0, 30, 0}, "N1");
        {
            // The block closes the text before it is opened again for reading. An object still
            // open for writing cannot be opened a second time.
            OpenedObject<AcDbText> t(id, AcDb::kForWrite);
            AlignText(t.get(), "竖直对齐", c.method, AcGePoint3d(50, 999, 0));
        }
        Opened<AcDbText> t(id);
        EXPECT_EQ(c.mode, t->horizontalMode());
        EXPECT_EQ(AcDb::kTextBase, t->verticalMode());
        EXPECT_NEAR(30, t->position().y, 1e-9) << "the base line stays";
        const AcDbExtents box = Box(id);
        // A value of -1 marks an end that is not checked. The centred case has -1 at both ends,
        // and there the middle of the box must lie on 50.
        if (c.left >= 0) {
            EXPECT_NEAR(c.left, box.minPoint().x, 1e-9);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(c.right, box.maxPoint().x, 1e-9);
        }
        if (c.left < 0 && c.right < 0) {
            EXPECT_NEAR(50, (box.minPoint().x + box.maxPoint().x) / 2, 1e-9);
        }
    }
}

// Each alignment changes one half of the attachment and one coordinate, and keeps the other half
// and the other coordinate. For example 右对齐 turns kMiddleLeft into kMiddleRight and moves (50, 60)
// to (300, 60); 下底对齐 turns kTopCenter into kBottomCenter and moves it to (50, -40).
TEST_F(TextTools, AMultilineTextMovesItsAttachment) {
    struct Case {
        const char* kind;
        const char* method;
        AcDbMText::AttachmentPoint from, to;
        AcGePoint3d location;
    } cases[] = {
        {"竖直对齐", "右对齐", AcDbMText::kMiddleLeft, AcDbMText::kMiddleRight, {300, 60, 0}},
        {"竖直对齐", "水平居中", AcDbMText::kBottomRight, AcDbMText::kBottomCenter, {300, 60, 0}},
        {"水平对齐", "下底对齐", AcDbMText::kTopCenter, AcDbMText::kBottomCenter, {50, -40, 0}},
        {"水平对齐", "竖直居中", AcDbMText::kTopLeft, AcDbMText::kMiddleLeft, {50, -40, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + c.method);
        AcDbObjectId id = MText({50, 60, 0}, "a", c.from);
        {
            OpenedObject<AcDbMText> t(id, AcDb::kForWrite);
            // The text starts at (50, 60) and the base point is (300, -40). No two of these
            // numbers are equal, so each expected location shows which coordinate came from where.
            AlignMText(t.get(), c.kind, c.method, AcGePoint3d(300, -40, 0));
        }
        Opened<AcDbMText> t(id);
        EXPECT_EQ(c.to, t->attachment());
        EXPECT_TRUE(t->location().isEqualTo(c.location));
    }
}

// The choices outlive the dialog in two global indices, which a newly made dialog reads when it
// opens.
TEST_F(TextTools, AlignRemembersTheLastChoices) {
    AcDbObjectId text = Text({0, 0, 0}, "N1");
    Answers(std::string(kAllTexts) + "@dialog 1112=竖直对齐 1116=右对齐 OK\n100,0\n");
    Align();
    EXPECT_EQ(AcDb::kTextRight, Opened<AcDbText>(text)->horizontalMode());
    // The indices count from 0, so 2 stands for 右对齐, the third method of the column kind.
    EXPECT_EQ(1, g_AlignKindIndex);
    EXPECT_EQ(2, g_AlignMethodIndex);
    {
        CAlignTextDialog again;
        // The answer sets no control, so the kind and method read below can come only from the
        // remembered choices.
        Answers("@dialog OK\n");
        ASSERT_EQ(IDOK, again.DoModal());
        EXPECT_STREQ("竖直对齐", again.m_alignKind);
        EXPECT_STREQ("右对齐", again.m_alignMethod);
    }
    {
        // A new kind shows its first method, and that is remembered.
        CAlignTextDialog changed;
        // Only the kind is changed here. The remembered 右对齐 belongs to the other kind, so the
        // method has to start again from the first of the new list.
        Answers("@dialog 1112=水平对齐 OK\n");
        ASSERT_EQ(IDOK, changed.DoModal());
        EXPECT_STREQ("上底对齐", changed.m_alignMethod);
        CAlignTextDialog reopened;
        Answers("@dialog OK\n");
        reopened.DoModal();
        EXPECT_STREQ("水平对齐", reopened.m_alignKind);
        EXPECT_STREQ("上底对齐", reopened.m_alignMethod);
    }
    // A cancelled base point changes nothing.
    AcDbObjectId other = Text({0, 50, 0}, "N2");
    // Picks the second text alone, and the empty line ends the selection. The dialog is accepted
    // and only the point is cancelled, so the method was already chosen when the command stopped.
    Answers(PickAnswer(other) + "\n@dialog 1116=下底对齐 OK\n@cancel\n");
    Align();
    EXPECT_TRUE(Opened<AcDbText>(other)->isDefaultAlignment());
}

// A text stores its rotation as an angle, a multiline text as a direction vector, and one choice
// must set both. The same two entities go through all four cases, so each turn starts from the
// previous direction and not from zero.
TEST_F(TextTools, SetTextOrthTurnsTextsToAnAxis) {
    struct Case {
        const char* direction;
        // EXPECT_DOUBLE_EQ allows a difference of only a few units in the last place. The angles
        // must therefore be these very constants of twelve decimals: a quarter turn computed from
        // a full-precision pi differs by about 1e-13 and would fail.
        double rotation;
        AcGeVector3d vector;
    } cases[] = {
        {"X正方向", 0, {1, 0, 0}},
        {"Y正方向", 1.570796326795, {0, 1, 0}},
        {"X负方向", 3.14159265359, {-1, 0, 0}},
        {"Y负方向", 4.712388980385, {0, -1, 0}},
    };
    AcDbObjectId text = Text({0, 0, 0}, "N1");
    AcDbObjectId mtext = MText({0, 100, 0}, "附注");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Answers(std::string(kAllTexts) + "@dialog 1112=" + c.direction + " OK\n");
        SetTextOrth();
        EXPECT_DOUBLE_EQ(c.rotation, Opened<AcDbText>(text)->rotation());
        EXPECT_TRUE(Opened<AcDbMText>(mtext)->direction().isEqualTo(c.vector));
    }
    Answers(std::string(kAllTexts) + "@dialog CANCEL\n");
    SetTextOrth();
    // The rotation is still that of the last case, Y负方向, since the cancelled dialog turns nothing.
    EXPECT_DOUBLE_EQ(4.712388980385, Opened<AcDbText>(text)->rotation());
}

// With both flags false the first match inside the text is replaced: taking "2" out of "2N1"
// leaves "N1". The exact flag wants the entire text to equal the target, so "100" stays when "10"
// is sought. The whole flag ignores the target and puts in the replacement.
TEST(ReplacedText, TheFirstOccurrenceOrTheWholeText) {
    struct Case {
        const char* what;
        const char* text;
        const char* find;
        const char* replacement;
        bool whole, exact;
        const char* result;
    } cases[] = {
        {"the first occurrence only", "AAA", "A", "B", false, false, "BAA"},
        {"case counts", "aAa", "A", "B", false, false, "aBa"},
        {"no occurrence", "N1", "N2", "N3", false, false, "N1"},
        {"removed", "2N1", "2", "", false, false, "N1"},
        {"exact: equal", "10", "10", "12", false, true, "12"},
        {"exact: longer", "100", "10", "12", false, true, "100"},
        {"whole text", "100", "", "12", true, false, "12"},
        {"a second byte of a Chinese character is no letter", "\x81\x41", "A", "B", false, false, "\x81\x41"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In the last case the byte 0x41 is the second half of a two-byte character, though alone
        // it would be the letter A. The search must step over whole characters, or it would
        // replace half of one and spoil the text.
        EXPECT_STREQ(c.result, ReplacedText(c.text, c.find, c.replacement, c.whole, c.exact));
    }
}

// One selection holds single texts, a multiline text, an empty text and a line, so each run also
// shows that the line is passed over.
TEST_F(TextTools, ReplaceChangesSetsOrErasesTheTexts) {
    AcDbObjectId triple = Text({0, 0, 0}, "AAA");
    AcDbObjectId ten = Text({0, 50, 0}, "10");
    AcDbObjectId hundred = MText({0, 100, 0}, "100");
    AcDbObjectId empty = Text({0, 150, 0}, "");
    AcDbObjectId line = Add(new AcDbLine({0, 200, 0}, {50, 200, 0}));
    // Control 1239 takes the target and 1141 the replacement. Only one A in each text is replaced
    // per run, so AAA becomes BAA.
    Answers(std::string(kAllTexts) + "@dialog 1239=A 1141=B OK\n");
    Replace();
    EXPECT_STREQ("BAA", Opened<AcDbText>(triple)->textString());
    // This text holds no A, yet it goes: what counts is that the text ends up empty, not that
    // something was replaced in it.
    EXPECT_FALSE(Alive(empty)) << "an empty text is erased";
    EXPECT_TRUE(Alive(line));

    // 1209 asks for an exact match. The text "10" becomes "12", while "100" only contains the
    // target and stays.
    Answers(std::string(kAllTexts) + "@dialog 1239=10 1141=12 1209:check OK\n");
    Replace();
    EXPECT_STREQ("12", Opened<AcDbText>(ten)->textString());
    EXPECT_STREQ("100", Opened<AcDbMText>(hundred)->contents());
    EXPECT_STREQ("BAA", Opened<AcDbText>(triple)->textString());

    // The dialog opens with the last entries.
    Answers(std::string(kAllTexts) + "@dialog OK\n");
    Replace();
    // An empty target or an empty replacement would each bring up a message, so the silence shows
    // that both fields were filled in when the dialog opened.
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_STREQ("10", g_FindText);

    // 1240 replaces the whole text, here with nothing. Once the message is accepted, all the texts
    // become empty and are therefore erased.
    Answers(std::string(kAllTexts) + "@dialog 1240:check 1141= OK\n@msgbox OK\n");
    Replace();
    EXPECT_EQ(std::vector<std::string>({"没有输入替换字符！\n如果不输入替换字符，\n目标字符将被删除！"}), MessageBoxes());
    EXPECT_FALSE(Alive(triple));
    EXPECT_FALSE(Alive(ten));
    EXPECT_FALSE(Alive(hundred));
    EXPECT_TRUE(Alive(line));
}

TEST_F(TextTools, ReplaceRefusesAnEmptyTargetAndAsksBeforeAnEmptyReplacement) {
    AcDbObjectId text = Text({0, 0, 0}, "N1");
    // After the message the dialog comes back, so the script needs a second dialog answer to get
    // out. The same holds below, where the question about the empty replacement is cancelled.
    Answers(std::string(kAllTexts) + "@dialog 1239= 1141=x OK\n@msgbox OK\n@dialog CANCEL\n");
    Replace();
    EXPECT_EQ(std::vector<std::string>({"没有输入目标字符！"}), MessageBoxes());
    Answers(std::string(kAllTexts) + "@dialog 1239=N 1141= OK\n@msgbox CANCEL\n@dialog CANCEL\n");
    Replace();
    EXPECT_STREQ("N1", Opened<AcDbText>(text)->textString());
    // 全部替换 takes the target out of play; the exact match brings it back.
    CFindReplaceTextDialog dialog;
    // The order of the steps matters: 1240 is checked after 1209 and disables the target, so
    // setting 1239 fails and the dialog ends with IDCANCEL. The next script checks them the other
    // way round, and the target can be filled in.
    Answers("@dialog 1209:check 1240:check 1239=x OK\n");
    EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "the target is disabled under 全部替换";
    CFindReplaceTextDialog exact;
    Answers("@dialog 1240:check 1209:check 1239=N1 1141=N2 OK\n");
    ASSERT_EQ(IDOK, exact.DoModal());
    // The two checks exclude each other; the one set last wins.
    EXPECT_EQ(0, exact.m_replaceWholeText);
    EXPECT_EQ(1, exact.m_exactMatchOnly);
}

// The number must run to the end of the text: a blank before it is accepted, one after it is not.
// Zero, an overflow such as 1e999 and nan do not count either. Plus and Multi skip such texts,
// which is why 2, 0 and 3 multiply to 6.
TEST(TextNumbers, OnlyAWholeNonZeroNumberCounts) {
    struct Case {
        const char* text;
        bool counts;
        double value;
    } cases[] = {{"1.5", true, 1.5}, {" 3", true, 3},   {"3 ", false, 0},  {"abc", false, 0}, {"0", false, 0},
                 {"", false, 0},     {"-2e1", true, -20}, {"1e999", false, 0}, {"nan", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 0;
        EXPECT_EQ(c.counts, TextNumber(c.text, &v));
        if (c.counts) {
            EXPECT_DOUBLE_EQ(c.value, v);
        }
    }
    // A sum is written with no needless zeros, a product with exactly two decimals. So -1.126
    // stays as it is in a sum and is rounded to -1.13 in a product.
    struct Written {
        double value;
        const char* sum;
        const char* product;
    } written[] = {{4, "4", "4.00"}, {2.25, "2.25", "2.25"}, {0.5, "0.5", "0.50"}, {100, "100", "100.00"},
                   {10.1, "10.1", "10.10"}, {-1.126, "-1.126", "-1.13"}};
    for (const Written& w : written) {
        SCOPED_TRACE(w.value);
        EXPECT_EQ(w.sum, SumText(w.value));
        EXPECT_EQ(w.product, ProductText(w.value));
    }
}

// Texts that are no number are skipped: 1.5, 2.5, "abc" and "3 " add up to 4. With nothing to
// multiply Multi still writes its starting value, 1.00.
TEST_F(TextTools, PlusAndMultiWriteTheResultCentredOnThePoint) {
    struct Case {
        void (*command)();
        std::vector<const char*> texts;
        const char* printed;
        const char* written;
    } cases[] = {
        {Plus, {"1.5", "2.5", "abc", "3 "}, "所求和为:4.000000", "4"},
        {Plus, {"1.25", "1"}, "所求和为:2.250000", "2.25"},
        {Plus, {"0.5"}, "所求和为:0.500000", "0.5"},
        {Multi, {"2", "0", "3"}, "所求积为:6.000000", "6.00"},
        {Multi, {"abc"}, "所求积为:1.000000", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // The result of the previous case lies at (500, 40), inside the selection window, and
        // would be counted as one more number if it were not erased.
        for (AcDbObjectId id : ModelSpace()) OpenedObject<AcDbEntity>(id, AcDb::kForWrite)->erase();
        double y = 0;
        for (const char* t : c.texts) Text({0, y += 20, 0}, t);
        // The line lies in the window but must add nothing. It is also the last entity before the
        // command, so if no result were written, back() would be this line and would not open as a
        // text.
        Add(new AcDbLine({0, -10, 0}, {50, -10, 0}));
        // Without this, Printed could find a line that an earlier case had written.
        ClearTranscript();
        Answers(std::string(kAllTexts) + "500,40\n");
        c.command();
        EXPECT_TRUE(Printed(c.printed));
        Opened<AcDbText> result(ModelSpace().back());
        ASSERT_TRUE(result);
        EXPECT_STREQ(c.written, result->textString());
        EXPECT_TRUE(result->alignmentPoint().isEqualTo(AcGePoint3d(500, 40, 0)));
        EXPECT_EQ(AcDb::kTextMid, result->horizontalMode());
        EXPECT_EQ("注释", result->layer());
        // The result goes onto 注释, but the command must give back the layer that was current
        // before it.
        EXPECT_EQ("其它", CurrentLayer());
    }
    const size_t before = ModelSpace().size();
    Answers(std::string(kAllTexts) + "@cancel\n");
    Plus();
    EXPECT_EQ(before, ModelSpace().size()) << "no point, no text";
}

}  // namespace
