// The type-2 pier cap beam. Its plan outline is not skewed (only the block lines run parallel to the
// route); its elevation has no chamfers, only the tangent lines where the ends meet the middle part.
#include "substructure/caps/pier_cap2.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "project/drawing_parameters.h"
#include "project/read_report.h"
#include "substructure/caps/cap_end_dimensions.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/pier_cap2_shape.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

CPierCap2Drawer::CPierCap2Drawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CPierCap2Drawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    PierCap2Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PierCap2Row::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingCapRow(PierNumber);
        return 0;
    }
    if (!PartSizesNotBelowZero(db, Placement, row)) return 0;
    ReadCapRow(row, static_cast<PierCap2Values&>(*this));
    CapSkewAngle = Placement.SkewAngle;
    if (!CheckCapSkew(CapSkewAngle)) return 0;
    if (LeftBlockSetback < 0 && RightBlockSetback < 0) {
        BlockThickness = 0;
        BlockHeight = 0;
    }
    if (CapShape == "圆端形帽梁") EndLength = CapWidth / 2;
    return 1;
}

void CPierCap2Drawer::ComputeLowerInterface() {
    const double Lh = HalfLength(), t = BlockThickness, G = CapGradient;
    BottomElevation = TopElevation - CapHeight * 0.01 + Placement.CapOffsetX * G * 0.0001;
    // The top at the inner face of each block, or at the tip without one.
    const double dL = LeftBlockSetback < 0 ? Lh : Lh - LeftBlockSetback - t;
    const double dR = RightBlockSetback < 0 ? Lh : Lh - RightBlockSetback - t;
    ControlElevations = {TopElevation - dL * G * 0.0001, TopElevation + dR * G * 0.0001};
    FirstMarkIndex = 2;
    LastMarkIndex = 2;
}

void CPierCap2Drawer::SetUpperInterface(const CapInterface& record) {
    ReadCapRecord(record, static_cast<PierCap2Values&>(*this));
}

CapInterface* CPierCap2Drawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    WriteCapRecord(static_cast<const PierCap2Values&>(*this), out);
    if (pierOut) *pierOut = PierNumber;
    return out;
}

void CPierCap2Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double R = EndLength, M = MiddleLength, B = CapWidth, A = CapSkewAngle;
    const double t = BlockThickness, eL = LeftBlockSetback, eR = RightBlockSetback;
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    BottomPlanPoint = at(Placement.CapOffsetX, Placement.CapOffsetY);
    if (!CheckCapSkew(A)) return;

    PierCap2Plan shape = PierCap2PlanAt(*this, P);
    if (LayoutMode) {
        auto turn = [&](AcGePoint3d& p) { p = RotatedAbout(p, rotation, P); };
        for (AcGePoint3d& p : shape.outline) turn(p);
        for (AcGePoint3d& p : shape.leftBlock) turn(p);
        for (AcGePoint3d& p : shape.rightBlock) turn(p);
        turn(BottomPlanPoint);
    }
    const auto& q = shape.outline;
    const auto &bl = shape.leftBlock, &br = shape.rightBlock;

    ScopedCurrentLayer layer(LayoutMode ? "虚线" : "桥梁");
    if (CapShape == "尖端形帽梁") {
        AddClosedPolyline(q.data(), 6, group, w);
    } else {
        AddLinePolyline(q[0], q[1], group, w);
        AddLinePolyline(q[3], q[4], group, w);
        AddArcThroughThreePoints(q[1], q[2], q[3], group, w);
        AddArcThroughThreePoints(q[4], q[5], q[0], group, w);
    }
    if (eL > 0) {
        AddLinePolyline(bl[0], bl[1], group, w);
        AddLinePolyline(bl[2], bl[3], group, w);
    }
    if (eR > 0) {
        AddLinePolyline(br[0], br[1], group, w);
        AddLinePolyline(br[2], br[3], group, w);
    }

    if (!DrawDimensions || LayoutMode) return;
    ViewDimensions dims(Style, group);
    auto P2 = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    const double y0 = q[3].y - 8 * S;
    const AcGePoint3d chain = P2(q[3].x, q[3].y - 5 * S);
    dims.Horizontal(P2(q[3].x - R, y0), P2(q[3].x, y0), chain, DimensionText(R, Style));
    dims.Horizontal(P2(q[4].x, y0), P2(q[4].x + R, y0), chain, DimensionText(R, Style));
    dims.Horizontal(P2(q[3].x, y0), P2(q[3].x + M, y0), chain, DimensionText(M, Style));
    if (eL > 0) {
        const AcGePoint3d line = P2(bl[0].x, bl[0].y + 3 * S);
        dims.Horizontal(P2(bl[0].x - eL, bl[0].y), bl[0], line, DimensionText(eL, Style));
        dims.Horizontal(bl[0], P2(bl[0].x + t, bl[0].y), line, DimensionText(t, Style));
    }
    if (eR > 0) {
        const AcGePoint3d line = P2(br[0].x, br[0].y + 3 * S);
        dims.Horizontal(br[0], P2(br[0].x + eR, br[0].y), line, DimensionText(eR, Style));
        dims.Horizontal(br[2], br[0], line, DimensionText(t, Style));
    }
    const AcGePoint3d m((q[0].x + q[1].x) / 2, (q[0].y + q[1].y) / 2, 0);
    dims.Vertical(m, P2(m.x, m.y - B), P2(m.x - 4 * S, m.y), DimensionText(B, Style));
}

void CPierCap2Drawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double s = scale, R = EndLength, M = MiddleLength, H = CapHeight;
    const double t = BlockThickness, eL = LeftBlockSetback, eR = RightBlockSetback;
    const double G = CapGradient, S = Style.SymbolScale, w = Style.ThickLineWidth;

    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + s * H + 5 * NoteTextHeight(Style), E.z), "立面", group);
    BottomElevationPoint = AcGePoint3d(E.x + s * Placement.CapOffsetX, E.y + s * (G * Placement.CapOffsetX * 0.01 - H), E.z);

    const auto e = PierCap2ElevationOf(*this).outline;
    auto drawn = [&](AcGePoint3d p) { return AcGePoint3d(E.x + s * p.x, E.y + s * p.y, 0); };
    AcGePoint3d pt[12];
    for (int i = 0; i < 12; ++i) pt[i] = drawn(e[i]);

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(pt, 12, group, w);
    // Where the ends meet the straight middle part.
    AddLinePolyline(drawn(AcGePoint3d(e[4].x + R, e[4].y, 0)), drawn(AcGePoint3d(e[4].x + R, e[5].y, 0)), group, w);
    AddLinePolyline(drawn(AcGePoint3d(e[7].x - R, e[7].y, 0)), drawn(AcGePoint3d(e[6].x - R, e[6].y, 0)), group, w);

    if (!LayoutMode) {
        CString slope;
        slope.Format("%0.1lf%%", G);
        DrawCrossfallArrow(Style, E, G, S, slope, group);
        ComputeLowerInterface();
        const CString text = DrawElevationTexts ? MarkText(1, ControlElevations[0], 0) : CString("H1");
        const double hT = NoteTextHeight(Style);
        DrawMarkedPoint(E, text, AcGePoint3d(E.x + text.GetLength() * hT / 2, E.y + 2 * S, E.z), Style, group);
        DrawCapCentreLine(E, H, Style, group);
    }

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto P2 = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    if (!LayoutMode) {
        const double yT = std::max(pt[1].y, pt[9].y);
        const double y5 = yT + 5 * S;
        const AcGePoint3d overall = P2(pt[4].x, yT + 10 * S);
        dims.Horizontal(P2(pt[4].x, y5), P2(pt[4].x + s * R, y5), overall, DimensionText(R, Style));
        dims.Horizontal(P2(pt[7].x - s * R, y5), P2(pt[7].x, y5), overall, DimensionText(R, Style));
        dims.Horizontal(P2(pt[4].x + s * R, y5), P2(pt[4].x + s * (R + M), y5), overall, DimensionText(M, Style));
        const AcGePoint3d chain = P2(pt[4].x, y5);
        if (eL > 0) {
            dims.Horizontal(P2(pt[4].x, yT), P2(pt[4].x + s * eL, yT), chain, DimensionText(eL, Style));
            dims.Horizontal(P2(pt[3].x, yT), P2(pt[3].x + s * t, yT), chain, DimensionText(t, Style));
        }
        if (eR > 0) {
            dims.Horizontal(P2(pt[8].x, yT), P2(pt[8].x + s * eR, yT), chain, DimensionText(eR, Style));
            dims.Horizontal(P2(pt[10].x, yT), P2(pt[10].x + s * t, yT), chain, DimensionText(t, Style));
        }
    }
    // The cap's height from the left end's own corners.
    DrawCapEndDimensions({{CapEndDimension::Kind::LeftHeight, pt[4], pt[5], DimensionText(H, Style)}}, pt[4].x, pt[7].x,
                         Style, group);
}

void CPierCap2Drawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint, E = ElevationBasePoint;
    const double B = CapWidth, H = CapHeight, hB = BlockHeight, S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + H + 4 * NoteTextHeight(Style), E.z), "侧面", group);
    BottomSidePoint = AcGePoint3d(Q.x + Placement.CapOffsetY, Q.y - H, Q.z);
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };

    ScopedCurrentLayer layer("桥梁");
    const auto outline = PierCap2SideAt(*this, Q).endFace;
    AddClosedPolyline(outline.data(), 4, group, w);
    if (hB > 0) {
        // The cap top behind the block.
        SetCurrentLayer("虚线");
        AddLinePolyline(at(-B / 2, 0), at(B / 2, 0), group, w);
    }
    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    dims.Horizontal(at(-B / 2, hB + 3 * S), at(B / 2, hB + 3 * S), at(-B / 2, hB + 6 * S), DimensionText(B, Style));
    dims.Vertical(at(-B / 2 - 5 * S, 0), at(-B / 2 - 5 * S, -H), at(-B / 2 - 8 * S, 0), DimensionText(H, Style));
    if (hB > 0)
        dims.Vertical(at(-B / 2 - 5 * S, hB), at(-B / 2 - 5 * S, 0), at(-B / 2 - 8 * S, hB), DimensionText(hB, Style));
}
