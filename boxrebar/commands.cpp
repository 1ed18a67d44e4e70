#include "boxrebar/commands.h"

#include "boxrebar/box_sheet_commands.h"

namespace {

// One row a command; DRAWBOXSTEELBELLY and DRAWHGLSTEEL join when the web and diaphragm rebar
// bring their drawers.
const CommandRow kRows[] = {
    {"DRAWBOXLINES", DRAWBOXLINES},
    {"DRAWBOXSTEELTOP", DRAWBOXSTEELTOP},
    {"DRAWBOXSTEELBOTTOM", DRAWBOXSTEELBOTTOM},
    {"DRAWBOXSTEELYYL", DRAWBOXSTEELYYL},
};

}  // namespace

std::span<const CommandRow> BoxRebarCommands() { return kRows; }
