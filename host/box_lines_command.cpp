// BOXLINES, a test command of the host (--test-commands): the views of a box girder's outline sheet
// (DRAWBOXLINES) without the sheet. It asks for the girder's first and last span and draws, at the
// origin, each view in its group: the sections ("Box_f_l_S_..."), the elevation ("Box_f_l_V") and the
// top- and bottom-slab plans ("Box_f_l_H_TOP", "Box_f_l_H_BOTTOM"), which a script then lays out with
// MOVE.
#include "host/box_lines_command.h"

#include "boxrebar/box_sheet_commands.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace host {

void boxLines() {
    if (!g_ProjectDatabase) {
        acutPrintf("\n没有打开的项目。");
        return;
    }
    int first = 0, last = 0;
    if (acedGetInt("\n箱梁的起始跨号:", &first) != RTNORM || acedGetInt("\n箱梁的终止跨号:", &last) != RTNORM) return;
    DrawBoxGirderViews(g_ProjectDatabase, CommandContext().parameters, BoxSheet::Lines, first, last);
}

}  // namespace host
