// The single-column cap beam's cage views "GuJia_A" ... "GuJia_D", one a type present (origin at the
// beam's upper-left corner, as the elevation): the pier axis, N1 and N2 as the elevation draws them,
// the type's bent and short bars, each labelled with its number as the schedule lists it, and the
// chains of their bends along the top and the bottom and down both ends. Nothing is recorded.
#include "caprebar/cage_fit.h"
#include "caprebar/cage_view.h"
#include "caprebar/dimension_chain.h"
#include "caprebar/single_column_cap_rebar.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/rebar_data_table.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

// One type's view, its bars labelled with the numbers the elevation wrote them under.
void DrawTypeCageView(const SingleColumnCapRun& run, const SingleColumnCageType& type) {
    // The elevation fills this list, the bent bars first and then the short ones, so it has to run
    // before this view, and the two loops below must visit the bars in that same order.
    const std::vector<int>& numbers = run.cageNumbers[type.letter - 'A'];
    std::size_t next = 0;
    // Hands out the numbers one by one; where the list is shorter than the bars, as before the
    // elevation has run, the rest get 0.
    auto number = [&] { return next < numbers.size() ? numbers[next++] : 0; };
    const SingleColumnCapLayout& c = run.layout;
    const double h = run.h, xA = c.xA();
    const std::string name = std::string("GuJia_") + type.letter;
    const std::string prompt = std::string("\n请定位帽梁钢筋骨架") + type.letter + "基点:";
    const char* g = name.c_str();
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, prompt.c_str(), true);

    SetCurrentLayer("点划线");
    AddLinePolyline(XY(xA, c.yA() + 2 * h), XY(xA, c.yA() - c.H1 - 2 * h), g, -1);

    SetCurrentLayer("钢筋");
    std::vector<AcGePoint3d> tops, bottoms;
    LegLabels labels(run.style, h, g);
    const auto n1 = SingleColumnTopBar(c);
    AddPolylineRange(n1.data(), 5, g, c.oT, 1);
    DrawLengthLabel(run.style, XY(xA - 10, n1[2].y), XY(xA + 10, n1[2].y), "N1", g, 0);
    labels.Reserve(n1[2]);
    const auto n2 = SingleColumnBottomBar(c);
    AddPolylineRange(n2.data(), 7, g, c.oB, 1);
    DrawLengthLabel(run.style, XY(xA - 10, n2[3].y), XY(xA + 10, n2[3].y), "N2", g, 0);
    labels.Reserve(n2[3]);
    // The bends go into the chains while the end points of the legs stay out: N1 gives its points
    // 1 to 3, N2 its points 1 to 5.
    tops.insert(tops.end(), {n1[1], n1[2], n1[3]});
    bottoms.insert(bottoms.end(), n2.begin() + 1, n2.begin() + 6);
    std::vector<CageViewBar> drawn = {{{n1.begin(), n1.end()}, c.oT * 10, 1}, {{n2.begin(), n2.end()}, c.oB * 10, 2}};

    // The table's diameter is in millimetres and the drawing in centimetres, hence the 0.1.
    auto draw = [&](const std::vector<AcGePoint3d>& points, double d) {
        AddPolylineRange(points.data(), static_cast<int>(points.size()), g, GetRebarOuterDiameter(d, 1) * 0.1, 1);
    };
    for (std::size_t i = 0; i < type.bent.size(); ++i) {
        const std::vector<AcGePoint3d> r = SingleColumnBentBar(c, type, i);
        draw(r, type.bent[i].d);
        const int label = number();
        drawn.push_back({r, type.bent[i].d, label});
        // Points 1-2 and 4-5 are the two inclined legs, so a bent bar carries its number twice,
        // once on either side of the axis.
        labels.Add(r[1], r[2], label);
        labels.Add(r[4], r[5], label);
        tops.insert(tops.end(), {r[2], r[3], r[4]});
        bottoms.insert(bottoms.end(), {r[1], r[5]});
    }
    for (std::size_t i = 0; i < type.shortBars.size(); ++i) {
        const std::vector<AcGePoint3d> s = SingleColumnShortBar(c, type, i);
        draw(s, type.shortBars[i].d);
        const int label = number();
        drawn.push_back({s, type.shortBars[i].d, label});
        labels.Add(s[1], s[2], label);
        // Seven points mean a peak over the axis, with a leg down both ways; the chain takes the
        // peak itself and leaves out its two shoulders, which stand close beside it. A bar on one
        // side has four points, its upper bend at 1 and its lower bend at 2.
        if (s.size() == 7) {
            labels.Add(s[4], s[5], label);
            tops.push_back(s[3]);
            bottoms.insert(bottoms.end(), {s[1], s[5]});
        } else {
            tops.push_back(s[1]);
            bottoms.push_back(s[2]);
        }
    }

    SetCurrentLayer("标注");
    tops = DimensionStations(tops);
    bottoms = DimensionStations(bottoms);
    DimensionChain above(false, 2 * h, 1, h, g, run.style.DimTextStyle), below(false, -c.H1 - 2 * h, -1, h, g, run.style.DimTextStyle);
    for (std::size_t j = 0; j + 1 < tops.size(); ++j) above.Add(tops[j], tops[j + 1]);
    for (std::size_t j = 0; j + 1 < bottoms.size(); ++j) below.Add(bottoms[j], bottoms[j + 1]);
    // Both chains are drawn before the note and the title because the values Draw returns set how
    // far those two are moved out.
    const double higher = above.Draw();
    const double lower = below.Draw();
    DimensionBuilder d;
    DimensionAlong(d, tops.front(), bottoms.front(), -h, nullptr, g, run.style.DimTextStyle);
    DimensionAlong(d, tops.back(), bottoms.back(), c.xE() + h, nullptr, g, run.style.DimTextStyle);
    DrawCageMeetingsNote(CageMeetingsNote(drawn, {}), XY(xA, c.yb() - 5 * h - lower), h, g, run.style);

    SetCurrentLayer("标题");
    const std::string title = std::string("骨架") + type.letter;
    DrawViewTitle(run.style, XY(xA, 7 * h + higher), title.c_str(), g);
}

}  // namespace

// A type without cages is passed over: the layout does not read its bar texts, so there is nothing
// to draw.
void DrawSingleColumnCapCageViews(SingleColumnCapRun& run) {
    for (const SingleColumnCageType& type : run.layout.types)
        if (type.cages > 0) DrawTypeCageView(run, type);
}
