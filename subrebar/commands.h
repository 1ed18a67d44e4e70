// The commands of the substructure rebar drawings (group RuzaRod), as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> SubrebarCommands();
