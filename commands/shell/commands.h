// The commands of the application shell (project information, drawing set-up, opening and closing
// the project), as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> ShellCommands();
