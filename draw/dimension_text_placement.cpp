#include "draw/dimension_text_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/ring_shape.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/dimstyle.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

bool TextBoxesMeet(const TextBox& p, const TextBox& q, double margin) {
    return p.left < q.right + margin && q.left < p.right + margin && p.bottom < q.top + margin &&
           q.bottom < p.top + margin;
}

DimensionTextMetrics DimensionTextMetricsOf(const DrawingParameters& parameters, const char* style) {
    DimensionBuilder probe;
    probe.SetDimStyle(style);
    OpenedObject<AcDbDimStyleTableRecord> record(probe.styleId, AcDb::kForRead);
    DimensionTextMetrics m;
    const double scale = record && record->dimscale() > 0 ? record->dimscale() : 1.0;
    m.height = record && record->dimtxt() > 0 ? record->dimtxt() * scale : AnnotationTextHeight(parameters);
    m.gap = record ? record->dimgap() * scale : 0;
    m.above = !record || record->dimtad() != 0;
    return m;
}

std::string ShownDimensionText(double length, const char* text) {
    if (text) return text;
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.2f", std::fabs(length));
    std::string t = measured;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

double DimensionTextWidth(const std::string& text) {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            w += 1.0;
            ++i;  // the second byte of a double-byte character
        } else {
            w += c == '.' ? 0.4 : 0.75;
        }
    }
    return w;
}

namespace {

// How far (in text heights) a text's middle may stand beyond its dimension's end.
constexpr double kNearBeside = 1.5;
// The farthest row from the line a text takes, over its dimension's middle.
constexpr int kFarthestRow = 6;

// One text placed in the frame of its line: s along the line, t across it towards the text's top
// (up for a horizontal dimension, left for a vertical one, whose text reads upwards).
DimensionTextSpot PlaceOne(const ChainDimension& d, double line, bool vertical, const DimensionTextMetrics& m,
                           std::vector<TextBox>& keepClear) {
    const double th = m.height, w = DimensionTextWidth(d.shown) * th, margin = 0.3 * th, mid = (d.s1 + d.s2) / 2;
    const double t0 = vertical ? -line : line;
    const double over = t0 + (m.above ? m.gap : -th / 2), under = t0 - m.gap - th;
    auto boxAt = [&](double centre, double base) {
        return vertical ? TextBox{-(base + th), centre - w / 2, -base, centre + w / 2}
                        : TextBox{centre - w / 2, base, centre + w / 2, base + th};
    };
    auto clear = [&](const TextBox& b) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const TextBox& t) { return TextBoxesMeet(b, t, margin); });
    };
    std::vector<std::pair<double, double>> candidates;
    // Beside the dimension only where its middle stays within a text height and a half of the
    // dimension's end: further out a reader takes it for the next dimension's.
    const double besideOut = w / 2 + margin;
    const bool nearBeside = besideOut <= kNearBeside * th;
    auto beside = [&](double base) {
        if (!nearBeside) return;
        candidates.push_back({std::max(d.s1, d.s2) + besideOut, base});
        candidates.push_back({std::min(d.s1, d.s2) - besideOut, base});
    };
    candidates.push_back({mid, over});
    // A text wider than its piece stands beside it first, over the line, on the side with room.
    const double length = std::fabs(d.s2 - d.s1);
    if (w + margin > length) beside(over);
    candidates.push_back({mid, under});
    // Along a dimension longer than its text, within its ends: a text beside a long run is far
    // from what it measures.
    const double step = w + margin, room = (length - w) / 2;
    auto along = [&](double overBase, double underBase) {
        for (int k = 1; k <= 8 && k * step <= room + 1e-9; ++k)
            for (double base : {overBase, underBase}) {
                candidates.push_back({mid + k * step, base});
                candidates.push_back({mid - k * step, base});
            }
    };
    along(over, under);
    // Then a text height and a margin further from the line, twice, over the dimension still: the
    // texts of a chain of short pieces stagger.
    for (int row = 1; row <= 2; ++row) {
        const double further = row * (th + margin);
        candidates.push_back({mid, over + further});
        candidates.push_back({mid, under - further});
        along(over + further, under - further);
    }
    beside(over);
    beside(under);
    // Last, rows further out still over its middle: far from the line, yet over what it measures.
    for (int row = 3; row <= kFarthestRow; ++row) {
        const double further = row * (th + margin);
        candidates.push_back({mid, over + further});
        candidates.push_back({mid, under - further});
    }
    std::size_t chosen = 0;
    while (chosen < candidates.size() && !clear(boxAt(candidates[chosen].first, candidates[chosen].second))) ++chosen;
    if (chosen == candidates.size()) chosen = 0;
    const auto [centre, base] = candidates[chosen];
    keepClear.push_back(boxAt(centre, base));
    DimensionTextSpot spot;
    spot.moved = chosen > 0;
    // A text over the line stands on its base; a centred one on its middle.
    const double anchor = m.above ? base : base + th / 2;
    spot.textPoint = vertical ? AcGePoint3d(-anchor, centre, 0) : AcGePoint3d(centre, anchor, 0);
    return spot;
}

}  // namespace

std::vector<DimensionTextSpot> PlaceDimensionTexts(const std::vector<ChainDimension>& chain, double line, bool vertical,
                                                   const DimensionTextMetrics& metrics,
                                                   std::vector<TextBox>& keepClear) {
    std::vector<std::size_t> widest(chain.size());
    std::iota(widest.begin(), widest.end(), std::size_t{0});
    std::stable_sort(widest.begin(), widest.end(), [&](std::size_t p, std::size_t q) {
        return std::fabs(chain[p].s2 - chain[p].s1) > std::fabs(chain[q].s2 - chain[q].s1);
    });
    std::vector<DimensionTextSpot> spots(chain.size());
    for (std::size_t i : widest)
        if (std::fabs(chain[i].s2 - chain[i].s1) >= 1e-6) spots[i] = PlaceOne(chain[i], line, vertical, metrics, keepClear);
    return spots;
}

namespace {

// A dimension of a view whose text may move along its line: horizontal or vertical.
struct ViewDimension {
    AcDbObjectId id;
    ChainDimension chain;
    double line = 0;
    bool vertical = false;
    DimensionTextMetrics metrics;
    TextBox box;
};

TextBox BoxOf(const AcDbExtents& e) { return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y}; }

// Where the dimension's text stands now, as drawn.
bool DimensionTextBox(const AcDbDimension& d, TextBox* box) {
    for (const auto& e : d.buildGeometry()) {
        AcDbExtents x;
        if (AcDbText::cast(e.get()) && e->getGeomExtents(x) == Acad::eOk) {
            *box = BoxOf(x);
            return true;
        }
    }
    return false;
}

// A horizontal or vertical dimension with its line and text metrics; false for any other.
bool AsViewDimension(const AcDbDimension& d, ViewDimension* out) {
    const auto* r = AcDbRotatedDimension::cast(&d);
    if (!r) return false;
    constexpr double kPi = 3.14159265358979323846;
    const double turn = std::fmod(std::fabs(r->rotation()), kPi);
    const bool horizontal = turn < 1e-6 || kPi - turn < 1e-6, vertical = std::fabs(turn - kPi / 2) < 1e-6;
    if (!horizontal && !vertical) return false;
    const AcGePoint3d a = r->xLine1Point(), b = r->xLine2Point(), line = r->dimLinePoint();
    if (std::fabs(vertical ? b.y - a.y : b.x - a.x) < 1e-6) return false;
    const db::DimVars v = d.vars();
    const double scale = v.dimscale > 0 ? v.dimscale : 1.0;
    out->metrics = {v.dimtxt * scale > 0 ? v.dimtxt * scale : 2.5, v.dimgap * scale, v.dimtad != 0};
    out->vertical = vertical;
    out->chain = {vertical ? a.y : a.x, vertical ? b.y : b.x, d.formattedText()};
    out->line = vertical ? line.x : line.y;
    // Its text's extent along the line as the placement measures it, about the text's middle.
    const double half = DimensionTextWidth(out->chain.shown) * out->metrics.height / 2;
    TextBox& t = out->box;
    const double middle = vertical ? (t.bottom + t.top) / 2 : (t.left + t.right) / 2;
    if (vertical)
        t.bottom = middle - half, t.top = middle + half;
    else
        t.left = middle - half, t.right = middle + half;
    return true;
}

}  // namespace

void ClearGroupDimensionTexts(const char* group) {
    std::vector<TextBox> fixed;
    std::vector<ViewDimension> dims;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (!e) continue;
        AcDbExtents x;
        if (const auto* d = AcDbDimension::cast(e.get())) {
            ViewDimension v;
            v.id = ids[i];
            if (!DimensionTextBox(*d, &v.box)) continue;
            if (AsViewDimension(*d, &v))
                dims.push_back(v);
            else
                fixed.push_back(v.box);
        } else if ((AcDbText::cast(e.get()) || AcDbMText::cast(e.get()) || AcDbCircle::cast(e.get()) ||
                    (AcDbPolyline::cast(e.get()) && RingShape(*AcDbPolyline::cast(e.get())))) &&
                   e->getGeomExtents(x) == Acad::eOk) {
            fixed.push_back(BoxOf(x));
        }
    }
    // The shortest first: where a cover's text meets a run's, the cover's moves.
    std::stable_sort(dims.begin(), dims.end(), [](const ViewDimension& p, const ViewDimension& q) {
        return std::fabs(p.chain.s2 - p.chain.s1) < std::fabs(q.chain.s2 - q.chain.s1);
    });
    for (std::size_t i = 0; i < dims.size(); ++i) {
        std::vector<TextBox> others = fixed;
        for (std::size_t j = 0; j < dims.size(); ++j)
            if (j != i) others.push_back(dims[j].box);
        const double margin = 0.3 * dims[i].metrics.height;
        const auto meets = [&](const TextBox& t) { return TextBoxesMeet(dims[i].box, t, margin); };
        ViewDimension& d = dims[i];
        if (std::none_of(others.begin(), others.end(), meets)) {
            // A text wider than its piece is written where it stands: a viewer left to place it
            // itself puts it beside the piece, onto its neighbour's.
            const double length = std::fabs(d.chain.s2 - d.chain.s1);
            if (DimensionTextWidth(d.chain.shown) * d.metrics.height + margin <= length) continue;
            std::vector<TextBox> none;
            const DimensionTextSpot middle = PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, none).front();
            if (OpenedObject<AcDbDimension> w(d.id, AcDb::kForWrite); w && w->isUsingDefaultTextPosition())
                w->setTextPosition(middle.textPoint);
            continue;
        }
        const DimensionTextSpot spot = PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, others).front();
        d.box = others.back();
        OpenedObject<AcDbDimension> w(d.id, AcDb::kForWrite);
        if (!w) continue;
        if (spot.moved)
            w->setTextPosition(spot.textPoint);
        else
            w->useDefaultTextPosition();
    }
}
