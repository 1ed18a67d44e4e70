// The leader note's shoulder and texts.
#include <cmath>
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/leader_note.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// On the symbols' drawing: h = 25.
class LeaderNoteTest : public SymbolTest {};

// Draws leader notes and reads their group back: one polyline through point, elbow and shoulder
// end, with the texts centred along the shoulder. The shoulder is 0.7 times the text height for
// each byte of the longer text, so the ten bytes of "K12+400.00" give 0.7 * 10 * 25 = 175 and an
// end at x = 275, while 桥 counts as two bytes. The second test repeats the sizing with another
// notes style.
TEST_F(LeaderNoteTest, TheShoulderSpansTheLongerText) {
    struct Case {
        const char* what;
        AcGePoint3d point, elbow;
        const char* upper;
        const char* lower;
        double shoulderEndX;
        size_t texts;
    } cases[] = {
        {"one byte above, ten below, to the right", {0, 0, 0}, {100, 50, 0}, "A", "K12+400.00", 100 + 7 * 25, 2},
        {"to the left", {0, 0, 0}, {-100, 50, 0}, "桥", "", -100 - 0.7 * 2 * 25, 1},
        {"a vertical leader turns left", {0, 0, 0}, {0, 50, 0}, "AB", "", -0.7 * 2 * 25, 1},
        {"both texts empty", {0, 0, 0}, {100, 50, 0}, "", "", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one group name, so the note of the case before has to go first.
        EraseNamedGroup("note");
        DrawLeaderNote(g_DrawingParameters, c.point, c.elbow, c.upper, c.lower, "note");
        Drawn note = Group("note");
        ASSERT_EQ(1u, note.polylines.size());
        const std::vector<AcGePoint3d>& vertices = note.polylines[0].vertices;
        ASSERT_EQ(3u, vertices.size());
        EXPECT_EQ("注释", note.polylines[0].layer);
        EXPECT_NEAR(c.shoulderEndX, vertices[2].x, 1e-9);
        EXPECT_EQ(c.elbow.y, vertices[2].y);
        ASSERT_EQ(c.texts, note.texts.size());
        for (const DrawnText& t : note.texts) {
            EXPECT_NEAR((c.elbow.x + c.shoulderEndX) / 2, t.at.x, 1e-9);
            // The absolute value lets one check serve the text above the shoulder and the one
            // below.
            EXPECT_NEAR(h, std::fabs(t.at.y - c.elbow.y), 1e-9);
        }
        EXPECT_EQ("其它", CurrentLayer()) << "the previous layer is current again";
    }
}

// Parameters whose notes style is 40 high size the note by 40, whatever the drawing's own notes style.
TEST_F(LeaderNoteTest, TheNoteIsSizedByTheParametersHanded) {
    CreateShxTextStyle("中文_7号", "FSDB_E", "FSDB", 40, 0.7, 0);
    DrawingParameters style = g_DrawingParameters;
    style.NoteTextStyle = "中文_7号";
    DrawLeaderNote(style, {0, 0, 0}, {100, 50, 0}, "AB", "", "note");
    Drawn note = Group("note");
    ASSERT_EQ(1u, note.polylines.size());
    // Two bytes at height 40 give 56, so the end is at x = 156; at height 25 it would be 135.
    EXPECT_NEAR(100 + 0.7 * 2 * 40, note.polylines[0].vertices.at(2).x, 1e-9);
    ASSERT_EQ(1u, note.texts.size());
    EXPECT_NEAR(50 + 40, note.texts[0].at.y, 1e-9);
    EXPECT_EQ(40, note.texts[0].height) << "written in the handed notes style";
}

}  // namespace
