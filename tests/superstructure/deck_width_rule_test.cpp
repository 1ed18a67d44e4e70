// The deck's widths against each other and the girders under it: a deck the girders span from edge to
// edge, halves placed where the plan puts them, give no word; a width no deck has, a half's centre line
// off the plan's, girders narrower or wider than the deck are refused naming the fields that must
// agree and a value that makes them.
#include "superstructure/deck_width_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/deck_row.h"

namespace {

// Five T-beams 240 apart whose edge beams' outer flanges reach 120 past their webs: 1200 across.
SpanDeckGirders TBeams(int span, int count = 5, double spacing = 240) {
    // The figures here are in centimetres, while the deck row's are in metres, so a deck of 6 and
    // 6 matches these 1200.
    SpanDeckGirders s;
    s.span = span;
    // The last 240 is the two outer flanges, 120 each. It stays the same when spacing changes, so
    // only the gaps between webs scale.
    s.width = (count - 1) * spacing + 240;
    s.rows = "T";
    s.layoutTable = "T梁布置信息表";
    s.spacingColumn = "TransverseDist";
    // Holds the gaps between beams, not the beams, so that count * spacing + fixedWidth gives the
    // width. The suggested spacing is worked back from it: for a 900 deck, (900 - 240) / 4 = 165.
    s.count = count - 1;
    s.spacing = spacing;
    s.fixedWidth = 240;
    return s;
}

// A box has its width directly in one field, so no spacing is set and the remedy names boxRow and
// its TopWidth instead. For a top width of 1100 beside a right side of 6, the left side offered is
// 11 - 6 = 5.
SpanDeckGirders Box(int span, double topWidth) {
    SpanDeckGirders s;
    s.span = span;
    s.width = topWidth;
    s.rows = "B";
    s.boxRow.Format("[单箱单室箱梁横断面信息表]中Position为%d_跨中的行", span);
    return s;
}

TEST(DeckWidthRule, WidthsThatDisagreeAreRefusedNamingTheFieldsThatMustAgree) {
    // The type decides what is compared with the girders: a whole deck's two widths summed, each
    // of two like halves by itself, or only this project's half where they differ.
    const char* whole = "整体式";
    const char* alike = "分离式(左右半桥相同)";
    const char* unlike = "分离式(左右半桥不同)";
    const struct {
        const char* what;
        // After the widths come DividerWidth, Dist1 and Dist2. A half's centre line lies half the
        // divider plus half its own width from the route: 1 / 2 + 12 / 2 = 6.5.
        GeneralInfoRow deck;
        std::vector<SpanDeckGirders> spans;
        std::vector<std::string> said;  // each in the refusal; none: no refusal
    } cases[] = {
        {"the demo's deck", DeckRow(whole, 6, 6), {TBeams(1), Box(3, 1200)}, {}},
        {"a deck off the route's middle", DeckRow(whole, 7, 5), {TBeams(1)}, {}},
        {"a 9 m deck on 12 m of girders", DeckRow(whole, 3, 6), {TBeams(1), TBeams(2)},
         {"数据错误：桥面宽900（[一般信息表]的LeftBridgeWidth 3与RightBridgeWidth 6之和），而第1、2孔的梁宽1200（如T）",
          "请将[一般信息表]的LeftBridgeWidth改为6，或将[T梁布置信息表]第1孔的TransverseDist改为165、"
          "将[T梁布置信息表]第2孔的TransverseDist改为165。"}},
        {"a box narrower than the deck", DeckRow(whole, 6, 6), {Box(3, 1100)},
         {"而第3孔的梁宽1100（B）", "请将[一般信息表]的LeftBridgeWidth改为5，或将[单箱单室箱梁横断面信息表]中Position为3_跨中的行的TopWidth改为1200。"}},
        {"a width below 0", DeckRow(whole, -6, 6), {TBeams(1)},
         {"数据错误：桥面：[一般信息表]的LeftBridgeWidth为-6，须不小于0", "请将LeftBridgeWidth改为6。"}},
        {"both sides below 0: each given its share of the girders",
         DeckRow(whole, -6, -6), {TBeams(1)},
         {"[一般信息表]的LeftBridgeWidth为-6，须不小于0（桥面自路线至其边缘的宽度）；RightBridgeWidth为-6",
          "请将LeftBridgeWidth改为6、将RightBridgeWidth改为6。"}},
        {"no width at all", DeckRow(whole, 0, 0), {TBeams(1)}, {"桥面左右宽度之和须大于0"}},
        {"two like halves placed where the plan puts them", DeckRow(alike, 12, 12, 1, 6.5, 6.5), {TBeams(1)}, {}},
        {"a half's centre line off the plan's", DeckRow(alike, 12, 12, 1, 6, 6.5), {TBeams(1)},
         {"[一般信息表]的Dist1为6，而平面图按DividerWidth 1与LeftBridgeWidth 12绘半桥，其中线距路线6.5", "请将Dist1改为6.5。"}},
        {"the other half's centre line", DeckRow(alike, 12, 12, 1, 6.5, 7), {TBeams(1)}, {"Dist2为7", "请将Dist2改为6.5。"}},
        {"both halves' centre lines off the plan's: one remedy names both",
         DeckRow(alike, 12, 12, 1, 6, 6), {TBeams(1)},
         {"[一般信息表]的Dist1为6，而平面图按DividerWidth 1与LeftBridgeWidth 12绘半桥，其中线距路线6.5，横断面与平面图须一致；"
          "Dist2为6，而平面图按DividerWidth 1与RightBridgeWidth 12绘半桥",
          "请将Dist1改为6.5、将Dist2改为6.5。"}},
        {"a divider below 0", DeckRow(alike, 12, 12, -1, 5.5, 5.5), {TBeams(1)}, {"DividerWidth为-1，须不小于0"}},
        {"like halves of the whole deck's width on one deck's girders", DeckRow(alike, 6, 6, 1, 3.5, 3.5), {TBeams(1)},
         {"桥面宽600（[一般信息表]的LeftBridgeWidth 6）", "桥面宽600（[一般信息表]的RightBridgeWidth 6）",
          "请将[一般信息表]的LeftBridgeWidth改为12、Dist1改为6.5、RightBridgeWidth改为12、Dist2改为6.5"}},
        {"this project's half of two that differ", DeckRow(unlike, 12, 6, 1, 6.5, 3.5, "左半桥"), {TBeams(1)}, {}},
        {"a project of neither half: its elements say so", DeckRow(unlike, 1, 1, 1, 0, 0, "中间"), {TBeams(1)}, {}},
        {"a half of no width", DeckRow(alike, 0, 12, 1, 0.5, 6.5), {TBeams(1)},
         {"[一般信息表]的LeftBridgeWidth为0，半桥的桥面宽须大于0", "请将LeftBridgeWidth改为12。"}},
        {"two halves of no width, both named", DeckRow(alike, 0, 0, 1, 0.5, 0.5), {TBeams(1)},
         {"LeftBridgeWidth为0，半桥的桥面宽须大于0；RightBridgeWidth为0", "请将LeftBridgeWidth改为12、将RightBridgeWidth改为12。"}},
        {"many spans' girders: the deck's change, the girders' said in a word", DeckRow(whole, 3, 6),
         {TBeams(1), TBeams(2), Box(3, 1200), Box(4, 1200), Box(5, 1200)},
         {"请将[一般信息表]的LeftBridgeWidth改为6，或将各孔的梁改为与桥面同宽。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = DeckWidthRefusal(c.deck, c.spans);
        // An empty list demands that there be no refusal at all, and the case ends here because
        // there is no text to read.
        if (c.said.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        // Reading an absent refusal below would be undefined, so the test stops here and later
        // cases do not run.
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        // Each part may stand anywhere in the text, so neither their order nor the words between
        // them are checked. The whole refusal is printed on failure.
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
    }
}

}  // namespace
