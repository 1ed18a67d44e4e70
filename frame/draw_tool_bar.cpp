// The toggles of the drafting tool bars and their button dispatch.
#include "frame/draw_tool_bar.h"

#include "frame/command_lines.h"
#include "frame/drafting_tool_wnd.h"
#include "frame/toolbar_manager.h"
#include "platform/ed/acad_frame.h"
#include "platform/ed/print.h"
#include "platform/win/resources.h"
#include "project/registry_settings.h"

// The ranges must take in each id that CDraftingToolWnd::OnCommand routes to the three drafting
// bars; a button added outside them would be greyed.
BEGIN_MESSAGE_MAP(CDrawToolBar, CToolBar)
    ON_UPDATE_COMMAND_UI_RANGE(117, 117, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(125, 125, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1278, 1278, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1369, 1370, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1377, 1377, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1407, 1408, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1443, 1482, OnUpdateButton)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRebarToolBar, CToolBar)
    ON_UPDATE_COMMAND_UI_RANGE(1416, 1442, OnUpdateButton)
    ON_UPDATE_COMMAND_UI_RANGE(1483, 1483, OnUpdateButton)
END_MESSAGE_MAP()

namespace {

// Addresses of the manager's two pointers for one bar, so that creating and deleting work on the
// manager's own slots and no stale copy remains.
struct BarSlots {
    CDrawToolBar** bar;
    CDraftingToolWnd** handler;
};

// Tells the bars apart by resource id; whatever is neither symbol nor assist bar is taken as the
// plan bar. Needs the manager to exist, which ToggleBar checks first.
BarSlots SlotsOf(const DraftingBarKind& kind) {
    CToolbarManager& m = *g_ToolbarManager;
    if (kind.resource == kSymbolBar.resource) return {&m.SymbolBar, &m.SymbolBarHandler};
    if (kind.resource == kAssistBar.resource) return {&m.AssistBar, &m.AssistBarHandler};
    return {&m.PlanBar, &m.PlanBarHandler};
}

// Works on half-made bars too, since deleting a null pointer does nothing; emptied slots make the
// next toggle create the bar anew.
void DeleteBar(BarSlots slots) {
    delete *slots.handler;
    *slots.handler = nullptr;
    delete *slots.bar;
    *slots.bar = nullptr;
}

// Stops a failed creation: what was made for the bar goes, the value stays "NotActive".
void Fail(BarSlots slots, const char* message) {
    acedAlert(message);
    DeleteBar(slots);
}

// A visible bar is removed and the command ends there. A bar that exists but was hidden, for
// instance closed by its own button, is deleted and built again, so one call is enough to bring it
// back.
void ToggleBar(const DraftingBarKind& kind) {
    if (!g_ToolbarManager) return;
    CFrameWnd* frame = acedGetAcadFrame();
    if (!frame) return;
    BarSlots slots = SlotsOf(kind);
    if (CDrawToolBar* bar = *slots.bar) {
        // Must be read before DeleteBar, after which the window is gone.
        bool visible = (bar->GetStyle() & WS_VISIBLE) != 0;
        DeleteBar(slots);
        if (visible) {
            frame->RecalcLayout(TRUE);
            WriteRegistryString("ToolBar", kind.name, "NotActive");
            return;
        }
    }
    // Written before anything is created, so each failing return below leaves the right value;
    // "Active" is written only after the bar is shown.
    WriteRegistryString("ToolBar", kind.name, "NotActive");
    CDrawToolBar* bar = new CDrawToolBar;
    *slots.bar = bar;
    if (!bar->Create(frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_FLYBY | CBRS_TOOLTIPS |
                                CBRS_SIZE_DYNAMIC,
                     AFX_IDW_TOOLBAR))
        return Fail(slots, "Impossible to create toolbar.");
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->RecalcLayout(TRUE);
    if (!bar->LoadToolBar(kind.resource)) return Fail(slots, "Impossible to load toolbar.");
    CDraftingToolWnd* handler = new CDraftingToolWnd;
    *slots.handler = handler;
    // A one-pixel child of the frame that is never shown; it exists to receive the bar's commands.
    if (!handler->Create(nullptr, nullptr, WS_CHILD | WS_MINIMIZE, CRect(0, 0, 1, 1), frame, 10))
        return Fail(slots, "Impossible to create toolbar handler.");
    // From here on the bar reports its button presses to the handler instead of the frame, which
    // brings them to CDraftingToolWnd::OnCommand.
    bar->SendMessage(TB_SETPARENT, reinterpret_cast<WPARAM>(handler->m_hWnd));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, 0, nullptr);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetWindowText(kind.caption);
    int count = static_cast<int>(bar->SendMessage(TB_BUTTONCOUNT));
    for (int i = 0; i < count; ++i) bar->SetButtonStyle(i, TBBS_BUTTON);
    frame->ShowControlBar(bar, TRUE, TRUE);
    WriteRegistryString("ToolBar", kind.name, "Active");
}

// Sends the line of an id the bar carries; then lets the host run one idle pass so that menu and
// tool-bar states update at once.
void Dispatch(const DraftingBarKind& kind, UINT id) {
    const win::ToolbarTemplate* t = win::resources().toolbar(static_cast<int>(kind.resource));
    bool onBar = false;
    // An id of 0 in the template is a separator and is passed over. An id the bar does not carry
    // sends nothing, though the idle pass below still runs.
    if (t)
        for (int button : t->ids) onBar = onBar || (button != 0 && static_cast<UINT>(button) == id);
    if (onBar) SendCommandLineOf(id);
    if (CWinApp* app = acedGetAcadWinApp()) app->OnIdle(0);
}

}  // namespace

void SmblTbr() { ToggleBar(kSymbolBar); }
void AsstTbr() { ToggleBar(kAssistBar); }
void PlanTbr() { ToggleBar(kPlanBar); }

void DispatchSymbolBarButton(UINT id) { Dispatch(kSymbolBar, id); }
void DispatchAssistBarButton(UINT id) { Dispatch(kAssistBar, id); }
void DispatchPlanBarButton(UINT id) { Dispatch(kPlanBar, id); }
void DispatchLoaderBarButton(UINT) {
    if (CWinApp* app = acedGetAcadWinApp()) app->OnIdle(0);
}
