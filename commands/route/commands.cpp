/*
 * Pairs each route command's name with its function in a static table, handed out as a view
 * without copying.
 */
#include "commands/route/commands.h"

#include "commands/route/deck_elevation.h"
#include "commands/route/query_commands.h"

namespace {

const CommandRow kRows[] = {
    {"DeckElev", DeckElev},
    {"StakeElev", StakeElev},
    {"Coord", Coord},
    {"Coord2Pt", Coord2Pt},
    {"Stake2Pt", Stake2Pt},
    {"Perp", Perp},
};

}  // namespace

std::span<const CommandRow> RouteCommands() { return kRows; }
