// The stirrup and user-bar commands run on a small drawing of point bars and outlines: the corners
// of a rectangular stirrup and its distance from a recorded point bar, the circular stirrup's ring
// and length, the spiral's vertices and length, and what a user bar records. Each runs on the
// answers a person would give.
#include "rebartools/stirrups.h"

#include <cmath>

#include <gtest/gtest.h>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "draw/model_space.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/bar_placement.h"
#include "rebartools/user_bar.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Runs the stirrup, spiral and user-bar commands on scripted answers and checks the drawing and
// the bar store afterwards. A test first adds the point bars or outlines to pick, then queues its
// replies with Answers, and only then calls the command, which consumes them in prompt order. The
// placed shape is read from the group STEELSETTING_<number>_PLINE and the record through
// ReadRebarBar. The two are checked separately, because a bar can be drawn without being stored.
class StirrupTest : public RebarDrawingTest {
protected:
    // The vertices of the placed bar of the number.
    std::vector<AcGePoint3d> BarVertices(const char* number) {
        // Collects the vertices of each polyline in the group, in group order; entities of another
        // type are passed over.
        std::vector<AcGePoint3d> points;
        const std::string group = std::string("STEELSETTING_") + number + "_PLINE";
        for (AcDbObjectId id : GroupEntityIds(group.c_str()))
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p)
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint3d q;
                    p->getPointAt(i, q);
                    points.push_back(q);
                }
        return points;
    }
    AcDbObjectId PlacedBar(const char* number) {
        const AcDbObjectIdArray ids = GroupEntityIds((std::string("STEELSETTING_") + number + "_PLINE").c_str());
        // An unknown number gives a null id, which then fails to open, so the caller's ASSERT on
        // the opened object reports it.
        return ids.empty() ? AcDbObjectId() : ids[0];
    }
};

// Compares x and y only; z is ignored.
void ExpectPoint(AcGePoint3d a, AcGePoint3d b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(StirrupTest, RectangleStandsAwayFromItsPointBars) {
    AddRebarDot(AcGePoint3d(100, 60, 0), 1, nullptr, 2);
    AddRebarDot(AcGePoint3d(20, 10, 0), 1, nullptr, 2);
    // The command may switch layers while drawing but must give the user's layer back. The name is
    // copied into a string before it is freed, as the caller owns the buffer.
    const std::string layerBefore = [] {
        char* name = nullptr;
        GetCurrentLayer(&name);
        std::string s = name;
        std::free(name);
        return s;
    }();
    // Each pick lies on a dot's edge, its centre plus the radius of 1. The click on 1200 opens the
    // dialog's pane, without which the stirrup is drawn but not stored. 3 and 4 are the distances
    // from the first and the second point bar.
    Answers("@pick 101,60\n@pick 21,10\n@dialog 1200:click OK\n3\n4");
    SIDE_RECT();
    const std::vector<AcGePoint3d> v = BarVertices("1");
    ASSERT_EQ(v.size(), 4u);
    ExpectPoint(v[0], AcGePoint3d(103, 63, 0));  // top right: C1 + (3, 3)
    ExpectPoint(v[1], AcGePoint3d(16, 63, 0));   // top left
    ExpectPoint(v[2], AcGePoint3d(16, 6, 0));    // bottom left: C2 - (4, 4)
    ExpectPoint(v[3], AcGePoint3d(103, 6, 0));   // bottom right
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shape, 8);
    EXPECT_EQ(bar->diameter, 10);
    EXPECT_EQ(bar->kind, RebarKind::Plain);
    // The perimeter, less the 90° bends of a 10 mm plain bar (0.8) at the three inner corners of the
    // chain K1 ... K1: the bars are reduced unless the dialog says otherwise.
    EXPECT_NEAR(bar->lengths[0], 2 * (87 + 57) - 3 * 0.8, 1e-9);
    int count = 0;
    EXPECT_TRUE(ReadRebarDetailShapeCount("1", &count));
    // Five points for four corners: the chain returns to its first point, while the polyline has
    // only four vertices.
    EXPECT_EQ(count, 5);
    char* layer = nullptr;
    GetCurrentLayer(&layer);
    EXPECT_EQ(std::string(layer), layerBefore);
    std::free(layer);
}

TEST_F(StirrupTest, ARecordedPointBarGivesTheDistanceAndMakesTheStirrupRibbed) {
    RebarBar pointBar = Bar("12", 20, 1, 100, 8);
    Store({pointBar});
    // The group name ties the dot to stored bar 12, and from there the command gets the diameter
    // of 20.
    AddRebarDot(AcGePoint3d(100, 60, 0), 1, "STEELSETTING_12_PLINE", 2);
    AddRebarDot(AcGePoint3d(20, 10, 0), 1, "STEELSETTING_12_PLINE", 2);
    // A circle is no point bar: the prompt comes again.
    AddRebarDot(AcGePoint3d(300, 300, 0), 5, nullptr, 0);
    // No distances follow the dialog, because they are worked out from the recorded bar. The first
    // pick hits the circle and is used up by the repeated prompt.
    Answers("@pick 305,300\n@pick 101,60\n@pick 21,10\n@dialog 1200:click OK");
    SIDE_RECT();
    // With only bar 12 in the store, the new stirrup becomes number 2, not 13.
    const std::vector<AcGePoint3d> v = BarVertices("2");
    ASSERT_EQ(v.size(), 4u);
    // (11.3 + 20) × 0.05 = 1.565 from each centre.
    ExpectPoint(v[0], AcGePoint3d(101.565, 61.565, 0));
    ExpectPoint(v[2], AcGePoint3d(18.435, 8.435, 0));
    const std::optional<RebarBar> bar = ReadRebarBar("2");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->diameter, 10);
    // The stirrup in the test above, whose point bars have no record, is plain.
    EXPECT_EQ(bar->kind, RebarKind::Ribbed);
}

TEST_F(StirrupTest, RingAroundThreePointBars) {
    // The angles are in radians and unevenly spaced, so the centre (200, 100) has to be found from
    // the three points and can't be their average.
    for (double a : {0.0, 2.0, 4.0}) AddRebarDot(AcGePoint3d(200 + 28 * std::cos(a), 100 + 28 * std::sin(a), 0), 1, nullptr, 2);
    auto at = [](double a) {
        return std::to_string(200 + 28 * std::cos(a) + 1) + "," + std::to_string(100 + 28 * std::sin(a));
    };
    // Radius 28 + 2; a 12 mm ribbed stirrup without hooks.
    Answers("@pick " + at(0) + "\n@pick " + at(2) + "\n@pick " + at(4) + "\n@dialog 1200:click OK\n2");
    SIDE_CIRCLE();
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    ASSERT_TRUE(bar);
    // A circumference of 188.496 plus 12 gives 200.496.
    EXPECT_NEAR(bar->lengths[0], 2 * M_PI * 30 + 12, 1e-6);
    EXPECT_EQ(bar->startHook, 3);
    EXPECT_EQ(bar->endHook, kNoHook);
    EXPECT_EQ(bar->shape, 14);
    char *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_TRUE(ReadRebarDetailReference("1", &a, &b, &c));
    OpenedObject<AcDbPolyline> ring(PlacedBar("1"), AcDb::kForRead);
    ASSERT_TRUE(ring);
    // The record's first reference is the handle of the placed ring, which ties the stored bar to
    // its entity.
    EXPECT_EQ(std::string(a), ring->handle().ascii());
    std::free(a), std::free(b), std::free(c);
}

TEST_F(StirrupTest, RingAtLineWidthZeroIsStillAPolylineAndCollinearBarsAreRefused) {
    g_RebarDrawDefaults.RebarLineWidth = 0;
    for (double x : {0.0, 50.0, 100.0}) AddRebarDot(AcGePoint3d(x, 0, 0), 1, nullptr, 2);
    // The centres lie on one line, so no circle passes through them. The answers stop after the
    // picks because the refusal comes before the dialog.
    Answers("@pick 1,0\n@pick 51,0\n@pick 101,0");
    SIDE_CIRCLE();
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(StoredBarCount(), 0);
    AddRebarDot(AcGePoint3d(50, 50, 0), 1, nullptr, 2);
    // The new dot at (50, 50) replaces the middle one, so the three centres now lie on a circle
    // around (50, 0) with radius 50.
    Answers("@pick 1,0\n@pick 51,50\n@pick 101,0\n@dialog OK\n0");
    SIDE_CIRCLE();
    OpenedObject<AcDbPolyline> ring(PlacedBar("1"), AcDb::kForRead);
    ASSERT_TRUE(ring) << "a polyline, not a circle";
    EXPECT_EQ(ring->numVerts(), 3u);
    EXPECT_EQ(StoredBarCount(), 0) << "the pane stayed closed";
}

TEST_F(StirrupTest, SpiralOfTwoTurns) {
    // Start, direction point, diameter 40, pitch 10 and two turns. The second point gives only the
    // direction: the spiral ends at 2 × 10 = 20, not at 100.
    Answers("0,0\n100,0\n40\n10\n2\n@dialog 1200:click OK");
    SIDE_HELIX();
    const std::vector<AcGePoint3d> v = BarVertices("1");
    // One starting vertex and three for each turn: both sides at half the pitch, then the axis at
    // the full pitch.
    ASSERT_EQ(v.size(), 7u);
    ExpectPoint(v[0], AcGePoint3d(0, 0, 0));
    ExpectPoint(v[1], AcGePoint3d(5, -20, 0));
    ExpectPoint(v[2], AcGePoint3d(5, 20, 0));
    ExpectPoint(v[3], AcGePoint3d(10, 0, 0));
    ExpectPoint(v[6], AcGePoint3d(20, 0, 0));
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    ASSERT_TRUE(bar);
    // Each turn is the hypotenuse of its circumference and the pitch, and one more circumference
    // is added, about 377.79 in total. The rounded constants for π² and π must match the
    // command's, since the comparison allows almost no difference; M_PI would fail here.
    EXPECT_DOUBLE_EQ(bar->lengths[0], 2 * std::sqrt(40 * 40 * 9.8696 + 10 * 10) + 40 * 3.14159);
    EXPECT_EQ(bar->shape, 9);
}

TEST_F(StirrupTest, CancelsLeaveNothing) {
    AddRebarDot(AcGePoint3d(100, 60, 0), 1, nullptr, 2);
    AddRebarDot(AcGePoint3d(20, 10, 0), 1, nullptr, 2);
    // Counted after the dots are added, so an equal size later means the cancelled command left no
    // entity behind.
    const size_t before = ModelSpace().size();
    // Each run gets one step further before it stops: first pick, second pick, dialog, and the
    // distance prompt after the dialog.
    const char* runs[] = {"@cancel", "@pick 101,60\n@cancel", "@pick 101,60\n@pick 21,10\n@dialog CANCEL",
                          "@pick 101,60\n@pick 21,10\n@dialog OK\n@cancel"};
    for (const char* answers : runs) {
        SCOPED_TRACE(answers);
        Answers(answers);
        SIDE_RECT();
        EXPECT_EQ(ModelSpace().size(), before);
    }
    for (const char* answers : {"@cancel", "0,0\n100,0\n40\n10\n@cancel", "0,0\n100,0\n40\n10\n2\n@dialog CANCEL"}) {
        SCOPED_TRACE(answers);
        Answers(answers);
        SIDE_HELIX();
        EXPECT_EQ(ModelSpace().size(), before);
    }
    EXPECT_EQ(StoredBarCount(), 0);
}

TEST_F(StirrupTest, UserBarRecordsItsPolyline) {
    // A straight 100 and a half circle on a chord of 40.
    auto* p = new AcDbPolyline(3);
    p->addVertexAt(0, AcGePoint2d(0, 0));
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180°. On a chord of 40
    // the radius is 20 and the arc is 20π.
    p->addVertexAt(1, AcGePoint2d(100, 0), 1);
    p->addVertexAt(2, AcGePoint2d(100, 40));
    AcDbObjectId id;
    AppendToModelSpace(id, p);
    AcDbObjectId lineId;
    AppendToModelSpace(lineId, new AcDbLine(AcGePoint3d(0, 200, 0), AcGePoint3d(100, 200, 0)));
    Store({Bar("1", 12, 2, 50, 1), Bar("2", 12, 2, 50, 1)});
    struct Case {
        const char* name;
        const char* answers;
        const char* number;
        int ordinal;
    };
    // The first case accepts the number offered; the second types 1 into field 1093 and overwrites
    // that stored bar in its place.
    const Case cases[] = {
        {"a new number after the stored bars", "@pick 50,0\n@dialog OK", "3", 2},
        {"a stored number keeps its ordinal", "@pick 50,0\n@dialog 1093=1 OK", "1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers(c.answers);
        BAR_USER();
        // Starts at -1, which no stored ordinal here has, so an ordinal left unwritten would show.
        int ordinal = -1;
        const std::optional<RebarBar> bar = ReadRebarBar(c.number, &ordinal);
        ASSERT_TRUE(bar);
        EXPECT_EQ(ordinal, c.ordinal);
        EXPECT_NEAR(bar->lengths[0], 100 + M_PI * 20, 1e-9);
        EXPECT_EQ(bar->shape, -1);
    }
    // The pane closed before OK: nothing recorded. A line is no polyline.
    Answers("@pick 50,0\n@dialog 1093=9 1200:click OK\n@pick 50,200\n@msgbox OK");
    // In this dialog the pane starts open, so the click on 1200 closes it, the reverse of its
    // effect in the stirrup tests.
    BAR_USER();
    EXPECT_FALSE(ReadRebarBar("9"));
    BAR_USER();
    // Bars 1, 2 and 3: overwriting bar 1 added none, and neither did the last two runs.
    EXPECT_EQ(StoredBarCount(), 3);
}

}  // namespace
