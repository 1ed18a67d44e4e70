// The finishing step of every box-girder rebar view: a ring of dimensions about its outline on layer
// 标注 and its title above it on layer 标题. h is the notes text height, the unit of every offset;
// each dimension shows its measured length.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/view_room.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "project/drawing_parameters.h"

namespace {

enum class Dim { Horizontal, Vertical, Aligned };

void Dimension(const char* style, Dim kind, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d line, const char* group) {
    DimensionBuilder b;
    b.SetAll(p1, p2, line, nullptr, style, group);
    if (kind == Dim::Horizontal) b.CreateHorizontal(1.0);
    else if (kind == Dim::Vertical) b.CreateVertical(1.0);
    else b.CreateAligned(1.0);
}

AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

// The frame about the view: left, right, top and bottom.
struct Frame {
    double xL, xR, yT, yB;
};

Frame ExtentOf(const BoxPointList& points) {
    Frame f{points[0].x, points[0].x, points[0].y, points[0].y};
    for (const AcGePoint3d& p : points) {
        f.xL = std::min(f.xL, p.x);
        f.xR = std::max(f.xR, p.x);
        f.yT = std::max(f.yT, p.y);
        f.yB = std::min(f.yB, p.y);
    }
    return f;
}

// Sorted by a coordinate, equal values keeping their order.
BoxPointList SortedBy(BoxPointList points, double AcGePoint3d::*coordinate) {
    std::stable_sort(points.begin(), points.end(),
                     [&](const AcGePoint3d& a, const AcGePoint3d& b) { return a.*coordinate < b.*coordinate; });
    return points;
}

void Title(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* group) {
    if (!title || !*title) return;
    ScopedCurrentLayer scope("标题");
    DrawViewTitle(style, at, title, group);
}

// Margins in h beyond a section's outline by the drawing's mode: sides, top, bottom.
struct SectionMargins {
    double side, top, bottom;
};
SectionMargins SectionMarginsOf(int mode) {
    switch (mode) {
        case 0: return {3, 3, 3};
        case 1: return {7, 7, 3};
        case 2: return {3, 3, 7.5};
        default: return {7, 7, 7};
    }
}

const char* ElevationTitleOf(int mode) {
    switch (mode) {
        case 1: return "顶板钢筋立面";
        case 2: return "底板钢筋立面";
        case 3: return "腹板钢筋立面";
        case 4: return "预应力钢筋立面";
        default: return "立面图";
    }
}

const char* PlanTitleOf(int mode, int layer) {
    switch (mode) {
        case 1: return layer == 0 ? "顶板上层钢筋平面" : layer == 1 ? "顶板下层钢筋平面" : "";
        case 2: return layer == 0 ? "底板下层钢筋平面" : layer == 1 ? "底板上层钢筋平面" : "";
        case 3: return "腹板钢筋平面";
        case 4: return "预应力钢筋平面";
        default: return "平面图";
    }
}

// The direction of a pair's offset away from the plan: a pair of equal points has none, a pair of
// equal x is taken as a quarter turn (its slope has no number).
bool PairDirection(AcGePoint3d s0, AcGePoint3d s1, bool firstList, double* direction) {
    const double dx = s1.x - s0.x, dy = s1.y - s0.y;
    if (dx == 0 && dy == 0) return false;
    const double a = dx == 0 ? kHalfPi : std::atan(dy / dx);
    if (a == 0) *direction = 0;
    else if ((a > 0) == firstList) *direction = a + kHalfPi;
    else *direction = a - kHalfPi;
    return true;
}

// One piece of a plan's width at its end: between two points, dimensioned out along dir.
struct WidthPiece {
    AcGePoint3d from, to;
    double dir;
};

// Where a dimension's text stands as drawn, and its text's rotation and base point.
bool DimensionText(AcDbObjectId id, TextBox* box, double* rotation = nullptr, AcGePoint3d* base = nullptr) {
    OpenedObject<AcDbDimension> d(id, AcDb::kForRead);
    if (!d) return false;
    for (const auto& e : d->buildGeometry())
        if (const auto* t = AcDbText::cast(e.get())) {
            AcDbExtents x;
            if (t->getGeomExtents(x) != Acad::eOk) return false;
            *box = {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y};
            if (rotation) *rotation = t->rotation();
            if (base) *base = t->alignmentPoint();
            return true;
        }
    return false;
}

// A plan's width at its end as a chain of aligned dimensions, their line 7 h out from the plan, or
// a height further out at a time (up to 20 h) where a text of the chain would stand on a text or a
// number circle of the view (the bars' marks are led out past the plan's ends); a piece shorter
// than its text writes it on the other side of the line where it would meet the text before it
// ("300" over "300" at a bottom slab's halves).
void DrawWidthChain(const std::vector<WidthPiece>& pieces, double h, const ViewRoom& room, const char* style,
                    const char* group) {
    auto draw = [&](double out, bool keep) {
        std::vector<AcDbObjectId> ids;
        std::vector<TextBox> boxes;
        bool clear = true;
        for (const WidthPiece& p : pieces) {
            AcGePoint3d a, b, line;
            PolarPoint(p.from, p.dir, 2 * h, &a);
            PolarPoint(p.to, p.dir, 2 * h, &b);
            PolarPoint(p.from, p.dir, out, &line);
            Dimension(style, Dim::Aligned, a, b, line, group);
            const AcDbObjectIdArray all = GroupEntityIds(group);
            if (all.isEmpty()) continue;
            const AcDbObjectId id = all[all.length() - 1];
            ids.push_back(id);
            TextBox box;
            double rotation = 0;
            AcGePoint3d base;
            if (!DimensionText(id, &box, &rotation, &base)) continue;
            if (!boxes.empty() && TextBoxesMeet(box, boxes.back(), 0)) {
                // Its text's base moved across the line: the gap on each side and the text's height.
                OpenedObject<AcDbDimension> d(id, AcDb::kForWrite);
                if (d) {
                    const db::DimVars v = d->vars();
                    const double scale = v.dimscale > 0 ? v.dimscale : 1.0;
                    const double across = 2 * v.dimgap * scale + v.dimtxt * scale;
                    d->setTextPosition(base + AcGeVector3d(std::sin(rotation), -std::cos(rotation), 0) * across);
                    d.close();
                    DimensionText(id, &box);
                }
            }
            boxes.push_back(box);
            clear = clear && std::none_of(room.boxes.begin(), room.boxes.end(),
                                          [&](const TextBox& o) { return TextBoxesMeet(box, o, 0); });
        }
        if (!clear && !keep)
            for (const AcDbObjectId& id : ids)
                if (OpenedObject<AcDbEntity> e(id, AcDb::kForWrite); e) e->erase();
        return clear;
    };
    for (int k = 7; k <= 20; ++k)
        if (draw(k * h, false)) return;
    draw(7 * h, true);
}

}  // namespace

CString BoxSectionName(int span, int position) {
    const char* title = position == 0 ? "第%d跨跨中横断面" : position == -1 ? "第%d跨左支点横断面"
                                       : position == 1 ? "第%d跨右支点横断面" : nullptr;
    CString text;
    if (title) text.Format(title, span);
    return text;
}

void CBoxGirderRebarDrawer::DrawSectionTitle(BoxSectionRecord record, int span, int position,
                                             const SectionFaces& section, const char* group) {
    const BoxPointList& p = section.outline;
    const int n = static_cast<int>(p.size());
    if (n < 12) return;
    ScopedCurrentLayer scope("标注");
    const double h = AnnotationTextHeight(Style);
    const SectionMargins m = SectionMarginsOf(Mode);
    Frame f = ExtentOf(p);
    f.xL -= m.side * h;
    f.xR += m.side * h;
    f.yT += m.top * h;
    f.yB -= m.bottom * h;
    const int i = position == 0 ? 0 : 1;
    const BoxSectionDims& s = record.Section[i];
    const double H = position == -1 ? record.EndHeightL : position == 1 ? record.EndHeightR : record.CenterHeight;
    auto Mid = [](AcGePoint3d a, AcGePoint3d b) { return Pt((a.x + b.x) / 2, (a.y + b.y) / 2); };
    auto Up = [](AcGePoint3d a, double d) { return Pt(a.x, a.y + d); };
    const AcGePoint3d topLeft = Pt(f.xL, f.yT), topRight = Pt(f.xR, f.yT);
    const AcGePoint3d bottomLeft = Pt(f.xL, f.yB), bottomRight = Pt(f.xR, f.yB);
    const double top = f.yT - 2 * h, bottom = f.yB + 2 * h;

    // A cantilever's depths where they stand apart: an outer part of no width puts its end's depth at
    // the tip (the tip's own depth is then no edge of the outline), an inner part of none its end's at
    // the root, where the root's depth is dimensioned.
    const bool tip = s.SuspendWidth1 > 0, outerEnd = s.SuspendWidth2 > 0;
    // The girder's depth on a line of its own: two text heights left of the middle, or the nearest
    // such line no cantilever's depth is dimensioned on (a root there once had its depth over it).
    std::vector<double> depthLines = {p[4].x, p[5].x, p[n - 3].x, p[n - 4].x};
    for (int k = 0; k < (n - 12) / 6; ++k)
        for (int j = 8; j <= 11; ++j) depthLines.push_back(p[j + 6 * k].x);
    auto freeLine = [&](double middle) {
        for (const double step : {2.0, 3.0, 1.0, 4.0}) {
            const double x = middle - step * h;
            if (std::none_of(depthLines.begin(), depthLines.end(), [&](double at) { return std::fabs(at - x) < 0.01; }))
                return x;
        }
        return middle - 2 * h;
    };
    const AcGePoint3d B = Mid(p[6], p[7]);
    Dimension(Style.DimTextStyle, Dim::Vertical, B, Up(B, H), Pt(freeLine(B.x), B.y), group);
    if (tip)
        Dimension(Style.DimTextStyle, Dim::Vertical, Pt(f.xL + 2 * h, p[n - 1].y), Pt(f.xL + 2 * h, p[n - 2].y), topLeft,
                  group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[0].x, top), Pt(p[1].x, top), topLeft, group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[1].x, top), Pt(p[2].x, top), topLeft, group);
    if (tip)
        Dimension(Style.DimTextStyle, Dim::Vertical, Pt(f.xR - 2 * h, p[2].y), Pt(f.xR - 2 * h, p[3].y), topRight, group);
    if (outerEnd) Dimension(Style.DimTextStyle, Dim::Vertical, p[4], Up(p[4], s.SuspendHeight2), p[4], group);
    Dimension(Style.DimTextStyle, Dim::Vertical, p[5], Up(p[5], s.SuspendHeight3), p[5], group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[3].x, bottom), Pt(p[4].x, bottom), bottomRight, group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[4].x, bottom), Pt(p[5].x, bottom), bottomRight, group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[6].x, bottom), Pt(p[7].x, bottom), bottomRight, group);
    if (outerEnd) Dimension(Style.DimTextStyle, Dim::Vertical, p[n - 3], Up(p[n - 3], s.SuspendHeight2), p[n - 3], group);
    Dimension(Style.DimTextStyle, Dim::Vertical, p[n - 4], Up(p[n - 4], s.SuspendHeight3), p[n - 4], group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[n - 2].x, bottom), Pt(p[n - 3].x, bottom), bottomLeft, group);
    Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[n - 3].x, bottom), Pt(p[n - 4].x, bottom), bottomLeft, group);
    // Sloping outer webs: the run of each slope, from its root to the bottom's corner, so that the
    // bottom row adds up to the deck.
    if (std::fabs(p[5].x - p[6].x) > 0.05)
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[6].x, bottom), Pt(p[5].x, bottom), bottomRight, group);
    if (std::fabs(p[n - 4].x - p[n - 5].x) > 0.05)
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(p[n - 4].x, bottom), Pt(p[n - 5].x, bottom), bottomLeft, group);

    // Each further box of a section of several boxes adds its six points.
    for (int k = 0; k < (n - 12) / 6; ++k) {
        auto q = [&](int j) { return p[j + 6 * k]; };
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(q(7).x, bottom), Pt(q(12).x, bottom), bottomRight, group);
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(q(12).x, bottom), Pt(q(13).x, bottom), bottomRight, group);
        Dimension(Style.DimTextStyle, Dim::Vertical, q(8), Up(q(8), s.SuspendHeight3), q(8), group);
        Dimension(Style.DimTextStyle, Dim::Vertical, q(9), Up(q(9), s.SuspendHeight4), q(9), group);
        Dimension(Style.DimTextStyle, Dim::Vertical, q(10), Up(q(10), s.SuspendHeight4), q(10), group);
        Dimension(Style.DimTextStyle, Dim::Vertical, q(11), Up(q(11), s.SuspendHeight3), q(11), group);
        const AcGePoint3d line = Pt(f.xR, bottom);
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(q(8).x, bottom), Pt(q(9).x, bottom), line, group);
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(q(9).x, bottom), Pt(q(10).x, bottom), line, group);
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(q(10).x, bottom), Pt(q(11).x, bottom), line, group);
        const AcGePoint3d C = Mid(q(12), q(13));
        Dimension(Style.DimTextStyle, Dim::Vertical, C, Up(C, H), Pt(freeLine(C.x), C.y), group);
    }

    const CString text = BoxSectionName(span, position);
    if (text.IsEmpty()) return;
    const double hT = TextStyleHeightOrDefault(Style.TitleTextStyle);
    Title(Style, Pt((f.xL + f.xR) / 2, f.yT + 3 * hT), text, group);
}

void CBoxGirderRebarDrawer::DrawElevationTitle(const BoxPointList& outer, const BoxPointList& inner, const char* group,
                                               const BoxPointList& beyond) {
    if (outer.empty()) return;
    ScopedCurrentLayer scope("标注");
    const double h = AnnotationTextHeight(Style);
    Frame f = ExtentOf(outer);
    for (const AcGePoint3d& p : beyond) f.xL = std::min(f.xL, p.x), f.xR = std::max(f.xR, p.x);
    f.xL -= 2.5 * h;
    f.xR += 2.5 * h;
    f.yT += 6.5 * h;
    f.yB -= 6.5 * h;
    switch (Mode) {
        case 0: f.yT -= 4 * h; f.yB += 4 * h; break;
        case 1: f.yB += 2 * h; break;
        case 2: f.yT -= 2 * h; break;
        case 3: f.xL -= 3.5 * h; f.xR += 3.5 * h; f.yB += 4 * h; break;
        default: break;
    }
    BoxPointList all = outer;
    all.insert(all.end(), inner.begin(), inner.end());

    const BoxPointList xs = SortedBy(all, &AcGePoint3d::x);
    for (size_t j = 0; j + 1 < xs.size(); ++j)
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(xs[j].x, f.yT - 2 * h), Pt(xs[j + 1].x, f.yT - 2 * h), Pt(f.xL, f.yT), group);
    // The chain of span lengths along the bottom, then the girder's whole length under it.
    const double y0 = f.yB + 2 * h;
    AcGePoint3d P = Pt(xs.front().x, y0);
    for (size_t s = 0; s + 1 < Spans.size(); ++s) {
        const AcGePoint3d Q = Pt(P.x + Spans[s].BoxLength, y0);
        Dimension(Style.DimTextStyle, Dim::Horizontal, P, Q, Pt(f.xL, f.yB), group);
        P = Q;
    }
    Dimension(Style.DimTextStyle, Dim::Horizontal, P, Pt(xs.back().x, y0), Pt(f.xL, f.yB), group);
    if (Spans.size() > 1)
        Dimension(Style.DimTextStyle, Dim::Horizontal, Pt(xs.front().x, y0), Pt(xs.back().x, y0), Pt(f.xL, f.yB - 2 * h), group);

    const BoxPointList ys = SortedBy(all, &AcGePoint3d::y);
    for (size_t j = 0; j + 1 < ys.size(); ++j)
        Dimension(Style.DimTextStyle, Dim::Vertical, Pt(f.xL + 2 * h, ys[j].y), Pt(f.xL + 2 * h, ys[j + 1].y), Pt(f.xL, f.yT), group);
    Dimension(Style.DimTextStyle, Dim::Vertical, Pt(f.xR - 2 * h, ys.front().y), Pt(f.xR - 2 * h, ys.back().y), Pt(f.xR, f.yT), group);

    const double hT = TextStyleHeightOrDefault(Style.TitleTextStyle);
    Title(Style, Pt((f.xL + f.xR) / 2, f.yT + 3 * hT), ElevationTitleOf(Mode), group);
}

void CBoxGirderRebarDrawer::DrawPlanTitle(AcDbPolyline* designLine, const BoxPointList& firstPoints,
                                          const BoxPointList& secondPoints, int layer, const char* group, int withTitle) {
    ScopedCurrentLayer scope("标注");
    const double h = AnnotationTextHeight(Style);
    // The first list is dimensioned on its side of smaller x, the second on its side of larger x.
    const ViewRoom room = ReadViewRoom(group);
    for (int list = 0; list < 2; ++list) {
        const BoxPointList& points = list == 0 ? firstPoints : secondPoints;
        if (points.size() < 2) continue;
        const BoxPointList S = SortedBy(points, &AcGePoint3d::y);
        std::vector<WidthPiece> pieces;
        for (size_t j = 0; j + 1 < S.size(); ++j) {
            double dir = 0;
            if (PairDirection(S[j], S[j + 1], list == 0, &dir)) pieces.push_back({S[j], S[j + 1], dir});
        }
        DrawWidthChain(pieces, h, room, Style.DimTextStyle, group);
    }
    if (!designLine || designLine->numVerts() == 0) return;

    {
        // The design line's label near its end.
        ScopedCurrentLayer remarks("附注");
        const double hR = TextStyleHeightOrDefault(Style.RemarkTextStyle);
        AcGePoint3d D;
        designLine->getPointAt(9 * designLine->numVerts() / 10, D);
        D.z = 0;
        const AcGePoint3d mark[3] = {D, Pt(D.x + 2 * hR, D.y + 2 * hR), Pt(D.x + 5 * hR, D.y + 2 * hR)};
        AddPolylineRange(mark, 3, group, 0, 1);
        AddText(Pt(D.x + 3.5 * hR, D.y + 3 * hR), "设计线", Style.RemarkTextStyle, group, -1, -1, -1, -1);
    }
    if (!withTitle) return;
    AcGePoint3d L, R, T;
    designLine->getPointAt(0, L);
    R = T = L;
    for (unsigned v = 1; v < designLine->numVerts(); ++v) {
        AcGePoint3d q;
        designLine->getPointAt(v, q);
        if (q.x < L.x) L = q;
        if (q.x > R.x) R = q;
        if (q.y > T.y) T = q;
    }
    const double hT = TextStyleHeightOrDefault(Style.TitleTextStyle);
    const double slope = R.x == L.x ? kHalfPi : std::atan((R.y - L.y) / (R.x - L.x));
    const double across = Spans.empty() ? 0 : Spans.front().Section[0].TopWidth / 2 - AxisOffset;
    AcGePoint3d at;
    PolarPoint(Pt((L.x + R.x) / 2, T.y + 3 * hT), slope + kHalfPi, across, &at);
    Title(Style, at, PlanTitleOf(Mode, layer), group);
}
