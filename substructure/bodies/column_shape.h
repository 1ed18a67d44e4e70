// The column bodies' shape in their views, from their values and the view's base point: the corners
// the column drawers draw and dimension, and where the columns' rebar drawings place their bars.
// Plan x runs along the cap, plan y along the bridge; column i stands at x = ColumnOffset(i) from
// the base point. The general views draw the columns broken: a top piece two widths long and a
// bottom piece from 2.3 to 5.3 widths under the base point, whatever the real height.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/bodies/body_values.h"

// The column centres in plan, unturned.
std::vector<AcGePoint3d> ColumnCentresAt(const ColumnRowValues& columns, AcGePoint3d P);

// Each rectangular column's section in plan, unturned: (+x, -y), (+x, +y), (-x, +y), (-x, -y).
struct RectColumnPlan {
    std::vector<std::array<AcGePoint3d, 4>> sections;
};
RectColumnPlan RectColumnPlanAt(const RectColumnBodyValues& columns, AcGePoint3d P);

// The general elevation of columns `width` wide seen across the bridge, scaled by `scale` about E.
// tops: each column's top on the crossfall line (gradient, %) through E, unscaled, where its mark
// stands; topPieces: the top piece from the right break up to the top, across it along the crossfall
// and down to the left break; footPieces: the bottom piece from the left break down to the foot,
// across and up to the right break.
struct BrokenColumnsElevation {
    std::vector<AcGePoint3d> tops;
    std::vector<std::array<AcGePoint3d, 4>> topPieces, footPieces;
};
BrokenColumnsElevation BrokenColumnsElevationAt(const ColumnRowValues& columns, double width, double gradient,
                                                AcGePoint3d E, double scale);

// A column `width` wide in the side view at Q: whole, `height` long (the layout drawing), or broken
// (the general drawings, scaled by `scale` about Q). Each piece runs left top, left foot, right
// foot, right top; the broken pieces' sides are drawn and their ends are the break lines.
struct ColumnSide {
    std::array<AcGePoint3d, 4> topPiece, footPiece;
};
std::array<AcGePoint3d, 4> WholeColumnSideAt(double width, double height, AcGePoint3d Q);
ColumnSide BrokenColumnSideAt(double width, AcGePoint3d Q, double scale);
