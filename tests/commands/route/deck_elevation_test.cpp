// Deck elevations across the deck and the command DeckElev: the side's crossfall and half, the
// elevation table it writes, what it leaves empty, a project that refuses the table, and the
// control-elevation tables it draws.
//
// The profile rises 1 % from 100.0 m at stake 900 (101.5 m at stake 1050); the design line lies
// Dist3 = 0.5 m from the centre line; the deck is crowned 2 % between stakes 1000 and 1200.
#include "commands/route/deck_elevation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/named_groups.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "draw/group_base_points.h"
#include "route/crossfall.h"
#include "project/project_database.h"
#include "tests/common/route_drawing_test.h"

namespace {

// The row varies only in the two columns that choose whole bridge or halves; the last number, 0.5,
// is the Dist3 that every expected elevation below allows for. The arguments are pasted into the
// SQL unescaped, so they must hold no quote.
std::string General(const char* transect, const char* side) {
    return std::string("INSERT INTO [一般信息表] VALUES ('桥', '路', '院', 'K', '") + transect + "', '" + side +
           "', '按竖曲线计算', '按长度分配', '', '', 12.0, 6.0, 6.0, 0.0, 6.0, 6.0, 0.5);\n";
}

// Profile and crossfall arrive as finished SQL tuples, so a test can pass several sections or a
// NULL. The script ends with a complete statement, which lets callers append more, such as a DROP
// TABLE.
std::string Rows(const char* transect, const char* side, const char* crossfall, const char* profile) {
    return General(transect, side) + "INSERT INTO [竖曲线资料表] VALUES " + profile + ";\n" +
           "INSERT INTO [桥面横坡资料表] VALUES " + crossfall + ";\n";
}

// 4 m over 400 m gives the 1 %: stake 1050 lies 150 m in, so 100.0 + 1.5 = 101.5.
const char* const kProfile = "(900.0, 100.0, 0), (1300.0, 104.0, 0)";
// The other half: 1 m higher, crowned 3 %.
const char* const kOtherProfile = "(900.0, 101.0, 0), (1300.0, 105.0, 0)";

std::string WholeBridge() { return Rows("整体式", "全桥", "(1000.0, 1200.0, 2.0, -2.0)", kProfile); }

// Adds reading and filling of the deck tables to the route fixture. Both helpers work on the open
// project, so OpenProjectOf must run first.
class DeckElevation : public RouteDrawingTest {
protected:
    // The elevation table's rows, each cell as its number (NAN for an empty cell).
    std::vector<std::vector<double>> ElevationRows() {
        std::vector<std::vector<double>> rows;
        CDaoRecordset rs(project());
        rs.Open(dbOpenDynaset, "Select * From [桥面高程信息表]");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            std::vector<double> row;
            for (int i = 0; i < rs.GetFieldCount(); ++i) {
                const COleVariant v = rs.GetFieldValue(i);
                // A plain atof would turn an empty cell into 0, which looks like an elevation. NAN
                // keeps the two apart, but it equals nothing, itself included, so tests must ask
                // isnan.
                row.push_back(v.vt == VT_NULL ? NAN : std::atof(VariantToText(v)));
            }
            rows.push_back(row);
        }
        rs.Close();
        return rows;
    }
    // Replaces the calculation points rather than adding to them, so the table holds exactly the
    // given tuples: a stake, then five signed offsets, any of which may be NULL.
    void PointRows(const std::string& values) {
        project()->execUtf8(text::toUtf8("DELETE FROM \"桥面高程计算点信息表\""));
        project()->execUtf8(text::toUtf8("INSERT INTO \"桥面高程计算点信息表\" VALUES " + values));
    }
};

struct OffsetCase {
    const char* name;
    const char* transect;
    const char* side;
    // Metres from the centre line, negative to the left.
    double offset;
    double elevation;
    // The value g_LastCrossfall must hold after the call, as a fraction: 2 % is 0.02.
    double lastCrossfall;
};

class Offsets : public DeckElevation, public ::testing::WithParamInterface<OffsetCase> {};

// The two halves differ in both profile and crossfall, so the elevation shows which project was
// used. At offset 6 of a left half the other project answers: 102.5 - 5.5 * 0.03 = 102.335, where
// the project's own rows would give 101.39.
TEST_P(Offsets, TheSidesCrossfallFromItsHalf) {
    const OffsetCase& c = GetParam();
    OpenProjectOf(Rows(c.transect, c.side, "(1000.0, 1200.0, 2.0, -2.0)", kProfile));
    OpenOtherHalfOf(Rows(c.transect, c.side, "(1000.0, 1200.0, 3.0, -3.0)", kOtherProfile));
    bool complete = false;
    EXPECT_NEAR(DeckElevationAtOffset(g_ProjectDatabase, 1050, c.offset, &complete), c.elevation, 1e-9);
    EXPECT_TRUE(complete);
    // The right side's -2.0 also ends as +0.02: the sign is turned so that positive means falling
    // away from the design line on either side.
    EXPECT_DOUBLE_EQ(g_LastCrossfall, c.lastCrossfall);
}

// The distance to the design line is |offset| - 0.5. At 6 m that is 5.5 m, giving 101.39; on the
// centre line it is -0.5 m, so the deck there lies 0.01 m above the design elevation, at 101.51.
INSTANTIATE_TEST_SUITE_P(
    Cases, Offsets,
    ::testing::Values(OffsetCase{"WholeLeft", "整体式", "全桥", -6, 101.5 - 5.5 * 0.02, 0.02},
                      OffsetCase{"WholeRight", "整体式", "全桥", 6, 101.5 - 5.5 * 0.02, 0.02},
                      OffsetCase{"WholeOnTheCentreLine", "整体式", "全桥", 0, 101.5 + 0.5 * 0.02, 0.02},
                      OffsetCase{"LeftHalfsOwnSide", "分离式(左右半桥不同)", "左半桥", -6, 101.5 - 5.5 * 0.02, 0.02},
                      OffsetCase{"LeftHalfsOtherSide", "分离式(左右半桥不同)", "左半桥", 6, 102.5 - 5.5 * 0.03, 0.03},
                      OffsetCase{"RightHalfsOtherSide", "分离式(左右半桥不同)", "右半桥", -6, 102.5 - 5.5 * 0.03,
                                 0.03},
                      OffsetCase{"RightHalfsOwnSide", "分离式(左右半桥不同)", "右半桥", 6, 101.5 - 5.5 * 0.02, 0.02},
                      // Two halves alike take everything from the project.
                      OffsetCase{"SplitAlike", "分离式(左右半桥相同)", "左半桥", 6, 101.5 - 5.5 * 0.02, 0.02}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the stake stands against the crossfall sections: outside them the last crossfall found
// stands and the elevation is written; only a crossfall table that cannot be read or a stake without
// a design elevation leaves it unknown. Left of the design line, 5.5 m from it.
TEST_F(DeckElevation, OutsideTheSectionsTheLastCrossfallStands) {
    // A crown to 1100, a transition to one-way 3 % from 1150 (2 % on the left at 1120).
    const std::string sections = "(1000.0, 1100.0, 2.0, -2.0), (1150.0, 1200.0, 3.0, 3.0)";
    // Stake 1120 is 20 m into the 50 m gap. A straight interpolation of the left side from 2 to 3
    // % would give 2.4 %, so the expected 0.02 pins that the left side still holds its 2 % there.
    const struct {
        const char* what;
        std::string rows;
        double stake;
        bool complete;
        double elevation;  // checked when complete
        double lastCrossfall;
    } cases[] = {
        {"before the first section", Rows("整体式", "全桥", sections.c_str(), kProfile), 950, true,
         100.5 - 5.5 * 0.05, 0.05},
        {"between sections", Rows("整体式", "全桥", sections.c_str(), kProfile), 1120, true, 102.2 - 5.5 * 0.02, 0.02},
        {"after the last section", Rows("整体式", "全桥", sections.c_str(), kProfile), 1250, true,
         103.5 - 5.5 * 0.05, 0.05},
        {"no crossfall table", Rows("整体式", "全桥", sections.c_str(), kProfile) + "DROP TABLE [桥面横坡资料表];", 1050,
         false, 0, 0.05},
        {"a crossfall that is not a number", Rows("整体式", "全桥", "(1000.0, 1100.0, NULL, -2.0)", kProfile), 1050,
         false, 0, 0.05},
        {"no design elevation", Rows("整体式", "全桥", sections.c_str(), kProfile), 1400, false, 0, 0.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(c.rows);
        // The global outlives each call, so it is set anew for every case. No section here has 5
        // %, so finding 0.05 afterwards proves that the call left it alone.
        g_LastCrossfall = 0.05;
        // Starts as the opposite of the expected answer, so the check passes only if the call
        // really sets the flag.
        bool complete = !c.complete;
        const double e = DeckElevationAtOffset(g_ProjectDatabase, c.stake, -6, &complete);
        EXPECT_EQ(complete, c.complete);
        if (c.complete) {
            EXPECT_NEAR(e, c.elevation, 1e-9);
        }
        EXPECT_DOUBLE_EQ(g_LastCrossfall, c.lastCrossfall);
    }
}

// The zero alone could be read as an elevation; the flag, which starts true and must come back
// false, is what tells the caller that nothing was found.
TEST_F(DeckElevation, WithoutTheGeneralTableTheAnswerIsZero) {
    OpenProjectOf("DROP TABLE [一般信息表];\n");
    bool complete = true;
    EXPECT_EQ(DeckElevationAtOffset(g_ProjectDatabase, 1050, -6, &complete), 0.0);
    EXPECT_FALSE(complete);
}

TEST_F(DeckElevation, TheCommandFillsTheTableAndLeavesEmptyWhatItCannotKnow) {
    OpenProjectOf(WholeBridge());
    // The NULL offset in the first row must empty only its own cell, and the second row's stake
    // lies beyond the last section, which ends at 1200.
    PointRows("(1050.0, -6.0, 0.0, 6.0, NULL, 3.0), (1250.0, -6.0, 0.0, 6.0, 3.0, 3.0)");
    Answers("N\n");
    DeckElev();
    const auto rows = ElevationRows();
    // A fatal check, because the lines below index both rows.
    ASSERT_EQ(rows.size(), 2u) << Transcript();
    const double e = 101.5 - 5.5 * 0.02;
    EXPECT_DOUBLE_EQ(rows[0][0], 1050.0);
    EXPECT_NEAR(rows[0][1], e, 5e-4);
    EXPECT_NEAR(rows[0][2], 101.5 + 0.5 * 0.02, 5e-4);
    EXPECT_NEAR(rows[0][3], e, 5e-4);
    EXPECT_TRUE(std::isnan(rows[0][4]));
    EXPECT_NEAR(rows[0][5], 101.5 - 2.5 * 0.02, 5e-4);
    // No crossfall section holds stake 1250: the last one found (2 %, on the right at 1050) stands.
    EXPECT_DOUBLE_EQ(rows[1][0], 1250.0);
    const double offsets[] = {-6.0, 0.0, 6.0, 3.0, 3.0};
    // Cell 0 is the stake, so cell i belongs to offset i - 1. With the design elevation at 103.5,
    // offset -6 gives 103.5 - 5.5 * 0.02 = 103.39 and offset 0 gives 103.51. The tolerance leaves
    // room for three decimals.
    for (int i = 1; i < 6; ++i) EXPECT_NEAR(rows[1][i], 103.5 - (std::fabs(offsets[i - 1]) - 0.5) * 0.02, 5e-4) << i;
    EXPECT_TRUE(Printed("桩号 1050.000 处缺少横坡或设计高程"));
    EXPECT_FALSE(Printed("桩号 1250.000")) << Transcript();
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(DeckElevation, TheCommandCopiesBothTablesToAnOpenOtherHalf) {
    OpenProjectOf(Rows("分离式(左右半桥相同)", "左半桥", "(1000.0, 1200.0, 2.0, -2.0)", kProfile));
    OpenOtherHalfOf(Rows("分离式(左右半桥相同)", "右半桥", "(1000.0, 1200.0, 2.0, -2.0)", kProfile));
    PointRows("(1050.0, -6.0, 0.0, 6.0, 3.0, 3.0)");
    Answers("N\n");
    DeckElev();
    CDaoRecordset rs(g_HalfBridgeDatabase);
    rs.Open(dbOpenDynaset, "Select * From [桥面高程信息表]");
    ASSERT_FALSE(rs.IsEOF());
    // Both sides pass through VariantToText, so the comparison does not depend on how a stake is
    // formatted.
    EXPECT_EQ(std::string(VariantToText(rs.GetFieldValue(0))), std::string(VariantToText(COleVariant(1050.0))));
    rs.Close();
}

TEST_F(DeckElevation, AProjectThatRefusesTheTableKeepsWhatItHad) {
    // A view under the table's name can still be read but takes no rows, which makes the write
    // fail while the old value 7.0 stays visible through it.
    OpenProjectOf(WholeBridge() + "DROP TABLE [桥面高程信息表];\nCREATE TABLE [旧高程] (Stake DOUBLE);\n"
                                "INSERT INTO [旧高程] VALUES (7.0);\n"
                                "CREATE VIEW [桥面高程信息表] AS SELECT * FROM [旧高程];\n");
    PointRows("(1050.0, -6.0, 0.0, 6.0, 3.0, 3.0)");
    // The drawing is asked for, so the empty model space below shows that a failed write also
    // stops the tables from being drawn.
    Answers("Y\n");
    DeckElev();
    EXPECT_TRUE(Printed("桥面高程信息表未能写入，项目中保留原表。")) << Transcript();
    EXPECT_EQ(ElevationRows(), (std::vector<std::vector<double>>{{7.0}}));
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(DeckElevation, WithoutCalculationPointsNothingIsWritten) {
    OpenProjectOf(WholeBridge());
    project()->execUtf8(text::toUtf8("DELETE FROM \"桥面高程计算点信息表\""));
    // An old row that must survive: with no points to compute, the command may not clear the table
    // first.
    project()->execUtf8(text::toUtf8("INSERT INTO \"桥面高程信息表\" (Stake) VALUES ('1.000')"));
    Answers("Y\n");
    DeckElev();
    EXPECT_TRUE(Printed("桥面高程计算点信息表中没有计算点。"));
    const auto rows = ElevationRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], 1.0);
}

// ---- the control-elevation tables ----

struct TablesCase {
    const char* name;
    int records;
    // The answer to the rows-per-table question; an empty one is Enter.
    const char* rowsAnswer;
    int tables;
    int linesInLast;  // record lines of the last table; the rest of its lines are empty
};

class ControlTables : public DeckElevation, public ::testing::WithParamInterface<TablesCase> {};

// The tables needed are the records divided by the rows asked, rounded up: 25 by 10 gives three,
// the last with 5 lines. Each table has its own group, Table1 onwards.
TEST_P(ControlTables, TablesOfTheAskedRows) {
    const TablesCase& c = GetParam();
    OpenProjectOf(WholeBridge());
    std::string values;
    for (int i = 0; i < c.records; ++i)
        values += (i ? ", (" : "(") + std::to_string(1000 + 5 * i) + ", -6.0, -3.0, 0.0, 3.0, 6.0)";
    PointRows(values);
    std::string answers = std::string("Yes\n") + c.rowsAnswer + "\n";
    // Each table asks for its own insertion point, so the answers must hold exactly as many points
    // as tables.
    for (int t = 0; t < c.tables; ++t) answers += std::to_string(1000 * t) + ",0\n";
    Answers(answers);
    DeckElev();
    for (int t = 1; t <= c.tables; ++t) EXPECT_TRUE(GroupExists(("Table" + std::to_string(t)).c_str())) << t;
    EXPECT_FALSE(GroupExists(("Table" + std::to_string(c.tables + 1)).c_str()));
    int filled = 0;
    for (AcDbObjectId id : GroupEntityIds(("Table" + std::to_string(c.tables)).c_str())) {
        AcDbText* text = nullptr;
        // Group members that are not text, such as grid lines, are passed over.
        if (acdbOpenObject(text, id, AcDb::kForRead) != Acad::eOk || !text) continue;
        // The unused lines of the last table do not count, as their texts are empty.
        if (*text->textString()) ++filled;
        text->close();
    }
    // The caption, the header line and the record lines of six cells each.
    EXPECT_EQ(filled, 1 + 6 * (1 + c.linesInLast));
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlTables,
                         ::testing::Values(TablesCase{"TwentyFiveByTen", 25, "10", 3, 5},
                                           TablesCase{"TwentyOneByTen", 21, "10", 3, 1},
                                           TablesCase{"EnterTakesAllInOne", 6, "", 1, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

class NoTables : public DeckElevation, public ::testing::WithParamInterface<const char*> {};

// The answers after the refusal would be enough to draw a table if the command went on asking, so
// an empty model space proves it stopped. The elevation row is written all the same, even on a
// cancel.
TEST_P(NoTables, AnsweredNoInAnyCase) {
    OpenProjectOf(WholeBridge());
    PointRows("(1050.0, -6.0, 0.0, 6.0, 3.0, 3.0)");
    Answers(std::string(GetParam()) + "\n1\n0,0\n");
    DeckElev();
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_EQ(ElevationRows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoTables, ::testing::Values("N", "n", "No", "nO", "@cancel"));

}  // namespace
