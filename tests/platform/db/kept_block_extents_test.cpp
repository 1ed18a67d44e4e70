// Block extents kept while views are arranged: the same extents to the bit as measured afresh, for
// references moved, scaled, mirrored or turned; a changed block measured again.
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/ent_list.h"
#include "platform/db/kept_block_extents.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"

namespace {

// A block named as given holding two lines and a circle at coordinates that round; its entities'
// ids in order.
AcDbObjectId MakeBlock(AcDbDatabase& db, const char* name, std::vector<AcDbObjectId>* entities) {
    AcDbBlockTable* table = nullptr;
    db.getBlockTable(table, AcDb::kForWrite);
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    block->setOrigin(AcGePoint3d(0.1, 0.7, 0));
    AcDbObjectId id;
    table->add(id, block);
    table->close();
    for (AcDbEntity* e : {static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(0.3, 1.0 / 3, 0), AcGePoint3d(7.1, 2.9, 0))),
                          static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(-1.7, 0.2, 0), AcGePoint3d(2.2, -4.6, 0))),
                          static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(3.3, 1.1, 0), AcGeVector3d::kZAxis, 0.7))}) {
        AcDbObjectId eid;
        block->appendAcDbEntity(eid, e);
        e->close();
        entities->push_back(eid);
    }
    block->close();
    return id;
}

AcDbExtents ExtentsOf(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    AcDbExtents ext;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->getGeomExtents(ext), Acad::eOk);
    e->close();
    return ext;
}

void Transform(AcDbObjectId id, const AcGeMatrix3d& m) {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    e->transformBy(m);
    e->close();
}

void ExpectSameBits(const AcDbExtents& a, const AcDbExtents& b) {
    for (auto [p, q] : {std::pair{a.minPoint(), b.minPoint()}, std::pair{a.maxPoint(), b.maxPoint()}}) {
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
        EXPECT_EQ(p.z, q.z);
    }
}

TEST(KeptBlockExtents, ReferencesMeasureToTheBitAsWithoutTheScope) {
    struct Case {
        const char* name;
        AcGeScale3d scale;
        double rotation;
    } cases[] = {{"moved", AcGeScale3d(1, 1, 1), 0},
                 {"scaled", AcGeScale3d(0.37, 0.37, 0.37), 0},
                 {"mirrored", AcGeScale3d(-1.3, 1.3, 1.3), 0},
                 {"turned", AcGeScale3d(1, 1, 1), 0.3}};
    dbtest::WorkingDb w;
    std::vector<AcDbObjectId> entities;
    const AcDbObjectId block = MakeBlock(*w, "View", &entities);
    // A block holding a reference of the first: measured through it.
    std::vector<AcDbObjectId> outerEntities;
    const AcDbObjectId outer = MakeBlock(*w, "Sheet", &outerEntities);
    {
        AcDbBlockTableRecord* b = nullptr;
        ASSERT_EQ(acdbOpenObject(b, outer, AcDb::kForWrite), Acad::eOk);
        auto* nested = new AcDbBlockReference(AcGePoint3d(40.3, -2.1, 0), block);
        b->appendAcDbEntity(nested);
        nested->close();
        b->close();
    }
    for (const Case& c : cases) {
        for (const AcDbObjectId inserted : {block, outer}) {
            SCOPED_TRACE(std::string(c.name) + (inserted == block ? "" : ", nested"));
            auto* r = new AcDbBlockReference(AcGePoint3d(123.456, -78.9, 0), inserted);
            r->setScaleFactors(c.scale);
            r->setRotation(c.rotation);
            const AcDbObjectId ref = dbtest::append(*w, r);
            const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(1001.37, 3.3, 0));
            const AcDbExtents fresh = ExtentsOf(ref);
            Transform(ref, move);
            const AcDbExtents freshMoved = ExtentsOf(ref);
            Transform(ref, AcGeMatrix3d::translation(AcGeVector3d(-1001.37, -3.3, 0)));
            const AcDbExtents freshBack = ExtentsOf(ref);

            db::KeptBlockExtentsScope scope;
            ExpectSameBits(freshBack, ExtentsOf(ref));
            Transform(ref, move);
            ExpectSameBits(freshMoved, ExtentsOf(ref));
            EXPECT_NE(fresh.minPoint().x, freshMoved.minPoint().x);
        }
    }
}

TEST(KeptBlockExtents, AChangedBlockIsMeasuredAgain) {
    struct Case {
        const char* name;
        std::function<void(AcDbObjectId block, const std::vector<AcDbObjectId>& entities)> change;
        double maxX;  // of the reference at the origin of the world, the block's origin at (0.1, 0.7)
    } cases[] = {
        {"an entity moved",
         [](AcDbObjectId, const std::vector<AcDbObjectId>& e) {
             Transform(e[0], AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)));
         },
         17.0},
        {"an entity erased",
         [](AcDbObjectId, const std::vector<AcDbObjectId>& e) {
             AcDbEntity* x = nullptr;
             ASSERT_EQ(acdbOpenObject(x, e[0], AcDb::kForWrite), Acad::eOk);
             x->erase();
             x->close();
         },
         3.9},
        {"an entity appended",
         [](AcDbObjectId block, const std::vector<AcDbObjectId>&) {
             AcDbBlockTableRecord* b = nullptr;
             ASSERT_EQ(acdbOpenObject(b, block, AcDb::kForWrite), Acad::eOk);
             auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(20.1, 0, 0));
             b->appendAcDbEntity(line);
             line->close();
             b->close();
         },
         20.0},
        {"an entity changed by its data list",
         [](AcDbObjectId, const std::vector<AcDbObjectId>& e) {
             resbuf* list = db::entGetList(e[2]);
             for (resbuf* r = list; r; r = r->rbnext)
                 if (r->restype == 40) r->resval.rreal = 5;
             ASSERT_EQ(db::entModList(list), Acad::eOk);
             acutRelRb(list);
         },
         8.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::WorkingDb w;
        std::vector<AcDbObjectId> entities;
        const AcDbObjectId block = MakeBlock(*w, "View", &entities);
        const AcDbObjectId ref = dbtest::append(*w, new AcDbBlockReference(AcGePoint3d(0, 0, 0), block));
        db::KeptBlockExtentsScope scope;
        EXPECT_NEAR(ExtentsOf(ref).maxPoint().x, 7.0, 1e-9);
        c.change(block, entities);
        EXPECT_NEAR(ExtentsOf(ref).maxPoint().x, c.maxX, 1e-9);
    }
}

}  // namespace
