// The plan outline: each edge one offset curve, left edges at pi - beta, right ones at -beta.
#include "layout/plan_outline.h"

#include <vector>

#include "draw/layers.h"
#include "draw/named_groups.h"
#include "layout/alignment_offset_curve.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "layout/plan_halves.h"
#include "layout/read_report.h"
#include "layout/span_rows.h"
#include "platform/ge/short_pi.h"
#include "route/alignment.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"

namespace {

struct Edge {
    bool left;
    double offset;  // m
};

}  // namespace

void OutLine() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawOnEveryHalf(context, DrawPlanOutline);
}

int DrawPlanOutline(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer kept;
    std::vector<SubstructureRow> supports;
    RowQuery supportQuery = SupportsInOrder();
    supportQuery.Requiring({"PierAbutAngle"});
    if (!ReportReadWithRows(ReadAllRows(db, supports, supportQuery), SubstructureRow::kTable)) return 0;
    GeneralInfoRow info;
    if (!ReportReadWithRows(ReadFirstRow(db, info, RowQuery::All().Requiring(
                                                       {"LeftBridgeWidth", "RightBridgeWidth", "DividerWidth"})),
                            GeneralInfoRow::kTable))
        return 0;

    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    const double beta0 = supports.front().PierAbutAngle * ge::kDegToRad;
    const double beta1 = supports.back().PierAbutAngle * ge::kDegToRad;
    const double inner = info.DividerWidth * 0.5;

    struct Part {
        bool drawn;
        const char* group;
        std::vector<Edge> edges;
    };
    const PlanHalves halves = PlanHalvesOf(info.TransectType, info.LeftOrRight, dp.HalfBridge);
    const Part parts[] = {
        {halves.whole, "OutLine_H", {{true, info.LeftBridgeWidth}, {false, info.RightBridgeWidth}}},
        {halves.left, "OutLine_H_L", {{true, inner + info.LeftBridgeWidth}, {true, inner}}},
        {halves.right, "OutLine_H_R", {{false, inner}, {false, inner + info.RightBridgeWidth}}},
    };
    int drawn = 1;
    for (const Part& part : parts) {
        if (!part.drawn) continue;
        EraseNamedGroup(part.group);
        for (const Edge& e : part.edges) {
            const double a0 = e.left ? ge::kPiShort - beta0 : -beta0;
            const double a1 = e.left ? ge::kPiShort - beta1 : -beta1;
            if (!DrawAlignmentOffsetCurve(db, part.group, stretch.start, stretch.end, e.offset, a0, e.offset, a1))
                drawn = 0;
        }
    }
    return drawn;
}
