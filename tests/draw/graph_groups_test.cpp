// Graph groups built from sheet tags: their order, the cells that joining references take, the
// packed grid, and stretching and spreading a group.
#include <gtest/gtest.h>
#include "draw/graph_groups.h"
#include "draw/graph_tags.h"
#include "tests/common/app_test.h"
#include "sheet_views.h"

namespace {

using drawtest::ExtentsOf;
using drawtest::InsertBoxView;
using drawtest::Tag;

class GraphGroups : public AppTest {
protected:
    // Gives a reference the model origin as its align point. References that share such a point
    // can be lined up by model coordinates instead of by their box edges. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    void SetPoint(AcDbObjectId id) {
        AcDbObject* o = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(o, id, AcDb::kForWrite), Acad::eOk);
        SetAlignPoint(o, AcGePoint3d(0, 0, 0));
        o->close();
    }
};

// Compares the box of the reference in the drawing itself, so it shows whether a group operation
// really moved the entity and not only the group's figures.
void ExpectBox(AcDbObjectId id, double x0, double y0, double x1, double y1) {
    AcDbExtents e = ExtentsOf(id);
    EXPECT_NEAR(e.minPoint().x, x0, 1e-9);
    EXPECT_NEAR(e.minPoint().y, y0, 1e-9);
    EXPECT_NEAR(e.maxPoint().x, x1, 1e-9);
    EXPECT_NEAR(e.maxPoint().y, y1, 1e-9);
}

TEST_F(GraphGroups, UntaggedReferencesStartGroupsOfTheirOwnInInputOrder) {
    AcDbObjectIdArray refs;
    for (const char* name : {"A", "B", "C"}) refs.append(InsertBoxView(name, 0, 0, 10, 10));
    GraphGroupArray groups;
    CollectGraphGroups(refs, groups, 0);
    ASSERT_EQ(groups.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(groups[i].kind, KindOther);
        EXPECT_EQ(groups[i].ordinal, 1000);
        EXPECT_EQ(groups[i].graphId, -1);
        EXPECT_EQ(groups[i].parts[0].ids.at(0), refs.at(i));
    }
}

TEST_F(GraphGroups, GroupsAreOrderedByKindThenOrdinal) {
    AcDbObjectIdArray refs;
    // Pairs of kind and ordinal. The graph id is the position in this list plus one, so the ids
    // tell where each group came from after sorting.
    const int tags[][2] = {{KindPlan, 1}, {KindElevation, 2}, {KindElevation, 1}, {KindElevation, 2}};
    for (int i = 0; i < 4; ++i) {
        refs.append(InsertBoxView("V" + std::to_string(i), 0, 0, 10, 10));
        Tag(refs.last(), tags[i][0], i + 1, tags[i][1]);
    }
    GraphGroupArray groups;
    CollectGraphGroups(refs, groups, 0);
    ASSERT_EQ(groups.size(), 4u);
    // The elevation with ordinal 1 is id 3, the two with ordinal 2 are ids 2 and 4, and the plan,
    // id 1, comes last in spite of its ordinal 1.
    const int expectedIds[] = {3, 2, 4, 1};  // equal keys keep their input order
    for (int i = 0; i < 4; ++i) EXPECT_EQ(groups[i].graphId, expectedIds[i]);
}

TEST_F(GraphGroups, AOneCellGroupIsItsReferenceWithHalfAGapAround) {
    AcDbObjectId ref = InsertBoxView("A", 20, -30, 120, 10);
    GraphGroupArray groups;
    // The gaps are 10 across and 4 down. The box of 100 by 40 becomes a cell of 110 by 44, whose
    // left is 20 - 5 = 15 and whose top is 10 + 2 = 12.
    BuildGraphGroups({ref}, groups, 10, 4);
    ASSERT_EQ(groups.size(), 1u);
    const GraphGroup& g = groups[0];
    EXPECT_EQ(g.width, 110);
    EXPECT_EQ(g.height, 44);
    EXPECT_EQ(g.left, 15);
    EXPECT_EQ(g.top, 12);
    EXPECT_EQ(g.columns, 1);
    EXPECT_EQ(g.rows, 1);
    EXPECT_EQ(g.columnGap, 0);
    ExpectBox(ref, 20, -30, 120, 10);  // a group of its own moves nothing
}

TEST_F(GraphGroups, APlanJoinsTheElevationsColumnAndASideViewItsRow) {
    // Views built in one model coordinate system, each reference tagged at the model origin.
    AcDbObjectId elevation = InsertBoxView("LM", 0, 0, 400, 100);
    AcDbObjectId plan = InsertBoxView("PM", 0, -300, 400, -200);
    AcDbObjectId side = InsertBoxView("CM", -50, 0, 50, 80);
    // All three align points lie at the same model origin, so matching them on one axis restores
    // how the views stand to each other in the model.
    for (AcDbObjectId id : {elevation, plan, side}) SetPoint(id);
    Tag(elevation, KindElevation, 1, 1);
    // The last two arguments name the graph id to join and the way to line up with it. AlignPointX
    // puts the plan in the elevation's column, AlignPointY the side view in its row.
    Tag(plan, KindPlan, 2, 1, 1, AlignPointX);
    Tag(side, KindSection, 3, 1, 1, AlignPointY);
    GraphGroupArray groups;
    // The joiners come before the elevation they name, so the result must not depend on the input
    // order.
    CollectGraphGroups({side, plan, elevation}, groups, 10);
    ASSERT_EQ(groups.size(), 1u);
    const GraphGroup& g = groups[0];
    // Each part is one column and its ids are the cells from the top down. The elevation and plan
    // share the first column; the side view heads the second.
    ASSERT_EQ(g.parts.size(), 2u);
    ASSERT_EQ(g.parts[0].ids.length(), 2);
    EXPECT_EQ(g.parts[0].ids.at(0), elevation);
    EXPECT_EQ(g.parts[0].ids.at(1), plan);
    EXPECT_EQ(g.parts[1].ids.at(0), side);
    EXPECT_EQ(g.columns, 2);
    EXPECT_EQ(g.rows, 2);
    // Each cell is its view plus the gap of 10: columns 410 + 110 = 520, rows 110 + 110 = 220.
    EXPECT_DOUBLE_EQ(g.width, 520);
    EXPECT_DOUBLE_EQ(g.height, 220);
    // A group with joined views is packed with its top left corner at the origin, rows running
    // down into negative y. The elevation therefore starts half a gap in, at (5, -5), and the
    // plan's top lies at -110 - 5 = -115.
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);
    ExpectBox(elevation, 5, -105, 405, -5);
    ExpectBox(plan, 5, -215, 405, -115);
    // The side view keeps its model levels against the elevation: its bottom on the elevation's.
    ExpectBox(side, 415, -105, 515, -25);
}

TEST_F(GraphGroups, AReferenceNamingALaterJoinerWaitsForIt) {
    // C names B, B names A; whatever the pending order, all three end in one group.
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        // Each pass needs an empty drawing, so the fixture is taken down and set up by hand. The
        // framework's own SetUp and TearDown still pair up with the first and last of these calls.
        AppTest::TearDown();
        AppTest::SetUp();
        AcDbObjectId a = InsertBoxView("A", 0, 0, 100, 50);
        AcDbObjectId b = InsertBoxView("B", 0, 0, 60, 40);
        AcDbObjectId c = InsertBoxView("C", 0, 0, 30, 20);
        Tag(a, KindElevation, 1, 1);
        // The ordinals of B and C swap between the passes. In the second pass C sorts ahead of B,
        // the view it names, and has to be held back until B has a cell.
        Tag(b, KindPlan, 2, order == 0 ? 1 : 2, 1, AlignLeft);
        Tag(c, KindPlan, 3, order == 0 ? 2 : 1, 2, AlignTop);
        GraphGroupArray groups;
        CollectGraphGroups({a, b, c}, groups, 0);
        ASSERT_EQ(groups.size(), 1u);
        const GraphGroup& g = groups[0];
        EXPECT_EQ(g.rows, 2);
        EXPECT_EQ(g.columns, 2);
        ExpectBox(a, 0, -50, 100, 0);
        ExpectBox(b, 0, -90, 60, -50);
        // C stands in B's row with its top on B's top at -50. It starts at x = 100, not 60,
        // because the first column is as wide as its widest view, A.
        ExpectBox(c, 100, -70, 130, -50);
    }
}

TEST_F(GraphGroups, AReferenceNamingNoViewStandsAlone) {
    AcDbObjectId a = InsertBoxView("A", 0, 0, 100, 50);
    AcDbObjectId b = InsertBoxView("B", 500, 500, 560, 540);
    Tag(a, KindSection, 1, 1);
    // Graph id 99 belongs to no reference. B then forms a group of its own and stays where it was
    // drawn, with no message to the user.
    Tag(b, KindElevation, 2, 1, 99, AlignPointX);
    GraphGroupArray groups;
    CollectGraphGroups({a, b}, groups, 0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].graphId, 2);  // kind 1 goes first
    EXPECT_EQ(groups[1].graphId, 1);
    ExpectBox(b, 500, 500, 560, 540);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(GraphGroups, StretchingWidensTheGapsOnce) {
    AcDbObjectId ref = InsertBoxView("A", 0, -40, 100, 0);
    GraphGroupArray groups;
    CollectGraphGroups({ref}, groups, 0);
    GraphGroup& g = groups[0];
    EXPECT_EQ(g.width, 100);
    EXPECT_EQ(g.height, 40);
    // Gaps of 10 add 10 to width and height, and the reference moves half of that, 5 right and 5
    // down, to stay in the middle of its cell.
    StretchGraphGroup(g, 10, 10);
    EXPECT_EQ(g.width, 110);
    EXPECT_EQ(g.height, 50);
    EXPECT_EQ(g.left, 0);
    EXPECT_EQ(g.top, 0);
    ExpectBox(ref, 5, -45, 105, -5);
    // The arguments are the gaps to reach, not amounts to add, so asking for the same gaps again
    // must change nothing.
    StretchGraphGroup(g, 10, 10);
    EXPECT_EQ(g.width, 110);
    EXPECT_EQ(g.height, 50);
    ExpectBox(ref, 5, -45, 105, -5);
}

TEST_F(GraphGroups, SpreadingRowsAndColumnsMovesCentresAndKeepsSizes) {
    AcDbObjectId ref = InsertBoxView("A", 0, -60, 100, -40);  // a row centred at y = -50
    GraphGroupArray groups;
    CollectGraphGroups({ref}, groups, 0);
    GraphGroup g = groups[0];
    ScaleGroupRows(g, 1, 0);
    ExpectBox(ref, 0, -60, 100, -40);
    // Distances from y = 0 double: the centre goes from -50 to -100 and the row height from 20 to
    // 40. The reference itself is moved, not scaled, so its box stays 20 high.
    ScaleGroupRows(g, 2, 0);
    ExpectBox(ref, 0, -110, 100, -90);
    EXPECT_EQ(g.height, 40);
    // The column's centre 50 goes to 100 about x0 = 0.
    ScaleGroupColumns(g, 2, 0);
    ExpectBox(ref, 50, -110, 150, -90);
    EXPECT_EQ(g.width, 200);
    // The column's own width must grow together with the group's, or the two would disagree in
    // later layout steps.
    EXPECT_EQ(g.parts[0].width, 200);
}

TEST_F(GraphGroups, PlaceInRowGrowsTheFirstColumnThatIsTooShort) {
    AcDbObjectId a = InsertBoxView("A", 0, 0, 10, 10), b = InsertBoxView("B", 0, 0, 10, 10);
    AcDbObjectId c = InsertBoxView("C", 0, 0, 10, 10);
    // The grid is filled by hand, ids and graph ids side by side, since these calls work on the
    // cells alone. The two lists of a column must stay equally long.
    GraphGroup g;
    g.parts.resize(2);
    g.parts[0].ids = {a};
    g.parts[0].graphIds = {1};
    g.parts[1].ids = {b};
    g.parts[1].graphIds = {2};
    // Row 2 is asked for while both columns hold one cell. The first column is taken and its row 1
    // is filled with a null id and graph id 0, so that C lands at index 2.
    EXPECT_EQ(PlaceInRow(g, 2, c, 3), 0);
    ASSERT_EQ(g.parts[0].ids.length(), 3);
    EXPECT_TRUE(g.parts[0].ids.at(1).isNull());
    EXPECT_EQ(g.parts[0].graphIds[1], 0);
    EXPECT_EQ(g.parts[0].ids.at(2), c);
    AcDbObjectId found;
    EXPECT_FALSE(FindOtherCellInRow(g, 1, 1, &found));  // an empty cell is no reference
}

TEST_F(GraphGroups, PlaceInRowAddsAColumnWhenTheRowIsFull) {
    AcDbObjectId a = InsertBoxView("A", 0, 0, 10, 10), b = InsertBoxView("B", 0, 0, 10, 10);
    AcDbObjectId c = InsertBoxView("C", 0, 0, 10, 10);
    GraphGroup g;
    g.parts.resize(1);
    g.parts[0].ids = {a, b};
    g.parts[0].graphIds = {1, 2};
    // The only column already has a view in row 1, so a second column is made, with an empty cell
    // above C to keep the rows level. The result is the index of the column used.
    EXPECT_EQ(PlaceInRow(g, 1, c, 3), 1);
    ASSERT_EQ(g.parts.size(), 2u);
    ASSERT_EQ(g.parts[1].ids.length(), 2);
    EXPECT_TRUE(g.parts[1].ids.at(0).isNull());
    EXPECT_EQ(g.parts[1].ids.at(1), c);
    int col = -1, row = -1;
    EXPECT_TRUE(FindCellByGraphId(g, 3, &col, &row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(FindCellByGraphId(g, 9, &col, &row));
    AcDbObjectId found;
    // The row is named first, then the column to leave out. Row 0 holds A and an empty cell, so
    // nothing else is found; row 1 without column 0 leaves C.
    EXPECT_FALSE(FindOtherCellInRow(g, 0, 0, &found));
    EXPECT_TRUE(FindOtherCellInRow(g, 1, 0, &found));
    EXPECT_EQ(found, c);
    // Here the column is named first, then the row to leave out. Column 1 has only an empty cell
    // besides C, while column 0 without row 0 leaves B.
    EXPECT_FALSE(FindOtherCellInColumn(g, 1, 1, &found));
    EXPECT_TRUE(FindOtherCellInColumn(g, 0, 0, &found));
    EXPECT_EQ(found, b);
}

}  // namespace
