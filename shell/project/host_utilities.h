// Small services through which the system talks to the running host: the resource handle around
// the module's dialogs, command lines handed to the host's main window as typed input, companion
// modules and the suite's list of loaded modules, and whether another program of the suite is
// running. (Unloading the system itself closes the menu window first: UnloadSelf is the frame's.)
#pragma once
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

// Set when a command line without Ctrl+C was handed to the host; the closing messages then ask
// whether to save the drawing, and clear it.
extern int& g_CommandSentFlag;

// The module's resources become the host's current ones (the opening half of RestoreResourceHandle).
void PushModuleResources();
void RestoreResourceHandle();
// Pushes the module's resources for a scope; the handle is restored on every way out.
class ModuleResourceScope {
public:
    ModuleResourceScope() { PushModuleResources(); }
    ~ModuleResourceScope() { RestoreResourceHandle(); }
    ModuleResourceScope(const ModuleResourceScope&) = delete;
    ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;
};

// Hands the text to the host's main window as typed input ("LM " runs LM).
void SendCommandToAcad(const char* text);
// The same, and marks that a command was sent unless the text holds Ctrl+C. Returns 1.
int SendDdeCommand(const char* text);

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

// The module name the host lists for this system.
inline constexpr const char* kApplicationModule = "Travenna.arx";
