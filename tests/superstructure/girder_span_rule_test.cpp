// A girder against its span: girders that fit their spans give no word; one longer than its span,
// shorter by more than a joint, or a continuous box's middle piece of another length than its span is
// refused naming its row, its length and the span, with a type or a length that fits; a span's girders
// of one length are said together, and every command says a slip in the bridge's words.
#include "superstructure/girder_span_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<GirderInSpan::Type> kMiddleTypes = {{"T20中梁", 1996}, {"T30中梁", 2996}};

// A span of T-beams: a middle beam of the type given (its length from the types) chosen by the span's
// layout row, and the spans that choose it.
SpanGirders TBeams(int span, double spanLength, const char* type, const std::vector<GirderInSpan::Type>& types,
                   const std::vector<GirderInSpan::Use>& usedBy) {
    double length = 0;
    for (const auto& t : types)
        if (t.name == type) length = t.length;
    SpanGirders s{span, spanLength, false, {}};
    s.girders.push_back({type, "中梁尺寸信息表", "TBeamLength", length, "T梁布置信息表", "InsideTBeamType", "TBeamType", types,
                         usedBy});
    return s;
}

SpanGirders Box(int span, double spanLength, double boxLength, bool throughSpan) {
    SpanGirders s{span, spanLength, throughSpan, {}};
    s.girders.push_back({"箱梁", "连续等截面箱梁立面、平面信息表", "BoxLength", boxLength, nullptr, nullptr, "InWhichSpan", {}, {}});
    return s;
}

TEST(GirderSpanRule, AGirderFitsItsSpanLessAJoint) {
    const struct {
        double girder, span;
        bool through, fits;
    } cases[] = {
        {1996, 20, false, true},   // 2 cm at each end
        {2000, 20, false, true},   // end to end
        {1990, 20, false, true},   // the widest gap
        {1989.9, 20, false, false},
        {2000.1, 20, false, false},
        {1996, 30, false, false},  // a 20 m beam in a 30 m span
        {3000, 30, true, true},    // a middle span's box runs through
        {2996, 30, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.girder) + " in " + std::to_string(c.span));
        EXPECT_EQ(GirderFitsSpan(c.girder, c.span, c.through), c.fits);
    }
}

TEST(GirderSpanRule, GirdersThatDoNotFitAreRefusedWithATypeOrALengthThatFits) {
    const std::vector<GirderInSpan::Type> onlyT20 = {{"T20中梁", 1996}};
    const struct {
        const char* what;
        std::vector<SpanGirders> spans;
        int onlySpan;
        std::vector<std::string> said;  // each in the refusal; none: no refusal
    } cases[] = {
        {"girders that fit", {TBeams(1, 20, "T20中梁", kMiddleTypes, {{1, 20}}), Box(2, 30, 3000, true)}, 0, {}},
        {"a 20 m beam in a 30 m span, a 30 m type in the table",
         {TBeams(1, 30, "T20中梁", kMiddleTypes, {{1, 30}})}, 0,
         {"数据错误：[中梁尺寸信息表]中T20中梁的TBeamLength为1996，[上构布置明细表]第1孔的SpanLength为30，梁比孔短1004，梁端不到支座：",
          "且比孔长短不超过10", "不能用于绘图。请将[T梁布置信息表]第1孔的InsideTBeamType改为T30中梁。"}},
        {"no type fits, the type its spans' own: its length",
         {TBeams(1, 30, "T20中梁", onlyT20, {{1, 30}, {2, 30}}), TBeams(2, 30, "T20中梁", onlyT20, {{1, 30}, {2, 30}})}, 0,
         {"第1、2孔的SpanLength为30", "请将[中梁尺寸信息表]中T20中梁的TBeamLength改为2996。"}},
        {"no type fits, the type chosen by spans it fits: a type added",
         {TBeams(1, 30, "T20中梁", onlyT20, {{1, 30}, {2, 20}}), TBeams(2, 20, "T20中梁", onlyT20, {{1, 30}, {2, 20}})}, 0,
         {"请在[中梁尺寸信息表]中另添一行TBeamLength为2996的梁型（T20中梁另有第2孔选用），并将[T梁布置信息表]第1孔的"
          "InsideTBeamType改为该梁型。"}},
        {"a beam longer than its span", {TBeams(1, 15, "T20中梁", onlyT20, {{1, 15}})}, 0,
         {"梁比孔长496，伸过支承线", "请将[中梁尺寸信息表]中T20中梁的TBeamLength改为1496。"}},
        {"a middle span's box of another length than its span", {Box(4, 35, 3000, true)}, 0,
         {"[连续等截面箱梁立面、平面信息表]中InWhichSpan为4的行的BoxLength为3000，[上构布置明细表]第4孔的SpanLength为35，"
          "连续箱梁的中跨自墩至墩通跨，其BoxLength须等于孔长3500",
          "请将[连续等截面箱梁立面、平面信息表]中InWhichSpan为4的行的BoxLength改为3500。"}},
        {"an end span's box a joint short", {Box(3, 30, 2996, false)}, 0, {}},
        {"a drawing of a span that fits draws", {Box(3, 30, 2996, false), Box(4, 35, 3000, true)}, 3, {}},
        {"a drawing of the span that does not fit says the bridge's words",
         {Box(4, 35, 3000, true), TBeams(1, 30, "T20中梁", kMiddleTypes, {{1, 30}})}, 4,
         {"InWhichSpan为4的行的BoxLength为3000", "第1孔的SpanLength为30"}},
        {"a span of no length is the stakes' rule's", {TBeams(1, 0, "T20中梁", kMiddleTypes, {{1, 0}})}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = GirderSpanRefusal(c.spans, c.onlySpan);
        if (c.said.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
    }
}

// A span's middle and edge beams of one length, over spans of one length, are one item with one
// change; the words of a drawing of span 2 are the whole bridge's.
TEST(GirderSpanRule, ASpansBeamsOfOneLengthAreSaidTogether) {
    std::vector<SpanGirders> spans;
    for (int j = 1; j <= 2; ++j) {
        SpanGirders s = TBeams(j, 30, "T20中梁", {{"T20中梁", 1996}}, {{1, 30}, {2, 30}, {3, 20}});
        s.girders.push_back({"T20边梁", "边梁尺寸信息表", "TBeamLength", 1996, "T梁布置信息表", "OutsideTBeamType", "TBeamType",
                             {{"T20边梁", 1996}}, {{1, 30}, {2, 30}, {3, 20}}});
        spans.push_back(s);
    }
    const std::optional<Refusal> refusal = GirderSpanRefusal(spans), second = GirderSpanRefusal(spans, 2);
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(second);
    const std::string refused = static_cast<LPCTSTR>(refusal->said);
    EXPECT_NE(refused.find("[中梁尺寸信息表]中T20中梁、[边梁尺寸信息表]中T20边梁的TBeamLength为1996，[上构布置明细表]第1、2孔的"
                           "SpanLength为30"),
              std::string::npos)
        << refused;
    EXPECT_NE(refused.find("请在[中梁尺寸信息表]、[边梁尺寸信息表]中各另添一行TBeamLength为2996的梁型（T20中梁、T20边梁另有第3孔选用），"
                           "并将[T梁布置信息表]第1、2孔的InsideTBeamType、OutsideTBeamType改为所添梁型。"),
              std::string::npos)
        << refused;
    EXPECT_EQ(refused, std::string(second->said));
}

}  // namespace
