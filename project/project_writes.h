// Writes to the project in the form the commands have always written them: recordset edits (Edit or AddNew,
// SetFieldValue, Update, Delete) and table definitions, inside a savepoint where a rebuilt table must
// come out whole or not at all. The project file's refusals are caught here and come back as a
// RowRead (Failed, with the engine's words), so that no writer repeats the catch. Writers that first
// find their row by its declared columns use EditEachRow (project_rows.h).
#pragma once
#include <functional>
#include "project/project_rows.h"

// Opens the query's rows of the table to write and hands the recordset, at its first row (or at the
// end of an empty result), to `write`, which walks, edits, adds and deletes as the writer needs.
RowRead WriteRows(CDaoDatabase* db, const char* table, const RowQuery& query,
                  const std::function<void(CDaoRecordset&)>& write);

// What a writer says when the project refused its write: the file's own trouble (read-only, or gone
// since it was opened) where it has one, else `otherwise` (the writer's word for a missing table).
CString RefusedWriteMessage(CDaoDatabase* db, const char* otherwise);

// Steps on the project's tables themselves: a table made (CDaoTableDef) or dropped, a statement run.
RowRead ChangeTables(CDaoDatabase* db, const std::function<void(CDaoDatabase&)>& steps);

// A savepoint of the project: what is written while it stands is kept by Release and undone when
// the scope ends without it.
class ProjectSavepoint {
public:
    ProjectSavepoint(CDaoDatabase* db, const char* name);
    ~ProjectSavepoint();
    ProjectSavepoint(const ProjectSavepoint&) = delete;
    ProjectSavepoint& operator=(const ProjectSavepoint&) = delete;
    // False when the project refused to begin it (nothing may be written then).
    bool begun() const { return begun_; }
    void Release();

private:
    CDaoDatabase* db_;
    CString name_;
    bool begun_ = false;
};

// A command's run of writes kept as one transaction of the project: a drawing that writes a row for
// every view or member it draws (a base point each, a pier's column height) commits them once when
// the scope ends, not row by row (each commit waits for the disk). Every write stays a step of its
// own: one the project refuses is reported as before and the others are kept. A scope inside
// another adds to the outer one.
//
// A drawing run that writes only once it draws (the layout's commands) keeps its batch only where the
// command ends unrefused: `KeptUnlessRefused`, whose writes a refusal noted inside the outermost such
// scope undoes as that scope ends (a command run inside another, LM in the automatic run, leaves its
// rows to the run, which reads them as it goes on).
class ProjectWriteBatch {
public:
    enum Keep { Always, KeptUnlessRefused };
    explicit ProjectWriteBatch(CDaoDatabase* db, Keep keep = Always);
    ~ProjectWriteBatch();
    ProjectWriteBatch(const ProjectWriteBatch&) = delete;
    ProjectWriteBatch& operator=(const ProjectWriteBatch&) = delete;

private:
    CDaoDatabase* db_;
    bool begun_ = false;
    Keep keep_;
    long refusals_;  // g_RefusalsNoted when the scope began
};
// How many write batches stand, the outermost first (a member of the project's state object).
extern int& g_WriteBatchDepth;
