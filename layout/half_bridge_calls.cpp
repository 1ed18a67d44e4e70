// Matching a half-bridge decision table, and the project of a call.
#include "layout/half_bridge_calls.h"

#include "platform/ed/print.h"
#include "shell/project_connection.h"

// Named apart from the other tables' shorthands, which share a compilation batch with this file.
namespace section_halves {

// Short names keep each row of the table below on one line.
constexpr ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
constexpr HalfOffset B = HalfOffset::None, L = HalfOffset::Left, Rp = HalfOffset::Right;

// The order of the two kSplitDifferent rows for "全桥" matters. With LeftOrRight "左半桥" the first one
// matches: the open project gives the left half and the other project the right. Any other value,
// even an empty one, falls through to the second, which swaps the projects. The single-half rows
// name both values instead, so a LeftOrRight that is neither matches no row and nothing is drawn.
constexpr HalfCallRow kHalves[] = {
    {kWholeDeck, nullptr, -1, nullptr, {{P, 0, B}}, 1},
    {kSplitAlike, "全桥", -1, nullptr, {{P, -1, L}, {P, 1, Rp}}, 2},
    {kSplitAlike, "左半桥", -1, nullptr, {{P, -1, B}}, 1},
    {kSplitAlike, "右半桥", -1, nullptr, {{P, 1, B}}, 1},
    {kSplitDifferent, "全桥", -1, "左半桥", {{P, -1, L}, {O, 1, Rp}}, 2},
    {kSplitDifferent, "全桥", -1, nullptr, {{O, -1, L}, {P, 1, Rp}}, 2},
    {kSplitDifferent, "左半桥", -1, "左半桥", {{P, -1, B}}, 1},
    {kSplitDifferent, "左半桥", -1, "右半桥", {{O, -1, B}}, 1},
    {kSplitDifferent, "右半桥", -1, "左半桥", {{O, 1, B}}, 1},
    {kSplitDifferent, "右半桥", -1, "右半桥", {{P, 1, B}}, 1},
};

}  // namespace section_halves

std::span<const HalfCallRow> SectionHalfTable() { return section_halves::kHalves; }

std::vector<HalfCall> MatchHalfCalls(std::span<const HalfCallRow> table, const CString& transectType,
                                     const CString& halfBridge, const CString& leftOrRight, int drawProjectHalf) {
    for (const HalfCallRow& row : table) {
        if (transectType != row.transectType) continue;
        if (row.halfBridge && halfBridge != row.halfBridge) continue;
        if (row.drawProjectHalf >= 0 && drawProjectHalf != row.drawProjectHalf) continue;
        if (row.leftOrRight && leftOrRight != row.leftOrRight) continue;
        // Cut to count: a row of one call still holds a second, default HalfCall, which would read
        // as the whole bridge from the open project.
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
