// Anchors, growth, minimum size and the saved placement of the resizable dialogs. The placement is
// written between two check words, so a save cut short is never taken for a valid one.
#include "frame/dyna_sizing_dialog.h"

#include <algorithm>
#include "project/module_resources.h"

namespace {
// Keeps a resizable dialog's controls tied to its edges and remembers where the dialog last stood.
// InitDynaSizing records the client and window sizes the dialog starts with and then enlarges it;
// AnchorControl adds controls to a linked list, each with its starting rectangle and a percentage
// per edge. WM_SIZE then leads to ResizeLayout, which places the listed controls by the growth
// since that start, and WM_GETMINMAXINFO makes the same start the minimum size. Until the start is
// recorded, anchoring, resizing, limiting and saving do nothing.
constexpr int kCheckWriting = -32640;
// RestoreWindowPlacement accepts this value alone, so a missing entry or a leftover kCheckWriting
// is refused.
constexpr int kCheckValid = 32639;

// Low is the left or top edge, high the right or bottom one. Mode 1 stretches the control, 2 moves
// it whole with the far edge, 3 shifts it by half the growth at constant size, and other values
// leave it in place.
void Percentages(int mode, unsigned char& low, unsigned char& high) {
    switch (mode) {
    case 1: low = 0; high = 100; break;
    case 2: low = 100; high = 100; break;
    case 3: low = 50; high = 50; break;
    default: low = 0; high = 0; break;
    }
}

// The restored rectangle, even while the window is maximised or minimised. For a child control it
// is in the parent's client coordinates, which SetWindowPos expects.
CRect NormalRect(CWnd* wnd) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    wnd->GetWindowPlacement(&wp);
    return CRect(wp.rcNormalPosition);
}
}  // namespace

// Unlinks itself from the list, moving the layout's head on when it was the first item.
AnchoredItem::~AnchoredItem() {
    if (previous) previous->next = next;
    else if (layout && layout->m_items == this) layout->m_items = next;
    if (next) next->previous = previous;
}

// The loop ends because each item's destructor advances m_items.
void CDynaSizingLayout::DeleteItems() {
    while (m_items) delete m_items;
}

// The order matters: the sizes are recorded first because AddAnchorItem needs them for the grip,
// and the window grows last so that the recorded size stays the template's.
void CDynaSizingLayout::InitDynaSizingLayout(int growth) {
    CRect client;
    m_owner->GetClientRect(&client);
    m_initialClientWidth = client.Width();
    m_initialClientHeight = client.Height();
    CRect normal = NormalRect(m_owner);
    m_initialWindowWidth = normal.Width();
    m_initialWindowHeight = normal.Height();
    if (m_gripWanted) {
        bool made = m_gripBitmap.LoadOEMBitmap(OBM_SIZE) &&
                    m_grip.Create(nullptr, WS_CHILD | SS_BITMAP,
                                  CRect(client.right - 24, client.bottom - 24, client.right, client.bottom), m_owner, 0xFFFF);
        if (made) {
            m_grip.ModifyStyleEx(0, WS_EX_TRANSPARENT);
            m_grip.SetBitmap(m_gripBitmap);
            CRect r;
            // Measured only after SetBitmap, since a bitmap static takes the size of its picture;
            // the grip is then set exactly into the corner.
            m_grip.GetWindowRect(&r);
            m_grip.SetWindowPos(nullptr, client.right - r.Width(), client.bottom - r.Height(), 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            AddAnchorItem(&m_grip, 100, 100, 100, 100);
            m_grip.ShowWindow(SW_SHOW);
        } else {
            m_gripWanted = false;
        }
    }
    if (growth != 0) GrowWindow(growth);
}

// Each side moves out by growth/50 of the size. With growth 10 a width of 600 gives e = 120, so
// the window becomes 840 wide, or less when the left edge is stopped at 0. Bit 1 of m_directions
// allows width, bit 2 height.
void CDynaSizingLayout::GrowWindow(int growth) {
    CRect r = NormalRect(m_owner);
    if (m_directions & 1) {
        int e = growth * r.Width() / 50;
        r.left = std::max<LONG>(r.left - e, 0);
        r.right += e;
    }
    if (m_directions & 2) {
        int e = growth * r.Height() / 50;
        r.top = std::max<LONG>(r.top - e, 0);
        r.bottom += e;
    }
    m_owner->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CDynaSizingLayout::AddAnchorItem(CWnd* control, int left, int right, int top, int bottom) {
    if (!m_owner || !::IsWindow(m_owner->m_hWnd) || !control || !::IsWindow(control->m_hWnd) || !Initialised()) return;
    // A control with no share in any edge never moves, so it needs no item.
    if (left == 0 && right == 0 && top == 0 && bottom == 0) return;
    auto* item = new AnchoredItem;
    item->layout = this;
    item->control = control;
    item->left = static_cast<unsigned char>(left);
    item->right = static_cast<unsigned char>(right);
    item->top = static_cast<unsigned char>(top);
    item->bottom = static_cast<unsigned char>(bottom);
    item->initial = NormalRect(control);
    item->next = m_items;
    if (m_items) m_items->previous = item;
    m_items = item;
    CRect client;
    m_owner->GetClientRect(&client);
    // The dialog may have grown before the control is anchored, so the growth so far is applied at
    // once.
    MoveAnchoredControl(item, client.Width() - m_initialClientWidth, client.Height() - m_initialClientHeight);
}

// Always works from the initial rectangle, so rounding does not add up over many resizes. With dx
// = 120 and shares 50/50 both edges move 60; with 0/100 only the right edge moves, by 120.
void CDynaSizingLayout::MoveAnchoredControl(AnchoredItem* item, int dx, int dy) {
    CRect r = item->initial;
    if (dx != 0) {
        r.left += item->left * dx / 100;
        r.right += item->right * dx / 100;
    }
    if (dy != 0) {
        r.top += item->top * dy / 100;
        r.bottom += item->bottom * dy / 100;
    }
    // Drawing is held back here; ResizeLayout repaints the whole dialog once after all controls
    // have moved.
    item->control->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOREDRAW);
}

void CDynaSizingLayout::ResizeLayout(int clientWidth, int clientHeight) {
    // WM_SIZE can arrive while the dialog is being created, before there is a size to compare
    // with.
    if (!Initialised()) return;
    // A client area smaller than at the start counts as no growth, so controls do not move inward
    // past their initial places.
    int dx = std::max(clientWidth - m_initialClientWidth, 0);
    int dy = std::max(clientHeight - m_initialClientHeight, 0);
    for (AnchoredItem* item = m_items; item; item = item->next) MoveAnchoredControl(item, dx, dy);
    m_owner->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CDynaSizingLayout::GetMinMaxInfo(MINMAXINFO* info) const {
    if (!Initialised()) return;
    info->ptMinTrackSize.x = m_initialWindowWidth;
    info->ptMinTrackSize.y = m_initialWindowHeight;
    // A direction that is not allowed gets a maximum equal to its minimum, which fixes the size
    // there.
    if (!(m_directions & 1)) info->ptMaxTrackSize.x = m_initialWindowWidth;
    if (!(m_directions & 2)) info->ptMaxTrackSize.y = m_initialWindowHeight;
}

bool CDynaSizingLayout::SaveWindowPlacement(const char* section) {
    if (!Initialised()) return false;
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    m_owner->GetWindowPlacement(&wp);
    CWinApp* app = AfxGetApp();
    // The && chain stops at the first failed write, so kCheckValid is reached only when every
    // value before it was stored.
    return app->WriteProfileInt(section, "(check)", kCheckWriting) &&
           app->WriteProfileInt(section, "Left", wp.rcNormalPosition.left) &&
           app->WriteProfileInt(section, "Right", wp.rcNormalPosition.right) &&
           app->WriteProfileInt(section, "Top", wp.rcNormalPosition.top) &&
           app->WriteProfileInt(section, "Bottom", wp.rcNormalPosition.bottom) &&
           app->WriteProfileInt(section, "State", static_cast<int>(wp.showCmd)) &&
           app->WriteProfileInt(section, "(check)", kCheckValid);
}

bool CDynaSizingLayout::RestoreWindowPlacement(const char* section, bool restoreShowState) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    m_owner->GetWindowPlacement(&wp);
    CWinApp* app = AfxGetApp();
    // Without a complete save the window is left as it is and the caller gets false.
    if (static_cast<int>(app->GetProfileInt(section, "(check)", 0)) != kCheckValid) return false;
    // A value missing from the profile falls back to the window's current one.
    wp.rcNormalPosition.left = static_cast<int>(app->GetProfileInt(section, "Left", wp.rcNormalPosition.left));
    wp.rcNormalPosition.right = static_cast<int>(app->GetProfileInt(section, "Right", wp.rcNormalPosition.right));
    wp.rcNormalPosition.top = static_cast<int>(app->GetProfileInt(section, "Top", wp.rcNormalPosition.top));
    wp.rcNormalPosition.bottom = static_cast<int>(app->GetProfileInt(section, "Bottom", wp.rcNormalPosition.bottom));
    wp.showCmd = app->GetProfileInt(section, "State", wp.showCmd);
    // A modal dialog shows itself once its loop is idle.
    if (!restoreShowState) wp.showCmd = SW_HIDE;
    return m_owner->SetWindowPlacement(&wp) != FALSE;
}

BEGIN_MESSAGE_MAP(CDynaSizingDialog, CDialog)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

BOOL CDynaSizingDialog::DestroyWindow() {
    // The items hold plain pointers to the controls, so they go before the windows do; a late
    // WM_SIZE then finds an empty list.
    m_layout.DeleteItems();
    return CDialog::DestroyWindow();
}

void CDynaSizingDialog::OnCancel() {
    // Saved while the window still exists; cancelling keeps the placement as OK does.
    SaveWindowPlacement(kDynaSizingSection);
    CDialog::OnCancel();
}

BOOL CDynaSizingDialog::InitDynaSizing(int growth) {
    ModuleResourceScope resources;
    // Runs the data exchange first, so controls bound there have windows by the time a derived
    // dialog anchors them. Anchoring before this method has run is ignored.
    CDialog::OnInitDialog();
    m_layout.InitDynaSizingLayout(growth);
    return TRUE;
}

void CDynaSizingDialog::AnchorControl(CWnd* control, int horizontalMode, int verticalMode) {
    unsigned char l, r, t, b;
    Percentages(horizontalMode, l, r);
    Percentages(verticalMode, t, b);
    m_layout.AddAnchorItem(control, l, r, t, b);
}

void CDynaSizingDialog::SavePlacementAndClose() {
    SaveWindowPlacement(kDynaSizingSection);
    // Names the base class because this class's own OnOK calls this method and would recurse.
    CDialog::OnOK();
}

void CDynaSizingDialog::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A minimised window reports an empty client area, which says nothing about the layout.
    if (type != SIZE_MINIMIZED) m_layout.ResizeLayout(cx, cy);
}

void CDynaSizingDialog::OnGetMinMaxInfo(MINMAXINFO* info) { m_layout.GetMinMaxInfo(info); }
