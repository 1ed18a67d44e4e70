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
#include "project/read_report.h"
#include "substructure/caps/cap_end_dimensions.h"
#include "substructure/caps/cap_support.h"
#include "substructure/caps/pier_cap3_shape.h"
#include "substructure/member_rows.h"
#include "substructure/view_support.h"

CPierCap3Drawer::CPierCap3Drawer(int pierNumber, const PierPlacement& placement)
    : CBentCapDrawer(pierNumber, placement) {}

int CPierCap3Drawer::ReadData(CDaoDatabase* db) {
    CapGradient = Placement.Gradient;
    PierCap3Row row;
    if (const RowRead read = ReadFirstRow(db, row, MemberRowOf(PierCap3Row::kTable, PierNumber)); !read) {
        if (!SaidBadValue(read)) ShowMissingCapRow(PierNumber);
        return 0;
    }
    ReadCapRow(row, static_cast<PierCap3Values&>(*this));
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
    ReadCapRecord(record, static_cast<PierCap3Values&>(*this));
}

CapInterface* CPierCap3Drawer::GetLowerInterface(CapInterface* out, int* pierOut) {
    WriteCapRecord(static_cast<const PierCap3Values&>(*this), out);
    if (pierOut) *pierOut = PierNumber;
    return out;
}

void CPierCap3Drawer::DrawPlan(double, double rotation, const char* group) {
    const AcGePoint3d P = PlanBasePoint;
    const double W = c[1] + c[2], A = CapSkewAngle, sA = 1 / std::sin(A);
    const double S = Style.SymbolScale, w = Style.ThickLineWidth;
    const double ys = (c[2] - c[1]) / 2;  // the step between the high part and the ledge
    auto at = [&](double dx, double dy) { return AcGePoint3d(P.x + dx, P.y + dy, P.z); };
    auto shifted = [](AcGePoint3d p, double dx, double dy) { return AcGePoint3d(p.x + dx, p.y + dy, p.z); };
    BottomPlanPoint = at(Placement.CapOffsetX, Placement.CapOffsetY);

    PierCap3Plan shape = PierCap3PlanAt(*this, P);
    if (LayoutMode) {
        auto turn = [&](AcGePoint3d& p) { p = RotatedAbout(p, rotation, P); };
        for (AcGePoint3d& p : shape.outline) turn(p);
        for (AcGePoint3d& p : shape.step) turn(p);
        for (AcGePoint3d& p : shape.soffit) turn(p);
        for (PierCap3Plan::BlockLine& b : shape.blockLines) {
            turn(b.from);
            turn(b.to);
        }
        turn(BottomPlanPoint);
    }
    const auto &Q = shape.outline, &R = shape.soffit;
    const auto& step = shape.step;
    const auto& blocks = shape.blockLines;

    const char* visible = LayoutMode ? "虚线" : "桥梁";
    ScopedCurrentLayer layer(visible);
    AddClosedPolyline(Q.data(), 4, group, w);
    if (c[1] != 0 && c[2] != 0) AddLinePolyline(step[0], step[1], group, w);
    if (c[6] > 0) {
        SetCurrentLayer("虚线");
        // The cap's length decides, as for the type-1 cap.
        if (c[0] > 0 && c[7] > 0) {
            AddClosedPolyline(R.data(), 4, group, w);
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
    for (const PierCap3Plan::BlockLine& b : blocks) AddLinePolyline(b.from, b.to, group, w);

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

    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + f * std::max(c[3], c[4]) + 5 * NoteTextHeight(Style), E.z),
                      "立面", group);
    BottomElevationPoint = AcGePoint3d(E.x + f * Placement.CapOffsetX, E.y + f * (top(Placement.CapOffsetX) - c[3]), E.z);

    const PierCap3Elevation shape = PierCap3ElevationAt(*this, E, f);
    const auto& main = shape.high;
    const auto& ledge = shape.ledge;

    ScopedCurrentLayer layer("桥梁");
    AddClosedPolyline(main.data(), 14, group, w);
    AddPolylineRange(ledge.data(), 12, group, w, 1);
    // The upper edge of the chamfers along the long faces.
    if (c[7] != 0) AddLinePolyline(drawn(xL, top(xL) - c[3] + c[6]), drawn(xR, top(xR) - c[3] + c[6]), group, w);

    if (!LayoutMode) {
        CString slope;
        slope.Format("%0.1lf%%", G);
        DrawCrossfallArrow(Style, E, G, S, slope, group);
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
    // The end's dimensions from the outline's own corners: the chamfer's and the cap's heights left of
    // it, the ledge's right of it, the chamfer's length under the right end.
    using Kind = CapEndDimension::Kind;
    std::vector<CapEndDimension> end;
    if (c[5] != 0) end.push_back({Kind::LengthUnder, main[7], main[8], text(5)});
    if (c[6] != 0) end.push_back({Kind::LeftHeight, main[5], main[6], text(6)});
    end.push_back({Kind::LeftHeight, main[4], main[6], text(3)});
    end.push_back({Kind::RightHeight, ledge[1], main[7], text(4)});
    DrawCapEndDimensions(end, left, right, Style, group);
}

void CPierCap3Drawer::DrawSide(double, double, double, const char* group) {
    const AcGePoint3d Q = SideBasePoint, E = ElevationBasePoint;
    const double W = c[1] + c[2], S = Style.SymbolScale, w = Style.ThickLineWidth;
    DrawPartViewTitle(Style, AcGePoint3d(E.x, E.y + std::max(c[3], c[4]) + 4 * NoteTextHeight(Style), E.z), "侧面",
                      group);
    BottomSidePoint = AcGePoint3d(Q.x + Placement.CapOffsetY, Q.y - c[3], Q.z);
    auto at = [&](double x, double y) { return AcGePoint3d(Q.x + x, Q.y + y, Q.z); };

    ScopedCurrentLayer layer("桥梁");
    const auto outline = PierCap3SideAt(*this, Q).section;
    AddClosedPolyline(outline.data(), 8, group, w);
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
