#include "layout/commands.h"

#include "layout/boreholes.h"
#include "layout/cone_slopes_elevation.h"
#include "layout/crossing_road.h"
#include "layout/design_profile.h"
#include "layout/elevation_ruler.h"
#include "layout/ground_line.h"
#include "layout/navigation_clearance.h"
#include "layout/river.h"
#include "layout/site_names.h"
#include "layout/superstructure_elevation.h"
#include "layout/water_levels.h"

namespace {

// One row a command; a new element adds its row here.
const CommandRow kRows[] = {
    {"Ruler", Ruler},
    {"GroundLine", GroundLine},
    {"VertLine", VertLine},
    {"Drill", Drill},
    {"WaterLine", WaterLine},
    {"Navigate", Navigate},
    {"SiteName", SiteName},
    {"PrickLm", PrickLm},
    {"SGLM", SGLM},
    {"EditRuler", EditRuler},
    {"River", River},
    {"CrossWay", CrossWay},
};

}  // namespace

std::span<const CommandRow> LayoutCommands() { return kRows; }
