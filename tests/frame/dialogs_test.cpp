// The shared dialogs: drawing target and range, list chooser, view title, bridge side, the
// drawing-control dialog's effects, the About backdrop, the resizable base and the list controls.
#include "tests/common/frame_test.h"

#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "frame/about_dialog.h"
#include "frame/bridge_side_dialog.h"
#include "frame/drawing_control_dialog.h"
#include "frame/drawing_target_dialog.h"
#include "frame/dyna_sizing_dialog.h"
#include "frame/hyper_link_static.h"
#include "frame/list_chooser_dialog.h"
#include "frame/main_frame.h"
#include "frame/range_dialogs.h"
#include "frame/sort_list_ctrl.h"
#include "frame/view_title_dialog.h"
#include "platform/win/main_window.h"
#include "shell/drawing_state.h"
#include "project/project_database.h"

namespace {

// Runs the shared dialogs and list controls without a screen and checks what they leave behind.
// Most dialog tests set up a project, registry values or drawing entities, queue answers with
// Answers() and call DoModal(), which takes them in order. They then read the dialog's result
// members, the registry or the message box log. The painting tests read the draw operations
// recorded on the window instead, and a few tests call a helper function directly. The rows below
// serve the target and range tests, where list indexes and expected names depend on their types
// and order.
constexpr const char* kLayoutRows =
    "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale) VALUES "
    "('桥型布置图', 'Layout', '桥型布置图', 'A3', 100, 100),"
    "('桥墩一般构造图(1,2号)', 'Pier12', '下构一般构造图', 'A2', 50, 50),"
    "('桥台一般构造图(0号)', 'Abut0', '下构一般构造图', 'A3', 40, 40),"
    "('箱梁一般构造图(1号)', '', '上构一般构造图', 'A1', 75, 75);\n"
    "INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('大桥', '整体式', '左半桥');\n";

class DialogTest : public FrameTest {};

// The script gives nothing but OK, so m_family is what the dialog chose by itself from the stored
// type. Empty text and a type it does not know both end in 桥型布置图.
TEST_F(DialogTest, DrawingTargetPreselectsTheStoredFamily) {
    struct Case {
        const char* stored;
        const char* chosen;
    } cases[] = {{"参数化钢筋图", "参数化钢筋图"}, {"交互式钢筋图", "交互式钢筋图"}, {"", "桥型布置图"}, {"其他", "桥型布置图"}};
    for (const Case& c : cases) {
        SetRegistry("Current Drawing", "DrawingType", c.stored);
        CDrawingTargetDialog dialog;
        Answers("@dialog OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(std::string(dialog.m_family), c.chosen) << c.stored;
    }
}

// Goes through SelectDrawingTarget three times: family chosen but range cancelled, both chosen,
// and the family dialog itself cancelled.
TEST_F(DialogTest, TargetWithCancelledRangeStoresTheFamilyAsName) {
    OpenProjectOf(kLayoutRows, true);
    g_MainFrame = CreateMainFrame(nullptr, g_ProjectDatabase != nullptr);
    // The two @dialog lines answer two dialogs in turn, first the target dialog and then the range
    // dialog it leads to. With the second cancelled there is no drawing to name, so the family
    // text is stored in both values.
    Answers("@dialog 1094=下构一般构造图 OK\n@dialog CANCEL");
    g_MainFrame->SelectDrawingTarget(g_ProjectDatabase);
    EXPECT_EQ(Registry("Current Drawing", "DrawingType"), "下构一般构造图");
    EXPECT_EQ(Registry("Current Drawing", "DrawingName"), "下构一般构造图");

    // Index 0 is the 箱梁 drawing because it is the one row of kLayoutRows with the type 上构一般构造图.
    Answers("@dialog 1094=上构一般构造图 OK\n@dialog 1098:select=0 OK");
    g_MainFrame->SelectDrawingTarget(g_ProjectDatabase);
    EXPECT_EQ(Registry("Current Drawing", "DrawingType"), "上构一般构造图");
    EXPECT_EQ(Registry("Current Drawing", "DrawingName"), "箱梁一般构造图(1号)");

    // A marker no dialog would produce, so a write made in spite of the cancel would show.
    SetRegistry("Current Drawing", "DrawingName", "unchanged");
    Answers("@dialog CANCEL");
    g_MainFrame->SelectDrawingTarget(g_ProjectDatabase);
    EXPECT_EQ(Registry("Current Drawing", "DrawingName"), "unchanged");
}

TEST_F(DialogTest, RangeDialogSelectionRules) {
    OpenProjectOf(kLayoutRows, true);
    SetRegistry("Current Drawing", "DrawingName", "桥台一般构造图(0号)");
    {
        CLowerRangeDialog dialog(g_ProjectDatabase, nullptr);
        Answers("@dialog OK");  // the current drawing is preselected
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(std::string(dialog.m_chosenName), "桥台一般构造图(0号)");
        // The table holds Abut0 without an extension; the dialog adds .dwg.
        EXPECT_EQ(std::string(dialog.m_chosenFile), "Abut0.dwg");
    }
    {
        CLowerRangeDialog dialog(g_ProjectDatabase, nullptr);
        // One DoModal() uses up the whole script. Two rows selected and then none are each refused
        // with a box, and the dialog stays open, so the next @dialog line goes to the same dialog
        // until CANCEL ends it.
        Answers("@dialog 1098:select=0,1 OK\n@msgbox OK\n@dialog 1098:select= OK\n@msgbox OK\n@dialog CANCEL");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        std::vector<std::string> boxes = MessageBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0], "在一般构造图中，一次只能选择一项。\n请重新选择！");
        EXPECT_EQ(boxes[1], "没有选择绘图目标。");
        EXPECT_TRUE(dialog.m_chosenName.IsEmpty());
    }
    {
        CUpperRangeDialog dialog(g_ProjectDatabase, nullptr);
        Answers("@dialog 1098:select=0 OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The 箱梁 row has an empty DrawingFile, so the extension is all that is left. An empty file
        // name is accepted, not refused.
        EXPECT_EQ(std::string(dialog.m_chosenFile), ".dwg");
    }
}

// A range dialog that reports what its list holds at each step.
class ListingRangeDialog : public CLowerRangeDialog {
public:
    ListingRangeDialog() : CLowerRangeDialog(g_ProjectDatabase, nullptr) {}
    // One entry per Record() call, in order: the list after opening, then the list after each
    // command from control 1095.
    std::vector<std::vector<std::string>> seen;
    // Reads column 0, the drawing name, from top to bottom, so the entries also show the list's
    // order.
    void Record() {
        std::vector<std::string> rows;
        for (int i = 0; i < m_list.GetItemCount(); ++i) rows.push_back(std::string(m_list.GetItemText(i, 0)));
        seen.push_back(rows);
    }

protected:
    BOOL OnInitDialog() override {
        // The base class has to run first, because it fills the list that Record() reads.
        BOOL r = CLowerRangeDialog::OnInitDialog();
        Record();
        return r;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        BOOL r = CLowerRangeDialog::OnCommand(wParam, lParam);
        // Recorded after the base class has handled the command, so the entry shows the refilled
        // list and not the one before the click.
        if (LOWORD(wParam) == 1095) Record();
        return r;
    }
};

TEST_F(DialogTest, RangeDialogListsByTypeFilterAndShowAll) {
    OpenProjectOf(kLayoutRows, true);
    ListingRangeDialog dialog;
    dialog.m_nameFilter = "桥墩";
    Answers("@dialog 1095:check\n@dialog 1095:uncheck\n@dialog CANCEL");
    dialog.DoModal();
    // Opening, check and uncheck give three entries.
    ASSERT_EQ(dialog.seen.size(), 3u);
    // On opening, the name filter leaves the one name that contains 桥墩. Checking the box lists all
    // four rows whatever their type. Unchecking brings back the type filter but not the name
    // filter, so the 桥台 drawing appears as well.
    EXPECT_EQ(dialog.seen[0], std::vector<std::string>{"桥墩一般构造图(1,2号)"});
    EXPECT_EQ(dialog.seen[1].size(), 4u);
    EXPECT_EQ(dialog.seen[2], (std::vector<std::string>{"桥墩一般构造图(1,2号)", "桥台一般构造图(0号)"}));
}

TEST_F(DialogTest, RangeDialogWithoutTheTableSaysSo) {
    OpenProjectOf("DROP TABLE [图形布置信息表];", true);
    CUpperRangeDialog dialog(g_ProjectDatabase, nullptr);
    Answers("@dialog OK\n@msgbox OK\n@dialog CANCEL");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    std::vector<std::string> boxes = MessageBoxes();
    // The first box comes from the missing table, the second from pressing OK with nothing in the
    // list to choose.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "数据库中没有图形布置信息");
    EXPECT_EQ(boxes[1], "没有选择绘图区间。");
}

TEST_F(DialogTest, ListChooserKeepsTheCallersOrder) {
    // With a bare OK the result is the first item as passed, so 3号墩台 coming before 1号墩台 shows that
    // the list is not sorted. An empty list still ends with IDOK and an empty choice, and a
    // cancelled dialog leaves m_chosen empty.
    struct Case {
        std::vector<const char*> items;
        const char* answer;
        int result;
        const char* chosen;
    } cases[] = {
        {{"3号墩台", "1号墩台", "2号墩台"}, "@dialog OK", IDOK, "3号墩台"},
        {{"3号墩台", "1号墩台"}, "@dialog 1098:select=1 OK", IDOK, "1号墩台"},
        {{"3号墩台"}, "@dialog CANCEL", IDCANCEL, ""},
        {{}, "@dialog OK", IDOK, ""},
    };
    for (const Case& c : cases) {
        CStringArray items;
        for (const char* i : c.items) items.Add(i);
        CListChooserDialog dialog("绘桩基础钢筋构造图", &items, nullptr);
        items.RemoveAll();  // the dialog keeps its own copy
        Answers(c.answer);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(std::string(dialog.m_chosen), c.chosen);
    }
}

TEST_F(DialogTest, ViewTitleGroupNames) {
    // A group name needs the same numeral or letter on both sides of the dash: Ⅹ—Ⅹ becomes 10-10
    // and full-width Ａ becomes plain A. An unequal pair such as Ⅰ—Ⅱ, or empty text, gives the bare
    // prefix.
    struct Case {
        const char* title;
        const char* group;
    } cases[] = {{"Ⅰ—Ⅰ", "TITLE_1-1"}, {"Ⅹ—Ⅹ", "TITLE_10-10"}, {"Ａ—Ａ", "TITLE_A-A"},
                 {"Ｚ—Ｚ", "TITLE_Z-Z"}, {"Ⅰ—Ⅱ", "TITLE_"},   {"", "TITLE_"}};
    for (const Case& c : cases) EXPECT_EQ(std::string(ViewTitleGroupName(c.title)), c.group) << c.title;
}

TEST_F(DialogTest, ViewTitleOffersOnlyUnusedNumbers) {
    // An entity in group TITLE_1-1 is what marks Ⅰ as used, so the first number offered is Ⅱ.
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), "TITLE_1-1", 0);
    {
        CViewTitleDialog dialog;
        Answers("@dialog OK");
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(std::string(dialog.m_number), "Ⅱ");
        EXPECT_EQ(std::string(dialog.m_titleText), "Ⅱ—Ⅱ");
    }
    // Together with the line above this fills groups 1-1 to 10-10. Each line gets its own y so
    // that no two coincide.
    for (int k = 2; k <= 10; ++k) {
        CString group;
        group.Format("TITLE_%d-%d", k, k);
        AddLinePolyline(AcGePoint3d(0, k, 0), AcGePoint3d(1, k, 0), group, 0);
    }
    CViewTitleDialog dialog;
    Answers("@dialog OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);  // every numeral used: an empty number, the dash alone
    EXPECT_EQ(std::string(dialog.m_number), "");
    EXPECT_EQ(std::string(dialog.m_titleText), "—");
}

TEST_F(DialogTest, ViewTitleStyleSwitch) {
    CViewTitleDialog dialog;
    // Control 1112 switches the numbering style and has to come first, since Ｃ belongs to the
    // letter style that the switch brings in.
    Answers("@dialog 1112=Ａ,Ｂ,Ｃ,... 1116=Ｃ OK");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.m_titleText), "Ｃ—Ｃ");
    EXPECT_EQ(std::string(dialog.m_number), "Ｃ");
}

TEST_F(DialogTest, BridgeSide) {
    // The side is 0 unless 1212 is checked. The side in the cancelled case is not compared.
    struct Case {
        const char* answer;
        int result;
        int side;
    } cases[] = {{"@dialog OK", IDOK, 0}, {"@dialog 1212:check OK", IDOK, 1}, {"@dialog 1212:check CANCEL", IDCANCEL, 0}};
    for (const Case& c : cases) {
        CBridgeSideDialog dialog;
        Answers(c.answer);
        EXPECT_EQ(dialog.DoModal(), c.result);
        if (c.result == IDOK) {
            EXPECT_EQ(dialog.m_side, c.side);
        }
    }
}

TEST_F(DialogTest, AboutBackdropGeometry) {
    // The expected count is a third of the longer side: 336 / 3 = 112, 150 / 3 = 50, 30 / 3 = 10.
    // The last ellipse therefore has index count - 1. In the wide case its right edge has moved in
    // by 1 per step, 336 - 111 = 225; in the tall case its bottom by 2 per step, 150 - 2 * 49 =
    // 52; in the square case both edges have moved.
    struct Case {
        int w, h;
        size_t ellipses;
        RECT last;
    } cases[] = {
        {336, 216, 112, {1, 0, 336 - 111, 216}},
        {90, 150, 50, {0, 1, 90, 150 - 2 * 49}},
        {30, 30, 10, {1, 1, 30 - 9, 30 - 18}},
    };
    for (const Case& c : cases) {
        CWnd panel;
        ASSERT_TRUE(panel.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, c.w, c.h), nullptr, 0));
        CClientDC dc(&panel);
        PaintAboutBackdrop(dc, c.w, c.h);
        std::vector<win::DrawOp> ellipses;
        // The window keeps its operations in drawing order, so front() is the outermost ellipse
        // and back() the last one painted.
        for (const win::DrawOp& op : panel.m_hWnd->painting)
            if (op.kind == win::DrawOp::Ellipse) ellipses.push_back(op);
        ASSERT_EQ(ellipses.size(), c.ellipses) << c.w << "x" << c.h;
        EXPECT_EQ(ellipses.back().box.left, c.last.left);
        EXPECT_EQ(ellipses.back().box.top, c.last.top);
        EXPECT_EQ(ellipses.back().box.right, c.last.right);
        EXPECT_EQ(ellipses.back().box.bottom, c.last.bottom);
        EXPECT_EQ(ellipses.front().brushColor, RGB(0, 0, 0));
        EXPECT_EQ(ellipses.front().penStyle, PS_NULL);
        panel.DestroyWindow();
    }
}

TEST_F(DialogTest, AboutWindowIsAnEllipseDraggedByItsSurface) {
    CAboutDialog about;
    about.Create(1001, nullptr);
    ASSERT_TRUE(::IsWindow(about.m_hWnd));
    EXPECT_NE(about.m_hWnd->region, nullptr);
    EXPECT_EQ(std::string(about.m_link.GetURL()), kSupportMail);
    RECT r;
    about.GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, and WM_NCHITTEST expects them, so the centre is
    // passed without conversion. The answer HTCAPTION makes Windows treat a press there as a drag
    // by the title bar.
    POINT inside{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    EXPECT_EQ(::SendMessage(about.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCAPTION);
    about.DestroyWindow();
}

TEST_F(DialogTest, HyperlinkFailureReportsTheReason) {
    // Codes 2 and 31 have texts of their own; an unlisted code such as 99 falls through to the
    // general text, which carries the number.
    struct Case {
        int code;
        const char* reason;
    } cases[] = {{2, "The specified file was not found."}, {31, "There is no application associated\nwith the given filename extension."},
                 {99, "Unknown Error (99) occurred."}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CHyperLinkStatic::ErrorText(c.code)), std::string("Unable to open hyperlink:\n\n") + c.reason);
}

TEST_F(DialogTest, FullRowSelectionPaintsOnlyWhenShown) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    // A selected row is highlighted when the list has the focus or has LVS_SHOWSELALWAYS; with
    // neither, the selection must not be painted.
    struct Case {
        DWORD style;
        bool focus;
        bool highlighted;
    } cases[] = {{0, false, false}, {LVS_SHOWSELALWAYS, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        CRangeListCtrl list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | c.style, CRect(0, 0, 280, 180), &parent, 1098));
        list.InsertFittedColumn("图名", 0, 100, -1, LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM, LVCFMT_LEFT);
        // The rows are made by SetCellText alone; no item is inserted beforehand.
        list.SetCellText(0, 0, "甲", -1);
        list.SetCellText(1, 0, "乙", -1);
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        EXPECT_TRUE(list.SetFullRowSel(true));
        // The second call changes nothing and reports that by returning false.
        EXPECT_FALSE(list.SetFullRowSel(true));
        // The focus is set in both branches, so no case depends on where an earlier one left it.
        if (c.focus) list.SetFocus();
        else parent.SetFocus();
        ::SendMessage(list.m_hWnd, WM_PAINT, 0, 0);
        int highlightFills = 0;
        for (const win::DrawOp& op : list.m_hWnd->painting)
            if (op.kind == win::DrawOp::FillRect && op.brushColor == ::GetSysColor(COLOR_HIGHLIGHT)) ++highlightFills;
        // Tests for at least one fill, not an exact number, so the row may be painted in several
        // pieces.
        EXPECT_EQ(highlightFills > 0, c.highlighted) << c.style << " " << c.focus;
        list.DestroyWindow();
    }
}

TEST_F(DialogTest, FittedColumnIsWideEnoughForItsCaption) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "#32770", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CRangeListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_REPORT, CRect(0, 0, 280, 180), &parent, 1));
    UINT mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    // A width of 10 is too narrow for the caption, so the column gets the caption's width plus 15.
    // The second column asks for 288, more than its caption needs, and keeps it.
    list.InsertFittedColumn("图形文件名", 0, 10, -1, mask, LVCFMT_LEFT);
    list.InsertFittedColumn("图名", 1, 288, -1, mask, LVCFMT_LEFT);
    EXPECT_EQ(list.GetColumnWidth(0), list.GetStringWidth("图形文件名") + 15);
    EXPECT_EQ(list.GetColumnWidth(1), 288);
}

}  // namespace
