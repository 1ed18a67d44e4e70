#include "drafting/commands/commands.h"

#include "drafting/commands/batch_edit_commands.h"
#include "drafting/commands/clip_commands.h"
#include "drafting/commands/curve_conversion.h"
#include "drafting/commands/help_finder.h"
#include "drafting/commands/menu_commands.h"
#include "drafting/commands/notes_commands.h"
#include "drafting/commands/project_report.h"
#include "drafting/commands/settings_commands.h"
#include "drafting/commands/slope_commands.h"
#include "drafting/commands/symbol_commands.h"
#include "drafting/commands/table_commands.h"
#include "drafting/commands/text_tool_commands.h"
#include "drafting/commands/title_tool.h"
#include "drafting/commands/variable_offset.h"
#include "drafting/commands/width_height_commands.h"
#include "rebartools/rebar_calculator_dialog.h"

namespace {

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

std::span<const CommandRow> DraftingCommands() { return kRows; }
