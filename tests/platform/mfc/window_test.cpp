// The window tree beneath the dialogs: sorted lists in code page 936 order, a painted window's
// display list and its SVG, menu commands and their update handlers, the application profile and
// the run-time class information.
#include "window_model_fixture.h"
#include <fstream>
#include "platform/win/render.h"

namespace {

using WindowTest = WindowModelTest;

struct Top : CWnd {
    Top() { CreateEx(0, nullptr, "top", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
};

TEST_F(WindowTest, SortedListsKeepCodePage936Order) {
    struct Case {
        std::vector<const char*> added;
        std::vector<const char*> sorted;
    };
    const Case cases[] = {
        {{"Ⅲ", "Ⅰ", "Ⅹ", "Ⅱ"}, {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅹ"}},
        {{"Ｃ", "Ａ", "Ｂ"}, {"Ａ", "Ｂ", "Ｃ"}},
        {{"b", "A", "C", "a"}, {"A", "a", "b", "C"}},
        {{"中文_1号", "STANDARD", "不确定", "西文_0号", "中文_0号"}, {"STANDARD", "不确定", "西文_0号", "中文_0号", "中文_1号"}},
        {{"A4", "A0", "A3"}, {"A0", "A3", "A4"}},
    };
    Top top;
    for (DWORD kind : {static_cast<DWORD>(CBS_DROPDOWNLIST), static_cast<DWORD>(CBS_DROPDOWN)}) {
        for (const auto& c : cases) {
            CComboBox combo;
            ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_SORT | kind, CRect(0, 0, 100, 100), &top, 100));
            for (const char* item : c.added) combo.AddString(item);
            std::vector<std::string> got, want;
            for (int i = 0; i < combo.GetCount(); ++i) {
                CString s;
                combo.GetLBText(i, s);
                got.push_back(s.str());
            }
            for (const char* s : c.sorted) want.push_back(s);
            EXPECT_EQ(got, want);
            combo.DestroyWindow();
        }
    }
    CListBox unsorted;
    ASSERT_TRUE(unsorted.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 10, 10), &top, 101));
    unsorted.AddString("b");
    unsorted.AddString("a");
    CString first;
    unsorted.GetText(0, first);
    EXPECT_EQ(first, "b") << "a list without LBS_SORT keeps the order items were added in";
}

TEST_F(WindowTest, FindingItemsComparesWholeCharactersWithoutCase) {
    Top top;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), &top, 100));
    for (const char* s : {"FSDB", "FS64F", "GBCBIG", "宋体"}) combo.AddString(s);
    EXPECT_EQ(combo.FindString(-1, "fs6"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, "fsdb"), 0);
    EXPECT_EQ(combo.FindString(-1, "FSDB_E"), CB_ERR) << "a longer text is no prefix of a shorter item";
    // The first byte of a two-byte character alone does not match it.
    EXPECT_EQ(combo.FindString(-1, std::string(1, std::string("宋体")[0]).c_str()), CB_ERR);
    EXPECT_EQ(combo.SelectString(-1, "宋"), 3);
    CString shown;
    combo.GetWindowText(shown);
    EXPECT_EQ(shown, "宋体");
}

// A window that paints the way the About dialog does: nested ellipses without outlines, a text.
class PaintedWindow : public CWnd {
protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.SelectStockObject(NULL_PEN);
        for (int k = 0; k < 3; ++k) {
            CBrush brush(RGB(0, 128 * k / 3, 64 * k / 3));
            CBrush* old = dc.SelectObject(&brush);
            dc.Ellipse(1, 0, r.Width() - k, r.Height());
            dc.SelectObject(old);
        }
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_CENTER | TA_TOP);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(r.Width() / 2, 10, "确定 & <OK>", 11);
        POINT tri[3] = {{10, 10}, {30, 10}, {20, 25}};
        dc.Polygon(tri, 3);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintedWindow, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WindowTest, PaintedWindowRendersItsDisplayListToSvg) {
    PaintedWindow w;
    ASSERT_TRUE(w.CreateEx(0, nullptr, "about", WS_POPUP | WS_VISIBLE, 0, 0, 336, 216, nullptr, nullptr));
    CRgn region;
    region.CreateEllipticRgn(0, 0, 336, 216);
    w.SetWindowRgn(static_cast<HRGN>(region.Detach()), TRUE);
    std::string svg = win::renderSvg(w.m_hWnd);
    const auto& ops = w.m_hWnd->painting;
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, win::DrawOp::Ellipse);
    EXPECT_EQ(ops[0].penStyle, PS_NULL) << "the null pen draws no outline";
    EXPECT_EQ(ops[2].brushColor, RGB(0, 85, 42));
    EXPECT_EQ(ops[2].box.right, 336 - 2);
    EXPECT_EQ(ops[3].kind, win::DrawOp::Text);
    EXPECT_EQ(ops[3].box.left, 168 - 33) << "a centred text of 11 bytes is 66 pixels wide";
    EXPECT_NE(svg.find("<ellipse"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"none\""), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#00552a\""), std::string::npos);
    EXPECT_NE(svg.find(utf8("确定 &amp; &lt;OK&gt;")), std::string::npos) << "text is UTF-8 and escaped";
    EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
    EXPECT_NE(svg.find("clipPath"), std::string::npos) << "the window region clips the drawing";
    // Painting again starts a fresh display list rather than piling up.
    w.Invalidate();
    win::renderSvg(w.m_hWnd);
    EXPECT_EQ(w.m_hWnd->painting.size(), 5u);
    std::ofstream(std::string(TRAVENNA_TEST_OUT) + "/painted_window.svg") << svg;
}

TEST_F(WindowTest, ADialogWithEveryControlRendersForAPersonToSee) {
    CDialog d(9001);
    ASSERT_TRUE(d.Create(9001u));
    d.ShowWindow(SW_SHOW);
    std::string svg = win::renderSvg(d.m_hWnd);
    EXPECT_NE(svg.find(utf8("全部控件")), std::string::npos);
    EXPECT_NE(svg.find(utf8("插入自定义图框")), std::string::npos);
    std::ofstream(std::string(TRAVENNA_TEST_OUT) + "/every_control_dialog.svg") << svg;
    d.DestroyWindow();
}

class MenuFrame : public CFrameWnd {
public:
    int opened = 0;
    int closed = 0;
    BOOL closeEnabled = FALSE;
    afx_msg void OnOpen() { ++opened; }
    afx_msg void OnCloseProject() { ++closed; }
    afx_msg void OnUpdateClose(CCmdUI* ui) { ui->Enable(closeEnabled); }
    void PostNcDestroy() override {}
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MenuFrame, CFrameWnd)
    ON_COMMAND(9101, OnOpen)
    ON_COMMAND(9102, OnCloseProject)
    ON_UPDATE_COMMAND_UI(9102, OnUpdateClose)
END_MESSAGE_MAP()

TEST_F(WindowTest, MenuCommandsPassTheirUpdateHandlersFirst) {
    MenuFrame f;
    ASSERT_TRUE(f.LoadFrame(9002, WS_OVERLAPPEDWINDOW, nullptr));
    CMenu* menu = f.GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuState(9104, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    struct Case {
        UINT id;
        BOOL closeEnabled;
        bool sent;
        int opened, closed;
    };
    const Case cases[] = {
        {9101, FALSE, true, 1, 0},
        {9102, FALSE, false, 1, 0},  // the update handler disables it
        {9102, TRUE, true, 1, 1},
        {9103, TRUE, false, 1, 1},   // greyed in the resource
    };
    for (const auto& c : cases) {
        f.closeEnabled = c.closeEnabled;
        std::string why = win::userChooseMenuItem(f.m_hWnd, c.id);
        EXPECT_EQ(why.empty(), c.sent) << c.id << ": " << why;
        EXPECT_EQ(f.opened, c.opened);
        EXPECT_EQ(f.closed, c.closed);
    }
    // A command that arrives as WM_COMMAND from a menu is still checked against its update handler.
    f.closeEnabled = FALSE;
    f.SendMessage(WM_COMMAND, MAKEWPARAM(9102, 0), 0);
    EXPECT_EQ(f.closed, 1);
    f.DestroyWindow();
}

TEST_F(WindowTest, ToolBarDrivesItsButtonsThroughAControlOnItsOwnWindow) {
    auto* f = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(f->Create(nullptr, "frame"));
    {
        CToolBar bar;
        ASSERT_TRUE(bar.Create(f));
        const UINT ids[] = {9101, 0, 9102};
        ASSERT_TRUE(bar.SetButtons(ids, 3));
        CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
        EXPECT_NE(static_cast<void*>(&ctrl), static_cast<void*>(&bar)) << "a control object of its own, not the bar cast";
        EXPECT_EQ(ctrl.m_hWnd, bar.m_hWnd);
        EXPECT_EQ(ctrl.GetButtonCount(), 3);
        EXPECT_EQ(bar.GetItemID(1), 0u) << "a separator";
        ctrl.EnableButton(9102, FALSE);
        EXPECT_FALSE(ctrl.IsButtonEnabled(9102));
        EXPECT_EQ(CWnd::FromHandlePermanent(bar.m_hWnd), &bar) << "the bar stays its window's object";
    }
    f->DestroyWindow();
}

TEST_F(WindowTest, FrameDeletesItselfWhenItsWindowGoes) {
    struct Watched : CFrameWnd {
        bool* gone;
        explicit Watched(bool* g) : gone(g) {}
        ~Watched() override { *gone = true; }
    };
    bool gone = false;
    auto* f = new Watched(&gone);
    ASSERT_TRUE(f->Create(nullptr, "menu window"));
    HWND h = f->m_hWnd;
    ::SendMessage(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(::IsWindow(h)) << "the handle of a destroyed window is known to be dead";
    EXPECT_EQ(::SetWindowText(h, "x"), FALSE);
}

TEST_F(WindowTest, ApplicationProfileRoundTrips) {
    CWinApp* app = AfxGetApp();
    EXPECT_EQ(app->GetProfileInt("DynaSizingComponent", "(check)", 0), 0u);
    ASSERT_TRUE(app->WriteProfileInt("DynaSizingComponent", "(check)", -32640));
    ASSERT_TRUE(app->WriteProfileInt("DynaSizingComponent", "(check)", 32639));
    ASSERT_TRUE(app->WriteProfileString("DynaSizingComponent", "Name", "桥"));
    EXPECT_EQ(static_cast<int>(app->GetProfileInt("DynaSizingComponent", "(check)", 0)), 32639);
    EXPECT_EQ(app->GetProfileString("DynaSizingComponent", "Name"), "桥");
    EXPECT_TRUE(std::filesystem::exists(home_ + "/profile.ini"));
    std::ofstream(home_ + "/profile.ini", std::ios::app) << "Broken=abc\n";
    EXPECT_EQ(static_cast<int>(app->GetProfileInt("DynaSizingComponent", "Broken", -7)), -7)
        << "a value that is no number reads as missing";
}

TEST_F(WindowTest, RunTimeClassInformation) {
    CObject* frame = RUNTIME_CLASS(CFrameWnd)->CreateObject();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_FALSE(frame->IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_STREQ(frame->GetRuntimeClass()->m_lpszClassName, "CFrameWnd");
    delete frame;
    EXPECT_EQ(RUNTIME_CLASS(CDialog)->CreateObject(), nullptr) << "a class without DYNCREATE cannot be made by name";
}

TEST_F(WindowTest, ListPositionsSurviveChangesElsewhereInTheList) {
    CStringList list;
    POSITION a = list.AddTail("a");
    list.AddTail("c");
    list.InsertAfter(a, "b");
    list.AddHead("0");
    std::string joined;
    for (POSITION p = list.GetHeadPosition(); p;) joined += list.GetNext(p);
    EXPECT_EQ(joined, "0abc");
    EXPECT_EQ(list.GetAt(a), "a");
    list.RemoveAt(list.Find("b"));
    EXPECT_EQ(list.Find("b"), nullptr);
    EXPECT_EQ(list.GetCount(), 3);
}

}  // namespace
