// Neighbouring supports' lines across the deck: square, parallel and opposed skews that stay apart
// give no word; lines that meet on the deck are refused naming the more skewed support with the skew
// that, applied, keeps its line clear of both neighbours.
#include "layout/support_lines_rule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/common/deck_row.h"

namespace {

// The demo's supports (20, 20, 30, 30, 30 m) at the skews given, in stake order.
std::vector<SubstructureRow> Supports(std::vector<double> angles) {
    const double stakes[] = {12400, 12420, 12440, 12470, 12500, 12530, 12530};
    std::vector<SubstructureRow> rows;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        SubstructureRow r;
        r.PierAbutNum = static_cast<short>(i);
        r.PierAbutStake = stakes[i];
        r.PierAbutAngle = angles[i];
        rows.push_back(r);
    }
    return rows;
}

TEST(SupportLinesRule, LinesThatMeetOnTheDeckAreRefusedWithTheSkewThatClearsThem) {
    const struct {
        const char* what;
        std::vector<double> angles;
        GeneralInfoRow deck;
        std::vector<std::string> said;  // each in the refusal; none: no refusal
        std::size_t advised = 0;       // the support whose PierAbutAngle the advice changes
    } cases[] = {
        {"the demo's square supports", {90, 90, 90, 90, 90, 90}, DeckRow(), {}},
        {"every support at 45 degrees: parallel lines", {45, 45, 45, 45, 45, 45}, DeckRow(), {}},
        {"neighbours skewed apart, clear across a 12 m deck", {45, 135, 90, 90, 90, 90}, DeckRow(), {}},
        {"the start abutment at 0.9 degrees, its line across every pier",
         {0.9, 90, 90, 90, 90, 90},
         DeckRow(),
         {"数据错误：0号墩台（桩号12400）：[下构布置信息表]的PierAbutAngle（斜交角度）为0.9，其轴线沿路线偏离其桩号达381.9，"
          "在桥面内与1号墩台（桩号12420）（PierAbutAngle为90）的轴线相交",
          "请将0号墩台（桩号12400）的PierAbutAngle改为16.7。"},
         0},
        {"the end abutment at 179.5 degrees", {90, 90, 90, 90, 90, 179.5}, DeckRow(), {"5号墩台（桩号12530）", "改为168.6。"}, 5},
        {"neighbours skewed towards each other meet on the deck's right", {30, 150, 90, 90, 90, 90}, DeckRow(),
         {"0号墩台（桩号12400）：[下构布置信息表]的PierAbutAngle（斜交角度）为30", "改为32。"}, 0},
        {"a pier between two square neighbours", {90, 90, 10, 90, 90, 90}, DeckRow(), {"2号墩台（桩号12440）", "改为16.7。"}, 2},
        {"two halves: the outer edges 12.5 m out", {90, 30, 90, 90, 90, 90}, DeckRow("分离式(左右半桥相同)", 12, 12, 1),
         {"1号墩台（桩号12420）", "其轴线沿路线偏离其桩号达21.7"}, 1},
        {"two supports at one stake: the span rule's", {90, 90, 90, 90, 90, 90, 45}, DeckRow(), {}},
        {"this project's left half alone stands clear", {90, 60, 90, 90, 90, 90},
         DeckRow("分离式(左右半桥不同)", 12, 12, 1, 0, 0, "左半桥"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SubstructureRow> supports = Supports(c.angles);
        const std::optional<Refusal> refusal = SupportLinesRefusal(supports, c.deck);
        if (c.said.empty()) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        for (const std::string& part : c.said) EXPECT_NE(refused.find(part), std::string::npos) << refused;
        // The advice applied as written leaves no two lines meeting.
        const std::size_t at = refused.find("PierAbutAngle改为");
        ASSERT_NE(at, std::string::npos) << refused;
        supports[c.advised].PierAbutAngle = std::atof(refused.c_str() + at + std::string("PierAbutAngle改为").size());
        EXPECT_FALSE(SupportLinesRefusal(supports, c.deck)) << "after " << refused;
    }
}

}  // namespace
