// The dimension rows of the substructure members, one row per pier or abutment keyed by
// PierAbutmentNum, columns in the order of the project schema (the members were designed to read
// them by position). Every number is taken as its field's text reads: three decimals at most.
#pragma once
#include <optional>

#include "project/project_rows.h"

// "3号墩台": a pier or abutment as the messages on its rows name it.
CString PierLabel(int pier);
// WHERE (((table.PierAbutmentNum)=pier)): the member row of one pier, a refused value said as the
// pier's ("…中3号墩台的H不是数值。").
RowQuery MemberRowOf(const char* table, int pier);
// The pier's row of a member table; none when the table gives no readable row for it (the sheets
// that compare their own rows with it then have nothing to compare).
template <class Row>
std::optional<Row> ReadMemberRow(CDaoDatabase* project, int pier) {
    Row row;
    if (!ReadFirstRow(project, row, MemberRowOf(Row::kTable, pier))) return std::nullopt;
    return row;
}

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

// [②类帽梁信息表]: the type-2 pier cap beam (cm), round-ended ("圆端形帽梁") or pointed
// ("尖端形帽梁").
struct PierCap2Row {
    static constexpr const char* kTable = "②类帽梁信息表";
    static std::span<const rows::Column<PierCap2Row>> Columns();
    int PierAbutmentNum = 0;
    CString CapShape;
    double R = 0, M = 0;   // each end beyond the straight middle, the middle's length
    double B = 0, H = 0;   // width, depth
    double t = 0, hB = 0;  // shear block thickness and height
    double eL = 0, eR = 0; // block setbacks from the tips; negative: no block
};

// [③类帽梁信息表]: the type-3 (stepped) pier cap beam (cm), c1 to c16.
struct PierCap3Row {
    static constexpr const char* kTable = "③类帽梁信息表";
    static std::span<const rows::Column<PierCap3Row>> Columns();
    int PierAbutmentNum = 0;
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0, c8 = 0;
    double c9 = 0, c10 = 0, c11 = 0, c12 = 0, c13 = 0, c14 = 0, c15 = 0, c16 = 0;
};

// [桩柱式、肋板式桥台帽梁信息表]: the abutment cap beam with its back wall, ear walls and corbel
// (cm), a1 to a20; column 9 is the ear-wall type.
struct AbutmentCapRow {
    static constexpr const char* kTable = "桩柱式、肋板式桥台帽梁信息表";
    static std::span<const rows::Column<AbutmentCapRow>> Columns();
    int PierAbutmentNum = 0;
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0, a8 = 0;
    CString EarWallType;
    double a10 = 0, a11 = 0, a12 = 0, a13 = 0, a14 = 0, a15 = 0, a16 = 0, a17 = 0, a18 = 0, a19 = 0, a20 = 0;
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

// [矩形截面柱式墩身信息表]: rectangular columns; H is written back.
struct RectColumnBodyRow {
    static constexpr const char* kTable = "矩形截面柱式墩身信息表";
    static std::span<const rows::Column<RectColumnBodyRow>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;       // columns
    double A = 0;    // side along the bridge
    double B = 0;    // side along the cap
    double H = 0;    // height of the first column under the cap
    double S = 0;    // spacing
};

// [尖端形截面实体式墩身信息表]: the pointed solid shaft; H is written back.
struct PointedSolidBodyRow {
    static constexpr const char* kTable = "尖端形截面实体式墩身信息表";
    static std::span<const rows::Column<PointedSolidBodyRow>> Columns();
    int PierAbutmentNum = 0;
    double t = 0;  // each pointed nose along the cap
    double L = 0;  // the straight middle
    double B = 0;  // width along the bridge
    double H = 0;
    double m = 0;  // side slope
};

// [圆端形截面实体式墩身信息表]: the round-ended solid shaft; H is written back.
struct RoundEndSolidBodyRow {
    static constexpr const char* kTable = "圆端形截面实体式墩身信息表";
    static std::span<const rows::Column<RoundEndSolidBodyRow>> Columns();
    int PierAbutmentNum = 0;
    double L = 0;  // the straight middle
    double B = 0;  // width, the diameter of the round ends
    double H = 0;
    double m = 0;  // side slope
};

// [矩形截面实体式墩身信息表]: the rectangular solid shaft; H is written back.
struct RectSolidBodyRow {
    static constexpr const char* kTable = "矩形截面实体式墩身信息表";
    static std::span<const rows::Column<RectSolidBodyRow>> Columns();
    int PierAbutmentNum = 0;
    double L = 0;  // along the cap
    double W = 0;  // along the bridge
    double H = 0;
    double n = 0;  // side slope
};

// [多边形截面薄壁墩身信息表]: the polygonal thin wall; H is written back.
struct PolygonThinWallBodyRow {
    static constexpr const char* kTable = "多边形截面薄壁墩身信息表";
    static std::span<const rows::Column<PolygonThinWallBodyRow>> Columns();
    int PierAbutmentNum = 0;
    double L = 0, t = 0;    // length along the cap, side offset of the middle part
    double E1 = 0, E2 = 0;  // end blocks along the bridge
    double T1 = 0, T2 = 0;  // transitions next to them
    double M = 0;           // the middle part
    double K = 0;           // the top step's length from the first end
    double H = 0;
    double J = 0;           // the top step's height
};

// [肋板式台身信息表]: the rib plates of an abutment (cm, the skew in degrees).
struct RibAbutmentBodyRow {
    static constexpr const char* kTable = "肋板式台身信息表";
    static std::span<const rows::Column<RibAbutmentBodyRow>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;         // ribs
    double B = 0;      // length of a rib at its top, along the bridge
    double H = 0;      // height at the abutment centre
    double w = 0;      // thickness across the bridge
    double S = 0;      // spacing
    double Theta = 0;  // skew of the ribs in plan
    double m = 0;      // slope of the rear face
};

// [①类承台信息表]: the type-1 pile cap (cm, the skew in degrees).
struct PileCap1Row {
    static constexpr const char* kTable = "①类承台信息表";
    static std::span<const rows::Column<PileCap1Row>> Columns();
    int PierAbutmentNum = 0;
    double L = 0, B = 0, H = 0;
    double Theta = 0;
};

// [②类承台信息表]: a row of pile-cap blocks joined by walls (cm, the skew in degrees).
struct PileCap2Row {
    static constexpr const char* kTable = "②类承台信息表";
    static std::span<const rows::Column<PileCap2Row>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;             // blocks; a fractional count reads as its whole part
    double a = 0, g = 0;   // block length, gap
    double e = 0, t = 0;   // wall set-back, wall thickness
    double s = 0, H = 0;   // wall spacing, thickness
    double Theta = 0;
};

// [桩帽信息表]: one hat on each pile (cm).
struct PileHatRow {
    static constexpr const char* kTable = "桩帽信息表";
    static std::span<const rows::Column<PileHatRow>> Columns();
    int PierAbutmentNum = 0;
    CString SectionType;  // "圆形截面" circular, anything else rectangular
    double a = 0, b = 0;  // along x (the diameter), across
    double H = 0;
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

// [重力式U型桥台帽梁信息表]: the gravity U-abutment's cap with its back wall, ledge and stopper
// blocks (cm), c1 to c11.
struct GravityUAbutmentCapRow {
    static constexpr const char* kTable = "重力式U型桥台帽梁信息表";
    static std::span<const rows::Column<GravityUAbutmentCapRow>> Columns();
    int PierAbutmentNum = 0;
    double c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0, c7 = 0, c8 = 0, c9 = 0, c10 = 0, c11 = 0;
};

// [U台台身信息表]: the U-abutment's front and side walls (cm, batters, the top slope in %), b1 to
// b12, and b13 the side-wall arrangement ("左右有侧墙", "左有侧墙", "右有侧墙").
struct UAbutmentBodyRow {
    static constexpr const char* kTable = "U台台身信息表";
    static std::span<const rows::Column<UAbutmentBodyRow>> Columns();
    int PierAbutmentNum = 0;
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, b7 = 0, b8 = 0, b9 = 0, b10 = 0, b11 = 0, b12 = 0;
    CString b13;
};

// [重力式U台台阶状基础信息表]: the U-abutment's stepped footing: the step count n, then f2 to f5 (cm).
struct UAbutmentSteppedFootingRow {
    static constexpr const char* kTable = "重力式U台台阶状基础信息表";
    static std::span<const rows::Column<UAbutmentSteppedFootingRow>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;
    double f2 = 0, f3 = 0, f4 = 0, f5 = 0;
};

// [重力式U台趾板式基础信息表]: the U-abutment's toe slab, f1 to f6 (cm).
struct UAbutmentToeSlabFootingRow {
    static constexpr const char* kTable = "重力式U台趾板式基础信息表";
    static std::span<const rows::Column<UAbutmentToeSlabFootingRow>> Columns();
    int PierAbutmentNum = 0;
    double f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0;
};

// [多排桩基础信息表]: piles in rows under a pile cap (cm).
struct MultiRowPileRow {
    static constexpr const char* kTable = "多排桩基础信息表";
    static std::span<const rows::Column<MultiRowPileRow>> Columns();
    int PierAbutmentNum = 0;
    int n = 0;          // piles per row
    int m = 0;          // rows
    double D = 0, L = 0;
    double S = 0;       // pile spacing in a row
    double R = 0;       // row spacing
};

// [台阶状扩大基础信息表]: stepped spread footings side by side (cm, the skew in degrees).
struct SteppedFootingRow {
    static constexpr const char* kTable = "台阶状扩大基础信息表";
    static std::span<const rows::Column<SteppedFootingRow>> Columns();
    int PierAbutmentNum = 0;
    int m = 0;            // footings
    int N = 0;            // steps
    double a = 0, b = 0;  // bottom step's length and width
    double t = 0;         // step height
    double dx = 0, dy = 0;
    double p = 0;         // footing spacing
    double Theta = 0;
};

// [梯形扩大基础信息表]: trapezoid spread footings side by side (cm, the skew in degrees).
struct TrapezoidFootingRow {
    static constexpr const char* kTable = "梯形扩大基础信息表";
    static std::span<const rows::Column<TrapezoidFootingRow>> Columns();
    int PierAbutmentNum = 0;
    int m = 0;             // footings
    double a = 0, b = 0;   // top and bottom length
    double a1 = 0, b1 = 0; // top and bottom width
    double H = 0, h1 = 0;  // height, base slab height
    double p = 0;          // footing spacing
    double Theta = 0;
};
