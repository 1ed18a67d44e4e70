// A minimal form of the project's drawing-state tables (one row of base point per named group),
// kept here until the route library provides them; the names live in namespace standin so the
// real ones can land beside them. Table and group names are quoted, never spliced into SQL raw.
#pragma once
#include "platform/dao/dao.h"
#include "platform/ge/point.h"

namespace standin {

// Writes the group's base point into the table, making the table and the row when missing. 1.
int SaveGroupBasePoint(CDaoDatabase* db, const char* group, AcGePoint3d basePoint, const char* table);
// 1 with (x, y, 0) of the group's row; 0 without a database, the table or the row.
int LoadGroupBasePoint(CDaoDatabase* db, const char* table, const char* group, AcGePoint3d* point);
// Deletes the rows whose group no longer exists in the working drawing; nothing when the table is missing.
void PurgeMissingGroupRows(CDaoDatabase* db, const char* table);
// 1 when the working drawing has a group of that name.
int GroupExists(const char* group);

}  // namespace standin
