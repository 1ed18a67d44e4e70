#include "draw/dimension_text_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/opened_object.h"
#include "platform/db/dimstyle.h"

bool TextBoxesMeet(const TextBox& p, const TextBox& q, double margin) {
    return p.left < q.right + margin && q.left < p.right + margin && p.bottom < q.top + margin &&
           q.bottom < p.top + margin;
}

DimensionTextMetrics DimensionTextMetricsOf(const char* style) {
    DimensionBuilder probe;
    probe.SetDimStyle(style);
    OpenedObject<AcDbDimStyleTableRecord> record(probe.styleId, AcDb::kForRead);
    DimensionTextMetrics m;
    const double scale = record && record->dimscale() > 0 ? record->dimscale() : 1.0;
    m.height = record && record->dimtxt() > 0 ? record->dimtxt() * scale : AnnotationTextHeight();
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
    std::vector<std::pair<double, double>> candidates = {{mid, over}, {mid, under}};
    for (int k = 0; k < 8; ++k) {
        const double out = w / 2 + margin + k * (w + margin);
        for (double base : {over, under}) {
            candidates.push_back({std::max(d.s1, d.s2) + out, base});
            candidates.push_back({std::min(d.s1, d.s2) - out, base});
        }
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
