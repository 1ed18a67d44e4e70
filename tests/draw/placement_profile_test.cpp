// The placement profile: where groups hang, how the steps merge and split, the limit, and the
// rounding of sheet scales.
#include <gtest/gtest.h>
#include <cmath>
#include "draw/placement_profile.h"
#include "tests/common/app_test.h"
#include "sheet_views.h"

namespace {

// A group of columns (width, height) without references; its top-left corner somewhere else.
GraphGroup Group(std::initializer_list<std::pair<double, double>> columns) {
    GraphGroup g;
    // A corner far from every expected place, so a group that was never placed can be recognised
    // by its 1000.
    g.left = 1000;
    g.top = 1000;
    for (const auto& [w, h] : columns) {
        GraphPart p;
        p.width = w;
        p.height = h;
        // Columns stand side by side: widths add up and the tallest sets the height. Columns of 30
        // by 50 and 20 by 20 make a group 50 wide and 50 high.
        g.width += w;
        g.height = std::max(g.height, h);
        g.parts.push_back(p);
    }
    g.columns = static_cast<int>(columns.size());
    return g;
}

void ExpectProfile(const PlacementProfile& actual, const PlacementProfile& expected) {
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the end.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(actual[i].level, expected[i].level);
        EXPECT_DOUBLE_EQ(actual[i].width, expected[i].width);
    }
}

// A profile step is written as x, level and width. The fields left and top are where the group's
// upper left corner must end up.
struct PlaceCase {
    const char* what;
    PlacementProfile before;
    std::initializer_list<std::pair<double, double>> columns;
    double left, top;
    PlacementProfile after;
};

TEST(PlacementProfile, AGroupHangsFromTheLastStepAndLeavesItsColumnsAsSteps) {
    // In the third case a group 50 wide does not fit the last step of 40, so that step joins its
    // neighbour at the lower level, -40, giving a width of 100. The group hangs there with its
    // bottom at -40 - 30 = -70 and leaves 50 at -40. In the last case the group's bottom, -40,
    // lies below the step on its left at -10, which is lowered to it: 10 + 30 gives one step 40
    // wide.
    const PlaceCase cases[] = {
        {"a narrower group", {{0, 0, 100}}, {{60, 40}}, 0, 0, {{0, -40, 60}, {60, 0, 40}}},
        {"a group as wide as the step", {{0, 0, 100}}, {{100, 40}}, 0, 0, {{0, -40, 100}}},
        {"a step too narrow merges left", {{0, -40, 60}, {60, 0, 40}}, {{50, 30}}, 0, -40,
         {{0, -70, 50}, {50, -40, 50}}},
        {"a deeper wide step is worth the drop", {{0, -10, 80}, {80, 0, 20}}, {{20, 50}}, 0, -10,
         {{0, -60, 20}, {20, -10, 80}}},
        {"two columns", {{0, 0, 100}}, {{30, 50}, {20, 20}}, 0, 0, {{0, -50, 30}, {30, -20, 20}, {50, 0, 50}}},
        {"a lower column swallows the step on its left", {{0, -10, 10}, {10, 0, 90}}, {{30, 40}}, 10, 0,
         {{0, -40, 40}, {40, 0, 60}}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Placing changes the profile, so it works on a copy of the case's own.
        PlacementProfile profile = c.before;
        GraphGroupArray groups{Group(c.columns)};
        int index = 0;
        const double level = PlaceGroupsOnProfile(groups, profile, kNoLimit, &index);
        EXPECT_EQ(index, 1);
        EXPECT_DOUBLE_EQ(groups[0].left, c.left);
        EXPECT_DOUBLE_EQ(groups[0].top, c.top);
        ExpectProfile(profile, c.after);
        // The first step is the lowest one in each of these results, so its level is also the one
        // returned.
        EXPECT_DOUBLE_EQ(level, c.after.front().level);
    }
}

TEST(PlacementProfile, GroupsThatPassTheLimitStayUnplaced) {
    PlacementProfile profile{{0, 0, 100}};
    GraphGroupArray groups{Group({{60, 40}}), Group({{40, 80}}), Group({{10, 10}})};
    int index = 0;
    // The first group ends at -40, above the limit of -50, and the level returned is that of the
    // groups placed.
    EXPECT_DOUBLE_EQ(PlaceGroupsOnProfile(groups, profile, -50, &index), -40);
    EXPECT_EQ(index, 1);  // the second would reach -80; the third is not tried
    EXPECT_EQ(groups[2].left, 1000);
}

TEST(PlacementProfile, AGroupWiderThanTheWholeProfileDoesNotFit) {
    PlacementProfile profile{{0, 0, 50}};
    EXPECT_FALSE(FitOnProfile(profile, 60, 10, kNoLimit));
    PlacementProfile two{{0, -20, 30}, {30, 0, 20}};
    // The last step of 20 is too narrow and merges with the 30 on its left, taking the lower level
    // -20. The sum of 50 is still less than 60 and nothing is left to merge.
    EXPECT_FALSE(FitOnProfile(two, 60, 10, kNoLimit));
    ExpectProfile(two, {{0, -20, 50}});  // the merges made so far stay
    EXPECT_FALSE(MergeLastProfileStep(two));
}

class PlacementOnDrawing : public AppTest {};

TEST_F(PlacementOnDrawing, PlacingAGroupMovesItsReferences) {
    AcDbObjectId ref = drawtest::InsertBoxView("A", 200, 300, 260, 340);
    GraphGroupArray groups;
    CollectGraphGroups({ref}, groups, 0);
    PlacementProfile profile{{10, -5, 100}};
    int index = 0;
    PlaceGroupsOnProfile(groups, profile, kNoLimit, &index);
    // The extents show that the reference itself moved in the drawing, not just the group's
    // fields: its left and top edges must meet the step's x 10 and level -5.
    AcDbExtents e = drawtest::ExtentsOf(ref);
    EXPECT_DOUBLE_EQ(e.minPoint().x, 10);
    EXPECT_DOUBLE_EQ(e.maxPoint().y, -5);
}

struct ScaleCase {
    double a, b, scale;
};

// For example 1/7 = 0.1428 becomes 0.15 and 500/4 = 125 becomes 130. A quotient that already has
// two digits stays as it is (525/375 = 1.4), and 99.5 carries over to 100.
TEST(RoundScaleUp, TwoSignificantDigitsRoundedUp) {
    const ScaleCase cases[] = {
        {1, 7, 0.15},     {500, 4, 130},   {35, 1, 35},     {3.14, 1, 3.2},  {0.123, 1, 0.13},
        {20, 1, 20},      {200, 242, 0.83}, {500, 365, 1.4}, {525, 375, 1.4}, {200, 222, 0.91},
        {99.5, 1, 100},   {1000, 1, 1000},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << "/" << c.b);
        // The tolerance is relative, because the scales run from 0.13 to 1000.
        EXPECT_NEAR(RoundScaleUp(c.a, c.b), c.scale, 1e-9 * c.scale);
    }
}

// A zero or negative divisor must give a plain 0 too, not the infinity or NaN that the division
// alone would yield for 10/0 and 0/0.
TEST(RoundScaleUp, NoScaleForAQuotientThatIsNotPositive) {
    for (auto [a, b] : {std::pair{0.0, 252.0}, {10.0, 0.0}, {10.0, -5.0}, {0.0, 0.0}}) {
        const double r = RoundScaleUp(a, b);
        EXPECT_EQ(r, 0) << a << "/" << b;
    }
}

}  // namespace
