// The spans against their supports' stakes: rows that cannot stand together are refused naming both
// tables, the rows and the values that would agree; rows that agree give no word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "superstructure/span_stakes.h"

namespace {

std::vector<SpanRow> Spans(const std::vector<double>& lengths) {
    std::vector<SpanRow> spans;
    for (std::size_t j = 0; j < lengths.size(); ++j) spans.push_back({static_cast<int>(j) + 1, "装配式简支T梁桥", lengths[j]});
    return spans;
}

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

TEST(SpanStakes, RowsThatDisagreeAreRefusedWithTheValuesThatAgree) {
    const std::vector<double> twenty(5, 20);
    const struct {
        const char* what;
        std::vector<double> lengths, stakes;
        int onlySpan;
        std::vector<std::string> said;  // each in the refusal; none: no refusal
    } cases[] = {
        {"stakes and lengths agree", twenty, {12400, 12420, 12440, 12460, 12480, 12500}, 0, {}},
        {"to the millimetre", {20.0004, 20, 20, 20, 20}, {12400, 12420, 12440, 12460, 12480, 12500}, 0, {}},
        {"one support moved: 25 and 15 where the table says 20 and 20", twenty,
         {12400, 12420, 12440, 12465, 12480, 12500}, 0,
         {"数据错误：[上构布置明细表]第3孔的SpanLength为20，[下构布置信息表]中2号、3号墩台的PierAbutStake为12440、12465，相距25；"
          "[上构布置明细表]第4孔的SpanLength为20，[下构布置信息表]中3号、4号墩台的PierAbutStake为12465、12480，相距15：",
          "请将[下构布置信息表]中3号墩台的PierAbutStake改为12460，或将[上构布置明细表]第3孔的SpanLength改为25、第4孔的SpanLength改为15。"}},
        {"two supports at one stake", twenty, {12400, 12420, 12440, 12440, 12480, 12500}, 0,
         {"2号、3号墩台的PierAbutStake同为12440（两墩台重合）", "3号、4号墩台的PierAbutStake为12440、12480，相距40",
          "请将[下构布置信息表]中3号墩台的PierAbutStake改为12460。"}},
        {"a span of no length between two supports at one stake", {20, 20, 0, 20, 20},
         {12400, 12420, 12440, 12440, 12460, 12480}, 0,
         {"第3孔的SpanLength为0", "同为12440（两墩台重合）", "孔长和墩台桩号改为任何值都不能留下长为0的第3孔：请删去该孔及3号墩台"}},
        {"a span of no length between two supports apart", {20, 20, 0, 20, 20},
         {12400, 12420, 12440, 12460, 12480, 12500}, 0, {"请将[上构布置明细表]第3孔的SpanLength改为20。"}},
        {"the start abutment off: its stake, not every other one", twenty, {12390, 12420, 12440, 12460, 12480, 12500}, 0,
         {"请将[下构布置信息表]中0号墩台的PierAbutStake改为12400，或将[上构布置明细表]第1孔的SpanLength改为30。"}},
        {"one length off on a long bridge: the length alone, not six stakes", {20, 20, 20, 20, 20, 30, 20, 20, 20, 20, 20, 20},
         {12400, 12420, 12440, 12460, 12480, 12500, 12520, 12540, 12560, 12580, 12600, 12620, 12640}, 0,
         {"不能用于绘图。请将[上构布置明细表]第6孔的SpanLength改为20。"}},
        {"numbered from the far end", twenty, {12500, 12480, 12460, 12440, 12420, 12400}, 0,
         {"数据错误：[下构布置信息表]的PierAbutStake须随PierAbutNum增大",
          "而1号墩台的PierAbutStake为12480，小于0号墩台的12500，不能用于绘图。请自起点桥台（桩号12400，现为5号）起"}},
        {"a girder drawing of span 2 reads its own span only", twenty, {12400, 12420, 12440, 12465, 12480, 12500}, 2, {}},
        {"a girder drawing of span 4", twenty, {12400, 12420, 12440, 12465, 12480, 12500}, 4,
         {"第4孔的SpanLength为20", "请将[下构布置信息表]中4号墩台的PierAbutStake改为12485，或将[上构布置明细表]第4孔的SpanLength改为15。"}},
        {"a span whose support has no row is left to the readers", {20, 20, 20}, {12400, 12420}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refused = static_cast<LPCTSTR>(SpanStakesRefusal(Spans(c.lengths), Supports(c.stakes), c.onlySpan));
        if (c.said.empty()) {
            EXPECT_EQ(refused, "");
        }
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
    }
}

}  // namespace
