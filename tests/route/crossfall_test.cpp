// Crossfall at a stake: the sections of the crossfall table, the transitions between them by the
// three methods and the rotation rules, and the failures of the tables.
#include "route/crossfall.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

// One row of the transition table. The stake lies between prevEnd, where the earlier section
// stops, and nextStart, where the later one begins. The name becomes part of the gtest case name,
// so it must be unique and hold only letters, digits and underscores.
struct TransitionCase {
    const char* name;
    int method;
    double stake;
    double prevEnd, prevLeft, prevRight, nextStart, nextLeft, nextRight;
    // Expected slopes, in the same percent-like units as the section slopes.
    double left, right;
};

class Transitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(Transitions, BothSides) {
    const TransitionCase& c = GetParam();
    // 99 is no slope of any case, so a side that CrossfallTransition leaves unwritten fails the
    // checks below.
    double left = 99, right = 99;
    CrossfallTransition(c.method, c.stake, &left, &right, c.prevEnd, c.prevLeft, c.prevRight, c.nextStart, c.nextLeft,
                        c.nextRight);
    EXPECT_NEAR(left, c.left, 1e-12);
    EXPECT_NEAR(right, c.right, 1e-12);
}

// By length the driving side moves linearly: at stake 125 between 100 and 150 the ratio is 0.5, so
// the left is 2 - 6 * 0.5 = -1 while the right still holds -2. At 140 the ratio is 0.8, the left
// reaches -2.8, and the right has joined it. Leaving a one-way section mirrors this: from 3 to the
// crown 2/-2, halfway, the right is 3 - 5 * 0.5 = 0.5 and the left already has its final 2. The
// cubic method also gives half the change at halfway, the higher parabola only 5/16 of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transitions,
    ::testing::Values(
        // Crown to one-way falling right: the left drives, the right waits until the left passes it.
        TransitionCase{"CrownToOneWayDownRightHalfway", kByLength, 125, 100, 2, -2, 150, -4, -4, -1, -2},
        TransitionCase{"CrownToOneWayDownRightLate", kByLength, 140, 100, 2, -2, 150, -4, -4, -2.8, -2.8},
        TransitionCase{"CrownToOneWayUpRightEarly", kByLength, 125, 100, 2, -2, 200, 4, 4, 2, -0.5},
        TransitionCase{"CrownToOneWayUpRightLate", kByLength, 175, 100, 2, -2, 200, 4, 4, 2.5, 2.5},
        TransitionCase{"OneWayUpToCrown", kByLength, 150, 100, 3, 3, 200, 2, -2, 2, 0.5},
        TransitionCase{"OneWayDownToCrown", kByLength, 150, 100, -3, -3, 200, 2, -2, -0.5, -2},
        TransitionCase{"OneWayToOneWay", kByLength, 150, 100, -2, -2, 200, 4, 4, 1, 1},
        TransitionCase{"CubicHalfway", kCubicParabola, 150, 100, -2, -2, 200, 4, 4, 1, 1},
        TransitionCase{"HigherOrderHalfway", kHigherParabola, 150, 100, -2, -2, 200, 4, 4, -2 + 6 * 5.0 / 16,
                       -2 + 6 * 5.0 / 16},
        TransitionCase{"SameSlopesBothSides", kCubicParabola, 150, 100, 2, -2, 200, 2, -2, 2, -2},
        TransitionCase{"CrownToAnotherCrown", kByLength, 150, 100, 2, -2, 200, 3, -3, 0, 0},
        TransitionCase{"FlatOneWayToCrown", kByLength, 150, 100, 0, 0, 200, 2, -2, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the SQL for one general row and the given section tuples, each in the order start, end,
// left slope, right slope. Both arguments are pasted in unescaped, so a method holding a quote
// would break the statement.
std::string Project(const char* method, const char* sections) {
    return std::string("INSERT INTO [一般信息表] (LineMark, 超高过渡方法) VALUES ('K', '") + method + "');\n" +
           "INSERT INTO [桥面横坡资料表] VALUES " + sections + ";\n";
}

// The gap from 100 to 150 is the transition; its slopes are those of the first two transition
// cases, so the same expected values apply.
const char* const kTwoSections = "(0, 100, 2, -2), (150, 300, -4, -4)";

struct AtStakeCase {
    const char* name;
    const char* method;
    const char* sections;
    double stake;
    int result;
    double left, right;  // 99: not written
};

class AtStake : public ::testing::TestWithParam<AtStakeCase> {};

TEST_P(AtStake, FromTheProject) {
    const AtStakeCase& c = GetParam();
    TestProject project(Project(c.method, c.sections));
    // The lookups that return 0 expect 99 back, which shows that a failure leaves the caller's
    // values alone.
    double left = 99, right = 99;
    EXPECT_EQ(CrossfallAtStake(project.db(), c.stake, &left, &right), c.result);
    EXPECT_NEAR(left, c.left, 1e-12);
    EXPECT_NEAR(right, c.right, 1e-12);
}

// Both ends of a section belong to it, so 100 and 150 give plain section slopes. A stake with a
// section on one side only gives 0, as does a NULL slope.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtStake,
    ::testing::Values(AtStakeCase{"InsideASection", "按长度分配", kTwoSections, 50, 1, 2, -2},
                      AtStakeCase{"OnASectionsEnd", "按长度分配", kTwoSections, 100, 1, 2, -2},
                      AtStakeCase{"OnASectionsStart", "按长度分配", kTwoSections, 150, 1, -4, -4},
                      AtStakeCase{"ByLength", "按长度分配", kTwoSections, 125, 1, -1, -2},
                      // k = 0.8: f = 0.896, v = 2 - 6 f.
                      AtStakeCase{"ByCubicParabola", "按三次抛物线分配", kTwoSections, 140, 1, 2 - 6 * 0.896,
                                  2 - 6 * 0.896},
                      AtStakeCase{"UnknownMethodByLength", "按别的方法", kTwoSections, 125, 1, -1, -2},
                      AtStakeCase{"BeforeTheFirstSection", "按长度分配", kTwoSections, -10, 0, 99, 99},
                      AtStakeCase{"AfterTheLastSection", "按长度分配", kTwoSections, 400, 0, 99, 99},
                      // A section ending at stake 0 is taken for none.
                      AtStakeCase{"PreviousEndsAtZero", "按长度分配", "(-100, 0, 2, -2), (50, 100, -4, -4)", 25, 0, 99,
                                  99},
                      AtStakeCase{"NullSlope", "按长度分配", "(0, 100, NULL, -2)", 50, 0, 99, 99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrossfallAtStakeFailures, MissingTables) {
    TestProject noSections("DROP TABLE [桥面横坡资料表];\n");
    double left = 99, right = 99;
    EXPECT_EQ(CrossfallAtStake(noSections.db(), 50, &left, &right), 0);
    // The sections are there and 125 falls in their gap, the place where the transition method
    // from the general table is needed; without that table the result is 0.
    TestProject noGeneral(std::string("INSERT INTO [桥面横坡资料表] VALUES ") + kTwoSections +
                             ";\nDROP TABLE [一般信息表];\n");
    EXPECT_EQ(CrossfallAtStake(noGeneral.db(), 125, &left, &right), 0);
    EXPECT_EQ(left, 99);
    EXPECT_EQ(CrossfallAtStake(nullptr, 50, &left, &right), 0);
}

}  // namespace
