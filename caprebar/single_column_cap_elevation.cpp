// The single-column cap beam's elevation "LM" (origin at the beam's upper-left corner): the outline
// with its sloped top and bottom, the column stub and the pier axis, the dimensions and the section
// mark, then the bars, each as wide as the bar: N1 and N2, the cage bars type by type, the stirrups
// (their lengths summed into the height groups; their shapes come from the section), the side bars.
// N1, N2, the cage bars and the side bars are added to the sheet's list as they are drawn.
#include <cmath>

#include "caprebar/cap_beam_layout.h"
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
#include "rebar/cut_length.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

constexpr const char* kElevation = "LM";

// The bar drawn as wide as it is and added with the run's grade, its cut length over its bends; its
// number.
int DrawRecordedBar(SingleColumnCapRun& run, double diameter, double width, int count,
                    const std::vector<AcGePoint3d>& points) {
    AddPolylineRange(points.data(), static_cast<int>(points.size()), kElevation, width, 1);
    const double cut =
        ComputeBentBarCutLength(diameter, KindCodeOf(run.grade), points.data(), static_cast<int>(points.size()), 0, 0);
    return run.bars.Add(run.grade, diameter, cut, count, points);
}

// A cage bar's outer diameter (cm): always a ribbed bar.
double Outer(double diameter) { return GetRebarOuterDiameter(diameter, 1) * 0.1; }

}  // namespace

void DrawSingleColumnCapElevation(SingleColumnCapRun& run) {
    const SingleColumnCapLayout& c = run.layout;
    const SingleColumnCapBeamRecord& r = c.row;
    const double h = run.h, xA = c.xA(), yA = c.yA(), yb = c.yb(), xE = c.xE(), H1 = c.H1, W = r.ColumnAcross;
    EraseNamedGroup(kElevation);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋立面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const std::array<AcGePoint3d, 8> p = c.Outline();
    AddClosedPolyline(p.data(), 8, kElevation, -1);
    // The column stub under the sloped bottom, cut square W × i3 / 2 under the axis' bottom.
    const double foot = yb - W * c.i3 / 2 - 0.6 * H1;
    const AcGePoint3d left(xA - W / 2, yb - W * c.i3 / 2, 0), right(xA + W / 2, yb - W * c.i3 / 2 + W * c.i3, 0);
    AddLinePolyline(left, XY(left.x, foot), kElevation, -1);
    AddLinePolyline(right, XY(right.x, foot), kElevation, -1);
    DrawBreakLine(run.style, XY(left.x, foot), XY(right.x, foot), kElevation);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(xA, yA + 2 * h), XY(xA, yA + 2 * h - 1.6 * H1 - 4 * h), kElevation, -1);

    // Dimensions: the arms above, the heights at both ends and at the axis, the column, the bottom.
    DimensionChain arms(false, yA + 2 * h, 1, h, kElevation, run.style.DimTextStyle);
    arms.Add(p[0], p[1]);
    arms.Add(p[1], p[2]);
    arms.Draw();
    DimensionBuilder d;
    DimensionAlong(d, p[0], p[7], -2 * h, nullptr, kElevation, run.style.DimTextStyle);
    // The height at the axis outside the beam, beyond the left end's: inside it stood over the bars.
    DimensionAlong(d, XY(0, yA), XY(0, yb), -5 * h, nullptr, kElevation, run.style.DimTextStyle);
    DimensionAlong(d, p[2], p[3], xE + 2 * h, nullptr, kElevation, run.style.DimTextStyle);
    DimensionAcross(d, left, XY(xA + W / 2, yb + W * c.i3 / 2), yb - W * c.i3 / 2 - 2 * h, nullptr, kElevation,
                    run.style.DimTextStyle);
    DimensionChain bottom(false, yA - 1.6 * H1 - 2 * h, -1, h, kElevation, run.style.DimTextStyle);
    if (c.B1 != 0) bottom.Add(p[7], p[6]);
    bottom.Add(p[6], p[5]);
    bottom.Add(p[5], p[4]);
    if (c.B4 != 0) bottom.Add(p[4], p[3]);
    bottom.Draw();
    DrawSectionMark(run.style, XY(xA, yA + 0.4 * H1 + 2 * h), XY(xA, yA - 2 * H1 - 2 * h), "Ⅰ", kElevation);

    // The bars.
    SetCurrentLayer("钢筋");
    run.grade = 2;
    const auto n1 = SingleColumnTopBar(c);
    DrawRecordedBar(run, r.TopBarDiameter, c.oT, c.n, {n1.begin(), n1.end()});
    const auto n2 = SingleColumnBottomBar(c);
    DrawRecordedBar(run, r.BottomBarDiameter, c.oB, c.n, {n2.begin(), n2.end()});
    for (const SingleColumnCageType& type : c.types) {
        if (type.cages == 0) continue;
        std::vector<int>& numbers = run.cageNumbers[type.letter - 'A'];
        numbers.clear();
        for (std::size_t i = 0; i < type.bent.size(); ++i)
            numbers.push_back(DrawRecordedBar(run, type.bent[i].d, Outer(type.bent[i].d), type.cages,
                                              SingleColumnBentBar(c, type, i)));
        for (std::size_t i = 0; i < type.shortBars.size(); ++i)
            numbers.push_back(DrawRecordedBar(run, type.shortBars[i].d, Outer(type.shortBars[i].d), type.cages,
                                              SingleColumnShortBar(c, type, i)));
    }
    const std::vector<SingleColumnStirrup> stirrups = SingleColumnStirrups(c);
    for (const SingleColumnStirrup& s : stirrups) AddLinePolyline(s.top, s.bottom, kElevation, c.oG);
    run.groups = SumStirrupGroups(stirrups);
    run.grade = CapBeamGradeCode(r.SideBarGrade, run.grade);
    const SingleColumnSideBars side = SingleColumnSideBarLayout(c);
    for (const auto& bar : side.bars) AddLinePolyline(bar[0], bar[1], kElevation, c.oS);
    // No side bars: no record (an average of none).
    if (!side.bars.empty())
        run.sideBarNumber = run.bars.AddLengths(run.grade, r.SideBarDiameter, side.lengths, 2, {side.record[0], side.record[1]});

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(xA, 9 * h), "立面", kElevation);
}
