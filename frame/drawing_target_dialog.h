// "确认绘图目标": the drawing family the next drawing belongs to.
#pragma once
#include "platform/mfc/afxwin.h"
#include "project/vocabulary.h"

class CDrawingTargetDialog : public CDialog {
public:
    explicit CDrawingTargetDialog(CWnd* parent = nullptr) : CDialog(1011, parent) {}
    CString m_family;  // after IDOK: one of the five family texts
    CListBox m_list;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};

// The five drawing families in list order.
inline constexpr const char* kDrawingFamilies[] = {kLayoutDrawingType, kSuperstructureGeneralDrawingType, kSubstructureGeneralDrawingType, kParametricRebarDrawingType,
                                                   kInteractiveRebarDrawingType};
