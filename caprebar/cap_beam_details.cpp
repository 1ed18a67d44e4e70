// The cap beam's details' length labels: each segment labelled on the side where it stands clear of
// the detail's mark and of the labels before it (a segment whose label fits on neither side goes
// without: the bends of a bar lie a few centimetres apart where its label is several long).
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_closing.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_view_marks.h"

void LabelCapBeamDetail(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h) {
    const std::vector<AcGePoint3d>& points = detail.points;
    const int n = static_cast<int>(points.size());
    std::vector<DetailTextBox> taken;
    if (n >= 2 && bar.startHookAngle == 0 && bar.endHookAngle == 0) {
        // The mark: a leader up and right from the middle segment to a shoulder, texts over and under.
        taken = DetailLabelBoxes(points, h);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const AcGePoint3d a = points[i + 1], b = points[i];
        if (a.distanceTo(b) < 1e-9) continue;
        CString text;
        text.Format("%.1lf", a.distanceTo(b));
        for (bool flipped : {false, true}) {
            const AcGePoint3d from = flipped ? b : a, to = flipped ? a : b;
            const DetailTextBox box = LengthLabelBox(from, to, text, h);
            if (std::any_of(taken.begin(), taken.end(), [&](const DetailTextBox& t) { return t.Meets(box); })) continue;
            DrawReadableLengthLabel(from, to, "", style, detail.group.c_str());
            taken.push_back(box);
            break;
        }
    }
}
