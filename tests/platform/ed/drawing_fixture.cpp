// The editor tests' drawing.
#include "drawing_fixture.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/answer.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/editor_input.h"
#include "platform/input/stream.h"

namespace {

// Takes an entity made with new, appends it to model space and hands back its id with everything
// closed, so that tests can open it in the mode they need.
AcDbObjectId add(AcDbDatabase& db, AcDbEntity* e, const char* layer = nullptr) {
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, e), Acad::eOk);
    // Set after the append, when the entity belongs to the drawing whose layers are meant. Without
    // a name the step is skipped.
    if (layer) {
        EXPECT_EQ(e->setLayer(layer), Acad::eOk);
    }
    e->close();
    ms->close();
    return id;
}

// An ASSERT here returns from this helper only; SetUp goes on, and a missing layer shows again
// when a text is put on it.
void addLayer(AcDbDatabase& db, const char* name) {
    AcDbLayerTable* t = nullptr;
    ASSERT_EQ(db.getLayerTable(t, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name);
    ASSERT_EQ(t->add(rec), Acad::eOk);
    rec->close();
    t->close();
}

// Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
// function that returns an id.
AcDbObjectId addStyle(AcDbDatabase& db, const char* name) {
    AcDbTextStyleTable* t = nullptr;
    EXPECT_EQ(db.getTextStyleTable(t, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbTextStyleTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(t->add(id, rec), Acad::eOk);
    rec->close();
    t->close();
    return id;
}

}  // namespace

void EditorDrawingTest::SetUp() {
    // The sink holds this fixture's address, so TearDown has to take it away before the fixture
    // dies.
    input::setTranscriptSink([this](std::string_view s) { transcript += s; });
    // The ended-input mark and the flags of a pending acedInitGet live outside the fixture; left
    // from an earlier test they would change the first request of this one.
    ed::resetInputEnded();
    ed::takeInitGet();
    db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    ed::setDocument(db.get(), "");
    // The layers and the style come before the entities, since the texts refer to them by name and
    // by id.
    addLayer(*db, "T1");
    addLayer(*db, "T2");
    AcDbObjectId s2 = addStyle(*db, "S2");
    line = add(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    circle = add(*db, new AcDbCircle(AcGePoint3d(20, 0, 0), AcGeVector3d(0, 0, 1), 2));
    auto* pl = new AcDbPolyline;
    // No bulges and no closing, so three vertices give two straight pieces.
    pl->addVertexAt(0, AcGePoint2d(0, 10));
    pl->addVertexAt(1, AcGePoint2d(10, 10));
    pl->addVertexAt(2, AcGePoint2d(10, 20));
    poly = add(*db, pl);
    textAB = add(*db, new AcDbText(AcGePoint3d(30, 0, 0), "AB", AcDbObjectId(), 2, 0), "T1");
    textCD = add(*db, new AcDbText(AcGePoint3d(30, 10, 0), "CD", s2, 2, 0), "T2");
    dim = add(*db, new AcDbRotatedDimension(0, AcGePoint3d(0, -5, 0), AcGePoint3d(10, -5, 0), AcGePoint3d(5, -8, 0)));
    crossA = add(*db, new AcDbLine(AcGePoint3d(40, -5, 0), AcGePoint3d(40, 5, 0)));
    crossB = add(*db, new AcDbLine(AcGePoint3d(35, 0, 0), AcGePoint3d(45, 0, 0)));
}

// The document and the working database are unset before the database is freed; in the other order
// both would point at a deleted object for a while.
void EditorDrawingTest::TearDown() {
    input::Stream::instance().close();
    input::setTranscriptSink(nullptr);
    ed::setDocument(nullptr, "");
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
}

void EditorDrawingTest::answers(const std::string& utf8) { input::Stream::instance().setText(utf8, "t.scr"); }

// Returns null, with a failure recorded, when the id does not open as an entity.
AcDbEntity* EditorDrawingTest::open(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    return e;
}

AcDbObjectId EditorDrawingTest::addBlock(const char* name, AcDbEntity* content) {
    AcDbBlockTable* t = nullptr;
    EXPECT_EQ(db->getBlockTable(t, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbBlockTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    // The record must be in the block table before it can take the entity. It stays open after the
    // add, which the append below needs, while the table can be closed at once.
    EXPECT_EQ(t->add(id, rec), Acad::eOk);
    t->close();
    EXPECT_EQ(rec->appendAcDbEntity(content), Acad::eOk);
    content->close();
    rec->close();
    return id;
}
