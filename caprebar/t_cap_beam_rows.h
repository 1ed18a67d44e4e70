// The rebar layout row of the double-column T-section cap beams: one row of [双柱墩帽梁钢筋布置信息表]
// a cap (cm; diameters mm; grades as the texts "Ⅰ级" and "Ⅱ级"), named by its first column, a text
// ("1号墩帽梁(T形)"). The table's tendon columns belong to the cap's tendon drawing, which needs them;
// a row without tendons leaves them NULL (numbers none, texts "NULL").
#pragma once
#include <optional>
#include <span>
#include "project/project_rows.h"

struct DoubleColumnCapBeamRecord {
    static constexpr const char* kTable = "双柱墩帽梁钢筋布置信息表";
    static std::span<const rows::Column<DoubleColumnCapBeamRecord>> Columns();
    CString Name;
    double L = 0;                     // length across the bridge
    double TopWidth = 0;              // Bt, the flange
    double BottomWidth = 0;           // Bb, the web
    double Ledge = 0;                 // e, under the flange on each side
    double H = 0;
    double ChamferLength = 0, ChamferHeight = 0;  // ch is also the height below the flange's side faces
    double BlockThickness = 0, BlockHeight = 0, BlockLeft = 0, BlockRight = 0;
    double ColumnSpacing = 0;         // S
    double ColumnAlong = 0;           // column width along the bridge
    double ColumnAcross = 0;          // wc, along the beam
    double FirstColumn = 0;           // a
    double TopCover = 0, BottomCover = 0, SideCover = 0;
    double LowestSideBar = 0, SideBarPitch = 0;
    double TopCageDiameter = 0, BottomCageDiameter = 0;
    double TopOtherDiameter = 0, BottomOtherDiameter = 0;  // the main bars outside the cages
    double SideBarDiameter = 0, StirrupDiameter = 0;
    double SpanPitch = 0, CantileverPitch = 0, DensePitch = 0, ColumnTopPitch = 0;
    double CageSpacing = 0;
    short SideBars = 0, Legs = 0, OuterDense = 0, InnerDense = 0, MiddleDense = 0, Cages = 0;
    CString ColumnShape, TopBars, BottomBars, SideBarGrade, StirrupGrade, BentBars, ShortBars;
    // The tendons: strand diameter (mm), area (mm²) and weight (kg/m), duct diameter, control stress
    // and modulus (MPa), duct friction, working length at each end (cm), the number of types (not
    // used: the elevation text's lines are the types), the section texts at the beam end, the support
    // and mid-span, and the elevation text.
    std::optional<double> StrandDiameter, StrandArea, StrandWeight, DuctDiameter, ControlStress, StrandModulus,
        DuctFriction, WorkingLength, TendonTypes;
    CString EndTendons, SupportTendons, MidSpanTendons, TendonElevation;

    // The cap's name in the list and in messages.
    const CString& Label() const { return Name; }
};

// The row as every reader of the table needs it: the name and the sizes of the beam (its solid and its
// tendon sheet need no more). The rebar sheet computes with its covers, diameters, pitches and counts
// too: its read asks them as numbers.
RowQuery TCapBeamRebarQuery();
