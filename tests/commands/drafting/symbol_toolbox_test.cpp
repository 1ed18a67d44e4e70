// The symbol toolbox: at most one open, a button click handing its command line to the host as if
// typed, and every way of closing it (the close box, Enter, Esc, the application unloading) leaving
// none open so that Symbol opens a fresh one.
#include <string>
#include <vector>
#include "commands/drafting/symbol_commands.h"
#include "drafting/drafting_state.h"
#include "drafting/symbol_toolbox.h"
#include "app/application.h"
#include "tests/common/app_test.h"

namespace {

class SymbolToolbox : public AppTest {
protected:
    HWND Window() const { return g_SymbolToolboxDialog ? g_SymbolToolboxDialog->GetSafeHwnd() : nullptr; }
    void Click(int id) {
        HWND button = ::GetDlgItem(Window(), id);
        ::SendMessage(Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
};

TEST_F(SymbolToolbox, OpensOnceAndEveryButtonTypesItsCommand) {
    Symbol();
    CSymbolToolboxDialog* first = g_SymbolToolboxDialog;
    ASSERT_NE(nullptr, first);
    ASSERT_TRUE(::IsWindow(Window()));
    EXPECT_TRUE(::IsWindowVisible(Window()));
    Symbol();
    EXPECT_EQ(first, g_SymbolToolboxDialog) << "a second Symbol changes nothing";

    struct Case {
        int id;
        const char* line;  // the command line typed ahead, its ending blank taken as Enter
    } buttons[] = {
        {1138, "Num1"}, {1143, "Num2"}, {1146, "Arrow1"}, {1151, "Arrow2"}, {1153, "Elev1"}, {1155, "Elev2"},
        {1158, "NL"},   {1160, "BL1"},  {1163, "BL2"},    {1164, "CL1"},    {1166, "CL2"},   {1169, "Slope"},
    };
    TypedAhead();
    for (const Case& c : buttons) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(nullptr, ::GetDlgItem(Window(), c.id));
        Click(c.id);
        EXPECT_EQ(std::vector<std::string>{c.line}, TypedAhead());
    }
    EXPECT_TRUE(ModelSpace().empty()) << "the toolbox never draws itself";
}

TEST_F(SymbolToolbox, EveryWayOfClosingLetsSymbolOpenANewOne) {
    struct Case {
        const char* what;
        UINT message;
        WPARAM wParam;
    } closings[] = {
        {"the close box", WM_CLOSE, 0},
        {"Enter", WM_COMMAND, IDOK},
        {"Esc", WM_COMMAND, IDCANCEL},
    };
    for (const Case& c : closings) {
        SCOPED_TRACE(c.what);
        Symbol();
        HWND window = Window();
        ASSERT_TRUE(::IsWindow(window));
        ::SendMessage(window, c.message, c.wParam, 0);
        EXPECT_FALSE(::IsWindow(window)) << "the window is destroyed, not hidden";
        EXPECT_EQ(nullptr, g_SymbolToolboxDialog);
        Symbol();
        EXPECT_NE(nullptr, g_SymbolToolboxDialog) << "a new toolbox opens";
        EXPECT_TRUE(::IsWindowVisible(Window()));
        DestroySymbolToolbox();
    }
}

TEST_F(SymbolToolbox, UnloadingTheApplicationDestroysAnOpenToolbox) {
    Symbol();
    HWND window = Window();
    ASSERT_TRUE(::IsWindow(window));
    UnloadApplication();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(nullptr, g_SymbolToolboxDialog);
}

}  // namespace
