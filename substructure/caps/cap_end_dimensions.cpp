#include "substructure/caps/cap_end_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include "draw/dimension_builder.h"
#include "draw/dimension_text_placement.h"

namespace {

// Symbol sizes between an end and its first row, and between one row and the next.
constexpr double kRowStep = 5;

using Kind = CapEndDimension::Kind;

bool IsHeight(const CapEndDimension& d) { return d.kind != Kind::LengthUnder; }

double Extent(const CapEndDimension& d) { return IsHeight(d) ? std::fabs(d.b.y - d.a.y) : std::fabs(d.b.x - d.a.x); }

// The line point of each dimension: the heights of each end on their rows, the lengths under them.
std::vector<AcGePoint3d> LinePoints(const std::vector<CapEndDimension>& dims, double leftEnd, double rightEnd, double S) {
    std::vector<AcGePoint3d> line(dims.size());
    std::vector<std::size_t> order(dims.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return Extent(dims[p]) < Extent(dims[q]); });
    // The heights' spans taken on each row of each end, the shortest placed first.
    std::vector<std::vector<std::pair<double, double>>> rows[2];
    constexpr double touch = 1e-6;  // heights that only share an end chain on one row
    for (std::size_t i : order) {
        const CapEndDimension& d = dims[i];
        if (!IsHeight(d)) {
            line[i] = AcGePoint3d(d.a.x, std::min(d.a.y, d.b.y) - kRowStep * S, 0);
            continue;
        }
        const bool left = d.kind == Kind::LeftHeight;
        auto& taken = rows[left ? 0 : 1];
        const double lo = std::min(d.a.y, d.b.y), hi = std::max(d.a.y, d.b.y);
        std::size_t row = 0;
        for (; row < taken.size(); ++row) {
            const bool meets = std::any_of(taken[row].begin(), taken[row].end(), [&](const std::pair<double, double>& s) {
                return lo < s.second - touch && s.first + touch < hi;
            });
            if (!meets) break;
        }
        if (row == taken.size()) taken.emplace_back();
        taken[row].emplace_back(lo, hi);
        const double out = kRowStep * S * static_cast<double>(row + 1);
        line[i] = AcGePoint3d(left ? leftEnd - out : rightEnd + out, d.a.y, 0);
    }
    return line;
}

}  // namespace

void DrawCapEndDimensions(const std::vector<CapEndDimension>& dims, double leftEnd, double rightEnd,
                          const DrawingParameters& style, const char* group) {
    const std::vector<AcGePoint3d> line = LinePoints(dims, leftEnd, rightEnd, style.SymbolScale);
    const DimensionTextMetrics metrics = DimensionTextMetricsOf(style, style.DimTextStyle);
    // Every extension line as a box of no width (a hair less, so a text just clear of it is clear),
    // from its corner to where it ends past the dimension line.
    std::vector<TextBox> keepClear;
    for (std::size_t i = 0; i < dims.size(); ++i)
        for (const AcGePoint3d& from : {dims[i].a, dims[i].b}) {
            if (IsHeight(dims[i])) {
                const double past = line[i].x < from.x ? line[i].x - metrics.extension : line[i].x + metrics.extension;
                keepClear.push_back({std::min(from.x, past), from.y + 1e-6, std::max(from.x, past), from.y - 1e-6});
            } else {
                const double past = line[i].y < from.y ? line[i].y - metrics.extension : line[i].y + metrics.extension;
                keepClear.push_back({from.x + 1e-6, std::min(from.y, past), from.x - 1e-6, std::max(from.y, past)});
            }
        }
    std::vector<std::size_t> order(dims.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) { return Extent(dims[p]) > Extent(dims[q]); });
    std::vector<DimensionTextSpot> spots(dims.size());
    for (std::size_t i : order) {
        const CapEndDimension& d = dims[i];
        const bool vertical = IsHeight(d);
        // The text as the dimension shows it, without a trailing ".0".
        std::string shown = static_cast<const char*>(d.text);
        if (shown.size() > 2 && shown.compare(shown.size() - 2, 2, ".0") == 0) shown.resize(shown.size() - 2);
        const ChainDimension piece{vertical ? d.a.y : d.a.x, vertical ? d.b.y : d.b.x, shown};
        spots[i] = PlaceDimensionTexts({piece}, vertical ? line[i].x : line[i].y, vertical, metrics, keepClear).front();
    }
    for (std::size_t i = 0; i < dims.size(); ++i) {
        const CapEndDimension& d = dims[i];
        DimensionBuilder builder;
        builder.SetAll(d.a, d.b, line[i], d.text, style.DimTextStyle, group);
        if (spots[i].moved) builder.SetTextPosition(spots[i].textPoint);
        if (IsHeight(d))
            builder.CreateVertical(1.0);
        else
            builder.CreateHorizontal(1.0);
    }
}
