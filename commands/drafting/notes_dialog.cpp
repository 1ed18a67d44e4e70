// The notes editor. The lines of the box are the lines the user typed (the box does not wrap), so
// the notes keep their line breaks as paragraphs.
#include "commands/drafting/notes_dialog.h"

#include <cstdio>
#include "drafting/notes_block.h"
#include "platform/mfc/menu.h"
#include "project/module_resources.h"

namespace {

constexpr UINT kEditBox = 1110;
constexpr UINT kToolBar = 1008;
constexpr UINT kEditMenu = 1010;
// The edit menu's items.
constexpr UINT kMenuUndo = 1308, kMenuCut = 1310, kMenuCopy = 1312, kMenuPaste = 1314;
// The tool bar's buttons.
constexpr UINT kBarCut = 57635, kBarCopy = 57634, kBarPaste = 57637, kBarUndo = 57643, kBarSelectAll = 1355;

}  // namespace

// The ids are repeated here as plain numbers, so a change to a constant above must be made here
// too. The range also takes in 1309, 1311 and 1313, which OnEditMenuCommand ignores.
BEGIN_MESSAGE_MAP(CNotesDialog, CDynaSizingDialog)
    ON_NOTIFY(EN_MSGFILTER, 1110, OnEditMessage)
    ON_COMMAND_RANGE(1308, 1314, OnEditMenuCommand)
    ON_COMMAND(57635, OnCut)
    ON_COMMAND(57634, OnCopy)
    ON_COMMAND(57637, OnPaste)
    ON_COMMAND(57643, OnUndo)
    ON_COMMAND(1355, OnSelectAll)
END_MESSAGE_MAP()

CNotesDialog::CNotesDialog(const char* text, CWnd* parent) : CDynaSizingDialog(1017, parent) {
    // The base constructor has already run by now, so this scope covers only the loading of the
    // text; the callers hold their own around DoModal.
    ModuleResourceScope resources;
    m_text = LoadNotesText(text ? text : "").c_str();
}

// Holds text only after OnOK has filled m_lines; following a cancel it joins an empty list.
std::string CNotesDialog::Contents() const { return JoinNotesParagraphs(m_lines); }

void CNotesDialog::DoDataExchange(CDataExchange* dx) {
    CDynaSizingDialog::DoDataExchange(dx);
    DDX_Control(dx, IDCANCEL, m_cancel);
    DDX_Control(dx, IDOK, m_ok);
    DDX_Control(dx, kEditBox, m_edit);
}

BOOL CNotesDialog::OnInitDialog() {
    InitDynaSizing(10);
    AnchorControl(&m_ok, 2, 2);
    AnchorControl(&m_cancel, 2, 2);
    AnchorControl(&m_edit, 1, 1);
    RestoreWindowPlacement(kDynaSizingSection, false);

    // Bold and italic are in the mask but not in the effects, which turns them off. The height is
    // in twips, twentieths of a point, so 180 gives 9 point type.
    CHARFORMAT format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_CHARSET;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = 180;
    format.bCharSet = GB2312_CHARSET;
    std::snprintf(format.szFaceName, sizeof(format.szFaceName), "%s", "宋体");
    m_edit.SetDefaultCharFormat(format);
    // A rich edit control reports mouse messages through EN_MSGFILTER only with this flag set;
    // without it a right click would not reach OnEditMessage. The flags already set are kept.
    m_edit.SetEventMask(m_edit.GetEventMask() | ENM_MOUSEEVENTS);
    m_edit.SetWindowText(m_text.IsEmpty() ? kDefaultNotesText : static_cast<LPCTSTR>(m_text));

    ModuleResourceScope resources;
    m_toolBar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS, CRect(0, 0, 0, 0), this, kToolBar);
    m_toolBar.LoadToolBarResource(kToolBar);
    m_toolBar.AutoSize();
    return TRUE;
}

// Reads the whole text by selecting it, then appends its lines to m_lines.
void CNotesDialog::CollectNoteLines() {
    m_edit.SetSel(0, -1);
    CString text = m_edit.GetSelText();
    for (std::string& line : CollectNotesLines(static_cast<LPCTSTR>(text))) m_lines.push_back(std::move(line));
}

void CNotesDialog::OnOK() {
    // The lines must be copied before the dialog closes, because Contents is read after DoModal,
    // when the edit box is gone.
    CollectNoteLines();
    SavePlacementAndClose();
}

void CNotesDialog::OnEditMessage(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* filter = reinterpret_cast<const MSGFILTER*>(header);
    if (filter->msg != WM_RBUTTONUP) return;
    ModuleResourceScope resources;
    CMenu menu;
    if (!menu.LoadMenu(kEditMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    long start = 0, end = 0;
    m_edit.GetSel(start, end);
    // A bare caret has equal ends, say 5 and 5, and greys Cut and Copy.
    const UINT selection = start != end ? MF_ENABLED : MF_GRAYED;
    popup->EnableMenuItem(kMenuCut, MF_BYCOMMAND | selection);
    popup->EnableMenuItem(kMenuCopy, MF_BYCOMMAND | selection);
    popup->EnableMenuItem(kMenuPaste, MF_BYCOMMAND | (m_edit.CanPaste() ? MF_ENABLED : MF_GRAYED));
    POINT at{0, 0};
    ::GetCursorPos(&at);
    // TPM_RETURNCMD makes the menu return the chosen id instead of sending it, so it is sent on
    // here: 1312 goes through the command range to Copy. Zero means the menu was dismissed.
    const int id = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, this);
    if (id) SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CNotesDialog::OnEditMenuCommand(UINT id) {
    CWaitCursor wait;
    switch (id) {
        case kMenuUndo:
            if (m_edit.CanUndo()) m_edit.Undo();
            break;
        case kMenuCut: m_edit.Cut(); break;
        case kMenuCopy: m_edit.Copy(); break;
        case kMenuPaste: m_edit.Paste(); break;
        default: break;
    }
}

void CNotesDialog::OnCut() { m_edit.Cut(); }
void CNotesDialog::OnCopy() { m_edit.Copy(); }
void CNotesDialog::OnPaste() { m_edit.Paste(); }
void CNotesDialog::OnUndo() {
    if (m_edit.CanUndo()) m_edit.Undo();
}
void CNotesDialog::OnSelectAll() { m_edit.SetSel(0, -1); }
