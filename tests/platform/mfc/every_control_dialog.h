// A dialog holding every kind of control (template 9001 of the test resources), its answers kept in
// members by dialog data exchange: what the dialog tests answer, from a script or a terminal.
#pragma once
#include <vector>
#include "platform/mfc/afxwin.h"

class EveryControlDialog : public CDialog {
public:
    EveryControlDialog() : CDialog(9001) {}
    double width = 1.5;
    int count = 3;
    CString name = "old";
    int check = 0;
    int side = 0;
    CString style;
    CString typed;
    int listIndex = -1;
    std::vector<int> rows;
    int spin = 2;
    CString notes;
    int clicks = 0;
    int styleChanges = 0;
    CListCtrl list;
    CSpinButtonCtrl spinner;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 1001, width);
        DDX_Text(dx, 1002, count);
        DDX_Text(dx, 1003, name);
        DDX_Check(dx, 1004, check);
        DDX_Radio(dx, 1005, side);
        DDX_CBString(dx, 1007, style);
        DDX_CBString(dx, 1008, typed);
        DDX_LBIndex(dx, 1009, listIndex);
        DDX_Control(dx, 1010, list);
        DDX_Control(dx, 1011, spinner);
        DDX_Text(dx, 1012, spin);
        DDX_Text(dx, 1013, notes);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        list.InsertColumn(0, "图名", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "图形文件名", LVCFMT_LEFT, 60);
        for (const char* row : {"桥型布置图", "上构一般构造图", "下构一般构造图"}) {
            int i = list.InsertItem(list.GetItemCount(), row);
            list.SetItemText(i, 1, "Draw1");
        }
        spinner.SetBuddy(GetDlgItem(1012));
        spinner.SetRange(2, 32767);
        return TRUE;
    }
    void OnOK() override {
        if (!UpdateData(TRUE)) return;
        rows.clear();
        for (POSITION p = list.GetFirstSelectedItemPosition(); p;) rows.push_back(list.GetNextSelectedItem(p));
        EndDialog(IDOK);
    }
    afx_msg void OnBrowse() { ++clicks; }
    afx_msg void OnStyleChange() { ++styleChanges; }
    DECLARE_MESSAGE_MAP()
};
