// "基本信息" (template 1080), the rebar information dialog every placement command opens first: the
// bar's number, diameter, kind and grade, the covers of its edges and the distances of its ends from
// the reference edges, and, in the lower pane that "定义为大样>>" opens, what a bar defined as a
// detail records: detail style, length, count, hooks and length reduction. A number already in the
// rebar store shows that bar's values. The dialog writes nothing into the drawing; after OK the
// command reads the bar, the covers and whether the pane is open (the bar is then recorded).
#pragma once
#include <vector>
#include "platform/mfc/afxwin.h"
#include "rebar/bar.h"

class CRebarInfoDialog : public CDialog {
public:
    explicit CRebarInfoDialog(CWnd* parent = nullptr);
    // k edges (at least 1), each with the drawing's default cover.
    void SetEdgeCount(int k);

    // Set before DoModal: the number (the next free one), the detail style, the pane (0 closed).
    CString m_number;
    int m_detailStyle = 1;
    int m_detailPane = 0;

    // Read after OK.
    int m_edgeCount = 1;
    std::vector<double> m_covers;
    double m_startDistance = 0;
    double m_endDistance = 0;
    int m_newNumber = 1;  // the number has no bar in the store
    RebarBar m_bar;

    // The transfer fields of the controls.
    int m_diameter = 12;
    double m_length = 0;
    long m_count = 1;
    int m_kindIndex = 1;       // 光圆钢筋, 螺纹钢筋
    int m_gradeIndex = 1;      // Ⅰ级 to Ⅴ级钢筋
    int m_startHookIndex = 3;  // 90°, 135°, 180°, 不带弯钩
    int m_endHookIndex = 3;
    int m_reductionIndex = 1;  // 不折减, 折减

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnNumberChanged();
    afx_msg void OnDefineDetail();
    afx_msg void OnEdgeCovers();

private:
    // Shows the stored bar of the number, or a new bar's defaults (specialStirrup: the rectangular
    // stirrup's 10 mm plain Ⅰ级 bar); the caption says which. True when the number has a bar.
    bool ShowNumber(bool specialStirrup);
    void ShowFields();
    // Sizes the dialog with or without its lower pane and enables only the controls it shows.
    void ShowDetailPane();

    bool m_showing = false;
};
