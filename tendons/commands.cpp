#include "tendons/commands.h"

#include "tendons/cap_tendon_commands.h"
#include "tendons/tbeam_tendon_bars.h"
#include "tendons/tbeam_tendon_sheet.h"

namespace {

// One row a command; a new drawing adds its row here.
const CommandRow kRows[] = {
    {"YYLHT", YYLHT},
    {"YYLDWJ", YYLDWJ},
    {"MLGJ31", MLGJ31},
    {"MLGJ21", MLGJ21},
    {"DZMLYYL", DZMLYYL},
};

}  // namespace

std::span<const CommandRow> TendonCommands() { return kRows; }
