// The column bodies' corners.
#include "substructure/bodies/column_shape.h"

#include "substructure/view_support.h"

// Computes column corners from the record and a base point, drawing nothing and keeping no state.
// The plan functions return true size and leave turning to the caller, while the broken views are
// laid out at true size and then scaled about their base point. Callers pick edges by index, so
// the order of points in each piece is part of the contract.
std::vector<AcGePoint3d> ColumnCentresAt(const ColumnRowValues& columns, AcGePoint3d P) {
    std::vector<AcGePoint3d> centres;
    for (int i = 0; i < columns.ColumnCount; ++i) centres.emplace_back(P.x + columns.ColumnOffset(i), P.y, P.z);
    return centres;
}

// The helper takes an absolute x but a y relative to P. Two columns 500 apart with B = 100 have
// centres at -250 and 250, so the first section runs from -300 to -200.
RectColumnPlan RectColumnPlanAt(const RectColumnBodyValues& columns, AcGePoint3d P) {
    const double A = columns.SideAlongBridge, B = columns.SideAlongCap;
    auto at = [&](double x, double dy) { return AcGePoint3d(x, P.y + dy, P.z); };
    RectColumnPlan shape;
    for (int i = 0; i < columns.ColumnCount; ++i) {
        const double cx = P.x + columns.ColumnOffset(i);
        shape.sections.push_back({at(cx + B / 2, -A / 2), at(cx + B / 2, A / 2), at(cx - B / 2, A / 2),
                                  at(cx - B / 2, -A / 2)});
    }
    return shape;
}

BrokenColumnsElevation BrokenColumnsElevationAt(const ColumnRowValues& columns, double width, double gradient,
                                                AcGePoint3d E, double scale) {
    const double s = scale, D = width, g = gradient;
    auto scaled = [&](AcGePoint3d p) { return s != 1 ? ScaledAbout(p, s, E) : p; };
    BrokenColumnsElevation shape;
    for (int i = 0; i < columns.ColumnCount; ++i) {
        const double x = columns.ColumnOffset(i);
        // Three columns 500 apart at 2 % get tops 10 below, level with and 10 above E.
        shape.tops.emplace_back(E.x + x, E.y + x * g / 100, E.z);
    }
    for (const AcGePoint3d& T : shape.tops) {
        // Half a width at g percent is D·g·0.005: with D = 200 and 2 %, the right corner is 2
        // higher and the left 2 lower than the axis. The breaks and feet are measured from E, not
        // from each top, so they stay level across the row.
        const double xL = T.x - D / 2, xR = T.x + D / 2;
        // The top edge follows the crossfall across the column.
        shape.topPieces.push_back({scaled(AcGePoint3d(xR, E.y - 2 * D, 0)),
                                   scaled(AcGePoint3d(xR, T.y + D * g * 0.005, 0)),
                                   scaled(AcGePoint3d(xL, T.y - D * g * 0.005, 0)),
                                   scaled(AcGePoint3d(xL, E.y - 2 * D, 0))});
        shape.footPieces.push_back({scaled(AcGePoint3d(xL, E.y - 2.3 * D, 0)), scaled(AcGePoint3d(xL, E.y - 5.3 * D, 0)),
                                    scaled(AcGePoint3d(xR, E.y - 5.3 * D, 0)),
                                    scaled(AcGePoint3d(xR, E.y - 2.3 * D, 0))});
    }
    return shape;
}

std::array<AcGePoint3d, 4> WholeColumnSideAt(double width, double height, AcGePoint3d Q) {
    const double D = width, Hs = height;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    return {at(-D / 2, 0), at(-D / 2, -Hs), at(D / 2, -Hs), at(D / 2, 0)};
}

ColumnSide BrokenColumnSideAt(double width, AcGePoint3d Q, double scale) {
    const double s = scale, D = width;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    ColumnSide shape{{at(-D / 2, 0), at(-D / 2, -2 * D), at(D / 2, -2 * D), at(D / 2, 0)},
                     {at(-D / 2, -2.3 * D), at(-D / 2, -5.3 * D), at(D / 2, -5.3 * D), at(D / 2, -2.3 * D)}};
    // Both pieces scale about the same point, so the gap of 0.3 widths between them scales too.
    if (s != 1)
        for (auto* piece : {&shape.topPiece, &shape.footPiece})
            for (AcGePoint3d& p : *piece) p = ScaledAbout(p, s, Q);
    return shape;
}
