// The rebar layout tables of the substructure rebar drawings: one row per pier or abutment, columns
// in the order of the project schema (the drawings were designed to read them by position), Integer
// columns as 16-bit counts. A drawing keeps every row of the chosen row's key (the member's diameter)
// and sorts them into classes of rows equal in every compared column (doubles compared exactly), so
// that one block of schedule rows serves every member of a class (rebarsheet/rebar_drawing_frame.h).
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"
#include "subrebar/column_on_pile.h"

// [桩基础钢筋布置信息表]: the bored piles of one pier or abutment (cm, bar diameters mm, angles
// degrees, grades 1 "^" and 2 "&").
struct PileRebarRecord {
    static constexpr const char* kTable = "桩基础钢筋布置信息表";
    static std::span<const rows::Column<PileRebarRecord>> Columns();
    short PierNo = 0;
    int Number() const { return PierNo; }
    short PileCount = 0;         // piles at the pier (the material table only)
    double D = 0;                // pile diameter: the key
    double L = 0;                // length below the cap bottom
    double L3 = 0;               // foot length without main bars
    double L2 = 0;               // zone above L3 only the longer main bars reach; 0: one length
    double MainDiameter = 0;
    short MainCount = 0;
    double Cover = 0;            // to the main bars' outer face
    double FlareAngle = 0;       // of the main bars above the pile head
    double AnchorHoopDiameter = 0;
    double StiffenerDiameter = 0;
    double PositioningDiameter = 0;
    double SpiralDiameter = 0;
    double DenseLength = 0;      // dense spiral zone at the pile head
    double DensePitch = 0;
    double NormalPitch = 0;
    double Embedment = 0;        // of the pile head into the cap
    short MainGrade = 0, AnchorHoopGrade = 0, StiffenerGrade = 0, PositioningGrade = 0, SpiralGrade = 0;
    // No column of the table: the column standing straight on the pile where the pier has no cap
    // over its piles, and how the two meet (subrebar/column_on_pile.h).
    ColumnOnPile OnPile;

    double Key() const { return D; }
    int Members() const { return PileCount; }
    // Everything but the pier number and the pile count, and what stands on the pile.
    auto ClassColumns() const {
        return std::tie(D, L, L3, L2, MainDiameter, MainCount, Cover, FlareAngle, AnchorHoopDiameter,
                        StiffenerDiameter, PositioningDiameter, SpiralDiameter, DenseLength, DensePitch, NormalPitch,
                        Embedment, MainGrade, AnchorHoopGrade, StiffenerGrade, PositioningGrade, SpiralGrade, OnPile.width,
                        OnPile.nearest, OnPile.outer);
    }
};

// [圆形截面柱式墩身钢筋布置信息表]: the circular columns of one column pier (cm, mm, degrees).
// The bars: N1 main bars, N2 stiffening hoops, N3 bottom rings, N4 spiral, N5 top rings.
struct CircularColumnRebarRecord {
    static constexpr const char* kTable = "圆形截面柱式墩身钢筋布置信息表";
    static std::span<const rows::Column<CircularColumnRebarRecord>> Columns();
    short PierNo = 0;
    int Number() const { return PierNo; }
    short ColumnCount = 0;        // columns at the pier (the material table only)
    double ColumnDiameter = 0;    // D: the key
    double BodyHeight = 0;        // H
    short MainBarCount = 0;       // nb
    double MainBarDiameter = 0;   // d1
    double TopRingDiameter = 0;   // d5
    double BottomRingDiameter = 0;  // d3
    double StiffenerDiameter = 0;   // d2
    double SpiralDiameter = 0;      // d4
    double TopDenseLength = 0;      // L1
    double BottomDenseLength = 0;   // L2
    double DensePitch = 0;          // s1
    double NormalPitch = 0;         // s2
    double MainBarCover = 0;        // c: surface to the axis of N1
    double TopFlareAngle = 0;       // aTop, outwards positive
    double BottomFlareAngle = 0;    // aBot
    short MainBarGrade = 0, TopRingGrade = 0, BottomRingGrade = 0, SpiralGrade = 0, StiffenerGrade = 0;
    // No column of the table: the pile the column stands on straight (no cap between them), and how
    // the two meet (subrebar/column_on_pile.h).
    ColumnOnPile OnPile;

    double Key() const { return ColumnDiameter; }
    int Members() const { return ColumnCount; }
    auto ClassColumns() const {
        return std::tie(ColumnDiameter, BodyHeight, MainBarCount, MainBarDiameter, TopRingDiameter,
                        BottomRingDiameter, StiffenerDiameter, SpiralDiameter, TopDenseLength, BottomDenseLength,
                        DensePitch, NormalPitch, MainBarCover, TopFlareAngle, BottomFlareAngle, MainBarGrade,
                        TopRingGrade, BottomRingGrade, SpiralGrade, StiffenerGrade);
    }
};

// [矩形截面柱式墩身钢筋布置信息表]: the rectangular columns of one column pier (cm, mm, grades).
// The bars: N1 the vertical bars of the two width faces, corners included (k1 + 1 a face); N2 those
// of the depth faces between the corners (k2 - 1 a face); N3 the stirrups round them all; N4 the
// cross-ties across the depth, q a level. The diameters run N1 to N4, the grades N1, N2, N4, N3.
struct RectColumnRebarRecord {
    static constexpr const char* kTable = "矩形截面柱式墩身钢筋布置信息表";
    static std::span<const rows::Column<RectColumnRebarRecord>> Columns();
    short PierNo = 0;
    int Number() const { return PierNo; }
    short ColumnCount = 0;          // columns at the pier (the material table only)
    double SectionWidth = 0;        // B, the face of the elevation
    double SectionDepth = 0;        // T, the face of the side view
    double BodyHeight = 0;          // L
    double BottomAnchorage = 0;     // La, the vertical bars in the footing
    double TopAnchorage = 0;        // Lt, the vertical bars in the cap
    short WidthBarIntervals = 0;    // k1
    double WidthBarSpacing = 0;     // s1
    short DepthBarIntervals = 0;    // k2
    double DepthBarSpacing = 0;     // s2
    double MainBarDiameter = 0;     // d1
    double SideBarDiameter = 0;     // d2
    double StirrupDiameter = 0;     // d3
    double TieDiameter = 0;         // d4
    double StirrupSpacing = 0;      // s
    double TieLevelSpacing = 0;     // u
    short TiesPerLevel = 0;         // q
    short MainBarGrade = 0, SideBarGrade = 0, TieGrade = 0, StirrupGrade = 0;
    // No column of the table: the pile the column stands on straight (no cap between them), and how
    // the two meet (subrebar/column_on_pile.h).
    ColumnOnPile OnPile;

    // The drawing serves every pier whose columns have the same width and depth.
    std::pair<double, double> Key() const { return {SectionWidth, SectionDepth}; }
    int Members() const { return ColumnCount; }
    auto ClassColumns() const {
        return std::tie(SectionWidth, SectionDepth, BodyHeight, BottomAnchorage, TopAnchorage, WidthBarIntervals,
                        WidthBarSpacing, DepthBarIntervals, DepthBarSpacing, MainBarDiameter, SideBarDiameter,
                        StirrupDiameter, TieDiameter, StirrupSpacing, TieLevelSpacing, TiesPerLevel, MainBarGrade,
                        SideBarGrade, TieGrade, StirrupGrade);
    }
};

// [矩形截面实体式墩身钢筋布置信息表]: a solid pier body of rectangular section whose width and
// thickness taper linearly from the top (B1, T1) to the bottom (B2, T2) (cm, mm, grades). The bars:
// N1 the vertical bars of the wide faces (m1 a face, corners included), N2 those of the narrow faces
// between the corners (m2 a face), N3 the stirrups, N4 the cross ties (q4 a level). The drawing
// shows the chosen row alone; K is the number of equal bodies it stands for.
struct SolidPierRebarRecord {
    static constexpr const char* kTable = "矩形截面实体式墩身钢筋布置信息表";
    static std::span<const rows::Column<SolidPierRebarRecord>> Columns();
    short PierNo = 0;
    int Number() const { return PierNo; }
    short K = 0;
    double B1 = 0, T1 = 0, B2 = 0, T2 = 0;
    double H = 0;
    double La = 0;     // the vertical bars below the body, in the foundation
    short m1 = 0;      // N1 a wide face
    double e1 = 0;     // a narrow face to the outermost N1 axis
    short m2 = 0;      // N2 a narrow face
    double e2 = 0;     // a wide face to the N1 axes
    double c = 0;      // the body's top to the vertical bars' upper end
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    double t3 = 0;     // stirrup spacing
    double t4 = 0;     // cross-tie level spacing
    short q4 = 0;      // cross ties a level
    short g1 = 0, g2 = 0, g4 = 0, g3 = 0;
};

// [肋板式台身钢筋布置信息表]: one rib plate of a rib abutment a row, in table order (cm; the bar
// texts a grade symbol, "φ" plain or "Φ" ribbed, and the diameter in mm). The drawing reads every row.
struct RibPlateRebarRecord {
    static constexpr const char* kTable = "肋板式台身钢筋布置信息表";
    static std::span<const rows::Column<RibPlateRebarRecord>> Columns();
    short PierNo = 0, PlateCount = 0;  // not used by the drawing
    int Number() const { return PierNo; }
    double H = 0;    // between the foundation's top and the cap's underside
    double L1 = 0;   // thickness at the top
    double m = 0;    // the front face's slope, rise per unit of run
    double T = 0;    // width
    short n1 = 0;    // bar intervals across the width
    double D1 = 0;
    short n2 = 0;    // stirrup intervals in the plate
    double D2 = 0;
    short n3 = 0;    // stirrup intervals in each anchorage zone
    double D3 = 0;
    short n4 = 0;    // N1 intervals across the top thickness
    double D4 = 0;
    short n5 = 0;    // N2 bars a side face
    double D5 = 0;
    CString Remark;
    CString N1Bar, N2Bar, N3Bar, N4Bar, N5Bar;
    // Plates equal in every size, count and bar share a schedule block.
    auto ClassColumns() const {
        return std::tie(H, L1, m, T, n1, D1, n2, D2, n3, D3, n4, D4, n5, D5, N1Bar, N2Bar, N3Bar, N4Bar, N5Bar);
    }
};
