// The rebar calculator (钢筋计算器, template 1023): a modeless window beside the drawing that shows
// a bar's inner and outer diameter, unit weight, hook allowances and bend deductions for the chosen
// diameter and grade, and the length of a spiral bar from its length along the axis B, its pitch d
// and its two diameters D1 and D2. It changes nothing in the drawing. There is at most one; it
// owns itself and goes with its window.
#pragma once
#include "platform/mfc/afxwin.h"

class CRebarCalculatorDialog : public CDialog {
public:
    explicit CRebarCalculatorDialog(CWnd* parent = nullptr);
    BOOL Create(CWnd* parent);

    // The boxes' values.
    double m_B = 0, m_pitch = 0;
    double m_inner = 0, m_outer = 0, m_unitWeight = 0;
    double m_hook90 = 0, m_hook135 = 0, m_hook180 = 0;
    double m_bend45 = 0, m_bend90 = 0;
    double m_D1 = 0, m_D2 = 0, m_L = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    afx_msg void OnClose();
    afx_msg void OnBarChanged();
    afx_msg void OnSpiralChanged();
    afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);

private:
    bool m_showing = false;  // the boxes are being filled: their changes are not the person's
};

// The length of a spiral of axial length B, pitch d and mean diameter (D1 + D2) / 2; d is not 0.
double SpiralBarLength(double B, double d, double D1, double D2);

// The open calculator, or none; StlCal opens it (one at a time).
CRebarCalculatorDialog* OpenRebarCalculator();
void StlCal();
// Destroys an open calculator (the application unloading).
void DestroyRebarCalculator();
