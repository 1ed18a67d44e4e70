// The type-3 pier cap beam. Plan: a parallelogram whose ends run parallel to the route, the high part
// on the +y side, the ledge on the -y side. Elevation: the cap top y = top(x) = G·x/100 about the
// centre; the ledge's top lies c4 - c5 lower. Side view: the high part on the left, the ledge on the
// right, y = 0 at the high part's top.
#include "substructure/caps/pier_cap3.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "project/drawing_parameters.h"
#include "substructure/caps/cap_support.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

CPierCap3Drawer::CPierCap3Drawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CPierCap3Drawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    PierCap3Row row;
    if (!ReadFirstRow(db, row, MemberRowOf(PierCap3Row::kTable, PierNumber))) {
        ShowMissingCapRow(PierNumber);
        return 0;
    }
    c = {row.c1, row.c2,  row.c3,  row.c4,  row.c5,  row.c6,  row.c7,  row.c8,
         row.c9, row.c10, row.c11, row.c12, row.c13, row.c14, row.c15, row.c16};
    CapSkewAngle = Placement.SkewAngle;
    if (c[3] == c[4] || c[1] == 0 || c[2] == 0) {
        CString message;
        message.Format("%d号墩请选择1类帽梁进行设计！", PierNumber);
        ShowDataError(message);
        return 0;
    }
    if (!CheckCapSkew(CapSkewAngle)) return 0;
    // Without blocks the table's block sizes mean nothing.
    if (c[10] < 0 && c[11] < 0) c[8] = c[9] = 0;
    if (c[14] < 0 && c[15] < 0) c[12] = c[13] = 0;
    return 1;
}

void CPierCap3Drawer::ComputeLowerInterface() {
    BottomElevation = TopElevation - c[3] * 0.01 + Placement.CapOffsetX * CapGradient * 0.0001;
    ControlElevations = {TopElevation};
    FirstMarkIndex = 1;
    LastMarkIndex = 1;
}

void CPierCap3Drawer::SetUpperInterface(const CapInterface& record) {
    std::copy(record.CapValues.begin(), record.CapValues.begin() + 16, c.begin());
    CapSkewAngle = record.CapValues[16];
    CapGradient = record.CapValues[17];
}

CapInterface* CPierCap3Drawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    *out = CapInterface{};
    out->CapKind = 3;
    std::copy(c.begin(), c.end(), out->CapValues.begin());
    out->CapValues[16] = CapSkewAngle;
    out->CapValues[17] = CapGradient;
    if (pierOut) *pierOut = PierNumber;
    return out;
}

void CPierCap3Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double L = c[0], W = c[1] + c[2], A = CapSkewAngle;
    const double k = std::cos(A) / std::sin(A), sA = 1 / std::sin(A);
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double ys = (c[2] - c[1]) / 2;  // the step between the high part and the ledge
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };
    BottomPlanPoint = at(Placement.CapOffsetX, Placement.CapOffsetY);

    AcGePoint3d Q[4] = {at(L / 2 + W / 2 * k, W / 2), at(-L / 2 + W / 2 * k, W / 2), at(-L / 2 - W / 2 * k, -W / 2),
                        at(L / 2 - W / 2 * k, -W / 2)};
    AcGePoint3d step[2] = {at(L / 2 + ys * k, ys), at(-L / 2 + ys * k, ys)};
    AcGePoint3d R[4] = {shifted(Q[0], -c[5] - c[7] * k, -c[7]), shifted(Q[1], c[5] - c[7] * k, -c[7]),
                        shifted(Q[2], c[5] + c[7] * k, c[7]), shifted(Q[3], -c[5] + c[7] * k, c[7])};
    // Block lines parallel to the ends: on the high part from the top edge down to the step, on the
    // ledge from the bottom edge up to it; d along the edge from its corner.
    struct BlockLine {
        AcGePoint3d from, to;
    };
    auto highLine = [&](AcGePoint3d corner, double d) {
        const AcGePoint3d p = shifted(corner, d, 0);
        return BlockLine{p, shifted(p, -(W / 2 - ys) * k, -(W / 2 - ys))};
    };
    auto ledgeLine = [&](AcGePoint3d corner, double d) {
        const AcGePoint3d p = shifted(corner, d, 0);
        return BlockLine{p, shifted(p, (ys + W / 2) * k, ys + W / 2)};
    };
    std::vector<BlockLine> blocks;
    auto blockPair = [&](auto line, AcGePoint3d corner, double setback, double thickness, double sign) {
        if (setback < 0) return;
        if (setback > 0) blocks.push_back(line(corner, sign * setback * sA));
        blocks.push_back(line(corner, sign * (setback + thickness) * sA));
    };
    blockPair(highLine, Q[1], c[10], c[8], 1);
    blockPair(highLine, Q[0], c[11], c[8], -1);
    blockPair(ledgeLine, Q[2], c[14], c[12], 1);
    blockPair(ledgeLine, Q[3], c[15], c[12], -1);
    if (LayoutMode) {
        auto turn = [&](AcGePoint3d& p) { p = RotatedAbout(p, rotation, P); };
        for (AcGePoint3d& p : Q) turn(p);
        for (AcGePoint3d& p : step) turn(p);
        for (AcGePoint3d& p : R) turn(p);
        for (BlockLine& b : blocks) {
            turn(b.from);
            turn(b.to);
        }
        turn(BottomPlanPoint);
    }

    const char* visible = LayoutMode ? "虚线" : "桥梁";
    ScopedCurrentLayer layer(visible);
    AddClosedPolyline(Q, 4, group, w);
    if (c[1] != 0 && c[2] != 0) AddLinePolyline(step[0], step[1], group, w);
    if (c[6] > 0) {
        SetCurrentLayer("虚线");
        // The cap's length decides, as for the type-1 cap.
        if (c[0] > 0 && c[7] > 0) {
            AddClosedPolyline(R, 4, group, w);
            for (int i = 0; i < 4; ++i) AddLinePolyline(Q[i], R[i], group, w);
        } else if (c[0] > 0) {
            AddLinePolyline(R[0], R[3], group, w);
            AddLinePolyline(R[1], R[2], group, w);
        } else if (c[7] > 0) {
            AddLinePolyline(R[0], R[1], group, w);
            AddLinePolyline(R[2], R[3], group, w);
        }
    }
    SetCurrentLayer(visible);
    for (const BlockLine& b : blocks) AddLinePolyline(b.from, b.to, group, w);

    if (!DrawDimensions || LayoutMode) return;
    ViewDimensions dims(Style, group);
    auto text = [&](int i) { return DimensionText(c[i], Style); };
    dims.Skewed(Q[2], Q[3], at(0, -W / 2 - 8 * S), A, text(0));
    const AcGePoint3d above = at(0, W / 2 + 4 * S), below = at(0, -W / 2 - 4 * S);
    auto along = [&](AcGePoint3d corner, double d) { return shifted(corner, d * sA, 0); };
    if (c[10] > 0) dims.Skewed(Q[2], along(Q[1], c[10]), above, A, text(10));
    if (c[10] >= 0) dims.Skewed(along(Q[1], c[10]), along(Q[1], c[10] + c[8]), above, A, text(8));
    if (c[11] > 0) dims.Skewed(along(Q[0], -c[11]), Q[0], above, A, text(11));
    if (c[11] >= 0) dims.Skewed(along(Q[0], -(c[11] + c[8])), along(Q[0], -c[11]), above, A, text(8));
    if (c[14] > 0) dims.Skewed(Q[2], along(Q[2], c[14]), below, A, text(14));
    if (c[14] >= 0) dims.Skewed(along(Q[2], c[14]), along(Q[2], c[14] + c[12]), below, A, text(12));
    if (c[15] > 0) dims.Skewed(along(Q[3], -c[15]), Q[3], below, A, text(15));
    if (c[15] >= 0) dims.Skewed(along(Q[3], -(c[15] + c[12])), along(Q[3], -c[15]), below, A, text(12));
    if (c[5] > 0 && c[6] > 0) dims.Skewed(Q[1], shifted(Q[1], c[5], 0), at(0, W / 2 + 8 * S), A, text(5));
    const double x0 = std::min(Q[1].x, Q[2].x);
    const AcGePoint3d widths(x0 - 3 * S, P.y, P.z);
    dims.Vertical(AcGePoint3d(x0, P.y + W / 2, P.z), AcGePoint3d(x0, P.y + ys, P.z), widths, text(1));
    dims.Vertical(AcGePoint3d(x0, P.y + ys, P.z), AcGePoint3d(x0, P.y - W / 2, P.z), widths, text(2));
    if (c[7] > 0 && c[6] > 0) {
        const AcGePoint3d line(Q[1].x - 6 * S, P.y, P.z);
        dims.Vertical(Q[1], shifted(Q[1], 0, -c[7]), line, text(7));
        dims.Vertical(Q[2], shifted(Q[2], 0, c[7]), line, text(7));
    }
}

void CPierCap3Drawer::DrawElevation(double scale, double, const char* group) {
    const AcGePoint3d E = ElevationBasePoint;
    const double f = scale, G = CapGradient, L = c[0], S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double xL = -L / 2, xR = L / 2;
    auto top = [&](double x) { return 0.01 * G * x; };
    // Cap units about E to the drawing.
    auto drawn = [&](double x, double y) { return AcGePoint3d(E.x + f * x, E.y + f * y, 0); };
    auto drawnPoint = [&](AcGePoint3d p) { return drawn(p.x, p.y); };

    DrawPartViewTitle(AcGePoint3d(E.x, E.y + f * std::max(c[3], c[4]) + 5 * NoteTextHeight(g_DrawingParameters), E.z),
                      "立面", group);
    BottomElevationPoint = AcGePoint3d(E.x + f * Placement.CapOffsetX, E.y + f * (top(Placement.CapOffsetX) - c[3]), E.z);

    // A block's four vertices, or four times the end vertex when the block is absent.
    auto block = [&](double setback, double x1, double x2, double height, double base, AcGePoint3d end,
                     AcGePoint3d* out) {
        const auto profile = ShearBlockProfile(x1, x2, height, G, base);
        for (int i = 0; i < 4; ++i) out[i] = drawnPoint(setback >= 0 ? profile[i] : end);
    };
    AcGePoint3d main[14];
    block(c[10], xL + c[10] + c[8], xL + c[10], c[9], 0, AcGePoint3d(xL, top(xL), 0), main);
    main[4] = drawn(xL, top(xL));
    main[5] = drawn(xL, top(xL) - c[3] + c[6]);
    main[6] = drawn(xL + c[5], top(xL + c[5]) - c[3]);
    main[7] = drawn(xR - c[5], top(xR - c[5]) - c[3]);
    main[8] = drawn(xR, top(xR) - c[3] + c[6]);
    main[9] = drawn(xR, top(xR));
    block(c[11], xR - c[11], xR - c[11] - c[8], c[9], 0, AcGePoint3d(xR, top(xR), 0), main + 10);
    const double ledgeBase = -c[3] + c[4];
    AcGePoint3d ledge[12];
    ledge[0] = drawn(xR, top(xR));
    ledge[1] = drawn(xR, top(xR) + ledgeBase);
    block(c[15], xR - c[15], xR - c[15] - c[12], c[13], ledgeBase, AcGePoint3d(xR, top(xR) + ledgeBase, 0), ledge + 2);
    block(c[14], xL + c[14] + c[12], xL + c[14], c[13], ledgeBase, AcGePoint3d(xL, top(xL) + ledgeBase, 0),
          ledge + 6);
    ledge[10] = drawn(xL, top(xL) + ledgeBase);
    ledge[11] = drawn(xL, top(xL));

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(main, 14, group, w);
    AddPolylineRange(ledge, 12, group, w, 1);
    // The upper edge of the chamfers along the long faces.
    if (c[7] != 0) AddLinePolyline(drawn(xL, top(xL) - c[3] + c[6]), drawn(xR, top(xR) - c[3] + c[6]), group, w);

    if (!LayoutMode) {
        CString slope;
        slope.Format("%0.1lf%%", G);
        DrawCrossfallArrow(E, G, S, slope, group);
        ComputeLowerInterface();
        const CString text = DrawElevationTexts ? MarkText(1, ControlElevations[0], 0) : CString("H1");
        const double h = NoteTextHeight(Style);
        DrawMarkedPoint(E, text, AcGePoint3d(E.x + 0.5 * text.GetLength() * h, E.y + 2 * S, E.z), Style, group);
        DrawCapCentreLine(E, c[3], Style, group);
    }

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto text = [&](int i) { return DimensionText(c[i], Style); };
    auto P2 = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    const double left = E.x + f * xL, right = E.x + f * xR;
    if (!LayoutMode) {
        // Over the higher of the two blocks of the taller part.
        const double y0 = c[3] >= c[4] ? std::max(main[1].y, main[11].y) : std::max(ledge[3].y, ledge[7].y);
        dims.Horizontal(P2(left, y0), P2(right, y0), P2(left, y0 + 10 * S), text(0));
    }
    if (c[5] != 0) {
        const double y = E.y + f * (top(xL + c[5]) - c[3]);
        dims.Horizontal(P2(left, y - 5 * S), P2(left + f * c[5], y - 5 * S), P2(left, y - 2 * S), text(5));
    }
    const double bottomLeft = E.y + f * (top(xL) - c[3]);
    if (c[6] != 0)
        dims.Vertical(P2(left, bottomLeft + f * c[6]), P2(left, bottomLeft), P2(left - 5 * S, bottomLeft), text(6));
    dims.Vertical(P2(left - 5 * S, E.y + f * top(xL)), P2(left - 5 * S, bottomLeft), P2(left - 10 * S, bottomLeft),
                  text(3));
    const double bottomRight = E.y + f * (top(xR) - c[3]);
    dims.Vertical(P2(right + 8 * S, bottomRight + f * c[4]), P2(right + 8 * S, bottomRight),
                  P2(right + 5 * S, bottomRight), text(4));
}

void CPierCap3Drawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint, E = ElevationBasePoint;
    const double W = c[1] + c[2], S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawPartViewTitle(AcGePoint3d(E.x, E.y + std::max(c[3], c[4]) + 4 * NoteTextHeight(g_DrawingParameters), E.z), "侧面",
                      group);
    BottomSidePoint = AcGePoint3d(Q.x + Placement.CapOffsetY, Q.y - c[3], Q.z);
    auto at = [&](double x, double y) { return AcGePoint3d(Q.x + x, Q.y + y, Q.z); };

    ScopedCurrentLayer layer("桥梁");
    const AcGePoint3d outline[8] = {at(-W / 2, 0),           at(-W / 2, -c[3] + c[6]),  at(-W / 2 + c[7], -c[3]),
                                    at(W / 2 - c[7], -c[3]), at(W / 2, -c[3] + c[6]),   at(W / 2, -c[3] + c[4]),
                                    at(-W / 2 + c[1], -c[3] + c[4]), at(-W / 2 + c[1], 0)};
    AddClosedPolyline(outline, 8, group, w);
    // The end chamfer's edge seen from the side.
    if (c[5] > 0 && c[6] > 0) AddLinePolyline(at(-W / 2, -c[3] + c[6]), at(W / 2, -c[3] + c[6]), group, w);

    if (!DrawDimensions) return;
    ViewDimensions dims(Style, group);
    auto text = [&](int i) { return DimensionText(c[i], Style); };
    const double y0 = std::max(0.0, -c[3] + c[4]);
    dims.Horizontal(at(-W / 2, y0 + 4 * S), at(-W / 2 + c[1], y0 + 4 * S), at(-W / 2, y0 + 8 * S), text(1));
    dims.Horizontal(at(-W / 2 + c[1], y0 + 4 * S), at(W / 2, y0 + 4 * S), at(-W / 2, y0 + 8 * S), text(2));
    if (c[7] > 0 && c[6] > 0) {
        const double y = -c[3] - 8 * S;
        dims.Horizontal(at(-W / 2, y), at(-W / 2 + c[7], y), at(-W / 2, -c[3] - 5 * S), text(7));
        dims.Horizontal(at(W / 2 - c[7], y), at(W / 2, y), at(-W / 2, -c[3] - 5 * S), text(7));
    }
    if (c[3] > 0)
        dims.Vertical(at(-W / 2 - 5 * S, 0), at(-W / 2 - 5 * S, -c[3]), at(-W / 2 - 8 * S, 0), text(3));
    if (c[4] > 0)
        dims.Vertical(at(W / 2 + 14 * S, -c[3] + c[4]), at(W / 2 + 14 * S, -c[3]), at(W / 2 + 11 * S, -c[3]), text(4));
    if (c[6] > 0)
        dims.Vertical(at(W / 2 + 8 * S, -c[3] + c[6]), at(W / 2 + 8 * S, -c[3]), at(W / 2 + 5 * S, -c[3]), text(6));
}
