// The readable-angle rules compare against the shortened π and its fractions (platform/ge/short_pi.h):
// with them a vertical arrow or cut keeps or loses its quarter turn exactly as the drawings expect,
// and a cut at exactly 45° or 135° falls on the side it has always fallen on.
#include "drafting/annotation_symbols.h"

#include <cmath>
#include <cstring>
#include "draw/annotation_text.h"
#include "drafting/polygon_trim.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "platform/db/leader.h"
#include "platform/ge/short_pi.h"
#include "project/drawing_parameters.h"

namespace {

constexpr const char* kAnnotationLayer = "注释";

AcGePoint3d Flat(AcGePoint3d p) { return AcGePoint3d(p.x, p.y, 0); }

size_t Bytes(const char* text) { return text ? std::strlen(text) : 0; }

}  // namespace

SymbolDirection DirectionOf(AcGePoint3d P1, AcGePoint3d P2) {
    double dx = P2.x - P1.x, dy = P2.y - P1.y;
    double a = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx);
    double c = std::cos(a), s = std::sin(a);
    return {a, AcGeVector3d(c, s, 0), AcGeVector3d(-s, c, 0), AcGePoint3d((P1.x + P2.x) / 2, (P1.y + P2.y) / 2, 0)};
}

double ReadableArrowAngle(double a) {
    double r = a;
    if (ge::kHalfPiShort <= r && r <= ge::kThreeHalfPiShort) r -= ge::kPiShort;
    if (-ge::kThreeHalfPiShort <= r && r <= -ge::kHalfPiShort) r += ge::kPiShort;
    return r;
}

double SectionLabelAngle(double a) {
    if (a < 0) return a + ge::kHalfPiShort;
    if (a < ge::kQuarterPiShort) return a;
    if (a < ge::kThreeQuarterPiShort) return a - ge::kHalfPiShort;
    return a - ge::kPiShort;
}

AcDbObjectId DrawNumberCircle(const DrawingParameters& style, AcGePoint3d centre, const char* text, const char* group,
                              const char* layer) {
    ScopedCurrentLayer scope(layer);
    double h = AnnotationTextHeight(style);
    AddRebarDot(centre, h, group, -1);
    return AddText(centre, text ? text : "", AnnotationTextStyle(style), group, -1, -1, -1, -1);
}

AcDbObjectId DrawLengthLabel(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, CString text,
                             const char* group, int trim) {
    if (text.IsEmpty()) text.Format("%.1lf", Distance2d(P1, P2));
    SymbolDirection d = DirectionOf(P1, P2);
    ScopedCurrentLayer scope(kAnnotationLayer);
    double h = AnnotationTextHeight(style);
    AcGePoint3d T = d.M + h * d.n;
    // The box the text will stand in: half a text height a byte along the line, 1.6 heights across.
    if (trim != 0) TrimInsideRectangle(T, 0.5 * text.GetLength() * h, 1.6 * h, d.a);
    return AddText(T, text, AnnotationTextStyle(style), group, h, d.a, -1, -1);
}

void AddLeader(AcGePoint3d A, AcGePoint3d B, const char* group) {
    // A leader without length has no direction for its arrowhead.
    if (A.x == B.x && A.y == B.y) return;
    auto* leader = new AcDbLeader;
    leader->setToStraightLeader();
    leader->enableArrowHead();
    leader->appendVertex(A);
    leader->appendVertex(B);
    AcDbObjectId id;
    AppendToModelSpace(id, leader);
    if (group) AddToNamedGroup(id, group);
}

void DrawArrowText(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* text,
                   const char* group) {
    ScopedCurrentLayer scope(kAnnotationLayer);
    AddLeader(P2, P1, group);
    if (Bytes(text) == 0) return;
    SymbolDirection d = DirectionOf(P1, P2);
    double h = AnnotationTextHeight(style);
    double r = ReadableArrowAngle(d.a);
    AcGePoint3d T = d.M + h * AcGeVector3d(-std::sin(r), std::cos(r), 0);
    AddText(T, text, AnnotationTextStyle(style), group, h, r, -1, -1);
}

namespace {

// The elevation mark with its level line and text running right (toward +1) or left (-1).
void DrawElevationMarkToward(const DrawingParameters& style, AcGePoint3d P, const char* text, const char* group,
                             double toward) {
    ScopedCurrentLayer scope(kAnnotationLayer);
    double L = static_cast<double>(Bytes(text));
    double h = AnnotationTextHeight(style);
    double S = style.SymbolScale;
    const AcGePoint3d triangle[3] = {{P.x + S, P.y + 2 * S, 0}, Flat(P), {P.x - S, P.y + 2 * S, 0}};
    AddClosedPolyline(triangle, 3, group, -1);
    const AcGePoint3d level[2] = {{P.x - toward * S, P.y, 0}, {P.x + toward * (S + 0.5 * L * h), P.y, 0}};
    AddPolylineRange(level, 2, group, -1, 1);
    if (L > 0)
        AddText(AcGePoint3d(P.x + toward * (S + 0.25 * L * h), P.y + h, 0), text, AnnotationTextStyle(style), group,
                -1, -1, -1, -1);
}

}  // namespace

void DrawElevationMark(const DrawingParameters& style, AcGePoint3d P, const char* text, const char* group) {
    DrawElevationMarkToward(style, P, text, group, 1.0);
}

void DrawElevationMarkToLeft(const DrawingParameters& style, AcGePoint3d P, const char* text, const char* group) {
    DrawElevationMarkToward(style, P, text, group, -1.0);
}

void DrawBreakLine(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* group) {
    ScopedCurrentLayer scope(kAnnotationLayer);
    double S = style.SymbolScale;
    SymbolDirection d = DirectionOf(P1, P2);
    AcGePoint3d Q1 = d.M - S * d.u, Q2 = d.M + S * d.u;
    const AcGePoint3d pts[6] = {P1, Q1, Q1 + 2 * S * d.n, Q2 - 2 * S * d.n, Q2, P2};
    AddPolylineRange(pts, 6, group, -1, 1);
}

void DrawDoubleBreakLine(const DrawingParameters& /*style*/, AcGePoint3d P1, AcGePoint3d P2, const char* group) {
    ScopedCurrentLayer scope(kAnnotationLayer);
    double R = P1.distanceTo(P2) / 2;
    if (!(R > 0)) return;
    AcGePoint3d M((P1.x + P2.x) / 2, (P1.y + P2.y) / 2, 0);
    // Each chord is R long, so each arc spans 60°; the two between M and P2 close into a lens.
    AddArcByChord(P1, M, R, 1, group, -1);
    AddArcByChord(M, P2, R, 1, group, -1);
    AddArcByChord(P2, M, R, 1, group, -1);
}

void DrawSectionMark(const DrawingParameters& style, AcGePoint3d P1, AcGePoint3d P2, const char* text,
                     const char* group) {
    ScopedCurrentLayer scope(kAnnotationLayer);
    SymbolDirection d = DirectionOf(P1, P2);
    double h = AnnotationTextHeight(style);
    double t = style.ThinLineWidth;
    AcGePoint3d E1 = Flat(P1) + 2 * h * d.u, E2 = Flat(P2) - 2 * h * d.u;
    AddLinePolyline(P1, E1, group, t);
    AddLinePolyline(E2, P2, group, t);
    AcGePoint3d T1((P1.x + E1.x) / 2, (P1.y + E1.y) / 2, 0), T2((E2.x + P2.x) / 2, (E2.y + P2.y) / 2, 0);
    double r = SectionLabelAngle(d.a);
    const char* label = text ? text : "";
    AddText(T1 + h * d.n, label, AnnotationTextStyle(style), group, h, r, -1, -1);
    AddText(T2 + h * d.n, label, AnnotationTextStyle(style), group, h, r, -1, -1);
}
