// The girder library's stand-in: "field=value" edits of the span's row of the girder's layout
// table, written on Enter; Ctrl+C writes nothing; a line that does not fit is told and asked again;
// the box span's table found by its structure type; and a test's own library taking its place.
#include <gtest/gtest.h>

#include <string>

#include "platform/companion/girder_library.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

// Drives the girder edits with scripted typing: a test makes a project from these rows, puts the
// answers on the input stream, calls the library through companion::GirderLibrary(), then reads
// the tables back or searches the captured transcript. The answers must be set before the call,
// which takes them from the stream. Spans 1 and 2 start with equal values, and span 3 is the box.
constexpr const char* kRows =
    "INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁'), (2, 5, 240.0, 2.0, 'T20中梁', "
    "'T20边梁');\n"
    "INSERT INTO [上构布置明细表] VALUES (1, '装配式简支T梁桥', 20.0), (3, '简支等截面箱梁桥', 30.0);\n"
    "INSERT INTO [简支等截面箱梁立面、平面信息表] (InWhichSpan, TransectType, BoxHeight) VALUES (3, '单箱单室', 160.0);\n";

struct SpanRow {
    double spacing = 0;
    int beams = 0;
    std::string inside;
};

// Reads the row afresh from the database, so a test sees what was written and not just what the
// edit returned. The span must have a row, as the end of the recordset is not checked.
SpanRow ReadSpan(CDaoDatabase* db, int span) {
    CDaoRecordset rs(db);
    CString sql;
    sql.Format("Select * From [T梁布置信息表] WHERE (((T梁布置信息表.TBeamInWhichSpan)=%d))", span);
    rs.Open(dbOpenDynaset, sql);
    SpanRow row{rs.GetFieldValue("TransverseDist").dblVal, rs.GetFieldValue("TBeamsEverySpan").iVal,
                rs.GetFieldValue("InsideTBeamType").bstrVal};
    rs.Close();
    return row;
}

class GirderLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { input::Stream::instance().setText(""); }
    void TearDown() override { input::Stream::instance().close(); }
    // The answers, code page 936.
    void Answers(const std::string& gbk) { input::Stream::instance().setText(text::toUtf8(gbk)); }
};

TEST_F(GirderLibraryTest, EditsOfTheSpansRowAreWrittenOnEnter) {
    // The result is 1 however many fields change: the first case changes two. It is 0 when the
    // values end as they were stored, as with 250 and then 240 over a stored 240. In the last case
    // six lines are refused, among them 5.5 for a count, and 230 is written.
    struct Case {
        const char* what;
        const char* answers;
        int result;
        double spacing;
        int beams;
        const char* inside;
    };
    const Case cases[] = {
        {"a number and a count", "TransverseDist=250\nTBeamsEverySpan=6\n\n", 1, 250, 6, "T20中梁"},
        {"a text field takes the text", "InsideTBeamType=T25中梁\n\n", 1, 240, 5, "T25中梁"},
        {"a field typed again takes its last value", "TransverseDist=250\nTransverseDist=240\n\n", 0, 240, 5,
         "T20中梁"},
        {"the same value changes nothing", "TransverseDist=240\n\n", 0, 240, 5, "T20中梁"},
        {"Enter at once changes nothing", "\n", 0, 240, 5, "T20中梁"},
        {"Ctrl+C writes nothing typed before it", "TransverseDist=250\n\x03\n", 0, 240, 5, "T20中梁"},
        {"lines that do not fit are asked again",
         "TransverseDist 250\n=3\nNoSuchField=1\nTransverseDist=abc\nTBeamsEverySpan=5.5\nTBeamInWhichSpan=4\n"
         "TransverseDist=230\n\n",
         1, 230, 5, "T20中梁"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject project(kRows);
        TranscriptCapture transcript;
        Answers(c.answers);
        EXPECT_EQ(c.result, companion::GirderLibrary().EditTBeam(project.db(), 1));
        const SpanRow row = ReadSpan(project.db(), 1);
        EXPECT_EQ(row.spacing, c.spacing);
        EXPECT_EQ(row.beams, c.beams);
        EXPECT_EQ(row.inside, c.inside);
        // Span 2 starts at the same 240, so a write that missed the span's filter would show here
        // as 250 or 230.
        EXPECT_EQ(ReadSpan(project.db(), 2).spacing, 240) << "the other span's row stays";
    }
}

TEST_F(GirderLibraryTest, ALineThatDoesNotFitIsToldOnTheCommandLine) {
    TestProject project(kRows);
    // 1e308 still fits a double and 1e999 does not, yet both must be told as out of range and not
    // as text that is no number.
    struct Case {
        const char* line;
        const char* told;
    } cases[] = {
        {"TransverseDist 250", "请按\"字段=值\"输入"},
        {"NoSuchField=1", "没有字段NoSuchField。"},
        {"TransverseDist=abc", "字段TransverseDist须为数值。"},
        {"TransverseDist=1e308", "字段TransverseDist的值超出范围。"},
        {"TransverseDist=1e999", "字段TransverseDist的值超出范围。"},
        {"TBeamInWhichSpan=4", "跨号字段TBeamInWhichSpan不能修改。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TranscriptCapture transcript;
        // The first line end enters the bad line; the second is the bare Enter that ends the edit
        // when it asks again.
        Answers(std::string(c.line) + "\n\n");
        companion::GirderLibrary().EditTBeam(project.db(), 1);
        EXPECT_TRUE(transcript.shows(c.told)) << transcript.text();
    }
}

TEST_F(GirderLibraryTest, WithoutTheSpansRowNothingIsAsked) {
    TestProject project(kRows);
    TranscriptCapture transcript;
    Answers("TransverseDist=250\n\n");
    EXPECT_EQ(0, companion::GirderLibrary().EditTBeam(project.db(), 7));
    EXPECT_TRUE(transcript.shows("T梁布置信息表中没有第7跨的数据。"));
    EXPECT_EQ(0, companion::GirderLibrary().EditSlab(project.db(), 1)) << "no slab row for the span";
    EXPECT_EQ(0, companion::GirderLibrary().EditTBeam(nullptr, 1));
}

// The type in the span's layout row picks the table: span 3 has the box type, so its BoxHeight
// goes from 160 to 180. Span 1 is a T-beam span, so the waiting 200 is not used.
TEST_F(GirderLibraryTest, ABoxSpanIsEditedInTheTableOfItsType) {
    TestProject project(kRows);
    TranscriptCapture transcript;
    Answers("BoxHeight=180\n\n");
    EXPECT_EQ(1, companion::GirderLibrary().EditBox(project.db(), 3));
    CDaoRecordset rs(project.db());
    rs.Open(dbOpenDynaset, "Select * From [简支等截面箱梁立面、平面信息表]");
    EXPECT_EQ(rs.GetFieldValue("BoxHeight").dblVal, 180);
    rs.Close();
    Answers("BoxHeight=200\n\n");
    EXPECT_EQ(0, companion::GirderLibrary().EditBox(project.db(), 1));
    EXPECT_TRUE(transcript.shows("第1跨不是箱梁，没有可编辑的箱梁数据。"));
}

TEST_F(GirderLibraryTest, ATestsLibraryTakesThePlaceOfTheStandIn) {
    TestProject project(kRows);
    // The hundreds tell which method was called and the rest which span: 303 is EditBox for span
    // 3. The comma stores the value before returning 1.
    struct Recorder : companion::GirderLibraryApi {
        int EditSlab(CDaoDatabase*, int span) override { return seen = 100 + span, 1; }
        int EditTBeam(CDaoDatabase*, int span) override { return seen = 200 + span, 1; }
        int EditBox(CDaoDatabase*, int span) override { return seen = 300 + span, 1; }
        int seen = 0;
    } recorder;
    companion::SetGirderLibrary(&recorder);
    EXPECT_EQ(1, companion::GirderLibrary().EditBox(project.db(), 3));
    EXPECT_EQ(recorder.seen, 303);
    // Must come before the recorder goes out of scope, or later calls would go through a pointer
    // to a dead object.
    companion::SetGirderLibrary(nullptr);
    Answers("\n");
    EXPECT_EQ(0, companion::GirderLibrary().EditTBeam(project.db(), 1)) << "the stand-in is back";
}

}  // namespace
