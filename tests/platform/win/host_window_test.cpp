// The host's main window (command lines handed over, title, dropped files), the shell and help
// calls that are recorded instead of run, the files found, and the clipboard.
#include "settings_fixture.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include "platform/text/path_bytes.h"
#include "platform/win/clipboard.h"
#include "platform/win/main_window.h"
#include "platform/win/shell.h"
#include "platform/win/window.h"

namespace {

using HostWindowTest = SettingsTest;

// The tests act on the host through Win32-style calls and check where the effect lands: a
// handed-over command line in the input stream, a drop in a window's sink, a launched program in
// the shell log and the transcript, files and clipboard text in what the calls read back. The
// fixture is SettingsTest under another name, which supplies the temporary folder and the
// transcript. This helper counts the text's terminating zero in the size it sends and returns the
// window's answer, which the test reads as taken or refused.
LRESULT hand(const char* text, ULONG_PTR kind) {
    COPYDATASTRUCT cds{kind, static_cast<DWORD>(std::strlen(text) + 1), const_cast<char*>(text)};
    return SendMessage(adsw_acadMainWnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
}

TEST_F(HostWindowTest, CommandLinesHandedToTheMainWindowAreTypedAhead) {
    // The script is waiting before anything is handed over, so reading REGEN first shows that the
    // handed line goes ahead of text already there. The space after REGEN ends the word and is not
    // part of the token.
    input::Stream::instance().setText("Quit\n");
    EXPECT_TRUE(hand("REGEN ", 1));
    EXPECT_FALSE(hand("ignored ", 2)) << "only dwData 1 carries a command line";
    auto& in = input::Stream::instance();
    auto first = in.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "REGEN");
    // Quit coming directly after REGEN also shows that the refused line left nothing in the
    // stream.
    EXPECT_EQ(in.next()->text, "Quit") << "the script goes on after the typed-ahead line";
}

TEST_F(HostWindowTest, MainWindowTitleIsItsText) {
    HWND main = adsw_acadMainWnd();
    ASSERT_TRUE(IsWindow(main));
    // Asking twice must give one and the same window, since callers fetch the handle anew instead
    // of keeping it.
    EXPECT_EQ(main, adsw_acadMainWnd());
    std::string title = "AutoCAD - 桥.arx - loaded";
    SetWindowText(main, title.c_str());
    char buf[64];
    GetWindowText(main, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), title);
    // A size of 8 leaves room for seven characters and the zero, which is exactly "AutoCAD".
    GetWindowText(main, buf, 8);
    EXPECT_STREQ(buf, "AutoCAD") << "cut to the buffer";
    SendMessage(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(main)) << "the host ends through its command line only";
}

// Takes WM_DROPFILES itself and leaves other messages to DefWindowProc. It keeps the count of the
// whole drop but only the first name, read through a buffer too short for it.
struct DropCatcher : win::MessageSink {
    std::vector<std::string> got;
    UINT count = 0;
    LRESULT windowProc(HWND w, UINT m, WPARAM wp, LPARAM lp) override {
        if (m == WM_DROPFILES) {
            HDROP d = reinterpret_cast<HDROP>(wp);
            // The index 0xFFFFFFFF asks for the number of files instead of a name, so no buffer is
            // needed.
            count = DragQueryFile(d, 0xFFFFFFFF, nullptr, 0);
            char buf[8];
            DragQueryFile(d, 0, buf, sizeof buf);
            got.push_back(buf);
            // The handle is used up here: the count and the name have to be read before this call,
            // and a query after it answers 0.
            DragFinish(d);
            EXPECT_EQ(DragQueryFile(d, 0xFFFFFFFF, nullptr, 0), 0u) << "a finished drop is gone";
            return 0;
        }
        return DefWindowProc(w, m, wp, lp);
    }
};

TEST_F(HostWindowTest, DroppedFilesAreReadWithDragQueryFile) {
    DropCatcher catcher;
    HWND w = win::createWindow("plain", "", WS_OVERLAPPED, 0, 0, 0, 10, 10, nullptr, 0, &catcher);
    // The drop is delivered within this call, so the catcher can be checked on the next line
    // without a message loop. The window goes before the catcher whose address it was given.
    win::dropFiles(w, {"C:\\apps\\long_name.arx", "b.exe"});
    EXPECT_EQ(catcher.count, 2u);
    ASSERT_EQ(catcher.got.size(), 1u);
    EXPECT_EQ(catcher.got[0], "C:\\apps") << "cut to the 8-byte buffer";
    DestroyWindow(w);
}

TEST_F(HostWindowTest, ProgramsAreRecordedNotRun) {
    // The log outlives a single test, so it is emptied for the count of three below to be this
    // test's own.
    win::shellLog().clear();
    HINSTANCE r = ShellExecute(nullptr, "open", "mailto:support@example.org", nullptr, nullptr, SW_SHOW);
    // Windows reports success here as a number above 32, and from WinExec as one above 31; smaller
    // numbers are error codes.
    EXPECT_GT(reinterpret_cast<ULONG_PTR>(r), 32u);
    EXPECT_GT(WinExec("hh.exe help\\Travenna.chm", SW_SHOWNORMAL), 31u);
    EXPECT_TRUE(WinHelp(GetDesktopWindow(), "dao.hlp", HELP_CONTEXT, 5003));
    ASSERT_EQ(win::shellLog().size(), 3u);
    EXPECT_NE(win::shellLog()[0].find("mailto:support@example.org"), std::string::npos);
    EXPECT_NE(TranscriptUtf8().find("WinHelp dao.hlp"), std::string::npos);
    WIN32_FIND_DATA fd;
    EXPECT_EQ(FindFirstFile("C:\\WINDOWS\\hh.exe", &fd), INVALID_HANDLE_VALUE) << "no help viewer in the Windows folder";
}

// Files in folders of any name are found by their own bytes, and a file is told from another put in
// its place while it stays itself through a rename, a link and writes in place.
TEST_F(HostWindowTest, FilesAreFoundByTheirOwnBytesAndToldApartByWhichFileTheyAre) {
    namespace fs = std::filesystem;
    // The standard library gets the folder's raw bytes and the Windows calls get the inside form,
    // so both must lead to the same folder although FF FE is no valid text.
    const std::string folder = TempPath("bad\xFF\xFE"), inside = text::pathFromBytes(folder);
    fs::create_directories(folder);
    std::ofstream(folder + "/p.kvt") << "one";
    EXPECT_EQ(GetFileAttributes((inside + "/p.kvt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(inside.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    WIN32_FIND_DATA found;
    // The pattern is in capitals and the file is not: matching ignores case, and the name comes
    // back as it stands on disk.
    const HANDLE search = FindFirstFile((inside + "/*.KVT").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(found.cFileName, "p.kvt");
    FindClose(search);

    // The identity is taken before the append, the rename and the link, so it may depend on
    // neither the path nor the content.
    const std::string file = win::fileIdentity((inside + "/p.kvt").c_str());
    ASSERT_NE(file, "");
    std::ofstream(folder + "/p.kvt", std::ios::app) << "written";
    fs::rename(folder + "/p.kvt", folder + "/q.kvt");
    fs::create_symlink(folder + "/q.kvt", folder + "/link.kvt");
    for (const char* same : {"/q.kvt", "/link.kvt"}) EXPECT_EQ(win::fileIdentity((inside + same).c_str()), file) << same;
    // The new file is made while the old one still exists, so the file system cannot give both the
    // same inode.
    std::ofstream(folder + "/new.kvt") << "one";
    fs::rename(folder + "/new.kvt", folder + "/q.kvt");
    EXPECT_NE(win::fileIdentity((inside + "/q.kvt").c_str()), file) << "another file in its place";
    // A missing file and a folder both have the empty identity, so callers must not take two empty
    // ones for the same file.
    for (const std::string& none : {inside + "/gone.kvt", inside})
        EXPECT_EQ(win::fileIdentity(none.c_str()), "") << none;
}

TEST_F(HostWindowTest, ClipboardHoldsTextInProcess) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)) << "one opener at a time";
    ASSERT_TRUE(EmptyClipboard());
    std::string text = "钢筋\t12";
    // GMEM_MOVEABLE yields a handle, not an address, hence the lock around the copy. The extra
    // byte is for the zero that ends CF_TEXT.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    // Once this succeeds the block belongs to the clipboard, so the test does not free it.
    EXPECT_TRUE(SetClipboardData(CF_TEXT, block));
    EXPECT_EQ(std::string(static_cast<const char*>(GetClipboardData(CF_TEXT))), text);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "reading needs the clipboard open";
    EXPECT_FALSE(CloseClipboard());
}

}  // namespace
