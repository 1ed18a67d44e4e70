// BOXLINES, a test command of the host (--test-commands): the outline drawing of a box girder, in the
// order the box-girder rebar drawings ask for their views, until the box-girder drawing commands
// are built. It asks for the girder's first and last span and draws, at the origin, each view in its
// group: the sections ("Box_f_l_S_..."), the elevation ("Box_f_l_V") and the top- and bottom-slab
// plans ("Box_f_l_H_TOP", "Box_f_l_H_BOTTOM"), which a script then lays out with MOVE.
#include "host/box_lines_command.h"

#include "boxrebar/box_girder_rebar_drawer.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/project_database.h"

namespace host {

void boxLines() {
    if (!g_ProjectDatabase) {
        acutPrintf("\n没有打开的项目。");
        return;
    }
    int first = 0, last = 0;
    if (acedGetInt("\n箱梁的起始跨号:", &first) != RTNORM || acedGetInt("\n箱梁的终止跨号:", &last) != RTNORM) return;
    CBoxGirderRebarDrawer drawer(g_ProjectDatabase, first, last, 0);
    if (drawer.LoadBoxStructure(1.0) && drawer.DrawBoxSectionViews(false) && drawer.DrawBoxElevationView(false))
        drawer.DrawBoxPlanView(false);
}

}  // namespace host
