/*
 * Runs a modeless calculator with two independent halves: choosing a diameter or grade looks up a
 * specification row, and editing a spiral box recomputes the length. Both halves go through the
 * same data exchange, and m_showing stops the dialog's own writes from being taken as input. The
 * shared tool state holds the one open instance; destroying the window clears that pointer and
 * deletes the object.
 */
#include "rebartools/rebar_calculator_dialog.h"

#include <cmath>
#include <cstdlib>
#include "draw/rebar_data_table.h"
#include "platform/ed/acad_frame.h"
#include "platform/mfc/ddx.h"
#include "platform/win/main_window.h"
#include "project/module_resources.h"
#include "rebartools/rebartools_state.h"

namespace {

constexpr int kDiameterList = 1112, kGradeList = 1116;
constexpr int kSpiralBoxes[] = {1129, 1132, 1170, 1135};  // B, d, D1, D2

}  // namespace

// Unrolls each turn into a right triangle with the pitch and the circumference as legs; 9.8696 is
// pi squared. B / d counts the turns, and one more circumference is added at the end. With B =
// 1000, d = 100, D1 = 190 and D2 = 210, Dm is 200, ten turns of 636.23 give 6362.3, and adding
// 628.3 gives about 6990.6.
double SpiralBarLength(double B, double d, double D1, double D2) {
    const double pi = 3.14159265359;
    const double Dm = (D1 + D2) / 2;
    return (B / d) * std::sqrt(d * d + 9.869604401090658 * Dm * Dm) + pi * Dm;
}

BEGIN_MESSAGE_MAP(CRebarCalculatorDialog, CDialog)
    ON_WM_CLOSE()
    ON_CBN_SELCHANGE(kDiameterList, OnBarChanged)
    ON_CBN_SELCHANGE(kGradeList, OnBarChanged)
    ON_EN_CHANGE(1129, OnSpiralChanged)
    ON_EN_CHANGE(1132, OnSpiralChanged)
    ON_EN_CHANGE(1170, OnSpiralChanged)
    ON_EN_CHANGE(1135, OnSpiralChanged)
    ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
END_MESSAGE_MAP()

CRebarCalculatorDialog::CRebarCalculatorDialog(CWnd* parent) : CDialog(1023, parent) {}

BOOL CRebarCalculatorDialog::Create(CWnd* parent) { return CDialog::Create(1023, parent); }

void CRebarCalculatorDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, 1129, m_B);
    DDX_Text(dx, 1132, m_pitch);
    DDX_Text(dx, 1101, m_inner);
    DDX_Text(dx, 1103, m_outer);
    DDX_Text(dx, 1106, m_unitWeight);
    DDX_Text(dx, 1168, m_hook90);
    DDX_Text(dx, 1172, m_hook135);
    DDX_Text(dx, 1246, m_hook180);
    DDX_Text(dx, 1248, m_bend45);
    DDX_Text(dx, 1126, m_bend90);
    DDX_Text(dx, 1170, m_D1);
    DDX_Text(dx, 1135, m_D2);
    DDX_Text(dx, 1139, m_L);
}

BOOL CRebarCalculatorDialog::OnInitDialog() {
    // Set before the base call, whose first transfer fills the edit boxes and so raises EN_CHANGE.
    m_showing = true;
    CDialog::OnInitDialog();
    SendDlgItemMessage(kDiameterList, CB_SETCURSEL, 0);
    SendDlgItemMessage(kGradeList, CB_SETCURSEL, 0);
    m_showing = false;
    return TRUE;
}

void CRebarCalculatorDialog::OnBarChanged() {
    if (m_showing) return;
    const int grade = static_cast<int>(SendDlgItemMessage(kGradeList, CB_GETCURSEL));
    // CB_GETCURSEL gives -1 when nothing is selected, and the lookup needs a grade.
    if (grade < 0) return;
    CString text;
    const int at = static_cast<int>(SendDlgItemMessage(kDiameterList, CB_GETCURSEL));
    if (at >= 0) {
        char buffer[32] = {};
        SendDlgItemMessage(kDiameterList, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(buffer));
        text = buffer;
    }
    // strtod reads the leading number of the list text and yields 0 for an empty one.
    const RebarSpecRow& row = FindRebarSpec(std::strtod(text, nullptr), grade);
    m_inner = row.innerDiameter;
    m_outer = row.outerDiameter;
    m_unitWeight = row.unitWeight;
    m_hook90 = row.hook90;
    m_hook135 = row.hook135;
    m_hook180 = row.hook180;
    m_bend45 = row.bend45;
    m_bend90 = row.bend90;
    // The transfer rewrites the spiral boxes too; without the flag each write would start
    // OnSpiralChanged.
    m_showing = true;
    UpdateData(FALSE);
    m_showing = false;
}

void CRebarCalculatorDialog::OnSpiralChanged() {
    if (m_showing) return;
    for (int id : kSpiralBoxes) {
        CString text;
        GetDlgItemText(id, text);
        // A box being retyped can be empty for a moment; waiting avoids reading a half-entered
        // set.
        if (text.IsEmpty()) return;
    }
    m_showing = true;
    const bool read = UpdateData(TRUE);
    // The pitch divides in SpiralBarLength, so at 0 the last length stays shown.
    if (read && m_pitch != 0) {
        const double L = SpiralBarLength(m_B, m_pitch, m_D1, m_D2);
        if (std::isfinite(L)) {
            m_L = L;
            UpdateData(FALSE);
        }
    }
    m_showing = false;
}

// Answering TRUE keeps the keyboard focus in this modeless window instead of letting AutoCAD take
// it back.
LRESULT CRebarCalculatorDialog::OnAcadKeepFocus(WPARAM, LPARAM) { return TRUE; }

// "关闭" and the close box both end the window.
void CRebarCalculatorDialog::OnCancel() { OnClose(); }
// A modeless dialog is ended by destroying its window, not by EndDialog; PostNcDestroy then frees
// the object.
void CRebarCalculatorDialog::OnClose() { DestroyWindow(); }

void CRebarCalculatorDialog::PostNcDestroy() {
    // DestroyRebarCalculator has already cleared the pointer when it gets here, hence the
    // comparison.
    if (RebarTools().calculator == this) RebarTools().calculator = nullptr;
    delete this;
}

CRebarCalculatorDialog* OpenRebarCalculator() { return RebarTools().calculator; }

void StlCal() {
    // A second call leaves the open calculator as it is.
    if (RebarTools().calculator) return;
    ModuleResourceScope resources;
    CWnd* parent = CWnd::FromHandle(adsw_acadMainWnd());
    auto* calculator = new CRebarCalculatorDialog(parent);
    RebarTools().calculator = calculator;
    if (!calculator->Create(parent)) {
        RebarTools().calculator = nullptr;
        if (!calculator->GetSafeHwnd()) delete calculator;
    }
}

void DestroyRebarCalculator() {
    CRebarCalculatorDialog* calculator = RebarTools().calculator;
    RebarTools().calculator = nullptr;
    if (!calculator) return;
    // Destroying the window deletes the object through PostNcDestroy, so an explicit delete is
    // right only when there is no window.
    if (calculator->GetSafeHwnd()) calculator->DestroyWindow();
    else delete calculator;
}
