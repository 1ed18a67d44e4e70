// The notes editor (撰写附注): a resizable dialog with one multiline rich-edit box, an editing tool
// bar and a right-click edit menu. It shows a notes text by the notes text rules (every "\P" a line
// break, the default notes text for an empty one) and, on OK, collects the lines of the box.
#pragma once
#include <string>
#include <vector>
#include "frame/dyna_sizing_dialog.h"
#include "frame/resource_tool_bar_ctrl.h"
#include "platform/mfc/afxwin.h"

class CNotesDialog : public CDynaSizingDialog {
public:
    CNotesDialog(const char* text, CWnd* parent = nullptr);

    // The lines of the box, filled by OK.
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The lines as multiline-text contents.
    std::string Contents() const;
    // Appends the lines of the whole box to the collected lines.
    void CollectNoteLines();

    CString m_text;
    std::vector<std::string> m_lines;
    CButton m_ok;
    CButton m_cancel;
    CRichEditCtrl m_edit;
    CResourceToolBarCtrl m_toolBar;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()
    afx_msg void OnEditMessage(NMHDR* header, LRESULT* result);
    afx_msg void OnEditMenuCommand(UINT id);
    afx_msg void OnCut();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnUndo();
    afx_msg void OnSelectAll();
};
