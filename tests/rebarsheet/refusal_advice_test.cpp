// A refusal's advice, applied, draws the sheet; where it does not, the sheet is refused again only
// for a condition the first refusal named. Each case is a designer's change of the demo project's
// rows that a rebar sheet refuses, the first refusal's words, the change its advice asks (as a
// designer reads it: a count it lists, a figure it gives), and what the sheet then does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "caprebar/cap_beam_rebar.h"
#include "caprebar/invt_cap_beam_rebar.h"
#include "platform/text/encoding.h"
#include "subrebar/back_wall_rebar.h"
#include "subrebar/circular_column_rebar.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/rect_column_rebar.h"
#include "subrebar/tie_beam_rebar.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

using Draw = std::function<void()>;
const Draw kPile = [] { PileHT(); };
const Draw kColumn = [] { CircleBody(); };
const Draw kRectColumn = [] { RectBody(); };
const Draw kTieBeam = [] { DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); };
const Draw kEarWall = [] { DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); };
const Draw kBackWall = [] { DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); };
const Draw kCapBeam = [] { DrawCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); };
const Draw kInvtCap = [] { DrawInvtCapBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); };

// Pier 1 on one column and one pile, every table alike.
const std::string kOneColumn =
    "UPDATE [圆形截面柱式墩身信息表] SET [n]=1 WHERE [PierAbutmentNum]=1;"
    "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnCount]=1 WHERE [PierNo]=1;"
    "UPDATE [单排桩基础信息表] SET [PileCount]=1 WHERE [PierAbutmentNum]=1;"
    "UPDATE [桩基础钢筋布置信息表] SET [桩数]=1 WHERE [墩台号]=1;"
    "UPDATE [桥墩系梁钢筋布置信息表] SET [nc]=1 WHERE [N]=1; UPDATE [墩台帽梁钢筋布置信息表] SET [立柱个数]=1;";

// Pier 1's column Ø160 on its Ø150 pile, in both column tables.
const std::string kColumn160 = "UPDATE [圆形截面柱式墩身信息表] SET [D]=160 WHERE [PierAbutmentNum]=1;"
                               "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=160 WHERE [PierNo]=1;";

struct AdviceCase {
    const char* what;
    std::string fault;          // the designer's change of the demo's rows
    Draw draw;
    const char* member;         // as the member list gives it
    std::vector<const char*> said;  // in the first refusal
    std::string advice;         // the change it asks, applied over the fault
    const char* again;          // "" drawn; else what the sheet is refused for again, named in the first refusal
};

const AdviceCase kCases[] = {
    // A column's bars and its pile's that cannot pass each other: the counts that pass, either alone
    // or both alike; a larger pile is no remedy (its bars go up into the column whatever its size).
    {"column 30 Φ28 over 24 pile bars, the column's count advised",
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=30, [MainBarDiameter]=28 WHERE [PierNo]=1;",
     kColumn, "1号墩台",
     {"两圈钢筋无论怎样相错", "请将立柱主筋根数（[圆形截面柱式墩身钢筋布置信息表]的MainBarCount（主筋根数），30）改为12或24"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=24 WHERE [PierNo]=1;", ""},
    {"the same on the pile's sheet, another count listed",
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=30, [MainBarDiameter]=28 WHERE [PierNo]=1;",
     kPile, "1号墩台", {"改为12或24"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=12 WHERE [PierNo]=1;", ""},
    {"column and pile 30 Φ28: equal counts alone still 2.6 apart, both counts alike advised",
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=30, [MainBarDiameter]=28 WHERE [PierNo]=1;"
     "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=30 WHERE [墩台号]=1;",
     kPile, "1号墩台", {"净距仅2.6cm", "与立柱主筋根数（[圆形截面柱式墩身钢筋布置信息表]的MainBarCount（主筋根数），30）同改为10～29"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=29 WHERE [PierNo]=1;"
     "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=29 WHERE [墩台号]=1;",
     ""},
    {"26 column bars over 28 pile bars: 14 over 28 staggers clear",
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=26 WHERE [PierNo]=1;"
     "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=28 WHERE [墩台号]=1;",
     kPile, "1号墩台", {"改为13或26", "改为14或28"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=14 WHERE [PierNo]=1;", ""},
    {"26 Φ25 in a column of 150 over 28 pile bars in 170: no count under 0.5 % of the column offered",
     "UPDATE [圆形截面柱式墩身信息表] SET [D]=150 WHERE [PierAbutmentNum]=1;"
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=150, [MainBarCount]=26 WHERE [PierNo]=1;"
     "UPDATE [桩基础钢筋布置信息表] SET [桩径]=170, [主筋根数]=28 WHERE [墩台号]=1;"
     "UPDATE [单排桩基础信息表] SET [PileDiameter]=170 WHERE [PierAbutmentNum]=1;",
     kColumn, "1号墩台", {"MainBarCount（主筋根数），26）改为28，"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=28 WHERE [PierNo]=1;", ""},
    {"the same, the pile's count changed", 
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=26 WHERE [PierNo]=1;"
     "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=28 WHERE [墩台号]=1;",
     kColumn, "1号墩台", {"改为13或26"}, "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=13 WHERE [墩台号]=1;", ""},
    // A column whose bars, carried into its pile, reach the pile's spiral: the limit the sheets hold
    // them to and the value of each field that draws, each applied; a millimetre short is refused.
    {"a column of 160 on its pile of 150, the pile widened as named", kColumn160, kColumn, "1号墩台",
     {"主筋外缘距桩轴不大于65.5cm", "[桩基础钢筋布置信息表]的桩径）加大到不小于169.7"},
     "UPDATE [桩基础钢筋布置信息表] SET [桩径]=169.7 WHERE [墩台号]=1; UPDATE [单排桩基础信息表] SET [PileDiameter]=169.7 WHERE [PierAbutmentNum]=1;",
     ""},
    {"the same, the column narrowed as named", kColumn160, kPile, "1号墩台", {"的立柱直径）减小到不大于140.3"},
     "UPDATE [圆形截面柱式墩身信息表] SET [D]=140.3 WHERE [PierAbutmentNum]=1;"
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=140.3 WHERE [PierNo]=1;",
     ""},
    {"a column of 150 on its pile of 150, its cover enlarged a millimetre less than named",
     "UPDATE [圆形截面柱式墩身信息表] SET [D]=150 WHERE [PierAbutmentNum]=1;"
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=150 WHERE [PierNo]=1;",
     kColumn, "1号墩台", {"MainBarCover）加大到不小于10.9"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCover]=10.8 WHERE [PierNo]=1;", "主筋外缘距桩轴不大于65.5cm"},
    {"the same, enlarged as named",
     "UPDATE [圆形截面柱式墩身信息表] SET [D]=150 WHERE [PierAbutmentNum]=1;"
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=150 WHERE [PierNo]=1;",
     kColumn, "1号墩台", {"MainBarCover）加大到不小于10.9"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCover]=10.9 WHERE [PierNo]=1;", ""},
    {"a column of 136 whose bars flare 3 degrees into the pile, the flare reduced as named",
     "UPDATE [圆形截面柱式墩身信息表] SET [D]=136 WHERE [PierAbutmentNum]=1;"
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=136, [BottomFlareAngle]=3 WHERE [PierNo]=1;",
     kColumn, "1号墩台", {"BottomFlareAngle，3°）减小到不大于1.3°"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [BottomFlareAngle]=1.3 WHERE [PierNo]=1;", ""},
    // A cap's dense stirrup zones past its end, or past each other between its columns: the most
    // that fit, applied.
    {"a cap's outer dense zone past its end", "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱外侧箍筋加密个数]=30;", kCapBeam,
     "1号墩帽梁", {"边柱外侧箍筋加密个数为30", "箍筋伸出帽梁（至多21个）"},
     "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱外侧箍筋加密个数]=21;", ""},
    {"a cap's span dense zones through each other", "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱内侧箍筋加密个数]=30;",
     kCapBeam, "1号墩帽梁", {"两侧加密区共60个", "两侧加密箍筋相互穿过（至多24个）"},
     "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱内侧箍筋加密个数]=25;", "两侧加密箍筋相互穿过"},
    {"the same, at the most named", "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱内侧箍筋加密个数]=30;", kCapBeam,
     "1号墩帽梁", {"至多24个"}, "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱内侧箍筋加密个数]=24;", ""},
    // A pile too short for its bars: every length it needs at once, and the least figures that draw.
    {"a 10 m pile: its zones and the crank into the column",
     "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1000 WHERE [墩台号]=1;", kPile, "1号墩台",
     {"须大于无主筋段长度300、长主筋段长度800与主筋弯折高101.7之和1201.7", "无主筋段长度与长主筋段长度之和不大于898.2"},
     "UPDATE [桩基础钢筋布置信息表] SET [长主筋段长度]=598.2 WHERE [墩台号]=1;", ""},
    {"the same, lengthened to the least it names", "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1000 WHERE [墩台号]=1;",
     kPile, "1号墩台", {"请将桩长加长到不小于1201.8"}, "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1201.8 WHERE [墩台号]=1;",
     ""},
    {"the same, the longer bars' zone shortened a millimetre less than it names",
     "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1000 WHERE [墩台号]=1;", kPile, "1号墩台", {"之和不大于898.2"},
     "UPDATE [桩基础钢筋布置信息表] SET [长主筋段长度]=598.4 WHERE [墩台号]=1;", "与主筋弯折高101.7之和"},
    {"a pile 1 m long under its column: two hoops below the crank",
     "UPDATE [桩基础钢筋布置信息表] SET [桩长]=100 WHERE [墩台号]=2;", kPile, "2号墩台",
     {"须不小于无主筋段长度10、第一道加劲箍筋在桩顶以下的深度101.7与一个加劲箍筋间距200之和311.7", "请将桩长加长到不小于311.7"},
     "UPDATE [桩基础钢筋布置信息表] SET [桩长]=311.7 WHERE [墩台号]=2;", ""},
    // A one-column cap whose cage texts are written for two: every text in one refusal.
    {"a one-column cap: bent bars and short bars for two columns",
     kOneColumn, kCapBeam, "1号墩帽梁",
     {"骨架A弯起钢筋位置", "骨架B弯起钢筋位置", "骨架A短斜筋位置", "请按该帽梁的1根立柱改写",
      "每行给出每根立柱左右两个弯起点，共2个", "每根立柱一行，至多1行"},
     "UPDATE [墩台帽梁钢筋布置信息表] SET [骨架A弯起钢筋位置]='25@-60,60/3,2' || char(13) || char(10) || '25@-90,90/2,3',"
     " [骨架B弯起钢筋位置]='25@-75,75/2,2', [骨架A短斜筋位置]='25@-30/4,3|25@30/4,3';",
     ""},
    {"a negative bare zone, made 0", "UPDATE [桩基础钢筋布置信息表] SET [无主筋段长度]=-5 WHERE [墩台号]=1;", kPile,
     "1号墩台", {"[桩基础钢筋布置信息表]的无主筋段长度为-5，不能小于0", "请修改无主筋段长度"},
     "UPDATE [桩基础钢筋布置信息表] SET [无主筋段长度]=0 WHERE [墩台号]=1;", ""},
    {"a spiral's pitch closer than its bar, made its diameter",
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [NormalPitch]=0.5 WHERE [PierNo]=1;", kColumn, "1号墩台",
     {"NormalPitch（一般螺距）为0.5，小于螺旋筋直径1", "请修改NormalPitch"},
     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [NormalPitch]=1 WHERE [PierNo]=1;", ""},
    {"a tie beam's bars reaching past the pile", "UPDATE [桥墩系梁钢筋布置信息表] SET [La]=150 WHERE [N]=1;", kTieBeam,
     "1号墩台", {"伸出桩外", "请减小La，使其不大于Dp减5"}, "UPDATE [桥墩系梁钢筋布置信息表] SET [La]=145 WHERE [N]=1;", ""},
    {"a back wall's rows below the cap's top", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=8 WHERE [N]=0;", kBackWall,
     "0号桥台", {"请将m1改为7或以下"}, "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=7 WHERE [N]=0;", ""},
    {"a back wall lower than its top row's cover", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=1.6 WHERE [N]=0;", kBackWall,
     "0号桥台", {"请将H加大到不小于140"}, "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=140 WHERE [N]=0;", ""},
    {"an ear wall the cap row gives no slope",
     "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a5]=0 WHERE [PierAbutmentNum]=0;", kEarWall, "0号桥台",
     {"其底面没有斜坡", "使a5+a14大于a4"},
     "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a5]=250 WHERE [PierAbutmentNum]=0;", ""},
    {"a rectangular column's bars too near its faces, their spacing reduced a little",
     "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarSpacing]=19 WHERE [PierNo]=1;", kRectColumn, "1号墩台",
     {"小于保护层1.5", "请减小宽度面钢筋间距WidthBarSpacing或宽度面钢筋间隔数WidthBarIntervals"},
     "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarSpacing]=18.8 WHERE [PierNo]=1;", "小于保护层1.5"},
    {"the same, reduced enough", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarSpacing]=19 WHERE [PierNo]=1;",
     kRectColumn, "1号墩台", {"WidthBarSpacing"},
     "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarSpacing]=18.7 WHERE [PierNo]=1;", ""},
    {"an inverted-T cap's bottom wider than the beam",
     "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁底宽W2]=230;", kInvtCap, "1号墩帽梁(倒T)",
     {"结构尺寸不合理,请检查!", "请使帽梁底宽W2不大于帽梁全宽W"},
     "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁底宽W2]=200;", ""},
};

class RefusalAdviceTest : public MemberRebarTest {
protected:
    // The sheet of the rows as changed: the message boxes it opened.
    std::vector<std::string> Refusals(const std::string& sql, const AdviceCase& c) {
        OpenDemo(sql + "\n");
        const std::size_t before = MessageBoxes().size();
        Answers(std::string("@dialog 1098:select=\"") + c.member + "\" OK\n");
        c.draw();
        const std::vector<std::string> boxes = MessageBoxes();
        return {boxes.begin() + static_cast<long>(before), boxes.end()};
    }
};

TEST_F(RefusalAdviceTest, ARefusalsAdviceAppliedDrawsOrIsRefusedOnlyForWhatItNamed) {
    for (const AdviceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> first = Refusals(c.fault, c);
        ASSERT_EQ(first.size(), 1u);
        for (const char* said : c.said) EXPECT_NE(first[0].find(said), std::string::npos) << text::toUtf8(first[0]);
        EXPECT_NE(first[0].find("请"), std::string::npos) << "no change said: " << text::toUtf8(first[0]);
        const std::vector<std::string> second = Refusals(c.fault + c.advice, c);
        if (*c.again == '\0') {
            EXPECT_TRUE(second.empty()) << text::toUtf8(second.empty() ? "" : second[0]);
            EXPECT_TRUE(Framed());
            continue;
        }
        ASSERT_EQ(second.size(), 1u);
        EXPECT_NE(second[0].find(c.again), std::string::npos) << text::toUtf8(second[0]);
        EXPECT_NE(first[0].find(c.again), std::string::npos) << text::toUtf8(first[0]);
    }
}

}  // namespace
