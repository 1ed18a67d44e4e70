// "设置钢筋保护层厚度" (template 1084): the cover of each edge of a bar placed along edges, shown one
// edge at a time ("上一条边<<", "下一条边>>"), and the distances of the bar's ends from their
// reference edges. OK takes every edge's cover; Cancel keeps the values given.
#pragma once
#include <vector>
#include "platform/mfc/afxwin.h"

class CRebarCoverDialog : public CDialog {
public:
    // n edges (at least 1), each with the drawing's default cover.
    explicit CRebarCoverDialog(int edgeCount, CWnd* parent = nullptr);
    // The covers to show (null keeps the defaults; otherwise n values) and the two distances.
    void SetEdgeValues(const double* covers, double startDistance, double endDistance);

    std::vector<double> m_covers;  // the result, after OK
    double m_startDistance = 0;
    double m_endDistance = 0;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnCoverChanged();
    afx_msg void OnNextEdge();
    afx_msg void OnPreviousEdge();

private:
    // Shows edge m_edge: its label and its working cover.
    void ShowEdge();

    int m_edgeCount;
    std::vector<double> m_working;
    int m_edge = 1;
    double m_cover = 0;
    bool m_showing = false;
};
