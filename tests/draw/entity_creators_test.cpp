// The entity creators: polylines and their widths, filleted outlines, rebar dots, arcs, texts with
// their styles, hatches, and the locked append.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "tests/common/app_test.h"
#include "tests/common/captured_output.h"
#include "platform/db/circle.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/short_pi.h"

namespace {


// Draws with each entity creator into the model space of a test document, then reopens what was
// drawn and checks its geometry, width, style and group. The fixture sets PLINEWID to a known
// value so that a defaulted width can be told from a given one. Creators that return a status
// instead of an id are followed by Last(), which fetches the newest entity; Vertices and
// ConstantWidth then open that id and hand back plain values. The parameterised suites derive from
// the fixture and add a table of cases, and Texts adds the text styles its tests draw in.
class EntityCreators : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // No test passes 0.75 as a width, so a polyline that comes out 0.75 wide can only have
        // taken it from PLINEWID.
        db().setPlinewid(0.75);
    }
    // The newest entity is the last in the list ModelSpace() gives, so call this straight after
    // the creator under test. An empty model space gives a null id.
    AcDbObjectId Last() {
        auto ids = ModelSpace();
        return ids.empty() ? AcDbObjectId() : ids.back();
    }
    // The vertices of a lightweight polyline as (x, y, bulge).
    static std::vector<std::array<double, 3>> Vertices(AcDbObjectId id) {
        Opened<AcDbPolyline> p(id);
        std::vector<std::array<double, 3>> v;
        // An id that does not open as a polyline ends the loop at once and gives an empty vector,
        // so a size check on the result also catches an entity of the wrong type.
        for (unsigned i = 0; p && i < p->numVerts(); ++i) {
            AcGePoint2d pt;
            p->getPointAt(i, pt);
            v.push_back({pt.x, pt.y, p->getBulgeAt(i)});
        }
        return v;
    }
    static double ConstantWidth(AcDbObjectId id) {
        Opened<AcDbPolyline> p(id);
        // No case expects -99, so an entity that is missing or is not a polyline fails the
        // comparison instead of matching a width of 0.
        double w = -99;
        if (p) p->getConstantWidth(w);
        return w;
    }
};

// One width handed to the creators and the constant width the drawn polyline must then report. The
// two differ only for -1.
struct WidthCase {
    const char* name;
    double given;
    double expected;  // PLINEWID is 0.75
};

class PolylineWidths : public EntityCreators, public ::testing::WithParamInterface<WidthCase> {};

// Every polyline creator takes the -1 sentinel for PLINEWID and any other width as it is.
TEST_P(PolylineWidths, SentinelOnlyWhenExactlyMinusOne) {
    const double w = GetParam().given;
    const AcGePoint3d pts[3] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
    std::vector<AcDbObjectId> made;
    made.push_back(AddLinePolyline(pts[0], pts[1], nullptr, w));
    made.push_back(AddClosedPolyline(pts, 3, nullptr, w));
    made.push_back(AddPolylineRange(pts, 2, nullptr, w, 1));
    // Only the middle radius matters. The right-angle turn with radius 2 puts the tangent points 2
    // from the corner, which fits in legs of 10 and 5.
    const double radii[3] = {0, 2, 0};
    made.push_back(AddFilletedPolyline(3, pts, radii, nullptr, w, 1));
    // The arc creators and the rectangle do not give their entity's id back here, so each is
    // followed by Last() before the next one draws. A chord of 10 with radius 10 is below the
    // diameter of 20, so an arc really is drawn.
    AddArcByChord(pts[0], pts[1], 10, 1, nullptr, w);
    made.push_back(Last());
    AddArcByCentre(pts[0], 5, 0, 1, nullptr, w);
    made.push_back(Last());
    AddCentredRectangle(pts[0], 4, 2, nullptr, w);
    made.push_back(Last());
    for (AcDbObjectId id : made) EXPECT_DOUBLE_EQ(ConstantWidth(id), GetParam().expected);
}

// Zero shows that the sentinel is not "anything not positive", and PlusOne that the sign of the 1
// counts.
INSTANTIATE_TEST_SUITE_P(Cases, PolylineWidths,
                         ::testing::Values(WidthCase{"Sentinel", -1.0, 0.75}, WidthCase{"Zero", 0.0, 0.0},
                                           WidthCase{"Given", 3.5, 3.5},
                                           WidthCase{"PlusOne", 1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hidden line is a thin line whatever width the outline it hides is drawn in (the layout's
// piers gave their hidden piles, their rings and caps the outline's 28).
TEST_F(EntityCreators, OnTheHiddenLineLayerAPolylineIsNoWiderThanAThinLine) {
    // The limit of 1.0 is set above PLINEWID's 0.75 so that a capped width and a defaulted one
    // give different results.
    SetHiddenLineWidth(1.0);
    CreateLayer("虚线", "CONTINUOUS", 6);
    CreateLayer("桥梁", "CONTINUOUS", 5);
    struct Case {
        const char* layer;
        double given, expected;  // PLINEWID is 0.75
    };
    // On the hidden-line layer the limit is an upper bound, not a replacement: 28 comes down to
    // 1.0, while -1 becomes 0.75 and 0 stays 0, both already under it. On the other layer 28
    // passes unchanged.
    const Case cases[] = {
        {"虚线", 28, 1.0}, {"虚线", -1, 0.75}, {"虚线", 0, 0}, {"桥梁", 28, 28},
    };
    const AcGePoint3d pts[3] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layer << " " << c.given);
        // The creators get no layer argument, so the layer that decides about the cap has to be
        // made current before anything is drawn.
        ScopedCurrentLayer layer(c.layer);
        EXPECT_DOUBLE_EQ(ConstantWidth(AddClosedPolyline(pts, 3, nullptr, c.given)), c.expected);
        AddArcByChord(pts[0], pts[1], 10, 1, nullptr, c.given);
        EXPECT_DOUBLE_EQ(ConstantWidth(Last()), c.expected);
        if (c.expected == 0) continue;  // a dot of no width is a circle
        AddRebarDot(pts[0], 5, nullptr, c.given);
        EXPECT_DOUBLE_EQ(ConstantWidth(Last()), c.expected) << "a pile's ring";
        EXPECT_DOUBLE_EQ(ConstantWidth(AddRebarRing(pts[0], 5, nullptr, c.given)), c.expected);
    }
}

TEST_F(EntityCreators, PolylinesKeepOnlyXAndYAndTheirForm) {
    // The z of 7 must be dropped, not turned into the polyline's elevation, which is expected to
    // be 0.
    const AcGePoint3d pts[4] = {{0, 0, 7}, {10, 0, 7}, {10, 5, 7}, {0, 5, 7}};
    AcDbObjectId closed = AddClosedPolyline(pts, 4, nullptr, 0);
    AcDbObjectId range = AddPolylineRange(pts, 3, nullptr, 0, 2);
    {
        Opened<AcDbPolyline> p(closed);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isClosed());
        EXPECT_EQ(p->numVerts(), 4u);
        EXPECT_DOUBLE_EQ(p->elevation(), 0);
    }
    Opened<AcDbPolyline> r(range);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isClosed());
    // first = 2 starts at pts[1].
    auto v = Vertices(range);
    ASSERT_EQ(v.size(), 3u);
    // Counting from 1, a start of 2 with three points takes pts[1] to pts[3], so the run begins at
    // (10, 0) and ends at (0, 5).
    EXPECT_EQ(v[0][0], 10);
    EXPECT_EQ(v[2][0], 0);
    EXPECT_EQ(v[2][1], 5);
}

TEST_F(EntityCreators, RangeOpenedComesBackOpenForRead) {
    const AcGePoint3d pts[2] = {{0, 0, 0}, {3, 4, 0}};
    // The object comes back already open, and whoever receives it has to close it.
    AcDbObject* obj = AddPolylineRangeOpened(pts, 2, "G", 0, 1);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->isReadEnabled());
    EXPECT_FALSE(obj->isWriteEnabled());
    obj->close();
    // An answer of 0 means that the group holds something, so this shows that the polyline joined
    // "G".
    EXPECT_EQ(IsNamedGroupEmpty("G"), 0);
}

TEST_F(EntityCreators, CentredRectangleRunsCounterClockwiseFromLowerLeftAndIsNotClosed) {
    AddCentredRectangle(AcGePoint3d(10, 20, 5), 4, 2, nullptr, 0);
    AcDbObjectId id = Last();
    auto v = Vertices(id);
    // Half of 4 by 2 around (10, 20) gives x from 8 to 12 and y from 19 to 21. The fifth vertex
    // repeats the first, so the outline meets itself although the closed flag stays off.
    const double expected[5][2] = {{8, 19}, {12, 19}, {12, 21}, {8, 21}, {8, 19}};
    ASSERT_EQ(v.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(v[i][0], expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(v[i][1], expected[i][1]) << i;
    }
    Opened<AcDbPolyline> p(id);
    EXPECT_FALSE(p->isClosed());
}

TEST_F(EntityCreators, FilletReplacesTheInnerCornerByTangentPointsWithABulge) {
    // A 90° left turn at (10, 0) with radius 2: tangent length 2, quarter circle.
    const AcGePoint3d pts[3] = {{0, 0, 0}, {10, 0, 0}, {12, 10, 0}};
    const double radii[3] = {5, 2, 5};  // the end radii are never used
    AcDbObjectId id = AddFilletedPolyline(3, pts, radii, nullptr, 0, 1);
    auto v = Vertices(id);
    // The start, two tangent points in place of the corner, and the end.
    ASSERT_EQ(v.size(), 4u);
    // The second leg runs by (2, 10), so the turn is atan 5, about 78.7°. The tangent length is 2
    // * tan(39.3°), about 1.64, which puts the tangent points near (8.36, 0) and (10.32, 1.61).
    // The bulge is the tangent of a quarter of the turn, about 0.358.
    double aOut = std::atan(10.0 / 2.0);
    double t = std::fabs(std::tan(aOut / 2)) * 2;
    EXPECT_NEAR(v[1][0], 10 - t, 1e-9);
    EXPECT_NEAR(v[1][1], 0, 1e-9);
    EXPECT_NEAR(v[1][2], std::tan(aOut / 4), 1e-12);
    EXPECT_NEAR(v[2][0], 10 + t * std::cos(aOut), 1e-9);
    EXPECT_NEAR(v[2][1], t * std::sin(aOut), 1e-9);
    // A bulge belongs to the segment that starts at its vertex, so only the first tangent point
    // carries one and the leg after the arc is straight.
    EXPECT_EQ(v[2][2], 0);
    EXPECT_EQ(v[3][0], 12);
}

TEST_F(EntityCreators, FilletWithZeroRadiusKeepsTheCorner) {
    const AcGePoint3d pts[3] = {{0, 0, 0}, {10, 0, 0}, {12, 10, 0}};
    const double radii[3] = {0, 0, 0};
    auto v = Vertices(AddFilletedPolyline(3, pts, radii, nullptr, 0, 1));
    // With a radius of 0 the corner stays a single vertex; it is not split into two tangent points
    // lying on each other.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1][0], 10);
}

// The width decides the entity: 0 gives a circle, anything else a polyline ring. The closed flag
// depends on which of the two functions drew the ring, and constantWidth is read only for rings.
struct DotCase {
    const char* name;
    double width;
    bool withId;
    bool ring;
    bool closed;
    double constantWidth;
};

class RebarDots : public EntityCreators, public ::testing::WithParamInterface<DotCase> {};

TEST_P(RebarDots, RingOrCircleByWidth) {
    const DotCase& c = GetParam();
    AcDbObjectId id;
    int r = c.withId ? AddRebarDotId(&id, AcGePoint3d(5, 5, 0), 2, "DOTS", c.width)
                     : AddRebarDot(AcGePoint3d(5, 5, 0), 2, "DOTS", c.width);
    EXPECT_EQ(r, 1);
    if (!c.withId) id = Last();
    // For the variant that writes an id, this proves that the id is that of the entity just
    // appended.
    ASSERT_EQ(id, Last());
    if (c.ring) {
        auto v = Vertices(id);
        ASSERT_EQ(v.size(), 3u);
        // Centre 5 and radius 2 give x = 7, 3 and 7 again, with a half circle of bulge 1 between
        // neighbours. The third vertex repeats the first even when the polyline is also flagged
        // closed.
        const double xs[3] = {7, 3, 7};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(v[i][0], xs[i]);
            EXPECT_EQ(v[i][1], 5);
            EXPECT_EQ(v[i][2], 1);
        }
        EXPECT_DOUBLE_EQ(ConstantWidth(id), c.constantWidth);
        Opened<AcDbPolyline> p(id);
        EXPECT_EQ(p->isClosed(), c.closed);
    } else {
        Opened<AcDbCircle> circle(id);
        ASSERT_TRUE(circle);
        EXPECT_EQ(circle->radius(), 2);
        EXPECT_EQ(circle->center(), AcGePoint3d(5, 5, 0));
        EXPECT_EQ(circle->normal(), AcGeVector3d(0, 0, 1));
    }
    EXPECT_EQ(IsNamedGroupEmpty("DOTS"), 0);
}

// The first two cases differ only in the function called: AddRebarDot closes its ring and
// AddRebarDotId leaves it open. SentinelRing shows that -1 is resolved to 0.75 and so still makes
// a ring, not a circle.
INSTANTIATE_TEST_SUITE_P(Cases, RebarDots,
                         ::testing::Values(DotCase{"RingClosed", 0.5, false, true, true, 0.5},
                                           DotCase{"RingOpenWithId", 0.5, true, true, false, 0.5},
                                           DotCase{"SentinelRing", -1, false, true, true, 0.75},
                                           DotCase{"Circle", 0, false, false, false, 0},
                                           DotCase{"CircleWithId", 0, true, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityCreators, RebarPointOfDiameterZeroAddsAPointAndAZeroDot) {
    AddRebarPoint(AcGePoint3d(1, 2, 0), 0, "P", 0);
    auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 2u);
    // The order matters: the point is appended first and the dot second. The dot is a circle
    // because its width is 0, and its radius is half of the zero diameter.
    Opened<AcDbPoint> point(ids[0]);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->position(), AcGePoint3d(1, 2, 0));
    Opened<AcDbCircle> dot(ids[1]);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->radius(), 0);
    EXPECT_EQ(GroupEntityIds("P").length(), 2);
}

TEST_F(EntityCreators, RebarPointOfADiameterIsADotOfHalfIt) {
    AddRebarPoint(AcGePoint3d(0, 0, 0), 3, nullptr, 0.5);
    auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    // The ring's first vertex lies one radius to the right of the centre, and half of the diameter
    // 3 is 1.5.
    EXPECT_EQ(Vertices(ids[0])[0][0], 1.5);
}

// The side asked for and the sign the bulge must have. A side of 0 is drawn like 1, and a positive
// bulge runs counter-clockwise from the first point to the second.
struct ChordCase {
    const char* name;
    int side;
    double sign;
};

class ArcsByChord : public EntityCreators, public ::testing::WithParamInterface<ChordCase> {};

TEST_P(ArcsByChord, MinorArcOnTheSideAsked) {
    // Chord 10, radius 10: included angle 60°, bulge tan 15°.
    EXPECT_EQ(AddArcByChord(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 10, GetParam().side, nullptr, 0), 1);
    auto v = Vertices(Last());
    ASSERT_EQ(v.size(), 2u);
    double bulge = GetParam().sign * std::tan(2 * std::asin(0.5) / 4);
    EXPECT_NEAR(v[0][2], bulge, 1e-12);
    // The end vertex carries the same bulge, although the drawn segment takes its curve from the
    // first vertex.
    EXPECT_NEAR(v[1][2], bulge, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcsByChord,
                         ::testing::Values(ChordCase{"Left", 1, 1}, ChordCase{"Zero", 0, 1},
                                           ChordCase{"Right", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityCreators, ArcByChordLongerThanTheDiameterDrawsNothing) {
    // A half chord of 15 over a radius of 10 gives 1.5, which has no arcsine. The radius of 0
    // below would divide by zero. Both must return 0 and append nothing.
    EXPECT_EQ(AddArcByChord(AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0), 10, 1, nullptr, 0), 0);
    EXPECT_EQ(AddArcByChord(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0), 0, 1, nullptr, 0), 0);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(EntityCreators, ArcByCentreAlwaysTurnsCounterClockwise) {
    // Input angles and expected sweep are built from the same ge constants, so a differing pi
    // cannot upset the tight tolerances.
    const double deg = ge::kPiShort / 180;
    AddArcByCentre(AcGePoint3d(0, 0, 0), 10, 350 * deg, 10 * deg, nullptr, 0);
    auto v = Vertices(Last());
    ASSERT_EQ(v.size(), 2u);
    // 10° - 350° is -340°, and a full turn added makes 20°, so the arc crosses the zero direction
    // instead of running back the long way. Its bulge is tan 5°, about 0.087.
    double sweep = 10 * deg - 350 * deg + ge::kTwoPiShort;
    EXPECT_NEAR(sweep, 20 * deg, 1e-9);
    EXPECT_NEAR(v[0][2], std::tan(sweep / 4), 1e-12);
    EXPECT_NEAR(v[1][2], std::tan(sweep / 4), 1e-12);
    EXPECT_NEAR(v[0][0], 10 * std::cos(350 * deg), 1e-9);
    EXPECT_NEAR(v[1][1], 10 * std::sin(10 * deg), 1e-9);
}

// For a clockwise triple start is p3, not p1, because the arc is drawn counter-clockwise from the
// other end. With a result of 0 it is not read.
struct ThreePointCase {
    const char* name;
    AcGePoint3d p1, p2, p3;
    int result;
    AcGePoint3d start;  // first vertex of the drawn arc
};

class ArcsThroughThreePoints : public EntityCreators, public ::testing::WithParamInterface<ThreePointCase> {};

TEST_P(ArcsThroughThreePoints, PassThroughTheMiddlePoint) {
    const ThreePointCase& c = GetParam();
    EXPECT_EQ(AddArcThroughThreePoints(c.p1, c.p2, c.p3, nullptr, 0), c.result);
    if (!c.result) {
        EXPECT_TRUE(ModelSpace().empty());
        return;
    }
    auto v = Vertices(Last());
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0][0], c.start.x, 1e-9);
    EXPECT_NEAR(v[0][1], c.start.y, 1e-9);
    EXPECT_GT(v[0][2], 0);  // counter-clockwise from start
    // Half circle either way: bulge 1.
    EXPECT_NEAR(v[0][2], 1, 1e-9);
}

// The first two cases are the same half circle given in opposite directions, and both must start
// at (10, 0). Collinear points have no circle through them, so nothing may be drawn.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcsThroughThreePoints,
    ::testing::Values(ThreePointCase{"CounterClockwise", {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}, 1, {10, 0, 0}},
                      ThreePointCase{"ClockwiseDrawnFromTheEnd", {-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, 1, {10, 0, 0}},
                      ThreePointCase{"Collinear", {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class Texts : public EntityCreators {
protected:
    void SetUp() override {
        EntityCreators::SetUp();
        // Every style has its own height, so a text that takes its height from a style shows which
        // one it was. Styles the tests name but this list lacks, such as 标注_5号, do not exist in
        // the drawing.
        const struct {
            const char* name;
            double height;
        } styles[] = {{"中文_3号", 60}, {"西文_3号", 55}, {"中文_6号", 25}, {"西文_6号", 20}};
        for (const auto& s : styles) ASSERT_EQ(CreateShxTextStyle(s.name, "FSDB_E", "FSDB", s.height, 0.7, 0), 1);
    }
    std::string StyleOf(AcDbObjectId id) {
        Opened<AcDbText> t(id);
        Opened<AcDbTextStyleTableRecord> s(t->textStyle());
        return s ? s->name() : "";
    }
};

// The style asked for and the one the text must end up in, which differ when the text holds a
// marker character.
struct StyleCase {
    const char* name;
    const char* text;
    const char* style;
    const char* drawnIn;
};

class TextStyleSwitch : public Texts, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(TextStyleSwitch, WesternStyleOnlyForMarkerCharacters) {
    AcDbObjectId id = AddText(AcGePoint3d(0, 0, 0), GetParam().text, GetParam().style, nullptr, -1, -1, -1, -1);
    EXPECT_EQ(StyleOf(id), GetParam().drawnIn);
}

// A marker character moves 中文_3号 to 西文_3号, while the unrelated name 标注_5号 falls to 西文_6号. The two
// second-byte cases test something only when narrow strings are compiled in a two-byte code page
// such as GBK.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextStyleSwitch,
    ::testing::Values(StyleCase{"CaretSameSize", "2^12", "中文_3号", "西文_3号"},
                      StyleCase{"AmpersandSixth", "&16", "中文_6号", "西文_6号"},
                      StyleCase{"OtherNameGivesSixth", "N1@20", "标注_5号", "西文_6号"},
                      StyleCase{"HashAndDollar", "#$", "中文_3号", "西文_3号"},
                      StyleCase{"PlainTextKeepsStyle", "钢筋", "中文_3号", "中文_3号"},
                      // These characters' second bytes are the codes of ^ and @: no switch.
                      StyleCase{"SecondByteCaret", "癪", "中文_3号", "中文_3号"},
                      StyleCase{"SecondByteAt", "癅", "中文_3号", "中文_3号"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Texts, MinusOneTakesTheStyleAndRotationZero) {
    // The four trailing numbers are height, rotation, width factor and oblique angle. As -1 is the
    // default mark for rotation too, it means 0 and not minus one radian.
    AcDbObjectId id = AddText(AcGePoint3d(3, 4, 0), "桥", "中文_3号", "T", -1, -1, -1, -1);
    Opened<AcDbText> t(id);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->height(), 60);
    EXPECT_EQ(t->rotation(), 0);
    EXPECT_DOUBLE_EQ(t->widthFactor(), 0.7);
    EXPECT_EQ(t->oblique(), 0);
    EXPECT_EQ(t->horizontalMode(), AcDb::kTextMid);
    EXPECT_EQ(t->verticalMode(), AcDb::kTextBase);
    EXPECT_EQ(t->position(), AcGePoint3d(3, 4, 0));
    // Text that is not left-justified is placed by its alignment point, so that has to be set as
    // well as the position.
    EXPECT_EQ(t->alignmentPoint(), AcGePoint3d(3, 4, 0));
}

TEST_F(Texts, GivenValuesAreUsed) {
    AcDbObjectId id = AddText(AcGePoint3d(0, 0, 0), "A", "中文_3号", nullptr, 5, 0.5, 0.8, 0.1);
    Opened<AcDbText> t(id);
    EXPECT_EQ(t->height(), 5);
    EXPECT_EQ(t->rotation(), 0.5);
    EXPECT_EQ(t->widthFactor(), 0.8);
    EXPECT_EQ(t->oblique(), 0.1);
}

// A line of text longer than a reader takes (a 100,000-character bridge name) is cut to its first
// 256 characters, never inside a two-byte character, and the cut is said.
TEST_F(Texts, AnOverlongTextIsCutToWhatAReaderTakes) {
    // The limit counts characters, not bytes: 256 two-byte characters stay, which is 512 bytes. In
    // the last case 255 letters and one two-byte character make 256, so that character is kept
    // whole and the next one is dropped.
    struct Case {
        const char* what;
        std::string text;
        std::string kept;
    } cases[] = {
        {"256 characters stay whole", std::string(256, 'A'), std::string(256, 'A')},
        {"ASCII", std::string(100000, 'A'), std::string(256, 'A')},
        {"two-byte characters", [] { std::string s; for (int i = 0; i < 50000; ++i) s += "桥"; return s; }(),
         [] { std::string s; for (int i = 0; i < 256; ++i) s += "桥"; return s; }()},
        {"a two-byte character at the cut", std::string(255, 'A') + "桥桥", std::string(255, 'A') + "桥"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the notice of an earlier cut from being counted for a
        // text that stays whole.
        TranscriptCapture transcript;
        AcDbObjectId id = AddText(AcGePoint3d(0, 0, 0), c.text.c_str(), "中文_3号", nullptr, -1, -1, -1, -1);
        Opened<AcDbText> t(id);
        ASSERT_TRUE(t);
        EXPECT_EQ(std::string(t->textString()), c.kept);
        EXPECT_EQ(transcript.shows("文字过长"), c.kept != c.text);
    }
}

TEST_F(Texts, MissingStyleDrawsInTheCurrentStyle) {
    AcDbObjectId id = AddText(AcGePoint3d(0, 0, 0), "A", "没有的样式", nullptr, 5, 0, 1, 0);
    Opened<AcDbText> t(id);
    // An unknown style name still draws the text, in the style the database holds as current.
    EXPECT_EQ(t->textStyle(), db().textstyle());
}

TEST_F(EntityCreators, HatchLoopRepeatsTheFirstVertexAndJoinsNoGroup) {
    const AcGePoint3d pts[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const double bulges[4] = {0.5, 0, 0, 0};
    AddHatch("ANSI31", 0.25, 2, 4, pts, bulges);
    Opened<AcDbHatch> h(Last());
    ASSERT_TRUE(h);
    ASSERT_EQ(h->numLoops(), 1);
    int type = -1;
    AcGePoint2dArray v;
    AcGeDoubleArray b;
    ASSERT_EQ(h->getLoopAt(0, type, v, b), Acad::eOk);
    // Four vertices become five because the loop repeats its first one, and the repeat carries
    // that vertex's bulge of 0.5 along.
    ASSERT_EQ(v.length(), 5);
    EXPECT_EQ(v[4], AcGePoint2d(0, 0));
    EXPECT_EQ(b[4], 0.5);
    EXPECT_EQ(h->patternAngle(), 0.25);
    EXPECT_EQ(h->patternScale(), 2);
    // A group registers itself as a persistent reactor of its members, so an empty list shows that
    // the hatch is in none.
    EXPECT_TRUE(h->persistentReactors().empty());
}

TEST_F(EntityCreators, LockedAppendWithoutADocumentAlertsAndGivesNothing) {
    CloseDocument();
    auto* line = new AcDbPolyline;
    AcDbObjectId id = Last();
    EXPECT_FALSE(AppendToModelSpaceLocked(line, &id));
    EXPECT_TRUE(id.isNull());
    EXPECT_TRUE(Printed("锁定当前文档失败..."));
    // The append failed, so the database never took the polyline over and the caller still has to
    // delete it.
    delete line;
}

TEST_F(EntityCreators, LockedAppendLeavesTheEntityOpenForTheCaller) {
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, AcGePoint2d(0, 0));
    line->addVertexAt(1, AcGePoint2d(1, 0));
    AcDbObjectId id;
    ASSERT_TRUE(AppendToModelSpaceLocked(line, &id));
    EXPECT_EQ(id, Last());
    EXPECT_TRUE(line->isWriteEnabled());
    // After a successful append the database owns the entity, so the caller closes it and must not
    // delete it.
    line->close();
}

}  // namespace
