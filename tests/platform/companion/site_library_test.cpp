// The site library's stand-in edit of the ground line: edits typed as "stake,elevation" lines,
// written back in stake order; Enter writes, Ctrl+C writes nothing, a malformed line is asked again;
// and a test's own library taking the stand-in's place.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/companion/site_library.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/route/project_fixture.h"

namespace {

using Ground = std::vector<std::pair<double, double>>;

Ground ReadGround(CDaoDatabase* db) {
    Ground rows;
    CDaoRecordset rs(db);
    rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.emplace_back(rs.GetFieldValue("Stake").dblVal, rs.GetFieldValue("Elevation").dblVal);
    rs.Close();
    return rows;
}

class SiteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { input::Stream::instance().setText(""); }
    void TearDown() override { input::Stream::instance().close(); }
    void Answers(const std::string& utf8) { input::Stream::instance().setText(utf8); }
    ProjectFixture project{"INSERT INTO [地形资料表] VALUES (100.0, 10.0), (110.0, 11.0), (120.0, 12.0);"};
};

TEST_F(SiteLibraryTest, EditsAreWrittenInStakeOrder) {
    struct Case {
        const char* what;
        const char* answers;
        int result;
        Ground after;
    } cases[] = {
        {"a point before the first and one after the last", "90,9.5\n130,12.5\n\n", 1,
         {{90, 9.5}, {100, 10}, {110, 11}, {120, 12}, {130, 12.5}}},
        {"an existing stake takes the new elevation", "110,11.75\n\n", 1, {{100, 10}, {110, 11.75}, {120, 12}}},
        {"the same elevation again changes nothing", "110,11\n\n", 0, {{100, 10}, {110, 11}, {120, 12}}},
        {"Enter at once changes nothing", "\n", 0, {{100, 10}, {110, 11}, {120, 12}}},
        {"Ctrl+C writes nothing typed before it", "90,9.5\n\x03\n", 0, {{100, 10}, {110, 11}, {120, 12}}},
        {"a malformed line is asked again", "90;9.5\nabc\n90,\n90,9.5\n\n", 1,
         {{90, 9.5}, {100, 10}, {110, 11}, {120, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectFixture fresh("INSERT INTO [地形资料表] VALUES (100.0, 10.0), (110.0, 11.0), (120.0, 12.0);");
        TranscriptCapture transcript;
        Answers(c.answers);
        EXPECT_EQ(c.result, companion::SiteLibrary().EditGroundLine(fresh.db(), -1.0));
        EXPECT_EQ(c.after, ReadGround(fresh.db()));
    }
}

TEST_F(SiteLibraryTest, AMalformedLineIsToldOnTheCommandLine) {
    TranscriptCapture transcript;
    Answers("12370 99.8\n\n");
    companion::EditGroundLineFromInput(project.db());
    EXPECT_TRUE(transcript.shows("请按\"桩号,高程\"输入"));
}

TEST_F(SiteLibraryTest, WithoutTheTableNothingIsAsked) {
    ProjectFixture empty("DROP TABLE [地形资料表];");
    TranscriptCapture transcript;
    Answers("90,9.5\n\n");
    EXPECT_EQ(0, companion::EditGroundLineFromInput(empty.db()));
    EXPECT_TRUE(transcript.shows("数据库中不存在地形资料表！"));
    EXPECT_EQ(0, companion::EditGroundLineFromInput(nullptr));
}

TEST_F(SiteLibraryTest, ATestsLibraryTakesThePlaceOfTheStandIn) {
    struct Recorder : companion::SiteLibraryApi {
        int EditGroundLine(CDaoDatabase* db, double value) override {
            seen = {db, value};
            return 1;
        }
        std::pair<CDaoDatabase*, double> seen{nullptr, 0};
    } recorder;
    companion::SetSiteLibrary(&recorder);
    EXPECT_EQ(1, companion::SiteLibrary().EditGroundLine(project.db(), -1.0));
    companion::SetSiteLibrary(nullptr);
    EXPECT_EQ(project.db(), recorder.seen.first);
    EXPECT_EQ(-1.0, recorder.seen.second);
    Answers("\n");
    EXPECT_EQ(0, companion::SiteLibrary().EditGroundLine(project.db(), -1.0)) << "the stand-in is back";
}

}  // namespace
