// The caps' values declared once: every kind's items stand at places of their own inside the record
// a cap hands down, and a record reads back as the cap that wrote it, so no part below reads one
// cap's value where another kind keeps a different one.
#include <gtest/gtest.h>

#include <set>
#include <variant>
#include "substructure/caps/cap_values.h"

namespace {

// Every item a distinct value (1, 2, …; the text its own), as a cap read from its table would hold.
template <class Values>
Values Numbered() {
    Values cap;
    double next = 1;
    for (const auto& item : Values::Items()) {
        if (item.text)
            cap.*item.text = "text";
        else
            item.set(item, cap, next++);
    }
    return cap;
}

template <class Values>
void ExpectOwnPlaces() {
    SCOPED_TRACE(Values::kKind);
    std::set<int> places;
    int texts = 0, fromTable = 0;
    for (const auto& item : Values::Items()) {
        if (item.text) {
            ++texts;
            continue;
        }
        EXPECT_GE(item.index, 0);
        EXPECT_LT(item.index, static_cast<int>(CapInterface{}.CapValues.size()));
        EXPECT_TRUE(places.insert(item.index).second) << "index " << item.index << " twice";
        if (item.fromRow) ++fromTable;
    }
    EXPECT_LE(texts, 1);
    // Every cap reads its sizes from its table; the skew and the crossfall come from the placement.
    EXPECT_EQ(static_cast<int>(places.size()) - fromTable, 2);
}

template <class Values>
void ExpectReadBack() {
    SCOPED_TRACE(Values::kKind);
    const Values written = Numbered<Values>();
    CapInterface record;
    WriteCapRecord(written, &record);
    EXPECT_EQ(record.CapKind, Values::kKind);
    const AnyCapValues read = ReadCapRecord(record);
    const Values* back = std::get_if<Values>(&read);
    ASSERT_NE(back, nullptr);
    for (const auto& item : Values::Items()) {
        if (item.text)
            EXPECT_EQ(back->*item.text, written.*item.text);
        else
            EXPECT_EQ(item.get(item, *back), item.get(item, written)) << "index " << item.index;
    }
    const CapAbove a = back->Above(), b = written.Above();
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Dc, b.Dc);
    EXPECT_EQ(a.g, b.g);
}

template <class... Kinds>
void ForEachKind(std::variant<std::monostate, Kinds...>*) {
    (ExpectOwnPlaces<Kinds>(), ...);
    (ExpectReadBack<Kinds>(), ...);
}

TEST(CapValues, EachKindsItemsStandAtPlacesOfTheirOwnAndReadBackAsWritten) {
    ForEachKind(static_cast<AnyCapValues*>(nullptr));
}

TEST(CapValues, ARecordOfNoCapOrOfAnUnknownKindHoldsNoCap) {
    for (int kind : {0, 6, -1}) {
        SCOPED_TRACE(kind);
        CapInterface record;
        record.CapKind = kind;
        record.CapValues.fill(100);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ReadCapRecord(record)));
        const CapAbove above = CapAboveOf(record, 1.5);
        EXPECT_EQ(above.X, 0);
        EXPECT_EQ(above.Dc, 0);
        EXPECT_EQ(above.g, 1.5);
    }
}

}  // namespace
