// A value no sheet can draw from is refused in one form whatever the sheet: the member, the table
// it was read from, the field by its meaning, the value as the table holds it, why no drawing takes
// it and what a designer changes; nothing is drawn. Each case is a designer's change of the demo
// project's rows, on a sheet of the substructure rebar, cap-beam rebar and cap-tendon drawings.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "caprebar/cap_beam_rebar.h"
#include "platform/text/encoding.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/tie_beam_rebar.h"
#include "tendons/cap_tendon_commands.h"
#include "tendons/tendons_state.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

class RefusalWordsTest : public MemberRebarTest {
protected:
    void SetUp() override {
        MemberRebarTest::SetUp();
        ResetTendonsState();
    }
};

TEST_F(RefusalWordsTest, AValueNoSheetCanTakeIsRefusedNamingTableFieldValueWhyAndChange) {
    const struct {
        const char* what;
        const char* sql;
        const char* member;  // as the member list gives it
        std::function<void()> draw;
        const char* said;
    } cases[] = {
        {"an ear wall's first-zone spacing of 0", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [r1]=0 WHERE [N]=0;", "0号桥台",
         [] { DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); },
         "数据错误：0号桥台：[肋板式桥台耳墙钢筋布置信息表]的r1（第一区间距）为0，须大于0，不能用于绘图。请修改r1。"},
        {"an ear wall's zone-2 spacing closer than its bars", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [r2]=1 WHERE [N]=0;",
         "0号桥台", [] { DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); },
         "数据错误：0号桥台：[肋板式桥台耳墙钢筋布置信息表]的r2（第二区间距）为1，小于钢筋直径1.6，不能用于绘图。请修改r2。"},
        {"a tie beam's bars across wider than the beam", "UPDATE [桥墩系梁钢筋布置信息表] SET [kx]=20 WHERE [N]=1;", "1号墩台",
         [] { DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); },
         "数据错误：1号墩台：[桥墩系梁钢筋布置信息表]的kx（横向间隔数）为20，乘ax（横向间距）28为560，不小于B（系梁宽）100，"
         "不能用于绘图。请减少kx或减小ax。"},
        {"a pile shorter than its bare foot and a hoop spacing",
         "UPDATE [桩基础钢筋布置信息表] SET [桩长]=100 WHERE [墩台号]=2;", "2号墩台", [] { PileHT(); },
         "数据错误：2号墩台：[桩基础钢筋布置信息表]的桩长为100，须不小于无主筋段长度10、第一道加劲箍筋在桩顶以下的深度101.7"
         "与一个加劲箍筋间距200之和311.7（加劲箍筋至少两道）；立柱直接立于桩顶，桩基主筋须在桩顶以下按1:6向内弯折101.7cm高，"
         "方能立于立柱（[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]）主筋以内，不能用于绘图。"
         "请将桩长加长到不小于311.7。"},
        {"a cap beam of one stirrup leg", "UPDATE [墩台帽梁钢筋布置信息表] SET [箍筋肢数]=1;", "1号墩帽梁",
         [] { DrawCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); },
         "数据错误：1号墩帽梁：[墩台帽梁钢筋布置信息表]的箍筋肢数为1，须不小于2，不能用于绘图。请修改箍筋肢数。"},
        {"a cap beam's cages in a letter of no cage", "UPDATE [墩台帽梁钢筋布置信息表] SET [骨架布置方式]='AXA';", "1号墩帽梁",
         [] { DrawCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); },
         "数据错误：1号墩帽梁：[墩台帽梁钢筋布置信息表]的骨架布置方式为“AXA”，只能由字母A～D组成，不能用于绘图。"
         "请修改骨架布置方式。"},
        {"a T cap's strands of no modulus", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [弹性模量]=0;", "1号墩帽梁(T形)",
         [] { DrawTCapTendonSheet(CommandContext()); },
         "数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的弹性模量为0，须大于0，不能用于绘图。请修改弹性模量。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(std::string(c.sql) + "\n");
        const std::size_t before = MessageBoxes().size();
        Answers(std::string("@dialog 1098:select=\"") + c.member + "\" OK\n");
        c.draw();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        const std::string said = MessageBoxes().back();
        EXPECT_EQ(said, c.said) << text::toUtf8(said);
        EXPECT_TRUE(ModelSpace().empty());
    }
}

// The one form, as BadValueText writes it: the change defaults to the column before its meaning.
TEST(BadValueText, NamesTheColumnToChangeUnlessAChangeIsGiven) {
    EXPECT_EQ(BadValueText("5号桥台", "桥头搭板钢筋布置信息表", "SlabThickness（搭板厚）", "8", "须大于两侧保护层之和10"),
              "数据错误：5号桥台：[桥头搭板钢筋布置信息表]的SlabThickness（搭板厚）为8，须大于两侧保护层之和10，不能用于绘图。"
              "请修改SlabThickness。");
    EXPECT_EQ(BadValueText("1号墩台", "桥墩系梁钢筋布置信息表", "Dp（桩径）", "100", "须大于B（系梁宽）120", "请修改Dp或B"),
              "数据错误：1号墩台：[桥墩系梁钢筋布置信息表]的Dp（桩径）为100，须大于B（系梁宽）120，不能用于绘图。请修改Dp或B。");
    EXPECT_EQ(BadValueText("1号墩帽梁", "墩台帽梁钢筋布置信息表", "骨架布置方式", QuotedValue(""), "须至少给出两片骨架"),
              "数据错误：1号墩帽梁：[墩台帽梁钢筋布置信息表]的骨架布置方式为空，须至少给出两片骨架，不能用于绘图。请修改骨架布置方式。");
}

}  // namespace
