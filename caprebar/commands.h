// The commands of the cap-beam rebar drawings (group RuzaRod), as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> CaprebarCommands();
