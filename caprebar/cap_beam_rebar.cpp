// MLGJ1: the cap beam's row, its scratch file and the road from the views to the sheet. The scratch
// file is made before the first view and checked: when it cannot be made or written, the command
// says so and ends before any detail (the views drawn stay; the rebar store is untouched).
#include "caprebar/cap_beam_rebar.h"

#include <algorithm>

#include "draw/annotation_text.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "platform/ed/print.h"
#include "platform/text/encoding.h"
#include "rebar/detail_placement.h"
#include "shell/rebar_sheet.h"
#include "subrebar/subrebar_state.h"

const MemberRebarTexts kCapBeamTexts = {
    "", "绘墩台帽梁钢筋构造图", "\n没有建立墩台帽梁钢筋布置信息。", "帽梁钢筋明细表",
    "\n请定位钢筋明细表矩形区域左上角点:", "一个帽梁材料数量表", false, "Table2"};

RebarSheetSteps CapBeamSheetSteps() {
    auto holding = [](std::initializer_list<const char*> words) {
        GroupNameRule rule;
        for (const char* w : words) rule.contains.push_back(w);
        return rule;
    };
    RebarSheetSteps steps;
    steps.kinds = {{holding({"LM"}), KindElevation},
                   {holding({"PM"}), KindPlan},
                   {holding({"HDM"}), KindSection},
                   {holding({"Note"}), KindNotes},
                   {holding({"STEEL_", "STYLE"}), KindRebarDetail},
                   {holding({"GuJia"}), KindRebarDetail},
                   {holding({"Table"}), KindTable},
                   {holding({"TABLE"}), KindTable}};
    steps.referenceView = holding({"LM"});
    steps.alignments = {{holding({"PM"}), AlignPointX, true},
                        {holding({"GuJia"}), AlignPointX, false},
                        {holding({"HDM"}), AlignPointY, false}};
    return steps;
}

namespace {

void SayScratchFileFailed(const std::string& path) {
    acutPrintf("\n不能写入钢筋形状临时文件%s，未绘制钢筋大样。", text::fromUtf8(path).c_str());
}

}  // namespace

void DrawCapBeamRebarSheet(const DrawingContext& context, RebarDetailPlacer place, const std::string& scratch) {
    if (!EmptyModelSpaceForSheet()) return;
    const std::optional<CapBeamRebarRecord> row = ChooseLayoutRecord<CapBeamRebarRecord>(context.project, kCapBeamTexts);
    if (!row) return;
    const CapBeamLayoutResult computed = ComputeCapBeamLayout(*row);
    if (!computed.layout) {
        BadMemberValue(row->Name, computed.badColumn);
        return;
    }
    const CapBeamRebarLayout& layout = *computed.layout;
    SetCurrentLayer("结构");
    BarShapeFile file;
    if (!file.Create(scratch)) {
        SayScratchFileFailed(scratch);
        return;
    }
    CapBeamRun run{layout, file, AnnotationTextHeight()};
    DrawCapBeamElevation(run);
    DrawCapBeamPlan(run);
    DrawCapBeamSection(run, 1);
    DrawCapBeamSection(run, 2);
    int label = 2;
    for (const CageType& type : layout.types)
        if (type.cages > 0) DrawCageView(run, type, label);

    CStringArray schedule;
    StartScheduleRows(schedule);
    double largest = 0;
    bool placed = true;
    const bool read = !file.Failed() && file.ReadBack([&](const BarShapeRecord& record) {
        largest = std::max(largest, record.diameter);
        placed = PlaceCapBeamDetail(record, schedule, place, run.h);
        return placed;
    });
    if (!read || file.Failed()) {
        SayScratchFileFailed(scratch);
        return;
    }
    if (!placed) return;
    DrawScheduleTable(kCapBeamTexts, 0);
    DrawMaterialTable(kCapBeamTexts, 0, FoldRebarMaterials(schedule, layout.volume));
    CString notes;
    notes.Format("附注:\n1.图中尺寸均以cm为单位。\n2.钢筋骨架采用双面焊，单个焊缝长度不小于%.1fcm。", 0.5 * largest);
    DrawNotes(notes);
    file.Close();
    MakeRebarSheet(context, CapBeamSheetSteps(), g_MemberRebarOrdinals["MLGJ1"]);
}

void MLGJ1() { DrawCapBeamRebarSheet(CommandContext(), PlaceRebarDetail, ScratchFilePath(kCapBeamScratchFile)); }
