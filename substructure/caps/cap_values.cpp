// The caps' layouts, each item {index in the record handed down, member, column}, and the outlines
// the parts below stand under. The footprint of the pier caps and the gravity U-abutment cap is a
// rectangle of half-length X and width Y; the type-1 abutment cap is skewed and carries the corbel
// behind its back wall.
#include "substructure/caps/cap_values.h"

#include <cmath>
#include "platform/mfc/app.h"
#include "project/refusals.h"

std::span<const PierCap1Values::Layout> PierCap1Values::Items() {
    using V = PierCap1Values;
    using R = PierCap1Row;
    // Writing and reading a record both go through this table, so an index changed here moves the
    // value for both. The array is static because the returned span only points at it. Skew and
    // gradient name no column of the row.
    static const Layout items[] = {
        {0, &V::CapLength, &R::L},          {1, &V::CapWidth, &R::B},          {2, &V::CapHeight, &R::H},
        {3, &V::ChamferLength, &R::cL},     {4, &V::ChamferHeight, &R::cH},    {5, &V::ChamferWidth, &R::cW},
        {6, &V::BlockThickness, &R::t},     {7, &V::BlockHeight, &R::hB},      {8, &V::LeftBlockSetback, &R::eL},
        {9, &V::RightBlockSetback, &R::eR}, {10, &V::CapSkewAngle},            {11, &V::CapGradient},
    };
    return items;
}

std::span<const PierCap2Values::Layout> PierCap2Values::Items() {
    using V = PierCap2Values;
    using R = PierCap2Row;
    // The shape is text but still takes index 0, so the numbers start at index 1.
    static const Layout items[] = {
        {0, &V::CapShape, &R::CapShape},    {1, &V::EndLength, &R::R},         {2, &V::MiddleLength, &R::M},
        {3, &V::CapWidth, &R::B},           {4, &V::CapHeight, &R::H},         {5, &V::BlockThickness, &R::t},
        {6, &V::BlockHeight, &R::hB},       {7, &V::LeftBlockSetback, &R::eL}, {8, &V::RightBlockSetback, &R::eR},
        {9, &V::CapSkewAngle},              {10, &V::CapGradient},
    };
    return items;
}

std::span<const PierCap3Values::Layout> PierCap3Values::Items() {
    using V = PierCap3Values;
    using R = PierCap3Row;
    // Here c counts from 0, so c[n] has record index n and comes from column n + 1, unlike the
    // abutment caps' arrays, which count from 1.
    static const Layout items[] = {
        {0, &V::c, 0, &R::c1},    {1, &V::c, 1, &R::c2},    {2, &V::c, 2, &R::c3},    {3, &V::c, 3, &R::c4},
        {4, &V::c, 4, &R::c5},    {5, &V::c, 5, &R::c6},    {6, &V::c, 6, &R::c7},    {7, &V::c, 7, &R::c8},
        {8, &V::c, 8, &R::c9},    {9, &V::c, 9, &R::c10},   {10, &V::c, 10, &R::c11}, {11, &V::c, 11, &R::c12},
        {12, &V::c, 12, &R::c13}, {13, &V::c, 13, &R::c14}, {14, &V::c, 14, &R::c15}, {15, &V::c, 15, &R::c16},
        {16, &V::CapSkewAngle},   {17, &V::CapGradient},
    };
    return items;
}

std::span<const AbutmentCapValues::Layout> AbutmentCapValues::Items() {
    using V = AbutmentCapValues;
    using R = AbutmentCapRow;
    // a[n] has record index n - 1. The ear-wall type fills index 8, the place a[9] would have,
    // which keeps that rule true for a[10] to a[20].
    static const Layout items[] = {
        {0, &V::a, 1, &R::a1},    {1, &V::a, 2, &R::a2},    {2, &V::a, 3, &R::a3},    {3, &V::a, 4, &R::a4},
        {4, &V::a, 5, &R::a5},    {5, &V::a, 6, &R::a6},    {6, &V::a, 7, &R::a7},    {7, &V::a, 8, &R::a8},
        {8, &V::EarWallType, &R::EarWallType},
        {9, &V::a, 10, &R::a10},  {10, &V::a, 11, &R::a11}, {11, &V::a, 12, &R::a12}, {12, &V::a, 13, &R::a13},
        {13, &V::a, 14, &R::a14}, {14, &V::a, 15, &R::a15}, {15, &V::a, 16, &R::a16}, {16, &V::a, 17, &R::a17},
        {17, &V::a, 18, &R::a18}, {18, &V::a, 19, &R::a19}, {19, &V::a, 20, &R::a20},
        {20, &V::CapSkewAngle},   {21, &V::CapGradient},
    };
    return items;
}

std::span<const GravityUCapValues::Layout> GravityUCapValues::Items() {
    using V = GravityUCapValues;
    using R = GravityUAbutmentCapRow;
    // c[n] has record index n - 1; c[0] belongs to no item and stays 0.
    static const Layout items[] = {
        {0, &V::c, 1, &R::c1}, {1, &V::c, 2, &R::c2}, {2, &V::c, 3, &R::c3},    {3, &V::c, 4, &R::c4},
        {4, &V::c, 5, &R::c5}, {5, &V::c, 6, &R::c6}, {6, &V::c, 7, &R::c7},    {7, &V::c, 8, &R::c8},
        {8, &V::c, 9, &R::c9}, {9, &V::c, 10, &R::c10}, {10, &V::c, 11, &R::c11},
        {11, &V::CapSkewAngle}, {12, &V::CapGradient},
    };
    return items;
}

namespace {

// X is a half-length but Y a full width: Rectangle(500, 160) has its corners at x = ±500 and y =
// ±80. They run anticlockwise from the rear right one, and the fourth fills the remaining places
// so that all eight points are set.
CapFootprint Rectangle(double X, double Y) {
    CapFootprint f;
    f[0] = AcGePoint3d(X, Y / 2, 0);
    f[1] = AcGePoint3d(-X, Y / 2, 0);
    f[2] = AcGePoint3d(-X, -Y / 2, 0);
    for (int i = 3; i < 8; ++i) f[i] = AcGePoint3d(X, -Y / 2, 0);
    return f;
}

// The record's values when it names the kind of Values.
template <class Values>
bool TakeIfKind(const CapInterface& record, AnyCapValues& out) {
    // A record of another kind leaves out untouched, so the next kind can be tried on it.
    if (record.CapKind != Values::kKind) return false;
    Values cap;
    ReadCapRecord(record, cap);
    out = cap;
    return true;
}

// The unnamed pointer serves only to deduce Kinds from the variant's type and is never read, so a
// null one will do. A kind added to AnyCapValues is thereby tried here too, provided it has kKind
// and Items().
template <class... Kinds>
AnyCapValues ReadAnyOf(const CapInterface& record, std::variant<std::monostate, Kinds...>*) {
    // A fresh variant holds monostate, which remains the answer when no kind matches.
    AnyCapValues out;
    // The fold over || stops at the first kind that matches.
    static_cast<void>((TakeIfKind<Kinds>(record, out) || ...));
    return out;
}

}  // namespace

int PierCap1Values::Footprint(double half, CapFootprint* out) const {
    *out = Rectangle(half * CapLength, CapWidth);
    return 1;
}

// The length is the same R + 2M that Above() reports: R = 100 and M = 300 give 700, hence X = 350
// for a half of 0.5.
int PierCap2Values::Footprint(double half, CapFootprint* out) const {
    *out = Rectangle(half * (EndLength + 2 * MiddleLength), CapWidth);
    return 1;
}

// The high part and the ledge count as one width, centred on the origin.
int PierCap3Values::Footprint(double half, CapFootprint* out) const {
    *out = Rectangle(half * c[0], c[1] + c[2]);
    return 1;
}

int GravityUCapValues::Footprint(double half, CapFootprint* out) const {
    *out = Rectangle(half * c[1], c[2]);
    return 1;
}

// The points run from the front right corner along the front face to the left, back along the left
// end, then along the rear face to the right, going round the corbel on the way. A refusal leaves
// out unchanged, and the ear-wall type is checked before the angle, so only one message appears.
int AbutmentCapValues::Footprint(double, CapFootprint* out) const {
    // G is the corbel's length here, not the crossfall; W is its projection and F its setback.
    const double Lc = a[1], Bc = a[2], G = a[16], W = a[17], F = a[19], alpha = CapSkewAngle;
    double e = 0;  // the corbel's offset from the left end
    if (EarWallType == "左右有耳墙" || EarWallType == "左有耳墙") {
        e = F;
    } else if (EarWallType == "右有耳墙") {
        // The setback counts from the right end, so it is turned into an offset from the left: Lc
        // = 1000, G = 300 and F = 50 give 650, and the corbel ends 50 short of the right corner.
        e = Lc - G - F;
    } else {
        RefuseInMessageBox("耳墙类型错误！");
        return 0;
    }
    // The ends run at the cap's angle: an angle of 0 has no outline.
    if (alpha == 0) {
        RefuseInMessageBox("帽梁与路线前进方向夹角不能等于零！");
        return 0;
    }
    // k is the shift in x for each unit of y along the skewed ends: 0 at a right angle, 1 at 45°.
    const double k = std::cos(alpha) / std::sin(alpha);
    CapFootprint& f = *out;
    // With Lc = 1000, Bc = 200 and 45°, the front corners are at x = 400 and -600 and the rear
    // ones at -400 and 600.
    f[0] = AcGePoint3d(Lc / 2 - k * Bc / 2, -Bc / 2, 0);
    f[1] = f[0] - AcGeVector3d(Lc, 0, 0);
    f[2] = f[1] + AcGeVector3d(k * Bc, Bc, 0);
    f[3] = f[2] + AcGeVector3d(e, 0, 0);
    // The corbel's sides run parallel to the cap's ends, so its outer edge shifts by k·W as well.
    f[4] = f[3] + AcGeVector3d(k * W, W, 0);
    f[5] = f[4] + AcGeVector3d(G, 0, 0);
    f[6] = f[5] - AcGeVector3d(k * W, W, 0);
    f[7] = AcGePoint3d(Lc / 2 + k * Bc / 2, Bc / 2, 0);
    return 1;
}

AnyCapValues ReadCapRecord(const CapInterface& record) {
    return ReadAnyOf(record, static_cast<AnyCapValues*>(nullptr));
}

// bodyGradient counts only without a cap; a cap's own gradient replaces it even when that is 0.
CapAbove CapAboveOf(const CapInterface& cap, double bodyGradient) {
    return std::visit(
        [&](const auto& values) -> CapAbove {
            if constexpr (std::is_same_v<std::decay_t<decltype(values)>, std::monostate>)
                return {0, 0, 0, bodyGradient};
            else
                return values.Above();
        },
        ReadCapRecord(cap));
}
