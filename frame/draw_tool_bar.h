// The drafting tool bars docked in the host's frame: the symbol bar (SymbolBar), the drawing-aid
// bar (AssistBar) and the plan-aid bar (PlanBar), switched on and off by SmblTbr, AsstTbr and
// PlanTbr, with "Active"/"NotActive" under the registry key "ToolBar"; and the tool-bar class of
// the three rebar bars. A pressed button hands its command line to the host, as a menu item does.
#pragma once
#include "platform/mfc/afxwin.h"

// Keeps every button of the three drafting bars enabled and unticked: without its own update
// entries a bar would ask the host's frame, find no handler and grey the buttons.
class CDrawToolBar : public CToolBar {
public:
    ~CDrawToolBar() override = default;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnUpdateButton(CCmdUI* state) {}
};

// The same for the buttons of the rebar bars 1002, 1003 and 1004.
class CRebarToolBar : public CToolBar {
public:
    ~CRebarToolBar() override = default;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnUpdateButton(CCmdUI* state) {}
};

// What tells the three drafting bars apart.
struct DraftingBarKind {
    const char* name;     // registry value under "ToolBar"
    UINT resource;        // RT_TOOLBAR resource
    const char* caption;  // window text of the bar
};
inline constexpr DraftingBarKind kSymbolBar{"SymbolBar", 1049, "常用绘图符号"};
inline constexpr DraftingBarKind kAssistBar{"AssistBar", 1052, "绘图辅助工具"};
inline constexpr DraftingBarKind kPlanBar{"PlanBar", 1059, "平面辅助工具"};

// The toggle commands.
void SmblTbr();
void AsstTbr();
void PlanTbr();

// The button dispatchers the bars' handler window calls.
void DispatchSymbolBarButton(UINT id);
void DispatchAssistBarButton(UINT id);
void DispatchPlanBarButton(UINT id);
// The loader bar's buttons have no command lines here: a press runs the idle pass only.
void DispatchLoaderBarButton(UINT id);
