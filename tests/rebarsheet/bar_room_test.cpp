// The rule of every section: two bars a bar's diameter apart at least between their outer faces, the
// larger of the two's; closer is refused with the room it leaves, said so that it never reads as the
// room needed, and bars through each other said to cross; then what a designer changes.
#include "rebarsheet/bar_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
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
        const std::optional<Refusal> refusal = BarRoomRefusal("1号墩台", "的两根钢筋之间", c.clear, c.a, c.b);
        if (*c.said == '\0') {
            EXPECT_FALSE(refusal) << text::toUtf8(static_cast<LPCTSTR>(refusal->said));
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(refused, std::string("数据错误：1号墩台的两根钢筋之间") + c.said + kBarRoomChange) << text::toUtf8(refused);
    }
}

TEST(BarRoom, ARunOfBarsNeedsItsOuterDiameterAndADiameterClearBetweenAxes) {
    // A 20 bar of 22.7 outside: 4.27 between axes at least; a count of spaces is said with the
    // spacing it makes.
    EXPECT_NEAR(LeastRunSpacing(22.7, 20), 4.27, 1e-9);
    const struct {
        const char* field;
        double value, spacing;
        const char* said;  // "" where the run has its room
    } cases[] = {
        {"ax（横向间距）", 4.27, 4.27, ""},
        {"ax（横向间距）", 20, 20, ""},
        {"ax（横向间距）", 4.2, 4.2,
         "[表]的ax（横向间距）为4.2，小于N1钢筋（直径20mm）所能排的最小间距4.3cm（外径22.7mm加一倍直径的净距），"
         "不能用于绘图。请修改ax。"},
        {"n（间隔数）", 300, 3.97,
         "[表]的n（间隔数）为300，其钢筋间距为3.97，小于N1钢筋（直径20mm）所能排的最小间距4.3cm（外径22.7mm加一倍直径的"
         "净距），不能用于绘图。请修改n。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const std::optional<Refusal> refusal =
            BarRunRefusal("1号墩台", "表", {c.field, c.value, c.spacing, "N1钢筋", 20, 22.7});
        if (*c.said == '\0') {
            EXPECT_FALSE(refusal) << text::toUtf8(static_cast<LPCTSTR>(refusal->said));
            continue;
        }
        ASSERT_TRUE(refusal);
        const std::string refused = static_cast<LPCTSTR>(refusal->said);
        EXPECT_EQ(refused, std::string("数据错误：1号墩台：") + c.said) << text::toUtf8(refused);
    }
}

TEST(BarRoom, TheRoomBetweenNeighboursRoundACircleAndOfScatteredBars) {
    // 24 bars of 2.7 outside round a circle of 14: 2 × 14 × sin 7.5° − 2.7.
    EXPECT_NEAR(RingClear(24, 14, 2.7), 2 * 14 * std::sin(3.14159265359 / 24) - 2.7, 1e-9);
    EXPECT_GT(RingClear(1, 14, 2.7), 1e9);
    EXPECT_NEAR(LeastClear({AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(0, 4)}, 2.0), 2.0, 1e-9);
    EXPECT_GT(LeastClear({AcGePoint2d(0, 0)}, 2.0), 1e9);
}

// Main bars no more than stand side by side round their member's circle, π D: the pile's and the
// column's rows refused in the one form, each naming its own fields.
TEST(BarRoom, MainBarsLongerSideBySideThanTheirCircleAreRefusedInTheOneForm) {
    const struct {
        const char* what;
        const char* table;
        RingOfBars ring;
        const char* change;
        const char* said;  // "" where they stand round it
    } cases[] = {
        {"168 Φ28 round a pile Φ150 (470.4 to 471.2)",
         "桩基础钢筋布置信息表",
         {{"主筋根数", 168}, {"主筋直径", 28}, {"桩径", 150}},
         "",
         ""},
        {"169 of them (473.2)",
         "桩基础钢筋布置信息表",
         {{"主筋根数", 169}, {"主筋直径", 28}, {"桩径", 150}},
         "",
         "数据错误：1号墩台：[桩基础钢筋布置信息表]的主筋根数为169，169根主筋（主筋直径28mm）并排长于桩径150的圆周，"
         "不能用于绘图。请修改主筋根数。"},
        {"a column's, its fields English with their meaning",
         "圆形截面柱式墩身钢筋布置信息表",
         {{"MainBarCount（主筋根数）", 200}, {"MainBarDiameter", 25}, {"ColumnDiameter（立柱直径）", 120}},
         "请减少MainBarCount",
         "数据错误：1号墩台：[圆形截面柱式墩身钢筋布置信息表]"
         "的MainBarCount（主筋根数）为200，200根主筋（MainBarDiameter 25mm）"
         "并排长于ColumnDiameter（立柱直径）120的圆周，不能用于绘图。请减少MainBarCount。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = RingOfBarsRefusal("1号墩台", c.table, c.ring, c.change);
        if (*c.said == '\0') {
            EXPECT_FALSE(refusal) << text::toUtf8(static_cast<LPCTSTR>(refusal->said));
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(refusal->said)), c.said) << text::toUtf8(static_cast<LPCTSTR>(refusal->said));
    }
}

}  // namespace
