// The scoped opener: an object opened in a scope is closed on every way out, so it can be opened for
// write again; a failed open keeps its status; slot() closes what it held before another open.
#include <gtest/gtest.h>
#include "draw/entity_creators.h"
#include "draw/opened_object.h"
#include "tests/common/app_test.h"
#include "platform/db/symbol_tables.h"

namespace {

class ScopedOpener : public AppTest {};

TEST_F(ScopedOpener, ClosesOnEveryWayOutAndReportsAFailedOpen) {
    AcDbObjectId id = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0);
    auto touch = [&](bool leaveEarly) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
        EXPECT_EQ(entity.status(), Acad::eOk);
        if (leaveEarly) return;
        entity->setColorIndex(3);
    };
    for (bool leaveEarly : {true, false}) {
        SCOPED_TRACE(leaveEarly ? "left early" : "to the end");
        touch(leaveEarly);
        OpenedObject<AcDbEntity> again(id, AcDb::kForWrite);
        EXPECT_TRUE(again) << "the first open was closed";
    }
    OpenedObject<AcDbEntity> reader(id, AcDb::kForRead);
    OpenedObject<AcDbEntity> writer(id, AcDb::kForWrite);
    EXPECT_FALSE(writer);
    EXPECT_NE(writer.status(), Acad::eOk) << "open for read elsewhere";
    reader.close();
    OpenedObject<AcDbBlockTableRecord> notABlock(id, AcDb::kForRead);
    EXPECT_EQ(notABlock.status(), Acad::eNotThatKindOfClass);
}

TEST_F(ScopedOpener, ASlotClosesWhatItHeldBeforeTheNextOpen) {
    OpenedObject<AcDbBlockTable> table;
    ASSERT_EQ(db().getBlockTable(table.slot(), AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(db().getBlockTable(table.slot(), AcDb::kForWrite), Acad::eOk) << "the first open was closed";
    table.close();
    AcDbBlockTable* plain = nullptr;
    ASSERT_EQ(db().getBlockTable(plain, AcDb::kForWrite), Acad::eOk);
    plain->close();
}

}  // namespace
