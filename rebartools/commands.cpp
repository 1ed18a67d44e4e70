#include "rebartools/commands.h"

#include "rebartools/edge_bars.h"
#include "rebartools/rebar_defaults_dialog.h"
#include "rebartools/rebar_details.h"
#include "rebartools/rebar_schedule_command.h"
#include "rebartools/rebar_table_dialog.h"
#include "rebartools/stirrups.h"
#include "rebartools/user_bar.h"

namespace {

// One row a command; a new tool adds its row here.
const CommandRow kRows[] = {
    {"BASIS_MESSAGE", BASIS_MESSAGE},
    {"DRAW_STEEL_STYLE", DRAW_STEEL_STYLE},
    {"DRAW_STEEL_TABLE", DRAW_STEEL_TABLE},
    {"DRAW_STEEL_TEXT", DRAW_STEEL_TEXT},
    {"STEELDEFAULT", STEELDEFAULT},
    {"SIDE_ONE", SIDE_ONE},
    {"SIDE_TWO", SIDE_TWO},
    {"SIDE_THREE", SIDE_THREE},
    {"SIDE_FOUR", SIDE_FOUR},
    {"SIDE_FIVE", SIDE_FIVE},
    {"SIDE_SIX", SIDE_SIX},
    {"SIDE_POLYGON", SIDE_POLYGON},
    {"SIDE_RECT", SIDE_RECT},
    {"SIDE_CIRCLE", SIDE_CIRCLE},
    {"SIDE_HELIX", SIDE_HELIX},
    {"BAR_USER", BAR_USER},
};

}  // namespace

std::span<const CommandRow> RebarToolCommands() { return kRows; }
