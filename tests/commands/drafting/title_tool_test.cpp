// The title tool: the titles its styles, numbers, prefix and suffix compose, the free text of the
// custom style, and Title and EditTitle on the drawing's title groups.
#include <string>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "draw/view_title.h"
#include "commands/drafting/title_tool.h"
#include "platform/db/line.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Titles need their text style and their layer to exist, and TitleTextStyle has to name that
// style. All three are made ready here before each test.
class TitleTool : public SymbolTest {
protected:
    void SetUp() override {
        SymbolTest::SetUp();
        CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 60, 0.7, 0);
        g_DrawingParameters.TitleTextStyle = "中文_3号";
        CreateLayer("标题", "CONTINUOUS", 7);
    }
    // The first text of the group.
    AcDbObjectId TitleText(const char* group) {
        // A title group holds underlines as well as its text. An id that does not open as a text
        // is passed over, and a group without a text gives a null id.
        for (AcDbObjectId id : GroupEntityIds(group)) {
            Opened<AcDbText> text(id);
            if (text) return id;
        }
        return AcDbObjectId();
    }
};

// The dialog is run on its own, without a drawing command. Control 1112 takes the style, 1116 the
// number, 1101 the prefix, 1103 the suffix and 1106 the free text. Which of them can be set
// depends on the style: a script that sets one the style does not take ends with IDCANCEL.
TEST_F(TitleTool, TheDialogComposesTheTitle) {
    struct Case {
        const char* what;
        const char* given;
        const char* answer;
        int result;
        const char* title;
    } cases[] = {
        {"a new title opens with 文字 and 立面", "", "@dialog OK\n", IDOK, "立面"},
        {"prefix, number and suffix written together", "", "@dialog 1101=左半 1116=平面 1103=图 OK\n", IDOK,
         "左半平面图"},
        {"a symbol", "", "@dialog 1112=符号 1116=Ⅲ-Ⅲ OK\n", IDOK, "Ⅲ-Ⅲ"},
        {"a style change starts from its first number", "", "@dialog 1101=x 1112=符号 OK\n", IDOK, "xⅠ-Ⅰ"},
        {"the last letter", "", "@dialog 1112=字母 1116=Ｚ-Ｚ OK\n", IDOK, "Ｚ-Ｚ"},
        {"free text in the custom style", "", "@dialog 1112=自定义 1106=桥台立面 OK\n", IDOK, "桥台立面"},
        {"the custom style takes no prefix", "", "@dialog 1112=自定义 1101=x OK\n", IDCANCEL, ""},
        {"the custom style takes no number", "", "@dialog 1112=自定义 1116=立面 OK\n", IDCANCEL, ""},
        {"a composed style takes no free text", "", "@dialog 1106=x OK\n", IDCANCEL, ""},
        {"a title opens in the custom style", "Ⅱ-Ⅱ剖面", "@dialog OK\n", IDOK, "Ⅱ-Ⅱ剖面"},
        {"a style change shows the old title again", "Ⅱ-Ⅱ剖面", "@dialog 1112=文字 OK\n", IDOK, "Ⅱ-Ⅱ剖面"},
        {"until a number is chosen", "Ⅱ-Ⅱ剖面", "@dialog 1112=文字 1116=侧面 OK\n", IDOK, "侧面"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty string stands for a new title. Any other is an existing title, which opens as
        // free text in the custom style.
        CTitleToolDialog dialog(c.given);
        Answers(c.answer);
        ASSERT_EQ(c.result, dialog.DoModal());
        // After a cancelled dialog the title is not looked at; the empty titles in the table only
        // fill the column.
        if (c.result == IDOK) {
            EXPECT_STREQ(c.title, dialog.m_title);
        }
    }
}

// Title_0 and Title_2 are taken, so the new title must fill the gap at Title_1. Counting the
// groups would give the taken 2, and going on from the highest would give 3.
TEST_F(TitleTool, TitleDrawsIntoTheFirstFreeTitleGroup) {
    AddToNamedGroup(AddText({0, 0, 0}, "a", "中文_3号", nullptr, -1, -1, -1, -1), "Title_0");
    AddToNamedGroup(AddText({0, 0, 0}, "b", "中文_3号", nullptr, -1, -1, -1, -1), "Title_2");
    // The dialog comes first and the point of the title after it, as the cancelled scripts of the
    // next test also assume.
    Answers("@dialog 1112=符号 1116=Ⅲ-Ⅲ OK\n100,50\n");
    Title();
    Drawn d = Group("Title_1");
    ASSERT_EQ(1u, d.texts.size());
    EXPECT_EQ("Ⅲ-Ⅲ", d.texts[0].text);
    EXPECT_TRUE(d.texts[0].at.isEqualTo(AcGePoint3d(100, 50, 0)));
    EXPECT_EQ("标题", d.texts[0].layer);
    EXPECT_EQ(2u, d.polylines.size()) << "the two underlines";
    EXPECT_EQ("其它", CurrentLayer());
}

TEST_F(TitleTool, CancelsDrawNothing) {
    // Three ways out: the dialog cancelled, the point cancelled, and the point answered with an
    // empty line. None may leave a text or an empty group behind, since such a group would use up
    // a number.
    for (const char* a : {"@dialog CANCEL\n", "@dialog OK\n@cancel\n", "@dialog OK\n\n"}) {
        SCOPED_TRACE(a);
        Answers(a);
        Title();
        EXPECT_TRUE(ModelSpace().empty());
        EXPECT_TRUE(GroupNames().empty());
    }
}

TEST_F(TitleTool, EditTitleRedrawsATitleGroupOfAnyCase) {
    DrawViewTitle(g_DrawingParameters, {300, 200, 0}, "立面", "title_3");
    // The old title opens in the custom style, so setting the free text alone is enough. The
    // script gives no point either: the place must come from the old title.
    Answers(PickAnswer(TitleText("title_3")) + "@dialog 1106=桥墩立面 OK\n");
    EditTitle();
    Drawn d = Group("title_3");
    ASSERT_EQ(1u, d.texts.size()) << "exactly one title after the edit";
    EXPECT_EQ("桥墩立面", d.texts[0].text);
    EXPECT_TRUE(d.texts[0].at.isEqualTo(AcGePoint3d(300, 200, 0)));
    EXPECT_EQ(2u, d.polylines.size());
    // One text and two underlines make three entities. If the old title had been left in place,
    // there would be six.
    EXPECT_EQ(3u, ModelSpace().size()) << "the old text and underlines are gone";
}

TEST_F(TitleTool, EditTitleLeavesEverythingElseAlone) {
    // This title is drawn by the same function as a real one and differs only in the name of its
    // group, so the name is what must keep EditTitle away from it.
    DrawViewTitle(g_DrawingParameters, {0, 0, 0}, "立面", "Box_1_V");
    AcDbObjectId loose = AddText({0, 500, 0}, "立面", "中文_3号", nullptr, -1, -1, -1, -1);
    DrawViewTitle(g_DrawingParameters, {0, -500, 0}, "平面", "Title_0");
    const std::string answers[] = {
        PickAnswer(TitleText("Box_1_V")) + "@dialog 1106=x OK\n",  // a generated view's title
        PickAnswer(loose) + "@dialog 1106=x OK\n",                // in no group
        PickAnswer(TitleText("Title_0")) + "@dialog CANCEL\n",     // cancelled
        "@cancel\n",
    };
    for (const std::string& a : answers) {
        SCOPED_TRACE(a);
        Answers(a);
        EditTitle();
        // Three entities for each of the two drawn titles and one for the loose text make seven.
        // The first two scripts would write an x if the command went as far as its dialog, so the
        // texts are checked as well.
        EXPECT_EQ(7u, ModelSpace().size());
        EXPECT_EQ("立面", Group("Box_1_V").texts.at(0).text);
        EXPECT_EQ("平面", Group("Title_0").texts.at(0).text);
    }
}

}  // namespace
