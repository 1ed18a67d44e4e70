// The webs' bars in the girder's elevation: the welded skeleton, the stirrups of every span zone by
// zone (the end diaphragm, the end zone, the mid-span zone from both sides) with their leaders and
// spacing chain, the side bars along the whole girder, and the skeleton details below the
// elevation (web_skeleton_elevation.cpp draws the skeleton itself).
//
// Stirrups within the groove's width of a girder end stand under the groove ("999" at the start,
// "998" at the end); the full-height stirrups are not records of their own (the plans count them).
// Which end of a span is an outer end (at an abutment) follows from the span's place in the girder.
#include <algorithm>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/dimension_rows.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/view_title.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"

namespace {

// A construction line, never in the drawing: the leaders are guided to it.
struct GuideLine {
    explicit GuideLine(AcGePoint3d a, AcGePoint3d b) : line(2) {
        line.addVertexAt(0, AcGePoint2d(a.x, a.y));
        line.addVertexAt(1, AcGePoint2d(b.x, b.y));
    }
    AcDbPolyline line;
};

}  // namespace

ElevationCorners CornersOfPoints(const BoxPointList& points) {
    ElevationCorners c;
    if (points.empty()) return c;
    c.UL = c.UR = c.LR = c.LL = points.front();
    for (const AcGePoint3d& p : points) {
        if (p.x <= c.UL.x && p.y >= c.UL.y) c.UL = p;
        if (p.x >= c.UR.x && p.y >= c.UR.y) c.UR = p;
        if (p.x >= c.LR.x && p.y <= c.LR.y) c.LR = p;
        if (p.x <= c.LL.x && p.y <= c.LL.y) c.LL = p;
    }
    return c;
}

void CBoxGirderRebarDrawer::DrawWebElevationRebar(const BoxPointList& outline, const SectionFaces& section,
                                                  DrawnMarks& drawnMarks, const char* group) {
    const std::size_t n = Spans.size();
    if (n == 0 || outline.size() != 4 * n || section.boxes.empty() || !WebLayoutUsable(RebarTable)) return;
    SetCurrentLayer("钢筋");
    const BoxRebarTable& t = RebarTable;
    const ElevationCorners k = CornersOfPoints(outline);
    const double D0 = k.UL.y - k.LL.y, h = AnnotationTextHeight(Style);
    DrawWebElevationDetail(outline, group, 0, 0, drawnMarks);

    const double dTop = BarOuterDiameter(t.TopUpperLongMainKind, static_cast<double>(t.TopUpperLongMainDia));
    const double dBot = BarOuterDiameter(t.BottomLowerLongMainKind, static_cast<double>(t.BottomLowerLongMainDia));
    const double dSt = BarOuterDiameter(t.WebStirrupKind, static_cast<double>(t.WebStirrupDia));
    const double cb = t.BottomLowerCover, ct = t.TopUpperCover, gw = t.GrooveWidth, gd = t.GrooveDepth;
    // The leader lines: a third and two thirds of the depth down.
    const double y1 = k.UL.y - D0 / 3, y2 = k.UL.y - 2 * D0 / 3;

    std::vector<SpanStirrupPoints> marks(n);
    std::vector<AcGePoint3d> A, G;  // the regular stirrups' leader points, the groove stirrups'
    bool registered999 = false, registered998 = false;
    const GuideLine leftGuide(AcGePoint3d(k.UL.x - 2 * h, k.UL.y, 0), AcGePoint3d(k.UL.x - 2 * h, k.LL.y, 0));
    const GuideLine rightGuide(AcGePoint3d(k.UR.x + 2 * h, k.UL.y, 0), AcGePoint3d(k.UR.x + 2 * h, k.LR.y, 0));
    for (std::size_t i = 0; i < n; ++i) {
        const BoxSectionRecord& r = Spans[i];
        const double x0 = outline[4 * i + 1].x, x1 = outline[4 * i].x;
        const double bottom = outline[4 * i + 1].y, top = outline[4 * i + 2].y;
        const double yb = bottom + cb - (dSt + dBot) / 2, ytFull = top - ct + (dSt + dTop) / 2,
                     ytShort = top - gd - cb + (dSt + dBot) / 2;
        const bool first = i == 0, last = i + 1 == n;
        SpanStirrupPoints& m = marks[i];
        // One stirrup; its crossing with the leader line at y, when it reaches it.
        auto stirrup = [&](double x, bool underGroove) {
            const double yt = underGroove ? ytShort : ytFull;
            return std::pair(AddLinePolyline(AcGePoint3d(x, yb, 0), AcGePoint3d(x, yt, 0), group, dSt), yt);
        };
        auto reaches = [&](double yt, double y) { return yb <= y && y <= yt; };
        auto regularPoint = [&](double x, double yt) {
            if (A.size() < 35 && reaches(yt, y1)) A.push_back(AcGePoint3d(x, y1, 0));
        };
        auto groovePoint = [&](double x, double yt, AcDbObjectId id, const char* mark, bool& registered) {
            if (!registered) {
                RegisterRebarPolyline(mark, t.WebStirrupDia, t.WebStirrupKind, -1, -1, 0, id, true, false);
                registered = true;
            }
            if (reaches(yt, y2)) G.push_back(AcGePoint3d(x, y2, 0));
        };

        // The left diaphragm zone.
        const double d = t.WebStirrupSpacingDiaphragm, e = t.WebStirrupSpacingEnd, q = t.WebStirrupSpacingMid;
        int count = static_cast<int>((r.DiaphragmWidthL - (first ? cb : 0)) / d + 1);
        double xl = x0 + (first ? cb : 0) - d;
        std::vector<double> zone;
        for (int j = 0; j < count; ++j) {
            const double x = x0 + j * d + (first ? cb : 0);
            const bool underGroove = first && !(x - x0 > gw);
            const auto [id, yt] = stirrup(x, underGroove);
            if (first && underGroove) groovePoint(x, yt, id, "999", registered999);
            else if (first) regularPoint(x, yt);
            zone.push_back(x);
            xl = x;
        }
        if (!G.empty()) DrawRebarLeader("999", G, &leftGuide.line, drawnMarks, group);
        G.clear();
        if (zone.size() > 1) m.leftDiaphragmFirst = zone.front(), m.leftDiaphragmLast = zone.back();
        // The left end zone.
        count = first ? t.WebStirrupCountEndSpanOuter : last ? t.WebStirrupCountEndSpanInner : t.WebStirrupCountMidSpanEnd;
        zone.clear();
        for (int j = 0; j < count; ++j) {
            xl += e;
            const auto [id, yt] = stirrup(xl, false);
            if (first) regularPoint(xl, yt);
            zone.push_back(xl);
        }
        if (!zone.empty()) m.leftEndLast = zone.back();
        if (!A.empty()) DrawRebarLeader("2a", A, &leftGuide.line, drawnMarks, group);
        A.clear();
        // The right diaphragm zone: at the girder's end from the cover, else from one spacing
        // inside the joint, whose stirrup the next span draws.
        double xr = last ? x1 - cb + d : x1;
        zone.clear();
        if (last) {
            count = static_cast<int>((r.DiaphragmWidthR - cb) / d + 1);
            for (int j = 0; j < count; ++j) {
                const double x = x1 - cb - j * d;
                const bool underGroove = !(x1 - x > gw);
                const auto [id, yt] = stirrup(x, underGroove);
                if (underGroove) groovePoint(x, yt, id, "998", registered998);
                zone.push_back(x);
                xr = x;
            }
        } else {
            count = static_cast<int>(r.DiaphragmWidthR / d);
            for (int j = 0; j < count; ++j) {
                const double x = x1 - (j + 1) * d;
                stirrup(x, false);
                zone.push_back(x);
                xr = x;
            }
        }
        if (!G.empty()) DrawRebarLeader("998", G, &rightGuide.line, drawnMarks, group);
        G.clear();
        if (zone.size() > 1) m.rightDiaphragmFirst = zone.front(), m.rightDiaphragmLast = zone.back();
        // The right end zone.
        count = last ? t.WebStirrupCountEndSpanOuter : first ? t.WebStirrupCountEndSpanInner : t.WebStirrupCountMidSpanEnd;
        zone.clear();
        for (int j = 0; j < count; ++j) {
            xr -= e;
            stirrup(xr, false);
            zone.push_back(xr);
        }
        if (!zone.empty()) m.rightEndLast = zone.back();
        // The mid-span zone, filled from both sides; a gap of two to three spacings takes one
        // stirrup in its middle.
        while (xr - xl >= 3 * q) {
            xl += q;
            stirrup(xl, false);
            xr -= q;
            stirrup(xr, false);
        }
        m.midLeft = xl, m.midRight = xr;
        if (xr - xl >= 2 * q && xr - xl < 3 * q) stirrup((xl + xr) / 2, false);
    }

    // The side bars along the whole girder, from the first span's cantilever tip up.
    const SectionBoxFaces& face = section.boxes.front();
    const double dSide = BarOuterDiameter(t.WebSideDistKind, static_cast<double>(t.WebSideDistDia));
    const double c = (dSide + dBot) / 2, xs = k.LL.x + cb - c, xe = k.LR.x - cb + c;
    const double h1 = Spans.front().Section[0].SuspendHeight1;
    const int m = static_cast<int>((face.leftTop.y - face.leftBottom.y - h1) / t.WebSideDistSpacing + 1);
    const double xv = k.UL.x + Spans.front().BoxLength / 2;
    std::vector<AcGePoint3d> S;
    for (int j = 0; j < m; ++j) {
        const double y = k.LL.y + h1 + j * t.WebSideDistSpacing;
        const AcDbObjectId id = AddLinePolyline(AcGePoint3d(xs, y, 0), AcGePoint3d(xe, y, 0), group, dSide);
        RegisterRebarPolyline("4ta", t.WebSideDistDia, t.WebSideDistKind, -1, -1, 0, id, true, false);
        if (y >= k.LL.y && y <= k.UL.y) S.push_back(AcGePoint3d(xv, y, 0));
    }
    if (m > 0) UpdateRebarCount("4ta", m, 0);
    const GuideLine above(AcGePoint3d(k.UL.x, k.UL.y + 2 * h, 0), AcGePoint3d(k.UL.x + 1000, k.UL.y + 2 * h, 0));
    if (!S.empty()) DrawRebarLeader("4a", S, &above.line, drawnMarks, group);

    DrawWebElevationDims(marks, outline, group);
    DrawSkeletonDetailViews(outline, section, drawnMarks, group);
}

void CBoxGirderRebarDrawer::DrawWebElevationDims(const std::vector<SpanStirrupPoints>& spans,
                                                 const BoxPointList& outline, const char* group) {
    ScopedCurrentLayer keep("标注");
    if (outline.empty()) return;
    const double h = AnnotationTextHeight(Style);
    double minX = outline[0].x, maxX = minX, maxY = outline[0].y;
    for (const AcGePoint3d& p : outline) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    DimensionRow row(Style, maxY + 2.5 * h, AcGePoint3d(minX - 5.5 * h, maxY + 4.5 * h, 0), Style.DimTextStyle,
                     group);
    const double d = RebarTable.WebStirrupSpacingDiaphragm, e = RebarTable.WebStirrupSpacingEnd,
                 q = RebarTable.WebStirrupSpacingMid;
    double at = minX;
    bool started = false;
    // One dimension from the current point to x: the spaces at the spacing, or the text given.
    auto to = [&](const std::optional<double>& x, double spacing, const char* text = nullptr) {
        if (!x) return;
        if (!started) {
            row.Add(at, *x, nullptr);
        } else if (text) {
            row.Add(at, *x, text);
        } else {
            CString chain;
            chain.Format("%d×%3.1f", static_cast<int>((*x - at) / spacing), spacing);
            row.Add(at, *x, chain);
        }
        started = true;
        at = *x;
    };
    // A zone whose points are missing (a diaphragm zone of one stirrup, an end zone of none) is
    // left out of the chain.
    // From the girder's end to its first stirrup; at a joint the first dimension spans both
    // diaphragm zones.
    if (!spans.empty()) to(spans.front().leftDiaphragmFirst, d);
    for (const SpanStirrupPoints& s : spans) {
        to(s.leftDiaphragmLast, d);
        to(s.leftEndLast, e);
        to(s.midLeft, q);
        if (s.midRight && started) {
            const double g = *s.midRight - at;
            CString gap;
            if (g < 2 * q) gap.Format("%3.1f", g);
            else gap.Format("2×%3.1f", g / 2);
            to(s.midRight, q, gap);
        }
        to(s.rightEndLast, q);
        to(s.rightDiaphragmLast, e);
    }
    if (!spans.empty()) to(spans.back().rightDiaphragmFirst, d);
    row.Add(at, maxX, nullptr);
}
