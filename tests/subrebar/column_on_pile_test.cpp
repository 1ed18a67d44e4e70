// A column standing straight on its pile carries its main bars 90 cm down into the pile, and the
// pile's bars go up into the column. Over every pier and abutment of the demo and the column/pile
// pairs a designer may give (a column as wide as the pile, wider, narrower by less than the cover,
// its bars near the face, pile bars the column's cannot pass, a narrow column, one too narrow for the
// pile's bars; a wider pile, a narrower column), the pile sheet and the column sheet either draw the
// two in the pile's concrete with a bar's clear room between every two bars, or both refuse, naming
// both tables: no sheet draws bars that cross or crowd. On a pile sheet drawn, no bar of its section
// stands outside the concrete, the section draws as many pile bars as the schedule lists, and the
// notes say how the pile's bars go up into the column and name the section that shows the column's
// bars.
#include "subrebar/circular_column_rebar.h"
#include "subrebar/pile_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/opened_object.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

enum class Outcome { Drawn, Refused };

struct Variant {
    const char* name;
    const char* change;     // on the demo project
    Outcome piles;          // every pile sheet of the 150 cm piles (pier 1's pile among them)
    Outcome column;         // pier 1's column sheet
    Outcome otherColumns;   // the column sheets of piers 2 to 4, whose columns draw with pier 1's of their size
};

// Pier 1's column in both its tables.
std::string Column(double D, double cover = 6) {
    return "UPDATE [圆形截面柱式墩身信息表] SET [D]=" + std::to_string(D) +
           " WHERE [PierAbutmentNum]=1;\nUPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=" +
           std::to_string(D) + ", [MainBarCover]=" + std::to_string(cover) + " WHERE [PierNo]=1;\n";
}

const std::string kEqual = Column(150), kWider = Column(160), kNarrowerByLessThanTheCover = Column(145),
                  kBarsNearTheFace = Column(150, 4), kNarrow = Column(60), kTooNarrow = Column(40),
                  kNarrower = Column(100),
                  kWiderPile = Column(150) + "UPDATE [单排桩基础信息表] SET [PileDiameter]=180 WHERE [PierAbutmentNum]=1;\n"
                                             "UPDATE [桩基础钢筋布置信息表] SET [桩径]=180 WHERE [墩台号]=1;\n";

// The pile (150, cover 7 to its Φ28's faces, spiral Φ10 outside them: its inner face 68 from the
// axis) against the column's Φ25 (27 mm outside) at 6 from its face, or 4:
//   demo Ø120: bars' outer face at 55.35, 12.65 clear of the spiral; the pile's bars 9.9 apart in
//   the column, 4.2 clear of the column's where they pass;
//   Ø150: 70.35, through the spiral; Ø145: 67.85, 0.15 clear; Ø150 at 4: 72.35, outside it;
//   Ø160: wider than the pile, its bars' face at 75.35, past the pile's 75;
//   30 Φ32 pile bars: no turn lets them pass the column's 24 (the columns of piers 2 to 4 draw with
//   pier 1's); Ø60: the pile's bars 2.1 apart in it; Ø40: its own bars 0.9 apart;
//   a Ø180 pile under a Ø150 column (all four tables) and a Ø100 column: drawn.
const Variant kVariants[] = {
    {"demo", "", Outcome::Drawn, Outcome::Drawn, Outcome::Drawn},
    {"equal", kEqual.c_str(), Outcome::Refused, Outcome::Refused, Outcome::Drawn},
    {"wider", kWider.c_str(), Outcome::Refused, Outcome::Refused, Outcome::Drawn},
    {"narrower by less than the cover", kNarrowerByLessThanTheCover.c_str(), Outcome::Refused, Outcome::Refused,
     Outcome::Drawn},
    {"bars near the face", kBarsNearTheFace.c_str(), Outcome::Refused, Outcome::Refused, Outcome::Drawn},
    {"30 Φ32 pile bars", "UPDATE [桩基础钢筋布置信息表] SET [主筋直径]=32, [主筋根数]=30 WHERE [墩台号]=1;\n",
     Outcome::Refused, Outcome::Refused, Outcome::Refused},
    {"narrow", kNarrow.c_str(), Outcome::Refused, Outcome::Refused, Outcome::Drawn},
    {"too narrow", kTooNarrow.c_str(), Outcome::Refused, Outcome::Refused, Outcome::Drawn},
    {"a wider pile", kWiderPile.c_str(), Outcome::Drawn, Outcome::Drawn, Outcome::Drawn},
    {"a narrower column", kNarrower.c_str(), Outcome::Drawn, Outcome::Drawn, Outcome::Drawn},
};

class ColumnOnPileTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    std::string Notes() {
        std::string notes;
        for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
        return notes;
    }
    // What a sheet command did with pier `pier`, checked against what was expected: a refusal naming
    // the pier and the tables given, with nothing drawn; or a sheet.
    void Expect(Outcome expected, void (*command)(), int pier, std::initializer_list<const char*> tables) {
        const std::size_t boxes = MessageBoxes().size(), drawn = ModelSpace().size();
        ClearTranscript();
        Answers("@dialog 1098:select=\"" + std::to_string(pier) + "号墩台\" OK\n");
        command();
        if (expected == Outcome::Refused) {
            ASSERT_EQ(MessageBoxes().size(), boxes + 1);
            const std::string said = MessageBoxes().back();
            for (const char* named : {"数据错误：1号墩台", "不能绘图"})
                EXPECT_NE(said.find(named), std::string::npos) << text::toUtf8(said);
            for (const char* named : tables) EXPECT_NE(said.find(named), std::string::npos) << text::toUtf8(said);
            EXPECT_EQ(ModelSpace().size(), drawn);
            return;
        }
        ASSERT_EQ(MessageBoxes().size(), boxes) << text::toUtf8(MessageBoxes().back());
        EXPECT_FALSE(ModelSpace().empty());
    }
    void ExpectPileSection(int pier);
};

double Radius(const AcGePoint3d& p, const AcGePoint3d& centre) { return std::hypot(p.x - centre.x, p.y - centre.y); }

// The pile sheet of a pier drawn: its section with the column's bars (or its only section) holds no
// bar beyond the pile's face, the column's bars inside the spiral with a bar's room unless warned of,
// as many pile bars as the schedule lists; note 6 says of the pier what its elevation draws, note 7
// names that section.
void ColumnOnPileTest::ExpectPileSection(int pier) {
    const bool twoSections = ReadRebarBar("6").has_value();
    const std::string name = (twoSections ? "DM1_" : "DM_") + std::to_string(pier);
    Opened<AcDbBlockTableRecord> section(db().recordId(db().blockTableId(), name.c_str()));
    ASSERT_TRUE(section) << name;
    // Dots and loops are closed polylines of half circles: their centre, centre-line radius and width;
    // the outline and the column's bars circles.
    struct Round {
        AcGePoint3d at;
        double radius, width;
        double Outer() const { return radius + width / 2; }
    };
    std::vector<Round> bars, loops, rings;
    Round face{};
    std::string title;
    for (AcDbObjectId id : section->entityIds()) {
        Opened<AcDbEntity> e(id);
        if (!e) continue;
        const std::string layer = e->layer();
        if (auto* t = AcDbText::cast(e.get()); t && layer == "标题") title = t->textString();
        if (auto* c = AcDbCircle::cast(e.get()); c && layer == "钢筋") rings.push_back({c->center(), c->radius(), 0});
        if (auto* c = AcDbCircle::cast(e.get()); c && layer == "结构") face = {c->center(), c->radius(), 0};
        auto* pl = AcDbPolyline::cast(e.get());
        if (!pl || pl->numVerts() < 2 || std::fabs(std::fabs(pl->getBulgeAt(0)) - 1) > 1e-9) continue;
        AcGePoint3d a, b;
        pl->getPointAt(0, a);
        pl->getPointAt(1, b);
        double width = 0;
        pl->getConstantWidth(width);
        const Round round{AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), a.distanceTo(b) / 2, std::max(width, 0.0)};
        if (layer == "钢筋") bars.push_back(round);
    }
    ASSERT_GT(face.radius, 0);
    // The spiral and the stiffening hoop stand round the centre, the bars off it.
    std::erase_if(bars, [&](const Round& r) {
        if (Radius(r.at, face.at) > 1e-6) return false;
        loops.push_back(r);
        return true;
    });
    for (const std::vector<Round>* kind : {&bars, &rings})
        for (const Round& r : *kind) EXPECT_LE(Radius(r.at, face.at) + r.Outer(), face.radius + 1e-6);
    ASSERT_FALSE(loops.empty());
    const Round spiral =
        *std::max_element(loops.begin(), loops.end(), [](const Round& a, const Round& b) { return a.radius < b.radius; });
    const std::string notes = Notes();
    // The column's bars have a bar's room (their ring's diameter) inside the spiral.
    for (const Round& r : rings)
        EXPECT_GE(spiral.radius - spiral.width / 2 - (Radius(r.at, face.at) + r.radius), 2 * r.radius);
    // The section draws the main bars the schedule lists for one pile: above the shorter bars' foot
    // the longer and the shorter, where the pile has them (a pile without them has its details
    // of them from another pier's, said in the notes).
    long scheduled = ReadRebarBar("1")->count;
    const bool hasShorter = notes.find("没有N2钢筋") == std::string::npos;
    if (twoSections && hasShorter && ReadRebarBar("2")) scheduled += ReadRebarBar("2")->count;
    EXPECT_EQ(static_cast<long>(bars.size()), scheduled);
    if (!rings.empty()) {
        EXPECT_EQ(rings.size(), 24u);
        const std::string named = title.substr(0, title.find(' '));
        EXPECT_NE(notes.find("（见" + named + "，空心圆为立柱主筋）"), std::string::npos) << text::toUtf8(notes);
    }
    // Note 6 says of pier 1's piles what the elevation of pier 1 draws: cranked in, or straight up.
    if (pier == 1) {
        bool cranked = false;
        Opened<AcDbBlockTableRecord> elevation(db().recordId(db().blockTableId(), "LM_1"));
        ASSERT_TRUE(elevation);
        for (AcDbObjectId id : elevation->entityIds()) {
            Opened<AcDbEntity> e(id);
            auto* pl = e ? AcDbPolyline::cast(e.get()) : nullptr;
            cranked = cranked || (pl && std::string(e->layer()) == "钢筋" && pl->numVerts() == 4);
        }
        const char* said = cranked ? "桩基主筋在桩顶以下按1:6向内弯折，伸入立柱90cm" : "桩基主筋直接伸入立柱90cm";
        const std::size_t standing = notes.find("立柱直接立于桩顶");
        ASSERT_NE(standing, std::string::npos) << text::toUtf8(notes);
        const std::size_t at = notes.rfind("6.第", standing);
        ASSERT_NE(at, std::string::npos) << text::toUtf8(notes);
        const std::string note6 = notes.substr(at, notes.find("7.第", at) - at);
        const std::size_t pierAt = note6.find(said);
        ASSERT_NE(pierAt, std::string::npos) << text::toUtf8(note6);
        // The piers said so: the last "第…号墩台" before the words.
        const std::string before = note6.substr(0, pierAt);
        const std::string piers = before.substr(before.rfind("第"));
        EXPECT_NE(piers.find("1"), std::string::npos) << text::toUtf8(note6);
    }
}

TEST_F(ColumnOnPileTest, EveryPileAndColumnSheetKeepsTheColumnsBarsInThePileOrSaysSo) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.name);
        OpenDemo(v.change);
        for (int pier = 0; pier <= 5; ++pier) {
            SCOPED_TRACE("pile sheet of " + std::to_string(pier));
            Expect(v.piles, &PileHT, pier, {"[桩基础钢筋布置信息表]", "[圆形截面柱式墩身钢筋布置信息表]"});
            if (v.piles != Outcome::Refused) ExpectPileSection(pier);
        }
        for (int pier = 1; pier <= 4; ++pier) {
            SCOPED_TRACE("column sheet of " + std::to_string(pier));
            Expect(pier == 1 ? v.column : v.otherColumns, &CircleBody, pier, {"[圆形截面柱式墩身钢筋布置信息表]"});
        }
    }
}

}  // namespace
