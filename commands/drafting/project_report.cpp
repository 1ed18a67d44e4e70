// The project report. Its rows come through the declared row types; a field shows as the project
// gives it (a number as the readers print one, "NULL" for a null).
#include "commands/drafting/project_report.h"

#include <cmath>
#include "drafting/drafting_state.h"
#include "platform/ed/print.h"
#include "platform/text/path_bytes.h"
#include "project/general_rows.h"
#include "project/module_resources.h"
#include "project/project_database.h"
#include "project/project_state.h"
#include "rebartools/controls_in_view.h"

namespace {

// The message map repeats the ids of the button and the six boxes as plain numbers, so a changed
// id must be changed in both places.
constexpr int kProjectName = 1109, kPlaceNames = 1114, kOverallStructure = 1262, kSpanComposition = 1259,
              kSuperstructureBox = 1260, kSubstructureBox = 1261;
constexpr int kShowButton = 1092, kOtherHalfLabel = 1104, kOtherHalfPath = 1101, kSeparator = 1263;
constexpr int kGeneralEdit = 1264, kSuperstructureList = 1265, kSubstructureList = 1266;

// A number field as the project's text of it: a whole number for a count, else as a double prints.
CString NumberText(const std::optional<double>& value, bool whole) {
    if (!value) return VariantToText(COleVariant::null());
    // The cast drops any fraction, so 3.0 shows as 3 and 2.9 as 2. The bound keeps the value
    // inside a 32-bit long; a larger one, or a NaN, which fails the comparison, is printed as a
    // double instead.
    if (whole && std::fabs(*value) < 2147483647.0) return VariantToText(COleVariant(static_cast<long>(*value)));
    return VariantToText(COleVariant(*value));
}

void Line(CString& text, const char* label, const CString& value) {
    text += label;
    text += value;
    text += "\r\n";
}

}  // namespace

BEGIN_MESSAGE_MAP(CProjectReportDialog, CDialog)
    ON_BN_CLICKED(1092, OnShowViews)
    ON_BN_CLICKED(1109, OnGeneralOption)
    ON_BN_CLICKED(1114, OnGeneralOption)
    ON_BN_CLICKED(1262, OnGeneralOption)
    ON_BN_CLICKED(1259, OnGeneralOption)
    ON_BN_CLICKED(1260, OnSuperstructureOption)
    ON_BN_CLICKED(1261, OnSubstructureOption)
END_MESSAGE_MAP()

CProjectReportDialog::CProjectReportDialog(CDaoDatabase* project, CDaoDatabase* otherHalf, CWnd* parent)
    : CDialog(1072, parent), m_project(project), m_otherHalf(otherHalf) {}

// Runs first inside CDialog::OnInitDialog, where it attaches the edit and the two lists and sets
// the boxes from the members, then again at each UpdateData(TRUE) to copy the boxes back.
void CProjectReportDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kGeneralEdit, m_general);
    DDX_Control(dx, kSuperstructureList, m_superstructure);
    DDX_Control(dx, kSubstructureList, m_substructure);
    DDX_Check(dx, kProjectName, showProjectName);
    DDX_Check(dx, kPlaceNames, showPlaceNames);
    DDX_Check(dx, kOverallStructure, showOverallStructure);
    DDX_Check(dx, kSpanComposition, showSpanComposition);
    DDX_Check(dx, kSuperstructureBox, showSuperstructure);
    DDX_Check(dx, kSubstructureBox, showSubstructure);
    DDX_Text(dx, kOtherHalfPath, otherHalfName);
}

BOOL CProjectReportDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // The flags and otherHalfName must be set before CDialog::OnInitDialog, which copies them into
    // the controls. The columns are added after it, because the list members have no window until
    // then.
    showProjectName = showPlaceNames = showOverallStructure = showSpanComposition = showSuperstructure =
        showSubstructure = 1;
    if (m_otherHalf) otherHalfName = text::shownPath(static_cast<LPCTSTR>(m_otherHalf->GetName())).c_str();
    CDialog::OnInitDialog();
    CString title;
    title.Format("项目报告 [%s]", m_project ? text::shownPath(static_cast<LPCTSTR>(m_project->GetName())).c_str() : "");
    SetWindowText(title);
    if (m_otherHalf) {
        GetDlgItem(kOtherHalfLabel)->ShowWindow(SW_SHOW);
        GetDlgItem(kOtherHalfPath)->ShowWindow(SW_SHOW);
    }
    m_superstructure.InsertColumn(0, "分段序号", LVCFMT_LEFT, 72);
    m_superstructure.InsertColumn(1, "结构类型", LVCFMT_LEFT, 168);
    m_superstructure.InsertColumn(2, "跨数", LVCFMT_LEFT, 48);
    m_superstructure.InsertColumn(3, "跨长(m)", LVCFMT_LEFT, 96);
    m_substructure.InsertColumn(0, "墩台序号", LVCFMT_LEFT, 72);
    m_substructure.InsertColumn(1, "帽梁", LVCFMT_LEFT, 84);
    m_substructure.InsertColumn(2, "墩身", LVCFMT_LEFT, 144);
    m_substructure.InsertColumn(3, "连接构造", LVCFMT_LEFT, 72);
    m_substructure.InsertColumn(4, "基础", LVCFMT_LEFT, 144);
    // The flag is a global that outlives the dialog. Resetting it keeps it in step with the
    // collapsed window, so the first click on the button expands.
    g_ReportExpanded = false;
    ShowExpanded(false);
    return TRUE;
}

void CProjectReportDialog::ShowExpanded(bool expanded) {
    // Both sizes are measured once, while the stored rectangle is still empty. The first call
    // comes from OnInitDialog before any resizing, so the window still has its full height;
    // measuring a collapsed window would lose that height. Both rectangles are in screen
    // coordinates: a window from 100 to 700 with the separator at 300 gives heights of 600 and
    // 200.
    if (g_ReportFullRect.IsRectEmpty()) {
        CRect window, separator;
        GetWindowRect(&window);
        GetDlgItem(kSeparator)->GetWindowRect(&separator);
        g_ReportFullRect = window;
        g_ReportCollapsedRect = window;
        g_ReportCollapsedRect.bottom = separator.top;
    }
    const CRect& size = expanded ? g_ReportFullRect : g_ReportCollapsedRect;
    // Only width and height are taken from the stored rectangle; SWP_NOMOVE leaves the dialog
    // where the user has dragged it.
    SetWindowPos(nullptr, 0, 0, size.Width(), size.Height(), SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemText(kShowButton, expanded ? "<<恢复" : "显示>>");
    EnableControlsInView(this);
}

void CProjectReportDialog::OnShowViews() {
    g_ReportExpanded = !g_ReportExpanded;
    ShowExpanded(g_ReportExpanded);
    // Folding away needs no data. Each expansion reads the tables again, using the flags as the
    // option handlers last stored them.
    if (!g_ReportExpanded) return;
    FillGeneralInformation();
    FillSuperstructure();
    FillSubstructure();
}

void CProjectReportDialog::OnGeneralOption() {
    // Brings the members up to date with the boxes; without it the fill would still use the state
    // before the click. The four general options share this handler because their blocks form one
    // text, which is rebuilt whole.
    UpdateData(TRUE);
    FillGeneralInformation();
}

void CProjectReportDialog::OnSuperstructureOption() {
    UpdateData(TRUE);
    FillSuperstructure();
}

void CProjectReportDialog::OnSubstructureOption() {
    UpdateData(TRUE);
    FillSubstructure();
}

CString CProjectReportDialog::GeneralInformation() const {
    CString text;
    // Reads the edit itself, so it needs the dialog's window to exist and returns just the blocks
    // last filled in.
    m_general.GetWindowText(text);
    return text;
}

void CProjectReportDialog::FillGeneralInformation() {
    GeneralInfoRow general;
    SpanDivisionRow division;
    const RowRead generalRead = ReadFirstRow(m_project, general);
    const RowRead divisionRead = ReadFirstRow(m_project, division);
    // A table that cannot be read leaves the view as it was; one without a row gives no lines.
    auto unreadable = [](const RowRead& r) { return r.status == RowStatus::Failed || r.status == RowStatus::BadValue; };
    // Both tables are checked before any text is built, whichever boxes are ticked, so a failure
    // in one also holds back the blocks of the other.
    if (unreadable(generalRead) || unreadable(divisionRead)) return;
    const bool hasGeneral = generalRead.status == RowStatus::Read, hasDivision = divisionRead.status == RowStatus::Read;
    CString text;
    if (showProjectName) {
        // The empty line depends on the box alone: with a ticked box and no row, the block is just
        // this "\r\n".
        text += "\r\n";
        if (hasGeneral) {
            Line(text, "项目名称：", general.ProjectName);
            Line(text, "桥梁名称：", general.BridgeName);
        }
    }
    if (showPlaceNames) {
        text += "\r\n";
        if (hasGeneral) {
            Line(text, "前进地名：", general.ForwardSite);
            Line(text, "后退地名：", general.BackwardSite);
        }
    }
    if (showOverallStructure) {
        text += "\r\n";
        if (hasDivision) Line(text, "桥梁分段数：", NumberText(division.SectSum, true));
    }
    if (showSpanComposition) {
        text += "\r\n";
        if (hasDivision) Line(text, "桥梁总分跨数：", NumberText(division.SpanSum, true));
    }
    m_general.SetWindowText(text);
}

void CProjectReportDialog::FillSuperstructure() {
    std::vector<SuperstructureSectionRow> segments;
    const RowRead read = ReadAllRows(m_project, segments,
                                     RowQuery::OrderBy(SuperstructureSectionRow::kTable, "SectNumber"));
    if (!read) return;
    // Clearing waits until the read has succeeded, so a failed read keeps the old items. It comes
    // before the option test, so unticking the box empties the list.
    m_superstructure.DeleteAllItems();
    if (!showSuperstructure) return;
    for (size_t i = 0; i < segments.size(); ++i) {
        CString number;
        // Shows the position in SectNumber order, counted from 1, and not the stored SectNumber:
        // sections 2, 5 and 9 would appear as 1, 2 and 3.
        number.Format("%d", static_cast<int>(i + 1));
        const int item = m_superstructure.InsertItem(static_cast<int>(i), number);
        m_superstructure.SetItemText(item, 1, segments[i].StructureType);
        m_superstructure.SetItemText(item, 2, NumberText(segments[i].SpansInSect, true));
        m_superstructure.SetItemText(item, 3, NumberText(segments[i].SpanLength, false));
    }
}

void CProjectReportDialog::FillSubstructure() {
    std::vector<SubstructureRow> supports;
    const RowRead read = ReadAllRows(m_project, supports, RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum"));
    if (!read) return;
    m_substructure.DeleteAllItems();
    if (!showSubstructure) return;
    for (size_t i = 0; i < supports.size(); ++i) {
        CString number;
        // Counts from 0, unlike the segments, so the first support is 0 and the last of five is 4.
        // PierAbutNum sets just the order of the rows.
        number.Format("%d", static_cast<int>(i));
        const int item = m_substructure.InsertItem(static_cast<int>(i), number);
        m_substructure.SetItemText(item, 1, supports[i].BentCapType);
        m_substructure.SetItemText(item, 2, supports[i].BodyType);
        m_substructure.SetItemText(item, 3, supports[i].ConnectType);
        m_substructure.SetItemText(item, 4, supports[i].FoundationType);
    }
}

void Report() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!project) {
        acutPrintf("\n请先打开工程项目。");
        return;
    }
    // The dialog keeps both pointers without owning or closing them, so the databases must stay
    // open until DoModal returns. A null second one leaves the other half's label and path as the
    // template has them.
    CProjectReportDialog dialog(project, g_HalfBridgeDatabase);
    dialog.DoModal();
}
