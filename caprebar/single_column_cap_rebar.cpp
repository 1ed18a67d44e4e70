// DZMLGJ: the single-column cap beam's row, its scratch file and the road from the views to the
// sheet. A row the drawing cannot work with is named in "数据错误" before anything is drawn; the
// scratch file is made before the first view and checked. The file holds each bar's kind where the
// other cap beams write the grade: the details and the schedule take kind + 1.
#include "caprebar/single_column_cap_rebar.h"

#include "caprebar/cap_beam_closing.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/rebar_data_table.h"
#include "rebar/detail_placement.h"
#include "subrebar/subrebar_state.h"

const MemberRebarTexts kSingleColumnCapTexts = {
    "", "绘独柱墩帽梁钢筋构造图", "\n没有建立独柱墩帽梁钢筋布置信息。", "一个帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

void DrawSingleColumnCapRebarSheet(const DrawingContext& context, WideDetailPlacer place, const std::string& scratch) {
    if (!EmptyModelSpaceForSheet()) return;
    const std::optional<SingleColumnCapBeamRecord> row =
        ChooseRebarMember<SingleColumnCapBeamRecord>(context.project, kSingleColumnCapTexts);
    if (!row) return;
    const SingleColumnCapLayoutResult computed = ComputeSingleColumnCapLayout(*row);
    if (!computed.layout) {
        BadMemberValue(row->Name, computed.badColumn);
        return;
    }
    const SingleColumnCapLayout& layout = *computed.layout;
    SetCurrentLayer("结构");
    BarShapeFile file;
    if (!file.Create(scratch)) {
        SayScratchFileFailed(scratch);
        return;
    }
    SingleColumnCapRun run{layout, file, AnnotationTextHeight()};
    DrawSingleColumnCapElevation(run);
    DrawSingleColumnCapPlan(run);
    DrawSingleColumnCapSection(run);
    DrawSingleColumnCapCageViews(run);
    // Each detail as wide as its bar.
    const ShapeDetailPlacer wide = [place](AcGePoint3dArray& points, const BarShapeRecord& r, std::string& group) {
        const double width = GetRebarOuterDiameter(r.diameter, r.grade - 1) * 0.1;
        return place(points, r.number, r.grade, r.count, r.diameter, width, r.cutLength, group, r.startHook,
                     r.endHook) != 0;
    };
    CloseCapBeamSheet(context, file, scratch, kSingleColumnCapTexts, layout.volume, wide, run.h,
                      g_MemberRebarOrdinals["DZMLGJ"], true);
}

void DZMLGJ() {
    DrawSingleColumnCapRebarSheet(CommandContext(), PlaceCapBeamRebarDetail, ScratchFilePath(kSingleColumnScratchFile));
}
