// The pile rebar drawing: the member list and the chosen row (a repeated label takes the first
// row), the classes of equal piles, the schedule's blocks (one pier alone, equal piles of other
// pile counts, a class of one main-bar length beside classes of two, a bare foot), the material
// quantities multiplied by the piles of each class, the notes, a row the drawing cannot work with,
// and PileHT on the demo project: its views, details and tables on one framed sheet, a cancelled
// list and a project without the table.
#include "subrebar/pile_rebar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_data_table.h"
#include "draw/sheet_blocks.h"
#include "platform/db/circle.h"
#include "platform/db/symbol_tables.h"
#include "platform/ge/short_pi.h"
#include "rebarsheet/rebar_view_marks.h"
#include "platform/text/encoding.h"
#include "rebar/rebar_store_bars.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// A pile row of the demo's kind: D 150, 24 ribbed bars of 28 mm, cover 7, flare 15°.
PileRebarRecord Pile(int pier, int piles, double L, double L3 = 0, double L2 = 0) {
    PileRebarRecord p;
    p.PierNo = static_cast<short>(pier);
    p.PileCount = static_cast<short>(piles);
    p.D = 150;
    p.L = L;
    p.L3 = L3;
    p.L2 = L2;
    p.MainDiameter = 28;
    p.MainCount = 24;
    p.Cover = 7;
    p.FlareAngle = 15;
    p.AnchorHoopDiameter = 16;
    p.StiffenerDiameter = 22;
    p.PositioningDiameter = 16;
    p.SpiralDiameter = 10;
    p.DenseLength = 500;
    p.DensePitch = 10;
    p.NormalPitch = 20;
    p.Embedment = 10;
    p.MainGrade = 2;
    p.AnchorHoopGrade = 1;
    p.StiffenerGrade = 2;
    p.PositioningGrade = 2;
    p.SpiralGrade = 1;
    return p;
}

RebarMemberChoice<PileRebarRecord> Choice(const std::vector<PileRebarRecord>& kept, int chosen = 0) {
    RebarMemberChoice<PileRebarRecord> choice;
    choice.chosen = kept[chosen];
    choice.kept = kept;
    choice.classes = FormRebarClasses(kept);
    return choice;
}

// The pile under a round column `width` wide (0: none) whose rebar row gives 24 bars `radius` from
// its axis of the outer diameter (mm) given (a radius of 0: the column has no rebar row).
ColumnOnPile UnderRoundColumn(const PileRebarRecord& pile, double width, double radius = 0, double outer = 0) {
    ColumnCage cage;
    cage.table = "圆形截面柱式墩身钢筋布置信息表";
    if (radius > 0) {
        cage.ring = 24;
        cage.nearest = radius;
        cage.outer = 0.1 * outer;
        cage.diameter = 2.5;
        cage.reach = 90;
    }
    return ColumnOnPileOf(pile, width, "圆形截面柱式墩身信息表", cage);
}

std::vector<std::string> Column(const std::vector<RebarScheduleBlock>& blocks, CString RebarScheduleLine::*cell) {
    std::vector<std::string> out;
    for (const RebarScheduleBlock& b : blocks)
        for (const RebarScheduleLine& l : ScheduleLines(b)) out.push_back(static_cast<LPCTSTR>(l.*cell));
    return out;
}

TEST(PileRebarClasses, EqualPilesShareAClassWhateverTheirPierAndPileCount) {
    const std::vector<PileRebarRecord> kept = {Pile(0, 3, 2400), Pile(1, 2, 2600, 300, 800), Pile(2, 2, 2400),
                                               Pile(5, 3, 2400)};
    const std::vector<RebarLayoutClass> classes = FormRebarClasses(kept);
    ASSERT_EQ(classes.size(), 2u);
    EXPECT_EQ(classes[0].rows, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(classes[1].rows, (std::vector<int>{1}));
    // One row of the key: one class.
    EXPECT_EQ(FormRebarClasses(std::vector<PileRebarRecord>{Pile(4, 2, 2800)}).size(), 1u);
}

TEST(PileRebarSchedule, OnePileAloneItsRowsAndItsNotes) {
    const RebarMemberChoice<PileRebarRecord> choice = Choice({Pile(3, 2, 2800)});
    const PileZones zones = PileZonesOf(choice.kept);
    EXPECT_FALSE(zones.hasL2);
    EXPECT_FALSE(zones.hasL3);
    const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(choice, zones);
    ASSERT_EQ(blocks.size(), 1u);
    // The four anchorage hoops of the flared bars one line each.
    EXPECT_EQ(Column(blocks, &RebarScheduleLine::number),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "5", "5", "5"}));
    EXPECT_EQ(Column(blocks, &RebarScheduleLine::diameter),
              (std::vector<std::string>{"&28", "&22", "&16", "^10", "^16", "^16", "^16", "^16"}));
    EXPECT_EQ(Column(blocks, &RebarScheduleLine::pier), (std::vector<std::string>{" ", " ", "3", " ", " ", " ", " ", " "}));
    EXPECT_EQ(Column(blocks, &RebarScheduleLine::parameter),
              (std::vector<std::string>{" ", " ", "L=2800.0", " ", " ", " ", " ", " "}));
    // L - L3 = 2800: 1 + 14 stiffening hoops, 4 × 13 positioning bars; the main bars all 24.
    EXPECT_EQ(Column(blocks, &RebarScheduleLine::count),
              (std::vector<std::string>{"24", "15", "52", "1", "1", "1", "1", "1"}));
    const PileRebarRecord& p = choice.chosen;
    EXPECT_EQ(std::string(ScheduleLines(blocks[0])[0].length), std::string(FormatNumber("%.1f", 90 / std::cos(15 * ge::kDegToRad) + 2810)));
    EXPECT_EQ(std::string(ScheduleLines(blocks[0])[3].length), std::string(FormatNumber("%.1f", PileSpiralLength(p))));
    EXPECT_EQ(blocks[0].members, 2);
    const std::string notes = PileNotes(choice, zones);
    EXPECT_NE(notes.find("\n2.N2钢筋为加劲箍筋"), std::string::npos);
    EXPECT_NE(notes.find("\n4.本图适用于桩径为150cm的第3号墩台桩基。"), std::string::npos);
    EXPECT_NE(notes.find("\n5.本图中钢筋大样标注数据为第3号墩台桩基数据"), std::string::npos);
}

TEST(PileRebarSchedule, TheSpiralOfTheDenseZoneAndTheRest) {
    PileRebarRecord p = Pile(1, 2, 2800, 300);
    const double C = ge::kPiShort * (150 - 14 + 0.1 * GetRebarOuterDiameter(10, 0));
    const double dense = 500 * std::sqrt(C * C + 100) / 10, rest = (2800 - 500 + 10 - 300) * std::sqrt(C * C + 400) / 20;
    EXPECT_NEAR(PileSpiralLength(p), dense + rest + 2 * C, 1e-9);
    // Without a dense zone, the one end turn and no dense pitch to divide by.
    p.DenseLength = 0;
    p.DensePitch = 0;
    EXPECT_NEAR(PileSpiralLength(p), (2800 + 10 - 300) * std::sqrt(C * C + 400) / 20 + C, 1e-9);
}

TEST(PileRebarSchedule, AClassOfOneMainBarLengthBesideClassesOfTwo) {
    // Equal piles of other pile counts share a class; a class without L2 shows no shorter bars.
    const RebarMemberChoice<PileRebarRecord> choice =
        Choice({Pile(0, 3, 2400), Pile(1, 2, 2600, 300, 800), Pile(5, 2, 2400)}, 1);
    const PileZones zones = PileZonesOf(choice.kept);
    ASSERT_TRUE(zones.hasL2);
    ASSERT_TRUE(zones.hasL3);
    EXPECT_DOUBLE_EQ(zones.e, 75);
    EXPECT_DOUBLE_EQ(zones.f, 150);
    const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(choice, zones);
    ASSERT_EQ(blocks.size(), 2u);
    for (const RebarScheduleBlock& b : blocks) EXPECT_EQ(b.bars.size(), 9u);
    EXPECT_EQ(blocks[0].members, 5);
    EXPECT_EQ(blocks[1].members, 2);
    // The shorter main bar N2, which piers 0 and 5 do not have, is not scheduled for them (it once
    // stood there as "&28 0 0 0 0"); its parameter moves up onto N1's line, the piers stay on N4's.
    EXPECT_EQ(Column({blocks[0]}, &RebarScheduleLine::number),
              (std::vector<std::string>{"1", "3", "4", "5", "6", "6", "6", "6"}));
    EXPECT_EQ(Column({blocks[0]}, &RebarScheduleLine::parameter),
              (std::vector<std::string>{"L=2400.0", "L1=2400.0", "L2=0.0", "L3=0.0", " ", " ", " ", " "}));
    EXPECT_EQ(Column({blocks[0]}, &RebarScheduleLine::pier),
              (std::vector<std::string>{" ", " ", "0,5", " ", " ", " ", " ", " "}));
    EXPECT_EQ(std::string(ScheduleLines(blocks[0])[0].count), "24");
    EXPECT_EQ(std::string(ScheduleLines(blocks[1])[0].count), "12");
    EXPECT_EQ(std::string(ScheduleLines(blocks[1])[1].count), "12");
    EXPECT_EQ(Column({blocks[1]}, &RebarScheduleLine::parameter),
              (std::vector<std::string>{" ", "L=2600.0", "L1=1500.0", "L2=800.0", "L3=300.0", " ", " ", " ", " "}));
    // The numbers after the two main bars move on by one, in the notes too.
    EXPECT_EQ(Column({blocks[1]}, &RebarScheduleLine::number),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "6", "6", "6"}));
    const std::string notes = PileNotes(choice, zones);
    EXPECT_NE(notes.find("\n2.N3钢筋为加劲箍筋"), std::string::npos);
    EXPECT_NE(notes.find("\n3.N4钢筋为定位筋，对应N3设置"), std::string::npos);
    EXPECT_NE(notes.find("第0、1、5号墩台桩基。"), std::string::npos);
    EXPECT_NE(notes.find("第1号墩台桩基数据"), std::string::npos);
}

TEST(PileRebarSchedule, ABareFootAloneAndTheHoopsOfItsLength) {
    struct Case {
        const char* name;
        double L, L3;
        const char* hoops;
        const char* positioning;
    };
    const Case cases[] = {
        {"L - L3 = 1000: 6 hoops, 16 positioning bars", 1300, 300, "6", "16"},
        {"L - L3 = 1199", 1499, 300, "6", "16"},
        {"L - L3 = 400: the end hoops only carry none", 700, 300, "3", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RebarMemberChoice<PileRebarRecord> choice = Choice({Pile(2, 2, c.L, c.L3)});
        const PileZones zones = PileZonesOf(choice.kept);
        EXPECT_DOUBLE_EQ(zones.e, 150);
        EXPECT_DOUBLE_EQ(zones.f, 0);
        const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(choice, zones);
        ASSERT_EQ(blocks[0].bars.size(), 8u);
        EXPECT_EQ(std::string(ScheduleLines(blocks[0])[1].count), c.hoops);
        EXPECT_EQ(std::string(ScheduleLines(blocks[0])[2].count), c.positioning);
        EXPECT_EQ(std::string(ScheduleLines(blocks[0])[2].length), "41.6");
        EXPECT_EQ(Column(blocks, &RebarScheduleLine::parameter),
                  (std::vector<std::string>{" ", std::string(FormatNumber("L=%.1f", c.L)),
                                            std::string(FormatNumber("L1=%.1f", c.L - c.L3)),
                                            std::string(FormatNumber("L3=%.1f", c.L3)), " ", " ", " ", " "}));
    }
}

// The abutments' flared bars grow by 20 tan a between their four anchorage hoops: the schedule lists
// each hoop at its own length, where one line "平均507.6" gave a bender none of them; the four add up
// to the mean's total. Unflared, the four equal hoops stay one line.
TEST(PileRebarSchedule, TheAnchorageHoopsOfFlaredBarsAreScheduledOneLineEach) {
    PileRebarRecord p = Pile(0, 3, 2400);
    const double r = PileAnchorHoopRadius(p), t = std::tan(15 * ge::kDegToRad);
    std::vector<std::string> lengths;
    for (double k : {20, 40, 60, 80}) lengths.push_back(std::string(FormatNumber("%.1f", 2 * ge::kPiShort * (r + (k - 50) * t) + 20)));
    const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(Choice({p}), PileZonesOf({p}));
    const std::vector<RebarScheduleLine> lines = ScheduleLines(blocks[0]);
    ASSERT_EQ(lines.size(), 8u);
    double total = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::string(lines[4 + i].number), "5");
        EXPECT_EQ(std::string(lines[4 + i].length), lengths[i]);
        EXPECT_EQ(std::string(lines[4 + i].count), "1");
        total += std::atof(lines[4 + i].totalLength);
    }
    EXPECT_NEAR(total, 4 * (2 * ge::kPiShort * r + 20) / 100, 0.02);
    p.FlareAngle = 0;
    const std::vector<RebarScheduleLine> unflared = ScheduleLines(PileScheduleBlocks(Choice({p}), PileZonesOf({p}))[0]);
    ASSERT_EQ(unflared.size(), 5u);
    EXPECT_EQ(std::string(unflared[4].count), "4");
}

// The column's bars carried 90 down into the pile against the pile's cranked out below the head:
// the band where they stand closer radially than half their two diameters, the turn of the pile's
// ring that leaves the most room and that room. Cages of pier 1's sizes (the pile's Φ28, 3.0
// outside, from r 49.55 over the head to 66.5 at 101.7 down; the column's 24 Φ25, 2.7, at r 54).
TEST(PileColumnCrossing, TheTurnThatLeavesTheMostRoomAndTheRoomItLeaves) {
    auto ring = [](int n, double r, double from = 0) {
        std::vector<AcGePoint2d> bars;
        for (int j = 0; j < n; ++j)
            bars.emplace_back(r * std::cos(from + 2 * ge::kPiShort * j / n), r * std::sin(from + 2 * ge::kPiShort * j / n));
        return bars;
    };
    PileColumnCages pier1;
    pier1.count = 24, pier1.top = 49.55, pier1.axis = 66.5, pier1.rise = 101.7, pier1.outer = 3.0;
    pier1.column = ring(24, 54), pier1.reach = 90, pier1.columnOuter = 2.7;
    struct Case {
        const char* what;
        PileColumnCages cages;
        bool meets;
        double from, to, turnDegrees, clear;
    };
    PileColumnCages thirty = pier1;  // Φ32, 34.5 outside: over the head at r 49.45, cranked at 1 : 6
    thirty.count = 30, thirty.outer = 3.45, thirty.top = 49.45, thirty.rise = 6 * (66.5 - 49.45);
    PileColumnCages twelve = pier1;
    twelve.count = 12;
    PileColumnCages wide = pier1;  // a column wider than the pile: no crank, its bars well outside
    wide.top = wide.axis = 66.5, wide.rise = 0, wide.column = ring(24, 74);
    PileColumnCages shallow = pier1;  // the column's bars stop 8 below the head, above the band
    shallow.reach = 8;
    PileColumnCages turned = pier1;  // the column's ring itself turned 3°: the pile's turns with it
    turned.column = ring(24, 54, 3 * ge::kDegToRad);
    const double half = 2.85, apart = 54 * std::sin(7.5 * ge::kDegToRad) - half;
    const Case cases[] = {
        // Between (54 − 49.55 − 2.85) × 6 and (54 − 49.55 + 2.85) × 6 down, midway between two
        // column bars: the plan distance of a column bar to the crank's line, 54 sin 7.5°.
        {"24 against 24", pier1, true, 9.6, 43.8, 7.5, apart},
        {"12 against 24: still midway", twelve, true, 9.6, 43.8, 7.5, apart},
        // 12° against 15° apart: some pair stands 1.5° apart at best.
        {"30 Φ32 against 24: through each other whatever the turn", thirty, true, (54 - 49.45 - 3.075) * 6,
         (54 - 49.45 + 3.075) * 6, -1, 54 * std::sin(1.5 * ge::kDegToRad) - 3.075},
        {"a column wider than the pile", wide, false, 0, 0, 0, 0},
        {"column bars ending above where the rings meet", shallow, false, 0, 0, 0, 0},
        {"a turned column ring", turned, true, 9.6, 43.8, 10.5, apart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CageCrossing crossing = CrossingOf(c.cages);
        ASSERT_EQ(crossing.meets, c.meets);
        if (!c.meets) continue;
        EXPECT_NEAR(crossing.from, c.from, 0.11);
        EXPECT_NEAR(crossing.to, c.to, 0.11);
        if (c.turnDegrees >= 0) {
            EXPECT_NEAR(crossing.turn / ge::kDegToRad, c.turnDegrees, 0.01);
        }
        EXPECT_NEAR(crossing.clear, c.clear, 0.01);
        // No turn leaves more room than the one found.
        for (int k = 0; k < 90; ++k)
            EXPECT_LE(CagesClearDistance(c.cages, 2 * ge::kPiShort / c.cages.count * k / 90), crossing.clear + 1e-9);
    }
}

TEST(PileRebarSchedule, AFlareOfZeroGivesFourEqualAnchorageHoops) {
    PileRebarRecord p = Pile(1, 2, 2400);
    p.FlareAngle = 0;
    // Outside the main bars: D/2 - c + the hoop's own half outer diameter.
    EXPECT_NEAR(PileAnchorHoopRadius(p), 75 - 7 + 0.05 * GetRebarOuterDiameter(16, 0), 1e-9);
    p.FlareAngle = 15;
    EXPECT_NEAR(PileAnchorHoopRadius(p),
                75 - 7 - 0.1 * GetRebarOuterDiameter(28, 1) - 0.05 * GetRebarOuterDiameter(16, 0) +
                    50 * std::tan(15 * ge::kDegToRad),
                1e-9);
}

// A pile a column stands on straight: its main bars rise 90 into the column a hoop's width inside
// the column's main bars (as the column's rebar row gives them, else at the pile's own cover and of
// its size), cranked in at 1 : 6 below the head where that circle is narrower than the pile's, not
// flared; the four hoops round them touch the column's bars, all of one size; the stiffening hoops
// tie the bars from the crank's foot down; the column's piles are a class of their own.
TEST(PileRebarUnderAColumn, TheBarsStandAHoopInsideTheColumnsBars) {
    const double O28 = GetRebarOuterDiameter(28, 1), O25 = GetRebarOuterDiameter(25, 1),
                 O16 = GetRebarOuterDiameter(16, 0);
    const double x0 = 75 - 7 - 0.05 * O28;
    struct Case {
        const char* what;
        double column, barRadius, barOuter;
        double top;  // the bars' circle over the head
    } cases[] = {
        // The column's Φ25 at 6 from its face to their axes: their inner face at 54 − 1.35.
        {"a column of 120 with its bars", 120, 54, O25, 54 - 0.05 * O25 - 0.1 * O16 - 0.05 * O28},
        {"a column of 120 without a rebar row", 120, 0, 0, (60 - 7 - 0.05 * O28) - 0.05 * O28 - 0.1 * O16 - 0.05 * O28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PileRebarRecord p = Pile(1, 2, 2600, 300, 800);
        p.OnPile = UnderRoundColumn(p, c.column, c.barRadius, c.barOuter);
        ASSERT_TRUE(CheckPileRebarRow(p));
        const std::vector<RebarBar> bars = PileBars(p, PileZonesOf({p}), 10);
        const RebarBar& main = bars[0];
        const double rise = 6 * (x0 - c.top);
        // Straight up into the column from the head, the crank below it.
        EXPECT_NEAR(main.points[0].x, c.top, 1e-9);
        EXPECT_NEAR(main.points[1].x, c.top, 1e-9);
        EXPECT_NEAR(main.points[0].y - main.points[1].y, 90, 1e-9);
        EXPECT_EQ(main.points.size(), rise > 0 ? 4u : 3u);
        EXPECT_NEAR(main.points[main.points.size() - 2].y, main.points[1].y - rise, 1e-9);
        // No embedment: the bar from the foot's bare zone to 90 over the head, its crank's length.
        const double run = x0 - c.top;
        EXPECT_NEAR(PileMainBarLength(p, false), 90 + std::sqrt(run * run + rise * rise) + 2300 - rise, 1e-9);
        EXPECT_NEAR(PileMainBarLength(p, true), PileMainBarLength(p, false) - 800, 1e-9);
        // The four hoops round the bars in the column, of one size, their outer face at the column
        // bars' inner face (the pile's own cover where the column's row gives none).
        const RebarBar& hoops = bars.back();
        const double columnBars = c.barRadius > 0 ? c.barRadius - 0.05 * c.barOuter : 60 - 7 - 0.1 * O28;
        EXPECT_NEAR(hoops.hoopRadius, c.top + 0.05 * (O28 + O16), 1e-9);
        if (rise > 0) {
            EXPECT_NEAR(hoops.hoopRadius + 0.05 * O16, columnBars, 1e-9);
        }
        EXPECT_LE(hoops.hoopRadius + 0.05 * O16, columnBars + 1e-9);
        EXPECT_EQ(hoops.hoopStep, 0);
        EXPECT_FALSE(LengthVaries(hoops));
        EXPECT_NEAR(hoops.lengths[0], 2 * ge::kPiShort * hoops.hoopRadius + 20, 1e-9);
        // The stiffening hoops every 2 m from the crank's foot to the bars' foot.
        EXPECT_EQ(PileStiffenerCount(p), 1 + static_cast<int>((2300 - rise) / 200));
        EXPECT_NEAR(PileConcreteVolume(Choice({p})), 2 * ge::kPiShort * 150 * 150 * 2600 * 2.5e-7, 1e-9);
    }
    // A column too narrow to hold the bars, or a crank leaving less than a hoop spacing below it; a
    // column whose bars leave the pile's room to stand straight up inside them (4 from the face of a
    // column as wide as the pile: their inner face at 71 − 1.35) stands them outside the pile's spiral.
    PileRebarRecord narrow = Pile(1, 2, 2600, 300, 800);
    narrow.OnPile = UnderRoundColumn(narrow, 10);
    EXPECT_FALSE(CheckPileRebarRow(narrow));
    PileRebarRecord shortPile = Pile(1, 2, 300);
    shortPile.OnPile = UnderRoundColumn(shortPile, 120, 54, O25);
    EXPECT_FALSE(CheckPileRebarRow(shortPile));
    PileRebarRecord straight = Pile(1, 2, 2600, 300, 800);
    straight.OnPile = UnderRoundColumn(straight, 150, 71, O25);
    EXPECT_EQ(straight.OnPile.rise, 0);
    EXPECT_FALSE(CheckPileRebarRow(straight));
    // As long a pile in a cap has nothing to find room for.
    EXPECT_TRUE(CheckPileRebarRow(Pile(0, 3, 300)));
    // Equal pile rows, one under a column and one in a cap: two classes; under columns of other cages,
    // two classes too.
    PileRebarRecord underColumn = Pile(1, 2, 2400), inCap = Pile(0, 3, 2400);
    underColumn.OnPile = UnderRoundColumn(underColumn, 120);
    EXPECT_EQ(FormRebarClasses(std::vector<PileRebarRecord>{inCap, underColumn}).size(), 2u);
    PileRebarRecord otherCage = underColumn;
    otherCage.OnPile = UnderRoundColumn(otherCage, 120, 54, O25);
    EXPECT_EQ(FormRebarClasses(std::vector<PileRebarRecord>{underColumn, otherCage}).size(), 2u);
}

// The bar-clash advice offers no member fewer main bars than one of its kind is given: a bored pile
// eight whatever its size; a round column six, and bars enough for 0.5 % of its section.
TEST(PileRebarUnderAColumn, TheAdviceOffersNoCountBelowAMembersLeast) {
    struct Case {
        const char* what;
        MainBarMember member;
        double across, diameter;  // cm
        int least;
    } cases[] = {
        {"a pile of 150", MainBarMember::kPile, 150, 2.8, 8},
        {"a pile of 250: the count holds, not the ratio", MainBarMember::kPile, 250, 2.5, 8},
        {"a column of 150, Φ25: 0.5 % is 17.7 bars", MainBarMember::kRoundColumn, 150, 2.5, 18},
        {"a column of 120, Φ25: 11.5 bars", MainBarMember::kRoundColumn, 120, 2.5, 12},
        {"a column of 120, Φ28: 9.2 bars", MainBarMember::kRoundColumn, 120, 2.8, 10},
        {"a column of 100, Φ25: exactly 8 bars", MainBarMember::kRoundColumn, 100, 2.5, 8},
        {"a column of 60, Φ25: the six a column has", MainBarMember::kRoundColumn, 60, 2.5, 6},
        {"a column whose bars have no size: the six", MainBarMember::kRoundColumn, 120, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LeastMainBars(c.member, c.across, c.diameter), c.least);
    }
    // 26 Φ25 in a column of 150 over 28 pile bars: every count offered is one its member may have.
    PileRebarRecord p = Pile(1, 2, 2600, 300, 800);
    p.D = 170;
    p.MainCount = 28;
    p.MainDiameter = 25;
    ColumnCage cage;
    cage.table = "圆形截面柱式墩身钢筋布置信息表";
    cage.ring = 26;
    cage.across = 150;
    cage.nearest = 75 - 6;
    cage.outer = 0.1 * GetRebarOuterDiameter(25, 1);
    cage.diameter = 2.5;
    cage.reach = 90;
    const ColumnOnPile m = ColumnOnPileOf(p, 150, "圆形截面柱式墩身信息表", cage);
    // The column's 28 staggers clear of the pile's; its 7 and 14 would too, and are not offered.
    EXPECT_EQ(m.columnCountsClear, std::vector<int>{28});
    for (int n : m.columnCountsClear) EXPECT_GE(n * 2.5 * 2.5, 0.005 * 150 * 150) << n;
    for (int n : m.pileCountsClear) EXPECT_GE(n, 8) << n;
    for (int n : m.sharedCountsClear) EXPECT_GE(n * 2.5 * 2.5, 0.005 * 150 * 150) << n;
}

TEST(PileRebarMaterials, WeightsAndConcreteTimesThePilesOfEachClass) {
    // Two piers of equal data but pile counts 2 and 3: one class standing for five piles.
    const RebarMemberChoice<PileRebarRecord> choice = Choice({Pile(2, 2, 2800), Pile(4, 3, 2800)});
    const std::vector<RebarScheduleBlock> blocks = PileScheduleBlocks(choice, PileZonesOf(choice.kept));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].members, 5);
    EXPECT_EQ(std::string(ScheduleLines(blocks[0])[2].pier), "2,4");
    EXPECT_NEAR(PileConcreteVolume(choice), 5 * ge::kPiShort * 150 * 150 * 2810 * 2.5e-7, 1e-9);
}

// The demo project's piles: abutments 0 and 5 and piers 1 to 4, piers 1 and 3 with L2 and L3.
class PileHTTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
        SetUpDrawing("桥墩一般构造图(1,2,3,4号)", "下构一般构造图");
    }
    static bool Framed() {
        AcDbObjectId id;
        return !IsNamedGroupEmpty("Breadth") && FindSheetReference("Breadth", &id) == 1;
    }
    void ExpectRefused(const std::string& set, const char* said, bool namesTable);
};

TEST_F(PileHTTest, PierOnesPilesOnTheirSheet) {
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    PileHT();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const std::vector<std::string> groups = GroupNames();
    for (const char* g : {"LM_1", "DM1_1", "DM2_1", "STEEL_1_STYLEOBJECT", "N2_1", "STEEL_3_STYLEOBJECT",
                          "STEEL_4_STYLEOBJECT", "STEEL_5_STYLEOBJECT", "STEEL_6_STYLEOBJECT", "Table1_1", "Table2_1",
                          "Corvane_Note"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    EXPECT_TRUE(Framed());
    // The details recorded are the bars the schedule lists.
    EXPECT_EQ(ReadAllRebarBars().size(), 6u);
    EXPECT_EQ(ReadRebarBar("1")->count, 12);
}

// Pier 2 has no shorter main bars (长主筋段长度 0) where piers 1 and 3 of its diameter have them: its
// sheet schedules their N2, so it details them from the first pile that has them (pier 1's), said at
// the command line and in the notes with the piers that have them; its views are pier 2's own and
// mark no N2. Once its views were pier 1's, marking bars pier 2's piles do not have.
TEST_F(PileHTTest, APierWithoutTheShorterMainBarsIsDrawnAsItIsTheirDetailFromAPierWithThem) {
    Answers("@dialog 1098:select=\"2号墩台\" OK\n");
    PileHT();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const char* line = "本图视图按2号墩台绘制，2号墩台没有N2钢筋；N2钢筋为同列一张全桥明细表的1、3号墩台所有，其大样按1号墩台绘制。";
    EXPECT_TRUE(Printed(line));
    const std::vector<std::string> groups = GroupNames();
    for (const char* g : {"LM_2", "DM1_2", "DM2_2", "N2_2", "STEEL_3_STYLEOBJECT", "Table1_2"})
        EXPECT_NE(std::find(groups.begin(), groups.end(), g), groups.end()) << g;
    // N1 is pier 2's own, all 24 of its main bars; N2 is pier 1's.
    ASSERT_TRUE(ReadRebarBar("2"));
    EXPECT_EQ(ReadRebarBar("1")->count, 24);
    EXPECT_EQ(ReadRebarBar("2")->count, 12);
    // The elevation and the upper section are pier 2's: every main bar N1, none marked N2.
    for (const char* view : {"LM_2", "DM1_2"}) {
        const std::vector<std::string> marks = BlockTexts(view);
        EXPECT_NE(std::find(marks.begin(), marks.end(), "1"), marks.end()) << view;
        EXPECT_EQ(std::find(marks.begin(), marks.end(), "2"), marks.end()) << view;
    }
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    EXPECT_NE(notes.find("5.本图中钢筋大样标注数据为第2号墩台桩基数据，"), std::string::npos) << text::toUtf8(notes);
    EXPECT_NE(notes.find("1、3号墩台所有，其大样按1号墩台绘制"), std::string::npos) << text::toUtf8(notes);
}

// Pier 1's 120 column stands on its piles (a tie beam, no cap): from the rows, the pile's ribbed Φ28
// (30 mm outside) at 7 cover stand at r = 75 − 7 − 1.5 = 66.5; the column's ribbed Φ25 (27 mm) at 6
// from its face to their axes have their inner face at 60 − 6 − 1.35 = 52.65; a plain Φ16 hoop
// (1.6) inside them leaves the pile's bars their axes at 52.65 − 1.6 − 1.5 = 49.55, cranked
// 16.95 in over 6 × 16.95 = 101.7. The sheet's figures follow.
TEST_F(PileHTTest, PierOnesBarsStandAHoopInsideItsColumnsBars) {
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    PileHT();
    const double run = 66.5 - 49.55, rise = 6 * run;
    // N6: four hoops of centre-line radius 49.55 + 1.5 + 0.8 = 51.85: 2π·51.85 + 20 = 345.8.
    ASSERT_TRUE(ReadRebarBar("6"));
    EXPECT_NEAR(ReadRebarBar("6")->lengths[0], 2 * ge::kPiShort * 51.85 + 20, 1e-6);
    EXPECT_EQ(FormatNumber("%.1f", ReadRebarBar("6")->lengths[0]), "345.8");
    // N1: 90 in the column, the crank, the rest of L1 + L2 = 2600 − 300 below it: 2391.4; N2 800
    // shorter.
    EXPECT_NEAR(ReadRebarBar("1")->lengths[0], 90 + std::hypot(run, rise) + 2300 - rise, 1e-6);
    EXPECT_EQ(FormatNumber("%.1f", ReadRebarBar("1")->lengths[0]), "2391.4");
    EXPECT_EQ(FormatNumber("%.1f", ReadRebarBar("2")->lengths[0]), "1591.4");
    // N3 every 2 m from the crank's foot: 1 + floor((2300 − 101.7) / 200) = 11; N4 four at each
    // but the end ones.
    EXPECT_EQ(ReadRebarBar("3")->count, 11);
    EXPECT_EQ(ReadRebarBar("4")->count, 36);
    // The elevation of the demo's pier 1 pile told what stands on it: the bars over the head at
    // r 49.65 (drawn at the nominal 28), the hoops 103.7 across, the first stiffening hoop at the
    // crank's foot; the main bar's detail says the rise in its straight leg's length.
    PileRebarRecord pile = Pile(1, 2, 2600, 300, 800);
    pile.FlareAngle = 0;
    RebarMemberChoice<PileRebarRecord> choice = Choice({pile});
    SetPileHeadColumns(g_ProjectDatabase, choice);
    DrawPileElevationRebar(AcGePoint3d(0, 0, 0), choice.chosen, PileZonesOf(choice.kept), "LM_1", g_DrawingParameters);
    double barTop = 0, hoop = 0, firstStiffener = 0;
    const double head = 6.75 * 150;
    for (const Seen& s : Drawn("LM_1")) {
        if (s.kind != "polyline" || s.layer != "钢筋") continue;
        if (s.points.size() == 4) barTop = std::max(barTop, s.points[0].x);
        if (s.points.size() != 2 || std::fabs(s.points[0].y - s.points[1].y) > 1e-9) continue;
        const double y = s.points[0].y, across = std::fabs(s.points[0].x - s.points[1].x);
        if (std::fabs(y - (head + 20)) < 1e-9) hoop = across;
        // The stiffening hoops inside the pile's bars: 2 × (75 − 7 − 2.8 − 1.1).
        if (std::fabs(across - 128.2) < 1e-9 && y > 3.75 * 150) firstStiffener = std::max(firstStiffener, y);
    }
    EXPECT_NEAR(barTop, 75 - 7 - 1.4 - run, 1e-9);
    EXPECT_NEAR(hoop, 2 * 51.85, 1e-9);
    EXPECT_NEAR(firstStiffener, head - rise, 1e-9);
    const std::vector<RebarBar> bars = PileBars(choice.chosen, PileZonesOf(choice.kept), 10);
    EXPECT_EQ(bars[0].labels[0].text, "L1+L2-101.7");
}

// Where the columns' bars carried into the piles and the piles' bars cranked out below the head pass
// each other, the sheet says how: note 7 gives the band, the turn of the two rings and the room it
// leaves; the upper section draws the column's bars as rings between the pile's, turned so.
TEST_F(PileHTTest, TheColumnsAndThePilesBarsPassEachOtherAsTheSheetSays) {
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    PileHT();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    EXPECT_NE(notes.find("7.第1、2、3、4号墩台桩基主筋在桩顶以下10～44cm处居于立柱伸入桩内的24根主筋之间，两圈相错7.5°"
                         "（见桩身上部横断面，空心圆为立柱主筋），净距不小于4.2cm。"),
              std::string::npos)
        << text::toUtf8(notes);
    EXPECT_EQ(notes.find("注意"), std::string::npos);
    // The rings: 24 at r 54, each 7.5° off the pile's bars, 15° apart from 0; the section a detail
    // at 1:20, its bars at their outer diameters (the column's 27 mm).
    const double m = g_DrawingParameters.TotalScale / 20;
    ASSERT_GT(m, 1);
    std::vector<double> angles;
    Opened<AcDbBlockTableRecord> section(db().recordId(db().blockTableId(), "DM1_1"));
    ASSERT_TRUE(section);
    for (AcDbObjectId id : section->entityIds()) {
        Opened<AcDbEntity> e(id);
        const auto* ring = e ? AcDbCircle::cast(e.get()) : nullptr;
        if (!ring || std::string(ring->layer()) != "钢筋" || ring->radius() > 10) continue;
        EXPECT_NEAR(std::hypot(ring->center().x, ring->center().y), 54 * m, 1e-6);
        EXPECT_NEAR(ring->radius(), 1.35 * m, 1e-6);
        angles.push_back(std::atan2(ring->center().y, ring->center().x) / ge::kDegToRad);
    }
    ASSERT_EQ(angles.size(), 24u);
    for (double a : angles) EXPECT_NEAR(std::remainder(a + 7.5, 15), 0, 1e-6) << a;
}

// The rebar table repeats the piles' sizes the layout draws by: each scheduled pile whose length,
// diameter or count differs from [单排桩基础信息表] is said, naming both tables and both values; the
// sheet keeps drawing the rebar table's (the two once disagreed without a word). A difference
// within 0.01 is the same size.
TEST_F(PileHTTest, APileSizeTheLayoutTableGivesOtherwiseIsSaid) {
    OpenDemo("UPDATE [单排桩基础信息表] SET [PileLength] = 2700 WHERE [PierAbutmentNum] = 0;\n"
             "UPDATE [单排桩基础信息表] SET [PileCount] = 4, [PileLength] = 2400.004 WHERE [PierAbutmentNum] = 5;\n"
             "UPDATE [单排桩基础信息表] SET [PileDiameter] = 180 WHERE [PierAbutmentNum] = 2;\n");
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    PileHT();
    EXPECT_TRUE(Printed("0号墩台：桩基础钢筋布置信息表的桩长为2400，单排桩基础信息表的PileLength（桩长）为2700，本图按前者绘制。"))
        << Transcript();
    EXPECT_TRUE(Printed("5号墩台：桩基础钢筋布置信息表的桩数为3，单排桩基础信息表的PileCount（桩数）为4，本图按前者绘制。"));
    EXPECT_TRUE(Printed("2号墩台：桩基础钢筋布置信息表的桩径为150，单排桩基础信息表的PileDiameter（桩径）为180，本图按前者绘制。"));
    EXPECT_FALSE(Printed("5号墩台：桩基础钢筋布置信息表的桩长"));
    EXPECT_FALSE(Printed("1号墩台："));
    // Drawn from the rebar table as before: pier 1's twelve longer main bars.
    EXPECT_EQ(ReadRebarBar("1")->count, 12);
    // The sheet says so too, in notes of their own after its own (the layout's 3300 against the
    // rebar table's 2800 was said only at the terminal), each field by its meaning.
    std::string notes;
    for (const std::string& t : BlockTexts("Corvane_Note")) notes += t;
    for (const char* said : {"8.第0号墩台：桩基础钢筋布置信息表的桩长为2400，单排桩基础信息表的桩长为2700，本图按前者绘制。",
                             "9.第2号墩台：桩基础钢筋布置信息表的桩径为150，单排桩基础信息表的桩径为180，本图按前者绘制。",
                             "10.第5号墩台：桩基础钢筋布置信息表的桩数为3，单排桩基础信息表的桩数为4，本图按前者绘制。"})
        EXPECT_NE(notes.find(said), std::string::npos) << text::toUtf8(said) << "\n" << text::toUtf8(notes);
}

// What stands on a pier's piles, from its substructure rows: the demo's piers stand their 120
// columns on the piles over a tie beam, the abutments have a pile cap; a cap of any kind takes the
// piles' bars, and a body that is no column leaves them in the cap the drawing draws.
TEST_F(PileHTTest, TheColumnStandingOnAPiersPiles) {
    struct Case {
        const char* change;
        int pier;
        double column;
    } cases[] = {
        {"", 1, 120},
        {"", 4, 120},
        {"", 0, 0},
        {"UPDATE [下构布置信息表] SET [ConnectType]='' WHERE [PierAbutNum]=2;\n", 2, 120},
        {"UPDATE [下构布置信息表] SET [ConnectType]='桩帽' WHERE [PierAbutNum]=2;\n", 2, 0},
        {"UPDATE [下构布置信息表] SET [ConnectType]='1类承台' WHERE [PierAbutNum]=2;\n", 2, 0},
        {"UPDATE [下构布置信息表] SET [BodyType]='矩形截面实体式墩身' WHERE [PierAbutNum]=3;\n", 3, 0},
        {"DELETE FROM [下构布置信息表];\n", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.change) + std::to_string(c.pier));
        OpenDemo(c.change);
        EXPECT_EQ(PileHeadColumnWidth(g_ProjectDatabase, c.pier), c.column);
    }
    // The column's bars nearest the pile: a round column's at its cover from the face; a rectangular
    // column's on the nearer faces of its k1 s1 × k2 s2 cage (pier 1's variant: 6 × 16 by 5 × 16,
    // the width faces' Φ25 40 from the axis); without the column's rebar row, the pile's Φ28 (30.0
    // outside) at the pile's cover from the column's face, which the sheet says.
    struct Bars {
        const char* change;
        double nearest, outer;
        std::size_t count;
        const char* tables;
        bool said;
    } bars[] = {
        {"", 54, 0.1 * GetRebarOuterDiameter(25, 1), 24, "[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]", false},
        {"UPDATE [下构布置信息表] SET [BodyType]='矩形截面柱式墩身' WHERE [PierAbutNum]=1;\n"
         "INSERT INTO [矩形截面柱式墩身信息表] VALUES (1, 2, 120.0, 100.0, 969.377, 600.0);\n",
         40,
         0.1 * GetRebarOuterDiameter(25, 1), 22, "[矩形截面柱式墩身信息表]、[矩形截面柱式墩身钢筋布置信息表]", false},
        {"DELETE FROM [圆形截面柱式墩身钢筋布置信息表] WHERE [PierNo]=1;\n", 60 - 7 - 1.5, 3.0, 24,
         "[圆形截面柱式墩身信息表]", true},
    };
    for (const Bars& b : bars) {
        SCOPED_TRACE(b.change);
        OpenDemo(b.change);
        const ColumnOnPile found = ReadColumnOnPile(g_ProjectDatabase, 1);
        EXPECT_DOUBLE_EQ(found.nearest, b.nearest);
        EXPECT_DOUBLE_EQ(found.outer, b.outer);
        EXPECT_EQ(found.bars.size(), b.count);
        EXPECT_EQ(found.columnTables, b.tables);
        EXPECT_EQ(found.said.empty(), !b.said);
    }
    OpenDemo("DELETE FROM [圆形截面柱式墩身钢筋布置信息表] WHERE [PierNo]=3;\n");
    Answers("@dialog 1098:select=\"1号墩台\" OK\n");
    PileHT();
    EXPECT_TRUE(Printed("3号墩台：圆形截面柱式墩身钢筋布置信息表中没有该墩，立于桩顶的立柱主筋按桩基主筋的直径和保护层计。"))
        << Transcript();
    EXPECT_FALSE(Printed("1号墩台：圆形截面柱式墩身钢筋布置信息表"));
    // The sheet says it too, after its own notes.
    std::string sheetNotes;
    for (const std::string& t : BlockTexts("Corvane_Note")) sheetNotes += t;
    EXPECT_NE(sheetNotes.find(".第3号墩台：圆形截面柱式墩身钢筋布置信息表中没有该墩，"), std::string::npos)
        << text::toUtf8(sheetNotes);

    // The elevation of a pile under a column: the column drawn on the pile head (two sides 120 apart
    // rising from it), no cap; the notes say which piles and where their bars go.
    OpenDemo();
    PileRebarRecord p = Pile(1, 2, 2600, 300, 800);
    p.FlareAngle = 0;
    p.OnPile = UnderRoundColumn(p, 120);
    PileRebarRecord abutment = Pile(0, 3, 2400);
    const PileZones zones = PileZonesOf({p, abutment});
    DrawPileElevationRebar(AcGePoint3d(0, 0, 0), p, zones, "LM_1", g_DrawingParameters);
    const double head = 6.75 * 150;
    int columnSides = 0, capLines = 0;
    for (const Seen& s : OfKind(Drawn("LM_1"), "polyline")) {
        if (s.layer != "结构" || s.points.size() != 2) continue;
        const bool vertical = std::fabs(s.points[0].x - s.points[1].x) < 1e-9;
        if (vertical && std::fabs(std::fabs(s.points[0].x) - 60) < 1e-9 &&
            std::fabs(std::min(s.points[0].y, s.points[1].y) - head) < 1e-9)
            ++columnSides;
        // The cap's ticks and top reach 3/4 D out.
        if (std::fabs(std::fabs(s.points[0].x) - 112.5) < 1e-9 || std::fabs(std::fabs(s.points[1].x) - 112.5) < 1e-9)
            ++capLines;
    }
    EXPECT_EQ(columnSides, 2);
    EXPECT_EQ(capLines, 0);
    const std::string notes = PileNotes(Choice({abutment, p}, 1), zones);
    EXPECT_NE(notes.find("\n6.第1号墩台立柱直接立于桩顶，桩基主筋在桩顶以下按1:6向内弯折，伸入立柱90cm，"
                         "锚固箍筋箍于其外、立柱主筋以内"),
              std::string::npos)
        << text::toUtf8(notes);
    EXPECT_EQ(PileNotes(Choice({abutment}), PileZonesOf({abutment})).find("立柱"), std::string::npos);
}

TEST_F(PileHTTest, ACancelledListDrawsNothingAndAMissingTableIsSaid) {
    Answers("@dialog CANCEL\n");
    PileHT();
    EXPECT_TRUE(ModelSpace().empty());
    OpenRows("");
    PileHT();
    EXPECT_TRUE(Printed("没有建立桩基础钢筋布置信息。"));
    EXPECT_TRUE(ModelSpace().empty());
}

// Pier 2's pile row changed by `set`, pier 2 chosen (a pile of another diameter is not among pier
// 4's): one message box naming the pier and `said` (and the table where `namesTable`), and nothing
// drawn.
void PileHTTest::ExpectRefused(const std::string& set, const char* said, bool namesTable) {
    OpenDemo("UPDATE [桩基础钢筋布置信息表] SET " + set + " WHERE [墩台号]=2;\n");
    const std::size_t before = MessageBoxes().size();
    Answers("@dialog 1098:select=\"2号墩台\" OK\n");
    PileHT();
    ASSERT_EQ(MessageBoxes().size(), before + 1);
    const std::string message = MessageBoxes().back();
    if (namesTable) {
        EXPECT_NE(message.find("桩基础钢筋布置信息表"), std::string::npos) << text::toUtf8(message);
    }
    EXPECT_NE(message.find("2号墩台"), std::string::npos) << text::toUtf8(message);
    EXPECT_NE(message.find(said), std::string::npos) << text::toUtf8(message);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(PileHTTest, ARowTheDrawingCannotWorkWithStopsBeforeAnyView) {
    struct Case {
        const char* set;
        const char* column;
    };
    const Case cases[] = {
        {"[主筋根数]=1", "主筋根数"},
        {"[主筋根数]=32767", "主筋根数"},
        {"[一般螺距]=0", "一般螺距"},
        {"[加密段螺距]=0", "加密段螺距"},
        {"[桩径]=0", "桩径"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ExpectRefused(c.set, c.column, false);
    }
}

// Numbers no bored pile has, as a person may type them: a main bar of no bar size (drawn as
// "12&-28" and "&0(Kg)" without a word; 99999 was refused as the main bars' count), a pile 100 km
// long (199,988 bars scheduled) and more main bars than any pile holds. Each is refused naming the
// table, the member and the column, and nothing is drawn.
TEST_F(PileHTTest, ANumberNoPileHasIsRefusedNamingTableMemberAndColumn) {
    const struct {
        const char* set;
        const char* said;
    } cases[] = {
        {"[主筋直径]=-28", "的主筋直径（-28）不是钢筋直径。"},
        {"[主筋直径]=0", "的主筋直径（0）不是钢筋直径。"},
        {"[主筋直径]=0.001", "的主筋直径（0.001）不是钢筋直径。"},
        {"[主筋直径]=100", "的主筋直径（100）不是钢筋直径。"},
        {"[主筋直径]=99999", "的主筋直径（99999）不是钢筋直径。"},
        {"[桩长]=1e7", "的桩长（1e+07）不是一个构件可有的长度（至多15000 cm）。"},
        {"[桩长]=15000.5", "的桩长（15000.5）不是一个构件可有的长度（至多15000 cm）。"},
        {"[主筋根数]=5000", "的主筋根数（5000）不是一个构件可有的钢筋根数（至多1000）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectRefused(c.set, c.said, true);
    }
    // The longest pile a bridge has, its spiral wound as close as its bar is thick, is drawn.
    OpenDemo("UPDATE [桩基础钢筋布置信息表] SET [桩长]=15000, [一般螺距]=1 WHERE [墩台号]=2;\n");
    const std::size_t before = MessageBoxes().size();
    Answers("@dialog 1098:select=\"2号墩台\" OK\n");
    PileHT();
    EXPECT_EQ(MessageBoxes().size(), before) << text::toUtf8(MessageBoxes().back());
    EXPECT_FALSE(ModelSpace().empty());
}

// A column standing on the piles whose bars leave the pile's no room, or a pile too short below the
// head for the crank into the column: refused, naming the pier, both tables and what is short;
// nothing drawn.
TEST_F(PileHTTest, APileAndColumnWithoutRoomForTheHeadStopBeforeAnyView) {
    struct Case {
        const char* change;
        const char* what;
    } cases[] = {
        // The column's eight bars 50.35 from its face: their inner face 60 − 50.35 − 1.35 = 8.3 from
        // the axis, the 24 pile bars (3.0 each) a circle of 8.3 − 1.6 − 1.5 = 5.2 at most, 32.7 round.
        {"UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [MainBarCover]=50.35, [MainBarCount]=8 WHERE [PierNo]=1;\n",
         "立柱（[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]）直接立于桩顶，其宽120.0cm，主筋内侧距柱轴"
         "8.3cm，其内放不下[桩基础钢筋布置信息表]的24根桩基主筋（外径30.0mm）和其外的锚固箍筋（外径16.0mm）"},
        // 30 Φ32 pile bars (34.5 outside) against the column's 24 Φ25 (27.0): 12° against 15° apart,
        // some pair stands at most 1.5° apart where the crank carries them past, 1.41 centre to
        // centre at r 54 against 3.08 for the two to pass.
        {"UPDATE [桩基础钢筋布置信息表] SET [主筋直径]=32, [主筋根数]=30 WHERE [墩台号]=1;\n",
         "桩基主筋（[桩基础钢筋布置信息表]，30根，外径34.5mm）在桩顶以下9.6～46.5cm处须从立柱（[圆形截面柱式墩身信息表]、"
         "[圆形截面柱式墩身钢筋布置信息表]）伸入桩内的24根主筋（外径27.0mm）之间穿过，两圈钢筋无论怎样相错，"
         "净距仅-1.7cm（两筋相交），小于钢筋直径3.2cm"},
        // A Ø60 column: the pile's Φ28 stand 2.1 apart in it, less than their diameter.
        {"UPDATE [圆形截面柱式墩身信息表] SET [D]=60 WHERE [PierAbutmentNum]=1;\n"
         "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=60 WHERE [PierNo]=1;\n",
         "24根桩基主筋（[桩基础钢筋布置信息表]，主筋直径28mm，外径30.0mm）伸入立柱（[圆形截面柱式墩身信息表]、"
         "[圆形截面柱式墩身钢筋布置信息表]，宽60.0cm），立于其主筋（内侧距柱轴22.6cm）和锚固箍筋（外径16.0mm）以内"
         "距柱轴19.5cm的圆周上，相邻两根之间，净距仅2.1cm，小于钢筋直径2.8cm，不能绘图。"},
        // L1 = 2600 − 2250 − 300 = 50 above the shorter bars' foot, the crank 101.7 high: the length
        // each needs, and what draws.
        {"UPDATE [桩基础钢筋布置信息表] SET [长主筋段长度]=2250 WHERE [墩台号]=1;\n",
         "[桩基础钢筋布置信息表]的桩长为2600，须大于无主筋段长度300、长主筋段长度2250与主筋弯折高101.7之和2651.7"
         "（短主筋在弯折以下方有长度），且须不小于无主筋段长度300、第一道加劲箍筋在桩顶以下的深度101.7与一个加劲箍筋"
         "间距200之和601.7（加劲箍筋至少两道）；立柱直接立于桩顶，桩基主筋须在桩顶以下按1:6向内弯折101.7cm高，方能立于"
         "立柱（[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]）主筋以内，不能用于绘图。请将桩长加长到不小于"
         "2651.8，或减短无主筋段长度或长主筋段长度，使无主筋段长度与长主筋段长度之和不大于2498.2。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        OpenDemo(c.change);
        const std::size_t before = MessageBoxes().size();
        Answers("@dialog 1098:select=\"1号墩台\" OK\n");
        PileHT();
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        const std::string said = MessageBoxes().back();
        EXPECT_EQ(said.rfind("数据错误：1号墩台", 0), 0u) << text::toUtf8(said);
        EXPECT_NE(said.find(c.what), std::string::npos) << text::toUtf8(said);
        EXPECT_TRUE(ModelSpace().empty());
    }
}

}  // namespace
