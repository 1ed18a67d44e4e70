// The dimension rows of the substructure members, one row per pier or abutment keyed by
// PierAbutmentNum, columns in the order of the project schema (the members were designed to read
// them by position). Every number is taken as its field's text reads: three decimals at most.
#pragma once
#include "shell/project/project_rows.h"

// WHERE (((table.PierAbutmentNum)=pier)): the member row of one pier.
RowQuery MemberRowOf(const char* table, int pier);

// [①类帽梁信息表]: the type-1 pier cap beam (cm).
struct PierCap1Row {
    static constexpr const char* kTable = "①类帽梁信息表";
    static std::span<const rows::Column<PierCap1Row>> Columns();
    int PierAbutmentNum = 0;
    double L = 0, B = 0, H = 0;      // length, width, depth
    double cL = 0, cH = 0, cW = 0;   // bottom chamfer at the ends, its height, along the long faces
    double t = 0, hB = 0;            // shear block thickness and height
    double eL = 0, eR = 0;           // block setbacks from the ends; negative: no block
};

// [圆形截面柱式墩身信息表]: circular columns; H is written back.
struct CircularColumnBodyRow {
    static constexpr const char* kTable = "圆形截面柱式墩身信息表";
    static std::span<const rows::Column<CircularColumnBodyRow>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;       // columns
    double D = 0;    // diameter
    double H = 0;    // height of the first column under the cap
    double S = 0;    // spacing
};

// [①类承台信息表]: the type-1 pile cap (cm, the skew in degrees).
struct PileCap1Row {
    static constexpr const char* kTable = "①类承台信息表";
    static std::span<const rows::Column<PileCap1Row>> Columns();
    int PierAbutmentNum = 0;
    double L = 0, B = 0, H = 0;
    double Theta = 0;
};

// [系梁信息表]: the tie beam (cm).
struct TieBeamRow {
    static constexpr const char* kTable = "系梁信息表";
    static std::span<const rows::Column<TieBeamRow>> Columns();
    int PierAbutmentNum = 0;
    double b = 0;   // width
    double Hb = 0;  // height
};

// [单排桩基础信息表]: one row of piles (cm).
struct SingleRowPileRow {
    static constexpr const char* kTable = "单排桩基础信息表";
    static std::span<const rows::Column<SingleRowPileRow>> Columns();
    int PierAbutmentNum = 0;
    int PileCount = 0;
    double PileDiameter = 0;
    double PileLength = 0;
    double PileSpacing = 0;
};
