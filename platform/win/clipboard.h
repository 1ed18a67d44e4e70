// The clipboard, holding text inside the process: OpenClipboard, EmptyClipboard, SetClipboardData
// with CF_TEXT from a GlobalAlloc block, GetClipboardData, CloseClipboard, and the global memory
// blocks those calls pass around.
#pragma once
#include <optional>
#include <string>
#include "platform/win/win32.h"

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);

namespace win {
std::optional<std::string> clipboardText();
void setClipboardText(std::string text);
}  // namespace win
