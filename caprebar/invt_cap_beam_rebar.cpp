// MLGJ22: the inverted-T cap beam's row, its check, its scratch file and the road from the views to
// the sheet. A section no beam has stops in "结构尺寸不合理,请检查!", a row the drawing cannot work with
// in "数据错误" naming the cap and the column, both before anything is drawn; the scratch file is made
// before the first view and checked.
#include "caprebar/invt_cap_beam_rebar.h"

#include "caprebar/bar_shape_file.h"
#include "caprebar/cage_view.h"
#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "platform/mfc/app.h"
#include "rebarsheet/subrebar_state.h"
#include "project/refusals.h"

const MemberRebarTexts kInvtCapBeamTexts = {
    "", "绘双柱墩帽梁钢筋构造图", "\n没有建立倒T形截面双柱墩帽梁钢筋布置信息。", "一个帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

void SayUnreasonableSection(const InvertedTCapBeamRebarRecord& r) {
    const CString table = "[" + CString(InvertedTCapBeamRebarRecord::kTable) + "]";
    const CString which =
        r.W1 == 0 && r.H2 != 0
            ? table + "的帽梁顶宽W1为0（没有顶部），而帽梁高度H2为" + TableSizeText(r.H2) + "。请将帽梁高度H2改为0，或给出帽梁顶宽W1。"
            : table + "的帽梁底宽W2为" + TableSizeText(r.W2) + "，大于帽梁全宽W " + TableSizeText(r.W) +
                  "。请使帽梁底宽W2不大于帽梁全宽W。";
    RefuseInMessageBox("结构尺寸不合理,请检查!" + r.Name + "：" + which, MB_OK | MB_ICONSTOP);
}

void DrawInvtCapBeamCageView(InvtCapBeamRun& run) {
    const InvtCapBeamLayout& c = run.layout;
    const char* g = "GuJia";
    EraseNamedGroup(g);
    AcGePoint3d base(0, 0, 0);
    GetPointOrOrigin(&base, "\n请定位帽梁钢筋骨架基点:", true);
    const double height = c.row.H1 + c.row.H2;
    DrawCageElevation(c.beam, InvtCageViewFrame(c), {c.bent, c.shortBars}, height, height, run.h, g, run.cageNumbers, run.style);
    SetCurrentLayer("标题");
    DrawViewTitle(run.style, XY(c.row.B1 / 2, 10 * run.h), "骨架A", g);
}

void DrawInvtCapBeamRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    // The beam's layout is its check: computed before the drawing is emptied.
    std::optional<InvtCapBeamLayout> computed;
    const std::optional<InvertedTCapBeamRebarRecord> row = StartMemberSheet<InvertedTCapBeamRebarRecord>(
        context.project, kInvtCapBeamTexts,
        [&](const InvertedTCapBeamRebarRecord& r) {
            InvtCapBeamLayoutResult result = ComputeInvtCapBeamLayout(r);
            if (result.unreasonable) {
                SayUnreasonableSection(r);
                return false;
            }
            if (!result.layout) return RefuseCapBeam(r.Name, InvertedTCapBeamRebarRecord::kTable, *result.refusal);
            computed = std::move(result.layout);
            return true;
        },
        InvtCapBeamRebarQuery());
    if (!row) return;
    const InvtCapBeamLayout& layout = *computed;
    ScopedCurrentLayer layer("结构");
    BarShapeFile file(kCapBeamScratchFile);
    if (!CreateScratchFile(file)) return;
    CapBars bars;
    InvtCapBeamRun run{layout, bars, AnnotationTextHeight(context.parameters), context.parameters};
    DrawInvtCapBeamElevation(run);
    DrawInvtCapBeamPlan(run);
    DrawInvtCapBeamSection(run, 1);
    DrawInvtCapBeamSection(run, 2);
    DrawInvtCapBeamCageView(run);
    CloseCapBeamSheet(context, bars, file, kInvtCapBeamTexts, layout.volume, place, run.h, g_MemberRebarOrdinals["MLGJ22"]);
}

void MLGJ22() {
    const DrawingContext context = CommandContext();
    DrawInvtCapBeamRebarSheet(context, DetailPlacer(context.parameters));
}
