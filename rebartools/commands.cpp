#include "rebartools/commands.h"

#include "rebartools/rebar_schedule_command.h"

namespace {

// One row a command; a new tool adds its row here.
const CommandRow kRows[] = {
    {"DRAW_STEEL_TABLE", DRAW_STEEL_TABLE},
};

}  // namespace

std::span<const CommandRow> RebarToolCommands() { return kRows; }
