/*
 * Lets the user edit the covers of a placed bar edge by edge and rebuilds its polyline from them.
 * The command reads the placement record from the picked bar and hands the open bar to a
 * heap-allocated dialog. Typed covers collect in a working copy while the user steps between
 * edges; OK commits them, moves the vertices and then writes the records from the moved points.
 * However the dialog ends, the bar must be closed, the highlight erased and the shared dialog
 * pointer cleared.
 */
#include "rebartools/cover_editing.h"

#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/acad_frame.h"
#include "platform/ed/print.h"
#include "platform/mfc/ddx.h"
#include "platform/win/main_window.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "project/host_commands.h"
#include "project/module_resources.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/schedule.h"
#include "rebartools/bar_placement.h"
#include "rebartools/edge_bar_geometry.h"
#include "rebartools/rebartools_state.h"
#include "rebartools/steel_setting.h"

namespace {

constexpr Adesk::UInt16 kRed = 1;

// Returns a reference to the shared pointer, so the same call reads, sets and clears it.
CRebarCoverEditDialog*& OpenDialog() { return RebarTools().coverEditDialog; }

// The number of the placed bar the object is, from its group; "" when it is in none.
std::string BarNumberOf(AcDbObjectId id) {
    ads_name name;
    if (acdbGetAdsName(name, id) != Acad::eOk) return "";
    return PlacedBarNumber(EntityGroup(name));
}

}  // namespace

BEGIN_MESSAGE_MAP(CRebarCoverEditDialog, CDialog)
    ON_EN_CHANGE(1147, OnCoverChanged)
    ON_BN_CLICKED(1222, OnNextEdge)
    ON_BN_CLICKED(1224, OnPreviousEdge)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
END_MESSAGE_MAP()

CRebarCoverEditDialog::CRebarCoverEditDialog(AcDbObject* bar, const std::string& number, int n, int detailFlag,
                                             const AcGePoint3d startReference[2], const AcGePoint3d endReference[2],
                                             double startDistance, double endDistance, const double* covers,
                                             const AcGePoint3d* A, const AcGePoint3d* B, double lineWidth,
                                             CWnd* parent)
    : CDialog(1081, parent), m_bar(bar), m_number(number), m_n(n), m_detailFlag(detailFlag),
      m_startReference{startReference[0], startReference[1]}, m_endReference{endReference[0], endReference[1]},
      m_startDistance(startDistance), m_endDistance(endDistance), m_covers(covers, covers + (n > 1 ? n - 1 : 0)),
      m_working(m_covers), m_A(A, A + n), m_B(B, B + n), m_lineWidth(lineWidth) {
    // The first edge shows red.
    auto* highlight = new AcDbPolyline(2);
    // Needs at least two points; CHANGE_COVER turns away records with fewer before it builds the
    // dialog.
    highlight->addVertexAt(0, AcGePoint2d(m_A[0].x, m_A[0].y));
    highlight->addVertexAt(1, AcGePoint2d(m_A[1].x, m_A[1].y));
    highlight->setColorIndex(kRed);
    highlight->setConstantWidth(m_lineWidth > 0 ? m_lineWidth : 0);
    AppendToModelSpace(m_highlight, highlight);
    SendCommandToAcad("");
}

BOOL CRebarCoverEditDialog::Create(CWnd* parent) { return CDialog::Create(1081, parent); }

void CRebarCoverEditDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, 1147, m_cover);
    // The two end distances belong to the whole bar and are exchanged directly with their members;
    // only the cover field changes meaning with the edge.
    DDX_Text(dx, 1161, m_startDistance);
    DDX_Text(dx, 1167, m_endDistance);
}

BOOL CRebarCoverEditDialog::OnInitDialog() {
    ModuleResourceScope resources;
    // Filling the cover field raises its change notification, and this flag makes OnCoverChanged
    // ignore text the dialog wrote itself.
    m_showing = true;
    m_cover = m_working[0];
    CDialog::OnInitDialog();
    m_showing = false;
    GetDlgItem(1224)->EnableWindow(FALSE);
    // A bar of n points has n - 1 edges, so a two-point bar has no next edge to step to.
    if (m_n - 1 <= 1) GetDlgItem(1222)->EnableWindow(FALSE);
    ShowEdge();
    return TRUE;
}

void CRebarCoverEditDialog::ShowEdge() {
    CString label;
    label.Format("第%d条边", m_edge);
    SetDlgItemText(1223, label);
    // Edges count from 1 and covers from 0: edge 2 takes m_working[1] and runs from m_A[1] to
    // m_A[2].
    m_cover = m_working[m_edge - 1];
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

void CRebarCoverEditDialog::OnCoverChanged() {
    // Text that does not convert to a number leaves the working cover as it was.
    if (m_showing || !UpdateData(TRUE)) return;
    m_working[m_edge - 1] = m_cover;
}

void CRebarCoverEditDialog::StepTo(int edge) {
    const int edges = m_n - 1;
    if (edge < 1 || edge > edges) return;
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !UpdateData(TRUE)) return;
    // The field still belongs to the old edge here, so its value must be stored before m_edge
    // moves on; otherwise it would land on the new edge.
    m_working[m_edge - 1] = m_cover;
    m_edge = edge;
    ShowEdge();
    GetDlgItem(1224)->EnableWindow(m_edge > 1);
    GetDlgItem(1222)->EnableWindow(m_edge < edges);
    // The one highlight polyline is moved rather than drawn anew. It follows m_A, which changes
    // only on OK, so it marks the edge as last built and not at the cover being typed.
    if (OpenedObject<AcDbPolyline> highlight(m_highlight, AcDb::kForWrite); highlight) {
        highlight->setPointAt(0, AcGePoint2d(m_A[m_edge - 1].x, m_A[m_edge - 1].y));
        highlight->setPointAt(1, AcGePoint2d(m_A[m_edge].x, m_A[m_edge].y));
    }
    SendCommandToAcad("");
}

void CRebarCoverEditDialog::OnNextEdge() { StepTo(m_edge + 1); }
void CRebarCoverEditDialog::OnPreviousEdge() { StepTo(m_edge - 1); }

// AutoCAD sends this message to ask whether a modeless dialog keeps the keyboard focus; TRUE stops
// it from going back to the drawing while the user types.
LRESULT CRebarCoverEditDialog::OnAcadKeepFocus(WPARAM, LPARAM) { return TRUE; }

void CRebarCoverEditDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    // Takes in the edge on display, which no step has stored yet.
    m_working[m_edge - 1] = m_cover;
    m_covers = m_working;
    // The drawing stays usable while the dialog is open, so the bar may have been erased in the
    // meantime.
    if (m_bar && !m_bar->isErased()) {
        // Updates m_A in place, so the shape, length and placement written below come from the new
        // vertices. It returns no result; a refused upgrade to write shows only in the bar's open
        // mode, which is tested next.
        RebuildPolylineWithEdgeCovers(m_bar, m_number.c_str(), m_n, m_startReference, m_endReference, &m_startDistance,
                                      &m_endDistance, m_covers.data(), m_A.data(), m_B.data());
        // The detail's shape is kept under the bar's own number; a bar without its group has none to
        // write under.
        if (m_bar->isWriteEnabled()) {
            DocumentLock lock(kLockFailedAlert);
            if (m_detailFlag == 1 && !m_number.empty()) {
                WriteRebarDetailShape(m_number.c_str(), m_n, m_A.data());
                // The bar's cut length follows its new shape, so that the schedule lists the bar drawn.
                int ordinal = 0;
                // Fetches the ordinal too, so that the bar is written back to its own entry.
                if (std::optional<RebarBar> stored = ReadRebarBar(m_number, &ordinal)) {
                    ComputeRebarLength(*stored, m_n, m_A.data());
                    WriteRebarBar(ordinal, *stored);
                    RefreshRebarSchedule(CommandContext().parameters);
                }
            }
            // Written for bars without a detail or a number as well, since the next CHANGE_COVER
            // starts from this record.
            WriteRebarPlacementSetting(m_bar, m_number.c_str(), m_n, m_detailFlag, m_startReference, m_endReference,
                                       m_startDistance, m_endDistance, m_covers.data(), m_A.data(), m_B.data());
        }
    }
    // A modeless dialog must destroy its window; the base class's OnOK would only end a modal loop
    // and hide it. PostNcDestroy then does the cleanup.
    DestroyWindow();
}

void CRebarCoverEditDialog::OnCancel() { DestroyWindow(); }

void CRebarCoverEditDialog::Release() {
    DocumentLock lock(nullptr);
    if (m_bar) m_bar->close();
    // Cleared so that a second call cannot close the bar twice.
    m_bar = nullptr;
    EraseObject(m_highlight);
    m_highlight = AcDbObjectId();
    SendCommandToAcad("");
}

void CRebarCoverEditDialog::PostNcDestroy() {
    Release();
    if (OpenDialog() == this) OpenDialog() = nullptr;
    // This is the last call the window makes on the object, which was created with new; nothing
    // may touch a member afterwards.
    delete this;
}

void RebuildPolylineWithEdgeCovers(AcDbObject* bar, const char*, int n, const AcGePoint3d startReference[2],
                                   const AcGePoint3d endReference[2], double* startDistance, double* endDistance,
                                   double* covers, AcGePoint3d* A, const AcGePoint3d* B) {
    if (!bar || n < 2) return;
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked()) return;
    // The upgrade fails while the bar is open elsewhere, for instance for another reader; the bar
    // then keeps its shape.
    if (!bar->isWriteEnabled() && bar->upgradeOpen() != Acad::eOk) {
        acutPrintf("\n 钢筋实体正被使用,不能修改!");
        return;
    }
    AcDbPolyline* polyline = AcDbPolyline::cast(bar);
    // The record and the polyline must agree in their vertex count, because the points are written
    // back index by index.
    if (!polyline || static_cast<int>(polyline->numVerts()) != n) return;
    std::vector<AcGePoint3d> a(A, A + n);
    // Works on a copy of A; B, the chain of the edges, is the fixed base from which the covers are
    // measured. Four points go with three covers.
    RebuildBarAtCovers(a, std::vector<AcGePoint3d>(B, B + n), std::vector<double>(covers, covers + n - 1),
                       startReference, endReference, *startDistance, *endDistance);
    for (int i = 0; i < n; ++i) {
        A[i] = a[i];
        polyline->setPointAt(i, AcGePoint2d(a[i].x, a[i].y));
    }
}

CRebarCoverEditDialog* OpenCoverEditDialog() { return OpenDialog(); }

void DestroyCoverEditDialog() {
    CRebarCoverEditDialog* dialog = OpenDialog();
    if (!dialog) return;
    // With a window, DestroyWindow leads to PostNcDestroy, which releases and deletes the dialog,
    // so the pointer is dead afterwards. Without one that message never comes, and the same steps
    // are done by hand.
    if (dialog->GetSafeHwnd()) dialog->DestroyWindow();
    else {
        OpenDialog() = nullptr;
        dialog->Release();
        delete dialog;
    }
}

void CHANGE_COVER() {
    SendCommandToAcad("");
    AcDbObject* bar = PickObject("\n选择钢筋实体:", AcDb::kForWrite);
    if (!bar) return;
    // The bar is held for read only while the dialog waits for input; the rebuild on OK raises it
    // to write again.
    bar->downgradeOpen();
    int n = 0;
    // The count is read first because it sizes the arrays that the full read fills.
    if (!ReadRebarPlacementCount(bar, nullptr, &n) || n < 2) {
        bar->close();
        return;
    }
    int flag = 0;
    AcGePoint3d startReference[2], endReference[2];
    double startDistance = 0, endDistance = 0;
    std::vector<double> covers(n - 1);
    std::vector<AcGePoint3d> A(n), B(n);
    const bool read = ReadRebarPlacementSetting(bar, nullptr, n, &flag, startReference, endReference, &startDistance,
                                                &endDistance, covers.data(), A.data(), B.data());
    // Up to this point the command owns the open bar, so each early return has to close it.
    if (!read || OpenDialog() || !AcDbPolyline::cast(bar)) {
        bar->close();
        return;
    }
    ModuleResourceScope resources;
    CWnd* parent = CWnd::FromHandle(adsw_acadMainWnd());
    // The dialog copies the arrays, so the local ones may go when the command returns, and it
    // takes over closing the bar.
    auto* dialog = new CRebarCoverEditDialog(bar, BarNumberOf(bar->objectId()), n, flag, startReference, endReference,
                                             startDistance, endDistance, covers.data(), A.data(), B.data(),
                                             g_RebarDrawDefaults.RebarLineWidth, parent);
    OpenDialog() = dialog;
    // Only a dialog left without a window is deleted here; one with a window deletes itself.
    if (!dialog->Create(parent) && !dialog->GetSafeHwnd()) {
        OpenDialog() = nullptr;
        dialog->Release();
        delete dialog;
    }
}
