// The Access-SQL translator under fuzzing. Whatever text comes in (code page 936, as the readers
// build it, with outside input inside its names and literals), what reaches SQLite is one
// statement whose literals are all bound parameters, and a text that begins with SELECT stays a
// statement that changes nothing.
#include <sqlite3.h>
#include <cctype>
#include <cstdio>
#include <string>
#include "fuzz/fuzz_target.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/make_project.h"
#include "platform/dao/sql_translate.h"

namespace {

// An in-memory project with every table of the schema, so queries on real tables prepare.
sqlite3* projectSchema() {
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        sqlite3_open(":memory:", &d);
        std::string schema;
        FILE* f = std::fopen(dao::schemaPath().c_str(), "rb");
        if (f) {
            char buf[4096];
            std::size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) schema.append(buf, n);
            std::fclose(f);
        }
        sqlite3_exec(d, schema.c_str(), nullptr, nullptr, nullptr);
        return d;
    }();
    return db;
}

bool beginsWithSelect(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    if (s.size() < 6) return false;
    for (int k = 0; k < 6; ++k)
        if (std::toupper(static_cast<unsigned char>(s[k])) != "SELECT"[k]) return false;
    return s.size() == 6 || !(std::isalnum(static_cast<unsigned char>(s[6])) || s[6] == '_' ||
                              static_cast<unsigned char>(s[6]) >= 0x80);
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    // The readers hand over C strings: the text ends at its first NUL.
    std::string access(data.substr(0, data.find('\0')));
    dao::TranslatedSql t;
    try {
        t = dao::translateSql(CString(std::string_view(access)));
    } catch (CDaoException* e) {
        e->Delete();
        return "";  // refused as a syntax error: the query fails, nothing runs
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(projectSchema(), t.sql.c_str(), -1, &stmt, &tail) != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        return "";  // SQLite refuses it: the query fails with SQLite's message
    }
    std::string fault;
    while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
    if (tail && *tail) fault = "a second statement after translation: " + std::string(tail);
    else if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(t.params.size()))
        fault = "literals and parameters do not match: " + t.sql;
    else if (beginsWithSelect(access) && !sqlite3_stmt_readonly(stmt))
        fault = "a SELECT that writes: " + t.sql;
    sqlite3_finalize(stmt);
    return fault;
}
