// Stake to point and direction, point to stake, element type and radius at a stake, over the rows
// of [平曲线资料表] placed in the current drawing's plan frame.
//
// The tie rules are part of the results: points, directions and radii take the last row that holds
// the stake, the type query the first; a stake exactly at the end of the chain takes the last row's
// stored end point.
#include "route/alignment.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <cstring>
#include <string>
#include <tuple>

#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "route/route_element.h"
#include "project/drawing_coordinate_systems.h"
#include "project/project_database.h"
#include "project/refusals.h"

namespace {

constexpr double kUnitsPerMetre = 100.0;

// ---- the rows placed in the plan ----

int TurnSign(const RouteElement& e, double* sign) {
    if (e.CurveDirect == "左偏") {
        *sign = 1.0;
        return 1;
    }
    if (e.CurveDirect == "右偏") {
        *sign = -1.0;
        return 1;
    }
    return 0;
}

bool HalfOpenHolds(const RouteElement& e, double s) {
    return e.StartPointStake <= s && s < e.StartPointStake + e.CurveLength;
}

bool ClosedHolds(const RouteElement& e, double s) {
    double along = s - e.StartPointStake;
    return 0 <= along && along <= e.CurveLength;
}

// The foot of p on a straight from a to b, ends included.
bool FootOnStraight(AcGePoint3d a, AcGePoint3d b, AcGePoint3d p, AcGePoint3d* foot) {
    if (!PerpendicularFoot(a, b, p, foot)) return false;
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((foot->x - a.x) * dx + (foot->y - a.y) * dy) / (dx * dx + dy * dy);
    return 0.0 <= t && t <= 1.0;
}

// The radius of a transition element l metres from its start; *defined is false for an element
// whose two radii are equal (no clothoid runs between them).
double TransitionRadius(const RouteElement& e, double l, bool* defined) {
    const double a2 = e.A_Value * e.A_Value, r1 = e.StartPointRadii, r2 = e.EndPointRadii, len = e.CurveLength;
    *defined = true;
    double denominator;
    if (r1 == 0 && r2 != 0)
        denominator = std::abs(l);
    else if (r1 != 0 && r2 == 0)
        denominator = std::abs(len - l);
    else if (r1 != 0 && r2 != 0 && r1 > r2)
        denominator = a2 / r1 + std::abs(l);
    else if (r1 != 0 && r2 != 0 && r1 < r2)
        denominator = a2 / r2 + std::abs(len - l);
    else {
        *defined = false;
        return 0.0;
    }
    // Where the spiral meets a straight its radius is infinite, which this table writes as 0.
    return denominator == 0.0 ? 0.0 : a2 / denominator;
}

}  // namespace

RowRead ReadRouteRows(CDaoDatabase* db, std::vector<RouteElement>* elements) {
    std::vector<RouteElement> rows;
    RowRead read = ReadAllRowsKept(db, rows);
    if (read) *elements = std::move(rows);
    return read;
}

int ReadRouteElements(CDaoDatabase* db, std::vector<RouteElement>* elements) {
    return ReadRouteRows(db, elements) ? 1 : 0;
}

ElementPlacement PlaceElement(const RouteElement& e, double unitsPerMetre) {
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    ElementPlacement at;
    at.start = AcGePoint3d(0, 0, 0);
    at.end = AcGePoint3d(0, 0, 0);
    LocalToGlobalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(e.StartPointX, e.StartPointY, 0), &at.start);
    LocalToGlobalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(e.EndPointX, e.EndPointY, 0), &at.end);
    at.start.x *= unitsPerMetre;
    at.start.y *= unitsPerMetre;
    at.end.x *= unitsPerMetre;
    at.end.y *= unitsPerMetre;
    at.startDirection = e.StartPointAngle;
    SubtractFromValue(cs.GCSA, &at.startDirection);
    at.endDirection = e.EndPointAngle;
    SubtractFromValue(cs.GCSA, &at.endDirection);
    return at;
}

int ElementPointAtDistance(const RouteElement& e, const ElementPlacement& at, double distance, AcGePoint3d* point) {
    double sign = 0.0;
    if (e.CurveType == "直线") return PolarPoint(at.start, at.startDirection, distance, point);
    if (e.CurveType == "圆曲线") {
        if (!TurnSign(e, &sign) || e.StartPointRadii == 0) return 0;
        return ArcPointAtLength(at.start, at.startDirection, distance, e.StartPointRadii * kUnitsPerMetre, sign, point);
    }
    if (e.CurveType == "缓和曲线") {
        // With both radii infinite the element operations answer 1 without a point.
        if (!TurnSign(e, &sign) || (e.StartPointRadii == 0 && e.EndPointRadii == 0)) return 0;
        return SpiralPointAtLength(at.start, e.StartPointRadii * kUnitsPerMetre, at.startDirection,
                                   e.EndPointRadii * kUnitsPerMetre, e.CurveLength * kUnitsPerMetre, sign, distance,
                                   point);
    }
    return 0;
}

int ElementDirectionAtDistance(const RouteElement& e, const ElementPlacement& at, double distance, double* direction) {
    double sign = 0.0;
    if (e.CurveType == "直线") {
        *direction = at.startDirection;
        return 1;
    }
    if (e.CurveType == "圆曲线") {
        if (!TurnSign(e, &sign) || e.StartPointRadii == 0) return 0;
        return ArcAngleAtLength(at.startDirection, distance, e.StartPointRadii * kUnitsPerMetre, sign, direction);
    }
    if (e.CurveType == "缓和曲线") {
        if (!TurnSign(e, &sign)) return 0;
        return SpiralAngleAtLength(e.StartPointRadii * kUnitsPerMetre, at.startDirection,
                                   e.EndPointRadii * kUnitsPerMetre, e.CurveLength * kUnitsPerMetre, distance, sign,
                                   direction);
    }
    return 0;
}

RowRead LoadAlignment(CDaoDatabase* db, PlacedAlignment* alignment) {
    RowRead read = ReadRouteRows(db, &alignment->rows);
    if (!read) return read;
    alignment->placements.clear();
    for (const RouteElement& e : alignment->rows)
        alignment->placements.push_back(PlaceElement(e, kUnitsPerMetre));
    if (alignment->rows.empty()) {
        read.status = RowStatus::NoRow;
        read.message.Format("%s中没有数据。", RouteElement::kTable);
    }
    return read;
}

int LoadPlacedAlignment(CDaoDatabase* db, PlacedAlignment* alignment) {
    RowRead read = LoadAlignment(db, alignment);
    return read || read.status == RowStatus::NoRow ? 1 : 0;
}

// Evaluates into the caller's point, so that what the element operations leave unwritten (z on a
// transition element) keeps the caller's value.
bool PointAtStake(const PlacedAlignment& alignment, double s, AcGePoint3d* point) {
    if (alignment.rows.empty()) return false;
    const RouteElement& last = alignment.rows.back();
    const double chainEnd = last.StartPointStake + last.CurveLength;
    bool written = false;
    for (std::size_t i = 0; i < alignment.rows.size(); ++i) {
        const RouteElement& e = alignment.rows[i];
        if (HalfOpenHolds(e, s)) {
            if (ElementPointAtDistance(e, alignment.placements[i], (s - e.StartPointStake) * kUnitsPerMetre, point))
                written = true;
        } else if (s == chainEnd) {
            *point = alignment.placements.back().end;
            written = true;
        }
    }
    return written;
}

bool DirectionAtStake(const PlacedAlignment& alignment, double s, double* angle) {
    bool written = false;
    for (std::size_t i = 0; i < alignment.rows.size(); ++i) {
        const RouteElement& e = alignment.rows[i];
        if (ClosedHolds(e, s) &&
            ElementDirectionAtDistance(e, alignment.placements[i], (s - e.StartPointStake) * kUnitsPerMetre, angle))
            written = true;
    }
    return written;
}

int StakeToPoint(CDaoDatabase* db, double stake, AcGePoint3d* point) { return StakeToPoints(db, 1, &stake, point); }

int StakeToPoints(CDaoDatabase* db, int count, const double* stakes, AcGePoint3d* points) {
    PlacedAlignment alignment;
    if (!LoadPlacedAlignment(db, &alignment)) return 0;
    for (int i = 0; i < count; ++i) PointAtStake(alignment, stakes[i], &points[i]);
    return 1;
}

int StakeToAzimuth(CDaoDatabase* db, double stake, double* angle) { return StakesToAzimuths(db, 1, &stake, angle); }

int StakesToAzimuths(CDaoDatabase* db, int count, const double* stakes, double* angles) {
    PlacedAlignment alignment;
    if (!LoadPlacedAlignment(db, &alignment)) return 0;
    for (int i = 0; i < count; ++i) DirectionAtStake(alignment, stakes[i], &angles[i]);
    return 1;
}

int PointToStake(CDaoDatabase* db, AcGePoint3d point, double* stake, AcGePoint3d* foot) {
    AcGePoint3d p(point.x * 0.01, point.y * 0.01, point.z);
    // Feet are sought in plan metres.
    std::vector<RouteElement> rows;
    if (!ReadRouteElements(db, &rows)) return 0;

    // Farther than this is no foot at all.
    double nearest = 99999.0;
    bool found = false;
    double bestStake = 0.0;
    AcGePoint3d bestFoot;
    for (const RouteElement& e : rows) {
        const ElementPlacement at = PlaceElement(e, 1.0);
        double sign = 0.0;
        AcGePoint3d f(0, 0, 0);
        double candidate = 0.0;
        bool has = false;
        if (e.CurveType == "直线") {
            if (FootOnStraight(at.start, at.end, p, &f)) {
                candidate = e.StartPointStake + Distance2d(f, at.start);
                has = true;
            }
        } else if (e.CurveType == "圆曲线" && TurnSign(e, &sign)) {
            double length = 0.0;
            if (ProjectPointOnArc(at.start, at.end, at.startDirection, at.endDirection, sign, p, &f, &length)) {
                candidate = e.StartPointStake + length;
                has = true;
            }
        } else if (e.CurveType == "缓和曲线" && TurnSign(e, &sign)) {
            double length = -1.0, direction = 0.0;
            if (ProjectPointOnSpiral(at.start, e.StartPointRadii, at.startDirection, e.EndPointRadii, e.CurveLength,
                                     sign, p, &length, &direction, &f) &&
                length != -1.0) {
                candidate = e.StartPointStake + length;
                has = true;
            }
        }
        if (!has) continue;
        double distance = Distance2d(f, p);
        if (distance < nearest) {
            nearest = distance;
            bestStake = candidate;
            bestFoot = f;
            found = true;
        }
    }
    if (found) {
        *stake = bestStake;
        *foot = AcGePoint3d(bestFoot.x * kUnitsPerMetre, bestFoot.y * kUnitsPerMetre, 0);
    }
    return 1;
}

int CurveTypeAtStake(CDaoDatabase* db, double stake, char** curveType) {
    std::vector<RouteElement> rows;
    if (!ReadRouteElements(db, &rows)) return 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RouteElement& e = rows[i];
        if (!ClosedHolds(e, stake)) continue;
        // At the very end of a row the stake belongs to the row that starts there.
        const RouteElement& owner =
            (stake - e.StartPointStake < e.CurveLength || i + 1 == rows.size()) ? e : rows[i + 1];
        *curveType = strdup(owner.CurveType);
        return 1;
    }
    return 1;
}

int CurveRadiusAtStake(CDaoDatabase* db, double stake, double* radius) {
    std::vector<RouteElement> rows;
    if (!ReadRouteElements(db, &rows)) return 0;
    for (const RouteElement& e : rows) {
        if (!HalfOpenHolds(e, stake)) continue;
        if (e.CurveType == "直线") {
            *radius = 0.0;
        } else if (e.CurveType == "圆曲线") {
            *radius = e.StartPointRadii;
        } else if (e.CurveType == "缓和曲线") {
            bool defined = false;
            double r = TransitionRadius(e, stake - e.StartPointStake, &defined);
            if (defined) *radius = r;
        }
    }
    return 1;
}

// ---- the chain of elements ----

namespace {

// A centimetre, in the table's metres.
constexpr double kJoinTolerance = 0.01;

CString RowName(const std::vector<RouteElement>& rows, std::size_t i) {
    CString name;
    name.Format("第%d行（起点桩号%s）", static_cast<int>(i) + 1, static_cast<LPCTSTR>(TableSizeText(rows[i].StartPointStake)));
    return name;
}

CString PointText(double x, double y) { return "(" + TableSizeText(x) + ", " + TableSizeText(y) + ")"; }

bool Apart(double a, double b) { return std::fabs(a - b) > kJoinTolerance; }

// A point's coordinates that are to change, in the one form: the fields, the values as read, the
// change ("StartPointX改为3456000").
struct PointChange {
    CString fields, values, change;
};
PointChange ChangeOf(const char* xField, const char* yField, double x, double y, double toX, double toY) {
    PointChange c;
    const bool xMoves = Apart(x, toX), yMoves = Apart(y, toY);
    if (xMoves && yMoves) {
        c.fields = CString(xField) + "、" + yField;
        c.values = PointText(x, y);
    } else {
        c.fields = xMoves ? xField : yField;
        c.values = TableSizeText(xMoves ? x : y);
    }
    if (xMoves) c.change = CString(xField) + "改为" + TableSizeText(toX);
    if (yMoves) c.change += (xMoves ? "、" : "") + CString(yField) + "改为" + TableSizeText(toY);
    return c;
}

constexpr const char* kChainRule = "：路线各行首尾须相接，每行的终点须为自其起点按方位角、半径与长度所得之点";

// Where an element ends laid as the plan lays it, read back in the table's frame (metres), with the
// drawing direction there and its placement; false where the elements cannot lay it.
bool LaidEnd(const RouteElement& e, double* x, double* y, double* endDirection, ElementPlacement* at) {
    *at = PlaceElement(e, kUnitsPerMetre);
    AcGePoint3d laid(0, 0, 0);
    if (!ElementPointAtDistance(e, *at, e.CurveLength * kUnitsPerMetre, &laid) ||
        !ElementDirectionAtDistance(e, *at, e.CurveLength * kUnitsPerMetre, endDirection))
        return false;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    AcGePoint3d inTable(0, 0, 0);
    GlobalToLocalPoint(cs.GCSX, cs.GCSY, cs.GCSA, AcGePoint3d(laid.x / kUnitsPerMetre, laid.y / kUnitsPerMetre, 0),
                       &inTable);
    *x = inTable.x;
    *y = inTable.y;
    return true;
}

// Whether its length lays the element to its own end point: never a length not above 0; true where
// the element cannot be laid otherwise (its readers say why).
bool LengthHolds(const RouteElement& e) {
    if (!(e.CurveLength > 0)) return false;
    double x = 0, y = 0, direction = 0;
    ElementPlacement at;
    return !LaidEnd(e, &x, &y, &direction, &at) || (!Apart(x, e.EndPointX) && !Apart(y, e.EndPointY));
}

}  // namespace

std::optional<Refusal> AlignmentJoinRefusal(const std::vector<RouteElement>& rows) {
    const char* table = RouteElement::kTable;
    // Each row's stakes run on from the last's: its start stake, the last's start and length. The
    // slip is the stake or the length that, changed alone, joins the chain on both sides.
    const auto stakesJoin = [&](std::size_t i) {
        return !Apart(rows[i].StartPointStake + rows[i].CurveLength, rows[i + 1].StartPointStake);
    };
    const char* stakeRule = "：路线各行首尾相接，每行的起点桩号StartPointStake须为上一行的起点桩号加其长度CurveLength";
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (stakesJoin(i)) continue;
        const double reach = rows[i].StartPointStake + rows[i].CurveLength;
        const bool lengthHolds = LengthHolds(rows[i]);
        const bool nextOff = i + 2 == rows.size()
                                 ? lengthHolds
                                 : !stakesJoin(i + 1) && !Apart(reach + rows[i + 1].CurveLength, rows[i + 2].StartPointStake);
        const CString reached = "而" + RowName(rows, i) + "的起点桩号加其长度CurveLength " +
                                TableSizeText(rows[i].CurveLength) + "为" + TableSizeText(reach);
        if (nextOff)
            return Refusal(BadValueText(RowName(rows, i + 1), table, "StartPointStake", TableSizeText(rows[i + 1].StartPointStake),
                                reached + stakeRule,
                                "请将" + RowName(rows, i + 1) + "的StartPointStake改为" + TableSizeText(reach)));
        const double length = rows[i + 1].StartPointStake - rows[i].StartPointStake;
        if (i == 0 && lengthHolds)
            return Refusal(BadValueText(RowName(rows, 0), table, "StartPointStake", TableSizeText(rows[0].StartPointStake),
                                "其长度CurveLength " + TableSizeText(rows[0].CurveLength) + "达" + TableSizeText(reach) + "，而" +
                                    RowName(rows, 1) + "起于" + TableSizeText(rows[1].StartPointStake) + stakeRule,
                                "请将" + RowName(rows, 0) + "的StartPointStake改为" +
                                    TableSizeText(rows[1].StartPointStake - rows[0].CurveLength)));
        if (length > 0)
            return Refusal(BadValueText(RowName(rows, i), table, "CurveLength", TableSizeText(rows[i].CurveLength),
                                "而" + RowName(rows, i + 1) + "起于其后" + TableSizeText(length) + stakeRule,
                                "请将" + RowName(rows, i) + "的CurveLength改为" + TableSizeText(length)));
        return Refusal(BadValueText(RowName(rows, i + 1), table, "StartPointStake", TableSizeText(rows[i + 1].StartPointStake),
                            reached + stakeRule,
                            "请核对" + RowName(rows, i) + "与" + RowName(rows, i + 1) + "的StartPointStake与CurveLength"));
    }
    // A transition runs on from the radius of the row before it to that of the row after it (a
    // straight has none, 0; a circle one all along); a straight and a circle, or two circles, may meet
    // without one.
    const auto ownRadius = [](const RouteElement& e, bool atStart) -> std::optional<double> {
        // What the row's type makes of its radius at one end, given the other; none for a transition.
        if (e.CurveType == "直线") return 0.0;
        if (e.CurveType == "圆曲线") return atStart ? e.EndPointRadii : e.StartPointRadii;
        return std::nullopt;
    };
    const char* radiusRule = "：缓和曲线的起点半径StartPointRadii须为上一行的终点半径EndPointRadii，其终点半径须为下一行的"
                             "起点半径（直线为0，圆曲线两端同为其半径）";
    // Radii are kept to the tenth of a millimetre (0 meaning none).
    const auto radiiApart = [](double a, double b) { return std::fabs(a - b) > 1e-4; };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const RouteElement &e = rows[i], &next = rows[i + 1];
        if (e.CurveType != "缓和曲线" && next.CurveType != "缓和曲线") continue;
        if (!radiiApart(e.EndPointRadii, next.StartPointRadii)) continue;
        // A circle of no radius beside a transition takes the radius the transition runs to.
        for (const auto& [circle, row, transition, radius] :
             {std::tuple{&next, i + 1, &e, e.EndPointRadii}, std::tuple{&e, i, &next, next.StartPointRadii}}) {
            if (circle->CurveType != "圆曲线" || transition->CurveType != "缓和曲线" || !(radius > 0)) continue;
            const bool startNone = !(circle->StartPointRadii > 0), endNone = !(circle->EndPointRadii > 0);
            if (!startNone && !endNone) continue;
            // Only the radii of none named, each with its value.
            CString field, value, change;
            for (const auto& [none, name, r] : {std::tuple{startNone, "StartPointRadii", circle->StartPointRadii},
                                                std::tuple{endNone, "EndPointRadii", circle->EndPointRadii}}) {
                if (!none) continue;
                const CString joint = field.IsEmpty() ? "" : "、";
                field += joint + name;
                value += joint + TableSizeText(r);
                change += joint + name + "改为" + TableSizeText(radius);
            }
            return Refusal(BadValueText(RowName(rows, row), table, field, value, CString("圆曲线的半径须大于0") + radiusRule,
                                "请将" + RowName(rows, row) + "的" + change));
        }
        const std::optional<double> nextOwn = ownRadius(next, true), ownEnd = ownRadius(e, false);
        const CString between = "而" + RowName(rows, i) + "的EndPointRadii为" + TableSizeText(e.EndPointRadii);
        // The row whose own type the radius breaks is the slip; else the transition beside a row that
        // holds its radius.
        const bool nextBroken = nextOwn && radiiApart(*nextOwn, next.StartPointRadii);
        const bool thisBroken = ownEnd && radiiApart(*ownEnd, e.EndPointRadii);
        if (nextBroken || (!thisBroken && !nextOwn && ownEnd))
            return Refusal(BadValueText(RowName(rows, i + 1), table, "StartPointRadii", TableSizeText(next.StartPointRadii),
                                between + radiusRule,
                                "请将" + RowName(rows, i + 1) + "的StartPointRadii改为" +
                                    TableSizeText(nextBroken ? *nextOwn : e.EndPointRadii)));
        if (thisBroken || (!ownEnd && nextOwn))
            return Refusal(BadValueText(RowName(rows, i), table, "EndPointRadii", TableSizeText(e.EndPointRadii),
                                "而" + RowName(rows, i + 1) + "的StartPointRadii为" + TableSizeText(next.StartPointRadii) + radiusRule,
                                "请将" + RowName(rows, i) + "的EndPointRadii改为" +
                                    TableSizeText(thisBroken ? *ownEnd : next.StartPointRadii)));
        return Refusal(BadValueText(RowName(rows, i + 1), table, "StartPointRadii", TableSizeText(next.StartPointRadii),
                            between + radiusRule,
                            "请核对" + RowName(rows, i) + "的EndPointRadii与" + RowName(rows, i + 1) + "的StartPointRadii"));
    }
    std::optional<std::size_t> brokenAfter;  // a join no single coordinate explains
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RouteElement& e = rows[i];
        double laidX = 0, laidY = 0, endDirection = 0;
        ElementPlacement at;
        if (!LaidEnd(e, &laidX, &laidY, &endDirection, &at)) continue;
        const bool nextJoins = i + 1 == rows.size() ||
                               (!Apart(e.EndPointX, rows[i + 1].StartPointX) && !Apart(e.EndPointY, rows[i + 1].StartPointY));
        const bool laidAtEnd = !Apart(laidX, e.EndPointX) && !Apart(laidY, e.EndPointY);
        if (laidAtEnd) {
            // The element holds together; where the next row starts elsewhere, that row says it (its
            // own element then stands off its end) or the chain is broken between them.
            if (!nextJoins && !brokenAfter) brokenAfter = i;
            continue;
        }
        const CString laidText = "按其StartPointAngle、CurveLength自起点推得终点" + PointText(laidX, laidY);
        const bool turnHolds = std::fabs(std::remainder(endDirection - at.endDirection, 2 * kPi)) < 1e-5;
        // Its start moved alone (its end joins the chain, its end direction holds): the start laid
        // back by the difference joins the chain.
        const double startX = e.StartPointX - (laidX - e.EndPointX), startY = e.StartPointY - (laidY - e.EndPointY);
        const bool previousJoins =
            i == 0 || (!Apart(startX, rows[i - 1].EndPointX) && !Apart(startY, rows[i - 1].EndPointY));
        if (nextJoins && previousJoins && turnHolds) {
            const PointChange c = ChangeOf("StartPointX", "StartPointY", e.StartPointX, e.StartPointY, startX, startY);
            return Refusal(BadValueText(RowName(rows, i), table, c.fields, c.values,
                                laidText + "，而其EndPointX、EndPointY为" + PointText(e.EndPointX, e.EndPointY) + kChainRule,
                                "请将" + RowName(rows, i) + "的" + c.change));
        }
        // Its end point moved alone: the element laid from its start joins the next row.
        const bool laidJoinsNext = i + 1 == rows.size() ? turnHolds
                                                        : !Apart(laidX, rows[i + 1].StartPointX) &&
                                                              !Apart(laidY, rows[i + 1].StartPointY);
        if (laidJoinsNext) {
            const PointChange c = ChangeOf("EndPointX", "EndPointY", e.EndPointX, e.EndPointY, laidX, laidY);
            return Refusal(BadValueText(RowName(rows, i), table, c.fields, c.values, laidText + kChainRule,
                                "请将" + RowName(rows, i) + "的" + c.change));
        }
        return Refusal(BadValueText(RowName(rows, i), table, "EndPointX、EndPointY", PointText(e.EndPointX, e.EndPointY),
                            laidText + kChainRule,
                            "请核对" + RowName(rows, i) +
                                "的StartPointX、StartPointY、StartPointAngle、StartPointRadii、EndPointRadii与CurveLength"));
    }
    if (!brokenAfter) return {};
    const std::size_t i = *brokenAfter;
    return Refusal(BadValueText(RowName(rows, i + 1), table, "StartPointX、StartPointY",
                        PointText(rows[i + 1].StartPointX, rows[i + 1].StartPointY),
                        "而" + RowName(rows, i) + "的终点为" + PointText(rows[i].EndPointX, rows[i].EndPointY) + kChainRule,
                        "请核对" + RowName(rows, i + 1) + "的起点与终点"));
}
