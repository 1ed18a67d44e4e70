// The tool tip: the tools it shows texts for.
#include "platform/win/controls.h"
#include <algorithm>
#include <cstring>

namespace win {

LRESULT ToolTip::defaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
    auto find = [&](const TOOLINFO* t) {
        return std::find_if(tools.begin(), tools.end(), [&](const Tool& x) { return x.owner == t->hwnd && x.id == t->uId; });
    };
    switch (message) {
        case TTM_ADDTOOL:
            if (!ti) return FALSE;
            tools.push_back({ti->hwnd, ti->uId, ti->rect,
                             (ti->lpszText && ti->lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(ti->lpszText)) ? ti->lpszText : "",
                             ti->lpszText == LPSTR_TEXTCALLBACK});
            return TRUE;
        case TTM_DELTOOL:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) tools.erase(it);
            }
            return 0;
        case TTM_UPDATETIPTEXT:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) it->text = ti->lpszText && !IS_INTRESOURCE(ti->lpszText) ? ti->lpszText : "";
            }
            return 0;
        case TTM_NEWTOOLRECT:
            if (ti) {
                auto it = find(ti);
                if (it != tools.end()) it->rect = ti->rect;
            }
            return 0;
        case TTM_GETTEXT:
            if (ti) {
                auto it = find(ti);
                if (ti->lpszText) std::strcpy(ti->lpszText, it != tools.end() ? it->text.c_str() : "");
            }
            return 0;
        case TTM_GETTOOLCOUNT: return static_cast<LRESULT>(tools.size());
        case TTM_ACTIVATE: active = wParam != 0; return 0;
        case TTM_RELAYEVENT: ++relayed; return 0;
        default: return HWND__::defaultProc(message, wParam, lParam);
    }
}

}  // namespace win
