/*
 * Pairs the names of the drafting commands with the functions that carry them out, in one constant
 * table. The handlers come from the included headers, and nothing here calls them. The table is
 * private to this code and leaves it through a single accessor, so a new command needs its header
 * included and a row added.
 */
#include "commands/drafting/commands.h"

#include "commands/drafting/batch_edit_commands.h"
#include "commands/drafting/clip_commands.h"
#include "commands/drafting/curve_conversion.h"
#include "commands/drafting/help_finder.h"
#include "commands/drafting/menu_commands.h"
#include "commands/drafting/notes_commands.h"
#include "commands/drafting/project_report.h"
#include "commands/drafting/settings_commands.h"
#include "commands/drafting/slope_commands.h"
#include "commands/drafting/symbol_commands.h"
#include "commands/drafting/table_commands.h"
#include "commands/drafting/text_tool_commands.h"
#include "commands/drafting/title_tool.h"
#include "commands/drafting/variable_offset.h"
#include "commands/drafting/width_height_commands.h"
#include "rebartools/rebar_calculator_dialog.h"

namespace {

// The text is the command's name and the function its handler; the two need not match, as the rows
// that share DoNothing show. The array takes its length from the initializer, so adding a row
// leaves no count to update.
const CommandRow kRows[] = {
    {"Notes", Notes},
    {"EditNotes", EditNotes},
    {"Title", Title},
    {"Tbl", Tbl},
    {"EditTbl", EditTbl},
    {"RecallTbl", RecallTbl},
    {"Report", Report},
    {"EditTitle", EditTitle},
    {"LineWidth", LineWidth},
    {"TextHeight", TextHeight},
    {"CHTextStyle", CHTextStyle},
    {"Align", Align},
    {"SetTextOrth", SetTextOrth},
    {"Replace", Replace},
    {"Plus", Plus},
    {"Multi", Multi},
    {"SetLW", SetLW},
    {"SetTH", SetTH},
    {"SetTS", SetTS},
    {"Num1", Num1},
    {"Num2", Num2},
    {"ArrowNum", ArrowNum},
    {"Arrow1", Arrow1},
    {"Arrow2", Arrow2},
    {"Elev1", Elev1},
    {"Elev2", Elev2},
    {"NL", NL},
    {"BL1", BL1},
    {"BL2", BL2},
    {"CL1", CL1},
    {"CL2", CL2},
    {"Symbol", Symbol},
    {"StlCal", StlCal},
    {"BatTrim", BatTrim},
    {"BatExt", BatExt},
    {"RectHole", RectHole},
    {"CircleHole", CircleHole},
    {"CLIP", CLIP},
    {"AREACOPY", AREACOPY},
    {"EOffset", EOffset},
    {"SP2P", SP2P},
    {"P2SP", P2SP},
    {"D2F", D2F},
    {"Slope", Slope},
    {"PPM", PPM},
    {"PLM", PLM},
    {"HelpFinder", HelpFinder},
    {"AppAbout", AppAbout},
    {"WalkWay", DoNothing},
    {"SubSlab", DoNothing},
    {"DecimalDigits", DoNothing},
    {"CBSLD1", DoNothing},
    {"CBSLD2", DoNothing},
};

}  // namespace

// The span views the static array without copying it, so it stays valid for as long as the module
// is loaded.
std::span<const CommandRow> DraftingCommands() { return kRows; }
