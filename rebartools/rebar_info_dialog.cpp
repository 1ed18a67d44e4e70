// The rebar information dialog. The list indexes map to the bar's codes: kind index 0 plain, else
// ribbed; grade index i is grade i + 1; hook indexes 0, 1, 2 are the 90°, 135° and 180° hooks and 3
// no hook; the reduction index is the flag.
#include "rebartools/rebar_info_dialog.h"

#include "platform/mfc/app.h"
#include "rebar/bar_number.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/controls_in_view.h"
#include "rebartools/rebar_cover_dialog.h"
#include "rebartools/rebar_table.h"
#include "rebartools/rebartools_state.h"
#include "project/drawing_parameters.h"
#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CRebarInfoDialog, CDialog)
    ON_EN_CHANGE(1093, OnNumberChanged)
    ON_BN_CLICKED(1200, OnDefineDetail)
    ON_BN_CLICKED(1225, OnEdgeCovers)
END_MESSAGE_MAP()

namespace {

int HookIndex(int hook) { return hook >= kHook90 && hook <= kHook180 ? hook : 3; }
int HookOfIndex(int index) { return index >= 0 && index <= 2 ? index : kNoHook; }

}  // namespace

CRebarInfoDialog::CRebarInfoDialog(CWnd* parent) : CDialog(1080, parent) {
    m_startDistance = m_endDistance = g_RebarDrawDefaults.CoverThickness;
    SetEdgeCount(1);
}

void CRebarInfoDialog::SetEdgeCount(int k) {
    m_edgeCount = k < 1 ? 1 : k;
    m_covers.assign(m_edgeCount, g_RebarDrawDefaults.CoverThickness);
}

void CRebarInfoDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1093, m_number);
    DDX_Text(dx, 1097, m_diameter);
    DDV_MinMaxInt(dx, m_diameter, 6, 40);
    DDX_Text(dx, 1115, m_length);
    DDX_Text(dx, 1100, m_detailStyle);
    DDX_Text(dx, 1134, m_count);
    DDX_CBIndex(dx, 1105, m_kindIndex);
    DDX_CBIndex(dx, 1111, m_gradeIndex);
    DDX_CBIndex(dx, 1121, m_startHookIndex);
    DDX_CBIndex(dx, 1123, m_endHookIndex);
    DDX_CBIndex(dx, 1128, m_reductionIndex);
}

void CRebarInfoDialog::ShowFields() {
    // Showing the number is not the person editing it.
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

bool CRebarInfoDialog::ShowNumber(bool specialStirrup) {
    const std::optional<RebarBar> stored = m_number.IsEmpty() ? std::nullopt : ReadRebarBar(static_cast<LPCTSTR>(m_number));
    CString caption;
    caption.Format(stored ? "%s钢筋基本信息(已存在)" : "%s钢筋基本信息(新建)", static_cast<LPCTSTR>(m_number));
    SetWindowText(caption);
    m_newNumber = stored ? 0 : 1;
    if (stored) {
        m_diameter = stored->diameter;
        m_count = stored->count;
        m_kindIndex = stored->kind == RebarKind::Plain ? 0 : 1;
        m_gradeIndex = GradePlace(stored->grade);
        m_startHookIndex = HookIndex(stored->startHook);
        m_endHookIndex = HookIndex(stored->endHook);
        m_reductionIndex = stored->lengthReduction == 0 ? 0 : 1;
        return true;
    }
    const bool plainStirrup = specialStirrup && m_detailStyle == 8;
    m_diameter = plainStirrup ? 10 : 12;
    m_kindIndex = plainStirrup ? 0 : 1;
    m_gradeIndex = plainStirrup ? 0 : 1;
    m_count = 1;
    m_startHookIndex = m_endHookIndex = 3;
    m_reductionIndex = 1;
    return false;
}

BOOL CRebarInfoDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // The first transfer into the controls is not the person typing a number.
    m_showing = true;
    CDialog::OnInitDialog();
    m_showing = false;
    // The record starts as the stored bar of the number, its lengths those of the length field.
    if (ShowNumber(true)) m_bar = *ReadRebarBar(static_cast<LPCTSTR>(m_number));
    m_bar.lengths = {m_length, m_length, m_length};
    ShowFields();
    ShowDetailPane();
    return TRUE;
}

void CRebarInfoDialog::OnNumberChanged() {
    if (m_showing || !UpdateData(TRUE)) return;
    const int style = m_detailStyle;  // the caller's, whatever the number
    if (!ShowNumber(false)) m_length = 0;
    else if (std::optional<RebarBar> stored = ReadRebarBar(static_cast<LPCTSTR>(m_number))) m_length = stored->lengths[0];
    m_detailStyle = style;
    ShowFields();
}

void CRebarInfoDialog::OnDefineDetail() {
    m_detailPane = m_detailPane ? 0 : 1;
    ShowDetailPane();
}

void CRebarInfoDialog::ShowDetailPane() {
    RebarToolsState& state = RebarTools();
    if (!state.infoPaneMeasured) {
        GetWindowRect(&state.infoFullRect);
        CRect line;
        GetDlgItem(1263)->GetWindowRect(&line);
        state.infoCollapsedRect = state.infoFullRect;
        state.infoCollapsedRect.bottom = line.top;
        state.infoPaneMeasured = true;
    }
    const CRect& size = m_detailPane ? state.infoFullRect : state.infoCollapsedRect;
    SetWindowPos(nullptr, 0, 0, size.Width(), size.Height(), SWP_NOMOVE | SWP_NOZORDER);
    SetDlgItemText(1200, m_detailPane ? "<<不定为大样" : "定义为大样>>");
    EnableControlsInView(this);
}

void CRebarInfoDialog::OnEdgeCovers() {
    CRebarCoverDialog covers(m_edgeCount);
    covers.SetEdgeValues(m_covers.data(), m_startDistance, m_endDistance);
    ModuleResourceScope resources;
    if (covers.DoModal() != IDOK) return;
    m_covers = covers.m_covers;
    m_startDistance = covers.m_startDistance;
    m_endDistance = covers.m_endDistance;
}

void CRebarInfoDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    const std::string number = static_cast<LPCTSTR>(m_number);
    // The number names the bar's group and its detail block.
    if (const std::optional<Refusal> refusal = BarNumberRefusal(number)) {
        AfxMessageBox(static_cast<LPCTSTR>(refusal->said), MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_bar.number = number;
    const RebarKind kind = m_kindIndex == 0 ? RebarKind::Plain : RebarKind::Ribbed;
    if (const std::optional<RebarBar> stored = ReadRebarBar(number)) {
        // The number's own bar, whichever number the dialog opened with.
        const std::array<double, 3> lengths = m_bar.lengths;
        m_bar = *stored;
        m_bar.lengths = lengths;
    } else {
        m_bar.diameter = m_diameter;
        m_bar.kind = kind;
        m_bar.grade = GradeAt(m_gradeIndex);
    }
    if (m_detailPane) {
        m_bar.diameter = m_diameter;
        m_bar.kind = kind;
        m_bar.grade = GradeAt(m_gradeIndex);
        m_bar.lengths = {m_length, m_length, m_length};
        m_bar.shape = m_detailStyle;
        m_bar.count = m_count;
        m_bar.startHook = HookOfIndex(m_startHookIndex);
        m_bar.endHook = HookOfIndex(m_endHookIndex);
        m_bar.lengthReduction = m_reductionIndex;
    }
    EndDialog(IDOK);
}
