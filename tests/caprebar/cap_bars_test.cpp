// A cap-beam sheet's list of bars: bars numbered as they are added, each with its grade's kind, its
// length, count, hooks and centre line; one bar added twice one entry, its counts summed.
#include "caprebar/cap_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<AcGePoint3d> Straight(double length) { return {AcGePoint3d(5, -10.25, 0), AcGePoint3d(5 + length, -10.25, 0)}; }

TEST(CapBars, BarsAreNumberedAsTheyAreAdded) {
    CapBars bars;
    EXPECT_EQ(bars.NextNumber(), 1);
    EXPECT_EQ(bars.Add(1, 12, 100, 3, Straight(100), 180, 180), 1);
    EXPECT_EQ(bars.Add(2, 25, 250.125, 0, Straight(250.125)), 2);
    EXPECT_EQ(bars.NextNumber(), 3);
    const std::vector<RebarBar>& list = bars.Bars();
    ASSERT_EQ(list.size(), 2u);
    const struct {
        const char* number;
        int grade;
        RebarKind kind;
        int diameter;
        double length;
        long count;
        double startHook, endHook;
    } expected[] = {
        {"1", 1, RebarKind::Plain, 12, 100, 3, 180, 180},
        {"2", 2, RebarKind::Ribbed, 25, 250.125, 0, 0, 0},
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const RebarBar& bar = list[i];
        const auto& e = expected[i];
        EXPECT_EQ(bar.number, e.number);
        EXPECT_EQ(bar.grade, e.grade);
        EXPECT_EQ(bar.kind, e.kind);
        EXPECT_EQ(bar.diameter, e.diameter);
        EXPECT_EQ(bar.lengths[0], e.length);
        EXPECT_EQ(bar.lengths[2], e.length);
        EXPECT_EQ(bar.count, e.count);
        EXPECT_EQ(bar.startHookAngle, e.startHook);
        EXPECT_EQ(bar.endHookAngle, e.endHook);
        // The store's hook codes say nothing of the detail's hooks.
        EXPECT_EQ(bar.startHook, kNoHook);
        ASSERT_EQ(bar.points.size(), 2u);
        EXPECT_EQ(bar.points[1].x, 5 + e.length);
        EXPECT_EQ(bar.points[1].y, -10.25);
    }
}

TEST(CapBars, KindCodesOfTheGrades) {
    EXPECT_EQ(KindCodeOf(1), static_cast<int>(RebarKind::Plain));
    EXPECT_EQ(KindCodeOf(2), static_cast<int>(RebarKind::Ribbed));
}

// A short diagonal bar: a tail, a 45° leg down to the right, a tail.
struct Diagonal {
    int grade = 2;
    double diameter = 25, cut = 237.9;
    std::vector<AcGePoint3d> points;
    double startHook = 0, endHook = 0;
    Diagonal(double x0, double flip) {
        points = {AcGePoint3d(x0 - flip * 27, 0, 0), AcGePoint3d(x0, 0, 0), AcGePoint3d(x0 + flip * 130, -130, 0),
                  AcGePoint3d(x0 + flip * 157, -130, 0)};
    }
    int AddTo(CapBars& bars, long count) const {
        return bars.Add(grade, diameter, cut, count, points, startHook, endHook);
    }
};

// One bar added twice keeps its first number and sums its counts; anything that makes another bar to
// bend or to order is an entry of its own.
TEST(CapBars, OneBarAddedTwiceIsOneEntry) {
    auto changed = [](Diagonal d, void (*change)(Diagonal&)) {
        change(d);
        return d;
    };
    const struct {
        const char* what;
        Diagonal again;
        bool same;
    } cases[] = {
        {"the same bar elsewhere", Diagonal(500, 1), true},
        {"its mirror image", Diagonal(300, -1), true},
        {"walked from its other end", changed(Diagonal(300, 1), [](Diagonal& d) {
             std::reverse(d.points.begin(), d.points.end());
         }), true},
        {"less than a millimetre longer", changed(Diagonal(0, 1), [](Diagonal& d) {
             d.cut += 0.06;
             d.points[3].x += 0.06;
         }), true},
        {"more than a millimetre longer", changed(Diagonal(0, 1), [](Diagonal& d) {
             d.cut += 0.12;
             d.points[3].x += 0.12;
         }), false},
        {"thinner", changed(Diagonal(0, 1), [](Diagonal& d) { d.diameter = 22; }), false},
        {"plain", changed(Diagonal(0, 1), [](Diagonal& d) { d.grade = 1; }), false},
        {"hooked", changed(Diagonal(0, 1), [](Diagonal& d) { d.startHook = 180; }), false},
        {"hooked at the other end once walked back", changed(Diagonal(0, 1), [](Diagonal& d) {
             d.startHook = 180;
             std::reverse(d.points.begin(), d.points.end());
         }), false},
        {"its second tail turned up: a U, not a Z", changed(Diagonal(0, 1), [](Diagonal& d) {
             d.points[3] = AcGePoint3d(130 - 27, -130, 0);
         }), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        CapBars bars;
        EXPECT_EQ(Diagonal(100, 1).AddTo(bars, 3), 1);
        EXPECT_EQ(k.again.AddTo(bars, 2), k.same ? 1 : 2);
        EXPECT_EQ(bars.Add(1, 12, 100, 1, Straight(100)), k.same ? 2 : 3);
        const std::vector<RebarBar>& list = bars.Bars();
        ASSERT_EQ(list.size(), k.same ? 2u : 3u);
        EXPECT_EQ(list[0].count, k.same ? 5 : 3);
        EXPECT_EQ(list[0].points[1].x, 100);  // the first one's shape
        EXPECT_EQ(list.back().number, k.same ? "2" : "3");
    }
}

// Two hooked ends read the other way round are the same bar: a tie hooked at its top only, added once
// from the top and once from the bottom.
TEST(CapBars, AHookedBarWalkedBackIsTheSameBar) {
    CapBars bars;
    EXPECT_EQ(bars.Add(1, 12, 180, 4, {AcGePoint3d(0, 0, 0), AcGePoint3d(0, -150, 0)}, 180, 0), 1);
    EXPECT_EQ(bars.Add(1, 12, 180, 6, {AcGePoint3d(40, -150, 0), AcGePoint3d(40, 0, 0)}, 0, 180), 1);
    ASSERT_EQ(bars.Bars().size(), 1u);
    EXPECT_EQ(bars.Bars()[0].count, 10);
}

}  // namespace
