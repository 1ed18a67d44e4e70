#include "draw/value_search.h"
// The rule every tendon sheet keeps: a duct stands in its member's concrete with half its diameter
#include "draw/value_search.h"
// of cover, and where it does not, the face it leaves by or comes too near, which way and how far;
#include "draw/value_search.h"
// the words for it; and the search for the nearest value that puts it back.
#include "draw/value_search.h"
#include <gtest/gtest.h>
#include "draw/value_search.h"

#include "draw/value_search.h"
#include <algorithm>
#include "draw/value_search.h"
#include <cmath>
#include "draw/value_search.h"
#include <optional>
#include "draw/value_search.h"
#include <vector>
#include "draw/value_search.h"

#include "draw/value_search.h"
#include "tendons/duct_room.h"
#include "draw/value_search.h"

#include "draw/value_search.h"
namespace {
#include "draw/value_search.h"

#include "draw/value_search.h"
AcGePoint3d DuctAt(double x, double y) { return AcGePoint3d(x, y, 0); }
#include "draw/value_search.h"

#include "draw/value_search.h"
// A box 600 wide and 180 deep with one cell from 45 to 555 and 22 to 155; ducts of radius 4.
#include "draw/value_search.h"
DuctConcrete Box(bool clockwise) {
#include "draw/value_search.h"
    DuctConcrete box{{DuctAt(0, 0), DuctAt(600, 0), DuctAt(600, 180), DuctAt(0, 180)}, {{DuctAt(45, 22), DuctAt(555, 22), DuctAt(555, 155), DuctAt(45, 155)}}};
#include "draw/value_search.h"
    if (clockwise) {
#include "draw/value_search.h"
        std::reverse(box.outline.begin(), box.outline.end());
#include "draw/value_search.h"
        std::reverse(box.voids[0].begin(), box.voids[0].end());
#include "draw/value_search.h"
    }
#include "draw/value_search.h"
    return box;
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
TEST(DuctRoom, WhereADuctLeavesTheConcreteWhicheverWayItsFacesTurn) {
#include "draw/value_search.h"
    const struct {
#include "draw/value_search.h"
        const char* what;
#include "draw/value_search.h"
        AcGePoint3d centre;
#include "draw/value_search.h"
        std::optional<DuctExit> exit;  // none: it stands
#include "draw/value_search.h"
        int face;                      // -1 the outline, 0 the cell
#include "draw/value_search.h"
        double by;    // how far it must move to have its cover: 4 less the clear concrete it has
#include "draw/value_search.h"
        double side;  // beside: the way it pokes out, -1 left, +1 right
#include "draw/value_search.h"
    } cases[] = {
#include "draw/value_search.h"
        {"in the middle of the web", DuctAt(22.5, 50), std::nullopt, 0, 0, 0},
#include "draw/value_search.h"
        {"its diameter from the cell's face: its half diameter of cover", DuctAt(37, 50), std::nullopt, 0, 0, 0},
#include "draw/value_search.h"
        {"in the bottom slab under the cell, 7 clear each way", DuctAt(300, 11), std::nullopt, 0, 0, 0},
#include "draw/value_search.h"
        // Inside the concrete with less than half its diameter of cover: it must move the rest.
#include "draw/value_search.h"
        {"its radius from the cell's face: no cover", DuctAt(41, 50), DuctExit::Beside, 0, 4, 1},
#include "draw/value_search.h"
        {"1 cm of cover under the deck", DuctAt(300, 175), DuctExit::Above, -1, 3, 0},
#include "draw/value_search.h"
        {"3 from the cell's face: into the cell", DuctAt(42, 50), DuctExit::Beside, 0, 5, 1},
#include "draw/value_search.h"
        {"in the cell, nearest its floor", DuctAt(300, 50), DuctExit::Above, 0, 36, 0},
#include "draw/value_search.h"
        {"hanging from the top slab into the cell", DuctAt(300, 157), DuctExit::Below, 0, 6, 0},
#include "draw/value_search.h"
        {"through the soffit", DuctAt(300, 2), DuctExit::Below, -1, 6, 0},
#include "draw/value_search.h"
        {"through the deck", DuctAt(300, 178), DuctExit::Above, -1, 6, 0},
#include "draw/value_search.h"
        {"above the deck", DuctAt(300, 190), DuctExit::Above, -1, 18, 0},
#include "draw/value_search.h"
        {"outside the web", DuctAt(-10, 50), DuctExit::Beside, -1, 18, -1},
#include "draw/value_search.h"
        {"through the right web's outer face", DuctAt(598, 50), DuctExit::Beside, -1, 6, 1},
#include "draw/value_search.h"
    };
#include "draw/value_search.h"
    for (const bool clockwise : {false, true}) {
#include "draw/value_search.h"
        const DuctConcrete box = Box(clockwise);
#include "draw/value_search.h"
        for (const auto& c : cases) {
#include "draw/value_search.h"
            SCOPED_TRACE(std::string(c.what) + (clockwise ? ", faces turned clockwise" : ""));
#include "draw/value_search.h"
            const std::optional<DuctBreach> breach = DuctOutOfConcrete(c.centre, 4.0, box);
#include "draw/value_search.h"
            ASSERT_EQ(breach.has_value(), c.exit.has_value());
#include "draw/value_search.h"
            if (!breach) continue;
#include "draw/value_search.h"
            EXPECT_EQ(breach->exit, *c.exit);
#include "draw/value_search.h"
            EXPECT_EQ(breach->face, c.face);
#include "draw/value_search.h"
            EXPECT_NEAR(breach->by, c.by, 1e-9);
#include "draw/value_search.h"
            EXPECT_NEAR(breach->cover, 4, 1e-9);
#include "draw/value_search.h"
            EXPECT_NEAR(breach->clear, 4 - c.by, 1e-9);
#include "draw/value_search.h"
            if (c.side != 0) {
#include "draw/value_search.h"
                EXPECT_NEAR(breach->outward.x, c.side, 1e-9);
#include "draw/value_search.h"
            }
#include "draw/value_search.h"
        }
#include "draw/value_search.h"
    }
#include "draw/value_search.h"
    // An outline of fewer than three points holds nothing to leave.
#include "draw/value_search.h"
    EXPECT_FALSE(DuctOutOfConcrete(DuctAt(0, 0), 4.0, DuctConcrete{{DuctAt(0, 0), DuctAt(1, 0)}, {}}));
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
TEST(DuctRoom, TheWordsSayTheDuctOutOrItsCoverShort) {
#include "draw/value_search.h"
    const DuctConcrete box = Box(false);
#include "draw/value_search.h"
    const auto words = [&](double y) {
#include "draw/value_search.h"
        return std::string(DuctAtFace(*DuctOutOfConcrete(DuctAt(300, y), 4.0, box), "伸出梁顶", "梁顶"));
#include "draw/value_search.h"
    };
#include "draw/value_search.h"
    EXPECT_EQ(words(178), "伸出梁顶2cm");
#include "draw/value_search.h"
    EXPECT_EQ(words(175.9), "距梁顶的净保护层仅0.1cm，小于孔道直径的一半4cm");
#include "draw/value_search.h"
    EXPECT_EQ(words(176), "距梁顶的净保护层仅0cm，小于孔道直径的一半4cm");
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
TEST(DuctRoom, TheNearestSoundValueOnTheTablesUnit) {
#include "draw/value_search.h"
    // Down from 1.55 to the first thousandth at or under 1.4537; up from 0.1 to 0.2 exactly.
#include "draw/value_search.h"
    EXPECT_NEAR(*NearestSoundValue(1.55, -1, 0.001, 10, [](double v) { return v <= 1.4537; }), 1.453, 1e-9);
#include "draw/value_search.h"
    EXPECT_NEAR(*NearestSoundValue(0.1, 1, 0.001, 10, [](double v) { return v >= 0.2 - 1e-9; }), 0.2, 1e-9);
#include "draw/value_search.h"
    // The next unit already sound; none within reach.
#include "draw/value_search.h"
    EXPECT_NEAR(*NearestSoundValue(2.0, 1, 0.5, 10, [](double) { return true; }), 2.5, 1e-9);
#include "draw/value_search.h"
    EXPECT_FALSE(NearestSoundValue(0, 1, 0.001, 1, [](double v) { return v > 5; }));
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
// A duct near a member's corner is measured to the face as the segment the member has: past the
#include "draw/value_search.h"
// corner of an end face over a chamfer (the chamfer from (0, 50) down to (100, 0)), to the corner
#include "draw/value_search.h"
// itself, not to the chamfer's line carried on past it.
#include "draw/value_search.h"
TEST(DuctRoom, AWholeCircleAgainstTheSegmentsOfTheFacesAboutIt) {
#include "draw/value_search.h"
    const std::vector<DuctFace> chamfer = {{AcGePoint3d(0, 50, 0), AcGePoint3d(100, 0, 0)}};
#include "draw/value_search.h"
    const struct {
#include "draw/value_search.h"
        AcGePoint3d centre;
#include "draw/value_search.h"
        std::optional<double> clear;  // none: its cover kept
#include "draw/value_search.h"
    } cases[] = {
#include "draw/value_search.h"
        {AcGePoint3d(0, 57, 0), std::nullopt},                  // 7 from the corner: half a 7 cm duct clear
#include "draw/value_search.h"
        {AcGePoint3d(0, 56, 0), 2.5},                           // 6 from the corner (the line would give 5.37)
#include "draw/value_search.h"
        {AcGePoint3d(50, 25 + 7 * std::sqrt(1.25), 0), std::nullopt},  // 7 square off the chamfer's middle
#include "draw/value_search.h"
        {AcGePoint3d(50, 25 + 5 * std::sqrt(1.25), 0), 1.5},   // 5 square off it
#include "draw/value_search.h"
        {AcGePoint3d(150, 0, 0), std::nullopt},                 // beyond its foot, as far from it as 50
#include "draw/value_search.h"
    };
#include "draw/value_search.h"
    for (const auto& c : cases) {
#include "draw/value_search.h"
        SCOPED_TRACE(c.centre.x * 1000 + c.centre.y);
#include "draw/value_search.h"
        const std::optional<DuctBreach> breach = DuctNearFaces(c.centre, 3.5, chamfer);
#include "draw/value_search.h"
        ASSERT_EQ(breach.has_value(), c.clear.has_value());
#include "draw/value_search.h"
        if (breach) {
#include "draw/value_search.h"
            EXPECT_NEAR(breach->clear, *c.clear, 1e-9);
#include "draw/value_search.h"
            EXPECT_EQ(breach->cover, 3.5);
#include "draw/value_search.h"
            EXPECT_EQ(breach->exit, DuctExit::Below);
#include "draw/value_search.h"
        }
#include "draw/value_search.h"
    }
#include "draw/value_search.h"
    EXPECT_FALSE(DuctNearFaces(AcGePoint3d(0, 0, 0), 3.5, {}));
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
// A section cut where the underside stands higher (over a chamfer) or the top lower keeps the outline
#include "draw/value_search.h"
// between the two levels, its voids as they are; a cut that leaves nothing leaves no outline.
#include "draw/value_search.h"
TEST(DuctRoom, TheConcreteOfASectionBetweenTwoLevels) {
#include "draw/value_search.h"
    // An inverted T: a stem 100 wide rising 60 over ledges 220 wide, 120 deep.
#include "draw/value_search.h"
    const DuctConcrete invertedT{{AcGePoint3d(0, 0, 0), AcGePoint3d(60, 0, 0), AcGePoint3d(60, 60, 0), AcGePoint3d(160, 60, 0),
#include "draw/value_search.h"
                                  AcGePoint3d(160, 0, 0), AcGePoint3d(220, 0, 0), AcGePoint3d(220, -120, 0), AcGePoint3d(0, -120, 0)},
#include "draw/value_search.h"
                                 {{AcGePoint3d(100, -50, 0), AcGePoint3d(110, -50, 0), AcGePoint3d(110, -40, 0)}}};
#include "draw/value_search.h"
    const DuctConcrete end = DuctConcreteBetween(invertedT, -70, 1e9);
#include "draw/value_search.h"
    double lowest = 1e300;
#include "draw/value_search.h"
    for (const AcGePoint3d& p : end.outline) lowest = std::min(lowest, p.y);
#include "draw/value_search.h"
    EXPECT_EQ(lowest, -70);
#include "draw/value_search.h"
    EXPECT_EQ(end.voids.size(), 1u);
#include "draw/value_search.h"
    // A duct on the cut's bottom is out of it by half its diameter; 7 over it, in with its cover.
#include "draw/value_search.h"
    const std::optional<DuctBreach> out = DuctOutOfConcrete(AcGePoint3d(50, -70, 0), 3.5, end);
#include "draw/value_search.h"
    ASSERT_TRUE(out);
#include "draw/value_search.h"
    EXPECT_NEAR(out->clear, -3.5, 1e-9);
#include "draw/value_search.h"
    EXPECT_EQ(out->exit, DuctExit::Below);
#include "draw/value_search.h"
    EXPECT_FALSE(DuctOutOfConcrete(AcGePoint3d(50, -63, 0), 3.5, end));
#include "draw/value_search.h"
    // Cut under the ledges' level: the stem alone.
#include "draw/value_search.h"
    const DuctConcrete stem = DuctConcreteBetween(invertedT, 10, 1e9);
#include "draw/value_search.h"
    for (const AcGePoint3d& p : stem.outline) EXPECT_TRUE(p.x >= 60 - 1e-9 && p.x <= 160 + 1e-9) << p.x;
#include "draw/value_search.h"
    EXPECT_TRUE(DuctConcreteBetween(invertedT, 70, 1e9).outline.empty());
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
// Ducts side by side measured circle to circle: 10.5 between centres leaves 3.5 clear for ducts of 7,
#include "draw/value_search.h"
// just their cover (their walls as polygons would find a little less); nearer, the nearest speaks,
#include "draw/value_search.h"
// the way to it beside or above; overlapping, the clear goes below 0.
#include "draw/value_search.h"
TEST(DuctRoom, ADuctAgainstOtherDuctsCircleToCircle) {
#include "draw/value_search.h"
    const std::vector<AcGePoint3d> others{AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0)};
#include "draw/value_search.h"
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(10.5, 0, 0), 3.5, others, 3.5));
#include "draw/value_search.h"
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(15, 0, 0), 3.5, others, 3.5));
#include "draw/value_search.h"
    const std::optional<DuctBreach> near = DuctNearDucts(AcGePoint3d(22, 0, 0), 3.5, others, 3.5);
#include "draw/value_search.h"
    ASSERT_TRUE(near);
#include "draw/value_search.h"
    EXPECT_EQ(near->face, 1);
#include "draw/value_search.h"
    EXPECT_NEAR(near->clear, 1, 1e-9);
#include "draw/value_search.h"
    EXPECT_NEAR(near->by, 2.5, 1e-9);
#include "draw/value_search.h"
    EXPECT_EQ(near->exit, DuctExit::Beside);
#include "draw/value_search.h"
    EXPECT_NEAR(near->outward.x, 1, 1e-9);
#include "draw/value_search.h"
    const std::optional<DuctBreach> under = DuctNearDucts(AcGePoint3d(0, -5, 0), 3.5, others, 3.5);
#include "draw/value_search.h"
    ASSERT_TRUE(under);
#include "draw/value_search.h"
    EXPECT_EQ(under->face, 0);
#include "draw/value_search.h"
    EXPECT_NEAR(under->clear, -2, 1e-9);
#include "draw/value_search.h"
    EXPECT_EQ(under->exit, DuctExit::Above);
#include "draw/value_search.h"
    EXPECT_FALSE(DuctNearDucts(AcGePoint3d(0, 0, 0), 3.5, {}, 3.5));
#include "draw/value_search.h"
}
#include "draw/value_search.h"

#include "draw/value_search.h"
}  // namespace
