/*
 * Holds the fixed table that ties each box-girder drawing command's name to its function, handed
 * out as a view of static storage.
 */
#include "boxrebar/commands.h"

#include "boxrebar/box_sheet_commands.h"

namespace {

// One row a command.
const CommandRow kRows[] = {
    {"DRAWBOXLINES", DRAWBOXLINES},
    {"DRAWBOXSTEELTOP", DRAWBOXSTEELTOP},
    {"DRAWBOXSTEELBOTTOM", DRAWBOXSTEELBOTTOM},
    {"DRAWBOXSTEELBELLY", DRAWBOXSTEELBELLY},
    {"DRAWBOXSTEELYYL", DRAWBOXSTEELYYL},
    {"DRAWHGLSTEEL", DRAWHGLSTEEL},
};

}  // namespace

std::span<const CommandRow> BoxRebarCommands() { return kRows; }
