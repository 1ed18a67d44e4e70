// The rebar layout row of the double-column cap beams of inverted-T section: one row of
// [倒T形截面双柱墩帽梁钢筋布置信息表] a cap (cm; diameters mm; grades as the texts "Ⅰ级" and "Ⅱ级"), named by
// its first column, a text ("1号墩帽梁(倒T)"). The members carry the letters of the section: a bottom
// flange W wide whose outer faces stand H4 high before they slope in to the bottom width W2, ledge tops
// H1 (left) and H3 (right) above the underside, a stem W1 wide rising H2 over the left ledge, chamfers
// B2 × H5 at the ends, blocks S × T at D1 and D2 from the ends, columns E along the beam and D across
// it at A and A + C. The table's tendon columns belong to the cap's tendon drawing, which needs them;
// a row without tendons leaves them NULL (numbers none, texts "NULL").
#pragma once
#include <optional>
#include <span>
#include "project/project_rows.h"

struct InvertedTCapBeamRebarRecord {
    static constexpr const char* kTable = "倒T形截面双柱墩帽梁钢筋布置信息表";
    static std::span<const rows::Column<InvertedTCapBeamRebarRecord>> Columns();
    CString Name;
    double B1 = 0;                    // length
    double W1 = 0, W2 = 0, W = 0;     // stem, bottom and full widths
    double H1 = 0, H2 = 0, H3 = 0, H4 = 0;
    double B2 = 0, H5 = 0;            // chamfer length and height
    double S = 0, T = 0, D1 = 0, D2 = 0;  // blocks: thickness, height, edges
    double C = 0;                     // between the column axes
    double D = 0, E = 0;              // column across and along the beam
    double A = 0;                     // the left column's axis from the left end
    double TopCover = 0, BottomCover = 0, SideCover = 0;
    double LowestSideBar = 0, SideBarPitch = 0;
    double SpanPitch = 0, CantileverPitch = 0, DensePitch = 0, ColumnTopPitch = 0;
    double TopCageDiameter = 0, BottomCageDiameter = 0;
    double TopOtherDiameter = 0, BottomOtherDiameter = 0;
    double SideBarDiameter = 0, StirrupDiameter = 0;
    double BraceDiameter = 0, CageSpacing = 0;  // read; not used (the braces take the stirrups' diameter)
    short SideBars = 0, Legs = 0, OuterDense = 0, InnerDense = 0, MiddleDense = 0, Cages = 0;
    CString ColumnShape, TopLeftBars, TopMiddleBars, TopRightBars, BottomBars, SideBarGrade, StirrupGrade;
    CString BentBars, ShortBars, BraceGrade;
    bool Braces = false;
    // The tendons, as in the T cap's row: strand diameter (mm), area (mm²) and weight (kg/m), duct
    // diameter, control stress and modulus (MPa), duct friction, working length at each end (cm), the
    // number of types (not used), the section texts at the beam end, the support and mid-span, and
    // the elevation text.
    std::optional<double> StrandDiameter, StrandArea, StrandWeight, DuctDiameter, ControlStress, StrandModulus,
        DuctFriction, WorkingLength, TendonTypes;
    CString EndTendons, SupportTendons, MidSpanTendons, TendonElevation;

    // The cap's name in the list and in messages.
    const CString& Label() const { return Name; }
};

// The row as every reader of the table needs it: the name and the sizes of the beam (its solid and its
// tendon sheet need no more). The rebar sheet computes with its covers, diameters, pitches and counts
// too: its read asks them as numbers.
RowQuery InvtCapBeamRebarQuery();
