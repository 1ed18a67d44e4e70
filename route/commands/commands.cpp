/*
 * Pairs command names with their handlers and exposes them as one read-only span.
 */
#include "route/commands/commands.h"

#include "route/commands/deck_elevation.h"
#include "route/commands/query_commands.h"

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

// The span outlives the call because kRows has static storage.
std::span<const CommandRow> RouteCommands() { return kRows; }
