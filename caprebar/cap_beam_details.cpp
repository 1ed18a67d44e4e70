// The cap beam's details' length labels: each segment labelled on the side where it stands clear of
// the detail's mark and of the labels before it (the runs along the bar first), beside its middle or
// else slid a quarter or three eighths of it either way (a segment whose label fits nowhere beside
// it goes without: the bends of a bar lie a few centimetres apart where its label is several long),
// the ranges of the segments that vary over the bars a detail stands for after the others, as every
// detail's (rebar/detail_ranges.h).
#include <algorithm>
#include <cmath>
#include <vector>

#include "caprebar/cap_beam_closing.h"
#include "rebar/detail_placement.h"
#include "rebar/detail_ranges.h"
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
    // The runs along the bar first, the longer first, then its legs: a leg's label, written square to
    // the page round a slanting text, would crowd out a run's beside it (an apex's two runs under the
    // mark, between two legs).
    std::vector<int> order;
    for (int i = 0; i + 1 < n; ++i) order.push_back(i);
    const auto run = [&](int i) {
        const AcGeVector3d d = points[i + 1] - points[i];
        return std::fabs(d.y) <= 0.2 * std::fabs(d.x);
    };
    std::stable_sort(order.begin(), order.end(), [&](int p, int q) {
        if (run(p) != run(q)) return run(p);
        return points[p].distanceTo(points[p + 1]) > points[q].distanceTo(points[q + 1]) + 1e-6;
    });
    for (int i : order) {
        const AcGePoint3d a = points[i + 1], b = points[i];
        if (a.distanceTo(b) < 1e-9 || ranged[i]) continue;
        CString text;
        text.Format("%.1lf", a.distanceTo(b));
        // Beside its middle, else slid along it to a quarter or an eighth from either end (the mark's
        // leader stands on the middle segment, an apex's two segments meet under it).
        const char* group = detail.group.c_str();
        for (double t : {0.0, -0.25, 0.25, -0.375, 0.375}) {
            const AcGeVector3d slide = t * (b - a);
            if (PlaceClearLengthLabel(a + slide, b + slide, text, false, taken, style, group, h)) break;
        }
    }
    LabelDetailRanges(bar, detail, style, h, taken);
}
