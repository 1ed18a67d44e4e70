// Table definitions on SQLite: a new table is one CREATE TABLE whose declared types name the DAO
// field types; an existing one is read back with PRAGMA table_info.
#include "platform/dao/tabledef.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/field_type.h"
#include "platform/text/encoding.h"
#include <sqlite3.h>

// The database pointer is kept as given and not deleted here, so the database must outlive this
// object.
CDaoTableDef::CDaoTableDef(CDaoDatabase* database) : m_pDatabase(database) {}

// Sets m_new, which CreateField and Append both require, so the order is Create, CreateField for
// each field, Append. Calling it again drops the fields gathered so far.
void CDaoTableDef::Create(LPCTSTR name, long attributes, LPCTSTR sourceTable, LPCTSTR connect) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) dao::throwError(dao::kInvalidOperation, "The database is not open.");
    m_open = false;
    m_new = true;
    m_name = name;
    m_attributes = attributes;
    m_sourceTable = sourceTable ? sourceTable : "";
    m_connect = connect ? connect : "";
    m_fields.clear();
}

// Packs the arguments and hands them on, so both forms share the same checks and size rule.
void CDaoTableDef::CreateField(LPCTSTR name, short type, long size, long attributes) {
    CDaoFieldInfo info;
    info.m_strName = name;
    info.m_nType = type;
    info.m_lSize = size;
    info.m_lAttributes = attributes;
    CreateField(info);
}

void CDaoTableDef::CreateField(CDaoFieldInfo& info) {
    if (!m_new) dao::throwError(dao::kInvalidOperation, "Fields can only be added to a new table definition.");
    // Names are compared without regard to case, as SQLite treats column names: after "Name", a
    // field "NAME" throws.
    for (const auto& f : m_fields)
        if (f.m_strName.CompareNoCase(info.m_strName) == 0) dao::throwError(3191, "Can't define field '" + info.m_strName + "' more than once.");
    // The position and size are set on a copy, so the caller's info is left as it was.
    CDaoFieldInfo f = info;
    f.m_nOrdinalPosition = static_cast<short>(m_fields.size());
    // A size from 1 to 255 is passed on as given; others, such as 0 or 300, become 255 before
    // storageSize settles the size for the type.
    f.m_lSize = dao::storageSize(f.m_nType, f.m_lSize > 0 && f.m_lSize <= 255 ? f.m_lSize : 255);
    m_fields.push_back(f);
}

// The checks all come before any SQL runs. m_pDatabase needs no null test here because m_new is
// set only after Create has tested it.
void CDaoTableDef::Append() {
    if (!m_new) dao::throwError(dao::kInvalidOperation, "No new table definition to append.");
    if (m_fields.empty()) dao::throwError(3264, "No field defined--cannot append TableDef '" + m_name + "'.");
    if (m_pDatabase->hasTable(m_name)) dao::throwError(dao::kTableExists, "Table '" + m_name + "' already exists.");
    // The declared type carries the field's type and size into the file; loadFields later gets
    // them back from it through fieldTypeFromDecl.
    std::string sql = "CREATE TABLE " + dao::identifier(m_name) + " (";
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        sql += (i ? ", " : "") + dao::identifier(m_fields[i].m_strName) + " " + dao::declForType(m_fields[i].m_nType, m_fields[i].m_lSize);
    m_pDatabase->execUtf8(sql + ")");
    // Reached only when execUtf8 returns; if it throws, m_new and the fields stay, and Append can
    // be called again. Afterwards the table counts as open without a call to Open.
    m_new = false;
    m_open = true;
}

void CDaoTableDef::Open(LPCTSTR name) {
    if (!m_pDatabase || !m_pDatabase->IsOpen()) dao::throwError(dao::kInvalidOperation, "The database is not open.");
    CString table(name);
    if (!m_pDatabase->hasTable(table)) dao::throwError(dao::kItemNotFound, "Item not found in this collection: '" + table + "'.");
    m_name = table;
    m_new = false;
    m_attributes = 0;
    m_sourceTable = "";
    m_connect = "";
    loadFields();
    m_open = true;
}

void CDaoTableDef::Close() {
    m_open = false;
    m_new = false;
    m_fields.clear();
}

void CDaoTableDef::loadFields() {
    m_fields.clear();
    sqlite3_stmt* st = nullptr;
    std::string sql = "PRAGMA table_info(" + dao::identifier(m_name) + ")";
    // The prepare result is kept apart from rc: if it fails, the loop is skipped and rc still
    // holds the error for the check at the end.
    const int prepared = sqlite3_prepare_v2(m_pDatabase->handle(), sql.c_str(), -1, &st, nullptr);
    int rc = prepared;
    while (prepared == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        CDaoFieldInfo f;
        // In table_info's rows column 1 is the name, 2 the declared type and 3 the NOT NULL flag.
        f.m_strName = text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))).c_str();
        const char* decl = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        dao::FieldType t = dao::fieldTypeFromDecl(decl ? decl : "");
        f.m_nType = t.daoType;
        f.m_lSize = dao::storageSize(t.daoType, t.size);
        f.m_nOrdinalPosition = static_cast<short>(m_fields.size());
        f.m_bRequired = sqlite3_column_int(st, 3) != 0;
        f.m_strSourceTable = m_name;
        f.m_strSourceField = f.m_strName;
        m_fields.push_back(f);
    }
    // Finalized before the lock check, so the statement is released even if refuseLockedRead does
    // not return. A null st is harmless here.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && dao::busy(m_pDatabase->handle())) dao::refuseLockedRead(dao::lockedText(m_pDatabase->GetName(), m_pDatabase->handle()));
}

long CDaoTableDef::GetRecordCount() {
    if (!m_open) dao::throwError(dao::kInvalidOperation, "The table definition is not open.");
    sqlite3_stmt* st = nullptr;
    std::string sql = "SELECT count(*) FROM " + dao::identifier(m_name);
    long n = 0;
    int rc = sqlite3_prepare_v2(m_pDatabase->handle(), sql.c_str(), -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    // count(*) gives exactly one row, so success is SQLITE_ROW here, where loadFields looks for
    // SQLITE_DONE. Without a row n stays 0.
    if (rc == SQLITE_ROW) n = static_cast<long>(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW && dao::busy(m_pDatabase->handle())) dao::refuseLockedRead(dao::lockedText(m_pDatabase->GetName(), m_pDatabase->handle()));
    return n;
}

// Indexes run from 0 in field order; others throw. The caller gets a copy, and the options are not
// looked at.
void CDaoTableDef::GetFieldInfo(int index, CDaoFieldInfo& info, DWORD) const {
    if (index < 0 || index >= static_cast<int>(m_fields.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    info = m_fields[index];
}

// Finds the position, ignoring case, and leaves the copying to the overload by index; a name that
// matches no field throws.
void CDaoTableDef::GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].m_strName.CompareNoCase(name) == 0) return GetFieldInfo(static_cast<int>(i), info, options);
    dao::throwError(dao::kItemNotFound, "Item not found in this collection: '" + CString(name) + "'.");
}
