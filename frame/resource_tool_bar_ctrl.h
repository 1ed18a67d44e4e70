// A tool-bar control that builds itself from an RT_TOOLBAR resource of the module and answers its
// own tool-tip requests with the part after the line end of each button's string.
#pragma once
#include "platform/mfc/afxwin.h"

class CResourceToolBarCtrl : public CToolBarCtrl {
public:
    ~CResourceToolBarCtrl() override = default;
    BOOL LoadToolBarResource(UINT id);
    BOOL ReplaceToolBarButtons(const int* ids, int count);

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnToolTipNeedText(NMHDR* header, LRESULT* result);
};
