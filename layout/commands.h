// The commands of the bridge layout drawing, as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> LayoutCommands();
