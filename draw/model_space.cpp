// Appending new entities to model space of the working database or of the locked current document.
#include "draw/model_space.h"
#include "draw/document_lock.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/ed/print.h"

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

void AppendToModelSpace(AcDbObjectId& outId, AcDbEntity* entity) {
    outId = AcDbObjectId::kNull;
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (db && db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt("*Model_Space", space, AcDb::kForWrite);
        table->close();
    }
    if (space && space->appendAcDbEntity(outId, entity) == Acad::eOk) {
        entity->close();
    } else {
        outId = AcDbObjectId::kNull;
        // An entity that never reached a drawing is still the caller's new object: free it here,
        // since the callers hand it over and forget it.
        if (entity && !entity->isDatabaseResident()) delete entity;
    }
    if (space) space->close();
}

void AppendToModelSpaceNoId(AcDbEntity* entity) {
    AcDbObjectId id;
    AppendToModelSpace(id, entity);
}

bool AppendToModelSpaceLocked(AcDbEntity* entity, AcDbObjectId* outId) {
    AcDbObjectId dummy;
    AcDbObjectId& id = outId ? *outId : dummy;
    id = AcDbObjectId::kNull;
    DocumentLock lock("锁定当前文档失败...");
    if (!lock.locked()) return false;
    AcDbDatabase* db = lock.database();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert("获取块表失败...");
        return false;
    }
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = table->getAt("*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) {
        acedAlert("获取块表记录失败...");
        return false;
    }
    es = space->appendAcDbEntity(id, entity);
    space->close();
    if (es != Acad::eOk) {
        id = AcDbObjectId::kNull;
        acedAlert("添加实体失败...");
        return false;
    }
    return true;
}
