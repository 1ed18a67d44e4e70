// The rule of every section: two bars a bar's diameter apart at least between their outer faces, the
// larger of the two's; closer is refused with the room it leaves, said so that it never reads as the
// room needed, and bars through each other said to cross; then what a designer changes.
#include "subrebar/bar_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/text/encoding.h"

namespace {

TEST(BarRoom, TwoBarsNeedTheLargerDiameterBetweenTheirFaces) {
    const struct {
        double clear, a, b;
        const char* said;  // "" where they have their room
    } cases[] = {
        {2.5, 2.5, 2.0, ""},
        {2.8, 2.5, 2.8, ""},
        {2.48, 2.5, 2.5, "，净距仅2.4cm，小于钢筋直径2.5cm，不能绘图。"},
        {1.66, 2.8, 2.5, "，净距仅1.7cm，小于钢筋直径2.8cm，不能绘图。"},
        {-1.66, 3.2, 2.5, "，净距仅-1.7cm（两筋相交），小于钢筋直径3.2cm，不能绘图。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear);
        const std::string refused = static_cast<LPCTSTR>(BarRoomRefusal("1号墩台", "的两根钢筋之间", c.clear, c.a, c.b));
        if (*c.said == '\0') {
            EXPECT_TRUE(refused.empty()) << text::toUtf8(refused);
            continue;
        }
        EXPECT_EQ(refused, std::string("数据错误：1号墩台的两根钢筋之间") + c.said + kBarRoomChange) << text::toUtf8(refused);
    }
}

TEST(BarRoom, TheRoomBetweenNeighboursRoundACircleAndOfScatteredBars) {
    // 24 bars of 2.7 outside round a circle of 14: 2 × 14 × sin 7.5° − 2.7.
    EXPECT_NEAR(RingClear(24, 14, 2.7), 2 * 14 * std::sin(3.14159265359 / 24) - 2.7, 1e-9);
    EXPECT_GT(RingClear(1, 14, 2.7), 1e9);
    EXPECT_NEAR(LeastClear({AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(0, 4)}, 2.0), 2.0, 1e-9);
    EXPECT_GT(LeastClear({AcGePoint2d(0, 0)}, 2.0), 1e9);
}

}  // namespace
