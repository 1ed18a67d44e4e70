#include "layout/bridge_centre.h"

#include <cmath>

#include "draw/number_text.h"
#include "layout/span_rows.h"
#include "platform/ge/short_pi.h"
#include "project/general_rows.h"
#include "project/refusals.h"
#include "route/alignment.h"
#include "route/profile.h"

std::optional<Refusal> BridgeCentreRefusal(CDaoDatabase* db) {
    SpanDivisionRow centre;
    if (!ReadFirstRow(db, centre, SpanDivisionWith("CrossAngle"))) return {};
    const char* table = SpanDivisionRow::kTable;
    const CString stake = TableSizeText(centre.CenterStake);
    // The plan's centre line crosses the route at CrossAngle: along it, it meets no offset.
    if (std::fabs(std::sin(centre.CrossAngle * ge::kDegToRad)) < 1e-6)
        return Refusal(BadValueText("桥中心", table, "CrossAngle（交角）", TableSizeText(centre.CrossAngle),
                            "桥中心线与路线平行，须大于0且小于180（度）", "请修改CrossAngle"));
    PlacedAlignment route;
    AcGePoint3d at;
    double direction = 0;
    if (LoadAlignment(db, &route) &&
        (!PointAtStake(route, centre.CenterStake, &at) || !DirectionAtStake(route, centre.CenterStake, &direction)))
        return Refusal(BadValueText("桥中心", table, "CenterStake（桥中心桩号）", stake,
                            "不在[平曲线资料表]的路线上，或该处的平曲线数据无法计算（如半径为0）", "请修改CenterStake"));
    // Asked of the profile's range first: an elevation asked outside it would be said a second time,
    // in the profile's own words, before this one.
    double first = 0, last = 0, elevation = 0;
    const char* profile = "";
    const bool inRange = !DesignElevationRange(db, &first, &last, &profile) ||
                         (centre.CenterStake >= first && centre.CenterStake <= last);
    if (!inRange)
        return Refusal(BadValueText("桥中心", table, "CenterStake（桥中心桩号）", stake,
                            "不在[" + CString(profile) + "]的桩号范围（" + TableSizeText(first) + "至" + TableSizeText(last) +
                                "）内，在此没有设计高程",
                            "请修改CenterStake"));
    if (DesignElevationAtStake(db, centre.CenterStake, &elevation) != 1 || !std::isfinite(elevation))
        return Refusal(BadValueText("桥中心", table, "CenterStake（桥中心桩号）", stake, "在此没有设计高程（[竖曲线资料表]不到此桩号）",
                            "请修改CenterStake"));
    return {};
}
