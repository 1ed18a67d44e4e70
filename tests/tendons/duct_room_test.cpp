// The rule every tendon sheet keeps: a duct stands in its member's concrete with half its diameter
// of cover, and where it does not, the face it leaves by or comes too near, which way and how far;
// the words for it; and the search for the nearest value that puts it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tendons/duct_room.h"

namespace {

AcGePoint3d DuctAt(double x, double y) { return AcGePoint3d(x, y, 0); }

// A box 600 wide and 180 deep with one cell from 45 to 555 and 22 to 155; ducts of radius 4.
DuctConcrete Box(bool clockwise) {
    DuctConcrete box{{DuctAt(0, 0), DuctAt(600, 0), DuctAt(600, 180), DuctAt(0, 180)}, {{DuctAt(45, 22), DuctAt(555, 22), DuctAt(555, 155), DuctAt(45, 155)}}};
    if (clockwise) {
        std::reverse(box.outline.begin(), box.outline.end());
        std::reverse(box.voids[0].begin(), box.voids[0].end());
    }
    return box;
}

TEST(DuctRoom, WhereADuctLeavesTheConcreteWhicheverWayItsFacesTurn) {
    const struct {
        const char* what;
        AcGePoint3d centre;
        std::optional<DuctExit> exit;  // none: it stands
        int face;                      // -1 the outline, 0 the cell
        double by;    // how far it must move to have its cover: 4 less the clear concrete it has
        double side;  // beside: the way it pokes out, -1 left, +1 right
    } cases[] = {
        {"in the middle of the web", DuctAt(22.5, 50), std::nullopt, 0, 0, 0},
        {"its diameter from the cell's face: its half diameter of cover", DuctAt(37, 50), std::nullopt, 0, 0, 0},
        {"in the bottom slab under the cell, 7 clear each way", DuctAt(300, 11), std::nullopt, 0, 0, 0},
        // Inside the concrete with less than half its diameter of cover: it must move the rest.
        {"its radius from the cell's face: no cover", DuctAt(41, 50), DuctExit::Beside, 0, 4, 1},
        {"1 cm of cover under the deck", DuctAt(300, 175), DuctExit::Above, -1, 3, 0},
        {"3 from the cell's face: into the cell", DuctAt(42, 50), DuctExit::Beside, 0, 5, 1},
        {"in the cell, nearest its floor", DuctAt(300, 50), DuctExit::Above, 0, 36, 0},
        {"hanging from the top slab into the cell", DuctAt(300, 157), DuctExit::Below, 0, 6, 0},
        {"through the soffit", DuctAt(300, 2), DuctExit::Below, -1, 6, 0},
        {"through the deck", DuctAt(300, 178), DuctExit::Above, -1, 6, 0},
        {"above the deck", DuctAt(300, 190), DuctExit::Above, -1, 18, 0},
        {"outside the web", DuctAt(-10, 50), DuctExit::Beside, -1, 18, -1},
        {"through the right web's outer face", DuctAt(598, 50), DuctExit::Beside, -1, 6, 1},
    };
    for (const bool clockwise : {false, true}) {
        const DuctConcrete box = Box(clockwise);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (clockwise ? ", faces turned clockwise" : ""));
            const std::optional<DuctBreach> breach = DuctOutOfConcrete(c.centre, 4.0, box);
            ASSERT_EQ(breach.has_value(), c.exit.has_value());
            if (!breach) continue;
            EXPECT_EQ(breach->exit, *c.exit);
            EXPECT_EQ(breach->face, c.face);
            EXPECT_NEAR(breach->by, c.by, 1e-9);
            EXPECT_NEAR(breach->cover, 4, 1e-9);
            EXPECT_NEAR(breach->clear, 4 - c.by, 1e-9);
            if (c.side != 0) {
                EXPECT_NEAR(breach->outward.x, c.side, 1e-9);
            }
        }
    }
    // An outline of fewer than three points holds nothing to leave.
    EXPECT_FALSE(DuctOutOfConcrete(DuctAt(0, 0), 4.0, DuctConcrete{{DuctAt(0, 0), DuctAt(1, 0)}, {}}));
}

TEST(DuctRoom, TheWordsSayTheDuctOutOrItsCoverShort) {
    const DuctConcrete box = Box(false);
    const auto words = [&](double y) {
        return std::string(DuctAtFace(*DuctOutOfConcrete(DuctAt(300, y), 4.0, box), "伸出梁顶", "梁顶"));
    };
    EXPECT_EQ(words(178), "伸出梁顶2cm");
    EXPECT_EQ(words(175.9), "距梁顶的净保护层仅0.1cm，小于孔道直径的一半4cm");
    EXPECT_EQ(words(176), "距梁顶的净保护层仅0cm，小于孔道直径的一半4cm");
}

TEST(DuctRoom, TheNearestSoundValueOnTheTablesUnit) {
    // Down from 1.55 to the first thousandth at or under 1.4537; up from 0.1 to 0.2 exactly.
    EXPECT_NEAR(*NearestSoundValue(1.55, -1, 0.001, 10, [](double v) { return v <= 1.4537; }), 1.453, 1e-9);
    EXPECT_NEAR(*NearestSoundValue(0.1, 1, 0.001, 10, [](double v) { return v >= 0.2 - 1e-9; }), 0.2, 1e-9);
    // The next unit already sound; none within reach.
    EXPECT_NEAR(*NearestSoundValue(2.0, 1, 0.5, 10, [](double) { return true; }), 2.5, 1e-9);
    EXPECT_FALSE(NearestSoundValue(0, 1, 0.001, 1, [](double v) { return v > 5; }));
}

// A duct near a member's corner is measured to the face as the segment the member has: past the
// corner of an end face over a chamfer (the chamfer from (0, 50) down to (100, 0)), to the corner
// itself, not to the chamfer's line carried on past it.
TEST(DuctRoom, AWholeCircleAgainstTheSegmentsOfTheFacesAboutIt) {
    const std::vector<DuctFace> chamfer = {{AcGePoint3d(0, 50, 0), AcGePoint3d(100, 0, 0)}};
    const struct {
        AcGePoint3d centre;
        std::optional<double> clear;  // none: its cover kept
    } cases[] = {
        {AcGePoint3d(0, 57, 0), std::nullopt},                  // 7 from the corner: half a 7 cm duct clear
        {AcGePoint3d(0, 56, 0), 2.5},                           // 6 from the corner (the line would give 5.37)
        {AcGePoint3d(50, 25 + 7 * std::sqrt(1.25), 0), std::nullopt},  // 7 square off the chamfer's middle
        {AcGePoint3d(50, 25 + 5 * std::sqrt(1.25), 0), 1.5},   // 5 square off it
        {AcGePoint3d(150, 0, 0), std::nullopt},                 // beyond its foot, as far from it as 50
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.centre.x * 1000 + c.centre.y);
        const std::optional<DuctBreach> breach = DuctNearFaces(c.centre, 3.5, chamfer);
        ASSERT_EQ(breach.has_value(), c.clear.has_value());
        if (breach) {
            EXPECT_NEAR(breach->clear, *c.clear, 1e-9);
            EXPECT_EQ(breach->cover, 3.5);
            EXPECT_EQ(breach->exit, DuctExit::Below);
        }
    }
    EXPECT_FALSE(DuctNearFaces(AcGePoint3d(0, 0, 0), 3.5, {}));
}

// A section cut where the underside stands higher (over a chamfer) or the top lower keeps the outline
// between the two levels, its voids as they are; a cut that leaves nothing leaves no outline.
TEST(DuctRoom, TheConcreteOfASectionBetweenTwoLevels) {
    // An inverted T: a stem 100 wide rising 60 over ledges 220 wide, 120 deep.
    const DuctConcrete invertedT{{AcGePoint3d(0, 0, 0), AcGePoint3d(60, 0, 0), AcGePoint3d(60, 60, 0), AcGePoint3d(160, 60, 0),
                                  AcGePoint3d(160, 0, 0), AcGePoint3d(220, 0, 0), AcGePoint3d(220, -120, 0), AcGePoint3d(0, -120, 0)},
                                 {{AcGePoint3d(100, -50, 0), AcGePoint3d(110, -50, 0), AcGePoint3d(110, -40, 0)}}};
    const DuctConcrete end = DuctConcreteBetween(invertedT, -70, 1e9);
    double lowest = 1e300;
    for (const AcGePoint3d& p : end.outline) lowest = std::min(lowest, p.y);
    EXPECT_EQ(lowest, -70);
    EXPECT_EQ(end.voids.size(), 1u);
    // A duct on the cut's bottom is out of it by half its diameter; 7 over it, in with its cover.
    const std::optional<DuctBreach> out = DuctOutOfConcrete(AcGePoint3d(50, -70, 0), 3.5, end);
    ASSERT_TRUE(out);
    EXPECT_NEAR(out->clear, -3.5, 1e-9);
    EXPECT_EQ(out->exit, DuctExit::Below);
    EXPECT_FALSE(DuctOutOfConcrete(AcGePoint3d(50, -63, 0), 3.5, end));
    // Cut under the ledges' level: the stem alone.
    const DuctConcrete stem = DuctConcreteBetween(invertedT, 10, 1e9);
    for (const AcGePoint3d& p : stem.outline) EXPECT_TRUE(p.x >= 60 - 1e-9 && p.x <= 160 + 1e-9) << p.x;
    EXPECT_TRUE(DuctConcreteBetween(invertedT, 70, 1e9).outline.empty());
}

// Ducts side by side measured circle to circle: 10.5 between centres leaves 3.5 clear for ducts of 7,
// just their cover (their walls as polygons would find a little less); nearer, the nearest speaks,
// the way to it beside or above; overlapping, the clear goes below 0.
TEST(DuctRoom, ADuctAgainstOtherDuctsCircleToCircle) {
    const std::vector<AcGePoint3d> others{AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0)};
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(10.5, 0, 0), 3.5, others, 3.5));
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(15, 0, 0), 3.5, others, 3.5));
    const std::optional<DuctBreach> near = DuctNearDucts(AcGePoint3d(22, 0, 0), 3.5, others, 3.5);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->face, 1);
    EXPECT_NEAR(near->clear, 1, 1e-9);
    EXPECT_NEAR(near->by, 2.5, 1e-9);
    EXPECT_EQ(near->exit, DuctExit::Beside);
    EXPECT_NEAR(near->outward.x, 1, 1e-9);
    const std::optional<DuctBreach> under = DuctNearDucts(AcGePoint3d(0, -5, 0), 3.5, others, 3.5);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->face, 0);
    EXPECT_NEAR(under->clear, -2, 1e-9);
    EXPECT_EQ(under->exit, DuctExit::Above);
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(0, 0, 0), 3.5, {}, 3.5));
}

}  // namespace
