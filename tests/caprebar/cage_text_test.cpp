// The cage texts: bent-bar lines over the columns, short diagonal bars column by column, and every
// malformed form refused whole.
#include "caprebar/cage_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CageText, BentBarLinesOverTwoColumns) {
    std::vector<BentBarLine> bars;
    ASSERT_TRUE(ParseBentBarText("25@-60,60,-60,60/2,2\r\n\r\n 28@-90, 90,0,60.5/3,4\r\n", 2, &bars));
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].d, 25);
    EXPECT_EQ(bars[0].offsets, (std::vector<double>{-60, 60, -60, 60}));
    EXPECT_EQ(bars[0].kT, 2);
    EXPECT_EQ(bars[1].d, 28);
    EXPECT_EQ(bars[1].offsets, (std::vector<double>{-90, 90, 0, 60.5}));
    EXPECT_EQ(bars[1].kT, 3);
    EXPECT_EQ(bars[1].kB, 4);
    // A field left null, or empty: no bent bar.
    for (const char* none : {"NULL", "", "\r\n"}) {
        bars.assign(1, BentBarLine());
        EXPECT_TRUE(ParseBentBarText(none, 2, &bars)) << none;
        EXPECT_TRUE(bars.empty()) << none;
    }
}

TEST(CageText, MalformedBentBarLinesAreRefused) {
    const char* cases[] = {
        "25-60,60,-60,60/2,2",       // no "@"
        "25@-60,60,-60,60 2,2",      // no "/"
        "25@-60,60,-60,60/2",        // no ","
        "25@-60,60,-60/2,2",         // three offsets for two columns
        "25@-60,60,-60,60,10/2,2",   // five
        "@-60,60,-60,60/2,2",        // no diameter
        "d25@-60,60,-60,60/2,2",     // not a number
        "25@-60,6o,-60,60/2,2",
        "25@-60,60,-60,60/2.5,2",    // a layer is a whole number
        "25@-60,60,-60,60/0,2",      // layers count from 1
        "25@-60,60,-60,60/101,2",    // more layers than any cage
        "25@-60,60,-60,60/2,2000000000",
        "101@-60,60,-60,60/2,2",     // thicker than any bar
        "50@-60,60,-60,60/2,2",      // no bar of the table: scheduled as a 6 mm bar
        "12.5@-60,60,-60,60/2,2",
        "0.25@-60,60,-60,60/2,2",
        "1e300@-60,60,-60,60/2,2",
        "25@0,0,0,0/2,2",            // no bend at all
        "25@-60,60,-60,60/2,2\r\n25@-60/2,2",  // one bad line spoils the text
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        std::vector<BentBarLine> bars(1);
        EXPECT_FALSE(ParseBentBarText(text, 2, &bars));
        EXPECT_EQ(bars.size(), 1u);
    }
}

TEST(CageText, ShortBarsColumnByColumn) {
    std::vector<std::vector<ShortBarItem>> bars;
    ASSERT_TRUE(ParseShortBarText("25@-30/2,3|22@30/2,3\r\n\r\n20@0/2,2", 3, &bars));
    ASSERT_EQ(bars.size(), 3u);
    ASSERT_EQ(bars[0].size(), 2u);
    EXPECT_EQ(bars[0][0].x, -30);
    EXPECT_EQ(bars[0][1].d, 22);
    EXPECT_EQ(bars[0][1].kB, 3);
    EXPECT_TRUE(bars[1].empty());
    ASSERT_EQ(bars[2].size(), 1u);
    EXPECT_EQ(bars[2][0].x, 0);
    // Fewer lines than columns: none at the others.
    ASSERT_TRUE(ParseShortBarText("25@-30/2,3", 2, &bars));
    EXPECT_EQ(bars[1].size(), 0u);
    for (const char* text : {"25@-30/2,3\r\n\r\n25@30/2,3", "25@-30/2,3|", "25@/2,3", "25@-30,10/2,3", "25-30/2,3",
                             "50@-30/2,3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseShortBarText(text, 2, &bars));
    }
}

TEST(CageText, TheThickestBarAndTheFurthestLayerStillParse) {
    std::vector<BentBarLine> bars;
    ASSERT_TRUE(ParseBentBarText("40@-60,60/100,100", 1, &bars));
    EXPECT_EQ(bars[0].kT, 100);
}

// More bars than a cage holds is refused, not drawn bar by bar: 20,000 short bars drew 234 MB.
TEST(CageText, MoreBarsThanACageHoldsAreRefused) {
    auto repeated = [](const std::string& item, std::size_t n, const char* between) {
        std::string text = item;
        for (std::size_t i = 1; i < n; ++i) text += between + item;
        return text;
    };
    std::vector<BentBarLine> bent;
    EXPECT_TRUE(ParseBentBarText(repeated("25@-60,60/2,2", kMostCageBars, "\r\n").c_str(), 1, &bent));
    EXPECT_EQ(bent.size(), kMostCageBars);
    EXPECT_FALSE(ParseBentBarText(repeated("25@-60,60/2,2", kMostCageBars + 1, "\r\n").c_str(), 1, &bent));
    EXPECT_FALSE(ParseBentBarText(repeated("25@-60,60/2,2", 5000, "\r\n").c_str(), 1, &bent));
    std::vector<std::vector<ShortBarItem>> shortBars;
    EXPECT_TRUE(ParseShortBarText(repeated("25@-30/2,3", kMostCageBars, "|").c_str(), 1, &shortBars));
    EXPECT_EQ(shortBars[0].size(), kMostCageBars);
    EXPECT_FALSE(ParseShortBarText(repeated("25@-30/2,3", kMostCageBars + 1, "|").c_str(), 1, &shortBars));
    EXPECT_FALSE(ParseShortBarText(repeated("25@-30/2,3", 20000, "|").c_str(), 1, &shortBars));
}

TEST(CageText, BendsMustLieOnTheBeam) {
    // Two columns at 200 and 800 on a beam 1000 long: a bend x from column i at axes[i] + x.
    const std::vector<double> axes = {200, 800};
    const auto bent = [](const char* text) {
        std::vector<BentBarLine> bars;
        EXPECT_TRUE(ParseBentBarText(text, 2, &bars)) << text;
        return bars;
    };
    const struct {
        const char* text;
        bool onBeam;
    } cases[] = {
        {"25@-200,100,-100,200/2,2", true},   // to both ends exactly
        {"25@0,100,-100,0/2,2", true},        // no bend on the outer sides
        {"25@-201,100,-100,200/2,2", false},  // past the left end
        {"25@-200,100,-100,201/2,2", false},  // past the right end
        {"25@-1e300,1,5,9/2,2", false},
    };
    for (const auto& c : cases) EXPECT_EQ(BendsOnBeam(bent(c.text), axes, 1000), c.onBeam) << c.text;

    std::vector<std::vector<ShortBarItem>> shortBars;
    ASSERT_TRUE(ParseShortBarText("25@-200/2,2\r\n25@200/2,2|25@0/2,2", 2, &shortBars));
    EXPECT_TRUE(BendsOnBeam(shortBars, axes, 1000));
    ASSERT_TRUE(ParseShortBarText("25@-200/2,2\r\n25@201/2,2", 2, &shortBars));
    EXPECT_FALSE(BendsOnBeam(shortBars, axes, 1000));
    // A column the axes do not name holds no bend.
    ASSERT_TRUE(ParseShortBarText("\r\n25@20/2,2", 2, &shortBars));
    EXPECT_FALSE(BendsOnBeam(shortBars, {200}, 1000));
}

}  // namespace
