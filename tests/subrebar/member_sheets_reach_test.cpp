// The wall, rib, pile-cap, tie-beam, footing and approach-slab sheets of every member the demo project
// holds and of the changes a designer makes to it: each sheet draws its bars reaching the member
// (the rows from within their spacing of one face to within it of the other, none out of the
// concrete), or draws and says, on the sheet and at the command line, each size its rebar row gives
// otherwise than the member's own table (naming both tables and the columns by their meaning), or
// refuses, naming the table, the columns and the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/approach_slab_rebar.h"
#include "subrebar/back_wall_rebar.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_cap_rebar.h"
#include "subrebar/rib_abutment_rebar.h"
#include "subrebar/stepped_footing_rebar.h"
#include "subrebar/tie_beam_rebar.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// Where a view lays its rows: the two faces they run between and their levels, each level a row
// of bars (or, for the rib, a stirrup), and whether every bar of the view stands inside the member.
struct Rows {
    double low = 0, high = 0;
    std::vector<double> levels;
    bool inside = true;
};

bool Within(double v, double low, double high) { return v > low - 1e-6 && v < high + 1e-6; }

// The dots of a section view: closed round polylines on the bars' layer, by their centres.
std::vector<AcGePoint3d> Dots(const std::vector<Seen>& seen) {
    std::vector<AcGePoint3d> dots;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == "钢筋" && s.closed && s.points.size() == 3)
            dots.push_back(s.points[0] + (s.points[1] - s.points[0]) / 2);
    return dots;
}

std::vector<double> Levels(std::vector<double> ys) {
    for (double& y : ys) y = std::round(y * 100) / 100;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

// The outline of a view: the last polyline on the structure layer of that many vertices (at least
// that many where `atLeast`) and that closure; empty where there is none.
std::vector<AcGePoint3d> Outline(const std::vector<Seen>& seen, std::size_t points, bool closed, bool atLeast = false) {
    std::vector<AcGePoint3d> outline;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == "结构" && s.closed == closed &&
            (atLeast ? s.points.size() >= points : s.points.size() == points))
            outline = s.points;
    return outline;
}

// A section whose outline is one closed rectangle (the ear wall's front section, the tie beam's):
// its rows of dots between its bottom and its top.
Rows RectangleSection(const std::vector<Seen>& seen) {
    const std::vector<AcGePoint3d> outline = Outline(seen, 4, true);
    if (outline.empty()) return {0, 0, {}, false};
    Rows r{1e300, -1e300, {}, true};
    double left = 1e300, right = -1e300;
    for (const AcGePoint3d& p : outline) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        r.low = std::min(r.low, p.y), r.high = std::max(r.high, p.y);
    }
    std::vector<double> ys;
    for (const AcGePoint3d& d : Dots(seen)) {
        r.inside = r.inside && Within(d.x, left, right) && Within(d.y, r.low, r.high);
        ys.push_back(d.y);
    }
    r.levels = Levels(ys);
    return r;
}

// The back wall's side section: the outline runs from the cap's top left of the wall (its first two
// vertices) up its front face to the top (the third) and across the wall (the fourth); the rows are
// the dots between the two faces.
Rows BackWallSection(const std::vector<Seen>& seen) {
    const std::vector<AcGePoint3d> outline = Outline(seen, 9, false, true);
    if (outline.empty()) return {0, 0, {}, false};
    Rows r{outline[1].y, outline[2].y, {}, true};
    std::vector<double> ys;
    for (const AcGePoint3d& d : Dots(seen))
        if (Within(d.x, outline[2].x, outline[3].x)) {
            r.inside = r.inside && d.y < r.high;
            ys.push_back(d.y);
        }
    r.levels = Levels(ys);
    return r;
}

// The rib's side view: its twelve-point outline stands the plate's back face from its third vertex
// to its fourth; the stirrups are the horizontal bars, which must reach past both of the plate's
// ends into the foundation and the cap.
Rows RibSide(const std::vector<Seen>& seen) {
    std::vector<AcGePoint3d> outline = Outline(seen, 12, false);
    if (outline.empty()) outline = Outline(seen, 12, true);
    if (outline.empty()) return {0, 0, {}, false};
    Rows r{outline[2].y, outline[3].y, {}, true};
    std::vector<double> ys;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == "钢筋" && s.points.size() == 2 &&
            std::fabs(s.points[0].y - s.points[1].y) < 1e-9)
            ys.push_back(s.points[0].y);
    r.levels = Levels(ys);
    return r;
}

enum class Outcome { Drawn, Noted, Refused };

struct Sheet {
    const char* name;
    const char* suffix;  // the member list's "号桥台"; none: the sheet draws every member
    std::function<void()> draw;
    const char* view;    // the view the rows are read in, "%d" the member ("" none)
    std::function<Rows(const std::vector<Seen>&)> rows;
    bool reachPastFaces = false;  // the rows reach past both faces (the rib's stirrups)
};

const Sheet kEarWall{"EQGJ", "号桥台", [] { DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "LM_%d",
                     RectangleSection};
const Sheet kBackWall{"BQGJ", "号桥台", [] { DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "CM_%d",
                      BackWallSection};
const Sheet kRib{"LeBan", nullptr, [] { LeBan(); }, "CM", RibSide, true};
const Sheet kPileCap{"CT1GJ", "号承台", [] { DrawPileCapRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "", nullptr};
const Sheet kTieBeam{"XLGJ", "号墩台", [] { DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "CM_%d",
                     RectangleSection};
const Sheet kFooting{"KDJC1GJ", "号墩台", [] { DrawSteppedFootingRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "",
                     nullptr};
const Sheet kSlab{"DBGJ", "号搭板", [] { DrawApproachSlabRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "", nullptr};

struct SheetCase {
    const char* what;
    const Sheet* sheet;
    int member;
    std::string change;  // SQL on the demo project
    Outcome outcome;
    double spacing;                  // drawn: the widest row spacing the row gives
    std::vector<const char*> said;   // noted: what the note says; refused: what the message names
};

const char* const kCap = "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET ";
const char* const kEar = "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET ";
const char* const kBack = "UPDATE [肋板式桥台背墙钢筋布置信息表] SET ";
// Abutment 5's walls 1 m taller in every table alike.
const std::string kTaller = std::string(kCap) + "[a7]=350, [a15]=290 WHERE [PierAbutmentNum]=5;\n" + kEar +
                            "[Hf]=350, [H1]=290 WHERE [N]=5;\n" + kBack + "[H]=290 WHERE [N]=5;\n";

const std::vector<SheetCase>& Cases() {
    static const std::vector<SheetCase> cases = {
        // The demo's own members: drawn, nothing said.
        {"the demo's ear wall 0", &kEarWall, 0, "", Outcome::Drawn, 40, {}},
        {"the demo's ear wall 5", &kEarWall, 5, "", Outcome::Drawn, 40, {}},
        {"the demo's back wall 0", &kBackWall, 0, "", Outcome::Drawn, 20, {}},
        {"the demo's back wall 5", &kBackWall, 5, "", Outcome::Drawn, 20, {}},
        {"the demo's rib plates", &kRib, 0, "", Outcome::Drawn, 15, {}},
        {"the demo's pile cap 0", &kPileCap, 0, "", Outcome::Drawn, 0, {}},
        {"the demo's pile cap 5", &kPileCap, 5, "", Outcome::Drawn, 0, {}},
        {"the demo's tie beam 1", &kTieBeam, 1, "", Outcome::Drawn, 28, {}},
        {"the demo's tie beam 4", &kTieBeam, 4, "", Outcome::Drawn, 28, {}},
        {"the demo's footing 2", &kFooting, 2, "", Outcome::Drawn, 0, {}},
        {"the demo's approach slab 1", &kSlab, 1, "", Outcome::Drawn, 0, {}},
        {"the demo's approach slab 2", &kSlab, 2, "", Outcome::Drawn, 0, {}},

        // Walls 1 m taller with the rows of the lower ones: a band without horizontal bars, which the
        // site can build: drawn, the gap said (the rows reach within it).
        {"walls 1 m taller: the ear wall's rows stop 140 above its bottom bar", &kEarWall, 5, kTaller, Outcome::Noted, 140,
         {"5号桥台：耳墙水平钢筋按肋板式桥台耳墙钢筋布置信息表", "m1（第一区间隔数）12", "r1（第一区间距）15",
          "最低一层在墙顶以下265", "墙顶以下405）140，大于r3（第二区末层至底部钢筋）40及各区间距，其间没有水平钢筋"}},
        {"walls 1 m taller: the back wall's rows stop 115 above the cap", &kBackWall, 5, kTaller, Outcome::Noted, 115,
         {"5号桥台：背墙水平钢筋按肋板式桥台背墙钢筋布置信息表", "m1（第一区间隔数）7", "r1（第一区间距）20",
          "H（背墙高）290）115，大于其间距20，其间没有水平钢筋"}},
        // Rows below the cap's top stand out of the wall.
        {"the back wall's eight rows run 20 below the cap's top", &kBackWall, 0, std::string(kBack) + "[m1]=8 WHERE [N]=0;\n",
         Outcome::Refused, 0,
         {"肋板式桥台背墙钢筋布置信息表", "m1（第一区间隔数）8", "最低一层在墙顶以下180", "低于帽梁顶（H（背墙高）160）", "请将m1改为7或以下。"}},
        {"... and seven of them, as advised, reach the cap's top", &kBackWall, 0, std::string(kBack) + "[m1]=7 WHERE [N]=0;\n",
         Outcome::Drawn, 20, {}},
        // ... and with rows to fill them.
        {"walls 1 m taller, the ear wall's rows reaching the bottom bar", &kEarWall, 5,
         kTaller + kEar + "[m1]=18, [r3]=50 WHERE [N]=5;\n", Outcome::Drawn, 50, {}},
        {"walls 1 m taller, the back wall's rows reaching the cap", &kBackWall, 5,
         kTaller + kBack + "[m1]=13, [m2]=1 WHERE [N]=5;\n", Outcome::Drawn, 20, {}},
        // An ear wall's hoops short of the fixed end or past it, its lower rows past the cap's front.
        {"the cap row's ear wall 100 longer: its hoops stop 100 short", &kEarWall, 0,
         std::string(kCap) + "[a5]=350 WHERE [PierAbutmentNum]=0;\n", Outcome::Noted, 40,
         {"肋板式桥台耳墙钢筋布置信息表", "q2（第二区箍筋间隔数）8", "s2（第二区箍筋间距）20", "末根距自由端295", "）100，大于箍筋间距，其间没有箍筋"}},
        {"the ear wall's zone 2 with four hoops fewer: they stop 80 short", &kEarWall, 0, std::string(kEar) + "[q2]=4 WHERE [N]=0;\n",
         Outcome::Noted, 40, {"q2（第二区箍筋间隔数）4", "末根距自由端215", "距自由端295）80，大于箍筋间距，其间没有箍筋"}},
        {"zone 2's hoops 60 apart run past the fixed end", &kEarWall, 0, std::string(kEar) + "[s2]=60;\n",
         Outcome::Refused, 0, {"s2（第二区箍筋间距）60", "末根距自由端615", "伸出耳墙", "请将q2改为2或以下，或将s2改为20或以下"}},
        {"the lower rows 130 into a cap 120 in front of the back wall", &kEarWall, 0, std::string(kEar) + "[la]=130;\n",
         Outcome::Refused, 0, {"la（锚固长度）130", "a2（帽梁宽）170", "a14（背墙厚）50", "只容115", "请将la减小到115或以下"}},
        // A size given otherwise in one table: drawn, both tables said.
        {"the ear wall 60 thick in the cap row", &kEarWall, 0, std::string(kCap) + "[a6]=60 WHERE [PierAbutmentNum]=0;\n",
         Outcome::Noted, 40, {"肋板式桥台耳墙钢筋布置信息表", "t（耳墙厚）为50", "帽梁表a6（耳墙厚）为60"}},
        {"the back wall 150 high in its rebar row", &kBackWall, 0, std::string(kBack) + "[H]=150 WHERE [N]=0;\n",
         Outcome::Noted, 20, {"肋板式桥台背墙钢筋布置信息表的H（背墙高）为150", "桩柱式、肋板式桥台帽梁信息表的a15（背墙高）为160"}},
        {"the corbel dropping 15 in the back wall's row", &kBackWall, 0, std::string(kBack) + "[bs]=15 WHERE [N]=0;\n",
         Outcome::Noted, 20, {"bs（牛腿斜底高）为15", "a18（牛腿外侧高及斜底高）为30"}},
        {"the back wall's bars through the cap's underside", &kBackWall, 0, std::string(kBack) + "[la]=120 WHERE [N]=0;\n",
         Outcome::Refused, 0, {"肋板式桥台背墙钢筋布置信息表", "la（锚固长度）120", "a3（帽梁高）为120", "请将la减小到115或以下。"}},
        {"... and 115 into it, as advised", &kBackWall, 0, std::string(kBack) + "[la]=115 WHERE [N]=0;\n", Outcome::Drawn, 20, {}},
        {"the back wall's rows through the ear walls", &kBackWall, 0, std::string(kBack) + "[lh]=50 WHERE [N]=0;\n",
         Outcome::Refused, 0, {"lh（伸入耳墙长）50", "a6（耳墙厚）为50", "只容45", "请将lh减小到45或以下。"}},
        {"... and 45 into them, as advised", &kBackWall, 0, std::string(kBack) + "[lh]=45 WHERE [N]=0;\n", Outcome::Drawn, 20, {}},

        // Rib plates: the body 597.5 high in one table (the plates drawn at it), in both, a plate 700 high with the stirrups of
        // a 492.5 one, plates wider than their bars, a longer top in the body table.
        // The plates stand as high as their ribs (the body's H on a level cap), whatever the rows say.
        {"abutment 5's body 597.5 in its body table only", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [H]=597.5 WHERE [PierAbutmentNum]=5;\n", Outcome::Noted, 15,
         {"5号桥台：肋板式台身钢筋布置信息表各肋板的高度H为492.5、492.5，按布置计算为肋板高597.5，本图按后者绘制"}},
        {"abutment 5's body 597.5 in both tables: its side bars 29.4 from the front bar at the foot", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [H]=597.5 WHERE [PierAbutmentNum]=5;\n"
         "UPDATE [肋板式台身钢筋布置信息表] SET [高度H]=597.5 WHERE [墩台号]=5;\n",
         Outcome::Noted, 15, {"侧面N2根数n5 6", "N2间距D5 20", "29.4"}},
        {"abutment 5's plates 700 high with 32 stirrup spaces", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [H]=700 WHERE [PierAbutmentNum]=5;\n"
         "UPDATE [肋板式台身钢筋布置信息表] SET [高度H]=700 WHERE [墩台号]=5;\n",
         Outcome::Refused, 0, {"5号桥台第1块肋板", "肋板式台身钢筋布置信息表", "箍筋间隔数n2 32", "高度H 700", "两端各余110", "请增大箍筋间隔数n2"}},
        {"abutment 0's plates 120 wide with three bar spaces of 20", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [w]=120 WHERE [PierAbutmentNum]=0;\n"
         "UPDATE [肋板式台身钢筋布置信息表] SET [宽度T]=120 WHERE [墩台号]=0;\n",
         Outcome::Noted, 15, {"0号桥台第1块肋板：N1钢筋按肋板式台身钢筋布置信息表的横向间隔数n1 3×横向间距D1 20排于宽度T 120，两侧各余30，大于其间距20，外侧没有钢筋"}},
        // Abutment 0 on three ribs in both tables, its rebar table still a row for each of two plates.
        {"abutment 0 on three ribs with the rows of two", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [n]=3, [S]=450 WHERE [PierAbutmentNum]=0;\n"
         "UPDATE [肋板式台身钢筋布置信息表] SET [肋板数]=3 WHERE [墩台号]=0;\n",
         Outcome::Noted, 15,
         {"0号桥台：肋板式台身钢筋布置信息表有该桥台的2行（每块肋板一行），其肋板数为3，肋板式台身信息表的n（肋板数）为3",
          "按2块肋板绘制", "请为每块肋板各列一行"}},
        {"abutment 0's plates 110 long at the top in the body table only", &kRib, 0,
         "UPDATE [肋板式台身信息表] SET [B]=110 WHERE [PierAbutmentNum]=0;\n", Outcome::Noted, 15,
         {"0号桥台：肋板式台身钢筋布置信息表的顶厚L1为100", "B（肋板顶部顺桥向长）为110"}},

        // The pile cap and its piles given otherwise in the member tables.
        {"the pile cap 180 thick in its member table", &kPileCap, 0,
         "UPDATE [①类承台信息表] SET [H]=180 WHERE [PierAbutmentNum]=0;\n", Outcome::Noted, 0,
         {"一类承台钢筋布置信息表的CapThickness（承台厚）为150", "①类承台信息表的H（承台高）为180"}},
        {"the piles under the cap 120 across in the pile table", &kPileCap, 5,
         "UPDATE [单排桩基础信息表] SET [PileDiameter]=120 WHERE [PierAbutmentNum]=5;\n", Outcome::Noted, 0,
         {"PileDiameter（桩径）为150", "单排桩基础信息表的PileDiameter（桩径）为120"}},

        // Tie beams: taller in one table, in both with the bars of the lower one, bars past the pile,
        // the columns further apart in their table.
        {"the tie beam 140 high in its member table", &kTieBeam, 1, "UPDATE [系梁信息表] SET [Hb]=140 WHERE [PierAbutmentNum]=1;\n",
         Outcome::Noted, 28, {"桥墩系梁钢筋布置信息表的H（系梁高）为120", "系梁信息表的Hb（系梁高）为140"}},
        {"the tie beam 180 high in both tables with the rows of a 120 one", &kTieBeam, 1,
         "UPDATE [系梁信息表] SET [Hb]=180 WHERE [PierAbutmentNum]=1;\n"
         "UPDATE [桥墩系梁钢筋布置信息表] SET [H]=180 WHERE [N]=1;\n",
         Outcome::Noted, 38, {"桥墩系梁钢筋布置信息表", "ky（竖向间隔数）4", "ay（竖向间距）26", "H（系梁高）180", "两侧各余38，大于其间距26，外侧没有钢筋"}},
        {"a one-column pier's tie beam", &kTieBeam, 1, "UPDATE [桥墩系梁钢筋布置信息表] SET [nc]=1 WHERE [N]=1;\n",
         Outcome::Refused, 0, {"桥墩系梁钢筋布置信息表", "nc（立柱数）1", "须连接两根及以上立柱", "请将nc改为该墩的立柱数"}},
        {"the tie beam's outer bars 2 from its faces: the stirrup 0.1 clear", &kTieBeam, 1,
         "UPDATE [桥墩系梁钢筋布置信息表] SET [ax]=32 WHERE [N]=1;\n", Outcome::Refused, 0,
         {"kx（横向间隔数）3×ax（横向间距）32排于B（系梁宽）100，两侧各余2", "N2箍筋绕于其外，其外缘距表面仅", "小于保护层1.5",
          "请减小ax（横向间距）或kx（横向间隔数）"}},
        {"the tie beam's bars 150 into a pile 150 across", &kTieBeam, 1, "UPDATE [桥墩系梁钢筋布置信息表] SET [La]=150 WHERE [N]=1;\n",
         Outcome::Refused, 0, {"La（伸入桩内长）150", "桩径Dp 150"}},
        {"the columns 650 apart in their table", &kTieBeam, 2,
         "UPDATE [圆形截面柱式墩身信息表] SET [S]=650 WHERE [PierAbutmentNum]=2;\n", Outcome::Noted, 28,
         {"S（立柱间距）为600", "圆形截面柱式墩身信息表的S（立柱间距）为650"}},

        // Bars laid closer than a bar can stand beside its neighbour, clear: refused naming the field
        // that lays them, the spacing and the least one that draws.
        {"the tie beam's main bars 0.28 apart across", &kTieBeam, 1, "UPDATE [桥墩系梁钢筋布置信息表] SET [ax]=0.28 WHERE [N]=1;\n",
         Outcome::Refused, 0, {"桥墩系梁钢筋布置信息表]的ax（横向间距）为0.28", "所能排的最小间距", "请修改ax"}},
        {"the tie beam's main bars 0.26 apart up", &kTieBeam, 1, "UPDATE [桥墩系梁钢筋布置信息表] SET [ay]=0.26 WHERE [N]=1;\n",
         Outcome::Refused, 0, {"桥墩系梁钢筋布置信息表]的ay（竖向间距）为0.26", "所能排的最小间距", "请修改ay"}},
        {"footing 2's upper step 150 long: no tie N8, drawn with N8 scheduled at count 0", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [UpperStepLength]=150 WHERE [PierAbutmentNumber]=2;\n", Outcome::Drawn, 0, {}},
        {"footing 2's bars 0.2 apart along its length", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [LengthSpacing]=0.2 WHERE [PierAbutmentNumber]=2;\n", Outcome::Refused, 0,
         {"LengthSpacing（sL）为0.2", "所能排的最小间距"}},
        {"footing 2's projection 0.5 long: its bar half a centimetre from the next", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [LengthProjection]=0.5 WHERE [PierAbutmentNumber]=2;\n", Outcome::Refused, 0,
         {"LengthProjection（长向襟边）为0.5", "按ProjectionSpacing排后余0.5", "请修改LengthProjection或ProjectionSpacing"}},
        {"footing 2's lower side bars 7.5 apart: the last 2.5 over the bottom bar", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [LowerSideSpacing]=7.5 WHERE [PierAbutmentNumber]=2;\n", Outcome::Refused, 0,
         {"LowerStepHeight（下层台阶高）为80", "按LowerSideSpacing排后余2.5"}},
        {"footing 2's N1 of 40: the corner bars 5 apart", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [BarDiameter1]=40 WHERE [PierAbutmentNumber]=2;\n", Outcome::Refused, 0,
         {"BarDiameter1为40", "台阶角部钢筋中心相距5", "请减小BarDiameter1"}},
        {"approach slab 1 of a start 12 wide", &kSlab, 1, "UPDATE [桥头搭板钢筋布置信息表] SET [StartWidth]=12 WHERE rowid=1;\n",
         Outcome::Refused, 0, {"LongitudinalSpaces（纵向钢筋间隔数）为", "其钢筋间距为", "所能排的最小间距", "请减少LongitudinalSpaces"}},
        {"approach slab 1 of an end 12 wide", &kSlab, 1, "UPDATE [桥头搭板钢筋布置信息表] SET [EndWidth]=12 WHERE rowid=1;\n",
         Outcome::Refused, 0, {"LongitudinalSpaces（纵向钢筋间隔数）为", "所能排的最小间距"}},
        {"approach slab 1 of 400 transverse spaces", &kSlab, 1,
         "UPDATE [桥头搭板钢筋布置信息表] SET [TransverseSpaces]=400 WHERE rowid=1;\n", Outcome::Refused, 0,
         {"TransverseSpaces（横向钢筋间隔数）为400", "所能排的最小间距", "请减少TransverseSpaces"}},
        {"approach slab 1 15 thick: its two meshes through each other", &kSlab, 1,
         "UPDATE [桥头搭板钢筋布置信息表] SET [SlabThickness]=15 WHERE rowid=1;\n", Outcome::Refused, 0,
         {"SlabThickness（搭板厚）为15", "上下两层钢筋网的横向钢筋之间净距仅", "须不小于", "请修改SlabThickness"}},
        {"the pile cap's bars 0.15 apart across", &kPileCap, 0, "UPDATE [一类承台钢筋布置信息表] SET [SpacingAcrossWidth]=0.15 WHERE [CapNumber]=0;\n",
         Outcome::Refused, 0, {"SpacingAcrossWidth（s2，N1、N3间距）为0.15", "所能排的最小间距"}},
        {"the pile cap's bars 7.5 apart across, 3.75 from the end bars", &kPileCap, 0,
         "UPDATE [一类承台钢筋布置信息表] SET [SpacingAcrossWidth]=7.5 WHERE [CapNumber]=0;\n", Outcome::Refused, 0,
         {"SpacingAcrossWidth（s2，N1、N3间距）为7.5", "其钢筋间距为3.75", "所能排的最小间距"}},
        {"the pile cap's side layers 0.2 apart", &kPileCap, 0, "UPDATE [一类承台钢筋布置信息表] SET [SideBarSpacing]=0.2 WHERE [CapNumber]=0;\n",
         Outcome::Refused, 0, {"SideBarSpacing（s3，侧面钢筋层距）为0.2", "所能排的最小间距"}},
        {"the pile cap's bottom layer on its bottom face", &kPileCap, 0,
         "UPDATE [一类承台钢筋布置信息表] SET [BottomLayerHeight]=0 WHERE [CapNumber]=0;\n", Outcome::Refused, 0,
         {"BottomLayerHeight（a，N2中心距承台底）为0，须不小于保护层5"}},
        // A cap too thin for a side layer: drawn, its side bars detailed and scheduled at count 0.
        {"the pile cap's side layers 200 apart: none", &kPileCap, 0,
         "UPDATE [一类承台钢筋布置信息表] SET [SideBarSpacing]=200 WHERE [CapNumber]=0;\n", Outcome::Drawn, 0, {}},
        {"footing 2 without a projection along its length", &kFooting, 2,
         "UPDATE [台阶状扩大基础钢筋布置信息表] SET [LengthProjection]=0 WHERE [PierAbutmentNumber]=2;\n", Outcome::Refused, 0,
         {"LengthProjection（长向襟边）为0", "排不下N1钢筋"}},
        {"abutment 0's plates without side bars", &kRib, 0, "UPDATE [肋板式台身钢筋布置信息表] SET [侧面N2根数n5]=0 WHERE [墩台号]=0;\n",
         Outcome::Refused, 0, {"肋板式台身钢筋布置信息表]的侧面N2根数n5为0，须不小于1"}},

        // A footing row in the member table: two steps of one height, where the rebar row's are 100
        // and 80 high.
        {"footing 2 in its member table", &kFooting, 2,
         "INSERT INTO [台阶状扩大基础信息表] VALUES (2, 1, 2, 1000.0, 400.0, 100.0, 50.0, 50.0, 0.0, 90.0);\n",
         Outcome::Noted, 0, {"LowerStepHeight（下层台阶高）为80", "台阶状扩大基础信息表的t（台阶高）为100"}},
    };
    return cases;
}

class MemberSheetsReachTest : public MemberRebarTest {};

TEST_F(MemberSheetsReachTest, EachSheetDrawsItsBarsReachingTheMemberSaysWhatTheTablesGiveApartOrRefuses) {
    for (const SheetCase& k : Cases()) {
        SCOPED_TRACE(k.what);
        OpenDemo(k.change);
        ClearTranscript();
        const std::size_t boxes = MessageBoxes().size(), entities = ModelSpace().size();
        if (k.sheet->suffix) Answers("@dialog 1098:select=\"" + std::to_string(k.member) + k.sheet->suffix + "\" OK\n");
        k.sheet->draw();

        if (k.outcome == Outcome::Refused) {
            ASSERT_EQ(MessageBoxes().size(), boxes + 1);
            const std::string message = MessageBoxes().back();
            EXPECT_EQ(message.rfind("数据错误：", 0), 0u) << message;
            for (const char* part : k.said) EXPECT_NE(message.find(part), std::string::npos) << part << "\n" << message;
            EXPECT_EQ(ModelSpace().size(), entities);  // the drawing as it was
            continue;
        }
        ASSERT_EQ(MessageBoxes().size(), boxes) << testing::PrintToString(MessageBoxes());
        EXPECT_TRUE(Framed());
        // What the sheet says of the tables it draws from stands in its notes and at the command line.
        std::string notes = BlockText("Corvane_Note");
        if (notes.empty()) notes = BlockText("Note");
        if (k.outcome == Outcome::Drawn) {
            EXPECT_EQ(notes.find("本图按前者绘制"), std::string::npos) << notes;
            EXPECT_FALSE(Printed("本图按前者绘制"));
        }
        // The notes name each field by its meaning (a column's English name left at the command line).
        for (const char* part : k.said) {
            EXPECT_NE(notes.find(SheetRemark(part)), std::string::npos) << part << "\n" << notes;
            EXPECT_TRUE(Printed(part)) << part;
        }

        // The rows reach the member: from within the widest spacing of one face to within it of the
        // other (the rib's stirrups past both ends of the plate), every bar inside the concrete.
        if (!*k.sheet->view) continue;
        std::string view = k.sheet->view;
        if (const std::size_t at = view.find("%d"); at != std::string::npos) view.replace(at, 2, std::to_string(k.member));
        const Rows rows = k.sheet->rows(BlockDrawn(view.c_str()));
        ASSERT_FALSE(rows.levels.empty()) << view;
        EXPECT_TRUE(rows.inside) << view;
        const double spacing = k.spacing + 1e-6;
        if (k.sheet->reachPastFaces) {
            EXPECT_LT(rows.levels.front(), rows.low);
            EXPECT_GT(rows.levels.back(), rows.high);
        } else {
            EXPECT_GE(rows.levels.front(), rows.low - 1e-6);
            EXPECT_LE(rows.levels.back(), rows.high + 1e-6);
            EXPECT_LE(rows.levels.front() - rows.low, spacing) << "the lowest row " << rows.levels.front() - rows.low << " above its face";
            EXPECT_LE(rows.high - rows.levels.back(), spacing) << "the highest row " << rows.high - rows.levels.back() << " under its face";
        }
        for (std::size_t i = 1; i < rows.levels.size(); ++i)
            EXPECT_LE(rows.levels[i] - rows.levels[i - 1], spacing) << "rows at " << rows.levels[i - 1] << " and " << rows.levels[i];
    }
}

}  // namespace
