// A person's actions on the controls: typing, clicking, checking, picking, pressing tool-bar buttons.
#include "platform/win/controls.h"
#include <algorithm>
#include "platform/text/encoding.h"
#include "platform/win/control_support.h"
#include "platform/win/grid.h"

namespace win {
using namespace detail;

// Carries out on a control what a person could do with mouse and keyboard, so the owner's handlers
// run as they would for real input. Each user function returns an empty string when the action
// went through and a readable reason when it was refused. Most first ask refuseHidden, then find
// the kind of control by dynamic_cast, check the request, change the control's state and tell the
// parent through notifyParent or SendMessage. Handlers reached that way may destroy the control,
// which is why isLive is asked again between steps. The look-ups for radio groups, items and
// readable text change nothing.
std::vector<HWND> radioGroup(HWND radio) {
    std::vector<HWND> out;
    if (!isLive(radio) || !radio->parent) return out;
    auto& s = radio->parent->children;
    auto it = std::find(s.begin(), s.end(), radio);
    if (it == s.end()) return out;
    // Walks back to the nearest sibling with WS_GROUP, or to the first sibling if none has it.
    // With A(group) B C D(group) and radio C, it stops at A, and the loop below collects from A up
    // to but not including D.
    auto first = it;
    while (first != s.begin() && !((*first)->style & WS_GROUP)) --first;
    for (auto k = first; k != s.end(); ++k) {
        if (k != first && ((*k)->style & WS_GROUP)) break;
        if (auto* b = dynamic_cast<Button*>(*k); b && b->isRadio()) out.push_back(*k);
    }
    return out;
}

namespace {

// The live test comes first because IsWindowEnabled also returns FALSE for a dead handle, which
// would then be reported as disabled.
std::string refuseHidden(HWND c) {
    if (!isLive(c)) return "no such control";
    if (!IsWindowEnabled(c)) return "the control is disabled";
    // IsWindowVisible climbs through the parents, so a visible control inside a hidden dialog is
    // refused too.
    if (!IsWindowVisible(c)) return "the control is hidden";
    return "";
}

}  // namespace

std::string userType(HWND c, std::string_view t) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* e = dynamic_cast<Edit*>(c)) {
        if (e->style & ES_READONLY) return "the edit box is read-only";
        // A limit of 0 or less means no limit; the length is counted in bytes.
        if (e->limit > 0 && static_cast<int>(t.size()) > e->limit) return "the text is longer than the box takes";
        SetFocus(c);
        // Selects the whole old text, 0 to 3 for "abc", so the typed text replaces it instead of
        // being inserted.
        e->selStart = 0;
        e->selEnd = static_cast<int>(e->text.size());
        e->replaceSelection(t, true);
        return "";
    }
    if (auto* g = dynamic_cast<Grid*>(c)) {
        // Typing into a grid goes into its current cell, when the owner lets the edit start.
        if (g->notify(GRN_STARTEDIT, g->row, g->col))
            return "cell (" + std::to_string(g->row) + ", " + std::to_string(g->col) + ") takes no typing";
        g->setCell(g->row, g->col, std::string(t));
        g->notify(GRN_ENDEDIT, g->row, g->col);
        return "";
    }
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        if (!cb->hasEdit()) return "a drop-down list takes no typing; select an item";
        SetFocus(c);
        cb->text = std::string(t);
        cb->list.current = cb->list.findExact(-1, t);
        cb->needsPaint = true;
        // The text and the list position are set before both notifications, so a handler that
        // reads the control sees the new values.
        notifyParent(c, CBN_EDITUPDATE);
        notifyParent(c, CBN_EDITCHANGE);
        return "";
    }
    if (auto* ud = dynamic_cast<UpDown*>(c)) {
        char* end = nullptr;
        // strtol needs a terminated string, which a string_view does not promise.
        std::string s(t);
        long v = std::strtol(s.c_str(), &end, 10);
        // Refuses text without digits and text with anything after them: "12" passes, "12a" and ""
        // do not.
        if (end == s.c_str() || *end) return "an up-down control takes a whole number";
        NMUPDOWN nm{};
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = ud->pos;
        // The parent is told the step, not the target: typing 10 at position 3 gives a delta of 7.
        nm.iDelta = static_cast<int>(v) - ud->pos;
        // A nonzero answer from the parent vetoes the change, and the position stays as it was.
        if (notifyParent(c, nm.hdr)) return "";
        ud->setPos(static_cast<int>(v));
        return "";
    }
    return "this control takes no typed text";
}

std::string userClick(HWND c) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* b = dynamic_cast<Button*>(c)) {
        if (b->kind() == BS_GROUPBOX) return "a group box cannot be clicked";
        SetFocus(c);
        SendMessage(c, BM_CLICK, 0, 0);
        return "";
    }
    if (dynamic_cast<Static*>(c)) {
        SendMessage(c, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessage(c, WM_LBUTTONUP, 0, 0);
        return "";
    }
    if (dynamic_cast<RichEdit*>(c) || dynamic_cast<ListView*>(c)) {
        SetFocus(c);
        // Only the code is filled in here; notifyParent adds the control's handle and id.
        NMHDR h{};
        h.code = NM_CLICK;
        notifyParent(c, h);
        return "";
    }
    return "this control cannot be clicked";
}

std::string userCheck(HWND c, UINT want) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    auto* b = dynamic_cast<Button*>(c);
    if (!b || !(b->isCheckBox() || b->isRadio())) return "not a check box or radio button";
    if (b->isRadio()) {
        if (want != BST_CHECKED) return "a radio button is cleared by checking another of its group";
        if (b->kind() == BS_RADIOBUTTON) {
            // A plain radio button leaves the checking to its owner's click handler.
            SetFocus(c);
            notifyParent(c, BN_CLICKED);
            return "";
        }
        SetFocus(c);
        SendMessage(c, BM_CLICK, 0, 0);
        return "";
    }
    // Clicking a check box steps its state; a person clicks until it shows the wanted state.
    for (int i = 0; i < 3 && b->check != want; ++i) {
        // These kinds do not check themselves, so the owner gets one click notification and
        // decides the new state.
        if (b->kind() == BS_CHECKBOX || b->kind() == BS_3STATE) {
            notifyParent(c, BN_CLICKED);
            break;
        }
        SendMessage(c, BM_CLICK, 0, 0);
        // A click handler may have destroyed the box, and the loop test would then read b->check
        // from freed memory.
        if (!isLive(c)) return "";
    }
    return "";
}

std::string userSelect(HWND c, const std::vector<int>& indices) {
    if (auto why = refuseHidden(c); !why.empty()) return why;
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        if (indices.size() != 1) return "a combo box selects one item";
        int i = indices[0];
        if (i < 0 || i >= static_cast<int>(cb->list.items.size())) return "no item " + std::to_string(i);
        SetFocus(c);
        cb->dropped = true;
        notifyParent(c, CBN_DROPDOWN);
        if (!isLive(c)) return "";
        // The drop-down handler may have refilled the list, so the index is clamped to its new
        // end: item 5 becomes 2 when three items are left.
        cb->setCurrent(std::min<int>(i, static_cast<int>(cb->list.items.size()) - 1));
        notifyParent(c, CBN_SELCHANGE);
        if (!isLive(c)) return "";
        cb->dropped = false;
        notifyParent(c, CBN_CLOSEUP);
        if (!isLive(c)) return "";
        notifyParent(c, CBN_SELENDOK);
        return "";
    }
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        int n = static_cast<int>(lb->list.items.size());
        // All indices are checked before anything changes, so a bad one leaves the selection
        // untouched.
        for (int i : indices)
            if (i < 0 || i >= n) return "no item " + std::to_string(i);
        if (!lb->multiple() && indices.size() != 1) return "this list box selects one item";
        SetFocus(c);
        for (int i = 0; i < n; ++i)
            lb->list.items[i].selected = std::find(indices.begin(), indices.end(), i) != indices.end();
        // The last index given becomes the current item: {4, 1} makes it 1. An empty request,
        // possible for a multiple-selection list, clears everything.
        lb->list.current = indices.empty() ? -1 : indices.back();
        lb->needsPaint = true;
        if (lb->style & LBS_NOTIFY) notifyParent(c, LBN_SELCHANGE);
        return "";
    }
    if (auto* lv = dynamic_cast<ListView*>(c)) {
        int n = static_cast<int>(lv->items.size());
        for (int i : indices)
            if (i < 0 || i >= n) return "no row " + std::to_string(i);
        if ((lv->style & LVS_SINGLESEL) && indices.size() > 1) return "this list selects one row";
        SetFocus(c);
        for (int i = 0; i < n && isLive(c); ++i) {
            bool on = std::find(indices.begin(), indices.end(), i) != indices.end();
            // The mask limits the change to the selected bit, and rows not asked for are cleared.
            lv->setState(i, on ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        if (isLive(c) && !indices.empty()) lv->setState(indices.back(), LVIS_FOCUSED, LVIS_FOCUSED);
        return "";
    }
    return "this control has no items";
}

// An exact match anywhere wins over a prefix match, so "Red" finds "Red" even when "Reddish"
// stands before it. Returns -1 when nothing matches.
int findItem(HWND c, std::string_view t) {
    if (auto* cb = dynamic_cast<ComboBox*>(c)) {
        int i = cb->list.findExact(-1, t);
        return i >= 0 ? i : cb->list.findPrefix(-1, t);
    }
    if (auto* lb = dynamic_cast<ListBox*>(c)) {
        int i = lb->list.findExact(-1, t);
        return i >= 0 ? i : lb->list.findPrefix(-1, t);
    }
    if (auto* lv = dynamic_cast<ListView*>(c)) {
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < lv->items.size(); ++i) {
                const std::string& s = lv->items[i].texts.empty() ? std::string() : lv->items[i].texts[0];
                if (pass == 0 ? equalsNoCase(s, t) : beginsNoCase(s, t)) return static_cast<int>(i);
            }
    }
    return -1;
}

std::string readableText(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Both bytes of a double-byte character are copied together, so the second is not tested
        // as a character of its own.
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < s.size()) {
            out += c;
            out += s[++i];
        } else if (c == '&') {
            // A single & marks a shortcut key and is dropped, while && stands for a real one:
            // "&Save && Exit" becomes "Save & Exit".
            if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
        } else if (c == '\n' || c == '\t') {
            out += ' ';
        } else if (c != '\r') {
            out += c;
        }
    }
    size_t b = out.find_first_not_of(' ');
    // Text of nothing but spaces ends here, since substr would throw on npos.
    if (b == std::string::npos) return {};
    return out.substr(b, out.find_last_not_of(' ') - b + 1);
}

std::string userPressToolbarButton(HWND bar, int commandId) {
    auto* tb = as<Toolbar>(bar);
    if (!tb) return "not a tool bar";
    if (!IsWindowVisible(bar)) return "the tool bar is hidden";
    for (const auto& b : tb->buttons) {
        if ((b.fsStyle & TBSTYLE_SEP) || b.idCommand != commandId) continue;
        if (!(b.fsState & TBSTATE_ENABLED)) return "the button is disabled";
        // Sent directly and not through notifyParent, because the message must carry the button's
        // command id, not the tool bar's own id.
        HWND target = tb->notifyTarget ? tb->notifyTarget : tb->parent;
        SendMessage(target, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED), reinterpret_cast<LPARAM>(bar));
        return "";
    }
    return "no such button";
}

}  // namespace win
