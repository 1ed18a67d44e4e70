// The cap beam's details' length labels: each segment labelled on the side where it stands clear of
// the detail's mark and of the labels before it (a segment whose label fits on neither side goes
// without: the bends of a bar lie a few centimetres apart where its label is several long), the
// ranges of the segments that vary over the bars a detail stands for after the others.
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_view_marks.h"

void LabelCapBeamDetail(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h) {
    const std::vector<AcGePoint3d>& points = detail.points;
    const int n = static_cast<int>(points.size());
    std::vector<DetailTextBox> taken;
    if (n >= 2 && bar.startHookAngle == 0 && bar.endHookAngle == 0) {
        // The mark: a leader up and right from the middle segment to a shoulder, texts over and under.
        taken = DetailLabelBoxes(points, h);
        // Its leader's foot, which the boxes of a label not lifted leave out: no length is written across it.
        const AcGePoint3d anchor = points[n / 2 - 1] + 0.5 * (points[n / 2] - points[n / 2 - 1]);
        for (double t = 0.25 * h; t < 1.75 * h; t += 0.5 * h)
            taken.push_back({anchor.x + t - 0.25 * h, anchor.y + t - 0.25 * h, anchor.x + t + 0.25 * h, anchor.y + t + 0.25 * h});
    }
    // A segment whose length varies over the bars the detail stands for is labelled with its range,
    // after the segments of one length (a range is said once for the segments it holds for).
    std::vector<const RebarLengthLabel*> ranged(n > 0 ? n - 1 : 0, nullptr);
    for (const RebarLengthLabel& l : bar.labels)
        for (int i = 0; i + 1 < n && static_cast<std::size_t>(i + 1) < bar.points.size(); ++i) {
            const AcGePoint3d p = bar.points[i], q = bar.points[i + 1];
            if ((l.from.distanceTo(p) < 1e-3 && l.to.distanceTo(q) < 1e-3) ||
                (l.to.distanceTo(p) < 1e-3 && l.from.distanceTo(q) < 1e-3))
                ranged[i] = &l;
        }
    auto place = [&](AcGePoint3d a, AcGePoint3d b, const CString& text, bool forced) {
        for (bool flipped : {false, true}) {
            const AcGePoint3d from = flipped ? b : a, to = flipped ? a : b;
            const DetailTextBox box = LengthLabelBox(from, to, text, h);
            if (std::any_of(taken.begin(), taken.end(), [&](const DetailTextBox& t) { return t.Meets(box); })) continue;
            DrawReadableLengthLabel(from, to, text, style, detail.group.c_str());
            taken.push_back(box);
            return true;
        }
        if (!forced) return false;
        DrawReadableLengthLabel(a, b, text, style, detail.group.c_str());
        taken.push_back(LengthLabelBox(a, b, text, h));
        return true;
    };
    for (int i = 0; i + 1 < n; ++i) {
        const AcGePoint3d a = points[i + 1], b = points[i];
        if (a.distanceTo(b) < 1e-9 || ranged[i]) continue;
        CString text;
        text.Format("%.1lf", a.distanceTo(b));
        place(a, b, text, false);
    }
    // Each range is named by a short symbol on its segments ("h", or "h1", "h2", ... for several)
    // and written out under the detail ("h=97.9～164.6"): the range itself is longer than most of
    // the segments it stands for and would run over their neighbours' labels.
    std::vector<std::string> ranges;
    for (const RebarLengthLabel* l : ranged)
        if (l && std::find(ranges.begin(), ranges.end(), l->text) == ranges.end()) ranges.push_back(l->text);
    if (ranges.empty()) return;
    auto symbol = [&](const std::string& text) {
        if (ranges.size() == 1) return CString("h");
        return FormatNumber("h%d", static_cast<int>(std::find(ranges.begin(), ranges.end(), text) - ranges.begin()) + 1);
    };
    AcGePoint3d middle(0, 0, 0);
    double lowest = points[0].y, left = points[0].x, right = points[0].x;
    for (const AcGePoint3d& p : points) {
        middle += p.asVector() / static_cast<double>(n);
        lowest = std::min(lowest, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
    }
    // A symbol stands beside the middle of its segment, else beside one of its halves, outside the
    // detail first; the first of a range is written outside where it finds no clear place, a
    // repeated one is left out.
    std::vector<std::string> named;
    for (int i = 0; i + 1 < n; ++i) {
        if (!ranged[i]) continue;
        AcGePoint3d a = points[i], b = points[i + 1];
        const AcGeVector3d along = b - a, side(-along.y, along.x, 0);
        if (side.dotProduct(middle - a) > 0) std::swap(a, b);
        const AcGePoint3d m = a + 0.5 * (b - a);
        const CString text = symbol(ranged[i]->text);
        const bool first = std::find(named.begin(), named.end(), ranged[i]->text) == named.end();
        if (first) named.push_back(ranged[i]->text);
        if (!place(a, b, text, false) && !place(m, b, text, false) && !place(a, m, text, false) && first)
            place(a, b, text, true);
    }
    ScopedCurrentLayer layer("注释");
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        const CString line = symbol(ranges[k]) + "=" + CString(ranges[k].c_str());
        AddText(AcGePoint3d((left + right) / 2, lowest - (3.2 + 1.5 * static_cast<double>(k)) * h, 0), line,
                AnnotationTextStyle(style), detail.group.c_str(), h, 0, -1, -1);
    }
}
