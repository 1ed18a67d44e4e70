/*
 * Reduces a text to a centre, an angle in radians and two half sizes, then tests such rectangles
 * against each other and against segments. Once measured, a rectangle no longer needs the open
 * text, so a caller can try shifted places with Moved before touching the drawing. All of it works
 * in the xy plane, and z is set to 0.
 */
#include "draw/text_rectangle.h"

#include <algorithm>
#include <cmath>

#include "platform/db/text.h"
#include "platform/ge/extents.h"

std::optional<TextRectangle> TextRectangleOf(AcDbText& text) {
    const double angle = text.rotation();
    // Extents are square to the axes, so they give the text's own width and height only while it
    // is level. The angle is put back before the result is tested, so a failed measure leaves the
    // text turned as it was.
    text.setRotation(0);
    AcDbExtents x;
    const bool ok = text.getGeomExtents(x) == Acad::eOk;
    text.setRotation(angle);
    if (!ok) return std::nullopt;
    // The level box's middle turned with the text about its alignment point.
    const AcGePoint3d p = text.alignmentPoint();
    const double dx = (x.minPoint().x + x.maxPoint().x) / 2 - p.x, dy = (x.minPoint().y + x.maxPoint().y) / 2 - p.y;
    const double c = std::cos(angle), s = std::sin(angle);
    return TextRectangle{AcGePoint3d(p.x + dx * c - dy * s, p.y + dx * s + dy * c, 0), angle,
                         (x.maxPoint().x - x.minPoint().x) / 2, (x.maxPoint().y - x.minPoint().y) / 2};
}

TextRectangle Moved(const TextRectangle& r, double dx, double dy) {
    TextRectangle m = r;
    m.centre = AcGePoint3d(r.centre.x + dx, r.centre.y + dy, 0);
    return m;
}

bool TextRectanglesMeet(const TextRectangle& p, const TextRectangle& q, double margin) {
    for (const TextRectangle* box : {&p, &q})
        for (double axis : {box->angle, box->angle + M_PI / 2}) {
            // Each side direction of both boxes is tried as a separating axis. For level boxes
            // with half widths 10 and 5 and a margin of 1, centres 16 apart in x already count as
            // clear.
            const double ux = std::cos(axis), uy = std::sin(axis);
            auto reach = [&](const TextRectangle& r) {
                return std::fabs(r.halfWidth * (std::cos(r.angle) * ux + std::sin(r.angle) * uy)) +
                       std::fabs(r.halfHeight * (-std::sin(r.angle) * ux + std::cos(r.angle) * uy));
            };
            const double apart = std::fabs((q.centre.x - p.centre.x) * ux + (q.centre.y - p.centre.y) * uy);
            if (apart >= reach(p) + reach(q) + margin) return false;
        }
    return true;
}

bool SegmentMeetsTextRectangle(AcGePoint3d a, AcGePoint3d b, const TextRectangle& r, double margin, double* entry) {
    // In the rectangle's own frame, clipped to it (Liang–Barsky).
    const double c = std::cos(r.angle), s = std::sin(r.angle);
    auto local = [&](AcGePoint3d p) {
        const double dx = p.x - r.centre.x, dy = p.y - r.centre.y;
        return AcGePoint3d(dx * c + dy * s, -dx * s + dy * c, 0);
    };
    const AcGePoint3d p = local(a), q = local(b);
    const double w = r.halfWidth + margin, h = r.halfHeight + margin;
    double t0 = 0, t1 = 1;
    const double dx = q.x - p.x, dy = q.y - p.y;
    // The part of the segment inside is kept as t0 to t1. From x = -20 to 20 against w = 10, the
    // left side raises t0 to -10 / -40 = 0.25 and the right one lowers t1 to 30 / 40 = 0.75.
    const double side[4] = {-dx, dx, -dy, dy};
    const double room[4] = {p.x + w, w - p.x, p.y + h, h - p.y};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this side, where dividing would fail: the segment is wholly within it or
        // wholly beyond.
        if (side[k] == 0) {
            if (room[k] < 0) return false;
            continue;
        }
        const double t = room[k] / side[k];
        if (side[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The fraction is 0 when a itself already lies inside.
    if (entry) *entry = t0;
    return true;
}
