// One view of a welded cage type ("GuJia_A" … "GuJia_D"), origin at the cage top at the left end:
// the column axes, N1 and N2 of the cage, its bent and short diagonal bars as the elevation draws
// them, each labelled with its number, and the chains of the bends along the top and the bottom.
#include <algorithm>
#include <cmath>

#include "caprebar/cap_beam_rebar.h"
#include "caprebar/dimension_chain.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "subrebar/rebar_view_marks.h"

namespace {

CString BarLabel(int number) {
    CString text;
    text.Format("N%d", number);
    return text;
}

// A bar's number along one of its legs, reading from left to right; bars lying side by side put
// theirs at different heights (a fifth of the way, half way, four fifths), by their numbers.
void LegLabel(AcGePoint3d a, AcGePoint3d b, int number, const char* group) {
    if (b.x < a.x) std::swap(a, b);
    const double at = 0.2 + 0.3 * (number % 3);
    const AcGeVector3d leg = b - a;
    DrawLengthLabel(a + (at - 0.1) * leg, a + (at + 0.1) * leg, BarLabel(number), group, 0);
}

}  // namespace

std::vector<AcGePoint3d> DimensionStations(std::vector<AcGePoint3d> points) {
    std::stable_sort(points.begin(), points.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; });
    std::vector<AcGePoint3d> kept;
    for (const AcGePoint3d& p : points)
        if (kept.empty() || kept.back().x != p.x) kept.push_back(p);
    return kept;
}

void DrawCageView(CapBeamRun& run, const CageType& type, int& label) {
    const CapBeamRebarLayout& c = run.layout;
    const CapBeamRebarRecord& r = c.row;
    const double h = run.h, L = r.L, Hc = r.H - r.StepDepth, thick = g_DrawingParameters.ThickLineWidth;
    CString ask;
    ask.Format("\n请定位帽梁钢筋骨架%c基点:", type.letter);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, ask, true);
    const std::string name = std::string("GuJia_") + type.letter;
    const char* g = name.c_str();
    EraseNamedGroup(g);

    std::vector<AcGePoint3d> tops, bottoms;
    SetCurrentLayer("点划线");
    for (int i = 0; i < c.n; ++i) {
        const AcGePoint3d a = XY(c.Axis(i), 0.25 * Hc), b = XY(c.Axis(i), -1.25 * Hc);
        AddLinePolyline(a, b, g, -1);
        tops.push_back(a);
        bottoms.push_back(b);
    }

    SetCurrentLayer("钢筋");
    const CageFrame frame = CageViewFrame(c);
    auto draw = [&](const std::vector<AcGePoint3d>& points) {
        AddPolylineRange(points.data(), static_cast<int>(points.size()), g, thick, 1);
    };
    const double span = c.n > 1 ? r.ColumnSpacing : L - 10 - r.FirstColumn;
    const auto n1 = TopMainBar(c, frame);
    draw({n1.begin(), n1.end()});
    tops.push_back(n1[1]);
    tops.push_back(n1[2]);
    DrawLengthLabel(XY(r.FirstColumn, -r.TopCover), XY(r.FirstColumn + span, -r.TopCover), "N1", g, 0);
    draw({frame.q.begin(), frame.q.end()});
    for (int k = 1; k <= 4; ++k) bottoms.push_back(frame.q[k]);
    DrawLengthLabel(XY(r.FirstColumn, frame.q[2].y), XY(r.FirstColumn + span, frame.q[2].y), "N2", g, 0);

    // Of each pair of a leg's ends the higher is a top station, the lower a bottom one.
    auto stations = [&](const std::vector<AcGePoint3d>& points, std::size_t from) {
        for (std::size_t j = from; j + 1 < points.size(); j += 2) {
            const AcGePoint3d &a = points[j], &b = points[j + 1];
            if (a.y == b.y) continue;
            tops.push_back(a.y > b.y ? a : b);
            bottoms.push_back(a.y > b.y ? b : a);
        }
    };
    for (const BentBarLine& line : type.bent) {
        const std::vector<AcGePoint3d> points = BentBarPoints(c, frame, line);
        draw(points);
        ++label;
        for (std::size_t j = 1; j + 1 < points.size(); j += 2) LegLabel(points[j], points[j + 1], label, g);
        stations(points, 1);
    }
    for (int i = 0; i < c.n && i < static_cast<int>(type.shortBars.size()); ++i)
        for (const ShortBarItem& item : type.shortBars[i]) {
            const std::vector<AcGePoint3d> points = ShortBarPoints(c, frame, i, item);
            draw(points);
            ++label;
            if (points.size() == 4) {
                LegLabel(points[1], points[2], label, g);
                tops.push_back(points[1]);
                bottoms.push_back(points[2]);
            } else {
                LegLabel(points[1], points[2], label, g);
                LegLabel(points[4], points[5], label, g);
                for (int k : {2, 3, 4}) tops.push_back(points[k]);
                bottoms.push_back(points[1]);
                bottoms.push_back(points[5]);
            }
        }

    tops = DimensionStations(tops);
    bottoms = DimensionStations(bottoms);
    DimensionBuilder d;
    DimensionChain above(false, 2 * h, 1, h, g), below(false, -r.H - 2 * h, -1, h, g);
    for (std::size_t j = 0; j + 1 < tops.size(); ++j) above.Add(tops[j], tops[j + 1]);
    for (std::size_t j = 0; j + 1 < bottoms.size(); ++j) below.Add(bottoms[j], bottoms[j + 1]);
    above.Draw();
    below.Draw();
    if (!tops.empty() && !bottoms.empty()) {
        DimensionAlong(d, tops.front(), bottoms.front(), -2 * h, nullptr, g);
        DimensionAlong(d, tops.back(), bottoms.back(), L + 2 * h, nullptr, g);
    }
    SetCurrentLayer("标题");
    CString title;
    title.Format("骨架%c", type.letter);
    DrawViewTitle(XY(L / 2, 10 * h), title, g);
}
