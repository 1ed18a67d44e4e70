// What HELP tells of every command: the menu heading it is listed under, its one line (the menu's
// or tool bar's own item text where one offers it) and, for HELP NAME, what it draws and what it
// needs first. One table for all 197 commands, handed to the host's command stack at registration.
#pragma once
#include <span>

struct CommandHelp {
    const char* name;     // the global name, as kCommandRuns registers it
    const char* heading;  // the top-level menu that offers it (its title without the access key)
    const char* summary;  // the menu path below the heading, or the tool bar and button
    const char* details;  // lines ("\n" between them): what it does, what it needs first, what it reads
};

// Every command's help, in the order HELP lists them: the menus' order, and each menu's items in theirs.
std::span<const CommandHelp> CommandHelpTable();
// Hands the host what HELP shows of each registered command.
void DescribeCommands();
