// The box-girder elevation: the girder's spans side by side from the left, each with the soffit of
// its left end on one level (spans are not aligned at the deck), then the dimensions and title and,
// by mode, the elevation rebar (the slabs' transverse bar stakes left for the plans) or the tendon
// details. Here too the rules every girder kind shares: centre lines with their labels, groove
// labels, soffit arcs.
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/elevation_drawing.h"
#include "draw/annotation_text.h"
#include "draw/dimension_text_placement.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "boxrebar/view_points.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "project/drawing_parameters.h"

namespace {

struct CentreLineLabel {
    const char* text;
    double shoulder;  // in h
};
const CentreLineLabel kCentreLineLabels[] = {
    {"支承中心线", 7},  // Bearing
    {"墩中心线", 6},    // Pier
    {"对称中心线", 7},  // Symmetry
};

void RemarkText(const char* style, AcGePoint3d at, const char* text, const char* group) {
    AddText(at, text, style, group, -1, -1, -1, -1);
}


}  // namespace

void ElevationDrawing::Line(AcGePoint3d a, AcGePoint3d b) const { AddLinePolyline(a, b, group, -1); }

void ElevationDrawing::Polyline(const BoxPointList& points, bool closed) const {
    const int n = static_cast<int>(points.size());
    if (closed)
        AddClosedPolyline(points.data(), n, group, -1);
    else
        AddPolylineRange(points.data(), n, group, -1, 1);
}

double SoffitArcRadius(AcGePoint3d p, AcGePoint3d q) {
    const double c = p.distanceTo(q);
    const double sine = std::fabs(q.y - p.y) / c;
    return sine == 0 ? 0 : c / (2 * sine);
}

void ElevationDrawing::SoffitArc(AcGePoint3d p, AcGePoint3d q) const {
    const double radius = SoffitArcRadius(p, q);
    if (radius == 0)
        Line(p, q);
    else
        AddArcByChord(p, q, radius, -1, group, -1);
}

void ElevationDrawing::CentreLine(double x, double ys, double yt, CentreLineKind kind, bool leftward) {
    for (double drawn : centreLines)
        if (std::fabs(drawn - x) < 0.001) return;
    centreLines.push_back(x);
    const CentreLineLabel& label = kCentreLineLabels[static_cast<int>(kind)];
    const double s = leftward ? -1 : 1, w = label.shoulder * h, foot = ys - 20;
    SetCurrentLayer("点划线");
    Line(XY(x, foot), XY(x, yt + 20));
    SetCurrentLayer("附注");
    Polyline({XY(x, foot), XY(x + s * 4 * h, foot - 4 * h), XY(x + s * (4 * h + w), foot - 4 * h)}, false);
    RemarkText(remarkStyle, XY(x + s * (4 * h + w / 2), foot - 3 * h), label.text, group);
}

void ElevationDrawing::GrooveLabel(double xm, double yt, bool leftward) const {
    if (!(grooveWidth > 0.0001)) return;
    const double s = leftward ? -1 : 1, floor = yt - grooveDepth, yk = floor + 4 * h;
    SetCurrentLayer("附注");
    Polyline({XY(xm, floor), XY(xm + s * 4 * h, yk), XY(xm + s * 12 * h, yk)}, false);
    RemarkText(remarkStyle, XY(xm + s * 8 * h, yk + h), "伸缩缝预留槽", group);
    CString size;
    size.Format("%2.0f×%1.0f", grooveWidth, grooveDepth);
    RemarkText(remarkStyle, XY(xm + s * 8 * h, yk - h), size, group);
}

AcGePoint3d VerticalOnSoffitArc(double x, AcGePoint3d p, AcGePoint3d q) {
    const double radius = SoffitArcRadius(p, q);
    if (radius > 0) {
        const AcGePoint3d top = XY(x, std::max(p.y, q.y) + 10), bottom = XY(x, std::min(p.y, q.y) - 10);
        AcGePoint3d first(0, 0, -1), second(0, 0, -1);
        if (IntersectLineChordArc(top, bottom, p, q, radius, -1.0, -1, &first, &second)) {
            if (IsPointOnChordArc(p, q, radius, -1.0, -1, first)) return XY(first.x, first.y);
            if (IsPointOnChordArc(p, q, radius, -1.0, -1, second)) return XY(second.x, second.y);
        }
    }
    // No crossing within the arc: the horizontal stretch beside the end the vertical lies beyond.
    const bool beyondP = std::fabs(x - p.x) < std::fabs(x - q.x);
    return XY(x, beyondP ? p.y : q.y);
}

AcGePoint3d VerticalOnLine(double x, AcGePoint3d a, AcGePoint3d b, double y) {
    AcGePoint3d out;
    if (!IntersectLines(XY(x, 0), XY(x, 1), a, b, &out)) return XY(x, y);
    return XY(out.x, out.y);
}

int CBoxGirderRebarDrawer::DrawBoxElevationView(bool standalone, GirderSheetViews& views, BoxTendons* tendons) {
    ScopedCurrentLayer keepLayer;
    views.stakes = {};
    ElevationDrawing d;
    d.h = AnnotationTextHeight(Style);
    d.remarkStyle = Style.RemarkTextStyle;
    d.group.Format("Box_%d_%d_V", FirstSpan, LastSpan);
    EraseNamedGroup(d.group);
    AcGePoint3d base;
    GetPointOrOrigin(&base, "\n请定位箱梁立面图左下角点:", true);
    if (!standalone) base.y = views.bases.section.y;
    views.bases.elevation = base;
    d.By = base.y;
    d.grooveWidth = RebarTable.GrooveWidth;
    d.grooveDepth = RebarTable.GrooveDepth;
    double Bx = base.x;
    for (int s = FirstSpan; s <= LastSpan; ++s) {
        const CString type = ReadSpanStructureType(s);
        if (type.IsEmpty()) return 0;
        const std::size_t i = static_cast<std::size_t>(s - FirstSpan);
        if (i >= Spans.size()) return 0;
        const BoxSectionRecord r = Spans[i];
        if (type == "简支等截面箱梁桥")
            DrawConstantDepthSpan(d, r, Bx, false);
        else if (type == "简支变截面箱梁桥")
            DrawVariableDepthSpan(d, r, Bx, false);
        else if (type == "连续等截面箱梁桥")
            DrawConstantDepthSpan(d, r, Bx, true);
        else if (type == "连续变截面箱梁桥")
            DrawVariableDepthSpan(d, r, Bx, true);
        Bx += r.BoxLength;
    }
    // The tendon elevation draws the skewed end faces past its outline: its dimensions stand clear of them.
    BoxPointList faces;
    if (Mode == 4)
        for (const auto& [from, to] : SkewedEndFaceLines(Spans, base, AxisOffset)) faces.insert(faces.end(), {from, to});
    DrawElevationTitle(d.outlinePoints, d.cavityPoints, d.group, faces);
    switch (Mode) {
        case 1: views.stakes.top = DrawTopSlabElevationRebar(d.cornerPoints, views.marks, d.group); break;
        case 2: views.stakes.bottom = DrawBottomSlabElevationRebar(d.cornerPoints, views.marks, d.group); break;
        case 3: DrawWebElevationRebar(d.cornerPoints, views.lastSection, views.marks, d.group); break;
        case 4:
            if (tendons) DrawTendonElevationDetails(d.cornerPoints, base, *tendons, d.group);
            break;
        case 9:
            views.stakes.top = DrawTopSlabElevationRebar(d.cornerPoints, views.marks, d.group);
            views.stakes.bottom = DrawBottomSlabElevationRebar(d.cornerPoints, views.marks, d.group);
            DrawWebElevationRebar(d.cornerPoints, views.lastSection, views.marks, d.group);
            break;
        default: break;
    }
    // The outline's dimensions, the bars' marks and their spacing rows are each placed by their own
    // rule and crowd at the supports: the dimension texts that meet a mark or another text move
    // clear once everything is drawn.
    ClearGroupDimensionTexts(d.group);
    return 1;
}
