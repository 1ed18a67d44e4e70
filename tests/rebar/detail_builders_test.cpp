// The detail builders of the parametric rebar drawings: a shape moved to start at the origin (its
// bulges kept), the ring of a bar seen end-on, and the label hung 3h up and across from its anchor
// with a shoulder of 6h, its leg turned to an axis.
#include "rebar/detail_builders.h"

#include <gtest/gtest.h>

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/count_label.h"
#include "tests/common/route_drawing_test.h"

namespace {

// The size check is an ASSERT, so a mismatch leaves this helper before the loop can index past the
// shorter list; the calling test still runs on. Only x and y are compared.
void ExpectPoints(const AcGePoint3dArray& points, const std::vector<AcGePoint3d>& expected) {
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-12);
    }
}

using RebarDetailBuilders = RouteDrawingTest;  // notes height 3

TEST_F(RebarDetailBuilders, ShapesMoveToStartAtTheOrigin) {
    // One bulge for each vertex, belonging to the segment that starts there: 0.5 bends the piece
    // from (30, 5) to (30, 25).
    const double bulges[] = {0, 0.5, 0};
    CRebarPolylineJig shape(AcGePoint3dArray{{10, 5, 0}, {30, 5, 0}, {30, 25, 0}}, 0.5, bulges);
    EXPECT_EQ(shape.BuildPolyline(), 1);
    // Every point is taken less the first, (10, 5), so the last goes from (30, 25) to (20, 20).
    ExpectPoints(shape.m_points, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
    EXPECT_EQ(shape.m_bulges, (std::vector<double>{0, 0.5, 0}));
    const auto* polyline = static_cast<const AcDbPolyline*>(shape.entity());
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(polyline->numVerts(), 3u);
    EXPECT_EQ(polyline->getBulgeAt(1), 0.5);
    double width = 0;
    polyline->getConstantWidth(width);
    EXPECT_EQ(width, 0.5) << "the width given";
    EXPECT_TRUE(ModelSpace().empty()) << "the shape never reaches the drawing";

    // Centre (50, 50) and radius 2 give a start at the leftmost point, x = 48, across to 52 and
    // back; a bulge of 1 is a half circle, so the two pieces close the ring.
    CRebarPolylineJig ring(AcGePoint3d(50, 50, 0), 2, 0.5);
    ExpectPoints(ring.m_points, {{48, 50, 0}, {52, 50, 0}, {48, 50, 0}});
    EXPECT_EQ(ring.m_bulges, (std::vector<double>{1, 1, 1}));
    ring.BuildPolyline();
    // The leftmost point goes to the origin, not the centre, which ends up at (2, 0).
    ExpectPoints(ring.m_points, {{0, 0, 0}, {4, 0, 0}, {0, 0, 0}});
}

TEST_F(RebarDetailBuilders, LabelHangsFromItsAnchor) {
    CRebarLabelJig label(7, 2, 25, 1000, 12, AcGePoint3d(100, 40, 0), g_DrawingParameters, "N7");
    EXPECT_EQ(label.CreateLabelEntity(), 1);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> leader;
    std::vector<std::string> texts;
    for (AcDbObjectId id : GroupEntityIds("N7")) {
        // Two vertices single out the leader's straight pieces, kept in group order: first the
        // sloping leg, then the shoulder.
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->numVerts() == 2) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            leader.emplace_back(a, b);
        }
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) texts.push_back(t->textString());
    }
    ASSERT_EQ(leader.size(), 2u);
    EXPECT_EQ(leader[0].first, AcGePoint3d(100, 40, 0));
    // With h = 3 the leg rises 9 and runs 9 from (100, 40); the shoulder then adds 18, from x =
    // 109 to 127.
    EXPECT_EQ(leader[0].second, AcGePoint3d(109, 49, 0));
    EXPECT_EQ(leader[1].second, AcGePoint3d(127, 49, 0));
    EXPECT_EQ(texts, (std::vector<std::string>{"12&25", "1000.0", "7"}));
}

TEST_F(RebarDetailBuilders, CountLabelLegTurnsToAnAxis) {
    struct Case {
        const char* name;
        AcGePoint3d end;
        AcGePoint3d straightened;
        int markKind;
        const char* count;
    };
    // The larger component of the leg picks the axis, and its sign and the leg's length are kept:
    // (10, 3) becomes (√109, 0), (-1, -8) becomes (0, -√65).
    const Case cases[] = {
        {"nearly level", {10, 3, 0}, {std::hypot(10, 3), 0, 0}, 1, "4^12"},
        {"steep downwards", {-1, -8, 0}, {0, -std::hypot(1, 8), 0}, 2, "4&12"},
        {"an unknown mark prints the caret", {-10, 1, 0}, {-std::hypot(10, 1), 0, 0}, 0, "4^12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case draws bar 3 with an empty group name, which lands in N3; without the erase
        // the texts of earlier cases would be collected too.
        EraseNamedGroup("N3");
        DrawRebarCountLabel(AcGePoint3d(-5, -5, 0), AcGePoint3d(0, 0, 0), c.end, 3, c.markKind, 12, 250, 4, g_DrawingParameters, "");
        std::vector<std::string> texts;
        AcGePoint3d legEnd;
        for (AcDbObjectId id : GroupEntityIds("N3")) {
            // Each two-vertex polyline overwrites the end point, so the last one in the group is
            // the leg compared below.
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->numVerts() == 2) p->getPointAt(1, legEnd);
            if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) texts.push_back(t->textString());
        }
        EXPECT_NEAR(legEnd.x, c.straightened.x, 1e-9);
        EXPECT_NEAR(legEnd.y, c.straightened.y, 1e-9);
        EXPECT_EQ(texts, (std::vector<std::string>{c.count, "250.0", "3"}));
    }
}

}  // namespace
