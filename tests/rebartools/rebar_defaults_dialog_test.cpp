// The rebar defaults: what the dialog opens with for colours, widths and styles it has no item of,
// the colour dialog behind "其他", what OK keeps in the drawing, Cancel keeping everything, and a
// drawing that was never set up.
#include "rebartools/rebar_defaults_dialog.h"

#include <gtest/gtest.h>

#include "draw/drawing_records.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// What the lists show when OK is pressed.
class ProbedDefaultsDialog : public CRebarDefaultsDialog {
public:
    using CRebarDefaultsDialog::CRebarDefaultsDialog;
    // Copies of the control texts, since the controls are gone by the time DoModal returns and the
    // test compares them.
    CString rebarColor, width, textColor, style;

protected:
    // The texts are read before the base class takes over and closes the dialog, so they show what
    // the dialog opened with plus what the script selected.
    void OnOK() override {
        GetDlgItemText(1190, rebarColor);
        GetDlgItemText(1191, width);
        GetDlgItemText(1194, textColor);
        GetDlgItemText(1197, style);
        CRebarDefaultsDialog::OnOK();
    }
};

class RebarDefaultsTest : public RebarDrawingTest {};

TEST_F(RebarDefaultsTest, OpensWithTheNearestItemsAndKeepsWhatOKTakes) {
    const DrawingParameters& p = g_DrawingParameters;
    // The first three values are the defaults before the dialog opens, the shown ones are what its
    // lists display at OK, and the kept ones are what must be read back.
    struct Case {
        const char* name;
        int rebarColor;
        double width;
        const char* style;
        const char* answers;
        const char *shownColor, *shownWidth, *shownStyle;
        int keptColor;
        double keptWidth;
    };
    // Colours are AutoCAD indices: 0 is BYBLOCK, 256 BYLAYER, 1 red and 3 green. OK writes back
    // the item shown, so a width of 0.123 becomes the thick line's width even though nobody
    // touched the list. Colour 30 has no name in the list, so it shows as 其他 but keeps its index.
    const Case cases[] = {
        {"BYLAYER", 256, p.ThinLineWidth, "中文_3号", "@dialog OK", "随层", "细线", "中文_3号", 256, p.ThinLineWidth},
        {"a width of no item: 粗线, kept as 粗", 3, 0.123, "西文_6号", "@dialog OK", "绿色", "粗线", "西文_6号", 3,
         p.ThickLineWidth},
        {"an unknown style", 0, p.ExtraThickLineWidth, "宋体", "@dialog OK", "随块", "特粗线", "西文_0号", 0,
         p.ExtraThickLineWidth},
        {"colour 30 from the colour dialog", 1, p.ThickLineWidth, "西文_6号",
         "@dialog 1190:select=其他\n@color 30\n@dialog OK", "其他", "粗线", "西文_6号", 30, p.ThickLineWidth},
        {"a named colour and a width", 30, p.ThickLineWidth, "西文_6号", "@dialog 1190:select=红色 1191:select=中粗线 OK",
         "红色", "中粗线", "西文_6号", 1, p.MediumThickLineWidth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own starting values, because the OK of the case before has changed
        // the shared defaults.
        g_RebarDrawDefaults.RebarColor = c.rebarColor;
        g_RebarDrawDefaults.RebarLineWidth = c.width;
        g_RebarDrawDefaults.DetailTextStyle = c.style;
        ProbedDefaultsDialog dialog(g_DrawingParameters);
        Answers(c.answers);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_STREQ(dialog.rebarColor, c.shownColor);
        EXPECT_STREQ(dialog.width, c.shownWidth);
        EXPECT_STREQ(dialog.style, c.shownStyle);
        // Read into a fresh object from the drawing, so that the stored record is checked apart
        // from the defaults in memory.
        RebarDrawDefaults stored;
        ASSERT_TRUE(ReadRebarDrawDefaults(&stored));
        EXPECT_EQ(stored.RebarColor, c.keptColor);
        EXPECT_EQ(stored.RebarLineWidth, c.keptWidth);
        EXPECT_EQ(g_RebarDrawDefaults.RebarColor, c.keptColor);
    }
}

TEST_F(RebarDefaultsTest, CoverAndTextsThroughTheCommand) {
    Answers("@dialog 1147=4 1194:select=洋红 1197:select=中文_5号 OK");
    STEELDEFAULT();
    RebarDrawDefaults stored;
    ASSERT_TRUE(ReadRebarDrawDefaults(&stored));
    EXPECT_EQ(stored.CoverThickness, 4);
    EXPECT_EQ(stored.DetailTextColor, 6);
    EXPECT_STREQ(stored.DetailTextStyle, "中文_5号");
    // A copy, not a reference: a reference would follow any change made by the cancelled dialog
    // and the comparison would always hold.
    const RebarDrawDefaults before = g_RebarDrawDefaults;
    Answers("@dialog 1147=9 1190:select=红色 CANCEL");
    STEELDEFAULT();
    EXPECT_EQ(g_RebarDrawDefaults.CoverThickness, before.CoverThickness);
    EXPECT_EQ(g_RebarDrawDefaults.RebarColor, before.RebarColor);
    ASSERT_TRUE(ReadRebarDrawDefaults(&stored));
    // Still the 4 from the first run, not the 9 typed before Cancel.
    EXPECT_EQ(stored.CoverThickness, 4);
}

// Based on AppTest instead of RebarDrawingTest, so the command meets a drawing without the set-up.
class RebarDefaultsWithoutSetUp : public AppTest {};

TEST_F(RebarDefaultsWithoutSetUp, AskForTheDrawingToBeSetUp) {
    // No dialog answer is scripted: the command has to end with its message before it opens the
    // dialog.
    STEELDEFAULT();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "图形没有进行初始化！");
}

}  // namespace
