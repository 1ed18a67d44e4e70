// BatTrim and BatExt hand the whole edit to the host's TRIM and EXTEND with a two-point fence;
// RectHole clears inside the picked polyline's outline with the polygon trimmer.
#include "commands/drafting/batch_edit_commands.h"

#include <vector>
#include "drafting/polygon_trim.h"
#include "draw/point_input.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "project/command_echo.h"

namespace {

// The edges, then the two fence points; the host command runs with them and command echo off.
void RunFenceEdit(const char* command, const char* edgesPrompt, const char* fencePrompt) {
    acutPrintf(edgesPrompt);
    ads_name edges;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, edges) != RTNORM) return;
    acutPrintf(fencePrompt);
    AcGePoint3d from, to;
    if (GetPointOrOrigin(&from, "\n起点:", false) == 1 && GetPointFromBaseOrOrigin(from, &to, "\n终点:", false) == 1) {
        const double a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
        ScopedCmdEcho echo;
        acedCommand(RTSTR, command, RTPICKS, edges, RTSTR, "", RTSTR, "FENCE", RTPOINT, a, RTPOINT, b, RTSTR, "",
                    RTSTR, "", RTNONE);
    }
    acedSSFree(edges);
}

}  // namespace

void BatTrim() {
    RunFenceEdit("TRIM", "\n请选择剪切边界线:", "\n请定位两个点，这两点所连直线将与被剪切实体的被剪切端相交。");
}

void BatExt() {
    RunFenceEdit("EXTEND", "\n请选择延伸边界线:", "\n请定位两个点，这两点所连直线将与被延伸实体的被延伸端相交。");
}

void RectHole() {
    AcDbObject* picked = PickObject("\n 选择矩形边界:", AcDb::kForRead);
    if (!picked) return;
    // Any closed polyline will do, whatever its corners; bulges play no part, and it stays.
    const AcDbPolyline* outline = AcDbPolyline::cast(picked);
    std::vector<AcGePoint3d> corners;
    if (outline && outline->isClosed()) {
        for (unsigned i = 0; i < outline->numVerts(); ++i) {
            AcGePoint3d p;
            outline->getPointAt(i, p);
            corners.push_back(p);
        }
    }
    picked->close();
    if (corners.empty()) {
        acutPrintf("\n 选择的边界不为矩形实体!");
        return;
    }
    TrimInsidePolygon(corners.data(), static_cast<int>(corners.size()));
}

void CircleHole() {
    AcDbObject* picked = PickObject("\n 选择圆形边界:", AcDb::kForRead);
    if (!picked) return;
    const AcDbCircle* circle = AcDbCircle::cast(picked);
    bool isCircle = circle && !AcDbArc::cast(picked);
    picked->close();
    // The circle is read and the drawing left as it is: no hole is cut inside a circle.
    if (!isCircle) acutPrintf("\n 选择的边界不为圆形实体!");
}
