// MLGJ32: the T cap beam's row, its scratch file and the road from the views to the sheet. A row the
// drawing cannot work with is named in "数据错误" before anything is drawn; the scratch file is made
// before the first view and checked.
#include "caprebar/t_cap_beam_rebar.h"

#include "caprebar/bar_shape_file.h"
#include "caprebar/cage_view.h"
#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "rebarsheet/subrebar_state.h"

const MemberRebarTexts kTCapBeamTexts = {
    "", "绘双柱墩帽梁钢筋构造图", "\n没有建立双柱墩帽梁钢筋布置信息。", "一个帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

void DrawTCapBeamCageView(TCapBeamRun& run) {
    const TCapBeamLayout& c = run.layout;
    const char* g = "GuJia";
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋骨架基点:", true);
    DrawCageElevation(c.beam, TCageFrame(c), {c.bent, c.shortBars}, c.row.H, c.row.H, run.h, g, run.cageNumbers, run.style);
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(c.row.L / 2, 10 * run.h), "骨架A", g);
}

void DrawTCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    // The beam's layout is its check: computed before the drawing is emptied.
    std::optional<TCapBeamLayout> computed;
    const std::optional<DoubleColumnCapBeamRecord> row = StartMemberSheet<DoubleColumnCapBeamRecord>(
        context.project, kTCapBeamTexts,
        [&](const DoubleColumnCapBeamRecord& r) {
            TCapBeamLayoutResult result = ComputeTCapBeamLayout(r);
            if (!result.layout) return RefuseCapBeam(r.Name, DoubleColumnCapBeamRecord::kTable, *result.refusal);
            computed = std::move(result.layout);
            return true;
        },
        TCapBeamRebarQuery());
    if (!row) return;
    const TCapBeamLayout& layout = *computed;
    SetCurrentLayer("结构");
    BarShapeFile file(kCapBeamScratchFile);
    if (!CreateScratchFile(file)) return;
    CapBars bars;
    TCapBeamRun run{layout, bars, AnnotationTextHeight(context.parameters), context.parameters};
    DrawTCapBeamElevation(run);
    DrawTCapBeamPlan(run);
    DrawTCapBeamSection(run, 1);
    DrawTCapBeamSection(run, 2);
    DrawTCapBeamCageView(run);
    CloseCapBeamSheet(context, bars, file, kTCapBeamTexts, layout.volume, place, run.h, g_MemberRebarOrdinals["MLGJ32"]);
}

void MLGJ32() {
    const DrawingContext context = CommandContext();
    DrawTCapBeamRebarSheet(context, DetailPlacer(context.parameters));
}
