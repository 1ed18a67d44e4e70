// The connections' values, declared once: one record per connection kind, which the connection's
// drawer is and whose layout of items (substructure/member_values.h) the drawer walks from its
// table's row and in the hand-over. The shape functions (connections/connection_shape.h) take these
// records. What a connection takes from the cap above (its outline, its width) is not a value of its
// own: the drawers keep it beside their record.
#pragma once
#include "platform/mfc/cstring.h"

// "1类承台", [①类承台信息表].
struct PileCap1Values {
    double Length = 0;     // L, cm
    double Width = 0;      // B, cm
    double Thickness = 0;  // H, cm
    double Skew = 0;       // θ, radians
};

// "2类承台", [②类承台信息表].
struct PileCap2Values {
    int BlockCount = 0;        // n
    double BlockLength = 0;    // a, along x
    double Gap = 0;            // g, between blocks
    double SetBack = 0;        // e, of the walls from the block faces
    double WallThickness = 0;  // t
    double WallSpacing = 0;    // s, between the two walls
    double Thickness = 0;      // H
    double Skew = 0;           // θ, radians

    // The blocks' width across: the two walls, their spacing and set-backs.
    double BlockWidth() const { return 2 * (SetBack + WallThickness) + WallSpacing; }
    // The x of block i's centre from the base point.
    double BlockOffset(int i) const { return -(BlockCount - 1) * (BlockLength + Gap) / 2 + i * (BlockLength + Gap); }
};

// "桩帽", [桩帽信息表] with the piles' count and spacing of [单排桩基础信息表].
struct PileHatValues {
    int PileCount = 0;       // n
    CString SectionType;
    double SizeAlong = 0;    // a, along x: a circular hat's diameter
    double SizeAcross = 0;   // b, a for a circular hat
    double Height = 0;       // H
    double PileSpacing = 0;  // s

    bool Circular() const { return SectionType == "圆形截面"; }
    // The x of hat i's centre from the base point.
    double HatOffset(int i) const { return -(PileCount - 1) * PileSpacing / 2 + i * PileSpacing; }
};

// "系梁", [系梁信息表] with the piles' row of [单排桩基础信息表].
struct TieBeamValues {
    int SpanCount = 0;        // m, piles - 1
    double ClearLength = 0;   // L, between the piles, cm
    double BeamWidth = 0;     // b, cm
    double BeamHeight = 0;    // Hb, cm
    int PileCount = 0;        // n
    double PileDiameter = 0;  // Dp, cm
    double PileLength = 0;    // read with the piles, not used
    double PileSpacing = 0;   // s, cm

    // The x of span j's centre from the base point.
    double SpanOffset(int j) const { return -(SpanCount - 1) * PileSpacing / 2 + j * PileSpacing; }
};
