/*
 * Pairs the name of each substructure drawing command with the function that runs it, in one
 * constant table handed out as a read-only view.
 */
#include "subrebar/commands.h"

#include "subrebar/approach_slab_rebar.h"
#include "subrebar/back_wall_rebar.h"
#include "subrebar/circular_column_rebar.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_cap_rebar.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/rect_column_rebar.h"
#include "subrebar/rib_abutment_rebar.h"
#include "subrebar/solid_pier_rebar.h"
#include "subrebar/stepped_footing_rebar.h"
#include "subrebar/tie_beam_rebar.h"

namespace {

// One row a command; a new drawing adds its row here.
const CommandRow kRows[] = {
    {"PileHT", PileHT},
    {"CircleBody", CircleBody},
    {"RectBody", RectBody},
    {"SolidBody", SolidBody},
    {"LeBan", LeBan},
    {"EQGJ", EQGJ},
    {"BQGJ", BQGJ},
    {"XLGJ", XLGJ},
    {"DBGJ", DBGJ},
    {"CT1GJ", CT1GJ},
    {"KDJC1GJ", KDJC1GJ},
};

}  // namespace

// The span copies nothing: it points at kRows, whose static storage keeps it valid until the
// program ends, and takes its length from the array, so it follows added rows.
std::span<const CommandRow> SubrebarCommands() { return kRows; }
