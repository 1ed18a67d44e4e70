/*
 * Finishes a cap-beam rebar drawing from the bars its views have collected. The bars go through
 * the run's scratch file, and the list read back, not the collector's own, feeds the details, the
 * schedule, the material table and the weld length in the notes. The scratch file has to be
 * created before the closing steps run, and a failure at either stage gives the same message,
 * printed and noted as a refusal. The sheet is made last, and an early return leaves the later
 * steps undone.
 */
#include "caprebar/cap_beam_closing.h"

#include <algorithm>

#include "draw/graph_tags.h"
#include "platform/ed/print.h"
#include "platform/text/encoding.h"
#include "platform/win/settings_home.h"
#include "project/refusals.h"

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

void SayScratchFileFailed(const std::string& path) {
    acutPrintf("\n不能写入钢筋形状临时文件%s，未绘制钢筋大样。", text::fromUtf8(path).c_str());
    NoteRefusal(CString("不能写入钢筋形状临时文件") + text::fromUtf8(path).c_str() + "，未绘制钢筋大样。");
}

bool CreateScratchFile(BarShapeFile& file) {
    if (file.Create(win::settingsHome())) return true;
    SayScratchFileFailed(file.Path());
    return false;
}

void CloseCapBeamSheet(const DrawingContext& context, const CapBars& bars, BarShapeFile& file,
                       const MemberRebarTexts& texts, double concreteVolume, const BarDetailPlacer& place, double h,
                       std::map<int, int>& ordinals, const std::vector<CString>& said) {
    std::vector<RebarBar> list;
    if (!file.PassThrough(bars.Bars(), list)) {
        SayScratchFileFailed(file.Path());
        return;
    }
    file.Close();
    const auto label = [&context, h](const RebarBar& bar, const PlacedDetail& detail) {
        LabelCapBeamDetail(bar, detail, context.parameters, h);
    };
    // The ranges of a bar that stands for several lengths are labelled with its other segments.
    const auto placeShape = [&place](const RebarBar& bar, PlacedDetail& detail) {
        // Clearing the labels of a copy leaves those of the listed bar in place for
        // LabelCapBeamDetail, which reads its ranges from them.
        RebarBar shape = bar;
        shape.labels.clear();
        return place(shape, detail);
    };
    if (!PlaceDetails(list, placeShape, label)) return;
    DrawScheduleTable(context.parameters, texts, 0, list);
    DrawMaterialTable(texts, 0, Materials(list, concreteVolume), context.parameters);
    int largest = 0;
    // Diameters are in millimetres and the note in centimetres, so half the number is five
    // diameters: a 28 mm bar gives 14.0 cm. An empty list gives 0.
    for (const RebarBar& bar : list) largest = std::max(largest, bar.diameter);
    CString notes;
    // The rows give every cover to the main bars' centre lines; a bar's length is its cut length, the
    // bends' deductions taken off the lengths of its centre line the detail shows.
    notes.Format("附注:\n1.图中尺寸均以cm为单位。\n2.钢筋骨架采用双面焊，单个焊缝长度不小于%.1fcm。"
                 "\n3.图中保护层厚度均自混凝土表面量至主筋中心。"
                 "\n4.钢筋单根长为下料长度，已扣弯曲调整值；大样所注为钢筋中心线各段长度。",
                 0.5 * largest);
    DrawNotes(context.parameters, AppendNotes(static_cast<LPCTSTR>(notes), said).c_str());
    MakeRebarSheet(context, CapBeamSheetSteps(), ordinals);
}
