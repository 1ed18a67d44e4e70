// The pier axes in the plan. An axis reaches half a metre beyond the deck edges of the part it
// crosses: over a one-piece deck from edge to edge, over one of two unlike halves from its outer
// edge to half a metre into the divider. Lengths across the route are w / sin(beta) along a skew
// axis; the centre axis is skewed by the crossing angle the same way, so that a deck wider on the
// left reaches farther on the left.
#include "layout/plan_pier_axes.h"

#include <cmath>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "drafting/leader_note.h"
#include "layout/plan_halves.h"
#include "project/support_stake_rows.h"
#include "layout/span_rows.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "route/stake_text.h"
#include "draw/group_base_points.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "project/read_report.h"

namespace {

constexpr double q = ge::kHalfPiShort;

// The line across the route at a point: a drawing units to the left, b to the right, along the
// direction theta + pi/2 (left) and theta - pi/2 (right).
void AxisEnds(AcGePoint3d c, double theta, double a, double b, AcGePoint3d* left, AcGePoint3d* right) {
    *left = AcGePoint3d(c.x - a * std::sin(theta), c.y + a * std::cos(theta), 0);
    *right = AcGePoint3d(c.x + b * std::sin(theta), c.y - b * std::cos(theta), 0);
}

}  // namespace

void DrawLayoutPlanPierNumbers(const DrawingContext& context) {
    AlignmentCacheScope cache;
    DrawOnEveryHalf(context, DrawPlanPierNumbers);
}

int DrawPlanPierNumbers(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer kept;
    std::vector<SubstructureRow> supports;
    RowQuery supportQuery = SupportsInOrder();
    supportQuery.Requiring({"PierAbutAngle"});
    if (!ReportRowRead(ReadAllRows(db, supports, supportQuery), {ReadNeed::Rows, "数据库中没有下构布置信息"})) return 0;
    GeneralInfoRow info;
    if (!ReportRowRead(ReadFirstRow(db, info, RowQuery::All().Requiring({"LeftBridgeWidth", "RightBridgeWidth", "DividerWidth"})), {ReadNeed::Rows, "数据库中没有一般信息"}))
        return 0;
    SpanDivisionRow centre;
    if (!ReportRowRead(ReadFirstRow(db, centre, SpanDivisionWith("CrossAngle")), {ReadNeed::Rows, "数据库中没有桥孔划分信息"})) return 0;
    const double h = TextStyleHeightOrDefault(dp.NoteTextStyle);

    if (!GroupExists("CENTERLINE_H")) return 1;
    PlacedAlignment route;
    const RowRead routeRead = LoadAlignment(db, &route);
    if (!routeRead) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(routeRead.message));
        return 0;
    }

    const double wL = info.LeftBridgeWidth, wR = info.RightBridgeWidth, dW = info.DividerWidth;
    const double K = (dW + 1) * 0.5;
    // Metres to the left and to the right of the route that the axes span, and the groups' suffix.
    double left = K + wL, right = K + wR;
    const char* suffix = "";
    bool axes = true;
    if (info.TransectType == "分离式(左右半桥不同)") {
        if (info.LeftOrRight == "左半桥") {
            right = -(dW * 0.5 - 0.5);
            suffix = "_L";
        } else if (info.LeftOrRight == "右半桥") {
            left = -(dW * 0.5 - 0.5);
            suffix = "_R";
        } else {
            acutPrintf("\n一般信息表中LeftOrRight不是左半桥或右半桥，墩台轴线未绘制。");
            axes = false;
        }
    }

    SetCurrentLayer("点划线");
    const int n = static_cast<int>(supports.size());
    for (int i = 0; axes && i < n; ++i) {
        const SubstructureRow& s = supports[static_cast<std::size_t>(i)];
        const double beta = s.PierAbutAngle * ge::kDegToRad;
        const double c = std::cos(q - beta);
        AcGePoint3d at(0, 0, 0);
        double t = 0;
        if (std::abs(c) < 1e-6 || !PointAtStake(route, s.PierAbutStake, &at) ||
            !DirectionAtStake(route, s.PierAbutStake, &t)) {
            acutPrintf("\n墩台%d的桩号不在路线上或斜交角为0，其轴线未绘制。", s.PierAbutNum);
            continue;
        }
        CString group;
        group.Format(i == 0 || i == n - 1 ? "Abut_%d_H_Number%s" : "Pier_%d_H_Number%s", i, suffix);
        AcGePoint3d a, b;
        AxisEnds(at, q - beta + t, left * 100 / c, right * 100 / c, &a, &b);
        EraseNamedGroup(group);
        AddLinePolyline(a, b, group, -1);
    }

    // The bridge centre: one-piece deck widths whatever the section type.
    const double gamma = centre.CrossAngle * ge::kDegToRad;
    const double d = std::cos(q - gamma);
    AcGePoint3d c(0, 0, 0);
    double tc = 0;
    if (std::abs(d) < 1e-6 || !PointAtStake(route, centre.CenterStake, &c) || !DirectionAtStake(route, centre.CenterStake, &tc)) {
        acutPrintf("\n桥中心桩号不在路线上或交角为0，桥中心线未绘制。");
        return 1;
    }
    AcGePoint3d e1, e2;
    AxisEnds(c, q - gamma + tc, (K + wL) * 100 / d, (K + wR) * 100 / d, &e1, &e2);
    EraseNamedGroup("CenterStake_H");
    AddLinePolyline(e1, e2, "CenterStake_H", -1);

    // The title above the end left of the route.
    EraseNamedGroup("Title_H");
    DrawViewTitle(dp, AcGePoint3d(e1.x, e1.y + 6 * h, 0), "平面", "Title_H");
    DrawLeaderNote(dp, c, AcGePoint3d(c.x + 2 * h, c.y + 2 * h, 0), "桥中心桩号",
                   FormatStakeText(info.LineMark, centre.CenterStake), "CenterStake_H");
    return 1;
}
