// The commands that place bars along picked edges, run on the answers a person gives, on a concrete
// outline of 200 × 100 drawn as one closed polyline (its pieces: bottom, right, top, left) with the
// drawing's default cover of 5: the bar drawn, its placement record, what a detail records, and
// that every cancel or refusal leaves nothing and the former layer current.
#include "rebartools/edge_bars.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/bar_placement.h"
#include "rebartools/edge_picks.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Runs each command against scripted answers and then inspects the drawing it leaves. The set-up
// adds the outline that the picks hit. A test queues its answers, calls a command and reads the
// result back through the bar's named group, its placement record and the bar store. Answers are
// used in the order of the prompts: dialog, edge picks, one cursor point for each edge's side,
// then the start and end references unless the edges close. The table-driven tests share one
// drawing among their cases, so state left by one case matters to the next.
class EdgeBarTest : public RebarDrawingTest {
protected:
    void SetUp() override {
        RebarDrawingTest::SetUp();
        auto* outline = new AcDbPolyline(4);
        const double corners[4][2] = {{0, 0}, {200, 0}, {200, 100}, {0, 100}};
        for (unsigned i = 0; i < 4; ++i) outline->addVertexAt(i, AcGePoint2d(corners[i][0], corners[i][1]));
        // Closing adds the fourth piece, from (0,100) back to (0,0), without a fifth vertex. Picks
        // at 0,50 depend on it.
        outline->setClosed(true);
        AppendToModelSpace(m_outline, outline);
    }

    // Joins the vertices of all polylines in the number's group, in group order. A second bar left
    // in the group would therefore lengthen the list and fail the size check in ExpectBarPoints.
    std::vector<AcGePoint3d> BarVertices(const char* number) {
        std::vector<AcGePoint3d> points;
        for (AcDbObjectId id : GroupEntityIds(PlacedBarGroup(number).c_str()))
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p)
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint3d q;
                    p->getPointAt(i, q);
                    points.push_back(q);
                }
        return points;
    }
    static std::string CurrentLayer() {
        char* name = nullptr;
        GetCurrentLayer(&name);
        // The name is copied before the buffer is freed, and a null name becomes an empty string,
        // which cannot match an expected layer.
        std::string s = name ? name : "";
        std::free(name);
        return s;
    }

    AcDbObjectId m_outline;
};

void ExpectBarPoints(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& want) {
    // Stops before the loop could index past the shorter list. It leaves only this helper, so the
    // calling test goes on. Heights are not compared.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    }
}

TEST_F(EdgeBarTest, BarsFollowTheirEdgesAtTheCover) {
    struct Case {
        const char* name;
        void (*command)();
        const char* answers;
        std::vector<AcGePoint3d> bar;
    };
    // In the first case the edge runs from x = 0 to x = 200, but the bar starts at its right end:
    // the first reference, x = 200, gives 200 - 5 = 195, and the second, x = 0, gives 5. In the U,
    // both ends stop at the left edge, so both have x = 5. Dragging its middle edge to x = 300
    // puts that side at 200 + 5 = 205 and moves both corners on it. The polygon asks for its
    // number of edges before the dialog.
    const Case cases[] = {
        {"one edge, its ends at the reference edges", SIDE_ONE,
         "@dialog OK\n@pick 100,0\n100,50\n@pick 200,50\n@pick 0,50",
         {{195, 5, 0}, {5, 5, 0}}},
        {"one edge, the bar dragged below it", SIDE_ONE,
         "@dialog OK\n@pick 100,0\n100,-50\n@pick 200,50\n@pick 0,50",
         {{195, -5, 0}, {5, -5, 0}}},
        {"a U: the corners where the offset edges cross", SIDE_THREE,
         "@dialog OK\n@pick 100,0\n@pick 200,50\n@pick 100,100\n100,50\n100,50\n100,50\n@pick 0,50\n@pick 0,50",
         {{5, 5, 0}, {195, 5, 0}, {195, 95, 0}, {5, 95, 0}}},
        {"a U with its middle edge's bar dragged outside", SIDE_THREE,
         "@dialog OK\n@pick 100,0\n@pick 200,50\n@pick 100,100\n100,50\n300,50\n100,50\n@pick 0,50\n@pick 0,50",
         {{5, 5, 0}, {205, 5, 0}, {205, 95, 0}, {5, 95, 0}}},
        {"a rectangle picked in order closes without references", SIDE_FOUR,
         "@dialog OK\n@pick 100,0\n@pick 200,50\n@pick 100,100\n@pick 0,50\n100,50\n100,50\n100,50\n100,50",
         {{5, 5, 0}, {195, 5, 0}, {195, 95, 0}, {5, 95, 0}, {5, 5, 0}}},
        {"a polygon of two edges", SIDE_POLYGON,
         "2\n@dialog OK\n@pick 100,0\n@pick 200,50\n100,50\n100,50\n@pick 0,50\n@pick 100,100",
         {{5, 5, 0}, {195, 5, 0}, {195, 95, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, BarVertices would also return the bar of the case before.
        EraseNamedGroup("STEELSETTING_1_PLINE");
        // Counted after the erase, so the expected growth of one is this case's bar alone.
        const size_t before = ModelSpace().size();
        Answers(c.answers);
        c.command();
        ExpectBarPoints(BarVertices("1"), c.bar);
        EXPECT_EQ(ModelSpace().size(), before + 1) << "the bar alone: no copy of an edge, no circle left";
        EXPECT_EQ(StoredBarCount(), 0) << "the pane stayed closed: no detail";
    }
}

TEST_F(EdgeBarTest, PlacementRecordAndDetail) {
    // These take ordinals 0, 1 and 2, so a new number is stored at 3 and number 2 stays at 1.
    // Cases that enter no number expect the dialog to arrive at 4.
    Store({Bar("1", 12, 2, 50, 1), Bar("2", 12, 2, 50, 1), Bar("3", 12, 2, 50, 1)});
    struct Case {
        const char* name;
        const char* number;
        const char* dialog;
        int flag;
        // -1 means that no stored bar is expected, and the checks on the store's contents and the
        // detail are then skipped.
        int ordinal;
        double length;
    };
    // 190 + 90 + 190 + 90, less three 90° bends of a 12 mm ribbed bar for a new bar; a stored bar
    // keeps its choice of no reduction.
    const Case cases[] = {
        {"pane closed: the placement only", "4", "@dialog OK", 0, -1, 0},
        {"a new number after the stored bars", "4", "@dialog 1200:click OK", 1, 3, 560 - 3 * 1.5},
        {"a stored number keeps its ordinal", "2", "@dialog 1093=2 1200:click OK", 1, 1, 560},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(PlacedBarGroup(c.number).c_str());
        // Each case must begin with just the three stored bars, or number 4 would no longer be
        // new.
        RemoveRebarBar("4");
        Answers(std::string(c.dialog) +
                "\n@pick 100,0\n@pick 200,50\n@pick 100,100\n@pick 0,50\n100,50\n100,50\n100,50\n100,50");
        SIDE_FOUR();
        const AcDbObjectIdArray ids = GroupEntityIds(PlacedBarGroup(c.number).c_str());
        ASSERT_EQ(ids.size(), 1u);
        OpenedObject<AcDbPolyline> bar(ids[0], AcDb::kForRead);
        // The flag starts at -1, which no case expects, so a read that leaves it unset fails.
        int n = 0, flag = -1;
        ASSERT_TRUE(ReadRebarPlacementCount(bar.get(), c.number, &n));
        // Must hold before the read below, whose point arrays have room for exactly five points.
        // Four edges give four covers and five points, the last repeating the first.
        ASSERT_EQ(n, 5);
        AcGePoint3d refA[2], refB[2], P[5], Q[5];
        double startDistance = 0, endDistance = 0, covers[4] = {};
        ASSERT_TRUE(ReadRebarPlacementSetting(bar.get(), c.number, n, &flag, refA, refB, &startDistance,
                                              &endDistance, covers, P, Q));
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(covers[3], 5);
        // Q holds the corners of the picked edges and P those of the bar. The first corner is
        // where the left edge, picked last, meets the bottom edge, picked first.
        EXPECT_EQ(Q[0], AcGePoint3d(0, 0, 0));
        EXPECT_EQ(Q[4], Q[0]) << "the edges close";
        EXPECT_EQ(P[4], P[0]);
        int ordinal = -1;
        const std::optional<RebarBar> stored = ReadRebarBar(c.number, &ordinal);
        if (c.ordinal < 0) {
            EXPECT_FALSE(stored);
            continue;
        }
        ASSERT_TRUE(stored);
        EXPECT_EQ(ordinal, c.ordinal);
        EXPECT_EQ(stored->shape, 4);
        EXPECT_NEAR(stored->lengths[0], c.length, 1e-9);
        int count = 0;
        ASSERT_TRUE(ReadRebarDetailShapeCount(c.number, &count));
        // The detail keeps the repeated closing point too: four corners and the first again.
        EXPECT_EQ(count, 5);
    }
}

TEST_F(EdgeBarTest, CancelsAndRefusalsLeaveNothing) {
    // An arc piece: a polyline whose second piece bulges.
    auto* arcs = new AcDbPolyline(3);
    arcs->addVertexAt(0, AcGePoint2d(0, 300));
    // A bulge of 1 is a half circle, counter-clockwise from (100,300) to (100,400). Its centre is
    // (100,350) and its radius 50, so the pick at 150,350 lies on the arc.
    arcs->addVertexAt(1, AcGePoint2d(100, 300), 1);
    arcs->addVertexAt(2, AcGePoint2d(100, 400));
    AcDbObjectId arcId;
    AppendToModelSpace(arcId, arcs);
    AcDbObjectId lineId;
    // Parallel to the outline's bottom edge, so it serves both as an edge that forms no corner
    // with it and as a reference that a bar along it never meets.
    AppendToModelSpace(lineId, new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(200, 500, 0)));
    // A known layer to come back to, so that a command which returns early without restoring it is
    // noticed.
    SetCurrentLayer("0");
    const size_t before = ModelSpace().size();
    struct Case {
        const char* name;
        void (*command)();
        const char* answers;
        size_t messageBoxes;
    };
    // Each script ends where the command should give up. Cancels show no message box, and neither
    // does a parallel reference, while an arc piece or two parallel edges show one.
    const Case cases[] = {
        {"the dialog cancelled", SIDE_ONE, "@dialog CANCEL", 0},
        {"an edge pick cancelled", SIDE_THREE, "@dialog OK\n@pick 100,0\n@cancel", 0},
        {"an arc piece as edge", SIDE_TWO, "@dialog OK\n@pick 100,0\n@pick 150,350\n@msgbox OK", 1},
        {"two parallel edges", SIDE_TWO, "@dialog OK\n@pick 100,0\n@pick 100,500\n@msgbox OK", 1},
        {"the start reference cancelled", SIDE_ONE, "@dialog OK\n@pick 100,0\n100,50\n@cancel", 0},
        {"an arc piece as reference", SIDE_ONE, "@dialog OK\n@pick 100,0\n100,50\n@pick 150,350\n@msgbox OK", 1},
        {"a reference parallel to the bar", SIDE_ONE, "@dialog OK\n@pick 100,0\n100,50\n@pick 100,500", 0},
        {"the end reference cancelled", SIDE_ONE, "@dialog OK\n@pick 100,0\n100,50\n@pick 200,50\n@cancel", 0},
        {"a polygon of no edges", SIDE_POLYGON, "0\n@cancel", 0},
        {"a polygon's count cancelled", SIDE_POLYGON, "@cancel", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list of message boxes grows over the cases, so only the difference belongs to this
        // one.
        const size_t boxes = MessageBoxes().size();
        Answers(c.answers);
        c.command();
        // The reference cases fail after the side has been dragged, so this also checks that
        // nothing drawn up to then remains.
        EXPECT_EQ(ModelSpace().size(), before);
        EXPECT_EQ(MessageBoxes().size() - boxes, c.messageBoxes);
        EXPECT_EQ(CurrentLayer(), "0");
        // No case here places a bar, so the group needs no erasing between cases, and one left
        // behind would fail the later cases as well.
        EXPECT_FALSE(GroupExists("STEELSETTING_1_PLINE"));
    }
}

TEST_F(EdgeBarTest, PickedSegmentEnds) {
    auto* arcs = new AcDbPolyline(3);
    arcs->addVertexAt(0, AcGePoint2d(0, 300));
    arcs->addVertexAt(1, AcGePoint2d(100, 300), 1);
    arcs->addVertexAt(2, AcGePoint2d(100, 400));
    AcDbObjectId arcId;
    AppendToModelSpace(arcId, arcs);
    AcDbObjectId lineId;
    AppendToModelSpace(lineId, new AcDbLine(AcGePoint3d(0, 500, 0), AcGePoint3d(200, 500, 0)));
    struct Case {
        const char* name;
        AcDbObjectId entity;
        AcGePoint3d pick;
        int result;
        AcGePoint3d start, end;
    };
    // A success returns the ends of the whole piece in drawing order, not the picked point: the
    // closing piece runs from the last vertex, (0,100), to the first, (0,0). The last pick,
    // (50,50), is inside the outline but on none of its pieces.
    const Case cases[] = {
        {"a line", lineId, {50, 500, 0}, 1, {0, 500, 0}, {200, 500, 0}},
        {"a polyline's closing piece", m_outline, {0, 50, 0}, 1, {0, 100, 0}, {0, 0, 0}},
        {"a polyline's straight piece", arcId, {50, 300, 0}, 1, {0, 300, 0}, {100, 300, 0}},
        {"an arc piece", arcId, {150, 350, 0}, 0, {-1, -1, 0}, {-1, -1, 0}},
        {"nothing under the point: not a success with unset points", m_outline, {50, 50, 0}, 0, {-1, -1, 0}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, c.entity, AcDb::kForRead), Acad::eOk);
        // No end in the table has these coordinates, so finding them afterwards shows that a
        // refused pick left both outputs untouched.
        AcGePoint3d start(-1, -1, 0), end(-1, -1, 0);
        ads_point at = {c.pick.x, c.pick.y, 0};
        EXPECT_EQ(GetPickedSegmentEnds(entity, at, &start, &end), c.result);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(end, c.end);
    }
}

}  // namespace
