// The commands of the route (DeckElev and the stake and coordinate queries), as rows for the
// registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> RouteCommands();
