// The generic writer and reader of the records kept in the drawing: every kind of item comes back as
// it was written, through a saved and reopened drawing; a record cut short or with an item of
// another code anywhere is not read at all; items marked optional are read up to the first absent;
// a list too long for its count is not written.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "draw/record_layout.h"
#include "tests/common/app_test.h"

namespace {

struct Sample {
    CString name;
    char* handle = nullptr;
    double reals[3] = {};
    AcGePoint3d at;
    int small = 0;
    long wide = 0;
    std::vector<CString> texts;
    std::vector<AcGePoint3d> points;
    double later = 0;  // optional from here
    CString last;
};

const records::Item<Sample> kSample[] = {
    {1, &Sample::name},   {1, &Sample::handle}, {40, &Sample::reals}, {10, &Sample::at},
    {70, &Sample::small}, {90, &Sample::wide},  {1, &Sample::texts},  {10, &Sample::points},
    {40, &Sample::later, records::kOptionalFromHere}, {1, &Sample::last},
};
const std::vector<int> kCodes = {1, 1, 40, 40, 40, 10, 70, 90, 70, 1, 1, 70, 10, 40, 1};
constexpr std::size_t kRequiredItems = 13;  // everything before the optional tail

char kHandle[] = "2F";

Sample Written() {
    Sample s;
    s.name = "桥墩";
    s.handle = kHandle;
    s.reals[0] = 1.5;
    s.reals[2] = -2.25;
    s.at = AcGePoint3d(1, 2, 3);
    s.small = -7;
    s.wide = 100000;
    s.texts = {"甲", ""};
    s.points = {AcGePoint3d(4, 5, 6)};
    s.later = 8.5;
    s.last = "end";
    return s;
}

std::vector<int> Codes(const resbuf* chain) {
    std::vector<int> codes;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) codes.push_back(rb->restype);
    return codes;
}

// The first n items of the written record as a chain of its own (released by the caller).
resbuf* FirstItems(std::size_t n) {
    ItemChain chain;
    EXPECT_TRUE(records::Put(chain, Written(), kSample));
    resbuf* copy = nullptr;
    resbuf** tail = &copy;
    for (const resbuf* rb = chain.head(); rb && n > 0; rb = rb->rbnext, --n) {
        resbuf* item = acutNewRb(rb->restype);
        item->resval = rb->resval;
        if (rb->restype == 1) item->resval.rstring = db::rbStrdup(rb->resval.rstring);
        *tail = item;
        tail = &item->rbnext;
    }
    return copy;
}

class RecordLayout : public AppTest {};

TEST_F(RecordLayout, EveryKindOfItemComesBackAsWritten) {
    ASSERT_TRUE(records::Write("SAMPLE", "S", Written(), kSample));
    SaveAndReopen(OutPath("draw_record_layout.dxf"));
    resbuf* chain = ReadDictionaryXrecord("SAMPLE", "S");
    EXPECT_EQ(Codes(chain), kCodes);
    acutRelRb(chain);
    Sample s;
    ASSERT_EQ(records::Read("SAMPLE", "S", &s, kSample), 1);
    const Sample w = Written();
    EXPECT_STREQ(s.name, w.name);
    ASSERT_NE(s.handle, nullptr);
    EXPECT_STREQ(s.handle, "2F");
    EXPECT_NE(s.handle, kHandle);  // a copy of its own
    std::free(s.handle);
    EXPECT_EQ(s.reals[2], -2.25);
    EXPECT_EQ(s.at, w.at);
    EXPECT_EQ(s.small, -7);
    EXPECT_EQ(s.wide, 100000);
    ASSERT_EQ(s.texts.size(), 2u);
    EXPECT_STREQ(s.texts[0], "甲");
    EXPECT_EQ(s.points, w.points);
    EXPECT_EQ(s.later, 8.5);
    EXPECT_STREQ(s.last, "end");
}

// Every cut of the record: within the required items nothing is read, in the optional tail what
// is there is read.
TEST_F(RecordLayout, ARecordCutShortIsReadOnlyAsFarAsItsLayoutAllows) {
    for (std::size_t n = 0; n <= kCodes.size(); ++n) {
        SCOPED_TRACE(n);
        resbuf* chain = FirstItems(n);
        Sample s;
        s.name = "keep";
        s.later = -1;
        const bool read = records::ReadChain(chain, s, kSample);
        acutRelRb(chain);
        EXPECT_EQ(read, n >= kRequiredItems);
        if (!read) {
            EXPECT_STREQ(s.name, "keep");
            EXPECT_EQ(s.handle, nullptr);
            continue;
        }
        std::free(s.handle);
        EXPECT_EQ(s.later, n > kRequiredItems ? 8.5 : -1);
        EXPECT_STREQ(s.last, n == kCodes.size() ? "end" : "");
    }
}

TEST_F(RecordLayout, AnItemOfAnotherCodeIsNotTakenForItsPlace) {
    for (std::size_t at = 0; at < kRequiredItems; ++at) {
        SCOPED_TRACE(at);
        resbuf* chain = FirstItems(kCodes.size());
        resbuf* item = chain;
        for (std::size_t i = 0; i < at; ++i) item = item->rbnext;
        if (item->restype == 1) std::free(item->resval.rstring);
        // A 16-bit integer where anything else stands, a real where a 16-bit integer does.
        item->restype = item->restype == 70 ? 40 : 70;
        item->resval.rint = 1;
        Sample s;
        s.small = 42;
        EXPECT_FALSE(records::ReadChain(chain, s, kSample));
        EXPECT_EQ(s.small, 42);
        acutRelRb(chain);
    }
}

TEST_F(RecordLayout, AListLongerThanItsCountCanTellIsNotWritten) {
    Sample s = Written();
    s.texts.assign(32768, "x");
    EXPECT_FALSE(records::Write("SAMPLE", "S", s, kSample));
    EXPECT_EQ(ReadDictionaryXrecord("SAMPLE", "S"), nullptr);
    s.texts.resize(32767);
    EXPECT_TRUE(records::Write("SAMPLE", "S", s, kSample));
}

}  // namespace
