// Skeleton marks set apart: the same number written once, the others slid along their bars, and
// where even that finds no room, led out.
#include "boxrebar/bar_label_spacing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>

#include "draw/dimension_text_placement.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/polyline_points.h"
#include "draw/text_rectangle.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix.h"

namespace {

struct Label {
    std::vector<AcDbObjectId> ids;  // the live texts, the mark first
    std::vector<std::string> texts;
    double rotation = 0;
    AcGePoint3d centre;  // the mark's alignment point: the middle of its text
    TextBox box;         // round all its texts
    std::vector<TextRectangle> rectangles;  // each of its texts'
    std::optional<BarLabel::Leg> leg;
    bool gone = false;
};

TextBox Shifted(const TextBox& b, double dx, double dy) {
    return {b.left + dx, b.bottom + dy, b.right + dx, b.top + dy};
}

TextBox BoxOf(const AcDbExtents& x) { return {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y}; }

bool ReadLabel(const BarLabel& in, Label* out) {
    for (const AcDbObjectId& id : in.texts) {
        OpenedObject<AcDbText> t(id, AcDb::kForWrite);
        if (!t || t->isErased()) continue;
        AcDbExtents x;
        if (t->getGeomExtents(x) != Acad::eOk) continue;
        if (const std::optional<TextRectangle> r = TextRectangleOf(*t.get())) out->rectangles.push_back(*r);
        const TextBox b = BoxOf(x);
        if (out->ids.empty()) {
            out->rotation = t->rotation();
            out->centre = t->alignmentPoint();
            out->box = b;
        } else {
            out->box = {std::fmin(out->box.left, b.left), std::fmin(out->box.bottom, b.bottom),
                        std::fmax(out->box.right, b.right), std::fmax(out->box.top, b.top)};
        }
        out->ids.push_back(id);
        out->texts.push_back(t->textString());
    }
    out->leg = in.leg;
    return !out->ids.empty();
}

double MiddleX(const TextBox& b) { return (b.left + b.right) / 2; }
double MiddleY(const TextBox& b) { return (b.bottom + b.top) / 2; }

void MoveLabel(Label& l, double dx, double dy) {
    for (const AcDbObjectId& id : l.ids)
        if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t)
            t->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
    l.box = Shifted(l.box, dx, dy);
    l.centre = AcGePoint3d(l.centre.x + dx, l.centre.y + dy, 0);
    for (TextRectangle& r : l.rectangles) r = Moved(r, dx, dy);
}

// Of the labels showing one thing that come within a text height of each other, directly or through
// each other, one stays.
void WriteRepeatsOnce(std::vector<Label>& labels, double h) {
    const std::size_t n = labels.size();
    std::vector<std::size_t> cluster(n);
    for (std::size_t i = 0; i < n; ++i) cluster[i] = i;
    auto root = [&](std::size_t i) {
        while (cluster[i] != i) i = cluster[i];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (labels[i].texts == labels[j].texts && TextBoxesMeet(labels[i].box, labels[j].box, h))
                cluster[root(j)] = root(i);
    for (std::size_t r = 0; r < n; ++r) {
        if (root(r) != r) continue;
        double sx = 0, sy = 0;
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (root(i) == r) sx += MiddleX(labels[i].box), sy += MiddleY(labels[i].box), ++count;
        if (count < 2) continue;
        sx /= static_cast<double>(count), sy /= static_cast<double>(count);
        // The one meeting the fewest other labels stays, of those the middle one.
        auto meets = [&](std::size_t i) {
            std::size_t m = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (root(j) != r && TextBoxesMeet(labels[i].box, labels[j].box, 0)) ++m;
            return m;
        };
        std::size_t keep = r, fewest = 0;
        double best = -1;
        for (std::size_t i = 0; i < n; ++i) {
            if (root(i) != r) continue;
            const std::size_t m = meets(i);
            const double d = std::hypot(MiddleX(labels[i].box) - sx, MiddleY(labels[i].box) - sy);
            if (best < 0 || m < fewest || (m == fewest && d < best - 1e-9)) best = d, fewest = m, keep = i;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (root(i) != r || i == keep) continue;
            labels[i].gone = true;
            for (const AcDbObjectId& id : labels[i].ids)
                if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t) t->erase();
        }
    }
}

// Where along the leg a → b (0 at a, 1 at b) the point lies, square to it.
double AlongLeg(const BarLabel::Leg& leg, AcGePoint3d p) {
    const double dx = leg.b.x - leg.a.x, dy = leg.b.y - leg.a.y, ll = dx * dx + dy * dy;
    return ll > 0 ? ((p.x - leg.a.x) * dx + (p.y - leg.a.y) * dy) / ll : 0.5;
}

struct Segment {
    AcGePoint3d p, q;
};

// What a led-out label keeps clear of in its detail: the texts that are no label's and the lines.
struct DetailContent {
    std::vector<TextRectangle> texts;
    std::vector<Segment> lines;
};

DetailContent ReadDetail(const std::string& group, const std::vector<Label>& labels) {
    DetailContent c;
    const AcDbObjectIdArray ids = GroupEntityIds(group.c_str());
    for (int i = 0; i < ids.length(); ++i) {
        const bool label = std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
            return std::find(l.ids.begin(), l.ids.end(), ids[i]) != l.ids.end();
        });
        if (label) continue;
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForWrite);
        if (!e || e->isErased()) continue;
        if (auto* t = AcDbText::cast(e.get())) {
            if (const std::optional<TextRectangle> r = TextRectangleOf(*t)) c.texts.push_back(*r);
        } else if (const auto* pl = AcDbPolyline::cast(e.get())) {
            const AcGePoint3dArray v = PolylineVertices(pl);
            for (int k = 0; k + 1 < v.length(); ++k) c.lines.push_back({v[k], v[k + 1]});
            if (pl->isClosed() && v.length() > 2) c.lines.push_back({v[v.length() - 1], v[0]});
        }
    }
    return c;
}

// A label of one mark written level on a leader from its leg, at the nearest clear
// spot: rings half a text height apart from one and a half to eight heights out, on each ring the
// directions nearest the side it was written on first.
bool LeadOut(Label& l, std::vector<Label>& labels, const DetailContent& detail, std::vector<Segment>& leaders,
             double h) {
    const BarLabel::Leg& leg = *l.leg;
    // Where the mark was written along its leg, so that the leaders of parallel legs, whose marks
    // were written at steps along them, start apart.
    const double f = std::clamp(AlongLeg(leg, l.centre), 0.1, 0.9);
    const AcGePoint3d anchor(leg.a.x + f * (leg.b.x - leg.a.x), leg.a.y + f * (leg.b.y - leg.a.y), 0);
    OpenedObject<AcDbText> t(l.ids.front(), AcDb::kForWrite);
    if (!t) return false;
    const AcGePoint3d was = t->alignmentPoint();
    const double wasRotation = t->rotation();
    t->setRotation(0);
    AcDbExtents x;
    if (t->getGeomExtents(x) != Acad::eOk) {
        t->setRotation(wasRotation);
        return false;
    }
    const TextBox level = Shifted(BoxOf(x), -was.x, -was.y);  // round the text's middle
    const double margin = 0.1 * h;
    const double side = std::atan2(l.centre.y - anchor.y, l.centre.x - anchor.x);
    std::vector<double> directions;
    for (int k = 0; k < 24; ++k) directions.push_back(side + k * M_PI / 12);
    std::stable_sort(directions.begin(), directions.end(), [&](double p, double q) {
        return std::fabs(std::remainder(p - side, 2 * M_PI)) < std::fabs(std::remainder(q - side, 2 * M_PI));
    });
    for (int ring = 3; ring <= 16; ++ring) {
        const double d = 0.5 * h * ring;
        for (double a : directions) {
            const AcGePoint3d at(anchor.x + d * std::cos(a), anchor.y + d * std::sin(a), 0);
            const TextBox box = Shifted(level, at.x, at.y);
            const TextRectangle own{AcGePoint3d((box.left + box.right) / 2, (box.bottom + box.top) / 2, 0), 0,
                                    (box.right - box.left) / 2, (box.top - box.bottom) / 2};
            double entry = 0;
            if (!SegmentMeetsTextRectangle(anchor, at, own, margin, &entry) || entry <= 0) continue;  // the leg under it
            const Segment leader{anchor, AcGePoint3d(anchor.x + entry * (at.x - anchor.x),
                                                     anchor.y + entry * (at.y - anchor.y), 0)};
            auto meets = [&](const TextRectangle& o) {
                return TextRectanglesMeet(own, o, margin) || SegmentMeetsTextRectangle(leader.p, leader.q, o, 0);
            };
            auto clearOfLabels = [&] {
                for (const Label& o : labels)
                    if (&o != &l && !o.gone && std::any_of(o.rectangles.begin(), o.rectangles.end(), meets)) return false;
                return true;
            };
            if (!clearOfLabels()) continue;
            if (std::any_of(detail.texts.begin(), detail.texts.end(), meets)) continue;
            if (std::any_of(detail.lines.begin(), detail.lines.end(),
                            [&](const Segment& s) { return SegmentMeetsTextRectangle(s.p, s.q, own, margin); }))
                continue;
            if (std::any_of(leaders.begin(), leaders.end(),
                            [&](const Segment& s) { return SegmentsCross(s.p, s.q, leader.p, leader.q); }))
                continue;
            t->transformBy(AcGeMatrix3d::translation(at - was));
            const std::string layer = t->layer();
            t.close();
            ScopedCurrentLayer onLayer(layer.c_str());
            AddLinePolyline(leader.p, leader.q, leg.group.c_str(), 0);
            leaders.push_back(leader);
            l.box = box;
            l.rectangles = {own};
            l.centre = at;
            l.rotation = 0;
            return true;
        }
    }
    t->setRotation(wasRotation);
    return false;
}

}  // namespace

void SetBarLabelsApart(const std::vector<BarLabel>& in, double h) {
    if (!(h > 0)) return;
    std::vector<Label> labels;
    for (const BarLabel& b : in) {
        Label l;
        if (ReadLabel(b, &l)) labels.push_back(l);
    }
    WriteRepeatsOnce(labels, h);
    const double margin = 0.1 * h, step = 0.5 * h;
    constexpr int kSteps = 6;  // three text heights either way along the bar: further it leaves its bar
    auto clear = [&](std::size_t i, const TextBox& b) {
        for (std::size_t j = 0; j < labels.size(); ++j)
            if (j != i && !labels[j].gone && TextBoxesMeet(b, labels[j].box, margin)) return false;
        return true;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& l = labels[i];
        if (l.gone || clear(i, l.box)) continue;
        // Downwards first: over the skeleton stand the bends' dimensions.
        double ux = std::cos(l.rotation), uy = std::sin(l.rotation);
        if (uy > 0) ux = -ux, uy = -uy;
        for (int k = 1; k <= kSteps; ++k) {
            bool moved = false;
            for (double sign : {1.0, -1.0}) {
                const double dx = sign * k * step * ux, dy = sign * k * step * uy;
                if (l.leg) {
                    const double at = AlongLeg(*l.leg, AcGePoint3d(l.centre.x + dx, l.centre.y + dy, 0));
                    if (at < 0 || at > 1) continue;
                }
                if (!clear(i, Shifted(l.box, dx, dy))) continue;
                MoveLabel(l, dx, dy);
                moved = true;
                break;
            }
            if (moved) break;
        }
    }
    std::map<std::string, DetailContent> details;
    std::vector<Segment> leaders;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& l = labels[i];
        if (l.gone || !l.leg || l.ids.size() != 1 || clear(i, l.box)) continue;
        auto it = details.find(l.leg->group);
        if (it == details.end()) it = details.emplace(l.leg->group, ReadDetail(l.leg->group, labels)).first;
        LeadOut(l, labels, it->second, leaders, h);
    }
}
