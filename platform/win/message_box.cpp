// Message boxes answered from the input stream.
#include "platform/win/message_box.h"
#include <algorithm>
#include <cctype>
#include <optional>
#include "platform/input/stream.h"
#include "platform/win/window.h"

namespace win {

std::vector<MessageBoxRecord>& messageBoxLog() {
    static std::vector<MessageBoxRecord> log;
    return log;
}

std::vector<int> messageBoxButtons(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
        default: return {IDOK};
    }
}

int defaultButton(UINT type) {
    auto buttons = messageBoxButtons(type);
    size_t k = (type & MB_DEFMASK) >> 8;
    return k < buttons.size() ? buttons[k] : buttons.front();
}

int cancelButton(UINT type) {
    auto buttons = messageBoxButtons(type);
    for (int id : {IDCANCEL, IDNO, IDABORT})
        if (std::find(buttons.begin(), buttons.end(), id) != buttons.end()) return id;
    return buttons.front();
}

const char* answerName(int id) {
    switch (id) {
        case IDOK: return "OK";
        case IDCANCEL: return "CANCEL";
        case IDABORT: return "ABORT";
        case IDRETRY: return "RETRY";
        case IDIGNORE: return "IGNORE";
        case IDYES: return "YES";
        case IDNO: return "NO";
        default: return "?";
    }
}

namespace {

int answerId(std::string word) {
    for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO})
        if (word == answerName(id)) return id;
    return 0;
}

std::string trimmed(std::string s) {
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The button as a person reads it: "Yes", with its key "[Y]es".
std::string buttonName(int id) {
    std::string n = answerName(id);
    for (size_t i = 1; i < n.size() && n != "OK"; ++i) n[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(n[i])));
    return n;
}

// What a line typed at the box stands for: a button's name, given by its key, its name or any
// beginning of it, with or without "@msgbox"; Enter is the default button, Ctrl+C is Escape (Cancel,
// or OK on a box with only OK). Anything else stays as typed, and the box says so.
std::string finishAnswer(const std::string& typed, UINT type) {
    auto buttons = messageBoxButtons(type);
    std::string t = trimmed(typed);
    if (t == "\x03") {
        if (std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end()) return "CANCEL";
        return buttons.size() == 1 ? answerName(buttons.front()) : t;
    }
    std::string u = t;
    for (auto& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u.rfind("@MSGBOX", 0) == 0 && (u.size() == 7 || u[7] == ' ')) {
        t = trimmed(t.substr(7));
        u = trimmed(u.substr(7));
    }
    if (u.empty()) return answerName(defaultButton(type));
    for (int id : buttons) {
        std::string name = answerName(id);
        if (name.compare(0, u.size(), u) == 0) return name;
    }
    return t;
}

// At a terminal the box shows its buttons with their keys and waits for the person; nothing when
// the input has ended.
std::optional<int> askAtTerminal(const MessageBoxRecord& rec) {
    auto& in = input::Stream::instance();
    auto buttons = messageBoxButtons(rec.type);
    std::string keys, letters;
    for (size_t i = 0; i < buttons.size(); ++i) {
        std::string n = buttonName(buttons[i]);
        keys += "  [" + n.substr(0, 1) + "]" + n.substr(1);
        letters += (i == 0 ? "" : i + 1 == buttons.size() ? " or " : ", ") + n.substr(0, 1);
    }
    input::transcript("[" + rec.caption + "] " + rec.text + "\n" + keys + "   Enter: " + buttonName(rec.answer) + "\n");
    while (true) {
        input::transcript("@msgbox ");
        auto line = in.askTerminal("@msgbox", [&rec](const std::string& typed) { return finishAnswer(typed, rec.type); });
        if (!line) return std::nullopt;
        int id = answerId(line->text);
        if (id && std::find(buttons.begin(), buttons.end(), id) != buttons.end()) return id;
        std::string shown = line->text == "\x03" ? "Ctrl+C" : "\"" + line->text + "\"";
        input::transcript("  ! " + shown + " is no button of this box: type " + letters + " (Enter: " + buttonName(rec.answer) + ").\n");
    }
}

}  // namespace

int showMessageBox(std::string_view caption, std::string_view text, UINT type) {
    MessageBoxRecord rec{std::string(caption), std::string(text), type, defaultButton(type), false};
    auto& in = input::Stream::instance();
    if (in.interactive()) {
        if (auto id = askAtTerminal(rec)) {
            rec.answer = *id;
            rec.answered = true;
            messageBoxLog().push_back(rec);
            return rec.answer;
        }
    }
    if (in.endedAtTerminal()) {
        // The person ended the input: the box takes its cancel answer, never a Yes of its own.
        rec.answer = cancelButton(type);
        input::transcript("[" + rec.caption + "] " + rec.text + " -> " + answerName(rec.answer) + " (the input ended)\n");
        messageBoxLog().push_back(rec);
        return rec.answer;
    }
    // The end of a script never answers Yes by itself, as the end of the input at a terminal does
    // not: a box no line is left for takes its cancel answer (No, Cancel; OK where it is the only one).
    if (!in.atTerminal() && !in.peekForWindow()) rec.answer = cancelButton(type);
    static const std::string tag = "@msgbox";
    if (auto line = in.peekForWindow(); line && line->text.rfind(tag, 0) == 0 &&
                               (line->text.size() == tag.size() || line->text[tag.size()] == ' ')) {
        in.nextForWindow();
        int id = answerId(trimmed(line->text.substr(tag.size())));
        auto buttons = messageBoxButtons(type);
        if (id && std::find(buttons.begin(), buttons.end(), id) != buttons.end()) {
            rec.answer = id;
            rec.answered = true;
        } else {
            // The line was meant for this box but names no button of it: the default stands.
            in.reportMismatch(*line, "a button of the message box");
        }
    }
    input::transcript("[" + rec.caption + "] " + rec.text + " -> " + answerName(rec.answer) +
                      (rec.answered ? "" : rec.answer == defaultButton(type) ? " (default)" : " (the input ended)") + "\n");
    messageBoxLog().push_back(rec);
    return rec.answer;
}

}  // namespace win

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
    // Windows' own caption for a box without one.
    return win::showMessageBox(caption ? caption : "Error", text ? text : "", type);
}
