// CT1GJ: the pile cap's row, its bars and the command. The bars across the width stand 5 from each
// end face and, between those, m1 + 1 stations s1 apart, the first and the last e1 from the end bars
// (e1 between s1/2 and s1); the same across the width with s2.
#include "subrebar/pile_cap_rebar.h"

#include <algorithm>

#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/rebar_data_table.h"
#include "rebar/detail_placement.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/subrebar_state.h"
#include "rebarsheet/bar_room.h"
#include "shell/rebar_sheet.h"
#include "subrebar/layout_sizes.h"

const MemberRebarTexts kPileCapTexts = {
    "号承台", "绘一类承台钢筋构造图", "\n没有建立一类承台钢筋布置信息。", "%d号承台钢筋明细表",
    "\n请定位承台钢筋明细表矩形区域左上角点:", "%d号承台材料数量表", true};


namespace {

// m + 3 stations: 5, then the gap e, m spacings s, the gap e again (ending at length - 5).
std::vector<double> EndBarStations(int m, double e, double s) {
    std::vector<double> stations = {5, 5 + e};
    for (int i = 1; i <= m; ++i) stations.push_back(stations.back() + s);
    stations.push_back(stations.back() + e);
    return stations;
}

}  // namespace

PileCapBarLayout ComputePileCapBarLayout(const PileCapRebarRecord& r, double h) {
    PileCapBarLayout c;
    const double L = r.CapLength, B = r.CapWidth, H = r.CapThickness, a = r.BottomLayerHeight;
    const double s1 = r.SpacingAlongLength, s2 = r.SpacingAcrossWidth, s3 = r.SideBarSpacing;
    for (int k = 1; k <= 6; ++k) c.d[k] = RebarSpecOfGrade(r.Diameter(k), r.Grade(k)).outerDiameter * 0.1;
    c.m1 = WholePart((L - 10) / s1) - 1;
    c.e1 = ((L - 10) - c.m1 * s1) / 2;
    c.m2 = WholePart((B - 10) / s2) - 1;
    c.e2 = ((B - 10) - c.m2 * s2) / 2;
    c.K = WholePart((H - 5 - a) / s3);
    c.u = EndBarStations(c.m1, c.e1, s1);
    c.v = EndBarStations(c.m2, c.e2, s2);
    for (int k = 0; k <= c.K; ++k) c.t.push_back(5 + k * s3);
    c.wx = L - (r.PilesAlongLength - 1) * r.PileSpacingAlongLength;
    c.wy = B - (r.PilesAlongWidth - 1) * r.PileSpacingAlongWidth;
    auto row = [&](int bar) { return RowBarSpec(r, bar); };
    c.hk1 = row(1).hook90;
    c.hk2 = row(2).hook90;
    c.bd3 = row(3).bend90;
    c.bd4 = row(4).bend90;
    c.volume = H * B * L * 1e-6;

    // The hooked bars are labelled along their straight part, the bent ones on every segment.
    const std::vector<std::pair<int, int>> straight = {{1, 2}}, bent = {{0, 1}, {1, 2}, {2, 3}}, plain = {{0, 1}};
    auto bar = [&](int k, int count, double length, std::vector<AcGePoint3d> points,
                   const std::vector<std::pair<int, int>>& labelled) {
        return MeasuredBar(k, r.Grade(k), r.Diameter(k), count, length, std::move(points), labelled);
    };
    // Every bar ends 5 from the faces, at the cover of the bent bars' legs. N1 and N2 show each hook
    // as an upturned leg h high, whatever its real length.
    const double y = -H + a;
    c.bars.push_back(bar(1, c.m2 + 1, L - 10 + 2 * c.hk1, {XY(5, y + h), XY(5, y), XY(L - 5, y), XY(L - 5, y + h)}, straight));
    c.bars.push_back(bar(2, c.m1 + 3, B - 10 + 2 * c.hk2, {XY(5, y + h), XY(5, y), XY(B - 5, y), XY(B - 5, y + h)}, straight));
    c.bars.push_back(bar(3, c.m2 + 1, 2 * (H - 10) + (L - 10) - 2 * c.bd3,
                         {XY(5, -H + 5), XY(5, -5), XY(L - 5, -5), XY(L - 5, -H + 5)}, bent));
    c.bars.push_back(bar(4, c.m1 + 3, 2 * (H - 10) + (B - 10) - 2 * c.bd4,
                         {XY(5, -H + 5), XY(5, -5), XY(B - 5, -5), XY(B - 5, -H + 5)}, bent));
    c.bars.push_back(bar(5, 2 * c.K, B - 10, {XY(5, -5), XY(B - 5, -5)}, plain));
    c.bars.push_back(bar(6, 2 * c.K, L - 10, {XY(5, -5), XY(L - 5, -5)}, plain));
    return c;
}

bool CheckPileCapRecord(const PileCapRebarRecord& r) {
    using R = PileCapRebarRecord;
    const CString member = MemberLabel(r.CapNumber, kPileCapTexts.suffix);
    const BadValue bad{member, PileCapRebarRecord::kTable};
    if (const auto size = FirstNegative(r))
        return bad(size->field, size->value, kNotBelowZeroWhy);
    if (const auto size = FirstNotAbove(r))
        return bad(size->field, size->value, kAboveZeroWhy);
    const CString along = rows::LabelOf(&R::SpacingAlongLength), across = rows::LabelOf(&R::SpacingAcrossWidth),
                  side = rows::LabelOf(&R::SideBarSpacing);
    if (r.CapLength - 10 < r.SpacingAlongLength)
        return bad(rows::LabelOf(&R::CapLength), r.CapLength, "减保护层10后小于s1 " + TableSizeText(r.SpacingAlongLength),
                   "请修改CapLength或SpacingAlongLength");
    if ((r.CapLength - 10) / r.SpacingAlongLength > kMostBarsInARow)
        return bad(rows::LabelOf(&R::CapLength), r.CapLength,
                   "按s1 " + TableSizeText(r.SpacingAlongLength) + "排多于" + TableSizeText(kMostBarsInARow) + "根钢筋",
                   "请修改CapLength或SpacingAlongLength");
    if (r.CapWidth - 10 < r.SpacingAcrossWidth)
        return bad(rows::LabelOf(&R::CapWidth), r.CapWidth, "减保护层10后小于s2 " + TableSizeText(r.SpacingAcrossWidth),
                   "请修改CapWidth或SpacingAcrossWidth");
    if ((r.CapWidth - 10) / r.SpacingAcrossWidth > kMostBarsInARow)
        return bad(rows::LabelOf(&R::CapWidth), r.CapWidth,
                   "按s2 " + TableSizeText(r.SpacingAcrossWidth) + "排多于" + TableSizeText(kMostBarsInARow) + "根钢筋",
                   "请修改CapWidth或SpacingAcrossWidth");
    if (r.CapThickness - 5 - r.BottomLayerHeight < 0)
        return bad(rows::LabelOf(&R::BottomLayerHeight), r.BottomLayerHeight,
                   "大于CapThickness（承台厚）" + TableSizeText(r.CapThickness) + "减顶面保护层5",
                   "请修改BottomLayerHeight或CapThickness");
    if ((r.CapThickness - 5 - r.BottomLayerHeight) / r.SideBarSpacing > kMostBarsInARow)
        return bad(rows::LabelOf(&R::CapThickness), r.CapThickness,
                   "按s3 " + TableSizeText(r.SideBarSpacing) + "排多于" + TableSizeText(kMostBarsInARow) + "层侧面钢筋",
                   "请修改CapThickness或SideBarSpacing");
    // The bottom layer stands 5 over the bottom face, as every bar stands 5 inside the other faces.
    if (r.BottomLayerHeight < 5)
        return bad(rows::LabelOf(&R::BottomLayerHeight), r.BottomLayerHeight, "须不小于保护层5（计至钢筋中心）");
    // Each run a bar apart, clear, its two end gaps too (rebarsheet/bar_room.h), the thicker bar of the
    // two it lays. A cap too thin for a side layer (K = 0) is drawn with N5 and N6 scheduled at count 0.
    auto thicker = [&](int a, int b) { return r.Diameter(a) >= r.Diameter(b) ? a : b; };
    const double h = 0;
    const PileCapBarLayout c = ComputePileCapBarLayout(r, h);
    const struct {
        const CString& field;
        double spacing, endGap;
        int bar;
        const char* bars;
    } runs[] = {{along, r.SpacingAlongLength, c.e1, thicker(2, 4), "N2、N4钢筋"},
                {across, r.SpacingAcrossWidth, c.e2, thicker(1, 3), "N1、N3钢筋"},
                {side, r.SideBarSpacing, r.SideBarSpacing, thicker(5, 6), "侧面钢筋N5、N6"}};
    for (const auto& run : runs) {
        const RebarSpecRow& bar = RebarSpecOfGrade(r.Diameter(run.bar), r.Grade(run.bar));
        const double spacing = std::min(run.spacing, run.endGap);
        if (const std::optional<Refusal> refusal = BarRunRefusal(member, PileCapRebarRecord::kTable,
                                                  {run.field, run.spacing, spacing, run.bars, double(bar.diameter), bar.outerDiameter})) {
            RefuseInMessageBox(refusal->said);
            return false;
        }
    }
    // The pile group stands under the cap, at least one pile each way, piles apart.
    if (r.PilesAlongLength < 1) return bad(rows::LabelOf(&R::PilesAlongLength), r.PilesAlongLength, "须不小于1");
    if (r.PilesAlongWidth < 1) return bad(rows::LabelOf(&R::PilesAlongWidth), r.PilesAlongWidth, "须不小于1");
    if (r.PilesAlongLength > 1 && !(r.PileSpacingAlongLength > 0))
        return bad(rows::LabelOf(&R::PileSpacingAlongLength), r.PileSpacingAlongLength, "每排多于一根桩时须大于0");
    if (!(r.CapLength - (r.PilesAlongLength - 1) * r.PileSpacingAlongLength >= 0))
        return bad(
            rows::LabelOf(&R::PileSpacingAlongLength), r.PileSpacingAlongLength,
            "乘" + TableSizeText(r.PilesAlongLength - 1) + "个桩距大于CapLength（承台长）" + TableSizeText(r.CapLength),
            "请修改PileSpacingAlongLength或PilesAlongLength");
    if (r.PilesAlongWidth > 1 && !(r.PileSpacingAlongWidth > 0))
        return bad(rows::LabelOf(&R::PileSpacingAlongWidth), r.PileSpacingAlongWidth, "多于一排桩时须大于0");
    if (!(r.CapWidth - (r.PilesAlongWidth - 1) * r.PileSpacingAlongWidth >= 0))
        return bad(
            rows::LabelOf(&R::PileSpacingAlongWidth), r.PileSpacingAlongWidth,
            "乘" + TableSizeText(r.PilesAlongWidth - 1) + "个排距大于CapWidth（承台宽）" + TableSizeText(r.CapWidth),
            "请修改PileSpacingAlongWidth或PilesAlongWidth");
    return true;
}

void DrawPileCapRebarSheet(const DrawingContext& context, const BarDetailPlacer& place) {
    const std::optional<PileCapRebarRecord> row =
        StartMemberSheet<PileCapRebarRecord>(context.project, kPileCapTexts, CheckPileCapRecord);
    if (!row) return;
    SetCurrentLayer("结构");
    const int number = row->CapNumber;
    std::vector<CString> said;
    SayLayoutSizeDifferences(MemberLabel(number, kPileCapTexts.suffix), PileCapRebarRecord::kTable,
                             PileCapLayoutSizes(context.project, *row), said);
    const PileCapBarLayout layout = ComputePileCapBarLayout(*row, AnnotationTextHeight(context.parameters));
    DrawPileCapRebarElevation(*row, layout, number, context.parameters);
    DrawPileCapRebarPlan(*row, layout, number, context.parameters);
    DrawPileCapRebarSection(*row, layout, number, context.parameters);
    const std::vector<RebarBar> bars = layout.bars;
    if (!PlaceDetails(bars, place)) return;
    DrawScheduleTable(context.parameters, kPileCapTexts, number, bars);
    DrawMaterialTable(kPileCapTexts, number, Materials(bars, layout.volume), context.parameters);
    DrawNotes(context.parameters, AppendNotes(MemberNotes(true), said).c_str());
    ArrangeRebarSheet(context, kPileCapTexts, g_MemberRebarOrdinals["CT1GJ"]);
}

void CT1GJ() {
    const DrawingContext context = CommandContext();
    DrawPileCapRebarSheet(context, DetailPlacer(context.parameters));
}
