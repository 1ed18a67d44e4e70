// The notes text rules (shared with the notes dialog) and the notes block they draw.
#include <cmath>
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/notes_block.h"
#include "platform/db/mtext.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Checks how notes text becomes the contents of a multiline text, and the block drawn from it. The
// table test fixes that a line feed, a CR LF pair and an upper-case \P each end a line, so one
// final break starts no further paragraph. The NotesBlock tests draw through DrawNotesBlock and
// read the entity back through the kNotesGroup group, not through the name handed to the call.
TEST(NotesTextRules, LinesBecomeParagraphs) {
    struct Case {
        const char* what;
        const char* text;
        const char* contents;
    } cases[] = {
        {"three lines", "附注:\n1.图中尺寸均以cm为单位。\n2.图中钢筋大样系按1号肋板尺寸绘制。",
         "附注:\\P1.图中尺寸均以cm为单位。\\P2.图中钢筋大样系按1号肋板尺寸绘制。"},
        {"a final break gives no empty paragraph", "附注:\n1.a\n", "附注:\\P1.a"},
        {"two breaks in a row give an empty one", "附注:\n\n1.a", "附注:\\P\\P1.a"},
        {"\\P is a break", "附注:\\P1.a\\P", "附注:\\P1.a"},
        {"a lower-case \\p is not", "a\\pb", "a\\pb"},
        {"carriage return and line feed is one break", "a\r\nb\r\n", "a\\Pb"},
        {"empty: the default text", "", "附注:\\P1.图中尺寸均以cm为单位。"},
        {"only a break: one empty line", "\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.contents, NotesTextContents(c.text));
    }
    // No lines at all here: the default notes are put in by NotesTextContents.
    EXPECT_TRUE(CollectNotesLines("").empty());
    // Each break ends one line, so two breaks give two empty lines and not three.
    EXPECT_EQ(std::vector<std::string>({"", ""}), CollectNotesLines("\n\n"));
}

class NotesBlock : public NotesTest {
protected:
    // The one multiline text of the notes group.
    std::string Contents(AcGePoint3d* at = nullptr, double* width = nullptr, std::string* layer = nullptr) {
        AcDbObjectIdArray ids = GroupEntityIds(kNotesGroup);
        EXPECT_EQ(1, ids.length());
        // The expectation above records a failure but does not stop the function, so this return
        // keeps ids.at(0) from being reached on an empty group.
        if (ids.length() != 1) return "";
        AcDbMText* text = nullptr;
        if (acdbOpenObject(text, ids.at(0), AcDb::kForRead) != Acad::eOk) return "";
        std::string s = text->contents();
        if (at) *at = text->location();
        if (width) *width = text->width();
        if (layer) *layer = text->layer();
        EXPECT_DOUBLE_EQ(30, text->textHeight()) << "the notes style's own height";
        text->close();
        return s;
    }
};

TEST_F(NotesBlock, DrawnAtTheOriginInItsOwnGroupAndReplacedByTheNext) {
    // Drawn twice under different names, so the checks can tell replacing from adding: one entity
    // is left and neither name becomes a group.
    EXPECT_EQ(1, DrawNotesBlock(g_DrawingParameters, "附注:\n1.图中尺寸均以cm为单位。\n", "Note"));
    EXPECT_EQ(1, DrawNotesBlock(g_DrawingParameters, "附注:\n1.a\n2.b", "Note_3"));
    // Starts away from the origin, so the zero checks fail if the location is never filled in.
    AcGePoint3d at(1, 1, 1);
    double width = 0;
    std::string layer;
    EXPECT_EQ("附注:\\P1.a\\P2.b", Contents(&at, &width, &layer));
    EXPECT_EQ(0, at.x);
    EXPECT_EQ(0, at.y);
    EXPECT_DOUBLE_EQ(36 * h, width);
    EXPECT_EQ("附注", layer);
    EXPECT_EQ(1u, ModelSpace().size());
    EXPECT_FALSE(GroupExists("Note"));
    EXPECT_FALSE(GroupExists("Note_3"));
    EXPECT_EQ("其它", CurrentLayer());
}

// The block is written and sized in the parameters handed, whatever the drawing's own: their notes
// style and a width of 36 of their annotation heights.
TEST_F(NotesBlock, TakesItsStyleAndWidthFromTheParametersHanded) {
    CreateShxTextStyle("中文_7号", "FSDB_E", "FSDB", 40, 0.7, 0);
    // A copy, so the drawing's own parameters keep their notes style and only the handed ones name
    // the new style.
    DrawingParameters style = g_DrawingParameters;
    style.RemarkTextStyle = "中文_6号";
    style.NoteTextStyle = "中文_7号";
    ASSERT_EQ(1, DrawNotesBlock(style, "附注:\n1.a", "Note"));
    AcDbObjectIdArray ids = GroupEntityIds(kNotesGroup);
    ASSERT_EQ(1, ids.length());
    AcDbMText* text = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(text, ids.at(0), AcDb::kForRead));
    EXPECT_DOUBLE_EQ(h, text->textHeight()) << "the handed notes style's height";
    // The handed style is 40 high, which makes the width 36 * 40 = 1440.
    EXPECT_DOUBLE_EQ(36 * 40, text->width());
    text->close();
}

TEST_F(NotesBlock, EmptyTextDrawsTheDefaultNotes) {
    DrawNotesBlock(g_DrawingParameters, "", "Note");
    EXPECT_EQ("附注:\\P1.图中尺寸均以cm为单位。", Contents());
}

}  // namespace
