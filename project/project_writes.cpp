// The writers' side of the project rows: one place that catches what the project file refuses.
#include "project/project_writes.h"

#include "platform/dao/quote.h"
#include "platform/text/encoding.h"
#include "project/refusals.h"

namespace {

RowRead Refused(const char* table, CDaoException* e) {
    RowRead read;
    read.status = RowStatus::Failed;
    read.message = rows::RefusedMessage(table, e);
    e->Delete();
    return read;
}

RowRead NoProject() {
    RowRead read;
    read.status = RowStatus::Failed;
    read.message = "没有打开的项目数据库。";
    return read;
}

// Runs one statement of the savepoint; false when the project refused it.
bool Statement(CDaoDatabase* db, const CString& sql) {
    return static_cast<bool>(ChangeTables(db, [&](CDaoDatabase& d) { d.execUtf8(text::toUtf8(static_cast<LPCTSTR>(sql))); }));
}

// A statement that begins or ends a batch: it changes no row, so kept rows stay kept.
bool TransactionStatement(CDaoDatabase* db, const char* sql) {
    return static_cast<bool>(ChangeTables(db, [&](CDaoDatabase& d) { d.execTransactionUtf8(sql); }));
}

}  // namespace

RowRead WriteRows(CDaoDatabase* db, const char* table, const RowQuery& query,
                  const std::function<void(CDaoRecordset&)>& write) {
    if (!db || !db->IsOpen()) return NoProject();
    RowRead read;
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, query.Sql(table));
        write(rs);
    } catch (CDaoException* e) {
        read = Refused(table, e);
    }
    if (rs.IsOpen()) rs.Close();
    return read;
}

CString RefusedWriteMessage(CDaoDatabase* db, const char* otherwise) {
    const CString problem = db ? db->fileProblem() : CString();
    return problem.IsEmpty() ? CString(otherwise) : problem + "，绘图信息未写入项目。";
}

RowRead ChangeTables(CDaoDatabase* db, const std::function<void(CDaoDatabase&)>& steps) {
    if (!db || !db->IsOpen()) return NoProject();
    try {
        steps(*db);
    } catch (CDaoException* e) {
        return Refused("项目数据库", e);
    }
    return {};
}

ProjectSavepoint::ProjectSavepoint(CDaoDatabase* db, const char* name) : db_(db), name_(name) {
    begun_ = Statement(db_, "SAVEPOINT " + name_);
}

ProjectSavepoint::~ProjectSavepoint() {
    if (!begun_) return;
    // A write refused for another program's lock ends the command running (said and noted where it
    // was met): a destructor lets it end as it is.
    try {
        Statement(db_, "ROLLBACK TO " + name_);
        Statement(db_, "RELEASE " + name_);
    } catch (...) {
    }
}

void ProjectSavepoint::Release() {
    if (begun_) Statement(db_, "RELEASE " + name_);
    begun_ = false;
}

ProjectWriteBatch::ProjectWriteBatch(CDaoDatabase* db, Keep keep) : db_(db), keep_(keep), refusals_(g_RefusalsNoted) {
    if (db_ && db_->IsOpen()) begun_ = TransactionStatement(db_, "SAVEPOINT write_batch");
    if (begun_) ++g_WriteBatchDepth;
}

ProjectWriteBatch::~ProjectWriteBatch() {
    // The project may have been closed inside the scope (its writes went with the connection). A
    // commit refused for another program's lock is said and noted where it is met, and refuses the
    // command: a destructor lets it end as it is.
    try {
        if (!begun_) return;
        const bool outermost = --g_WriteBatchDepth == 0;
        if (!db_->IsOpen()) return;
        if (keep_ == KeptUnlessRefused && outermost && g_RefusalsNoted != refusals_)
            TransactionStatement(db_, "ROLLBACK TO write_batch");
        TransactionStatement(db_, "RELEASE write_batch");
    } catch (...) {
    }
}
