// The commands the menu window's library implements (the group VRNATBAR: the three drafting tool
// bars and the docked menu bar), as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> FrameCommands();
