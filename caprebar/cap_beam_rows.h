// The rebar layout row of the multi-column pier and abutment cap beams: one row of
// [墩台帽梁钢筋布置信息表] a cap (cm; diameters mm; the skew in degrees; grades as the texts "Ⅰ级" and
// "Ⅱ级"), named by its first column, a text ("1号墩帽梁").
#pragma once
#include <span>
#include "project/project_rows.h"

struct CapBeamRebarRecord {
    static constexpr const char* kTable = "墩台帽梁钢筋布置信息表";
    static std::span<const rows::Column<CapBeamRebarRecord>> Columns();
    CString Name;
    double L = 0, W = 0, H = 0;           // length, width (along the bridge), height
    double StepWidth = 0, StepDepth = 0;  // the lowered strip of the top and how deep it lies
    double ChamferLength = 0, ChamferHeight = 0;
    double BlockThickness = 0, BlockHeight = 0, BlockLeft = 0, BlockRight = 0;
    double Block2Thickness = 0, Block2Height = 0, Block2Left = 0, Block2Right = 0;
    double ColumnSpacing = 0;      // S
    double ColumnAlong = 0;        // column width along the bridge (plan)
    double ColumnAcross = 0;       // w, column width across the bridge (elevation)
    double FirstColumn = 0;        // a, left end to the first column's axis
    double Skew = 0;               // degrees
    double TopCover = 0, BottomCover = 0, SideCover = 0;
    double LowestSideBar = 0;      // the lowest horizontal distribution bar above the bottom
    double SideBarPitch = 0;       // horizontal distribution bars, vertically
    double TopBarPitch = 0;        // top distribution bars, across the raised part
    double TopMainDiameter = 0, BottomMainDiameter = 0, SideBarDiameter = 0, StirrupDiameter = 0,
           TopBarDiameter = 0, TopStirrupDiameter = 0;
    double SpanPitch = 0, CantileverPitch = 0, DensePitch = 0, ColumnTopPitch = 0;
    short ColumnCount = 0, SideBars = 0, Legs = 0, TopLegs = 0;
    short EdgeOuterDense = 0, EdgeInnerDense = 0, InnerDense = 0;
    CString ColumnShape, Cages;
    CString SideBarGrade, StirrupGrade, TopBarGrade, TopStirrupGrade;
    CString BentA, BentB, BentC, BentD, ShortA, ShortB, ShortC, ShortD;

    // The cap's name in the list and in messages.
    const CString& Label() const { return Name; }
    // The bent-bar and short-bar texts of cage type 0 (A) to 3 (D).
    const CString& BentBars(int type) const;
    const CString& ShortBars(int type) const;
};
