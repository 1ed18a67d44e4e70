// Buttons from the resource, separators 8 pixels wide, image indices counted over buttons only.
#include "frame/resource_tool_bar_ctrl.h"

#include <cstring>
#include <vector>
#include "platform/win/resources.h"

BEGIN_MESSAGE_MAP(CResourceToolBarCtrl, CToolBarCtrl)
    ON_NOTIFY(TTN_NEEDTEXT, 0, OnToolTipNeedText)
END_MESSAGE_MAP()

BOOL CResourceToolBarCtrl::LoadToolBarResource(UINT id) {
    const win::ToolbarTemplate* t = win::resources().toolbar(static_cast<int>(id));
    if (!t) return FALSE;
    int n = static_cast<int>(t->ids.size());
    if (AddBitmap(n, id) == -1) return FALSE;
    std::vector<int> ids(t->ids.begin(), t->ids.end());
    BOOL ok = ReplaceToolBarButtons(ids.data(), n);
    if (ok) {
        SetBitmapSize(CSize(t->cx, t->cy));
        SetButtonSize(CSize(t->cx + 7, t->cy + 7));
    }
    return ok;
}

BOOL CResourceToolBarCtrl::ReplaceToolBarButtons(const int* ids, int count) {
    for (int i = GetButtonCount(); i > 0; --i) DeleteButton(0);
    if (!ids) return TRUE;
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON b{};
        b.fsState = TBSTATE_ENABLED;
        b.idCommand = ids[i];
        if (ids[i] != 0) {
            b.fsStyle = TBSTYLE_BUTTON;
            b.iBitmap = image++;
        } else {
            b.fsStyle = TBSTYLE_SEP;
            b.iBitmap = 8;
        }
        if (!AddButtons(1, &b)) return FALSE;
    }
    return TRUE;
}

void CResourceToolBarCtrl::OnToolTipNeedText(NMHDR* header, LRESULT* result) {
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(header);
    char buffer[256] = {};
    LoadString(AfxGetResourceHandle(), static_cast<UINT>(header->idFrom), buffer, sizeof buffer);
    CString text;
    AfxExtractSubString(text, buffer, 1, '\n');
    std::strncpy(tip->szText, text.Left(79), 79);
    tip->szText[79] = '\0';
    *result = 1;
}
