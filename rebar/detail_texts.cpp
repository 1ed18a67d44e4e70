// Hooks, labels and segment lengths of rebar details.
#include "rebar/detail_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/polyline_points.h"
#include "draw/rebar_store.h"
#include "draw/ring_shape.h"
#include "draw/text_rectangle.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/matrix.h"
#include "rebar/bar_marks.h"
#include "project/drawing_parameters.h"

namespace {

constexpr int kByLayer = 256;

// The unit vector of the angle.
AcGeVector3d Direction(double angle) { return AcGeVector3d(std::cos(angle), std::sin(angle), 0); }

// The current colour is BYLAYER again at the end of the scope, on every way out; made with a colour,
// that colour is current for the scope.
class ScopedColor {
public:
    ScopedColor() = default;
    explicit ScopedColor(int color) { SetCurrentColor(color); }
    ~ScopedColor() { SetCurrentColor(kByLayer); }
    ScopedColor(const ScopedColor&) = delete;
    ScopedColor& operator=(const ScopedColor&) = delete;
};

// What a detail's lengths keep clear of: the texts and circles its group holds (its label, the
// lengths written before) and its lines (the bar, its hooks, the label's leader).
struct DetailRoom {
    std::vector<TextRectangle> texts;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
};

DetailRoom ReadDetailRoom(const char* group) {
    DetailRoom room;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        // Read: the bar's shape is open for read while its lengths are written.
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (!e || e->isErased()) continue;
        AcGePoint3d centre;
        double radius = 0;
        if (AcDbText::cast(e.get())) {
            e.close();
            // Open for write: measured level.
            OpenedObject<AcDbText> t(ids[i], AcDb::kForWrite);
            if (!t) continue;
            if (const std::optional<TextRectangle> r = TextRectangleOf(*t.get())) room.texts.push_back(*r);
        } else if (const auto* c = AcDbCircle::cast(e.get())) {
            room.texts.push_back({c->center(), 0, c->radius(), c->radius()});
        } else if (const auto* p = AcDbPolyline::cast(e.get()); p && RingShape(*p, &centre, &radius)) {
            room.texts.push_back({centre, 0, radius, radius});
        } else if (p) {
            const AcGePoint3dArray v = PolylineVertices(p);
            for (int k = 0; k + 1 < v.length(); ++k) room.lines.push_back({v[k], v[k + 1]});
        }
    }
    return room;
}

// The length text of a segment, rotated to read along it, beside it on the left: half a symbol
// plus h off the segment. A short segment beside a long one (a hook's leg, a bent bar's end, a
// stirrup's two legs) puts its text where another's stands, or beyond another segment of the bar
// (a stirrup's right leg's length left of its left leg): the text then goes to the other side of
// its segment, else a height further out on the left, then on the right, twice; a place is taken
// where the text meets none of the detail's texts, circles and lines and no line runs between it
// and its segment's middle. A text longer than the room those places leave (a range along a short
// leg, by the bar's mark) is then slid along its segment by half its width, then by a height more,
// either way, at the same three distances, and last set three and four heights further out; where
// no place is found at all, it stays on the left.
void SegmentText(AcGePoint3d a, AcGePoint3d b, const std::string& text, double angle, const char* group,
                 const DrawingParameters& parameters, DetailRoom& room) {
    const double h = DetailTextHeight(parameters), d0 = 0.5 * parameters.SymbolScale + h;
    AcGePoint3d mid, at;
    MidPoint(&mid, a, b);
    PolarPoint(mid, angle + kHalfPi, d0, &at);
    const AcDbObjectId id = AddText(at, text.c_str(), g_RebarDrawDefaults.DetailTextStyle, group, -1, angle, -1, -1);
    OpenedObject<AcDbText> t(id, AcDb::kForWrite);
    if (!t) return;
    const std::optional<TextRectangle> first = TextRectangleOf(*t.get());
    if (!first) return;
    const AcGeVector3d normal(-std::sin(angle), std::cos(angle), 0), along(std::cos(angle), std::sin(angle), 0);
    auto place = [&](double d, double side, double slide) {
        const AcGeVector3d shift = normal * (side * d - d0) + along * slide;
        const TextRectangle r = Moved(*first, shift.x, shift.y);
        if (std::any_of(room.texts.begin(), room.texts.end(),
                        [&](const TextRectangle& o) { return TextRectanglesMeet(r, o, 0.1 * h); }))
            return false;
        // The text's own segment passes through the middle: it touches the way out there, on either
        // side, and is not crossed (its side of the middle, by a rounding, had been).
        if (std::any_of(room.lines.begin(), room.lines.end(), [&](const auto& l) {
                return SegmentMeetsTextRectangle(l.first, l.second, r, 0) ||
                       (DistanceToSegment(mid, l.first, l.second) > 1e-6 * h &&
                        SegmentsCross(mid, r.centre, l.first, l.second));
            }))
            return false;
        t->transformBy(AcGeMatrix3d::translation(shift));
        room.texts.push_back(r);
        return true;
    };
    for (double d : {d0, d0 + h, d0 + 2 * h})
        for (double side : {1.0, -1.0})
            if (place(d, side, 0)) return;
    const double w = first->halfWidth;
    for (double slide : {w, -w, w + h, -w - h})
        for (double d : {d0, d0 + h, d0 + 2 * h})
            for (double side : {1.0, -1.0})
                if (place(d, side, slide)) return;
    for (double d : {d0 + 3 * h, d0 + 4 * h})
        for (double side : {1.0, -1.0})
            if (place(d, side, 0)) return;
    room.texts.push_back(*first);
}

}  // namespace

double DetailTextHeight(const DrawingParameters& parameters) {
    double h = 0;
    if (GetTextStyleHeight(g_RebarDrawDefaults.DetailTextStyle, &h) && h > 0) return h;
    return AnnotationTextHeight(parameters);
}

std::string SegmentLengthText(double length) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1lf", length);
    std::string s = text;
    const size_t cut = s.find(".0");
    return cut == std::string::npos ? s : s.substr(0, cut);
}

void DrawRebarDetailShape(int diameter, int hookCode, AcGePoint3d end, AcGePoint3d next, AcGePoint3d inside,
                          const char* group, double width) {
    const double d = diameter;
    if (hookCode == 3) {
        // The ring's overlap: centred on the ring (end and next are the ends of its diameter), an arc
        // of length d at radius ring + 0.1 d, wherever the ring lies.
        AcGePoint3d c;
        MidPoint(&c, end, next);
        const double rho = std::fabs((end.x - next.x) / 2) + 0.1 * d;
        const double theta = 0.5 * d / rho;
        AddArcThroughThreePoints(AcGePoint3d(c.x + rho * std::cos(theta), end.y + rho * std::sin(theta), 0),
                                 AcGePoint3d(c.x + rho, end.y, 0),
                                 AcGePoint3d(c.x + rho * std::cos(theta), end.y - rho * std::sin(theta), 0), group, width);
        return;
    }
    if (hookCode < kHook90 || hookCode > kHook180) return;
    AcGeVector3d t = end - next;
    t.normalize();
    AcGePoint3d foot;
    PerpendicularFoot(end, next, inside, &foot);
    AcGeVector3d in = inside - foot;
    in.normalize();
    const AcGeVector3d out = -in;
    if (hookCode == kHook90) {
        const double L = 0.3 * d;
        const AcGePoint3d A = end + in * L, B = A + t * L, C = B + in * L;
        const AcGePoint3d M = A + (t + out) * (L / std::sqrt(2.0));
        AddArcThroughThreePoints(end, M, B, group, width);
        AddLinePolyline(B, C, group, width);
        return;
    }
    const double r = 0.175 * d;
    const AcGePoint3d A = end + in * r, B = A + t * r;
    if (hookCode == kHook135) {
        const double s = std::sin(M_PI / 4);
        const AcGePoint3d D = end + t * (r * s) + in * ((1 + s) * r);
        const AcGePoint3d G = end - t * (0.125 * s * d) + in * (0.3 * s * d + (1 + s) * r);
        AddArcThroughThreePoints(end, B, D, group, width);
        AddLinePolyline(D, G, group, width);
        return;
    }
    const AcGePoint3d C = A + in * r, D = C - t * (0.3 * d);
    AddArcThroughThreePoints(end, B, C, group, width);
    AddLinePolyline(C, D, group, width);
}

void DrawRebarDetailLabel(const DrawingParameters& parameters, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3,
                          const RebarBar& bar, const char* group) {
    const double d = Distance2d(p2, p3);
    double a = 0;
    AngleOfPoints(p2, p3, &a);
    // The shoulder turned to the nearest axis: 0 and π read horizontally, π/2 and 3π/2 vertically.
    double snapped = 0;
    if (a <= kPi / 4 || a >= 7 * kPi / 4) snapped = 0;
    else if (a < 3 * kPi / 4) snapped = kHalfPi;
    else if (a <= 5 * kPi / 4) snapped = kPi;
    else snapped = 3 * kHalfPi;
    const bool vertical = snapped == kHalfPi || snapped == 3 * kHalfPi;
    PolarPoint(p2, snapped, d, &p3);

    ScopedCurrentLayer layer("注释");
    ScopedColor color;
    AddLinePolyline(p1, p2, group, -1);
    AddLinePolyline(p2, p3, group, -1);

    const double h = DetailTextHeight(parameters);
    const char* style = g_RebarDrawDefaults.DetailTextStyle;
    AcGePoint3d mid;
    MidPoint(&mid, p2, p3);
    mid.z = 0;
    const AcGeVector3d across = vertical ? AcGeVector3d(-0.75 * h, 0, 0) : AcGeVector3d(0, 0.75 * h, 0);
    const double rotation = vertical ? kHalfPi : -1;
    char upper[64], lower[64];
    std::snprintf(upper, sizeof upper, "%ld%c%d", bar.count, RebarMarkChar(RebarMarkKindOf(bar.grade)), bar.diameter);
    std::snprintf(lower, sizeof lower, LengthVaries(bar) ? "平均%.1lf" : "%.1lf", bar.lengths[0]);
    AddText(mid + across, upper, style, group, -1, rotation, -1, -1);
    AddText(mid - across, lower, style, group, -1, rotation, -1, -1);

    const double radius = g_ChineseTextWidthFactor * h;
    const AcGePoint3d centre = p3 + Direction(snapped) * radius;
    AddRebarDot(centre, radius, group, -1);
    AddText(centre, bar.number.c_str(), style, group, -1, rotation, -1, -1);
    WriteDetailTextPosition(bar.number.c_str(), p1, p2, p3);
}

void DrawRebarSegmentLengths(const DrawingParameters& parameters, const AcGePoint3d* points, int count,
                             const char* group) {
    ScopedCurrentLayer layer("钢筋");
    ScopedColor color(g_RebarDrawDefaults.DetailTextColor);
    DetailRoom room = ReadDetailRoom(group);
    for (int i = 0; i + 1 < count; ++i) {
        double a = 0;
        AngleOfPoints(points[i], points[i + 1], &a);
        if (a > kPi) a -= kPi;
        else if (std::fabs(a - kPi) < 0.01) a = 0;
        SegmentText(points[i], points[i + 1], SegmentLengthText(Distance2d(points[i], points[i + 1])), a, group,
                    parameters, room);
    }
}

void DrawVariableRebarLengths(const DrawingParameters& parameters, const AcDbPolyline* shape, const char* group,
                              const AcDbPolyline* outlineB, const AcDbPolyline* outlineC) {
    if (!shape) return;
    const unsigned n = shape->numVerts();
    if ((outlineB && outlineB->numVerts() != n) || (outlineC && outlineC->numVerts() != n)) return;
    const AcGePoint3dArray a = PolylineVertices(shape);
    const AcGePoint3dArray b = outlineB ? PolylineVertices(outlineB) : AcGePoint3dArray();
    const AcGePoint3dArray c = outlineC ? PolylineVertices(outlineC) : AcGePoint3dArray();
    ScopedCurrentLayer layer("注释");
    ScopedColor color;
    DetailRoom room = ReadDetailRoom(group);
    for (unsigned i = 0; i + 1 < n; ++i) {
        if (shape->getBulgeAt(i) != 0) continue;
        const double la = Distance2d(a[i], a[i + 1]);
        std::string text = SegmentLengthText(la);
        if (outlineB && outlineC) {
            // The segment's lengths on the longest and the shortest bar, where they differ as printed
            // (the shape may be one of those bars'); a few hundredths round either way are one length.
            const double lb = Distance2d(b[i], b[i + 1]), lc = Distance2d(c[i], c[i + 1]);
            if (std::fabs(lb - lc) >= 0.05 && SegmentLengthText(lb) != SegmentLengthText(lc))
                text = SegmentLengthText(lc) + "～" + SegmentLengthText(lb);
        }
        double angle = 0;
        AngleOfPoints(a[i], a[i + 1], &angle);
        if (angle > kHalfPi && angle < 3 * kHalfPi) angle += kPi;
        if (angle >= kTwoPi) angle -= kTwoPi;
        if (std::fabs(angle - kPi) < 0.01) angle = 0;
        if (std::fabs(angle - 3 * kHalfPi) < 0.01) angle = kHalfPi;
        SegmentText(a[i], a[i + 1], text, angle, group, parameters, room);
    }
}
