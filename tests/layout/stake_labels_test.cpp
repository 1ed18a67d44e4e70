// The three stake-text rules of the layout drawing and the trimmed numbers of the factor table.
#include <gtest/gtest.h>

#include "layout/stake_labels.h"

namespace {

// Whole kilometres go before the plus sign and the remaining metres are padded to three integer
// digits: 12045.5 splits into 12 and 45.5, giving "K12+045.5". When no fraction is left, the
// decimal point goes too, as in "K12+000".
TEST(StakeLabelsTest, BoreholeLabelsPadTheMetresAndCutTrailingZeros) {
    struct Case {
        double stake;
        const char* label;
    } cases[] = {
        {12045.5, "K12+045.5"},   {12000.0, "K12+000"},   {12045.25, "K12+045.25"},
        {12345.678, "K12+345.678"}, {12005.0, "K12+005"}, {12100.0, "K12+100"},
        {12120.0, "K12+120"},     {12100.5, "K12+100.5"}, {345.6, "K0+345.6"},
        {2.5e12, "K2500000000+000"},  // beyond an int's kilometres
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.label), BoreholeStakeLabel("K", c.stake)) << c.stake;
}

TEST(StakeLabelsTest, TheBridgeCentreKeepsThreeDecimalsAndNoPadding) {
    // The remainder 45.5 is written "45.500", without the leading zero a borehole label would give
    // it.
    EXPECT_EQ(CString("K12+45.500"), BridgeCentreStakeLabel("K", 12045.5));
    EXPECT_EQ(CString("K12+5.250"), BridgeCentreStakeLabel("K", 12005.25));
    EXPECT_EQ(CString("AK3+465.000"), BridgeCentreStakeLabel("AK", 3465));
}

// Splitting first would turn 999.996 into "K0+1000.00"; rounded first it is 1000.00, hence
// "K1+0.00", while 999.994 rounds down and stays in kilometre 0.
TEST(StakeLabelsTest, CrossingRoadsRoundToTheCentimetreBeforeTheKilometreSplit) {
    struct Case {
        double stake;
        const char* text;
    } cases[] = {
        {12345.678, "K12+345.68"}, {999.996, "K1+0.00"}, {1000.0, "K1+0.00"}, {999.994, "K0+999.99"},
        {12510.0, "K12+510.00"},   {0.004, "K0+0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.text), CrossingRoadStakeLabel(c.stake)) << c.stake;
}

TEST(StakeLabelsTest, FactorTableStakesAndKilometres) {
    struct Case {
        double stake;
        const char* text;
    } cases[] = {
        {12345.6, "+345.6"}, {12005.0, "+005"}, {12000.0, "+000"}, {12000.25, "+000.25"}, {12380.0, "+380"},
    };
    // The table's stake text leaves out the kilometre, which has a text of its own.
    for (const Case& c : cases) EXPECT_EQ(CString(c.text), FactorTableStakeText(c.stake)) << c.stake;
    EXPECT_EQ(CString("K12"), FactorTableKilometreText("K", 12345.6));
    // The kilometre is cut, not rounded, so 999.9 still belongs to K0.
    EXPECT_EQ(CString("K0"), FactorTableKilometreText("K", 999.9));
}

// Only zeros after the decimal point may go: "10.000" becomes "10", not "1", and a lead such as
// "R=" passes through unchanged.
TEST(StakeLabelsTest, TrimmedNumbersCutOneRunOfTrailingZeros) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"2.500", "2.5"}, {"3.000", "3"}, {"0.125", "0.125"}, {"2.250", "2.25"}, {"10.000", "10"},
        {"R=3000.000", "R=3000"}, {"H=123.450", "H=123.45"}, {"T=37.500", "T=37.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.out), TrimmedNumberText(c.in)) << c.in;
    EXPECT_EQ(CString("3"), TableSizeText(0.03 * 100)) << "a grade of exactly 0.03 is 3%";
    // A fourth decimal is dropped.
    EXPECT_EQ(CString("0.234"), TableSizeText(0.2344));
}

}  // namespace
