// The single-box sections: the single-cell outline and cell at a base point and at the origin, its
// dimensions, the multi-cell pitch and the top lines its cells take, the single cell of the two
// drawer families, and the cells left out.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/named_groups.h"
#include "tests/boxgirder/section_fixture.h"

namespace {

constexpr const char* kGroup = "CUBox_3_0_S_Z_0";

struct Expected {
    int index;
    double x, y;
};

using SingleBoxSections = SectionTest;

TEST_F(SingleBoxSections, TheLayoutSectionStandsOnItsBasePointWithItsCrown) {
    struct Case {
        const char* name;
        double bottomSlope;
        double crownY;
        std::vector<Expected> points;  // of the outline, A0 to A10
    };
    const Case cases[] = {
        {"flat bottom",
         0,
         680,
         {{0, 700, 500}, {1, 1300, 500}, {2, 1300, 619}, {3, 1350, 638}, {4, 1600, 648}, {5, 1600, 668},
          {6, 1000, 680}, {7, 400, 668}, {8, 400, 648}, {9, 650, 638}, {10, 700, 619}}},
        // The bottom rises 1 %: the left corner stays at the base point, the crown is H over the
        // bottom's middle.
        {"sloped bottom",
         0.01,
         683,
         {{0, 700, 500}, {1, 1300, 506}, {2, 1300, 622}, {3, 1350, 641}, {4, 1600, 651}, {5, 1600, 671},
          {6, 1000, 683}, {7, 400, 671}, {8, 400, 651}, {9, 650, 641}, {10, 700, 622}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        BoxSectionDims s = CrownedSingleBox();
        s.BottomSlope = c.bottomSlope;
        BoxSectionView view = SectionView(s, "单箱单室", 180, AcGePoint3d(1000, 500, 0));
        DrawLayoutBoxSection(view, kGroup);
        EXPECT_POINT(view.DeckCrownPoint, 1000, c.crownY);
        const auto entities = Group(kGroup);
        ASSERT_EQ(Inventory(kGroup), "OOC");
        const auto& outline = entities[0].points;
        ASSERT_EQ(outline.size(), 11u);
        for (const Expected& e : c.points) {
            SCOPED_TRACE(e.index);
            EXPECT_POINT(outline[e.index], e.x, e.y);
        }
        EXPECT_EQ(entities[0].width, kOutlineWidth);
        EXPECT_EQ(entities[1].width, kOutlineWidth);
        // The centre line from 20 under the bottom's middle to 20 over the crown.
        EXPECT_POINT(entities[2].points[0], 1000, c.crownY - 180 - 20);
        EXPECT_POINT(entities[2].points[1], 1000, c.crownY + 20);
    }
}

// The cell of the crowned box: vertical web faces 45 inside the outer ones, the top slab 25 under
// the deck with its break on the centre line, the bottom slab 22 thick, each corner cut by its legs.
TEST_F(SingleBoxSections, TheCellFollowsTheTopSlabThroughItsBreak) {
    BoxSectionView view = SectionView(CrownedSingleBox(), "单箱单室", 180, AcGePoint3d(1000, 500, 0));
    DrawLayoutBoxSection(view, kGroup);
    const auto cell = Group(kGroup).at(1).points;
    ASSERT_EQ(cell.size(), 9u);
    // Upper corners on the slab underside, 655 on the centre line and falling 2 % to each side.
    const AcGePoint3d upperLeft(745, 649.9, 0), upperRight(1255, 649.9, 0);
    EXPECT_NEAR(cell[0].distanceTo(upperLeft), 60, 1e-9);
    EXPECT_NEAR(cell[0].y - 655, 0.02 * (cell[0].x - 1000), 1e-9);
    EXPECT_POINT(cell[1], 1000, 655);
    EXPECT_NEAR(cell[2].distanceTo(upperRight), 60, 1e-9);
    EXPECT_NEAR(cell[2].y - 655, -0.02 * (cell[2].x - 1000), 1e-9);
    const Expected sides[] = {{3, 1255, 629.9}, {4, 1255, 537}, {5, 1225, 522},
                              {6, 775, 522},    {7, 745, 537},  {8, 745, 629.9}};
    for (const Expected& e : sides) {
        SCOPED_TRACE(e.index);
        EXPECT_POINT(cell[e.index], e.x, e.y);
    }
}

// The continuous drawers' general section of the same type: the outline at the origin.
TEST_F(SingleBoxSections, TheContinuousGeneralOutlineAtTheOrigin) {
    BoxSectionDims s;
    s.TopWidth = 1000;
    s.BottomWidth = 400;
    s.SuspendWidth1 = s.SuspendWidth2 = 150;
    s.SuspendHeight1 = 20;
    s.SuspendHeight2 = 30;
    s.SuspendHeight3 = 60;
    s.TopDeckPly = s.BottomDeckPly = 25;
    s.WebPly = 40;
    s.CavityTopWidth = s.CavityTopHeight = s.CavityBotWidth = s.CavityBotHeight = 10;
    BoxSectionView view = SectionView(s, "单箱单室", 200, AcGePoint3d(), 1, SectionRules::Continuous);
    DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
    const auto outline = Group(kGroup).at(0).points;
    ASSERT_EQ(outline.size(), 11u);
    const Expected expected[] = {{0, -200, 0},   {1, 200, 0},    {2, 200, 140},  {3, 350, 170},
                                 {4, 500, 180},  {5, 500, 200},  {6, 0, 200},    {7, -500, 200},
                                 {8, -500, 180}, {9, -350, 170}, {10, -200, 140}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_POINT(outline[e.index], e.x, e.y);
    }
    EXPECT_POINT(view.DeckCrownPoint, 0, 200);
}

TEST_F(SingleBoxSections, Inventories) {
    BoxSectionDims leaning = CrownedSingleBox();
    leaning.BottomWidth = 500;
    BoxSectionDims noBreak = CrownedSingleBox();
    noBreak.SuspendHeight2 = 0;  // the cantilever's break has no thickness: no dimension of it
    BoxSectionDims noRoot = CrownedSingleBox();
    noRoot.SuspendHeight3 = 0;
    // A cantilever of no outer part has its break's depth at the tip, of no inner part at the root:
    // each depth dimensioned once, never two on one line.
    BoxSectionDims noOuter = CrownedSingleBox();
    noOuter.SuspendWidth1 = 0;
    BoxSectionDims noInner = CrownedSingleBox();
    noInner.SuspendWidth2 = 0;
    BoxSectionDims threeCells = CrownedSingleBox();
    threeCells.BoxNumber = 3;
    threeCells.CenterWebPly = 30;
    BoxSectionDims noCells = threeCells;
    noCells.BoxNumber = 0;
    BoxSectionDims negativeCells = threeCells;
    negativeCells.BoxNumber = -2;
    const std::string outline = "O" + Codes('H', 8) + Codes('V', 7);
    struct Case {
        const char* name;
        const char* type;
        BoxSectionDims section;
        bool general;
        std::string inventory;
    };
    const Case cases[] = {
        {"single cell, layout", "单箱单室", CrownedSingleBox(), false, "OOC"},
        // Vertical webs: the web spreads (dimensions 2 and 3) measure nothing and are not made.
        {"single cell, vertical webs", "单箱单室", CrownedSingleBox(), true, outline + "OAVVLTLTC"},
        {"single cell, leaning webs", "单箱单室", leaning, true, "O" + Codes('H', 10) + Codes('V', 7) + "OAVVLTLTC"},
        {"single cell, no break thickness", "单箱单室", noBreak, true, "O" + Codes('H', 8) + Codes('V', 5) + "OAVVLTLTC"},
        {"single cell, no root thickness", "单箱单室", noRoot, true, "O" + Codes('H', 8) + Codes('V', 5) + "OAVVLTLTC"},
        {"single cell, no outer part", "单箱单室", noOuter, true, "O" + Codes('H', 8) + Codes('V', 5) + "OAVVLTLTC"},
        {"single cell, no inner part", "单箱单室", noInner, true, "O" + Codes('H', 8) + Codes('V', 5) + "OAVVLTLTC"},
        {"three cells, layout", "单箱多室", threeCells, false, "OOOOC"},
        {"three cells", "单箱多室", threeCells, true, outline + "OLTLT" "OLTLT" "OLTLT" "C"},
        {"no cells, layout", "单箱多室", noCells, false, "OC"},
        {"no cells", "单箱多室", noCells, true, outline + "C"},
        {"a negative count", "单箱多室", negativeCells, true, outline + "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        BoxSectionView view = SectionView(c.section, c.type, 180);
        if (c.general)
            DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        else
            DrawLayoutBoxSection(view, kGroup);
        EXPECT_EQ(Inventory(kGroup), c.inventory);
    }
    EXPECT_EQ(Transcript(), "");
}

// Dimensions 18 to 20: the left web square to the web, the bottom slab beside the lower-left
// chamfer, the top slab halfway between the upper-left chamfer and the centre line.
TEST_F(SingleBoxSections, TheCellsThreeThicknesses) {
    struct Case {
        const char* name;
        double bottomWidth;
    };
    for (const Case& c : {Case{"vertical webs", 600}, Case{"leaning webs", 500}}) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        BoxSectionDims s = CrownedSingleBox();
        s.BottomWidth = c.bottomWidth;
        BoxSectionView view = SectionView(s, "单箱单室", 180);
        DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        const auto entities = Group(kGroup);
        const auto outline = entities.at(0).points;
        const auto cell = OfCode(entities, 'O').at(1).points;
        const auto aligned = OfCode(entities, 'A');
        ASSERT_EQ(aligned.size(), 1u);
        // The web's thickness square to it: 45 across, times the cosine of its lean.
        const AcGePoint3d a0 = outline[0], a10 = outline[10];
        const double rise = a10.y - a0.y, run = a10.x - a0.x;
        const double square = 45 * rise / std::hypot(rise, run);
        EXPECT_NEAR(aligned[0].points[0].distanceTo(aligned[0].points[1]), square, 1e-9);
        EXPECT_POINT(aligned[0].points[0], (cell[7].x + cell[8].x) / 2, (cell[7].y + cell[8].y) / 2);
        EXPECT_EQ(aligned[0].points[2], aligned[0].points[1]);
        const auto vertical = OfCode(entities, 'V');
        ASSERT_EQ(vertical.size(), 9u);
        const DrawnEntity& bottom = vertical[7];
        EXPECT_POINT(bottom.points[0], cell[6].x + 3 * kT, cell[6].y);
        EXPECT_NEAR(bottom.points[0].y - bottom.points[1].y, 22, 1e-9);
        EXPECT_POINT(bottom.points[2], cell[6].x + 2 * kT, cell[6].y);
        const DrawnEntity& top = vertical[8];
        EXPECT_POINT(top.points[0], (cell[0].x + cell[1].x) / 2, (cell[0].y + cell[1].y) / 2);
        EXPECT_NEAR(top.points[1].y - top.points[0].y, 25, 1e-9);
    }
}

TEST_F(SingleBoxSections, TheChamferLabelsRunIntoTheCell) {
    BoxSectionView view = SectionView(CrownedSingleBox(), "单箱单室", 180);
    DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
    const auto entities = Group(kGroup);
    const auto cell = OfCode(entities, 'O').at(1).points;
    const auto leaders = OfCode(entities, 'L');
    ASSERT_EQ(leaders.size(), 2u);
    // From the upper-left chamfer's middle 2T down to the right, the shoulder on to the right.
    const AcGePoint3d top((cell[0].x + cell[8].x) / 2, (cell[0].y + cell[8].y) / 2, 0);
    EXPECT_POINT(leaders[0].points[0], top.x, top.y);
    EXPECT_NEAR(leaders[0].points[1].x - top.x, 2 * kT * std::cos(0.7853981633975), 1e-9);
    EXPECT_NEAR(leaders[0].points[1].y - top.y, -2 * kT * std::sin(0.7853981633975), 1e-9);
    EXPECT_GT(leaders[0].points[2].x, leaders[0].points[1].x);
    // From the lower-right chamfer's middle 3T up to the left, the shoulder on to the left.
    const AcGePoint3d bottom((cell[4].x + cell[5].x) / 2, (cell[4].y + cell[5].y) / 2, 0);
    EXPECT_POINT(leaders[1].points[0], bottom.x, bottom.y);
    EXPECT_NEAR(leaders[1].points[1].distanceTo(bottom), 3 * kT, 1e-9);
    EXPECT_LT(leaders[1].points[1].x, bottom.x);
    EXPECT_GT(leaders[1].points[1].y, bottom.y);
    EXPECT_LT(leaders[1].points[2].x, leaders[1].points[1].x);
}

// Four cells of a 900 bottom with outer webs of 45 and inner ones of 35: pitch 211.25, inner webs
// on -211.25, 0 and 211.25.
TEST_F(SingleBoxSections, TheCellsShareTheClearWidthAtTheirPitch) {
    BoxSectionDims s = CrownedSingleBox();
    s.TopWidth = 1500;  // roots at 450, over the bottom corners: vertical webs
    s.BottomWidth = 900;
    s.BoxNumber = 4;
    s.CenterWebPly = 35;
    BoxSectionView view = SectionView(s, "单箱多室", 180);
    DrawLayoutBoxSection(view, kGroup);
    const auto cells = OfCode(Group(kGroup), 'O');
    ASSERT_EQ(cells.size(), 5u);
    const double left[4] = {-405, -193.75, 17.5, 228.75}, right[4] = {-228.75, -17.5, 193.75, 405};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = cells[i + 1].points;
        EXPECT_NEAR(cell[7].x, left[i], 1e-9);  // c8, on the left face
        EXPECT_NEAR(cell[2].x, right[i], 1e-9);  // c3, on the right face
    }
}

// Which half of the top slab each upper corner of a cell takes: the cells left of the centre line
// the left half, those right of it the right half, and the middle cell of an odd count one each.
TEST_F(SingleBoxSections, EachUpperCornerTakesTheTopOfItsHalf) {
    struct Case {
        int cells;
        std::vector<std::pair<bool, bool>> onLeftHalf;  // per cell: upper-left, upper-right corner
    };
    const Case cases[] = {
        {1, {{true, false}}},
        {2, {{true, true}, {false, false}}},
        {3, {{true, true}, {true, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        EraseNamedGroup(kGroup);
        BoxSectionDims s = CrownedSingleBox();
        s.BoxNumber = c.cells;
        s.CenterWebPly = 30;
        BoxSectionView view = SectionView(s, "单箱多室", 180);
        DrawLayoutBoxSection(view, kGroup);
        const auto cells = OfCode(Group(kGroup), 'O');
        ASSERT_EQ(cells.size(), c.onLeftHalf.size() + 1);
        // The underside: 155 on the centre line, falling 2 % to each side; extended, each half's line.
        auto leftHalf = [](double x) { return 155 + 0.02 * x; };
        auto rightHalf = [](double x) { return 155 - 0.02 * x; };
        for (size_t i = 0; i < c.onLeftHalf.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& cell = cells[i + 1].points;
            ASSERT_EQ(cell.size(), 8u);
            // The faces are vertical: each upper corner lies CavityTopHeight (20) over c8 and c3.
            const AcGePoint3d x1(cell[7].x, cell[7].y + 20, 0), x2(cell[2].x, cell[2].y + 20, 0);
            EXPECT_NEAR(x1.y, c.onLeftHalf[i].first ? leftHalf(x1.x) : rightHalf(x1.x), 1e-9);
            EXPECT_NEAR(x2.y, c.onLeftHalf[i].second ? leftHalf(x2.x) : rightHalf(x2.x), 1e-9);
        }
    }
}

// The continuous drawers' pitch: a 600 bottom, outer webs of 40 and an inner one of 30 in two
// cells give 275, the inner web's faces at -15 and 15.
TEST_F(SingleBoxSections, TheContinuousCellPitch) {
    BoxSectionDims s = CrownedSingleBox();
    s.BoxNumber = 2;
    s.WebPly = 40;
    s.CenterWebPly = 30;
    BoxSectionView view = SectionView(s, "单箱多室", 180, AcGePoint3d(), 1, SectionRules::Continuous);
    DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
    const auto cells = OfCode(Group(kGroup), 'O');
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_NEAR(cells[1].points[7].x, -260, 1e-9);
    EXPECT_NEAR(cells[1].points[2].x, -15, 1e-9);
    EXPECT_NEAR(cells[2].points[7].x, 15, 1e-9);
    EXPECT_NEAR(cells[2].points[2].x, 260, 1e-9);
}

// One cell between leaning webs: the simply supported drawers bound it by the right web's inner
// face, the continuous drawers by the vertical through that face's foot.
TEST_F(SingleBoxSections, OneCellsRightFaceByDrawerFamily) {
    BoxSectionDims s = CrownedSingleBox();
    s.BottomWidth = 500;  // roots at 300, bottom corners at 250
    s.BoxNumber = 1;
    s.CenterWebPly = 30;
    for (SectionRules rules : {SectionRules::Simple, SectionRules::Continuous}) {
        const bool continuous = rules == SectionRules::Continuous;
        SCOPED_TRACE(continuous);
        EraseNamedGroup(kGroup);
        BoxSectionView view = SectionView(s, "单箱多室", 180, AcGePoint3d(), 1, rules);
        DrawLayoutBoxSection(view, kGroup);
        const auto cell = OfCode(Group(kGroup), 'O').at(1).points;
        // c3 and c4 on the right face, upright or leaning out with the web; the left face leans with
        // its web in both.
        if (continuous) {
            EXPECT_NEAR(cell[2].x, 205, 1e-9);
            EXPECT_NEAR(cell[3].x, 205, 1e-9);
        } else {
            EXPECT_GT(cell[2].x, cell[3].x + 1);
            EXPECT_GT(cell[3].x, 205);
        }
        EXPECT_LT(cell[7].x, cell[6].x - 1);
    }
}

// A cell whose faces give no corner is left out, said on the command line; the rest is drawn.
TEST_F(SingleBoxSections, ACellWithoutACornerIsLeftOut) {
    BoxSectionDims noBottom = CrownedSingleBox();
    noBottom.BottomWidth = 0;  // the bottom slab's top is one point: no line (nor a bottom width)
    // A girder as high as its cantilever roots are thick: each outer web is a point, its inner face
    // no line, so the outer cells have no corner.
    BoxSectionDims flatWebs = CrownedSingleBox();
    flatWebs.TopLeftSlope = flatWebs.TopRightSlope = 0;
    flatWebs.BoxNumber = 3;
    flatWebs.CenterWebPly = 30;
    struct Case {
        const char* name;
        const char* type;
        BoxSectionDims section;
        double height;
        std::string inventory;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"single cell", "单箱单室", noBottom, 180, "O" + Codes('H', 9) + Codes('V', 7) + "C", {"第1个箱室"}},
        {"outer cells", "单箱多室", flatWebs, 55, "O" + Codes('H', 8) + Codes('V', 7) + "OLTLTC", {"第1个箱室", "第3个箱室"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        const std::string before = Transcript();
        BoxSectionView view = SectionView(c.section, c.type, c.height);
        DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        EXPECT_EQ(Inventory(kGroup), c.inventory);
        const std::string said = Transcript().substr(before.size());
        for (const std::string& message : c.messages)
            EXPECT_NE(said.find("箱梁横断面" + message + "的边线平行,求不出角点,该箱室未画出。"), std::string::npos) << said;
        size_t lines = 0;
        for (size_t at = said.find("该箱室未画出"); at != std::string::npos; at = said.find("该箱室未画出", at + 1)) ++lines;
        EXPECT_EQ(lines, c.messages.size());
        for (const DrawnEntity& e : Group(kGroup))
            for (const AcGePoint3d& p : e.points) EXPECT_NE(p, AcGePoint3d(0, 0, -1));
    }
}

}  // namespace
