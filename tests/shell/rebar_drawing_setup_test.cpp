// The drafting set-up of interactive rebar drawings: the parameters for a sheet and scale, and the
// styles that follow the older rebar module's fonts.
#include <cstring>
#include "draw/drawing_records.h"
#include "platform/win/registry.h"
#include "shell/drawing_state.h"
#include "shell/rebar_drawing_setup.h"
#include "tests/common/app_test.h"
#include "tests/common/styles_seen.h"

namespace {

class RebarDrawingSetupTest : public AppTest {
protected:
    // The defaults go in after the base set-up, so each test begins with the same global drawing
    // parameters whatever an earlier test left in them.
    void SetUp() override {
        AppTest::SetUp();
        SetDefaultDrawingSetup();
    }
};

TEST_F(RebarDrawingSetupTest, FillDrawingParametersForASheetAndScale) {
    DrawingParameters dp;
    ASSERT_EQ(1, FillDrawingParameters("A3", 100, &dp));
    EXPECT_STREQ("标注_5号", dp.DimTextStyle);
    EXPECT_STREQ("中文_3号", dp.FrameTextStyle);
    EXPECT_STREQ("中文_4号", dp.TitleTextStyle);
    EXPECT_STREQ("中文_5号", dp.NoteTextStyle);
    EXPECT_EQ(10, dp.SymbolScale);
    EXPECT_DOUBLE_EQ(7, dp.ExtraThickLineWidth);
    EXPECT_DOUBLE_EQ(2.5, dp.ThinLineWidth);

    DrawingParameters untouched;
    // A marker value different from the scale passed in, so a refused sheet size that still wrote
    // to the structure would show.
    untouched.TotalScale = 1;
    EXPECT_EQ(0, FillDrawingParameters("B5", 100, &untouched));
    EXPECT_EQ(1, untouched.TotalScale);

    // The saved record differs from the globals in one text style. With it in place the same B5
    // that was refused above succeeds: the style comes from the record, while the widths follow
    // the scale of 50 in the call.
    DrawingParameters record = g_DrawingParameters;
    record.FrameTextStyle = "中文_1号";
    SaveDrawingParameterRecord(record);
    DrawingParameters fromRecord;
    ASSERT_EQ(1, FillDrawingParameters("B5", 50, &fromRecord));
    EXPECT_STREQ("中文_1号", fromRecord.FrameTextStyle);
    EXPECT_DOUBLE_EQ(3.5, fromRecord.ExtraThickLineWidth);
    EXPECT_DOUBLE_EQ(2.5, fromRecord.MediumThickLineWidth);
    EXPECT_DOUBLE_EQ(1.75, fromRecord.ThickLineWidth);
    EXPECT_DOUBLE_EQ(1.25, fromRecord.ThinLineWidth);
}

TEST_F(RebarDrawingSetupTest, DraftingStylesFollowTheSteelBarFonts) {
    auto setFont = [](const char* name) {
        HKEY key = nullptr;
        RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SteelBar\\FontName", 0, nullptr,
                       0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        // The size of a REG_SZ value counts the terminating null, hence the added one.
        RegSetValueEx(key, "Chinese", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), static_cast<DWORD>(strlen(name) + 1));
        RegCloseKey(key);
    };
    // With this name the Chinese style is built from a shape font plus a big font, and the Western
    // style gets no big font.
    setFont("FSDB");
    ApplyDraftingStyles(g_DrawingParameters);
    EXPECT_EQ("FSDB", SeeStyle("中文_3号").bigFont);
    EXPECT_EQ("CORVANE", SeeStyle("中文_3号").fontFile);
    EXPECT_EQ("", SeeStyle("西文_3号").bigFont);
    // This name gives typeface styles instead. The styles already exist from the first call, so
    // the second has to change them and not just create missing ones.
    setFont("仿宋_GB2312");
    ApplyDraftingStyles(g_DrawingParameters);
    EXPECT_EQ("仿宋_GB2312", SeeStyle("中文_3号").typeface);
    EXPECT_EQ("CORVANE", SeeStyle("西文_3号").typeface);
}

}  // namespace
