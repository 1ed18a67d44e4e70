#include "caprebar/cage_view.h"

#include <algorithm>
#include <cmath>

#include "caprebar/cage_fit.h"
#include "caprebar/dimension_chain.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

CString BarLabel(int number) {
    CString text;
    text.Format("N%d", number);
    return text;
}

}  // namespace

void LegLabels::Add(AcGePoint3d a, AcGePoint3d b, int number) {
    if (b.x < a.x) std::swap(a, b);
    const AcGeVector3d leg = b - a;
    const double first = 0.2 + 0.3 * (number % 3);
    std::vector<double> tries = {first};
    for (double at : {0.2, 0.5, 0.8, 0.35, 0.65, 0.1, 0.9})
        if (at != first) tries.push_back(at);
    double best = tries.front(), farthest = -1;
    for (double at : tries) {
        const AcGePoint3d centre = a + at * leg;
        double nearest = 1e300;
        for (const AcGePoint3d& p : placed_) nearest = std::min(nearest, centre.distanceTo(p));
        if (nearest >= 2 * h_) {
            best = at;
            break;
        }
        if (nearest > farthest) farthest = nearest, best = at;
    }
    placed_.push_back(a + best * leg);
    DrawLengthLabel(style_, a + (best - 0.1) * leg, a + (best + 0.1) * leg, BarLabel(number), group_, 0);
}

std::vector<AcGePoint3d> DimensionStations(std::vector<AcGePoint3d> points) {
    std::stable_sort(points.begin(), points.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; });
    std::vector<AcGePoint3d> kept;
    for (const AcGePoint3d& p : points)
        if (kept.empty() || kept.back().x != p.x) kept.push_back(p);
    return kept;
}

namespace {

int DrawCageBar(CapBars& list, double diameter, const std::vector<AcGePoint3d>& points, int cages,
                const char* group, double thick) {
    AddPolylineRange(points.data(), static_cast<int>(points.size()), group, thick, 1);
    const double cut = ComputeBentBarCutLength(diameter, 1, points.data(), static_cast<int>(points.size()), 0, 0);
    return list.Add(2, diameter, cut, cages, points);
}

}  // namespace

void DrawCageMainBars(CapBars& list, const CageBeam& beam, const CageFrame& frame, double top, double bottom,
                      int cages, const char* group, const DrawingParameters& style) {
    const auto n1 = TopMainBar(beam, frame);
    DrawCageBar(list, top, {n1.begin(), n1.end()}, cages, group, style.ThickLineWidth);
    DrawCageBar(list, bottom, {frame.q.begin(), frame.q.end()}, cages, group, style.ThickLineWidth);
}

std::vector<int> DrawCageBars(CapBars& list, const CageBeam& beam, const CageFrame& frame, const CageViewBars& bars,
                              int cages, const char* group, const DrawingParameters& style) {
    std::vector<int> numbers;
    for (const BentBarLine& line : bars.bent)
        numbers.push_back(DrawCageBar(list, line.d, BentBarPoints(beam, frame, line), cages, group, style.ThickLineWidth));
    for (int i = 0; i < beam.n && i < static_cast<int>(bars.shortBars.size()); ++i)
        for (const ShortBarItem& item : bars.shortBars[i])
            numbers.push_back(DrawCageBar(list, item.d, ShortBarPoints(beam, frame, i, item), cages, group, style.ThickLineWidth));
    return numbers;
}

void DrawCageElevation(const CageBeam& beam, const CageFrame& frame, const CageViewBars& bars, double axisHeight,
                       double H, double h, const char* group, const std::vector<int>& numbers,
                       const DrawingParameters& style) {
    const double thick = style.ThickLineWidth;
    std::vector<AcGePoint3d> tops, bottoms;
    SetCurrentLayer("点划线");
    for (int i = 0; i < beam.n; ++i) {
        const AcGePoint3d a = XY(beam.Axis(i), 0.25 * axisHeight), b = XY(beam.Axis(i), -1.25 * axisHeight);
        AddLinePolyline(a, b, group, -1);
        tops.push_back(a);
        bottoms.push_back(b);
    }

    SetCurrentLayer("钢筋");
    auto draw = [&](const std::vector<AcGePoint3d>& points) {
        AddPolylineRange(points.data(), static_cast<int>(points.size()), group, thick, 1);
    };
    const double span = beam.n > 1 ? beam.spacing : beam.L - 10 - beam.firstColumn;
    const auto n1 = TopMainBar(beam, frame);
    draw({n1.begin(), n1.end()});
    tops.push_back(n1[1]);
    tops.push_back(n1[2]);
    DrawLengthLabel(style, XY(beam.firstColumn, frame.top - beam.topCover),
                    XY(beam.firstColumn + span, frame.top - beam.topCover), "N1", group, 0);
    draw({frame.q.begin(), frame.q.end()});
    for (int k = 1; k <= 4; ++k) bottoms.push_back(frame.q[k]);
    DrawLengthLabel(style, XY(beam.firstColumn, frame.q[2].y), XY(beam.firstColumn + span, frame.q[2].y), "N2",
                    group, 0);

    LegLabels labels(style, h, group);
    std::size_t next = 0;
    auto number = [&] { return next < numbers.size() ? numbers[next++] : 0; };
    // The view's bars for the note of where they meet: N1 and N2 by their outer diameters.
    std::vector<CageViewBar> drawn = {{{n1.begin(), n1.end()}, beam.Dtop * 10, 1}, {{frame.q.begin(), frame.q.end()}, beam.Dbot * 10, 2}};
    // Of each pair of a leg's ends the higher is a top station, the lower a bottom one.
    auto stations = [&](const std::vector<AcGePoint3d>& points, std::size_t from) {
        for (std::size_t j = from; j + 1 < points.size(); j += 2) {
            const AcGePoint3d &a = points[j], &b = points[j + 1];
            if (a.y == b.y) continue;
            tops.push_back(a.y > b.y ? a : b);
            bottoms.push_back(a.y > b.y ? b : a);
        }
    };
    for (const BentBarLine& line : bars.bent) {
        const std::vector<AcGePoint3d> points = BentBarPoints(beam, frame, line);
        draw(points);
        const int label = number();
        drawn.push_back({points, line.d, label});
        for (std::size_t j = 1; j + 1 < points.size(); j += 2) labels.Add(points[j], points[j + 1], label);
        stations(points, 1);
    }
    for (int i = 0; i < beam.n && i < static_cast<int>(bars.shortBars.size()); ++i)
        for (const ShortBarItem& item : bars.shortBars[i]) {
            const std::vector<AcGePoint3d> points = ShortBarPoints(beam, frame, i, item);
            draw(points);
            const int label = number();
            drawn.push_back({points, item.d, label});
            if (points.size() == 4) {
                labels.Add(points[1], points[2], label);
                tops.push_back(points[1]);
                bottoms.push_back(points[2]);
            } else {
                labels.Add(points[1], points[2], label);
                labels.Add(points[4], points[5], label);
                for (int k : {2, 3, 4}) tops.push_back(points[k]);
                bottoms.push_back(points[1]);
                bottoms.push_back(points[5]);
            }
        }

    tops = DimensionStations(tops);
    bottoms = DimensionStations(bottoms);
    DimensionBuilder d;
    DimensionChain above(false, 2 * h, 1, h, group, style.DimTextStyle), below(false, -H - 2 * h, -1, h, group, style.DimTextStyle);
    for (std::size_t j = 0; j + 1 < tops.size(); ++j) above.Add(tops[j], tops[j + 1]);
    for (std::size_t j = 0; j + 1 < bottoms.size(); ++j) below.Add(bottoms[j], bottoms[j + 1]);
    above.Draw();
    const double lower = below.Draw();
    if (!tops.empty() && !bottoms.empty()) {
        DimensionAlong(d, tops.front(), bottoms.front(), -2 * h, nullptr, group, style.DimTextStyle);
        DimensionAlong(d, tops.back(), bottoms.back(), beam.L + 2 * h, nullptr, group, style.DimTextStyle);
    }
    std::vector<std::array<AcGePoint3d, 2>> runs;
    if (!beam.squareEnds) runs = {{frame.q[1], frame.q[2]}, {frame.q[3], frame.q[4]}};
    DrawCageMeetingsNote(CageMeetingsNote(drawn, runs), XY(beam.L / 2, -H - 5 * h - lower), h, group, style);
}

void DrawCageMeetingsNote(const CString& note, AcGePoint3d at, double h, const char* group, const DrawingParameters& style) {
    if (note.IsEmpty()) return;
    ScopedCurrentLayer layer("注释");
    AddText(at, note, AnnotationTextStyle(style), group, h, 0, -1, -1);
}
