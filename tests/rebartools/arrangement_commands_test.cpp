// The arrangement commands as a person answers them: rows of point bars along a picked edge, on a
// circle through the placement point and at the corners of an outline offset by the cover, single
// point bars, the number proposed for copies, the equal-length dialog's number range, and
// CHANGE_RANGE on bars it can and cannot edit, with the arrangement's colour coming back.
#include "project/drawing_parameters.h"
#include "rebartools/arrangement_editing.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/circle.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "rebartools/arrangement_dialogs.h"
#include "rebartools/arrangement_picks.h"
#include "rebartools/arrangements.h"
#include "rebartools/dot_arrangements.h"
#include "rebartools/parallel_arrangements.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Drives the commands end to end. Answers queues the script first, then a command such as
// RANGE_DOT_LINEAR runs and reads it, and the test inspects the group that was drawn. An answer
// out of order would reach the wrong prompt.
class ArrangementCommandTest : public RebarDrawingTest {
protected:
    // Vertices get no bulge, so segments are straight. The returned id lets a test add the
    // polyline to a named group, which is how these tests make a bar a placed bar, a copy or a
    // point bar.
    static AcDbObjectId Polyline(std::vector<AcGePoint2d> points, bool closed = false) {
        auto* p = new AcDbPolyline(static_cast<unsigned>(points.size()));
        for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i]);
        p->setClosed(closed);
        AcDbObjectId id;
        AppendToModelSpace(id, p);
        return id;
    }
    // Opening each member as AcDbEntity covers bars, dots and dimensions alike, so the colours of
    // a whole arrangement can be compared with one value.
    static std::vector<int> Colours(const std::string& group) {
        std::vector<int> colours;
        for (AcDbObjectId id : GroupEntityIds(group.c_str()))
            if (OpenedObject<AcDbEntity> e(id, AcDb::kForRead); e) colours.push_back(e->colorIndex());
        return colours;
    }
};

// Compares in the drawing plane; z is left out.
void ExpectCentre(AcGePoint3d a, AcGePoint3d b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(ArrangementCommandTest, RowRunsAlongThePickedEdgeFromEitherEnd) {
    const struct {
        const char* name;
        AcGePoint3d a, b;
    } edges[] = {{"left to right", {0, 0, 0}, {100, 0, 0}}, {"right to left", {100, -50, 0}, {0, -50, 0}}};
    // Runs on across both edges because the two rows stay in one drawing, so the second command
    // must take serial 2.
    int serial = 0;
    for (const auto& e : edges) {
        SCOPED_TRACE(e.name);
        AcDbObjectId edge;
        AppendToModelSpace(edge, new AcDbLine(e.a, e.b));
        const double y = e.a.y;
        // Dialog first, then the placement point, the edge and a last point. In both runs the last
        // point lies right of the placement point, and the row steps right from x = 10 to 20 and
        // 30, although the second edge is drawn right to left.
        Answers("@dialog 1093=3 1156=10 1165=3 OK\n10," + std::to_string(y + 10) + "\n@pick 50," + std::to_string(y) +
                "\n80," + std::to_string(y + 30));
        RANGE_DOT_LINEAR();
        const std::vector<AcGePoint3d> dots = PointBarCentres(RangeGroupName(4, ++serial));
        ASSERT_EQ(dots.size(), 3u);
        for (int i = 0; i < 3; ++i) ExpectCentre(dots[i], AcGePoint3d(10 + 10 * i, y + 10, 0));
    }
}

TEST_F(ArrangementCommandTest, CircleOfDotsPassesThroughThePlacementPoint) {
    AcDbObjectId circle;
    AppendToModelSpace(circle, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 50));
    Answers("@dialog 1093=2 1165=4 1228:uncheck OK\n30,0\n@pick 0,50");
    RANGE_DOT_CIRCLE();
    const std::vector<AcGePoint3d> dots = PointBarCentres("STEEL_RANGE_5_1");
    ASSERT_EQ(dots.size(), 4u);
    // The picked circle has radius 50, but the dots must lie at 30, the distance of the placement
    // point (30, 0) from its centre: the circle gives only the centre.
    for (const AcGePoint3d& d : dots) EXPECT_NEAR(d.distanceTo(AcGePoint3d(0, 0, 0)), 30, 1e-9);
    // A line is not a circle.
    AcDbObjectId line;
    // Lies well away from the circle of radius 50, so the pick at (250, 0) can only find the line.
    AppendToModelSpace(line, new AcDbLine(AcGePoint3d(200, 0, 0), AcGePoint3d(300, 0, 0)));
    Answers("@dialog 1093=2 1165=4 OK\n30,0\n@pick 250,0");
    RANGE_DOT_CIRCLE();
    EXPECT_EQ(MessageBoxes().back(), " 所选的不是圆形!");
}

TEST_F(ArrangementCommandTest, CornersOfTheOutlineOffsetByTheCover) {
    Polyline({{0, 0}, {100, 0}, {100, 60}, {0, 60}}, true);
    struct Case {
        const char* answer;
        size_t dots;
        size_t labels;  // entities beyond the dots: a label's leaders, circle and number
    };
    // The accepted answer runs first and takes serial 1. The other answer must then leave no group
    // under serial 2, which is why that branch looks at serial + 1 without advancing the counter.
    const Case cases[] = {{"n", 4, 0}, {"x", 0, 0}};
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Answers(std::string("@pick 0,30\n50,30\n5\n") + c.answer + "\n2");
        RANGE_DOT_PARALLELOGRAM();
        if (c.dots == 0) {
            EXPECT_FALSE(GroupExists(RangeGroupName(6, serial + 1).c_str()));
            continue;
        }
        const std::vector<AcGePoint3d> dots = PointBarCentres(RangeGroupName(6, ++serial));
        ASSERT_EQ(dots.size(), c.dots);
        // Start beyond any coordinate in the drawing, so the first dot sets all four limits.
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const AcGePoint3d& d : dots) {
            minX = std::min(minX, d.x), maxX = std::max(maxX, d.x);
            minY = std::min(minY, d.y), maxY = std::max(maxY, d.y);
        }
        // The outline is 100 by 60 and the cover 5 on each side: 100 - 2×5 = 90 across, 60 - 2×5 =
        // 50 up. The leftmost dots at 0 + 5 show the offset goes inward.
        EXPECT_NEAR(maxX - minX, 90, 1e-9);
        EXPECT_NEAR(maxY - minY, 50, 1e-9);
        EXPECT_NEAR(minX, 5, 1e-9);
    }
}

TEST_F(ArrangementCommandTest, SinglePointBarsUntilEnterOrEscape) {
    for (const char* end : {"", "@cancel"}) {
        SCOPED_TRACE(end);
        // Counted afresh in each pass, since the dots of the first pass stay in the drawing. Two
        // points must add exactly two entities, so neither way of ending the command may add or
        // remove one.
        const size_t before = ModelSpace().size();
        Answers(std::string("1,1\n2,2\n") + end);
        DOT_STEEL();
        EXPECT_EQ(ModelSpace().size(), before + 2);
    }
}

TEST_F(ArrangementCommandTest, AnUntouchedDotDialogGivesTooFewBars) {
    AcDbObjectId edge;
    AppendToModelSpace(edge, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    // No field is set before OK, so the dialog's own starting count is what reaches the
    // arrangement. Comparing the whole list of boxes below also shows that the refusal is said
    // just once.
    Answers("@dialog OK\n10,10\n@pick 50,0\n80,30");
    RANGE_DOT_LINEAR();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"钢筋根数太少，不能进行排列!"});
}

TEST_F(ArrangementCommandTest, CopiesProposeTheNumberOfTheirReference) {
    const AcDbObjectId placed = Polyline({{0, 0}, {100, 0}});
    AddToNamedGroup(placed, "STEELSETTING_5_PLINE");
    const AcDbObjectId copy = Polyline({{0, 10}, {100, 10}});
    AddToNamedGroup(copy, "STEEL_RANGE_1_7");
    // The range number 7 ties the record to group STEEL_RANGE_1_7, while the value 12 is the bar
    // number. Keeping them different shows that a copy proposes its record's number and not its
    // serial.
    LinearRangeRecord record;
    record.value = 12;
    record.rangeNumber = 7;
    // The record only borrows this local array, so nothing frees it here, unlike the handle in a
    // record filled by ReadLinearRangeRecord.
    char handle[] = "1";
    record.referenceHandle = handle;
    WriteLinearRangeRecord(record, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
    // Closed with three vertices, the last repeating the first: the shape of a point bar. No
    // record is written for its group.
    const AcDbObjectId dot = Polyline({{0, 20}, {1, 20}, {0, 20}}, true);
    AddToNamedGroup(dot, "STEEL_RANGE_4_1");
    const struct {
        const char* name;
        AcDbObjectId bar;
        int number;
    } cases[] = {{"a placed bar", placed, 5}, {"a copy", copy, 12}, {"a point bar", dot, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads_name name;
        acdbGetAdsName(name, c.bar);
        EXPECT_EQ(ProposedBarNumber(name), c.number);
    }
}

TEST_F(ArrangementCommandTest, EqualLengthDialogKeepsTheNumberInRange) {
    for (const char* number : {"0", "10001"}) {
        SCOPED_TRACE(number);
        CParallelRebarDialog dialog;
        // The refused OK shows a message box and leaves the same dialog open, so a second dialog
        // answer is needed to close it. An accepted number would end DoModal at the first OK, and
        // the result would not be IDCANCEL.
        Answers(std::string("@dialog 1093=") + number + " OK\n@msgbox OK\n@dialog CANCEL");
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
}

TEST_F(ArrangementCommandTest, ChangeRangeWantsAnArrangement) {
    const AcDbObjectId placed = Polyline({{0, 0}, {100, 0}});
    AddToNamedGroup(placed, "STEELSETTING_5_PLINE");
    Polyline({{0, 50}, {100, 50}});
    // The first pick finds a line in no group, the second a placed bar whose group is not an
    // arrangement. Both must end alike, with the Ctrl+C character typed ahead to cancel.
    for (const char* pick : {"@pick 50,50", "@pick 50,0"}) {
        SCOPED_TRACE(pick);
        ClearTranscript();
        Answers(pick);
        CHANGE_RANGE();
        EXPECT_TRUE(Printed("没有钢筋布置信息!"));
        EXPECT_EQ(TypedAhead(), std::vector<std::string>{"\x03"});
    }
}

TEST_F(ArrangementCommandTest, CircleDotsShowTheirColourAndGetItBack) {
    // Four dots start a quarter turn past the point opposite (10, 0): (0, -10), (10, 0), (0, 10)
    // and (-10, 0). The pick at (0, 10) therefore hits the third.
    ArrangeDotsOnCircle(g_DrawingParameters, "STEEL_RANGE_5_1", 1, 1, 4, 0, AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0));
    SetNamedGroupColor("STEEL_RANGE_5_1", 3);
    // The empty line answers the prompt to press Return, shown while the arrangement is in its
    // marking colour. Colour 3, set beforehand, must be back afterwards even though a circle of
    // dots cannot be edited here.
    Answers("@pick 0,10\n\n");
    CHANGE_RANGE();
    EXPECT_TRUE(Printed("Please press <RETURN> to continue..."));
    EXPECT_TRUE(Printed("没有钢筋布置信息!"));
    for (int colour : Colours("STEEL_RANGE_5_1")) EXPECT_EQ(colour, 3);
}

// Begins each test with an arrangement made by the command itself: copies at y = 10 and y = 20
// above a reference on y = 0. The picks in the tests rely on these heights.
class EqualLengthEditTest : public ArrangementCommandTest {
protected:
    void SetUp() override {
        ArrangementCommandTest::SetUp();
        reference_ = Polyline({{0, 0}, {100, 0}});
        Answers("@pick 50,0\n@dialog 1226:click 1144=90 1156=10 1165=2 OK");
        RANGE_LINEAR();
        // A fatal failure in SetUp keeps the test body from running, so no edit is tried on an
        // arrangement that was not drawn.
        ASSERT_EQ(GroupEntityIds("STEEL_RANGE_1_1").size(), 2u);
    }
    AcDbObjectId reference_;
};

TEST_F(EqualLengthEditTest, EachEditGivesANewName) {
    Answers("@pick 50,10\n\n@dialog 1165=3 OK");
    CHANGE_RANGE();
    EXPECT_FALSE(GroupExists("STEEL_RANGE_1_1"));
    EXPECT_EQ(GroupEntityIds("STEEL_RANGE_1_2").size(), 3u);
    EXPECT_TRUE(Printed("已经修改钢筋布置数据!"));
    // The bar at y = 30 exists only if the first edit gave three copies and kept the spacing of
    // 10, which its dialog answer did not mention.
    Answers("@pick 50,30\n\n@dialog 1165=1 OK");
    CHANGE_RANGE();
    EXPECT_EQ(GroupEntityIds("STEEL_RANGE_1_3").size(), 1u);
    LinearRangeRecord record;
    AcGePoint3d p1, p2;
    // The record goes with the group it described: after the edit to serial 3, serial 2 can no
    // longer be read.
    EXPECT_FALSE(ReadLinearRangeRecord(2, &record, &p1, &p2));
}

TEST_F(EqualLengthEditTest, CancelAndRefusalsKeepTheArrangement) {
    SetNamedGroupColor("STEEL_RANGE_1_1", 2);
    // The cases share one arrangement, so each must leave STEEL_RANGE_1_1 in place for the next
    // pick. An angle of 0 runs along the horizontal reference, and the pick at (50, 20) is the
    // arrangement's own second copy. A null text means no particular message is checked.
    const struct {
        const char* name;
        const char* answers;
        const char* printed;
    } cases[] = {
        {"cancelled dialog", "@pick 50,10\n\n@dialog CANCEL", nullptr},
        {"along the reference", "@pick 50,10\n\n@dialog 1144=0 OK", "参考钢筋方向与排列方向平行!"},
        {"no bars", "@pick 50,10\n\n@dialog 1165=0 OK", nullptr},
        {"its own bar as reference", "@pick 50,10\n\n@dialog 1229:check OK\n@pick 50,20",
         "你不能选择你要修改的钢筋作为参考钢筋!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a message printed by an earlier case would satisfy the check of a later
        // one.
        ClearTranscript();
        Answers(c.answers);
        CHANGE_RANGE();
        EXPECT_EQ(GroupEntityIds("STEEL_RANGE_1_1").size(), 2u);
        EXPECT_FALSE(Printed("已经修改钢筋布置数据!"));
        if (c.printed) {
            EXPECT_TRUE(Printed(c.printed));
        }
        for (int colour : Colours("STEEL_RANGE_1_1")) EXPECT_EQ(colour, 2);
    }
}

TEST_F(EqualLengthEditTest, AnErasedReferenceIsAskedAgain) {
    // The opened object lives only as long as this if statement, so the reference is closed again
    // before CHANGE_RANGE looks for it.
    if (OpenedObject<AcDbEntity> e(reference_, AcDb::kForWrite); e) e->erase();
    Polyline({{0, -50}, {100, -50}});
    Answers("@pick 50,10\n\n@dialog OK\n@pick 50,-50");
    CHANGE_RANGE();
    EXPECT_TRUE(Printed("你必须重新选择钢筋参考线!"));
    const AcDbObjectIdArray copies = GroupEntityIds("STEEL_RANGE_1_2");
    ASSERT_EQ(copies.size(), 2u);
    OpenedObject<AcDbPolyline> first(copies[0], AcDb::kForRead);
    AcGePoint3d start;
    first->getPointAt(0, start);
    // One spacing above the newly picked line: -50 + 10 = -40. The spacing and the count of two
    // come from the old record, as the dialog was accepted unchanged.
    EXPECT_NEAR(start.y, -40, 1e-9);
}

}  // namespace
