// The drawing-state tables: made on the first write, one row per group name compared exactly,
// names with quotes and brackets kept as plain characters, the readers' treatment of z, the missing
// table, the purge of rows whose group left the drawing, and the points a read-only project leaves
// to the run.
#include "draw/group_base_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "tests/common/route_drawing_test.h"

namespace {

// A drawing name as a user may type it: the table name then holds a quote and a bracket.
const char* const kTable = "新\"图]绘图状态表";

class StateTables : public RouteDrawingTest {
protected:
    // The base fixture has to be set up first, since the project is opened on top of it.
    void SetUp() override {
        RouteDrawingTest::SetUp();
        OpenProjectOf("");
    }
    // The table's rows as (GroupName, x, y), in table order.
    std::vector<std::tuple<std::string, double, double>> Rows(const char* table) {
        // Reads the table with a query of its own and not through the functions under test, so a
        // fault shared by their writing and reading cannot hide. An empty table gives an empty
        // list.
        std::vector<std::tuple<std::string, double, double>> rows;
        CDaoRecordset rs(project());
        // The table name holds a quote and a bracket, which would break the statement if it were
        // joined in unquoted.
        rs.Open(dbOpenDynaset, "Select * From " + dao::quoteName(table));
        for (; !rs.IsEOF(); rs.MoveNext())
            rows.emplace_back(std::string(rs.GetFieldValue("GroupName").bstrVal),
                              rs.GetFieldValue("BasePointX").dblVal, rs.GetFieldValue("BasePointY").dblVal);
        rs.Close();
        return rows;
    }
};

TEST_F(StateTables, TheFirstSaveMakesTheTableWithItsThreeColumns) {
    ASSERT_FALSE(project()->hasTable(kTable));
    // The point has a z of 3, but the table has no column for it; the readers have to supply a z
    // themselves.
    EXPECT_EQ(SaveGroupBasePoint(project(), "Plan", AcGePoint3d(1, 2, 3), kTable), 1);
    CDaoTableDef def(project());
    def.Open(kTable);
    ASSERT_EQ(def.GetFieldCount(), 3);
    const char* names[] = {"GroupName", "BasePointX", "BasePointY"};
    const short types[] = {dbText, dbDouble, dbDouble};
    for (int i = 0; i < 3; ++i) {
        CDaoFieldInfo info;
        def.GetFieldInfo(i, info);
        EXPECT_EQ(std::string(info.m_strName), names[i]);
        EXPECT_EQ(info.m_nType, types[i]);
    }
    def.Close();
    EXPECT_EQ(Rows(kTable), (std::vector<std::tuple<std::string, double, double>>{{"Plan", 1, 2}}));
}

TEST_F(StateTables, SavingAgainReplacesTheRowsPoint) {
    SaveGroupBasePoint(project(), "Plan", AcGePoint3d(1, 2, 0), kTable);
    SaveGroupBasePoint(project(), "Elevation", AcGePoint3d(5, 6, 0), kTable);
    // The row is changed where it stands: Plan is still listed before Elevation and there is no
    // second Plan row.
    SaveGroupBasePoint(project(), "Plan", AcGePoint3d(7, 8, 0), kTable);
    EXPECT_EQ(Rows(kTable),
              (std::vector<std::tuple<std::string, double, double>>{{"Plan", 7, 8}, {"Elevation", 5, 6}}));
}

// group is the name looked up and found the answer all three lookups must give. x and y count only
// when found is 1.
struct LookupCase {
    const char* name;
    const char* group;
    int found;
    double x, y;
};

class Lookups : public StateTables, public ::testing::WithParamInterface<LookupCase> {
protected:
    void SetUp() override {
        StateTables::SetUp();
        // Plan and plan differ only in letter case and must become two rows. If names were
        // compared without regard to case, the second save would overwrite the first point.
        SaveGroupBasePoint(project(), "Plan", AcGePoint3d(1, 2, 0), kTable);
        SaveGroupBasePoint(project(), "plan", AcGePoint3d(3, 4, 0), kTable);
        SaveGroupBasePoint(project(), "Q\"1]", AcGePoint3d(5, 6, 0), kTable);
    }
};

TEST_P(Lookups, ReadLoadAndFindAgree) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(FindGroupInStateTable(project(), c.group, kTable), c.found);
    // Both points start at (-1, -1, 9), so a lookup that finds nothing yet writes to its output
    // shows up, as does the different handling of z.
    AcGePoint3d read(-1, -1, 9), loaded(-1, -1, 9);
    EXPECT_EQ(ReadGroupBasePoint(project(), c.group, kTable, &read), c.found);
    EXPECT_EQ(LoadGroupBasePoint(project(), kTable, c.group, &loaded), c.found);
    // Read keeps the caller's z, Load sets it to 0; neither writes without a row.
    EXPECT_EQ(read, c.found ? AcGePoint3d(c.x, c.y, 9) : AcGePoint3d(-1, -1, 9));
    EXPECT_EQ(loaded, c.found ? AcGePoint3d(c.x, c.y, 0) : AcGePoint3d(-1, -1, 9));
    EXPECT_TRUE(MessageBoxes().empty());
}

// PLAN matches neither of the two stored spellings. The last name, joined into a query as it is,
// would turn the condition into one that holds for every row; taken as plain characters it matches
// none.
INSTANTIATE_TEST_SUITE_P(Cases, Lookups,
                         ::testing::Values(LookupCase{"Exact", "Plan", 1, 1, 2},
                                           LookupCase{"OtherLetterCase", "plan", 1, 3, 4},
                                           LookupCase{"QuoteAndBracket", "Q\"1]", 1, 5, 6},
                                           LookupCase{"Missing", "PLAN", 0, 0, 0},
                                           LookupCase{"SqlInTheName", "Plan\" Or \"1\"=\"1", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateTables, AMissingTableIsToldOnlyByFind) {
    AcGePoint3d p(-1, -1, -1);
    EXPECT_EQ(ReadGroupBasePoint(project(), "Plan", kTable, &p), 0);
    EXPECT_EQ(LoadGroupBasePoint(project(), kTable, "Plan", &p), 0);
    PurgeMissingGroupRows(project(), kTable);
    // Checked before Find is called, so the single message below can only be Find's.
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(FindGroupInStateTable(project(), "Plan", kTable), 0);
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"数据库中不存在所要求的表！"}));
    EXPECT_EQ(p, AcGePoint3d(-1, -1, -1));
    // None of the calls may create the table; that is left to the first save.
    EXPECT_FALSE(project()->hasTable(kTable));
}

TEST_F(StateTables, AnEmptyTableHasNoGroupAndNoMessage) {
    // This table is present in the project but has no rows. The answer is 0 as for a missing
    // table, but without the message.
    EXPECT_EQ(FindGroupInStateTable(project(), "Breadth", "桥型布置图绘图状态表"), 0);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(StateTables, PurgeKeepsTheRowsOfGroupsStillDrawn) {
    // PurgeMissingGroupRows asks the drawing which groups exist, so Plan needs a real entity in a
    // group of that name.
    AddToNamedGroup(AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0), "Plan");
    // The row to keep stands between two to delete, so a purge that loses its place after a
    // deletion would be noticed.
    for (const char* group : {"Gone1", "Plan", "Gone2"}) SaveGroupBasePoint(project(), group, AcGePoint3d(), kTable);
    PurgeMissingGroupRows(project(), kTable);
    EXPECT_EQ(Rows(kTable), (std::vector<std::tuple<std::string, double, double>>{{"Plan", 0, 0}}));
    EraseNamedGroup("Plan");
    PurgeMissingGroupRows(project(), kTable);
    EXPECT_TRUE(Rows(kTable).empty());
    // Purging the last row leaves the empty table in place.
    EXPECT_TRUE(project()->hasTable(kTable));
}

// A project the user may only read: the points are kept for the run, found before the project's
// (its rows left as they were), and a purge drops those of groups no longer drawn.
TEST_F(StateTables, AProjectThatCannotBeWrittenLeavesThePointsToTheRun) {
    // Saved while the project can still be written, so the table holds an older point (1, 2) for
    // the run's point to take precedence over.
    SaveGroupBasePoint(project(), "Plan", AcGePoint3d(1, 2, 0), kTable);
    // The path is copied before Close, as it is needed to open the same project again. The last
    // argument of Open asks for read-only.
    const std::string path = project()->GetName().str();
    project()->Close();
    project()->Open(path.c_str(), FALSE, TRUE);
    AddToNamedGroup(AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0), "Plan");
    // The save answers 1 although nothing reaches the project, so a caller cannot tell from the
    // result that the point lasts only for the run.
    EXPECT_EQ(SaveGroupBasePoint(project(), "Plan", AcGePoint3d(7, 8, 0), kTable), 1);
    EXPECT_EQ(SaveGroupBasePoint(project(), "Elevation", AcGePoint3d(5, 6, 0), kTable), 1);
    AcGePoint3d p;
    EXPECT_EQ(LoadGroupBasePoint(project(), kTable, "Plan", &p), 1);
    EXPECT_EQ(p, AcGePoint3d(7, 8, 0));
    EXPECT_EQ(FindGroupInStateTable(project(), "Elevation", kTable), 1);
    std::vector<GroupBasePointRow> rows;
    ReadAllRows(project(), rows, RowQuery::All().InTable(kTable));
    // The project's rows are read first and the kept points laid over them: Plan changes from (1,
    // 2) to (7, 8) in place, and Elevation, which the project lacks, is added at the end.
    ASSERT_TRUE(AddBasePointsKeptForRun(kTable, &rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*rows[0].BasePointX, 7);
    EXPECT_EQ(std::string(rows[1].GroupName), "Elevation");
    EXPECT_EQ(Rows(kTable), (std::vector<std::tuple<std::string, double, double>>{{"Plan", 1, 2}}));
    PurgeMissingGroupRows(project(), kTable);
    // Elevation was never drawn, so the purge drops its kept point. Plan has the line drawn above
    // and stays.
    EXPECT_EQ(FindGroupInStateTable(project(), "Elevation", kTable), 0);
    EXPECT_EQ(FindGroupInStateTable(project(), "Plan", kTable), 1);
}

TEST_F(StateTables, GroupExistsAsksTheDrawing) {
    AddToNamedGroup(AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0), "Plan");
    EXPECT_EQ(GroupExists("Plan"), 1);
    EXPECT_EQ(GroupExists("Other"), 0);
    // An empty name and a null pointer are accepted and answer 0, so callers need not check the
    // name first.
    EXPECT_EQ(GroupExists(""), 0);
    EXPECT_EQ(GroupExists(nullptr), 0);
}

}  // namespace
