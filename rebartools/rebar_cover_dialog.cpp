// The cover dialog keeps a working copy of the covers: what the edge field shows is written into it
// as it is typed, and only OK hands the copy out.
#include "rebartools/rebar_cover_dialog.h"

#include "project/drawing_parameters.h"
#include "project/module_resources.h"

BEGIN_MESSAGE_MAP(CRebarCoverDialog, CDialog)
    ON_EN_CHANGE(1147, OnCoverChanged)
    ON_BN_CLICKED(1222, OnNextEdge)
    ON_BN_CLICKED(1224, OnPreviousEdge)
END_MESSAGE_MAP()

CRebarCoverDialog::CRebarCoverDialog(int edgeCount, CWnd* parent)
    : CDialog(1084, parent), m_edgeCount(edgeCount < 1 ? 1 : edgeCount) {
    const double cover = g_RebarDrawDefaults.CoverThickness;
    m_covers.assign(m_edgeCount, cover);
    m_working = m_covers;
    m_cover = cover;
    m_startDistance = m_endDistance = cover;
}

void CRebarCoverDialog::SetEdgeValues(const double* covers, double startDistance, double endDistance) {
    if (covers) m_working.assign(covers, covers + m_edgeCount);
    m_cover = m_working[0];
    m_startDistance = startDistance;
    m_endDistance = endDistance;
}

void CRebarCoverDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1147, m_cover);
    DDX_Text(dx, 1161, m_startDistance);
    DDX_Text(dx, 1167, m_endDistance);
}

BOOL CRebarCoverDialog::OnInitDialog() {
    ModuleResourceScope resources;
    m_showing = true;  // the first transfer into the controls is not a cover typed
    CDialog::OnInitDialog();
    m_showing = false;
    GetDlgItem(1224)->EnableWindow(FALSE);
    if (m_edgeCount == 1) GetDlgItem(1222)->EnableWindow(FALSE);
    ShowEdge();
    return TRUE;
}

void CRebarCoverDialog::ShowEdge() {
    CString label;
    label.Format("第%d条边", m_edge);
    SetDlgItemText(1223, label);
    m_cover = m_working[m_edge - 1];
    m_showing = true;  // the field shown is not a cover typed
    UpdateData(FALSE);
    m_showing = false;
}

void CRebarCoverDialog::OnCoverChanged() {
    if (m_showing || !UpdateData(TRUE)) return;
    m_working[m_edge - 1] = m_cover;
}

void CRebarCoverDialog::OnNextEdge() {
    if (!UpdateData(TRUE) || m_edge >= m_edgeCount) return;
    ++m_edge;
    ShowEdge();
    GetDlgItem(1224)->EnableWindow(m_edge > 1);
    if (m_edge == m_edgeCount) GetDlgItem(1222)->EnableWindow(FALSE);
}

void CRebarCoverDialog::OnPreviousEdge() {
    if (!UpdateData(TRUE) || m_edge <= 1) return;
    --m_edge;
    ShowEdge();
    GetDlgItem(1222)->EnableWindow(m_edge < m_edgeCount);
    if (m_edge == 1) GetDlgItem(1224)->EnableWindow(FALSE);
}

void CRebarCoverDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_working[m_edge - 1] = m_cover;
    m_covers = m_working;
    EndDialog(IDOK);
}
