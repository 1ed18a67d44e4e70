// CDialog on numbered templates (resources/dialogs). DoModal makes the dialog from its template,
// runs OnInitDialog, then takes the person's answers from the input stream ("@dialog" lines, see
// DIALOG_INPUT.md) until OK or Cancel ends it through the dialog's own handlers; a dialog left
// open (a refused OK) takes the next answer, and with no answer it presses its default button
// (then Cancel, should that not close it either). At a terminal it shows itself as a text form and
// waits for the person instead (dialog_form.h); once the person ended the input there (Ctrl+D) it
// is cancelled. Modeless dialogs (Create) receive messages and
// answers (answerDialog) without a loop of their own.
#pragma once
#include <string>
#include "platform/mfc/wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(LPCTSTR templateName, CWnd* parent = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    void SetDefID(UINT id);
    DWORD GetDefID();
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const {}
    void PrevDlgCtrl() const {}
    void MapDialogRect(LPRECT rect) const;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    UINT m_nIDHelp = 0;
    UINT m_nIDTemplate = 0;
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

    // Whether the modal loop has ended, and with what; whether the dialog runs modal (DoModal) or
    // modeless (Create).
    bool ended() const { return m_ended; }
    int result() const { return m_result; }
    bool isModal() const { return m_modal; }

protected:
    DECLARE_MESSAGE_MAP()
    // Makes the window and its controls from the template; false (with a message) when the
    // template is missing.
    bool createFromTemplate(CWnd* parent, bool modal);

    bool m_ended = false;
    int m_result = IDCANCEL;
    bool m_modal = false;
};

namespace mfc {
// Applies one answer line ("@dialog ..." or its words alone) to an open dialog: the actions a
// person takes, each with its notifications. Returns "" when applied, else what was wrong; the
// caller cancels the dialog then.
std::string answerDialog(HWND dialog, const std::string& answer);
// Loads a resource script of the caller's own (tests keep their templates beside them).
bool loadResourceScript(const std::string& utf8Path);
}  // namespace mfc
