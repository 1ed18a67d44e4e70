// The T cap beam's sections "HDM_1" over the left column and "HDM_2" at mid-span (origin at the top of
// the left side face): the T outline and the column under it, the main bars and the cages' stacked
// bars as dots, the dimensions, the side bars led down to their number, and the stirrups, offsets of
// the outline for 2 to 7 legs. The support section adds every stirrup shape twice, at full height
// and shortened for the end zones, each with its number beside its class's leaders in the plan; the
// mid-span section adds nothing. The main bars outside the cages follow the stirrups, their numbers
// beside both sections.
#include <algorithm>
#include <cmath>

#include "caprebar/dimension_chain.h"
#include "caprebar/section_numbers.h"
#include "caprebar/t_cap_beam_rebar.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebarsheet/rebar_view_marks.h"

namespace {

// The stirrup shapes added to the list: each at full height, then in the end zones, when
// their classes have stirrups; each number in a circle beside its class's leaders in the plan, once
// a class (a shape and its mirror image are one bar).
void RecordStirrups(TCapBeamRun& run, const std::vector<TStirrupShape>& shapes) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    run.grade = CapBeamGradeCode(r.StirrupGrade, run.grade);
    std::vector<int> shown[2];  // full height, end zones
    for (const TStirrupShape& shape : shapes) {
        const int hook = shape.cut == TStirrupCut::Tie ? 180 : 0;
        for (bool endZone : {false, true}) {
            const int count = endZone ? run.plan.endZone : run.plan.full;
            if (count <= 0) continue;
            auto sized = [&](std::vector<AcGePoint3d> points) {
                const double cut = ComputeBentBarCutLength(r.StirrupDiameter, KindCodeOf(run.grade), points.data(),
                                                           static_cast<int>(points.size()), hook, hook);
                return CapBars::Sized{std::move(points), cut};
            };
            // The end zones' stirrups follow the chamfer: recorded at their mean height, with the
            // range from the lowest to the highest.
            int number = 0;
            if (endZone) {
                number = run.bars.AddRange(run.grade, r.StirrupDiameter, count,
                                           sized(EndZonePoints(c, shape, run.plan.averageHeight)),
                                           sized(EndZonePoints(c, shape, run.plan.lowest)),
                                           sized(EndZonePoints(c, shape, run.plan.highest)), hook, hook);
            } else {
                CapBars::Sized full = sized(FullHeightPoints(shape));
                number = run.bars.Add(run.grade, r.StirrupDiameter, full.cutLength, count, std::move(full.points), hook,
                                      hook);
            }
            std::vector<int>& numbers = shown[endZone];
            if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) continue;
            numbers.push_back(number);
            AcGePoint3d& at = endZone ? run.endZoneCallout : run.fullCallout;
            at += AcGeVector3d(run.h, 0, 0);
            CString text;
            text.Format("%d", number);
            run.planNumbers.Place(at, AcGeVector3d(1, 0, 0), text);
            at += AcGeVector3d(run.h, 0, 0);
        }
    }
}

// The main bars outside the cages added to the list after the stirrups: the top ones of
// N1's shape, the bottom ones of N2's, each as thick as its own diameter.
void RecordOtherMainBars(TCapBeamRun& run) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    const CageFrame frame = TCageFrame(c);
    const auto n1 = TopMainBar(c.beam, frame);
    const std::vector<AcGePoint3d> top(n1.begin(), n1.end()), bottom(frame.q.begin(), frame.q.end());
    auto record = [&](double diameter, int count, const std::vector<AcGePoint3d>& points) {
        if (count == 0) return 0;
        const double cut = ComputeBentBarCutLength(diameter, 1, points.data(), static_cast<int>(points.size()), 0, 0);
        return run.bars.Add(2, diameter, cut, count, points);
    };
    run.topOtherNumber = record(r.TopOtherDiameter, static_cast<int>(TopFaceBars(c).others.size()), top);
    run.bottomOtherNumber = record(r.BottomOtherDiameter, static_cast<int>(BottomFaceBars(c).others.size()), bottom);
}

}  // namespace

void DrawTCapBeamSection(TCapBeamRun& run, int section) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    const double h = run.h, Bt = r.TopWidth, H = r.H, ce = r.SideCover, ct = r.TopCover, cb = r.BottomCover;
    const std::string name = FormatGroupName("HDM_%d", section);
    const char* g = name.c_str();
    SetCurrentLayer("结构");
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, section == 1 ? "\n请定位支点横断面基点:" : "\n请定位跨中横断面基点:", true);

    const std::array<AcGePoint3d, 8> o = TSectionOutline(c.row);
    AddClosedPolyline(o.data(), 8, g, -1);
    const double col = r.ColumnAlong;
    AddLinePolyline(XY((Bt - col) / 2, -H), XY((Bt - col) / 2, -1.5 * H), g, -1);
    AddLinePolyline(XY((Bt + col) / 2, -H), XY((Bt + col) / 2, -1.5 * H), g, -1);
    DrawBreakLine(run.style, XY((Bt - col) / 2, -1.5 * H), XY((Bt + col) / 2, -1.5 * H), g);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(Bt / 2, 0.25 * H), XY(Bt / 2, -1.75 * H), g, -1);

    // The main bars, each as thick as it is: the cages' N1 and N2 and the others of the lists; the
    // cages' stacked bars at the top over the column, at the bottom in the span.
    SetCurrentLayer("钢筋");
    auto dot = [&](AcGePoint3d p, double diameter) { AddRebarPoint(p, diameter / 2, g, diameter / 2); };
    const FaceMainBars topBars = TopFaceBars(c), bottomBars = BottomFaceBars(c);
    for (double x : topBars.others) dot(XY(x, -ct), c.dtOther);
    for (double x : bottomBars.others) dot(XY(x, -H + cb), c.dbOther);
    for (double x : c.cageX) {
        dot(XY(x, -ct), c.dt);
        dot(XY(x, -H + cb), c.db);
        if (section == 1)
            for (int row = 1; row < c.mmax; ++row) dot(XY(x, -ct - row * c.dt), c.dt);
        else
            for (int row = 1; row < c.kmax; ++row) dot(XY(x, -H + cb + row * c.db), c.db);
    }

    DimensionBuilder d;
    DimensionChain across(false, 2 * h, 1, h, g, run.style.DimTextStyle);
    AddMainBarListChain(across, XY(0, 0), AcGeVector3d(1, 0, 0), Bt, ce, c.top, r.TopBars);
    DimensionAcross(d, XY(0, 0), XY(Bt, 0), 4 * h + across.Draw(), nullptr, g, run.style.DimTextStyle);
    DimensionChain depths(true, -2 * h, -1, h, g, run.style.DimTextStyle);
    depths.Add(XY(0, 0), XY(0, -ct));
    depths.Add(XY(0, -ct), XY(0, -H + cb));
    depths.Add(XY(0, -H + cb), XY(0, -H));
    DimensionAlong(d, XY(0, 0), XY(0, -H), -4 * h - depths.Draw(), nullptr, g, run.style.DimTextStyle);
    const int rows = r.SideBars;
    const double lowest = -H + r.LowestSideBar, highest = lowest + (rows - 1) * r.SideBarPitch;
    if (rows >= 1) {
        DimensionChain side(true, Bt + 3 * h, 1, h, g, run.style.DimTextStyle);
        side.Add(XY(Bt, -H), XY(Bt, lowest));
        side.Add(XY(Bt, lowest), XY(Bt, highest), SpacingChainText(rows - 1, r.SideBarPitch));
        side.Add(XY(Bt, highest), XY(Bt, 0));
        side.Draw();
    }

    // The side bars ce inside the faces (the flange's, or below them the lower part's), each led to a
    // line h beyond the face and down to the number.
    for (int j = 0; j < rows; ++j) {
        const double t = H - r.LowestSideBar - j * r.SideBarPitch, y = -t;
        const std::array<double, 2> at = TSideBarPlaces(c, t);
        const AcGePoint3d left = XY(at[0], y), right = XY(at[1], y);
        SetCurrentLayer("钢筋");
        dot(left, c.ds);
        dot(right, c.ds);
        SetCurrentLayer("注释");
        const double toLeft = left.x + h, toRight = Bt + h - right.x;
        const AcGePoint3d leftLeader[3] = {left, XY(-h, y - toLeft), XY(-h, -1.5 * H)};
        const AcGePoint3d rightLeader[3] = {right, XY(Bt + h, y - toRight), XY(Bt + h, -1.5 * H)};
        AddPolylineRange(leftLeader, 3, g, -1, 1);
        AddPolylineRange(rightLeader, 3, g, -1, 1);
    }
    if (run.sideBarNumber > 0) {
        CString number;
        number.Format("%d", run.sideBarNumber);
        DrawNumberCircle(run.style, XY(-h, -1.5 * H - h), number, g, "注释");
        DrawNumberCircle(run.style, XY(Bt + h, -1.5 * H - h), number, g, "注释");
    }

    // The stirrups, thin; the support section records them.
    SetCurrentLayer("钢筋");
    const std::vector<TStirrupShape> shapes = TSectionStirrups(c);
    const double thin = run.style.ThinLineWidth;
    for (const TStirrupShape& s : shapes) {
        if (s.closed)
            AddClosedPolyline(s.points.data(), static_cast<int>(s.points.size()), g, thin);
        else
            AddPolylineRange(s.points.data(), static_cast<int>(s.points.size()), g, thin, 1);
    }
    if (section == 1) {
        RecordStirrups(run, shapes);
        RecordOtherMainBars(run);
    }
    // The other main bars' numbers right of the section at their faces' heights, led to from the
    // outermost of each face.
    SectionNumbers numbers(Bt + 8 * h, h, g);
    if (run.topOtherNumber > 0) numbers.Add(XY(topBars.others.back(), -ct), {run.topOtherNumber});
    if (run.bottomOtherNumber > 0) numbers.Add(XY(bottomBars.others.back(), -H + cb), {run.bottomOtherNumber});
    numbers.Draw(run.style);
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(Bt / 2, 10 * h), section == 1 ? "Ⅰ-Ⅰ" : "Ⅱ-Ⅱ", g);
}
