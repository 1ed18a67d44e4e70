// Lining up view references: each alignment code, the grip-coordinate matching and its lists.
#include <gtest/gtest.h>
#include "draw/graph_tags.h"
#include "draw/view_alignment.h"
#include "tests/common/app_test.h"
#include "platform/db/block_reference.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"
#include "sheet_views.h"

namespace {

// Checks how far a view moves when it is aligned with another, and the coordinate lists behind the
// matching codes. Tests insert two views into an empty drawing, and Align runs one code on the
// pair and returns the mover's displacement, which is compared with a shift worked out by hand.
// The matching tests go from a clear winner to ties on count and then on overlap; the last two
// need no drawing and call the list functions directly.
class ViewAlignment : public AppTest {
protected:
    // Aligns the mover with the anchor and gives the mover's move.
    AcGeVector3d Align(AcDbObjectId anchor, AcDbObjectId mover, int code) {
        const AcGePoint3d before = drawtest::ExtentsOf(mover).minPoint();
        AcDbEntity* a = nullptr;
        AcDbEntity* m = nullptr;
        // EXPECT is used because a GoogleTest ASSERT returns without a value and so cannot stand
        // in a function that returns one.
        EXPECT_EQ(acdbOpenObject(a, anchor, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(acdbOpenObject(m, mover, AcDb::kForWrite), Acad::eOk);
        AlignToGraphGroup(a, m, code);
        a->close();
        m->close();
        // The minimum corner stands for the whole view, which holds as long as the alignment only
        // translates it.
        return drawtest::ExtentsOf(mover).minPoint() - before;
    }
    void SetPoint(AcDbObjectId id, AcGePoint3d p) {
        AcDbObject* o = nullptr;
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite), Acad::eOk);
        SetAlignPoint(o, p);
        o->close();
    }
};

struct ShiftCase {
    int code;
    double dx, dy;
};

// The shift is the anchor's edge or centre minus the mover's: top 100 - (-250) = 350, middle 50 -
// (-275) = 325, centre 200 - 35 = 165. Codes 0 and 11 must leave the mover where it is.
TEST_F(ViewAlignment, EdgeAndCentreCodesMoveAlongOneAxis) {
    // Anchor x 0..400, y 0..100; mover x 10..60, y -300..-250.
    const ShiftCase cases[] = {
        {AlignTop, 0, 350},   {AlignMiddle, 0, 325}, {AlignBottom, 0, 300}, {AlignLeft, -10, 0},
        {AlignCenter, 165, 0}, {AlignRight, 340, 0},  {0, 0, 0},             {11, 0, 0},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case needs the mover back at its starting place, so the drawing is rebuilt. Tearing
        // down first keeps the calls paired with the framework's own SetUp and TearDown.
        AppTest::TearDown();
        AppTest::SetUp();
        AcDbObjectId anchor = drawtest::InsertBoxView("A", 0, 0, 400, 100);
        AcDbObjectId mover = drawtest::InsertBoxView("B", 10, -300, 60, -250);
        AcGeVector3d v = Align(anchor, mover, c.code);
        EXPECT_NEAR(v.x, c.dx, 1e-9);
        EXPECT_NEAR(v.y, c.dy, 1e-9);
    }
}

TEST_F(ViewAlignment, PointCodesLineUpTheAlignPoints) {
    // Anchor point minus mover point, on one axis only: 0 - (-50) = 50 in x, 0 - 800 = -800 in y.
    const ShiftCase cases[] = {{AlignPointX, 50, 0}, {AlignPointY, 0, -800}};
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.code);
        AppTest::TearDown();
        AppTest::SetUp();
        AcDbObjectId anchor = drawtest::InsertBoxView("A", 0, 0, 400, 100);
        AcDbObjectId mover = drawtest::InsertBoxView("B", 10, -300, 60, -250);
        SetPoint(anchor, AcGePoint3d(0, 0, 0));
        SetPoint(mover, AcGePoint3d(-50, 800, 0));
        AcGeVector3d v = Align(anchor, mover, c.code);
        EXPECT_NEAR(v.x, c.dx, 1e-9);
        EXPECT_NEAR(v.y, c.dy, 1e-9);
    }
}

TEST_F(ViewAlignment, AMissingAlignPointCountsAsTheOrigin) {
    AcDbObjectId anchor = drawtest::InsertBoxView("A", 0, 0, 400, 100);
    AcDbObjectId mover = drawtest::InsertBoxView("B", 10, -300, 60, -250);
    SetPoint(mover, AcGePoint3d(-50, 800, 0));
    AcGeVector3d v = Align(anchor, mover, AlignPointX);
    EXPECT_NEAR(v.x, 50, 1e-9);
    // With the roles swapped, the missing point is on the moving side: 800 - 0 = 800. The first
    // move ran along x and left this y alone.
    v = Align(mover, anchor, AlignPointY);  // the anchor has no point now: the mover's is (0, 800)
    EXPECT_NEAR(v.y, 800, 1e-9);
}

TEST_F(ViewAlignment, MatchingGripsPicksTheShiftWithMostCoincidences) {
    AcDbObjectId anchor = drawtest::InsertGripView("A", {0, 10, 30, 60}, true);
    AcDbObjectId mover = drawtest::InsertGripView("B", {100, 110, 130, 200}, true);
    // Shift -100 brings 100, 110 and 130 onto 0, 10 and 30; the next best, -70, makes only two
    // meet (100 on 30, 130 on 60).
    AcGeVector3d v = Align(anchor, mover, AlignMatchX);
    EXPECT_NEAR(v.x, -100, 1e-9);
    EXPECT_EQ(v.y, 0);
}

TEST_F(ViewAlignment, MatchingGripsAlongY) {
    AcDbObjectId anchor = drawtest::InsertGripView("A", {0, 10, 30, 60}, false);
    AcDbObjectId mover = drawtest::InsertGripView("B", {-40, -30, -10, 50}, false);
    AcGeVector3d v = Align(anchor, mover, AlignMatchY);
    EXPECT_NEAR(v.y, 40, 1e-9);
    EXPECT_EQ(v.x, 0);
}

TEST_F(ViewAlignment, EqualCountsGoToTheLargerOverlap) {
    // Shifts 0 and 150 both make two coordinates meet; the mover (x -300..10) overlaps the anchor
    // (x 0..400) by 10 at shift 0 and by 160 at shift 150.
    AcDbObjectId anchor = drawtest::InsertGripView("A", {0, 10, 150, 160, 400}, true);
    // The -300 decides the case: with only 0 and 10 in the mover, both shifts would overlap by 10
    // and the tie would remain.
    AcDbObjectId mover = drawtest::InsertGripView("B", {-300, 0, 10}, true);
    EXPECT_NEAR(Align(anchor, mover, AlignMatchX).x, 150, 1e-9);
}

TEST_F(ViewAlignment, EqualCountsAndOverlapsGoToTheFirstFound) {
    // Shifts -100, -90 and -80 each make two coordinates meet with an overlap of 10.
    AcDbObjectId anchor = drawtest::InsertGripView("A", {0, 10, 20, 30}, true);
    AcDbObjectId mover = drawtest::InsertGripView("B", {100, 110}, true);
    // -100 comes from pairing the lowest coordinates of both lists, 0 - 100.
    EXPECT_NEAR(Align(anchor, mover, AlignMatchX).x, -100, 1e-9);
}

TEST_F(ViewAlignment, MatchCodesNeedBlockReferences) {
    AcDbObjectId anchor = drawtest::InsertBoxView("A", 0, 0, 400, 100);
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, db().modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId line;
    auto* l = new AcDbLine(AcGePoint3d(500, 500, 0), AcGePoint3d(600, 520, 0));
    // Once appended, the line belongs to the database, so it is closed and not deleted.
    ASSERT_EQ(ms->appendAcDbEntity(line, l), Acad::eOk);
    l->close();
    ms->close();
    // Each code runs with the line as mover and then as anchor, so both arguments are checked; one
    // message per call makes the four counted below.
    for (int code : {AlignMatchX, AlignMatchY}) {
        AcGeVector3d v = Align(anchor, line, code);
        EXPECT_EQ(v, AcGeVector3d(0, 0, 0));
        v = Align(line, anchor, code);
        EXPECT_EQ(v, AcGeVector3d(0, 0, 0));
    }
    ASSERT_EQ(MessageBoxes().size(), 4u);
    EXPECT_EQ(MessageBoxes()[0], "所选的实体不是图块");
}

TEST_F(ViewAlignment, ABlockWithTooFewCoordinatesIsNotMoved) {
    AcDbObjectId anchor = drawtest::InsertGripView("A", {0, 10}, true);
    // Laying the lone 5 on 0 or 10 would give a shift of -5 or 5, yet neither may be taken.
    AcDbObjectId mover = drawtest::InsertGripView("B", {5}, true);
    EXPECT_EQ(Align(anchor, mover, AlignMatchX), AcGeVector3d(0, 0, 0));
}

TEST_F(ViewAlignment, GripCoordinatesFollowThePositionAndScaleOnly) {
    AcDbObjectId ref = drawtest::InsertGripView("A", {0, 10, 30}, true);
    AcDbBlockReference* r = nullptr;
    ASSERT_EQ(acdbOpenObject(r, ref, AcDb::kForWrite), Acad::eOk);
    r->setPosition(AcGePoint3d(100, 0, 0));
    r->setScaleFactors(AcGeScale3d(2, 2, 1));
    CoordinateList xs, ys;
    CollectBlockPointsX(r, xs);
    CollectBlockPointsY(r, ys);
    r->close();
    // Each x is position plus scale times block coordinate: 100 + 2 x 0, 100 + 2 x 10, 100 + 2 x
    // 30. The y position is 0, so only the scale shows there.
    EXPECT_EQ(xs, (CoordinateList{100, 120, 160}));
    EXPECT_EQ(ys, (CoordinateList{0, 20}));
}

TEST(CoordinateLists, InsertKeepsOrderAndDropsNearDuplicates) {
    CoordinateList list;
    // A gap of 5e-11 counts as the same coordinate and one of 2e-10 as a new one, so the tolerance
    // lies between them. The value already in the list stays: 5.0 is not replaced by 5.0 + 5e-11.
    for (double v : {5.0, 1.0, 3.0, 5.0 + 5e-11, 1.0 - 5e-11, 0.0, 9.0, 3.0 + 2e-10})
        InsertSortedCoordinate(v, list);
    EXPECT_EQ(list, (CoordinateList{0.0, 1.0, 3.0, 3.0 + 2e-10, 5.0, 9.0}));
}

TEST(CoordinateLists, CountingMatchesFromAPair) {
    const CoordinateList a{0, 10, 30, 60}, b{100, 110, 130, 200};
    double s = 0;
    // The starting pair fixes the shift, a[0] - b[0] = -100, and counts as the first match; 10 and
    // 30 follow.
    EXPECT_EQ(CountMatchingCoordinates(0, 0, a, b, &s), 3);
    EXPECT_EQ(s, -100);
    EXPECT_EQ(CountMatchingCoordinates(1, 0, a, b, &s), 1);
    EXPECT_EQ(s, -90);
    // The shift is again -100, but counting only goes forward from the pair (30, 130), so the
    // matches at 0 and 10 are left out and 200 lands on 100, not 60.
    EXPECT_EQ(CountMatchingCoordinates(2, 2, a, b, &s), 1);
}

}  // namespace
