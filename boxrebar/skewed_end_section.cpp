// The part of an end-support section on a skewed end that holds concrete.
#include "boxrebar/skewed_end_section.h"

#include <cmath>

std::optional<SkewedEndCut> SkewedEndCutOf(const SupportLine& end, bool start, double station, double axisOffset,
                                           double centreX) {
    // The face crosses the line `right` cm right of the route at end.station + right·c.
    const double c = SupportLineShift(end, 1.0);
    if (c == 0) return std::nullopt;
    const double right = (station - end.station) / c - axisOffset;
    // The section holds concrete where the face lies at or before its station at the girder's start,
    // at or after it at the girder's end; with c > 0 the face lies at larger stations to the right.
    const bool faceLaterToTheRight = c > 0;
    return SkewedEndCut{centreX + right, start ? faceLaterToTheRight : !faceLaterToTheRight};
}

BoxPointList PolygonSideOf(const BoxPointList& polygon, double cut, bool left) {
    const auto inside = [&](const AcGePoint3d& p) { return left ? p.x <= cut : p.x >= cut; };
    BoxPointList kept;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const AcGePoint3d& a = polygon[k];
        const AcGePoint3d& b = polygon[(k + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b) && a.x != b.x) {
            const double t = (cut - a.x) / (b.x - a.x);
            kept.emplace_back(cut, a.y + t * (b.y - a.y), a.z);
        }
    }
    return kept.size() < 3 ? BoxPointList{} : kept;
}
