// The layout's edit commands. Every one needs the open project; the site library's own failures
// are its own to tell.
#include "layout/edit_commands.h"

#include <cstdlib>
#include <string>

#include "draw/named_groups.h"
#include "drafting/osnap_mode.h"
#include "layout/boreholes.h"
#include "layout/design_profile.h"
#include "layout/element_pattern.h"
#include "layout/elevation_ruler.h"
#include "layout/ground_line.h"
#include "layout/navigation_clearance.h"
#include "layout/plan_design_line.h"
#include "layout/plan_outline.h"
#include "layout/water_levels.h"
#include "platform/companion/site_library.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/geometry_drawing.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/host_commands.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace {


// The boreholes are drawn one group each ("Drill_ZK1_V"); any of them means the drawing has them.
bool DrawingHasBoreholes() {
    // A name shorter than six characters simply compares unequal, so no length check is needed.
    for (const std::string& name : GroupNames())
        if (name.compare(0, 6, "Drill_") == 0) return true;
    return false;
}

// The outline stores no base point (the plan frame places it), so whether the drawing shows one is
// told by its groups: the whole deck's or either half's.
bool DrawingHasOutline() {
    return GroupExists("OutLine_H") || GroupExists("OutLine_H_L") || GroupExists("OutLine_H_R");
}

}  // namespace

void EditGround() {
    CDaoDatabase* const project = g_ProjectDatabase;
    // A null project is let through to this call, which reports it and returns false, so no editor
    // is ever handed a null pointer.
    if (!LayoutDrawingReady(project)) return;
    AcGePoint3d picked;
    {
        // The block ends before the editor opens, so the snap setting covers the pick alone,
        // cancelled or not.
        ScopedOsnapMode snap(1);
        if (!GetSnappedPoint("\n请选取地面线实体:", "End", &picked)) return;
    }
    // The elevation is drawn at 100 units to the metre with stake 0 at SECSX: with SECSX 500, a
    // pick at x 12500 gives stake 120.
    const double stake = (picked.x - g_DrawingCoordinateSystems.SECSX) * 0.01;
    if (companion::SiteLibrary().EditGroundLine(project, stake) == 1) {
        GroundLine();
        if (DrawingHasBoreholes()) Drill();
    }
    // Each test looks for the element's own group, so the edit never adds an element the drawing
    // did not have. The ruler goes before the design line because it can set SECSY, and the
    // profile is placed by that origin.
    if (GroupExists("Scale_V")) Ruler();
    if (GroupExists("CenterLine_V")) VertLine();
    if (GroupExists("WaterLevel_SW_V")) WaterLine();
    if (GroupExists("CenterLine_H")) CentLine();
    if (DrawingHasOutline()) OutLine();
}

void EditVert() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    companion::SiteLibrary().EditDesignLine(project, 100.0);
    EraseNamedGroup("CenterLine_V");
    // The space after the name acts as Enter, so the command starts without the user confirming
    // it.
    SendCommandToAcad("VertLine ");
}

void EditDrill() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    AcGePoint3d at;
    ads_name entity;
    if (!PickEntity("请选择一个钻孔:", &at, entity)) return;
    char* group = nullptr;
    GetEntityGroupName(&group, entity);
    if (!group) return;
    // The buffer has to be freed here, and the name is needed both by the editor and after it,
    // hence the copy.
    const std::string name = group;
    free(group);
    companion::SiteLibrary().EditDrill(project, name.c_str());
    // The borehole's name is what lies between the first and the last underscore: "Drill_ZK1_V"
    // gives "ZK1", and "Drill_ZK_1_V" would give "ZK_1". With fewer than two underscores the
    // command ends without a redraw, though the editor has already run.
    const size_t first = name.find('_'), last = name.rfind('_');
    if (first == std::string::npos || first == last) return;
    AlignmentCacheScope cache;
    RedrawBorehole(project, name.substr(first + 1, last - first - 1).c_str(), context.parameters);
}

void EditWater() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    // Both shifts start at 0, so a level whose shift the library leaves alone is drawn again in
    // place.
    double a = 0, b = 0;
    companion::SiteLibrary().EditWater(project, a, b);
    AlignmentCacheScope cache;
    AcGePoint3d p;
    // A level without a stored base point is skipped. The shift is in metres: 2.5 moves the base
    // point 250 units in x and leaves y as it was.
    if (ReadGroupBasePoint(project, "WaterLevel_SW_V", kLayoutStateTable, &p))
        DrawWaterLevelSW(project, AcGePoint3d(p.x + a * 100, p.y, 0), context.parameters);
    if (ReadGroupBasePoint(project, "WaterLevel_LW_V", kLayoutStateTable, &p))
        DrawWaterLevelLW(project, AcGePoint3d(p.x + b * 100, p.y, 0), context.parameters);
}

void EditNavi() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    companion::SiteLibrary().EditNavigat(project);
    Navigate();
}

void EditPlan() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    companion::SiteLibrary().EditCentLine(project);
    CentLine();
    // Either sign of an outline is enough, the record in the state table or a group in the
    // drawing. CentLine has to come first, because the outline is placed by the plan frame.
    if (FindGroupInStateTable(project, "OutLine_H", kLayoutStateTable) == 1 || DrawingHasOutline()) OutLine();
}

void EditOut() {
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    companion::SiteLibrary().EditEdge(project);
}
