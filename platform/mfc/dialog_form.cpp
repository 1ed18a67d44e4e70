// A modal dialog as a text form at a terminal. Widths are counted in bytes: in code page 936 a
// Chinese character takes two bytes and two columns, so the columns line up on the screen.
#include "platform/mfc/dialog_form.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include "platform/input/stream.h"
#include "platform/mfc/dialog.h"
#include "platform/text/encoding.h"
#include "platform/win/controls.h"
#include "platform/win/grid.h"

namespace mfc {
namespace {

// Cuts blanks and tabs at both ends and gives "" when there is nothing else: for "  a b " the
// first kept byte is 2 and the last is 4, so three bytes remain, "a b".
std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A text as an answer word writes it: in double quotes, with \" and \\.
std::string QuotedText(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // A two-byte character is copied as a pair, because its second byte may have the value of
        // a backslash and would otherwise get an escape that splits the character. A lead byte at
        // the very end has no partner and is copied alone.
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) {
            out += c;
            out += s[++i];
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        // Dropping \r here and writing \n as a blank turns a line break into one blank, so a text
        // of several lines still fits in its one row.
        if (c == '\r') continue;
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

// Pads on the right and never cuts: a text longer than the width comes back whole and pushes the
// rest of its row to the right.
std::string padded(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// IDC_STATIC is -1, which reads as 0xFFFF when the id was kept in sixteen bits, so both forms
// count as a control without an id of its own.
bool isStaticId(int id) { return id == IDC_STATIC || id == 0xFFFF; }

// Gives the word a person types for the control, in a form controlNamed finds again; "" for
// statics that share the common id and so cannot be picked by it.
std::string idWord(HWND c) {
    if (c->id == IDOK) return "OK";
    if (c->id == IDCANCEL) return "CANCEL";
    if (isStaticId(c->id)) return "";
    return std::to_string(c->id);
}

// The reply to DM_GETDEFID carries a flag in its high word, so the id is taken from the low word
// alone.
int defaultId(HWND dialog) { return static_cast<int>(LOWORD(::SendMessage(dialog, DM_GETDEFID, 0, 0))); }

// The index counts from 0 and the total from 1, so the last of three items reads "#2 of 3".
std::string itemOf(int index, int count, const std::string& text) {
    return QuotedText(text) + " #" + std::to_string(index) + " of " + std::to_string(count);
}

// The selected items of a list as "text" #i, or "none".
std::string selectedItems(const std::vector<std::pair<int, std::string>>& chosen, int count) {
    if (chosen.empty()) return "none of " + std::to_string(count);
    std::string out;
    for (const auto& [i, t] : chosen) {
        if (!out.empty()) out += ", ";
        out += QuotedText(t) + " #" + std::to_string(i);
    }
    return out + " of " + std::to_string(count);
}

// One row of the form, holding copies of the texts, so it can still be printed after its control
// has changed or gone. The words in flags each start with two blanks, which render relies on. The
// id is empty for a static that has none of its own.
struct Entry {
    HWND control = nullptr;
    std::string id, label, kind, value, flags;
    bool labelOnly = false;  // a plain static text, which names the control after it
};

// What a control shows a person; false for what a person cannot read or act on (a frame, an
// image that takes no click, a tool tip).
bool describe(HWND c, HWND dialog, Entry& e) {
    e.control = c;
    e.id = idWord(c);
    if (auto* b = win::as<win::Button>(c)) {
        e.label = win::readableText(c->text);
        UINT k = b->kind();
        if (k == BS_GROUPBOX) e.kind = "group";
        else if (b->isCheckBox()) {
            e.kind = "check box";
            e.value = b->check == BST_CHECKED ? "[x]" : b->check == BST_INDETERMINATE ? "[-]" : "[ ]";
        } else if (b->isRadio()) {
            e.kind = "radio";
            e.value = b->check == BST_CHECKED ? "(o)" : "( )";
        } else {
            e.kind = "button";
            if (c->id == defaultId(dialog)) e.flags += "  default";
        }
    } else if (auto* r = win::as<win::RichEdit>(c)) {
        e.kind = "rich edit";
        e.value = QuotedText(r->text);
        if (c->style & ES_READONLY) e.flags += "  read-only";
    } else if (auto* ed = win::as<win::Edit>(c)) {
        e.kind = "edit";
        // A password shows as one star per byte, so its length can be seen but its words do not go
        // into the transcript.
        e.value = (c->style & ES_PASSWORD) ? QuotedText(std::string(ed->text.size(), '*')) : QuotedText(ed->text);
        if (c->style & ES_READONLY) e.flags += "  read-only";
    } else if (auto* cb = win::as<win::ComboBox>(c)) {
        int n = static_cast<int>(cb->list.items.size());
        if (cb->hasEdit()) {
            e.kind = "combo box";
            e.value = QuotedText(cb->text) + " (" + std::to_string(n) + (n == 1 ? " item)" : " items)");
        } else {
            e.kind = "drop-down list";
            int i = cb->list.current;
            // The index is checked against the list before it is used: with five items and a
            // current index of -1 the row says "none of 5".
            e.value = i >= 0 && i < n ? itemOf(i, n, cb->list.items[i].text) : "none of " + std::to_string(n);
        }
    } else if (auto* lb = win::as<win::ListBox>(c)) {
        e.kind = "list box";
        std::vector<std::pair<int, std::string>> chosen;
        for (size_t i = 0; i < lb->list.items.size(); ++i)
            if (lb->list.items[i].selected) chosen.emplace_back(static_cast<int>(i), lb->list.items[i].text);
        e.value = selectedItems(chosen, static_cast<int>(lb->list.items.size()));
    } else if (auto* lv = win::as<win::ListView>(c)) {
        e.kind = "list view";
        std::vector<std::pair<int, std::string>> chosen;
        // A row of the list view is named by its first column; a row that has no texts yet is
        // shown as "" rather than read out of range.
        for (size_t i = 0; i < lv->items.size(); ++i)
            if (lv->items[i].state & LVIS_SELECTED)
                chosen.emplace_back(static_cast<int>(i), lv->items[i].texts.empty() ? std::string() : lv->items[i].texts[0]);
        e.value = selectedItems(chosen, static_cast<int>(lv->items.size()));
    } else if (auto* ud = win::as<win::UpDown>(c)) {
        e.kind = "up-down";
        e.value = std::to_string(ud->pos) + " (" + std::to_string(ud->lower) + " to " + std::to_string(ud->upper) + ")";
    } else if (win::as<win::Static>(c)) {
        // The static's type is a number in the low bits of the style, not a set of flags (SS_LEFT
        // is 0), so it has to be masked out and compared whole.
        UINT type = c->style & SS_TYPEMASK;
        bool textual = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
        bool clickable = c->style & SS_NOTIFY;
        // What is neither text nor clickable is left out of the form. A clickable static stays
        // even with no words, since the person can still act on it.
        if (!textual && !clickable) return false;
        // A text's own words stand as its value; they name the control after it, if any.
        e.value = win::readableText(c->text);
        e.kind = textual ? "text" : "image";
        if (clickable) e.flags += "  clickable";
        else if (e.value.empty()) return false;
        // A clickable text keeps a row of its own; were it taken as a label for the next control,
        // its id would vanish from the form.
        e.labelOnly = textual && !clickable;
    } else if (auto* g = win::as<win::Grid>(c)) {
        e.kind = "grid";
        e.value = std::to_string(g->rows) + (g->rows == 1 ? " row" : " rows") + ", cell (" + std::to_string(g->row) + "," +
                  std::to_string(g->col) + ") " + QuotedText(g->cell(g->row, g->col));
        if (g->list.shown) {
            std::string items;
            for (const auto& item : g->list.items) items += (items.empty() ? "" : ";") + item;
            e.flags += "  list over (" + std::to_string(g->list.row) + "," + std::to_string(g->list.col) + "): " + items;
        }
    } else if (win::as<win::ToolTip>(c)) {
        return false;
    } else {
        // A window of some other class is still listed, with its class name as the kind and its
        // own text as the label.
        e.kind = c->className;
        e.label = win::readableText(c->text);
    }
    if (!::IsWindowEnabled(c)) e.flags += "  disabled";
    return true;
}

// A control whose own text is no name for it takes the static text just before it as its label.
bool takesLabel(const Entry& e) {
    return e.kind == "edit" || e.kind == "rich edit" || e.kind == "combo box" || e.kind == "drop-down list" ||
           e.kind == "list box" || e.kind == "list view" || e.kind == "up-down" || e.kind == "grid";
}

// Walks the visible children in order and folds a plain text into the control right after it. The
// form and the comparison after an answer both start from this list, so they agree on what counts
// as a row.
std::vector<Entry> entries(HWND dialog) {
    std::vector<Entry> out;
    if (!::IsWindow(dialog)) return out;
    HWND previous = nullptr;  // the visible control just before, in tab order
    for (HWND c : dialog->children) {
        if (!win::isLive(c) || !(c->style & WS_VISIBLE)) continue;
        Entry e;
        if (describe(c, dialog, e)) {
            // The text must be the visible control directly before. "Name:" followed by an edit
            // gives one row labelled "Name:"; with a frame between them, previous is the frame and
            // the text keeps its own row.
            if (takesLabel(e) && !out.empty() && out.back().labelOnly && out.back().control == previous) {
                e.label = out.back().value;
                out.pop_back();
            }
            out.push_back(e);
        }
        // Set even for a control that describe refused, so that an unlisted frame or image still
        // separates a text from what follows.
        previous = c;
    }
    return out;
}

// Two rows with the same key look the same to the person. The line breaks keep fields apart, so
// that id "1" with label "2x" differs from id "12" with label "x".
std::string key(const Entry& e) { return e.id + '\n' + e.label + '\n' + e.kind + '\n' + e.value + '\n' + e.flags; }

// Gives one line per entry in the same order; askDialogAtTerminal pairs lines and entries by index
// and depends on that.
std::vector<FormLine> render(const std::vector<Entry>& es) {
    size_t idW = 2, labelW = 4, kindW = 4;
    for (const auto& e : es) {
        idW = std::max(idW, e.id.size());
        // The label column grows to 24 bytes at most, so one long label does not widen all rows;
        // that label is still printed whole.
        labelW = std::max(labelW, std::min<size_t>(e.label.size(), 24));
        kindW = std::max(kindW, e.kind.size());
    }
    std::vector<FormLine> out;
    for (const auto& e : es) {
        // Without a value the two leading blanks of the flags are dropped, so "  default" starts
        // in the value column as "default".
        std::string state = e.value.empty() && !e.flags.empty() ? e.flags.substr(2) : e.value + e.flags;
        std::string line = "  " + padded(e.id, idW) + "  " + padded(e.label, labelW) + "  " + padded(e.kind, kindW) + "  " + state;
        out.push_back({e.control, line.substr(0, line.find_last_not_of(' ') + 1)});
    }
    return out;
}

std::string upper(std::string s) {
    // The cast is needed because toupper is undefined for negative values, which the bytes of
    // Chinese text become where char is signed.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Finds a control by a button word in upper or lower case, or by its decimal id; null when the
// word is neither or the dialog has no such control.
HWND controlNamed(HWND dialog, const std::string& word) {
    std::string u = upper(word);
    int id = 0;
    if (u == "OK" || u == "IDOK") id = IDOK;
    else if (u == "CANCEL" || u == "IDCANCEL") id = IDCANCEL;
    else if (u == "IDYES") id = IDYES;
    else if (u == "IDNO") id = IDNO;
    else {
        char* end = nullptr;
        long v = std::strtol(word.c_str(), &end, 10);
        // The whole word must be a number: "12x" stops at the x and is refused, and an empty word
        // would otherwise pass as id 0.
        if (word.empty() || *end) return nullptr;
        id = static_cast<int>(v);
    }
    return ::GetDlgItem(dialog, id);
}

// A dialog that was ended may still have its window, so ended() is asked as well. A window with no
// CDialog behind it counts as open while it is visible.
bool dialogOpen(HWND dialog) {
    if (!::IsWindow(dialog) || !::IsWindowVisible(dialog)) return false;
    auto* d = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
    return !d || !d->ended();
}

// What the person's line stands for: the words of a "@dialog" line without the prefix; Enter is
// the default button and Ctrl+C is Escape.
std::string finishLine(const std::string& typed, const std::string& defaultWord) {
    std::string t = trimmed(typed);
    if (t == "\x03") return "CANCEL";
    // The prefix must end the line or be followed by a blank or tab: "@dialog 1001=abc" becomes
    // "1001=abc", while "@dialogs" is left as typed. The prefix alone leaves "", which means the
    // default button.
    if (t.size() >= 7 && upper(t.substr(0, 7)) == "@DIALOG" && (t.size() == 7 || t[7] == ' ' || t[7] == '\t'))
        t = trimmed(t.substr(7));
    return t.empty() ? defaultWord : t;
}

}  // namespace

std::vector<FormLine> dialogForm(HWND dialog) { return render(entries(dialog)); }

// Gives the answer word that presses the default button, such as "1005:click" for button 1005.
// When the default id names no control the answer is "OK".
std::string defaultButtonWord(HWND dialog) {
    int id = defaultId(dialog);
    if (id == IDOK) return "OK";
    if (id == IDCANCEL) return "CANCEL";
    return ::GetDlgItem(dialog, id) ? std::to_string(id) + ":click" : "OK";
}

// Lists the items of one control for "?ID", with a star at the selected ones. An unknown control
// or one without items gives a sentence saying so, so the caller can print the result as it is.
std::string formItems(HWND dialog, const std::string& idWord) {
    std::string word = trimmed(idWord);
    HWND c = controlNamed(dialog, word);
    if (!c) return "  The dialog has no control " + word + ".\n";
    std::string out;
    // Both prefixes are five bytes wide, so the numbers line up whether or not a row is selected.
    // They count from 0, like the "#" numbers in the form.
    auto row = [&out](int i, bool selected, const std::string& t) {
        out += std::string(selected ? "  * #" : "    #") + std::to_string(i) + "  " + t + "\n";
    };
    if (auto* lv = win::as<win::ListView>(c)) {
        std::string head;
        for (const auto& col : lv->columns) head += (head.empty() ? "" : " | ") + col.text;
        out += "  " + word + ": " + std::to_string(lv->items.size()) + " rows" + (head.empty() ? "" : " (" + head + ")") + "\n";
        for (size_t i = 0; i < lv->items.size(); ++i) {
            std::string t;
            for (const auto& s : lv->items[i].texts) t += (t.empty() ? "" : " | ") + s;
            row(static_cast<int>(i), lv->items[i].state & LVIS_SELECTED, t);
        }
        return out;
    }
    if (auto* g = win::as<win::Grid>(c)) {
        // The columns numbered as "cell=ROW,COL" counts them, each with its heading.
        std::string head;
        // Headings are stored from 0 while columns count from 1. A column beyond the headings
        // shows its number alone: three columns with headings A and B give "1 A | 2 B | 3 ".
        for (int k = 1; k <= g->cols; ++k)
            head += (head.empty() ? "" : " | ") + std::to_string(k) + " " +
                    (k <= static_cast<int>(g->headings.size()) ? g->headings[k - 1] : std::string());
        out += "  " + word + ": " + std::to_string(g->rows) + " rows, " + std::to_string(g->cols) + " columns (" + head + ")\n";
        for (int r = 1; r <= g->rows; ++r) {
            std::string t;
            for (int k = 1; k <= g->cols; ++k) t += (k == 1 ? "" : " | ") + g->cell(r, k);
            // Marks whole rows from the top to the bottom of the selection, both included; which
            // columns are selected is not shown.
            const bool chosen = r >= g->selection.top && r <= g->selection.bottom;
            out += std::string(chosen ? "  * " : "    ") + std::to_string(r) + "  " + t + "\n";
        }
        return out;
    }
    const win::ListModel* list = nullptr;
    bool single = false;
    if (auto* cb = win::as<win::ComboBox>(c)) {
        list = &cb->list;
        single = true;
    } else if (auto* lb = win::as<win::ListBox>(c)) {
        list = &lb->list;
    }
    if (!list) return "  " + word + " has no items: only lists, combo boxes and grids have.\n";
    out += "  " + word + ": " + std::to_string(list->items.size()) + " items\n";
    // A combo box has one current index to compare with, while a list box carries a mark on each
    // item and may show several stars.
    for (size_t i = 0; i < list->items.size(); ++i)
        row(static_cast<int>(i), single ? static_cast<int>(i) == list->current : list->items[i].selected, list->items[i].text);
    return out;
}

void showForm(HWND dialog) {
    std::string out;
    for (const auto& l : dialogForm(dialog)) out += l.text + "\n";
    std::string def = defaultButtonWord(dialog);
    HWND button = ::GetDlgItem(dialog, defaultId(dialog));
    // The caption is shown with the word it stands for, as in "Save (1005:click)"; without a
    // caption the word stands alone.
    std::string name = button ? win::readableText(button->text) : std::string();
    out += "  Enter: " + (name.empty() ? def : name + " (" + def + ")") + ".  ? the form, ?ID the items of a list.\n"
           "  Words as in a script's \"@dialog\" line: ID=text ID:check ID:uncheck ID:click ID:select=N or =\"item\" OK CANCEL\n";
    for (const Entry& e : entries(dialog))
        if (e.kind == "grid")
            out += "  On the grid " + e.id + " (rows and columns counted from 1, ?" + e.id + " numbers them): " + e.id +
                   ":cell=ROW,COL " + e.id + "=text (into that cell) " + e.id + ":range=R1,C1,R2,C2 " + e.id +
                   ":choose=item " + e.id + ":dblclick=ROW,COL " + e.id + ":rclick=ROW,COL (its menu) " + e.id +
                   ":height=ROW,H " + e.id + ":width=COL,W\n";
    input::transcript(out);
}

// Takes one line from the person and carries it out. True means a line was handled, even if it was
// refused or closed the dialog, so the caller has to check whether the dialog is still open; false
// means the input has ended.
bool askDialogAtTerminal(HWND dialog) {
    auto& in = input::Stream::instance();
    if (!in.interactive()) return false;  // the input ended at a window this dialog opened
    std::string def = defaultButtonWord(dialog);
    input::transcript("@dialog ");
    auto line = in.askTerminal("@dialog", [&def](const std::string& typed) { return finishLine(typed, def); });
    if (!line) return false;
    std::string t = trimmed(line->text);
    // Questions are answered before answerDialog is reached, so they leave the dialog as it is.
    if (t == "?") {
        showForm(dialog);
        return true;
    }
    if (!t.empty() && t[0] == '?') {
        input::transcript(formItems(dialog, t.substr(1)));
        return true;
    }
    // Taken before the answer is applied, since afterwards the old texts can no longer be read
    // from the controls.
    std::vector<Entry> before = entries(dialog);
    std::string why = answerDialog(dialog, t);
    // Asked after the answer, which may have ended or destroyed the dialog; the message below and
    // the comparison both depend on it.
    bool open = dialogOpen(dialog);
    if (!why.empty())
        input::transcript("  ! " + why + (open ? ". The dialog stays open: type that part again." : ".") + "\n");
    // A refused line does not return here while the dialog is open, so whatever did change is
    // still shown below the message.
    if (!open) return true;
    // The controls the line changed, shown again; a control that went out of sight says so.
    std::map<HWND, std::string> old;
    for (const auto& e : before) old[e.control] = key(e);
    std::vector<Entry> after = entries(dialog);
    std::vector<FormLine> lines = render(after);
    std::string out;
    // Checking box 1003 turns "[ ]" into "[x]", so its key differs and its row is printed again;
    // rows with the same key are skipped. A control that was not listed before is printed too.
    for (size_t i = 0; i < after.size(); ++i) {
        auto it = old.find(after[i].control);
        if (it == old.end() || it->second != key(after[i])) out += lines[i].text + "\n";
        // Each control found again is struck off, so what remains in old at the end are the ones
        // no longer listed.
        if (it != old.end()) old.erase(it);
    }
    // Built from the stored texts, so the last known row can be shown although the control is out
    // of sight.
    std::vector<FormLine> gone = render(before);
    for (size_t i = 0; i < before.size(); ++i)
        if (old.count(before[i].control)) out += gone[i].text + "  (hidden now)\n";
    input::transcript(out);
    return true;
}

}  // namespace mfc
