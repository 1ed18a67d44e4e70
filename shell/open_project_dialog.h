// The dialog "打开项目文件" (template 1007) of LoadDB: the recent projects of "Corvane.ini" and an
// entry to look for a file that is not listed.
#pragma once
#include "platform/mfc/afxwin.h"

class COpenProjectDialog : public CDialog {
public:
    explicit COpenProjectDialog(CWnd* parent = nullptr);
    CListBox m_List;
    // The chosen entry, after OK.
    CString m_Chosen;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// The first entry of the list: choosing it asks for the file.
inline constexpr const char* kUnlistedProjectEntry = "表中未列出的文件...";
