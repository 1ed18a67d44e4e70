// The deck's widths against each other and against the girders that carry it.
#include "superstructure/deck_width_rule.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include "draw/number_text.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/box_girder_rows.h"
#include "superstructure/slab_dimensions.h"
#include "superstructure/slab_rows.h"
#include "superstructure/span_rows.h"
#include "superstructure/tbeam_dimensions.h"
#include "superstructure/tbeam_rows.h"

namespace {

// Widths agree to half a centimetre.
constexpr double kSameWidth = 0.5;
constexpr const char* kDeck = "桥面";
// A list of more changes than this is said in a word.
constexpr std::size_t kShortAdvice = 4;

std::string WidthText(double value) { return static_cast<LPCTSTR>(TableSizeText(value)); }

bool Whole(const GeneralInfoRow& deck) { return deck.TransectType == "整体式"; }

// The halves a bridge of two halves draws from this project's rows, each with its width (m) and its
// column: both for two like halves, this project's one for two that differ.
struct Half {
    const char* column;   // "LeftBridgeWidth"
    double width;
    const char* distColumn;  // "Dist1"
    double dist;
};
std::vector<Half> HalvesOf(const GeneralInfoRow& deck) {
    const Half left{"LeftBridgeWidth", deck.LeftBridgeWidth, "Dist1", deck.Dist1};
    const Half right{"RightBridgeWidth", deck.RightBridgeWidth, "Dist2", deck.Dist2};
    if (deck.TransectType == "分离式(左右半桥不同)") {
        if (deck.LeftOrRight == "左半桥") return {left};
        if (deck.LeftOrRight == "右半桥") return {right};
        return {};  // a project that is neither half: the elements say they cannot tell which to draw
    }
    return {left, right};
}

// The girders' width for the deck to take (m): the first span's, where there is one.
std::optional<double> GirderWidth(const std::vector<SpanDeckGirders>& spans) {
    if (spans.empty()) return std::nullopt;
    return spans.front().width / 100;
}

// A width the sections cannot draw: its column, its value, why, and the change ("将…改为…", "修改…").
struct WidthMisfit {
    const char* column;
    double value;
    std::string why, change;
};

// The faults of one slip in one refusal, so that one remedy mends them all: "数据错误：桥面：[一般信息表]的
// Dist1为6，…；Dist2为6，…，不能用于绘图。请将Dist1改为6.5、将Dist2改为6.5。"
CString Bad(const std::vector<WidthMisfit>& faults) {
    if (faults.empty()) return {};
    std::string value = WidthText(faults[0].value), change = "请" + faults[0].change;
    for (std::size_t i = 1; i < faults.size(); ++i) {
        value += "，" + faults[i - 1].why + "；" + faults[i].column + "为" + WidthText(faults[i].value);
        change += "、" + faults[i].change;
    }
    return BadValueText(kDeck, GeneralInfoRow::kTable, faults[0].column, value.c_str(), faults.back().why.c_str(),
                        change.c_str());
}

std::string ChangeTo(const char* column, std::optional<double> value) {
    return value ? "将" + std::string(column) + "改为" + WidthText(*value) : "修改" + std::string(column);
}

// The widths themselves: what no deck has, and a half's centre line where the plan does not put it.
// Every field of one slip is named at once.
CString DeckWidthsText(const GeneralInfoRow& deck, const std::vector<SpanDeckGirders>& spans) {
    const std::optional<double> girders = GirderWidth(spans);
    std::vector<WidthMisfit> faults;
    if (Whole(deck)) {
        const bool leftBelow = deck.LeftBridgeWidth < 0, rightBelow = deck.RightBridgeWidth < 0;
        const auto below = [&](const char* column, double value, double other) {
            // Both below 0: the girders' width shared between the sides; one: the rest of it.
            std::optional<double> to;
            if (girders && leftBelow && rightBelow)
                to = *girders / 2;
            else if (girders && *girders - other > 0)
                to = *girders - other;
            faults.push_back({column, value, "须不小于0（桥面自路线至其边缘的宽度）", ChangeTo(column, to)});
        };
        if (leftBelow) below("LeftBridgeWidth", deck.LeftBridgeWidth, deck.RightBridgeWidth);
        if (rightBelow) below("RightBridgeWidth", deck.RightBridgeWidth, deck.LeftBridgeWidth);
        if (faults.empty() && !(deck.LeftBridgeWidth + deck.RightBridgeWidth > 0)) {
            std::optional<double> to;
            if (girders && *girders - deck.RightBridgeWidth > 0) to = *girders - deck.RightBridgeWidth;
            faults.push_back({"LeftBridgeWidth", deck.LeftBridgeWidth, "桥面左右宽度之和须大于0", ChangeTo("LeftBridgeWidth", to)});
        }
        return Bad(faults);
    }
    for (const Half& h : HalvesOf(deck))
        if (!(h.width > 0)) faults.push_back({h.column, h.width, "半桥的桥面宽须大于0", ChangeTo(h.column, girders)});
    if (!faults.empty()) return Bad(faults);
    if (deck.DividerWidth < 0)
        return Bad({{"DividerWidth", deck.DividerWidth, "须不小于0（左右半桥之间的分隔宽度）", "修改DividerWidth"}});
    // The plan lays each half from the divider outwards; the sections place it by its centre line.
    for (const Half& h : HalvesOf(deck)) {
        const double middle = (deck.DividerWidth + h.width) / 2;
        if (std::fabs(h.dist - middle) <= kSameWidth / 100) continue;
        faults.push_back({h.distColumn, h.dist,
                          "而平面图按DividerWidth " + WidthText(deck.DividerWidth) + "与" + h.column + " " + WidthText(h.width) +
                              "绘半桥，其中线距路线" + WidthText(middle) + "，横断面与平面图须一致",
                          ChangeTo(h.distColumn, middle)});
    }
    return Bad(faults);
}

// What the span's girders are, as a refusal names them, and how to make them the deck's width.
std::string GirderChange(const SpanDeckGirders& s, double deck) {
    if (!s.layoutTable)
        return "将" + std::string(static_cast<LPCTSTR>(s.boxRow)) + "的TopWidth改为" + WidthText(deck);
    const double spacing = (deck - s.fixedWidth) / s.count;
    if (!(spacing > 0)) return {};
    return "将[" + std::string(s.layoutTable) + "]第" + std::to_string(s.span) + "孔的" + s.spacingColumn + "改为" + WidthText(spacing);
}

}  // namespace

std::optional<Refusal> DeckWidthRefusal(const GeneralInfoRow& deck, const std::vector<SpanDeckGirders>& spans) {
    if (const CString said = DeckWidthsText(deck, spans); !said.IsEmpty()) return Refusal(said);
    // The deck each span's girders must span: the whole deck, or each half drawn from these rows.
    struct Deck {
        double width;  // cm
        std::string said, change;
    };
    std::vector<Deck> decks;
    if (Whole(deck)) {
        decks.push_back({(deck.LeftBridgeWidth + deck.RightBridgeWidth) * 100,
                         "[一般信息表]的LeftBridgeWidth " + WidthText(deck.LeftBridgeWidth) + "与RightBridgeWidth " +
                             WidthText(deck.RightBridgeWidth) + "之和",
                         "LeftBridgeWidth"});
    } else {
        for (const Half& h : HalvesOf(deck))
            decks.push_back({h.width * 100, "[一般信息表]的" + std::string(h.column) + " " + WidthText(h.width), h.column});
    }
    std::vector<std::string> said, changes;
    for (const Deck& d : decks) {
        // The spans that disagree with this deck, by their girders' width: "第1、2孔的梁宽1200（如…）".
        std::vector<std::pair<double, std::vector<const SpanDeckGirders*>>> widths;
        for (const SpanDeckGirders& s : spans) {
            if (std::fabs(s.width - d.width) <= kSameWidth) continue;
            auto same = std::find_if(widths.begin(), widths.end(),
                                     [&](const auto& w) { return std::fabs(w.first - s.width) <= kSameWidth; });
            if (same == widths.end())
                widths.push_back({s.width, {&s}});
            else
                same->second.push_back(&s);
            const std::string girder = GirderChange(s, d.width);
            if (!girder.empty() && std::find(changes.begin(), changes.end(), girder) == changes.end()) changes.push_back(girder);
        }
        for (const auto& [width, of] : widths) {
            std::string list;
            int last = 0;
            for (const SpanDeckGirders* s : of)
                if (s->span != last) list += (list.empty() ? "" : "、") + std::to_string(last = s->span);
            said.push_back("桥面宽" + WidthText(d.width) + "（" + d.said + "），而第" + list + "孔的梁宽" + WidthText(width) + "（" +
                           (of.size() > 1 ? "如" : "") + static_cast<LPCTSTR>(of.front()->rows) + "）");
        }
    }
    if (said.empty()) return {};
    // The deck's own change, where every span's girders are one width: the side the deck takes it on.
    bool oneWidth = true;
    for (const SpanDeckGirders& s : spans) oneWidth = oneWidth && std::fabs(s.width - spans.front().width) <= kSameWidth;
    std::string deckChange;
    if (oneWidth) {
        const double girders = spans.front().width / 100;
        if (Whole(deck)) {
            if (girders - deck.RightBridgeWidth > 0)
                deckChange = "将[一般信息表]的LeftBridgeWidth改为" + WidthText(girders - deck.RightBridgeWidth);
        } else {
            std::vector<std::string> halves;
            for (const Half& h : HalvesOf(deck))
                if (std::fabs(h.width - girders) > kSameWidth / 100)
                    halves.push_back(std::string(h.column) + "改为" + WidthText(girders) + "、" + h.distColumn + "改为" +
                                     WidthText((deck.DividerWidth + girders) / 2));
            std::string joined;
            for (std::size_t i = 0; i < halves.size(); ++i) joined += (i ? "、" : "") + halves[i];
            if (!joined.empty()) deckChange = "将[一般信息表]的" + joined;
        }
    }
    std::string text = "数据错误：";
    for (std::size_t i = 0; i < said.size(); ++i) text += (i ? "；" : "") + said[i];
    text += "：梁自桥面一侧边缘排至另一侧边缘，须与桥面同宽，不能用于绘图。请";
    // A change of every span's girders, where it is short to say.
    if (changes.size() > kShortAdvice) changes = {"将各孔的梁改为与桥面同宽"};
    if (!deckChange.empty()) text += deckChange + (changes.empty() ? "" : "，或");
    for (std::size_t i = 0; i < changes.size(); ++i) text += (i ? "、" : "") + changes[i];
    if (deckChange.empty() && changes.empty()) text += "修改[一般信息表]的桥面宽度或各孔的梁";
    return Refusal((text + "。").c_str());
}

namespace {

const char* SectionTableOf(const CString& transectType) {
    if (transectType == "单箱单室") return SingleCellSectionRow::kTable;
    if (transectType == "单箱多室") return MultiCellSectionRow::kTable;
    if (transectType == "多箱单室") return MultiBoxSectionRow::kTable;
    return nullptr;
}

}  // namespace

std::vector<SpanDeckGirders> ReadSpanDeckGirders(CDaoDatabase* db) {
    std::vector<SpanRow> rows;
    if (!ReadAllRows(db, rows, RowQuery::OrderBy(SpanRow::kTable, "SpanNumber"))) return {};
    std::vector<SpanDeckGirders> out;
    for (const SpanRow& r : rows) {
        const int span = r.SpanNumber;
        // The kinds as the layout draws them, by the exact texts.
        if (r.StructureType == "装配式简支T梁桥") {
            TBeamLayoutRow layout;
            if (!ReadFirstRow(db, layout, TBeamLayoutRowOf(span))) continue;
            TBeamDimensions edge(layout.OutsideTBeamType);
            if (layout.TBeamsEverySpan < 2 || !(layout.TransverseDist > 0) || !edge.ReadTBeamEdgeDims(db, 1.0)) continue;
            SpanDeckGirders s;
            s.span = span;
            s.width = (layout.TBeamsEverySpan - 1) * layout.TransverseDist + 2 * edge.TopWidth;
            s.rows.Format("[%s]第%d孔的TBeamsEverySpan %d、TransverseDist %s，[边梁尺寸信息表]中%s的TopWidth1 %s", TBeamLayoutRow::kTable,
                          span, layout.TBeamsEverySpan, static_cast<LPCTSTR>(TableSizeText(layout.TransverseDist)),
                          static_cast<LPCTSTR>(edge.TBeamType), static_cast<LPCTSTR>(TableSizeText(edge.TopWidth)));
            s.layoutTable = TBeamLayoutRow::kTable;
            s.spacingColumn = "TransverseDist";
            s.count = layout.TBeamsEverySpan - 1;
            s.spacing = layout.TransverseDist;
            s.fixedWidth = 2 * edge.TopWidth;
            out.push_back(s);
        } else if (r.StructureType == "装配式简支空心板桥") {
            // The slabs stand a pitch apart, each in a pitch of the deck.
            SlabLayoutRow layout;
            if (!ReadFirstRow(db, layout, SlabLayoutRowOf(span))) continue;
            if (layout.SlabsEverySpan < 2 || !(layout.TransverseDist > 0)) continue;
            SpanDeckGirders s;
            s.span = span;
            s.width = layout.SlabsEverySpan * layout.TransverseDist;
            s.rows.Format("[%s]第%d孔的SlabsEverySpan %d、TransverseDist %s", SlabLayoutRow::kTable, span,
                          layout.SlabsEverySpan, static_cast<LPCTSTR>(TableSizeText(layout.TransverseDist)));
            s.layoutTable = SlabLayoutRow::kTable;
            s.spacingColumn = "TransverseDist";
            s.count = layout.SlabsEverySpan;
            s.spacing = layout.TransverseDist;
            out.push_back(s);
        } else if (const BoxKind* kind = FindBoxKind(r.StructureType)) {
            CString transectType;
            if (!kind->readTransectType(db, span, &transectType)) continue;
            const char* table = SectionTableOf(transectType);
            if (!table) continue;
            // The layout cuts a box at mid-span and at its supports: both sections span the deck.
            for (const char* form : {"%d_跨中", "%d_支点"}) {
                CString position;
                position.Format(form, span);
                BoxSectionDims dims;
                if (!ReadBoxSection(db, transectType, position, 1.0, &dims)) continue;
                SpanDeckGirders s;
                s.span = span;
                s.width = dims.TopWidth;
                s.boxRow.Format("[%s]中Position为%s的行", table, static_cast<LPCTSTR>(position));
                s.rows = s.boxRow + "的TopWidth " + TableSizeText(dims.TopWidth);
                out.push_back(s);
            }
        }
    }
    return out;
}

bool DeckWidthsAgree(CDaoDatabase* db) {
    GeneralInfoRow deck;
    if (!ReadFirstRow(db, deck)) return true;
    const std::optional<Refusal> refusal = DeckWidthRefusal(deck, ReadSpanDeckGirders(db));
    if (!refusal) return true;
    TellDataErrorOnce(refusal->said);
    return false;
}
