// makeProject: the schema and the project SQL run into a temporary file beside the target, which is
// renamed over the target only after both succeeded, so a bad statement never leaves half a project.
#include "platform/dao/make_project.h"
#include <sqlite3.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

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

}  // namespace

std::string schemaPath() {
    if (const char* env = std::getenv("TRAVENNA_SCHEMA")) return env;
    return std::string(TRAVENNA_RESOURCE_DIR) + "/project/schema.sql";
}

bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error) {
    std::string temp = kvtPath + ".tmp" + std::to_string(::getpid());
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = "cannot create " + temp + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    bool ok = runScript(db, "BEGIN", "transaction", error) && runScript(db, schemaSql, "schema", error) &&
              runScript(db, projectSql, "project SQL", error) && runScript(db, "COMMIT", "transaction", error);
    sqlite3_close(db);
    if (ok && std::rename(temp.c_str(), kvtPath.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + kvtPath;
        ok = false;
    }
    if (!ok) std::remove(temp.c_str());
    return ok;
}

bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error) {
    std::string schema, project;
    if (!readFile(schemaPath(), schema, error) || !readFile(sqlFileUtf8Path, project, error)) return false;
    return makeProjectFromText(schema, project, kvtPath, error);
}

}  // namespace dao
