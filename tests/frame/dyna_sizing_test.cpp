// The resizable dialog base: growth at first opening, anchors, the minimum size and the saved
// placement shared by every resizable dialog.
#include "tests/common/frame_test.h"

#include "frame/dyna_sizing_dialog.h"

namespace {

// Checks the resizable dialog base through a small dialog with three anchored controls. Opening it
// starts the sizing, registers the anchors and then restores the saved placement, in that order.
// The fixture opens one such dialog for each test and takes the template's size from its layout,
// since the window itself has already grown. The tests then resize the window or save its
// placement and compare the result with the sizes and positions the layout recorded at the start.
class Resizable : public CDynaSizingDialog {
public:
    Resizable() : CDynaSizingDialog(1055) {}
    BOOL OnInitDialog() override {
        InitDynaSizing(10);
        AnchorControl(GetDlgItem(1098), 1, 1);
        AnchorControl(GetDlgItem(IDOK), 3, 3);
        AnchorControl(GetDlgItem(IDCANCEL), 0, 0);
        RestoreWindowPlacement(kDynaSizingSection, false);
        return TRUE;
    }
};

// Gives the normal position even if the window is minimised or maximised. The length member has to
// be set before the call.
CRect Placed(CWnd* wnd) {
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    wnd->GetWindowPlacement(&wp);
    return CRect(wp.rcNormalPosition);
}

class DynaSizingTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        dialog_.Create(1055, nullptr);  // initialises it
        CDynaSizingLayout& layout = dialog_.Layout();
        // Built from the sizes the layout recorded, because the window on screen is already larger
        // than its template.
        templateRect_ = CRect(0, 0, layout.m_initialWindowWidth, layout.m_initialWindowHeight);
    }
    void TearDown() override {
        // Destroyed before the base class removes the frame and the settings folder the dialog
        // works with.
        dialog_.DestroyWindow();
        FrameTest::TearDown();
    }
    void Resize(int dx, int dy) {
        CRect r = Placed(&dialog_);
        dialog_.SetWindowPos(nullptr, r.left, r.top, r.Width() + dx, r.Height() + dy, SWP_NOZORDER);
    }
    Resizable dialog_;
    CRect templateRect_;
};

TEST_F(DynaSizingTest, OpensFortyPercentLarger) {
    CRect r = Placed(&dialog_);
    // With an argument of 10 each side grows by 10 * width / 50, a fifth: a width of 500 gives 500
    // + 2 * 100 = 700. The division is done before doubling, as whole numbers.
    EXPECT_EQ(r.Width(), templateRect_.Width() + 2 * (10 * templateRect_.Width() / 50));
    EXPECT_EQ(r.Height(), templateRect_.Height() + 2 * (10 * templateRect_.Height() / 50));
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
}

TEST_F(DynaSizingTest, AnchorsFollowTheSizeChange) {
    CDynaSizingLayout& layout = dialog_.Layout();
    CRect client;
    dialog_.GetClientRect(&client);
    // The initial positions belong to the template size, so the growth at opening counts as well
    // as the 100 added below.
    int dx = client.Width() - layout.m_initialClientWidth;
    int dy = client.Height() - layout.m_initialClientHeight;
    Resize(100, 0);
    dx += 100;
    for (AnchoredItem* item = layout.m_items; item; item = item->next) {
        CRect now = Placed(item->control);
        int id = item->control->GetDlgCtrlID();
        if (id == 1098) {
            EXPECT_EQ(now.Width(), item->initial.Width() + dx);
        }
        if (id == IDOK) {
            // Anchor 3 moves a control by half the change: if dx is 300, the button moves 150.
            EXPECT_EQ(now.left, item->initial.left + 50 * dx / 100);
            EXPECT_EQ(now.top, item->initial.top + 50 * dy / 100);
        }
    }
    // A control anchored (0, 0) gets no item.
    for (AnchoredItem* item = layout.m_items; item; item = item->next) EXPECT_NE(item->control->GetDlgCtrlID(), IDCANCEL);
}

TEST_F(DynaSizingTest, SmallerThanTheTemplateStopsAtTheTemplate) {
    MINMAXINFO info{};
    ::SendMessage(dialog_.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, templateRect_.Width());
    EXPECT_EQ(info.ptMinTrackSize.y, templateRect_.Height());
    CDynaSizingLayout& layout = dialog_.Layout();
    // Asks for a client area 50 smaller each way; the controls must stay where they began and not
    // move or shrink below that.
    layout.ResizeLayout(layout.m_initialClientWidth - 50, layout.m_initialClientHeight - 50);
    for (AnchoredItem* item = layout.m_items; item; item = item->next)
        EXPECT_EQ(Placed(item->control), item->initial) << item->control->GetDlgCtrlID();
}

TEST_F(DynaSizingTest, PlacementIsSharedAndAHalfSaveIgnored) {
    dialog_.SetWindowPos(nullptr, 30, 40, 500, 300, SWP_NOZORDER);
    ASSERT_TRUE(dialog_.SaveWindowPlacement(kDynaSizingSection));
    Resizable next;
    next.Create(1055, nullptr);
    // A left edge of 30 and a width of 500 give a right edge of 530, and 40 and 300 give 340.
    EXPECT_EQ(Placed(&next), CRect(30, 40, 530, 340));
    next.DestroyWindow();

    // Overwriting the check value makes the saved placement invalid as a whole, so the third
    // dialog opens with its usual growth.
    AfxGetApp()->WriteProfileInt(kDynaSizingSection, "(check)", -32640);
    Resizable third;
    third.Create(1055, nullptr);
    int width = third.Layout().m_initialWindowWidth;
    EXPECT_NE(Placed(&third), CRect(30, 40, 530, 340));
    EXPECT_EQ(Placed(&third).Width(), width + 2 * (10 * width / 50));
    third.DestroyWindow();
}

}  // namespace
