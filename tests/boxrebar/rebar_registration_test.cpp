// The box-girder bars in the rebar store: registering drawn bars (merge, next letter mark, replace),
// counts, details under the next digit mark with their references, and the letter advance.
#include "boxrebar/rebar_registration.h"
#include "draw/entity_creators.h"
#include "draw/rebar_store.h"
#include "platform/db/object.h"
#include "rebar/rebar_store_bars.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

// The suffix counts like spreadsheet columns, with a as 1 and z as 26 and no zero digit. So a+26
// is 27, written aa, and a+675 is 676 = 25*26+26, written yz. Leading digits stay as they are, and
// an empty mark has nothing to advance and stays empty.
TEST(MarkSuffix, AdvancesWithACarryIntoASecondLetter) {
    struct Case {
        const char* mark;
        int n;
        const char* result;
    } cases[] = {{"a", 3, "d"},   {"a", 25, "z"},   {"a", 26, "aa"}, {"a", 30, "ae"}, {"a", 675, "yz"},
                 {"z", 675, "zy"}, {"9a", 2, "9c"}, {"", 4, ""},     {"4a", 0, "4a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + "+" + std::to_string(c.n));
        EXPECT_EQ(c.result, IncrementMarkSuffix(c.mark, c.n));
    }
}

// References are kept as handle text, so the tests identify a polyline by comparing the text from
// Handle with what ReadRebarDetailReference returns.
class RebarRegistration : public BoxRebarTest {
protected:
    // A straight bar of that length along x.
    AcDbObjectId Bar(double length, double y = 0) {
        return AddLinePolyline(AcGePoint3d(0, y, 0), AcGePoint3d(length, y, 0), nullptr, 0);
    }
    std::string Handle(AcDbObjectId id) {
        // An entity handle is 64 bits, at most 16 hex digits and the terminator, so 32 characters
        // are enough.
        char text[32] = "";
        id.handle().getIntoAsciiBuffer(text);
        return text;
    }
    // Returns an empty string where the mark has no reference, so a test can check for absence
    // with a plain comparison. The three strings belong to the caller and are released with free,
    // not delete.
    std::string ReferenceA(const char* number) {
        char *a = nullptr, *b = nullptr, *c = nullptr;
        if (!ReadRebarDetailReference(number, &a, &b, &c)) return "";
        std::string s = a;
        free(a), free(b), free(c);
        return s;
    }
    // Copies the marks out first, so the loops that empty the store walk this list and not the
    // records they are removing.
    std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (const RebarBar& b : ReadAllRebarBars()) out.push_back(b.number);
        return out;
    }
};

// Only marks beginning with the requested 5 count: 4a and 6a leave 5a free. The rest need not be a
// letter, since a stored 50 is followed by 51.
TEST_F(RebarRegistration, NextLetterMarkAfterTheGreatestStoredOne) {
    struct Case {
        std::vector<const char*> stored;
        const char* next;
    } cases[] = {{{}, "5a"}, {{"5a", "5b"}, "5c"}, {{"50"}, "51"}, {{"4a", "6a"}, "5a"}};
    for (const Case& c : cases) {
        // The cases share one drawing, so each must start from an empty store or the marks of the
        // case before would shift the next one.
        for (const std::string& n : Numbers()) RemoveRebarBar(n);
        for (const char* s : c.stored) RegisterRebarPolyline(s, 12, "螺纹钢筋", -1, -1, 0, Bar(100), false, false);
        SCOPED_TRACE(c.next);
        // The last two flags are merge and next mark. With next mark set, the returned mark is the
        // one the bar was stored under, not the 5 passed in.
        EXPECT_EQ(c.next, RegisterRebarPolyline("5", 12, "螺纹钢筋", -1, -1, 0, Bar(100), false, true));
        std::optional<RebarBar> bar = ReadRebarBar(c.next);
        ASSERT_TRUE(bar);
        EXPECT_EQ(RebarKind::Ribbed, bar->kind);
        EXPECT_EQ(2, bar->grade);
        EXPECT_EQ(1, bar->count);
    }
}

TEST_F(RebarRegistration, MergedBarsSumAndKeepTheReferenceOnAStrictlyLongerFirst) {
    struct Case {
        const char* what;
        double first, second;
        // On equal lengths the reference moves to the second bar; the first keeps it only when
        // strictly longer.
        bool referenceOnFirst;
    } cases[] = {{"first longer", 300, 200, true}, {"equal", 300, 300, false}, {"second longer", 200, 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& n : Numbers()) RemoveRebarBar(n);
        AcDbObjectId a = Bar(c.first), b = Bar(c.second, 10);
        RegisterRebarPolyline("1a", 16, "光圆钢筋", -1, -1, 0, a, true, false);
        // merge and next mark both set: it merges and is not renamed
        EXPECT_EQ("1a", RegisterRebarPolyline("1a", 16, "光圆钢筋", -1, -1, 0, b, true, true));
        std::optional<RebarBar> bar = ReadRebarBar("1a");
        ASSERT_TRUE(bar);
        EXPECT_EQ(RebarKind::Plain, bar->kind);
        EXPECT_EQ(1, bar->grade);
        EXPECT_EQ(2, bar->count);
        // lengths holds the sum, the longest and the shortest: bars of 300 and 200 give 500, 300,
        // 200.
        EXPECT_DOUBLE_EQ(c.first + c.second, bar->lengths[0]);
        EXPECT_DOUBLE_EQ(std::max(c.first, c.second), bar->lengths[1]);
        EXPECT_DOUBLE_EQ(std::min(c.first, c.second), bar->lengths[2]);
        EXPECT_EQ(Handle(c.referenceOnFirst ? a : b), ReferenceA("1a"));
        EXPECT_EQ(1u, Numbers().size());
    }
}

TEST_F(RebarRegistration, WithoutMergeOrNextMarkTheStoredBarIsReplaced) {
    RegisterRebarPolyline("2a", 12, "螺纹钢筋", -1, -1, 0, Bar(300), true, false);
    RegisterRebarPolyline("2a", 12, "螺纹钢筋", -1, -1, 0, Bar(300), true, false);
    AcDbObjectId c = Bar(120);
    // The two merged bars stood at count 2 and length 600. A replacement starts over at 1 and 120,
    // where a merge would give 3 and 720.
    RegisterRebarPolyline("2a", 12, "螺纹钢筋", -1, -1, 0, c, false, false);
    std::optional<RebarBar> bar = ReadRebarBar("2a");
    ASSERT_TRUE(bar);
    EXPECT_EQ(1, bar->count);
    EXPECT_DOUBLE_EQ(120, bar->lengths[0]);
    EXPECT_EQ(Handle(c), ReferenceA("2a"));
    // A bar that is no polyline registers nothing.
    EXPECT_EQ("3a", RegisterRebarPolyline("3a", 12, "螺纹钢筋", -1, -1, 0, AcDbObjectId(), false, false));
    // The mark comes back even though nothing was stored, so the return value does not tell
    // success.
    EXPECT_FALSE(ReadRebarBar("3a"));
}

TEST_F(RebarRegistration, CountsAreSetOrAddedAndTheRecordKeepsItsReference) {
    AcDbObjectId a = Bar(300);
    RegisterRebarPolyline("5a", 12, "螺纹钢筋", -1, -1, 0, a, false, false);
    UpdateRebarCount("5a", 3, 0);
    // Mode 0 sets the count, so 12 replaces 3. Mode 1 below adds, giving 12+3 = 15.
    UpdateRebarCount("5a", 12, 0);
    EXPECT_EQ(12, ReadRebarBar("5a")->count);
    UpdateRebarCount("5a", 3, 1);
    int ordinal = 0;
    EXPECT_EQ(15, ReadRebarBar("5a", &ordinal)->count);
    EXPECT_EQ(1, ordinal) << "rewritten with the number of stored records";
    EXPECT_DOUBLE_EQ(300, ReadRebarBar("5a")->lengths[0]);
    EXPECT_EQ(Handle(a), ReferenceA("5a"));
    UpdateRebarCount("5a", 7, 2);  // another mode changes nothing
    UpdateRebarCount("9z", 7, 0);  // nor a mark without a record
    EXPECT_EQ(15, ReadRebarBar("5a")->count);
    EXPECT_FALSE(ReadRebarBar("9z"));
}

TEST_F(RebarRegistration, AMarkSharingItsKeyWithAnotherNumberNeitherMergesNorCounts) {
    // 7' is stored under the key 7Z, which holds the bar numbered 7Z.
    RegisterRebarPolyline("7Z", 12, "螺纹钢筋", -1, -1, 0, Bar(300), true, false);
    // A merge would leave count 2 and length 500, and a replacement the number 7' and length 200.
    // The record must show neither, so the stored number has to be compared as well as the key.
    RegisterRebarPolyline("7'", 12, "螺纹钢筋", -1, -1, 0, Bar(200), true, false);
    UpdateRebarCount("7'", 5, 0);
    std::optional<RebarBar> bar = ReadRebarBar("7Z");
    ASSERT_TRUE(bar);
    EXPECT_EQ("7Z", bar->number);
    EXPECT_EQ(1, bar->count);
    EXPECT_DOUBLE_EQ(300, bar->lengths[0]);
    EXPECT_EQ(1u, Numbers().size());
}

TEST_F(RebarRegistration, DetailsTakeTheNextDigitMarkAndTheirReferences) {
    struct Case {
        std::vector<const char*> stored;
        // The digits compare as a number: as text A9 would beat A10, and the next mark would
        // collide with the stored A10.
        const char* next;
    } cases[] = {{{}, "A1"}, {{"A1", "A2"}, "A3"}, {{"A9", "A10"}, "A11"}};
    AcDbObjectId shape = Bar(500), longest = Bar(400, 5), shortest = Bar(300, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        for (const std::string& n : Numbers()) RemoveRebarBar(n);
        RebarBar r;
        r.diameter = 25;
        r.count = 4;
        for (const char* s : c.stored) {
            r.number = s;
            RegisterRebarDetail(s, r, shape, shape, shape, false);
        }
        r.number = "A";
        EXPECT_EQ(c.next, RegisterRebarDetail("A", r, shape, longest, shortest, true));
        int ordinal = 0;
        ASSERT_TRUE(ReadRebarBar(c.next, &ordinal));
        // The ordinal follows the number of records, not the mark: A11 is stored third.
        EXPECT_EQ(static_cast<int>(c.stored.size()) + 1, ordinal);
        char *a = nullptr, *b = nullptr, *cc = nullptr;
        ASSERT_TRUE(ReadRebarDetailReference(c.next, &a, &b, &cc));
        EXPECT_EQ(Handle(shape), a);
        EXPECT_EQ(Handle(longest), b);
        EXPECT_EQ(Handle(shortest), cc);
        free(a), free(b), free(cc);
    }
    // b that is no polyline stands for a; no reference without a.
    RebarBar r;
    r.number = "B1";
    // With next mark off the record goes under r.number, B1 here, not under the first argument.
    RegisterRebarDetail("B", r, shape, AcDbObjectId(), shortest, false);
    char *a = nullptr, *b = nullptr, *cc = nullptr;
    ASSERT_TRUE(ReadRebarDetailReference("B1", &a, &b, &cc));
    EXPECT_EQ(Handle(shape), b);
    free(a), free(b), free(cc);
    r.number = "C1";
    RegisterRebarDetail("C", r, AcDbObjectId(), longest, shortest, false);
    // A missing shape costs only the reference; the bar itself is still stored.
    EXPECT_TRUE(ReadRebarBar("C1"));
    EXPECT_EQ("", ReferenceA("C1"));
}

TEST_F(RebarRegistration, AnAdvanceOutOfRangeIsToldAndChangesNothing) {
    // Drops messages left from the setup, so the list below holds just one for each refused
    // advance.
    TakeMessages();
    // The accepted range is 0 to 675, which is 26*26-1; the first test covers both ends.
    EXPECT_EQ("a", IncrementMarkSuffix("a", 676));
    EXPECT_EQ("a", IncrementMarkSuffix("a", -1));
    EXPECT_EQ(std::vector<std::string>({"很抱歉,您的增加值超限了!", "很抱歉,您的增加值超限了!"}), TakeMessages());
}

}  // namespace
