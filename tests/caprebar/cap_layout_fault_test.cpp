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
        const auto fault = CapSideBarsRefusal("1号墩帽梁", "表", {"最低", k.lowest, "根数", k.count, "间距", k.pitch, 1.4, 1.2},
                                            bottom, top);
        if (!k.column) {
            EXPECT_FALSE(fault);
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault->field, k.column);
        const std::string why = static_cast<LPCTSTR>(fault->said.IsEmpty() ? fault->why : fault->said);
        for (const char* part : k.said) EXPECT_NE(why.find(part), std::string::npos) << part << "\n" << why;
    }
}

// One rule of a cap beam's columns on every cap sheet: each column whole under the beam, the columns
// clear of each other, and on a rebar sheet the column tops' stirrups (55 either side of the axis)
// and the outer dense zone (30) inside the main bars' end legs (the ends keep 10); the value asked for
// draws, and the dense zones' rule speaks only once the columns stand.
TEST(CapColumns, EveryColumnStandsOnTheBeam) {
    // The demo's inverted T: 1150 long, its columns 120 wide and 600 apart, the first 275 from the
    // left end.
    const struct {
        const char* what;
        double first, spacing;
        int count;
        double reach, keep, zone;
        const char* column;  // none: drawn
        const char* why;
        double length = 1150;
    } cases[] = {
        {"the demo's", 275, 600, 2, 55, 10, 30, nullptr, ""},
        {"both flush with the ends (a tendon sheet)", 60, 1030, 2, 0, 0, 0, nullptr, ""},
        {"hanging past the left end", 50, 600, 2, 0, 0, 0, "左立柱距离A", "左立柱自-10至110（立柱横桥向宽E 120），伸出帽梁左端；须不小于60"},
        {"flush, but the column tops' stirrups past the end's keep", 60, 600, 2, 55, 10, 0, "左立柱距离A",
         "左立柱柱顶箍筋距帽梁左端仅5；柱顶箍筋距柱中线55，梁端须留10（箍筋在主筋端部竖段以内），须不小于65"},
        {"the right one off the beam: the value asked keeps the dense zone", 900, 600, 2, 55, 10, 30, "左立柱距离A",
         "右立柱（中线距帽梁左端1500）自1440至1560（立柱横桥向宽E 120），伸出帽梁右端（帽梁长度B1 1150）；柱顶箍筋距柱中线55，"
         "其外加密箍筋长30，梁端须留10（箍筋在主筋端部竖段以内），须不大于455"},
        {"the right one off the beam, no room for the dense zones too", 900, 900, 2, 55, 10, 200, "左立柱距离A",
         "右立柱（中线距帽梁左端1800）自1740至1860（立柱横桥向宽E 120），伸出帽梁右端（帽梁长度B1 1150）；柱顶箍筋距柱中线55，"
         "梁端须留10（箍筋在主筋端部竖段以内），须不大于185"},
        {"through each other", 525, 100, 2, 55, 10, 0, "立柱间距C", "小于立柱横桥向宽E 120，相邻两立柱相交；须不小于120"},
        {"no spacing puts both on the beam", 275, 1100, 2, 0, 0, 0, "立柱间距C",
         "乘1大于帽梁长度B1 1150减两端各60，立柱不能都在帽梁上（立柱中线距帽梁两端各须不小于60（立柱半宽））；须不大于1030"},
        // A beam so short that the spacing's bound would stand the columns through each other: the
        // length, as long as the columns where they stand and the right end's keep with its dense zone.
        {"no spacing of columns apart puts both on so short a beam", 275, 600, 2, 55, 10, 30, "帽梁长度B1",
         "不足立柱间距C 600乘1加两端各65（柱顶箍筋距柱中线55，梁端须留10（箍筋在主筋端部竖段以内）），立柱不能都在帽梁上，"
         "立柱间距取任何不小于立柱横桥向宽E 120的值亦然；须不小于970", 11.5},
        {"three columns", 175, 400, 3, 55, 10, 30, nullptr, ""},
        {"three columns, the third past the end", 275, 450, 3, 55, 10, 30, "左立柱距离A",
         "右立柱（中线距帽梁左端1175）自1115至1235（立柱横桥向宽E 120），伸出帽梁右端（帽梁长度B1 1150）；柱顶箍筋距柱中线55，"
         "其外加密箍筋长30，梁端须留10（箍筋在主筋端部竖段以内），须不大于155"},
        {"one column on a beam shorter than its stirrups", 50, 0, 1, 55, 10, 0, "帽梁长度B1",
         "小于130，立柱中线距帽梁两端各须不小于65（柱顶箍筋距柱中线55，梁端须留10（箍筋在主筋端部竖段以内））", 100},
        {"no spacing", 275, 0, 2, 0, 0, 0, "立柱间距C", "须大于0"},
        {"no beam", 275, 600, 2, 0, 0, 0, "帽梁长度B1", "须大于0", 0},
        {"the right one left of the left one", 275, -600, 2, 0, 0, 0, "立柱间距C", "须大于0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto fault = CapColumnsRefusal({"左立柱距离A", k.first, "立柱间距C", k.spacing, "帽梁长度B1", k.length,
                                            "立柱横桥向宽E", 120, k.count, k.reach, k.keep, k.zone});
        if (!k.column) {
            EXPECT_FALSE(fault) << (fault ? static_cast<LPCTSTR>(fault->why) : "");
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault->field, k.column);
        EXPECT_EQ(std::string(static_cast<LPCTSTR>(fault->why)), k.why);
    }
}

// The single column by the same rule: under the bottom's middle part (B2 and B3 about its axis), its
// top's stirrups and the dense zones kept inside the ends on the rebar sheet.
TEST(CapColumns, TheSingleColumnStandsUnderTheMiddleOfTheBottom) {
    // The demo's: arms 150 + 350 each way, a column 150 wide; on the rebar sheet its top's stirrups 75
    // from the axis, four dense at 10 beyond, the ends keeping 8.
    const struct {
        const char* what;
        double B1, B2, width;
        bool rebar;
        const char* column;
        const char* said;
    } cases[] = {
        {"the demo's", 150, 350, 150, true, nullptr, ""},
        {"a column as wide as the middle part (the tendon sheet)", 150, 350, 700, false, nullptr, ""},
        {"a column wider than the middle part", 150, 350, 1100, false, "立柱横桥向宽W", "须不大于700"},
        {"its left arm shorter than its half", 0, 50, 150, false, "帽梁长度B2", "小于立柱半宽75，立柱伸出帽梁底面中段左端"},
        {"its left arm shorter than its top's stirrups with the end's keep, the dense zones asked for", 0, 80, 150, true,
         "帽梁长度B2", "柱顶箍筋距帽梁左端仅5；柱顶箍筋距柱中线75，其外加密箍筋长40，梁端须留8"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto fault = SingleColumnOnBeamRefusal({"帽梁长度B2", "帽梁长度B3", "立柱横桥向宽W", k.B1, k.B2, 350, 150, k.width,
                                                    k.rebar ? 75.0 : 0.0, k.rebar ? 8.0 : 0.0, k.rebar ? 40.0 : 0.0});
        if (!k.column) {
            EXPECT_FALSE(fault) << (fault ? static_cast<LPCTSTR>(fault->why) : "");
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_STREQ(fault->field, k.column);
        EXPECT_NE(std::string(static_cast<LPCTSTR>(fault->why)).find(k.said), std::string::npos) << static_cast<LPCTSTR>(fault->why);
    }
}

}  // namespace
