// The modules of the suite in the host: loading a companion module, the host's list of loaded
// modules and the suite's own list in the registry, and whether another program of the suite is
// running. (Unloading the system itself closes the menu window first: UnloadSelf is the frame's.)
#pragma once
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

// The module name the host lists for this system.
inline constexpr const char* kApplicationModule = "Travenna.arx";

// Loads the module unless one of that file name is loaded, and lists it in "AppName".
void LoadCompanionArx(const char* path);
void ListLoadedArx(CStringList& out);
int IsArxLoaded(const char* path);
// The part after the last '\' or '/' (the whole text when there is none).
CString FileNameOfPath(const char* path);
// The last three characters upper-cased when the text is longer than three; else "".
CString FileExtensionUpper(const char* name);
// 1 when "CorvaneIsRunning" of "Running State" reads exactly "Yes".
int IsSuiteRunning();
