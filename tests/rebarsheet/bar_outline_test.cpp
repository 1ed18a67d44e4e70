// The rule of bars laid inside a member's outline: how far inside a convex outline a bar stands, and
// the run of a field's values that keeps every bar inside, found from the value a row holds, its ends
// to the tenth that still draws, and said as the refusal says it.
#include "rebarsheet/bar_outline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/value_search.h"
#include "platform/text/encoding.h"

namespace {

TEST(BarOutline, DepthInsideAConvexOutlineEitherWayRound) {
    const std::vector<AcGePoint2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<AcGePoint2d> clockwise = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const struct {
        AcGePoint2d point;
        double depth;
    } cases[] = {{{5, 5}, 5}, {{1, 5}, 1}, {{5, 9.5}, 0.5}, {{-2, 5}, -2}, {{5, 12}, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_NEAR(DepthInside(square, c.point), c.depth, 1e-9);
        EXPECT_NEAR(DepthInside(clockwise, c.point), c.depth, 1e-9);
    }
    EXPECT_TRUE(InsideBy(square, {{1, 1}, {9, 9}}, 1));
    EXPECT_FALSE(InsideBy(square, {{1, 1}, {9.5, 9}}, 1));
    EXPECT_TRUE(ConvexOutline(square));
    EXPECT_TRUE(ConvexOutline(clockwise));
    // A corner turned in, and one on the line of its neighbours.
    EXPECT_FALSE(ConvexOutline({{0, 0}, {10, 0}, {4, 4}, {0, 10}}));
    EXPECT_FALSE(ConvexOutline({{0, 0}, {5, 0}, {10, 0}, {0, 10}}));
}

TEST(BarOutline, TheRunOfValuesThatDrawNearestTheRowsAndItsWords) {
    const struct {
        const char* name;
        double from, to;  // the values that draw, both kept
        double value, low, high;
        const char* said;
    } cases[] = {
        {"a run inside the field's values", 30.04, 150.33, 0.9, 0, 180, "须在30.1至150.3（度）之间"},
        {"a run from the least value", 0, 2050.07, 12000, 10, 48000, "须不大于2050（度）"},
        {"a run to the greatest value", 60.01, 1e9, 45, 0, 180, "须不小于60.1（度）"},
        {"no value draws", 200, 300, 45, 0, 180, "取任何值钢筋均伸出轮廓"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto draws = [&](double v) { return v >= c.from && v <= c.to; };
        const std::optional<FieldRange> range = RangeThatDraws(draws, c.value, c.low, c.high);
        EXPECT_EQ(text::toUtf8(std::string(static_cast<LPCTSTR>(RangeText(range, "（度）")))), text::toUtf8(c.said));
        if (!range) continue;
        // The ends said draw.
        if (!range->fromLow) {
            EXPECT_TRUE(draws(range->low));
        }
        if (!range->toHigh) {
            EXPECT_TRUE(draws(range->high));
        }
    }
    // Of two runs, the one nearer the row's value.
    auto two = [](double v) { return (v > 10 && v < 20) || (v > 100 && v < 120); };
    const std::optional<FieldRange> near = RangeThatDraws(two, 90, 0, 180);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->low, 100.1, 1e-9);
    EXPECT_NEAR(near->high, 119.9, 1e-9);
}

}  // namespace
