#include "boxrebar/commands.h"

#include "boxrebar/box_sheet_commands.h"

namespace {

// One row a command; DRAWBOXSTEELBELLY joins when the web rebar brings its drawer.
const CommandRow kRows[] = {
    {"DRAWBOXLINES", DRAWBOXLINES},
    {"DRAWBOXSTEELTOP", DRAWBOXSTEELTOP},
    {"DRAWBOXSTEELBOTTOM", DRAWBOXSTEELBOTTOM},
    {"DRAWBOXSTEELYYL", DRAWBOXSTEELYYL},
    {"DRAWHGLSTEEL", DRAWHGLSTEEL},
};

}  // namespace

std::span<const CommandRow> BoxRebarCommands() { return kRows; }
