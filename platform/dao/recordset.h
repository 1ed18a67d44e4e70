// CDaoRecordset: the rows of one query on the project, walked, read and edited as the readers do.
//
// Opening runs the Access SQL (translated for SQLite) and loads the rows into memory: projects are
// small, and a loaded result makes backward walks and record counts cheap. Record counts follow the
// engine: GetRecordCount tells how many records have been visited, and the full count only after
// MoveLast. Reading a field with no current record throws, which several readers rely on to detect a
// missing row. Edits go through Edit/AddNew, SetFieldValue and Update, written at once to the file.
#pragma once
#include "platform/dao/database.h"
#include "platform/dao/field_info.h"
#include "platform/dao/field_type.h"
#include "platform/dao/variant.h"
#include <cstdint>
#include <string>
#include <vector>

namespace dao {
struct TranslatedSql;
}

class CDaoTableDef;
struct sqlite3_stmt;

enum { AFX_DAO_USE_DEFAULT_TYPE = -1, dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
enum { dbAppendOnly = 8, dbReadOnly = 4 };

class CDaoRecordset {
public:
    explicit CDaoRecordset(CDaoDatabase* database = nullptr);
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;
    virtual ~CDaoRecordset();

    // sql: Access SQL, or a bare table name.
    virtual void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, int options = 0);
    virtual void Open(CDaoTableDef* tableDef, int openType = dbOpenTable, int options = 0);
    BOOL IsOpen() const { return m_open; }
    virtual void Close();
    CString GetSQL() const { return m_sql; }

    BOOL IsBOF() const;
    BOOL IsEOF() const;
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    void MovePrev();
    long GetRecordCount() const;

    short GetFieldCount() const;
    void GetFieldInfo(int index, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO) const;
    void GetFieldInfo(LPCTSTR name, CDaoFieldInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO) const;

    COleVariant GetFieldValue(LPCTSTR name) const;
    COleVariant GetFieldValue(int index) const;
    void GetFieldValue(LPCTSTR name, COleVariant& value) const { value = GetFieldValue(name); }
    void GetFieldValue(int index, COleVariant& value) const { value = GetFieldValue(index); }
    // The field's number as the file holds it, before the field's type shapes it: a 1.5 that an
    // Integer field gives as 2 comes as 1.5, a number past the type's range as itself (VT_R8); a null
    // as null, a text as the number it reads whole as, else as the text. For a reader that must tell
    // a whole number from one the engine rounded (a member's number).
    COleVariant GetStoredFieldNumber(int index) const;
    void SetFieldValue(LPCTSTR name, const COleVariant& value);
    void SetFieldValue(int index, const COleVariant& value);
    void SetFieldValue(LPCTSTR name, LPCTSTR value) { SetFieldValue(name, COleVariant(value)); }
    void SetFieldValue(int index, LPCTSTR value) { SetFieldValue(index, COleVariant(value)); }
    void SetFieldValueNull(LPCTSTR name) { SetFieldValue(name, COleVariant::null()); }
    void SetFieldValueNull(int index) { SetFieldValue(index, COleVariant::null()); }

    BOOL CanAppend() const;
    BOOL CanUpdate() const;
    void Edit();
    void AddNew();
    void Update();
    void CancelUpdate();
    void Delete();

    CDaoDatabase* m_pDatabase;

private:
    struct Column {
        CString name;
        std::string key;  // the name as it is looked up, see fieldIndex
        dao::FieldType type;
        std::string originUtf8;  // column of the table it comes from; "" for an expression
        CString sourceTable;
    };
    enum class EditMode { None, Edit, Add };

    int fieldIndex(LPCTSTR name) const;
    void requireOpen() const;
    void requireCurrent() const;
    // A stored value in 16 bytes; texts live in m_pool, each converted on its own.
    struct Slot {
        dao::Cell::Kind kind = dao::Cell::Null;
        std::uint32_t length = 0;
        union {
            std::int64_t i = 0;
            double d;
            std::uint64_t offset;
        };
    };
    // What a recordset loads into. Loading a large result into fresh memory costs more in page
    // faults than reading it, so a closed recordset leaves its storage to the next one opened on
    // the same thread.
    struct Storage {
        std::vector<Slot> cells;
        std::string pool;
        std::vector<std::int64_t> rowids;
    };
    static thread_local Storage t_spare;
    bool readRows(const dao::TranslatedSql& t, bool kept, bool& withRowid);
    void readCell(sqlite3_stmt* st, int column, Slot& slot);
    dao::CellView cell(long row, int col) const;
    dao::Cell cellCopy(long row, int col) const;
    void reloadRow(long row, std::int64_t rowid);

    bool m_open = false;
    int m_openType = dbOpenDynaset;
    CString m_sql;
    std::string m_table;  // UTF-8 name of the one table the rows come from, "" when not editable
    std::vector<Column> m_columns;
    bool m_namesDistinct = true;  // no two columns named alike but for case
    mutable std::size_t m_lastField = 0;
    std::vector<Slot> m_cells;
    std::string m_pool;
    std::vector<std::int64_t> m_rowids;
    long m_rows = 0;
    long m_pos = 0;
    bool m_bof = true;
    bool m_eof = true;
    bool m_currentDeleted = false;
    long m_visited = 0;
    EditMode m_mode = EditMode::None;
    std::vector<dao::Cell> m_buffer;
    std::vector<bool> m_dirty;
};
