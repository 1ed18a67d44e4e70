// The T cap beam's elevation "LM" (origin at the top-left corner of the beam body): the outline with
// its stopper blocks and chamfers, the two columns and their axes, the dimension chains and section
// marks, and the bars, each cage bar and the side bar added to the sheet's list as it is drawn: N1,
// N2, the bent-up bars, the short diagonal bars, the stirrups (drawn only: their shapes come from the
// sections), the side bars. A stirrup station past the beam's end is not drawn.
#include <algorithm>
#include <cmath>

#include "caprebar/beam_elevation_outline.h"
#include "caprebar/cage_view.h"
#include "caprebar/dimension_chain.h"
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

constexpr const char* kGroup = "LM";


}  // namespace

void DrawTCapBeamElevation(TCapBeamRun& run) {
    const TCapBeamLayout& c = run.layout;
    const DoubleColumnCapBeamRecord& r = c.row;
    const double h = run.h, L = r.L, H = r.H, wc = r.ColumnAcross, a = r.FirstColumn, S = r.ColumnSpacing;
    const double cl = r.ChamferLength, ch = r.ChamferHeight, thick = run.style.ThickLineWidth;
    const StopperBlocks blocks{r.BlockThickness, r.BlockHeight, r.BlockLeft, r.BlockRight};
    EraseNamedGroup(kGroup);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋立面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const std::vector<AcGePoint3d> outline = BeamElevationOutline(L, H, cl, ch, blocks);
    AddClosedPolyline(outline.data(), static_cast<int>(outline.size()), kGroup, -1);
    for (int j = 0; j < 2; ++j) {
        const double x = c.Axis(j);
        AddLinePolyline(XY(x - wc / 2, -H), XY(x - wc / 2, -1.5 * H), kGroup, -1);
        AddLinePolyline(XY(x + wc / 2, -H), XY(x + wc / 2, -1.5 * H), kGroup, -1);
        DrawBreakLine(run.style, XY(x - wc / 2, -1.5 * H), XY(x + wc / 2, -1.5 * H), kGroup);
    }
    SetCurrentLayer("点划线");
    for (int j = 0; j < 2; ++j) AddLinePolyline(XY(c.Axis(j), 0.25 * H), XY(c.Axis(j), -1.75 * H), kGroup, -1);

    // Dimensions: the blocks above, the chamfers and columns and the axes below, the heights on the left.
    DimensionChain top(false, r.BlockHeight + 2 * h, 1, h, kGroup, run.style.DimTextStyle);
    BlockChain(top, r.BlockHeight, L, blocks);
    top.Draw();
    const double chamferTop = -(H - ch), left = c.Axis(0), right = c.Axis(1);
    DimensionChain faces(false, -1.25 * H, -1, h, kGroup, run.style.DimTextStyle);
    faces.Add(XY(0, chamferTop), XY(cl, -H));
    if (a != wc / 2 + cl) faces.Add(XY(cl, -H), XY(left - wc / 2, -H));
    faces.Add(XY(left - wc / 2, -H), XY(left + wc / 2, -H));
    faces.Add(XY(right - wc / 2, -H), XY(right + wc / 2, -H));
    if (c.beam.rightEnd != wc / 2 + cl) faces.Add(XY(right + wc / 2, -H), XY(L - cl, -H));
    faces.Add(XY(L - cl, -H), XY(L, chamferTop));
    const double below = faces.Draw();
    DimensionChain axes(false, std::min(-1.75 * H, -1.25 * H - 2 * h - below), -1, h, kGroup, run.style.DimTextStyle);
    axes.Add(XY(0, chamferTop), XY(left, -1.5 * H));
    axes.Add(XY(left, -1.5 * H), XY(right, -1.5 * H));
    axes.Add(XY(right, -1.5 * H), XY(L, chamferTop));
    axes.Draw();
    DimensionChain end(true, -2 * h, -1, h, kGroup, run.style.DimTextStyle);
    end.Add(XY(0, 0), XY(0, chamferTop));
    end.Add(XY(0, chamferTop), XY(0, -H));
    end.Draw();
    if (r.BlockHeight != 0) {
        const double face = r.BlockLeft + r.BlockThickness;
        DimensionBuilder d;
        DimensionAlong(d, XY(face, r.BlockHeight), XY(face, 0), face + 2 * h, nullptr, kGroup, run.style.DimTextStyle);
    }
    DrawSectionMark(run.style, XY(a + S / 2, 3 * h), XY(a + S / 2, -H - 3 * h), "Ⅱ", kGroup);
    DrawSectionMark(run.style, XY(a, 3 * h), XY(a, -1.5 * H - 4 * h), "Ⅰ", kGroup);

    // The bars.
    SetCurrentLayer("钢筋");
    const CageFrame frame = TCageFrame(c);
    DrawCageMainBars(run.bars, c.beam, frame, r.TopCageDiameter, r.BottomCageDiameter, r.Cages, kGroup, run.style);
    run.cageNumbers = DrawCageBars(run.bars, c.beam, frame, {c.bent, c.shortBars}, r.Cages, kGroup, run.style);
    run.stations = TStirrupStations(c);
    for (const StirrupStation& s : run.stations) {
        if (!OnTheBeam(c, s)) continue;
        const ElevationStirrup e = ElevationStirrupAt(c.beam, frame, s);
        AddLinePolyline(e.top, e.bottom, kGroup, thick);
    }
    run.grade = CapBeamGradeCode(r.SideBarGrade, run.grade);
    const SideBars side = HorizontalBars(frame, L, r.SideBars, r.LowestSideBar, r.SideBarPitch);
    for (const auto& bar : side.bars) AddLinePolyline(bar[0], bar[1], kGroup, thick);
    // No rows: no record (an average of none).
    if (!side.bars.empty())
        run.sideBarNumber = run.bars.AddLengths(run.grade, r.SideBarDiameter, side.lengths, 2, {side.record[0], side.record[1]});

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(L / 2, 10 * h), "立面", kGroup);
}
