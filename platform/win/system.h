// System odds and ends: system colours, the tick count and Sleep (a run of the program waits for
// nobody, so Sleep only advances the tick count), and MessageBeep (recorded in the transcript).
#pragma once
#include "platform/win/win32.h"

DWORD GetSysColor(int index);
DWORD GetTickCount();
void Sleep(DWORD milliseconds);
BOOL MessageBeep(UINT type);
