/*
 * Ties the layout's command names to the functions that run them, in one constant table that
 * LayoutCommands hands out. A row passes its handler nothing: PrickLm and PrickPm, for instance,
 * fetch the project and the drawing parameters themselves through CommandContext. Several names
 * may lead to one function, as EditGround and EditGroud do, so removing a seeming duplicate takes
 * away a command name.
 */
#include "layout/commands.h"

#include "layout/auto_layout.h"
#include "layout/boreholes.h"
#include "layout/cone_slopes_elevation.h"
#include "layout/cone_slopes_plan.h"
#include "layout/cross_section.h"
#include "layout/crossing_road.h"
#include "layout/design_profile.h"
#include "layout/edit_commands.h"
#include "layout/elevation_ruler.h"
#include "layout/expansion_joints.h"
#include "layout/ground_line.h"
#include "layout/guard_rails.h"
#include "layout/layout_views.h"
#include "layout/navigation_clearance.h"
#include "layout/origin_moves.h"
#include "layout/river.h"
#include "layout/plan_design_line.h"
#include "layout/plan_outline.h"
#include "layout/sheet_arrangement.h"
#include "layout/site_names.h"
#include "layout/substructure_layout.h"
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
    {"XGLM", XGLM},
    {"XGPM", XGPM},
    {"HDM", HDM},
    {"LM", LM},
    {"PM", PM},
    {"FactTbl", FactTbl},
    {"PrjStake", PrjStake},
    {"_autoDrawBridgeLayout", autoDrawBridgeLayout},
    {"_BridgeLayoutArrange", BridgeLayoutArrange},
    {"EditRuler", EditRuler},
    {"River", River},
    {"CrossWay", CrossWay},
    {"EditGround", EditGround},
    {"EditGroud", EditGround},
    {"EditVert", EditVert},
    {"EditDrill", EditDrill},
    {"EditWater", EditWater},
    {"EditWaterElev", EditWater},
    {"EditNavi", EditNavi},
    {"EditPlan", EditPlan},
    {"EditCenterLine", EditPlan},
    {"EditOut", EditOut},
    {"EditEdgeLine", EditOut},
    {"MoveLM", MoveLM},
    {"MovePM", MovePM},
    // The plan: design line, deck outline and joints.
    {"CentLine", CentLine},
    {"OutLine", OutLine},
    {"Joint", Joint},
    {"Fence", Fence},
    {"PrickPm", PrickPm},
};

}  // namespace

// The span views kRows itself and takes its length from the array, so a row added above is handed
// out with no count to change. The array has static storage, which keeps the span valid after the
// return.
std::span<const CommandRow> LayoutCommands() { return kRows; }
