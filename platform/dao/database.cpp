// Opening and closing the project file, and the table-level operations of the database object.
#include "platform/dao/database.h"
#include "platform/dao/dao_exception.h"
#include "platform/ed/command_abort.h"
#include "platform/ed/command_line.h"
#include "platform/rx/host_settings.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_holds.h"
#include "platform/win/file_identity.h"
#include "platform/win/file_opening.h"
#include "platform/win/save_gate.h"
#include <sqlite3.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dao {

namespace {
// How long a read or write waits for another run's write to the project to end, as a drawing's
// opening waits for another run's save into it.
constexpr int kBusyWaitMs = 10000;
}  // namespace

bool busy(sqlite3* db) {
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

CString lockedText(const CString& name, sqlite3* db) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const std::string bytes = file ? file : text::pathToBytes(name.str());
    const std::string locker = win::engineLockerOf(bytes);
    // The project as the run was given it (--project p.kvt), also where it was opened by another
    // path (the full path a reopened drawing records).
    const std::string& given = rx::hostSettings().projectPath;
    const std::string shown = !given.empty() && win::sameFile(given, bytes) ? text::shownSystemPath(given) : text::shownPath(name.str());
    return CString(("项目文件 " + shown + " 正被" + (locker.empty() ? std::string("另一个程序") : text::fromUtf8(locker)) +
                    "读写，等了" + std::to_string(kBusyWaitMs / 1000) + "秒仍未完，这次读写没有做")
                       .c_str());
}

void refuseLockedRead(const CString& said) {
    win::noteRefusedRead(ed::activeCommand(), static_cast<LPCTSTR>(said));
    // The command that asked for the read goes no further: whatever it would do next (say a table
    // lacks its rows, add a row it found missing, draw without it) would rest on a read not made.
    ed::refuseRunningCommand(static_cast<LPCTSTR>(said));
    throwError(kProjectBusy, said);
}

std::string journalNotAFile(const std::string& projectBytes) {
    const std::string project = win::linkedPath(projectBytes);
    for (const char* suffix : kJournalSuffixes) {
        const std::string journal = project + suffix;
        if (const std::string what = win::notAFile(journal); !what.empty())
            return text::toUtf8(text::shownSystemPath(journal) + " beside " + text::shownSystemPath(projectBytes)) + " is " + what + ", not a file";
    }
    return {};
}

void refuseLockedWrite(const CString& said) {
    CDaoDatabase::noteRefusedWrite();
    if (!ed::activeCommand().empty()) win::noteRefusedRead(ed::activeCommand(), static_cast<LPCTSTR>(said), true);
    ed::refuseRunningCommand(static_cast<LPCTSTR>(said));
    throwError(kProjectBusy, said);
}

CString lastError(sqlite3* db) { return CString(text::fromUtf8(db ? sqlite3_errmsg(db) : "no database").c_str()); }

std::string identifier(const CString& nameGbk) {
    std::string q = "\"";
    for (char c : text::toUtf8(nameGbk.str())) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace dao

namespace {
// Connections opened so far in the program: numbers the next one, so that a stamp of a closed or
// reopened database object never matches again.
std::atomic<std::uint64_t> g_connections{0};
std::atomic<std::uint64_t> g_refusedWrites{0};

// Every SQLite 3 file begins with these sixteen bytes; an empty file would otherwise open as a new
// database. Opened without waiting, and read only when it is a plain file.
bool hasSqliteHeader(const std::string& path, bool& exists) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    exists = fd >= 0;
    if (fd < 0) return false;
    struct stat st {};
    char head[16] = {};
    ssize_t n = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        while ((n = ::pread(fd, head, sizeof head, 0)) < 0 && errno == EINTR) {
        }
    ::close(fd);
    return n == 16 && std::memcmp(head, "SQLite format 3", 16) == 0;
}
}  // namespace

CDaoDatabase::~CDaoDatabase() { Close(); }

void CDaoDatabase::Open(LPCTSTR path, BOOL, BOOL readOnly, LPCTSTR) {
    Close();
    CString name(path);
    // The file's own bytes (SQLite takes bytes); the messages show it as well as they can.
    std::string pathUtf8 = text::pathToBytes(name.str());
    const CString shown(text::shownPath(name.str()).c_str());
    if (const std::string what = win::notAFile(pathUtf8); !what.empty())
        dao::throwError(dao::kNotADatabase, "'" + shown + "' is " + CString(what.c_str()) + ", not a file: it is no project file.");
    if (const std::string journal = dao::journalNotAFile(pathUtf8); !journal.empty())
        dao::throwError(dao::kNotADatabase, CString(text::fromUtf8(journal + ": the project is not opened while it is there").c_str()));
    bool exists = false;
    if (!hasSqliteHeader(pathUtf8, exists)) {
        if (!exists) dao::throwError(dao::kFileNotFound, "Couldn't find file '" + shown + "'.");
        dao::throwError(dao::kNotADatabase, "Unrecognized database format '" + shown + "'.");
    }
    // Opened as every file others may hold: what a make of the project stopped outright while it
    // wrote into the file left beside it is said first, and a project that may be part old and part
    // new is not read; held together with every other run that has it open (no make puts a new
    // project in its place meanwhile), and one being made into now is not read half written.
    std::string holder, refused;
    if (!win::openToRead(pathUtf8, win::Opening::Together, holder, refused)) dao::throwError(dao::kNotADatabase, CString(refused.c_str()));
    sqlite3* db = nullptr;
    // One thread uses a connection (the host's command loop), so SQLite's own locking is left out.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const win::FileIdentity file = win::identityOf(pathUtf8);
    const auto unhold = [&] {
        if (file.known()) win::releaseHold(file);
    };
    const int opened = sqlite3_open_v2(pathUtf8.c_str(), &db, flags, nullptr);
    // Another run's write is waited for, as long as a drawing another run saves into is.
    if (db) sqlite3_busy_timeout(db, dao::kBusyWaitMs);
    if (opened != SQLITE_OK) {
        CString why = dao::busy(db) ? dao::lockedText(name, db) : dao::lastError(db);
        sqlite3_close(db);
        unhold();
        dao::throwError(dao::kNotADatabase, "Couldn't open '" + shown + "': " + why);
    }
    // Reading the schema proves the file is whole before anyone relies on it.
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const bool busy = dao::busy(db);
        CString why = busy ? dao::lockedText(name, db) : dao::lastError(db);
        sqlite3_close(db);
        unhold();
        if (busy) dao::refuseLockedRead(why);
        dao::throwError(dao::kNotADatabase, "Unrecognized database format '" + shown + "': " + why);
    }
    m_file = file;
    m_held = file.known();
    // No drawing or picture is ever saved over a project database, for the rest of the run.
    win::keepFromSaves(pathUtf8);
    m_db = db;
    m_name = name;
    m_connection = ++g_connections;
    m_writes = 0;
}

CString CDaoDatabase::notAFile(LPCTSTR path) {
    const std::string what = win::notAFile(text::pathToBytes(path ? path : ""));
    if (what.empty()) return "";
    return CString(("[" + text::shownPath(path) + "] 是" + win::notAFileInChinese(what) + "，不是项目文件").c_str());
}

void CDaoDatabase::Close() {
    dropStatements();
    if (m_db) sqlite3_close_v2(m_db);
    // The hold is given up once the engine let go of the file.
    if (m_db && m_held) win::releaseHold(m_file);
    m_held = false;
    m_db = nullptr;
    m_connection = 0;
}

dao::ChangeStamp CDaoDatabase::changeStamp() const {
    sqlite3_stmt* st = nullptr;
    std::int64_t version = 0;
    bool read = sqlite3_prepare_v2(handle(), "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW;
    if (read) version = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    if (!read && dao::busy(m_db)) dao::refuseLockedRead(dao::lockedText(m_name, m_db));
    if (!read) dao::throwError(dao::kEngineError, dao::lastError(m_db));
    return {m_connection, m_writes, version};
}

sqlite3* CDaoDatabase::handle() const {
    if (!m_db) dao::throwError(dao::kInvalidOperation, "The database is not open.");
    return m_db;
}

namespace {
// Table names compare without regard to the case of ASCII letters, as SQLite's do.
std::string foldedTable(std::string utf8) {
    for (char& c : utf8)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return utf8;
}
}  // namespace

bool CDaoDatabase::fileGone() const {
    if (!m_db) return false;
    return win::identityOf(text::pathToBytes(m_name.str())) != m_file;
}

CString CDaoDatabase::fileProblem() const {
    if (!m_db) return "";
    const CString shown(text::shownPath(m_name.str()).c_str());
    if (fileGone()) return "项目文件" + shown + "已不存在（打开后被删除或替换）";
    if (sqlite3_db_readonly(m_db, "main") == 1) return "项目文件" + shown + "是只读的";
    // A write makes its journal beside the file: in a folder that cannot be written every write is
    // refused though the file itself could take it.
    const std::string pathBytes = text::pathToBytes(m_name.str());
    const std::size_t slash = pathBytes.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : pathBytes.substr(0, slash);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "项目文件" + shown + "所在的文件夹不能写入";
    return "";
}

std::uint64_t CDaoDatabase::refusedWrites() { return g_refusedWrites.load(); }

void CDaoDatabase::noteRefusedWrite() { ++g_refusedWrites; }

void CDaoDatabase::refuseWrite(const CString& engineWords) {
    noteRefusedWrite();
    const CString problem = fileProblem();
    dao::throwError(dao::kEngineError, problem.IsEmpty() ? engineWords : problem + "：" + engineWords);
}

void CDaoDatabase::noteWrite() {
    ++m_writes;
    ++m_writesToAny;
}

void CDaoDatabase::noteWrite(const std::string& tableUtf8) {
    ++m_writes;
    ++m_writesToTable[foldedTable(tableUtf8)];
}

void CDaoDatabase::dropStatements() {
    for (auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
    m_statements.clear();
}

sqlite3_stmt* CDaoDatabase::takeStatement(const std::string& sql) {
    if (m_statementsKeptAt != m_writesToAny) dropStatements();
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) return nullptr;
    sqlite3_stmt* statement = it->second;
    m_statements.erase(it);
    return statement;
}

void CDaoDatabase::keepStatement(const std::string& sql, sqlite3_stmt* statement) {
    constexpr std::size_t kKeptStatements = 1024;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!m_db || m_statementsKeptAt != m_writesToAny || m_statements.size() >= kKeptStatements) {
        dropStatements();
        m_statementsKeptAt = m_writesToAny;
    }
    if (!m_db) {
        sqlite3_finalize(statement);
        return;
    }
    auto [it, added] = m_statements.emplace(sql, statement);
    if (!added) sqlite3_finalize(statement);  // one of that text is kept already
}

std::uint64_t CDaoDatabase::writesTo(const CString& tableName) const {
    auto it = m_writesToTable.find(foldedTable(text::toUtf8(tableName.str())));
    return m_writesToAny + (it == m_writesToTable.end() ? 0 : it->second);
}

void CDaoDatabase::execTransactionUtf8(const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(handle(), sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        CString why(text::fromUtf8(err ? err : "unknown error").c_str());
        sqlite3_free(err);
        // The end of a batch is the commit of its writes: refused for the lock, they are refused.
        if (dao::busy(m_db)) dao::refuseLockedWrite(dao::lockedText(m_name, m_db));
        dao::throwError(dao::kEngineError, why);
    }
}

void CDaoDatabase::execUtf8(const std::string& sql) {
    sqlite3* db = handle();
    noteWrite();
    // A file deleted since Open would take the write and lose it with the connection.
    if (fileGone()) refuseWrite("未写入");
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        const CString why(text::fromUtf8(err ? err : "unknown error").c_str());
        sqlite3_free(err);
        if (dao::busy(db)) dao::refuseLockedWrite(dao::lockedText(m_name, db));
        refuseWrite(why);
    }
}

bool CDaoDatabase::hasTable(const CString& tableName) const {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(handle(), "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", -1, &st, nullptr);
    std::string name = text::toUtf8(tableName.str());
    sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // A table another run keeps locked is not said to be missing.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE && dao::busy(m_db)) dao::refuseLockedRead(dao::lockedText(m_name, m_db));
    return rc == SQLITE_ROW;
}

void CDaoDatabase::DeleteTableDef(LPCTSTR tableName) {
    CString name(tableName);
    if (!hasTable(name)) dao::throwError(dao::kItemNotFound, "Item not found in this collection: '" + name + "'.");
    execUtf8("DROP TABLE " + dao::identifier(name));
}

namespace {
std::vector<std::string> tableNames(const CString& name, sqlite3* db) {
    std::vector<std::string> names;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid", -1, &st, nullptr);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE && dao::busy(db)) dao::refuseLockedRead(dao::lockedText(name, db));
    return names;
}
}  // namespace

short CDaoDatabase::GetTableDefCount() { return static_cast<short>(tableNames(m_name, handle()).size()); }

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD options) {
    auto names = tableNames(m_name, handle());
    if (index < 0 || index >= static_cast<int>(names.size())) dao::throwError(dao::kItemNotFound, "Item not found in this collection.");
    info = CDaoTableDefInfo{};
    info.m_strName = CString(text::fromUtf8(names[index]).c_str());
    if (options & AFX_DAO_SECONDARY_INFO) {
        sqlite3_stmt* st = nullptr;
        std::string sql = "SELECT count(*) FROM " + dao::identifier(info.m_strName);
        int rc = sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) info.m_lRecordCount = static_cast<long>(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && dao::busy(m_db)) dao::refuseLockedRead(dao::lockedText(m_name, m_db));
    }
}

void AfxDaoTerm() {}
