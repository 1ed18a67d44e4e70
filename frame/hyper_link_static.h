// A static text that behaves as a hyperlink: link colours, hover highlight, a tooltip with the
// target, the hand cursor, and a click that opens the target.
#pragma once
#include "platform/mfc/afxwin.h"

class CHyperLinkStatic : public CStatic {
public:
    CHyperLinkStatic();
    ~CHyperLinkStatic() override;
    void SetURL(const CString& target);
    CString GetURL() const { return m_target; }
    void SetUnderline(bool underline);
    void SetVisited(bool visited);
    bool GetVisited() const { return m_visited; }
    // The text colour the link is drawn in now.
    COLORREF CurrentColor() const;
    // Opens the target; the result of the shell (above 32 is success).
    virtual HINSTANCE GotoURL(const CString& target, int showCommand);
    // "Unable to open hyperlink:" and the reason of the code.
    static CString ErrorText(int code);
    void PreSubclassWindow();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    COLORREF m_linkColor = RGB(0, 0, 238);
    COLORREF m_visitedColor = RGB(85, 26, 139);
    COLORREF m_hoverColor;
    bool m_over = false;
    bool m_visited = false;
    bool m_underline = true;
    bool m_fitToText = true;
    CString m_target;
    CFont m_linkFont;
    HCURSOR m_linkCursor = nullptr;
    CToolTipCtrl m_tip;

protected:
    DECLARE_MESSAGE_MAP()
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg void OnClicked();
    void BuildLinkFont();
    void FitToText();
};
