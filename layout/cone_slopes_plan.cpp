// The cone slopes of the layout plan. An end is worked out whole (the cone, the toe lines, the
// slope lines of both sides) before anything is erased, so data or a route that fail part of the
// way leave the old drawing as it was.
//
// The abutment line at a stake runs at the route's direction minus the skew theta; its left end is
// reached with the angle pi - theta, its right end with -theta, and the side slopes fall away from
// the deck along those directions, widened by 1 / sin theta.
#include "layout/cone_slopes_plan.h"

#include <cmath>
#include <utility>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "drafting/slope_lines.h"
#include "layout/bridge_end_rows.h"
#include "layout/cone_ends.h"
#include "layout/element_pattern.h"
#include "layout/layout_stretch.h"
#include "layout/plan_halves.h"
#include "layout/read_report.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "route/profile.h"
#include "route/route_rows.h"
#include "route/skew_edge.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/general_rows.h"
#include "project/project_database.h"

namespace {

constexpr double kPi = ge::kPiShort;

// One side of the deck at one end, ready to draw.
struct Side {
    const char* group = nullptr;
    double edgeAngle = 0;             // from the route to the abutment line's end on this side
    AcGePoint3d E, F, G;              // the cone: its centre on the deck edge, the ends of its half axes
    std::vector<AcGePoint3d> toe;     // the toe line, in increasing stake
    AcGePoint3d toeAtS;               // its point where the drawn embankment stops
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> slopeLines;
};

struct EndGeometry {
    double theta = 0, sinTheta = 0;
    double C = 0, S = 0, L = 0;
    double n = 0, m = 0;
    double az = 0;
    AcGePoint3d PS;
    PlacedAlignment route;
};

const char* SideGroup(bool atEnd, bool left) {
    if (atEnd) return left ? "Prick_H_ZD_L" : "Prick_H_ZD_R";
    return left ? "Prick_H_QD_L" : "Prick_H_QD_R";
}

bool Fail(const char* said) {
    acutPrintf("\n%s", said);
    return false;
}

// The route's design and ground elevations at a stake.
bool Elevations(CDaoDatabase* db, double stake, double* design, double* ground) {
    return DesignElevationAtStake(db, stake, design) == 1 && GroundElevationAtStake(db, stake, ground) == 1;
}

// The toe point beside the deck edge at a stake: the side slope's width over the height h.
bool ToePoint(CDaoDatabase* db, const EndGeometry& g, double stake, double edgeAngle, double h, AcGePoint3d* toe) {
    AcGePoint3d edge;
    if (!DeckEdgePointAtStake(db, stake, edgeAngle, &edge)) return false;
    return PolarPoint(edge, g.az + edgeAngle, std::fabs(h) * g.n * 100 / g.sinTheta, toe) != 0;
}

// The toe lines of both sides over the stations, with a point on the deck edge where the route
// passes from cut into fill between two stations.
bool ToeLines(CDaoDatabase* db, const EndGeometry& g, const std::vector<double>& stations, Side* left, Side* right) {
    for (size_t i = 0; i < stations.size(); ++i) {
        double e = 0, gr = 0;
        if (!Elevations(db, stations[i], &e, &gr)) return Fail("锥坡处的设计高程或地面高程无法求得，未绘制锥坡。");
        for (Side* side : {left, right}) {
            AcGePoint3d toe;
            if (!ToePoint(db, g, stations[i], side->edgeAngle, e - gr, &toe))
                return Fail("锥坡处的桥面边线无法求得，未绘制锥坡。");
            side->toe.push_back(toe);
        }
        double crossing = 0;
        if (e <= gr && i + 1 < stations.size() &&
            FindGroundCrossingStake(db, stations[i], stations[i + 1], &crossing) == 1) {
            for (Side* side : {left, right}) {
                AcGePoint3d edge;
                if (!DeckEdgePointAtStake(db, crossing, side->edgeAngle, &edge))
                    return Fail("锥坡处的桥面边线无法求得，未绘制锥坡。");
                side->toe.push_back(edge);
            }
        }
    }
    return true;
}

// The slope-indication lines of one side every p metres of stake from `from` towards `to`, the
// last one the first at or beyond to - p; each from the slope's top down two thirds or one third of
// its width, alternately.
bool SlopeLines(CDaoDatabase* db, const EndGeometry& g, double from, double to, double totalScale, Side* side) {
    const double p = totalScale * 0.002;
    // A drawing scale of 0 would step nowhere; one far too small, without end.
    if (!(p > 0) || !((to - from) / p <= kMostSlopeLines))
        return Fail("绘图比例过小或不大于0，示坡线无法绘制，未绘制锥坡。");
    if (!(from + p < to - p)) return true;
    for (int k = 1;; ++k) {
        const double t = from + k * p;
        double e = 0, gr = 0, a = 0;
        AcGePoint3d D, U, V;
        if (!Elevations(db, t, &e, &gr) || !DirectionAtStake(g.route, t, &a) ||
            !DeckEdgePointAtStake(db, t, side->edgeAngle, &D))
            return Fail("示坡线处的高程或桥面边线无法求得，未绘制锥坡。");
        const double len = (e - gr) * g.n / g.sinTheta * 100;
        const double f = k % 2 == 0 ? 2.0 / 3.0 : 1.0 / 3.0;
        const double direction = a + side->edgeAngle;
        if (e > gr) {
            U = D;
        } else {
            PolarPoint(D, direction, -len, &U);
        }
        PolarPoint(U, direction, f * len, &V);
        side->slopeLines.emplace_back(U, V);
        if (!(t < to - p)) return true;
    }
}

void DrawSide(const DrawingParameters& dp, const Side& side, const EndGeometry& g) {
    EraseNamedGroup(side.group);
    if (g.m != 0) DrawConeSlopePlan(side.E, side.F, side.G, side.group);
    AddPolylineRange(side.toe.data(), static_cast<int>(side.toe.size()), side.group, -1, 1);
    DrawBreakLine(dp, side.toeAtS, g.PS, side.group);
    for (const auto& [a, b] : side.slopeLines) AddLinePolyline(a, b, side.group, -1);
}

int DrawEnd(CDaoDatabase* db, const DrawingParameters& dp, bool atEnd) {
    ScopedCurrentLayer layer("地形地物");
    std::vector<ConeSlopeRow> cones;
    RowRead read = ReadAllRows(db, cones);
    if (read.status == RowStatus::Failed) {
        acutPrintf("\n当前项目中没有锥坡设计信息。");
        return 0;
    }
    if (!ReportRowRead(read, kReadFailure)) return 0;
    if (cones.size() < 2) return Fail("锥坡信息表中应有起点和终点两行数据。");
    std::vector<SubstructureRow> supports;
    RowQuery supportQuery = SupportsInOrder();
    supportQuery.Requiring({"PierAbutAngle"});
    read = ReadAllRows(db, supports, supportQuery);
    if (!ReportRowRead(read, {ReadNeed::NoFailure, "数据库中不存在下构布置信息表！"})) return 0;
    if (supports.empty()) return Fail("下构布置信息表中没有数据。");
    GeneralInfoRow info;
    if (!ReportReadWithRows(ReadFirstRow(db, info), GeneralInfoRow::kTable)) return 0;
    std::vector<GroundPointRow> ground;
    if (!ReportRowRead(ReadAllRows(db, ground, RowQuery::OrderBy(GroundPointRow::kTable, "Stake")), kReadFailure)) return 0;
    if (ground.empty()) return Fail("地形资料表中没有数据，未绘制锥坡。");

    const ConeSlopeRow& cone = atEnd ? cones.back() : cones.front();
    const SubstructureRow& abutment = atEnd ? supports.back() : supports.front();
    const PlanHalves halves = PlanHalvesOf(info.TransectType, info.LeftOrRight, dp.HalfBridge);
    EndGeometry g;
    g.theta = abutment.PierAbutAngle * ge::kDegToRad;
    g.sinTheta = std::sin(g.theta);
    if (g.sinTheta == 0) return Fail("桥台斜交角度的正弦为零，未绘制锥坡。");
    g.m = cone.ConeSlope;
    g.n = cone.EmbankmentSlope;

    ConeEnd end;
    if (!ConeEndOf(db, cone, supports, atEnd, &end)) return Fail("锥坡顶处的设计高程无法求得，未绘制锥坡。");
    // Ground data that cannot give the cone leave it out here as in the elevation: said, and an older
    // drawing of this end erased.
    AcGePoint3d X;
    double reach = 0;
    if (!ConeEndOnGround(db, end, "平面图", &X, &reach)) {
        if (halves.whole || halves.left) EraseNamedGroup(SideGroup(atEnd, true));
        if (halves.whole || halves.right) EraseNamedGroup(SideGroup(atEnd, false));
        return 0;
    }
    double eC = 0, gC = 0;
    if (!Elevations(db, end.top, &eC, &gC)) return Fail("锥坡顶处的设计高程或地面高程无法求得，未绘制锥坡。");
    g.C = end.top;
    g.S = end.embankment;
    const AcGePoint3d& T = end.topPoint;
    g.L = (atEnd ? T.x - X.x : X.x - T.x) * 0.01;
    const double w = (eC - gC) * g.n;
    if (!ReportReadWithRows(LoadAlignment(db, &g.route), "平曲线资料表")) return 0;
    if (!DirectionAtStake(g.route, g.C, &g.az)) return Fail("锥坡顶不在路线上，未绘制锥坡。");

    Side left, right;
    left.group = SideGroup(atEnd, true);
    right.group = SideGroup(atEnd, false);
    left.edgeAngle = kPi - g.theta;
    right.edgeAngle = -g.theta;
    const double F = atEnd ? g.C - g.L : g.C + g.L;
    for (Side* side : {&left, &right}) {
        if (!DeckEdgePointAtStake(db, g.C, side->edgeAngle, &side->E) ||
            !DeckEdgePointAtStake(db, F, side->edgeAngle, &side->F) ||
            !PolarPoint(side->E, g.az + side->edgeAngle, std::fabs(w * 100 / g.sinTheta), &side->G))
            return Fail("锥坡处的桥面边线无法求得，未绘制锥坡。");
    }
    if (!PointAtStake(g.route, g.S, &g.PS)) return Fail("路堤终点不在路线上，未绘制锥坡。");

    // The stations in increasing stake: the embankment's end and the cone's top with every ground
    // point between them.
    const double low = atEnd ? g.C : g.S, high = atEnd ? g.S : g.C;
    std::vector<double> stations{low};
    for (const GroundPointRow& row : ground)
        if (row.Stake > low && row.Stake < high) stations.push_back(row.Stake);
    stations.push_back(high);
    if (!ToeLines(db, g, stations, &left, &right)) return 0;
    for (Side* side : {&left, &right}) {
        side->toeAtS = atEnd ? side->toe.back() : side->toe.front();
        if (g.n != 0 && !SlopeLines(db, g, low, high, dp.TotalScale, side)) return 0;
    }

    if (halves.whole || halves.left) DrawSide(dp, left, g);
    if (halves.whole || halves.right) DrawSide(dp, right, g);
    return 1;
}

}  // namespace

int LoadGroundProfile(CDaoDatabase* db, AcGePoint3d top, double m, int direction, AcGePoint3d* crossing,
                      double* length) {
    std::vector<GroundPointRow> ground;
    if (!ReadAllRows(db, ground, RowQuery::OrderBy(GroundPointRow::kTable, "Stake"))) return 0;
    const AcGePoint3d Q(direction < 0 ? top.x + 10 * m : top.x - 10 * m, top.y - 10, 0);
    const AcGePoint3d origin(g_DrawingCoordinateSystems.SECSX, g_DrawingCoordinateSystems.SECSY, 0);
    for (size_t i = 0; i + 1 < ground.size(); ++i) {
        AcGePoint3d a(0, 0, 0), b(0, 0, 0), x;
        OffsetPointByMetres(origin, ground[i].Stake, ground[i].Elevation, &a);
        OffsetPointByMetres(origin, ground[i + 1].Stake, ground[i + 1].Elevation, &b);
        if (!IntersectLines(top, Q, a, b, &x)) continue;
        if (!IsPointOnSegment(a, b, x)) continue;
        *crossing = x;
        *length = Distance2d(top, x) * 0.01;
        return 1;
    }
    return 0;
}

int DrawLayoutConeSlopePlanStart(CDaoDatabase* db, const DrawingParameters& dp) { return DrawEnd(db, dp, false); }

int DrawLayoutConeSlopePlanEnd(CDaoDatabase* db, const DrawingParameters& dp) { return DrawEnd(db, dp, true); }

void PrickPm() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    if (!GroupExists("CENTERLINE_H")) {
        acutPrintf("\n图中没有平面设计线，请先绘制平面设计线(CentLine)。");
        return;
    }
    DrawOnEveryHalf(context, DrawLayoutConeSlopePlanStart);
    DrawOnEveryHalf(context, DrawLayoutConeSlopePlanEnd);
}
