// Views as block references for the sheet arrangement tests.
#include "sheet_views.h"
#include <gtest/gtest.h>
#include "draw/graph_tags.h"
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"

namespace drawtest {

namespace {

// Blocks made of a few polylines are added to the working database, each with one reference in
// model space, and are then measured, moved or tagged through the reference's id. Everything
// opened is closed before a function returns, so that a test or the code under test can open the
// same object again.
AcDbObjectId InsertBlock(const std::string& name, const std::vector<AcDbPolyline*>& shapes, AcGePoint3d at) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name.c_str());
    AcDbObjectId blockId;
    EXPECT_EQ(table->add(blockId, block), Acad::eOk);
    table->close();
    for (AcDbPolyline* p : shapes) {
        // Once appended, the polyline belongs to the database, so it is closed and not deleted.
        EXPECT_EQ(block->appendAcDbEntity(p), Acad::eOk);
        p->close();
    }
    block->close();
    AcDbBlockTableRecord* ms = nullptr;
    EXPECT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* ref = new AcDbBlockReference(at, blockId);
    AcDbObjectId id;
    EXPECT_EQ(ms->appendAcDbEntity(id, ref), Acad::eOk);
    ref->close();
    ms->close();
    return id;
}

AcDbPolyline* Polyline(std::initializer_list<AcGePoint2d> pts, bool closed) {
    auto* p = new AcDbPolyline;
    unsigned i = 0;
    for (const AcGePoint2d& pt : pts) p->addVertexAt(i++, pt);
    p->setClosed(closed);
    return p;
}

}  // namespace

AcDbObjectId InsertBoxView(const std::string& name, double x0, double y0, double x1, double y1, AcGePoint3d at) {
    return InsertBlock(name, {Polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true)}, at);
}

// With alongX each coordinate c becomes a line from (c, 0) to (c, 10), otherwise from (0, c) to
// (10, c).
AcDbObjectId InsertGripView(const std::string& name, std::initializer_list<double> coords, bool alongX) {
    std::vector<AcDbPolyline*> shapes;
    for (double c : coords)
        shapes.push_back(alongX ? Polyline({{c, 0}, {c, 10}}, false) : Polyline({{0, c}, {10, c}}, false));
    return InsertBlock(name, shapes, AcGePoint3d(0, 0, 0));
}

// An id that cannot be opened gives default extents without failing the test.
AcDbExtents ExtentsOf(AcDbObjectId id) {
    AcDbExtents e;
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) == Acad::eOk) {
        ent->geometricExtents(e);
        ent->close();
    }
    return e;
}

// This is the insertion point, which need not be a corner of the outline.
AcGePoint3d PositionOf(AcDbObjectId id) {
    AcDbBlockReference* ref = nullptr;
    AcGePoint3d p;
    if (acdbOpenObject(ref, id, AcDb::kForRead) == Acad::eOk) {
        p = ref->position();
        ref->close();
    }
    return p;
}

void MoveBy(AcDbObjectId id, double dx, double dy) {
    AcDbEntity* ent = nullptr;
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
    ent->close();
}

void Tag(AcDbObjectId id, int kind, int graphId, int ordinal, int alignedTo, int code) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_TRUE(SetGraphData(obj, kind, graphId, ordinal));
    // With code 0 the alignment data is not touched, so tagging again this way does not clear an
    // earlier alignment.
    if (code != 0) {
        EXPECT_TRUE(SetAlignData(obj, alignedTo, code));
    }
    obj->close();
}

}  // namespace drawtest
