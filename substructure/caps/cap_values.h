// The caps' values, declared once: one record per cap kind, with the kind it names in the record it
// hands to the parts below and the layout of its items (substructure/member_values.h). The cap
// drawers are their records; the parts below ask the record they were handed for what they need
// (the cap's extent, its footprint, its shape) instead of reading its positions.
#pragma once
#include <array>
#include <span>
#include <variant>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "substructure/component_drawer.h"
#include "substructure/member_rows.h"
#include "substructure/member_values.h"

// The plan outline of a cap in its own frame (origin on the pier axis, x along the cap): eight
// points; trailing points beyond the last corner repeat it. Without a cap all eight lie at the
// origin.
using CapFootprint = std::array<AcGePoint3d, 8>;

// The cap above as the bodies take it: its extent X along the cap, its width Y, its depth Dc (cm)
// and its crossfall g (%).
struct CapAbove {
    double X = 0, Y = 0, Dc = 0, g = 0;
};

// "1类墩帽", [①类帽梁信息表].
struct PierCap1Values {
    static constexpr int kKind = 1;
    using Layout = values::Item<PierCap1Values, PierCap1Row>;
    static std::span<const Layout> Items();

    double CapLength = 0;          // L, along the cap axis (across the bridge)
    double CapWidth = 0;           // B, square to the axis
    double CapHeight = 0;          // H
    double ChamferLength = 0;      // cL, at the two end faces
    double ChamferHeight = 0;      // cH, of every bottom chamfer
    double ChamferWidth = 0;       // cW, along the two long faces
    double BlockThickness = 0;     // t
    double BlockHeight = 0;        // hB, above the top at the block's centre line
    double LeftBlockSetback = 0;   // eL; negative: no left block
    double RightBlockSetback = 0;  // eR; negative: no right block
    double CapSkewAngle = 0;       // A, radians
    double CapGradient = 0;        // G, %

    CapAbove Above() const { return {CapLength, CapWidth, CapHeight, CapGradient}; }
    // half: the rectangle's half-length as a part of the cap's length.
    int Footprint(double half, CapFootprint* out) const;
};

// "2类墩帽", [②类帽梁信息表]: round-ended ("圆端形帽梁") or pointed ("尖端形帽梁").
struct PierCap2Values {
    static constexpr int kKind = 2;
    using Layout = values::Item<PierCap2Values, PierCap2Row>;
    static std::span<const Layout> Items();

    CString CapShape;              // travels as the record's text
    double EndLength = 0;          // R, each end beyond the straight part, along the cap axis
    double MiddleLength = 0;       // M
    double CapWidth = 0;           // B
    double CapHeight = 0;          // H
    double BlockThickness = 0;     // t, along the cap axis
    double BlockHeight = 0;        // hB, above the top at the block's centre line
    double LeftBlockSetback = 0;   // eL, from the left tip; negative: no left block
    double RightBlockSetback = 0;  // eR, from the right tip; negative: no right block
    double CapSkewAngle = 0;       // A, radians
    double CapGradient = 0;        // G, %

    // The half length, centre to tip.
    double HalfLength() const { return MiddleLength / 2 + EndLength; }
    // The parts below take the cap's extent as one end and twice the middle (R + 2M), not as the
    // cap's own length (M + 2R); the two agree only for M = R.
    CapAbove Above() const { return {2 * MiddleLength + EndLength, CapWidth, CapHeight, CapGradient}; }
    int Footprint(double half, CapFootprint* out) const;
};

// "3类墩帽", [③类帽梁信息表]: c1 … c16 in the table's order (c[0] … c[15]): c1 the length; c2, c3
// the widths of the high part and the ledge; c4, c5 their heights; c6, c7, c8 the bottom chamfer
// along the axis, up and across; c9, c10 the high part's blocks' thickness and height, c11, c12
// their setbacks from the left and right end (negative: no block); c13 … c16 the same for the
// ledge's blocks.
struct PierCap3Values {
    static constexpr int kKind = 3;
    using Layout = values::Item<PierCap3Values, PierCap3Row>;
    static std::span<const Layout> Items();

    std::array<double, 16> c{};
    double CapSkewAngle = 0;  // A, radians
    double CapGradient = 0;   // G, %

    CapAbove Above() const { return {c[0], c[1] + c[2], c[3], CapGradient}; }
    int Footprint(double half, CapFootprint* out) const;
};

// "1类台帽", [桩柱式、肋板式桥台帽梁信息表]: a[1] … a[20] by the table's column numbers (a[9]
// unused: the ear-wall type is text): a1 length L, a2 width W (front face to rear face), a3 height;
// a4 from the back wall's front face rearwards to the ear wall's front edge, a5 the ear wall's length
// behind the rear face, a6 its thickness, a7 its front step's height, a8 its lower front corner above
// the cap bottom; a10, a11 the blocks' thickness and height, a12, a13 their setbacks from the left
// and right end (negative: no block); a14, a15 the back wall's thickness and height above the cap
// top; a16 … a20 the corbel's length, projection behind the back wall, depth, setback from the cap
// end and drop below the back wall's top.
struct AbutmentCapValues {
    static constexpr int kKind = 4;
    using Layout = values::Item<AbutmentCapValues, AbutmentCapRow>;
    static std::span<const Layout> Items();

    std::array<double, 21> a{};
    CString EarWallType;      // travels as the record's text
    double CapSkewAngle = 0;  // A, radians
    double CapGradient = 0;   // G, %

    CapAbove Above() const { return {a[1], a[2], a[3], CapGradient}; }
    // The cap's own outline whatever `half`: skewed, with the corbel behind the back wall. 0 after
    // "耳墙类型错误！" for an ear-wall type none of "左右有耳墙", "左有耳墙", "右有耳墙", or after the
    // message on its angle when that is 0.
    int Footprint(double half, CapFootprint* out) const;
};

// "2类台帽", [重力式U型桥台帽梁信息表]: c[1] … c[11] by column.
struct GravityUCapValues {
    static constexpr int kKind = 5;
    using Layout = values::Item<GravityUCapValues, GravityUAbutmentCapRow>;
    static std::span<const Layout> Items();

    std::array<double, 12> c{};
    double CapSkewAngle = 0;  // θc, radians
    double CapGradient = 0;   // %

    CapAbove Above() const { return {c[1], c[2], c[3], CapGradient}; }
    int Footprint(double half, CapFootprint* out) const;
};

// The values a cap's record holds, by the kind it names; nothing for a pier without a cap (kind 0)
// or a kind no cap has.
using AnyCapValues = std::variant<std::monostate, PierCap1Values, PierCap2Values, PierCap3Values, AbutmentCapValues,
                                  GravityUCapValues>;
AnyCapValues ReadCapRecord(const CapInterface& record);

// The record a cap hands to the parts below.
template <class Values>
void WriteCapRecord(const Values& cap, CapInterface* out) {
    *out = CapInterface{};
    out->CapKind = Values::kKind;
    values::Put(cap, Values::Items(), out->CapValues, out->CapText);
}

// The cap's values back from its record (a cap redrawn from what it handed down).
template <class Values>
void ReadCapRecord(const CapInterface& record, Values& cap) {
    values::Get(record.CapValues, record.CapText, Values::Items(), cap);
}

// The values of the cap's row.
template <class Values, class Row>
void ReadCapRow(const Row& row, Values& cap) {
    values::FromRow(row, Values::Items(), cap);
}

// The cap above as the bodies take it; without a cap X, Y and Dc are 0 and g is bodyGradient.
CapAbove CapAboveOf(const CapInterface& cap, double bodyGradient);
