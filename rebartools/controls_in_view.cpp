/*
 * Compares screen rectangles of the dialog and its direct children, so it must run after the
 * dialog is resized.
 */
#include "rebartools/controls_in_view.h"

void EnableControlsInView(CWnd* dialog) {
    CRect window;
    dialog->GetWindowRect(&window);
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CRect rect, common;
        child->GetWindowRect(&rect);
        child->EnableWindow(common.IntersectRect(&rect, &window));
    }
}
