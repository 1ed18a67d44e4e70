#include "layout/commands.h"

#include "layout/design_profile.h"
#include "layout/elevation_ruler.h"
#include "layout/ground_line.h"

namespace {

// One row a command; a new element adds its row here.
const CommandRow kRows[] = {
    {"Ruler", Ruler},
    {"GroundLine", GroundLine},
    {"VertLine", VertLine},
    {"EditRuler", EditRuler},
};

}  // namespace

std::span<const CommandRow> LayoutCommands() { return kRows; }
