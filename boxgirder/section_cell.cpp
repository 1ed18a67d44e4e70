#include "boxgirder/section_cell.h"

#include "draw/plane_geometry.h"

namespace {

bool Corner(const SectionLine& first, const SectionLine& second, AcGePoint3d* corner) {
    return IntersectLines(first.a, first.b, second.a, second.b, corner) == 1;
}

}  // namespace

AcGePoint3d Midpoint(AcGePoint3d p, AcGePoint3d q) {
    return AcGePoint3d((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
}

AcGePoint3d Moved(AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); }

AcGePoint3d ChamferPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d from, double leg) {
    AcGePoint3d first = from, second = from;
    IntersectLineCircle(a, b, from, leg, &first, &second);
    return IsPointOnSegment(a, b, first) ? first : second;
}

bool BuildChamferedCell(const CellLines& lines, const BoxSectionDims& s, const AcGePoint3d* apex,
                        ChamferedCell* cell) {
    AcGePoint3d x[4];
    if (!Corner(lines.left, lines.topAtLeft, &x[0]) || !Corner(lines.topAtRight, lines.right, &x[1]) ||
        !Corner(lines.right, lines.bottomAtRight, &x[2]) || !Corner(lines.bottomAtLeft, lines.left, &x[3]))
        return false;
    ChamferedCell built;
    for (int i = 0; i < 4; ++i) built.corners[i] = x[i];
    // The top edge runs through the apex when there is one: each top chamfer on its own half.
    const AcGePoint3d topLeftEnd = apex ? *apex : x[1];
    const AcGePoint3d topRightStart = apex ? *apex : x[0];
    built.c[0] = ChamferPoint(x[0], topLeftEnd, x[0], s.CavityTopWidth);
    built.c[1] = ChamferPoint(topRightStart, x[1], x[1], s.CavityTopWidth);
    built.c[2] = ChamferPoint(x[1], x[2], x[1], s.CavityTopHeight);
    built.c[3] = ChamferPoint(x[1], x[2], x[2], s.CavityBotHeight);
    built.c[4] = ChamferPoint(x[2], x[3], x[2], s.CavityBotWidth);
    built.c[5] = ChamferPoint(x[2], x[3], x[3], s.CavityBotWidth);
    built.c[6] = ChamferPoint(x[3], x[0], x[3], s.CavityBotHeight);
    built.c[7] = ChamferPoint(x[3], x[0], x[0], s.CavityTopHeight);
    if (apex) {
        built.hasApex = true;
        built.apex = *apex;
    }
    *cell = built;
    return true;
}

std::vector<AcGePoint3d> ChamferedCell::Polygon() const {
    std::vector<AcGePoint3d> points{c[0]};
    if (hasApex) points.push_back(apex);
    points.insert(points.end(), c + 1, c + 8);
    return points;
}

AcGePoint3d ChamferedCell::TopLeftChamferMiddle() const { return Midpoint(c[0], c[7]); }

AcGePoint3d ChamferedCell::BottomRightChamferMiddle() const { return Midpoint(c[3], c[4]); }
