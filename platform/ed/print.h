// The command line's output: acutPrintf and acedAlert write to the transcript; the status-bar
// progress meter is drawn as one refreshed line on the terminal (stderr, only when it is a terminal),
// so the transcript stays the same whether or not someone watches.
#pragma once

int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A message box on the host; here a line "** text" on the transcript. Returns RTNORM.
int acedAlert(const char* text);

int acedSetStatusBarProgressMeter(const char* label, int minPos, int maxPos);
int acedSetStatusBarProgressMeterPos(int pos);
void acedRestoreStatusBar();
