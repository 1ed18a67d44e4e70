// The multi-box section: the worked outlines of two to five boxes, symmetry, the cells' lines, the
// inventories of both forms, and the counts the two drawer families refuse.
#include <gtest/gtest.h>

#include "boxgirder/multi_box_section.h"
#include "draw/named_groups.h"
#include "tests/boxgirder/section_fixture.h"

namespace {

constexpr const char* kGroup = "SUBox_2_1_S_Z_0";

BoxSectionView View(const BoxSectionDims& s, SectionRules rules = SectionRules::Simple) {
    return SectionView(s, "多箱单室", 160, AcGePoint3d(), 1, rules);
}

struct Expected {
    int index;
    double x, y;
};

using MultiBoxSections = SectionTest;

TEST_F(MultiBoxSections, TheWorkedOutlines) {
    struct Case {
        int boxes;
        AcGePoint3d crown;
        std::vector<Expected> points;
    };
    const Case cases[] = {
        // Both boxes are outer boxes; the joint P8-P9 spans the centre line.
        {2, {0, 167.2, 0}, {{5, -360, 0}, {6, -60, 6}, {0, 0, 167.2}, {8, -20, 146.8}, {9, 20, 146.8}, {12, 360, 0}}},
        // The middle box, centred, with its flanges hung from the deck.
        {3,
         {0, 171.4, 0},
         {{11, -150, 8.4}, {12, 150, 8.4}, {10, -170, 138.0}, {13, 170, 138.0}, {9, -190, 147.6}, {14, 190, 147.6}}},
        // Box 1 chained from its left flange end, box 2 its mirror; the middle joint over -20 to 20.
        {4,
         {0, 175.6, 0},
         {{9, -400, 147.6}, {10, -380, 138.0}, {11, -360, 8.8}, {12, -60, 14.8}, {13, -40, 145.6}, {14, -20, 156.0},
          {15, 20, 156.0}, {16, 40, 145.6}, {17, 60, 14.8}, {18, 360, 8.8}, {19, 380, 138.0}, {20, 400, 147.6}}},
        // Box 1 chained from its bottom-left corner on the left bottom line.
        {5,
         {0, 179.8, 0},
         {{11, -570, 8.4}, {12, -270, 14.4}, {10, -590, 137.6}, {13, -250, 145.2}, {9, -610, 147.2}, {14, -230, 155.6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        EraseNamedGroup(kGroup);
        BoxSectionView view = View(MultiBoxExample(c.boxes));
        DrawLayoutBoxSection(view, kGroup);
        EXPECT_EQ(Inventory(kGroup), "O" + Codes('O', c.boxes) + "C");
        const auto outline = Group(kGroup).at(0).points;
        ASSERT_EQ(outline.size(), 6u * c.boxes + 5);
        for (const Expected& e : c.points) {
            SCOPED_TRACE(e.index);
            EXPECT_POINT(outline[e.index], e.x, e.y);
        }
        EXPECT_POINT(view.DeckCrownPoint, c.crown.x, c.crown.y);
        EXPECT_POINT(outline[0], c.crown.x, c.crown.y);
    }
}

// Data symmetric about the centre line (each right slope the left one negated) give an outline
// and cells symmetric about it, for odd and even counts alike.
TEST_F(MultiBoxSections, SymmetricDataGiveASymmetricSection) {
    for (int boxes = 2; boxes <= 5; ++boxes) {
        SCOPED_TRACE(boxes);
        EraseNamedGroup(kGroup);
        BoxSectionDims s = MultiBoxExample(boxes);
        s.BottomLeftSlope = -0.01;
        s.BottomRightSlope = 0.01;  // bottoms falling towards the middle, under a crowned deck
        BoxSectionView view = View(s);
        DrawLayoutBoxSection(view, kGroup);
        const auto polylines = OfCode(Group(kGroup), 'O');
        const auto& outline = polylines.at(0).points;
        const int n = static_cast<int>(outline.size());
        for (int i = 1; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(outline[i].x, -outline[n - i].x, 1e-9);
            EXPECT_NEAR(outline[i].y, outline[n - i].y, 1e-9);
        }
        // Cell k mirrors cell N - 1 - k: c1 <-> c2, c3 <-> c8, c4 <-> c7, c5 <-> c6.
        const int mirror[8] = {1, 0, 7, 6, 5, 4, 3, 2};
        for (int k = 0; k < boxes; ++k) {
            const auto& cell = polylines.at(1 + k).points;
            const auto& other = polylines.at(boxes - k).points;
            for (int i = 0; i < 8; ++i) {
                EXPECT_NEAR(cell[i].x, -other[mirror[i]].x, 1e-9);
                EXPECT_NEAR(cell[i].y, other[mirror[i]].y, 1e-9);
            }
        }
    }
}

// Each cell's top chamfer points lie on the deck's underside of its half, its bottom ones on the
// top of the bottom slab of its half; the middle box of an odd count spans both halves with chords.
TEST_F(MultiBoxSections, EachCellTakesTheLinesOfItsHalf) {
    for (int boxes : {3, 4}) {
        SCOPED_TRACE(boxes);
        EraseNamedGroup(kGroup);
        const BoxSectionDims s = MultiBoxExample(boxes);
        BoxSectionView view = View(s);
        DrawLayoutBoxSection(view, kGroup);
        const auto polylines = OfCode(Group(kGroup), 'O');
        const auto& outline = polylines.at(0).points;
        const double crown = view.DeckCrownPoint.y;
        // The underside 20 under the deck; the slab top 20 over the outer boxes' bottom lines.
        auto underside = [&](double x) { return crown - 20 + (x < 0 ? 0.02 : -0.02) * x; };
        const AcGePoint3d leftBottom = outline.at(5), rightBottom = outline.at(6 * boxes);
        auto slabTop = [&](double x, bool left) {
            return left ? leftBottom.y + 20 + 0.02 * (x - leftBottom.x) : rightBottom.y + 20 - 0.02 * (x - rightBottom.x);
        };
        for (int k = 0; k < boxes; ++k) {
            SCOPED_TRACE(k);
            const auto& c = polylines.at(1 + k).points;
            const bool middle = boxes % 2 == 1 && k == boxes / 2;
            if (middle) {
                // Chords across the breaks: level, between points under and over the two halves.
                EXPECT_NEAR(c[0].y, c[1].y, 1e-9);
                EXPECT_NEAR(c[4].y, c[5].y, 1e-9);
                continue;
            }
            const bool left = c[0].x < 0;
            EXPECT_NEAR(c[0].y, underside(c[0].x), 1e-9);
            EXPECT_NEAR(c[1].y, underside(c[1].x), 1e-9);
            EXPECT_NEAR(c[4].y, slabTop(c[4].x, left), 1e-9);
            EXPECT_NEAR(c[5].y, slabTop(c[5].x, left), 1e-9);
        }
    }
}

TEST_F(MultiBoxSections, Inventories) {
    // The gap taken up by the joint and its flanges alone: the webs facing a joint stand upright,
    // and their runs are not dimensioned.
    BoxSectionDims upright = MultiBoxExample(3);
    upright.BottomSpace = 80;
    upright.TopWidth = 1380;
    struct Case {
        const char* name;
        BoxSectionDims section;
        SectionRules rules;
        std::string inventory;
    };
    auto general = [](int boxes, int horizontals) {
        std::string codes = "O" + Codes('H', horizontals) + Codes('V', 6);
        for (int k = 0; k < boxes; ++k) codes += "OLTLT";
        return codes + "C";
    };
    const Case cases[] = {
        // 6N + 10 dimensions: 3 over the deck, 4 under the cantilevers, 3 a box, 3 a joint, 6 upright.
        {"2 boxes", MultiBoxExample(2), SectionRules::Simple, general(2, 6 * 2 + 4)},
        {"5 boxes", MultiBoxExample(5), SectionRules::Simple, general(5, 6 * 5 + 4)},
        {"3 boxes, upright inner webs", upright, SectionRules::Simple, general(3, 6 * 3 + 4 - 2 * 2)},
        {"1 box, continuous", MultiBoxExample(1), SectionRules::Continuous, general(1, 6 * 1 + 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        BoxSectionView view = View(c.section, c.rules);
        DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        EXPECT_EQ(Inventory(kGroup), c.inventory);
        for (const DrawnEntity& e : OfCode(Group(kGroup), 'T')) EXPECT_TRUE(e.text == "20×10") << e.text;
    }
    EXPECT_EQ(Transcript(), "");
}

// The chains under the bottoms and the joints, each 2T under its first point's box corner or flange
// root, in the order box by box, then joint by joint.
TEST_F(MultiBoxSections, TheBoxAndJointChains) {
    BoxSectionView view = View(MultiBoxExample(2));
    DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
    const auto h = OfCode(Group(kGroup), 'H');
    ASSERT_EQ(h.size(), 16u);
    const auto outline = Group(kGroup).at(0).points;
    const int pairs[][2] = {{4, 5}, {5, 6}, {6, 7}, {10, 11}, {11, 12}, {12, 13}, {7, 8}, {8, 9}, {9, 10}};
    const int under[] = {5, 5, 5, 11, 11, 11, 7, 7, 7};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const DrawnEntity& d = h[7 + i];
        EXPECT_EQ(d.points[0], outline[pairs[i][0]]);
        EXPECT_EQ(d.points[1], outline[pairs[i][1]]);
        EXPECT_POINT(d.points[2], outline[under[i]].x, outline[under[i]].y - 2 * kT);
    }
}

// One continuous box is the crown, the left cantilever, the box and the right cantilever: no joint.
TEST_F(MultiBoxSections, OneContinuousBoxHasNoJoint) {
    BoxSectionView view = View(MultiBoxExample(1), SectionRules::Continuous);
    DrawLayoutBoxSection(view, kGroup);
    EXPECT_EQ(Inventory(kGroup), "OOC");
    const auto outline = Group(kGroup).at(0).points;
    ASSERT_EQ(outline.size(), 11u);
    const Expected expected[] = {{0, 0, 163},       {1, -310, 156.8},  {2, -310, 138.8}, {3, -230, 133.4},
                                 {4, -170, 129.6},  {5, -150, 0},      {6, 150, 0},      {7, 170, 129.6},
                                 {8, 230, 133.4},   {9, 310, 138.8},   {10, 310, 156.8}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        EXPECT_POINT(outline[e.index], e.x, e.y);
    }
}

// Fewer boxes than a family draws have no outline: nothing is drawn (the general form has emptied
// its group), the crown is left alone, and the command line says why.
TEST_F(MultiBoxSections, TooFewBoxesDrawNothing) {
    struct Case {
        const char* name;
        int boxes;
        SectionRules rules;
        const char* message;
    };
    const Case cases[] = {
        {"one box, simply supported", 1, SectionRules::Simple, "多箱单室箱梁的箱数为1,少于2个,横断面未画出。"},
        {"no box, simply supported", 0, SectionRules::Simple, "多箱单室箱梁的箱数为0,少于2个,横断面未画出。"},
        {"no box, continuous", 0, SectionRules::Continuous, "多箱单室箱梁的箱数为0,少于1个,横断面未画出。"},
        {"negative, continuous", -2, SectionRules::Continuous, "多箱单室箱梁的箱数为-2,少于1个,横断面未画出。"},
    };
    for (const Case& c : cases) {
        for (bool generalForm : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (generalForm ? ", general" : ", layout"));
            EraseNamedGroup(kGroup);
            const std::string before = Transcript();
            BoxSectionView view = View(MultiBoxExample(2), c.rules);
            view.Section.BoxNumber = c.boxes;
            view.DeckCrownPoint = AcGePoint3d(1, 2, 3);
            if (generalForm)
                DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
            else
                DrawLayoutBoxSection(view, kGroup);
            EXPECT_TRUE(Group(kGroup).empty());
            EXPECT_EQ(view.DeckCrownPoint, AcGePoint3d(1, 2, 3));
            // One line on the command line (a line of its own; the command line starts it).
            const std::string said = Transcript().substr(before.size());
            EXPECT_NE(said.find(c.message), std::string::npos) << said;
            EXPECT_EQ(said.find(c.message), said.rfind(c.message));
        }
    }
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
