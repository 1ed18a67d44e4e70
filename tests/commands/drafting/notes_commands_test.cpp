// Notes by hand and their editing: where Notes puts the text, how it names and tags its block, the
// notes editor's lines and its edit menu, picking a notes text, and EditNotes on a drawing's notes
// block and on a plain multiline text.
#include <optional>
#include <string>
#include <vector>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/text_styles.h"
#include "commands/drafting/notes_commands.h"
#include "commands/drafting/notes_dialog.h"
#include "drafting/notes_block.h"
#include "drafting/notes_text_pick.h"
#include "platform/db/block_reference.h"
#include "platform/db/dimension.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/input/stream.h"
#include "platform/win/clipboard.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Takes hand-made notes from the prompts to the drawing and back through the editor. A test queues
// points, picks and dialog input, runs Notes, EditNotes, PickNotesText or the dialog alone, and
// then reads the result. A note is a block definition plus a reference in model space, so
// BlockText reads the first and References finds the second, with groups, graph tags and the
// current layer checked beside them. SetUp adds the layer on which the finished reference is
// expected. DrawingNotes builds the other kind of notes block, one that Notes did not make, for
// the picking and editing tests.
class NotesCommands : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        CreateLayer("排图", "CONTINUOUS", 7);
    }
    AcDbObjectId Add(AcDbEntity* e, const char* group = nullptr) {
        AcDbObjectId id;
        AppendToModelSpace(id, e);
        // Without a group name the entity stays in no group.
        if (group) AddToNamedGroup(id, group);
        return id;
    }
    AcDbObjectId AddMText(AcGePoint3d at, double width, const char* contents) {
        auto* text = new AcDbMText;
        text->setLocation(at);
        text->setWidth(width);
        text->setContents(contents);
        return Add(text);
    }
    // The multiline text that is the first entity of the block.
    std::string BlockText(const char* block, double* width = nullptr, AcGePoint3d* at = nullptr) {
        AcDbBlockTable* table = nullptr;
        db().getBlockTable(table, AcDb::kForRead);
        AcDbBlockTableRecord* record = nullptr;
        Acad::ErrorStatus es = table->getAt(block, record, AcDb::kForRead);
        // Closed before the status is looked at, so that the early return for a missing block does
        // not leave the table open.
        table->close();
        if (es != Acad::eOk) return "(no block)";
        std::vector<AcDbObjectId> ids = record->entityIds();
        record->close();
        // Each failure comes back as a text in parentheses, so a failed comparison shows which
        // step went wrong. The width and the point are then left as the caller set them.
        if (ids.empty()) return "(empty block)";
        Opened<AcDbMText> text(ids.front());
        if (!text) return "(no text)";
        if (width) *width = text->width();
        if (at) *at = text->location();
        return text->contents();
    }
    // The model-space references to the block.
    std::vector<AcDbObjectId> References(const char* block) {
        std::vector<AcDbObjectId> out;
        for (AcDbObjectId id : ModelSpace()) {
            Opened<AcDbBlockReference> ref(id);
            if (!ref) continue;
            // A reference knows only the id of its definition, so the name has to be read from the
            // block record. The comparison respects case.
            Opened<AcDbBlockTableRecord> record(ref->blockTableRecord());
            const char* name = nullptr;
            if (record && record->getName(name) == Acad::eOk && std::string(name) == block) out.push_back(id);
        }
        return out;
    }
    // A drawing's notes block as the rebar drawings leave it: the block "Corvane_Note" referenced at
    // a point of the sheet, the reference in the group.
    AcDbObjectId DrawingNotes(AcGePoint3d at, const char* text) {
        DrawNotesBlock(g_DrawingParameters, text, "Note");
        // The order matters: the text must be in the group before the group becomes a block, and
        // the reference can join the group only after it has been inserted. With the base point at
        // the origin, the reference's position differs from the text's own location inside the
        // block.
        ConvertGroupToBlock(kNotesGroup, AcGePoint3d(0, 0, 0));
        AcDbObjectId ref = InsertSheetBlock(kNotesGroup, at);
        AddToNamedGroup(ref, kNotesGroup);
        return ref;
    }
};

TEST(NotesPlace, TheCornerIsTheLeftXAtTheFirstPointsY) {
    // All three cases must give the same place: the smaller x, 100, the first point's y, 200, and
    // the width 400 - 100 = 300. In the last case the second point is higher, and the corner still
    // takes 200 and not 350.
    struct Case {
        const char* what;
        AcGePoint3d first, second;
    } cases[] = {
        {"left to right, downwards", {100, 200, 0}, {400, 50, 0}},
        {"right to left, downwards", {400, 200, 0}, {100, 50, 0}},
        {"left to right, upwards: the top is still the first point", {100, 200, 0}, {400, 350, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotesPlace place = NotesPlaceOf(c.first, c.second);
        EXPECT_DOUBLE_EQ(100, place.corner.x);
        EXPECT_DOUBLE_EQ(200, place.corner.y);
        EXPECT_DOUBLE_EQ(300, place.width);
    }
}

TEST_F(NotesCommands, NotesMakesATaggedBlockAtTheCorner) {
    // Starting from 6 shows that the command goes on from the stored counter: the note gets 7, and
    // 7 is written back.
    WriteGraphIdCounter(6);
    // The points run from right to left, so the corner must take its x from the second point and
    // its y from the first.
    Answers("400,200\n100,50\n@dialog OK\n");
    Notes();
    ASSERT_TRUE(GroupExists("Annotation_0"));
    double width = 0;
    // Starts away from the expected value, so a point that was never filled in cannot pass.
    AcGePoint3d at(1, 1, 1);
    EXPECT_EQ("附注:\\P1.图中尺寸均以cm为单位。", BlockText("Annotation_0", &width, &at)) << "the default notes text";
    EXPECT_DOUBLE_EQ(300, width);
    std::vector<AcDbObjectId> refs = References("Annotation_0");
    ASSERT_EQ(1u, refs.size());
    Opened<AcDbBlockReference> ref(refs[0]);
    EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(100, 200, 0)));
    EXPECT_TRUE(at.isEqualTo(AcGePoint3d(100, 200, 0))) << "the block's base point is the corner";
    EXPECT_EQ("排图", ref->layer());
    int kind = 0, graphId = 0, ordinal = 0;
    ASSERT_TRUE(GetGraphData(ref.get(), &kind, &graphId, &ordinal));
    EXPECT_EQ(KindNotes, kind);
    EXPECT_EQ(7, graphId);
    EXPECT_EQ(1, ordinal);
    int counter = 0;
    ReadGraphIdCounter(&counter);
    EXPECT_EQ(7, counter);
    // Had the text stayed in model space beside the reference, there would be two entities here.
    EXPECT_EQ(1u, ModelSpace().size()) << "the text went into the block";
    // The reference lies on another layer, so this shows that the command puts the current layer
    // back when it is done.
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(NotesCommands, NotesTakesTheFirstFreeNumberAndTheFirstGraphId) {
    // The number is the lowest one free, counted from 0, and not one above the highest: with only
    // 1 taken the result is 0. Names that differ only in case count as the same, so ANNOTATION_0
    // blocks 0 and the note becomes 1.
    struct Case {
        const char* what;
        std::vector<const char*> present;
        const char* expected;
    } cases[] = {
        {"none", {}, "Annotation_0"},
        {"0 and 1", {"Annotation_0", "Annotation_1"}, "Annotation_2"},
        {"only 1", {"Annotation_1"}, "Annotation_0"},
        {"another case", {"ANNOTATION_0"}, "Annotation_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entities and groups of the previous pass both have to go, or its note would take a
        // number in this one. The graph id counter is left alone on purpose, as it is checked
        // after the loop.
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForWrite);
            e->erase();
        }
        for (const std::string& g : GroupNames()) EraseNamedGroup(g.c_str());
        // The names are taken by groups holding a plain line, so the choice of number is seen to
        // depend on the groups.
        for (const char* g : c.present) Add(new AcDbLine({0, 0, 0}, {1, 1, 0}), g);
        Answers("0,0\n100,-50\n@dialog 1110=\"附注:\\P1.a\" OK\n");
        Notes();
        EXPECT_EQ("附注:\\P1.a", BlockText(c.expected));
        EXPECT_EQ(1u, References(c.expected).size());
    }
    int counter = -1;
    ReadGraphIdCounter(&counter);
    // Nothing set the counter beforehand, so the four notes got the ids 1 to 4.
    EXPECT_EQ(4, counter) << "one graph id a note";
}

TEST_F(NotesCommands, EveryCancelLeavesTheDrawingAsItWas) {
    AcDbObjectId text = AddMText({0, 0, 0}, 100, "附注:\\P1.a");
    // The answers stop the command at each stage in turn: at the first point, at the second point,
    // in the dialog, and with Enter in place of the first point.
    const char* notes[] = {"@cancel\n", "0,0\n@cancel\n", "0,0\n100,-50\n@dialog CANCEL\n", "\n"};
    for (const char* a : notes) {
        SCOPED_TRACE(a);
        Answers(a);
        Notes();
        EXPECT_EQ(1u, ModelSpace().size());
        EXPECT_TRUE(GroupNames().empty());
        EXPECT_EQ("其它", CurrentLayer());
    }
    // The editor has two places to stop: the pick, and the dialog opened on the picked text.
    const std::string edits[] = {"@cancel\n", PickAnswer(text) + "@dialog CANCEL\n"};
    for (const std::string& a : edits) {
        SCOPED_TRACE(a);
        Answers(a);
        EditNotes();
        ASSERT_EQ(1u, ModelSpace().size());
        // The same id shows that the text was left alone and not erased and drawn again with equal
        // contents.
        EXPECT_EQ(text, ModelSpace()[0]);
        Opened<AcDbMText> t(text);
        EXPECT_STREQ("附注:\\P1.a", t->contents());
        EXPECT_EQ("其它", CurrentLayer());
    }
}

TEST_F(NotesCommands, TheEditorShowsParagraphsAsLinesAndCollectsThem) {
    // In the C++ strings \\P is the two characters \P. In a text given to the dialog it separates
    // paragraphs and is shown as a line break; typed into the edit control it stays as typed, so
    // Lines returns one line for it.
    struct Case {
        const char* what;
        const char* text;
        std::string answer;
        std::vector<std::string> lines;
    } cases[] = {
        {"paragraphs become lines", "附注:\\P1.a\\P2.b", "@dialog OK\n", {"附注:", "1.a", "2.b"}},
        {"an empty text shows the default", "", "@dialog OK\n", {"附注:", "1.图中尺寸均以cm为单位。"}},
        {"\\P typed by hand", "", "@dialog 1110=\"附注:\\P1.a\" OK\n", {"附注:\\P1.a"}},
        {"a long line stays whole", "", "@dialog 1110=\"" + std::string(700, 'x') + "\" OK\n", {std::string(700, 'x')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNotesDialog dialog(c.text);
        Answers(c.answer);
        // DoModal takes its input from the answers queued just before, so they have to be set
        // first in every pass.
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(c.lines, dialog.Lines());
    }
    // Typed "\P" is a paragraph of the text drawn, so the text reopens as two lines.
    CNotesDialog typed("");
    Answers("@dialog 1110=\"附注:\\P1.a\" OK\n");
    typed.DoModal();
    // Contents gives the text as it would be drawn, where a typed \P looks the same as a paragraph
    // break. The new dialog therefore splits it into two lines.
    CNotesDialog reopened(typed.Contents().c_str());
    Answers("@dialog OK\n");
    reopened.DoModal();
    EXPECT_EQ(std::vector<std::string>({"附注:", "1.a"}), reopened.Lines());
}

// The editor with the heading of its text selected when it opens.
class HeadingSelected : public CNotesDialog {
public:
    HeadingSelected() : CNotesDialog("附注:\\P1.a") {}
    BOOL OnInitDialog() override {
        // The base class goes first, because the selection needs the text to be in the edit
        // control already.
        CNotesDialog::OnInitDialog();
        // The positions count bytes: in code page 936 each of the two Chinese characters takes two
        // and the colon one, 5 in all. The paragraph break after the heading is not selected.
        m_edit.SetSel(0, 5);  // "附注:"
        return TRUE;
    }
};

TEST_F(NotesCommands, TheEditMenuGreysWhatCannotBeDoneAndIgnoresTheFileItems) {
    // The clipboard outlives a single test, so it is emptied here; otherwise text left in it would
    // enable the paste item.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    {
        SCOPED_TRACE("nothing selected, nothing to paste");
        CNotesDialog dialog("附注:\\P1.a");
        // Each menu choice needs its own right click to open the menu first.
        Answers("@dialog 1110:rclick\n@menu 1310\n@dialog 1110:rclick\n@menu 1312\n@dialog 1110:rclick\n@menu 1314\n"
                "@dialog OK\n");
        // The count of mismatches keeps running, so only its growth during the dialog means
        // anything. Choosing a greyed item adds one, hence 3 for the three items tried.
        const int before = input::Stream::instance().mismatches();
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(before + 3, input::Stream::instance().mismatches()) << "cut, copy and paste greyed";
        EXPECT_EQ(std::vector<std::string>({"附注:", "1.a"}), dialog.Lines());
    }
    {
        SCOPED_TRACE("the heading selected: cut, then paste it back; the file and format items do nothing");
        HeadingSelected dialog;
        Answers("@dialog 1110:rclick\n@menu 1310\n@dialog 1110:rclick\n@menu 1315\n@dialog 1110:rclick\n@menu 1316\n"
                "@dialog 1110:rclick\n@menu 1317\n@dialog OK\n");
        const int before = input::Stream::instance().mismatches();
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(before, input::Stream::instance().mismatches()) << "every item enabled";
        // Only the heading was selected, so its paragraph break remains and the first line is
        // empty, not gone.
        EXPECT_EQ(std::vector<std::string>({"", "1.a"}), dialog.Lines()) << "the heading was cut";
        EXPECT_EQ(std::optional<std::string>("附注:"), win::clipboardText());
        // A new dialog is needed to have the heading selected again. Pasting the same heading over
        // it leaves the text unchanged, whereas a paste beside the selection would double the
        // heading.
        HeadingSelected again;
        Answers("@dialog 1110:rclick\n@menu 1314\n@dialog OK\n");
        ASSERT_EQ(IDOK, again.DoModal());
        EXPECT_EQ(std::vector<std::string>({"附注:", "1.a"}), again.Lines()) << "pasted over the selection";
    }
}

TEST_F(NotesCommands, PickingTakesAMultilineTextOrANotesBlock) {
    AcDbObjectId mtext = AddMText({10, 20, 0}, 150, "a\\Pb");
    AcDbObjectId notes = DrawingNotes({500, 300, 0}, "附注:\n1.x");
    // The same variables serve both picks, so the second one must overwrite everything the first
    // one filled in, the block name included.
    AcGePoint3d point(0, 0, 0);
    double width = 0;
    CString contents, block;
    AcDbObjectId picked;

    Answers(PickAnswer(mtext));
    ASSERT_EQ(1, PickNotesText(&point, &width, &contents, &picked, &block));
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, 20, 0)));
    EXPECT_DOUBLE_EQ(150, width);
    EXPECT_STREQ("a\\Pb", contents);
    EXPECT_EQ(mtext, picked);
    EXPECT_TRUE(block.IsEmpty()) << "a multiline text names no block";

    Answers(PickAnswer(notes));
    ASSERT_EQ(1, PickNotesText(&point, &width, &contents, &picked, &block));
    EXPECT_TRUE(point.isEqualTo(AcGePoint3d(500, 300, 0))) << "the reference's point, not the text's";
    EXPECT_DOUBLE_EQ(36 * h, width);
    // The line break given to DrawingNotes comes back as the paragraph mark \P of multiline text.
    EXPECT_STREQ("附注:\\P1.x", contents);
    // The picked id is that of the reference in model space and not of the text inside the block,
    // since the reference is what editing has to replace.
    EXPECT_EQ(notes, picked);
    EXPECT_STREQ(kNotesGroup, block);
    EXPECT_TRUE(MessageBoxes().empty());

    for (const char* end : {"@cancel\n", "\n"}) {
        SCOPED_TRACE(end);
        Answers(end);
        EXPECT_EQ(0, PickNotesText(&point, &width, &contents, &picked, &block)) << "Escape and Enter end the pick";
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(NotesCommands, PickingAsksAgainAfterAMissOrAnotherKindOfEntity) {
    AcDbObjectId mtext = AddMText({10, 20, 0}, 150, "a");
    AcDbObjectId line = Add(new AcDbLine({0, -100, 0}, {100, -100, 0}));
    AcDbObjectId text = Add(new AcDbText({0, -200, 0}, "single"));
    auto* dim = new AcDbRotatedDimension(0, {0, -300, 0}, {100, -300, 0}, {50, -320, 0});
    AcDbObjectId dimension = Add(dim);
    // A block whose first entity is a line, a multiline text after it.
    AcDbObjectId other = AddMText({0, 0, 0}, 10, "after the line");
    // The line joins the group before the text, which makes it the first entity of the block; the
    // pick looks only at that first one and refuses the block although a multiline text follows.
    AddToNamedGroup(Add(new AcDbLine({0, 0, 0}, {1, 0, 0})), "LINEFIRST");
    AddToNamedGroup(other, "LINEFIRST");
    ConvertGroupToBlock("LINEFIRST", AcGePoint3d(0, 0, 0));
    {
        // The wrapper still opens an erased entity, so the test can ask it directly whether it was
        // erased.
        Opened<AcDbEntity> probe(other);
        ASSERT_TRUE(probe->isErased()) << "the text went into the block";
    }
    AcDbObjectId lineFirst = InsertSheetBlock("LINEFIRST", {900, 900, 0});

    // The long message is for picks that hit the wrong kind of entity. A pick in empty space shows
    // just its first sentence.
    const std::string kLong =
        "您没有选中文本实体。再试试！\n\n注意所选实体必须是由<MTEXT>或\n<撰写附注>命令生成的多行文本。";
    struct Case {
        const char* what;
        std::string first;
        // The whole list is compared, so a second box would fail the case too. For the block that
        // starts with a line the list is empty, because that refusal is only printed on the
        // command line.
        std::vector<std::string> boxes;
        const char* printed;
    } cases[] = {
        {"empty space", "@pick 5000,5000\n", {"您没有选中文本实体。再试试！"}, nullptr},
        {"a single-line text", PickAnswer(text), {kLong}, nullptr},
        {"a line", PickAnswer(line), {kLong}, nullptr},
        {"a dimension", PickAnswer(dimension), {kLong}, nullptr},
        {"a block whose first entity is a line", PickAnswer(lineFirst), {}, "块中实体第一个实体不为MText\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes and the transcript are cleared in every pass, so a message from an earlier
        // case cannot satisfy this one.
        win::messageBoxLog().clear();
        ClearTranscript();
        AcGePoint3d point(0, 0, 0);
        double width = 0;
        CString contents, block;
        AcDbObjectId picked;
        // A wrong pick is followed by a right one. Returning 1 with the multiline text's id is
        // possible only if the function asked a second time.
        Answers(c.first + PickAnswer(mtext));
        ASSERT_EQ(1, PickNotesText(&point, &width, &contents, &picked, &block));
        EXPECT_EQ(mtext, picked) << "asked again and the text taken";
        EXPECT_EQ(c.boxes, MessageBoxes());
        if (c.printed) {
            EXPECT_TRUE(Printed(c.printed));
        }
    }
}

TEST_F(NotesCommands, EditingADrawingsNotesBlockKeepsItsNameGroupAndPlace) {
    AcDbObjectId old = DrawingNotes({500, 300, 0}, "附注:\n1.x");
    Answers(PickAnswer(old) + "@dialog 1110=\"附注:\\P1.y\" OK\n");
    EditNotes();
    {
        Opened<AcDbEntity> gone(old);
        EXPECT_TRUE(gone->isErased()) << "the old reference is erased";
    }
    std::vector<AcDbObjectId> refs = References(kNotesGroup);
    ASSERT_EQ(1u, refs.size());
    Opened<AcDbBlockReference> ref(refs[0]);
    EXPECT_TRUE(ref->position().isEqualTo(AcGePoint3d(500, 300, 0)));
    int kind = 0, graphId = 0, ordinal = 0;
    // The block made by Notes carries graph data, while an edited drawing's block gets none, so
    // the call must report failure here.
    EXPECT_FALSE(GetGraphData(ref.get(), &kind, &graphId, &ordinal)) << "the new reference is not tagged";
    double width = 0;
    EXPECT_EQ("附注:\\P1.y", BlockText(kNotesGroup, &width));
    // The dialog supplies only new contents, so the width has to be carried over from the old
    // text.
    EXPECT_DOUBLE_EQ(36 * h, width);
    AcDbObjectIdArray members = GroupEntityIds(kNotesGroup);
    // A length of 1 shows that the erased reference has also left the group and that the new one
    // took its place.
    ASSERT_EQ(1, members.length());
    EXPECT_EQ(refs[0], members.at(0)) << "the group holds the new reference";
    EXPECT_EQ(1u, ModelSpace().size());
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(NotesCommands, EditingAPlainMultilineTextRedrawsItInTheNotesStyle) {
    AcDbObjectId old = AddMText({10, 20, 0}, 150, "a\\Pb");
    // The dialog is accepted without a change, and the text is redrawn all the same, as its new id
    // below shows.
    Answers(PickAnswer(old) + "@dialog OK\n");
    EditNotes();
    std::vector<AcDbObjectId> all = ModelSpace();
    ASSERT_EQ(1u, all.size());
    EXPECT_NE(old, all[0]);
    Opened<AcDbMText> text(all[0]);
    EXPECT_TRUE(text->location().isEqualTo(AcGePoint3d(10, 20, 0)));
    // The location, width and contents come from the old text, while the height and the layer are
    // set by the notes style.
    EXPECT_DOUBLE_EQ(150, text->width());
    EXPECT_STREQ("a\\Pb", text->contents());
    EXPECT_DOUBLE_EQ(30, text->textHeight()) << "the notes style's height";
    EXPECT_EQ("附注", text->layer());
    EXPECT_TRUE(GroupNames().empty()) << "in no group";
    EXPECT_EQ("其它", CurrentLayer());
}

}  // namespace
