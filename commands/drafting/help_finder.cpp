// The viewer is hh.exe of the system folder; when it is missing the user is asked where it is. The
// help file's path comes from the settings, which anyone can change, so it goes on the viewer's
// command line quoted as one argument: blanks do not split it and quotes do not add arguments.
#include "commands/drafting/help_finder.h"

#include "platform/mfc/app.h"
#include "platform/mfc/file_dialog.h"
#include "platform/text/encoding.h"
#include "platform/win/private_profile.h"
#include "platform/win/shell.h"
#include "project/registry_settings.h"

namespace {

// The text as one argument of a command line, as the C runtime splits command lines: in quotes,
// with a quote escaped by a backslash and the backslashes before a quote (or the closing one)
// doubled. A two-byte character is copied whole: its second byte may be the code of a backslash.
CString QuotedArgument(const CString& text) {
    CString quoted = "\"";
    int backslashes = 0;
    const char* p = text;
    for (; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        int repeat = c == '"' ? 2 * backslashes + 1 : backslashes;
        for (int i = 0; i < repeat; ++i) quoted += '\\';
        backslashes = 0;
        quoted += *p;
        if (text::isLeadByte(c) && p[1]) quoted += *++p;
    }
    for (int i = 0; i < 2 * backslashes; ++i) quoted += '\\';
    return quoted + "\"";
}

// hh.exe of the system folder, else the one the user points to; empty when the user cancels.
CString FindHelpViewer() {
    char system[MAX_PATH] = {};
    GetSystemDirectory(system, MAX_PATH);
    CString viewer = CString(system) + "\\hh.exe";
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile(viewer, &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return viewer;
    }
    CFileDialog dialog(TRUE, ".exe", "HH.exe", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       "HH.EXE|HH.exe||");
    dialog.m_ofn.lpstrTitle = "找不到命令文件 HH.EXE";
    if (dialog.DoModal() != IDOK) return "";
    return dialog.GetPathName();
}

}  // namespace

void HelpFinder() {
    CString viewer = FindHelpViewer();
    if (viewer.IsEmpty()) return;
    CString location = ReadRegistryString("HelpFile Location", "Location");
    // A program path holds no quotes; the quotes keep a path with blanks whole.
    CString line = "\"" + viewer + "\" " + QuotedArgument(location + "\\Travenna.chm");
    if (WinExec(line, SW_SHOWNORMAL) < 31)
        AfxMessageBox("运行联机帮助文件失败！请检查是否正确安装帮助文件。", MB_OK);
}
