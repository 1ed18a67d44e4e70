/*
 * Formats texts and draws dimensions, numbered leaders and spiral outlines for the rebar views.
 * ClearDimensions also keeps dimension texts apart: its constructor reads the text metrics from
 * the dimension style, Across and Along hand over a chain widest first, and Place finds each text
 * a free spot and records its box in texts_. Only texts placed through the same object are
 * avoided, so chains that must not collide have to share one.
 */
#include "subrebar/rebar_view_marks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "platform/db/dimstyle.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"

CString FormatNumber(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

std::string FormatGroupName(const char* format, int number) {
    // Holds 63 characters and the terminator; a longer name is cut off.
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// 12 spaces of 15 give "12×15.0".
CString RebarChainText(int spaces, double spacing) {
    CString text;
    text.Format("%d×%.1lf", spaces, spacing);
    return text;
}

void DimensionAcross(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineY, const char* text,
                     const char* group) {
    dimension.SetAll(a, b, AcGePoint3d(a.x, lineY, 0), text, g_DrawingParameters.DimTextStyle, group);
    dimension.CreateHorizontal(1.0);
}

void DimensionAlong(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineX, const char* text,
                    const char* group) {
    dimension.SetAll(a, b, AcGePoint3d(lineX, a.y, 0), text, g_DrawingParameters.DimTextStyle, group);
    dimension.CreateVertical(1.0);
}

void DrawMarkerLeader(AcGePoint3d from, AcGePoint3d elbow, const char* marker, const char* group) {
    ScopedCurrentLayer layer("注释");
    const double h = AnnotationTextHeight();
    // The tail runs to the right, whichever side the elbow is on. With h = 3 it ends 6 past the
    // elbow and the circle is placed at 9.
    const AcGePoint3d points[3] = {from, elbow, elbow + AcGeVector3d(2 * h, 0, 0)};
    AddPolylineRange(points, 3, group, -1, 1);
    DrawNumberCircle(points[2] + AcGeVector3d(h, 0, 0), marker, group, "注释");
}

std::vector<AcGePoint3d> SpiralZigzag(int count, double halfWidth, double start, int direction, double firstPoints,
                                      double firstPitch, double secondPitch) {
    std::vector<AcGePoint3d> points;
    const int m = static_cast<int>(firstPoints);
    for (int j = 0; j < count; ++j) {
        // Each point advances half a pitch. The two formulas agree at j = m, so the pitch changes
        // without a jump: 4 first points with pitches 10 and 20 give 0, 5, 10, 15, 20, 30, 40.
        const double travel = j < firstPoints ? j * firstPitch / 2 : m * firstPitch / 2 + (j - m) * secondPitch / 2;
        points.emplace_back(j % 2 == 0 ? -halfWidth : halfWidth, start + direction * travel, 0);
    }
    return points;
}

namespace {

// A text's width at height 1, near enough to keep texts apart: digits and points narrow, a
// double-byte character (×) full.
double TextWidth(const std::string& text) {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, or bytes from 0x80 up would compare as negative where char is signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            w += 1.0;
            ++i;
        } else {
            w += c == '.' ? 0.4 : 0.75;
        }
    }
    return w;
}

}  // namespace

ClearDimensions::ClearDimensions(const char* group) : group_(group) {
    DimensionBuilder probe;
    probe.SetDimStyle(g_DrawingParameters.DimTextStyle);
    OpenedObject<AcDbDimStyleTableRecord> record(probe.styleId, AcDb::kForRead);
    // A scale of 0 or less counts as 1, since it would wipe out the text height and gap.
    const double scale = record && record->dimscale() > 0 ? record->dimscale() : 1.0;
    textHeight_ = record && record->dimtxt() > 0 ? record->dimtxt() * scale : AnnotationTextHeight();
    gap_ = record ? record->dimgap() * scale : 0;
    textAbove_ = !record || record->dimtad() != 0;
}

// Wide dimensions choose first and so tend to keep the middle, while narrow ones give way. The
// sort works on a copy and is stable, so equal widths keep the chain's order.
void ClearDimensions::Across(const std::vector<Dimension>& chain, double lineY) {
    std::vector<Dimension> widest = chain;
    std::stable_sort(widest.begin(), widest.end(), [](const Dimension& p, const Dimension& q) {
        return std::fabs(p.b.x - p.a.x) > std::fabs(q.b.x - q.a.x);
    });
    for (const Dimension& d : widest) Place(d, lineY, false);
}

void ClearDimensions::Along(const std::vector<Dimension>& chain, double lineX) {
    std::vector<Dimension> widest = chain;
    std::stable_sort(widest.begin(), widest.end(), [](const Dimension& p, const Dimension& q) {
        return std::fabs(p.b.y - p.a.y) > std::fabs(q.b.y - q.a.y);
    });
    for (const Dimension& d : widest) Place(d, lineX, true);
}

void ClearDimensions::Place(const Dimension& d, double line, bool vertical) {
    // Along the line (s) and across it (t, towards the text's top: up for a horizontal dimension,
    // left for a vertical one, whose text reads upwards).
    const double s1 = vertical ? d.a.y : d.a.x, s2 = vertical ? d.b.y : d.b.x;
    // A segment of no length gets no dimension at all.
    if (std::fabs(s2 - s1) < 1e-6) return;
    std::string shown;
    if (d.text) {
        shown = d.text;
    } else {
        char measured[32];
        // Estimates the text the dimension will show: 12.50 becomes "12.5" and 100.00 becomes
        // "100", the point stopping the loop before the whole number's zeros.
        std::snprintf(measured, sizeof measured, "%.2f", std::fabs(s2 - s1));
        shown = measured;
        while (!shown.empty() && shown.back() == '0') shown.pop_back();
        if (!shown.empty() && shown.back() == '.') shown.pop_back();
    }
    const double th = textHeight_, w = TextWidth(shown) * th, margin = 0.3 * th, mid = (s1 + s2) / 2;
    // The line in the text's own frame: t grows towards the text's top.
    const double t0 = vertical ? -line : line;
    // Bases are the text's lower edge. With the line at 100, height 3 and gap 1, over is 101 and
    // under is 96.
    const double over = t0 + (textAbove_ ? gap_ : -th / 2), under = t0 - gap_ - th;
    // A vertical dimension turns t back into x = -t: a line at x = 100 with the same sizes puts
    // the text between x = 96 and 99.
    auto boxAt = [&](double centre, double base) {
        return vertical ? Box{-(base + th), centre - w / 2, -base, centre + w / 2}
                        : Box{centre - w / 2, base, centre + w / 2, base + th};
    };
    auto clear = [&](const Box& b) {
        for (const Box& t : texts_)
            if (b.left < t.right + margin && t.left < b.right + margin && b.bottom < t.top + margin &&
                t.bottom < b.top + margin)
                return false;
        return true;
    };
    // In order of preference: the middle over the line, the middle under it, then beyond either
    // end, each round one text width and margin farther out.
    std::vector<std::pair<double, double>> candidates = {{mid, over}, {mid, under}};
    for (int k = 0; k < 8; ++k) {
        const double out = w / 2 + margin + k * (w + margin);
        for (double base : {over, under}) {
            candidates.push_back({std::max(s1, s2) + out, base});
            candidates.push_back({std::min(s1, s2) - out, base});
        }
    }
    std::size_t chosen = 0;
    while (chosen < candidates.size() && !clear(boxAt(candidates[chosen].first, candidates[chosen].second))) ++chosen;
    // With every place taken, the text goes to the middle and overlaps rather than being dropped.
    if (chosen == candidates.size()) chosen = 0;
    const auto [centre, base] = candidates[chosen];
    texts_.push_back(boxAt(centre, base));
    DimensionBuilder b;
    // Text centred on the line is positioned by its middle, not its lower edge.
    const double anchorBase = textAbove_ ? base : base + th / 2;
    b.SetAll(d.a, d.b, vertical ? AcGePoint3d(line, d.a.y, 0) : AcGePoint3d(d.a.x, line, 0), d.text,
             g_DrawingParameters.DimTextStyle, group_);
    // The first candidate is the style's own place, so no position is set for it.
    if (chosen > 0) b.SetTextPosition(vertical ? AcGePoint3d(-anchorBase, centre, 0) : AcGePoint3d(centre, anchorBase, 0));
    if (vertical)
        b.CreateVertical(1.0);
    else
        b.CreateHorizontal(1.0);
}
