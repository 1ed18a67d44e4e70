// The cap beam's elevation "LM" (origin at the top-left corner of the beam body, at its top): the
// outline with its stopper blocks and chamfers, the step line and second blocks, the columns, the
// dimension chains and section marks, and the bars, each added to the sheet's list as it is drawn: N1, N2, the cage bars type by type, the stirrups (drawn only: their shapes come from the
// sections), the top distribution bar and the horizontal distribution bars.
#include <algorithm>
#include <cmath>

#include "caprebar/beam_elevation_outline.h"
#include "caprebar/cage_view.h"
#include "caprebar/cap_beam_rebar.h"
#include "caprebar/dimension_chain.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"

namespace {

// The tag on what this view draws and on the erasing at its start, so that a redraw replaces the
// earlier view. CapBeamSheetSteps takes its reference view by the same word.
constexpr const char* kGroup = "LM";

}  // namespace

std::vector<AcGePoint3d> CapBeamOutline(const CapBeamRebarLayout& c) {
    const CapBeamRebarRecord& r = c.row;
    return BeamElevationOutline(r.L, r.H, r.ChamferLength, r.ChamferHeight,
                                {r.BlockThickness, r.BlockHeight, r.BlockLeft, r.BlockRight});
}

// Besides drawing, this fills the run: the bar list, the cage, top and side bar numbers, and the
// stirrup stations with their full and cut counts. Bars are numbered as they are added, so moving
// one of the bar blocks changes the printed numbers.
void DrawCapBeamElevation(CapBeamRun& run) {
    const CapBeamRebarLayout& c = run.layout;
    const CapBeamRebarRecord& r = c.row;
    const double h = run.h, L = r.L, H = r.H, w = r.ColumnAcross, thick = run.style.ThickLineWidth;
    EraseNamedGroup(kGroup);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋立面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const std::vector<AcGePoint3d> outline = CapBeamOutline(c);
    AddClosedPolyline(outline.data(), static_cast<int>(outline.size()), kGroup, -1);
    if (c.hasTop) {
        const std::vector<AcGePoint3d> step =
            BlockRun(-r.StepDepth, L, {r.Block2Thickness, r.Block2Height, r.Block2Left, r.Block2Right});
        AddPolylineRange(step.data(), static_cast<int>(step.size()), kGroup, -1, 1);
    }
    // Each column is shown for half a beam height below the underside: with H 160 its faces run
    // from -160 to -240, and its axis from 40 to -280.
    for (int i = 0; i < c.n; ++i) {
        const double x = c.Axis(i);
        AddLinePolyline(XY(x - w / 2, -H), XY(x - w / 2, -1.5 * H), kGroup, -1);
        AddLinePolyline(XY(x + w / 2, -H), XY(x + w / 2, -1.5 * H), kGroup, -1);
        DrawBreakLine(run.style, XY(x - w / 2, -1.5 * H), XY(x + w / 2, -1.5 * H), kGroup);
    }
    SetCurrentLayer("点划线");
    for (int i = 0; i < c.n; ++i) AddLinePolyline(XY(c.Axis(i), 0.25 * H), XY(c.Axis(i), -1.75 * H), kGroup, -1);

    // The bars, each added to the list as it is drawn.
    SetCurrentLayer("钢筋");
    // Here y = 0 is the top of the beam body, so under a top step the cage starts at -StepDepth.
    const CageFrame frame = ElevationCageFrame(c);
    auto draw = [&](const std::vector<AcGePoint3d>& points) {
        AddPolylineRange(points.data(), static_cast<int>(points.size()), kGroup, thick, 1);
    };
    auto cut = [](double diameter, int kind, const std::vector<AcGePoint3d>& points, int startHook = 0, int endHook = 0) {
        return ComputeBentBarCutLength(diameter, kind, points.data(), static_cast<int>(points.size()), startHook, endHook);
    };
    DrawCageMainBars(run.bars, c.beam, frame, r.TopMainDiameter, r.BottomMainDiameter, c.cages, kGroup, run.style);
    // A type without cages adds no bars, and its entry in cageNumbers is left as it was. The
    // entries go by letter, which is how DrawCageView finds them.
    for (const CageType& type : c.types)
        if (type.cages > 0)
            run.cageNumbers[type.letter - 'A'] =
                DrawCageBars(run.bars, c.beam, frame, {type.bent, type.shortBars}, type.cages, kGroup, run.style);
    run.stations = StirrupStations(c);
    // The loop below only increments these counts, so they have to start from zero here.
    run.fullStirrups = run.cutStirrups = 0;
    for (const StirrupStation& s : run.stations) {
        const ElevationStirrup e = ElevationStirrupAt(c.beam, frame, s);
        AddLinePolyline(e.top, e.bottom, kGroup, thick);
        (e.cut ? run.cutStirrups : run.fullStirrups) += 1;
    }
    if (c.hasTop) {
        const std::vector<AcGePoint3d> bar = {XY(5, -r.TopCover), XY(L - 5, -r.TopCover)};
        draw(bar);
        // run.grade carries over from bar to bar: a grade text that CapBeamGradeCode does not know
        // keeps the grade set before it, so the order of these assignments matters.
        run.grade = CapBeamGradeCode(r.TopBarGrade, run.grade);
        run.topBarNumber = run.bars.Add(run.grade, r.TopBarDiameter, cut(r.TopBarDiameter, KindCodeOf(run.grade), bar),
                                      TopDistributionBarCount(c), bar);
    }
    const SideBars side = HorizontalDistributionBars(c, frame);
    for (const auto& bar : side.bars) AddLinePolyline(bar[0], bar[1], kGroup, thick);
    run.grade = CapBeamGradeCode(r.SideBarGrade, run.grade);
    // Two bars are counted for every row, so 8 rows add 16. The record line is as long as the
    // rows' mean, the length AddLengths gives the bar when the rows differ.
    run.sideBarNumber = run.bars.AddLengths(run.grade, r.SideBarDiameter, side.lengths, 2, {side.record[0], side.record[1]});

    // Dimensions: the blocks above, the columns and their spacings below, the heights on the left.
    const double blocks = std::max(r.BlockHeight, r.Block2Height);
    DimensionChain first(false, blocks + 2 * h, 1, h, kGroup, run.style.DimTextStyle);
    BlockChain(first, r.BlockHeight, L, {r.BlockThickness, r.BlockHeight, r.BlockLeft, r.BlockRight});
    const double beyond = first.Draw();
    if (c.hasTop) {
        // The second chain starts two text heights beyond the first chain's offset, plus the
        // extent its Draw returned, so the first has to be drawn before this one is placed.
        DimensionChain second(false, blocks + 4 * h + beyond, 1, h, kGroup, run.style.DimTextStyle);
        BlockChain(second, r.BlockHeight, L, {r.Block2Thickness, r.Block2Height, r.Block2Left, r.Block2Right});
        second.Draw();
    }
    const double chamferTop = -H + r.ChamferHeight, first0 = c.Axis(0), last = c.Axis(c.n - 1);
    DimensionChain faces(false, -1.25 * H, -1, h, kGroup, run.style.DimTextStyle);
    faces.Add(XY(0, chamferTop), XY(r.ChamferLength, -H));
    // The piece between chamfer and column is left out when the column's face stands exactly at
    // the chamfer's end, where it would measure zero. With a chamfer of 60 and a column 140 wide,
    // FirstColumn 130 gives no piece and 150 gives one of 20.
    if (r.FirstColumn != w / 2 + r.ChamferLength) faces.Add(XY(r.ChamferLength, -H), XY(first0 - w / 2, -H));
    faces.Add(XY(first0 - w / 2, -H), XY(first0 + w / 2, -H));
    faces.Add(XY(last - w / 2, -H), XY(last + w / 2, -H));
    if (c.rightEnd != w / 2 + r.ChamferLength) faces.Add(XY(last + w / 2, -H), XY(L - r.ChamferLength, -H));
    faces.Add(XY(L - r.ChamferLength, -H), XY(L, chamferTop));
    const double below = faces.Draw();
    // The lower of two positions is taken: the foot of the axis lines, or clear of the chain
    // above. With H 160, h 3 and below 10 that is min(-280, -216), so -280.
    DimensionChain axes(false, std::min(-1.75 * H, -1.25 * H - 2 * h - below), -1, h, kGroup, run.style.DimTextStyle);
    axes.Add(XY(0, chamferTop), XY(first0, -1.5 * H));
    for (int i = 0; i + 1 < c.n; ++i) axes.Add(XY(c.Axis(i), -1.5 * H), XY(c.Axis(i + 1), -1.5 * H));
    axes.Add(XY(last, -1.5 * H), XY(L, chamferTop));
    axes.Draw();
    DimensionChain blocksHigh(true, -2 * h, -1, h, kGroup, run.style.DimTextStyle);
    // A block of no height gets no dimension. The extent of this chain, even if it holds nothing,
    // moves the heights chain further left.
    if (r.BlockHeight != 0) blocksHigh.Add(XY(0, r.BlockHeight), XY(0, 0));
    if (r.Block2Height != 0) blocksHigh.Add(XY(0, -r.StepDepth + r.Block2Height), XY(0, -r.StepDepth));
    const double left = blocksHigh.Draw();
    DimensionChain heights(true, -4 * h - left, -1, h, kGroup, run.style.DimTextStyle);
    // Without a step StepDepth is 0, so this piece starts at the beam's top and the step's own
    // dimension below is left out.
    heights.Add(XY(0, -r.StepDepth), XY(0, chamferTop));
    heights.Add(XY(0, chamferTop), XY(0, -H));
    if (c.hasTop) heights.Add(XY(0, 0), XY(0, -r.StepDepth));
    heights.Draw();

    const double span = r.ColumnSpacing;
    DrawSectionMark(run.style, XY(first0 + span / 2, 3 * h), XY(first0 + span / 2, -H - 3 * h), "Ⅱ", kGroup);
    DrawSectionMark(run.style, XY(first0, 3 * h), XY(first0, -1.5 * H - 3 * h), "Ⅰ", kGroup);
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(L / 2, blocks + 10 * h), "立面", kGroup);
}
