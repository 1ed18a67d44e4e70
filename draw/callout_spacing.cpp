#include "draw/callout_spacing.h"

#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/ring_shape.h"
#include "platform/db/circle.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/matrix.h"

namespace {

// One end of a line that may be a leader: its entity and which end (the index of the vertex).
struct LineEnd {
    AcDbObjectId id;
    std::string layer;
    int vertex = 0;  // 0 the start; for a line 1 the end, for a polyline or leader the last vertex
    AcGePoint3d at;
};

struct Callout {
    AcDbObjectId circle, text;
    std::string layer;
    AcGePoint3d centre;
    double radius = 0;
    std::vector<LineEnd> leaderEnds;
    AcGeVector3d moved{0, 0, 0};
};

AcGePoint3d TextPoint(const AcDbText& t) { return t.isDefaultAlignment() ? t.position() : t.alignmentPoint(); }

double Distance(AcGePoint3d a, AcGePoint3d b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct ViewParts {
    std::vector<Callout> callouts;
    std::vector<LineEnd> lineEnds;
};

ViewParts ReadView(const char* group) {
    ViewParts view;
    std::vector<Callout> circles;
    std::vector<std::pair<AcDbObjectId, AcGePoint3d>> texts;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (!e) continue;
        const std::string layer = e->layer();
        if (const auto* c = AcDbCircle::cast(e.get())) {
            circles.push_back({ids[i], {}, layer, c->center(), c->radius(), {}, {0, 0, 0}});
        } else if (const auto* t = AcDbText::cast(e.get())) {
            texts.emplace_back(ids[i], TextPoint(*t));
        } else if (const auto* l = AcDbLine::cast(e.get())) {
            view.lineEnds.push_back({ids[i], layer, 0, l->startPoint()});
            view.lineEnds.push_back({ids[i], layer, 1, l->endPoint()});
        } else if (const auto* p = AcDbPolyline::cast(e.get())) {
            Callout ring{ids[i], {}, layer, {}, 0, {}, {0, 0, 0}};
            if (RingShape(*p, &ring.centre, &ring.radius) && ring.radius > 0) {
                circles.push_back(ring);
            } else if (p->numVerts() >= 2) {
                AcGePoint3d first, last;
                p->getPointAt(0, first);
                p->getPointAt(p->numVerts() - 1, last);
                view.lineEnds.push_back({ids[i], layer, 0, first});
                view.lineEnds.push_back({ids[i], layer, static_cast<int>(p->numVerts()) - 1, last});
            }
        } else if (const auto* r = AcDbLeader::cast(e.get()); r && r->numVertices() >= 2) {
            view.lineEnds.push_back({ids[i], layer, 0, r->vertexAt(0)});
            view.lineEnds.push_back({ids[i], layer, r->numVertices() - 1, r->vertexAt(r->numVertices() - 1)});
        }
    }
    // A circle is a callout when a text stands at its centre: each text is the number of the
    // nearest circle not yet numbered, if near enough (two circles drawn on one centre take one text
    // each).
    for (const auto& [id, at] : texts) {
        int best = -1;
        double bestDistance = 0;
        for (std::size_t i = 0; i < circles.size(); ++i) {
            const double d = Distance(at, circles[i].centre);
            if (circles[i].text.isNull() && d <= 0.6 * circles[i].radius && (best < 0 || d < bestDistance)) {
                best = static_cast<int>(i);
                bestDistance = d;
            }
        }
        if (best >= 0) circles[best].text = id;
    }
    for (Callout& c : circles)
        if (!c.text.isNull()) view.callouts.push_back(c);
    // A callout's leaders are drawn on its layer and end on its circle or at its centre (a bar's own
    // line that merely ends under the circle is on the bars' layer and stays). An end that two
    // callouts could take goes to the one it fits best, of two alike to the one with fewer.
    for (const LineEnd& end : view.lineEnds) {
        Callout* best = nullptr;
        double bestMiss = 0;
        for (Callout& c : view.callouts) {
            const double d = Distance(end.at, c.centre);
            const double miss = d <= 0.05 * c.radius ? 0 : std::fabs(d - c.radius);
            if (end.layer != c.layer || miss > 0.15 * c.radius) continue;
            const bool alike = best && std::fabs(miss - bestMiss) <= 1e-9 * c.radius;
            if (!best || (alike ? c.leaderEnds.size() < best->leaderEnds.size() : miss < bestMiss)) {
                best = &c;
                bestMiss = miss;
            }
        }
        if (best) best->leaderEnds.push_back(end);
    }
    return view;
}

// Pushes overlapping circles apart; true when any moved.
bool Spread(std::vector<Callout>& callouts) {
    bool any = false;
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        std::vector<AcGeVector3d> push(callouts.size(), AcGeVector3d(0, 0, 0));
        for (std::size_t i = 0; i < callouts.size(); ++i) {
            for (std::size_t j = i + 1; j < callouts.size(); ++j) {
                const Callout &a = callouts[i], &b = callouts[j];
                const double touching = a.radius + b.radius;
                const AcGeVector3d between = (a.centre + a.moved) - (b.centre + b.moved);
                const double d = std::hypot(between.x, between.y);
                if (d >= 0.999 * touching) continue;
                // A small gap beyond touching; circles on one centre go side by side.
                const AcGeVector3d away = d > 1e-6 * touching ? AcGeVector3d(between.x / d, between.y / d, 0)
                                                               : AcGeVector3d(-1, 0, 0);
                const double half = (1.05 * touching - d) / 2;
                push[i] += away * half;
                push[j] -= away * half;
                moved = true;
            }
        }
        if (!moved) break;
        any = true;
        for (std::size_t i = 0; i < callouts.size(); ++i) callouts[i].moved += push[i];
    }
    return any;
}

void MoveEnd(const LineEnd& end, const AcGeVector3d& by) {
    OpenedObject<AcDbEntity> e(end.id, AcDb::kForWrite);
    if (!e) return;
    const AcGePoint3d to = end.at + by;
    if (auto* l = AcDbLine::cast(e.get())) {
        if (end.vertex == 0)
            l->setStartPoint(to);
        else
            l->setEndPoint(to);
    } else if (auto* p = AcDbPolyline::cast(e.get())) {
        p->setPointAt(static_cast<unsigned>(end.vertex), AcGePoint2d(to.x, to.y));
    } else if (auto* r = AcDbLeader::cast(e.get())) {
        r->setVertexAt(end.vertex, to);
    }
}

void Move(AcDbObjectId id, const AcGeVector3d& by) {
    OpenedObject<AcDbEntity> e(id, AcDb::kForWrite);
    if (e) e->transformBy(AcGeMatrix3d::translation(by));
}

}  // namespace

void SpreadGroupCallouts(const char* group) {
    ViewParts view = ReadView(group);
    if (view.callouts.size() < 2 || !Spread(view.callouts)) return;
    for (const Callout& c : view.callouts) {
        if (std::hypot(c.moved.x, c.moved.y) == 0) continue;
        Move(c.circle, c.moved);
        Move(c.text, c.moved);
        for (const LineEnd& end : c.leaderEnds) MoveEnd(end, c.moved);
    }
}
