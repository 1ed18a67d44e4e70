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

std::optional<Refusal> BoxRowRefusal(const CString& member, const char* table, const std::vector<BoxRowNumber>& numbers,
                                     bool pitches) {
    for (const BoxRowNumber& n : numbers) {
        const CString value = TableSizeText(n.value);
        if (Among(n.column, kPitches)) {
            if (!pitches) continue;
            if (n.value > 0 && n.value < 180) continue;
            return Refusal(BadValueText(member, table, Field(n.column), value, "须大于0且小于180（度，90为正交）"));
        }
        if (Unbounded(n.column)) continue;
        // Each column refused below 0, then at 0 where it is declared above it, before the next: the
        // first column out is named whichever bound it breaks.
        if (n.value < 0) return Refusal(BadValueText(member, table, Field(n.column), value, kNotBelowZeroWhy));
        if (n.value == 0 && n.aboveZero) return Refusal(BadValueText(member, table, Field(n.column), value, kAboveZeroWhy));
    }
    return std::nullopt;
}

namespace {

// The cantilevers' depths against the girder's where each stands (BoxCellFacts::Cantilevers): every
// one that is out named with the depth there, the change that fits each (to the millimetre, down), or
// a deeper girder.
std::optional<Refusal> CantileverRefusal(const BoxCellFacts& f, const BoxCellFacts::Cantilevers& c) {
    // The girder's depth x out from the middle on the shallower side: the deck falls and the
    // bottom's line rises by their slopes along +x.
    const auto depthAt = [&](double x) {
        return std::min(f.depth - x * (c.topLeftSlope - c.bottomLeftSlope), f.depth + x * (c.topRightSlope - c.bottomRightSlope));
    };
    const double edge = c.topWidth / 2;
    const struct {
        const char* column;
        double height, x;
    } parts[] = {{"SuspendHeight1", c.tipHeight, edge},
                 {"SuspendHeight2", c.outerHeight, edge - c.suspendWidth1},
                 {"SuspendHeight3", f.rootHeight, edge - c.suspendWidth1 - c.suspendWidth2}};
    CString fields, depths, changes;
    for (const auto& p : parts) {
        const double room = depthAt(p.x);
        // The root as deep as the girder leaves its web's face a point; a part further out as deep
        // stands on the soffit's line outside the bottom: it stays above it.
        const bool root = std::strcmp(p.column, "SuspendHeight3") == 0;
        if (root ? p.height <= room + 1e-9 : p.height < room - 1e-9) continue;
        double limit = std::max(0.0, FigureAtMost(room));
        if (!root && limit >= room - 1e-9) limit = std::max(0.0, limit - 0.1);
        const CString most = FigureText(limit);
        const char* joint = fields.IsEmpty() ? "" : "、";
        fields += joint + Field(p.column) + "为" + TableSizeText(p.height);
        depths += CString(joint) + "距中线" + FigureText(p.x) + "处" + FigureText(std::max(0.0, FigureAtMost(room)));
        changes += CString(changes.IsEmpty() ? "请将" : "，") + p.column + "改为不大于" + most;
    }
    if (fields.IsEmpty()) return std::nullopt;
    return Refusal("数据错误：" + f.member + "：[" + f.sectionTable + "]的" + fields + "，大于梁在该处的高度（[" + f.girderTable +
                   "]的" + Field(f.depthColumn) + TableSizeText(f.depth) + "计入顶、底板横坡，" + depths +
                   "），悬臂低于梁底，不能用于绘图。" + changes + "，或加大" + f.depthColumn + "。");
}

// A cantilever root deeper than the girder: the outer webs would run up from below the bottom (a root
// as deep as the girder leaves a web face of one point, which the section views draw without its cell).
std::optional<Refusal> RootRefusal(const BoxCellFacts& f) {
    if (f.cantilevers) return CantileverRefusal(f, *f.cantilevers);
    if (f.rootHeight <= f.depth) return std::nullopt;
    const CString why = CString("大于[") + f.girderTable + "]的" + Field(f.depthColumn) + TableSizeText(f.depth) +
                        "，悬臂根部低于梁底";
    return Refusal(BadValueText(f.member, f.sectionTable, Field("SuspendHeight3"), TableSizeText(f.rootHeight), why,
                                CString("请将SuspendHeight3改为不大于") + TableSizeText(f.depth) + "，或加大" + f.depthColumn));
}

}  // namespace

std::optional<Refusal> BoxCellRefusal(const BoxCellFacts& f) {
    const double slabs = f.topDeckPly + f.bottomDeckPly + f.topChamfer + f.bottomChamfer;
    if (f.depth - slabs > 0) {
        return RootRefusal(f);
    }
    const CString fields = Field("TopDeckPly") + "为" + TableSizeText(f.topDeckPly) + "、" + Field("BottomDeckPly") + "为" +
                           TableSizeText(f.bottomDeckPly) + "、" + Field("CavityTopHeight") + "为" +
                           TableSizeText(f.topChamfer) + "、" + Field("CavityBotHeight") + "为" +
                           TableSizeText(f.bottomChamfer);
    return Refusal("数据错误：" + f.member + "：[" + f.sectionTable + "]的" + fields + "，合计" + TableSizeText(slabs) + "，不小于[" +
                   f.girderTable + "]的" + Field(f.depthColumn) + TableSizeText(f.depth) +
                   "，箱室没有高度，不能用于绘图。请减小顶底板厚度或承托高，或加大" + f.depthColumn + "。");
}

namespace {

// One width of a row across the section, as many times as the section holds it.
struct WidthTerm {
    const char* column;
    double value;
    int count;
    bool mayBeZero;  // a part the section may lack: the one a change may shrink
};

// A change a refusal asks: a width shrunk or widened to a value, in whole centimetres.
struct WidthChange {
    const char* column;
    double value;
    bool widen;
};

// What breaks a rule of the widths: the refusal's words up to "不能用于绘图。", and the changes that
// keep that rule, the shrinking ones first.
struct WidthBreak {
    CString said;
    std::vector<WidthChange> changes;
    bool shrinks = false;  // a part the section may lack can give the width back
};

// The widths that pass `width` (its column), or with `room` (a flat the slab keeps between its
// haunches) reach it; none where they fit.
std::optional<WidthBreak> WidthsBreak(const BoxWidthFacts& f, const std::vector<WidthTerm>& terms, const char* widthColumn,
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
    CString cells;
    if (f.cells > 1) cells.Format("，BoxNumber为%d", f.cells);
    WidthBreak b;
    b.said = "数据错误：" + f.member + "：[" + f.table + "]的" + fields + cells + "，" + formula + "合计" + TableSizeText(sum) +
             (room ? "，不小于" : "，大于") + Field(widthColumn) + TableSizeText(width) + "，" + what + "，不能用于绘图。";
    // In whole centimetres: the largest part a section may lack shrunk to its limit (under it, with
    // room), or the width up to the sum (past it, with room).
    const double excess = sum - width;
    if (shrink && shrink->count * shrink->value > excess) {
        const double limit = shrink->value - excess / shrink->count;
        const double fits = room ? std::ceil(limit - 1e-9) - 1 : std::floor(limit + 1e-9);
        b.changes.push_back({shrink->column, fits < 0 ? 0 : fits, false});
        b.shrinks = true;
    }
    b.changes.push_back({widthColumn, room ? std::floor(sum) + 1 : std::ceil(sum - 1e-9), true});
    return b;
}

// A box whose webs flare out: their tops, at the cantilevers' roots, nearer the middle than the
// bottom's corners. The changes: a shorter cantilever, a narrower bottom that still holds its floor
// (floorSum), a wider deck that also holds its own widths (topSum); none where the webs stand upright
// or lean in.
std::optional<WidthBreak> FlareBreak(const BoxWidthFacts& f, double floorSum, double topSum) {
    const double root = f.topWidth / 2 - f.suspendWidth1 - f.suspendWidth2;
    if (root >= f.bottomWidth / 2 - 0.005) return std::nullopt;
    WidthBreak b;
    b.said = "数据错误：" + f.member + "：[" + f.table + "]的" + Field("TopWidth") + "为" + TableSizeText(f.topWidth) + "、" +
             Field("SuspendWidth1") + "为" + TableSizeText(f.suspendWidth1) + "、" + Field("SuspendWidth2") + "为" +
             TableSizeText(f.suspendWidth2) + "、" + Field("BottomWidth") + "为" + TableSizeText(f.bottomWidth) +
             "，悬臂根部（腹板顶）距中线" + FigureText(root) + "，小于底板半宽" + FigureText(f.bottomWidth / 2) +
             "，腹板向下外倾，不能用于绘图。";
    const double cantilever = std::floor(f.topWidth / 2 - f.suspendWidth2 - f.bottomWidth / 2 + 1e-9);
    if (cantilever >= 0) b.changes.push_back({"SuspendWidth1", cantilever, false});
    const double bottom = std::floor(2 * root + 1e-9);
    if (bottom > floorSum + 0.01) b.changes.push_back({"BottomWidth", bottom, false});
    b.changes.push_back(
        {"TopWidth", std::ceil(std::max(2 * (f.suspendWidth1 + f.suspendWidth2) + f.bottomWidth, topSum) - 1e-9), true});
    b.shrinks = true;
    return b;
}

// The first rule of the widths the facts break: the deck's (a single cell's), the floor's, then the
// webs' standing.
std::optional<WidthBreak> FirstWidthBreak(const BoxWidthFacts& f) {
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
    if (!f.cellsOverFloor)
        if (auto b = WidthsBreak(f, top, "TopWidth", f.topWidth, false, "箱室的顶板承托相互交叉")) return b;
    if (auto b = WidthsBreak(f, floor, "BottomWidth", f.bottomWidth, true, "箱室的底板承托之间不留底板")) return b;
    // The webs run from the cantilevers' roots down to the bottom's corners: a bottom wider than the
    // roots would have them flare out under the deck.
    double floorSum = 0, topSum = 0;
    for (const WidthTerm& t : floor) floorSum += t.count * t.value;
    for (const WidthTerm& t : top) topSum += t.count * t.value;
    return FlareBreak(f, floorSum, topSum);
}

BoxWidthFacts Changed(BoxWidthFacts f, const WidthChange& c) {
    const struct {
        const char* column;
        double BoxWidthFacts::*field;
    } fields[] = {{"TopWidth", &BoxWidthFacts::topWidth},         {"BottomWidth", &BoxWidthFacts::bottomWidth},
                  {"SuspendWidth1", &BoxWidthFacts::suspendWidth1}, {"SuspendWidth2", &BoxWidthFacts::suspendWidth2},
                  {"CavityTopWidth", &BoxWidthFacts::topHaunch},     {"CavityBotWidth", &BoxWidthFacts::bottomHaunch}};
    for (const auto& field : fields)
        if (std::strcmp(field.column, c.column) == 0) f.*(field.field) = c.value;
    return f;
}

}  // namespace

std::optional<Refusal> BoxWidthRefusal(const BoxWidthFacts& f) {
    if (f.cells < 1) return std::nullopt;  // a count of cells is the section views' own rule
    const std::optional<WidthBreak> first = FirstWidthBreak(f);
    if (!first) return std::nullopt;
    // Each change the first rule asks, with the changes the rules it then breaks ask (a width already
    // changed the same way changed further, before another), until every rule holds: advice that,
    // applied as written, draws.
    std::vector<CString> remedies;
    for (const WidthChange& start : first->changes) {
        std::vector<WidthChange> chain = {start};
        BoxWidthFacts changed = Changed(f, start);
        for (int step = 0; step < 4; ++step) {
            const std::optional<WidthBreak> next = FirstWidthBreak(changed);
            if (!next) {
                CString remedy;
                for (const WidthChange& c : chain)
                    remedy += CString(remedy.IsEmpty() ? "将" : "，并将") + c.column + (c.widen ? "加大至" : "减小至") +
                              TableSizeText(c.value);
                if (std::find(remedies.begin(), remedies.end(), remedy) == remedies.end()) remedies.push_back(remedy);
                break;
            }
            const WidthChange* pick = nullptr;
            for (const WidthChange& c : next->changes) {
                const auto same = std::find_if(chain.begin(), chain.end(),
                                               [&](const WidthChange& d) { return std::strcmp(d.column, c.column) == 0; });
                if (same != chain.end() && same->widen == c.widen) {
                    pick = &c;
                    break;
                }
                if (same == chain.end() && !pick) pick = &c;
            }
            if (!pick) break;
            const auto same = std::find_if(chain.begin(), chain.end(),
                                           [&](const WidthChange& d) { return std::strcmp(d.column, pick->column) == 0; });
            if (same != chain.end())
                same->value = pick->value;
            else
                chain.push_back(*pick);
            changed = Changed(changed, *pick);
        }
    }
    CString change;
    for (const CString& remedy : remedies) change += (change.IsEmpty() ? "请" : "，或") + remedy;
    if (!first->shrinks) change += change.IsEmpty() ? "请减小这些宽度" : "，或减小这些宽度";
    return Refusal(first->said + change + "。");
}

std::optional<Refusal> BoxLengthRefusal(int span, const char* girderTable, double boxLength, double spanLength) {
    if (boxLength <= spanLength * 100 + 1e-6) return std::nullopt;
    CString member, why;
    member.Format("第%d跨", span);
    why.Format("长于[上构布置明细表]第%d孔的SpanLength（孔长）%sm（%scm）", span,
               static_cast<const char*>(TableSizeText(spanLength)), static_cast<const char*>(TableSizeText(spanLength * 100)));
    return Refusal(BadValueText(member, girderTable, Field("BoxLength"), TableSizeText(boxLength), why));
}
