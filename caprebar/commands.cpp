#include "caprebar/commands.h"

#include "caprebar/cap_beam_rebar.h"
#include "caprebar/cap_beam_solids.h"
#include "caprebar/invt_cap_beam_rebar.h"
#include "caprebar/single_column_cap_rebar.h"
#include "caprebar/t_cap_beam_rebar.h"

namespace {

// One row a command; a new drawing adds its row here.
const CommandRow kRows[] = {
    {"MLGJ1", MLGJ1},
    {"DZMLGJ", DZMLGJ},
    {"MLGJ32", MLGJ32},
    {"MLGJ22", MLGJ22},
    {"CBSLD3", CBSLD3},
    {"CBSLD4", CBSLD4},
};

}  // namespace

std::span<const CommandRow> CaprebarCommands() { return kRows; }
