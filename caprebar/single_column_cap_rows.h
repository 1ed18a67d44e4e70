// The rebar layout row of the single-column pier cap beams: one row of [独柱墩帽梁钢筋布置信息表] a cap
// (cm; slopes per cent; diameters mm; grades as the texts "Ⅰ级" and "Ⅱ级"), named by its first
// column, a text ("单柱墩帽梁"). The table's tendon columns belong to the cap's tendon drawing, which needs
// them; a row without tendons leaves them NULL (numbers none, texts "NULL").
#pragma once
#include <optional>
#include <span>
#include "project/project_rows.h"

struct SingleColumnCapBeamRecord {
    static constexpr const char* kTable = "独柱墩帽梁钢筋布置信息表";
    static std::span<const rows::Column<SingleColumnCapBeamRecord>> Columns();
    CString Name;
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0;  // left end segment, left and right sloped bottom, right end segment
    double H1 = 0, H2 = 0;                  // at the pier axis, at the left end
    double C = 0;                           // width along the bridge
    double i1 = 0, i2 = 0, i3 = 0;          // top of the left and right arm, sloped bottom: per cent along +x
    double ColumnAlong = 0;                 // D
    double ColumnAcross = 0;                // W, along the beam
    double TopCover = 0, BottomCover = 0, SideCover = 0;
    double TopBarDiameter = 0, BottomBarDiameter = 0;
    double LowestSideBar = 0, SideBarPitch = 0, SideBarDiameter = 0;
    double StirrupDiameter = 0;
    double ArmPitch = 0, DensePitch = 0, ColumnTopPitch = 0;  // sA, sD, sP
    double EndDistance = 0;                 // e: a beam end to the main bars' end legs
    short SideBars = 0, Legs = 0, Dense = 0;
    CString ColumnShape, Cages, SideBarGrade, StirrupGrade;
    CString BentA, BentB, BentC, BentD, ShortA, ShortB, ShortC, ShortD;

    // The tendons: strand diameter (mm), area (mm²) and weight (kg/m), duct diameter, control stress
    // and modulus (MPa), duct friction, the number of types (not used), the text of the one section
    // on the column's axis and the elevation text. The table has no working length: a metre.
    std::optional<double> StrandDiameter, StrandArea, StrandWeight, DuctDiameter, ControlStress, StrandModulus,
        DuctFriction, TendonTypes;
    CString SectionTendons, TendonElevation;

    // The cap's name in the list and in messages.
    const CString& Label() const { return Name; }
    // The bent-bar and short-bar texts of cage type 0 (A) to 3 (D).
    const CString& BentBars(int type) const;
    const CString& ShortBars(int type) const;
};
