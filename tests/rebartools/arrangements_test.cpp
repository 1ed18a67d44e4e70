// The arrangement routines on a small drawing: point bars along a line and on a circle with their
// dimension texts and records, copies of a reference bar stepped square to it or obliquely, a
// direction along the reference refused, closed references with arcs, offset copies cut to edges
// they reach or cross twice, the records' layouts, and serials that stay unique across runs.
#include "project/drawing_parameters.h"
#include "rebartools/arrangements.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/bar_placement.h"
#include "rebartools/parallel_arrangements.h"
#include "rebartools/rebartools_state.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Rounded to eleven decimals. The error of about 2e-13 is far below the 1e-9 tolerance at the
// radii and lengths used here.
constexpr double kPi = 3.14159265359;

// Calls the arrangement routines directly, mostly without dialogs or picks, and reads back what
// they leave: entities in a named group and a record under the serial. Answers is needed only
// where a routine asks for a dimension or label position.
class ArrangementTest : public RebarDrawingTest {
protected:
    // Members that are not dimensions fail to open as AcDbDimension and are passed over, so an
    // empty list means the group holds no dimension.
    static std::vector<std::string> DimensionTexts(const std::string& group) {
        std::vector<std::string> texts;
        for (AcDbObjectId id : GroupEntityIds(group.c_str()))
            if (OpenedObject<AcDbDimension> d(id, AcDb::kForRead); d) texts.push_back(d->dimensionText());
        return texts;
    }
    // The vertices of the group's polylines that are not point bars, one list a bar.
    static std::vector<std::vector<AcGePoint3d>> Bars(const std::string& group) {
        // A point bar is recognised by its three vertices. A reference bar of exactly three
        // vertices would be dropped here as well, so tests that count copies use references of
        // another vertex count.
        std::vector<std::vector<AcGePoint3d>> bars;
        for (AcDbObjectId id : GroupEntityIds(group.c_str()))
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->numVerts() != 3) {
                bars.emplace_back();
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint3d q;
                    p->getPointAt(i, q);
                    bars.back().push_back(q);
                }
            }
        return bars;
    }
    // Bulges are either left out, giving straight segments, or given one for each point, since
    // they are read by the same index. Bulge i bends the segment that starts at vertex i.
    static AcDbObjectId Polyline(std::vector<AcGePoint2d> points, std::vector<double> bulges = {}, bool closed = false) {
        auto* p = new AcDbPolyline(static_cast<unsigned>(points.size()));
        for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i], bulges.empty() ? 0 : bulges[i]);
        p->setClosed(closed);
        AcDbObjectId id;
        AppendToModelSpace(id, p);
        return id;
    }
    static AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) {
        AcDbObjectId id;
        AppendToModelSpace(id, new AcDbLine(a, b));
        return id;
    }
};

// Checks x and y only; z is left out.
void ExpectArrangedPoint(AcGePoint3d a, AcGePoint3d b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST_F(ArrangementTest, DotsAlongALineWithTheirDimensionAndRecord) {
    struct Case {
        double spacing;
        const char* text;
    };
    // Four dots span three spaces.
    const Case cases[] = {{10, "3×10"}, {12.5, "3×12.5"}, {12.04, "3×12"}};
    // Each case keeps its own group and record; the redraws after the loop go back to serials 1
    // and 2.
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ++serial;
        const std::string group = RangeGroupName(4, serial);
        Answers("15,-20");  // where the dimension goes
        // After the group name come the bar number 3, the serial, the angle in radians, the count
        // 4 and the spacing; the last two flags ask for the dimension and the label. The record
        // checks below tie these arguments to their fields.
        ASSERT_EQ(ArrangeDotsAlongLine(g_DrawingParameters, group.c_str(), 3, serial, 0.0, 4, c.spacing, 1, 0, AcGePoint3d(0, 0, 0)), 1);
        const std::vector<AcGePoint3d> dots = PointBarCentres(group);
        ASSERT_EQ(dots.size(), 4u);
        // The dots stand at the exact spacing even where the text is shortened: with 12.04 the
        // last dot is at 36.12, although the dimension reads 3×12. The record keeps 12.04 too.
        for (int i = 0; i < 4; ++i) ExpectArrangedPoint(dots[i], AcGePoint3d(i * c.spacing, 0, 0));
        EXPECT_EQ(DimensionTexts(group), std::vector<std::string>{c.text});
        DotRangeRecord record;
        AcGePoint3d start;
        ASSERT_TRUE(ReadDotRangeRecord(serial, &record, &start));
        EXPECT_EQ(record.barNumber, 3);
        EXPECT_DOUBLE_EQ(record.real2, c.spacing);
        EXPECT_EQ(record.int1, 4);
        EXPECT_EQ(record.int2, 1);
    }
    // Drawn again under the same name: the arrangement is replaced, in degrees in its record.
    ASSERT_EQ(ArrangeDotsAlongLine(g_DrawingParameters, RangeGroupName(4, 1).c_str(), 3, 1, kPi / 2, 2, 5, 0, 0, AcGePoint3d(0, 0, 0)), 1);
    // Two dots, not six: the four of the first drawing went with their group, and so did its
    // dimension, as this call asks for none.
    EXPECT_EQ(PointBarCentres(RangeGroupName(4, 1)).size(), 2u);
    EXPECT_TRUE(DimensionTexts(RangeGroupName(4, 1)).empty());
    // One dot spans nothing to dimension.
    ASSERT_EQ(ArrangeDotsAlongLine(g_DrawingParameters, RangeGroupName(4, 2).c_str(), 3, 2, 0.0, 1, 5, 1, 0, AcGePoint3d(0, 0, 0)), 1);
    // The dimension was asked for with the flag 1, but with one dot there are 1 - 1 = 0 spaces, so
    // the routine draws the dot alone.
    EXPECT_EQ(PointBarCentres(RangeGroupName(4, 2)).size(), 1u);
    EXPECT_TRUE(DimensionTexts(RangeGroupName(4, 2)).empty());
    DotRangeRecord record;
    AcGePoint3d start;
    ASSERT_TRUE(ReadDotRangeRecord(1, &record, &start));
    // The angle was passed as π/2 and is stored as 90. Reading serial 1 also shows that the redraw
    // overwrote the earlier record, whose angle was 0.
    EXPECT_NEAR(record.angleDegrees, 90, 1e-9);
}

TEST_F(ArrangementTest, ASingleDotIsRecordedAndItsLabelRefused) {
    Answers("0,30\n40,30");
    // The last flag asks for a label, which a row of one dot cannot have. The refusal concerns the
    // label alone: the call still returns 1, and both dot and record stay.
    ASSERT_EQ(ArrangeDotsAlongLine(g_DrawingParameters, "STEEL_RANGE_4_1", 7, 1, 0.0, 1, 10, 0, 1, AcGePoint3d(0, 0, 0)), 1);
    EXPECT_EQ(PointBarCentres("STEEL_RANGE_4_1").size(), 1u);
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"请选用单根钢筋标注!"});
    DotRangeRecord record;
    AcGePoint3d start;
    EXPECT_TRUE(ReadDotRangeRecord(1, &record, &start));
}

TEST_F(ArrangementTest, ALabelGivenUpLeavesAnEditableRow) {
    // Gives up at the label prompt, the only question asked, since the dimension flag is 0.
    Answers("@cancel");
    ArrangeDotsAlongLine(g_DrawingParameters, "STEEL_RANGE_4_1", 7, 1, 0.0, 3, 10, 0, 1, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(PointBarCentres("STEEL_RANGE_4_1").size(), 3u);
    DotRangeRecord record;
    AcGePoint3d start;
    EXPECT_TRUE(ReadDotRangeRecord(1, &record, &start)) << "recorded before the label was asked";
}

TEST_F(ArrangementTest, TooFewDotsAreRefused) {
    AcGePoint3d* corners = new AcGePoint3d[1];
    // The three routines run while this array is being filled, in the order written, so all the
    // boxes are already there when the loop starts and the first belongs to the line. Each gets a
    // count of 0.
    const struct {
        const char* name;
        int result;
    } cases[] = {
        {"line", ArrangeDotsAlongLine(g_DrawingParameters, "STEEL_RANGE_4_1", 1, 1, 0, 0, 10, 0, 0, AcGePoint3d())},
        {"circle", ArrangeDotsOnCircle(g_DrawingParameters, "STEEL_RANGE_5_1", 1, 1, 0, 0, AcGePoint3d(10, 0, 0), AcGePoint3d())},
        {"corners", ArrangeDotsAtVertices(g_DrawingParameters, "STEEL_RANGE_6_1", 1, 0, 1, corners, 0, 0, AcGePoint3d())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, 0);
    }
    EXPECT_EQ(MessageBoxes().size(), 3u);
    EXPECT_EQ(MessageBoxes()[0], "钢筋根数太少，不能进行排列!");
    // The refusal must come before anything is drawn, so no stray entity is left behind.
    EXPECT_TRUE(ModelSpace().empty());
}

// Point bars may be drawn with their number before their bar is defined; the next bar defined is then
// offered a number that neither the store nor those marks hold, so no mark names two bars.
TEST_F(ArrangementTest, ANewBarIsOfferedANumberNoBarOrMarkHoldsYet) {
    // With an empty store and no marks the search starts at 1 and finds it free.
    EXPECT_EQ(NextFreeBarNumber(), "1");
    ASSERT_EQ(ArrangeDotsAlongLine(g_DrawingParameters, RangeGroupName(4, 1).c_str(), 1, 1, 0.0, 2, 5, 0, 0, AcGePoint3d(0, 0, 0)), 1);
    ASSERT_EQ(ArrangeDotsOnCircle(g_DrawingParameters, RangeGroupName(5, 2).c_str(), 3, 2, 8, 0, AcGePoint3d(50, 0, 0), AcGePoint3d(0, 0, 0)), 1);
    // No bar is stored yet, so the search still starts at 1. That number is on the row's dots, and
    // 2 is free although the circle already shows 3.
    EXPECT_EQ(NextFreeBarNumber(), "2");
    RebarBar bar;
    bar.diameter = 12;
    bar.count = 1;
    for (const char* number : {"2", "4"}) {
        bar.number = number;
        // Writing at one past the stored count appends, so the two bars take positions 1 and 2
        // while their numbers are 2 and 4. Position and number need not agree.
        WriteRebarBar(StoredBarCount() + 1, bar);
    }
    // Two bars stored: from 3 on, 3 is shown on the circle's dots and 4 is a bar.
    EXPECT_EQ(NextFreeBarNumber(), "5");
}

TEST_F(ArrangementTest, DotsOnACircleEndOppositeThePlacementPoint) {
    ASSERT_EQ(ArrangeDotsOnCircle(g_DrawingParameters, "STEEL_RANGE_5_1", 2, 1, 3, 0, AcGePoint3d(10, 0, 0), AcGePoint3d(0, 0, 0)), 1);
    const std::vector<AcGePoint3d> dots = PointBarCentres("STEEL_RANGE_5_1");
    ASSERT_EQ(dots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The angles are 300°, 60° and 180°: each dot is 120° further, counted from the point
        // opposite the placement point, and the last one closes the turn there, at (-10, 0).
        const double a = kPi + (i + 1) * 2 * kPi / 3;
        ExpectArrangedPoint(dots[i], AcGePoint3d(10 * std::cos(a), 10 * std::sin(a), 0));
    }
    ExpectArrangedPoint(dots[2], AcGePoint3d(-10, 0, 0));
    DotRangeRecord record;
    AcGePoint3d placement;
    ASSERT_TRUE(ReadDotRangeRecord(1, &record, &placement));
    // The spacing recorded is the arc between dots, 2π×10/3 or about 20.94. EXPECT_DOUBLE_EQ
    // allows only a few units in the last place, so the rounded 2π is written out; the full value
    // of π would differ too much.
    EXPECT_DOUBLE_EQ(record.real2, 10 * 6.28318530718 / 3);
    EXPECT_EQ(record.int1, 3);
}

TEST_F(ArrangementTest, CopiesStepSoThatTheirSpacingIsSquareToTheBars) {
    struct Case {
        const char* name;
        AcGePoint2d end;  // the reference runs from (0, 0) to here
        double angle;
        AcGePoint3d secondCopyStart;
    };
    // The end point (50, 86.6) gives a reference of length 100 at 60° to the x axis, 30° away from
    // the stepping direction of 90°.
    const double r3 = std::sqrt(3.0);
    // The step along the direction is the spacing divided by the sine of the angle to the bars: 10
    // / sin 90° = 10 and 10 / sin 30° = 20. The second copy is two steps out, at 20 and 40.
    const Case cases[] = {
        {"square", {100, 0}, kPi / 2, {0, 20, 0}},
        // At 30° to the bars the copies stand 2 × spacing apart along the direction.
        {"oblique", {50, 100 * r3 / 2}, kPi / 2, {0, 40, 0}},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++serial;
        const AcDbObjectId reference = Polyline({{0, 0}, c.end});
        ads_name name;
        acdbGetAdsName(name, reference);
        const std::string group = RangeGroupName(1, serial);
        ASSERT_EQ(ArrangeParallelBars(g_DrawingParameters, group.c_str(), name, 12, serial, c.angle, 10, 2, 0, 0, 0, AcGePoint3d(0, 0, 0),
                                      AcGePoint3d(c.end.x, c.end.y, 0)),
                  1);
        const auto bars = Bars(group);
        ASSERT_EQ(bars.size(), 2u);
        // The reference starts at the origin, so the first vertex of a copy is the copy's whole
        // displacement.
        ExpectArrangedPoint(bars[1][0], c.secondCopyStart);
        LinearRangeRecord record;
        AcGePoint3d p1, p2;
        ASSERT_TRUE(ReadLinearRangeRecord(serial, &record, &p1, &p2));
        EXPECT_NEAR(record.angleDegrees, 90, 1e-9) << "in degrees";
        EXPECT_EQ(record.value, 12);
        // The record read back holds its own handle string, which the caller must release with
        // free.
        std::free(record.referenceHandle);
    }
}

TEST_F(ArrangementTest, ADirectionAlongTheReferenceIsRefused) {
    const AcDbObjectId reference = Polyline({{0, 0}, {100, 0}});
    ads_name name;
    acdbGetAdsName(name, reference);
    // The reference lies at angle 0. The three values are the same 0.0005 rad off it, once
    // forward, once reversed and once after a full turn, so the comparison must disregard both
    // sense and whole turns.
    for (double angle : {0.0005, kPi + 0.0005, 2 * kPi + 0.0005}) {
        SCOPED_TRACE(angle);
        // Clears the message of the previous angle, so each pass has to print its own.
        ClearTranscript();
        EXPECT_EQ(ArrangeParallelBars(g_DrawingParameters, "STEEL_RANGE_1_1", name, 1, 1, angle, 10, 3, 0, 0, 0, AcGePoint3d(0, 0, 0),
                                      AcGePoint3d(100, 0, 0)),
                  0);
        EXPECT_TRUE(Printed("参考钢筋方向与排列方向平行!"));
    }
    EXPECT_FALSE(GroupExists("STEEL_RANGE_1_1"));
}

TEST_F(ArrangementTest, ClosedReferenceWithArcsGivesClosedCopies) {
    // The bulge at index 1 bends the side from (100, 0) to (100, 50); the other three sides are
    // straight.
    const AcDbObjectId reference = Polyline({{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {0, 0.5, 0, 0}, true);
    ads_name name;
    acdbGetAdsName(name, reference);
    ASSERT_EQ(ArrangeParallelBars(g_DrawingParameters, "STEEL_RANGE_1_1", name, 1, 1, kPi / 2, 10, 1, 0, 0, 0, AcGePoint3d(0, 0, 0),
                                  AcGePoint3d(100, 0, 0)),
              1);
    const AcDbObjectIdArray ids = GroupEntityIds("STEEL_RANGE_1_1");
    ASSERT_EQ(ids.size(), 1u);
    OpenedObject<AcDbPolyline> copy(ids[0], AcDb::kForRead);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isClosed());
    // A copy is the reference shifted, not offset, so its arcs keep their shape and the bulge must
    // come back unchanged.
    EXPECT_DOUBLE_EQ(copy->getBulgeAt(1), 0.5);
}

TEST_F(ArrangementTest, BarsBetweenTwoEdgesKeepTheirAngleInRadians) {
    // The first edge is the line x = 0; the second leans from (100, 0) to (60, 100). At y = 10 it
    // has moved in by 40×10/100 = 4, so the first bar runs from x = 0 to x = 96.
    ASSERT_EQ(ArrangeUnequalBars(g_DrawingParameters, "STEEL_RANGE_2_3", 4, 3, 10, kPi / 2, 2, 0, 0, 0, 0, AcGePoint3d(0, 0, 0),
                                 AcGePoint3d(100, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0),
                                 AcGePoint3d(100, 0, 0), AcGePoint3d(60, 100, 0)),
              1);
    const auto bars = Bars("STEEL_RANGE_2_3");
    ASSERT_EQ(bars.size(), 2u);
    ExpectArrangedPoint(bars[0][0], AcGePoint3d(0, 10, 0));
    ExpectArrangedPoint(bars[0][1], AcGePoint3d(96, 10, 0));
    UnequalRangeRecord record;
    ASSERT_TRUE(ReadUnequalRangeRecord(3, &record));
    // Unlike the records of dots and of equal copies, which hold degrees, this one keeps the angle
    // as it was passed. Code that reads both kinds must not convert this one.
    EXPECT_DOUBLE_EQ(record.real1, kPi / 2);
    EXPECT_DOUBLE_EQ(record.reals[9], 0);  // E2a's y
    // Coinciding edges are refused before anything is drawn.
    EXPECT_EQ(ArrangeUnequalBars(g_DrawingParameters, "STEEL_RANGE_2_4", 4, 4, 10, kPi / 2, 2, 0, 0, 0, 0, AcGePoint3d(0, 0, 0),
                                 AcGePoint3d(100, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0),
                                 AcGePoint3d(0, 0, 0), AcGePoint3d(0, 100, 0)),
              0);
    EXPECT_TRUE(Printed("两条排列方向边缘线不能重合!"));
}

// A reference of no length meets no dimension line: the along dimensions are left out with a word,
// and the arrangement is still drawn and recorded.
TEST_F(ArrangementTest, AnAlongDimensionThatMeetsNoReferenceIsSaid) {
    const AcDbObjectId reference = Polyline({{0, 0}, {100, 0}});
    ads_name name;
    acdbGetAdsName(name, reference);
    // Passed as both ends of the reference, which gives it no length, while the polyline to copy
    // and the two edges stay ordinary.
    const AcGePoint3d o(0, 0, 0);
    struct Case {
        const char* what;
        // Held as a function so that the call runs inside the loop, after the transcript is
        // cleared and the dimension point is queued.
        std::function<int()> arrange;
        const char* group;
    };
    const Case cases[] = {
        {"copies stepped obliquely",
         [&] {
             return ArrangeParallelBars(g_DrawingParameters, "STEEL_RANGE_1_1", name, 1, 1, kPi / 2, 10, 2, 0, 1, 0, o, o);
         },
         "STEEL_RANGE_1_1"},
        {"bars between two edges",
         [&] {
             return ArrangeUnequalBars(g_DrawingParameters, "STEEL_RANGE_2_2", 4, 2, 10, kPi / 2, 2, 0, 1, 0, 0, o, o, o,
                                       AcGePoint3d(0, 100, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(60, 100, 0));
         },
         "STEEL_RANGE_2_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTranscript();
        Answers("15,-20");  // where the dimension goes
        // Still returns 1: a dimension that cannot be placed is reported and left out, and does
        // not undo the bars.
        EXPECT_EQ(c.arrange(), 1);
        EXPECT_TRUE(Printed("尺寸标注线与参考钢筋不相交，未标注该尺寸!"));
        EXPECT_TRUE(DimensionTexts(c.group).empty());
    }
}

TEST_F(ArrangementTest, OffsetCopiesAreCutOrLengthenedToTheirEdges) {
    // Runs from x = 10 to x = 90, while the edges stand at x = 0 and x = 80. Each copy must
    // therefore grow by 10 at its start and lose 10 at its end, so one test covers both changes.
    const AcDbObjectId reference = Polyline({{10, 0}, {90, 0}});
    const AcDbObjectId left = Line(AcGePoint3d(0, -50, 0), AcGePoint3d(0, 50, 0));
    const AcDbObjectId right = Line(AcGePoint3d(80, -50, 0), AcGePoint3d(80, 50, 0));
    // The routine takes plain entity pointers, so all three objects have to stay open until the
    // call returns.
    OpenedObject<AcDbEntity> bar(reference, AcDb::kForRead), e1(left, AcDb::kForRead), e2(right, AcDb::kForRead);
    // Spacing negative: the copies lie left of the reference's direction, above it.
    ASSERT_EQ(ArrangeOffsetBars("STEEL_RANGE_1_1", 1, 1, -10, 0, 2, 0, 0, 0, 0, bar.operator->(), e1.operator->(),
                                e2.operator->()),
              1);
    const auto bars = Bars("STEEL_RANGE_1_1");
    ASSERT_EQ(bars.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(bars[i].size(), 2u);
        // Copies are counted from one spacing out, at y = 10 and y = 20; none lies on the
        // reference itself. Both edges reach to y = 50 and so meet both copies.
        const double y = 10.0 * (i + 1);
        ExpectArrangedPoint(bars[i].front(), AcGePoint3d(0, y, 0));
        ExpectArrangedPoint(bars[i].back(), AcGePoint3d(80, y, 0));
    }
}

TEST_F(ArrangementTest, AnEdgeCrossingTheCopyTwiceIsRefused) {
    const AcDbObjectId reference = Polyline({{0, 0}, {100, 0}});
    // Rises to (30, 50) and falls again. The spacing is positive here, so the copy lies below the
    // reference at y = -10, and the zigzag crosses it at x = 24 and x = 36. With two crossings
    // there is no single end to cut to.
    const AcDbObjectId zigzag = Polyline({{20, -50}, {30, 50}, {40, -50}});
    const AcDbObjectId right = Line(AcGePoint3d(80, -50, 0), AcGePoint3d(80, 50, 0));
    OpenedObject<AcDbEntity> bar(reference, AcDb::kForRead), e1(zigzag, AcDb::kForRead), e2(right, AcDb::kForRead);
    EXPECT_EQ(ArrangeOffsetBars("STEEL_RANGE_1_1", 1, 1, 10, 0, 1, 0, 0, 0, 0, bar.operator->(), e1.operator->(),
                                e2.operator->()),
              0);
    EXPECT_TRUE(Printed("参考钢筋或边界线无效!"));
}

TEST_F(ArrangementTest, ASerialIsNeverGivenTwiceInADrawing) {
    Polyline({{0, 0}, {100, 0}});
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Clears the state held in memory while the drawing keeps its groups. The second run can
        // avoid serial 1 only by looking at what the drawing already holds.
        ResetRebarToolsState();  // the application unloaded and loaded again
        // The copies of the first run lie at y = 10 and y = 20, so the pick at (50, 0) finds the
        // reference again in the second run.
        Answers("@pick 50,0\n@dialog 1226:click 1144=90 1156=10 1165=2 OK");
        RANGE_LINEAR();
    }
    EXPECT_EQ(GroupEntityIds("STEEL_RANGE_1_1").size(), 2u);
    EXPECT_EQ(GroupEntityIds("STEEL_RANGE_1_2").size(), 2u);
    LinearRangeRecord record;
    AcGePoint3d p1, p2;
    EXPECT_TRUE(ReadLinearRangeRecord(1, &record, &p1, &p2));
    // Freed before the next read, which puts a new handle in the same record and would lose this
    // one.
    std::free(record.referenceHandle);
    EXPECT_TRUE(ReadLinearRangeRecord(2, &record, &p1, &p2));
    std::free(record.referenceHandle);
}

TEST(RangeDimensionText, IsCutBeforeItsFirstPointZero) {
    EXPECT_EQ(RangeDimensionText(12, 15.0), "12×15");
    EXPECT_EQ(RangeDimensionText(12, 15.5), "12×15.5");
    // The cut falls at the point followed by a zero, so 100.04 loses its 4 as well, while the
    // zeros of 100 stay because they stand before the point. In 15.5 no zero follows the point and
    // the decimal is kept.
    EXPECT_EQ(RangeDimensionText(3, 100.04), "3×100");
}

}  // namespace
