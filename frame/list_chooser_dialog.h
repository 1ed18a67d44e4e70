// A titled list of texts the calling command builds (piers, pile caps, girders ...), of which the
// user picks one; the caller parses the chosen text back.
#pragma once
#include "platform/mfc/afxwin.h"

class CListChooserDialog : public CDialog {
public:
    // The items are copied at once: the caller's array may change or go afterwards.
    CListChooserDialog(const CString& title, const CStringArray* items, CWnd* parent = nullptr);
    ~CListChooserDialog() override = default;
    CString m_chosen;  // after IDOK: the selected line ("" when the list was empty)
    CString m_title;
    CStringArray m_items;
    CListBox m_list;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
