// MLGJ1: the cap beam's row, its scratch file and the road from the views to the sheet. The scratch
// file is made before the first view and checked: when it cannot be made or written, the command
// says so and ends before any detail (the views drawn stay; the rebar store is untouched).
#include "caprebar/cap_beam_rebar.h"

#include "caprebar/bar_shape_file.h"
#include "caprebar/cap_beam_member_checks.h"
#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "project/refusals.h"
#include "rebarsheet/subrebar_state.h"

const MemberRebarTexts kCapBeamTexts = {
    "", "绘墩台帽梁钢筋构造图", "\n没有建立墩台帽梁钢筋布置信息。", "帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

void DrawCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    // The beam's layout is its check: computed before the drawing is emptied.
    std::optional<CapBeamRebarLayout> computed;
    const std::optional<CapBeamRebarRecord> row =
        StartMemberSheet<CapBeamRebarRecord>(context.project, kCapBeamTexts, [&](const CapBeamRebarRecord& r) {
            CapBeamLayoutResult result = ComputeCapBeamLayout(r);
            if (!result.layout) return RefuseCapBeam(r.Name, CapBeamRebarRecord::kTable, *result.refusal);
            computed = std::move(result.layout);
            if (const std::optional<Refusal> refusal = CapBeamSideBarsRefusal(*computed))
                return RefuseCapBeam(r.Name, CapBeamRebarRecord::kTable, *refusal);
            return true;
        });
    if (!row) return;
    const CapBeamRebarLayout& layout = *computed;
    std::vector<CString> said;
    SayLayoutSizeDifferences(row->Name, CapBeamRebarRecord::kTable, CapBeamLayoutSizes(context.project, *row), said);
    SayBarGaps(CapBeamSideBarGaps(*row), said);
    SetCurrentLayer("结构");
    BarShapeFile file(kCapBeamScratchFile);
    if (!CreateScratchFile(file)) return;
    CapBars bars;
    CapBeamRun run{layout, bars, AnnotationTextHeight(context.parameters), context.parameters};
    DrawCapBeamElevation(run);
    DrawCapBeamPlan(run);
    DrawCapBeamSection(run, 1);
    DrawCapBeamSection(run, 2);
    for (const CageType& type : layout.types)
        if (type.cages > 0) DrawCageView(run, type);

    CloseCapBeamSheet(context, bars, file, kCapBeamTexts, layout.volume, place, run.h, g_MemberRebarOrdinals["MLGJ1"],
                      said);
}

void MLGJ1() {
    const DrawingContext context = CommandContext();
    DrawCapBeamRebarSheet(context, DetailPlacer(context.parameters));
}
