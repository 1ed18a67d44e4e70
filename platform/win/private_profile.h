// Private profile files (GetPrivateProfileString and kin) and the folders they live in: a bare
// file name means the Windows folder, which is the settings home's windows/ folder; the host's own
// folder is acad/. Paths given to these calls are code page 936 and may use either slash.
#pragma once
#include <string>
#include "platform/win/win32.h"

DWORD GetPrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue, LPTSTR buffer, DWORD size,
                              LPCTSTR fileName);
UINT GetPrivateProfileInt(LPCTSTR section, LPCTSTR key, INT defaultValue, LPCTSTR fileName);
BOOL WritePrivateProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR value, LPCTSTR fileName);

// The Windows folder and the system folder (both the settings home's windows/ folder) and the
// host's executable (acad/acad.exe in the settings home), in code page 936.
UINT GetWindowsDirectory(LPTSTR buffer, UINT size);
UINT GetSystemDirectory(LPTSTR buffer, UINT size);
DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size);

namespace win {
// A program path (code page 936, '\' or '/') as a UTF-8 file path: a bare name lands in the
// Windows folder, the Windows folder's own name and the host's folder map into the settings home.
std::string profileFilePath(LPCTSTR fileName);
// A program path (code page 936) as a file path (its bytes, UTF-8 for text), without the bare-name
// rule.
std::string hostPath(LPCTSTR path);
std::string windowsFolder();  // UTF-8
std::string acadFolder();     // UTF-8
}  // namespace win
