#include "draw/view_magnification.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw/dimension_text_placement.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/ring_shape.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/matrix.h"

namespace {

// The layers of what a view writes: dimensions, notes and marks, titles, remarks.
bool IsWritingLayer(const std::string& layer) {
    return layer == "标注" || layer == "注释" || layer == "标题" || layer == "附注";
}

// Along one axis: within [low, high] a coordinate grows about the base, beyond it keeps its distance
// from the nearer edge.
struct Stretch {
    double low = 0, high = 0, base = 0, m = 1;
    double operator()(double v) const {
        if (v < low) return v + (base + m * (low - base) - low);
        if (v > high) return v + (base + m * (high - base) - high);
        return base + m * (v - base);
    }
};

// Something written that moves as one: a text, a number circle or a block reference, with its extent
// and how far it moves.
struct Mark {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool circle = false;
    AcGePoint3d centre;
    double radius = 0;
    AcGeVector3d shift;
};

// How far a point lies from a mark: from a circle's rim, or outside a text's extent.
double DistanceTo(const Mark& mark, const AcGePoint3d& p) {
    if (mark.circle) return std::fabs((p - mark.centre).length() - mark.radius);
    const double dx = std::max({mark.left - p.x, 0.0, p.x - mark.right});
    const double dy = std::max({mark.bottom - p.y, 0.0, p.y - mark.top});
    return std::hypot(dx, dy);
}

}  // namespace

void MagnifyViewGeometry(const char* group, const AcGePoint3d& base, double m, double textHeight) {
    if (!(m > 1.0 + 1e-9)) return;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    // The member's extent, from what the view draws of it.
    double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        AcDbExtents x;
        if (!e || IsWritingLayer(e->layer()) || AcDbBlockReference::cast(e.get()) || e->getGeomExtents(x) != Acad::eOk)
            continue;
        minX = std::min(minX, x.minPoint().x), minY = std::min(minY, x.minPoint().y);
        maxX = std::max(maxX, x.maxPoint().x), maxY = std::max(maxY, x.maxPoint().y);
    }
    if (minX > maxX) return;
    const Stretch alongX{minX, maxX, base.x, m}, alongY{minY, maxY, base.y, m};
    const auto map = [&](const AcGePoint3d& p) { return AcGePoint3d(alongX(p.x), alongY(p.y), p.z); };
    const auto grow = [&](const AcGePoint3d& p) { return base + (p - base) * m; };

    // What the view writes, and the lines of its writing with their points.
    std::vector<Mark> marks;
    std::vector<AcDbObjectId> markIds;
    struct WritingLine {
        AcDbObjectId id;
        std::vector<AcGePoint3d> points;
        bool wholeWithText = false;  // a title's underline or a label's frame
    };
    std::vector<WritingLine> lines;
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (!e || !(IsWritingLayer(e->layer()) || AcDbBlockReference::cast(e.get()))) continue;
        const auto* pl = AcDbPolyline::cast(e.get());
        const bool ring = pl && RingShape(*pl);
        AcDbExtents x;
        if (AcDbBlockReference::cast(e.get()) || AcDbText::cast(e.get()) || AcDbMText::cast(e.get()) ||
            AcDbCircle::cast(e.get()) || ring) {
            if (e->getGeomExtents(x) != Acad::eOk) continue;
            Mark k;
            k.left = x.minPoint().x, k.bottom = x.minPoint().y, k.right = x.maxPoint().x, k.top = x.maxPoint().y;
            k.centre = AcGePoint3d((k.left + k.right) / 2, (k.bottom + k.top) / 2, 0);
            if (const auto* c = AcDbCircle::cast(e.get())) {
                k.circle = true, k.centre = c->center(), k.radius = c->radius();
            } else if (ring) {
                k.circle = RingShape(*pl, &k.centre, &k.radius);
            }
            marks.push_back(k);
            markIds.push_back(ids[i]);
            continue;
        }
        WritingLine line{ids[i], {}, e->layer() == "标题"};
        if (pl) {
            line.points.resize(pl->numVerts());
            for (unsigned k = 0; k < pl->numVerts(); ++k) pl->getPointAt(k, line.points[k]);
            line.wholeWithText = line.wholeWithText || pl->isClosed();
        } else if (const auto* l = AcDbLine::cast(e.get())) {
            line.points = {l->startPoint(), l->endPoint()};
        } else if (const auto* leader = AcDbLeader::cast(e.get())) {
            for (int k = 0; k < leader->numVertices(); ++k) line.points.push_back(leader->vertexAt(k));
        } else {
            continue;
        }
        if (!line.points.empty()) lines.push_back(std::move(line));
    }
    // The mark a point of the writing touches: a circle's rim, or beside a text.
    const auto touched = [&](const AcGePoint3d& p) -> int {
        int nearest = -1;
        double best = 0;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            const double d = DistanceTo(marks[k], p);
            const double reach = marks[k].circle ? 0.3 * textHeight : 1.2 * textHeight;
            if (d <= reach && (nearest < 0 || d < best)) nearest = static_cast<int>(k), best = d;
        }
        return nearest;
    };
    // The text a title's underline or a label's frame stands by, as a whole.
    const auto owningText = [&](const WritingLine& line) -> int {
        if (!line.wholeWithText) return -1;
        int owner = -1;
        double best = 0;
        for (std::size_t k = 0; k < marks.size(); ++k) {
            if (marks[k].circle) continue;
            double farthest = 0;
            for (const AcGePoint3d& p : line.points) farthest = std::max(farthest, DistanceTo(marks[k], p));
            if (farthest <= 3 * textHeight && (owner < 0 || farthest < best)) owner = static_cast<int>(k), best = farthest;
        }
        return owner;
    };
    // A mark moves as its middle; a number within a circle with its circle.
    for (Mark& k : marks) k.shift = map(k.centre) - k.centre;
    for (Mark& k : marks) {
        if (k.circle) continue;
        const Mark* own = nullptr;
        for (const Mark& c : marks)
            if (c.circle && (k.centre - c.centre).length() < c.radius &&
                (!own || (k.centre - c.centre).length() < (k.centre - own->centre).length()))
                own = &c;
        if (own) k.shift = own->shift;
    }
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (OpenedObject<AcDbEntity> e(markIds[k], AcDb::kForWrite); e)
            e->transformBy(AcGeMatrix3d::translation(marks[k].shift));
    for (const WritingLine& line : lines) {
        std::vector<AcGePoint3d> moved = line.points;
        const int owner = owningText(line);
        for (AcGePoint3d& p : moved) {
            const int mark = owner >= 0 ? owner : touched(p);
            p = mark >= 0 ? p + marks[static_cast<std::size_t>(mark)].shift : map(p);
        }
        OpenedObject<AcDbEntity> e(line.id, AcDb::kForWrite);
        if (!e) continue;
        if (auto* pl = AcDbPolyline::cast(e.get())) {
            for (unsigned k = 0; k < pl->numVerts(); ++k) pl->setPointAt(k, AcGePoint2d(moved[k].x, moved[k].y));
        } else if (auto* l = AcDbLine::cast(e.get())) {
            l->setStartPoint(moved.front());
            l->setEndPoint(moved.back());
        } else if (auto* leader = AcDbLeader::cast(e.get())) {
            for (int k = 0; k < leader->numVertices(); ++k) leader->setVertexAt(k, moved[static_cast<std::size_t>(k)]);
        }
    }

    // What the view draws of the member grows; its dimensions keep what they measured.
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForWrite);
        if (!e || AcDbBlockReference::cast(e.get())) continue;
        if (auto* d = AcDbDimension::cast(e.get())) {
            if (std::string(d->dimensionText()).empty()) d->setDimensionText(d->formattedText().c_str());
            if (auto* a = AcDbAlignedDimension::cast(d)) {
                a->setXLine1Point(map(a->xLine1Point()));
                a->setXLine2Point(map(a->xLine2Point()));
                a->setDimLinePoint(map(a->dimLinePoint()));
            } else {
                d->transformBy(AcGeMatrix3d::scaling(m, base));
            }
            d->useDefaultTextPosition();
            continue;
        }
        if (IsWritingLayer(e->layer())) continue;  // moved above
        if (auto* pl = AcDbPolyline::cast(e.get())) {
            // A bar's dot is as large as the bar: it grows with the member; a line keeps its width.
            const bool dot = RingShape(*pl);
            for (unsigned k = 0; k < pl->numVerts(); ++k) {
                AcGePoint3d p;
                pl->getPointAt(k, p);
                const AcGePoint3d q = grow(p);
                pl->setPointAt(k, AcGePoint2d(q.x, q.y));
                double w0 = 0, w1 = 0;
                if (dot && pl->getWidthsAt(k, w0, w1) == Acad::eOk) pl->setWidthsAt(k, w0 * m, w1 * m);
            }
        } else if (auto* l = AcDbLine::cast(e.get())) {
            l->setStartPoint(grow(l->startPoint()));
            l->setEndPoint(grow(l->endPoint()));
        } else {
            e->transformBy(AcGeMatrix3d::scaling(m, base));
        }
    }
    ClearGroupDimensionTexts(group);
}
