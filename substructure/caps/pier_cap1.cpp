// The type-1 pier cap beam, drawn from its shape (caps/pier_cap1_shape.h). TopElevation is the
// elevation of the cap centre on the top surface; the elevation looks square to the axis, the side
// view along it.
#include "substructure/caps/pier_cap1.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "project/drawing_parameters.h"
#include "project/read_report.h"
#include "substructure/caps/cap_end_dimensions.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/pier_cap1_shape.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

CPierCap1Drawer::CPierCap1Drawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CPierCap1Drawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    PierCap1Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PierCap1Row::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingCapRow(PierNumber);
        return 0;
    }
    if (!PartSizesNotBelowZero(db, Placement, row)) return 0;
    ReadCapRow(row, static_cast<PierCap1Values&>(*this));
    CapSkewAngle = Placement.SkewAngle;
    if (!CheckCapSkew(CapSkewAngle)) return 0;
    // Without blocks the table's block sizes mean nothing.
    if (LeftBlockSetback < 0 && RightBlockSetback < 0) {
        BlockThickness = 0;
        BlockHeight = 0;
    }
    return 1;
}

void CPierCap1Drawer::ComputeLowerInterface() {
    const double L = CapLength, t = BlockThickness, G = CapGradient;
    BottomElevation = TopElevation - CapHeight * 0.01 + Placement.CapOffsetX * G * 0.0001;
    // The top surface at the inner face of each block, or at the cap end without one.
    const double dL = LeftBlockSetback < 0 ? L / 2 : L / 2 - t - LeftBlockSetback;
    const double dR = RightBlockSetback < 0 ? L / 2 : L / 2 - t - RightBlockSetback;
    ControlElevations = {TopElevation - dL * G * 0.0001, TopElevation + dR * G * 0.0001};
    // Caps number their marks from 1 whatever they are given.
    FirstMarkIndex = 2;
    LastMarkIndex = 2;
}

void CPierCap1Drawer::SetUpperInterface(const CapInterface& record) {
    ReadCapRecord(record, static_cast<PierCap1Values&>(*this));
}

CapInterface* CPierCap1Drawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    WriteCapRecord(static_cast<const PierCap1Values&>(*this), out);
    if (pierOut) *pierOut = PierNumber;
    return out;
}

void CPierCap1Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double L = CapLength, B = CapWidth, A = CapSkewAngle;
    const double cL = ChamferLength, cH = ChamferHeight, cW = ChamferWidth;
    const double t = BlockThickness, eL = LeftBlockSetback, eR = RightBlockSetback;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto at = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };

    BottomPlanPoint = at(P, Placement.CapOffsetX, Placement.CapOffsetY);
    PierCap1Plan shape = PierCap1PlanAt(*this, P);
    if (LayoutMode) {
        for (auto* set : {&shape.outline, &shape.soffit, &shape.leftBlock, &shape.rightBlock})
            for (AcGePoint3d& corner : *set) corner = RotatedAbout(corner, rotation, P);
        BottomPlanPoint = RotatedAbout(BottomPlanPoint, rotation, P);
    }
    const auto &p = shape.outline, &q = shape.soffit, &r = shape.leftBlock, &s = shape.rightBlock;

    const char* outlineLayer = LayoutMode ? "虚线" : "桥梁";
    ScopedCurrentLayer layer(outlineLayer);
    AddClosedPolyline(p.data(), 4, group, w);
    if (cH > 0) {
        SetCurrentLayer("虚线");
        // The cap's length decides, as the drawings always did; with no long-face chamfer only the
        // end chamfers show, and without a length only the long ones.
        if (L > 0 && cW > 0) {
            AddClosedPolyline(q.data(), 4, group, w);
            for (int i = 0; i < 4; ++i) AddLinePolyline(p[i], q[i], group, w);
        } else if (L > 0) {
            AddLinePolyline(q[0], q[3], group, w);
            AddLinePolyline(q[1], q[2], group, w);
        } else if (cW > 0) {
            AddLinePolyline(q[0], q[1], group, w);
            AddLinePolyline(q[2], q[3], group, w);
        }
    }
    SetCurrentLayer(outlineLayer);
    if (eL >= 0) {
        if (eL > 0) AddLinePolyline(r[0], r[1], group, w);
        AddLinePolyline(r[2], r[3], group, w);
    }
    if (eR >= 0) {
        if (eR > 0) AddLinePolyline(s[0], s[1], group, w);
        AddLinePolyline(s[2], s[3], group, w);
    }

    if (!DrawDimensions || LayoutMode) return;
    ViewDimensions dims(Style, group);
    dims.Skewed(p[2], p[3], at(p[2], 0, -8 * S), A, DimensionText(L, Style));
    const AcGePoint3d chain = at(p[2], 0, -4 * S);
    if (eL > 0) dims.Skewed(p[2], r[1], chain, A, DimensionText(eL, Style));
    if (eL >= 0) dims.Skewed(r[1], r[3], chain, A, DimensionText(t, Style));
    if (eR > 0) dims.Skewed(s[1], p[3], chain, A, DimensionText(eR, Style));
    if (eR >= 0) dims.Skewed(s[3], s[1], chain, A, DimensionText(t, Style));
    if (cL > 0 && cH > 0) dims.Skewed(p[1], at(p[1], cL, 0), at(p[1], 0, 4 * S), A, DimensionText(cL, Style));
    dims.Vertical(p[1], p[2], at(p[1], -8 * S, 0), DimensionText(B, Style));
    if (cW > 0 && cH > 0) {
        dims.Vertical(p[1], at(p[1], 0, -cW), at(p[1], -4 * S, 0), DimensionText(cW, Style));
        dims.Vertical(p[2], at(p[2], 0, cW), at(p[1], -4 * S, 0), DimensionText(cW, Style));
    }
}

void CPierCap1Drawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, L = CapLength, H = CapHeight, G = CapGradient;
    const double cL = ChamferLength, cH = ChamferHeight, cW = ChamferWidth;
    const double t = BlockThickness, hB = BlockHeight, eL = LeftBlockSetback, eR = RightBlockSetback;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;

    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + s * H + 5 * NoteTextHeight(Style), E.z), "立面", group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.CapOffsetX, E.y + s * (G * Placement.CapOffsetX * 0.01 - H), E.z);

    const auto pt = PierCap1ElevationAt(*this, E, s).outline;
    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(pt.data(), 14, group, w);
    // The upper edge of the chamfers along the long faces.
    if (cW != 0) AddLinePolyline(AcGePoint3d(pt[4].x, pt[5].y, 0), AcGePoint3d(pt[9].x, pt[8].y, 0), group, w);

    if (!LayoutMode) {
        CString slope;
        slope.Format("%.3lf%%", G);
        DrawCrossfallArrow(Style, E, G, S, slope, group);
        ComputeLowerInterface();
        DrawCapEndMarks(*this, pt[0], pt[13], group);
    }

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto P = [](double px, double py) { return AcGePoint3d(px, py, 0); };
    const double yT = std::max(pt[1].y, pt[12].y);
    if (!LayoutMode) {
        dims.Horizontal(P(pt[4].x, yT), P(pt[4].x + s * L, yT), P(pt[4].x, yT + 10 * S), DimensionText(L, Style));
        const AcGePoint3d chain = P(pt[4].x, yT + 5 * S);
        if (eL > 0) dims.Horizontal(P(pt[4].x, yT), P(pt[4].x + s * eL, yT), chain, DimensionText(eL, Style));
        if (eL >= 0) dims.Horizontal(P(pt[2].x, yT), P(pt[2].x + s * t, yT), chain, DimensionText(t, Style));
        if (eR > 0) dims.Horizontal(P(pt[11].x, yT), P(pt[11].x + s * eR, yT), chain, DimensionText(eR, Style));
        if (eR >= 0) dims.Horizontal(P(pt[13].x, yT), P(pt[13].x + s * t, yT), chain, DimensionText(t, Style));
    }
    // The end's dimensions start at the cap: the chamfer's and the block's heights left of it, the
    // cap's spanning them a row further; the chamfer's length under the right end (under the left one
    // a pier's column height is dimensioned).
    using Kind = CapEndDimension::Kind;
    std::vector<CapEndDimension> end;
    if (cL != 0) end.push_back({Kind::LengthUnder, pt[7], pt[8], DimensionText(cL, Style)});
    if (cH != 0) end.push_back({Kind::LeftHeight, pt[5], pt[6], DimensionText(cH, Style)});
    if (eL >= 0) end.push_back({Kind::LeftHeight, pt[2], pt[3], DimensionText(hB, Style)});
    end.push_back({Kind::LeftHeight, pt[4], pt[6], DimensionText(H, Style)});
    DrawCapEndDimensions(end, pt[4].x, pt[9].x, Style, group);
    if (eL < 0 && eR >= 0)
        dims.Vertical(P(pt[13].x, pt[12].y), P(pt[13].x, pt[10].y), P(pt[13].x - 3 * S, pt[12].y),
                      DimensionText(hB, Style));
}

void CPierCap1Drawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint, E = ElevationBasePoint;
    const double B = CapWidth, H = CapHeight, hB = BlockHeight;
    const double cL = ChamferLength, cH = ChamferHeight, cW = ChamferWidth;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;

    // Placed from the elevation's base point, as every cap of the family places it.
    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + H + 4 * NoteTextHeight(Style), E.z), "侧面", group);
    BottomSidePoint = AcGePoint3d(Q.x + Placement.CapOffsetY, Q.y - H, Q.z);

    // The end face with the block standing on it.
    const auto pt = PierCap1SideAt(*this, Q).endFace;
    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(pt.data(), 6, group, w);
    if (hB > 0) {
        // The cap top behind the block.
        SetCurrentLayer("虚线");
        AddLinePolyline(AcGePoint3d(Q.x - B / 2, Q.y, Q.z), AcGePoint3d(Q.x + B / 2, Q.y, Q.z), group, w);
    }
    if (cL > 0 && cH > 0) {
        // The upper edge of the end chamfer.
        SetCurrentLayer("桥梁");
        AddLinePolyline(pt[1], pt[4], group, w);
    }

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto P = [](double px, double py) { return AcGePoint3d(px, py, 0); };
    dims.Horizontal(P(pt[0].x, pt[0].y + 5 * S), P(pt[0].x + B, pt[0].y + 5 * S), P(pt[0].x, pt[0].y + 8 * S),
                    DimensionText(B, Style));
    if (cW > 0 && cH > 0) {
        const double y = Q.y - H - 8 * S;
        dims.Horizontal(P(pt[0].x, y), P(pt[0].x + cW, y), P(pt[0].x, Q.y - H - 5 * S), DimensionText(cW, Style));
        dims.Horizontal(P(pt[0].x + B - cW, y), P(pt[0].x + B, y), P(pt[0].x, Q.y - H - 5 * S),
                        DimensionText(cW, Style));
    }
    if (H > 0)
        dims.Vertical(P(pt[0].x - 5 * S, Q.y), P(pt[0].x - 5 * S, Q.y - H), P(pt[0].x - 8 * S, Q.y),
                      DimensionText(H, Style));
    // No dimension results when there is no block (hB = 0).
    dims.Vertical(P(pt[0].x - 5 * S, pt[0].y), P(pt[0].x - 5 * S, Q.y), P(pt[0].x - 8 * S, pt[0].y),
                  DimensionText(hB, Style));
    if (cH > 0)
        dims.Vertical(P(pt[4].x + 8 * S, pt[4].y), P(pt[4].x + 8 * S, pt[4].y - cH), P(pt[4].x + 5 * S, pt[4].y),
                      DimensionText(cH, Style));
}
