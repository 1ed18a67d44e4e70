// The site library's stand-in edit of the ground line: edits typed as "stake,elevation" lines,
// written back in stake order; Enter writes, Ctrl+C writes nothing, a malformed line is asked again;
// the other site edits ("field=value" rows, the design profile's turn points, the water symbols'
// moves); and a test's own library taking the stand-in's place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/companion/site_library.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/common/captured_output.h"
#include "tests/common/test_project.h"

namespace {

using Ground = std::vector<std::pair<double, double>>;

// Returns the whole ground line in the order the table gives it. The query has no Order By on
// purpose for the checks here: sorting would hide a point written out of stake order. An empty
// table gives an empty list.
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
    // Built anew for each test, since the framework makes a new fixture object every time; edits
    // in one test do not reach another.
    TestProject project{"INSERT INTO [地形资料表] VALUES (100.0, 10.0), (110.0, 11.0), (120.0, 12.0);"};
};

TEST_F(SiteLibraryTest, EditsAreWrittenInStakeOrder) {
    // The whole table is compared, so lost, doubled or misplaced points fail too. The result is 1
    // even when two points are added, and 0 when the typed elevation equals the stored one. Three
    // malformed lines before 90,9.5 do not stop that point from being written. In the last case
    // 1e308 and -1e11 are finite numbers but are refused like 1e999, leaving nothing to write.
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
        // A number no drawing can hold would make the ground line undrawable and the drawing unsaveable.
        {"an elevation or stake beyond any drawing is asked again", "110,1e308\n1e999,5\n-1e11,5\n\n", 0,
         {{100, 10}, {110, 11}, {120, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's project would carry the points of one case into the next.
        TestProject fresh("INSERT INTO [地形资料表] VALUES (100.0, 10.0), (110.0, 11.0), (120.0, 12.0);");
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
    // The project's tables exist before this SQL runs, so the table has to be dropped to get a
    // project without one.
    TestProject empty("DROP TABLE [地形资料表];");
    TranscriptCapture transcript;
    Answers("90,9.5\n\n");
    EXPECT_EQ(0, companion::EditGroundLineFromInput(empty.db()));
    EXPECT_TRUE(transcript.shows("数据库中不存在地形资料表！"));
    EXPECT_EQ(0, companion::EditGroundLineFromInput(nullptr));
}

TEST_F(SiteLibraryTest, ATestsLibraryTakesThePlaceOfTheStandIn) {
    // Overrides just the ground line edit; the interface's other methods have bodies of their own,
    // or this type could not be created. Both arguments are kept to show they arrive unchanged.
    struct Recorder : companion::SiteLibraryApi {
        int EditGroundLine(CDaoDatabase* db, double value) override {
            seen = {db, value};
            return 1;
        }
        std::pair<CDaoDatabase*, double> seen{nullptr, 0};
    } recorder;
    companion::SetSiteLibrary(&recorder);
    EXPECT_EQ(1, companion::SiteLibrary().EditGroundLine(project.db(), -1.0));
    // Reset before the checks, so the local recorder is no longer in use when the test ends.
    companion::SetSiteLibrary(nullptr);
    EXPECT_EQ(project.db(), recorder.seen.first);
    EXPECT_EQ(-1.0, recorder.seen.second);
    Answers("\n");
    EXPECT_EQ(0, companion::SiteLibrary().EditGroundLine(project.db(), -1.0)) << "the stand-in is back";
}

// The number in a field of the n-th row (from 0) of a table.
double Field(CDaoDatabase* db, const char* table, int row, const char* field) {
    CDaoRecordset rs(db);
    // Rows count in the order the table gives them, with no sorting, and the row asked for must
    // exist. Starting from a CString makes the + signs join text; two plain literals could not be
    // added.
    rs.Open(dbOpenDynaset, CString("Select * From [") + table + "]");
    for (int i = 0; i < row; ++i) rs.MoveNext();
    const double value = rs.GetFieldValue(field).dblVal;
    rs.Close();
    return value;
}

// The other site edits of the stand-in, each on a project of its own.
TEST_F(SiteLibraryTest, TheOtherSiteEditsWriteTheirRows) {
    const char* const rows =
        "INSERT INTO [竖曲线资料表] VALUES (11800.0, 100.0, 0.0), (12450.0, 106.5, 8000.0);\n"
        "INSERT INTO [钻孔资料表] VALUES ('ZK1', 12420.0, 3), ('ZK2', 12470.0, 4);\n"
        "INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 20.0, 4.0, 2.0, 1.0, 12470.0);\n"
        "INSERT INTO [平曲线资料表] (StartPointStake, CurveLength) VALUES (12000.0, 420.0), (12420.0, 60.0);\n"
        "INSERT INTO [一般信息表] (LeftBridgeWidth, RightBridgeWidth) VALUES (6.0, 6.0);\n";
    using Site = companion::SiteLibraryApi;
    // The edits take different arguments, so each case wraps its call in a function of one shape.
    // The row counts from 0, while the number typed for the centre line counts from 1: the answer
    // 2 is checked at row 1. A turn point needs three numbers, so 12000,103 is asked again; with
    // its radius it goes between 11800 and 12450, which makes it row 1.
    struct Case {
        const char* what;
        const char* answers;
        std::function<void(Site&, CDaoDatabase*)> edit;
        const char* table;
        int row;
        const char* field;
        double after;
    } cases[] = {
        {"a turn point takes a new elevation and radius", "12450,107,9000\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditDesignLine(db, 100.0); }, "竖曲线资料表", 1, "TurnPointRadii", 9000},
        {"a turn point is added in stake order", "12000,103\n12000,103,0\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditDesignLine(db, 100.0); }, "竖曲线资料表", 1, "TurnPointStake", 12000},
        {"the borehole of the group's number", "DrillNumber=ZK9\nDrillStake=12430\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditDrill(db, "Drill_ZK2_V"); }, "钻孔资料表", 1, "DrillStake", 12430},
        {"another borehole is left alone", "DrillStake=12430\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditDrill(db, "Drill_ZK2_V"); }, "钻孔资料表", 0, "DrillStake", 12420},
        {"the hydrology for the navigation frame", "HW=98.5\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditNavigat(db); }, "水文资料表", 0, "HW", 98.5},
        {"the centre line's second element", "2\nCurveLength=80\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditCentLine(db); }, "平曲线资料表", 1, "CurveLength", 80},
        {"Enter at the row number takes the first", "\nCurveLength=400\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditCentLine(db); }, "平曲线资料表", 0, "CurveLength", 400},
        {"a row the table lacks is told and nothing asked", "7\nCurveLength=1\n\n",
         [](Site& s, CDaoDatabase* db) { s.EditCentLine(db); }, "平曲线资料表", 0, "CurveLength", 420},
        {"the deck edges", "LeftBridgeWidth=7.5\n\n", [](Site& s, CDaoDatabase* db) { s.EditEdge(db); },
         "一般信息表", 0, "LeftBridgeWidth", 7.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestProject fresh(rows);
        TranscriptCapture transcript;
        Answers(c.answers);
        c.edit(companion::SiteLibrary(), fresh.db());
        EXPECT_EQ(c.after, Field(fresh.db(), c.table, c.row, c.field));
    }
}

TEST_F(SiteLibraryTest, EditWaterHandsBackTheSymbolMoves) {
    TestProject water("INSERT INTO [水文资料表] VALUES (96.2, 92.5, 97.8, 20.0, 4.0, 2.0, 1.0, 12470.0);");
    TranscriptCapture transcript;
    // Two stages share this input: field edits up to the empty line, then the two moves. 2.5;0
    // lacks the comma and is asked again, and 2.5,-1 sets a to 2.5 and b to -1.
    Answers("SW=97\n\n2.5;0\n2.5,-1\n");
    double a = 0, b = 0;
    companion::SiteLibrary().EditWater(water.db(), a, b);
    EXPECT_EQ(97, Field(water.db(), "水文资料表", 0, "SW"));
    EXPECT_EQ(2.5, a);
    EXPECT_EQ(-1, b);
    EXPECT_TRUE(transcript.shows("请按\"SW平移,LW平移\"输入"));
    Answers("\n\n");
    // Cleared so that the 2.5 of the first call cannot remain as the second call's answer.
    a = b = 0;
    companion::SiteLibrary().EditWater(water.db(), a, b);
    EXPECT_EQ(0, a) << "Enter: no move";
}

TEST_F(SiteLibraryTest, ABoreholeNumberIsOnlyEverALiteral) {
    TestProject holes("INSERT INTO [钻孔资料表] VALUES ('ZK1', 12420.0, 3);");
    TranscriptCapture transcript;
    Answers("DrillStake=1\n\n");
    // The number is what stands between Drill_ and _V. Pasted into the query as it is, this one
    // would close the quote and match every row, and the stake would become 1. Taken as a literal
    // it matches no borehole, so the result is 0 and 12420 stays.
    EXPECT_EQ(0, companion::EditDrillFromInput(holes.db(), "Drill_ZK1') OR ('1'='1_V"));
    EXPECT_EQ(12420, Field(holes.db(), "钻孔资料表", 0, "DrillStake"));
    EXPECT_EQ(0, companion::EditDrillFromInput(holes.db(), "GROUNDLINE_V"));
    EXPECT_TRUE(transcript.shows("GROUNDLINE_V不是钻孔，未编辑。"));
}

}  // namespace
