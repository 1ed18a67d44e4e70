// The spans against their supports' stakes: rows that cannot stand together are refused naming both
// tables, the rows and the values that would agree; rows that agree give no word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "superstructure/span_stakes.h"

namespace {

// Spans are numbered from 1 in the order of the lengths, while Supports numbers from 0. Span n
// therefore lies between supports n - 1 and n, and five lengths need six stakes.
std::vector<SpanRow> Spans(const std::vector<double>& lengths) {
    std::vector<SpanRow> spans;
    for (std::size_t j = 0; j < lengths.size(); ++j) spans.push_back({static_cast<int>(j) + 1, "装配式简支T梁桥", lengths[j]});
    return spans;
}

// The stakes keep the order given and are not sorted or checked, so a case can hand in stakes that
// fall, repeat or are too few for its spans.
std::vector<SubstructureRow> Supports(const std::vector<double>& stakes) {
    std::vector<SubstructureRow> supports;
    for (std::size_t k = 0; k < stakes.size(); ++k) {
        SubstructureRow row;
        row.PierAbutNum = static_cast<short>(k);
        row.PierAbutStake = stakes[k];
        supports.push_back(row);
    }
    return supports;
}

// Girders of the lengths given (cm), one a span, simply supported T-beams.
std::vector<SpanGirders> Girders(const std::vector<double>& spanLengths, const std::vector<double>& girders) {
    std::vector<SpanGirders> out;
    // The loop runs over the girders, not the spans, so an empty list gives no rows at all and
    // stands for girders that were not read. Each girder takes the span length at its own index,
    // so spanLengths must be at least as long as girders.
    for (std::size_t j = 0; j < girders.size(); ++j) {
        SpanGirders s{static_cast<int>(j) + 1, spanLengths[j], false, {}};
        s.girders.push_back({"T20中梁", "中梁尺寸信息表", "TBeamLength", girders[j], "T梁布置信息表", "InsideTBeamType",
                             "TBeamType", {}, {}});
        out.push_back(s);
    }
    return out;
}

// Each case departs from one agreeing bridge by a value or two. The refusal's text is checked by
// fragments, not as a whole, and a last pair of calls checks that the same slip is told alike for
// the whole bridge and for one span.
TEST(SpanStakes, RowsThatDisagreeAreRefusedWithTheValuesThatAgree) {
    const std::vector<double> twenty(5, 20);
    // Girder lengths are in centimetres and span lengths in metres: 1996 is 4 cm short of a 20 m
    // span, so it fits 20 but neither 25 nor 15.
    const std::vector<double> beams(5, 1996);
    // Six stakes 20 apart, which agree with five spans of 20. Moving support 3 from 12460 to 12465
    // makes the gaps beside it 25 and 15; their sum stays 40, so this one stake, or both lengths,
    // can be corrected.
    const std::vector<double> stakes{12400, 12420, 12440, 12460, 12480, 12500};
    // The rows at the supports' stakes as the demo has them: a joint at each abutment and at pier 2,
    // the approach slabs up to and on from the abutments, the bridge's start and centre.
    const RowsAtSupports demo{{12400, 12440, 12500}, {{"起点", 12392, 800}, {"终点", 12500, 800}}, 12400, 12450};
    const struct {
        const char* what;
        // On the long bridge span 6 is 30 between stakes 12500 and 12520. Keeping that length
        // would shift either supports 0 to 5 or supports 6 to 12, at least six stakes, so the
        // expected advice is the one length.
        std::vector<double> lengths, stakes;
        // 0 asks about the whole bridge, another number about that span alone. With support 3
        // moved, span 2 still agrees and gives no refusal, while span 4 is refused with span 3
        // named too, since both meet at that support.
        int onlySpan;
        // A fragment that runs from "不能用于绘图。" through the remedy to its full stop also shows that
        // no other remedy stands before or after it. One that ends in "；或将" and a second remedy
        // shows that both are offered.
        std::vector<std::string> said;  // each in the refusal; none: no refusal
        // Rows that stand at a support's stake and must follow it. With span 5 at 20.02 the end
        // abutment goes to 12480 + 20.02 = 12500.02, its joint and approach slab go with it, and
        // the centre becomes (12400 + 12500.02) / 2 = 12450.01. An abutment at 12398 matches none
        // of these rows, so it moves back alone.
        RowsAtSupports moving = {};
        // The girders decide between the remedies: 1996 fits 20, so only the remedy that leaves
        // spans of 20 remains. 3000 fits none of 20, 25 and 15, so both remain, each with a note
        // on its girders. A case that gives girders but no moving rows must write {} for the
        // member before.
        std::vector<double> girders = {};  // cm, a span each; none: no girders read
    } cases[] = {
        {"stakes and lengths agree", twenty, stakes, 0, {}},
        {"to the millimetre", {20.0004, 20, 20, 20, 20}, stakes, 0, {}},
        {"one support moved: 25 and 15 where the table says 20 and 20", twenty,
         {12400, 12420, 12440, 12465, 12480, 12500}, 0,
         {"数据错误：[上构布置明细表]第3孔的SpanLength为20，[下构布置信息表]中2号、3号墩台的PierAbutStake为12440、12465，相距25；"
          "[上构布置明细表]第4孔的SpanLength为20，[下构布置信息表]中3号、4号墩台的PierAbutStake为12465、12480，相距15：",
          "请将[下构布置信息表]中3号墩台的PierAbutStake改为12460；或将[上构布置明细表]第3孔的SpanLength改为25、第4孔的SpanLength改为15。"}},
        {"the same, its girders 1996 long: only the supports move, the girders fitting the spans they keep", twenty,
         {12400, 12420, 12440, 12465, 12480, 12500}, 0,
         {"不能用于绘图。请将[下构布置信息表]中3号墩台的PierAbutStake改为12460。"}, {}, beams},
        {"a span typed 22 between supports 20 apart: its length, which its girders fit, not the supports",
         {20, 20, 22, 20, 20}, stakes, 0, {"不能用于绘图。请将[上构布置明细表]第3孔的SpanLength改为20。"}, demo, beams},
        {"neither way fits the girders: both, each saying what its girders need", twenty,
         {12400, 12420, 12440, 12465, 12480, 12500}, 0,
         {"请将[下构布置信息表]中3号墩台的PierAbutStake改为12460，其梁随之换为与孔长相符者（第3孔长20、第4孔长20，现有T20中梁长3000）；"
          "或将[上构布置明细表]第3孔的SpanLength改为25、第4孔的SpanLength改为15，其梁随之换为与孔长相符者（第3孔长25、第4孔长15，现有T20中梁长3000）。"},
         {}, {3000, 3000, 3000, 3000, 3000}},
        {"the end abutment moved with the rows at its stake: its joint, its approach slab, the bridge's centre",
         {20, 20, 20, 20, 20.02}, stakes, 0,
         {"请将[下构布置信息表]中5号墩台的PierAbutStake改为12500.02，随之将[伸缩缝信息表]中JointStake为12500的行改为12500.02、"
          "[桥头搭板信息表]中终点行的StartStake改为12500.02、[桥孔划分信息表]的CenterStake改为12450.01；"
          "或将[上构布置明细表]第5孔的SpanLength改为20。"},
         demo, beams},
        {"the start abutment moved with its joint, its approach slab and the bridge's start and centre",
         {20.02, 20, 20, 20, 20}, stakes, 0,
         {"请将[下构布置信息表]中0号墩台的PierAbutStake改为12399.98，随之将[伸缩缝信息表]中JointStake为12400的行改为12399.98、"
          "[桥头搭板信息表]中起点行的StartStake改为12391.98、[桥孔划分信息表]的StartStake改为12399.98、"
          "[桥孔划分信息表]的CenterStake改为12449.99；"},
         demo, beams},
        {"a support off the rows at its stake moves back alone", twenty, {12398, 12420, 12440, 12460, 12480, 12500}, 0,
         {"不能用于绘图。请将[下构布置信息表]中0号墩台的PierAbutStake改为12400。"}, demo, beams},
        {"two supports at one stake", twenty, {12400, 12420, 12440, 12440, 12480, 12500}, 0,
         {"2号、3号墩台的PierAbutStake同为12440（两墩台重合）", "3号、4号墩台的PierAbutStake为12440、12480，相距40",
          "请将[下构布置信息表]中3号墩台的PierAbutStake改为12460。"}},
        {"a span of no length between two supports at one stake", {20, 20, 0, 20, 20},
         {12400, 12420, 12440, 12440, 12460, 12480}, 0,
         {"第3孔的SpanLength为0", "同为12440（两墩台重合）", "孔长和墩台桩号改为任何值都不能留下长为0的第3孔：请删去该孔及3号墩台"}},
        {"a span of no length between two supports apart", {20, 20, 0, 20, 20}, stakes, 0,
         {"请将[上构布置明细表]第3孔的SpanLength改为20。"}},
        {"the start abutment off: its stake, not every other one", twenty, {12390, 12420, 12440, 12460, 12480, 12500}, 0,
         {"请将[下构布置信息表]中0号墩台的PierAbutStake改为12400；或将[上构布置明细表]第1孔的SpanLength改为30。"}},
        {"one length off on a long bridge: the length alone, not six stakes", {20, 20, 20, 20, 20, 30, 20, 20, 20, 20, 20, 20},
         {12400, 12420, 12440, 12460, 12480, 12500, 12520, 12540, 12560, 12580, 12600, 12620, 12640}, 0,
         {"不能用于绘图。请将[上构布置明细表]第6孔的SpanLength改为20。"}},
        {"numbered from the far end", twenty, {12500, 12480, 12460, 12440, 12420, 12400}, 0,
         {"数据错误：[下构布置信息表]的PierAbutStake须随PierAbutNum增大",
          "而1号墩台的PierAbutStake为12480，小于0号墩台的12500，不能用于绘图。请自起点桥台（桩号12400，现为5号）起"}},
        {"a girder drawing of a span that agrees draws", twenty, {12400, 12420, 12440, 12465, 12480, 12500}, 2, {}},
        {"a girder drawing of span 4 says the slip in the layout's words", twenty,
         {12400, 12420, 12440, 12465, 12480, 12500}, 4,
         {"第3孔的SpanLength为20", "第4孔的SpanLength为20",
          "请将[下构布置信息表]中3号墩台的PierAbutStake改为12460；或将[上构布置明细表]第3孔的SpanLength改为25、第4孔的SpanLength改为15。"}},
        {"a span whose support has no row is left to the readers", {20, 20, 20}, {12400, 12420}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal =
            SpanStakesRefusal(Spans(c.lengths), Supports(c.stakes), c.onlySpan, c.moving, Girders(c.lengths, c.girders));
        // An empty list means that the rows must pass. The case ends here because there is no
        // refusal to read below.
        if (c.said.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        // This must stop the test on failure, since the next line reads through the optional.
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
    }
    // The layout's words and a girder drawing's are one text.
    const std::vector<double> moved{12400, 12420, 12440, 12465, 12480, 12500};
    // Span 3 ends at the moved support 3, so asking about it alone meets the same slip as asking
    // about the whole bridge. Moving rows and girders are left at their defaults in both calls.
    const std::optional<Refusal> whole = SpanStakesRefusal(Spans(twenty), Supports(moved), 0),
                                 third = SpanStakesRefusal(Spans(twenty), Supports(moved), 3);
    ASSERT_TRUE(whole);
    ASSERT_TRUE(third);
    EXPECT_EQ(std::string(whole->said), std::string(third->said));
}

}  // namespace
