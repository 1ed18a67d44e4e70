// Report and its dialog "项目报告 [path]" (1072): a read-only summary of the open project, drawing
// and writing nothing. Six check boxes choose what it shows: the general information (项目名称,
// 起止地名, 总体结构, 桥跨组成 as blocks of the edit 1264, each after an empty line), the
// superstructure's segments (上部结构, list 1265) and the piers and abutments (下部结构, list 1266).
// The dialog opens collapsed at the separator 1263 (the options, the other half's project when the
// bridge has two separate halves, 关闭 and 显示>>); 显示>> shows and fills the three views, <<恢复
// folds them away again. A table without rows leaves its lines or list empty; a table that cannot be
// read leaves its view as it was. Without an open project Report says so and shows nothing.
#pragma once
#include <vector>
#include "platform/dao/dao.h"
#include "platform/mfc/afxwin.h"

class CProjectReportDialog : public CDialog {
public:
    CProjectReportDialog(CDaoDatabase* project, CDaoDatabase* otherHalf, CWnd* parent = nullptr);

    int showProjectName = 1;
    int showPlaceNames = 1;
    int showOverallStructure = 1;
    int showSpanComposition = 1;
    int showSuperstructure = 1;
    int showSubstructure = 1;
    CString otherHalfName;

    // The general information as the edit shows it: its lines, each ended by "\r\n".
    CString GeneralInformation() const;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnShowViews();
    afx_msg void OnGeneralOption();
    afx_msg void OnSuperstructureOption();
    afx_msg void OnSubstructureOption();

private:
    void ShowExpanded(bool expanded);
    void FillGeneralInformation();
    void FillSuperstructure();
    void FillSubstructure();

    CDaoDatabase* m_project;
    CDaoDatabase* m_otherHalf;
    CEdit m_general;
    CListCtrl m_superstructure;
    CListCtrl m_substructure;
};

void Report();
