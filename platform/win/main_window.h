// The host's main window: the window the application hands command lines to (WM_COPYDATA with
// dwData 1 types them ahead into the input stream), whose title it sets, which owns the frame and
// the menu window, and to which files are dropped (WM_DROPFILES; DragQueryFile reads them).
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

// The main window of the host; made at first use, titled "AutoCAD".
HWND adsw_acadMainWnd();

UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size);
void DragFinish(HDROP drop);
void DragAcceptFiles(HWND wnd, BOOL accept);

namespace win {
HWND hostMainWindow();
// A drop of files (code page 936 paths) for a WM_DROPFILES message; freed by DragFinish.
HDROP makeDrop(std::vector<std::string> files);
// Delivers WM_DROPFILES with those files to the window, as a person dropping them does.
void dropFiles(HWND wnd, std::vector<std::string> files);
}  // namespace win
