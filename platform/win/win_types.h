// The small Windows scalar and string-pointer types: the Win32 layer and the MFC-shaped code
// above it (CString) both use them.
// Widths follow the meaning, not the Windows ABI: LONG is a C `long` so "%ld" formats stay right.
#pragma once
#include <cstdint>

typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef unsigned char BYTE;
typedef unsigned short WORD;
typedef unsigned long DWORD;
typedef unsigned int UINT;
typedef long LONG;
typedef char TCHAR;
typedef const char* LPCTSTR;
typedef char* LPTSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;
