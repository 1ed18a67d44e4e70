// Routing of the drafting bars' buttons by command id, and the rebar bar holders.
#include "frame/drafting_tool_wnd.h"

#include "frame/draw_tool_bar.h"
#include "platform/db/database.h"
#include "platform/ed/acad_frame.h"

// Destroyed here, while the object is still a CDraftingToolWnd; in the base destructor its
// overrides would no longer be reached.
CDraftingToolWnd::~CDraftingToolWnd() {
    if (::IsWindow(m_hWnd)) DestroyWindow();
}

BOOL CDraftingToolWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam);
    // Ids are routed by fixed ranges, and the dispatcher then checks them against the bar's own
    // buttons. An id of no bar goes on to CWnd.
    if (id == 1463 || (id >= 1465 && id <= 1482)) {
        DispatchSymbolBarButton(id);
        return TRUE;
    }
    if (id == 117 || id == 125 || (id >= 1443 && id <= 1462)) {
        DispatchAssistBarButton(id);
        return TRUE;
    }
    if (id == 1278 || id == 1369 || id == 1370 || id == 1377 || id == 1407 || id == 1408) {
        DispatchPlanBarButton(id);
        return TRUE;
    }
    if (id == 1269 || id == 1271 || id == 1274 || id == 1276) {
        DispatchLoaderBarButton(id);
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CAcadToolBarCtrl::Clear() {
    delete m_pHandlerWnd;
    m_pHandlerWnd = nullptr;
    delete m_pToolBar;
    m_pToolBar = nullptr;
}

CAcadToolBarCtrl::~CAcadToolBarCtrl() {
    // Noted before Clear empties the slots: the frame is laid out again only when something was
    // removed and a drawing is still open.
    bool deleted = m_pHandlerWnd || m_pToolBar;
    Clear();
    if (deleted && acdbHostApplicationServices()->workingDatabase())
        if (CFrameWnd* frame = acedGetAcadFrame()) frame->RecalcLayout(TRUE);
}
