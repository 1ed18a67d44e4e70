// Matching a half-bridge decision table, and the project of a call.
#include "layout/half_bridge_calls.h"

#include "platform/ed/print.h"
#include "shell/project_connection.h"

std::vector<HalfCall> MatchHalfCalls(std::span<const HalfCallRow> table, const CString& transectType,
                                     const CString& halfBridge, const CString& leftOrRight, int drawProjectHalf) {
    for (const HalfCallRow& row : table) {
        if (transectType != row.transectType) continue;
        if (row.halfBridge && halfBridge != row.halfBridge) continue;
        if (row.drawProjectHalf >= 0 && drawProjectHalf != row.drawProjectHalf) continue;
        if (row.leftOrRight && leftOrRight != row.leftOrRight) continue;
        return std::vector<HalfCall>(row.calls, row.calls + row.count);
    }
    return {};
}

CDaoDatabase* HalfCallDatabase(const HalfCall& call, CDaoDatabase* project) {
    if (call.database == ElementDatabase::Project) return project;
    CDaoDatabase* other = OtherHalfProject();
    if (!other) acutPrintf("\n没有打开另半桥项目文件，未绘制。");
    return other;
}
