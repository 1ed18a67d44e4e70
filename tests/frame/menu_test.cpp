// The menu window, its commands and the docked menu bar: which menu the bar carries, the family
// and tick rules, and what each item hands to the host.
#include "tests/common/frame_test.h"

#include <algorithm>

#include "frame/command_lines.h"
#include "frame/main_frame.h"
#include "frame/menu_dialog_bar.h"
#include "platform/ed/acad_frame.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/menu.h"
#include "project/project_database.h"

namespace {

class MenuTest : public FrameTest {
protected:
    HWND Bar() const { return g_DialogBarHolder.bar ? g_DialogBarHolder.bar->m_hWnd : nullptr; }
    // Chooses an item on the docked bar as a person does; "" when the command went out.
    std::string Choose(UINT id) { return win::userChooseMenuItem(Bar(), id); }
    UINT State(UINT item, UINT flags) { return ::GetMenuState(::GetMenu(Bar()), item, flags); }
};

TEST_F(MenuTest, BarCarriesTheMenuOfTheRecordedProject) {
    SetDlgBar();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_NE(g_MainFrame, nullptr);
    EXPECT_EQ(g_MainFrame->MenuResource(), 1039u);
    EXPECT_EQ(::GetMenuItemCount(::GetMenu(Bar())), 5);  // 项目 初始化 工具 窗口 帮助
    EXPECT_FALSE(g_MainFrame->IsWindowVisible());

    OpenProjectOf("", true);
    ChangeDlgBar();
    EXPECT_EQ(::GetMenuItemCount(::GetMenu(Bar())), 10);
}

TEST_F(MenuTest, SetDlgBarTwiceLeavesOneBar) {
    SetDlgBar();
    SetDlgBar();
    EXPECT_EQ(acedGetAcadFrame()->dockedBars().size(), 1u);
}

TEST_F(MenuTest, CloseAndChangeWithoutABarDoNothing) {
    CloseDlgBar();
    ChangeDlgBar();
    EXPECT_EQ(g_DialogBarHolder.bar, nullptr);
    SetDlgBar();
    CloseDlgBar();
    EXPECT_EQ(g_DialogBarHolder.bar, nullptr);
    EXPECT_EQ(g_DialogBarHolder.handler, nullptr);
}

TEST_F(MenuTest, DrawingFamilyRuleByDrawingType) {
    struct Case {
        const char* type;
        int enabled;
    } cases[] = {{"桥型布置图", 2}, {"上构一般构造图", 3}, {"下构一般构造图", 4}, {"参数化钢筋图", 5},
                 {"交互式钢筋图", 6}, {"一般构造图", -1}, {"", -1}};
    OpenProjectOf("", true);
    SetDlgBar();
    for (const Case& c : cases) {
        SetRegistry("Current Drawing", "DrawingType", c.type);
        // Opening the menu applies the rule; the last choice is 帮助 > 关于, which is always there.
        ::EnableMenuItem(::GetMenu(Bar()), 2, MF_BYPOSITION | MF_ENABLED);
        ASSERT_EQ(Choose(57664), "") << c.type;
        for (int p = 2; p <= 6; ++p) {
            bool grayed = (State(static_cast<UINT>(p), MF_BYPOSITION) & MF_GRAYED) != 0;
            if (c.enabled < 0) EXPECT_FALSE(grayed && p == 2) << c.type;
            else EXPECT_EQ(grayed, p != c.enabled) << c.type << " position " << p;
        }
    }
}

// A family menu greyed by the drawing type says which drawing type it is for and how to choose it;
// once DrawObj has chosen that type, its items go out.
TEST_F(MenuTest, AGreyedFamilySaysHowToChooseItsDrawingType) {
    OpenProjectOf("", true);
    SetDlgBar();
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    const std::string why = Choose(1390);  // 参数化钢筋图 > 基础钢筋构造图 > 桩基础
    EXPECT_NE(why.find("is greyed: 当前绘图目标是“交互式钢筋图”"), std::string::npos) << why;
    EXPECT_NE(why.find("DrawObj（初始化 > 绘图目标，@menu 1361）选“参数化钢筋图”"), std::string::npos) << why;
    SetRegistry("Current Drawing", "DrawingType", "参数化钢筋图");
    EXPECT_EQ(Choose(1390), "");
    EXPECT_NE(Choose(1363).find("选“桥型布置图”"), std::string::npos) << "the layout menu is greyed in its turn";
}

TEST_F(MenuTest, WithoutARecordedProjectTheFamiliesKeepTheirState) {
    OpenProjectOf("", true);
    SetDlgBar();
    SetRegistry("Current Database File", "File", "");
    SetRegistry("Current Drawing", "DrawingType", "参数化钢筋图");
    Choose(57664);
    for (int p = 2; p <= 6; ++p) EXPECT_FALSE(State(static_cast<UINT>(p), MF_BYPOSITION) & MF_GRAYED) << p;
}

TEST_F(MenuTest, TicksFollowTheRegistry) {
    SetRegistry("ToolBar", "SymbolBar", "Active");
    SetRegistry("ToolBar", "AssistBar", "active");  // compared case-sensitively
    SetRegistry("Running State", "WindowStyle", "FLOAT_WINDOW");
    SetDlgBar();
    EXPECT_TRUE(State(1375, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(State(1376, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(State(1413, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(State(1411, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(State(1270, MF_BYCOMMAND) & MF_CHECKED);  // from the resource
}

TEST_F(MenuTest, ItemsHandTheirCommandLinesToTheHost) {
    struct Case {
        UINT id;
        std::vector<std::string> sent;
    } cases[] = {
        {1363, {"LM"}},          {1343, {"Init"}},     {1396, {"Yyldwj"}}, {1359, {"LayVert"}},
        {114, {"DRAWBOXSTEELALL"}}, {1305, {"STEELDEFAULT"}}, {57664, {"AppAbout"}}, {1409, {"PlanTbr"}},
        {1411, {}},              {1414, {}},           {1270, {}},
    };
    OpenProjectOf("", true);
    SetDlgBar();
    for (const Case& c : cases) {
        ASSERT_EQ(Choose(c.id), "") << c.id;
        EXPECT_EQ(SentLines(), c.sent) << c.id;
    }
}

TEST_F(MenuTest, GrayedItemsCannotBeChosen) {
    OpenProjectOf("", true);
    SetDlgBar();
    EXPECT_NE(Choose(1345), "");  // 工程数量表
    EXPECT_NE(Choose(1385), "");  // 主梁普通钢筋构造图
    EXPECT_TRUE(SentLines().empty());
}

TEST_F(MenuTest, ConeSlopePlanPrintsItsProgressFirst) {
    OpenProjectOf("", true);
    SetDlgBar();
    Choose(1374);
    EXPECT_NE(Transcript().find("正在绘制锥坡平面,请稍候!"), std::string::npos);
    EXPECT_EQ(SentLines(), std::vector<std::string>{"PrickPm"});
}

TEST_F(MenuTest, RiverIsSentOnlyForADrawingWithTheCentreLineGroup) {
    OpenProjectOf("", true);
    SetDlgBar();
    Choose(1292);
    EXPECT_TRUE(SentLines().empty());
}

TEST_F(MenuTest, TheBarReachesTheMenuWindowThatReplacedTheOldOne) {
    SetDlgBar();
    OpenProjectOf("", true);
    RebuildMainFrame(g_ProjectDatabase != nullptr);
    ASSERT_NE(g_MainFrame, nullptr);
    EXPECT_EQ(g_MainFrame->MenuResource(), 1037u);
    int frames = 0;
    for (HWND w : win::topLevelWindows())
        if (CWnd* wnd = CWnd::FromHandlePermanent(w); wnd && wnd->IsKindOf(RUNTIME_CLASS(CMainFrame))) ++frames;
    EXPECT_EQ(frames, 1);
    Choose(1362);
    EXPECT_EQ(SentLines(), std::vector<std::string>{"LoadDB"});
}

// The two Ctrl+C characters go ahead of the question on the host's input and stay for the command
// line: the question takes the answer the script gives (OK, and Yes when closing the window).
TEST_F(MenuTest, ExitAnsweredOkMarksEveryToolBarInactive) {
    SetDlgBar();
    Answers("@msgbox OK\n");
    SetRegistry("ToolBar", "PlanBar", "Active");
    SetRegistry("ToolBar", "LabelSteelBar", "Active");
    Choose(57665);
    std::vector<std::string> sent = SentLines();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "Quit"), 1);
    for (const char* bar : {"PlanBar", "AssistBar", "SymbolBar", "SetSteelStyleBar", "PlaceSteelBar", "LabelSteelBar"})
        EXPECT_EQ(Registry("ToolBar", bar), "NotActive") << bar;
}

TEST_F(MenuTest, ClosingTheMenuWindowAnsweredYesUnloadsAndQuits) {
    SetDlgBar();
    Answers("@msgbox YES\n");
    HWND window = g_MainFrame->m_hWnd;
    ::SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(::IsWindow(window) && CWnd::FromHandlePermanent(window) == g_MainFrame && g_MainFrame);
    EXPECT_EQ(g_MainFrame, nullptr);
    EXPECT_EQ(Registry("ToolBar", "SymbolBar"), "NotActive");
    std::vector<std::string> sent = SentLines();
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& l) { return l.find("arxunload") != std::string::npos; }));
    EXPECT_EQ(sent.back(), "Quit");
}

TEST_F(MenuTest, EveryCommandLineEndsWithOneBlank) {
    for (UINT id : {1362u, 1363u, 1374u, 1466u, 117u, 1278u, 57667u}) {
        const CommandLineEntry* entry = FindCommandLine(id);
        ASSERT_NE(entry, nullptr) << id;
        CString line = entry->line;
        EXPECT_EQ(line.Right(1), " ") << id;
        EXPECT_NE(line.Right(2), "  ") << id;
    }
    EXPECT_EQ(FindCommandLine(1411), nullptr);
}

}  // namespace
