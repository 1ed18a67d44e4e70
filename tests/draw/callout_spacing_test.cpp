// Number circles of a view set apart: overlapping callouts pushed apart with their numbers and the
// ends of their leaders, callouts that overlap nothing and circles without a number left alone.
#include "draw/callout_spacing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tests/common/app_test.h"
#include "tests/common/opened_object.h"

namespace {

using CalloutSpacing = AppTest;

// Draws numbered circles and their leaders into the group "V", has them spread, then reads the
// group back and compares it with the input. See sorts the group's entities by kind into separate
// lists that keep the group's order. The test relies on that order: the nth circle read back is
// the nth callout drawn, while texts and leaders are matched with the numbered callouts alone.
struct Seen {
    std::vector<AcGePoint3d> centres;
    std::vector<double> radii;
    std::vector<std::pair<std::string, AcGePoint3d>> texts;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
};

Seen See(const char* group) {
    Seen seen;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        Opened<AcDbEntity> e(ids[i]);
        // Cast ahead of the chain because two later branches use it; it is null for a circle or a
        // text, hence their null checks.
        const auto* p = AcDbPolyline::cast(e.get());
        if (const auto* c = AcDbCircle::cast(e.get())) {
            seen.centres.push_back(c->center());
            seen.radii.push_back(c->radius());
        } else if (p && p->numVerts() == 3) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            // A ring is two half circles, so its first two vertices are the ends of a diameter:
            // their midpoint is the centre, and two points 5 apart give a radius of 2.5.
            seen.centres.push_back(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
            seen.radii.push_back(std::hypot(b.x - a.x, b.y - a.y) / 2);
        } else if (p && p->numVerts() == 2) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            seen.lines.emplace_back(a, b);
        } else if (const auto* t = AcDbText::cast(e.get())) {
            // A text with another alignment than the default is held by its alignment point; its
            // position is then only the corner derived from it.
            seen.texts.emplace_back(t->textString(), t->isDefaultAlignment() ? t->position() : t->alignmentPoint());
        }
    }
    return seen;
}

double Distance(AcGePoint3d a, AcGePoint3d b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST_F(CalloutSpacing, OverlappingCalloutsMoveApartWithTheirNumbersAndLeaders) {
    struct Callout {
        AcGePoint3d centre;
        const char* number;  // none: a bar seen end-on, no callout
        bool ring;           // drawn as a ring, else as a circle
        AcGePoint3d bar;     // where its leader starts; its end is on the circle below the centre
    };
    struct Case {
        const char* what;
        std::vector<Callout> callouts;
        std::vector<bool> stays;
    } cases[] = {
        {"two circles on one centre go side by side",
         {{{0, 0, 0}, "13", false, {0, -20, 0}}, {{0, 0, 0}, "15", false, {5, -20, 0}}}, {false, false}},
        {"three overlapping in a row, a fourth apart stays",
         {{{0, 0, 0}, "13", true, {0, -20, 0}},
          {{3, 0, 0}, "14", true, {3, -20, 0}},
          {{6, 1, 0}, "15", true, {6, -20, 0}},
          {{60, 0, 0}, "16", true, {60, -20, 0}}},
         {false, false, false, true}},
        {"a bar seen end-on under a callout stays, and so does the callout",
         {{{0, 0, 0}, "7", false, {0, -20, 0}}, {{1, 0, 0}, nullptr, true, {1, -20, 0}}}, {true, true}},
        {"circles that touch stay", {{{0, 0, 0}, "1", false, {0, -20, 0}}, {{5, 0, 0}, "2", false, {5, -20, 0}}},
         {true, true}},
    };
    // With this radius circles touch at 5 between centres: the pair at 0 and 5 stays, the ones at
    // 0 and 3 overlap.
    const double r = 2.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one drawing, so the last case's entities must go before the next are
        // counted.
        EraseNamedGroup("V");
        for (const Callout& k : c.callouts) {
            AddRebarRing(k.centre, r, "V", k.ring ? -1 : 0);  // a ring of two half circles, else a circle
            if (k.number) {
                AddText(k.centre, k.number, "STANDARD", "V", 2, 0, -1, -1);
                AddLinePolyline(k.bar, k.centre - AcGeVector3d(0, r, 0), "V", -1);
            }
        }
        SpreadGroupCallouts("V");
        const Seen seen = See("V");
        // Stops here on a wrong count, since the loops below index both lists together.
        ASSERT_EQ(seen.centres.size(), c.callouts.size());
        for (std::size_t i = 0; i < seen.centres.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared with exactly zero: a callout that stays may not shift even by a rounding
            // error, and one marked false has to move.
            EXPECT_EQ(Distance(seen.centres[i], c.callouts[i].centre) == 0, c.stays[i]);
            for (std::size_t j = i + 1; j < seen.centres.size(); ++j) {
                // A circle without a number takes no part, so the bar 1 away from callout 7 may go
                // on overlapping it.
                if (c.callouts[i].number && c.callouts[j].number) {
                    EXPECT_GE(Distance(seen.centres[i], seen.centres[j]), 2 * r - 1e-9);
                }
            }
        }
        // Each number stands at its circle's centre; each leader still runs from its bar to its circle.
        std::size_t t = 0, l = 0;
        for (std::size_t i = 0; i < c.callouts.size(); ++i) {
            if (!c.callouts[i].number) continue;
            ASSERT_LT(t, seen.texts.size());
            EXPECT_EQ(seen.texts[t].first, c.callouts[i].number);
            EXPECT_LT(Distance(seen.texts[t++].second, seen.centres[i]), 1e-9);
            ASSERT_LT(l, seen.lines.size());
            EXPECT_LT(Distance(seen.lines[l].first, c.callouts[i].bar), 1e-9);
            // The end may lie anywhere on the circle, not just below the centre where it was
            // drawn. The counter steps on in the last check that uses it; the macro evaluates its
            // argument once.
            EXPECT_NEAR(Distance(seen.lines[l++].second, seen.centres[i]), r, 1e-9);
        }
    }
}

}  // namespace
