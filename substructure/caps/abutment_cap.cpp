// The abutment cap beam. Plan: x along the cap, the front face at y = -W/2 and the rear face with
// the back wall at y = +W/2; the ends run parallel to the route. Elevation: the cap top
// y = top(x) = G·x/100 about the centre, the back wall a15 above it, the ear walls at the ends.
// Side view: across the cap, the start abutment's front face at +W/2 and its back wall towards -x.
#include "substructure/caps/abutment_cap.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "project/drawing_parameters.h"
#include "substructure/caps/abutment_cap_shape.h"
#include "project/read_report.h"
#include "substructure/caps/cap_end_dimensions.h"
#include "substructure/caps/cap_support.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

namespace {

void ShowEarWallError() { ShowDataError("耳墙类型错误！"); }

}  // namespace

CAbutmentCapDrawer::CAbutmentCapDrawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CAbutmentCapDrawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    AbutmentCapRow row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(AbutmentCapRow::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingCapRow(PierNumber);
        return 0;
    }
    if (!PartSizesNotBelowZero(db, Placement, row)) return 0;
    ReadCapRow(row, static_cast<AbutmentCapValues&>(*this));
    CapSkewAngle = Placement.SkewAngle;
    if (!CheckCapSkew(CapSkewAngle)) return 0;
    // Without blocks the table's block sizes mean nothing.
    if (a[12] < 0 && a[13] < 0) a[10] = a[11] = 0;
    return 1;
}

void CAbutmentCapDrawer::ComputeLowerInterface() {
    const double L = a[1], G = CapGradient;
    BottomElevation = TopElevation - a[3] * 0.01 + Placement.CapOffsetX * G * 0.0001;
    // The cap top under the two marks: at the inner face of each block, or at the end without one.
    const double dL = a[12] >= 0 ? L / 2 - a[10] - a[12] : L / 2;
    const double dR = a[13] >= 0 ? L / 2 - a[10] - a[13] : L / 2;
    ControlElevations = {TopElevation - dL * G * 0.0001, TopElevation + dR * G * 0.0001};
    FirstMarkIndex = 2;
    LastMarkIndex = 2;
}

void CAbutmentCapDrawer::SetUpperInterface(const CapInterface& record) {
    ReadCapRecord(record, static_cast<AbutmentCapValues&>(*this));
}

CapInterface* CAbutmentCapDrawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    WriteCapRecord(static_cast<const AbutmentCapValues&>(*this), out);
    if (pierOut) *pierOut = PierNumber;
    return out;
}

CString CAbutmentCapDrawer::PlanEarWallType() const {
    // The start abutment is seen from the other side: its left and right ends trade places.
    if (PierNumber == 0) {
        if (EarWallType == "右有耳墙") return "左有耳墙";
        if (EarWallType == "左有耳墙") return "右有耳墙";
    }
    return EarWallType;
}

void CAbutmentCapDrawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double W = a[2], A = CapSkewAngle, sA = 1 / std::sin(A);
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };
    BottomPlanPoint = at(Placement.CapOffsetX, Placement.CapOffsetY);
    const EarWalls walls = EarWallsOf(PlanEarWallType());
    if (!walls.known) {
        ShowEarWallError();
        return;
    }

    AbutmentCapPlan shape = AbutmentCapPlanAt(*this, walls, P);
    if (LayoutMode) {
        auto turn = [&](AcGePoint3d& p) { p = RotatedAbout(p, rotation, P); };
        for (AcGePoint3d& p : shape.outline) turn(p);
        for (AcGePoint3d& p : shape.corbel) turn(p);
        for (auto* lines : {&shape.innerFaces, &shape.rearEnds, &shape.blocks})
            for (AbutmentCapPlan::Line& l : *lines) {
                turn(l.from);
                turn(l.to);
            }
        turn(shape.backWallRight);
        turn(shape.backWallLeft);
        turn(BottomPlanPoint);
    }
    const AcGePoint3d &F0 = shape.outline[0], &F1 = shape.outline[1], &EL = shape.outline[2], &ELi = shape.outline[3];
    const AcGePoint3d &ERi = shape.outline[6], &ER = shape.outline[7], &B1 = shape.rearLeft;
    const AcGePoint3d &N0 = shape.backWallRight, &N1 = shape.backWallLeft;

    const char* visible = LayoutMode ? "虚线" : "桥梁";
    ScopedCurrentLayer layer(visible);
    AddClosedPolyline(shape.outline.data(), 8, group, w);
    for (const AbutmentCapPlan::Line& l : shape.innerFaces) AddLinePolyline(l.from, l.to, group, w);
    AddLinePolyline(N0, N1, group, w);
    AddPolylineRange(shape.corbel.data(), 4, group, w, 1);
    for (const AbutmentCapPlan::Line& l : shape.blocks) AddLinePolyline(l.from, l.to, group, w);
    SetCurrentLayer("虚线");
    for (const AbutmentCapPlan::Line& l : shape.rearEnds) AddLinePolyline(l.from, l.to, group, w);

    if (!DrawDimensions || LayoutMode) return;
    ViewDimensions dims(Style, group);
    auto text = [&](int i) { return DimensionText(a[i], Style); };
    dims.Skewed(EL, ER, shifted(EL, 0, 8 * S), A, text(1));
    // The corbel is measured from the end it is set back from.
    if (walls.corbelFromRight) {
        const AcGePoint3d line = shifted(ER, 0, 4 * S);
        dims.Skewed(shifted(ER, -a[19], 0), ER, line, A, text(19));
        dims.Skewed(shifted(ER, -(a[19] + a[16]), 0), shifted(ER, -a[19], 0), line, A, text(16));
    } else {
        const AcGePoint3d line = shifted(EL, 0, 4 * S);
        dims.Skewed(EL, shifted(EL, a[19], 0), line, A, text(19));
        dims.Skewed(shifted(EL, a[19], 0), shifted(EL, a[19] + a[16], 0), line, A, text(16));
    }
    const AcGePoint3d front = at(0, -W / 2 - 4 * S);
    if (a[12] > 0) dims.Skewed(F1, shifted(F1, a[12] * sA, 0), front, A, text(12));
    if (a[12] >= 0) dims.Skewed(shifted(F1, a[12] * sA, 0), shifted(F1, (a[12] + a[10]) * sA, 0), front, A, text(10));
    if (a[13] > 0) dims.Skewed(shifted(F0, -a[13] * sA, 0), F0, front, A, text(13));
    if (a[13] >= 0)
        dims.Skewed(shifted(F0, -(a[13] + a[10]) * sA, 0), shifted(F0, -a[13] * sA, 0), front, A, text(10));
    const double x0 = std::min(F1.x, B1.x);
    auto atX = [&](double x, double dy) { return AcGePoint3d(x, P.y + dy, P.z); };
    dims.Vertical(atX(x0 - 6 * S, -W / 2), atX(x0 - 6 * S, W / 2), atX(x0 - 10 * S, 0), text(2));
    dims.Vertical(atX(x0 - 3 * S, W / 2), atX(x0 - 3 * S, W / 2 - a[14]), atX(x0 - 6 * S, 0), text(14));
    dims.Vertical(atX(x0 - 3 * S, W / 2), atX(x0 - 3 * S, W / 2 + a[17]), atX(x0 - 6 * S, 0), text(17));
    // The wall's thickness square to the end, on the wall there is (the left one when both are).
    if (walls.left)
        dims.Rotated(EL, ELi, shifted(EL, 0, -5 * S), A - kHalfPi, kHalfPi, text(6));
    else
        dims.Rotated(ER, ERi, shifted(ER, 0, -5 * S), A - kHalfPi, kHalfPi, text(6));
    // The wall's setback from the back wall along the end, on the right wall, else on the left.
    if (walls.right)
        dims.Rotated(ER, N0, shifted(ER, 4 * S, 0), A, kPi - A, text(4));
    else
        dims.Rotated(EL, N1, shifted(EL, -4 * S, 0), A, kPi - A, text(4));
}

void CAbutmentCapDrawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double f = scale, G = CapGradient, L = a[1], xL = -L / 2, xR = L / 2;
    const double t = a[6] / std::sin(CapSkewAngle), S = Style.SymbolScale, w = Style.ThickLineWidth;
    auto top = [&](double x) { return 0.01 * G * x; };
    auto drawn = [&](double x, double y) { return AcGePoint3d(E.x + f * x, E.y + f * y, 0); };

    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + f * (a[3] + a[15]) + 5 * NoteTextHeight(Style), E.z), "立面",
                      group);
    BottomElevationPoint = AcGePoint3d(E.x + f * Placement.CapOffsetX, E.y + f * (top(Placement.CapOffsetX) - a[3]), E.z);
    const EarWalls walls = EarWallsOf(EarWallType);
    if (!walls.known) {
        ShowEarWallError();
        return;
    }

    const AbutmentCapElevation shape = AbutmentCapElevationAt(*this, walls, E, f);
    const AcGePoint3d &VL0 = shape.outline[2], &VR0 = shape.outline[7];

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(shape.outline.data(), 8, group, w);
    SetCurrentLayer("虚线");
    for (const AbutmentCapElevation::Line& l : shape.earWallEdges) AddLinePolyline(l.from, l.to, group, w);
    // The corbel behind the back wall.
    AddPolylineRange(shape.corbel.data(), 4, group, w, 1);
    for (const AbutmentCapElevation::Line& l : shape.corbelEdges) AddLinePolyline(l.from, l.to, group, w);
    SetCurrentLayer("桥梁");
    AddLinePolyline(shape.capTop.from, shape.capTop.to, group, w);
    for (const auto& block : shape.blocks) AddPolylineRange(block.data(), 4, group, w, 1);

    if (!LayoutMode) {
        CString slope;
        slope.Format("%.3lf%%", G);
        DrawCrossfallArrow(Style, E, G, S, slope, group);
        ComputeLowerInterface();
        const double markL = a[12] >= 0 ? xL + a[12] + a[10] : xL, markR = a[13] >= 0 ? xR - a[13] - a[10] : xR;
        DrawCapEndMarks(*this, drawn(markL, top(markL)), drawn(markR, top(markR)), group);
    }

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto P2 = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    const double left = E.x + f * xL, right = E.x + f * xR;
    if (!LayoutMode) {
        const double y1 = std::max(VL0.y, VR0.y);
        dims.Horizontal(P2(left, y1), P2(right, y1), P2(left, y1 + 8 * S), DimensionText(a[1], Style));
        // The wall's thickness along the cap.
        const CString thickness = DimensionText(t, Style);
        if (walls.left && t > 0) dims.Horizontal(P2(left, y1), P2(left + f * t, y1), P2(left, y1 + 4 * S), thickness);
        if (walls.right && t > 0)
            dims.Horizontal(P2(right - f * t, y1), P2(right, y1), P2(left, y1 + 4 * S), thickness);
    }
    // The cap's height from its left end: its foot and the cap top there.
    DrawCapEndDimensions({{CapEndDimension::Kind::LeftHeight, shape.outline[1], drawn(xL, top(xL)), DimensionText(a[3], Style)}},
                         left, right, Style, group);
}

void CAbutmentCapDrawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint, E = ElevationBasePoint;
    const double W = a[2], sA = std::sin(CapSkewAngle), S = Style.SymbolScale, w = Style.ThickLineWidth;
    const bool mirrored = PierNumber != 0;
    // The start abutment's coordinates about Q; every other abutment's mirrored about Q's vertical.
    auto at = [&](double x, double y) { return AcGePoint3d(Q.x + (mirrored ? -x : x), Q.y + y, Q.z); };
    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + a[3] + a[15] + 4 * NoteTextHeight(Style), E.z), "侧面",
                      group);
    BottomSidePoint = at(Placement.CapOffsetY, -a[3]);

    const double back = a[14] - W / 2;              // the back wall's front face
    const double full = back - a[4] * sA;           // the end of the ear wall's full-depth part
    const double tail = -W / 2 - a[5] * sA;         // the ear wall's free end
    const double step = -a[3] + a[7] + a[8];        // the ear wall's top
    const AbutmentCapSide shape = AbutmentCapSideAt(*this, mirrored, Q);
    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(shape.outline.data(), 7, group, w);
    AddPolylineRange(shape.block.data(), 3, group, w, 1);
    // The back wall and the corbel, hidden behind the ear wall.
    SetCurrentLayer("虚线");
    AddPolylineRange(shape.backWall.data(), 7, group, w, 1);

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto text = [&](int i) { return DimensionText(a[i], Style); };
    dims.Horizontal(at(W / 2, -a[3]), at(-W / 2, -a[3]), at(0, -a[3] - 4 * S), text(2));
    if (a[5] > 0) dims.Horizontal(at(-W / 2, -a[3]), at(-W / 2 - a[5] * sA, -a[3]), at(0, -a[3] - 4 * S), text(5));
    dims.Horizontal(at(full, step + 6 * S), at(back, step + 6 * S), at(0, step + 9 * S),
                    DimensionText(a[4] * sA, Style));
    dims.Horizontal(at(back, step), at(-W / 2, step), at(0, step + 2 * S), text(14));
    dims.Horizontal(at(-W / 2, step), at(-W / 2 - a[17], step), at(0, step + 2 * S), text(17));
    dims.Vertical(at(W / 2 + 5 * S, 0), at(W / 2 + 5 * S, -a[3]), at(W / 2 + 8 * S, 0), text(3));
    dims.Vertical(at(W / 2 + 5 * S, 0), at(W / 2 + 5 * S, a[15]), at(W / 2 + 8 * S, 0), text(15));
    if (a[11] > 0) dims.Vertical(at(W / 2, 0), at(W / 2, a[11]), at(W / 2 + 3 * S, 0), text(11));
    // The tail's height and its lower corner's, beside the tail.
    const double x1 = tail - 2 * S;
    dims.Vertical(at(x1, step), at(x1, -a[3] + a[8]), at(x1 - 3 * S, 0), text(7));
    dims.Vertical(at(x1, -a[3] + a[8]), at(x1, -a[3]), at(x1 - 3 * S, 0), text(8));
    const double x2 = -W / 2 - a[17] - S;
    dims.Vertical(at(x2, a[15] - a[20]), at(x2, a[15]), at(x2 - 3 * S, 0), text(20));
    dims.Vertical(at(x2, a[15] - a[20]), at(x2, a[15] - a[18] - a[20]), at(x2 - 3 * S, 0), text(18));
    dims.Vertical(at(x2, a[15] - a[18] - a[20]), at(x2, a[15] - 2 * a[18] - a[20]), at(x2 - 3 * S, 0), text(18));
}
