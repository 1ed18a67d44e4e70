// CDialog: dialogs made from templates, the modal loop and the answers from the input stream.
#include "platform/mfc/dialog.h"
#include <cctype>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>
#include "platform/mfc/dialog_form.h"
#include "platform/input/stream.h"
#include "platform/input/window_action.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialog_form.h"
#include "platform/text/encoding.h"
#include "platform/win/grid.h"
#include "platform/win/resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}
CDialog::CDialog(LPCTSTR templateName, CWnd* parent) : m_lpszTemplateName(templateName), m_pParentWnd(parent) {
    if (IS_INTRESOURCE(templateName)) m_nIDTemplate = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName));
}

namespace {

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string upper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool isDialogLine(const std::string& t) { return input::isDialogLine(t); }

// The template a "@dialog" line names by its first word ("@dialog 1081: 1147=3 OK"): its number,
// and the line without that word. Nothing when the line names none.
std::optional<UINT> namedTemplate(const std::string& line, std::string& rest) {
    std::string body = trimmed(line);
    if (isDialogLine(body)) body = trimmed(body.substr(7));
    size_t end = body.find_first_of(" \t");
    std::string first = body.substr(0, end);
    if (first.size() < 2 || first.back() != ':' || first.find_first_not_of("0123456789") != first.size() - 1) return std::nullopt;
    rest = end == std::string::npos ? std::string() : trimmed(body.substr(end));
    return static_cast<UINT>(std::strtoul(first.c_str(), nullptr, 10));
}

// The modeless dialogs made so far; those whose windows are gone are dropped as they are met.
std::vector<HWND>& modelessWindows() {
    static std::vector<HWND> windows;
    return windows;
}

// The modeless dialogs a person can answer now: visible and not ended.
std::vector<CDialog*> openModelessDialogs() {
    std::vector<CDialog*> out;
    auto& all = modelessWindows();
    std::erase_if(all, [](HWND h) { return !::IsWindow(h); });
    for (HWND h : all) {
        auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(h));
        if (d && !d->isModal() && !d->ended() && ::IsWindowVisible(h)) out.push_back(d);
    }
    return out;
}

// A "@dialog" line for a modeless dialog: the one it names, else the only one open.
std::optional<std::string> answerModeless(const std::string& line) {
    std::vector<CDialog*> open = openModelessDialogs();
    if (open.empty()) return std::nullopt;
    std::string rest;
    CDialog* target = nullptr;
    if (auto id = namedTemplate(line, rest)) {
        for (CDialog* d : open)
            if (d->m_nIDTemplate == *id) target = d;
        if (!target) return "no dialog " + std::to_string(*id) + " is open";
    } else if (open.size() > 1) {
        return "several dialogs are open: name the one meant, as in \"@dialog " + std::to_string(open.front()->m_nIDTemplate) +
               ": ...\"";
    } else {
        target = open.front();
    }
    return mfc::answerDialog(target->m_hWnd, line);
}

}  // namespace

bool CDialog::createFromTemplate(CWnd* parent, bool modal) {
    const win::DialogTemplate* t = win::resources().dialog(static_cast<int>(m_nIDTemplate));
    if (!t) {
        std::cerr << "dialog template " << m_nIDTemplate << " is not among the resources of " << win::resourceRoot() << "\n";
        AfxMessageBox("The dialog cannot be shown: its template is missing.", MB_OK | MB_ICONSTOP);
        return false;
    }
    m_modal = modal;
    m_ended = false;
    m_result = IDCANCEL;
    HWND owner = AfxHwnd(parent);
    if (!owner) owner = AfxHwnd(AfxGetMainWnd());
    bool child = t->style & WS_CHILD;
    DWORD style = t->style & ~WS_VISIBLE;
    int cx = win::dluToPixelsX(t->cx), cy = win::dluToPixelsY(t->cy);
    HWND w = win::createWindow("#32770", t->caption, style, t->exStyle, win::dluToPixelsX(t->x), win::dluToPixelsY(t->y), cx,
                               cy, child ? owner : owner, 0, this);
    if (!w) return false;
    m_hWnd = w;
    // The template gives the client area; the frame comes around it.
    RECT in = win::frameInsets(w);
    ::SetWindowPos(w, nullptr, 0, 0, cx + in.left + in.right, cy + in.top + in.bottom, SWP_NOMOVE | SWP_NOZORDER);
    if (!child && (t->style & (DS_CENTER | DS_CENTERMOUSE) || !(t->style & DS_ABSALIGN))) CenterWindow();
    HFONT font = ::CreateFont(-(t->fontSize * 4 / 3), 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, t->fontFace.c_str());
    w->font = font;
    for (const auto& c : t->controls) {
        HWND h = win::createWindow(c.className, c.text, c.style | WS_CHILD, c.exStyle, win::dluToPixelsX(c.x), win::dluToPixelsY(c.y),
                                   win::dluToPixelsX(c.cx), win::dluToPixelsY(c.cy), w, c.id, nullptr);
        if (!h) continue;
        h->font = font;
        if (auto* b = win::as<win::Button>(h); b && b->kind() == BS_DEFPUSHBUTTON)
            if (auto* d = win::as<win::DialogWindow>(w)) d->defId = c.id;
    }
    for (const auto& [id, items] : t->initItems) {
        HWND h = ::GetDlgItem(w, id);
        // A list's items; a grid's column headings.
        UINT add = win::as<win::ComboBox>(h) ? CB_ADDSTRING : win::as<win::Grid>(h) ? GRM_ADDHEADING : LB_ADDSTRING;
        for (const auto& item : items) ::SendMessage(h, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    const bool focusFirst = ::SendMessage(w, WM_INITDIALOG, 0, 0);
    // The caption the person sees: a dialog that titles itself at its start shows its own title.
    std::string caption = t->caption;
    if (::IsWindow(w)) {
        std::string shown(static_cast<std::size_t>(::GetWindowTextLength(w)) + 1, '\0');
        shown.resize(static_cast<std::size_t>(::GetWindowText(w, shown.data(), static_cast<int>(shown.size()))));
        caption = shown;
    }
    input::transcript("[dialog " + std::to_string(m_nIDTemplate) + " " + caption + "]\n");
    if (focusFirst && ::IsWindow(w) && !::GetFocus()) {
        for (HWND c : w->children)
            if ((c->style & WS_TABSTOP) && ::IsWindowEnabled(c) && (c->style & WS_VISIBLE)) {
                ::SetFocus(c);
                break;
            }
    }
    if (::IsWindow(w) && (modal || (t->style & WS_VISIBLE)) && !m_ended) ::ShowWindow(w, SW_SHOW);
    return ::IsWindow(w);
}

INT_PTR CDialog::DoModal() {
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    HWND owner = AfxHwnd(parent);
    bool ownerWasEnabled = ::IsWindow(owner) && ::IsWindowEnabled(owner);
    if (!createFromTemplate(parent, true)) return -1;
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
    // The owner takes input again however the dialog ends: a command ended inside it as well.
    struct OwnerEnabledAgain {
        HWND owner;
        bool was;
        ~OwnerEnabledAgain() {
            if (was && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
        }
    } enabledAgain{owner, ownerWasEnabled};
    auto& in = input::Stream::instance();
    bool pressedDefault = false, pressedCancel = false;
    // At a terminal the dialog shows its form and waits for the person until the input ends.
    bool atTerminal = in.interactive(), formShown = false;
    std::shared_ptr<bool> alive = m_alive;
    while (*alive && !m_ended && ::IsWindow(m_hWnd)) {
        win::dispatchPosted();
        if (!*alive || m_ended || !::IsWindow(m_hWnd)) break;
        if (atTerminal) {
            if (!formShown) mfc::showForm(m_hWnd);
            formShown = true;
            if (mfc::askDialogAtTerminal(m_hWnd)) continue;
            atTerminal = false;
        }
        // The person at the terminal ended the input: the dialog is cancelled, as Escape does, and
        // takes no line typed ahead.
        const bool ended = in.endedAtTerminal();
        if (ended) pressedDefault = true;
        auto line = ended ? std::nullopt : in.peekForWindow();
        if (line && isDialogLine(line->text)) {
            in.nextForWindow();
            // A line naming another dialog goes to that one, which is open beside this one.
            std::string rest;
            if (auto id = namedTemplate(line->text, rest); id && *id != m_nIDTemplate) {
                std::optional<std::string> taken = answerModeless(line->text);
                if (!taken || !taken->empty())
                    in.reportMismatch(*line, "an open dialog (" + (taken ? *taken : "no dialog " + std::to_string(*id) + " is open") + ")");
                continue;
            }
            std::string why = mfc::answerDialog(m_hWnd, line->text);
            if (!why.empty() && *alive && !m_ended && ::IsWindow(m_hWnd)) {
                // An answer that does not fit cancels the dialog, as Escape does.
                in.reportMismatch(*line, "the dialog (" + why + ")");
                ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
                if (*alive && !m_ended) EndDialog(IDCANCEL);
            }
            pressedDefault = pressedCancel = false;
            continue;
        }
        // No answer: the default button, then Cancel, then the dialog is closed regardless.
        if (!pressedDefault) {
            pressedDefault = true;
            int def = static_cast<int>(LOWORD(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)));
            HWND button = ::GetDlgItem(m_hWnd, def);
            if (!button || ::IsWindowEnabled(button))
                ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(def, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        } else if (!pressedCancel) {
            pressedCancel = true;
            ::SendMessage(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDCANCEL)));
        } else {
            EndDialog(IDCANCEL);
        }
    }
    if (!*alive) return IDCANCEL;
    int result = m_result;
    input::transcript("[dialog " + std::to_string(m_nIDTemplate) + "] -> " + (result == IDOK ? "OK" : result == IDCANCEL ? "CANCEL" : std::to_string(result)) + "\n");
    if (::IsWindow(m_hWnd)) DestroyWindow();
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    if (!createFromTemplate(parent, false)) return FALSE;
    // From now on "@dialog" lines may be for it, whatever request reads them. (A window made after
    // another was destroyed may take its handle: the handle is kept once.)
    std::erase(modelessWindows(), m_hWnd);
    modelessWindows().push_back(m_hWnd);
    input::setModelessDialogAnswerer(answerModeless);
    return TRUE;
}

BOOL CDialog::Create(LPCTSTR templateName, CWnd* parent) {
    if (!IS_INTRESOURCE(templateName)) return FALSE;
    return Create(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(templateName)), parent);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    // A modeless dialog is only hidden; its owner destroys it.
    if (!m_modal && ::IsWindow(m_hWnd)) ::ShowWindow(m_hWnd, SW_HIDE);
}

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id, 0); }
DWORD CDialog::GetDefID() { return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0)); }
void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control) ::SetFocus(control->m_hWnd);
}

void CDialog::MapDialogRect(LPRECT r) const {
    r->left = win::dluToPixelsX(r->left);
    r->right = win::dluToPixelsX(r->right);
    r->top = win::dluToPixelsY(r->top);
    r->bottom = win::dluToPixelsY(r->bottom);
}

BOOL CDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_INITDIALOG) {
        AFX_MSG_CALL call{message, wParam, lParam, nullptr, 0};
        // A map entry for WM_INITDIALOG wins, else the virtual.
        if (dispatchEntry(WM_INITDIALOG, 0, 0, call)) *result = call.result;
        else *result = OnInitDialog();
        return TRUE;
    }
    return CWnd::OnWndMsg(message, wParam, lParam, result);
}

namespace mfc {

namespace {

// Words of an answer line: blanks separate them; "..." keeps blanks and takes \" and \\.
bool splitWords(const std::string& s, std::vector<std::string>& out, std::string& why) {
    std::string cur;
    bool any = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') {
            any = true;
            cur += '\x01';  // marks a quoted value, which is never a word of the syntax
            ++i;
            bool closed = false;
            for (; i < s.size(); ++i) {
                if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
                    cur += s[++i];
                } else if (s[i] == '"') {
                    closed = true;
                    break;
                } else {
                    if (text::isLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) cur += s[i++];
                    cur += s[i];
                }
            }
            if (!closed) {
                why = "a quoted text is not closed";
                return false;
            }
        } else if (c == ' ' || c == '\t') {
            if (any) out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            any = true;
            if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) cur += s[i++];
            cur += s[i];
        }
    }
    if (any) out.push_back(cur);
    return true;
}

std::string unquote(std::string v) {
    size_t q = v.find('\x01');
    if (q != std::string::npos) v.erase(q, 1);
    return v;
}

bool parseId(const std::string& word, int& id) {
    if (auto c = win::constantValue(word)) {
        id = static_cast<int>(*c);
        return true;
    }
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end) return false;
    id = static_cast<int>(v);
    return true;
}

std::string selectAction(HWND control, const std::string& value) {
    std::vector<int> indices;
    std::string v = unquote(value);
    bool quoted = value.find('\x01') != std::string::npos;
    if (!quoted && !v.empty() && v.find_first_not_of("0123456789,") == std::string::npos) {
        size_t p = 0;
        while (p <= v.size()) {
            size_t c = v.find(',', p);
            std::string part = v.substr(p, c == std::string::npos ? std::string::npos : c - p);
            if (part.empty()) return "an empty item number";
            indices.push_back(std::atoi(part.c_str()));
            if (c == std::string::npos) break;
            p = c + 1;
        }
    } else if (!quoted && v.empty()) {
        // select= with nothing clears a list's selection
    } else {
        int i = win::findItem(control, v);
        if (i < 0) return "no item \"" + v + "\"";
        indices.push_back(i);
    }
    return win::userSelect(control, indices);
}

// The numbers of "R,C" or "R1,C1,R2,C2"; false when the text is not that many whole numbers.
bool parseNumbers(const std::string& text, size_t count, std::vector<int>& out) {
    out.clear();
    size_t p = 0;
    while (p <= text.size()) {
        const size_t c = text.find(',', p);
        const std::string part = text.substr(p, c == std::string::npos ? std::string::npos : c - p);
        char* end = nullptr;
        const long v = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end) return false;
        out.push_back(static_cast<int>(v));
        if (c == std::string::npos) break;
        p = c + 1;
    }
    return out.size() == count;
}

// A person's actions on a grid: a cell clicked, a range dragged, an item of the list over a cell
// chosen, a cell double- or right-clicked, a row's or a column's border dragged. None for an action that is not a grid's.
std::optional<std::string> gridAction(HWND grid, const std::string& action, const std::string& arg) {
    std::vector<int> n;
    if (action == "CELL") {
        if (!parseNumbers(arg, 2, n)) return "a cell is ROW,COLUMN";
        return win::userGridCell(grid, n[0], n[1]);
    }
    if (action == "RANGE") {
        if (!parseNumbers(arg, 4, n)) return "a range is ROW1,COLUMN1,ROW2,COLUMN2";
        return win::userGridRange(grid, n[0], n[1], n[2], n[3]);
    }
    if (action == "CHOOSE") return win::userGridChoose(grid, unquote(arg));
    if (action == "HEIGHT" || action == "WIDTH") {
        if (!parseNumbers(arg, 2, n)) return action == "HEIGHT" ? "a row's height is ROW,HEIGHT" : "a column's width is COLUMN,WIDTH";
        return action == "HEIGHT" ? win::userGridRowHeight(grid, n[0], n[1]) : win::userGridColWidth(grid, n[0], n[1]);
    }
    if (action == "DBLCLICK" || action == "RCLICK") {
        if (!parseNumbers(arg, 2, n)) return "a grid's click names its cell: ROW,COLUMN";
        ::SendMessage(grid, action == "RCLICK" ? WM_RBUTTONDOWN : WM_LBUTTONDBLCLK, 0, 0);
        return win::userGridClick(grid, n[0], n[1], action == "DBLCLICK");
    }
    return std::nullopt;
}

std::string applyWord(HWND dialog, const std::string& word) {
    // What a person sees, written to the transcript: the form, or the items of a list.
    if (word == "?") {
        std::string out;
        for (const auto& l : mfc::dialogForm(dialog)) out += l.text + "\n";
        // A look taken while a prompt stands (a modeless dialog) starts a line of its own.
        input::transcript(input::atLineStart() ? out : "\n" + out);
        return "";
    }
    if (word.size() > 1 && word[0] == '?') {
        const std::string items = mfc::formItems(dialog, word.substr(1));
        input::transcript(input::atLineStart() ? items : "\n" + items);
        return "";
    }
    std::string u = upper(word);
    if (u == "OK" || u == "CANCEL") {
        int id = u == "OK" ? IDOK : IDCANCEL;
        HWND button = ::GetDlgItem(dialog, id);
        if (button && id == IDOK) return win::userClick(button);
        // Escape cancels a dialog even when no Cancel button can be pressed.
        ::SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return "";
    }
    if (u == "CLOSE") {
        ::SendMessage(dialog, WM_CLOSE, 0, 0);
        return "";
    }
    size_t eq = word.find('='), colon = word.find(':');
    std::string idText = word.substr(0, std::min(eq, colon));
    int id = 0;
    if (!parseId(idText, id)) return "\"" + unquote(word) + "\" is no answer";
    HWND control = ::GetDlgItem(dialog, id);
    if (!control) return "the dialog has no control " + idText;
    if (eq != std::string::npos && (colon == std::string::npos || eq < colon)) {
        std::string value = unquote(word.substr(eq + 1));
        // A list takes a typed value as the item it names.
        if (win::as<win::ListBox>(control) || (win::as<win::ComboBox>(control) && !win::as<win::ComboBox>(control)->hasEdit()))
            return selectAction(control, word.substr(eq + 1));
        return win::userType(control, value);
    }
    std::string action = upper(word.substr(colon + 1));
    std::string arg;
    if (size_t e = action.find('='); e != std::string::npos) {
        arg = word.substr(colon + 1 + e + 1);
        action = action.substr(0, e);
    }
    if (win::as<win::Grid>(control)) {
        if (auto r = gridAction(control, action, arg)) return *r;
    }
    if (action == "CHECK") return win::userCheck(control, BST_CHECKED);
    if (action == "UNCHECK") return win::userCheck(control, BST_UNCHECKED);
    if (action == "INDETERMINATE") return win::userCheck(control, BST_INDETERMINATE);
    if (action == "CLICK") return win::userClick(control);
    if (action == "SELECT") return selectAction(control, arg);
    if (action == "DBLCLICK") {
        if (win::as<win::ListBox>(control)) {
            if (control->style & LBS_NOTIFY) win::notifyParent(control, LBN_DBLCLK);
            return "";
        }
        NMHDR h{};
        h.code = NM_DBLCLK;
        win::notifyParent(control, h);
        return "";
    }
    if (action == "RCLICK") {
        ::SendMessage(control, WM_RBUTTONDOWN, MK_RBUTTON, 0);
        ::SendMessage(control, WM_RBUTTONUP, 0, 0);
        if (win::as<win::ListView>(control)) {
            NMHDR h{};
            h.code = NM_RCLICK;
            win::notifyParent(control, h);
        }
        return "";
    }
    return "unknown action \"" + action + "\"";
}

}  // namespace

std::string answerDialog(HWND dialog, const std::string& answer) {
    std::string body = trimmed(answer);
    if (isDialogLine(body)) body = trimmed(body.substr(7));
    // A line may name its dialog by its template first ("1081: ..."): it must be this one.
    std::string rest;
    if (auto id = namedTemplate(body, rest)) {
        auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
        if (!d || d->m_nIDTemplate != *id) return "the line is for dialog " + std::to_string(*id) + ", not this one";
        body = rest;
    }
    std::vector<std::string> words;
    std::string why;
    if (!splitWords(body, words, why)) return why;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!::IsWindow(dialog) || !::IsWindowVisible(dialog)) return "the dialog closed before \"" + unquote(words[i]) + "\"";
        if (auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog)); d && d->ended())
            return "the dialog closed before \"" + unquote(words[i]) + "\"";
        std::string r = applyWord(dialog, words[i]);
        if (!r.empty()) return unquote(words[i]) + ": " + r;
    }
    return "";
}

bool loadResourceScript(const std::string& utf8Path) { return win::resources().loadFile(utf8Path); }

}  // namespace mfc
