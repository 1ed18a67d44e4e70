// The cap beam's outlines and its tendons' control points in the elevation.
#include "tendons/cap_tendon_beam.h"

namespace {

using Kind = CapTendonBeamKind;

AcGePoint3d BeamPoint(double x, double y) { return AcGePoint3d(x, y, 0); }

}  // namespace

bool CapTendonDoubleColumn(const CapTendonBeam& b) { return b.kind != Kind::SingleColumn; }

double CapTendonStem(const CapTendonBeam& b) { return b.kind == Kind::InvertedT ? b.H2 : 0; }

SingleColumnLevels CapTendonSingleColumnLevels(const CapTendonBeam& b) {
    const double xc = b.B1 + b.B2, yc = (b.B1 + b.B2) * b.i1;
    return {xc, xc + b.B3 + b.B4, yc, yc + (b.B3 + b.B4) * b.i2, yc - b.H1};
}

std::vector<AcGePoint3d> CapTendonElevationOutline(const CapTendonBeam& b) {
    if (!CapTendonDoubleColumn(b)) {
        const SingleColumnLevels v = CapTendonSingleColumnLevels(b);
        const double i3 = b.i3;
        return {BeamPoint(0, 0),
                BeamPoint(v.xc, v.yc),
                BeamPoint(v.xr, v.yr),
                BeamPoint(v.xr, v.yr - b.Hr),
                BeamPoint(v.xc + b.B3, v.yb + b.B3 * i3),
                BeamPoint(v.xc, v.yb),
                BeamPoint(b.B1, v.yb - b.B2 * i3),
                BeamPoint(0, -b.Hl)};
    }
    const double L = b.L, H = b.H, CL = b.CL, CH = b.CH, BT = b.BT, BH = b.BH, BL = b.BL, BR = b.BR;
    return {BeamPoint(0, 0),       BeamPoint(BL, 0),          BeamPoint(BL, BH),          BeamPoint(BL + BT, BH), BeamPoint(BL + BT, 0),
            BeamPoint(L - BR - BT, 0), BeamPoint(L - BR - BT, BH), BeamPoint(L - BR, BH), BeamPoint(L - BR, 0),   BeamPoint(L, 0),
            BeamPoint(L, -H + CH), BeamPoint(L - CL, -H),     BeamPoint(CL, -H),          BeamPoint(0, -H + CH)};
}

std::vector<AcGePoint3d> CapTendonSectionOutline(const CapTendonBeam& b) {
    const double H = b.H;
    switch (b.kind) {
        case Kind::InvertedT: {
            const double W = b.W, W1 = b.W1, W2 = b.W2, stem = CapTendonStem(b);
            return {BeamPoint(0, 0),
                    BeamPoint((W - W1) / 2, 0),
                    BeamPoint((W - W1) / 2, stem),
                    BeamPoint((W + W1) / 2, stem),
                    BeamPoint((W + W1) / 2, -H + b.H3),
                    BeamPoint(W, -H + b.H3),
                    BeamPoint(W, -H + b.H4),
                    BeamPoint((W + W2) / 2, -H),
                    BeamPoint((W - W2) / 2, -H),
                    BeamPoint(0, -H + b.H4)};
        }
        case Kind::TSection: {
            const double Wt = b.Wt, Wb = b.Wb, E = b.E, CH = b.CH;
            return {BeamPoint(0, 0),           BeamPoint(Wt, 0),           BeamPoint(Wt, -H + CH), BeamPoint(Wt - E, -H + CH),
                    BeamPoint((Wt + Wb) / 2, -H), BeamPoint((Wt - Wb) / 2, -H), BeamPoint(E, -H + CH), BeamPoint(0, -H + CH)};
        }
        case Kind::SingleColumn: break;
    }
    const double yc = CapTendonSingleColumnLevels(b).yc;
    return {BeamPoint(0, yc), BeamPoint(b.C, yc), BeamPoint(b.C, yc - b.H1), BeamPoint(0, yc - b.H1)};
}

double CapTendonSectionCentre(const CapTendonBeam& b) {
    return b.kind == Kind::InvertedT ? b.W / 2 : b.kind == Kind::TSection ? b.Wt / 2 : b.C / 2;
}

void CompleteSingleColumnHeights(CapTendonBeam& b) {
    if (b.B1 == 0) b.Hl = b.H1 + (b.i3 - b.i1) * b.B2;
    b.Hr = b.B4 != 0 ? b.Hl : b.H1 - (b.i3 - b.i2) * b.B3;
}

AcGePoint3d TendonElevationPoint(const CapTendonBeam& b, double X, double Y) {
    if (CapTendonDoubleColumn(b)) return BeamPoint(X, -b.H + Y);
    const SingleColumnLevels v = CapTendonSingleColumnLevels(b);
    return BeamPoint(v.xc + X, v.yc - Y);
}

