// The ranges of a detail standing for bars of several lengths: a symbol on each varying segment and
// one line a range under the detail.
#include "rebar/detail_ranges.h"

#include <algorithm>
#include <string>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/number_text.h"

bool PlaceClearLengthLabel(AcGePoint3d a, AcGePoint3d b, const CString& text, bool forced,
                           std::vector<DetailTextBox>& taken, const DrawingParameters& style, const char* group,
                           double h) {
    for (bool flipped : {false, true}) {
        const AcGePoint3d from = flipped ? b : a, to = flipped ? a : b;
        const DetailTextBox box = LengthLabelBox(from, to, text, h);
        if (std::any_of(taken.begin(), taken.end(), [&](const DetailTextBox& t) { return t.Meets(box); })) continue;
        DrawReadableLengthLabel(from, to, text, style, group);
        taken.push_back(box);
        return true;
    }
    if (!forced) return false;
    DrawReadableLengthLabel(a, b, text, style, group);
    taken.push_back(LengthLabelBox(a, b, text, h));
    return true;
}

void LabelDetailRanges(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h,
                       std::vector<DetailTextBox>& taken) {
    const std::vector<AcGePoint3d>& points = detail.points;
    if (points.empty() || bar.points.empty()) return;
    // One range however many segments it holds for (the second leg of a loop varies as the first).
    std::vector<std::string> ranges;
    for (const RebarLengthLabel& l : LabelsToDraw(bar))
        if (l.longest > l.shortest) ranges.push_back(l.text);
    if (ranges.empty()) return;
    auto symbol = [&](const std::string& text) {
        if (ranges.size() == 1) return CString("h");
        return FormatNumber("h%d", static_cast<int>(std::find(ranges.begin(), ranges.end(), text) - ranges.begin()) + 1);
    };
    const AcGeVector3d moved = points.front() - bar.points.front();
    const std::size_t n = points.size();
    AcGePoint3d middle(0, 0, 0);
    double lowest = points[0].y, left = points[0].x, right = points[0].x;
    for (const AcGePoint3d& p : points) {
        middle += p.asVector() / static_cast<double>(n);
        lowest = std::min(lowest, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
    }
    const char* group = detail.group.c_str();
    std::vector<std::string> named;
    for (const RebarLengthLabel& l : bar.labels) {
        if (!(l.longest > l.shortest)) continue;
        AcGePoint3d a = l.from + moved, b = l.to + moved;
        // Outside the detail: the label's side (its left) away from the detail's middle.
        const AcGeVector3d along = b - a, side(-along.y, along.x, 0);
        if (side.dotProduct(middle - a) > 0) std::swap(a, b);
        const AcGePoint3d m = a + 0.5 * (b - a);
        const CString text = symbol(l.text);
        const bool first = std::find(named.begin(), named.end(), l.text) == named.end();
        if (first) named.push_back(l.text);
        if (!PlaceClearLengthLabel(a, b, text, false, taken, style, group, h) &&
            !PlaceClearLengthLabel(m, b, text, false, taken, style, group, h) &&
            !PlaceClearLengthLabel(a, m, text, false, taken, style, group, h) && first)
            PlaceClearLengthLabel(a, b, text, true, taken, style, group, h);
    }
    // The lines stand under the detail and under every text beside it (a symbol of its lowest segment).
    double first = lowest - 3.2 * h;
    for (const DetailTextBox& b : taken) first = std::min(first, b.y0 - 2.5 * h);
    ScopedCurrentLayer layer("注释");
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const CString line = symbol(ranges[k]) + "=" + CString(ranges[k].c_str());
        AddText(AcGePoint3d((left + right) / 2, first - 1.5 * static_cast<double>(k) * h, 0), line,
                AnnotationTextStyle(style), group, h, 0, -1, -1);
    }
}
