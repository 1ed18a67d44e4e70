// The rebar layout tables of the one-member rebar drawings (tie beams, ear and back walls, approach
// slabs, pile caps, stepped footings):
// one row type a table, its columns in the order of the project schema, Integer columns as 16-bit
// counts and codes, every number required (a NULL is a table the drawing cannot use).
#pragma once
#include <optional>
#include <span>
#include "project/project_rows.h"

// One row of [桥墩系梁钢筋布置信息表] (cm; diameters mm; grades 1 "^", 2 "&").
struct TieBeamRebarRecord {
    static constexpr const char* kTable = "桥墩系梁钢筋布置信息表";
    static std::span<const rows::Column<TieBeamRebarRecord>> Columns();
    short N = 0;     // pier number
    short nc = 0;    // columns (and piles) in the row: nc - 1 bays
    double S = 0;    // column spacing, axis to axis
    double B = 0;    // beam width
    double H = 0;    // beam height
    double Dc = 0;   // column diameter
    double Dp = 0;   // pile diameter
    double La = 0;   // N1's reach into each outer pile beyond its inner face
    double a2 = 0;   // stirrup spacing
    short kx = 0;    // N1 spaces across the width
    double ax = 0;
    short ky = 0;    // N1 spaces over the height
    double ay = 0;
    short g1 = 0, g2 = 0;
    double d1 = 0, d2 = 0;
    int Number() const { return N; }
};

// One row of [肋板式桥台耳墙钢筋布置信息表]: an ear wall of a rib-plate abutment, t thick, running
// back L from its free end at the angle alpha (degrees) to the abutment's axis; Hf high at the free
// end, its bottom sloping down to H1 + H2 at b before the fixed end, where the cap (H2 deep, H1 below
// the top) carries on (cm; diameters mm; grades 1 "^", 2 "&"). Bars: 1 the rows reaching the free
// end, 2 the other zone-1 rows, 3 the zone-2 rows, 4 the bottom bar, 5 and 6 the hoops of zones 2
// and 1.
struct EarWallRebarRecord {
    static constexpr const char* kTable = "肋板式桥台耳墙钢筋布置信息表";
    static std::span<const rows::Column<EarWallRebarRecord>> Columns();
    short N = 0;  // abutment number
    double t = 0;
    double alpha = 0;  // degrees
    double L = 0, H1 = 0, H2 = 0, Hf = 0;
    double la = 0;  // the lower rows' anchorage beyond the fixed end
    double b = 0;   // full height over the last b; the back wall's depth in plan
    short q1 = 0;   // hoop zone 1: q1 steps of s1
    double s1 = 0;
    short q2 = 0;  // hoop zone 2: q2 steps of s2
    double s2 = 0;
    short m1 = 0;  // row zone 1: m1 steps of r1
    double r1 = 0;
    short m2 = 0;  // row zone 2: m2 steps of r2
    double r2 = 0;
    double g = 0;   // gap between the hoop zones
    double r3 = 0;  // last step down to the bottom bar
    short G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0, G6 = 0;
    double D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0, D6 = 0;
    // No column of the table: where the abutment's cap row gives the wall, the length over which it
    // is full depth at its fixed end (a4), apart from the back wall's depth b (a14); none: b is both.
    std::optional<double> FullDepth;
    double Full() const { return FullDepth ? *FullDepth : b; }
    // No column either: where the cap row gives the wall another cap top, the H1 of the ear-wall row,
    // for which its rows were laid; none: H1.
    std::optional<double> RowsLaidForH1;
    int Number() const { return N; }
    int Grade(int bar) const;        // bar 1 to 6
    double Diameter(int bar) const;  // mm
};

// One row of [肋板式桥台背墙钢筋布置信息表]: the back wall of a rib-plate abutment, L across the
// abutment, t thick, H above the cap's top, at the angle alpha (degrees) to the road, with a corbel
// on its rear face (cm; diameters mm; grades 1 "^", 2 "&"). Bars: 1 the inverted U across the
// thickness, 2 the horizontal rows, 3 the corbel's longitudinal bars, 4 its bent bars, 5 its
// vertical bars.
struct BackWallRebarRecord {
    static constexpr const char* kTable = "肋板式桥台背墙钢筋布置信息表";
    static std::span<const rows::Column<BackWallRebarRecord>> Columns();
    short N = 0;      // abutment number
    double L = 0, t = 0, H = 0;
    double alpha = 0;  // degrees
    double bp = 0;    // the corbel's projection from the rear face
    double bt = 0;    // its top below the wall's top
    double bv = 0;    // its outer face's height
    double bs = 0;    // the drop of its sloping underside
    double la = 0;    // the vertical bars' anchorage into the cap
    short nh = 0;     // spaces across the thickness between the top row's bars
    double reserve = 0;
    short m1 = 0;     // zone 1: m1 steps of r1
    double r1 = 0;
    short m2 = 0;     // zone 2: m2 rows r2 apart
    double r2 = 0;
    double s = 0;     // vertical-bar spacing
    double lh = 0;    // the horizontal bars' anchorage into an ear wall
    short G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0;
    double D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0;
    int Number() const { return N; }
    int Grade(int bar) const;        // bar 1 to 5
    double Diameter(int bar) const;  // mm
};

// One row of [一类承台钢筋布置信息表] (cm; diameters mm; grades 1 "^", 2 "&").
struct PileCapRebarRecord {
    static constexpr const char* kTable = "一类承台钢筋布置信息表";
    static std::span<const rows::Column<PileCapRebarRecord>> Columns();
    short CapNumber = 0;
    double CapLength = 0;               // L
    double CapWidth = 0;                // B
    double CapThickness = 0;            // H
    short PilesAlongLength = 0;         // nx
    short PilesAlongWidth = 0;          // ny
    double PileSpacingAlongLength = 0;  // sx
    double PileSpacingAlongWidth = 0;   // sy
    double PileDiameter = 0;            // D
    double BottomLayerHeight = 0;       // a: N2's centre above the bottom face
    double SpacingAcrossWidth = 0;      // s2: N1 and N3
    double SideBarSpacing = 0;          // s3: the layers
    double SpacingAlongLength = 0;      // s1: N2 and N4
    short BarGrade1 = 0, BarGrade2 = 0, BarGrade3 = 0, BarGrade4 = 0, BarGrade5 = 0, BarGrade6 = 0;
    double BarDiameter1 = 0, BarDiameter2 = 0, BarDiameter3 = 0, BarDiameter4 = 0, BarDiameter5 = 0,
           BarDiameter6 = 0;
    int Number() const { return CapNumber; }
    int Grade(int bar) const;        // bar 1 to 6
    double Diameter(int bar) const;  // mm
};

// One row of [台阶状扩大基础钢筋布置信息表] (cm; diameters mm; grades 1 "^", 2 "&").
struct SteppedFootingRebarRecord {
    static constexpr const char* kTable = "台阶状扩大基础钢筋布置信息表";
    static std::span<const rows::Column<SteppedFootingRebarRecord>> Columns();
    short PierAbutmentNumber = 0;
    double UpperStepWidth = 0;     // W
    double UpperStepLength = 0;    // L
    double WidthProjection = 0;    // P
    double LengthProjection = 0;   // Q
    double UpperStepHeight = 0;    // H1
    double LowerStepHeight = 0;    // H2
    double LengthSpacing = 0;      // sL
    double ProjectionSpacing = 0;  // sQ
    double UpperSideSpacing = 0;   // sU
    double LowerSideSpacing = 0;   // sD
    double WidthSpacing = 0;       // sW
    short BarGrade1 = 0, BarGrade2 = 0, BarGrade3 = 0, BarGrade4 = 0, BarGrade5 = 0, BarGrade6 = 0, BarGrade7 = 0,
          BarGrade8 = 0;
    double BarDiameter1 = 0, BarDiameter2 = 0, BarDiameter3 = 0, BarDiameter4 = 0, BarDiameter5 = 0,
           BarDiameter6 = 0, BarDiameter7 = 0, BarDiameter8 = 0;
    int Number() const { return PierAbutmentNumber; }
    int Grade(int bar) const;        // bar 1 to 8
    double Diameter(int bar) const;  // mm
};

// One row of [桥头搭板钢筋布置信息表]: an approach slab T thick, L long along the road between the
// centres of its end lines, each end a straight line at its own angle to the road (degrees, 90
// square) and of its own width along that line (cm; diameters mm; grades 1 "^", 2 "&"). Bars: 1 and 2
// the longitudinal bars below and above, 3 and 4 the transverse bars below and above, 5 the ties.
struct ApproachSlabRebarRecord {
    static constexpr const char* kTable = "桥头搭板钢筋布置信息表";
    static std::span<const rows::Column<ApproachSlabRebarRecord>> Columns();
    short SlabNumber = 0;
    double SlabLength = 0;  // L
    double StartWidth = 0, EndWidth = 0;
    double StartAngle = 0, EndAngle = 0;  // degrees from the road axis, counter-clockwise
    double SlabThickness = 0;             // T
    short TransverseSpaces = 0;           // n_t: n_t + 1 transverse bars in each layer
    short LongitudinalSpaces = 0;         // n_l: n_l + 1 longitudinal bars in each layer
    short BarGrade1 = 0, BarGrade2 = 0, BarGrade3 = 0, BarGrade4 = 0, BarGrade5 = 0;
    double BarDiameter1 = 0, BarDiameter2 = 0, BarDiameter3 = 0, BarDiameter4 = 0, BarDiameter5 = 0;
    int Number() const { return SlabNumber; }
    int Grade(int bar) const;        // bar 1 to 5
    double Diameter(int bar) const;  // mm
};
