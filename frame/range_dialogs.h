// The drawing-range dialogs: one registered general drawing of the superstructure ("确认上部构造
// 绘图区间(一般构造图)", template 1016) or of the substructure (template 1015), chosen from the
// rows of the project's layout table [图形布置信息表] of that type. A caller may set a name filter
// ("箱梁", "T梁", "空心板"; "桥墩", "桥台") before DoModal; neither dialog writes anything. Each lists
// the project its command started with (null: none, and nothing to list).
#pragma once
#include "frame/sort_list_ctrl.h"
#include "platform/dao/dao.h"
#include "project/vocabulary.h"

class CRangeDialog : public CDialog {
public:
    CString m_chosenName;  // after IDOK: the DrawingName of the chosen row
    CString m_chosenFile;  // after IDOK: the row's file name and ".dwg"
    CRangeListCtrl m_list;
    BOOL m_showAll = FALSE;
    CString m_nameFilter;

protected:
    CRangeDialog(CDaoDatabase* project, UINT templateId, const char* type, const char* nothingSelected, CWnd* parent)
        : CDialog(templateId, parent), m_project(project), m_type(type), m_nothingSelected(nothingSelected) {}
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnShowAll();

private:
    // Lists the rows of the table (all of them, or those of the dialog's type passing the filter);
    // false when the table cannot be read.
    bool FillRows(bool allTypes, bool filtered);
    void SelectCurrentDrawing();
    CDaoDatabase* m_project;
    const char* m_type;
    const char* m_nothingSelected;
};

class CLowerRangeDialog : public CRangeDialog {
public:
    CLowerRangeDialog(CDaoDatabase* project, CWnd* parent)
        : CRangeDialog(project, 1015, kSubstructureGeneralDrawingType, "没有选择绘图目标。", parent) {}
};

class CUpperRangeDialog : public CRangeDialog {
public:
    CUpperRangeDialog(CDaoDatabase* project, CWnd* parent)
        : CRangeDialog(project, 1016, kSuperstructureGeneralDrawingType, "没有选择绘图区间。", parent) {}
};
