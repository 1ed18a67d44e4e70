// Message boxes answered from the input stream.
#include "platform/win/message_box.h"
#include <algorithm>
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

}  // namespace

int showMessageBox(std::string_view caption, std::string_view text, UINT type) {
    MessageBoxRecord rec{std::string(caption), std::string(text), type, defaultButton(type), false};
    auto& in = input::Stream::instance();
    static const std::string tag = "@msgbox";
    if (auto line = in.peek(); line && line->text.rfind(tag, 0) == 0 &&
                               (line->text.size() == tag.size() || line->text[tag.size()] == ' ')) {
        in.next();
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
                      (rec.answered ? "" : " (default)") + "\n");
    messageBoxLog().push_back(rec);
    return rec.answer;
}

}  // namespace win

int MessageBox(HWND, LPCTSTR text, LPCTSTR caption, UINT type) {
    // Windows' own caption for a box without one.
    return win::showMessageBox(caption ? caption : "Error", text ? text : "", type);
}
