// makeProject: the schema and the project SQL run into a new file that the save gate made beside the
// target (platform/win/save_gate.h), which takes the target's place only after both succeeded, so a
// bad statement never leaves half a project; as every save, through a link it replaces the file the
// link names, and a file with other names is written into so that each name shows the new project.
#include "platform/dao/make_project.h"
#include <sqlite3.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>
#include "platform/text/encoding.h"
#include "platform/win/resource_folder.h"
#include "platform/win/save_gate.h"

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

std::string quotedName(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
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
        if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + quotedName(table)).c_str(), -1, &st, nullptr) != SQLITE_OK) {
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

// Builds the project into the file the gate made.
bool buildInto(const std::string& file, const std::string& schemaSql, const std::string& projectSql, MadeProject& counted,
               std::string& error) {
    sqlite3* db = nullptr;
    // The empty file made is opened by its name, never through a link put there since.
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK;
    if (!ok) error = "cannot create " + file + ": " + sqlite3_errmsg(db);
    // No journal beside it: a make that fails drops the whole file, and one killed leaves it alone.
    ok = ok && runScript(db, "PRAGMA journal_mode = OFF", "journal", error) && runScript(db, "BEGIN", "transaction", error) &&
         runScript(db, schemaSql, "schema", error) && runScript(db, projectSql, "project SQL", error) &&
         countRows(db, counted, error) && runScript(db, "COMMIT", "transaction", error);
    sqlite3_close(db);
    return ok;
}

}  // namespace

std::string schemaPath() {
    if (const char* env = std::getenv("TRAVENNA_SCHEMA")) return env;
    return win::resourceRoot() + "/project/schema.sql";
}

bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error,
                         ExistingProject existing, MadeProject* made) {
    MadeProject counted;
    struct stat there {};
    counted.replaced = ::lstat(kvtPath.c_str(), &there) == 0;
    if (counted.replaced && existing == ExistingProject::Refuse) {
        error = kvtPath + " is there already: it is left as it is";
        if (made) made->refusedAsThere = true;
        return false;
    }
    // As every save: a file made read-only stays as it is, one replaced keeps its mode, and one
    // that appears meanwhile where none was to be replaced is left as it is.
    win::GatedWrite file;
    std::string refused;
    const win::SaveTarget target{kvtPath, win::SavedKind::Project, {},
                                 existing == ExistingProject::Replace ? win::Replacing::Yes : win::Replacing::Never};
    if (!file.open(target, refused)) {
        error = text::toUtf8(refused);
        return false;
    }
    if (!buildInto(file.madePath(), schemaSql, projectSql, counted, error)) {
        file.drop();
        return false;
    }
    if (!file.commit(refused)) {
        error = text::toUtf8(refused);
        return false;
    }
    if (made) *made = counted;
    return true;
}

bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error, ExistingProject existing,
                 MadeProject* made) {
    std::string schema, project;
    if (!readFile(schemaPath(), schema, error) || !readFile(sqlFileUtf8Path, project, error)) return false;
    return makeProjectFromText(schema, project, kvtPath, error, existing, made);
}

}  // namespace dao
