// DZMLGJ: the single-column cap beam's row, its scratch file and the road from the views to the
// sheet. A row the drawing cannot work with is named in "数据错误" before anything is drawn; the
// scratch file is made before the first view and checked. The file holds each bar's kind where the
// other cap beams write the grade.
#include "caprebar/single_column_cap_rebar.h"

#include "caprebar/bar_shape_file.h"
#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/number_text.h"
#include "rebarsheet/subrebar_state.h"

const MemberRebarTexts kSingleColumnCapTexts = {
    "", "绘独柱墩帽梁钢筋构造图", "\n没有建立独柱墩帽梁钢筋布置信息。", "一个帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

bool PlaceWideBarDetail(const RebarBar& bar, const DrawingParameters& style, PlacedDetail& detail) {
    return PlaceBarDetailOfWidth(bar, style, OuterDiameter(bar) * 0.1, detail);
}

void DrawSingleColumnCapRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    // The beam's layout is its check: computed before the drawing is emptied.
    std::optional<SingleColumnCapLayout> computed;
    const std::optional<SingleColumnCapBeamRecord> row = StartMemberSheet<SingleColumnCapBeamRecord>(
        context.project, kSingleColumnCapTexts, [&](const SingleColumnCapBeamRecord& r) {
            SingleColumnCapLayoutResult result = ComputeSingleColumnCapLayout(r);
            if (!result.layout) return RefuseCapBeam(r.Name, SingleColumnCapBeamRecord::kTable, *result.refusal);
            computed = std::move(result.layout);
            return true;
        });
    if (!row) return;
    const SingleColumnCapLayout& layout = *computed;
    SetCurrentLayer("结构");
    BarShapeFile file(kSingleColumnScratchFile);
    if (!CreateScratchFile(file)) return;
    CapBars bars;
    SingleColumnCapRun run{layout, bars, AnnotationTextHeight(context.parameters), context.parameters};
    DrawSingleColumnCapElevation(run);
    DrawSingleColumnCapPlan(run);
    DrawSingleColumnCapSection(run);
    DrawSingleColumnCapCageViews(run);
    // The row's end distance places N1's end legs; the end stirrups stand at N2's, further in.
    const double end = layout.e + layout.g;
    const std::vector<CString> said = {"最外侧箍筋到梁端距离" + TableSizeText(layout.e) +
                                       "为主筋N1端部竖段中心至梁端的距离，端部箍筋设于N2端部竖段处，距梁端" + FigureText(end) +
                                       "。"};
    CloseCapBeamSheet(context, bars, file, kSingleColumnCapTexts, layout.volume, place, run.h,
                      g_MemberRebarOrdinals["DZMLGJ"], said);
}

void DZMLGJ() {
    const DrawingContext context = CommandContext();
    const DrawingParameters style = context.parameters;
    DrawSingleColumnCapRebarSheet(context, [style](const RebarBar& bar, PlacedDetail& detail) {
        return PlaceWideBarDetail(bar, style, detail);
    });
}
