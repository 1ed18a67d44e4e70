// The sizes no box girder has, and their words.
#include "superstructure/box_sizes_rule.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "draw/number_text.h"
#include "project/refusals.h"
#include "project/row_sizes.h"

namespace {

// The columns a box girder cannot have at 0: its length and depths, the deck and the bottom widths,
// the slabs and the webs.
const char* const kAboveZero[] = {"BoxLength",  "BoxHeight",    "BoxEndHeight",  "BoxCenterHeight", "BoxEndHeightL",
                                  "BoxEndHeightR", "TopWidth",  "BottomWidth",   "TopDeckPly",      "BottomDeckPly",
                                  "WebPly",     "OutWebPly",    "CenterWebPly"};
// The columns by their meaning, as a refusal names them ("BoxHeight（梁高）").
const struct {
    const char* column;
    const char* meaning;
} kMeanings[] = {
    {"BoxLength", "梁长"}, {"BoxHeight", "梁高"}, {"BoxEndHeight", "梁端梁高"}, {"BoxCenterHeight", "跨中梁高"},
    {"BoxEndHeightL", "左端梁高"}, {"BoxEndHeightR", "右端梁高"}, {"EndLineLength", "梁端等高段长"},
    {"EndLineLengthL", "左端等高段长"}, {"EndLineLengthR", "右端等高段长"}, {"CenterLineLength", "跨中等高段长"},
    {"DistToBearing", "梁端至支座中心线距离"}, {"DiaphragmWidth", "端横隔梁宽"}, {"DiaphragmWidthL", "左端横隔梁宽"},
    {"DiaphragmWidthR", "右端横隔梁宽"}, {"DiaphragmPlyL", "左端横隔梁厚"}, {"DiaphragmPlyR", "右端横隔梁厚"},
    {"WebChangeSect", "腹板变厚段长"}, {"WebChangeSect1", "起点腹板变厚段长"}, {"WebChangeSect2", "终点腹板变厚段长"},
    {"StartPitch", "起点梁端斜交角"}, {"EndPitch", "终点梁端斜交角"}, {"TopWidth", "顶板宽"}, {"BottomWidth", "底板宽"},
    {"BottomSpace", "箱底间距"}, {"SuspendWidth1", "悬臂外段宽"}, {"SuspendWidth2", "悬臂内段宽"},
    {"ConnectWidth1", "翼缘渐变段宽"}, {"ConnectWidth2", "接缝宽"}, {"TopDeckPly", "顶板厚"}, {"BottomDeckPly", "底板厚"},
    {"WebPly", "腹板厚"}, {"OutWebPly", "外腹板厚"}, {"CenterWebPly", "中腹板厚"}, {"SuspendHeight1", "悬臂端部厚"},
    {"SuspendHeight2", "悬臂外段末端厚"}, {"SuspendHeight3", "悬臂根部厚"}, {"SuspendHeight4", "接缝处翼缘厚"},
    {"CavityTopWidth", "顶板承托宽"}, {"CavityTopHeight", "顶板承托高"}, {"CavityBotWidth", "底板承托宽"},
    {"CavityBotHeight", "底板承托高"},
};

// "BoxHeight（梁高）"; a column of no meaning given (the continuous kind's haunches by end) by its name.
CString Field(const char* column) {
    for (const auto& m : kMeanings)
        if (std::strcmp(column, m.column) == 0) return CString(column) + "（" + m.meaning + "）";
    return column;
}

// The girder ends' pitches, strictly between 0 and 180 degrees.
const char* const kPitches[] = {"StartPitch", "EndPitch"};

template <std::size_t N>
bool Among(const char* column, const char* const (&names)[N]) {
    for (const char* name : names)
        if (std::strcmp(column, name) == 0) return true;
    return false;
}

// A slope may fall either way; a count of cells is its own rule (the section views).
bool Unbounded(const char* column) {
    return std::strstr(column, "Slope") != nullptr || std::strcmp(column, "BoxNumber") == 0;
}

}  // namespace

std::optional<CString> BoxRowFault(const CString& member, const char* table, const std::vector<BoxRowNumber>& numbers,
                                   bool pitches) {
    for (const BoxRowNumber& n : numbers) {
        const CString value = TableSizeText(n.value);
        if (Among(n.column, kPitches)) {
            if (!pitches) continue;
            if (n.value > 0 && n.value < 180) continue;
            return BadValueText(member, table, Field(n.column), value, "须大于0且小于180（度，90为正交）");
        }
        if (Unbounded(n.column)) continue;
        if (n.value < 0) return BadValueText(member, table, Field(n.column), value, kNotBelowZero);
        if (n.value == 0 && Among(n.column, kAboveZero)) return BadValueText(member, table, Field(n.column), value, "须大于0");
    }
    return std::nullopt;
}

namespace {

// A cantilever root deeper than the girder: the outer webs would run up from below the bottom (a root
// as deep as the girder leaves a web face of one point, which the section views draw without its cell).
std::optional<CString> RootFault(const BoxCellFacts& f) {
    if (f.rootHeight <= f.depth) return std::nullopt;
    const CString why = CString("大于[") + f.girderTable + "]的" + Field(f.depthColumn) + TableSizeText(f.depth) +
                        "，悬臂根部低于梁底";
    return BadValueText(f.member, f.sectionTable, Field("SuspendHeight3"), TableSizeText(f.rootHeight), why,
                        CString("请将SuspendHeight3改为不大于") + TableSizeText(f.depth) + "，或加大" + f.depthColumn);
}

// How far from the middle one web's inner face meets the top slab's underside, on the side whose
// deck and bottom fall by `topSlope` and `bottomSlope` outward from the middle (the section's bottom
// middle at 0, the deck's crown at the depth).
double CellCorner(const BoxCellFacts& f, const BoxCellTop& t, double topSlope, double bottomSlope) {
    const double root = t.topWidth / 2 - t.suspendWidth1 - t.suspendWidth2, half = t.bottomWidth / 2;
    const double rootY = f.depth - root * topSlope - f.rootHeight, bottomY = -half * bottomSlope;
    const double dx = half - root, dy = bottomY - rootY;
    // The inner face from (root - web, rootY) along (dx, dy) meets y = depth - TopDeckPly - x * topSlope.
    const double across = dy + dx * topSlope;
    if (std::fabs(across) < 1e-9) return root - t.webPly;
    const double along = (f.depth - f.topDeckPly - (root - t.webPly) * topSlope - rootY) / across;
    return root - t.webPly + along * dx;
}

// How far from the middle the nearer web's inner face meets the slab's underside.
double NearerCorner(const BoxCellFacts& f, const BoxCellTop& t) {
    return std::min(CellCorner(f, t, -t.topRightSlope, -t.bottomRightSlope),
                    CellCorner(f, t, t.topLeftSlope, t.bottomLeftSlope));
}

// Whether each top haunch ends on its own side, both where the webs meet the slab and as the width
// rule holds them upright (a haunch of 0 is read as 0.001 by the section views: a tenth of a
// millimetre is no width).
bool TopFits(const BoxCellFacts& f, const BoxCellTop& t) {
    const double root = t.topWidth / 2 - t.suspendWidth1 - t.suspendWidth2;
    return NearerCorner(f, t) - t.topHaunch >= -0.01 && root - t.webPly - t.topHaunch >= -0.01;
}

// The first whole value from `from` towards `to` (their order gives the way) at which `fits` holds,
// where it holds at `to` and fitting lasts once reached; none where it does not hold at `to`.
template <class Fits>
std::optional<double> FirstFitting(double from, double to, Fits fits) {
    if (!fits(to)) return std::nullopt;
    const double way = to > from ? 1 : -1;
    double bad = from, good = to;
    while (std::fabs(good - bad) > 1) {
        const double mid = bad + way * std::floor(std::fabs(good - bad) / 2);
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

// Top haunches that reach past the middle where webs leaning in from their roots meet the slab: the
// refusal; none where each ends on its own side. Upright webs, and webs leaning out, are the width
// rule's (BoxWidthFault).
std::optional<CString> CellTopFault(const BoxCellFacts& f, const BoxCellTop& t) {
    const double root = t.topWidth / 2 - t.suspendWidth1 - t.suspendWidth2;
    if (root >= t.bottomWidth / 2 - 1e-9 || TopFits(f, t)) return std::nullopt;
    const double corner = NearerCorner(f, t);
    const CString why = "而腹板自悬臂根部（" + Field("TopWidth") + "为" + TableSizeText(t.topWidth) + "，" +
                        Field("SuspendWidth1") + "为" + TableSizeText(t.suspendWidth1) + "，" + Field("SuspendWidth2") + "为" +
                        TableSizeText(t.suspendWidth2) + "）斜向底板（" + Field("BottomWidth") + "为" +
                        TableSizeText(t.bottomWidth) + "），按[" + f.girderTable + "]的" + Field(f.depthColumn) + "为" +
                        TableSizeText(f.depth) + "，其内侧面（" + Field("WebPly") + "为" + TableSizeText(t.webPly) +
                        "）在顶板下缘处" +
                        (corner < 0 ? "越过中线" + FigureText(-corner) + "，两侧腹板相互交叉"
                                    : "距中线仅" + FigureText(corner) + "，两侧承托越过中线相互交叉");
    // Each remedy in whole centimetres: a narrower haunch, a shorter cantilever (its root further out,
    // the webs more upright) or a wider deck.
    std::vector<CString> remedies;
    if (corner >= 0) remedies.push_back("将CavityTopWidth减小至" + TableSizeText(std::floor(corner + 1e-9)));
    auto with = [&](double BoxCellTop::*field, double value) {
        BoxCellTop changed = t;
        changed.*field = value;
        return TopFits(f, changed);
    };
    if (const std::optional<double> fits = FirstFitting(std::ceil(t.suspendWidth1 - 1e-9), 0, [&](double v) {
            return with(&BoxCellTop::suspendWidth1, v);
        }))
        remedies.push_back("将SuspendWidth1减小至" + TableSizeText(*fits));
    const double wide = 2 * (t.suspendWidth1 + t.suspendWidth2 + std::max(t.bottomWidth / 2, t.webPly + t.topHaunch)) + 1;
    if (const std::optional<double> fits = FirstFitting(std::floor(t.topWidth + 1e-9), std::ceil(wide), [&](double v) {
            return with(&BoxCellTop::topWidth, v);
        }))
        remedies.push_back("将TopWidth加大至" + TableSizeText(*fits));
    CString change;
    for (const CString& remedy : remedies) change += (change.IsEmpty() ? "请" : "，或") + remedy;
    if (change.IsEmpty())
        change = "CavityTopWidth取任何值都不能使箱室顶部不交叉，须修改SuspendWidth1、SuspendWidth2或BottomWidth，使腹板内侧面在顶板下缘处"
                 "离开中线";
    return BadValueText(f.member, f.sectionTable, Field("CavityTopWidth"), TableSizeText(t.topHaunch), why, change);
}

}  // namespace

std::optional<CString> BoxCellFault(const BoxCellFacts& f) {
    const double slabs = f.topDeckPly + f.bottomDeckPly + f.topChamfer + f.bottomChamfer;
    if (f.depth - slabs > 0) {
        if (std::optional<CString> fault = RootFault(f)) return fault;
        return f.top ? CellTopFault(f, *f.top) : std::nullopt;
    }
    const CString fields = Field("TopDeckPly") + "为" + TableSizeText(f.topDeckPly) + "、" + Field("BottomDeckPly") + "为" +
                           TableSizeText(f.bottomDeckPly) + "、" + Field("CavityTopHeight") + "为" +
                           TableSizeText(f.topChamfer) + "、" + Field("CavityBotHeight") + "为" +
                           TableSizeText(f.bottomChamfer);
    return "数据错误：" + f.member + "：[" + f.sectionTable + "]的" + fields + "，合计" + TableSizeText(slabs) + "，不小于[" +
           f.girderTable + "]的" + Field(f.depthColumn) + TableSizeText(f.depth) + "，箱室没有高度，不能用于绘图。请减小顶底板厚度或承托高，或加大" +
           f.depthColumn + "。";
}

namespace {

// One width of a row across the section, as many times as the section holds it.
struct WidthTerm {
    const char* column;
    double value;
    int count;
    bool mayBeZero;  // a part the section may lack: the one a change may shrink
};

// The widths that pass `width` (its column), or with `room` (a flat the slab keeps between its
// haunches) reach it, refused; none where they fit.
std::optional<CString> WidthsFault(const BoxWidthFacts& f, const std::vector<WidthTerm>& terms, const char* widthColumn,
                                   double width, bool room, const char* what) {
    double sum = 0;
    for (const WidthTerm& t : terms) sum += t.count * t.value;
    // A haunch of 0 is read as 0.001 by the section views: a tenth of a millimetre is no width.
    if (room ? width - sum > 0.01 : sum - width <= 0.01) return std::nullopt;
    CString fields, formula;
    const WidthTerm* shrink = nullptr;
    for (const WidthTerm& t : terms) {
        if (t.count == 0) continue;
        if (!fields.IsEmpty()) fields += "、", formula += "+";
        fields += Field(t.column) + "为" + TableSizeText(t.value);
        if (t.count > 1) formula += TableSizeText(t.count) + "×";
        formula += t.column;
        if (t.mayBeZero && (!shrink || t.count * t.value > shrink->count * shrink->value)) shrink = &t;
    }
    // In whole centimetres: the width up to the sum (past it, with room), or the largest part a
    // section may lack shrunk to its limit (under it, with room).
    const CString wider = TableSizeText(room ? std::floor(sum) + 1 : std::ceil(sum - 1e-9));
    const double excess = sum - width;
    CString change = CString("请将") + widthColumn + "加大至" + wider + "，或减小这些宽度";
    if (shrink && shrink->count * shrink->value > excess) {
        const double limit = shrink->value - excess / shrink->count;
        const double fits = room ? std::ceil(limit - 1e-9) - 1 : std::floor(limit + 1e-9);
        change = CString("请将") + shrink->column + "减小至" + TableSizeText(fits < 0 ? 0 : fits) + "，或将" + widthColumn +
                 "加大至" + wider;
    }
    CString cells;
    if (f.cells > 1) cells.Format("，BoxNumber为%d", f.cells);
    return "数据错误：" + f.member + "：[" + f.table + "]的" + fields + cells + "，" + formula + "合计" + TableSizeText(sum) +
           (room ? "，不小于" : "，大于") + Field(widthColumn) + TableSizeText(width) + "，" + what + "，不能用于绘图。" + change +
           "。";
}

}  // namespace

std::optional<CString> BoxWidthFault(const BoxWidthFacts& f) {
    if (f.cells < 1) return std::nullopt;  // a count of cells is the section views' own rule
    const int n = f.cells;
    const std::vector<WidthTerm> floor = {{f.webColumn, f.webPly, 2, false},
                                          {"CenterWebPly", f.centreWebPly, n - 1, false},
                                          {"CavityBotWidth", f.bottomHaunch, 2 * n, true}};
    // The cells of a multi-cell box stand over their floors (the section views divide the bottom and
    // raise the inner webs upright): their tops are not the deck's to hold.
    const std::vector<WidthTerm> top = {{"SuspendWidth1", f.suspendWidth1, 2, true},
                                        {"SuspendWidth2", f.suspendWidth2, 2, true},
                                        {f.webColumn, f.webPly, 2, false},
                                        {"CavityTopWidth", f.topHaunch, 2, true}};
    // Webs that lean in from their roots meet the slab nearer the middle than upright ones: the cell
    // rule, which knows the depth they lean by, holds that top (BoxCellFault).
    const bool leansIn = f.topWidth / 2 - f.suspendWidth1 - f.suspendWidth2 < f.bottomWidth / 2 - 1e-9;
    if (!f.cellsOverFloor && !leansIn)
        if (auto fault = WidthsFault(f, top, "TopWidth", f.topWidth, false, "箱室的顶板承托相互交叉")) return fault;
    return WidthsFault(f, floor, "BottomWidth", f.bottomWidth, true, "箱室的底板承托之间不留底板");
}

std::optional<CString> BoxLengthFault(int span, const char* girderTable, double boxLength, double spanLength) {
    if (boxLength <= spanLength * 100 + 1e-6) return std::nullopt;
    CString member, why;
    member.Format("第%d跨", span);
    why.Format("长于[上构布置明细表]第%d孔的SpanLength（孔长）%sm（%scm）", span,
               static_cast<const char*>(TableSizeText(spanLength)), static_cast<const char*>(TableSizeText(spanLength * 100)));
    return BadValueText(member, girderTable, Field("BoxLength"), TableSizeText(boxLength), why);
}
