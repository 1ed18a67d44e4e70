// The commands of the superstructure drawings (the main-girder commands and the girder edit), the
// pier and abutment commands (views, tables, the pier edit) and the member general-drawing sheets, as
// rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> SuperstructureCommands();
