// The pier library's stand-in: "field=value" edits of the pier's row of the substructure layout
// table, written on Enter, the other piers' rows untouched; a pier without a row is told and nothing
// asked; a test's own library takes its place.
#include <gtest/gtest.h>

#include <string>

#include "platform/companion/pier_library.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

// Checks the pier edits from typed answers to stored rows: a test scripts the input stream, calls
// EditPier through companion::PierLibrary() and reads DeckToCapTop back with a query of its own.
// Row 0 is an abutment and row 1 a pier. Both start at 170, so a write to the wrong row can be
// seen.
constexpr const char* kRows =
    "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake, BodyType, DeckToCapTop) VALUES "
    "(0, 100.0, '肋板式台身', 170.0), (1, 120.0, '圆形截面柱式墩身', 170.0);\n";

// Returns the stored value for one pier. The row must exist: there is no check for an empty result
// before the field is read.
double DeckToCapTop(CDaoDatabase* db, int pier) {
    CDaoRecordset rs(db);
    CString sql;
    sql.Format("Select * From [下构布置信息表] WHERE (((下构布置信息表.PierAbutNum)=%d))", pier);
    rs.Open(dbOpenDynaset, sql);
    const double value = rs.GetFieldValue("DeckToCapTop").dblVal;
    rs.Close();
    return value;
}

class PierLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { input::Stream::instance().setText(""); }
    void TearDown() override {
        input::Stream::instance().close();
        companion::SetPierLibrary(nullptr);
    }
    void Answers(const std::string& gbk) { input::Stream::instance().setText(text::toUtf8(gbk)); }
};

TEST_F(PierLibraryTest, ThePiersRowIsEditedAndTheOthersStay) {
    struct Case {
        const char* what;
        const char* answers;
        int result;
        double pier1;
    };
    // In the last case the line for PierAbutNum is refused but the edit goes on, so 190 still
    // lands in the row of pier 1 and the result is 1.
    const Case cases[] = {
        {"a new value is written", "DeckToCapTop=185\n\n", 1, 185},
        {"Ctrl+C writes nothing", "DeckToCapTop=185\n\x03\n", 0, 170},
        {"the key cannot change, the rest is asked again", "PierAbutNum=4\nDeckToCapTop=190\n\n", 1, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A project for each case, so the 185 written by the first cannot pass for a result of the
        // next.
        TestProject project(kRows);
        TranscriptCapture transcript;
        Answers(c.answers);
        EXPECT_EQ(companion::PierLibrary().EditPier(project.db(), 1), c.result);
        EXPECT_EQ(DeckToCapTop(project.db(), 1), c.pier1);
        EXPECT_EQ(DeckToCapTop(project.db(), 0), 170) << "the abutment's row stays";
    }
}

TEST_F(PierLibraryTest, APierWithoutARowIsToldAndNothingChanges) {
    TestProject project(kRows);
    TranscriptCapture transcript;
    Answers("DeckToCapTop=185\n\n");
    EXPECT_EQ(companion::PierLibrary().EditPier(project.db(), 7), 0);
    EXPECT_TRUE(transcript.shows("下构布置信息表中没有7号墩台的数据。")) << transcript.text();
    EXPECT_EQ(companion::PierLibrary().EditPier(nullptr, 1), 0);
}

TEST_F(PierLibraryTest, ATestsLibraryTakesThePlaceOfTheStandIn) {
    TestProject project(kRows);
    // Starts at -1 because 0 is a real number in this table, the abutment's; a call that never
    // came could otherwise look like one for it.
    struct Recorder : companion::PierLibraryApi {
        int EditPier(CDaoDatabase*, int pier) override { return seen = pier, 1; }
        int seen = -1;
    } recorder;
    companion::SetPierLibrary(&recorder);
    EXPECT_EQ(companion::PierLibrary().EditPier(project.db(), 3), 1);
    EXPECT_EQ(recorder.seen, 3);
    companion::SetPierLibrary(nullptr);
    Answers("\n");
    EXPECT_EQ(companion::PierLibrary().EditPier(project.db(), 1), 0) << "the stand-in is back";
}

}  // namespace
