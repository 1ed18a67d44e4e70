// The commands the drafting tools implement, as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> DraftingCommands();
