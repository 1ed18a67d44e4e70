// The bodies' values, declared once: one record per body kind, which the body's drawer is and whose
// layout of items (substructure/member_values.h) the drawer walks from its table's row and in the
// hand-over. The shape functions (bodies/column_shape.h, solid_body_shape.h, wall_shape.h) take
// these records, so the drawings and the rebar drawings place their corners from the same values.
// What a body takes from the cap above (its width and depth) is not a value of the body: the
// drawers keep it beside their record.
#pragma once
#include <array>
#include <span>
#include "platform/mfc/cstring.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"

// What the shafts share: the height the placement leaves under the cap.
struct ShaftValues {
    double Height = 0;  // H, from the cap's underside to the shaft's foot at the pier axis, cm
};

// What the column kinds share: a row of equal columns, spaced evenly along the cap.
struct ColumnRowValues {
    int ColumnCount = 0;  // n
    double Height = 0;    // H, the first column from the cap's underside to its foot, cm
    double Spacing = 0;   // S, centre to centre, cm

    // The x of column i from the base point: the columns lie symmetrically about it.
    double ColumnOffset(int i) const { return -(ColumnCount - 1) * Spacing / 2 + i * Spacing; }
};

// "圆形截面柱式墩身", [圆形截面柱式墩身信息表].
struct CircularColumnBodyValues : ColumnRowValues {
    double Diameter = 0;  // D, cm
};

// "矩形截面柱式墩身", [矩形截面柱式墩身信息表].
struct RectColumnBodyValues : ColumnRowValues {
    double SideAlongBridge = 0;  // A, plan y, compared with the cap width
    double SideAlongCap = 0;     // B, plan x, the width seen in elevation
};

// "矩形截面实体式墩身", [矩形截面实体式墩身信息表].
struct RectSolidBodyValues : ShaftValues {
    double Length = 0;  // L, along the cap, cm
    double Width = 0;   // W, along the bridge, cm
    double Slope = 0;   // n: a face drops n for each unit it moves outward; 0 is vertical
};

// What the shafts with a nose at each end along the cap share.
struct NosedSolidBodyValues : ShaftValues {
    double MiddleLength = 0;  // L, the straight middle part along the cap, cm
    double Width = 0;         // B, along the bridge, cm
    double Slope = 0;         // m: a face drops m for each unit it moves outward; 0 is vertical
};

// "尖端形截面实体式墩身", [尖端形截面实体式墩身信息表].
struct PointedSolidBodyValues : NosedSolidBodyValues {
    double NoseLength = 0;  // t, each nose along the cap, cm; the section is 2t + L long
};

// "圆端形截面实体式墩身", [圆端形截面实体式墩身信息表]: the width B is also the round ends'
// diameter, so the section is L + B long.
struct RoundEndSolidBodyValues : NosedSolidBodyValues {};

// "多边形截面薄壁墩身", [多边形截面薄壁墩身信息表].
struct PolygonThinWallBodyValues : ShaftValues {
    double L = 0;           // across the bridge (along the cap)
    double t = 0;           // side offset: the middle part is L - 2t long; negative widens it
    double E1 = 0, E2 = 0;  // end blocks along the bridge, first and second end
    double T1 = 0, T2 = 0;  // transitions next to them
    double M = 0;           // the middle part
    double K = 0;           // the top step's length from the first end
    double J = 0;           // the top step's height: positive rises above the top, negative lies below

    // The section's whole length along the bridge.
    double SectionLength() const { return E1 + T1 + M + T2 + E2; }
};

// "肋板式台身", [肋板式台身信息表].
struct RibAbutmentBodyValues {
    int RibCount = 0;      // n
    double TopLength = 0;  // B, a rib's length at its top, along the bridge, cm
    double Height = 0;     // H, at the abutment centre, cm
    double Thickness = 0;  // w, across the bridge, cm
    double Spacing = 0;    // S, centre to centre, cm
    double Skew = 0;       // θ, the ribs' angle in plan, radians
    double Slope = 0;      // m: the foot reaches H/m further than the top

    // The offset of rib i's centre line across the bridge from the body's centre.
    double RibOffset(int i) const { return (i - (RibCount - 1) / 2.0) * Spacing; }
    // How far the battered face reaches out over a height (H/m); a slope of 0 is a vertical face.
    double Batter(double height) const { return Slope != 0 ? height / Slope : 0; }
};

// "U型桥台台身", [U台台身信息表]: b[1] … b[12] by column; b[3] the front wall's height (cm).
struct UAbutmentBodyValues {
    using Layout = values::Item<UAbutmentBodyValues, UAbutmentBodyRow>;
    static std::span<const Layout> Items();

    std::array<double, 13> b{};
    CString Arrangement;  // b13, the side-wall arrangement
};
