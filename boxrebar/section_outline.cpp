// The outline, the box faces and the cells of a box-girder cross-section for the rebar drawings.
//
// The cells are built from infinite lines: an inner top line runs parallel to the deck, tT below
// it; an inner bottom line parallel to the bottom, tB above it; an inner web face is the outer
// face moved w horizontally into the box. Corners are where two such lines cross.
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/view_points.h"
#include "draw/plane_geometry.h"

namespace {



// The line through p with the slope.
ViewLine Sloped(AcGePoint3d p, double slope) { return {p, XY(p.x + 1, p.y + slope)}; }
ViewLine Vertical(AcGePoint3d p) { return {p, XY(p.x, p.y + 1)}; }

// The crossing of two lines into *out; false for parallel lines (*out untouched).
bool Cross(const ViewLine& l, const ViewLine& m, AcGePoint3d* out) {
    AcGePoint3d p;
    if (!IntersectLines(l.a, l.b, m.a, m.b, &p)) return false;
    *out = XY(p.x, p.y);
    return true;
}

// The quantities of one section of the record, as the outline and the cells name them.
struct Q {
    double X, Y, H;
    double T, Bw, S, SW1, SW2, C1, C2, tT, tB, w, wc, h1, h2, h3, h4, sTL, sTR, sBL, sBR;
    int N;
    // The deck's underside at the cantilever root, h3 under the deck, at offset u from the centre.
    double RootY(double u) const { return Y + H + (u >= 0 ? u * sTR : u * sTL) - h3; }
};

Q QuantitiesOf(const BoxSectionRecord& r, int position, AcGePoint3d point) {
    const BoxSectionDims& s = r.Section[position < 0 ? -position : position];
    Q q;
    q.X = point.x;
    q.Y = point.y;
    q.H = position == 0 ? r.CenterHeight : position < 0 ? r.EndHeightL : r.EndHeightR;
    q.T = s.TopWidth, q.Bw = s.BottomWidth, q.S = s.BottomSpace, q.SW1 = s.SuspendWidth1, q.SW2 = s.SuspendWidth2;
    q.C1 = s.ConnectWidth1, q.C2 = s.ConnectWidth2, q.tT = s.TopDeckPly, q.tB = s.BottomDeckPly;
    q.w = s.WebPly, q.wc = s.CenterWebPly;
    q.h1 = s.SuspendHeight1, q.h2 = s.SuspendHeight2, q.h3 = s.SuspendHeight3, q.h4 = s.SuspendHeight4;
    q.sTL = s.TopLeftSlope, q.sTR = s.TopRightSlope, q.sBL = s.BottomLeftSlope, q.sBR = s.BottomRightSlope;
    q.N = r.BoxNumber;
    return q;
}

// The bottom of several boxes, from the outer corner of the rightmost box to that of the leftmost,
// each gap running up one web to the top slab at h3, along a haunch to h4, across the joint and
// down the next web.
BoxPointList MultiBoxBottom(const Q& q) {
    const double X = q.X, Y = q.Y, H = q.H, Bw = q.Bw, S = q.S, C1 = q.C1, C2 = q.C2;
    const double A = (q.N * Bw + (q.N - 1) * S) / 2, G = (S - 2 * C1 - C2) / 2;
    const int n = (q.N - 1) / 2;
    BoxPointList v;
    v.push_back(XY(X + A, Y + (A - Bw / 2) * q.sTR + (Bw / 2) * q.sBR));
    auto e = [&](int j) { return A - j * (S + Bw) - Bw; };
    for (int j = 0; j < n; ++j) {
        const double ej = e(j);
        v.push_back(XY(X + ej, Y + (ej + Bw / 2) * q.sTR - (Bw / 2) * q.sBR));
        v.push_back(XY(X + ej - G, Y + H + (ej - G) * q.sTR - q.h3));
        v.push_back(XY(X + ej - G - C1, Y + H + (ej - G - C1) * q.sTR - q.h4));
        v.push_back(XY(X + ej - G - C1 - C2, Y + H + (ej - G - C1 - C2) * q.sTR - q.h4));
        v.push_back(XY(X + ej - S + G, Y + H + (ej - S + G) * q.sTR - q.h3));
        v.push_back(XY(X + ej - S, Y + (ej - S - Bw / 2) * q.sTR + (Bw / 2) * q.sBR));
    }
    if (q.N % 2 == 0) {
        v.push_back(XY(X + S / 2, Y + ((S + Bw) / 2) * q.sTR - (Bw / 2) * q.sBR));
        v.push_back(XY(X + C2 / 2 + C1, Y + H + (C2 / 2 + C1) * q.sTR - q.h3));
        v.push_back(XY(X + C2 / 2, Y + H + (C2 / 2) * q.sTR - q.h4));
        v.push_back(XY(X - C2 / 2, Y + H - (C2 / 2) * q.sTL - q.h4));
        v.push_back(XY(X - C2 / 2 - C1, Y + H - (C2 / 2 + C1) * q.sTL - q.h3));
        v.push_back(XY(X - S / 2, Y - ((S + Bw) / 2) * q.sTL + (Bw / 2) * q.sBL));
    }
    for (int j = n - 1; j >= 0; --j) {
        const double ej = e(j);
        v.push_back(XY(X - (ej - S), Y - (ej - S - Bw / 2) * q.sTL - (Bw / 2) * q.sBL));
        v.push_back(XY(X - (ej - S + G), Y + H - (ej - S + G) * q.sTL - q.h3));
        v.push_back(XY(X - (ej - G - C1 - C2), Y + H - (ej - G - C1 - C2) * q.sTL - q.h4));
        v.push_back(XY(X - (ej - G - C1), Y + H - (ej - G - C1) * q.sTL - q.h4));
        v.push_back(XY(X - (ej - G), Y + H - (ej - G) * q.sTL - q.h3));
        v.push_back(XY(X - ej, Y - (ej + Bw / 2) * q.sTL + (Bw / 2) * q.sBL));
    }
    v.push_back(XY(X - A, Y - (A - Bw / 2) * q.sTL - (Bw / 2) * q.sBL));
    return v;
}

// The outline's vertices; the bottom vertices (from the right) into *bottom.
BoxPointList Outline(const Q& q, const CString& type, BoxPointList* bottom) {
    const double X = q.X, Y = q.Y, H = q.H, T = q.T, SW1 = q.SW1, SW2 = q.SW2;
    if (type == "单箱单室" || type == "单箱多室")
        *bottom = {XY(X + q.Bw / 2, Y + (q.Bw / 2) * q.sBR), XY(X - q.Bw / 2, Y - (q.Bw / 2) * q.sBL)};
    else if (type == "多箱单室")
        *bottom = MultiBoxBottom(q);
    BoxPointList v = {
        XY(X - T / 2, Y + H - (T / 2) * q.sTL),
        XY(X, Y + H),
        XY(X + T / 2, Y + H + (T / 2) * q.sTR),
        XY(X + T / 2, Y + H + (T / 2) * q.sTR - q.h1),
        XY(X + T / 2 - SW1, Y + H + (T / 2 - SW1) * q.sTR - q.h2),
        XY(X + T / 2 - SW1 - SW2, Y + H + (T / 2 - SW1 - SW2) * q.sTR - q.h3),
    };
    v.insert(v.end(), bottom->begin(), bottom->end());
    v.push_back(XY(X - T / 2 + SW1 + SW2, Y + H - (T / 2 - SW1 - SW2) * q.sTL - q.h3));
    v.push_back(XY(X - T / 2 + SW1, Y + H - (T / 2 - SW1) * q.sTL - q.h2));
    v.push_back(XY(X - T / 2, Y + H - (T / 2) * q.sTL - q.h1));
    v.push_back(v.front());
    return v;
}

// The boxes' faces from the outline: the bottom runs from the right, one corner of the outermost
// box, then six vertices per gap (a box's left corner and web top, the joint, the next box's right
// web top and corner), then the leftmost box's outer corner.
std::vector<SectionBoxFaces> BoxFaces(const BoxPointList& outline, const BoxPointList& bottom) {
    const int boxes = bottom.size() < 2 ? 0 : 1 + static_cast<int>(bottom.size() - 2) / 6;
    std::vector<SectionBoxFaces> faces(static_cast<std::size_t>(boxes));
    if (boxes == 0) return faces;
    faces.back().rightTop = outline[5];
    faces.back().rightBottom = bottom.front();
    for (int g = 0; g + 1 < boxes; ++g) {
        const int base = 1 + 6 * g;
        SectionBoxFaces& right = faces[static_cast<std::size_t>(boxes - 1 - g)];
        SectionBoxFaces& left = faces[static_cast<std::size_t>(boxes - 2 - g)];
        right.leftBottom = bottom[base];
        right.leftTop = bottom[base + 1];
        left.rightTop = bottom[base + 4];
        left.rightBottom = bottom[base + 5];
    }
    faces.front().leftBottom = bottom.back();
    faces.front().leftTop = outline[outline.size() - 4];
    return faces;
}

// The inner top lines of a single box: through the apex under the crown, with the deck's slopes.
ViewLine InnerTopLeft(const Q& q) { return {XY(q.X, q.Y + q.H - q.tT), XY(q.X - q.Bw / 2, q.Y + q.H - q.tT - (q.Bw / 2) * q.sTL)}; }
ViewLine InnerTopRight(const Q& q) {
    return {XY(q.X, q.Y + q.H - q.tT), XY(q.X + q.Bw / 2, q.Y + q.H - q.tT + (q.Bw / 2) * q.sTR)};
}

// A single box, or the centre box of an odd number of boxes (web run r from its foot to the top
// slab): type 5 with its apex under the crown.
bool CentreBoxCell(const Q& q, double r, SectionCell* cell) {
    const double X = q.X, Y = q.Y, H = q.H, Bw = q.Bw;
    const bool sameBottom = q.sBL == q.sBR;
    const double yL = sameBottom ? Y - (Bw / 2) * q.sBL : Y, yR = sameBottom ? Y + (Bw / 2) * q.sBR : Y;
    const ViewLine left = {XY(X - Bw / 2 + q.w, yL), XY(X - Bw / 2 - r + q.w, Y + H - (Bw / 2 + r) * q.sTL - q.h3)};
    const ViewLine right = {XY(X + Bw / 2 - q.w, yR), XY(X + Bw / 2 + r - q.w, Y + H + (Bw / 2 + r) * q.sTR - q.h3)};
    // Bottoms of different slopes meet under the centre: the cell takes a level bottom there.
    const ViewLine bottom = sameBottom ? ViewLine{XY(X, Y + q.tB), XY(X - Bw / 2, Y - (Bw / 2) * q.sBL + q.tB)}
                                   : Sloped(XY(X, Y + q.tB), 0);
    cell->type = 5;
    cell->corners[3] = XY(X, Y + H - q.tT);
    return Cross(left, bottom, &cell->corners[0]) && Cross(right, bottom, &cell->corners[1]) &&
           Cross(right, InnerTopRight(q), &cell->corners[2]) && Cross(left, InnerTopLeft(q), &cell->corners[4]);
}

// The side box k (from the centre out) on side s (-1 left, +1 right) of several boxes: type 4.
bool SideBoxCell(const Q& q, int k, int s, SectionCell* cell) {
    const double X = q.X, Y = q.Y, H = q.H, Bw = q.Bw;
    const double A = (q.N * Bw + (q.N - 1) * q.S) / 2, G = (q.S - 2 * q.C1 - q.C2) / 2;
    const int nh = q.N / 2;
    const double c = s * (q.S + Bw) * (q.N % 2 == 0 ? k + 0.5 : k + 1.0);
    const double TS = s < 0 ? q.sTL : q.sTR, BS = s < 0 ? q.sBL : q.sBR;
    const double Yc = Y + c * TS;
    const bool outermost = k == nh - 1;
    const double outerRun = q.T / 2 - q.SW1 - q.SW2 - A;
    const double rL = s < 0 && outermost ? outerRun : G, rR = s > 0 && outermost ? outerRun : G;
    const ViewLine left = {XY(X + c - Bw / 2 + q.w, Yc - (Bw / 2) * BS),
                       XY(X + c - Bw / 2 - rL + q.w, Yc + H - (Bw / 2 + rL) * TS - q.h3)};
    const ViewLine right = {XY(X + c + Bw / 2 - q.w, Yc + (Bw / 2) * BS),
                        XY(X + c + Bw / 2 + rR - q.w, Yc + H + (Bw / 2 + rR) * TS - q.h3)};
    const ViewLine bottom = Sloped(XY(X + c, Yc + q.tB), BS), top = Sloped(XY(X + c, Yc + H - q.tT), TS);
    cell->type = 4;
    return Cross(left, bottom, &cell->corners[0]) && Cross(right, bottom, &cell->corners[1]) &&
           Cross(right, top, &cell->corners[2]) && Cross(left, top, &cell->corners[3]);
}

// The N cells side by side in one box, from the left.
std::vector<SectionCell> MultiCellCells(const Q& q) {
    const double X = q.X, Y = q.Y, H = q.H, Bw = q.Bw, r = q.T / 2 - q.SW1 - q.SW2 - Bw / 2;
    const int N = q.N;
    std::vector<SectionCell> cells(static_cast<std::size_t>(N < 0 ? 0 : N));
    const ViewLine left = {XY(X - Bw / 2 + q.w, Y - (Bw / 2) * q.sBL),
                       XY(X - Bw / 2 - r + q.w, Y + H - (Bw / 2 + r) * q.sTL - q.h3)};
    const ViewLine right = {XY(X + Bw / 2 - q.w, Y + (Bw / 2) * q.sBL),
                        XY(X + Bw / 2 + r - q.w, Y + H + (Bw / 2 + r) * q.sTR - q.h3)};
    const ViewLine bottom = {XY(X, Y + q.tB), XY(X - Bw / 2, Y - (Bw / 2) * q.sBL + q.tB)};
    const AcGePoint3d Qa = XY(X, Y + H - q.tT);
    AcGePoint3d IBL, IBR, ITR, ITL;
    if (!Cross(left, bottom, &IBL) || !Cross(right, bottom, &IBR) || !Cross(right, InnerTopRight(q), &ITR) ||
        !Cross(left, InnerTopLeft(q), &ITL))
        return cells;  // no corner: every cell stays unbuilt
    const ViewLine topLeft = {Qa, ITL}, topRight = {Qa, ITR};
    const double webRun = q.wc * std::cos(std::atan(q.sBL));
    const double L = (Distance2d(IBL, IBR) - (N - 1) * webRun) / N;
    double beta = 0;
    AngleOfPoints(IBL, IBR, &beta);
    auto along = [](AcGePoint3d p, double angle, double d) {
        AcGePoint3d out;
        PolarPoint(p, angle, d, &out);
        return out;
    };
    for (int i = 0; i < N; ++i) {
        SectionCell& cell = cells[static_cast<std::size_t>(i)];
        AcGePoint3d* c = cell.corners;
        bool ok = true;
        if (i == 0) {
            c[0] = IBL;
            c[1] = along(IBL, beta, L);
            ok = Cross(Vertical(c[1]), topLeft, &c[2]);
            c[3] = ITL;
        } else if (i == N - 1) {
            c[0] = along(IBR, beta, -L);
            c[1] = IBR;
            c[2] = ITR;
            ok = Cross(Vertical(c[0]), topRight, &c[3]);
        } else if (N % 2 == 1 && i == N / 2) {
            const AcGePoint3d C = XY(X, Y + q.tB);
            double toLeft = 0;
            AngleOfPoints(C, IBL, &toLeft);
            c[0] = along(C, toLeft, L / 2);
            c[1] = along(C, toLeft, -L / 2);
            c[3] = Qa;
            ok = Cross(Vertical(c[1]), topRight, &c[2]) && Cross(Vertical(c[0]), topLeft, &c[4]);
            cell.type = 5;
        } else {
            c[0] = along(IBL, beta, i * (L + webRun));
            c[1] = along(c[0], beta, L);
            const ViewLine& top = i < N / 2 ? topLeft : topRight;
            ok = Cross(Vertical(c[1]), top, &c[2]) && Cross(Vertical(c[0]), top, &c[3]);
        }
        if (!ok) cell.type = 0;  // no outline is built for it
    }
    return cells;
}

}  // namespace

BoxSectionShape BuildBoxSectionShape(const BoxSectionRecord& record, int position, AcGePoint3d point) {
    const Q q = QuantitiesOf(record, position, point);
    const CString& type = record.TransectType;
    BoxSectionShape shape;
    BoxPointList bottom;
    shape.outline = Outline(q, type, &bottom);
    shape.boxes = BoxFaces(shape.outline, bottom);

    if (type == "单箱单室") {
        SectionCell cell;
        if (!CentreBoxCell(q, q.T / 2 - q.SW1 - q.SW2 - q.Bw / 2, &cell)) cell.type = 0;
        shape.cells.push_back(cell);
        shape.boxes.front().cell = 0;
    } else if (type == "多箱单室") {
        // Side boxes from the centre out, left before right, then an odd number's centre box.
        const int nh = q.N / 2;
        const double G = (q.S - 2 * q.C1 - q.C2) / 2;
        for (int k = 0; k < nh; ++k)
            for (int s : {-1, 1}) {
                SectionCell cell;
                if (!SideBoxCell(q, k, s, &cell)) cell.type = 0;
                const int box = s < 0 ? nh - 1 - k : (q.N % 2 == 0 ? nh + k : nh + 1 + k);
                if (box >= 0 && box < static_cast<int>(shape.boxes.size()))
                    shape.boxes[static_cast<std::size_t>(box)].cell = static_cast<int>(shape.cells.size());
                shape.cells.push_back(cell);
            }
        if (q.N % 2 == 1) {
            SectionCell cell;
            if (!CentreBoxCell(q, q.N == 1 ? q.T / 2 - q.SW1 - q.SW2 - q.Bw / 2 : G, &cell)) cell.type = 0;
            if (nh < static_cast<int>(shape.boxes.size()))
                shape.boxes[static_cast<std::size_t>(nh)].cell = static_cast<int>(shape.cells.size());
            shape.cells.push_back(cell);
        }
    } else if (type == "单箱多室") {
        shape.cells = MultiCellCells(q);
        if (!shape.boxes.empty() && !shape.cells.empty()) shape.boxes.front().cell = 0;
    }

    const BoxSectionDims& s = record.Section[position < 0 ? -position : position];
    for (SectionCell& cell : shape.cells)
        CBoxGirderRebarDrawer::BuildChamferedCellOutline(cell.corners, cell.type, s.CavityTopWidth,
                                                         s.CavityTopHeight, s.CavityBotWidth, s.CavityBotHeight,
                                                         cell.outline);
    return shape;
}

CellSides SidesOfCell(const SectionCell& cell) {
    const BoxPointList& o = cell.outline;
    CellSides sides;
    if (o.size() == 9) {
        sides = {o[7], o[6], o[2], o[3], o[4], o[5]};
    } else if (o.size() == 10) {
        sides = {o[8], o[7], o[3], o[4], o[5], o[6]};
    }
    return sides;
}
