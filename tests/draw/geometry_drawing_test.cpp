// The geometry drawing and input utilities: slope ticks on straights and arcs, the wide polar line's
// width and the snapped point.
#include "draw/geometry_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "platform/db/polyline.h"
#include "tests/common/route_drawing_test.h"

namespace {

// A model-space polyline reduced to what the tests compare: its linetype in capitals and its first
// and last vertex. A polyline with more than two vertices loses the ones between.
struct Piece {
    std::string linetype;
    AcGePoint3d from, to;
};

std::string Upper(std::string s) {
    // std::toupper is undefined for a negative value other than EOF, and a plain char may be
    // negative for bytes outside ASCII, so each byte passes through unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class GeometryDrawing : public RouteDrawingTest {
protected:
    // Reads the drawing back in ModelSpace() order. The tick tests rely on that order, since they
    // take pieces[0] as the first tick drawn and pieces[1] as the second.
    std::vector<Piece> Pieces() {
        std::vector<Piece> pieces;
        for (AcDbObjectId id : ModelSpace()) {
            AcDbPolyline* pl = nullptr;
            // An entity that does not open as a polyline is skipped without failing the test, so a
            // count of pieces is a count of polylines only.
            if (acdbOpenObject(pl, id, AcDb::kForRead) != Acad::eOk || !pl) continue;
            Piece p{Upper(pl->linetype()), {}, {}};
            pl->getPointAt(0, p.from);
            pl->getPointAt(pl->numVerts() - 1, p.to);
            pieces.push_back(p);
            pl->close();
        }
        return pieces;
    }
};

// ---- slope ticks ----

struct TickCase {
    // R of 0 stands for a straight edge from p1 to p2, any other R for an arc of that radius.
    // sideSign picks the side of the edge the ticks lie on. firstFrom is the tick's foot on the
    // edge and firstTo its free end; both stay unset where no tick is expected.
    const char* name;
    AcGePoint3d p1, p2;
    int side;
    double R, sideSign;
    size_t ticks;
    AcGePoint3d firstFrom, firstTo;
};

class SlopeTicks : public GeometryDrawing, public ::testing::WithParamInterface<TickCase> {};

// The call answers 1 even for the edge that is too short for a tick, whereas the unusable inputs
// in the tests further down answer 0.
TEST_P(SlopeTicks, CountAndFirstTick) {
    const TickCase& c = GetParam();
    // Spacing 2: odd ticks 3 long (lengthB), even ones 1 (lengthA), at right angles to the edge.
    EXPECT_EQ(DrawSlopeHatchTicks(c.p1, c.p2, c.side, c.R, c.sideSign, 1.570796326795, 2.0, 1.0, 3.0, 0), 1);
    const std::vector<Piece> ticks = Pieces();
    // The expected count is the whole number of spacings in the length, less one. Length 20 holds
    // 10 spacings and gives 9 ticks, at 2 to 18; the arc of 31.4 holds 15 and gives 14; length 3.9
    // holds one and gives none.
    ASSERT_EQ(ticks.size(), c.ticks);
    // The checks below index ticks[0] and ticks[1], so a case without ticks has to end here.
    if (ticks.empty()) return;
    EXPECT_LT(ticks[0].from.distanceTo(c.firstFrom), 1e-9);
    EXPECT_LT(ticks[0].to.distanceTo(c.firstTo), 1e-9);
    EXPECT_NEAR(ticks[1].from.distanceTo(ticks[1].to), 1.0, 1e-9);
}

// On the arcs the first tick stands 2 along a radius of 20, an angle of 2 / 20 = 0.1. Its length
// of 3 then ends at radius 17 inwards or 23 outwards.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlopeTicks,
    ::testing::Values(TickCase{"StraightLeft", {0, 0, 0}, {20, 0, 0}, 1, 0, 1, 9, {2, 0, 0}, {2, 3, 0}},
                      TickCase{"StraightRight", {0, 0, 0}, {20, 0, 0}, 1, 0, -1, 9, {2, 0, 0}, {2, -3, 0}},
                      TickCase{"StraightTooShort", {0, 0, 0}, {3.9, 0, 0}, 1, 0, 1, 0, {}, {}},
                      // A quarter of a circle of radius 20 about the origin, run counter-clockwise: 31.4 long.
                      TickCase{"ArcInwards", {20, 0, 0}, {0, 20, 0}, 1, 20, 1, 14,
                               {20 * std::cos(0.1), 20 * std::sin(0.1), 0}, {17 * std::cos(0.1), 17 * std::sin(0.1), 0}},
                      TickCase{"ArcOutwards", {20, 0, 0}, {0, 20, 0}, 1, 20, -1, 14,
                               {20 * std::cos(0.1), 20 * std::sin(0.1), 0},
                               {23 * std::cos(0.1), 23 * std::sin(0.1), 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A circle of radius 10 has no chord longer than 20, so no arc can join two points 50 apart.
TEST_F(GeometryDrawing, TicksOnAnArcTooShortForItsChordDrawNothing) {
    EXPECT_EQ(DrawSlopeHatchTicks(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), 1, 10, 1, 1.5708, 2, 1, 3, 0), 0);
    EXPECT_TRUE(ModelSpace().empty());
}

// A bank of no drawable length, or one that would take ticks without end, draws nothing (the count
// once overflowed an int).
TEST_F(GeometryDrawing, TicksWithoutACountDrawNothing) {
    // Each case breaks the count differently. 1e10 / 2 is 5e9 ticks, beyond a 32-bit int; 50 /
    // 1e-300 is finite but enormous; a NaN length makes every ordered comparison false; and an
    // infinite radius is never too short for its chord.
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        AcGePoint3d p2;
        double R;
        double spacing;
    } cases[] = {
        {"an infinite straight", {inf, 0, 0}, 0, 2},
        {"a straight of no number", {std::nan(""), 0, 0}, 0, 2},
        {"a straight far too long for its spacing", {1e10, 0, 0}, 0, 2},
        {"a spacing of nothing", {50, 0, 0}, 0, 1e-300},
        {"an arc of an infinite radius", {0, 20, 0}, inf, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawSlopeHatchTicks(AcGePoint3d(0, 0, 0), c.p2, 1, c.R, 1, 1.5708, c.spacing, 1, 3, 0), 0);
        // The cases share one drawing, so a tick left by one case would make the following ones
        // fail here too. The first trace reported names the culprit.
        EXPECT_TRUE(ModelSpace().empty());
    }
}

// ---- the wide polar line and the elevation mark ----

struct WidthCase {
    // width is what the caller passes, stored what the polyline must then carry at both ends of
    // its first segment.
    const char* name;
    double width;
    double stored;
};

class WidePolarLine : public GeometryDrawing, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidePolarLine, WidthAndEnd) {
    // Differs from the widths passed in the cases, so a stored 0.7 can only have come from the
    // drawing's own setting.
    drawing().setPlinewid(0.7);
    AcDbObjectId id;
    DrawWidePolarLine(&id, AcGePoint3d(1, 1, 0), 1.570796326795, 10, "Mark", GetParam().width);
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(acdbOpenObject(pl, id, AcDb::kForRead), Acad::eOk);
    // Widths and end point are copied out and the polyline closed before anything is compared, so
    // a failed comparison does not leave it open.
    double start = 0, end = 0;
    pl->getWidthsAt(0, start, end);
    AcGePoint3d e;
    pl->getPointAt(1, e);
    pl->close();
    EXPECT_EQ(start, GetParam().stored);
    EXPECT_EQ(end, GetParam().stored);
    // From (1, 1), 10 along an angle of half pi leads straight up to (1, 11).
    EXPECT_LT(e.distanceTo(AcGePoint3d(1, 11, 0)), 1e-9);
}

// Only -1 asks for the drawing's width. Another negative value such as -2 is stored as it is, so
// the test must be for that one value and not for being below zero.
INSTANTIATE_TEST_SUITE_P(Cases, WidePolarLine,
                         ::testing::Values(WidthCase{"DrawingDefault", -1.0, 0.7}, WidthCase{"Given", 0.3, 0.3},
                                           WidthCase{"OtherNegativeKept", -2.0, -2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- input ----

struct SnapCase {
    // answer is the scripted reply to the prompt; result and point are what the call must return
    // and leave in the caller's point.
    const char* name;
    const char* answer;
    int result;
    AcGePoint3d point;
};

class SnappedPoint : public GeometryDrawing, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnappedPoint, OnlyASnapAnswers) {
    // Gives the end snap something to find: ends at (0, 0) and (100, 0).
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), nullptr, 0);
    Answers(GetParam().answer);
    // The odd starting values show what is written. A snap replaces x and y but keeps the caller's
    // z of 7, and a failure leaves all three alone.
    AcGePoint3d p(-1, -1, 7);
    EXPECT_EQ(GetSnappedPoint("\n点:", "_END", &p), GetParam().result);
    EXPECT_EQ(p, GetParam().point);
}

// The pick at (98, 2) lies about 2.8 from the end (100, 0) and snaps to it. The pick at (50, 500)
// is a valid point with no end near it, and it answers 0 just as a cancel does.
INSTANTIATE_TEST_SUITE_P(Cases, SnappedPoint,
                         ::testing::Values(SnapCase{"NearAnEnd", "98,2\n", 1, {100, 0, 7}},
                                           SnapCase{"NothingThere", "50,500\n", 0, {-1, -1, 7}},
                                           SnapCase{"Cancelled", "@cancel\n", 0, {-1, -1, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryDrawing, TextInputTakesSpacesAndTellsACancel) {
    // Two replies are queued, one for each call below. The first holds a space, which must not end
    // the input.
    Answers("桥面 高程\n@cancel\n");
    CString text = "old";
    EXPECT_EQ(GetStringInput("\n文字:", text), 1);
    EXPECT_EQ(std::string(text), "桥面 高程");
    // The cancelled call must leave the text of the first call in place, so a caller has to look
    // at the result to tell a cancel from an entry.
    EXPECT_EQ(GetStringInput("\n文字:", text), 0);
    EXPECT_EQ(std::string(text), "桥面 高程");
}

}  // namespace
