// The line-width, text-height and font settings dialogs and the commands that open them.
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "commands/drafting/settings_commands.h"
#include "platform/db/text.h"
#include "shell/drawing_state.h"
#include "shell/font_setting_dialog.h"
#include "shell/line_width_dialog.h"
#include "shell/text_height_dialog.h"
#include "shell/text_style_fonts.h"
#include "tests/common/app_test.h"
#include "tests/common/styles_seen.h"

namespace {

class SettingsDialogsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetDefaultDrawingSetup();
    }
};

TEST_F(SettingsDialogsTest, LineWidthsInPaperMillimetres) {
    Answers("@dialog OK\n");
    CLineWidthDialog shown;
    ASSERT_EQ(IDOK, shown.DoModal());
    // The dialog shows a tenth of the stored width: the 7 drawing units of the extra thick line
    // appear as 0.7.
    EXPECT_DOUBLE_EQ(0.7, shown.m_ExtraThick);
    EXPECT_DOUBLE_EQ(0.5, shown.m_MediumThick);
    EXPECT_DOUBLE_EQ(0.35, shown.m_Thick);
    EXPECT_DOUBLE_EQ(0.25, shown.m_Thin);

    // The abc is refused with a message box and the dialog asks again. The 1 typed into 1101 in
    // the first round is kept, so the widths become 1 x 10 = 10 and 0.2 x 10 = 2.
    Answers("@dialog 1101=1 1168=abc OK\n@msgbox OK\n@dialog 1168=0.2 OK\n");
    SetLW();
    EXPECT_DOUBLE_EQ(10, g_DrawingParameters.ExtraThickLineWidth);
    EXPECT_DOUBLE_EQ(2, g_DrawingParameters.ThinLineWidth);
    EXPECT_DOUBLE_EQ(2, HiddenLineWidth()) << "the hidden lines narrow with the thin lines";
    DrawingParameters stored;
    // Read back from the stored record, so a change that reached only g_DrawingParameters would
    // fail here.
    ASSERT_EQ(1, ReadDrawingParameterRecord(&stored));
    EXPECT_DOUBLE_EQ(2, stored.ThinLineWidth);
    EXPECT_EQ(std::vector<std::string>{"REGEN"}, TypedAhead());
}

TEST_F(SettingsDialogsTest, CancelChangesNothingAndRegeneratesNothing) {
    // A confirmed SetTS creates the text styles, so the missing style shows that Cancel came
    // before that work. The 7 and 6 are the values from the set-up.
    for (void (*command)() : {SetLW, SetTH, SetTS}) {
        Answers("@dialog CANCEL\n");
        command();
        EXPECT_TRUE(TypedAhead().empty());
        EXPECT_DOUBLE_EQ(7, g_DrawingParameters.ExtraThickLineWidth);
        EXPECT_EQ(6, TextStyleTable[3].height);
        EXPECT_FALSE(SeeStyle("中文_3号").exists);
    }
}

TEST_F(SettingsDialogsTest, APercentageSetsEveryHeightFromTheTable) {
    // The fields are filled from left to right, so the 99 is typed before the percentage and then
    // overwritten: row 0 becomes 18 x 0.5 = 9 and row 3 becomes 6 x 0.5 = 3.
    Answers("@dialog 1101=99 1249=0.8 104=50 OK\n");
    CTextHeightDialog dialog;
    ASSERT_EQ(IDOK, dialog.DoModal());
    const double half[7] = {9, 6, 5.25, 3, 2.25, 1.5, 1.25};
    for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(half[k], dialog.m_Heights[k]) << k;
    EXPECT_DOUBLE_EQ(0.8, dialog.m_WidthFactor) << "the width factor keeps its value";
}

TEST_F(SettingsDialogsTest, NewHeightsReachTheTableTheStylesAndTheTexts) {
    // The 60 is the table's height of 6 for this row at ten drawing units each; the new height of
    // 4 must therefore give 40 in the style and in the text.
    CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 60, 0.7, 0);
    AcDbObjectId text = AddText(AcGePoint3d(0, 0, 0), "桥", "中文_3号", nullptr, 1, 0, -1, -1);
    Answers("@dialog 1168=4 1249=0.9 OK\n");
    SetTH();
    EXPECT_EQ(4, TextStyleTable[3].height);
    // The second style of a size stands seven rows after the first, here 3 + 7 = 10.
    EXPECT_EQ(4, TextStyleTable[10].height) << "the Chinese and the Western style of a size go together";
    for (const TextStyleRow& row : TextStyleTable) EXPECT_EQ(0.9, row.widthFactor) << row.name;
    EXPECT_DOUBLE_EQ(40, SeeStyle("西文_3号").size);
    EXPECT_NE(std::string::npos, Transcript().find("文本风格为[中文_3号]的 1 个实体被更新。"));
    Opened<AcDbText> updated(text);
    ASSERT_TRUE(updated);
    EXPECT_DOUBLE_EQ(40, updated->height());
    // The record returns the seven heights in h[0] to h[6] and the width factor in h[7].
    double h[8];
    ASSERT_EQ(1, ReadTextHeightRecord(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7]));
    EXPECT_EQ(4, h[3]);
    EXPECT_EQ(0.9, h[7]);
}

TEST_F(SettingsDialogsTest, FontDialogSelectsTheDrawingsFonts) {
    // The stored names may stand in either order, and a pair that matches no item falls back to
    // FSDB and FSDB_E, the same choice as with nothing stored.
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        const char* chinese;
        const char* western;
    } cases[] = {
        {"no list", nullptr, nullptr, "FSDB", "FSDB_E"},
        {"a list stored font file first", "FSDB_E", "FSDB", "FSDB", "FSDB_E"},
        {"a TrueType list", "楷体_GB2312", "Corvane", "楷体_GB2312", "Corvane"},
        {"a name no item begins with", "GBCBIGX", "ROMANS", "FSDB", "FSDB_E"},
    };
    // The cases share one drawing. The one without stored fonts has to stay first, since each
    // later case writes a pair that would still be there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.first) WriteDrawingFonts(c.first, c.second);
        Answers("@dialog OK\n");
        CFontSettingDialog dialog;
        ASSERT_EQ(IDOK, dialog.DoModal());
        EXPECT_STREQ(c.chinese, dialog.m_ChineseFont);
        EXPECT_STREQ(c.western, dialog.m_WesternFont);
    }
}

TEST_F(SettingsDialogsTest, SwitchingModesScalesTheHeightsThereAndBack) {
    Answers("@dialog OK\n");
    SetTS();
    EXPECT_EQ(6, TextStyleTable[3].height) << "an unchanged mode leaves the heights";
    EXPECT_EQ("FSDB_E", SeeStyle("中文_3号").fontFile);

    Answers("@dialog 1211:check 1112:select=黑体 OK\n");
    // The dialog is run directly, not through SetTS, so that its chosen fonts can be read
    // afterwards; its OK already changes the table and the styles.
    CFontSettingDialog toTrueType;
    ASSERT_EQ(IDOK, toTrueType.DoModal());
    EXPECT_STREQ("Corvane", toTrueType.m_WesternFont);
    // Going from shape fonts to TrueType takes the heights by 2/3, so 6 becomes 4. The way back
    // takes them by 1.5, which must bring rows 3 and 0 to 6 and 18 again.
    EXPECT_DOUBLE_EQ(4, TextStyleTable[3].height);
    EXPECT_EQ("黑体", SeeStyle("中文_3号").typeface);

    Answers("@dialog 1213:check OK\n");
    CFontSettingDialog back;
    ASSERT_EQ(IDOK, back.DoModal());
    EXPECT_DOUBLE_EQ(6, TextStyleTable[3].height);
    EXPECT_DOUBLE_EQ(18, TextStyleTable[0].height);
    DrawingFonts fonts;
    ASSERT_TRUE(ReadDrawingFonts(&fonts));
    EXPECT_STREQ("FSDB", fonts.chinese);
    EXPECT_FALSE(fonts.trueType);
}

TEST_F(SettingsDialogsTest, TheShapeFontListHasNoTrueTypeFace) {
    Answers("@dialog 1112:select=黑体 OK\n");
    CFontSettingDialog dialog;
    // The previous test could select 黑体 because it checked 1211 first; here the dialog stays with
    // the shape fonts.
    EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "no such item: the answer cancels the dialog";
}

}  // namespace
