// One rule for a welded cage's bars, on the multi-column cap beam's cages (the other caps lay theirs
// through the same rule): two runs in one layer, a peak on a run, legs lying on each other, a bar
// through another, a bar folding back between columns or reaching out of the cage are refused naming
// the text, the bar and the layer or bends, with every change that clears the cages, and those
// changes applied draw; where bars only meet (touching, one ending on another's side, tails side by
// side on the bottom main bar's chamfer run) the cage view says so, naming them.
#include "caprebar/cage_fit.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "caprebar/cap_beam_layout.h"
#include "platform/text/encoding.h"

namespace {

// The demo's pier cap: 1150 × 180 × 150, chamfers 100 × 50, two columns 120 wide at 600 (a 275);
// cages ABBA of ribbed 28, A with two bent 25 bars over both columns (the one bent further out over
// the other at the top, under it at the bottom) and short bars under them.
CapBeamRebarRecord CagedCap() {
    CapBeamRebarRecord r;
    r.Name = "1号墩帽梁";
    r.L = 1150, r.W = 180, r.H = 150;
    r.ChamferLength = 100, r.ChamferHeight = 50;
    r.BlockThickness = 30, r.BlockHeight = 20, r.BlockLeft = r.BlockRight = 25;
    r.ColumnSpacing = 600, r.ColumnAlong = 120, r.ColumnAcross = 120, r.FirstColumn = 275, r.Skew = 90;
    r.TopCover = r.BottomCover = r.SideCover = 5;
    r.LowestSideBar = 20, r.SideBarPitch = 35;
    r.TopMainDiameter = r.BottomMainDiameter = 28;
    r.SideBarDiameter = r.StirrupDiameter = 12;
    r.SpanPitch = 20, r.CantileverPitch = 15, r.DensePitch = 10, r.ColumnTopPitch = 10;
    r.ColumnCount = 2, r.SideBars = 4, r.Legs = 4, r.EdgeOuterDense = 3, r.EdgeInnerDense = 3, r.InnerDense = 3;
    r.ColumnShape = "圆形";
    r.Cages = "ABBA";
    r.SideBarGrade = "Ⅰ级", r.StirrupGrade = "Ⅱ级", r.TopBarGrade = "Ⅰ级", r.TopStirrupGrade = "Ⅰ级";
    r.BentA = "25@-60,60,-60,60/3,2\r\n25@-90,90,-90,90/2,3";
    r.BentB = "25@-75,75,-75,75/2,2";
    r.ShortA = "25@-30/4,3|25@30/4,3\r\n25@-30/4,3|25@30/4,3";
    return r;
}

std::string Text(const CString& text) { return static_cast<LPCTSTR>(text); }

// The changes a refusal asks for ("…骨架A短斜筋位置第1行第1根“25@-30/2,3”改为“25@-30/4,3”…") made
// to the row's cage texts, each to the bar it names (a bent bar its line, a short bar the item of its
// column's line); read in UTF-8, where a pattern may hold the quotes.
CapBeamRebarRecord Applied(CapBeamRebarRecord r, const std::string& refusal) {
    const std::regex change(
        text::toUtf8("骨架([A-D])(弯起钢筋|短斜筋)位置(?:第([0-9]+)行)?第([0-9]+)根“(.*?)”改为“(.*?)”"));
    const std::string said = text::toUtf8(refusal);
    for (auto it = std::sregex_iterator(said.begin(), said.end(), change); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const int t = m[1].str()[0] - 'A';
        const bool bent = m[2].str() == text::toUtf8("弯起钢筋");
        CString* field = bent ? (t == 0 ? &r.BentA : t == 1 ? &r.BentB : t == 2 ? &r.BentC : &r.BentD)
                              : (t == 0 ? &r.ShortA : t == 1 ? &r.ShortB : t == 2 ? &r.ShortC : &r.ShortD);
        // The lines (a bent bar's its line among the bars, a short bar's its column's), then the items.
        std::vector<std::string> lines;
        std::string whole = Text(*field) + "\r\n";
        for (std::size_t at = 0, end; (end = whole.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(whole.substr(at, end - at));
        const std::size_t line = std::stoul(bent ? m[4].str() : m[3].str()) - 1;
        EXPECT_LT(line, lines.size()) << m[0].str();
        if (line >= lines.size()) return r;
        std::vector<std::string> items;
        for (std::size_t at = 0, end;; at = end + 1) {
            end = lines[line].find('|', at);
            items.push_back(lines[line].substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos) break;
        }
        const std::size_t item = bent ? 0 : std::stoul(m[4].str()) - 1;
        EXPECT_LT(item, items.size()) << m[0].str();
        if (item >= items.size()) return r;
        EXPECT_EQ(text::toUtf8(items[item]), m[5].str());
        items[item] = text::fromUtf8(m[6].str());
        lines[line].clear();
        for (std::size_t k = 0; k < items.size(); ++k) lines[line] += (k ? "|" : "") + items[k];
        std::string rewritten;
        for (std::size_t k = 0; k < lines.size(); ++k) rewritten += (k ? "\r\n" : "") + lines[k];
        *field = rewritten.c_str();
    }
    return r;
}

TEST(CageFit, EveryBarInItsOwnPlaceOrRefusedWithTheChangesThatDraw) {
    const struct {
        const char* what;
        void (*change)(CapBeamRebarRecord&);
        std::vector<const char*> said;  // none: drawn
    } cases[] = {
        {"the demo's: short bars under both bent bars' runs", [](CapBeamRebarRecord&) {}, {}},
        // The bar bent further out under the other at the top: the inner bar's legs come down through
        // its run. The two exchange their top layers.
        {"a leg through another bar's run",
         [](CapBeamRebarRecord& r) { r.BentA = "25@-60,60,-60,60/2,2\r\n25@-90,90,-90,90/3,3"; },
         {"骨架A弯起钢筋位置第2根（“25@-90,90,-90,90/3,3”）的上层水平段与骨架A弯起钢筋位置第1根（“25@-60,60,-60,60/2,2”）的斜段相交于x=212.3，一筋穿过另一筋",
          "请将骨架A弯起钢筋位置第1根“25@-60,60,-60,60/2,2”改为“25@-60,60,-60,60/3,2”",
          "另将骨架A弯起钢筋位置第2根“25@-90,90,-90,90/3,3”改为“25@-90,90,-90,90/2,3”"}},
        // The short bars over the inner bent bar at the bottom, near enough for their tails to reach
        // its legs.
        {"a short bar's tail through a leg",
         [](CapBeamRebarRecord& r) { r.ShortA = "25@-40/4,3|25@40/4,3\r\n25@-40/4,3|25@40/4,3"; },
         {"的斜段相交于x=", "一筋穿过另一筋"}},
        // The short bars' runs on the first bent bar's, in its layer: each moved under the bent bars.
        {"short bars in a bent bar's layer",
         [](CapBeamRebarRecord& r) { r.ShortA = "25@-30/2,3|25@30/2,3\r\n25@-30/2,3|25@30/2,3"; },
         {"[墩台帽梁钢筋布置信息表]的骨架A短斜筋位置为“25@-30/2,3|25@30/2,3",
          "第1行第1根（“25@-30/2,3”）的斜段与骨架A弯起钢筋位置第1根（“25@-60,60,-60,60/3,2”）的上层水平段相交于x=242.3",
          "请将骨架A短斜筋位置第1行第1根“25@-30/2,3”改为“25@-30/4,3”",
          "另将骨架A短斜筋位置第2行第2根“25@30/2,3”改为“25@30/4,3”"}},
        // Three columns 400 apart under bends 90 out: the legs cross between the columns and the
        // first runs out past the end; both cages' texts in one refusal.
        {"three columns: legs crossing and out of the cage",
         [](CapBeamRebarRecord& r) {
             r.ColumnCount = 3, r.ColumnSpacing = 400, r.FirstColumn = 175;
             r.BentA = "25@-60,60,-60,60,-60,60/3,2\r\n25@-65,65,-65,65,-65,65/2,3";
             r.BentB = "25@-90,90,-90,90,-90,90/2,2";
             r.ShortA = "25@-30/4,3|25@30/4,3\r\n25@-30/4,3|25@30/4,3\r\n25@-30/4,3|25@30/4,3";
         },
         {"骨架B弯起钢筋位置第1根（“25@-90,90,-90,90,-90,90/2,2”）伸出骨架，至x=-23.1", "请将骨架B弯起钢筋位置第1根"}},
        // Three columns 300 apart: the legs 60 out from each meet 130 further out, past the middle
        // (one bent bar a cage, no short bars under it).
        {"bent bars folding back between columns",
         [](CapBeamRebarRecord& r) {
             r.ColumnCount = 3, r.ColumnSpacing = 300;
             r.BentA = "25@-60,60,-60,60,-60,60/2,2";
             r.BentB = "25@-75,75,-75,75,-75,75/2,2";
             r.ShortA = "";
         },
         {"骨架A弯起钢筋位置第1根（“25@-60,60,-60,60,-60,60/2,2”）两斜段相交，于x=469.3处折回至380.7",
          "请将骨架A弯起钢筋位置第1根“25@-60,60,-60,60,-60,60/2,2”改为“25@-60,15.7,-15.7,15.7,-15.7,60/2,2”",
          "另将骨架B弯起钢筋位置第1根"}},
        // Two bars bending at one place, one stacked under the other: their legs lie on each other.
        {"legs lying on each other", [](CapBeamRebarRecord& r) { r.BentB = "25@-75,75,-75,75/2,3\r\n25@-75,75,-75,75/3,2"; },
         {"骨架B弯起钢筋位置第2根（“25@-75,75,-75,75/3,2”）的斜段与骨架B弯起钢筋位置第1根", "的斜段相贴"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        CapBeamRebarRecord r = CagedCap();
        k.change(r);
        const CapBeamLayoutResult result = ComputeCapBeamLayout(r);
        if (k.said.empty()) {
            EXPECT_TRUE(result.layout) << text::toUtf8(Text(result.refusal ? result.refusal->said : CString()));
            continue;
        }
        ASSERT_FALSE(result.layout);
        ASSERT_TRUE(result.refusal);
        const std::string refusal = Text(result.refusal->said);
        EXPECT_EQ(refusal.rfind("数据错误：1号墩帽梁：", 0), 0u) << refusal;
        for (const char* said : k.said)
            EXPECT_NE(refusal.find(said), std::string::npos) << text::toUtf8(said) << "\n" << text::toUtf8(refusal);
        // The changes applied as written draw.
        const CapBeamLayoutResult again = ComputeCapBeamLayout(Applied(r, refusal));
        EXPECT_TRUE(again.layout) << text::toUtf8(refusal) << "\n" << text::toUtf8(Text(again.refusal ? again.refusal->said : CString()));
    }
}

// Bars that only meet are named in the view's note: a bar touching another or ending on its side,
// tails laid on the chamfer run side by side as laps; bars apart are not named.
TEST(CageFit, WhereBarsMeetTheViewSaysSo) {
    const AcGePoint3d q1(8, -98.4, 0), q2(101.2, -145, 0);
    const std::vector<std::array<AcGePoint3d, 2>> runs = {{q1, q2}};
    // Two tails along the chamfer run, touching it (their centres 2.65 in), overlapping; a leg ending
    // on a run, another touching N1's; a bar well apart.
    const AcGeVector3d in = (AcGeVector3d(q2.y - q1.y, q1.x - q2.x, 0)).normal() * -2.9;
    const AcGePoint3d a = q1 + 0.3 * (q2 - q1) + in, b = q1 + 0.7 * (q2 - q1) + in;
    const AcGePoint3d c = q1 + 0.5 * (q2 - q1) + in, d = q1 + 0.9 * (q2 - q1) + in;
    const std::vector<CageViewBar> bars = {
        {{AcGePoint3d(5, -90, 0), AcGePoint3d(5, -5, 0), AcGePoint3d(1145, -5, 0)}, 28, 1},
        {{q1, q2, AcGePoint3d(1000, -145, 0)}, 28, 2},
        {{a, b}, 25, 3},
        {{c, d}, 25, 4},
        {{AcGePoint3d(300, -60, 0), AcGePoint3d(400, -60, 0)}, 25, 5},
        {{AcGePoint3d(350, -60, 0), AcGePoint3d(350, -100, 0)}, 25, 6},
        {{AcGePoint3d(600, -60, 0), AcGePoint3d(700, -60, 0)}, 25, 7},
        {{AcGePoint3d(800, -7.5, 0), AcGePoint3d(800, -100, 0)}, 25, 8},
    };
    EXPECT_EQ(Text(CageMeetingsNote(bars, runs)), "注：N6与N5、N8与N1相接处及N4与N3沿N2斜段搭接处，两筋并排布置并焊接。");
    EXPECT_EQ(Text(CageMeetingsNote({bars[4], bars[6]}, runs)), "");
}

}  // namespace

// A bar's clear cover in its concrete along its whole length: at its ends, where it passes a corner
// the concrete turns in at, and where it crosses out of it (below 0).
TEST(BarClearOfFaces, MeasuredAlongTheWholeBar) {
    // An L: 100 × 20 along the bottom, 20 × 100 up the left side, the inner corner at (20, 20).
    const std::vector<AcGePoint2d> ell = {{0, 0}, {100, 0}, {100, 20}, {20, 20}, {20, 100}, {0, 100}};
    const struct {
        const char* what;
        std::vector<AcGePoint3d> bar;
        double clear, atX;  // of a bar 1 thick
    } cases[] = {
        {"inside, nearest at an end", {{10, 90, 0}, {10, 10, 0}, {95, 10, 0}}, 4.5, 95},
        {"past the inner corner", {{5, 30, 0}, {30, 5, 0}}, 2.5 * std::sqrt(2.0) - 0.5, 17.5},
        {"out across the corner", {{5, 60, 0}, {60, 5, 0}}, -13, 32.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const BarClearance c = BarClearOfFaces(ell, k.bar, 1.0);
        EXPECT_NEAR(c.clear, k.clear, 1e-6);
        EXPECT_NEAR(c.at.x, k.atX, 1e-6);
    }
}
