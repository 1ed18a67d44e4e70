// The bar data table: its lookups and the unit weights other drawings weigh bars with.
#include <gtest/gtest.h>
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"

namespace {

TEST(RebarSpecTable, UnitWeightsAreTheSteelWeightOfTheNominalSection) {
    // 7850 kg/m3 over the nominal section: 0.00617 d^2 kg/m, given to three significant digits.
    for (const RebarSpecRow& row : RebarSpecTable) {
        SCOPED_TRACE(testing::Message() << row.diameter << " grade " << row.grade);
        const double expected = 0.00617 * row.diameter * row.diameter;
        // The tolerance is relative, half a percent, because rounding to three significant digits
        // can shift a value by that much. At diameter 25 the formula gives 3.856 and the table
        // 3.85, well inside the allowed 0.019.
        EXPECT_NEAR(row.unitWeight, expected, 0.005 * expected);
    }
}

TEST(RebarSpecTable, EveryDiameterComesInBothGradesInOrder) {
    // Rows come in pairs, grade 0 at the even index and grade 1 right after it, so the loop steps
    // by two and reads i + 1. This relies on an even row count.
    for (int i = 0; i < kRebarSpecCount; i += 2) {
        EXPECT_EQ(RebarSpecTable[i].diameter, RebarSpecTable[i + 1].diameter);
        EXPECT_EQ(RebarSpecTable[i].grade, 0);
        EXPECT_EQ(RebarSpecTable[i + 1].grade, 1);
        EXPECT_EQ(RebarSpecTable[i].outerDiameter, RebarSpecTable[i].diameter);  // plain bars are round
        EXPECT_GT(RebarSpecTable[i + 1].outerDiameter, RebarSpecTable[i + 1].diameter);
        // The previous diameter sits two rows back, and the first pair has none to compare with.
        if (i > 0) {
            EXPECT_GT(RebarSpecTable[i].diameter, RebarSpecTable[i - 2].diameter);
        }
    }
}

struct LookupCase {
    double diameter;
    int grade;
    int row;
    double outer, weight;
};

// A miss gives index 0, which is also the true answer for diameter 6 grade 0, so the index alone
// does not tell a caller whether the bar was found.
TEST(RebarSpecTable, LookupsFindTheRowOrFallBackToTheFirst) {
    const LookupCase cases[] = {
        {25.0, 1, 23, 27, 3.85},
        {25.0, 0, 22, 25, 3.85},
        {6.0, 0, 0, 6, 0.222},
        {6.0, 1, 1, 6.75, 0.222},
        {40.0, 1, 31, 43.5, 9.87},
        {7.0, 1, 3, 7.75, 0.302},
        {11.0, 0, 0, 6, 0.222},         // not in the table
        {12.0000001, 0, 0, 6, 0.222},   // compared exactly
        {12.0, 2, 0, 6, 0.222},         // no such grade
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diameter << " grade " << c.grade);
        EXPECT_EQ(FindRebarRow(c.diameter, c.grade), c.row);
        EXPECT_EQ(GetRebarOuterDiameter(c.diameter, c.grade), c.outer);
        EXPECT_EQ(GetRebarUnitWeight(c.diameter, c.grade), c.weight);
    }
}

TEST(RebarSpecTable, AllowancesAreKeptAsTheTableGivesThem) {
    const RebarSpecRow& plain20 = FindRebarSpec(20, 0);
    EXPECT_EQ(plain20.hook135, 8.4);
    EXPECT_EQ(plain20.hook180, 12.5);
    const RebarSpecRow& ribbed10 = FindRebarSpec(10, 1);
    EXPECT_EQ(ribbed10.hook90, 4.2);
    // A zero allowance is an ordinary table value and must come back as zero, not be replaced by a
    // neighbouring figure.
    EXPECT_EQ(ribbed10.hook135, 0);
    EXPECT_EQ(ribbed10.bend90, 1.3);
    EXPECT_EQ(FindRebarSpec(8, 1).hook90, 0);
}

}  // namespace

TEST(RebarSpecTable, TheStoreLooksUpTheRowOfADiameterAndGrade) {
    struct Case { int diameter, grade; bool found; } cases[] = {{12, 0, true}, {25, 1, true}, {11, 1, false}, {12, 3, false}};
    for (const Case& c : cases) {
        int i = LookupRebarSpecIndex(c.diameter, c.grade);
        if (c.found) {
            // The row's contents are checked instead of a fixed index. Neither found case lives in
            // row 0, so a lookup that wrongly fell back would fail here.
            EXPECT_EQ(RebarSpecTable[i].diameter, c.diameter);
            EXPECT_EQ(RebarSpecTable[i].grade, c.grade);
        } else {
            EXPECT_EQ(i, 0) << c.diameter << "/" << c.grade;
        }
    }
}
