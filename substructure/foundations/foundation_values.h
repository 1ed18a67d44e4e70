// The foundations' values, declared once: one record per foundation kind, which the foundation's
// drawer is and whose layout of items (substructure/member_values.h) the drawer walks from its
// table's row and in the hand-over. The shape functions (foundations/footing_shape.h,
// pile_shape.h) take these records. What a foundation takes from the parts above (the outline of
// the cap's seat, the pile cap's skew, the tie beam's height) is not a value of its own: the drawers
// keep it beside their record.
#pragma once
#include <array>
#include <span>
#include "substructure/member_rows.h"
#include "substructure/member_values.h"

// "台阶形扩大基础", [台阶状扩大基础信息表].
struct SteppedFootingValues {
    int FootingCount = 0;       // m
    int StepCount = 0;          // N
    double BaseLength = 0;      // a, cm
    double BaseWidth = 0;       // b, cm
    double StepHeight = 0;      // t, cm
    double StepOffsetX = 0;     // dx, each step's set-back per side along x
    double StepOffsetY = 0;     // dy, the same along y
    double FootingSpacing = 0;  // p, cm
    double FootingSkew = 0;     // θ, radians

    // Step j (0 the bottom one): half its length along x and half its width.
    double HalfLength(int j) const { return BaseLength / 2 - j * StepOffsetX; }
    double HalfWidth(int j) const { return BaseWidth / 2 - j * StepOffsetY; }
};

// "梯形扩大基础", [梯形扩大基础信息表].
struct TrapezoidFootingValues {
    int FootingCount = 0;       // m
    double TopLength = 0;       // a, cm, along x
    double BottomLength = 0;    // b
    double TopWidth = 0;        // a', across the pier
    double BottomWidth = 0;     // b'
    double FootingHeight = 0;   // H
    double BaseHeight = 0;      // h1, the upright base slab
    double FootingSpacing = 0;  // p
    double FootingSkew = 0;     // θ, radians
};

// "单排桩基础", [单排桩基础信息表].
struct SingleRowPileValues {
    int PileCount = 0;        // n
    double PileDiameter = 0;  // D, cm
    double PileLength = 0;    // L, cm
    double PileSpacing = 0;   // S, cm

    // The x of pile i from the base point: the piles are centred on it.
    double PileOffset(int i) const { return -(PileCount - 1) * PileSpacing / 2 + i * PileSpacing; }
};

// "多排桩基础", [多排桩基础信息表].
struct MultiRowPileValues {
    int PilesPerRow = 0;      // n
    int RowCount = 0;         // m
    double PileDiameter = 0;  // D, cm
    double PileLength = 0;    // L, cm
    double PileSpacing = 0;   // S, cm, square to the pier axis
    double RowSpacing = 0;    // R, cm
};

// The gravity U-abutment's footings, which its cap drawer reads and draws: "U台扩大基础(台阶形)",
// [重力式U台台阶状基础信息表], f[1] the step count, f[2] … f[5] by column; and
// "U台扩大基础(趾板式)", [重力式U台趾板式基础信息表], f[1] … f[6] by column.
struct UAbutmentFootingValues {
    using SteppedLayout = values::Item<UAbutmentFootingValues, UAbutmentSteppedFootingRow>;
    using ToeSlabLayout = values::Item<UAbutmentFootingValues, UAbutmentToeSlabFootingRow>;
    static std::span<const SteppedLayout> SteppedItems();
    static std::span<const ToeSlabLayout> ToeSlabItems();

    std::array<double, 7> f{};
};
