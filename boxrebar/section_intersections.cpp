// Fitting the bars of a cross-section to the concrete, and finding where a plan bar crosses a stake
// line. Every construction curve is made in memory and never enters the drawing, so nothing is left
// behind and no group of the user's is touched.
//
// The section outline and its cells both run clockwise; offsets are positive to the right of travel,
// so +2.0 on the outline and -2.0 on the cells both lie 2 cm inside the concrete. A bar that runs past
// the concrete therefore ends 2 cm inside its faces.
#include <cmath>
#include <memory>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "route/alignment.h"

namespace {

constexpr double kFaceDistance = 2.0;

// A polyline through the points in memory; repeated points (a haunch of no length) are dropped.
std::unique_ptr<AcDbPolyline> PolylineThrough(const std::vector<AcGePoint3d>& points, bool closed) {
    auto line = std::make_unique<AcDbPolyline>(static_cast<unsigned>(points.size()));
    std::vector<AcGePoint2d> kept;
    for (const AcGePoint3d& p : points)
        if (kept.empty() || std::hypot(p.x - kept.back().x, p.y - kept.back().y) > 1e-9) kept.push_back({p.x, p.y});
    if (closed && kept.size() > 1 && std::hypot(kept.front().x - kept.back().x, kept.front().y - kept.back().y) <= 1e-9)
        kept.pop_back();
    for (unsigned i = 0; i < kept.size(); ++i) line->addVertexAt(i, kept[i]);
    line->setClosed(closed);
    return line;
}

// The first curve of the offset copies, owned by the caller; null when there is none.
std::unique_ptr<AcDbCurve> OffsetOf(const AcDbPolyline& line, double distance) {
    AcDbVoidPtrArray curves;
    if (line.getOffsetCurves(distance, curves) != Acad::eOk || curves.length() == 0) return nullptr;
    std::unique_ptr<AcDbCurve> first(static_cast<AcDbCurve*>(curves[0]));
    for (int i = 1; i < curves.length(); ++i) delete static_cast<AcDbCurve*>(curves[i]);
    return first;
}

// Each crossing, in the order the kernel lists them, moves whichever end of the bar is then nearer
// to it (the first end on a tie); inner points stay.
void MoveNearerEnds(std::vector<AcGePoint3d>& points, const AcGePoint3dArray& crossings) {
    for (int i = 0; i < crossings.length(); ++i) {
        const AcGePoint3d& P = crossings[i];
        const double d1 = Distance2d(points.front(), P), d2 = Distance2d(points.back(), P);
        (d1 <= d2 ? points.front() : points.back()) = P;
    }
}

void FitToCurve(std::vector<AcGePoint3d>& points, const AcDbPolyline& face, double distance) {
    std::unique_ptr<AcDbCurve> curve = OffsetOf(face, distance);
    if (!curve) return;
    AcGePoint3dArray crossings;
    PolylineThrough(points, false)->intersectWith(curve.get(), AcDb::kOnBothOperands, crossings);
    MoveNearerEnds(points, crossings);
}

}  // namespace

void FindSectionIntersections(const SectionFaces& section, std::vector<AcGePoint3d>& points) {
    if (points.size() < 2 || section.outline.size() < 3) return;
    FitToCurve(points, *PolylineThrough(section.outline, true), kFaceDistance);
    for (const BoxPointList& cell : section.cells)
        if (cell.size() >= 3) FitToCurve(points, *PolylineThrough(cell, true), -kFaceDistance);
}

void FindBottomSectionIntersections(const SectionFaces& section, std::vector<AcGePoint3d>& points) {
    if (points.size() < 2 || section.outline.size() < 3) return;
    std::unique_ptr<AcDbCurve> curve = OffsetOf(*PolylineThrough(section.outline, true), kFaceDistance);
    if (!curve) return;
    AcGePoint3dArray crossings;
    PolylineThrough(points, false)->intersectWith(curve.get(), AcDb::kExtendThis, crossings);
    // A bar whose line misses the curve keeps its points (it is not moved to the origin).
    if (crossings.length() == 0) return;
    for (AcGePoint3d& p : points) {
        int nearest = 0;
        for (int i = 1; i < crossings.length(); ++i)
            if (Distance2d(p, crossings[i]) < Distance2d(p, crossings[nearest])) nearest = i;
        p = crossings[nearest];
    }
}

std::optional<AcGePoint3d> CBoxGirderRebarDrawer::IntersectStakeLineWithPolyline(AcDbObjectId polyline, double stake,
                                                                                 AcGeMatrix3d planTransform,
                                                                                 double skewDegrees) const {
    double a = 0;
    AcGePoint3d R;
    if (!StakeToAzimuth(Database, stake, &a) || !StakeToPoint(Database, stake, &R)) return std::nullopt;
    AcGePoint3d F;
    PolarPoint(R, a - skewDegrees * 0.017453292519944444, 1000.0, &F);
    R.transformBy(planTransform);
    F.transformBy(planTransform);
    AcDbPolyline* bar = nullptr;
    if (acdbOpenObject(bar, polyline, AcDb::kForRead) != Acad::eOk || !bar) return std::nullopt;
    AcGePoint3dArray crossings;
    PolylineThrough({R, F}, false)->intersectWith(bar, AcDb::kExtendThis, crossings);
    bar->close();
    // A crossing at a vertex may come twice at one place.
    if (crossings.length() == 1 || (crossings.length() == 2 && crossings[0].distanceTo(crossings[1]) < 0.001))
        return crossings[0];
    return std::nullopt;
}
