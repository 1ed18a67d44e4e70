// BASIS_MESSAGE and "钢筋基本信息" (template 1062): the drawing's rebar store as a grid, one bar a row
// (number, kind, grade, diameter, length, count). The engineer edits cells, chooses kind and grade
// from lists shown over their cells, adds and deletes rows (the grid's context menu 1022) and uses
// the clipboard; OK, once confirmed, rewrites the store from the grid and, as the two check boxes
// say, redraws the rebar schedule and the detail labels.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/mfc/vcf11.h"
#include "project/drawing_parameters.h"

void BASIS_MESSAGE();

class CRebarTableDialog : public CDialog {
public:
    // The schedule is redrawn in the style of the command that opened the dialog.
    explicit CRebarTableDialog(const DrawingParameters& style, CWnd* parent = nullptr);

    int m_modified = 0;
    int m_refreshSchedule = 1;
    int m_refreshLabels = 1;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnGridSelChange(NMHDR* header, LRESULT* result);
    afx_msg void OnGridStartEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridDblClick(NMHDR* header, LRESULT* result);
    afx_msg void OnGridRClick(NMHDR* header, LRESULT* result);
    afx_msg void OnCountChanged();
    afx_msg void OnUndo();
    afx_msg void OnCut();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnAddRow();
    afx_msg void OnDeleteRow();
    afx_msg void OnScheduleCheck();
    afx_msg void OnLabelsCheck();

private:
    void ShowRowCount();

    DrawingParameters m_style;
    CVCF11 m_grid;
    CSpinButtonCtrl m_spin;
    bool m_listShown = false;
    bool m_showing = false;
};
