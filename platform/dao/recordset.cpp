// CDaoRecordset over SQLite: the query runs once at Open and its rows are held as cells; edits are
// written with statements on the row's rowid and the row is read back, so the cells always show
// what the file holds.
#include "platform/dao/recordset.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/quote.h"
#include "platform/dao/sql_translate.h"
#include "platform/dao/tabledef.h"
#include "platform/text/encoding.h"
#include <sqlite3.h>
#include <algorithm>
#include <cstring>

namespace {

CString gbk(const char* utf8) { return CString(text::fromUtf8(utf8 ? utf8 : "").c_str()); }

// A field name as it is looked up: the program compares names without case, and case lives only
// in single-byte characters (the second byte of a Chinese character is never folded).
std::string nameKey(std::string_view name) {
    std::string key(name);
    for (std::size_t i = 0; i < key.size(); i += mbcs::charLength(key, i))
        if (key[i] >= 'A' && key[i] <= 'Z') key[i] = static_cast<char>(key[i] - 'A' + 'a');
    return key;
}

bool sameName(const std::string& key, std::string_view wanted) {
    if (key.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size();) {
        const int length = mbcs::charLength(wanted, i);
        char c = wanted[i];
        if (length == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != key[i] || (length == 2 && wanted[i + 1] != key[i + 1])) return false;
        i += length;
    }
    return true;
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

// Prepares SQLite SQL with its bound texts; a failure is raised as the engine would report it. The
// file locked past the wait refuses a read, or the write to `writtenTable` (UTF-8) the statement is for.
void prepare(CDaoDatabase& database, const std::string& sql, const std::vector<std::string>& params, Statement& out,
             const std::string* writtenTable = nullptr) {
    sqlite3* db = database.handle();
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &out.st, nullptr) != SQLITE_OK) {
        if (dao::busy(db) && writtenTable) {
            database.noteWrite(*writtenTable);
            dao::refuseLockedWrite(dao::lockedText(database.GetName(), db));
        }
        if (dao::busy(db)) dao::refuseLockedRead(dao::lockedText(database.GetName(), db));
        CString why = dao::lastError(db);
        if (why.Find("no such table") == 0) {
            CString table = why.Mid(why.Find(':') + 2);
            dao::throwError(dao::kTableNotFound, "The database engine cannot find the input table or query '" + table + "'.");
        }
        if (why.Find("no such column") == 0) dao::throwError(3061, "Too few parameters: " + why + ".");
        dao::throwError(dao::kSyntaxError, "Syntax error in query: " + why + ".");
    }
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(out.st, static_cast<int>(i + 1), params[i].data(), static_cast<int>(params[i].size()), SQLITE_STATIC);
}

void bindCell(sqlite3_stmt* st, int index, const dao::Cell& c) {
    switch (c.kind) {
    case dao::Cell::Null: sqlite3_bind_null(st, index); break;
    case dao::Cell::Integer: sqlite3_bind_int64(st, index, c.i); break;
    case dao::Cell::Real: sqlite3_bind_double(st, index, c.d); break;
    case dao::Cell::Text: {
        std::string utf8 = text::toUtf8(c.s);
        sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Runs a write to the table; the database counts it first, so that even a refused write makes
// kept rows stale.
void write(CDaoDatabase& database, const std::string& table, sqlite3_stmt* st) {
    database.noteWrite(table);
    // A file deleted since Open would take the write and lose it with the connection.
    if (database.fileGone()) database.refuseWrite("未写入");
    if (sqlite3_step(st) != SQLITE_DONE) {
        sqlite3* db = database.handle();
        if (dao::busy(db)) dao::refuseLockedWrite(dao::lockedText(database.GetName(), db));
        database.refuseWrite(dao::lastError(db));
    }
}

}  // namespace

CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pDatabase(database) {}

thread_local CDaoRecordset::Storage CDaoRecordset::t_spare;

CDaoRecordset::~CDaoRecordset() { Close(); }

// The largest storage seen is kept for the next recordset, up to a bound, and emptied (its capacity
// stays); a recordset that is open at the same time as another simply starts with none.
void CDaoRecordset::Close() {
    constexpr std::size_t kKeptBytes = std::size_t{16} << 20;
    auto giveBack = [](auto& mine, auto& spare) {
        if (mine.capacity() > spare.capacity() && mine.capacity() * sizeof(mine[0]) <= kKeptBytes) std::swap(mine, spare);
        spare.clear();
        std::remove_reference_t<decltype(mine)>().swap(mine);
    };
    giveBack(m_cells, t_spare.cells);
    giveBack(m_pool, t_spare.pool);
    giveBack(m_rowids, t_spare.rowids);
    m_open = false;
    m_columns.clear();
    m_rows = m_pos = m_visited = 0;
    m_bof = m_eof = true;
    m_currentDeleted = false;
    m_mode = EditMode::None;
}

void CDaoRecordset::Open(CDaoTableDef* tableDef, int openType, int options) {
    if (!tableDef || !tableDef->IsOpen()) dao::throwError(dao::kInvalidOperation, "The table definition is not open.");
    m_pDatabase = tableDef->m_pDatabase;
    Open(openType, "Select * From " + dao::quoteName(tableDef->GetName()), options);
}

void CDaoRecordset::Open(int openType, LPCTSTR sql, int) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) dao::throwError(dao::kInvalidOperation, "The database is not open.");
    Close();
    CString accessSql(sql ? sql : "");
    accessSql.TrimLeft();
    // A bare name opens the whole table.
    if (accessSql.Left(6).CompareNoCase("SELECT") != 0) accessSql = "Select * From " + dao::quoteName(accessSql);
    dao::TranslatedSql t = dao::translateSql(accessSql);
    std::swap(m_cells, t_spare.cells);
    std::swap(m_pool, t_spare.pool);
    std::swap(m_rowids, t_spare.rowids);
    // A statement kept from an earlier read of the same text serves again. Where the engine had to
    // prepare it anew on the way (another program changed a table's shape: the columns read before
    // the first row may be the old ones) or the read failed, the read is made again with a statement
    // of its own, as if none had been kept, and says what that one says.
    bool withRowid = false;
    if (!readRows(t, true, withRowid)) readRows(t, false, withRowid);

    m_table = withRowid ? t.singleTable : std::string();
    m_sql = accessSql;
    m_openType = openType == AFX_DAO_USE_DEFAULT_TYPE ? dbOpenDynaset : openType;
    m_open = true;
    m_pos = 0;
    m_bof = m_eof = m_rows == 0;
    m_visited = m_rows > 0 ? 1 : 0;
}

// Runs the query into the rows, with a kept statement (`kept`) or one of its own: false, with
// nothing said, where a kept statement was not there, was prepared anew by the engine or failed.
bool CDaoRecordset::readRows(const dao::TranslatedSql& t, bool kept, bool& withRowid) {
    sqlite3* db = m_pDatabase->handle();

    // Rows of a single table carry their rowid, so that they can be edited and deleted.
    m_columns.clear();
    m_cells.clear();
    m_pool.clear();
    m_rowids.clear();
    m_rows = 0;
    Statement st;
    withRowid = !t.singleTable.empty() && t.afterSelect > 0 && t.sql.compare(t.afterSelect, 9, " DISTINCT") != 0;
    kept = kept && withRowid;  // only the reads of one table's rows keep their statements
    std::string sqlWithRowid;
    if (withRowid) {
        sqlWithRowid = t.sql.substr(0, t.afterSelect) + " " + dao::identifier(gbk(t.singleTable.c_str())) + ".rowid," +
                       t.sql.substr(t.afterSelect);
        if (kept) st.st = m_pDatabase->takeStatement(sqlWithRowid);
        if (kept && !st.st) kept = false;  // none kept: this read's own statement, kept after it
        if (!st.st && sqlite3_prepare_v2(db, sqlWithRowid.c_str(), -1, &st.st, nullptr) != SQLITE_OK) {
            if (dao::busy(db)) dao::refuseLockedRead(dao::lockedText(m_pDatabase->GetName(), db));
            sqlite3_finalize(st.st);
            st.st = nullptr;
            withRowid = false;
        } else {
            for (std::size_t i = 0; i < t.params.size(); ++i)
                sqlite3_bind_text(st.st, static_cast<int>(i + 1), t.params[i].data(), static_cast<int>(t.params[i].size()), SQLITE_STATIC);
        }
    }
    if (!withRowid) prepare(*m_pDatabase, t.sql, t.params, st);
    const int reprepared = sqlite3_stmt_status(st.st, SQLITE_STMTSTATUS_REPREPARE, 0);

    const int first = withRowid ? 1 : 0;
    const int ncols = sqlite3_column_count(st.st) - first;
    m_columns.resize(ncols);
    for (int c = 0; c < ncols; ++c) {
        Column& col = m_columns[c];
        col.name = gbk(sqlite3_column_name(st.st, c + first));
        const char* decl = sqlite3_column_decltype(st.st, c + first);
        col.type = dao::fieldTypeFromDecl(decl ? decl : "");
        const char* origin = sqlite3_column_origin_name(st.st, c + first);
        col.originUtf8 = origin ? origin : "";
        col.sourceTable = gbk(sqlite3_column_table_name(st.st, c + first));
        if (!decl) col.type = {dbDouble, 8, VT_R8};  // an expression: typed below from its first value
        col.key = nameKey(col.name.str());
    }
    m_namesDistinct = true;
    for (int a = 0; a < ncols; ++a)
        for (int b = a + 1; b < ncols; ++b) m_namesDistinct = m_namesDistinct && m_columns[a].key != m_columns[b].key;
    m_lastField = 0;

    int rc;
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
        if (withRowid) m_rowids.push_back(sqlite3_column_int64(st.st, 0));
        for (int c = 0; c < ncols; ++c) readCell(st.st, c + first, m_cells.emplace_back());
        ++m_rows;
    }
    // The file locked past the wait is said at once, not waited for again.
    if (kept && ((rc != SQLITE_DONE && !dao::busy(db)) ||
                 sqlite3_stmt_status(st.st, SQLITE_STMTSTATUS_REPREPARE, 0) != reprepared))
        return false;
    if (rc != SQLITE_DONE && dao::busy(db)) dao::refuseLockedRead(dao::lockedText(m_pDatabase->GetName(), db));
    if (rc != SQLITE_DONE) dao::throwError(dao::kEngineError, dao::lastError(db));
    for (int c = 0; c < ncols; ++c) {
        if (!m_columns[c].originUtf8.empty() || m_rows == 0) continue;
        dao::CellView v = cell(0, c);
        if (v.kind == dao::Cell::Integer) m_columns[c].type = {dbLong, 4, VT_I4};
        if (v.kind == dao::Cell::Text) m_columns[c].type = {dbText, 255, VT_BSTR};
    }
    if (withRowid) {
        m_pDatabase->keepStatement(sqlWithRowid, st.st);
        st.st = nullptr;
    }
    return true;
}

// Each text is converted on its own into the pool, so a bad byte in one field is marked there and
// never reaches the next field.
void CDaoRecordset::readCell(sqlite3_stmt* st, int column, Slot& slot) {
    // The column's value object is read in place: a connection serves one thread, so the value
    // calls need none of the locking that each column call takes.
    sqlite3_value* value = sqlite3_column_value(st, column);
    slot = Slot{};
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        slot.kind = dao::Cell::Integer;
        slot.i = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        slot.kind = dao::Cell::Real;
        slot.d = sqlite3_value_double(value);
        break;
    case SQLITE_NULL: break;
    default: {
        const char* s = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int n = sqlite3_value_bytes(value);
        slot.kind = dao::Cell::Text;
        slot.offset = m_pool.size();
        text::appendFromUtf8(std::string_view(s ? s : "", s ? static_cast<std::size_t>(n) : 0), m_pool);
        // A NUL inside a text would cut it short for the readers of bstrVal; program text never holds one.
        std::replace(m_pool.begin() + static_cast<std::ptrdiff_t>(slot.offset), m_pool.end(), '\0', ' ');
        slot.length = static_cast<std::uint32_t>(m_pool.size() - slot.offset);
    }
    }
}

dao::CellView CDaoRecordset::cell(long row, int col) const {
    const Slot& slot = m_cells[static_cast<std::size_t>(row) * m_columns.size() + col];
    dao::CellView v;
    v.kind = slot.kind;
    if (slot.kind == dao::Cell::Integer) v.i = slot.i;
    if (slot.kind == dao::Cell::Real) v.d = slot.d;
    if (slot.kind == dao::Cell::Text) v.s = std::string_view(m_pool.data() + slot.offset, slot.length);
    return v;
}

dao::Cell CDaoRecordset::cellCopy(long row, int col) const {
    dao::CellView v = cell(row, col);
    dao::Cell c;
    c.kind = v.kind;
    if (v.kind == dao::Cell::Integer) c.i = v.i;
    if (v.kind == dao::Cell::Real) c.d = v.d;
    c.s = v.s;
    return c;
}

void CDaoRecordset::requireOpen() const {
    if (!m_open) dao::throwError(dao::kInvalidOperation, "The recordset is not open.");
}

void CDaoRecordset::requireCurrent() const {
    requireOpen();
    if (m_bof || m_eof || m_currentDeleted) dao::throwError(dao::kNoCurrentRecord, "No current record.");
}

BOOL CDaoRecordset::IsBOF() const {
    requireOpen();
    return m_bof;
}
BOOL CDaoRecordset::IsEOF() const {
    requireOpen();
    return m_eof;
}

// Moving to the first or last record of an empty recordset leaves it at BOF and EOF, so that the
// usual MoveFirst / IsEOF walk needs no special case.
void CDaoRecordset::MoveFirst() {
    requireOpen();
    m_mode = EditMode::None;
    m_currentDeleted = false;
    m_pos = 0;
    m_bof = m_eof = m_rows == 0;
}

void CDaoRecordset::MoveLast() {
    requireOpen();
    m_mode = EditMode::None;
    m_currentDeleted = false;
    m_pos = m_rows > 0 ? m_rows - 1 : 0;
    m_bof = m_eof = m_rows == 0;
    m_visited = m_rows;
}

void CDaoRecordset::MoveNext() {
    requireOpen();
    if (m_eof) dao::throwError(dao::kNoCurrentRecord, "No current record.");
    m_mode = EditMode::None;
    // After a Delete the deleted row's place is already taken by the next one.
    if (m_currentDeleted)
        m_currentDeleted = false;
    else
        ++m_pos;
    m_bof = false;
    if (m_pos >= m_rows) {
        m_pos = m_rows;
        m_eof = true;
    } else {
        m_visited = std::max(m_visited, m_pos + 1);
    }
}

void CDaoRecordset::MovePrev() {
    requireOpen();
    if (m_bof) dao::throwError(dao::kNoCurrentRecord, "No current record.");
    m_mode = EditMode::None;
    m_currentDeleted = false;
    --m_pos;
    m_eof = false;
    if (m_pos < 0) {
        m_pos = -1;
        m_bof = true;
    }
}

long CDaoRecordset::GetRecordCount() const {
    requireOpen();
    return m_openType == dbOpenTable ? m_rows : m_visited;
}

short CDaoRecordset::GetFieldCount() const {
    requireOpen();
    return static_cast<short>(m_columns.size());
}

int CDaoRecordset::fieldIndex(LPCTSTR name) const {
    requireOpen();
    const std::string_view wanted(name ? name : "");
    // Readers ask for the fields of each row in the same order, so the search starts after the
    // field found last; with two names alike but for case, the first in column order wins.
    const std::size_t n = m_columns.size();
    const std::size_t start = m_namesDistinct ? m_lastField + 1 : 0;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = start + k < n ? start + k : start + k - n;
        if (m_columns[i].name.str() == wanted || sameName(m_columns[i].key, wanted)) {
            m_lastField = i;
            return static_cast<int>(i);
        }
    }
    dao::throwError(dao::kItemNotFound, "Item not found in this collection: '" + CString(wanted) + "'.");
}

void CDaoRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, DWORD) const {
    requireOpen();
    if (index < 0 || index >= static_cast<int>(m_columns.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    const Column& c = m_columns[index];
    info = CDaoFieldInfo{};
    info.m_strName = c.name;
    info.m_nType = c.type.daoType;
    info.m_lSize = dao::storageSize(c.type.daoType, c.type.size);
    info.m_nOrdinalPosition = static_cast<short>(index);
    info.m_strSourceTable = c.sourceTable;
    info.m_strSourceField = gbk(c.originUtf8.c_str());
}

void CDaoRecordset::GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options) const {
    GetFieldInfo(fieldIndex(name), info, options);
}

COleVariant CDaoRecordset::GetFieldValue(LPCTSTR name) const { return GetFieldValue(fieldIndex(name)); }

COleVariant CDaoRecordset::GetFieldValue(int index) const {
    // The walk of a loaded result in one test; every other case is sorted out below.
    if (m_open && !m_bof && !m_eof && !m_currentDeleted && m_mode == EditMode::None && index >= 0 &&
        static_cast<std::size_t>(index) < m_columns.size())
        return dao::toVariant(cell(m_pos, index), m_columns[index].type);
    requireOpen();
    if (index < 0 || index >= static_cast<int>(m_columns.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    if (m_mode != EditMode::None) return dao::toVariant(m_buffer[index], m_columns[index].type);
    requireCurrent();
    return dao::toVariant(cell(m_pos, index), m_columns[index].type);
}

COleVariant CDaoRecordset::GetStoredFieldNumber(int index) const {
    requireOpen();
    if (index < 0 || index >= static_cast<int>(m_columns.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    const dao::FieldType asStored{dbDouble, 8, VT_R8};
    if (m_mode != EditMode::None) return dao::toVariant(m_buffer[index], asStored);
    requireCurrent();
    return dao::toVariant(cell(m_pos, index), asStored);
}

void CDaoRecordset::SetFieldValue(LPCTSTR name, const COleVariant& value) { SetFieldValue(fieldIndex(name), value); }

void CDaoRecordset::SetFieldValue(int index, const COleVariant& value) {
    requireOpen();
    if (index < 0 || index >= static_cast<int>(m_columns.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    if (m_mode == EditMode::None) dao::throwError(dao::kInvalidOperation, "Update or CancelUpdate without AddNew or Edit.");
    if (m_columns[index].originUtf8.empty()) dao::throwError(dao::kNotUpdatable, "Field '" + m_columns[index].name + "' cannot be updated.");
    m_buffer[index] = dao::fromVariant(value, m_columns[index].type, m_columns[index].name);
    m_dirty[index] = true;
}

BOOL CDaoRecordset::CanAppend() const { return m_open && !m_table.empty(); }
BOOL CDaoRecordset::CanUpdate() const { return m_open && !m_table.empty(); }

void CDaoRecordset::Edit() {
    requireCurrent();
    if (!CanUpdate()) dao::throwError(dao::kNotUpdatable, "Database or object is read-only.");
    m_buffer.clear();
    for (std::size_t c = 0; c < m_columns.size(); ++c) m_buffer.push_back(cellCopy(m_pos, static_cast<int>(c)));
    m_dirty.assign(m_columns.size(), false);
    m_mode = EditMode::Edit;
}

void CDaoRecordset::AddNew() {
    requireOpen();
    if (!CanAppend()) dao::throwError(dao::kNotUpdatable, "Database or object is read-only.");
    m_buffer.assign(m_columns.size(), dao::Cell{});
    m_dirty.assign(m_columns.size(), false);
    m_mode = EditMode::Add;
}

void CDaoRecordset::CancelUpdate() { m_mode = EditMode::None; }

void CDaoRecordset::Update() {
    requireOpen();
    if (m_mode == EditMode::None) dao::throwError(dao::kInvalidOperation, "Update or CancelUpdate without AddNew or Edit.");
    sqlite3* db = m_pDatabase->handle();
    std::string table = dao::identifier(gbk(m_table.c_str()));
    std::vector<int> changed;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_dirty[i]) changed.push_back(static_cast<int>(i));
    EditMode mode = m_mode;
    m_mode = EditMode::None;

    Statement st;
    std::string sql;
    if (mode == EditMode::Edit) {
        if (changed.empty()) return;
        sql = "UPDATE " + table + " SET ";
        for (std::size_t k = 0; k < changed.size(); ++k)
            sql += (k ? ", \"" : "\"") + m_columns[changed[k]].originUtf8 + "\" = ?";
        sql += " WHERE rowid = ?";
    } else if (changed.empty()) {
        sql = "INSERT INTO " + table + " DEFAULT VALUES";
    } else {
        sql = "INSERT INTO " + table + " (";
        std::string values;
        for (std::size_t k = 0; k < changed.size(); ++k) {
            sql += (k ? ", \"" : "\"") + m_columns[changed[k]].originUtf8 + "\"";
            values += k ? ", ?" : "?";
        }
        sql += ") VALUES (" + values + ")";
    }
    prepare(*m_pDatabase, sql, {}, st, &m_table);
    for (std::size_t k = 0; k < changed.size(); ++k) bindCell(st.st, static_cast<int>(k + 1), m_buffer[changed[k]]);
    if (mode == EditMode::Edit) sqlite3_bind_int64(st.st, static_cast<int>(changed.size() + 1), m_rowids[m_pos]);
    write(*m_pDatabase, m_table, st.st);

    if (mode == EditMode::Edit) {
        reloadRow(m_pos, m_rowids[m_pos]);
    } else {
        // A new record joins the end of the set; the current record stays where it was.
        m_rowids.push_back(sqlite3_last_insert_rowid(db));
        m_cells.resize(m_cells.size() + m_columns.size());
        ++m_rows;
        ++m_visited;
        reloadRow(m_rows - 1, m_rowids.back());
        if (m_rows == 1) m_pos = 0;
        if (m_eof && m_pos < m_rows - 1) m_pos = m_rows - 1;
    }
}

void CDaoRecordset::reloadRow(long row, std::int64_t rowid) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < m_columns.size(); ++i) sql += (i ? ", \"" : "\"") + m_columns[i].originUtf8 + "\"";
    sql += " FROM " + dao::identifier(gbk(m_table.c_str())) + " WHERE rowid = ?";
    Statement st;
    prepare(*m_pDatabase, sql, {}, st);
    sqlite3_bind_int64(st.st, 1, rowid);
    if (const int rc = sqlite3_step(st.st); rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE && dao::busy(m_pDatabase->handle()))
            dao::refuseLockedRead(dao::lockedText(m_pDatabase->GetName(), m_pDatabase->handle()));
        return;
    }
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        readCell(st.st, static_cast<int>(c), m_cells[static_cast<std::size_t>(row) * m_columns.size() + c]);
}

void CDaoRecordset::Delete() {
    requireCurrent();
    if (!CanUpdate()) dao::throwError(dao::kNotUpdatable, "Database or object is read-only.");
    Statement st;
    prepare(*m_pDatabase, "DELETE FROM " + dao::identifier(gbk(m_table.c_str())) + " WHERE rowid = ?", {}, st, &m_table);
    sqlite3_bind_int64(st.st, 1, m_rowids[m_pos]);
    write(*m_pDatabase, m_table, st.st);
    auto first = m_cells.begin() + static_cast<std::ptrdiff_t>(m_pos * m_columns.size());
    m_cells.erase(first, first + static_cast<std::ptrdiff_t>(m_columns.size()));
    m_rowids.erase(m_rowids.begin() + m_pos);
    --m_rows;
    m_visited = std::max(0L, m_visited - 1);
    m_currentDeleted = true;
}
