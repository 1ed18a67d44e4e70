// The cap beam's details' length labels: each segment labelled on the side where it stands clear of
// the detail's mark and of the labels before it (a segment whose label fits on neither side goes
// without: the bends of a bar lie a few centimetres apart where its label is several long).
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_closing.h"
#include "subrebar/rebar_view_marks.h"

namespace {

// A box of the plane, axis-aligned.
struct Box {
    double x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The box a length label takes beside a segment: its text one height to the left of from -> to.
Box LabelBox(AcGePoint3d from, AcGePoint3d to, const CString& text, double h) {
    const AcGeVector3d along = (to - from).normal(), left(-along.y, along.x, 0);
    const AcGePoint3d centre = from + 0.5 * (to - from) + 1.2 * h * left;
    // Digits are about 0.7 of the height wide.
    const double half = 0.36 * h * text.GetLength() + 0.25 * h, high = 0.6 * h;
    const double dx = std::fabs(along.x) * half + std::fabs(left.x) * high;
    const double dy = std::fabs(along.y) * half + std::fabs(left.y) * high;
    return {centre.x - dx, centre.y - dy, centre.x + dx, centre.y + dy};
}

}  // namespace

void LabelCapBeamDetail(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h) {
    const std::vector<AcGePoint3d>& points = detail.points;
    const int n = static_cast<int>(points.size());
    std::vector<Box> taken;
    if (n >= 2 && bar.startHookAngle == 0 && bar.endHookAngle == 0) {
        // The mark: a leader up and right from the middle segment to a shoulder, texts over and under.
        const AcGePoint3d anchor = points[n / 2 - 1] + 0.5 * (points[n / 2] - points[n / 2 - 1]);
        taken.push_back({anchor.x + 1.5 * h, anchor.y + 1.5 * h, anchor.x + 11 * h, anchor.y + 4.5 * h});
    }
    for (int i = 0; i + 1 < n; ++i) {
        const AcGePoint3d a = points[i + 1], b = points[i];
        if (a.distanceTo(b) < 1e-9) continue;
        CString text;
        text.Format("%.1lf", a.distanceTo(b));
        for (bool flipped : {false, true}) {
            const AcGePoint3d from = flipped ? b : a, to = flipped ? a : b;
            const Box box = LabelBox(from, to, text, h);
            if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Meets(box); })) continue;
            DrawReadableLengthLabel(from, to, "", style, detail.group.c_str());
            taken.push_back(box);
            break;
        }
    }
}
