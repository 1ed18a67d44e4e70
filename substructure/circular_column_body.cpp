// Circular columns. Plan x runs along the cap, plan y along the bridge; column i stands at
// x = base.x + xi. In elevation each column top stands on the crossfall line through the base
// point, and the general elevation draws every column broken: a top piece 2·D long and a bottom
// piece from 2.3·D to 5.3·D below the base point, whatever the real height, which the height
// dimension and the elevation marks give.
#include "substructure/circular_column_body.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "platform/mfc/app.h"
#include "substructure/body_height_write_back.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

void CapWidthAndDepth(const CapInterface& cap, double* width, double* depth) {
    const auto& r = cap.CapValues;
    switch (cap.CapKind) {
    case 1:
    case 4:
    case 5: *width = r[1]; *depth = r[2]; break;
    case 2: *width = r[3]; *depth = r[4]; break;
    case 3: *width = r[1] + r[2]; *depth = r[3]; break;
    default: break;
    }
}

CCircularColumnBodyDrawer::CCircularColumnBodyDrawer(int pierNumber, const PierPlacement& placement)
    : CPierBodyDrawer(pierNumber, placement) {}

int CCircularColumnBodyDrawer::ReadData(CDaoDatabase* db, CapInterface cap) {
    CapWidthAndDepth(cap, &CapWidth, &CapDepth);
    CircularColumnBodyRow row;
    if (!ReadFirstRow(db, row, MemberRowOf(CircularColumnBodyRow::kTable, PierNumber))) {
        AfxMessageBox("没有墩台身数据！");
        return 0;
    }
    ColumnCount = row.n;
    Diameter = row.D;
    Spacing = row.S;
    // The pier height at the first column, (n - 1)·S/2 - BodyOffsetX from the cap centre, over
    // which the crossfall lowers the cap, less the cap's depth.
    const double height = Placement.PierHeight -
                          ((ColumnCount - 1) * Spacing * 0.5 - Placement.BodyOffsetX) * Placement.Gradient * 0.01 -
                          CapDepth;
    // Only a height that makes a column is stored: a refused pier leaves its table as it was.
    if (ColumnCount <= 0 || Diameter <= 0 || height <= 0) {
        AfxMessageBox("墩柱数据错误！");
        return 0;
    }
    WriteBackBodyHeight(db, CircularColumnBodyRow::kTable, "H", PierNumber, row.H, height);
    Height = height;
    return 1;
}

void CCircularColumnBodyDrawer::ComputeLowerInterface() {
    const double g = Placement.Gradient;
    BottomElevation = TopElevation - (Placement.PierHeight - CapDepth) * 0.01;
    ControlElevations.clear();
    for (int i = 0; i < ColumnCount; ++i)
        ControlElevations.push_back(BottomElevation + Height * 0.01 + i * g * Spacing * 0.0001);
    LastMarkIndex = FirstMarkIndex + ColumnCount - 1;
}

void CCircularColumnBodyDrawer::SetUpperInterface(const BodyInterface& record) {
    ColumnCount = static_cast<int>(record.BodyValues[0]);
    Diameter = record.BodyValues[1];
    Height = record.BodyValues[2];
    Spacing = record.BodyValues[3];
}

BodyInterface* CCircularColumnBodyDrawer::GetLowerInterface(BodyInterface* out, int* pierOut) {
    *out = BodyInterface{};
    out->BodyValues[0] = ColumnCount;
    out->BodyValues[1] = Diameter;
    out->BodyValues[2] = Height;
    out->BodyValues[3] = Spacing;
    if (pierOut) *pierOut = PierNumber;
    return out;
}

void CCircularColumnBodyDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double D = Diameter, w = Style.ThickLineWidth;
    BottomPlanPoint = AcGePoint3d(P.x + Placement.BodyOffsetX, P.y + Placement.BodyOffsetY, P.z);
    std::vector<AcGePoint3d> centres;
    for (int i = 0; i < ColumnCount; ++i) {
        AcGePoint3d c(P.x + ColumnOffset(i), P.y, P.z);
        centres.push_back(LayoutMode ? RotatedAbout(c, rotation, P) : c);
    }

    CurrentLayerScope layer("虚线");
    if (CapWidth >= D || LayoutMode) {
        // Hidden under the cap.
        SetCurrentLayer("虚线");
        for (const AcGePoint3d& c : centres) AddRebarDot(c, D / 2, group, w);
    } else {
        // Wider than the cap: the parts outside its edges at ±Wc/2 show.
        const double phi = std::asin(CapWidth / D);
        for (const AcGePoint3d& c : centres) {
            SetCurrentLayer("桥梁");
            AddArcByCentre(c, D / 2, phi, kPi - phi, group, w);
            SetCurrentLayer("虚线");
            AddArcByCentre(c, D / 2, kPi - phi, kPi + phi, group, w);
            SetCurrentLayer("桥梁");
            AddArcByCentre(c, D / 2, kPi + phi, kTwoPi - phi, group, w);
            SetCurrentLayer("虚线");
            AddArcByCentre(c, D / 2, kTwoPi - phi, phi, group, w);
        }
    }
    if (DrawDimensions && !LayoutMode) {
        ViewDimensions dims(Style, group);
        for (const AcGePoint3d& c : centres) dims.Diametric(c, D, 0.5235987755983333, DimensionText(D, Style));
    }
}

void CCircularColumnBodyDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, D = Diameter, g = Placement.Gradient;
    const double y = Style.SymbolScale, w = Style.ThickLineWidth;
    std::vector<AcGePoint3d> tops;
    for (int i = 0; i < ColumnCount; ++i)
        tops.emplace_back(E.x + ColumnOffset(i), E.y + ColumnOffset(i) * g / 100, E.z);

    CurrentLayerScope layer("桥梁");
    ComputeLowerInterface();
    const double h = NoteTextHeight(Style);
    auto scaled = [&](AcGePoint3d p) { return s != 1 ? ScaledAbout(p, s, E) : p; };
    for (int i = 0; i < ColumnCount; ++i) {
        const AcGePoint3d T = tops[i];
        if (!LayoutMode) {
            // The marks stand at the unscaled tops.
            CString text = MarkText(DrawElevationTexts, ControlElevations[i], FirstMarkIndex + i);
            DrawMarkedPoint(T, text, AcGePoint3d(T.x + 0.5 * text.GetLength() * h, T.y + 2 * y, T.z), Style, group);
        }
        const double xL = T.x - D / 2, xR = T.x + D / 2;
        // The top edge follows the crossfall across the column.
        const AcGePoint3d top[4] = {
            scaled(AcGePoint3d(xR, E.y - 2 * D, 0)), scaled(AcGePoint3d(xR, T.y + D * g * 0.005, 0)),
            scaled(AcGePoint3d(xL, T.y - D * g * 0.005, 0)), scaled(AcGePoint3d(xL, E.y - 2 * D, 0))};
        const AcGePoint3d foot[4] = {
            scaled(AcGePoint3d(xL, E.y - 2.3 * D, 0)), scaled(AcGePoint3d(xL, E.y - 5.3 * D, 0)),
            scaled(AcGePoint3d(xR, E.y - 5.3 * D, 0)), scaled(AcGePoint3d(xR, E.y - 2.3 * D, 0))};
        SetCurrentLayer("桥梁");
        for (int k = 0; k < 3; ++k) AddLinePolyline(top[k], top[k + 1], group, w);
        for (int k = 0; k < 3; ++k) AddLinePolyline(foot[k], foot[k + 1], group, w);
        DrawDoubleBreakLine(top[3], top[0], group);
        DrawDoubleBreakLine(foot[3], foot[0], group);
    }
    for (AcGePoint3d& T : tops) T = scaled(T);
    SetCurrentLayer("点划线");
    for (const AcGePoint3d& T : tops)
        AddLinePolyline(AcGePoint3d(T.x, T.y + 2 * y, 0), AcGePoint3d(T.x, T.y - 5.3 * s * D - 2 * y, 0), group, -1);

    if (DrawDimensions && ColumnCount > 0) {
        ViewDimensions dims(Style, group);
        const AcGePoint3d T0 = tops[0];
        const double yFoot = T0.y - 5.3 * s * D;
        for (int i = 0; i < ColumnCount; ++i) {
            const double x0 = T0.x - s * D / 2 + i * s * Spacing;
            dims.Horizontal(AcGePoint3d(x0, yFoot, 0), AcGePoint3d(x0 + s * D, yFoot, 0),
                            AcGePoint3d(T0.x - s * D / 2, yFoot + s * D, 0), DimensionText(D, Style));
        }
        for (int i = 0; i + 1 < ColumnCount; ++i)
            dims.Horizontal(AcGePoint3d(T0.x + i * s * Spacing, T0.y, 0),
                            AcGePoint3d(T0.x + (i + 1) * s * Spacing, T0.y, 0), AcGePoint3d(T0.x, T0.y - s * D, 0),
                            DimensionText(Spacing, Style));
        // The real height, although the column is drawn broken.
        dims.Vertical(T0, AcGePoint3d(T0.x, E.y - 5.3 * s * D, 0), AcGePoint3d(T0.x - s * D / 2 - 4 * y, T0.y, 0),
                      DimensionText(Height, Style));
    }
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.BodyOffsetX, E.y - 5.3 * s * D, 0);
}

void CCircularColumnBodyDrawer::DrawSide(double scale, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint;
    const double s = scale, D = Diameter, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };

    CurrentLayerScope layer("桥梁");
    if (LayoutMode) {
        // The whole shaft at the design point, unbroken and unscaled.
        const double Hs = (Placement.DesignCapTopElevation - Placement.GroundElevation) * 100 - CapDepth +
                          Placement.BelowGroundDepth;
        BottomSidePoint = at(Placement.BodyOffsetY, -Hs);
        const AcGePoint3d outline[4] = {at(-D / 2, 0), at(-D / 2, -Hs), at(D / 2, -Hs), at(D / 2, 0)};
        AddPolylineRange(outline, 4, group, w, 1);
    } else {
        BottomSidePoint = at(s * Placement.BodyOffsetY, -5.3 * s * D);
        AcGePoint3d C[8] = {at(-D / 2, 0),        at(-D / 2, -2 * D),   at(D / 2, -2 * D),   at(D / 2, 0),
                            at(-D / 2, -2.3 * D), at(-D / 2, -5.3 * D), at(D / 2, -5.3 * D), at(D / 2, -2.3 * D)};
        if (s != 1)
            for (AcGePoint3d& p : C) p = ScaledAbout(p, s, Q);
        // The sides only: the break symbols close the pieces.
        AddLinePolyline(C[0], C[1], group, w);
        AddLinePolyline(C[2], C[3], group, w);
        AddLinePolyline(C[4], C[5], group, w);
        AddLinePolyline(C[6], C[7], group, w);
        DrawDoubleBreakLine(C[1], C[2], group);
        DrawDoubleBreakLine(C[7], C[4], group);
        SetCurrentLayer("点划线");
        AddLinePolyline(Q, BottomSidePoint, group, -1);
    }
    if (DrawDimensions) {
        // Never scaled; it shows the measured diameter.
        ViewDimensions dims(Style, group);
        dims.Horizontal(at(-D / 2, 0), at(D / 2, 0), at(-D / 2, -D), "");
    }
}
