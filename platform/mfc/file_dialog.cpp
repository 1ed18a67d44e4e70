// File dialogs answered from the input stream.
#include "platform/mfc/file_dialog.h"
#include <cctype>
#include <cstring>
#include <filesystem>
#include "platform/input/stream.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/private_profile.h"
#include "platform/win/message_box.h"
#include "platform/win/shell.h"
#include "platform/text/encoding.h"

// Answers a file dialog from the input stream instead of from a window. The constructor points
// m_ofn at the object's own buffers, and the program may still change m_ofn before it calls
// DoModal. DoModal takes a path from the terminal or from an "@file" line, completes and checks
// it, and on success writes the path and its offsets back through m_ofn. The getters cut their
// answers out of that same buffer, so they describe the chosen file once DoModal has returned
// IDOK.
IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL open, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent)
    : m_bOpenFileDialog(open) {
    m_pParentWnd = parent;
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = AfxHwnd(parent);
    m_ofn.Flags = flags;
    m_ofn.lpstrFile = m_fileBuffer;
    m_ofn.nMaxFile = sizeof m_fileBuffer;
    m_ofn.lpstrFileTitle = m_titleBuffer;
    m_ofn.nMaxFileTitle = sizeof m_titleBuffer;
    m_ofn.nFilterIndex = 1;
    // The buffer starts as zeros and its last byte is left alone, so a name that is too long is
    // cut but still ends in a zero.
    if (fileName) std::strncpy(m_fileBuffer, fileName, sizeof m_fileBuffer - 1);
    if (defaultExt) {
        m_defExt = defaultExt;
        m_ofn.lpstrDefExt = m_defExt.c_str();
    }
    if (filter) {
        m_filter = filter;
        // Each bar becomes a string end: "Text|*.txt||" turns into "Text", "*.txt" and an empty
        // string, and the empty one is where filterText stops.
        for (auto& c : m_filter)
            if (c == '|') c = '\0';
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

namespace {

// A dot counts when it stands after the last slash: "C:\a.b\file" has its last dot at 4 and its
// last slash at 6, so it has no extension. The result comes without the dot.
std::string extensionOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

std::string trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The filter as written by the program, '|' between its parts.
std::string filterText(const OPENFILENAME& ofn) {
    std::string out;
    if (!ofn.lpstrFilter) return out;
    for (const char* p = ofn.lpstrFilter; *p; p += std::strlen(p) + 1) {
        if (!out.empty()) out += '|';
        out += p;
    }
    return out;
}

// What a path typed at a terminal stands for: the path without "@file"; Enter and Ctrl+C cancel.
std::string finishPath(const std::string& typed) {
    std::string t = trimmed(typed);
    if (t == "\x03") return {};
    // The tag is taken off in upper or lower case, but just as a whole word: "@FILE a.txt" gives
    // "a.txt", while "@files.txt" is kept as a name.
    if (t.size() >= 5 && (t.size() == 5 || t[5] == ' ')) {
        std::string head = t.substr(0, 5);
        for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == "@file") t = trimmed(t.substr(5));
    }
    return t;
}

std::string currentFolder() {
    // With an error code passed in, a folder that cannot be read gives an empty text instead of an
    // exception.
    std::error_code ec;
    std::string f = std::filesystem::current_path(ec).string();
    return text::fromUtf8(f);
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
    std::string title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpenFileDialog ? "Open" : "Save As");
    input::transcript("[" + title + "] " + filterText(m_ofn) + "\n");
    auto& in = input::Stream::instance();
    static const std::string tag = "@file";
    // At a terminal the dialog says where a name without a folder goes and waits for the person.
    bool atTerminal = in.interactive();
    if (atTerminal)
        input::transcript("  folder: " + currentFolder() + (*m_ofn.lpstrFile ? "   name: " + std::string(m_ofn.lpstrFile) : "") +
                          "   Enter cancels.\n");
    // One turn handles one answer: a refused name goes round again with continue, the other
    // outcomes return.
    while (true) {
        std::optional<input::Line> line;
        std::string path;
        if (atTerminal) {
            input::transcript("@file ");
            line = in.askTerminal("@file", finishPath);
            if (line) path = line->text;
            else atTerminal = false;  // the input ended: the dialog is cancelled below
        }
        if (!line) {
            // Once the person at the terminal ended the input no line typed ahead is taken for them.
            if (!in.endedAtTerminal()) line = in.peekForWindow();
            // The line is looked at before it is taken, so one that is not an "@file" line stays
            // in the stream for the next reader while this dialog is cancelled. The tag must be
            // followed by a space or nothing.
            if (!line || line->text.rfind(tag, 0) != 0 || (line->text.size() > tag.size() && line->text[tag.size()] != ' ')) {
                input::transcript("[" + title + "] -> CANCEL\n");
                return IDCANCEL;
            }
            in.nextForWindow();
            path = trimmed(line->text.substr(tag.size()));
            if (path.empty()) {
                in.reportMismatch(*line, "a file name");
                return IDCANCEL;
            }
        } else if (path.empty()) {
            input::transcript("[" + title + "] -> CANCEL\n");
            return IDCANCEL;
        }
        // The quotes come off before the extension is looked at; otherwise the closing quote would
        // count as part of it.
        if (path.size() >= 2 && path.front() == '"' && path.back() == '"') path = path.substr(1, path.size() - 2);
        if (path.empty()) {
            in.reportMismatch(*line, "a file name");
            return IDCANCEL;
        }
        // A default of "txt" or ".txt" turns "report" into "report.txt", while "report.doc" stays
        // as it is.
        if (extensionOf(path).empty() && m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt) {
            std::string ext = m_ofn.lpstrDefExt;
            if (ext[0] != '.') path += '.';
            path += ext;
        }
        // The 1 is for the closing zero, which the memcpy below copies too: a buffer of 260 takes
        // 259 characters. The limit comes from m_ofn because the program can put its own buffer
        // there.
        if (path.size() + 1 > m_ofn.nMaxFile) {
            in.reportMismatch(*line, "a file name that fits the program's buffer");
            return IDCANCEL;
        }
        bool exists = ::GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists) {
            // The dialog refuses the name and waits for another.
            AfxMessageBox((path + "\nFile not found.\nPlease verify the correct file name was given.").c_str(), MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && exists) {
            std::string ask = path + " already exists.\nDo you want to replace it?";
            // Only a Yes said replaces the file: a box no line answers, and Enter, take No.
            if (win::showMessageBox(title, ask, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES) continue;
        }
        std::memcpy(m_ofn.lpstrFile, path.c_str(), path.size() + 1);
        size_t slash = path.find_last_of("/\\");
        // Offsets count from the start of the path: "C:\a\b.txt" has 10 characters, so its name
        // starts at 5 and its extension at 10 - 3 = 7. An extension offset of 0 stands for no
        // extension, which is what GetFileExt tests.
        m_ofn.nFileOffset = static_cast<WORD>(slash == std::string::npos ? 0 : slash + 1);
        std::string ext = extensionOf(path);
        m_ofn.nFileExtension = static_cast<WORD>(ext.empty() ? 0 : path.size() - ext.size());
        std::string name = path.substr(m_ofn.nFileOffset);
        std::strncpy(m_titleBuffer, name.c_str(), sizeof m_titleBuffer - 1);
        input::transcript("[" + title + "] -> " + path + "\n");
        return IDOK;
    }
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }
CString CFileDialog::GetFileName() const { return CString(m_ofn.lpstrFile + m_ofn.nFileOffset); }
CString CFileDialog::GetFileExt() const {
    return m_ofn.nFileExtension ? CString(m_ofn.lpstrFile + m_ofn.nFileExtension) : CString();
}
CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    // The last dot ends the title, so "a.b.txt" gives "a.b"; a name without a dot is its own
    // title.
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}
