#include "layout/commands.h"

#include "layout/ground_line.h"

namespace {

// One row a command; a new element adds its row here.
const CommandRow kRows[] = {
    {"GroundLine", GroundLine},
};

}  // namespace

std::span<const CommandRow> LayoutCommands() { return kRows; }
