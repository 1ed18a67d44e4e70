#include "boxrebar/dimension_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/opened_object.h"
#include "platform/db/dimstyle.h"

namespace {

// The measured text as the dimension writes it, near enough for its width: no trailing zeros.
std::string MeasuredText(double length) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::fabs(length));
    std::string t = text;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// A text's width at height 1: digits and points narrow, anything else (× and the like) full.
double WidthOf(const std::string& text) {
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

}  // namespace

DimensionRow::DimensionRow(double y, AcGePoint3d linePoint, const char* style, const char* group)
    : y_(y), line_(linePoint), style_(style), group_(group) {
    DimensionBuilder probe;
    probe.SetDimStyle(style);
    OpenedObject<AcDbDimStyleTableRecord> record(probe.styleId, AcDb::kForRead);
    const double scale = record && record->dimscale() > 0 ? record->dimscale() : 1.0;
    textHeight_ = record && record->dimtxt() > 0 ? record->dimtxt() * scale : AnnotationTextHeight();
    gap_ = record ? record->dimgap() * scale : 0;
    textAbove_ = !record || record->dimtad() != 0;
}

void DimensionRow::Add(double x1, double x2, const char* text) {
    if (std::fabs(x2 - x1) < 1e-6) return;
    const std::string shown = text ? text : MeasuredText(x2 - x1);
    const double w = WidthOf(shown) * textHeight_, th = textHeight_, margin = 0.3 * th, mid = (x1 + x2) / 2;
    // Base lines over and under the dimension line.
    const double over = line_.y + (textAbove_ ? gap_ : -th / 2), under = line_.y - gap_ - th;
    auto clear = [&](const Box& b) {
        for (const Box& t : texts_)
            if (b.left < t.right + margin && t.left < b.right + margin && b.bottom < t.top && t.bottom < b.top)
                return false;
        return true;
    };
    auto boxAt = [&](double centre, double base) { return Box{centre - w / 2, base, centre + w / 2, base + th}; };
    std::vector<std::pair<double, double>> candidates = {{mid, over}, {mid, under}};
    for (int k = 0; k < 8; ++k) {
        const double out = w / 2 + margin + k * (w + margin);
        for (double base : {over, under}) {
            candidates.push_back({std::max(x1, x2) + out, base});
            candidates.push_back({std::min(x1, x2) - out, base});
        }
    }
    std::size_t chosen = 0;
    while (chosen < candidates.size() && !clear(boxAt(candidates[chosen].first, candidates[chosen].second))) ++chosen;
    if (chosen == candidates.size()) chosen = 0;
    const auto [centre, base] = candidates[chosen];
    texts_.push_back(boxAt(centre, base));
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(x1, y_, 0), AcGePoint3d(x2, y_, 0), line_, text, style_, group_);
    if (chosen > 0) b.SetTextPosition(AcGePoint3d(centre, textAbove_ ? base : base + th / 2, 0));
    b.CreateHorizontal(1.0);
}
