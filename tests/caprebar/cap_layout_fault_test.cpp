// The side bars of every cap beam between its bottom and top main bars, a bar's room from each; the
// two columns of a two-column cap on its beam.
#include "caprebar/cap_layout_fault.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CapSideBars, StandABarsRoomFromTheMainBars) {
    // Plain 12 side bars (outer 1.4) by ribbed 28 main bars (outer 3.2): centres 5.1 apart at least,
    // the bottom bars' 5 over the bottom, the top bars' 145.
    const CapMainBarLevel bottom{5, "下缘保护层5", 3.2, 2.8}, top{145, "帽梁高度150减上缘保护层5", 3.2, 2.8};
    const struct {
        const char* what;
        double lowest;
        int count;
        double pitch;
        const char* column;  // none: drawn
        std::vector<const char*> said;
    } cases[] = {
        {"four rows from 20 at 35", 20, 4, 35, nullptr, {}},
        {"the lowest a bar's room over the bottom bars", 10.1, 4, 35, nullptr, {}},
        {"the highest a bar's room under the top bars", 20, 2, 119.9, nullptr, {}},
        {"no side bar", 0, 0, 35, nullptr, {}},
        {"the lowest on the bottom bars' level", 5, 4, 35, "最低", {"距下缘主筋中心（下缘保护层5）仅0", "须不小于10.1"}},
        {"the lowest 5 over the bottom bars", 10, 1, 0, "最低", {"仅5", "小于5.1", "须不小于10.1"}},
        {"the lowest under the bottom", 0, 4, 35, "最低", {"须不小于10.1"}},
        {"five rows reach over the top bars", 20, 5, 35, "根数",
         {"自帽梁底以上20（最低）起按35（间距）排至帽梁底以上160", "帽梁高度150减上缘保护层5", "最高一层须不高于139.9"}},
        {"the highest 3 under the top bars", 20, 2, 122, "根数", {"排至帽梁底以上142", "不足5.1"}},
        // A bar run of 12 plain bars: the outer diameter 1.4 and 1.2 clear.
        {"rows 2.6 apart", 20, 4, 2.6, nullptr, {}},
        {"rows 2.5 apart", 20, 4, 2.5, "间距", {"数据错误：1号墩帽梁：[表]的间距为2.5，小于水平分布钢筋", "2.6"}},
        {"rows 0.35 apart", 20, 4, 0.35, "间距", {"间距为0.35"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto fault = CapSideBarsFault("1号墩帽梁", "表", {"最低", k.lowest, "根数", k.count, "间距", k.pitch, 1.4, 1.2},
                                            bottom, top);
        if (!k.column) {
            EXPECT_FALSE(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault->column, k.column);
        const std::string why = static_cast<LPCTSTR>(fault->said.IsEmpty() ? fault->why : fault->said);
        for (const char* part : k.said) EXPECT_NE(why.find(part), std::string::npos) << part << "\n" << why;
    }
}

TEST(CapColumns, BothStandOnTheBeam) {
    // The demo's inverted T: 1150 long, its columns 600 apart, the first 275 from the left end.
    const struct {
        const char* what;
        double first, spacing;
        const char* column;  // none: drawn
        const char* why;
        double length = 1150;
    } cases[] = {
        {"the demo's", 275, 600, nullptr, ""},
        {"both axes on the ends", 0, 1150, nullptr, ""},
        {"the left one before the start", -275, 600, "左立柱距离A", "不在0至帽梁长度B1 1150减立柱间距C 600所余的550之间，立柱不在帽梁上"},
        {"the left one past the end", 2750, 600, "左立柱距离A",
         "不在0至帽梁长度B1 1150减立柱间距C 600所余的550之间，立柱不在帽梁上"},
        {"the left one past the end, the spacing past it too", 2750, 2000, "左立柱距离A", "不在0至帽梁长度B1 1150之间，左立柱不在帽梁上"},
        {"the right one past the end", 275, 6000, "立柱间距C",
         "加左立柱距离A 275大于帽梁长度B1 1150，右立柱在帽梁以外；须不大于875"},
        {"the right one past the end by the left one's place", 875, 600, "立柱间距C",
         "加左立柱距离A 875大于帽梁长度B1 1150，右立柱在帽梁以外；须不大于275"},
        {"the left one on the end: no spacing puts the right one on the beam", 1150, 600, "左立柱距离A",
         "不在0至帽梁长度B1 1150减立柱间距C 600所余的550之间，立柱不在帽梁上"},
        {"no spacing", 275, 0, "立柱间距C", "须大于0"},
        {"no beam", 275, 600, "帽梁长度B1", "须大于0", 0},
        {"a beam shorter than the left one's distance", 275, 600, "左立柱距离A", "不在0至帽梁长度B1 11.5之间，左立柱不在帽梁上", 11.5},
        {"the right one left of the left one", 275, -600, "立柱间距C", "须大于0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto fault = CapColumnsFault({"左立柱距离A", k.first, "立柱间距C", k.spacing, "帽梁长度B1", k.length});
        if (!k.column) {
            EXPECT_FALSE(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault->column, k.column);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(fault->why)), k.why);
    }
}

}  // namespace
