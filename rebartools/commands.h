// The commands of the interactive rebar tool set (the transparent group STEELBAR), as rows for the
// registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> RebarToolCommands();
