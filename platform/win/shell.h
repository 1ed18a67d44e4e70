// Starting other programs: ShellExecute, WinExec and the help viewer (WinHelp) are written to the
// transcript and kept in a log, never run; ShellExecute reports success (a value above 32) and
// WinExec 33. Finding files (FindFirstFile, GetFileAttributes) looks at the real files, through
// the settings home's folders for Windows paths.
#pragma once
#include <string>
#include <vector>
#include "platform/win/win32.h"

HINSTANCE ShellExecute(HWND owner, LPCTSTR verb, LPCTSTR file, LPCTSTR parameters, LPCTSTR directory, INT show);
UINT WinExec(LPCSTR commandLine, UINT show);
BOOL WinHelp(HWND owner, LPCTSTR helpFile, UINT command, ULONG_PTR data);
HANDLE FindFirstFile(LPCTSTR pattern, LPWIN32_FIND_DATA data);
BOOL FindNextFile(HANDLE find, LPWIN32_FIND_DATA data);
BOOL FindClose(HANDLE find);
DWORD GetFileAttributes(LPCTSTR path);
// The full path of a file name (code page 936, either slash): made absolute against the current
// folder, "." and ".." taken out, '/' between the parts. The length copied without the ending zero,
// or, when the buffer is too small, the size it needs with it (nothing copied); filePart, when
// given, points at the name after the last folder in the buffer.
DWORD GetFullPathName(LPCTSTR fileName, DWORD bufferLength, LPTSTR buffer, LPTSTR* filePart);
// Whether the path is relative (to a current folder): neither "/…" nor a drive's "X:\…" or "X:/…".
BOOL PathIsRelative(LPCTSTR path);

namespace win {
// Which file a path (code page 936) names, as a text kept from one run to the next
// (win::lastingIdentity).
std::string fileIdentity(LPCTSTR path);
// One line per program start asked for, e.g. "ShellExecute open mailto:x" (code page 936).
std::vector<std::string>& shellLog();
}  // namespace win
