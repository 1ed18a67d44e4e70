// The piles' corners.
#include "substructure/foundations/pile_shape.h"

#include <cmath>
#include "substructure/foundations/footing_support.h"
#include "substructure/view_support.h"

std::vector<AcGePoint3d> SingleRowPilePlanAt(const SingleRowPileValues& piles, AcGePoint3d P) {
    std::vector<AcGePoint3d> centres;
    for (int i = 0; i < piles.PileCount; ++i) centres.emplace_back(P.x + piles.PileOffset(i), P.y, P.z);
    return centres;
}

PileColumnsElevation PileColumnsElevationAt(const SingleRowPileValues& piles, double gradient, AcGePoint3d E,
                                            double scale) {
    const double k = scale, D = piles.PileDiameter, g = gradient;
    auto scaled = [&](AcGePoint3d p) { return k != 1 ? ScaledAbout(p, k, E) : p; };
    PileColumnsElevation shape;
    for (int i = 0; i < piles.PileCount; ++i)
        shape.tops.emplace_back(E.x + piles.PileOffset(i), E.y + g * piles.PileOffset(i) / 100, E.z);
    for (const AcGePoint3d& t : shape.tops) {
        const double xL = t.x - D / 2, xR = t.x + D / 2;
        shape.piles.push_back({scaled(AcGePoint3d(xR, E.y - 2 * D, 0)), scaled(AcGePoint3d(xR, t.y + D * g * 0.005, 0)),
                               scaled(AcGePoint3d(xL, t.y - D * g * 0.005, 0)), scaled(AcGePoint3d(xL, E.y - 2 * D, 0)),
                               scaled(AcGePoint3d(xL, E.y - 2.3 * D, 0)), scaled(AcGePoint3d(xL, E.y - 5.3 * D, 0)),
                               scaled(AcGePoint3d(xR, E.y - 5.3 * D, 0)), scaled(AcGePoint3d(xR, E.y - 2.3 * D, 0))});
    }
    return shape;
}

std::vector<std::array<AcGePoint3d, 10>> SingleRowPileElevationAt(const SingleRowPileValues& piles,
                                                                  double tieBeamHeight, AcGePoint3d E, double scale) {
    const double k = scale, D = piles.PileDiameter, T = tieBeamHeight;
    std::vector<std::array<AcGePoint3d, 10>> shape;
    for (int i = 0; i < piles.PileCount; ++i) {
        const double x = E.x + piles.PileOffset(i), xL = x - D / 2, xR = x + D / 2, z = E.z;
        std::array<AcGePoint3d, 10> R = {
            AcGePoint3d(xR, E.y, z),               AcGePoint3d(xL, E.y, z),
            AcGePoint3d(xL, E.y - T, z),           AcGePoint3d(xL, E.y - T - 2 * D, z),
            AcGePoint3d(xR, E.y - T - 2 * D, z),   AcGePoint3d(xR, E.y - T, z),
            AcGePoint3d(xL, E.y - T - 2.3 * D, z), AcGePoint3d(xL, E.y - T - 5.3 * D, z),
            AcGePoint3d(xR, E.y - T - 5.3 * D, z), AcGePoint3d(xR, E.y - T - 2.3 * D, z)};
        if (k != 1)
            for (AcGePoint3d& p : R) p = ScaledAbout(p, k, E);
        shape.push_back(R);
    }
    return shape;
}

std::array<AcGePoint3d, 8> BrokenPileAt(AcGePoint3d top, double D, double T, double k, AcGePoint3d about) {
    auto at = [&](double dx, double dy) {
        const AcGePoint3d p(top.x + dx, top.y + dy, top.z);
        return k != 1 ? ScaledAbout(p, k, about) : p;
    };
    return {at(-D / 2, 0),           at(-D / 2, -2 * D - T),   at(-D / 2, -2.3 * D - T),
            at(-D / 2, -5.3 * D - T), at(D / 2, -5.3 * D - T), at(D / 2, -2.3 * D - T),
            at(D / 2, -2 * D - T),   at(D / 2, 0)};
}

MultiRowPilePlan MultiRowPilePlanAt(const MultiRowPileValues& piles, double pierSkew, double capSkew, AcGePoint3d P) {
    MultiRowPilePlan shape;
    const double stretch = piles.PileSpacing / std::sin(pierSkew);
    for (int row = 0; row < piles.RowCount; ++row) {
        const double along = SideBySideOffset(piles.RowCount, piles.RowSpacing, row);
        auto& centres = shape.centres.emplace_back();
        for (int pile = 0; pile < piles.PilesPerRow; ++pile)
            centres.emplace_back(P.x + along * std::cos(capSkew) + SideBySideOffset(piles.PilesPerRow, stretch, pile),
                                 P.y + along * std::sin(capSkew), P.z);
    }
    return shape;
}

std::vector<std::array<AcGePoint3d, 4>> MultiRowPileSideAt(const MultiRowPileValues& piles, AcGePoint3d Q) {
    const double D = piles.PileDiameter, L = piles.PileLength;
    std::vector<std::array<AcGePoint3d, 4>> shape;
    for (int j = 0; j < piles.RowCount; ++j) {
        const double x = Q.x + SideBySideOffset(piles.RowCount, piles.RowSpacing, j);
        shape.push_back({AcGePoint3d(x - D / 2, Q.y, Q.z), AcGePoint3d(x - D / 2, Q.y - L, Q.z),
                         AcGePoint3d(x + D / 2, Q.y - L, Q.z), AcGePoint3d(x + D / 2, Q.y, Q.z)});
    }
    return shape;
}
