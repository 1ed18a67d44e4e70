// The command lines of the menu items and tool-bar buttons, by command id, as the resource file
// resources/menus/command_lines.txt lists them, and the one way they reach the host: handed to its
// main window, which runs each as typed.
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/win32.h"

struct CommandLineEntry {
    UINT id = 0;
    CString line;            // the command name and one blank
    bool pushResources = false;  // the module's resources are current while it is sent
    CString print;           // written on the command line first, when not empty
};

// The entry of a command id; null when the id has no command line.
const CommandLineEntry* FindCommandLine(UINT id);
// Sends the command line of the id (with its print and resources); false when it has none.
bool SendCommandLineOf(UINT id);
