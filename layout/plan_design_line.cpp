// The plan design line and the plan frame it fixes.
//
// The frame is found in two steps. With a provisional frame (the survey axes unrotated, the
// alignment's first point at the origin) the survey point and direction of the stretch's start are
// taken; the rotation asked then turns the plan so the route leaves the start at that angle, and
// the origin is chosen so the start lands on the base point. The frame is stored only once the
// line can be drawn: a cancel leaves the old frame everywhere.
//
// The line's samples chain the elements by stake (each straight and circle starts where the one
// before ends, each transition is as long as its A_Value makes it) while the range check takes the
// table's own stakes and lengths.
#include "layout/plan_design_line.h"

#include <cmath>
#include <vector>

#include "draw/number_text.h"
#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "project/read_report.h"
#include "platform/db/spline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "route/route_element.h"
#include "draw/group_base_points.h"
#include "shell/drawing_state.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

constexpr const char* kGroup = "CenterLine_H";

bool ReadOrSay(const RowRead& read) {
    if (!ReportRowRead(read, kReadFailure)) return false;
    if (read.status == RowStatus::NoRow) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        return false;
    }
    return true;
}

// The stored start point when it is a sensible one, else 60 m below the drawing's origin.
AcGePoint3d OfferedStartPoint(CDaoDatabase* project) {
    AcGePoint3d stored(0, 0, 0);
    LoadGroupBasePoint(project, kLayoutStateTable, kGroup, &stored);
    const double sum = stored.x + stored.y;
    return sum < 1e-20 || sum > 1e20 ? AcGePoint3d(0, -6000, 0) : stored;
}

// The survey point (northing in x, easting in y, metres) and the drawing direction of the route at
// a stake, in the provisional frame; false when the stake lies on no element.
bool SurveyStart(const std::vector<RouteElement>& rows, double stake, AcGePoint3d* survey, double* direction) {
    const DrawingCoordinateSystems kept = g_DrawingCoordinateSystems;
    DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    cs.GCSX = -rows.front().StartPointY;
    cs.GCSY = -rows.front().StartPointX;
    cs.GCSA = ge::kHalfPiShort;
    PlacedAlignment provisional;
    provisional.rows = rows;
    for (const RouteElement& e : rows) provisional.placements.push_back(PlaceElement(e, 100.0));
    AcGePoint3d p(0, 0, 0);
    const bool found = PointAtStake(provisional, stake, &p) && DirectionAtStake(provisional, stake, direction);
    if (found) GlobalToLocalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(p.x * 0.01, p.y * 0.01, 0), survey);
    g_DrawingCoordinateSystems = kept;
    return found;
}

// The rows as the line samples them: straights and circles start where the row before ends, a
// transition is as long as its A_Value makes it.
std::vector<RouteElement> ChainedRows(std::vector<RouteElement> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RouteElement& e = rows[i];
        if (e.CurveType == "缓和曲线") SpiralLengthFromA(e.StartPointRadii, e.EndPointRadii, e.A_Value, &e.CurveLength);
        const bool chained = e.CurveType == "直线" || e.CurveType == "圆曲线" || e.CurveType == "缓和曲线";
        if (chained && i > 0) e.StartPointStake = rows[i - 1].StartPointStake + rows[i - 1].CurveLength;
    }
    return rows;
}

// Every whole metre from s0 while within s1, on the chained rows placed in the current frame. A
// stake on no row is skipped, except the chain's exact end, which takes the last row's end point.
std::vector<AcGePoint3d> Samples(const std::vector<RouteElement>& chained, double s0, double s1) {
    std::vector<ElementPlacement> placements;
    for (const RouteElement& e : chained) placements.push_back(PlaceElement(e, 100.0));
    const double chainEnd = chained.back().StartPointStake + chained.back().CurveLength;
    std::vector<AcGePoint3d> points;
    for (long k = 0; s0 + static_cast<double>(k) <= s1; ++k) {
        const double s = s0 + static_cast<double>(k);
        bool sampled = false;
        for (std::size_t i = 0; i < chained.size() && !sampled; ++i) {
            const RouteElement& e = chained[i];
            if (!(e.StartPointStake <= s && s < e.StartPointStake + e.CurveLength)) continue;
            AcGePoint3d p(0, 0, 0);
            if (ElementPointAtDistance(e, placements[i], (s - e.StartPointStake) * 100.0, &p)) {
                points.emplace_back(p.x, p.y, 0);
                sampled = true;
            }
        }
        if (!sampled && s == chainEnd) points.push_back(placements.back().end);
    }
    return points;
}

void SaveFrame(CDaoDatabase* project, const DrawingCoordinateSystems& frame) {
    g_DrawingCoordinateSystems.GCSX = frame.GCSX;
    g_DrawingCoordinateSystems.GCSY = frame.GCSY;
    g_DrawingCoordinateSystems.GCSA = frame.GCSA;
    SavePlanOriginToProject(project, g_DrawingCoordinateSystems);
    if (g_HalfBridgeDatabase) SavePlanOriginToProject(g_HalfBridgeDatabase, g_DrawingCoordinateSystems);
    SavePlanOrigin(g_DrawingCoordinateSystems);
}

}  // namespace

void CentLine() {
    AlignmentCacheScope cache;
    CDaoDatabase* const project = g_ProjectDatabase;
    if (!LayoutDrawingReady(project)) return;
    DrawPlanDesignLine(project);
}

int DrawPlanDesignLine(CDaoDatabase* project) {
    ScopedCurrentLayer layer("点划线");
    std::vector<RouteElement> rows;
    if (!ReadOrSay(ReadRouteRows(project, &rows))) return 0;
    if (rows.empty()) {
        acutPrintf("\n%s中没有数据。", RouteElement::kTable);
        return 0;
    }
    std::vector<SubstructureRow> supports;
    if (!ReadOrSay(ReadSupports(project, &supports))) return 0;

    const LayoutStretch stretch = LayoutStretchOf(supports.front(), supports.back());
    const double s0 = stretch.start, s1 = stretch.end;
    if (s0 < rows.front().StartPointStake || s1 > rows.back().StartPointStake + rows.back().CurveLength) {
        // Said after its words in the one form: where the elements run from and to, and what they must.
        const CString given = TableSizeText(rows.front().StartPointStake) + "至" +
                              TableSizeText(rows.back().StartPointStake) + "加末段CurveLength（曲线长）" +
                              TableSizeText(rows.back().CurveLength);
        RefuseInMessageBox(WordedRefusal("平曲线起点或终点数据不足。请检查平曲线起终点桩号。\n平曲线起终点必须在桥梁起终点范围以外各30米以上！",
                                         BadValueText("平面中心线", RouteElement::kTable, "StartPointStake（起点桩号）", given,
                                                      "须自不大于" + TableSizeText(s0) + "至不小于" + TableSizeText(s1),
                                                      "请修改StartPointStake或CurveLength")),
                           MB_OK);
        return 0;
    }

    AcGePoint3d start = OfferedStartPoint(project);
    CString prompt;
    prompt.Format("\n平面中心线起点<%lf,%lf>:", start.x, start.y);
    GetPointOrOrigin(&start, prompt, false);

    AcGePoint3d survey(0, 0, 0);
    double d0 = 0.0;
    if (!SurveyStart(rows, s0, &survey, &d0)) {
        // Elements that leave the start between them, or one whose point cannot be worked out: the
        // rows as they run, in the one form.
        CString runs;
        for (const RouteElement& e : rows)
            runs += (runs.IsEmpty() ? "" : "、") + TableSizeText(e.StartPointStake) + "（CurveLength " +
                    TableSizeText(e.CurveLength) + "）";
        RefuseInMessageBox(BadValueText("平面中心线", RouteElement::kTable, "StartPointStake（起点桩号）", runs,
                                        "平面中心线起点桩号" + FormatNumber("%.3f", s0) +
                                            "不在其任一段上，或该处的平曲线数据无法计算（如半径为0）",
                                        "请修改StartPointStake或CurveLength，使各段首尾相接"));
        return 0;
    }

    double degrees = 0.0;
    prompt.Format("\n输入平面图旋转角(度,逆时针为正)<%lf>:", 0.0);
    const int answer = acedGetReal(prompt, &degrees);
    if (answer == RTCAN) return 0;
    if (answer != RTNORM) degrees = 0.0;

    // The start of the stretch lands on B: x from the elevation, y as picked.
    DrawingCoordinateSystems frame = g_DrawingCoordinateSystems;
    frame.GCSA = (ge::kHalfPiShort - d0) + degrees * ge::kDegToRad;
    const double theta = frame.GCSA - ge::kHalfPiShort;
    const double n0 = survey.x, e0 = survey.y;
    const AcGePoint3d base(s0 * 100 + g_DrawingCoordinateSystems.SECSX, start.y, 0);
    frame.GCSX = base.x * 0.01 - (e0 * std::cos(theta) - n0 * std::sin(theta));
    frame.GCSY = base.y * 0.01 - (e0 * std::sin(theta) + n0 * std::cos(theta));

    const DrawingCoordinateSystems kept = g_DrawingCoordinateSystems;
    g_DrawingCoordinateSystems = frame;
    std::vector<AcGePoint3d> points = Samples(ChainedRows(rows), s0, s1);
    g_DrawingCoordinateSystems = kept;
    if (points.size() < 2) {
        acutPrintf("\n平曲线在%.3f至%.3f间没有可绘的点，未绘制。", s0, s1);
        return 0;
    }

    SaveFrame(project, frame);
    EraseNamedGroup(kGroup);
    AcDbObjectId id;
    AppendToModelSpace(id, new AcDbSpline(AcGePoint3dArray(std::move(points)), 26, 0.0));
    AddToNamedGroup(id, kGroup);
    SaveGroupBasePoint(project, kGroup, base, kLayoutStateTable);
    if (g_HalfBridgeDatabase) SaveGroupBasePoint(g_HalfBridgeDatabase, kGroup, base, kLayoutStateTable);
    return 1;
}
