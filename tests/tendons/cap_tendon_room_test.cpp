// A cap beam's tendons stand in its concrete: a duct over the top or under the bottom anywhere along
// the elevation or in a section, one beside a section's face at a lateral place its section text
// gives, or an anchor beyond the beam's end, refuses the cap-beam tendon sheets in the one form,
// naming the row's tendon text, the type and the point or the place; the values the refusal asks
// for, written into the texts, stand. The demo's three cap beams with a designer's changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tendons/cap_tendon_room.h"
#include "tendons/cap_tendon_sheet.h"

namespace {

const std::string kCrLf = "\r\n";

// The demo's double-column caps, "1号墩帽梁(T形)" and "1号墩帽梁(倒T)", and its single-column cap.
CapTendonDrawing TCap() {
    CapTendonDrawing d;
    d.member = "1号墩帽梁(T形)";
    d.table = "双柱墩帽梁钢筋布置信息表";
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::TSection;
    b.L = 1150, b.Wt = 220, b.Wb = 160, b.E = 20, b.H = 150, b.CL = 100, b.CH = 40;
    b.BT = 30, b.BH = 20, b.BL = 25, b.BR = 25, b.S = 600, b.Dc = 120, b.Wc = 120, b.A = 275;
    d.ductDiameter = 70;
    d.elevation = "0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0" + kCrLf + "0,65,0/275,100,800/575,30,600/875,100,800/1150,65,0";
    d.sections.assign(3, "2*7@-60,60" + kCrLf + "2*7@-25,25");
    return d;
}

CapTendonDrawing InvertedTCap() {
    CapTendonDrawing d;
    d.member = "1号墩帽梁(倒T)";
    d.table = "倒T形截面双柱墩帽梁钢筋布置信息表";
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::InvertedT;
    b.L = 1150, b.W1 = 100, b.W2 = 200, b.W = 220, b.H = 120, b.H2 = 60, b.H3 = 120, b.H4 = 90, b.CL = 100, b.CH = 50;
    b.BT = 25, b.BH = 30, b.BL = 20, b.BR = 20, b.S = 600, b.Dc = 120, b.Wc = 120, b.A = 275;
    d.ductDiameter = 70;
    d.elevation = "0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0" + kCrLf + "0,75,0/275,105,600/575,35,600/875,105,600/1150,75,0";
    d.sections.assign(3, "2*7@-25,25" + kCrLf + "2*7@-60,60");
    return d;
}

CapTendonDrawing SingleColumnCap() {
    CapTendonDrawing d;
    d.member = "单柱墩帽梁";
    d.table = "独柱墩帽梁钢筋布置信息表";
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::SingleColumn;
    b.B1 = 150, b.B2 = 350, b.B3 = 350, b.B4 = 150, b.H1 = 180, b.Hl = 100, b.C = 200;
    b.i1 = 0.02, b.i2 = -0.02, b.i3 = 0, b.Dc = 150, b.Wc = 150;
    CompleteSingleColumnHeights(b);
    d.ductDiameter = 70;
    d.elevation = "-500,50,0/0,25,2000/500,50,0" + kCrLf + "-500,80,0/0,45,1500/500,80,0";
    d.sections = {"3,7@40" + kCrLf + "2,7@50"};
    d.elevationField = "钢束立面布置";
    d.sectionFields = {"钢束横断面布置"};
    return d;
}

CapTendonRoomFacts FactsOf(const CapTendonDrawing& d) {
    std::vector<std::string> lines;
    return {d.member, d.table, d.beam, CapTendonTypes(d, lines), d.elevationField, d.sectionFields, d.ductDiameter * 0.05};
}

void Apply(const std::vector<CapTendonChange>& changes, std::vector<CapBeamTendonType>& types) {
    for (const CapTendonChange& c : changes)
        for (CapBeamTendonType& t : types) {
            if (t.number != c.type) continue;
            const std::size_t i = static_cast<std::size_t>(c.index - 1);
            if (c.what == 'X') t.X[i] = c.value;
            if (c.what == 'Y') t.Y[i] = c.value;
            if (c.what == 'x') t.sections[static_cast<std::size_t>(c.section)]->offsets[i] = c.value;
            if (c.what == 'a') SetTendonSpacing(*t.sections[static_cast<std::size_t>(c.section)], c.value);
        }
}

TEST(CapTendonRoom, TendonTextsAgainstTheBeams) {
    const struct {
        const char* what;
        CapTendonDrawing drawing;
        std::vector<std::string> said;  // empty: they stand
    } cases[] = {
        {"the T cap's tendons", TCap(), {}},
        {"the inverted T's, N1 in its stem", InvertedTCap(), {}},
        {"the single column's", SingleColumnCap(), {}},
        {"a sharp high point over the T cap's top",
         [] {
             CapTendonDrawing d = TCap();
             d.elevation = "0,95,0/275,148,0/575,55,600/875,125,800/1150,95,0" + kCrLf + "0,65,0/275,100,800/575,30,600/875,100,800/1150,65,0";
             return d;
         }(),
         {"数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的钢束立面中N1第2点的Y为148",
          "在立面距梁端275cm处中心高148、横向位置-60", "伸出梁顶1.5cm", "请将钢束立面中N1第2点的Y改为143"}},
        {"a sharp low point under the T cap's bottom",
         [] {
             CapTendonDrawing d = TCap();
             d.elevation = "0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0" + kCrLf + "0,65,0/275,100,800/575,2,0/875,100,800/1150,65,0";
             return d;
         }(),
         {"钢束立面中N2第3点的Y为2", "伸出梁底1.5cm", "改为7"}},
        {"a duct beside the T cap's lower part at mid-span",
         [] {
             CapTendonDrawing d = TCap();
             d.sections[2] = "2*7@-60,60" + kCrLf + "2*7@-25,108";
             return d;
         }(),
         // (along the beam from where the mid-span section's places hold: the flange's face over the ledge)
         {"[双柱墩帽梁钢筋布置信息表]的跨中钢束横断面中N2的第2个横向位置为108", "在立面距梁端430cm处中心高63.8、横向位置108",
          "伸出截面侧面1.5cm", "请将跨中钢束横断面中N2的第2个横向位置改为103"}},
        // Ducts side by side in a section keep half a duct's diameter between them; the later moves.
        {"two ducts of a type side by side at mid-span",
         [] {
             CapTendonDrawing d = TCap();
             d.sections[2] = "2*7@-60,60" + kCrLf + "2*7@-25,-20";
             return d;
         }(),
         {"[双柱墩帽梁钢筋布置信息表]的跨中钢束横断面中N2的第2个横向位置为-20", "穿入N2的孔道2cm",
          "请将跨中钢束横断面中N2的第2个横向位置改为-14.5"}},  // centres 10.5 apart: 3.5 clear
        {"an anchor beyond the T cap's left end",
         [] {
             CapTendonDrawing d = TCap();
             d.elevation = "-20,95,0/275,125,800/575,55,600/875,125,800/1150,95,0" + kCrLf + "0,65,0/275,100,800/575,30,600/875,100,800/1150,65,0";
             return d;
         }(),
         {"钢束立面中N1第1点的X为-20", "N1的锚点在帽梁左端以外20cm", "请将钢束立面中N1第1点的X改为0"}},
        // Every anchor beyond an end in one refusal: a single column too short for its tendons.
        {"the single column's anchors beyond both ends",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.elevation = "-520,50,0/0,25,2000/500,50,0" + kCrLf + "-520,80,0/0,45,1500/530,80,0";
             return d;
         }(),
         {"钢束立面布置中N1第1点的X为-520", "N1的锚点在帽梁左端以外20cm",
          "请将钢束立面布置中N1第1点的X改为-500；另将钢束立面布置中N2第1点的X改为-500；另将钢束立面布置中N2第3点的X改为500，使锚点在端面上"}},
        {"ducts beside the inverted T's stem at the beam end",
         [] {
             CapTendonDrawing d = InvertedTCap();
             d.sections[0] = "2*7@-48,48" + kCrLf + "2*7@-60,60";
             return d;
         }(),
         {"[倒T形截面双柱墩帽梁钢筋布置信息表]的梁端钢束横断面中N1的第1个横向位置为-48", "在立面距梁端0cm处中心高140、横向位置-48",
          "伸出截面侧面1.5cm", "另将梁端钢束横断面中N1的第2个横向位置改为43"}},
        // The inverted T's N2 ending on the ledge beside the stem, at either end; and at the chamfer, its
        // anchor face's bottom the chamfer's top: each end to the height that holds the whole duct with
        // its cover (under the ledge's top 120, over the chamfer's 50, clear of its corner).
        {"N2 ending over the inverted T's ledges",
         [] {
             CapTendonDrawing d = InvertedTCap();
             d.elevation = "0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0" + kCrLf + "0,125,0/275,105,600/575,35,600/875,105,600/1150,125,0";
             return d;
         }(),
         {"钢束立面中N2第1点的Y为125", "在立面距梁端0cm处中心高125、横向位置-60", "伸出梁顶8.5cm",
          "请将钢束立面中N2第1点的Y改为113；另将钢束立面中N2第5点的Y改为113。"}},
        {"N2 ending over the ledge at the right end alone",
         [] {
             CapTendonDrawing d = InvertedTCap();
             d.elevation = "0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0" + kCrLf + "0,113,0/275,105,600/575,35,600/875,105,600/1150,125,0";
             return d;
         }(),
         {"钢束立面中N2第5点的Y为125", "在立面距梁端1150cm处中心高125", "请将钢束立面中N2第5点的Y改为113。"}},
        {"N2 ending on the inverted T's end faces at the chamfers",
         [] {
             CapTendonDrawing d = InvertedTCap();
             d.elevation = "0,140,0/275,160,600/575,80,600/875,160,600/1150,140,0" + kCrLf + "0,50.9,0/275,105,600/575,35,600/875,105,600/1150,50.9,0";
             return d;
         }(),
         {"钢束立面中N2第1点的Y为50.9", "在立面距梁端0cm处中心高50.9、横向位置-60", "伸出梁底2.6cm",
          "请将钢束立面中N2第1点的Y改为57；另将钢束立面中N2第5点的Y改为57。"}},
        {"the single column's tendon over its top at the axis",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.elevation = "-500,50,0/0,2,0/500,50,0" + kCrLf + "-500,80,0/0,45,1500/500,80,0";
             return d;
         }(),
         {"数据错误：单柱墩帽梁：[独柱墩帽梁钢筋布置信息表]的钢束立面布置中N1第2点的Y为2", "在立面距梁中心0cm处中心距梁上缘2",
          "伸出梁顶1.5cm", "请将钢束立面布置中N1第2点的Y改为"}},
        // Ducts laid at a spacing ("n,m@a") side by side: measured circle to circle, 3.5 cm of clear
        // concrete between ducts of 7 cm is enough; less is refused by the spacing, which the text holds.
        {"the single column's ducts just far enough apart",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"3,7@10.5" + kCrLf + "2,7@50"};
             return d;
         }(),
         {}},
        {"the single column's ducts too near each other",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"3,7@10" + kCrLf + "2,7@50"};
             return d;
         }(),
         {"[独柱墩帽梁钢筋布置信息表]的钢束横断面布置中N1的间距为10，", "横向位置0", "距N1孔道的净保护层仅3cm，小于孔道直径的一半3.5cm",
          "请将钢束横断面布置中N1的间距改为10.5。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CapTendonRoomFacts facts = FactsOf(c.drawing);
        const std::optional<CapTendonRefusal> refusal = CapTendonRoomRefusal(facts);
        ASSERT_EQ(refusal.has_value(), !c.said.empty()) << (refusal ? refusal->said : CString());
        if (!refusal) continue;
        const std::string text = static_cast<LPCTSTR>(refusal->said);
        EXPECT_NE(text.find("，不能用于绘图。"), std::string::npos) << text;
        for (const std::string& part : c.said) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        ASSERT_FALSE(refusal->changes.empty());
        Apply(refusal->changes, facts.types);
        const std::optional<CapTendonRefusal> again = CapTendonRoomRefusal(facts);
        EXPECT_FALSE(again) << text << "\n" << again->said;
    }
}

// A tendon text line no tendon can be drawn from refuses the sheet, naming the text and the line: it
// was left out of a sheet drawn without it, with a line at the terminal.
TEST(CapTendonRoom, TextLinesNoTendonCanBeDrawnFromAreRefused) {
    const struct {
        const char* what;
        CapTendonDrawing drawing;
        const char* refusal;  // none: drawn
    } cases[] = {
        {"the T cap's texts", TCap(), nullptr},
        {"a negative count",
         [] {
             CapTendonDrawing d = TCap();
             d.sections[0] = "-2*7@-60,60" + kCrLf + "2*7@-25,25";
             return d;
         }(),
         "数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的梁端钢束横断面中第1行（N1）为-2*7@-60,60，"
         "不是可用的布置（“束数*每束股数@各束横向位置”，束数0至100），不能用于绘图。请改正梁端钢束横断面中第1行（N1）。"},
        {"an elevation number no drawing holds",
         [] {
             CapTendonDrawing d = TCap();
             d.elevation = "0,95,0/275,125,800/575,55,600/875,125,800/1150,95,0" + kCrLf + "0,65,0/275,1e400,800/1150,65,0";
             return d;
         }(),
         "数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的钢束立面中第2行（N2）为0,65,0/275,1e400,800/1150,65,0，"
         "不是可用的导线点（每点“X,Y,R”，点间以“/”分隔），不能用于绘图。请改正钢束立面中第2行（N2）。"},
        // The single column's one section: a type of no tendon there is in the tables and in no view;
        // tendons at a spacing of 0 stand in one place.
        {"the single column's texts", SingleColumnCap(), nullptr},
        {"one tendon, its spacing unused",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"1,7@0" + kCrLf + "2,7@50"};
             return d;
         }(),
         nullptr},
        {"a count of 0",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"0.03,7@40" + kCrLf + "2,7@50"};
             return d;
         }(),
         "数据错误：单柱墩帽梁：[独柱墩帽梁钢筋布置信息表]的钢束横断面布置中第1行（N1）为0.03,7@40，束数为0，"
         "横断面上没有此钢束，不能用于绘图。请改正钢束横断面布置中第1行（N1）。"},
        {"tendons at a spacing of 0",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"3,7@40" + kCrLf + "2,7@0"};
             return d;
         }(),
         "数据错误：单柱墩帽梁：[独柱墩帽梁钢筋布置信息表]的钢束横断面布置中第2行（N2）为2,7@0，多于一束而间距为0，"
         "各束重叠在一处，不能用于绘图。请改正钢束横断面布置中第2行（N2）。"},
        // A type the elevation draws and no section places: in the elevation and tables and no section.
        {"the single column's second line empty",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"3,7@40" + kCrLf};
             return d;
         }(),
         "数据错误：单柱墩帽梁：[独柱墩帽梁钢筋布置信息表]的钢束横断面布置中第2行（N2）为空，横断面上没有N2，"
         "立面和大样中有此钢束而横断面和数量表中没有，不能用于绘图。请在钢束横断面布置中第2行（N2）写入N2的布置"
         "（“束数,每束股数@间距”），或将钢束立面布置中第2行（N2）改为空行。"},
        {"the single column's second line missing",
         [] {
             CapTendonDrawing d = SingleColumnCap();
             d.sections = {"3,7@40"};
             return d;
         }(),
         "数据错误：单柱墩帽梁：[独柱墩帽梁钢筋布置信息表]的钢束横断面布置中第2行（N2）为空，"},
        {"the T cap's N2 in no section",
         [] {
             CapTendonDrawing d = TCap();
             d.sections.assign(3, "2*7@-60,60");
             return d;
         }(),
         "数据错误：1号墩帽梁(T形)：[双柱墩帽梁钢筋布置信息表]的跨中钢束横断面中第2行（N2）为空，各横断面上都没有N2，"
         "立面和大样中有此钢束而横断面和数量表中没有，不能用于绘图。请在跨中钢束横断面中第2行（N2）写入N2的布置"
         "（“束数*每束股数@各束横向位置”），或将钢束立面中第2行（N2）改为空行。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = CapTendonTextRefusal(c.drawing);
        ASSERT_EQ(refusal.has_value(), c.refusal != nullptr);
        if (refusal) {
            EXPECT_EQ(std::string(refusal->said).rfind(c.refusal, 0), 0u) << std::string(refusal->said);  // the text, or how it begins
        }
    }
    // Either change the refusal of a type no section places asks for, made, draws.
    CapTendonDrawing d = SingleColumnCap();
    d.sections = {"3,7@40" + kCrLf};
    d.elevation = "-500,50,0/0,25,2000/500,50,0" + kCrLf;
    EXPECT_FALSE(CapTendonTextRefusal(d));
    d = SingleColumnCap();
    d.sections = {"3,7@40" + kCrLf + "2,7@50"};
    EXPECT_FALSE(CapTendonTextRefusal(d));
}

}  // namespace
