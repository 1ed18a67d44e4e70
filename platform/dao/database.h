// CDaoDatabase: an open project file. The project is an SQLite 3 file; opening checks that it is
// one, so a missing, empty or foreign file fails here with a CDaoException, not at the first query.
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/file_identity.h"
#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace dao {
// What tells one state of a project from another, for code that keeps what it read (see
// CDaoDatabase::changeStamp). Equal stamps of one database object mean nothing was written between.
struct ChangeStamp {
    std::uint64_t connection = 0;  // new at every Open of any database object in the program
    std::uint64_t writes = 0;      // writes through this object since its Open
    std::int64_t fileVersion = 0;  // moves when another connection commits to the file
    bool operator==(const ChangeStamp&) const = default;
};
}  // namespace dao

struct CDaoTableDefInfo {
    CString m_strName;
    long m_lAttributes = 0;
    CString m_strSrcTableName;
    CString m_strConnect;
    long m_lRecordCount = 0;
};

enum { AFX_DAO_PRIMARY_INFO = 1, AFX_DAO_SECONDARY_INFO = 2, AFX_DAO_ALL_INFO = 3 };

class CDaoDatabase {
public:
    CDaoDatabase() = default;
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;
    virtual ~CDaoDatabase();

    // Opens the file for reading and writing (or reading only); exclusive and connect are accepted
    // for the callers' sake and have no further meaning here.
    void Open(LPCTSTR path, BOOL exclusive = FALSE, BOOL readOnly = FALSE, LPCTSTR connect = "");
    BOOL IsOpen() const { return m_db != nullptr; }
    void Close();
    // The path as it was given to Open.
    CString GetName() const { return m_name; }

    void DeleteTableDef(LPCTSTR tableName);
    bool hasTable(const CString& tableName) const;
    short GetTableDefCount();
    void GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD options = AFX_DAO_PRIMARY_INFO);

    // The project's state now, other connections' commits included: one query to the file, so
    // readers that keep rows take it once (when their command starts), not per read. Throws
    // CDaoException when the database is not open.
    dao::ChangeStamp changeStamp() const;
    // True when this object has written, or has been closed or opened again, since the stamp was
    // taken. Asks nothing of the file: another connection's commit shows only in a new changeStamp().
    bool writtenSince(const dao::ChangeStamp& stamp) const {
        return stamp.connection != m_connection || stamp.writes != m_writes;
    }

    // The SQLite connection, for the layer's own classes.
    sqlite3* handle() const;
    // Runs one statement of SQLite SQL (UTF-8), counted as a write; throws CDaoException on failure.
    void execUtf8(const std::string& sql);
    // Runs a statement that begins or ends a transaction or a savepoint and changes no row
    // (SAVEPOINT, RELEASE): not a write. A rollback is one (execUtf8). Throws on failure.
    void execTransactionUtf8(const std::string& sql);
    // Every write of the layer's classes (records edited, added or deleted, tables made or dropped,
    // statements run) counts itself here before it reaches the file, so a failed write counts too:
    // a recordset's edits count for its one table (UTF-8 name), the others for every table.
    void noteWrite();
    void noteWrite(const std::string& tableUtf8);
    // What is wrong with the file under the open connection, in words for the person ("" when
    // nothing): it was deleted or replaced since Open (what is written would be lost), or it is
    // read-only or in a folder that cannot be written (every write is refused).
    CString fileProblem() const;
    // Whether the file opened is no longer at its path (deleted or replaced since Open).
    bool fileGone() const;
    // What a project's path (code page 936) names when that is no file, in words for the person
    // ("[f.kvt] 是命名管道，不是项目文件"): a folder, a named pipe, a device; "" when it names a
    // file or nothing. Open refuses such a name at once, never waiting on it.
    static CString notAFile(LPCTSTR path);
    // Writes that the project file refused since the program started, over every connection: a run
    // that lost one must not end as if it had not.
    static std::uint64_t refusedWrites();
    // Counts a refused write and throws it: the engine's words, after the file's problem when it has one.
    [[noreturn]] void refuseWrite(const CString& engineWords);
    // Counts a write refused before it reached the file: the read it rests on (the rows it edits)
    // was refused for another program's lock.
    static void noteRefusedWrite();
    // The writes since Open that may have changed the table (code page 936 name): its own and those
    // that could reach any table. Readers that keep a table's rows trust them while this stands.
    std::uint64_t writesTo(const CString& tableName) const;

    // The prepared statement of a read of this SQL text kept from its last use (reset, no values
    // bound), taken out of the keeping; null when none is kept. A run asks the same few hundred
    // queries thousands of times, and preparing one costs more than reading its rows. A statement
    // or table definition run since it was kept (which could change a table's shape) drops them all.
    sqlite3_stmt* takeStatement(const std::string& sql);
    // Keeps a statement of that text for its next use; it is reset and its values unbound here.
    // Finalized when the database closes, or when too many are kept.
    void keepStatement(const std::string& sql, sqlite3_stmt* statement);

private:
    void dropStatements();

    sqlite3* m_db = nullptr;
    CString m_name;
    win::FileIdentity m_file;                         // the file opened, to tell it from one put in its place
    bool m_held = false;                             // the run holds the file while it is open (win::takeHold)
    std::uint64_t m_connection = 0;  // 0 while closed
    std::uint64_t m_writes = 0;
    std::uint64_t m_writesToAny = 0;                                 // statements, table definitions
    std::unordered_map<std::string, std::uint64_t> m_writesToTable;  // by the folded UTF-8 name
    std::unordered_map<std::string, sqlite3_stmt*> m_statements;     // kept reads, by their SQL text
    std::uint64_t m_statementsKeptAt = 0;                            // m_writesToAny when they were kept
};

// Ends use of the database engine. Connections close with their objects, so nothing is left to do.
void AfxDaoTerm();

namespace dao {
// The SQLite message of the last failure on db, in code page 936.
CString lastError(sqlite3* db);
// Whether the last failure on db is the file locked by another run.
bool busy(sqlite3* db);
// What a read or write of the project another program kept locked longer than the wait (10 s) says
// (code page 936), naming the file as the run was given it (the host's --project where that names
// the file, else `name`) and the process that holds the lock:
// "项目文件 p.kvt 正被process 4711 (sqlite3)读写，等了10秒仍未完，这次读写没有做".
CString lockedText(const CString& name, sqlite3* db);
// A read refused for that lock costs the command that asked it, and nothing more: it is noted for
// the drawing's saves (win::noteRefusedRead: each save says which command's read it was) and the
// command running is ended there, said and refused (ed::refuseRunningCommand). Outside a command
// (the project's opening) it is thrown as a CDaoException of kProjectBusy.
[[noreturn]] void refuseLockedRead(const CString& said);
// A write refused for that lock is refused as such a read is, at the command that asked it (noted
// for the saves as its write, the command ended there, said and refused), and counted as a refused
// write (CDaoDatabase::refusedWrites); outside a command it is thrown as a CDaoException of
// kProjectBusy for the writer to say.
[[noreturn]] void refuseLockedWrite(const CString& said);
// What is beside a project (its bytes) under the name of one of the journals the database engine
// keeps beside a database and plays into it as it opens it (its rollback journal "-journal", its
// write-ahead log "-wal" and that log's index "-shm"), when that is no file: "p.kvt-wal beside p.kvt
// is a folder, not a file" (UTF-8), said and nothing opened, as a pipe would keep the engine waiting
// for ever, a device give it bytes without end, and a folder make the project look unreadable.
// "" when each is a file or nothing.
std::string journalNotAFile(const std::string& projectBytes);
// The names of the files the database engine keeps beside a database (the database's name and each).
inline constexpr const char* kJournalSuffixes[] = {"-journal", "-wal", "-shm"};
// A name as an SQLite identifier in UTF-8: "name" with quotes doubled.
std::string identifier(const CString& nameGbk);
}  // namespace dao
