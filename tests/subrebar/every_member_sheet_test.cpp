// Every substructure rebar sheet of every member the demo project holds, and of the changes a designer
// makes to its rows (a line of SQL on the demo's), drawn by the program from its example script with
// the member chosen in its list, on a project and settings home of the case's own, and read back from
// the DXF file it wrote (tests/common/drawn_sheet.h). A sheet is drawn, or refused saying "数据错误";
// each text a case expects stands in what the run said (a refusal's words, or the terminal's and the
// sheet's notes where it drew). A drawn sheet holds, as its reader sees it:
//   marks     every number circle of a view, and every "N<k>" written in one, names a bar the drawn
//             member has: one of its details, which counts some bars (no detail counts none);
//   concrete  a bar seen end-on in a view drawn with closed outlines stands inside one of them, its
//             outer face too (as far as the outline tells of the concrete), sized so too;
//   cover     a hoop, spiral or stirrup drawn round bars in a view of closed outlines keeps 1.5 clear
//             of the outline it stands in (its centre line 1.5 and half the thinnest hoop, Φ8, inside);
//   room      no two bars seen end-on in one view stand closer than a bar's diameter, clear, each
//             sized as the thickest bar the view marks (the member's, where it marks none), but the
//             bars of a welded cage, which touch where they stack; and none cuts the hoop, spiral or
//             stirrup round it (it may touch it).
// A view drawn larger than the sheet (a detail at 1:20) is measured as its own dimensions say.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "draw/rebar_data_table.h"
#include "platform/dao/make_project.h"
#include "platform/db/database.h"
#include "platform/text/encoding.h"
#include "tests/common/drawn_sheet.h"
#include "tests/common/test_folder.h"

namespace {

// ---- the cases ------------------------------------------------------------------------------------

// The changes of the demo's rows a case draws on, by name.
struct Change {
    const char* name;
    const char* sql;  // code page 936
};
const Change kChanges[] = {
    {"demo", ""},
    // Pier 1's column Ø150 on its Ø150 pile, in both column tables: its bars carried into the pile
    // run through the pile's spiral.
    {"column150", "UPDATE [圆形截面柱式墩身信息表] SET [D]=150 WHERE [PierAbutmentNum]=1;"
                  "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=150 WHERE [PierNo]=1;"},
    // Pier 1's column Ø40: its 24 Φ25 stand 1.0 apart, clear.
    {"column40", "UPDATE [圆形截面柱式墩身信息表] SET [D]=40 WHERE [PierAbutmentNum]=1;"
                 "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=40 WHERE [PierNo]=1;"},
    // Pier 1 with three columns 450 apart under its cap and tie beam, the cage texts still the
    // demo's for two.
    {"threecolumns", "UPDATE [墩台帽梁钢筋布置信息表] SET [立柱个数]=3, [立柱间距]=450, [左立柱距离]=125;"
                     "UPDATE [桥墩系梁钢筋布置信息表] SET [nc]=3, [S]=450 WHERE [N]=1;"
                     "UPDATE [圆形截面柱式墩身信息表] SET [n]=3, [S]=450 WHERE [PierAbutmentNum]=1;"
                     "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnCount]=3 WHERE [PierNo]=1;"
                     "UPDATE [单排桩基础信息表] SET [PileCount]=3, [PileSpacing]=450 WHERE [PierAbutmentNum]=1;"
                     "UPDATE [桩基础钢筋布置信息表] SET [桩数]=3 WHERE [墩台号]=1;"},
    // Members without a kind of bar: pier 3's rectangular column of one depth interval and no ties,
    // its solid body without bars between the narrow faces' corners and without ties, abutment 0's
    // piles 3.5 m long, two stiffening hoops and no positioning bar between them.
    {"nosidebars", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [DepthBarIntervals]=1, [DepthBarSpacing]=80, "
                   "[TiesPerLevel]=0 WHERE [PierNo]=3;"
                   "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N2单面根数]=0, [每层拉筋数]=0 WHERE [墩台号]=3;"},
    {"shortpile", "UPDATE [桩基础钢筋布置信息表] SET [桩长]=350, [加密段长度]=100 WHERE [墩台号]=0;"},
    // Abutment 5's ear and back walls 1 m taller in every table alike, their rows those of the lower
    // walls; and with rows that fill them.
    {"tallerwalls", "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a7]=350, [a15]=290 WHERE [PierAbutmentNum]=5;"
                    "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [Hf]=350, [H1]=290 WHERE [N]=5;"
                    "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=290 WHERE [N]=5;"},
    {"tallerwallsfilled", "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a7]=350, [a15]=290 WHERE [PierAbutmentNum]=5;"
                          "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [Hf]=350, [H1]=290, [m1]=18, [r3]=50 WHERE [N]=5;"
                          "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=290, [m1]=13, [m2]=1 WHERE [N]=5;"},
    // Abutment 5's body 597.5 high in its body table only.
    {"bodyonetable", "UPDATE [肋板式台身信息表] SET [H]=597.5 WHERE [PierAbutmentNum]=5;"},
    // The demo's cap beam 20 and 30 higher in both tables: its four distribution bars, 35 apart from
    // 20 above the bottom, end 40 and 50 under the top bars.
    {"cap170", "UPDATE [墩台帽梁钢筋布置信息表] SET [帽梁高度]=170; UPDATE [①类帽梁信息表] SET [H]=170 WHERE [PierAbutmentNum]=1;"},
    {"cap180", "UPDATE [墩台帽梁钢筋布置信息表] SET [帽梁高度]=180; UPDATE [①类帽梁信息表] SET [H]=180 WHERE [PierAbutmentNum]=1;"},
    // Abutment 0's ear wall with four zone-2 hoops fewer.
    {"fewerhoops", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [q2]=4 WHERE [N]=0;"},
    // A designer's changes of pier 1 and abutment 0.
    {"pile130", "UPDATE [单排桩基础信息表] SET [PileDiameter]=130 WHERE [PierAbutmentNum]=1;"
                "UPDATE [桩基础钢筋布置信息表] SET [桩径]=130 WHERE [墩台号]=1;"
                "UPDATE [桥墩系梁钢筋布置信息表] SET [Dp]=130 WHERE [N]=1;"},
    {"pile200", "UPDATE [单排桩基础信息表] SET [PileDiameter]=200 WHERE [PierAbutmentNum]=1;"
                "UPDATE [桩基础钢筋布置信息表] SET [桩径]=200 WHERE [墩台号]=1;"
                "UPDATE [桥墩系梁钢筋布置信息表] SET [Dp]=200 WHERE [N]=1;"},
    {"pile1500", "UPDATE [单排桩基础信息表] SET [PileLength]=1500 WHERE [PierAbutmentNum]=1;"
                 "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1500 WHERE [墩台号]=1;"},
    {"pile1000", "UPDATE [单排桩基础信息表] SET [PileLength]=1000 WHERE [PierAbutmentNum]=1;"
                 "UPDATE [桩基础钢筋布置信息表] SET [桩长]=1000 WHERE [墩台号]=1;"},
    {"capwidth200", "UPDATE [墩台帽梁钢筋布置信息表] SET [帽梁宽度]=200; UPDATE [①类帽梁信息表] SET [B]=200 WHERE [PierAbutmentNum]=1;"},
    {"chamfer150", "UPDATE [墩台帽梁钢筋布置信息表] SET [抹角长度]=150; UPDATE [①类帽梁信息表] SET [cL]=150 WHERE [PierAbutmentNum]=1;"},
    {"column30bars", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=30, [MainBarDiameter]=28 WHERE [PierNo]=1;"},
    {"column26bars", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCount]=26 WHERE [PierNo]=1;"},
    {"pile21bars", "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=21 WHERE [墩台号]=1;"},
    {"pile16bars32", "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=16, [主筋直径]=32 WHERE [墩台号]=2;"},
    {"threeribs", "UPDATE [肋板式台身信息表] SET [n]=3, [S]=450 WHERE [PierAbutmentNum]=0;"
                  "UPDATE [肋板式台身钢筋布置信息表] SET [肋板数]=3 WHERE [墩台号]=0;"},
    // Abutment 0's ribs 1200 high in both tables: their feet, 100 + 1200/4, run past its pile cap 250
    // wide; and each remedy the refusal gives, applied as written.
    {"ribs1200", "UPDATE [肋板式台身信息表] SET [H]=1200 WHERE [PierAbutmentNum]=0;"
                 "UPDATE [肋板式台身钢筋布置信息表] SET [高度H]=1200, [箍筋间隔数n2]=80 WHERE [墩台号]=0;"},
    {"ribs1200m8", "UPDATE [肋板式台身信息表] SET [H]=1200, [m]=8 WHERE [PierAbutmentNum]=0;"
                   "UPDATE [肋板式台身钢筋布置信息表] SET [高度H]=1200, [箍筋间隔数n2]=80 WHERE [墩台号]=0;"},
    {"ribs1200cap400", "UPDATE [肋板式台身信息表] SET [H]=1200 WHERE [PierAbutmentNum]=0;"
                       "UPDATE [肋板式台身钢筋布置信息表] SET [高度H]=1200, [箍筋间隔数n2]=80 WHERE [墩台号]=0;"
                       "UPDATE [①类承台信息表] SET [B]=400 WHERE [PierAbutmentNum]=0;"},
    // Abutment 0's ribs 120 long at the top in the body table only: 120 + 544.4/4 past the cap's 250.
    {"ribtop120", "UPDATE [肋板式台身信息表] SET [B]=120 WHERE [PierAbutmentNum]=0;"},
    {"deepsteps", "UPDATE [台阶状扩大基础钢筋布置信息表] SET [UpperStepHeight]=150, [LowerStepHeight]=120 WHERE [PierAbutmentNumber]=2;"},
    {"shallowsteps", "UPDATE [台阶状扩大基础钢筋布置信息表] SET [UpperStepHeight]=60, [LowerStepHeight]=50 WHERE [PierAbutmentNumber]=2;"},
    {"onecolumn", "UPDATE [圆形截面柱式墩身信息表] SET [n]=1 WHERE [PierAbutmentNum]=1;"
                  "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnCount]=1 WHERE [PierNo]=1;"
                  "UPDATE [单排桩基础信息表] SET [PileCount]=1 WHERE [PierAbutmentNum]=1;"
                  "UPDATE [桩基础钢筋布置信息表] SET [桩数]=1 WHERE [墩台号]=1;"
                  "UPDATE [桥墩系梁钢筋布置信息表] SET [nc]=1 WHERE [N]=1; UPDATE [墩台帽梁钢筋布置信息表] SET [立柱个数]=1;"},
    {"column2500", "UPDATE [圆形截面柱式墩身信息表] SET [H]=2500 WHERE [PierAbutmentNum]=1;"
                   "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [BodyHeight]=2500 WHERE [PierNo]=1;"},
    {"covers", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCover]=10 WHERE [PierNo]=1;"
               "UPDATE [桩基础钢筋布置信息表] SET [主筋保护层厚度]=12 WHERE [墩台号]=1;"},
    {"backwall8rows", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=8 WHERE [N]=0;"},
    {"earwallbars20", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [D1]=20, [D2]=20, [D3]=20, [D4]=20 WHERE [N]=0;"},
    {"rectbarsatfaces", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarSpacing]=19 WHERE [PierNo]=1;"},
    {"rectbarscrowded", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [WidthBarIntervals]=20, [WidthBarSpacing]=4.8 WHERE [PierNo]=1;"},
    {"solid300", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N1单面根数]=300 WHERE [墩台号]=3;"},
    // Covers the spiral or stirrup round the main bars cannot keep.
    {"columncover3", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCover]=3 WHERE [PierNo]=1;"},
    {"pilecover2", "UPDATE [桩基础钢筋布置信息表] SET [主筋保护层厚度]=2 WHERE [墩台号]=2;"},
    {"solidcover4", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N1保护层e2]=4 WHERE [墩台号]=3;"},
    {"solid60", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N1单面根数]=60 WHERE [墩台号]=3;"},
    // Rows whose zones, lengths or counts no member can hold, as a sweep of each field's value found
    // them: a column Ø160 wider than its Ø150 pile; a Ø136 one with its bars flared 3° into the
    // pile; a column 150 high under dense zones of 100 and 100; a pile dense over 5000 of its 2300;
    // no piles, columns or bodies; a back wall's corbel below its foot; a tie beam between columns
    // of no width.
    {"column160", "UPDATE [圆形截面柱式墩身信息表] SET [D]=160 WHERE [PierAbutmentNum]=1;"
                  "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=160 WHERE [PierNo]=1;"},
    {"column136flared", "UPDATE [圆形截面柱式墩身信息表] SET [D]=136 WHERE [PierAbutmentNum]=1;"
                        "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=136, [BottomFlareAngle]=3 WHERE [PierNo]=1;"},
    // Pier 1's ground 8.19377 m higher: its columns 150 high, as its rebar row.
    {"column150high", "UPDATE [地形资料表] SET [Elevation]=104.09377 WHERE [Stake]=12420;"
                      "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [BodyHeight]=150 WHERE [PierNo]=1;"},
    {"piledense", "UPDATE [桩基础钢筋布置信息表] SET [加密段长度]=5000 WHERE [墩台号]=1;"},
    {"pile7", "UPDATE [桩基础钢筋布置信息表] SET [主筋根数]=7 WHERE [墩台号]=0;"},
    {"nomembers", "UPDATE [桩基础钢筋布置信息表] SET [桩数]=0 WHERE [墩台号]=1;"
                  "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnCount]=0 WHERE [PierNo]=1;"
                  "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [ColumnCount]=0 WHERE [PierNo]=1;"
                  "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [数量]=0 WHERE [墩台号]=3;"},
    {"corbelbelow", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [bt]=350 WHERE [N]=0;"},
    {"tiebeamdc0", "UPDATE [桥墩系梁钢筋布置信息表] SET [Dc]=0 WHERE [N]=1;"},
    // Pier 1's tie-beam columns 1200 across, 600 apart (Dc typed ten times): through each other.
    {"tiebeamdc1200", "UPDATE [桥墩系梁钢筋布置信息表] SET [Dc]=1200 WHERE [N]=1;"},
    // A footing's lower step lower than its covers: its side bars would stand below the step.
    {"lowstep0", "UPDATE [台阶状扩大基础钢筋布置信息表] SET [LowerStepHeight]=0 WHERE [PierAbutmentNumber]=2;"},
    // Cap beams whose stirrups would stand outside their concrete: a top cover of 3 to the main bars'
    // centres; outer dense zones of 30 stirrups past the ends.
    {"capcover3", "UPDATE [墩台帽梁钢筋布置信息表] SET [上缘保护层]=3; UPDATE [双柱墩帽梁钢筋布置信息表] SET [上缘保护层]=3;"
                  "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [上缘保护层]=3;"},
    {"capdense30", "UPDATE [墩台帽梁钢筋布置信息表] SET [边柱外侧箍筋加密个数]=30; UPDATE [双柱墩帽梁钢筋布置信息表] SET [边柱外侧箍筋加密个数]=30;"
                   "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [边柱外侧箍筋加密个数]=30;"},
};

enum class Outcome { Drawn, Refused };
constexpr Outcome Drawn = Outcome::Drawn, Refused = Outcome::Refused;

struct Case {
    const char* change;  // the name of one of kChanges
    const char* sheet;   // the example script examples/<sheet>.scr
    const char* member;  // as its list offers it (code page 936); "" for a sheet of every member
    Outcome outcome;
    std::vector<const char*> said;  // code page 936
};

const Case kCases[] = {
    // The demo's members, each on its sheet: every one drawn.
    {"demo", "pile_rebar", "0号墩台", Drawn, {}},
    {"demo", "pile_rebar", "1号墩台", Drawn, {}},
    {"demo", "pile_rebar", "2号墩台", Drawn, {}},
    {"demo", "pile_rebar", "3号墩台", Drawn, {}},
    {"demo", "pile_rebar", "4号墩台", Drawn, {}},
    {"demo", "pile_rebar", "5号墩台", Drawn, {}},
    {"demo", "column_rebar", "1号墩台", Drawn, {}},
    {"demo", "column_rebar", "2号墩台", Drawn, {}},
    {"demo", "column_rebar", "3号墩台", Drawn, {}},
    {"demo", "column_rebar", "4号墩台", Drawn, {}},
    {"demo", "rect_column_rebar", "1号墩台", Drawn, {}},
    {"demo", "rect_column_rebar", "2号墩台", Drawn, {}},
    {"demo", "rect_column_rebar", "3号墩台", Drawn, {}},
    {"demo", "rect_column_rebar", "4号墩台", Drawn, {}},
    {"demo", "solid_pier_rebar", "3号墩台", Drawn, {}},
    {"demo", "solid_pier_rebar", "4号墩台", Drawn, {}},
    {"demo", "rib_abutment_rebar", "", Drawn, {}},
    {"demo", "tie_beam_rebar", "1号墩台", Drawn, {}},
    {"demo", "tie_beam_rebar", "2号墩台", Drawn, {}},
    {"demo", "tie_beam_rebar", "3号墩台", Drawn, {}},
    {"demo", "tie_beam_rebar", "4号墩台", Drawn, {}},
    {"demo", "pile_cap_rebar", "0号承台", Drawn, {}},
    {"demo", "pile_cap_rebar", "5号承台", Drawn, {}},
    {"demo", "footing_rebar", "2号墩台", Drawn, {}},
    {"demo", "cap_beam_rebar", "1号墩帽梁", Drawn, {}},
    {"demo", "t_cap_beam_rebar", "1号墩帽梁(T形)", Drawn, {}},
    {"demo", "cap_invt_rebar", "1号墩帽梁(倒T)", Drawn, {}},
    {"demo", "single_column_cap_rebar", "单柱墩帽梁", Drawn, {}},
    {"demo", "ear_wall_rebar", "0号桥台", Drawn, {}},
    {"demo", "ear_wall_rebar", "5号桥台", Drawn, {}},
    {"demo", "back_wall_rebar", "0号桥台", Drawn, {}},
    {"demo", "back_wall_rebar", "5号桥台", Drawn, {}},
    {"demo", "approach_slab_rebar", "1号搭板", Drawn, {}},
    {"demo", "approach_slab_rebar", "2号搭板", Drawn, {}},
    // A column and the pile it stands on whose bars cannot be placed: both sheets refuse, every pile
    // of the diameter with pier 1's; the other piers' columns draw.
    // Refused naming the limit the sheets hold the bars to (the pile spiral's inner face less a bar)
    // and the value of each field that draws: the pile, the column, the column's cover where the
    // column is no wider than the pile, its flare where its bars lean out.
    {"column150", "pile_rebar", "1号墩台", Refused, {"[桩基础钢筋布置信息表]", "外缘距桩轴70.3cm", "桩螺旋筋内缘距桩轴68.0cm",
                                                   "主筋外缘距桩轴不大于65.5cm", "加大到不小于159.7", "减小到不大于140.3",
                                                   "MainBarCover）加大到不小于10.9"}},
    {"column150", "pile_rebar", "0号墩台", Refused, {"数据错误：1号墩台的立柱（[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]）宽150.0cm"}},
    {"column150", "column_rebar", "1号墩台", Refused, {"[桩基础钢筋布置信息表]", "桩径150.0cm", "主筋外缘距桩轴不大于65.5cm"}},
    {"column160", "column_rebar", "1号墩台", Refused, {"宽160.0cm", "宽于桩身", "外缘距桩轴75.4cm", "加大到不小于169.7", "减小到不大于140.3"}},
    {"column136flared", "column_rebar", "1号墩台", Refused, {"BottomFlareAngle，3°）减小到不大于"}},
    {"column150high", "column_rebar", "1号墩台", Drawn, {"TopDenseLength（上端加密区长）100与BottomDenseLength（下端加密区长）100之和200大于BodyHeight（立柱高）150",
                                                       "（上端加密区100，下端加密区50）"}},
    {"piledense", "pile_rebar", "1号墩台", Drawn, {"加密段长度5000大于螺旋筋所绕的桩长2300", "（加密段2300）"}},
    // Fewer main bars than a bored pile is given: drawn as given, and said.
    {"pile7", "pile_rebar", "0号墩台", Drawn, {"0号墩台：桩基础钢筋布置信息表的主筋根数为7，少于钻孔灌注桩至少8根主筋（JTG 3363），"
                                              "按7根绘制并计入钢筋明细表。"}},
    {"pile7", "pile_rebar", "1号墩台", Drawn, {}},
    {"nomembers", "pile_rebar", "1号墩台", Refused, {"[桩基础钢筋布置信息表]的桩数为0，须不小于1"}},
    {"nomembers", "column_rebar", "1号墩台", Refused, {"ColumnCount（立柱数）为0，须不小于1"}},
    {"nomembers", "rect_column_rebar", "1号墩台", Refused, {"ColumnCount（立柱数）为0，须不小于1"}},
    {"nomembers", "solid_pier_rebar", "3号墩台", Refused, {"的数量为0，须不小于1"}},
    {"corbelbelow", "back_wall_rebar", "0号桥台", Refused, {"bt（牛腿顶距墙顶）350", "大于H（背墙高）160", "使bt+bv+bs不大于160"}},
    {"tiebeamdc0", "tie_beam_rebar", "1号墩台", Refused, {"Dc（立柱直径）为0，须大于0"}},
    {"tiebeamdc1200", "tie_beam_rebar", "1号墩台", Refused,
     {"Dc（立柱直径）为1200，不小于S（立柱间距）600，相邻立柱相交", "请将Dc改为该墩的立柱直径（须小于600）"}},
    {"lowstep0", "footing_rebar", "2号墩台", Refused, {"LowerStepHeight（下层台阶高）为0", "排不下一个间距"}},
    {"capcover3", "cap_beam_rebar", "1号墩帽梁", Refused, {"上缘保护层为3", "箍筋外缘距表面仅0.2，小于保护层1.5（须不小于4.3）"}},
    {"capcover3", "t_cap_beam_rebar", "1号墩帽梁(T形)", Refused, {"上缘保护层为3", "小于保护层1.5"}},
    {"capcover3", "cap_invt_rebar", "1号墩帽梁(倒T)", Refused, {"上缘保护层为3", "小于保护层1.5"}},
    {"capdense30", "cap_beam_rebar", "1号墩帽梁", Refused, {"边柱外侧箍筋加密个数为30", "箍筋伸出帽梁（至多21个）"}},
    {"capdense30", "t_cap_beam_rebar", "1号墩帽梁(T形)", Refused, {"边柱外侧箍筋加密个数为30", "箍筋伸出帽梁"}},
    {"capdense30", "cap_invt_rebar", "1号墩帽梁(倒T)", Refused, {"边柱外侧箍筋加密个数为30", "箍筋伸出帽梁"}},
    {"column150", "column_rebar", "2号墩台", Drawn, {}},
    {"column40", "pile_rebar", "1号墩台", Refused, {"宽40.0cm", "24根主筋（外径27.0mm）相邻两根之间，净距仅1.0cm，小于钢筋直径2.5cm"}},
    {"column40", "column_rebar", "1号墩台", Refused, {"[圆形截面柱式墩身钢筋布置信息表]", "立柱直径ColumnDiameter 40.0cm", "24根主筋", "净距仅1.0cm"}},
    {"column40", "column_rebar", "2号墩台", Drawn, {}},
    // Three columns: the cap's cage texts give bends for two, and the cap sheet says so; the others
    // draw.
    {"threecolumns", "cap_beam_rebar", "1号墩帽梁", Refused, {"[墩台帽梁钢筋布置信息表]", "骨架A弯起钢筋位置", "“25@-60,60,-60,60/3,2”", "给出2根立柱的弯起点", "立柱个数为3"}},
    {"threecolumns", "tie_beam_rebar", "1号墩台", Drawn, {}},
    {"threecolumns", "column_rebar", "1号墩台", Drawn, {}},
    {"threecolumns", "pile_rebar", "1号墩台", Drawn, {}},
    // Members without a kind of bar mark none of it and detail none.
    {"nosidebars", "rect_column_rebar", "3号墩台", Drawn, {}},
    {"nosidebars", "solid_pier_rebar", "3号墩台", Drawn, {}},
    {"shortpile", "pile_rebar", "0号墩台", Drawn, {}},
    // Walls whose rows stop short of their member draw, the gap said naming the row and the figures;
    // rows that fill them draw without a word.
    {"tallerwalls", "ear_wall_rebar", "5号桥台", Drawn, {"肋板式桥台耳墙钢筋布置信息表", "最低一层在墙顶以下265", "140，大于r3", "其间没有水平钢筋"}},
    {"tallerwalls", "back_wall_rebar", "5号桥台", Drawn, {"肋板式桥台背墙钢筋布置信息表", "H（背墙高）290）115，大于其间距20"}},
    {"tallerwallsfilled", "ear_wall_rebar", "5号桥台", Drawn, {}},
    {"tallerwallsfilled", "back_wall_rebar", "5号桥台", Drawn, {}},
    // A size given otherwise in one table: drawn as the rebar row gives it, both tables said.
    // The plates drawn as high as the ribs the body row gives, the rows' own said.
    {"bodyonetable", "rib_abutment_rebar", "", Drawn, {"肋板式台身钢筋布置信息表各肋板的高度H为492.5、492.5，按布置计算为肋板高597.5"}},
    // A gap wider than the bars' spacing, every bar in the concrete: drawn, the gap said.
    {"cap170", "cap_beam_rebar", "1号墩帽梁", Drawn, {"水平分布钢筋按墩台帽梁钢筋布置信息表", "4根（水平分布钢筋根数）", "40，大于其间距35，其间没有水平分布钢筋"}},
    {"cap180", "cap_beam_rebar", "1号墩帽梁", Drawn, {"50，大于其间距35，其间没有水平分布钢筋"}},
    {"fewerhoops", "ear_wall_rebar", "0号桥台", Drawn, {"q2（第二区箍筋间隔数）4", "80，大于箍筋间距，其间没有箍筋"}},
    // A pile 10 cm wider than its column: its first stiffening hoop, at the crank's foot 41.7 below
    // the head, would run through the column bars reaching 90 into the pile; it is set below them and
    // said, naming both with their radii.
    {"pile130", "pile_rebar", "1号墩台", Drawn, {"桩基第一道加劲箍筋（中心距桩轴53.8cm）设于桩顶以下100cm", "90cm的24根主筋（中心距桩轴54.0cm）以下",
                                               "桩顶以下41.7cm）则与之净距仅-2.4cm（两筋相交）"}},
    {"pile130", "column_rebar", "1号墩台", Drawn, {}},
    {"pile130", "tie_beam_rebar", "1号墩台", Drawn, {}},
    {"pile200", "pile_rebar", "1号墩台", Drawn, {}},
    {"pile200", "column_rebar", "1号墩台", Drawn, {}},
    {"pile200", "tie_beam_rebar", "1号墩台", Drawn, {}},
    {"pile1500", "pile_rebar", "1号墩台", Drawn, {}},
    {"pile1000", "pile_rebar", "1号墩台", Refused,
     {"[桩基础钢筋布置信息表]的桩长为1000，须大于无主筋段长度300、长主筋段长度800与主筋弯折高101.7之和1201.7",
      "请将桩长加长到不小于1201.8，或减短无主筋段长度或长主筋段长度，使无主筋段长度与长主筋段长度之和不大于898.2"}},
    {"capwidth200", "cap_beam_rebar", "1号墩帽梁", Drawn, {}},
    {"chamfer150", "cap_beam_rebar", "1号墩帽梁", Drawn, {}},
    // Column and pile bars of other counts cross: refused, saying to make the counts equal, and on
    // another pier's sheet that it is pier 1's rows.
    {"column30bars", "column_rebar", "1号墩台", Refused,
     {"两圈钢筋无论怎样相错", "请将立柱主筋根数（[圆形截面柱式墩身钢筋布置信息表]的MainBarCount（主筋根数），30）改为12或24"}},
    {"column30bars", "pile_rebar", "1号墩台", Refused, {"改为12或24，两圈方可相错穿过。"}},
    {"column26bars", "column_rebar", "2号墩台", Refused,
     {"1号墩台的桩基主筋", "请将桩基主筋根数（[桩基础钢筋布置信息表]的主筋根数，24）改为13或26", "以上为1号墩台的行所致"}},
    {"pile21bars", "pile_rebar", "1号墩台", Refused,
     {"请将桩基主筋根数（[桩基础钢筋布置信息表]的主筋根数，21）改为8、12或24，或将立柱主筋根数"
      "（[圆形截面柱式墩身钢筋布置信息表]的MainBarCount（主筋根数），24）改为21，两圈方可相错穿过。"}},
    {"pile16bars32", "pile_rebar", "2号墩台", Refused, {"[桩基础钢筋布置信息表]", "净距仅0.5cm", "请"}},
    // Ribs whose feet run past their pile cap: the rib sheet refuses them in the abutment drawing's
    // words, and draws them as either remedy leaves them.
    {"ribs1200", "rib_abutment_rebar", "", Refused,
     {"肋板数据错误！0号桥台", "[肋板式台身信息表]的m（前坡）为4", "加H/m 300共400，大于其下[①类承台信息表]的B（承台宽）250",
      "请将m加大到不小于8，或将[①类承台信息表]的B（承台宽）加大到不小于400。"}},
    {"ribs1200", "member_sheet_abutment", "", Refused,
     {"肋板数据错误！0号桥台", "[肋板式台身信息表]的m（前坡）为4", "加H/m 300共400，大于其下[①类承台信息表]的B（承台宽）250",
      "请将m加大到不小于8，或将[①类承台信息表]的B（承台宽）加大到不小于400。"}},
    {"ribtop120", "rib_abutment_rebar", "", Refused,
     {"B（肋板顶部顺桥向长）120加H/m 136.1共256.1，大于其下[①类承台信息表]的B（承台宽）250",
      "请将m加大到不小于4.19，或将[①类承台信息表]的B（承台宽）加大到不小于256.1。"}},
    {"ribs1200m8", "rib_abutment_rebar", "", Drawn, {}},
    {"ribs1200cap400", "rib_abutment_rebar", "", Drawn, {}},
    {"threeribs", "rib_abutment_rebar", "", Drawn, {"有该桥台的2行（每块肋板一行），其肋板数为3", "n（肋板数）为3", "请为每块肋板各列一行"}},
    {"deepsteps", "footing_rebar", "2号墩台", Drawn, {}},
    {"shallowsteps", "footing_rebar", "2号墩台", Drawn, {}},
    {"onecolumn", "column_rebar", "1号墩台", Drawn, {}},
    {"onecolumn", "pile_rebar", "1号墩台", Drawn, {}},
    {"onecolumn", "tie_beam_rebar", "1号墩台", Refused, {"桥墩系梁钢筋布置信息表的nc（立柱数）1", "须连接两根及以上立柱", "请将nc改为该墩的立柱数"}},
    {"column2500", "column_rebar", "1号墩台", Drawn, {}},
    {"covers", "column_rebar", "1号墩台", Drawn, {}},
    {"covers", "pile_rebar", "1号墩台", Drawn, {}},
    {"backwall8rows", "back_wall_rebar", "0号桥台", Refused, {"肋板式桥台背墙钢筋布置信息表", "m1（第一区间隔数）8", "最低一层在墙顶以下180", "H（背墙高）160", "请将m1改为7或以下。"}},
    {"earwallbars20", "ear_wall_rebar", "0号桥台", Drawn, {}},
    // Bars spread to the faces leave the stirrup 0.6 clear: refused, naming the spacing and the cover.
    {"rectbarsatfaces", "rect_column_rebar", "1号墩台", Refused, {"[矩形截面柱式墩身钢筋布置信息表]", "宽度面钢筋间距WidthBarSpacing 19", "截面宽度SectionWidth 120", "箍筋绕于其外，其外缘距表面仅0.6，小于保护层1.5", "请减小宽度面钢筋间距WidthBarSpacing"}},
    {"rectbarscrowded", "rect_column_rebar", "1号墩台", Refused, {"WidthBarSpacing", "净距仅2.1cm", "请"}},
    {"solid300", "solid_pier_rebar", "3号墩台", Refused, {"N1单面根数m1 300", "净距仅0.2cm", "请"}},
    {"solid60", "solid_pier_rebar", "3号墩台", Drawn, {}},
    {"columncover3", "column_rebar", "1号墩台", Refused, {"螺旋筋", "主筋保护层MainBarCover 3.0cm", "小于保护层1.5", "请加大主筋保护层MainBarCover"}},
    {"pilecover2", "pile_rebar", "2号墩台", Refused, {"螺旋筋", "主筋保护层厚度2.0cm", "小于保护层1.5", "请加大主筋保护层厚度"}},
    {"solidcover4", "solid_pier_rebar", "3号墩台", Refused, {"箍筋", "N1保护层e2 4.0cm", "小于保护层1.5", "请加大N1保护层e2"}},
};

// The sheets whose bars stack in welded cages, touching (the cap beams').
const std::set<std::string> kWeldedCages = {"cap_beam_rebar", "t_cap_beam_rebar", "cap_invt_rebar",
                                            "single_column_cap_rebar"};

// ---- the sheet as read back -------------------------------------------------------------------------

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// A bar of the drawn member, as its detail's label gives it ("12&28").
struct MemberBar {
    long count = 0;
    double diameter = 0;  // mm
    bool ribbed = false;
};

// A detail's number from its block: "STEEL_3_STYLEOBJECT", or "N2_1" for a bar shown apart.
bool DetailNumber(const std::string& name, std::string* number) {
    static const std::regex steel("STEEL_(\\w+)_STYLEOBJECT"), apart("N(\\d+)_\\d+");
    std::smatch m;
    if (!std::regex_match(name, m, steel) && !std::regex_match(name, m, apart)) return false;
    *number = m[1];
    return true;
}

bool IsView(const SheetBlock& p) {
    std::string number;
    return !p.name.empty() && !DetailNumber(p.name, &number) && p.name.find("Note") == std::string::npos &&
           p.name.find("able") == std::string::npos && p.name.find("ABLE") == std::string::npos;
}

struct Findings {
    std::map<std::string, std::vector<std::string>> byCheck;
    void Add(const std::string& check, const std::string& what) { byCheck[check].push_back(what); }
};

// The member's bars, from its details; a detail of no bars is a finding.
std::map<std::string, MemberBar> MemberBars(const std::vector<SheetBlock>& blocks, Findings& f) {
    static const std::regex label("(\\d+)([&^])(\\d+)");
    std::map<std::string, MemberBar> bars;
    for (const SheetBlock& p : blocks) {
        std::string number;
        if (!DetailNumber(p.name, &number)) continue;
        for (const SheetEntity& e : p.entities) {
            std::smatch m;
            if (e.kind != SheetEntity::Kind::Text || !std::regex_match(e.text, m, label)) continue;
            const MemberBar bar{std::atol(m[1].str().c_str()), std::atof(m[3].str().c_str()), m[2] == "&"};
            if (bar.count == 0) f.Add("marks", p.name + " details " + e.text + ", a bar the member has none of");
            else bars[number] = bar;
        }
    }
    return bars;
}

// The numbers a view marks: texts at the centre of its number circles, and "N<k>" written anywhere.
std::vector<std::string> Marks(const SheetBlock& view) {
    static const std::regex named("N(\\d+)"), number("\\d+");
    std::vector<std::string> marks;
    for (const SheetEntity& t : view.entities) {
        if (t.kind != SheetEntity::Kind::Text) continue;
        const std::string s = Trim(t.text);
        std::smatch m;
        if (std::regex_match(s, m, named)) {
            marks.push_back(m[1]);
            continue;
        }
        if (!std::regex_match(s, number)) continue;
        for (const SheetEntity& c : view.entities)
            if ((c.kind == SheetEntity::Kind::Circle || c.Round()) && c.layer == "注释" &&
                t.at.distanceTo(c.Centre()) < 0.3 * c.Radius()) {
                marks.push_back(s);
                break;
            }
    }
    return marks;
}

// How many centimetres of the member a drawing unit of the view is: what its dimensions write of
// the lengths they span, most of them alike (a view grown from a detail's scale writes a tenth of
// each; a schematic view's odd text, "200" over a shortened run, is outvoted), 1 where none writes a
// number.
double TrueSize(const SheetBlock& view) {
    std::map<long, int> votes;
    for (const SheetEntity& d : view.entities) {
        if (d.kind != SheetEntity::Kind::Dimension || !(d.measured > 0)) continue;
        char* end = nullptr;
        const double shown = std::strtod(d.text.c_str(), &end);
        if (end == d.text.c_str() || *end != '\0' || !(shown > 0)) continue;
        ++votes[std::lround(shown / d.measured * 1000)];
    }
    long best = 1000;
    int most = 0;
    for (const auto& [ratio, count] : votes)
        if (count > most || (count == most && std::labs(ratio - 1000) < std::labs(best - 1000))) best = ratio, most = count;
    return best / 1000.0;
}

// A bar seen end-on: a filled dot, or a ring no wider than a bar (the thickest, 40 mm, is 2.5 cm
// to its outer face); a wider ring is a hoop or a spiral.
constexpr double kThickestBarRadius = 2.5;
struct EndOn {
    AcGePoint3d at;
};
std::vector<EndOn> BarsEndOn(const SheetBlock& view, double trueSize) {
    std::vector<EndOn> bars;
    for (const SheetEntity& e : view.entities) {
        if (e.layer != "钢筋" || !(e.kind == SheetEntity::Kind::Circle || e.Round())) continue;
        const bool filled = e.kind == SheetEntity::Kind::Polyline && e.width >= 2 * e.Radius() - 1e-6;
        if (!filled && e.Radius() * trueSize > kThickestBarRadius) continue;
        // One bar drawn twice (a corner bar of two rows) is one bar.
        const AcGePoint3d at = e.Centre();
        if (std::none_of(bars.begin(), bars.end(), [&](const EndOn& b) { return b.at.distanceTo(at) < 1e-6; }))
            bars.push_back({at});
    }
    return bars;
}

// The path of a polyline or a circle, its arcs cut into chords (64 a half circle's: a millimetre off
// a Ø3 m ring).
std::vector<AcGePoint3d> PathOf(const SheetEntity& e) {
    if (e.kind == SheetEntity::Kind::Circle) {
        SheetEntity ring;
        ring.kind = SheetEntity::Kind::Polyline;
        ring.points = {e.at + AcGeVector3d(e.size, 0, 0), e.at - AcGeVector3d(e.size, 0, 0)};
        ring.bulges = {1, 1};
        ring.closed = true;
        return PathOf(ring);
    }
    std::vector<AcGePoint3d> path;
    const std::size_t n = e.points.size();
    for (std::size_t i = 0; i < n; ++i) {
        path.push_back(e.points[i]);
        if (i + 1 == n && !e.closed) break;
        const AcGePoint3d a = e.points[i], b = e.points[(i + 1) % n];
        const double bulge = e.bulges[i];
        if (bulge == 0 || a.distanceTo(b) < 1e-9) continue;
        // The arc from a to b: its chord turned through the angle the bulge gives.
        const double sweep = 4 * std::atan(bulge), r = a.distanceTo(b) / (2 * std::sin(sweep / 2));
        const double toCentre = std::atan2(b.y - a.y, b.x - a.x) + (std::numbers::pi / 2 - sweep / 2);
        const AcGePoint3d c(a.x + r * std::cos(toCentre), a.y + r * std::sin(toCentre), 0);
        const double start = std::atan2(a.y - c.y, a.x - c.x);
        const int steps = std::max(1, static_cast<int>(std::ceil(64 * std::fabs(sweep) / std::numbers::pi)));
        for (int k = 1; k < steps; ++k)
            path.emplace_back(c.x + std::fabs(r) * std::cos(start + sweep * k / steps),
                              c.y + std::fabs(r) * std::sin(start + sweep * k / steps), 0);
    }
    if (e.closed && !path.empty()) path.push_back(path.front());
    return path;
}

// The least distance from a point to a path.
double DistanceToPath(const AcGePoint3d& p, const std::vector<AcGePoint3d>& path) {
    double nearest = 1e300;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const AcGeVector3d edge = path[i + 1] - path[i];
        const double along = edge.length() > 0 ? std::clamp((p - path[i]).dotProduct(edge) / edge.lengthSqrd(), 0.0, 1.0) : 0;
        nearest = std::min(nearest, p.distanceTo(path[i] + along * edge));
    }
    if (path.size() == 1) nearest = p.distanceTo(path[0]);
    return nearest;
}

// The bars seen along their length that close round others: the hoops, spirals and stirrups (rings
// wider than a bar, closed polylines) on the bars' layer.
std::vector<std::vector<AcGePoint3d>> BarsAlong(const SheetBlock& view, double trueSize) {
    std::vector<std::vector<AcGePoint3d>> paths;
    for (const SheetEntity& e : view.entities) {
        const bool ring = e.kind == SheetEntity::Kind::Circle || e.Round();
        if (e.layer != "钢筋" || !(ring || (e.kind == SheetEntity::Kind::Polyline && e.closed))) continue;
        const bool filled = e.Round() && e.width >= 2 * e.Radius() - 1e-6;
        if (ring && (filled || e.Radius() * trueSize <= kThickestBarRadius)) continue;
        paths.push_back(PathOf(e));
    }
    return paths;
}

// A closed outline of the concrete: a circle, or a closed polygon (its arcs cut into chords).
struct Outline {
    bool round = false;
    AcGePoint3d centre;
    double radius = 0;
    std::vector<AcGePoint3d> corners;
};
std::vector<Outline> Outlines(const SheetBlock& view) {
    std::vector<Outline> outlines;
    for (const SheetEntity& e : view.entities) {
        if (e.layer != "结构") continue;
        if (e.kind == SheetEntity::Kind::Circle || e.Round()) {
            outlines.push_back({true, e.Centre(), e.Radius(), {}});
            continue;
        }
        if (e.kind != SheetEntity::Kind::Polyline || e.points.size() < 3) continue;
        if (!e.closed && e.points.front().distanceTo(e.points.back()) > 1e-6) continue;
        Outline o;
        o.corners = PathOf(e);
        outlines.push_back(o);
    }
    return outlines;
}

// Whether a circle of the radius about the point lies inside the outline.
bool Inside(const Outline& o, const AcGePoint3d& p, double radius) {
    if (o.round) return p.distanceTo(o.centre) + radius <= o.radius + 1e-6;
    bool in = false;
    const std::vector<AcGePoint3d>& c = o.corners;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            in = !in;
    return in && DistanceToPath(p, c) + 1e-6 >= radius;
}

std::string Figure(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// The thickest of the bars named (all the member's where none is), its nominal and outer diameter (cm).
struct BarSize {
    double diameter = 0, outer = 0;
};
BarSize Thickest(const std::map<std::string, MemberBar>& bars, const std::set<std::string>& named) {
    BarSize size;
    for (const auto& [number, bar] : bars)
        if ((named.empty() || named.count(number)) && bar.diameter / 10 > size.diameter)
            size = {bar.diameter / 10, GetRebarOuterDiameter(bar.diameter, bar.ribbed ? 1 : 0) / 10};
    return size;
}

// The least clear cover of a hoop or stirrup and the thinnest one's diameter (cm).
constexpr double kLeastCover = 1.5, kThinnestHoop = 0.8;

// The bars a view shows end-on, each of the size given: in the concrete, clear of each other and of
// the hoops round them; the hoops in their cover.
void CheckBarsEndOn(const SheetBlock& view, const BarSize& size, bool weldedCages, Findings& f) {
    const double trueSize = TrueSize(view);
    const std::vector<EndOn> endOn = BarsEndOn(view, trueSize);
    const std::vector<Outline> outlines = Outlines(view);
    const std::vector<std::vector<AcGePoint3d>> along = BarsAlong(view, trueSize);
    for (const EndOn& b : endOn) {
        const std::string at = "(" + Figure(b.at.x) + ", " + Figure(b.at.y) + ")";
        if (!outlines.empty() && std::none_of(outlines.begin(), outlines.end(), [&](const Outline& o) {
                return Inside(o, b.at, size.outer / 2 / trueSize);
            }))
            f.Add("concrete", view.name + ": a bar at " + at + " outside the outline");
        if (std::any_of(along.begin(), along.end(), [&](const std::vector<AcGePoint3d>& path) {
                return DistanceToPath(b.at, path) * trueSize < size.outer / 2 - 0.1;
            }))
            f.Add("room", view.name + ": a bar at " + at + " cuts a hoop or stirrup");
    }
    // The hoops' cover, to the outline holding each.
    for (const std::vector<AcGePoint3d>& path : along) {
        if (path.empty()) continue;
        double nearest = 1e300;
        bool held = false;
        for (const Outline& o : outlines) {
            if (!Inside(o, path.front(), 0)) continue;
            held = true;
            for (const AcGePoint3d& p : path)
                nearest = std::min(nearest, o.round ? o.radius - p.distanceTo(o.centre) : DistanceToPath(p, o.corners));
        }
        if (held && nearest * trueSize < kLeastCover + kThinnestHoop / 2 - 0.05)
            f.Add("cover", view.name + ": a hoop or stirrup through (" + Figure(path.front().x) + ", " + Figure(path.front().y) +
                               ") " + Figure(nearest * trueSize) + " from the face");
    }
    for (std::size_t i = 0; i < endOn.size(); ++i)
        for (std::size_t j = i + 1; j < endOn.size(); ++j) {
            const AcGePoint3d a = endOn[i].at, b = endOn[j].at;
            if (weldedCages && std::fabs(a.x - b.x) < 1e-6) continue;
            const double clear = a.distanceTo(b) * trueSize - size.outer;
            if (clear < size.diameter - 1e-6)
                f.Add("room", view.name + ": bars at (" + Figure(a.x) + ", " + Figure(a.y) + ") and (" + Figure(b.x) +
                                  ", " + Figure(b.y) + ") " + Figure(clear) + " clear");
        }
}

void CheckSheet(const std::string& sheet, const std::vector<SheetBlock>& blocks, Findings& f) {
    const std::map<std::string, MemberBar> bars = MemberBars(blocks, f);
    std::string held;
    for (const auto& [number, bar] : bars) held += (held.empty() ? "" : ",") + number;
    for (const SheetBlock& view : blocks) {
        if (!IsView(view)) continue;
        std::set<std::string> marked;
        for (const std::string& mark : Marks(view)) {
            if (!bars.count(mark))
                f.Add("marks", view.name + " marks " + mark + ", a bar the member does not have (its bars: " + held + ")");
            else
                marked.insert(mark);
        }
        CheckBarsEndOn(view, Thickest(bars, marked), kWeldedCages.count(sheet) > 0, f);
    }
}

// ---- the runs ---------------------------------------------------------------------------------------

int RunCommand(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ChangeSql(const char* name) {
    for (const Change& c : kChanges)
        if (std::string(c.name) == name) return c.sql;
    ADD_FAILURE() << "no change " << name;
    return "";
}

// The example script with the member chosen in its list ("1098:select=\"…\"") replaced.
std::string ScriptFor(const Case& c) {
    std::string script = FileBytes(std::string(TRAVENNA_SOURCE_DIR) + "/examples/" + c.sheet + ".scr");
    const std::string choice = "1098:select=\"";
    const std::size_t at = script.find(choice);
    if (at != std::string::npos && *c.member) {
        const std::size_t end = script.find('"', at + choice.size());
        script.replace(at + choice.size(), end - at - choice.size(), text::toUtf8(c.member));
    }
    return script;
}

class EveryMemberSheet : public ::testing::TestWithParam<Case> {
protected:
    TestFolder folder_;
};

TEST_P(EveryMemberSheet, DrawsItsMembersBarsOrSaysWhyNot) {
    const Case& c = GetParam();
    const std::string project = folder_.path("project.kvt"), drawing = folder_.path("sheet.dxf");
    std::string error;
    ASSERT_TRUE(dao::makeProjectFromText(FileBytes(dao::schemaPath()),
                                         FileBytes(std::string(TRAVENNA_SOURCE_DIR) + "/examples/demo-project.sql") +
                                             "\n" + text::toUtf8(ChangeSql(c.change)),
                                         project, error))
        << error;
    std::ofstream(folder_.path("run.scr")) << ScriptFor(c);
    const int status = RunCommand("cd " + folder_.path() + " && " + TRAVENNA_EXE + " --home home --project " + project +
                                  " --script run.scr --save " + drawing + " > said.txt 2>&1");
    const std::string said = FileBytes(folder_.path("said.txt"));
    if (c.outcome == Outcome::Refused) {
        ASSERT_EQ(status, 3) << said;
        const std::size_t refused = said.find("travenna: refused: ");
        ASSERT_NE(refused, std::string::npos) << said;
        const std::string refusal = said.substr(refused, said.find('\n', refused) - refused);
        EXPECT_NE(refusal.find(text::toUtf8("数据错误")), std::string::npos) << refusal;
        // What the refusal names stands in it, or in what the command said beside it (another
        // member's row refusing the chosen member's sheet).
        for (const char* named : c.said) EXPECT_NE(said.find(text::toUtf8(named)), std::string::npos) << refusal << "\n" << said;
        return;
    }
    ASSERT_EQ(status, 0) << said;
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDxfFile(drawing), Acad::eOk) << db.lastError();
    const std::vector<SheetBlock> blocks = ReadSheetBlocks(db);
    std::string notes;
    for (const SheetBlock& p : blocks)
        if (p.name.find("Note") != std::string::npos)
            for (const SheetEntity& e : p.entities) notes += e.text;
    for (const char* named : c.said)
        EXPECT_TRUE(said.find(text::toUtf8(named)) != std::string::npos || notes.find(named) != std::string::npos)
            << text::toUtf8(named) << "\n" << said;

    Findings f;
    CheckSheet(c.sheet, blocks, f);
    for (const char* check : {"marks", "concrete", "cover", "room"}) {
        SCOPED_TRACE(check);
        std::string found;
        for (const std::string& s : f.byCheck[check]) found += "\n  " + text::toUtf8(s);
        EXPECT_TRUE(found.empty()) << found;
    }
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string member;
    for (const char* p = info.param.member; *p && std::isdigit(static_cast<unsigned char>(*p)); ++p) member += *p;
    return std::string(info.param.change) + "_" + info.param.sheet + "_" + (member.empty() ? "all" : member);
}

INSTANTIATE_TEST_SUITE_P(Members, EveryMemberSheet, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
