// The whole views' commands: the sheet clean-up before them, the side LM draws of a bridge of two
// different halves, FactTbl's offered corner and PrjStake's answer.
#include <cmath>
#include <cstring>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/sheet_blocks.h"
#include "layout/layout_views.h"
#include "platform/db/block_reference.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/project_database.h"
#include "tests/layout/layout_fixture.h"

namespace {

// Runs the whole-view commands and helpers on small projects and checks what they leave in the
// drawing, the message boxes or the transcript. The clean-up test fills the sheet through Arranged
// and then asks HasReference and HasBlock what remains. The interactive commands get their input
// from Answers, which has to be queued before the command is called.
class LayoutViewsTest : public LayoutTest {
protected:
    // A block of one line with its reference in model space, as an arrangement leaves it.
    void Arranged(const char* name) {
        // The steps build on each other: the line forms a group, the group becomes a block of the
        // same name, and the block is inserted. A failed ASSERT here leaves only this helper, not
        // the calling test.
        ASSERT_FALSE(AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), name, 0).isNull());
        ASSERT_EQ(ConvertGroupToBlock(name, AcGePoint3d(0, 0, 0)), 1);
        ASSERT_FALSE(InsertSheetBlock(name, AcGePoint3d(0, 0, 0)).isNull());
    }
    bool HasReference(const char* name) {
        AcDbObjectId id;
        return FindSheetReference(name, &id) == 1;
    }
    // Looks for the definition in the block table, which can outlive its reference; the clean-up
    // has to remove both.
    bool HasBlock(const char* name) { return !db().recordId(db().blockTableId(), name).isNull(); }
};

TEST_F(LayoutViewsTest, TheCleanUpTakesTheSectionsOfSupportsOneToTheLast) {
    OpenLayoutProject(
        "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (0, 100.0), (1, 130.0), (2, 160.0), "
        "(3, 190.0), (4, 220.0);\n");
    // The last support is 4, so sections of supports 1 to 4 ending in -1, 0 or 1 go.
    const char* const gone[] = {"_1_-1_", "_1_0_", "_1_1_", "_2_1_", "_4_-1_", "_4_0_", "_4_1_",
                                "Element", "Plan", "Parameter"};
    // Each name misses the rule by one thing: support 0, support 5 past the last, the ending 2,
    // and a name that merely begins with "Element".
    const char* const kept[] = {"_0_1_", "_5_-1_", "_5_1_", "_4_2_", "Elements"};
    for (const char* name : gone) Arranged(name);
    for (const char* name : kept) Arranged(name);
    ASSERT_TRUE(ClearLayoutSheet(g_ProjectDatabase));
    for (const char* name : gone) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(HasReference(name));
        EXPECT_FALSE(HasBlock(name));
    }
    for (const char* name : kept) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(HasReference(name));
        EXPECT_TRUE(HasBlock(name));
    }
}

// Both cases return false and are told apart by their message alone.
TEST_F(LayoutViewsTest, TheLastSupportNumberedMinusOneOrNoSupportsStopsTheCleanUp) {
    struct Case {
        const char* rows;
        const char* message;
    } cases[] = {
        {"INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (-1, 100.0);\n", "获得跨号不对"},
        {"", "数据库中没有下构布置信息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        OpenLayoutProject(c.rows);
        int n = 7;
        EXPECT_FALSE(ReadLastSupportNumber(project(), &n));
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(MessageBoxes().empty());
        EXPECT_EQ(MessageBoxes().back(), c.message);
    }
}

// Needs no drawing, as the result depends on the arguments alone. Side 0 agrees with 左半桥 and side
// 1 with 右半桥, giving 1; an empty choice or 全桥 agrees with neither and gives 0.
TEST(DrawProjectHalfForSideTest, TheOpenProjectsHalfWhenTheChoiceAgrees) {
    struct Case {
        int side;
        const char* leftOrRight;
        int half;
    } cases[] = {
        {0, "左半桥", 1}, {0, "右半桥", 0}, {1, "右半桥", 1}, {1, "左半桥", 0}, {0, "", 0}, {1, "全桥", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.side) + c.leftOrRight);
        EXPECT_EQ(DrawProjectHalfForSide(c.side, c.leftOrRight), c.half);
    }
}

// A stored corner is offered as it is at (5000, 3000), but one at (0, 0) or with a negative x is
// passed over for the same default as when none is stored.
TEST_F(LayoutViewsTest, FactTblOffersTheStoredCornerOrBelowTheElevation) {
    struct Case {
        bool stored;
        AcGePoint3d point;
        const char* prompt;
    } cases[] = {
        {true, AcGePoint3d(5000, 3000, 0), "定位设计要素表左下角基点<5000.000000,3000.000000>:"},
        {true, AcGePoint3d(0, 0, 0), "定位设计要素表左下角基点<0.000000,-9000.000000>:"},
        {true, AcGePoint3d(-4000, 3000, 0), "定位设计要素表左下角基点<0.000000,-9000.000000>:"},
        {false, AcGePoint3d(0, 0, 0), "定位设计要素表左下角基点<0.000000,-9000.000000>:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        OpenProjectOf(layouttest::DemoRows());
        if (c.stored) SaveGroupBasePoint(project(), "FactorTable", c.point, "桥型布置图绘图状态表");
        // An empty answer accepts the offered corner, so the command runs to its end without a
        // typed point.
        Answers("\n");
        FactTbl();
        EXPECT_TRUE(Printed(c.prompt));
    }
}

TEST_F(LayoutViewsTest, PrjStakeTellsTheStakeOfTheFootOnTheDesignLine) {
    OpenProjectOf(layouttest::DemoRows());
    AcGePoint3d on;
    double azimuth = 0;
    ASSERT_EQ(StakeToPoint(project(), 12410.0, &on), 1);
    ASSERT_EQ(StakeToAzimuth(project(), 12410.0, &azimuth), 1);
    // Five metres to the side of the line, square to it.
    const AcGePoint3d beside(on.x - 500 * std::sin(azimuth), on.y + 500 * std::cos(azimuth), 0);
    AcGePoint3d foot;
    double stake = 0;
    ASSERT_EQ(PointToStake(project(), beside, &stake, &foot), 1);
    // Makes sure the point really projects back to the stake it was set out from, before the
    // command is judged by it.
    ASSERT_NEAR(stake, 12410.0, 1e-3);
    char answer[80];
    // Six decimals keep the typed point within 5e-7 units of the computed one, about 5e-9 m at 100
    // units a metre, far below the last digit of the printed stake.
    std::snprintf(answer, sizeof answer, "%.6f,%.6f\n", beside.x, beside.y);
    Answers(answer);
    PrjStake();
    char expected[40];
    std::snprintf(expected, sizeof expected, "\n投影桩号: %f", stake);
    EXPECT_TRUE(Printed(expected));

    // An empty answer gives no point, so the command must end without telling a stake.
    Answers("\n");
    PrjStake();
    // The transcript still holds the first run, so the search starts just past its answer; finding
    // nothing there means the second run printed no stake.
    EXPECT_EQ(Transcript().find("投影桩号", Transcript().find(expected) + std::strlen(expected)), std::string::npos);
}

}  // namespace
