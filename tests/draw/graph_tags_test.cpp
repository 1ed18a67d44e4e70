// Sheet tags on view references and the "DrawingArrange" values: their writing, replacing and
// reading, through a saved and reopened drawing, and the kind rules of the drawing families.
#include <gtest/gtest.h>
#include <functional>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "tests/common/app_test.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"
#include "sheet_views.h"

namespace {


class GraphTags : public AppTest {};

// What the three getters answer for one reference. Where a has flag is false the matching values
// are merely the defaults here, so tests check the flags first.
struct Tags {
    bool hasGraph = false, hasAlign = false, hasPoint = false;
    int kind = 0, graphId = 0, ordinal = 0, alignedTo = 0, code = 0;
    AcGePoint3d point;
};

Tags ReadTags(AcDbObjectId id) {
    Tags t;
    Opened<AcDbEntity> e(id);
    t.hasGraph = GetGraphData(e.get(), &t.kind, &t.graphId, &t.ordinal);
    t.hasAlign = GetAlignData(e.get(), &t.alignedTo, &t.code);
    t.hasPoint = GetAlignPoint(e.get(), &t.point);
    return t;
}

// Runs fn on the object while it is open for write and closes it afterwards. If the open fails,
// the ASSERT ends only this helper: fn is not run and the calling test goes on with its outputs
// unchanged.
void WithWrite(AcDbObjectId id, const std::function<void(AcDbObject*)>& fn) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    fn(obj);
    obj->close();
}

TEST_F(GraphTags, AnUntaggedReferenceAnswersFalseAndKeepsTheOutputs) {
    AcDbObjectId ref = drawtest::InsertBoxView("V", 0, 0, 10, 10);
    Opened<AcDbEntity> e(ref);
    // Values no getter would produce by clearing its outputs, so that a getter that writes before
    // it has found its data is caught.
    int kind = 7, id = 7, ordinal = 7;
    AcGePoint3d p(1, 2, 3);
    EXPECT_FALSE(GetGraphData(e.get(), &kind, &id, &ordinal));
    EXPECT_FALSE(GetAlignData(e.get(), &kind, &id));
    EXPECT_FALSE(GetAlignPoint(e.get(), &p));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(p, AcGePoint3d(1, 2, 3));
}

TEST_F(GraphTags, EachTagReplacesOnlyItsOwnData) {
    AcDbObjectId ref = drawtest::InsertBoxView("V", 0, 0, 10, 10);
    WithWrite(ref, [](AcDbObject* o) {
        // The align data and the point are set first and the graph data twice after them.
        // Replacing the graph data must therefore leave the other two, which sit on the same
        // object, as they were.
        EXPECT_TRUE(SetAlignData(o, 4, AlignPointX));
        EXPECT_TRUE(SetAlignPoint(o, AcGePoint3d(5, 6, 0)));
        EXPECT_TRUE(SetGraphData(o, KindPlan, 3, 1));
        EXPECT_TRUE(SetGraphData(o, KindSection, 9, 2));
    });
    Tags t = ReadTags(ref);
    ASSERT_TRUE(t.hasGraph && t.hasAlign && t.hasPoint);
    EXPECT_EQ(t.kind, KindSection);
    EXPECT_EQ(t.graphId, 9);
    EXPECT_EQ(t.ordinal, 2);
    EXPECT_EQ(t.alignedTo, 4);
    EXPECT_EQ(t.code, AlignPointX);
    EXPECT_EQ(t.point, AcGePoint3d(5, 6, 0));
}

TEST_F(GraphTags, ASetOnAnObjectOpenForReadFailsAndKeepsTheEarlierTag) {
    AcDbObjectId ref = drawtest::InsertBoxView("V", 0, 0, 10, 10);
    drawtest::Tag(ref, KindPlan, 3, 1);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenAcDbObject(obj, ref, AcDb::kForRead), Acad::eOk);
        // The setters report an object that is open only for read by answering false. One call
        // would replace a tag and the other would add one, and neither may leave a trace.
        EXPECT_FALSE(SetGraphData(obj, KindNotes, 8, 8));
        EXPECT_FALSE(SetAlignData(obj, 1, AlignTop));
        // The object is closed before ReadTags opens it again.
        obj->close();
    }
    Tags t = ReadTags(ref);
    EXPECT_EQ(t.kind, KindPlan);
    EXPECT_EQ(t.graphId, 3);
    EXPECT_FALSE(t.hasAlign);
}

TEST_F(GraphTags, TheAlignPointTravelsWithTheReference) {
    AcDbObjectId ref = drawtest::InsertBoxView("V", 0, 0, 10, 10);
    WithWrite(ref, [](AcDbObject* o) { EXPECT_TRUE(SetAlignPoint(o, AcGePoint3d(0, 0, 0))); });
    // The point was stored at the origin, yet after the move it reads (100, -40): it follows the
    // reference without being set again, which is what lets views be lined up after they have been
    // moved.
    drawtest::MoveBy(ref, 100, -40);
    EXPECT_EQ(ReadTags(ref).point, AcGePoint3d(100, -40, 0));
}

TEST_F(GraphTags, GraphIdsComeFromTheDrawingCounter) {
    int n = 5;
    // With no counter in the drawing the reader answers false but still sets the output to 0,
    // unlike the tag getters, which leave their outputs alone.
    EXPECT_FALSE(ReadGraphIdCounter(&n));
    EXPECT_EQ(n, 0);
    AcDbObjectId a = drawtest::InsertBoxView("A", 0, 0, 10, 10), b = drawtest::InsertBoxView("B", 0, 0, 10, 10);
    int first = 0, second = 0;
    WithWrite(a, [&](AcDbObject* o) { first = TagWithNextGraphId(o, KindElevation, 1); });
    ASSERT_TRUE(ReadGraphIdCounter(&n));
    // The counter holds the last id given out, not the next one: it reads 1 after the first tag,
    // and the second reference then gets 2.
    EXPECT_EQ(n, 1);
    WithWrite(b, [&](AcDbObject* o) { second = TagWithNextGraphId(o, KindPlan, 1); });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(ReadTags(b).graphId, 2);
}

TEST_F(GraphTags, AWrittenValueReplacesTheRecordUnderItsKey) {
    double w = -1, h = -1, ratio = -1;
    // Before anything is written both readers answer false and keep the caller's -1.
    EXPECT_FALSE(ReadDrawingArea(&w, &h));
    EXPECT_FALSE(ReadMaxRatio(&ratio));
    EXPECT_EQ(w, -1);
    EXPECT_EQ(ratio, -1);
    ASSERT_TRUE(WriteDrawingArea(375, 252));
    // The second write under the same key must replace 375 by 252 with 500 by 300 and not add a
    // record beside it; the entry count below confirms this.
    ASSERT_TRUE(WriteDrawingArea(500, 300));
    ASSERT_TRUE(WriteMaxRatio(2.5));
    ASSERT_TRUE(ReadDrawingArea(&w, &h));
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 300);
    ASSERT_TRUE(ReadMaxRatio(&ratio));
    EXPECT_EQ(ratio, 2.5);

    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db().getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
    AcDbDictionary* arrange = nullptr;
    ASSERT_EQ(nod->getAt("DrawingArrange", arrange, AcDb::kForRead), Acad::eOk);
    nod->close();
    // Three writes leave two entries, one for the area and one for the ratio. No graph id was
    // given in this test, so the counter has no entry.
    EXPECT_EQ(arrange->numEntries(), 2);
    arrange->close();
}

TEST_F(GraphTags, MalformedPathsAreRefused) {
    // "DrawingArrange/graphId/" holds a record, not a dictionary: nothing can go below it.
    ASSERT_TRUE(WriteGraphIdCounter(4));
    // In turn: a step below a record, an empty name between two slashes, a path without its
    // closing slash, and an empty path.
    const char* const paths[] = {"DrawingArrange/graphId/x/", "DrawingArrange//x/", "DrawingArrange", ""};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        auto* record = new AcDbXrecord;
        EXPECT_FALSE(SetXrecordAtPath(path, record));
        // A refused record has not passed to the drawing, so it still belongs to the caller and
        // has to be deleted here.
        delete record;
        AcDbXrecord* opened = nullptr;
        EXPECT_FALSE(OpenXrecordAtPath(path, &opened));
    }
    AcDbXrecord* opened = nullptr;
    EXPECT_FALSE(OpenXrecordAtPath("DrawingArrange/", &opened));  // a dictionary, not a record
    EXPECT_FALSE(OpenXrecordAtPath("Nowhere/graphId/", &opened));
    int n = 0;
    ASSERT_TRUE(ReadGraphIdCounter(&n));
    // The refused paths began at the counter's own record, so this shows that none of them
    // replaced or emptied it.
    EXPECT_EQ(n, 4);
}

TEST_F(GraphTags, TagsAndValuesComeBackFromTheSavedDrawing) {
    AcDbObjectId ref = drawtest::InsertBoxView("V", 0, 0, 10, 10);
    WithWrite(ref, [](AcDbObject* o) {
        EXPECT_TRUE(SetGraphData(o, KindRebarDetail, 12, 3));
        EXPECT_TRUE(SetAlignData(o, 11, AlignPointY));
        EXPECT_TRUE(SetAlignPoint(o, AcGePoint3d(0, 0, 0)));
    });
    // The move comes before the save, so the file must hold the moved point (30, -20) and not the
    // origin that was set.
    drawtest::MoveBy(ref, 30, -20);
    ASSERT_TRUE(WriteGraphIdCounter(12));
    ASSERT_TRUE(WriteDrawingArea(400, 280));
    ASSERT_TRUE(WriteMaxRatio(1.8));
    // An object id is valid only for the database in memory, while a handle is kept in the file.
    // The handle is taken before reopening and turned into a new id afterwards.
    const AcDbHandle handle = ref.handle();
    SaveAndReopen(OutPath("sheet_tags_round_trip.dxf"));

    AcDbObjectId again;
    ASSERT_EQ(db().getAcDbObjectId(again, false, handle), Acad::eOk);
    Tags t = ReadTags(again);
    ASSERT_TRUE(t.hasGraph && t.hasAlign && t.hasPoint);
    EXPECT_EQ(t.kind, KindRebarDetail);
    EXPECT_EQ(t.graphId, 12);
    EXPECT_EQ(t.ordinal, 3);
    EXPECT_EQ(t.alignedTo, 11);
    EXPECT_EQ(t.code, AlignPointY);
    EXPECT_EQ(t.point, AcGePoint3d(30, -20, 0));
    int n = 0;
    double w = 0, h = 0, ratio = 0;
    ASSERT_TRUE(ReadGraphIdCounter(&n));
    ASSERT_TRUE(ReadDrawingArea(&w, &h));
    ASSERT_TRUE(ReadMaxRatio(&ratio));
    EXPECT_EQ(n, 12);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 280);
    EXPECT_EQ(ratio, 1.8);
}

// A view name with the kind each of the two drawing families must give it. Both rules are asked
// about every name, so names of one family are also tried on the other.
struct KindCase {
    const char* name;
    int rebar;
    int general;
};

// The order of the rules decides a name that fits several: PM_CM is a plan, as PM is tried before
// CM. In the general family the letter alone is not enough: Box_1_V_1 is an elevation, but Box_1_V
// falls to KindOther.
TEST(GraphKindRules, TheFirstMatchingRuleGivesTheKind) {
    const KindCase cases[] = {
        {"Pier_LM_1", KindElevation, KindOther},
        {"Pier_PM_1", KindPlan, KindOther},
        {"Pier_CM_1", KindSection, KindOther},
        {"Note_3", KindNotes, KindOther},
        {"STEEL_3_STYLEOBJECT", KindRebarDetail, KindOther},
        {"STEEL_TABLE", KindTable, KindOther},
        {"Table0", KindTable, KindOther},
        {"PM_CM", KindPlan, KindOther},
        {"STYLE_only", KindOther, KindOther},
        {"Box_1_V_1", KindOther, KindElevation},
        {"Box_1_H_1", KindOther, KindPlan},
        {"Box_1_S_1", KindOther, KindSection},
        {"Box_1_V", KindOther, KindOther},
        {"", KindOther, KindOther},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RebarGraphKind(c.name), c.rebar);
        EXPECT_EQ(GeneralGraphKind(c.name), c.general);
    }
}

}  // namespace
