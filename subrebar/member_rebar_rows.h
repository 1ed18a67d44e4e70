// The rebar layout tables of the one-member rebar drawings (tie beams, pile caps, stepped footings):
// one row type a table, its columns in the order of the project schema, Integer columns as 16-bit
// counts and codes, every number required (a NULL is a table the drawing cannot use).
#pragma once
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
