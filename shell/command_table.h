// The system's 197 commands in their four groups and registration order, as data, and their
// registration with the host's command stack. A command whose code is not in the program yet is
// registered all the same and says so when run, changing nothing.
#pragma once
#include <vector>
#include "platform/rx/command_stack.h"

struct CommandEntry {
    const char* group;
    const char* globalName;
    const char* localName;
    int subsystem;  // the part of the system that implements it
    AcRxFunctionPtr handler;
    int flags;
};

// The 197 commands in registration order, with the handlers bound so far.
std::vector<CommandEntry> CommandTable();
// Registers every command (a name already taken elsewhere is skipped), then removes the groups.
void RegisterCommands();
void RemoveCommandGroups();
// Binds the handler of a command implemented outside the shell; takes effect at registration.
void BindCommand(const char* globalName, AcRxFunctionPtr handler);
// The handler of a command not in the program yet: one line that says so.
void CommandNotAvailable();

inline constexpr const char* kCommandGroups[] = {"RuzaRod", "EditSys", "VRNATBAR", "STEELBAR"};
