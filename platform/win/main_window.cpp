// The host's main window and dropped files.
#include "platform/win/main_window.h"
#include <cstring>
#include <map>
#include <memory>
#include "platform/input/stream.h"
#include "platform/win/window.h"
#include "platform/win/window_actions.h"

struct HDROP__ {
    std::vector<std::string> files;
};

namespace {

struct HostMainWindow : HWND__ {
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COPYDATA) {
            auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (!cds || cds->dwData != 1 || !cds->lpData) return FALSE;
            // The text ends at its zero or at the size given, whichever comes first.
            const char* p = static_cast<const char*>(cds->lpData);
            std::string line(p, strnlen(p, cds->cbData));
            input::Stream::instance().typeAhead(line);
            return TRUE;
        }
        // Closing the host from the application goes through the command line ("Quit "), not here.
        if (message == WM_CLOSE) return 0;
        return HWND__::defaultProc(message, wParam, lParam);
    }
};

std::map<HDROP, std::unique_ptr<HDROP__>>& drops() {
    // Never destroyed: windows and handles held by the application's own globals are released
    // at exit, after every function-local static would be gone.
    static std::map<HDROP, std::unique_ptr<HDROP__>>& d = *new std::map<HDROP, std::unique_ptr<HDROP__>>;
    return d;
}

}  // namespace

namespace win {

HWND hostMainWindow() {
    static HWND main = nullptr;
    if (isLive(main)) return main;
    // The window lives as long as the program; it is registered like any other so that handles
    // to it are checked the same way.
    main = createWindowOf(std::make_unique<HostMainWindow>(), "AfxMainHost", "AutoCAD", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 0, 1280, 1024, nullptr, 0,
                        nullptr);
    // From now on the script's menu and tool-bar lines reach the windows.
    installWindowActions();
    return main;
}

HDROP makeDrop(std::vector<std::string> files) {
    auto d = std::make_unique<HDROP__>(HDROP__{std::move(files)});
    HDROP h = d.get();
    drops()[h] = std::move(d);
    return h;
}

void dropFiles(HWND wnd, std::vector<std::string> files) {
    HDROP d = makeDrop(std::move(files));
    SendMessage(wnd, WM_DROPFILES, reinterpret_cast<WPARAM>(d), 0);
}

}  // namespace win

HWND adsw_acadMainWnd() { return win::hostMainWindow(); }

UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size) {
    auto it = drops().find(drop);
    if (it == drops().end()) return 0;
    const auto& files = it->second->files;
    if (index == 0xFFFFFFFFu) return static_cast<UINT>(files.size());
    if (index >= files.size()) return 0;
    const std::string& f = files[index];
    if (!buffer || size == 0) return static_cast<UINT>(f.size());
    size_t n = std::min<size_t>(f.size(), size - 1);
    std::memcpy(buffer, f.data(), n);
    buffer[n] = 0;
    return static_cast<UINT>(n);
}

void DragFinish(HDROP drop) { drops().erase(drop); }

void DragAcceptFiles(HWND wnd, BOOL accept) {
    if (!win::isLive(wnd)) return;
    if (accept) wnd->exStyle |= WS_EX_ACCEPTFILES;
    else wnd->exStyle &= ~WS_EX_ACCEPTFILES;
}
