// The docked menu bar: a dialog bar at the top of the host's frame whose window carries the menu
// (1037 with a project recorded, 1039 without). SetDlgBar creates and docks it (and the menu
// window, when none exists), CloseDlgBar removes it and ChangeDlgBar swaps its menu. Its commands
// go to the menu window current at the time; the bar itself only greys the drawing-family popups
// and ticks the window-style and tool-bar items.
#pragma once
#include <string>
#include "platform/mfc/afxwin.h"

class CMenuDialogBar : public CDialogBar {
public:
    ~CMenuDialogBar() override = default;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnInitBarMenu(CMenu* menu);
    afx_msg void OnInitBarMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu);
};

// A hidden 1 x 1 child of the frame, made and destroyed with the bar.
class CDialogBarHandlerWnd : public CWnd {
public:
    ~CDialogBarHandlerWnd() override = default;
};

// The two owned slots; whoever clears a slot deletes its object first.
struct DialogBarHolder {
    ~DialogBarHolder();
    void Clear();
    CDialogBarHandlerWnd* handler = nullptr;
    CMenuDialogBar* bar = nullptr;
};
extern DialogBarHolder& g_DialogBarHolder;  // a member of the library's state object (frame_state.h)

void SetDlgBar();
void CloseDlgBar();
void ChangeDlgBar();

// The positions of the top-level menu that the drawing type enables and greys (positions 2 to 6
// are the five drawing families); both empty for a type that is not one of them.
struct FamilyRule {
    int enabled = -1;
    int grayed[4] = {-1, -1, -1, -1};
};
FamilyRule DrawingFamilyRule(const CString& drawingType);
// What a person who chooses the greyed family menu at `position` (2 to 6) is told to do first while
// the drawing type is `drawingType`: choose that family with DrawObj.
std::string FamilyGreyedReason(const CString& drawingType, int position);
