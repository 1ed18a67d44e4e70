// The rebar store: the bar-number key rule, the basis records (sorted reading, older records without
// a number, clashing keys), detail shapes and references, label points, arrangement records, and the
// placement setting on a rebar entity, all through a saved and reopened drawing.
#include <gtest/gtest.h>
#include <cstdlib>
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/rebar_store.h"
#include "tests/common/app_test.h"
#include "platform/db/dictionary.h"
#include "platform/db/polyline.h"

namespace {

// Walks the rbnext links and collects each item's type code, so a test can compare the stored
// layout without its values. A null chain gives an empty list, and the chain still has to be
// released by the caller.
std::vector<int> Codes(const resbuf* chain) {
    std::vector<int> codes;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) codes.push_back(rb->restype);
    return codes;
}

// number may be null, which is expected to give the same empty key as an empty string.
struct KeyCase {
    const char* number;
    const char* key;
};

class BarNumberKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BarNumberKeys, ApostrophesBecomeZ) { EXPECT_EQ(RebarNumberKey(GetParam().number), GetParam().key); }

// The cases fix which apostrophes are replaced: the last character, and the one before it when the
// text has at least three characters. So N1'' becomes N1ZZ and N'1 becomes NZ1, while N'12 keeps
// its apostrophe and two bare apostrophes change only the second.
INSTANTIATE_TEST_SUITE_P(Cases, BarNumberKeys,
                         ::testing::Values(KeyCase{"N1", "N1"}, KeyCase{"N1'", "N1Z"}, KeyCase{"N1''", "N1ZZ"},
                                           KeyCase{"1'", "1Z"}, KeyCase{"''", "'Z"}, KeyCase{"'", "Z"},
                                           KeyCase{"N'1", "NZ1"}, KeyCase{"N'12", "N'12"}, KeyCase{"", ""},
                                           KeyCase{nullptr, ""}, KeyCase{"钢'", "钢Z"}));

RebarBasisRecord Bar(const char* number, int diameter) {
    RebarBasisRecord r;
    // The record borrows the caller's text, so a record built here must not have its number freed.
    // Records filled by the read functions are different: the tests free their number.
    r.number = const_cast<char*>(number);
    r.diameter = diameter;
    r.kind = 1;
    r.grade = 2;
    r.detailStyle = 7;
    r.length1 = 1200.5;
    r.length2 = 30;
    r.length3 = 0;
    r.count = 100000;  // beyond 16 bits: the count is a 32-bit item
    r.startHook = 1;
    r.endHook = 2;
    r.lengthReduction = 1;
    return r;
}

class RebarStore : public AppTest {};

TEST_F(RebarStore, BasisRecordsOfPrimedNumbersKeepTheirOwnRecords) {
    // The three numbers get the keys N1, N1Z and N1ZZ, so none overwrites another.
    WriteRebarBasisRecord(1, "N1", Bar("N1", 12));
    WriteRebarBasisRecord(2, "N1'", Bar("N1'", 16));
    WriteRebarBasisRecord(3, "N1''", Bar("N1''", 20));
    resbuf* chain = ReadDictionaryXrecord("STEEL_BASIS_MESSAGE", "N1Z");
    // The order is ordinal, number text, four 16-bit integers from diameter to detail style, three
    // lengths, the 32-bit count, then the two hooks and the length reduction. Changing it would
    // put saved drawings out of step with the reader.
    EXPECT_EQ(Codes(chain), (std::vector<int>{70, 1, 70, 70, 70, 70, 40, 40, 40, 90, 70, 70, 70}));
    acutRelRb(chain);
    SaveAndReopen(OutPath("draw_rebar_basis.dxf"));
    const struct {
        const char* number;
        int ordinal, diameter;
    } expected[] = {{"N1", 1, 12}, {"N1'", 2, 16}, {"N1''", 3, 20}};
    for (const auto& e : expected) {
        int ordinal = 0;
        RebarBasisRecord r;
        ASSERT_EQ(ReadRebarBasisRecord(e.number, &ordinal, &r), 1) << e.number;
        EXPECT_EQ(ordinal, e.ordinal);
        EXPECT_STREQ(r.number, e.number);
        EXPECT_EQ(r.diameter, e.diameter);
        EXPECT_EQ(r.count, 100000);
        EXPECT_EQ(r.length1, 1200.5);
        EXPECT_EQ(r.lengthReduction, 1);
        // The read allocates the number with the C allocator and hands it over, so each successful
        // read needs one free.
        std::free(r.number);
    }
}

TEST_F(RebarStore, ANumberWhoseKeyHoldsAnotherBarIsRefused) {
    WriteRebarBasisRecord(1, "N1'", Bar("N1'", 16));
    // N1' and N1Z both map to the key N1Z. The second write finds a record that carries a
    // different number, prints a message and leaves the first one in place.
    WriteRebarBasisRecord(2, "N1Z", Bar("N1Z", 25));
    EXPECT_TRUE(Printed("记录关键字相同"));
    RebarBasisRecord r;
    // Lookup goes by key, so asking for N1Z succeeds but returns the bar N1'. A caller that cares
    // has to compare r.number. The ordinal pointer may be null when it is not wanted.
    ASSERT_EQ(ReadRebarBasisRecord("N1Z", nullptr, &r), 1);
    EXPECT_STREQ(r.number, "N1'");
    EXPECT_EQ(r.diameter, 16);
    std::free(r.number);
    // The same bar written again replaces its record.
    WriteRebarBasisRecord(5, "N1'", Bar("N1'", 18));
    ASSERT_EQ(ReadRebarBasisRecord("N1'", nullptr, &r), 1);
    EXPECT_EQ(r.diameter, 18);
    std::free(r.number);
}

TEST_F(RebarStore, OlderRecordWithoutANumberReadsItsOrdinal) {
    // This layout has no text item after the ordinal: the second item is already the diameter, 22.
    // The reader has to tell the two forms apart, or every later field would shift by one.
    resbuf* chain = acutBuildList(70, 7, 70, 22, 70, 1, 70, 3, 70, 0, 40, 1.0, 40, 2.0, 40, 3.0, 90, 4, 70, 0, 70, 0,
                                  70, 0, RTNONE);
    // The key comes before the dictionary name here, while ReadDictionaryXrecord takes them the
    // other way round. The chain remains the caller's to release after the write.
    WriteDictionaryXrecord(chain, "N7", "STEEL_BASIS_MESSAGE");
    acutRelRb(chain);
    int ordinal = 0;
    RebarBasisRecord r;
    ASSERT_EQ(ReadRebarBasisRecord("N7", &ordinal, &r), 1);
    EXPECT_EQ(ordinal, 7);
    // With no stored text the number is made from the ordinal, so it reads "7" and not the key N7.
    EXPECT_STREQ(r.number, "7");
    EXPECT_EQ(r.diameter, 22);
    EXPECT_EQ(r.grade, 3);
    EXPECT_EQ(r.length3, 3.0);
    EXPECT_EQ(r.count, 4);
    std::free(r.number);
    // It can be replaced by the bar it stands for.
    WriteRebarBasisRecord(7, "N7", Bar("N7", 25));
    // The old record reads as "7" while the new bar is "N7", yet this difference must not count as
    // a clash.
    EXPECT_FALSE(Printed("记录关键字相同"));
}

TEST_F(RebarStore, AllBasisRecordsComeInKeyOrder) {
    // Starting from -1 shows that the count is really set to zero when nothing has been stored.
    int count = -1;
    EXPECT_EQ(CountRebarBasisRecords(&count), 0);
    EXPECT_EQ(count, 0);
    RebarBasisRecord none[1];
    EXPECT_EQ(ReadAllRebarBasisRecords(none), 0);
    // Written out of order on purpose. The keys are N3, N1 and N2Z, which sort to N1, N2Z, N3.
    for (const char* n : {"N3", "N1", "N2'"}) WriteRebarBasisRecord(1, n, Bar(n, 10));
    CountRebarBasisRecords(&count);
    ASSERT_EQ(count, 3);
    // The read takes no array size, so the caller must count first and provide room for every
    // record.
    RebarBasisRecord all[3];
    ASSERT_EQ(ReadAllRebarBasisRecords(all), 1);
    EXPECT_STREQ(all[0].number, "N1");
    EXPECT_STREQ(all[1].number, "N2'");
    EXPECT_STREQ(all[2].number, "N3");
    for (auto& r : all) std::free(r.number);
    // Removal takes the bar number with its apostrophe and works out the key itself.
    RemoveRebarBasisRecord("N2'");
    CountRebarBasisRecords(&count);
    EXPECT_EQ(count, 2);
}

TEST_F(RebarStore, EmptyNumberWritesOnlyTheKind) {
    WriteRebarBasisRecord(1, "", Bar("", 10));
    int count = -1;
    CountRebarBasisRecords(&count);
    EXPECT_EQ(count, 0);
    AcDbDictionary* nod = nullptr;
    db().getNamedObjectsDictionary(nod);
    // The dictionary is created even though no record goes into it, so its presence does not mean
    // that there are bars.
    EXPECT_TRUE(nod->has("STEEL_BASIS_MESSAGE"));
    nod->close();
    int n = 5;
    // With an empty number and no shapes stored the read fails silently, unlike the removed record
    // in the next test, which raises a message box.
    EXPECT_EQ(ReadRebarDetailShapeCount("", &n), 0);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(RebarStore, DetailShapeAndReferenceForms) {
    const AcGePoint3d shape[3] = {{0, 0, 0}, {100, 0, 0}, {100, 20, 1}};
    WriteRebarDetailShape("N2'", 3, shape);
    // Null second and third texts are filled with the first, so all three read back as "1A".
    WriteRebarDetailReference("N4", "1A", nullptr, nullptr);
    WriteDetailTextPosition("N2'", AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0));
    SaveAndReopen(OutPath("draw_rebar_details.dxf"));
    int n = 0;
    ASSERT_EQ(ReadRebarDetailShapeCount("N2'", &n), 1);
    EXPECT_EQ(n, 3);
    AcGePoint3d pts[3];
    ASSERT_EQ(ReadRebarDetailShapePoints("N2'", 3, pts), 1);
    EXPECT_EQ(pts[2], AcGePoint3d(100, 20, 1));
    // Three points are stored and four are asked for. The read must refuse and leave the output
    // alone, which the marker value 9 in the first point shows.
    AcGePoint3d untouched[4] = {};
    untouched[0].x = 9;
    EXPECT_EQ(ReadRebarDetailShapePoints("N2'", 4, untouched), 0);
    EXPECT_EQ(untouched[0].x, 9);
    char *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_EQ(ReadRebarDetailReference("N4", &a, &b, &c), 1);
    EXPECT_STREQ(a, "1A");
    EXPECT_STREQ(b, "1A");
    EXPECT_STREQ(c, "1A");
    std::free(a);
    std::free(b);
    std::free(c);
    resbuf* chain = ReadDictionaryXrecord("STEEL_STYLE_DATA", "N4");
    // A reference is stored as text items only, four of them, although the read hands back three.
    EXPECT_EQ(Codes(chain), (std::vector<int>{1, 1, 1, 1}));
    acutRelRb(chain);
    AcGePoint3d p1, p2, p3;
    ASSERT_EQ(ReadDetailTextPosition("N2'", &p1, &p2, &p3), 1);
    EXPECT_EQ(p3, AcGePoint3d(3, 3, 0));
    RemoveRebarDetailRecord("N2'");
    EXPECT_EQ(ReadRebarDetailShapeCount("N2'", &n), 0);
    // Exactly one box: the refused read with the wrong point count above raised none, only the
    // missing record did.
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "当前的数据库没有钢筋大样数据!");
}

TEST_F(RebarStore, ArrangementRecordsByRangeNumber) {
    // The record holds a plain char pointer, so the text needs a writable array that outlives the
    // write.
    char handle[] = "2F";
    LinearRangeRecord lin{3, 12, handle, 45.0, 15.0, 20, 1, 0, 2};
    WriteLinearRangeRecord(lin, AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0));
    WriteLinearRangeCounter(12);
    UnequalRangeRecord uneq;
    uneq.value = 4;
    uneq.rangeNumber = 5;
    uneq.real1 = 1.5;
    uneq.int1 = 6;
    // Each slot gets its own value, so a shifted or swapped item shows up: the last real is 11 *
    // 0.5 = 5.5 and the last option is 4.
    for (int i = 0; i < 12; ++i) uneq.reals[i] = i * 0.5;
    for (int i = 0; i < 4; ++i) uneq.options[i] = i + 1;
    WriteUnequalRangeRecord(uneq);
    DotRangeRecord dot{9, 1, 30.0, 2.5, 1, 2, 3};
    WriteDotRangeRecord(dot, AcGePoint3d(7, 8, 0));
    // Only the range number changes, which is enough to make a second record instead of replacing
    // the first.
    dot.rangeNumber = 2;
    WriteDotRangeRecord(dot, AcGePoint3d(9, 9, 0));
    SaveAndReopen(OutPath("draw_rebar_ranges.dxf"));

    LinearRangeRecord l;
    AcGePoint3d a, b;
    // Records are found by range number, 12 here, and not by the value field, which is 3.
    ASSERT_EQ(ReadLinearRangeRecord(12, &l, &a, &b), 1);
    EXPECT_EQ(l.value, 3);
    EXPECT_STREQ(l.referenceHandle, "2F");
    EXPECT_EQ(l.angleDegrees, 45.0);
    EXPECT_EQ(l.count, 20);
    EXPECT_EQ(l.option3, 2);
    EXPECT_EQ(b, AcGePoint3d(300, 0, 0));
    // As with bar numbers, the handle text from a successful read belongs to the caller.
    std::free(l.referenceHandle);
    EXPECT_EQ(ReadLinearRangeRecord(13, &l, &a, &b), 0);
    resbuf* counter = ReadDictionaryXrecord("STEEL_RANGE_NUMBER", "LINEAR");
    EXPECT_EQ(Codes(counter), std::vector<int>{90});
    acutRelRb(counter);

    UnequalRangeRecord u;
    ASSERT_EQ(ReadUnequalRangeRecord(5, &u), 1);
    EXPECT_EQ(u.real1, 1.5);
    EXPECT_EQ(u.int1, 6);
    EXPECT_EQ(u.reals[11], 5.5);
    EXPECT_EQ(u.options[3], 4);
    resbuf* chain = ReadDictionaryXrecord("STEEL_LINEAR_RANGE_DATA_NQ", "5");
    // Twenty-one items in all: the 12 reals, the 4 options and five others. The key is the range
    // number written as decimal text.
    EXPECT_EQ(Codes(chain).size(), 5u + 12 + 4);
    acutRelRb(chain);

    int count = 0;
    CountDotRangeRecords(&count);
    EXPECT_EQ(count, 2);
    DotRangeRecord d;
    AcGePoint3d start;
    ASSERT_EQ(ReadDotRangeRecord(1, &d, &start), 1);
    EXPECT_EQ(d.barNumber, 9);
    EXPECT_EQ(d.real2, 2.5);
    EXPECT_EQ(d.int3, 3);
    EXPECT_EQ(start, AcGePoint3d(7, 8, 0));
    RemoveDictionaryEntry("STEEL_DOT_RANGE_ONE_DATA", "1");
    EXPECT_EQ(ReadDotRangeRecord(1, &d, &start), 0);
}

TEST_F(RebarStore, PlacementSettingLivesOnTheEntity) {
    const AcGePoint3d pts[3] = {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}};
    AcDbObjectId bar = AddPolylineRange(pts, 3, nullptr, 0, 1);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(obj, bar, AcDb::kForRead), Acad::eOk);
        // An entity without the record gives null and tells the user once. A null object also
        // gives null, but adds no second box.
        EXPECT_EQ(ReadEntityXrecord(obj, "STEEL_STYLE_STETTING"), nullptr);
        obj->close();
        ASSERT_EQ(MessageBoxes().size(), 1u);
        EXPECT_EQ(MessageBoxes()[0], "您选择的钢筋实体没有布置信息!");
        EXPECT_EQ(ReadEntityXrecord(nullptr, "STEEL_STYLE_STETTING"), nullptr);
        EXPECT_EQ(MessageBoxes().size(), 1u);
    }
    const AcGePoint3d refA[2] = {{0, -5, 0}, {100, -5, 0}}, refB[2] = {{105, 0, 0}, {105, 50, 0}};
    // Three vertices make two segments, and there is one cover for each. The write is told only
    // the vertex count, so the arrays must match it.
    const double covers[2] = {3.5, 4.0};
    // Q carries a z of 9, but only x and y are compared after reading, so this test promises
    // nothing about its height.
    const AcGePoint3d Q[3] = {{0, 3, 9}, {97, 3, 9}, {97, 50, 9}};
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, bar, AcDb::kForWrite), Acad::eOk);
    WriteRebarPlacementSetting(obj, "N1", 3, 1, refA, refB, 2.0, 3.0, covers, pts, Q);
    resbuf* chain = ReadEntityXrecord(obj, "STEEL_STYLE_STETTING");
    obj->close();
    // Two integers, four reference points and two reals come first. The covers are then mixed in
    // among the P and Q points, so where an item sits depends on the vertex count, 2 + 4 + 2 + 2 +
    // 6 = 16 items here.
    EXPECT_EQ(Codes(chain), (std::vector<int>{70, 70, 10, 10, 10, 10, 40, 40, 40, 10, 10, 40, 10, 10, 10, 10}));
    acutRelRb(chain);

    SaveAndReopen(OutPath("draw_rebar_placement.dxf"));
    // The id taken before the reopen is not used again; the bar is fetched anew as the first
    // entity in model space.
    AcDbObjectId reopened = ModelSpace().at(0);
    ASSERT_EQ(acdbOpenAcDbObject(obj, reopened, AcDb::kForRead), Acad::eOk);
    int n = 0;
    // The stored count is read first because the full read needs it to match and fills P and q
    // with that many points.
    ASSERT_EQ(ReadRebarPlacementCount(obj, "N1", &n), 1);
    EXPECT_EQ(n, 3);
    int flag = 0;
    AcGePoint3d a[2], b[2], P[3], q[3];
    double s = 0, e = 0, c[2] = {};
    ASSERT_EQ(ReadRebarPlacementSetting(obj, "N1", 3, &flag, a, b, &s, &e, c, P, q), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(a[1], AcGePoint3d(100, -5, 0));
    EXPECT_EQ(b[0], AcGePoint3d(105, 0, 0));
    EXPECT_EQ(s, 2.0);
    EXPECT_EQ(e, 3.0);
    EXPECT_EQ(c[1], 4.0);
    EXPECT_EQ(P[2], AcGePoint3d(100, 50, 0));
    EXPECT_EQ(q[1].x, 97);
    EXPECT_EQ(q[1].y, 3);
    // Another vertex count would be read out of step.
    EXPECT_EQ(ReadRebarPlacementSetting(obj, "N1", 2, &flag, a, b, &s, &e, c, P, q), 0);
    obj->close();
}

TEST_F(RebarStore, EntityRecordsNeedTheDocumentLock) {
    AcDbObjectId bar = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0);
    CloseDocument();
    AcDbObject* obj = nullptr;
    // The entity still opens for writing after the document is closed, so the refusal below comes
    // from the lock and not from the open mode.
    ASSERT_EQ(acdbOpenAcDbObject(obj, bar, AcDb::kForWrite), Acad::eOk);
    resbuf* chain = acutBuildList(70, 1, RTNONE);
    WriteEntityXrecord(obj, "K", chain);
    acutRelRb(chain);
    // The refused write must leave no trace, not even an empty extension dictionary on the entity.
    EXPECT_TRUE(obj->extensionDictionary().isNull());
    obj->close();
    const AcGePoint3d shape[1] = {{0, 0, 0}};
    // Records in the drawing's own dictionaries need the lock as well, so the shape is not stored
    // and the count stays at zero.
    WriteRebarDetailShape("N1", 1, shape);
    EXPECT_EQ(CountDictionaryEntries("STEEL_STYLE_DATA"), 0);
    EXPECT_TRUE(Printed("锁定当前档失败..."));
}

}  // namespace
