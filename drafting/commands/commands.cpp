#include "drafting/commands/commands.h"

#include "drafting/commands/help_finder.h"
#include "drafting/commands/menu_commands.h"
#include "drafting/commands/settings_commands.h"
#include "drafting/commands/slope_commands.h"

namespace {

const CommandRow kRows[] = {
    {"SetLW", SetLW},
    {"SetTH", SetTH},
    {"SetTS", SetTS},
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
