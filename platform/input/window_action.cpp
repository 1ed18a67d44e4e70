// Reading the script's menu and tool-bar lines, and handing them to the window model.
#include "platform/input/window_action.h"
#include <cctype>
#include <vector>

namespace input {
namespace {

// Splits a script line at spaces and tabs, recognises its first word and turns a complete line
// into an action for the window model. The two pointers are the shared state, both null until
// something is installed. Without a performer the caller gets a reason as text; without an
// answerer it gets nothing, so the line stays an ordinary answer.
WindowActionPerformer performer = nullptr;
ModelessDialogAnswerer modelessAnswerer = nullptr;

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<WindowAction::Kind> kindOf(const std::string& word) {
    std::string w = lower(word);
    if (w == "@menu") return WindowAction::MenuItem;
    if (w == "@toolbar") return WindowAction::ToolbarButton;
    return std::nullopt;
}

}  // namespace

// Looks at the first word alone, so "@menu 12 x" still has a kind although parseWindowAction
// refuses it; a caller can tell a malformed action from another sort of line.
std::optional<WindowAction::Kind> windowActionKind(std::string_view line) {
    std::vector<std::string> w = words(line);
    return w.empty() ? std::nullopt : kindOf(w[0]);
}

std::optional<WindowAction> parseWindowAction(std::string_view line) {
    std::vector<std::string> w = words(line);
    if (w.size() != 2) return std::nullopt;
    auto kind = kindOf(w[0]);
    // Five characters are enough for 65535 and keep the sum below from overflowing. "70000" passes
    // here and fails the range check; "000012" fails here.
    if (!kind || w[1].size() > 5) return std::nullopt;
    if (w[1] == "?") return WindowAction{*kind, 0, true};
    unsigned id = 0;
    for (char c : w[1]) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        id = id * 10 + static_cast<unsigned>(c - '0');
    }
    if (id == 0 || id > 0xFFFF) return std::nullopt;
    return WindowAction{*kind, id};
}

void setWindowActionPerformer(WindowActionPerformer p) { performer = p; }

std::string performWindowAction(const WindowAction& action) {
    if (!performer) return "there are no windows";
    return performer(action);
}

void setModelessDialogAnswerer(ModelessDialogAnswerer a) { modelessAnswerer = a; }

std::optional<std::string> answerModelessDialog(const std::string& line) {
    if (!modelessAnswerer || !isDialogLine(line)) return std::nullopt;
    return modelessAnswerer(line);
}

// The word must match in lower case and end there: "@dialog 1" passes, "@dialogs" fails on its
// eighth character.
bool isDialogLine(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t.substr(0, 7) == "@dialog" && (t.size() == 7 || t[7] == ' ' || t[7] == '\t');
}

}  // namespace input
