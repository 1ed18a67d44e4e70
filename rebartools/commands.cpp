#include "rebartools/commands.h"

#include "rebartools/arrangement_editing.h"
#include "rebartools/cover_editing.h"
#include "rebartools/dot_arrangements.h"
#include "rebartools/edge_bars.h"
#include "rebartools/lean_bars.h"
#include "rebartools/parallel_arrangements.h"
#include "rebartools/rebar_labels.h"
#include "rebartools/rebar_defaults_dialog.h"
#include "rebartools/rebar_details.h"
#include "rebartools/rebar_schedule_command.h"
#include "rebartools/rebar_table_dialog.h"
#include "rebartools/rebar_tool_bars.h"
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
    {"SettingSteelBar", SettingSteelBar},
    {"RangeSteelBar", RangeSteelBar},
    {"LabelSteelBar", LabelSteelBar},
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
    {"LEAN_1", LEAN_1},
    {"LEAN_2", LEAN_2},
    {"LEAN_3", LEAN_3},
    {"LEAN_4", LEAN_4},
    {"LEAN_5", LEAN_5},
    {"RANGE_LINEAR", RANGE_LINEAR},
    {"RANGE_LINEAR_N", RANGE_LINEAR_N},
    {"DOT_STEEL", DOT_STEEL},
    {"RANGE_DOT_LINEAR", RANGE_DOT_LINEAR},
    {"RANGE_DOT_CIRCLE", RANGE_DOT_CIRCLE},
    {"RANGE_DOT_PARALLELOGRAM", RANGE_DOT_PARALLELOGRAM},
    {"CHANGE_RANGE", CHANGE_RANGE},
    {"CHANGE_COVER", CHANGE_COVER},
    {"LB_DP", LB_DP},
    {"LB_DS", LB_DS},
    {"LB_DC", LB_DC},
    {"LB_SG", LB_SG},
    {"LB_LP", LB_LP},
};

}  // namespace

std::span<const CommandRow> RebarToolCommands() { return kRows; }
