// The commands of the superstructure drawings (the main-girder commands and the girder edit), as
// rows for the registration table.
#pragma once
#include <span>
#include "shell/project/command_row.h"

std::span<const CommandRow> SuperstructureCommands();
