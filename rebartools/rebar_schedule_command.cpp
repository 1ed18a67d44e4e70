/*
 * Takes one picked point, drops its height to 0 and hands it to the schedule drawing with the
 * current parameters; a cancelled pick draws nothing.
 */
#include "rebartools/rebar_schedule_command.h"

#include "platform/ed/editor_input.h"
#include "project/drawing_context.h"
#include "rebar/schedule.h"

void DRAW_STEEL_TABLE() {
    const DrawingContext context = CommandContext();
    ads_point corner;
    if (acedGetPoint(nullptr, "\n请定位钢筋明细表矩形区域左上角点:", corner) != RTNORM) return;
    DrawRebarSchedule(context.parameters, AcGePoint3d(corner[0], corner[1], 0), "钢筋明细表");
}
