// The tendon drawing commands, as rows for the registration table.
#pragma once
#include <span>
#include "project/command_row.h"

std::span<const CommandRow> TendonCommands();
