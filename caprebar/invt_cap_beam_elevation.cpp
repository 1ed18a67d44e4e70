// The inverted-T cap beam's elevation "LM" (origin at the top of the left ledge at the left end, the
// stem rising H2 above it): the ledge's outline with its blocks and chamfers, the stem's top, the two
// columns and their axes, the dimensions and section marks, and the bars, each cage bar and the side
// bar added to the sheet's list as it is drawn: N1, N2, the bent-up bars, the short diagonal bars,
// the stirrups (drawn only: their shapes come from the support section), the side bars.
#include <algorithm>
#include <cmath>

#include "caprebar/beam_elevation_outline.h"
#include "caprebar/cage_view.h"
#include "caprebar/dimension_chain.h"
#include "caprebar/invt_cap_beam_rebar.h"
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

constexpr const char* kInvtElevation = "LM";


}  // namespace

void DrawInvtCapBeamElevation(InvtCapBeamRun& run) {
    const InvtCapBeamLayout& c = run.layout;
    const InvertedTCapBeamRebarRecord& r = c.row;
    const double h = run.h, B1 = r.B1, H1 = r.H1, H2 = r.H2, E = r.E, A = r.A, B2 = r.B2, H5 = r.H5;
    const double thick = run.style.ThickLineWidth;
    const StopperBlocks blocks{r.S, r.T, r.D1, r.D2};
    EraseNamedGroup(kInvtElevation);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋立面基点(左上角点):", true);

    SetCurrentLayer("结构");
    const std::vector<AcGePoint3d> outline = BeamElevationOutline(B1, H1, c.chamfered ? B2 : 0, c.chamfered ? H5 : 0, blocks);
    AddClosedPolyline(outline.data(), static_cast<int>(outline.size()), kInvtElevation, -1);
    const AcGePoint3d stem[4] = {XY(0, 0), XY(0, H2), XY(B1, H2), XY(B1, 0)};
    AddPolylineRange(stem, 4, kInvtElevation, -1, 1);
    for (int k = 0; k < 2; ++k) {
        const double x = c.Axis(k);
        AddLinePolyline(XY(x - E / 2, -H1), XY(x - E / 2, -1.5 * H1), kInvtElevation, -1);
        AddLinePolyline(XY(x + E / 2, -H1), XY(x + E / 2, -1.5 * H1), kInvtElevation, -1);
        DrawBreakLine(run.style, XY(x - E / 2, -1.5 * H1), XY(x + E / 2, -1.5 * H1), kInvtElevation);
    }
    SetCurrentLayer("点划线");
    for (int k = 0; k < 2; ++k)
        AddLinePolyline(XY(c.Axis(k), H2 + 0.25 * H1), XY(c.Axis(k), -1.75 * H1), kInvtElevation, -1);

    // Dimensions: the length above, the chamfers and columns and the axes below, the heights left.
    DimensionBuilder d;
    DimensionAcross(d, XY(0, H2), XY(B1, H2), std::max(2 * H2, r.T) + 2 * h, nullptr, kInvtElevation,
                    run.style.DimTextStyle);
    const double left = c.Axis(0), right = c.Axis(1), rightEnd = c.beam.rightEnd, bottom = -H1;
    DimensionChain faces(false, -1.25 * H1, -1, h, kInvtElevation, run.style.DimTextStyle);
    faces.Add(XY(0, bottom), XY(B2, bottom));
    if (A != B2 + E / 2) faces.Add(XY(B2, bottom), XY(left - E / 2, bottom));
    faces.Add(XY(left - E / 2, bottom), XY(left + E / 2, bottom));
    faces.Add(XY(right - E / 2, bottom), XY(right + E / 2, bottom));
    if (rightEnd != B2 + E / 2) faces.Add(XY(right + E / 2, bottom), XY(B1 - B2, bottom));
    faces.Add(XY(B1 - B2, bottom), XY(B1, bottom));
    const double below = faces.Draw();
    DimensionChain axes(false, std::min(-1.5 * H1, -1.25 * H1 - 2 * h - below), -1, h, kInvtElevation, run.style.DimTextStyle);
    axes.Add(XY(0, bottom), XY(left, bottom));
    axes.Add(XY(left, bottom), XY(right, bottom));
    axes.Add(XY(right, bottom), XY(B1, bottom));
    axes.Draw();
    DimensionChain end(true, -2 * h, -1, h, kInvtElevation, run.style.DimTextStyle);
    end.Add(XY(0, -H1), XY(0, -H1 + H5));
    end.Add(XY(0, -H1 + H5), XY(0, 0));
    end.Add(XY(0, 0), XY(0, H2));
    end.Draw();
    DrawSectionMark(run.style, XY(A + r.C / 2, H2 + 3 * h), XY(A + r.C / 2, -H1 - 3 * h), "Ⅱ", kInvtElevation);
    DrawSectionMark(run.style, XY(A, H2 + 3 * h), XY(A, -1.5 * H1 - 4 * h), "Ⅰ", kInvtElevation);

    // The bars.
    SetCurrentLayer("钢筋");
    const CageFrame frame = InvtCageFrame(c);
    DrawCageMainBars(run.bars, c.beam, frame, r.TopCageDiameter, r.BottomCageDiameter, r.Cages, kInvtElevation, run.style);
    run.cageNumbers = DrawCageBars(run.bars, c.beam, frame, {c.bent, c.shortBars}, r.Cages, kInvtElevation, run.style);
    run.stations = InvtStirrupStations(c);
    run.split = SplitInvtStirrups(c, run.stations);
    for (const StirrupStation& s : run.stations) {
        const ElevationStirrup e = InvtElevationStirrup(c, frame, s.x);
        AddLinePolyline(e.top, e.bottom, kInvtElevation, thick);
    }
    const SideBars side = HorizontalBars(frame, B1, r.SideBars, r.LowestSideBar, r.SideBarPitch);
    for (const auto& bar : side.bars) AddLinePolyline(bar[0], bar[1], kInvtElevation, thick);
    // No rows: no record (an average of none).
    if (!side.bars.empty())
        run.sideBarNumber = run.bars.AddLengths(c.sideGrade, r.SideBarDiameter, side.lengths, 2, {side.record[0], side.record[1]});

    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(B1 / 2, H2 + 10 * h), "立面", kInvtElevation);
}
