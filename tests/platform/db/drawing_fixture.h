// Small helpers for the database tests: a fresh working database and appending to model space.
#pragma once
#include <memory>
#include "platform/db/database.h"
#include "platform/db/entity.h"

namespace dbtest {

// A new database made the working one for the test's lifetime.
struct WorkingDb {
    std::unique_ptr<AcDbDatabase> db;
    WorkingDb();
    ~WorkingDb();
    AcDbDatabase* operator->() const { return db.get(); }
    AcDbDatabase& operator*() const { return *db; }
};

// Appends to model space and closes; returns the id.
AcDbObjectId append(AcDbDatabase& db, AcDbEntity* e);
// Every entity kind and object kind the layer writes, in one small drawing.
void buildEverything(AcDbDatabase& db);

}  // namespace dbtest
