// Bars through the rebar store: a bar written and read back is the bar (odd codes kept as they are),
// a primed number keeps its own record, all bars come in key order, and a missing or empty number
// reads as none.
#include "rebar/rebar_store_bars.h"

#include <gtest/gtest.h>

#include "tests/common/app_test.h"

namespace {

// Writes bars to the store by number and reads them back, singly through ReadRebarBar or together
// through ReadAllRebarBars. The tests start from one sample bar whose number and diameter they
// vary. The ordinal is passed beside the bar and returned through a pointer, as it is no part of
// the bar itself.
RebarBar Bar(const std::string& number, int diameter) {
    RebarBar bar;
    bar.number = number;
    bar.shape = 7;
    bar.diameter = diameter;
    bar.kind = RebarKind::Ribbed;
    bar.grade = 2;
    bar.count = 100000;  // beyond 16 bits
    bar.lengths = {1200.5, 1300.25, 1100};
    bar.startHook = kHook135;
    bar.endHook = kHook180;
    bar.lengthReduction = 1;
    return bar;
}

// Compares the ten fields Bar sets; a field added to the bar has to be added here, or its loss in
// the store goes unseen.
void ExpectSameBar(const RebarBar& a, const RebarBar& b) {
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.diameter, b.diameter);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.grade, b.grade);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.lengths, b.lengths);
    EXPECT_EQ(a.startHook, b.startHook);
    EXPECT_EQ(a.endHook, b.endHook);
    EXPECT_EQ(a.lengthReduction, b.lengthReduction);
}

class RebarStoreBars : public AppTest {};

TEST_F(RebarStoreBars, BarReadsBackAsWritten) {
    struct Case {
        const char* name;
        RebarBar bar;
    };
    RebarBar odd = Bar("N2'", 25);
    // Codes the store holds but the names do not: kept, not mended.
    odd.kind = static_cast<RebarKind>(7);
    odd.startHook = 5;
    odd.endHook = kNoHook;
    odd.lengthReduction = 2;
    const Case cases[] = {{"ribbed bar with hooks", Bar("N1", 12)}, {"primed number, odd codes", odd}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRebarBar(4, c.bar);
        // Starts at a value other than the 4 written, so the check proves that the read filled it.
        int ordinal = 0;
        std::optional<RebarBar> read = ReadRebarBar(c.bar.number, &ordinal);
        ASSERT_TRUE(read);
        EXPECT_EQ(ordinal, 4);
        ExpectSameBar(*read, c.bar);
    }
}

TEST_F(RebarStoreBars, RecordAndBarCarryTheSameValues) {
    const RebarBar bar = Bar("N3", 16);
    const RebarBasisRecord record = BasisRecordOf(bar);
    EXPECT_STREQ(record.number, "N3");
    // The bar's shape travels as detailStyle, the ribbed kind as 1, and lengths[1] as length2.
    EXPECT_EQ(record.detailStyle, 7);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(record.length2, 1300.25);
    ExpectSameBar(BarFromBasisRecord(record), bar);
}

// Were the primes dropped from the key, the later writes would replace the earlier ones and the
// diameters 12 and 16 would be lost.
TEST_F(RebarStoreBars, PrimedNumbersKeepTheirOwnBars) {
    WriteRebarBar(1, Bar("N1", 12));
    WriteRebarBar(2, Bar("N1'", 16));
    WriteRebarBar(3, Bar("N1''", 20));
    for (auto [number, diameter] : {std::pair{"N1", 12}, {"N1'", 16}, {"N1''", 20}}) {
        SCOPED_TRACE(number);
        std::optional<RebarBar> read = ReadRebarBar(number);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->number, number);
        EXPECT_EQ(read->diameter, diameter);
    }
}

TEST_F(RebarStoreBars, AllBarsComeInKeyOrder) {
    EXPECT_TRUE(ReadAllRebarBars().empty());
    // Written out of order and under one ordinal, so neither the writing order nor the ordinal can
    // produce the expected sequence.
    for (const char* n : {"N3", "N1", "N2'"}) WriteRebarBar(1, Bar(n, 10));
    std::vector<RebarBar> all = ReadAllRebarBars();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].number, "N1");
    EXPECT_EQ(all[1].number, "N2'");
    EXPECT_EQ(all[2].number, "N3");
    RemoveRebarBar("N2'");
    EXPECT_EQ(ReadAllRebarBars().size(), 2u);
}

TEST_F(RebarStoreBars, MissingOrEmptyNumberReadsAsNone) {
    EXPECT_FALSE(ReadRebarBar("N9"));
    // An empty number leaves nothing behind, in the single read or in the listing.
    WriteRebarBar(1, Bar("", 10));
    EXPECT_FALSE(ReadRebarBar(""));
    EXPECT_TRUE(ReadAllRebarBars().empty());
}

}  // namespace
