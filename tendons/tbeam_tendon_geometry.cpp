// The T-beam tendon's elevation profile and lateral place.
#include "tendons/tbeam_tendon_geometry.h"

#include <algorithm>
#include <cmath>

#include "draw/number_text.h"
#include "platform/db/line.h"
#include "project/refusals.h"
#include "tendons/tendon_bends.h"

namespace {

constexpr double kSectionStep = 100;  // cm between two sampled sections

constexpr double kBendRadiusUnit = 10;  // cm: a radius a refusal asks for, to the decimetre the table holds in metres
constexpr double kGeometryDegree = 0.017453292519943295;

// Unsigned; TendonLateralOffset works out the direction of the move itself.
double PlanMove(const TBeamTendonRow& row) { return std::fabs(row.EndOffset - row.MidOffset); }

}  // namespace

// The base is the origin, so x is the distance from the beam end, and v0 falls at a negative x
// when the working length reaches past the end.
std::unique_ptr<AcDbPolyline> TendonProfile(const TBeamTendonRow& row, double beamLength) {
    const TBeamTendonShape s = DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), beamLength);
    AcGeVector3d back = s.P0 - s.P1;
    const double leg = back.length();
    // A leg of no length has no direction to extend along, so the anchor itself is used.
    const AcGePoint3d v0 = leg > 0 ? s.P0 + back * (row.WorkingLength / leg) : s.P0;
    auto profile = std::make_unique<AcDbPolyline>();
    profile->addVertexAt(0, v0.convert2d());
    // A vertex's bulge shapes the segment that leaves it, so this one curves P1 to P2.
    profile->addVertexAt(1, s.P1.convert2d(), s.bulge);
    profile->addVertexAt(2, s.P2.convert2d());
    profile->addVertexAt(3, s.P3.convert2d());
    return profile;
}

// Each arc moves the duct by h/2, at most one radius: h = 20 needs Rp of at least 10. A negative
// radius also fails.
bool HasPlanArcs(const TBeamTendonRow& row) { return row.PlanRadius == 0 || row.PlanRadius >= PlanMove(row) / 2; }

// With column 11 at 0, column 9 at 20, X = 500 and Rp = 1000, each arc is 141.07 long: the offset
// is 0 up to 500, 10 at 641.07 and 20 from 782.13 on.
double TendonLateralOffset(const TBeamTendonRow& row, double fromMidSpan) {
    const double rp = row.PlanRadius, mid = row.MidOffset, end = row.EndOffset;
    if (rp == 0) return mid;
    const double past = fromMidSpan - row.PlanStraight;
    if (past <= 0) return mid;
    // Must precede the arcs: with Rp >= h/2 an arc is no longer than Rp, which keeps the roots
    // below from going negative.
    if (!HasPlanArcs(row)) return end;
    const double h = PlanMove(row);
    const double arc = std::sqrt(std::max(0.0, rp * h - h * h / 4));
    const double toward = end > mid ? 1 : -1;
    if (past <= arc) return mid + toward * (rp - std::sqrt(rp * rp - past * past));
    if (past <= 2 * arc) {
        // The second arc mirrors the first, so it is measured back from where the move ends.
        const double before = 2 * arc - past;
        return end - toward * (rp - std::sqrt(rp * rp - before * before));
    }
    return end;
}

std::vector<TendonSectionPoint> SampleTendon(const TBeamTendonRow& row, double beamLength) {
    std::vector<TendonSectionPoint> samples;
    const std::unique_ptr<AcDbPolyline> profile = TendonProfile(row, beamLength);
    // The last station generally falls short of the anchor: a 2980 cm beam with its anchor at 20
    // gives 15 samples, from 1490 down to 90.
    for (double x = beamLength / 2; x >= row.AnchorDistance; x -= kSectionStep) {
        AcDbLine vertical(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcGePoint3dArray met;
        // Only the 1 cm vertical is extended, not the profile, so a section beyond the profile
        // finds nothing.
        vertical.intersectWith(profile.get(), AcDb::kExtendThis, met);
        if (met.isEmpty()) break;
        samples.push_back({TendonLateralOffset(row, beamLength / 2 - x), met[0].y, x});
    }
    return samples;
}


std::optional<Refusal> TBeamTendonBendRefusal(const TBeamTendonRow& row, std::optional<double> beamLength,
                                              const CString& type) {
    // A length of 0 does no harm here: it changes only P3.x, while xv, T and the heights come from
    // the row alone.
    const TBeamTendonShape s = DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), beamLength.value_or(0));
    // Without a beam length the end is put past the bend's far tangent point, so only the leg can
    // be too short.
    const double end = beamLength ? s.P3.x : std::max(s.P3.x, s.xv + 2 * s.T + 1);
    const std::vector<AcGePoint3d> points = {s.P0, AcGePoint3d(s.xv, s.P3.y, 0), AcGePoint3d(end, s.P3.y, 0)};
    const std::vector<double> radii = {0, row.BendRadius, 0};
    // The bend is tested as a three-point path, with the radius at the vertex and none at either
    // end.
    const std::optional<BendTableFlaw> fault = BendTableFlawOf(points, radii, kBendRadiusUnit, false);
    if (!fault) return std::nullopt;
    const CString table = TBeamTendonTableName(type);
    const CString name = "第" + FormatNumber("%d", row.Row) + "行（N" + FormatNumber("%d", row.Number) + "）";
    if (fault->kind == BendTableFlaw::Kind::XNotRising) {
        // The leg at θ reaches the stretch's height only past mid-span: a steeper leg is needed.
        const double least = std::atan2(s.P0.y - s.P3.y, s.P3.x - s.P0.x) / kGeometryDegree;
        // Here the angle is reported instead of the radius, because a vertex beyond mid-span
        // leaves no room whatever the radius.
        const CString why = "锚固点（高" + TableSizeText(row.AnchorHeight) + "、距梁端" + TableSizeText(row.AnchorDistance) +
                            "）以此角弯下，到跨中高" + TableSizeText(row.MidHeight) + "时已过跨中，任何竖弯半径都放不下";
        return Refusal(BadValueText(type, table, name + "的弯起角", TableSizeText(row.BendAngle / kGeometryDegree), why,
                            "请将" + name + "的弯起角改为大于" + FigureText(least, 0.01) + "°的值，并使竖弯半径放得下"));
    }
    const TendonBendNames names{[&](int k) { return k == 0 ? CString("锚固点") : k == 1 ? name : CString("跨中"); },
                                name + "的点数", "的竖弯半径", "的X", 0.01};
    const TendonBendWords words = BendTableFlawWords(*fault, points, radii, names);
    return Refusal(BadValueText(type, table, words.field, TableSizeText(words.value), words.why, words.change));
}
