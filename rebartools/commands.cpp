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
#include "shell/rebar_sheet.h"

namespace {

// A tool that draws bars or their labels into the drawing runs only in a drawing InitSteel (or Init)
// set up for them, with the layers and the scales they are drawn at; in any other it says so and
// draws nothing.
template <void (*Tool)()>
void InSetUpDrawing() {
    if (SheetDrawingSetUp()) Tool();
}

// One row a command; a new tool adds its row here (a tool that draws, through InSetUpDrawing).
const CommandRow kRows[] = {
    {"BASIS_MESSAGE", BASIS_MESSAGE},
    {"DRAW_STEEL_STYLE", DRAW_STEEL_STYLE},
    {"DRAW_STEEL_TABLE", DRAW_STEEL_TABLE},
    {"DRAW_STEEL_TEXT", DRAW_STEEL_TEXT},
    {"STEELDEFAULT", STEELDEFAULT},
    {"SettingSteelBar", SettingSteelBar},
    {"RangeSteelBar", RangeSteelBar},
    {"LabelSteelBar", LabelSteelBar},
    {"SIDE_ONE", InSetUpDrawing<SIDE_ONE>},
    {"SIDE_TWO", InSetUpDrawing<SIDE_TWO>},
    {"SIDE_THREE", InSetUpDrawing<SIDE_THREE>},
    {"SIDE_FOUR", InSetUpDrawing<SIDE_FOUR>},
    {"SIDE_FIVE", InSetUpDrawing<SIDE_FIVE>},
    {"SIDE_SIX", InSetUpDrawing<SIDE_SIX>},
    {"SIDE_POLYGON", InSetUpDrawing<SIDE_POLYGON>},
    {"SIDE_RECT", InSetUpDrawing<SIDE_RECT>},
    {"SIDE_CIRCLE", InSetUpDrawing<SIDE_CIRCLE>},
    {"SIDE_HELIX", InSetUpDrawing<SIDE_HELIX>},
    {"BAR_USER", InSetUpDrawing<BAR_USER>},
    {"LEAN_1", InSetUpDrawing<LEAN_1>},
    {"LEAN_2", InSetUpDrawing<LEAN_2>},
    {"LEAN_3", InSetUpDrawing<LEAN_3>},
    {"LEAN_4", InSetUpDrawing<LEAN_4>},
    {"LEAN_5", InSetUpDrawing<LEAN_5>},
    {"RANGE_LINEAR", InSetUpDrawing<RANGE_LINEAR>},
    {"RANGE_LINEAR_N", InSetUpDrawing<RANGE_LINEAR_N>},
    {"DOT_STEEL", InSetUpDrawing<DOT_STEEL>},
    {"RANGE_DOT_LINEAR", InSetUpDrawing<RANGE_DOT_LINEAR>},
    {"RANGE_DOT_CIRCLE", InSetUpDrawing<RANGE_DOT_CIRCLE>},
    {"RANGE_DOT_PARALLELOGRAM", InSetUpDrawing<RANGE_DOT_PARALLELOGRAM>},
    {"CHANGE_RANGE", CHANGE_RANGE},
    {"CHANGE_COVER", CHANGE_COVER},
    {"LB_DP", InSetUpDrawing<LB_DP>},
    {"LB_DS", InSetUpDrawing<LB_DS>},
    {"LB_DC", InSetUpDrawing<LB_DC>},
    {"LB_SG", InSetUpDrawing<LB_SG>},
    {"LB_LP", InSetUpDrawing<LB_LP>},
};

}  // namespace

std::span<const CommandRow> RebarToolCommands() { return kRows; }
