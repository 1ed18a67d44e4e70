// The T-beam tendon's elevation profile and lateral place.
#include "tendons/tbeam_tendon_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/db/line.h"

namespace {

constexpr double kSectionStep = 100;  // cm between two sampled sections

double PlanMove(const TBeamTendonRow& row) { return std::fabs(row.EndOffset - row.MidOffset); }

}  // namespace

std::unique_ptr<AcDbPolyline> TendonProfile(const TBeamTendonRow& row, double beamLength) {
    const TBeamTendonShape s = DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), beamLength);
    AcGeVector3d back = s.P0 - s.P1;
    const double leg = back.length();
    const AcGePoint3d v0 = leg > 0 ? s.P0 + back * (row.WorkingLength / leg) : s.P0;
    auto profile = std::make_unique<AcDbPolyline>();
    profile->addVertexAt(0, v0.convert2d());
    profile->addVertexAt(1, s.P1.convert2d(), s.bulge);
    profile->addVertexAt(2, s.P2.convert2d());
    profile->addVertexAt(3, s.P3.convert2d());
    return profile;
}

bool HasPlanArcs(const TBeamTendonRow& row) { return row.PlanRadius == 0 || row.PlanRadius >= PlanMove(row) / 2; }

double TendonLateralOffset(const TBeamTendonRow& row, double fromMidSpan) {
    const double rp = row.PlanRadius, mid = row.MidOffset, end = row.EndOffset;
    if (rp == 0) return mid;
    const double past = fromMidSpan - row.PlanStraight;
    if (past <= 0) return mid;
    if (!HasPlanArcs(row)) return end;
    const double h = PlanMove(row);
    const double arc = std::sqrt(std::max(0.0, rp * h - h * h / 4));
    const double toward = end > mid ? 1 : -1;
    if (past <= arc) return mid + toward * (rp - std::sqrt(rp * rp - past * past));
    if (past <= 2 * arc) {
        const double before = 2 * arc - past;
        return end - toward * (rp - std::sqrt(rp * rp - before * before));
    }
    return end;
}

std::vector<TendonSectionPoint> SampleTendon(const TBeamTendonRow& row, double beamLength) {
    std::vector<TendonSectionPoint> samples;
    const std::unique_ptr<AcDbPolyline> profile = TendonProfile(row, beamLength);
    for (double x = beamLength / 2; x >= row.AnchorDistance; x -= kSectionStep) {
        AcDbLine vertical(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcGePoint3dArray met;
        vertical.intersectWith(profile.get(), AcDb::kExtendThis, met);
        if (met.isEmpty()) break;
        samples.push_back({TendonLateralOffset(row, beamLength / 2 - x), met[0].y, x});
    }
    return samples;
}
