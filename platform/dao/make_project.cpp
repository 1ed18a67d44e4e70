// makeProject: the schema and the project SQL run into a temporary file beside the target, which is
// renamed to the target only after both succeeded, so a bad statement never leaves half a project.
// The temporary is made as a save's is (platform/win/file_beside.h): under a name no one can guess,
// never through a link, and one a killed make left is removed by the next make of that file.
#include "platform/dao/make_project.h"
#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "platform/win/file_beside.h"
#include "platform/win/resource_folder.h"

namespace dao {
namespace {

bool readFile(const std::string& path, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Runs a script statement by statement so that a failure names the statement that failed.
bool runScript(sqlite3* db, const std::string& script, const std::string& label, std::string& error) {
    const char* sql = script.c_str();
    while (*sql) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, &tail) != SQLITE_OK) {
            int line = 1;
            for (const char* p = script.c_str(); p < sql; ++p) line += *p == '\n';
            error = label + " near line " + std::to_string(line) + ": " + sqlite3_errmsg(db);
            return false;
        }
        if (st) {
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                int line = 1;
                for (const char* p = script.c_str(); p < sql; ++p) line += *p == '\n';
                error = label + " near line " + std::to_string(line) + ": " + sqlite3_errmsg(db);
                return false;
            }
        }
        sql = tail;
    }
    return true;
}

// The tables the schema made and the rows the project's SQL put in them.
bool countRows(sqlite3* db, MadeProject& made, std::string& error) {
    std::vector<std::string> tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) != SQLITE_OK) {
        error = std::string("counting the tables: ") + sqlite3_errmsg(db);
        return false;
    }
    while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    made.tables = static_cast<long>(tables.size());
    for (const std::string& table : tables) {
        std::string quoted = "\"";
        for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + quoted + "\"").c_str(), -1, &st, nullptr) != SQLITE_OK) {
            error = "counting the rows of " + table + ": " + sqlite3_errmsg(db);
            return false;
        }
        const long rows = sqlite3_step(st) == SQLITE_ROW ? static_cast<long>(sqlite3_column_int64(st, 0)) : 0;
        sqlite3_finalize(st);
        made.rows += rows;
        if (rows > 0) ++made.tablesWithRows;
    }
    return true;
}

// The made file renamed to the project's name; refusing, never over a file that appeared meanwhile
// (where the file system cannot say, after one more look). errno says why it failed.
bool putInPlace(const std::string& temp, const std::string& kvtPath, ExistingProject existing) {
    if (existing == ExistingProject::Replace) return std::rename(temp.c_str(), kvtPath.c_str()) == 0;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, kvtPath.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(kvtPath, ec))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(temp.c_str(), kvtPath.c_str()) == 0;
}

}  // namespace

std::string schemaPath() {
    if (const char* env = std::getenv("TRAVENNA_SCHEMA")) return env;
    return win::resourceRoot() + "/project/schema.sql";
}

bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error,
                         ExistingProject existing, MadeProject* made) {
    MadeProject counted;
    std::error_code ec;
    counted.replaced = std::filesystem::exists(std::filesystem::symlink_status(kvtPath, ec));
    if (counted.replaced && existing == ExistingProject::Refuse) {
        error = kvtPath + " is there already: it is left as it is";
        if (made) made->refusedAsThere = true;
        return false;
    }
    // As at every save: a file made read-only stays as it is, and one replaced keeps its mode.
    struct stat old {};
    const bool replacesFile = counted.replaced && ::stat(kvtPath.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replacesFile && ((old.st_mode & 0222) == 0 || ::access(kvtPath.c_str(), W_OK) != 0)) {
        error = kvtPath + " is read-only: it is kept as it is";
        return false;
    }
    win::removeLeftBeside(kvtPath, win::kSaveTag);
    win::FileBeside temp;
    if (!win::makeFileBeside(kvtPath, win::kSaveTag, temp)) {
        error = "cannot make a new file beside " + kvtPath + " (" + std::strerror(errno) + ")";
        return false;
    }
    sqlite3* db = nullptr;
    // The empty file made is opened by its name, never through a link put there since.
    bool ok = sqlite3_open_v2(temp.path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK;
    if (!ok) error = "cannot create " + temp.path + ": " + sqlite3_errmsg(db);
    ok = ok && runScript(db, "BEGIN", "transaction", error) && runScript(db, schemaSql, "schema", error) &&
         runScript(db, projectSql, "project SQL", error) && countRows(db, counted, error) &&
         runScript(db, "COMMIT", "transaction", error);
    sqlite3_close(db);
    // What is renamed is the file made, not one put under its name meanwhile.
    struct stat ours {}, named {};
    if (ok && (::fstat(temp.fd, &ours) != 0 || ::lstat(temp.path.c_str(), &named) != 0 || ours.st_dev != named.st_dev ||
               ours.st_ino != named.st_ino)) {
        error = temp.path + " was replaced while the project was made: nothing is put in place";
        temp.release();
        return false;
    }
    if (ok) {
        // A new project is readable as any new file of the person's.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(temp.fd, replacesFile ? old.st_mode & 07777 : 0644 & ~mask);
    }
    if (ok && !putInPlace(temp.path, kvtPath, existing)) {
        error = errno == EEXIST ? kvtPath + " appeared while the project was made: it is left as it is"
                                : "cannot rename " + temp.path + " to " + kvtPath;
        ok = false;
    }
    if (!ok) ::unlink(temp.path.c_str());
    temp.release();
    if (ok && made) *made = counted;
    return ok;
}

bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error, ExistingProject existing,
                 MadeProject* made) {
    std::string schema, project;
    if (!readFile(schemaPath(), schema, error) || !readFile(sqlFileUtf8Path, project, error)) return false;
    return makeProjectFromText(schema, project, kvtPath, error, existing, made);
}

}  // namespace dao
