// The girder's row of [钢筋混凝土箱梁普通钢筋布置信息表]: found by walking the rows to the one whose
// key is the girder's, read by column name into RebarTable, then checked: the slab spacings must be
// positive (the slab drawers step by them), for the webs also their spacings and at least two
// skeleton bars across each web, and the top slab's combined bars must fit the girders.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_bent_bars.h"
#include "platform/ed/print.h"
#include "draw/number_text.h"
#include "draw/value_search.h"
#include "project/read_report.h"
#include "project/row_sizes.h"
#include "rebar/bar_sizes.h"
#include "platform/mfc/app.h"
#include "platform/win/message_box.h"
#include "project/refusals.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/bar_room.h"

// Each of the girder's sheets draws one family of its bars (the top slab's, the bottom slab's, the
// webs'): a diameter of 0 is a family's column left empty; any other must be a bar size.
std::span<const rows::Column<BoxRebarTable>> BoxRebarTable::Columns() {
    using R = BoxRebarTable;
    static const rows::Column<R> columns[] = {
        {"箱梁编号", &R::GirderKey},
        {"混凝土标号", &R::ConcreteGrade},
        {"顶板上层纵向受力钢筋类型", &R::TopUpperLongMainKind},
        {"顶板上层纵向受力钢筋直径", &R::TopUpperLongMainDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板上层纵向搭接钢筋类型", &R::TopUpperLongLapKind},
        {"顶板上层纵向搭接钢筋直径", &R::TopUpperLongLapDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板上层纵向构造钢筋类型", &R::TopUpperLongDistKind},
        {"顶板上层纵向构造钢筋直径", &R::TopUpperLongDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板上层纵向构造钢筋单侧根数", &R::TopUpperLongDistCountPerSide},
        {"顶板下层悬臂纵向构造钢筋类型", &R::TopLowerCantLongDistKind},
        {"顶板下层悬臂纵向构造钢筋直径", &R::TopLowerCantLongDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板下层跨中纵向构造钢筋类型", &R::TopLowerMidLongDistKind},
        {"顶板下层跨中纵向构造钢筋直径", &R::TopLowerMidLongDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板下层跨中纵向构造钢筋是否通长布置", &R::TopLowerMidLongDistFullLength},
        {"顶板上层横向受力钢筋类型", &R::TopUpperTransMainKind},
        {"顶板上层横向受力钢筋直径", &R::TopUpperTransMainDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板下层悬臂横向构造钢筋类型", &R::TopLowerCantTransDistKind},
        {"顶板下层悬臂横向构造钢筋直径", &R::TopLowerCantTransDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板下层跨中横向受力钢筋类型", &R::TopLowerMidTransMainKind},
        {"顶板下层跨中横向受力钢筋直径", &R::TopLowerMidTransMainDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板横向梗腋钢筋类型", &R::TopTransHaunchKind},
        {"顶板横向梗腋钢筋直径", &R::TopTransHaunchDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板跨中纵向主筋间距", &R::TopMidLongMainSpacing},
        {"顶板悬臂纵向钢筋间距", &R::TopCantLongSpacing},
        {"顶板上层钢筋保护层厚度", &R::TopUpperCover},
        {"顶板下层钢筋保护层厚度", &R::TopLowerCover},
        {"顶板悬臂外侧钢筋保护层厚度", &R::TopCantOuterCover},
        {"顶板上层纵向钢筋组合数", &R::TopUpperLongComboCount},
        {"顶板上层纵向钢筋组合信息", &R::TopUpperLongComboInfo},
        {"底板下层纵向受力钢筋类型", &R::BottomLowerLongMainKind},
        {"底板下层纵向受力钢筋直径", &R::BottomLowerLongMainDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板下层纵向搭接钢筋类型", &R::BottomLowerLongLapKind},
        {"底板下层纵向搭接钢筋直径", &R::BottomLowerLongLapDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板上层纵向构造钢筋类型", &R::BottomUpperLongDistKind},
        {"底板上层纵向构造钢筋直径", &R::BottomUpperLongDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板上层纵向构造钢筋是否通长布置", &R::BottomUpperLongDistFullLength},
        {"底板横向构造钢筋类型", &R::BottomTransDistKind},
        {"底板横向构造钢筋直径", &R::BottomTransDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板横向梗腋钢筋类型", &R::BottomTransHaunchKind},
        {"底板横向梗腋钢筋直径", &R::BottomTransHaunchDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板纵向主筋间距", &R::BottomLongMainSpacing},
        {"底板下层钢筋保护层厚度", &R::BottomLowerCover},
        {"底板上层钢筋保护层厚度", &R::BottomUpperCover},
        {"底板下层纵向钢筋组合数", &R::BottomLowerLongComboCount},
        {"底板下层纵向钢筋组合信息", &R::BottomLowerLongComboInfo},
        {"腹板侧面构造钢筋类型", &R::WebSideDistKind},
        {"腹板侧面构造钢筋直径", &R::WebSideDistDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"腹板内箍筋类型", &R::WebStirrupKind},
        {"腹板内箍筋直径", &R::WebStirrupDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"腹板纵向骨架钢筋片数", &R::WebSkeletonCount},
        {"腹板侧面构造钢筋间距", &R::WebSideDistSpacing},
        {"腹板侧面保护层厚度", &R::WebSideCover},
        {"顶板纵向梗腋钢筋类型", &R::TopLongHaunchKind},
        {"顶板纵向梗腋钢筋直径", &R::TopLongHaunchDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板横向钢筋间距", &R::TopTransSpacing},
        {"顶板端横隔板边缘上层横向钢筋加强段长度", &R::TopEndDiaphragmStrengthenLength},
        {"顶板中横隔板边缘上层横向钢筋加强段长度", &R::TopMidDiaphragmStrengthenLength},
        {"顶板上层横向加强钢筋直径", &R::TopUpperTransStrengthenDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"顶板边跨梁端伸缩缝预留槽深度", &R::GrooveDepth},
        {"顶板边跨梁端伸缩缝预留槽宽度", &R::GrooveWidth},
        {"底板纵向梗腋钢筋类型", &R::BottomLongHaunchKind},
        {"底板纵向梗腋钢筋直径", &R::BottomLongHaunchDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"底板横向钢筋间距", &R::BottomTransSpacing},
        {"腹板横隔板箍筋间距", &R::WebStirrupSpacingDiaphragm},
        {"腹板端部箍筋间距", &R::WebStirrupSpacingEnd},
        {"腹板跨中箍筋间距", &R::WebStirrupSpacingMid},
        {"腹板边跨外端箍筋根数", &R::WebStirrupCountEndSpanOuter},
        {"腹板边跨内端箍筋根数", &R::WebStirrupCountEndSpanInner},
        {"腹板中跨一端箍筋根数", &R::WebStirrupCountMidSpanEnd},
        {"腹板骨架斜筋类型", &R::SkeletonDiagKind},
        {"腹板骨架斜筋直径", &R::SkeletonDiagDia, rows::kBarDiameter | rows::kNoBarAtZero},
        {"腹板骨架斜筋间距", &R::SkeletonDiagSpacing},
        {"腹板骨架边跨外端斜筋根数", &R::SkeletonDiagCountEndSpanOuter},
        {"腹板骨架边跨内端斜筋根数", &R::SkeletonDiagCountEndSpanInner},
        {"腹板骨架中跨一端斜筋根数", &R::SkeletonDiagCountMidSpanEnd},
        {"腹板骨架在支点处是否有直角钢筋", &R::SkeletonHasRightAngleBarAtSupport},
        {"腹板骨架中弯起钢筋根数", &R::SkeletonBentBarCount},
        {"腹板骨架中弯起钢筋信息", &R::SkeletonBentBarInfo},
    };
    return columns;
}

std::optional<Refusal> BoxRebarRowRefusal(const BoxRebarTable& row, const CString& girder) {
    if (std::optional<Refusal> refusal = BarSizeRefusal(row, BoxRebarTable::kTable, girder)) return refusal;
    for (const rows::Column<BoxRebarTable>& column : BoxRebarTable::Columns())
        if (const std::optional<double> value = column.number(column, row); value && *value < 0)
            return Refusal(BadValueText(girder, BoxRebarTable::kTable, column.name, TableSizeText(*value), kNotBelowZeroWhy));
    return std::nullopt;
}

namespace {

// A bar a sheet draws whatever the girder, by its diameter's column and what it is.
struct DrawnBar {
    const char* column;
    int diameter;
    const char* role;
};

std::optional<Refusal> FirstMissingRefusal(std::span<const DrawnBar> bars, const CString& girder, const char* member) {
    for (const DrawnBar& b : bars)
        if (b.diameter == 0)
            return Refusal(BadValueText(girder, BoxRebarTable::kTable, b.column, "0",
                                        CString("每") + member + "都有" + b.role + "，须为钢筋直径"));
    return std::nullopt;
}

}  // namespace

std::optional<Refusal> WebBarMissingRefusal(const BoxRebarTable& row, const CString& girder) {
    const DrawnBar bars[] = {
        {"顶板上层纵向受力钢筋直径", row.TopUpperLongMainDia, "腹板骨架的上弦钢筋"},
        {"底板下层纵向受力钢筋直径", row.BottomLowerLongMainDia, "腹板骨架的下弦钢筋"},
        {"腹板侧面构造钢筋直径", row.WebSideDistDia, "腹板侧面构造钢筋"},
        {"腹板内箍筋直径", row.WebStirrupDia, "腹板箍筋"},
        {"腹板骨架斜筋直径", row.SkeletonDiagDia, "腹板骨架的斜筋与端部钢筋"},
    };
    return FirstMissingRefusal(bars, girder, "片腹板");
}

std::optional<Refusal> SlabBarMissingRefusal(const BoxRebarTable& row, const CString& girder, bool top) {
    if (top) {
        const DrawnBar bars[] = {
            {"顶板上层纵向受力钢筋直径", row.TopUpperLongMainDia, "上层纵向受力钢筋"},
            {"顶板上层纵向搭接钢筋直径", row.TopUpperLongComboCount > 0 ? row.TopUpperLongLapDia : -1,
             "上层纵向组合钢筋的搭接钢筋（顶板上层纵向钢筋组合数大于0）"},
            {"顶板上层纵向构造钢筋直径", row.TopUpperLongDistDia, "上层纵向构造钢筋"},
            {"顶板下层悬臂纵向构造钢筋直径", row.TopLowerCantLongDistDia, "下层悬臂纵向构造钢筋"},
            {"顶板下层跨中纵向构造钢筋直径", row.TopLowerMidLongDistDia, "下层跨中纵向构造钢筋"},
            {"顶板上层横向受力钢筋直径", row.TopUpperTransMainDia, "上层横向受力钢筋"},
            {"顶板下层悬臂横向构造钢筋直径", row.TopLowerCantTransDistDia, "下层悬臂横向构造钢筋"},
            {"顶板下层跨中横向受力钢筋直径", row.TopLowerMidTransMainDia, "下层跨中横向受力钢筋"},
            {"顶板横向梗腋钢筋直径", row.TopTransHaunchDia, "横向梗腋钢筋"},
            {"顶板纵向梗腋钢筋直径", row.TopLongHaunchDia, "纵向梗腋钢筋"},
        };
        return FirstMissingRefusal(bars, girder, "道顶板");
    }
    const DrawnBar bars[] = {
        {"底板下层纵向受力钢筋直径", row.BottomLowerLongMainDia, "下层纵向受力钢筋"},
        {"底板下层纵向搭接钢筋直径", row.BottomLowerLongComboCount > 0 ? row.BottomLowerLongLapDia : -1,
         "下层纵向组合钢筋的搭接钢筋（底板下层纵向钢筋组合数大于0）"},
        {"底板上层纵向构造钢筋直径", row.BottomUpperLongDistDia, "上层纵向构造钢筋"},
        {"底板横向构造钢筋直径", row.BottomTransDistDia, "横向构造钢筋"},
        {"底板横向梗腋钢筋直径", row.BottomTransHaunchDia, "横向梗腋钢筋"},
        {"底板纵向梗腋钢筋直径", row.BottomLongHaunchDia, "纵向梗腋钢筋"},
    };
    return FirstMissingRefusal(bars, girder, "道底板");
}

std::optional<Refusal> SlabRunRefusal(const BoxRebarTable& t, const CString& girder, bool top) {
    // Each slab spacing lays the bars named beside it; the thickest of them needs the most room.
    const struct {
        bool topSlab;
        const char* column;
        double spacing;
        const char* bars;
        std::initializer_list<std::pair<const CString*, int>> laid;
    } runs[] = {
        {true, "顶板跨中纵向主筋间距", t.TopMidLongMainSpacing, "顶板跨中纵向钢筋",
         {{&t.TopUpperLongMainKind, t.TopUpperLongMainDia}, {&t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia}}},
        {true, "顶板悬臂纵向钢筋间距", t.TopCantLongSpacing, "顶板悬臂纵向钢筋",
         {{&t.TopUpperLongMainKind, t.TopUpperLongMainDia}, {&t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia}}},
        {true, "顶板横向钢筋间距", t.TopTransSpacing, "顶板横向钢筋",
         {{&t.TopUpperTransMainKind, t.TopUpperTransMainDia},
          {&t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia},
          {&t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia}}},
        {false, "底板纵向主筋间距", t.BottomLongMainSpacing, "底板纵向钢筋",
         {{&t.BottomLowerLongMainKind, t.BottomLowerLongMainDia}, {&t.BottomUpperLongDistKind, t.BottomUpperLongDistDia}}},
        {false, "底板横向钢筋间距", t.BottomTransSpacing, "底板横向钢筋", {{&t.BottomTransDistKind, t.BottomTransDistDia}}},
    };
    for (const auto& r : runs) {
        if (r.topSlab != top) continue;
        int nominal = 0;
        double outer = 0;
        for (const auto& [kind, diameter] : r.laid)
            if (diameter > 0 && BarOuterDiameter(*kind, diameter) > outer) {
                outer = BarOuterDiameter(*kind, diameter);
                nominal = diameter;
            }
        if (nominal == 0) continue;
        if (const std::optional<Refusal> refusal = BarRunRefusal(
                girder, BoxRebarTable::kTable, {r.column, r.spacing, r.spacing, r.bars, double(nominal), outer * 10},
                CString("请将") + r.column + "加大到不小于" +
                    FigureText(FigureAtLeast(LeastRunSpacing(outer * 10, nominal), false)) + "，或减小钢筋直径"))
            return refusal;
    }
    return std::nullopt;
}

std::optional<Refusal> CombinationTextRefusal(const CString& girder, const char* countColumn, int count,
                                              const char* textColumn, const CString& text, bool innerSpans) {
    const std::vector<RebarCombination> groups = ParseRebarCombinations(text, count);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].a > 0 && (groups[g].b > 0 || !innerSpans)) continue;
        CString value;
        value.Format("%d", count);
        CString why;
        why.Format("而%s“%s”的第%d组没有大于0的长度（每组为“A,B”，各组以“/”分隔），", textColumn,
                   static_cast<const char*>(text), static_cast<int>(g + 1));
        return Refusal(BadValueText(girder, BoxRebarTable::kTable, countColumn, value, why,
                                    CString("请将") + countColumn + "改为" + textColumn + "给出的组数，或补全" + textColumn +
                                        "。"));
    }
    return std::nullopt;
}

CString BoxGirderKey(int firstSpan, int lastSpan) {
    CString key;
    key.Format("(%d,%d)箱梁", firstSpan, lastSpan);
    return key;
}

bool WebLayoutUsable(const BoxRebarTable& t) {
    return t.WebSideDistSpacing > 0 && t.WebStirrupSpacingDiaphragm > 0 && t.WebStirrupSpacingEnd > 0 &&
           t.WebStirrupSpacingMid > 0 && t.WebSkeletonCount >= 2;
}

std::vector<RebarCombination> ParseRebarCombinations(const CString& text, int count) {
    std::vector<RebarCombination> groups;
    CString rest = text;
    for (int i = 0; i < count; ++i) {
        const int slash = rest.Find('/');
        const CString group = slash < 0 ? rest : rest.Left(slash);
        rest = slash < 0 ? CString() : rest.Mid(slash + 1);
        const int comma = group.Find(',');
        RebarCombination c;
        if (comma >= 0) {
            c.a = std::atof(group.Left(comma));
            c.b = std::atof(group.Mid(comma + 1));
        }
        groups.push_back(c);
    }
    return groups;
}

namespace {

// The slab drawers lay their bars out by these spacings.
struct SlabSpacing {
    const char* column;
    double BoxRebarTable::*member;
};
const SlabSpacing kSlabSpacings[] = {
    {"顶板跨中纵向主筋间距", &BoxRebarTable::TopMidLongMainSpacing},
    {"顶板悬臂纵向钢筋间距", &BoxRebarTable::TopCantLongSpacing},
    {"顶板横向钢筋间距", &BoxRebarTable::TopTransSpacing},
    {"底板纵向主筋间距", &BoxRebarTable::BottomLongMainSpacing},
    {"底板横向钢筋间距", &BoxRebarTable::BottomTransSpacing},
};
// The web drawers lay their side bars and stirrups out by these.
const SlabSpacing kWebSpacings[] = {
    {"腹板侧面构造钢筋间距", &BoxRebarTable::WebSideDistSpacing},
    {"腹板横隔板箍筋间距", &BoxRebarTable::WebStirrupSpacingDiaphragm},
    {"腹板端部箍筋间距", &BoxRebarTable::WebStirrupSpacingEnd},
    {"腹板跨中箍筋间距", &BoxRebarTable::WebStirrupSpacingMid},
};

void TellDataError(const CString& text) {
    NoteRefusal(text);
    MessageBox(nullptr, text, "数据错误", MB_OK | MB_ICONSTOP);
}

// A bar of the row: its family (its columns' words before 类型 and 直径) and outer diameter (cm), 0
// where the row leaves the family's diameter empty.
struct CoverBar {
    const char* bar;
    double outside;
};
CoverBar CoverBarOf(const char* bar, const CString& kind, int diameter) {
    return {bar, diameter > 0 ? BarOuterDiameter(kind, diameter) : 0.0};
}
const CoverBar& Thicker(const CoverBar& a, const CoverBar& b) { return b.outside > a.outside ? b : a; }

// A section row as the refusals name it: "第3跨跨中断面（3_跨中）" (k 0), "第3跨支点断面（3_支点）" (k 1).
CString SectionRowName(int span, int k) {
    CString text;
    text.Format(k == 0 ? "第%d跨跨中断面（%d_跨中）" : "第%d跨支点断面（%d_支点）", span, span);
    return text;
}

// The figure rounded up (down) to the millimetre: a cover or length that then draws.

// How far from the middle an outer web's skeleton meets the deck's upper bars, on the side whose deck
// and bottom fall outward by `topSlope` and `bottomSlope`: its outer line is the web's outer face
// (from the bottom's corner, `bottomHalf` out, up through the cantilever's root) moved in by the side
// cover, the deck's bar line the deck moved down by the top cover. The section's bottom middle at 0.
double SkeletonTopReach(const BoxSectionDims& s, double bottomHalf, double depth, double sideCover, double topCover,
                        double topSlope, double bottomSlope) {
    const double root = s.TopWidth / 2 - s.SuspendWidth1 - s.SuspendWidth2;
    const double rootY = depth - root * topSlope - s.SuspendHeight3, bottomY = -bottomHalf * bottomSlope;
    const double dx = root - bottomHalf, dy = rootY - bottomY, length = std::hypot(dx, dy);
    if (length < 1e-9 || dy <= 0) return root;
    const double px = bottomHalf - sideCover * dy / length, py = bottomY + sideCover * dx / length;
    const double slope = std::hypot(1.0, topSlope);
    const double qx = -topCover * topSlope / slope, qy = depth - topCover / slope;
    const double across = dy + topSlope * dx;
    if (std::fabs(across) < 1e-9) return root;
    const double a = (qy - py + topSlope * (qx - px)) / across;
    return px + a * dx;
}

// The row's covers, each to the centre of the bars it is laid to; the bars wound round them (the slab's
// transverse bars, the web's stirrups) stand outside, the thicker one outermost.
struct BoxCover {
    const char* column;
    double cover;
    CoverBar bar;
    CoverBar outer;
};
enum BoxCoverIndex { kTopUpper, kBottomLower, kWebSide, kTopLower, kTopCantOuter, kBottomUpper, kBoxCoverCount };
std::array<BoxCover, kBoxCoverCount> BoxCovers(const BoxRebarTable& t) {
    const CoverBar stirrup = CoverBarOf("腹板内箍筋", t.WebStirrupKind, t.WebStirrupDia);
    const CoverBar topMain = CoverBarOf("顶板上层纵向受力钢筋", t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    const CoverBar bottomMain = CoverBarOf("底板下层纵向受力钢筋", t.BottomLowerLongMainKind, t.BottomLowerLongMainDia);
    // The slabs' inner layers and the cantilevers' edges: the longitudinal bars there, the transverse
    // bars (and the haunch bars) laid outside them.
    const CoverBar topLower = Thicker(CoverBarOf("顶板下层悬臂纵向构造钢筋", t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia),
                                      CoverBarOf("顶板下层跨中纵向构造钢筋", t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia));
    const CoverBar topLowerOuter =
        Thicker(Thicker(CoverBarOf("顶板下层悬臂横向构造钢筋", t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia),
                        CoverBarOf("顶板下层跨中横向受力钢筋", t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia)),
                CoverBarOf("顶板横向梗腋钢筋", t.TopTransHaunchKind, t.TopTransHaunchDia));
    const CoverBar edgeBar = t.TopUpperLongDistCountPerSide != 0
                                 ? CoverBarOf("顶板上层纵向构造钢筋", t.TopUpperLongDistKind, t.TopUpperLongDistDia)
                                 : topMain;
    const CoverBar edgeOuter =
        Thicker(CoverBarOf("顶板上层横向受力钢筋", t.TopUpperTransMainKind, t.TopUpperTransMainDia),
                CoverBarOf("顶板下层悬臂横向构造钢筋", t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia));
    const CoverBar bottomUpper = CoverBarOf("底板上层纵向构造钢筋", t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const CoverBar bottomUpperOuter = Thicker(CoverBarOf("底板横向构造钢筋", t.BottomTransDistKind, t.BottomTransDistDia),
                                              CoverBarOf("底板横向梗腋钢筋", t.BottomTransHaunchKind, t.BottomTransHaunchDia));
    return {{
        {"顶板上层钢筋保护层厚度", t.TopUpperCover, topMain,
         Thicker(CoverBarOf("顶板上层横向受力钢筋", t.TopUpperTransMainKind, t.TopUpperTransMainDia), stirrup)},
        {"底板下层钢筋保护层厚度", t.BottomLowerCover, bottomMain,
         Thicker(CoverBarOf("底板横向构造钢筋", t.BottomTransDistKind, t.BottomTransDistDia), stirrup)},
        {"腹板侧面保护层厚度", t.WebSideCover, Thicker(topMain, bottomMain), stirrup},
        {"顶板下层钢筋保护层厚度", t.TopLowerCover, topLower, topLowerOuter},
        {"顶板悬臂外侧钢筋保护层厚度", t.TopCantOuterCover, edgeBar, edgeOuter},
        {"底板上层钢筋保护层厚度", t.BottomUpperCover, bottomUpper, bottomUpperOuter},
    }};
}
// The clear cover the row leaves outside the outermost bar.
double ClearCover(const BoxCover& c) { return c.cover - c.bar.outside / 2 - c.outer.outside; }
// The least cover (to the bars' centres, rounded up to the millimetre) that leaves the outermost bar
// the code's clear cover.
double LeastCover(const BoxCover& c) { return LeastCoverToCentre(c.bar.outside / 2 + c.outer.outside); }

}  // namespace

std::optional<Refusal> BoxCoverRefusal(const BoxRebarTable& t, const CString& girder, bool webs, bool topSlab,
                                       bool bottomSlab) {
    const std::array<BoxCover, kBoxCoverCount> covers = BoxCovers(t);
    const bool held[kBoxCoverCount] = {true, true, webs, topSlab, topSlab, bottomSlab};
    for (int i = 0; i < kBoxCoverCount; ++i) {
        const BoxCover& c = covers[i];
        if (!held[i]) continue;
        const double clear = ClearCover(c);
        CString what = "：[" + CString(BoxRebarTable::kTable) + "]的" + c.column + "为" + TableSizeText(c.cover);
        if (c.bar.outside > 0) {
            what += "（至" + CString(c.bar.bar) + "中心，该筋外径" + FigureText(c.bar.outside, 0.01) + "）";
            if (c.outer.outside > 0)
                what += "，外绕" + CString(c.outer.bar) + "（外径" + FigureText(c.outer.outside, 0.01) + "）";
        }
        if (const std::optional<Refusal> refusal =
                CoverRefusal(girder, what, clear, "请将" + CString(c.column) + "改为不小于" + FigureText(LeastCover(c))))
            return refusal;
    }
    return std::nullopt;
}

int CBoxGirderRebarDrawer::ReadBoxRebarTable() {
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    const RowRead read = ReadFirstRow(Database, RebarTable, RowQuery::Where(BoxRebarTable::kTable, "箱梁编号", key));
    if (!ReportRowRead(read, {ReadNeed::Row, "数据库中没有所需箱梁的普通钢筋信息"})) return 0;
    if (const std::optional<Refusal> refusal = BoxRebarRowRefusal(RebarTable, key)) {
        TellDataError(refusal->said);
        return 0;
    }
    const bool webs = Mode == 3 || Mode == 9;
    auto positive = [&](std::span<const SlabSpacing> list) {
        for (const SlabSpacing& spacing : list)
            if (!(RebarTable.*spacing.member > 0)) {
                CString text;
                text.Format("%s的%s为%g,应大于0!", static_cast<LPCTSTR>(key), spacing.column,
                            RebarTable.*spacing.member);
                TellDataError(text);
                return false;
            }
        return true;
    };
    if (!positive(kSlabSpacings) || (webs && !positive(kWebSpacings))) return 0;
    std::optional<Refusal> refusal = webs ? WebBarMissingRefusal(RebarTable, key) : std::nullopt;
    if (!refusal) refusal = BoxCoverRefusal(RebarTable, key, webs, Mode == 1 || Mode == 9, Mode == 2 || Mode == 9);
    if (refusal) {
        TellDataError(refusal->said);
        return 0;
    }
    // The skeleton's bars are spread across the web from one face to the other: two at least.
    if (webs && RebarTable.WebSkeletonCount < 2) {
        CString text;
        text.Format("%s的腹板纵向骨架钢筋片数为%d,应不少于2!", static_cast<LPCTSTR>(key), RebarTable.WebSkeletonCount);
        TellDataError(text);
        return 0;
    }
    CutCombinationCounts();
    if (Spans.empty()) return 1;
    if (!refusal) refusal = SectionShapeRefusal();
    if (!refusal && webs) refusal = WebCountsRefusal();
    if (!refusal && Mode != 3) {
        std::vector<SlabLayersSection> sections;
        for (std::size_t i = 0; i < Spans.size(); ++i)
            for (int k = 0; k < 2; ++k)
                sections.push_back({FirstSpan + static_cast<int>(i), k, Spans[i].TransectType, &Spans[i].Section[k]});
        refusal = SlabLayersRefusal(RebarTable, sections, Mode == 1 || Mode == 9, Mode == 2 || Mode == 9);
    }
    if (refusal) {
        TellDataError(refusal->said);
        return 0;
    }
    if (Spans.front().SpanPosition == "单跨") {
        RebarTable.TopUpperLongComboCount = 0;
        RebarTable.BottomLowerLongComboCount = 0;
    }
    // On the slab sheets a groove of no depth or of no width is none: their views then run the bars to
    // the girder's end as their details do. The web sheet keeps the stirrups within the groove's width
    // short even without a depth, and reads both as given.
    if (!webs && !HasEndGroove(RebarTable.GrooveDepth, RebarTable.GrooveWidth))
        RebarTable.GrooveDepth = RebarTable.GrooveWidth = 0;
    // The slab sheets draw each of their bars whatever the girder: none of a diameter of 0.
    std::optional<Refusal> missing;
    if (Mode == 1 || Mode == 9) missing = SlabBarMissingRefusal(RebarTable, key, true);
    if (!missing && (Mode == 2 || Mode == 9)) missing = SlabBarMissingRefusal(RebarTable, key, false);
    if (!missing && (Mode == 1 || Mode == 9)) missing = SlabRunRefusal(RebarTable, key, true);
    if (!missing && (Mode == 2 || Mode == 9)) missing = SlabRunRefusal(RebarTable, key, false);
    // A combination count names as many groups as its text gives, each of two lengths.
    if (!missing && (Mode == 1 || Mode == 9))
        missing = CombinationTextRefusal(key, "顶板上层纵向钢筋组合数", RebarTable.TopUpperLongComboCount,
                                         "顶板上层纵向钢筋组合信息", RebarTable.TopUpperLongComboInfo, Spans.size() > 2);
    if (!missing && (Mode == 2 || Mode == 9))
        missing = CombinationTextRefusal(key, "底板下层纵向钢筋组合数", RebarTable.BottomLowerLongComboCount,
                                         "底板下层纵向钢筋组合信息", RebarTable.BottomLowerLongComboInfo, Spans.size() > 2);
    if (missing) {
        TellDataError(missing->said);
        return 0;
    }
    // The combined bars at the girder's ends run from the groove inwards; those of a middle span
    // are laid from both of its ends.
    const double endMin = std::min(Spans.front().BoxLength, Spans.back().BoxLength);
    double midMin = 0;
    for (std::size_t i = 1; i + 1 < Spans.size(); ++i)
        midMin = i == 1 ? Spans[i].BoxLength : std::min(midMin, Spans[i].BoxLength);
    const std::vector<RebarCombination> groups =
        ParseRebarCombinations(RebarTable.TopUpperLongComboInfo, RebarTable.TopUpperLongComboCount);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const RebarCombination& c = groups[g];
        const double endRoom = endMin - RebarTable.GrooveWidth - RebarTable.TopUpperCover;
        const bool fitsEnds = c.a <= endRoom;
        const bool fitsMiddle = midMin == 0 || 2 * c.b <= midMin;
        if (fitsEnds && fitsMiddle) continue;
        CString value;
        value.Format("第%d组%s,%s", static_cast<int>(g + 1), static_cast<const char*>(TableSizeText(c.a)),
                     static_cast<const char*>(TableSizeText(c.b)));
        const CString why =
            fitsEnds ? "2×" + TableSizeText(c.b) + "长于中跨箱梁的BoxLength（梁长）" + TableSizeText(midMin) + "cm"
                     : TableSizeText(c.a) + "长于边跨箱梁的BoxLength（梁长）" + TableSizeText(endMin) +
                           "cm减预留槽宽度与顶板上层钢筋保护层厚度所余的" + FigureText(endRoom) + "cm";
        TellDataError(BadValueText(key, BoxRebarTable::kTable, "顶板上层纵向钢筋组合信息", value, why,
                                   "请修改顶板上层纵向钢筋组合信息，或核对箱梁立面、平面信息表的BoxLength"));
        return 0;
    }
    return 1;
}

void CBoxGirderRebarDrawer::CutCombinationCounts() {
    const struct {
        int BoxRebarTable::*count;
        const char* slab;
        bool drawn;
    } combinations[] = {
        {&BoxRebarTable::TopUpperLongComboCount, "顶板上层", Mode == 1 || Mode == 9},
        {&BoxRebarTable::BottomLowerLongComboCount, "底板下层", Mode == 2 || Mode == 9},
    };
    for (const auto& c : combinations) {
        int& count = RebarTable.*c.count;
        if (count <= kMostCombinationGroups) continue;
        if (c.drawn)
            acutPrintf("\n%s纵向钢筋组合数%d超过%d组,只绘制前%d组(A～Z)。", c.slab, count, kMostCombinationGroups,
                       kMostCombinationGroups);
        count = kMostCombinationGroups;
    }
}

std::optional<Refusal> CBoxGirderRebarDrawer::SectionShapeRefusal() const {
    // Each family's bars are those the first span's mid-span section lays out, drawn again in every
    // later section: the girder's widths (its deck, cantilevers, bottoms and joints, which place the
    // webs' outer faces) must be the same in every section, or the bars stand outside the concrete
    // where they are not. The top slab's bars also keep the cantilevers' thicknesses and the deck's
    // slopes of that section (its thickness over the cells thickens towards a support by the haunch).
    const bool top = Mode == 1 || Mode == 9;
    const char* bars = Mode == 1 ? "顶板钢筋" : Mode == 2 ? "底板钢筋" : Mode == 3 ? "腹板钢筋" : "箱梁钢筋";
    const struct {
        const char* column;
        double BoxSectionDims::*member;
        double unit;  // the table's figure is the member's over the unit (a slope in per cent)
        bool held;
        const char* bars;
    } shape[] = {
        {"TopWidth", &BoxSectionDims::TopWidth, 1, true, bars},
        {"BottomWidth", &BoxSectionDims::BottomWidth, 1, true, bars},
        {"BottomSpace", &BoxSectionDims::BottomSpace, 1, true, bars},
        {"SuspendWidth1", &BoxSectionDims::SuspendWidth1, 1, true, bars},
        {"SuspendWidth2", &BoxSectionDims::SuspendWidth2, 1, true, bars},
        {"ConnectWidth1", &BoxSectionDims::ConnectWidth1, 1, true, bars},
        {"ConnectWidth2", &BoxSectionDims::ConnectWidth2, 1, true, bars},
        {"SuspendHeight1", &BoxSectionDims::SuspendHeight1, 1, top, "顶板钢筋"},
        {"SuspendHeight2", &BoxSectionDims::SuspendHeight2, 1, top, "顶板钢筋"},
        {"SuspendHeight3", &BoxSectionDims::SuspendHeight3, 1, top, "顶板钢筋"},
        {"SuspendHeight4", &BoxSectionDims::SuspendHeight4, 1, top, "顶板钢筋"},
        {"TopLeftSlope", &BoxSectionDims::TopLeftSlope, 0.01, top, "顶板钢筋"},
        {"TopRightSlope", &BoxSectionDims::TopRightSlope, 0.01, top, "顶板钢筋"},
    };
    // Every section's value of the field; the one most of them hold (the first span's mid-span
    // section's among equals) is the girder's, and the first section holding another is refused.
    std::vector<const BoxSectionDims*> sections;
    for (const BoxSectionRecord& r : Spans) sections.insert(sections.end(), {&r.Section[0], &r.Section[1]});
    for (const auto& o : shape) {
        if (!o.held) continue;
        auto holding = [&](double value) {
            return std::count_if(sections.begin(), sections.end(),
                                 [&](const BoxSectionDims* d) { return std::fabs(d->*o.member - value) < 1e-9; });
        };
        double girder = sections.front()->*o.member;
        for (const BoxSectionDims* d : sections)
            if (holding(d->*o.member) > holding(girder)) girder = d->*o.member;
        const std::size_t others = sections.size() - 1;
        for (std::size_t n = 0; n < sections.size(); ++n) {
            const double value = sections[n]->*o.member;
            if (std::fabs(value - girder) < 1e-9) continue;
            const int span = FirstSpan + static_cast<int>(n / 2);
            const CString member = SectionRowName(span, static_cast<int>(n % 2));
            CString why, change;
            const CString theirs = TableSizeText(girder / o.unit);
            const std::size_t alike = static_cast<std::size_t>(holding(girder));
            const CString those = alike == others ? CString("其余各") : "另" + FormatNumber("%d", static_cast<int>(alike)) + "个";
            why.Format("与%s断面的%s不同：%s在各断面按同一外形排布，箱梁外形须沿梁不变", static_cast<LPCTSTR>(those),
                       static_cast<LPCTSTR>(theirs), o.bars);
            change.Format("请将%s的%s改为%s", static_cast<LPCTSTR>(member), o.column, static_cast<LPCTSTR>(theirs));
            return Refusal(BadValueText(member, Spans[n / 2].TransectType + "箱梁横断面信息表", o.column,
                                        TableSizeText(value / o.unit), why, change));
        }
    }
    // So are the top haunches' bars: a section with a haunch where the first has none would draw
    // haunch bars the sheet does not schedule. A chamfer left 0 is read 0.001 wide.
    const BoxSectionDims& laid = *sections.front();
    auto haunched = [](const BoxSectionDims& d) { return d.CavityTopWidth > 0.0011; };
    for (std::size_t n = 1; top && !haunched(laid) && n < sections.size(); ++n) {
        const BoxSectionDims& d = *sections[n];
        if (!haunched(d)) continue;
        const int span = FirstSpan + static_cast<int>(n / 2);
        const CString member = SectionRowName(span, static_cast<int>(n % 2)), first = SectionRowName(FirstSpan, 0);
        CString why, change;
        why.Format("有顶板承托，而%s的CavityTopWidth为0，没有承托：顶板钢筋在各断面按%s排布，本断面的承托钢筋无从排布",
                   static_cast<LPCTSTR>(first), static_cast<LPCTSTR>(first));
        change.Format("请将%s的CavityTopWidth改为0，或为%s填写承托（CavityTopWidth、CavityTopHeight）", static_cast<LPCTSTR>(member),
                      static_cast<LPCTSTR>(first));
        return Refusal(BadValueText(member, Spans[n / 2].TransectType + "箱梁横断面信息表", "CavityTopWidth",
                                    TableSizeText(d.CavityTopWidth), why, change));
    }
    return std::nullopt;
}

std::optional<Refusal> SlabLayersRefusal(const BoxRebarTable& t, const std::vector<SlabLayersSection>& sections, bool top,
                                         bool bottom) {
    // A slab's two layers of longitudinal bars stand at their covers from its faces, to their centres:
    // the slab must be thick enough for both with a bar's diameter clear between them.
    const double upper = std::max(BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia),
                                  BarOuterDiameter(t.TopUpperLongDistKind, t.TopUpperLongDistDia));
    const double cantilever = BarOuterDiameter(t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia);
    const double ceiling = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double lower = BarOuterDiameter(t.BottomLowerLongMainKind, t.BottomLowerLongMainDia);
    const double bottomUpper = BarOuterDiameter(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const double topClear = std::max({t.TopUpperLongMainDia, t.TopUpperLongDistDia, t.TopLowerCantLongDistDia}) / 10.0;
    const double ceilingClear = std::max(t.TopUpperLongMainDia, t.TopLowerMidLongDistDia) / 10.0;
    const double bottomClear = std::max(t.BottomLowerLongMainDia, t.BottomUpperLongDistDia) / 10.0;
    // The covers may be made smaller only as far as each keeps its bars the code's clear cover.
    const std::array<BoxCover, kBoxCoverCount> covers = BoxCovers(t);
    const double topLeast = LeastCover(covers[kTopUpper]) + LeastCover(covers[kTopLower]),
                 bottomLeast = LeastCover(covers[kBottomLower]) + LeastCover(covers[kBottomUpper]);
    const struct {
        const char* column;  // with its meaning
        const char* name;
        double BoxSectionDims::*member;
        bool held;
        double covers;  // the two covers, to the layers' centres
        double bars;    // half of each layer's outside diameter and the clear between them
        double leastCovers;
        const char* coverColumns;
    } places[] = {
        {"SuspendHeight1（悬臂端部厚）", "SuspendHeight1", &BoxSectionDims::SuspendHeight1, top,
         t.TopUpperCover + t.TopLowerCover, (upper + cantilever) / 2 + topClear, topLeast, "顶板上层、下层钢筋保护层厚度"},
        {"SuspendHeight2（悬臂变厚处厚）", "SuspendHeight2", &BoxSectionDims::SuspendHeight2, top,
         t.TopUpperCover + t.TopLowerCover, (upper + cantilever) / 2 + topClear, topLeast, "顶板上层、下层钢筋保护层厚度"},
        {"SuspendHeight3（悬臂根部厚）", "SuspendHeight3", &BoxSectionDims::SuspendHeight3, top,
         t.TopUpperCover + t.TopLowerCover, (upper + cantilever) / 2 + topClear, topLeast, "顶板上层、下层钢筋保护层厚度"},
        {"TopDeckPly（顶板厚）", "TopDeckPly", &BoxSectionDims::TopDeckPly, top, t.TopUpperCover + t.TopLowerCover,
         (upper + ceiling) / 2 + ceilingClear, topLeast, "顶板上层、下层钢筋保护层厚度"},
        {"BottomDeckPly（底板厚）", "BottomDeckPly", &BoxSectionDims::BottomDeckPly, bottom,
         t.BottomLowerCover + t.BottomUpperCover, (lower + bottomUpper) / 2 + bottomClear, bottomLeast,
         "底板下层、上层钢筋保护层厚度"},
    };
    for (const SlabLayersSection& section : sections)
        for (const auto& place : places) {
            const int k = section.k;
            const double thickness = section.dims->*place.member;
            // Each figure said is rounded up to the millimetre, so that they add up.
            const double bars = FigureAtLeast(place.bars), least = FigureAtLeast(place.covers + bars);
            if (!place.held || thickness >= least - 1e-9) continue;
            const CString member = SectionRowName(section.span, k);
            CString why, change;
            why.Format("放不下两层纵向钢筋：两层保护层（%s，至钢筋中心）共%s，加两层钢筋各半个外径与其间一倍直径的净距"
                       "共%s，须厚%s",
                       place.coverColumns, static_cast<LPCTSTR>(FigureText(place.covers)),
                       static_cast<LPCTSTR>(FigureText(bars)),
                       static_cast<LPCTSTR>(FigureText(least)));
            // A cantilever keeps its thicknesses in every section; a slab over the cells is thicker
            // at a support by the haunch.
            const bool ply = place.member == &BoxSectionDims::TopDeckPly || place.member == &BoxSectionDims::BottomDeckPly;
            const CString where = ply ? member : CString("各断面");
            change.Format("请将%s的%s改为不小于%s%s", static_cast<LPCTSTR>(where), place.name,
                          static_cast<LPCTSTR>(FigureText(least)), ply && k == 0 ? "（支点断面的为其加承托高度）" : "");
            // Or the covers, where some pair of them that keeps the code's cover leaves the bars
            // room in this thickness.
            const double room = FigureAtMost(thickness - bars);
            if (room >= place.leastCovers - 1e-9)
                change += "，或减小" + CString(place.coverColumns) + "，使两者之和不大于" + FigureText(room);
            return Refusal(BadValueText(member, section.transectType + "箱梁横断面信息表", place.column,
                                        TableSizeText(thickness), why, change));
        }
    return std::nullopt;
}

std::optional<Refusal> CBoxGirderRebarDrawer::WebCountsRefusal() const {
    for (auto rule : {&CBoxGirderRebarDrawer::DeckSlopeRefusal, &CBoxGirderRebarDrawer::WebFaceRefusal,
                      &CBoxGirderRebarDrawer::SkeletonReachRefusal, &CBoxGirderRebarDrawer::SkeletonCountRefusal,
                      &CBoxGirderRebarDrawer::BentBarCountRefusal, &CBoxGirderRebarDrawer::EndZonesRefusal})
        if (std::optional<Refusal> refusal = (this->*rule)()) return refusal;
    return std::nullopt;
}

// The deck's slope may change along the girder on this sheet, but not so that a section's deck lies
// lower at the outermost web than the first section's by more than the cover spares: the skeleton's
// top bars and the stirrups round them, laid under the first deck at the top cover, come that much
// nearer the deck, and must keep the code's clear cover under it.
std::optional<Refusal> CBoxGirderRebarDrawer::DeckSlopeRefusal() const {
    const BoxRebarTable& t = RebarTable;
    const BoxSectionDims& laid = Spans.front().Section[0];
    const double reach = laid.TopWidth / 2 - laid.SuspendWidth1 - laid.SuspendWidth2;  // the webs' roots
    const double covered = t.TopUpperCover - BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia) / 2 -
                           BarOuterDiameter(t.WebStirrupKind, t.WebStirrupDia);
    const struct {
        const char* column;
        double BoxSectionDims::*member;
        int lower;  // the sign of the slope's change that lowers that side's deck
    } decks[] = {{"TopLeftSlope", &BoxSectionDims::TopLeftSlope, 1}, {"TopRightSlope", &BoxSectionDims::TopRightSlope, -1}};
    for (std::size_t i = 0; i < Spans.size() && reach > 0; ++i)
        for (int k = 0; k < 2; ++k)
            for (const auto& d : decks) {
                const double drop = d.lower * (Spans[i].Section[k].*d.member - laid.*d.member) * reach;
                if (KeepsClearCover(covered - drop)) continue;
                const int span = FirstSpan + static_cast<int>(i);
                const CString member = SectionRowName(span, k);
                CString why, change;
                const CString mine = TableSizeText(Spans[i].Section[k].*d.member * 100),
                              theirs = TableSizeText(laid.*d.member * 100);
                why.Format("与%s的%s不同，腹板外侧处桥面低%s，而按该断面排布的腹板箍筋距桥面"
                           "仅%s（顶板上层钢筋保护层厚度%s减钢筋所占），%s",
                           static_cast<LPCTSTR>(SectionRowName(FirstSpan, 0)), static_cast<LPCTSTR>(theirs), static_cast<LPCTSTR>(FigureText(drop)),
                           static_cast<LPCTSTR>(FigureText(covered)), static_cast<LPCTSTR>(TableSizeText(t.TopUpperCover)),
                           static_cast<LPCTSTR>(drop > covered ? CString("箍筋露出混凝土")
                                                               : "桥面低后箍筋距桥面仅" + FigureText(FigureAtMost(covered - drop)) +
                                                                     "，" + ShortOfClearCover()));
                change.Format("请将%s的%s改为%s，或使各断面的%s相同", static_cast<LPCTSTR>(member), d.column,
                              static_cast<LPCTSTR>(theirs), d.column);
                return Refusal(BadValueText(member, Spans[i].TransectType + "箱梁横断面信息表", d.column, mine, why, change));
            }
    return std::nullopt;
}

// The side bars of a web's outer face run from the bottom slab up to the cantilever's root: a root as
// deep as the girder less its bottom slab leaves the face no height for them.
std::optional<Refusal> CBoxGirderRebarDrawer::WebFaceRefusal() const {
    for (std::size_t i = 0; i < Spans.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            const BoxSectionRecord& r = Spans[i];
            const BoxSectionDims& s = r.Section[k];
            const double face = s.SuspendHeight3 + s.BottomDeckPly;
            if (r.SectionDepth[k] - face > 0) continue;
            const int span = FirstSpan + static_cast<int>(i);
            const CString member = SectionRowName(span, k);
            CString why;
            why.Format("与BottomDeckPly（底板厚）%s合计%s，不小于[%s]的%s，腹板外侧面在底板以上没有高度，"
                       "放不下腹板侧面构造钢筋",
                       static_cast<LPCTSTR>(TableSizeText(s.BottomDeckPly)), static_cast<LPCTSTR>(TableSizeText(face)),
                       static_cast<LPCTSTR>(r.GirderTable),
                       static_cast<LPCTSTR>(FieldFigure(r.SectionDepthColumn[k], TableSizeText(r.SectionDepth[k]))));
            return Refusal(BadValueText(member, r.TransectType + "箱梁横断面信息表", "SuspendHeight3（悬臂根部厚）",
                                        TableSizeText(s.SuspendHeight3), why,
                                        "请减小SuspendHeight3或BottomDeckPly，或加大" + r.SectionDepthColumn[k]));
        }
    return std::nullopt;
}

// An outer web leaning out so far that its skeleton, carried up past the cantilever's root, meets the
// deck's upper bars beyond the edge bars' cover stands out of the deck there.
std::optional<Refusal> CBoxGirderRebarDrawer::SkeletonReachRefusal() const {
    const BoxRebarTable& t = RebarTable;
    for (std::size_t i = 0; i < Spans.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            const BoxSectionRecord& r = Spans[i];
            const BoxSectionDims& s = r.Section[k];
            const bool multiBox = r.TransectType == "多箱单室";
            auto reach = [&](const BoxSectionDims& d) {
                const double half = multiBox ? (d.BoxNumber * d.BottomWidth + (d.BoxNumber - 1) * d.BottomSpace) / 2
                                             : d.BottomWidth / 2;
                return std::max(SkeletonTopReach(d, half, r.SectionDepth[k], t.WebSideCover, t.TopUpperCover,
                                                 -d.TopRightSlope, -d.BottomRightSlope),
                                SkeletonTopReach(d, half, r.SectionDepth[k], t.WebSideCover, t.TopUpperCover,
                                                 d.TopLeftSlope, d.BottomLeftSlope));
            };
            auto fits = [&](const BoxSectionDims& d) { return reach(d) <= d.TopWidth / 2 - t.TopCantOuterCover + 1e-6; };
            if (fits(s)) continue;
            const int span = FirstSpan + static_cast<int>(i);
            const CString member = SectionRowName(span, k);
            CString why;
            why.Format("腹板外侧面自底板角点斜向悬臂根部（TopWidth为%s，SuspendWidth2为%s，BottomWidth为%s），"
                       "其骨架钢筋（腹板侧面保护层厚度%s）向上延至顶板上层钢筋（保护层厚度%s）处距中线%s，"
                       "在桥面边缘钢筋以外（距中线%s，顶板悬臂外侧钢筋保护层厚度%s），腹板骨架伸出桥面",
                       static_cast<LPCTSTR>(TableSizeText(s.TopWidth)), static_cast<LPCTSTR>(TableSizeText(s.SuspendWidth2)),
                       static_cast<LPCTSTR>(TableSizeText(s.BottomWidth)), static_cast<LPCTSTR>(TableSizeText(t.WebSideCover)),
                       static_cast<LPCTSTR>(TableSizeText(t.TopUpperCover)), static_cast<LPCTSTR>(FigureText(reach(s))),
                       static_cast<LPCTSTR>(FigureText(s.TopWidth / 2 - t.TopCantOuterCover)),
                       static_cast<LPCTSTR>(TableSizeText(t.TopCantOuterCover)));
            // The least whole cantilever (its root at most at the middle), or bottom (the webs upright at
            // most), that stands the skeletons in the deck.
            auto least = [&](double BoxSectionDims::*field, double from, double to) {
                return LeastWholeValue(from, to, [&](double v) {
                    BoxSectionDims d = s;
                    d.*field = v;
                    return fits(d);
                });
            };
            CString change;
            if (const auto v = least(&BoxSectionDims::SuspendWidth1, s.SuspendWidth1, s.TopWidth / 2 - s.SuspendWidth2))
                change = "请将各断面的SuspendWidth1改为不小于" + TableSizeText(*v);
            if (const auto v = multiBox ? std::nullopt
                                        : least(&BoxSectionDims::BottomWidth, s.BottomWidth,
                                                2 * (s.TopWidth / 2 - s.SuspendWidth1 - s.SuspendWidth2)))
                change += (change.IsEmpty() ? "请将各断面的BottomWidth加大至不小于" : "，或将各断面的BottomWidth加大至不小于") +
                          TableSizeText(*v);
            if (change.IsEmpty())
                change = "SuspendWidth1取任何值都不能使腹板骨架在桥面以内，须修改BottomWidth或TopWidth，使腹板外侧面向上延至顶板时"
                         "在桥面以内";
            return Refusal(BadValueText(member, r.TransectType + "箱梁横断面信息表", "SuspendWidth1（悬臂外段宽）",
                                        TableSizeText(s.SuspendWidth1), why, change));
        }
    return std::nullopt;
}

// The skeletons stand side by side across the narrowest web, between its side covers.
std::optional<Refusal> CBoxGirderRebarDrawer::SkeletonCountRefusal() const {
    const BoxRebarTable& t = RebarTable;
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    double web = 0;
    const BoxSectionRecord* thinnest = nullptr;
    for (const BoxSectionRecord& r : Spans) {
        const double ply = r.TransectType == "单箱多室" ? std::min(r.Section[0].WebPly, r.Section[0].CenterWebPly)
                                                    : r.Section[0].WebPly;
        if (!thinnest || ply < web) web = ply, thinnest = &r;
    }
    const double chord = std::max(BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia),
                                  BarOuterDiameter(t.BottomLowerLongMainKind, t.BottomLowerLongMainDia));
    if (thinnest && (t.WebSkeletonCount - 1) * chord > web - 2 * t.WebSideCover) {
        const int span = FirstSpan + static_cast<int>(thinnest - Spans.data());
        const bool multiCell = thinnest->TransectType == "单箱多室";
        const char* column =
            multiCell && thinnest->Section[0].CenterWebPly < thinnest->Section[0].WebPly ? "CenterWebPly" : "WebPly";
        CString section;
        section.Format("第%d跨跨中断面（%d_跨中）[%s箱梁横断面信息表]的%s（%s）", span, span,
                       static_cast<LPCTSTR>(thinnest->TransectType), column,
                       std::strcmp(column, "WebPly") == 0 ? "腹板厚" : "中腹板厚");
        const double across = (t.WebSkeletonCount - 1) * chord;
        CString why;
        why.Format("%d片骨架的钢筋（外径%s）中心相距共%s，加两侧的腹板侧面保护层厚度%s（至钢筋中心）共%s，宽于%s%s",
                   t.WebSkeletonCount, static_cast<LPCTSTR>(FigureText(chord, 0.01)),
                   static_cast<LPCTSTR>(FigureText(across, 0.01)), static_cast<LPCTSTR>(TableSizeText(t.WebSideCover)),
                   static_cast<LPCTSTR>(FigureText(across + 2 * t.WebSideCover, 0.01)),
                   static_cast<LPCTSTR>(section), static_cast<LPCTSTR>(TableSizeText(web)));
        // The most skeletons the web holds between these covers, and the widest cover that holds these.
        const double room = web - 2 * t.WebSideCover;
        const int most = chord > 0 && room >= 0 ? static_cast<int>(std::floor(room / chord + 1e-9)) + 1 : 0;
        const double widest = FigureAtMost((web - across) / 2);
        CString change;
        if (widest > 0) change = "请将腹板侧面保护层厚度改为不大于" + FigureText(widest);
        if (most >= 2) {
            CString fewer;
            fewer.Format("将腹板纵向骨架钢筋片数改为不多于%d", most);
            change += change.IsEmpty() ? "请" + fewer : "，或" + fewer;
        }
        change += (change.IsEmpty() ? "请加大" : "，或加大") + CString(column);
        return Refusal(BadValueText(key, BoxRebarTable::kTable, "腹板纵向骨架钢筋片数", FormatNumber("%d", t.WebSkeletonCount),
                                    why, change));
    }
    return std::nullopt;
}

// The skeleton's bent bars are as many as their text gives.
std::optional<Refusal> CBoxGirderRebarDrawer::BentBarCountRefusal() const {
    const BoxRebarTable& t = RebarTable;
    if (t.SkeletonBentBarCount < 0 ||
        t.SkeletonBentBarCount > static_cast<int>(BentBarEntryFields(t.SkeletonBentBarInfo, t.SkeletonBentBarCount).size())) {
        CString text;
        text.Format("%s的腹板骨架中弯起钢筋根数为%d,与腹板骨架中弯起钢筋信息给出的根数不符!",
                    static_cast<LPCTSTR>(BoxGirderKey(FirstSpan, LastSpan)), t.SkeletonBentBarCount);
        return Refusal(text);
    }
    return std::nullopt;
}

// Each span's stirrups and diagonals at its two ends lie within the span, at their spacings.
std::optional<Refusal> CBoxGirderRebarDrawer::EndZonesRefusal() const {
    const BoxRebarTable& t = RebarTable;
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    const struct {
        const char* column;
        int BoxRebarTable::*count;
        const char* spacingColumn;
        double BoxRebarTable::*spacing;
    } zones[] = {
        {"腹板边跨外端箍筋根数", &BoxRebarTable::WebStirrupCountEndSpanOuter, "腹板端部箍筋间距", &BoxRebarTable::WebStirrupSpacingEnd},
        {"腹板边跨内端箍筋根数", &BoxRebarTable::WebStirrupCountEndSpanInner, "腹板端部箍筋间距", &BoxRebarTable::WebStirrupSpacingEnd},
        {"腹板中跨一端箍筋根数", &BoxRebarTable::WebStirrupCountMidSpanEnd, "腹板端部箍筋间距", &BoxRebarTable::WebStirrupSpacingEnd},
        {"腹板骨架边跨外端斜筋根数", &BoxRebarTable::SkeletonDiagCountEndSpanOuter, "腹板骨架斜筋间距",
         &BoxRebarTable::SkeletonDiagSpacing},
        {"腹板骨架边跨内端斜筋根数", &BoxRebarTable::SkeletonDiagCountEndSpanInner, "腹板骨架斜筋间距",
         &BoxRebarTable::SkeletonDiagSpacing},
        {"腹板骨架中跨一端斜筋根数", &BoxRebarTable::SkeletonDiagCountMidSpanEnd, "腹板骨架斜筋间距",
         &BoxRebarTable::SkeletonDiagSpacing},
    };
    const BoxSectionRecord* shortest = nullptr;
    for (const BoxSectionRecord& r : Spans)
        if (!shortest || r.BoxLength < shortest->BoxLength) shortest = &r;
    if (!shortest) return std::nullopt;
    const double half = shortest->BoxLength / 2;
    for (const auto& z : zones) {
        const int count = t.*z.count;
        const double spacing = t.*z.spacing;
        CString text;
        if (count < 0) {
            text.Format("%s的%s为%d,应不小于0!", static_cast<LPCTSTR>(key), z.column, count);
            return Refusal(text);
        }
        if (count > 0 && !(spacing > 0)) {
            text.Format("%s的%s为%g,应大于0!", static_cast<LPCTSTR>(key), z.spacingColumn, spacing);
            return Refusal(text);
        }
        // A zone lies at one end of a span: half the shortest girder holds it.
        if (count * spacing > half) {
            const int span = FirstSpan + static_cast<int>(shortest - Spans.data());
            CString why;
            why.Format("以%s%s排布共%s，长于第%d跨[%s]的BoxLength（梁长）%s之半%s", z.spacingColumn,
                       static_cast<LPCTSTR>(TableSizeText(spacing)), static_cast<LPCTSTR>(FigureText(count * spacing)),
                       span, static_cast<LPCTSTR>(shortest->GirderTable),
                       static_cast<LPCTSTR>(TableSizeText(shortest->BoxLength)),
                       static_cast<LPCTSTR>(TableSizeText(half)));
            CString change;
            change.Format("请将%s改为不多于%d，或修改%s，或核对BoxLength", z.column,
                          static_cast<int>(std::floor(half / spacing + 1e-9)), z.spacingColumn);
            return Refusal(BadValueText(key, BoxRebarTable::kTable, z.column, FormatNumber("%d", count), why, change));
        }
    }
    return std::nullopt;
}
