// The system's 197 commands in their four groups and registration order, as data, and their
// registration with the host's command stack. Each registration row names the folder that
// implements the command; the handlers are the rows that folder exports from its commands.cpp.
// A command whose code is not in the program yet is registered all the same and says so when run,
// changing nothing.
//
// To add a command: write its handler in the folder that owns it, add a {name, handler} row to that
// folder's commands.cpp (a new folder also adds its rows to CommandFolders() in command_table.cpp),
// and make sure the name stands in kCommandRuns under that folder.
#pragma once
#include <span>
#include <vector>
#include "platform/rx/command_stack.h"
#include "project/command_row.h"

struct CommandEntry {
    const char* group;
    const char* globalName;
    const char* localName;
    const char* folder;  // the folder that implements it
    AcRxFunctionPtr handler;
    int flags;
};

// A folder that implements commands, with the rows it exports.
struct CommandFolder {
    const char* folder;
    std::span<const CommandRow> rows;
};

// Every folder that implements commands so far.
std::span<const CommandFolder> CommandFolders();
// The 197 commands in registration order, each with its folder's handler when the folder has one.
std::vector<CommandEntry> CommandTable();
// Registers every command (a name already taken elsewhere is skipped), then removes the groups.
void RegisterCommands();
void RemoveCommandGroups();
// The handler of a command not in the program yet: one line that says so.
void CommandNotAvailable();

inline constexpr const char* kCommandGroups[] = {"RuzaRod", "EditSys", "VRNATBAR", "STEELBAR"};
