// The inverted-T cap beam's sections "HDM_1" over the left column and "HDM_2" at mid-span (origin at the
// top of the left ledge at the left outer face): the outline and the column under it, the main bars
// of the ledges, the stem and the bottom and the cages' stacked bars as dots, the side bars led to
// their number, the dimensions, and the stirrups: the outer one around the flange, the inner ones on
// the stem, the tie and the braces. The support section adds each stirrup shape at full height and,
// when the chamfer zones hold stirrups, raised to their mean height, each number in a circle led from
// its shape to beside the section; the mid-span section adds nothing. The main bars outside the
// cages follow the stirrups, their numbers beside both sections.
#include <algorithm>
#include <cmath>

#include "caprebar/dimension_chain.h"
#include "caprebar/invt_cap_beam_rebar.h"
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

// One stirrup shape across the section: how it is drawn and recorded at full height and in the
// chamfer zones, and where its number's leader starts.
struct InvtRecordedShape {
    std::vector<AcGePoint3d> full, chamfer;  // as recorded
    int hook = 0;
    AcGePoint3d anchor;
};

// The shapes in the order they are recorded: the outer stirrup, the inner ones, the tie, the braces.
std::vector<InvtRecordedShape> InvtRecordedShapes(const InvtCapBeamRun& run, const InvtSectionStirrups& full,
                                         const InvtSectionStirrups& raised) {
    const InvtCapBeamLayout& c = run.layout;
    std::vector<InvtRecordedShape> shapes;
    shapes.push_back({{full.outer.begin(), full.outer.end()}, {raised.outer.begin(), raised.outer.end()}, 0,
                      XY(full.outer[5].x, (full.outer[5].y + full.outer[6].y) / 2)});
    for (std::size_t i = 0; i < full.inner.size(); ++i) {
        const std::array<AcGePoint3d, 4>& k = full.inner[i];
        shapes.push_back({ClosedStirrupRecord(k, c.dh), ClosedStirrupRecord(raised.inner[i], c.dh), 0,
                          XY(k[1].x, k[1].y + (k[2].y - k[1].y) * (0.3 + 0.15 * static_cast<double>(i)))});
    }
    if (full.tie) {
        const std::array<AcGePoint3d, 2>& t = *full.tie;
        shapes.push_back({{t[0], t[1]}, {(*raised.tie)[0], (*raised.tie)[1]}, 180, t[0] + 0.6 * (t[1] - t[0])});
    }
    return shapes;
}

double StirrupCutLength(const InvertedTCapBeamRebarRecord& r, int grade, const std::vector<AcGePoint3d>& p, int hook) {
    return ComputeBentBarCutLength(r.StirrupDiameter, KindCodeOf(grade), p.data(), static_cast<int>(p.size()), hook, hook);
}

// The stirrups, tie and braces added to the list, each shape at full height and then in the
// chamfer zones when their counts are not 0, the braces once.
void RecordInvtStirrups(InvtCapBeamRun& run, const InvtSectionStirrups& full, SectionNumbers& numbers) {
    const InvtCapBeamLayout& c = run.layout;
    const InvertedTCapBeamRebarRecord& r = c.row;
    const InvtStirrupSplit& split = run.split;
    const InvtSectionStirrups raised = InvtStirrups(c, split.chamfer > 0 ? c.Dc - split.meanHeight : 0);
    const int grade = c.stirrupGrade;
    // The chamfer zones' stirrups follow the chamfer: recorded at their mean height, with the range
    // from the lowest to the highest.
    const std::vector<InvtRecordedShape> shapes = InvtRecordedShapes(run, full, raised);
    const std::vector<InvtRecordedShape> lowest =
        InvtRecordedShapes(run, full, InvtStirrups(c, split.chamfer > 0 ? c.Dc - split.lowest : 0));
    const std::vector<InvtRecordedShape> highest =
        InvtRecordedShapes(run, full, InvtStirrups(c, split.chamfer > 0 ? c.Dc - split.highest : 0));
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const InvtRecordedShape& shape = shapes[i];
        auto sized = [&](const std::vector<AcGePoint3d>& points) {
            return CapBars::Sized{points, StirrupCutLength(r, grade, points, shape.hook)};
        };
        std::vector<int> written;
        if (split.full > 0)
            written.push_back(run.bars.Add(grade, r.StirrupDiameter, StirrupCutLength(r, grade, shape.full, shape.hook),
                                             split.full, shape.full, shape.hook, shape.hook));
        if (split.chamfer > 0)
            written.push_back(run.bars.AddRange(grade, r.StirrupDiameter, split.chamfer, sized(shape.chamfer),
                                                sized(lowest[i].chamfer), sized(highest[i].chamfer), shape.hook,
                                                shape.hook));
        if (written.size() == 2) numbers.Add(shape.anchor, {written[0], written[1]});
        else if (written.size() == 1) numbers.Add(shape.anchor, {written[0]});
    }
    if (r.Braces) {
        // Two braces a station, both of one shape.
        const std::vector<AcGePoint3d> brace = {full.braces[0][0], full.braces[0][1]};
        const int count = 2 * (split.full + split.chamfer);
        const int number = run.bars.Add(grade, r.StirrupDiameter, StirrupCutLength(r, grade, brace, 180), count,
                                          brace, 180, 180);
        numbers.Add(brace[0] + 0.5 * (brace[1] - brace[0]), {number});
    }
}

// The main bars outside the cages added to the list after the stirrups, one entry a shape: the top ones of N1's shape at the level of the ledge or stem they lie in, the bottom ones of
// N2's, its legs rising to 10 under the ledge or the stem over them; each as thick as its own
// diameter, led to from its rightmost bar.
void RecordInvtOtherMainBars(InvtCapBeamRun& run) {
    const InvtCapBeamLayout& c = run.layout;
    const InvertedTCapBeamRebarRecord& r = c.row;
    run.otherBars.clear();
    auto record = [&](const std::vector<InvtOtherBar>& bars, bool top, double diameter, double y) {
        std::vector<double> levels;
        for (const InvtOtherBar& b : bars)
            if (std::find(levels.begin(), levels.end(), b.level) == levels.end()) levels.push_back(b.level);
        for (double level : levels) {
            int count = 0;
            double x = 0;
            for (const InvtOtherBar& b : bars)
                if (b.level == level) ++count, x = b.x;
            const CageFrame frame = MakeCageFrame(c.beam, level, -r.H1);
            const auto n1 = TopMainBar(c.beam, frame);
            const std::vector<AcGePoint3d> points = top ? std::vector<AcGePoint3d>(n1.begin(), n1.end())
                                                        : std::vector<AcGePoint3d>(frame.q.begin(), frame.q.end());
            const double cut = ComputeBentBarCutLength(diameter, 1, points.data(), static_cast<int>(points.size()), 0, 0);
            const int number = run.bars.Add(2, diameter, cut, count, points);
            run.otherBars.push_back({number, XY(x, top ? level - r.TopCover : y)});
        }
    };
    record(InvtTopOtherBars(c), true, r.TopOtherDiameter, 0);
    record(InvtBottomOtherBars(c), false, r.BottomOtherDiameter, -r.H1 + r.BottomCover);
}

}  // namespace

void DrawInvtCapBeamSection(InvtCapBeamRun& run, int section) {
    const InvtCapBeamLayout& c = run.layout;
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double h = run.h, W = r.W, W1 = r.W1, H1 = r.H1, H2 = r.H2, H3 = r.H3;
    const double ce = r.SideCover, ct = r.TopCover, cb = r.BottomCover, xL = (W - W1) / 2, xR = (W + W1) / 2;
    const std::string name = FormatGroupName("HDM_%d", section);
    const char* g = name.c_str();
    SetCurrentLayer("结构");
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, section == 1 ? "\n请定位支点横断面基点:" : "\n请定位跨中横断面基点:", true);

    const std::array<AcGePoint3d, 10> o = InvtSectionOutline(c);
    AddClosedPolyline(o.data(), 10, g, -1);
    const double col = r.D;
    AddLinePolyline(XY((W - col) / 2, -H1), XY((W - col) / 2, -1.5 * H1), g, -1);
    AddLinePolyline(XY((W + col) / 2, -H1), XY((W + col) / 2, -1.5 * H1), g, -1);
    DrawBreakLine(run.style, XY((W - col) / 2, -1.5 * H1), XY((W + col) / 2, -1.5 * H1), g);
    SetCurrentLayer("点划线");
    AddLinePolyline(XY(W / 2, H2 + 0.25 * H1), XY(W / 2, -1.75 * H1), g, -1);

    // The main bars, each as thick as it is: the ledges', the stem's and the bottom's outside the
    // cages, the cages' N1 and N2 at their stem bars with their stacked bars, at the top over the
    // column, at the bottom in the span.
    SetCurrentLayer("钢筋");
    auto dot = [&](AcGePoint3d p, double diameter) { AddRebarPoint(p, diameter / 2, g, diameter / 2); };
    for (const InvtOtherBar& b : InvtTopOtherBars(c)) dot(XY(b.x, b.level - ct), c.dtOther);
    for (const InvtOtherBar& b : InvtBottomOtherBars(c)) dot(XY(b.x, -H1 + cb), c.dbOther);
    for (double x : c.cageX) {
        dot(XY(x, H2 - ct), c.dt);
        dot(XY(x, -H1 + cb), c.db);
        if (section == 1)
            for (int v = 1; v < c.maxI; ++v) dot(XY(x, H2 - ct - v * c.dt), c.dt);
        else
            for (int v = 1; v < c.maxJ; ++v) dot(XY(x, -H1 + cb + v * c.db), c.db);
    }

    // Dimensions: the faces, covers and bar groups above; the heights on the left; the side bars on
    // the right.
    DimensionBuilder d;
    const double leftEnd = ce + c.topLeft.Sum(0, c.topLeft.Bars()), stemEnd = xL + ce + c.topMiddle.Sum(0, c.topMiddle.Bars());
    const double rightStart = W - ce - c.topRight.Sum(0, c.topRight.Bars());
    const double top = std::max(H2, -H1 + H3);
    DimensionChain groups(false, top + 2 * h, 1, h, g, run.style.DimTextStyle);
    groups.Add(XY(ce, top), XY(leftEnd, top), SpacingListText(r.TopLeftBars));
    groups.Add(XY(xL + ce, top), XY(stemEnd, top), SpacingListText(r.TopMiddleBars));
    groups.Add(XY(rightStart, top), XY(W - ce, top), SpacingListText(r.TopRightBars));
    const double groupsBeyond = groups.Draw();
    DimensionChain faces(false, top + 4 * h + groupsBeyond, 1, h, g, run.style.DimTextStyle);
    faces.Add(XY(0, top), XY(ce, top));
    faces.Add(XY(ce, top), XY(xL, top));
    faces.Add(XY(xL, top), XY(xL + ce, top));
    faces.Add(XY(xL + ce, top), XY(xR - ce, top));
    faces.Add(XY(xR - ce, top), XY(xR, top));
    faces.Add(XY(xR, top), XY(W - ce, top));
    faces.Add(XY(W - ce, top), XY(W, top));
    const double overall = top + 6 * h + groupsBeyond + faces.Draw();
    DimensionAcross(d, XY(0, top), XY(W, top), overall, nullptr, g, run.style.DimTextStyle);
    DimensionChain covers(true, -2 * h, -1, h, g, run.style.DimTextStyle);
    covers.Add(XY(0, -H1), XY(0, -H1 + cb));
    covers.Add(XY(0, -H1 + cb), XY(0, H2 - ct));
    covers.Add(XY(0, H2 - ct), XY(0, H2));
    const double further = covers.Draw();
    DimensionChain heights(true, -4 * h - further, -1, h, g, run.style.DimTextStyle);
    heights.Add(XY(0, -H1), XY(0, -H1 + H3));
    heights.Add(XY(0, -H1 + H3), XY(0, 0));
    heights.Add(XY(0, 0), XY(0, H2));
    heights.Draw();
    const int rows = r.SideBars;
    if (rows >= 1) {
        const double lowest = -H1 + r.LowestSideBar, highest = lowest + (rows - 1) * r.SideBarPitch;
        DimensionChain side(true, W + 3 * h, 1, h, g, run.style.DimTextStyle);
        side.Add(XY(W, -H1), XY(W, lowest));
        side.Add(XY(W, lowest), XY(W, highest), SpacingChainText(rows - 1, r.SideBarPitch));
        side.Draw();
    }

    // The side bars, the side cover inside the face at their height, down from the lowest; the top
    // one each side led to the side bars' number.
    AcGePoint3d topLeft, topRight;
    bool any = false;
    for (int n = 0; n < rows; ++n) {
        const double t = (H1 - r.LowestSideBar) - n * r.SideBarPitch;
        if (t < -H2 || t >= H1) break;
        const std::array<double, 2> at = InvtSideBarPlaces(c, H1 - t);
        topLeft = XY(at[0], -t), topRight = XY(at[1], -t);
        SetCurrentLayer("钢筋");
        dot(topLeft, c.ds);
        dot(topRight, c.ds);
        any = true;
    }
    if (any && run.sideBarNumber > 0) {
        CString number;
        number.Format("%d", run.sideBarNumber);
        SetCurrentLayer("注释");
        // 45° out past the face, then down beside the column.
        for (int side = 0; side < 2; ++side) {
            const AcGePoint3d from = side == 0 ? topLeft : topRight;
            const double x = side == 0 ? -h : W + h;
            const AcGePoint3d leader[3] = {from, XY(x, from.y - std::fabs(x - from.x)), XY(x, -1.5 * H1)};
            AddPolylineRange(leader, 3, g, -1, 1);
            DrawNumberCircle(run.style, XY(x, -1.5 * H1 - h), number, g, "注释");
        }
    }

    // The stirrups, thin; the support section records them.
    SetCurrentLayer("钢筋");
    const double thin = run.style.ThinLineWidth;
    const InvtSectionStirrups st = InvtStirrups(c, 0);
    AddPolylineRange(st.outer.data(), 8, g, thin, 1);
    for (const std::array<AcGePoint3d, 4>& k : st.inner) AddClosedPolyline(k.data(), 4, g, thin);
    if (st.tie) AddLinePolyline((*st.tie)[0], (*st.tie)[1], g, thin);
    if (r.Braces)
        for (const auto& brace : st.braces) AddLinePolyline(brace[0], brace[1], g, thin);
    SectionNumbers numbers(W + 8 * h, h, g);
    if (section == 1) {
        RecordInvtStirrups(run, st, numbers);
        RecordInvtOtherMainBars(run);
    }
    for (const InvtCapBeamRun::OtherBarsRecord& bars : run.otherBars) numbers.Add(bars.at, {bars.number});
    numbers.Draw(run.style);
    SetCurrentLayer("标题");
    // Over the dimensions.
    DrawViewTitle(run.style, XY(W / 2, std::max(H2 + 10 * h, overall + 4 * h)), section == 1 ? "Ⅰ-Ⅰ" : "Ⅱ-Ⅱ", g);
}
