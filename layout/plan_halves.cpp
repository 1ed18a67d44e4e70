// Which halves a plan element draws, and the run on each half's project.
#include "layout/plan_halves.h"

#include "project/read_report.h"
#include "platform/ed/print.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "shell/project_connection.h"

PlanHalves PlanHalvesOf(const CString& transectType, const CString& leftOrRight, const CString& halfBridge) {
    PlanHalves halves;
    if (transectType == "整体式") {
        halves.whole = true;
        return halves;
    }
    const bool alike = transectType == "分离式(左右半桥相同)";
    halves.left = halfBridge != "右半桥" && (alike || leftOrRight == "左半桥");
    halves.right = halfBridge != "左半桥" && (alike || leftOrRight == "右半桥");
    return halves;
}

void DrawOnEveryHalf(const DrawingContext& context, PlanHalfDrawer drawer) {
    GeneralInfoRow info;
    if (!ReportRowRead(ReadFirstRow(context.project, info), kReadFailure)) return;
    drawer(context.project, context.parameters);
    if (info.TransectType != "分离式(左右半桥不同)" || context.half != "全桥") return;
    CDaoDatabase* other = OtherHalfProject();
    if (!other) {
        acutPrintf("\n没有打开另半桥项目文件，另半桥未绘制。");
        return;
    }
    drawer(other, context.parameters);
}
