// makeProject: the schema and the project SQL run into a new file that the save gate made beside the
// target (platform/win/save_gate.h), which takes the target's place only after both succeeded, so a
// bad statement never leaves half a project; as every save, through a link it replaces the file the
// link names, and a file with other names is written into so that each name shows the new project.
// A value the project SQL puts into a number column must be a number: text there ('31OO' typed for
// 3100) is refused, naming its line, table and column, as the readers could not take it (unless the
// caller keeps it as given: a project as another program may have written it); so is a number a real
// cannot hold, which SQLite would store as Inf (1e999) or as 0 ('1e-400').
#include "platform/dao/make_project.h"
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>
#include "platform/dao/arithmetic_probe.h"
#include "platform/dao/database.h"
#include "platform/dao/field_type.h"
#include "platform/dao/placed_literals.h"
#include "platform/dao/read_copies.h"
#include "platform/dao/sql_tokens.h"
#include "platform/text/encoding.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_holds.h"
#include "platform/win/file_identity.h"
#include "platform/win/resource_folder.h"
#include "platform/win/save_gate.h"

namespace dao {
namespace {

namespace fs = std::filesystem;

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

// The line of the script a position in it is on.
int lineAt(const std::string& script, const char* at) {
    int line = 1;
    for (const char* p = script.c_str(); p < at; ++p) line += *p == '\n';
    return line;
}

// Where the statement that the text from `sql` on holds begins: past blanks and comments.
const char* statementStart(const char* sql) {
    for (;;) {
        while (std::isspace(static_cast<unsigned char>(*sql))) ++sql;
        if (sql[0] == '-' && sql[1] == '-') {
            while (*sql && *sql != '\n') ++sql;
        } else if (sql[0] == '/' && sql[1] == '*') {
            const char* end = std::strstr(sql + 2, "*/");
            sql = end ? end + 2 : sql + std::strlen(sql);
        } else {
            return sql;
        }
    }
}

std::string bracketed(const std::string& name) { return "[" + name + "]"; }

// Whether a text begins with a number, as CAST reads it (blanks, a sign, then a digit or a point and
// a digit).
bool beginsWithNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

std::string quotedName(const std::string& name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The rows each statement of the project SQL put in or changed, their number columns then checked:
// a column's declared type names its field type (platform/dao/field_type.h), and a value of a
// number type that SQLite kept as text or bytes is none.
class NumberCheck {
public:
    explicit NumberCheck(sqlite3* db) : db_(db), marks_(db) { sqlite3_update_hook(db_, &NumberCheck::noteRow, this); }
    ~NumberCheck() {
        sqlite3_update_hook(db_, nullptr, nullptr);
        forget();
    }
    NumberCheck(const NumberCheck&) = delete;
    NumberCheck& operator=(const NumberCheck&) = delete;

    // After a statement ran: false, with `found` ("'31OO' in [table].[column] (DOUBLE) is not a
    // number"), when a row it wrote (itself or through a trigger) holds text in a number column, or
    // a number no project holds (beyond a real's range: Inf), or NULL that the statement does not
    // name (an expression that gives no number: 1/0, Inf - Inf, a column divided by 0); or when the
    // statement gives a number column a number that a real cannot hold ('1e-400', stored as 0;
    // '1e999', stored as Inf).
    bool rowsWritten(sqlite3_stmt* statement, std::string_view text, std::string& found) {
        std::vector<WrittenRow> rows;
        rows.swap(rows_);
        // A statement that wrote no row and reads nothing may have changed the tables' columns.
        if (rows.empty() && !sqlite3_stmt_readonly(statement)) forget();
        for (const PlacedLiteral& literal : placedLiterals(text)) {
            if (!numberBeyondReals(literal.value)) continue;
            const Table& table = tableOf(literal.table);
            const std::string* column = &literal.column;
            if (literal.position >= 0)
                column = literal.position < static_cast<int>(table.order.size()) ? &table.order[literal.position] : nullptr;
            for (const auto& [name, declared] : table.columns)
                if (column && sqlite3_stricmp(name.c_str(), column->c_str()) == 0) {
                    found = literal.text + " in " + bracketed(literal.table) + "." + bracketed(name) + " (" + declared +
                            ") is not a number a project can hold: it would be stored as " +
                            (std::isfinite(std::strtod(literal.value.c_str(), nullptr)) ? "0" : "Inf");
                    return false;
                }
        }
        const WrittenColumns written = writtenColumns(text);
        if (!textsCastToNumbers(written, found)) return false;
        // Each row once, known by what the statement itself gave it: the rows it inserted are its
        // VALUES' rows in order; a row only a trigger wrote is none of its own.
        std::vector<std::pair<const WrittenRow*, int>> once;
        int inserted = 0;
        for (const WrittenRow& row : rows) {
            const bool own = sqlite3_stricmp(row.table.c_str(), written.table.c_str()) == 0 &&
                             ((written.kind == WrittenColumns::Kind::Insert && row.inserted) ||
                              (written.kind == WrittenColumns::Kind::Update && !row.inserted));
            const int ownRow = own && row.inserted ? inserted++ : -1;
            const auto seen = std::find_if(once.begin(), once.end(), [&](const auto& r) {
                return r.first->rowid == row.rowid && sqlite3_stricmp(r.first->table.c_str(), row.table.c_str()) == 0;
            });
            if (seen == once.end()) once.emplace_back(&row, own ? ownRow : kNotOwn);
            else if (own && seen->second == kNotOwn) seen->second = ownRow;
        }
        for (const auto& [row, ownRow] : once)
            if (!rowHoldsNumbers(*row, ownRow, written, found)) return false;
        return true;
    }

    // Before a statement runs: each value it gives a number column that names NULL and holds
    // arithmetic is worked out again with that arithmetic marked (platform/dao/arithmetic_probe.h),
    // in the rows as they stand before it (an UPDATE's rows, an INSERT's SELECT): where the value
    // gives NULL and the marked one does not, the NULL it would store is its arithmetic's, not the
    // one it names. A value whose statement cannot be worked out so is judged by its words alone.
    void beforeRun(std::string_view text) {
        arithmeticNulls_.clear();
        const WrittenColumns written = writtenColumns(text);
        if (written.kind == WrittenColumns::Kind::None || !written.valuesRead) return;
        const Table& table = tableOf(written.table);
        std::string condition;  // an UPDATE's rows
        if (written.kind == WrittenColumns::Kind::Update) {
            const std::vector<Token> rest = tokensOf(written.source);
            if (!rest.empty() && !(rest[0].kind == TokenKind::Word && sqlite3_stricmp(rest[0].value.c_str(), "WHERE") == 0)) return;
            condition = rest.empty() ? std::string("1") : written.source.substr(rest[0].offset + 5);
        }
        for (std::size_t k = 0; k < written.values.size(); ++k) {
            const PlacedValue& v = written.values[k];
            if (v.literal || !v.namesNull) continue;
            const std::string marked = numberColumnOf(table, v) ? withArithmeticMarked(v.text) : std::string();
            if (marked.empty()) continue;
            const std::string gives = "(" + v.text + ") IS NULL AND (" + marked + ") IS NOT NULL";
            std::string probe;
            const bool update = written.kind == WrittenColumns::Kind::Update;
            if (update)
                probe = written.with + " SELECT rowid FROM " + quotedName(written.table) + " WHERE (" + condition + ") AND " + gives;
            else if (v.row >= 0)
                probe = "SELECT 0 WHERE " + gives;
            else
                probe = written.with + " SELECT 0 FROM (SELECT " + v.text + " AS o, " + marked + " AS m " + written.source +
                        ") WHERE o IS NULL AND m IS NOT NULL LIMIT 1";
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db_, probe.c_str(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) arithmeticNulls_.push_back({k, !update, sqlite3_column_int64(st, 0)});
            sqlite3_finalize(st);
        }
    }

private:
    static constexpr int kNotOwn = -2;  // a row the statement wrote only through a trigger

    // Whether the NULL the statement's value (by its place among the statement's values) gives the
    // row is its arithmetic's (beforeRun).
    bool arithmeticGaveNull(std::size_t value, sqlite3_int64 rowid) const {
        return std::any_of(arithmeticNulls_.begin(), arithmeticNulls_.end(),
                           [&](const ArithmeticNull& n) { return n.value == value && (n.everyRow || n.rowid == rowid); });
    }

    struct WrittenRow {
        std::string table;
        sqlite3_int64 rowid;
        bool inserted;
    };

    struct Table {
        std::vector<std::string> order;                             // every column, in order
        std::vector<std::pair<std::string, std::string>> columns;  // name, declared type
        sqlite3_stmt* row = nullptr;                                 // the number columns of one row
    };

    static void noteRow(void* self, int op, const char* database, const char* table, sqlite3_int64 rowid) {
        if (op != SQLITE_DELETE && std::strcmp(database, "main") == 0)
            static_cast<NumberCheck*>(self)->rows_.push_back({table, rowid, op == SQLITE_INSERT});
    }

    void forget() {
        for (auto& [name, table] : tables_) sqlite3_finalize(table.row);
        tables_.clear();
    }

    Table& tableOf(const std::string& name) {
        auto found = tables_.find(name);
        if (found != tables_.end()) return found->second;
        Table& table = tables_[name];
        sqlite3_stmt* info = nullptr;
        if (sqlite3_prepare_v2(db_, ("PRAGMA table_info(" + quotedName(name) + ")").c_str(), -1, &info, nullptr) == SQLITE_OK) {
            while (sqlite3_step(info) == SQLITE_ROW) {
                const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
                const auto* decl = reinterpret_cast<const char*>(sqlite3_column_text(info, 2));
                if (column) table.order.emplace_back(column);
                if (column && isNumberType(fieldTypeFromDecl(decl ? decl : "").daoType)) table.columns.emplace_back(column, decl);
            }
        }
        sqlite3_finalize(info);
        if (table.columns.empty()) return table;
        std::string select = "SELECT ";
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const std::string column = quotedName(table.columns[i].first);
            select += (i ? ", typeof(" : "typeof(") + column + "), quote(" + column + ")";
        }
        select += " FROM " + quotedName(name) + " WHERE rowid = ?";
        if (sqlite3_prepare_v2(db_, select.c_str(), -1, &table.row, nullptr) != SQLITE_OK) table.row = nullptr;
        return table;
    }

    // The column a value of the statement is given (by its name, or its place in the row), when it
    // is a number column of the table: its declared type; null for any other.
    static const std::string* numberColumnOf(const Table& table, const PlacedValue& v) {
        const std::string* column = &v.column;
        if (v.position >= 0) column = v.position < static_cast<int>(table.order.size()) ? &table.order[v.position] : nullptr;
        for (const auto& [name, declared] : table.columns)
            if (column && sqlite3_stricmp(name.c_str(), column->c_str()) == 0) return &declared;
        return nullptr;
    }

    // False, with `found`, when a value the statement gives a number column casts a text that is no
    // number to a number type (CAST('Infinity' AS REAL), stored as 0 without a word).
    bool textsCastToNumbers(const WrittenColumns& written, std::string& found) {
        if (written.kind == WrittenColumns::Kind::None) return true;
        const Table& table = tableOf(written.table);
        for (const PlacedValue& v : written.values) {
            const std::string* declared = v.literal ? nullptr : numberColumnOf(table, v);
            if (!declared) continue;
            for (const CastText& cast : castTexts(v.text)) {
                if (!isNumberType(fieldTypeFromDecl(cast.type).daoType) || readsAsNumber(cast.value)) continue;
                const std::string column = v.position >= 0 ? table.order[v.position] : v.column;
                found = cast.written + " in " + bracketed(written.table) + "." + bracketed(column) + " (" + *declared +
                        ") is not a number a project can hold: '" + cast.value + "' is no number, and CAST would make it " +
                        (beginsWithNumber(cast.value) ? "the number it begins with" : "0");
                return false;
            }
        }
        return true;
    }

    // Why a NULL in the number column of a row the statement wrote is none it names (the column
    // named "[table].[column] (TYPE) of row N"); "" when it names it: the column is one the statement
    // leaves as it was (left out of an INSERT's columns, not SET), or given a value that names NULL.
    std::string unnamedNull(const Table& table, const std::string& column, const std::string& named, int ownRow, sqlite3_int64 rowid,
                            const WrittenColumns& written) const {
        const bool own = ownRow != kNotOwn;
        if (own && !written.writes(column)) return {};
        const PlacedValue* value = own ? written.valueOf(column, ownRow, table.order) : nullptr;
        if (value && value->namesNull && arithmeticGaveNull(static_cast<std::size_t>(value - written.values.data()), rowid))
            return value->text + " in " + named + " is not a number a project can hold: the NULL it gives comes of arithmetic that " +
                   "gives no number (a division by zero, a value no number holds) within it, not of the NULL it names, and would be " +
                   "stored as NULL";
        if (value && value->namesNull) return {};
        if (value && !value->literal)
            return value->text + " in " + named + " is not a number a project can hold: it gives no number, and would be stored as NULL";
        return named + " is not a number a project can hold: it would be stored as NULL, which the statement does not name (a trigger, " +
               "a copy with *, or an expression of a form not read here, gave no number); write NULL where no number is meant";
    }

    bool rowHoldsNumbers(const WrittenRow& written, int ownRow, const WrittenColumns& statement, std::string& found) {
        Table& table = tableOf(written.table);
        if (!table.row) return true;
        sqlite3_reset(table.row);
        sqlite3_bind_int64(table.row, 1, written.rowid);
        bool numbers = true;
        if (sqlite3_step(table.row) == SQLITE_ROW) {
            for (std::size_t i = 0; i < table.columns.size() && numbers; ++i) {
                const auto& [column, declared] = table.columns[i];
                const std::string named = bracketed(written.table) + "." + bracketed(column) + " (" + declared + ") of row " +
                                          std::to_string(written.rowid);
                const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(table.row, static_cast<int>(2 * i)));
                const std::string stored = kind ? kind : "";
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(table.row, static_cast<int>(2 * i + 1)));
                if (stored == "null") {
                    found = unnamedNull(table, column, named, ownRow, written.rowid, statement);
                    numbers = found.empty();
                    continue;
                }
                if (stored == "integer") continue;
                // A real beyond the range of reals (an expression's 1e308 * 10) is stored as Inf.
                if (stored == "real" && std::isfinite(std::strtod(value ? value : "0", nullptr))) continue;
                found = std::string(value ? value : "") + " in " +
                        (stored == "real" ? named + " is not a finite number"
                                          : bracketed(written.table) + "." + bracketed(column) + " (" + declared + ") is not a number");
                numbers = false;
            }
        }
        sqlite3_reset(table.row);
        return numbers;
    }

    sqlite3* db_;
    ArithmeticMarks marks_;
    std::vector<WrittenRow> rows_;
    std::map<std::string, Table> tables_;
    // A value (by its place among the statement's values) whose NULL is its arithmetic's: in the row
    // of that rowid (an UPDATE's), or in every row it writes (an INSERT's).
    struct ArithmeticNull {
        std::size_t value;
        bool everyRow;
        sqlite3_int64 rowid;
    };
    std::vector<ArithmeticNull> arithmeticNulls_;
};

// Runs a script statement by statement so that a failure names the line it is on: a bad token's
// own line where SQLite tells it, else the line the statement begins on. With `numbers`, each
// statement's rows are checked as it ran.
bool runScript(sqlite3* db, const std::string& script, const std::string& label, std::string& error, NumberCheck* numbers = nullptr) {
    const char* sql = script.c_str();
    while (*sql) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        const char* start = statementStart(sql);
        if (sqlite3_prepare_v2(db, sql, -1, &st, &tail) != SQLITE_OK) {
            const int offset = sqlite3_error_offset(db);
            error = label + " near line " + std::to_string(lineAt(script, offset >= 0 ? sql + offset : start)) + ": " +
                    sqlite3_errmsg(db);
            return false;
        }
        if (st) {
            if (numbers) numbers->beforeRun(std::string_view(start, tail - start));
            int rc;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            std::string found;
            const bool held = rc != SQLITE_DONE || !numbers || numbers->rowsWritten(st, std::string_view(start, tail - start), found);
            sqlite3_finalize(st);
            if (rc != SQLITE_DONE) {
                error = label + " near line " + std::to_string(lineAt(script, start)) + ": " + sqlite3_errmsg(db);
                return false;
            }
            if (!held) {
                error = label + " line " + std::to_string(lineAt(script, start)) + ": " + found;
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
bool buildInto(const std::string& file, const std::string& schemaSql, const std::string& projectSql, TextInNumbers textInNumbers,
               MadeProject& counted, std::string& error) {
    sqlite3* db = nullptr;
    // The empty file made is opened by its name, never through a link put there since.
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK;
    if (!ok) error = "cannot create " + file + ": " + sqlite3_errmsg(db);
    // No journal beside it: a make that fails drops the whole file, and one killed leaves it alone.
    ok = ok && runScript(db, "PRAGMA journal_mode = OFF", "journal", error) && runScript(db, "BEGIN", "transaction", error) &&
         runScript(db, schemaSql, "schema", error);
    if (ok && textInNumbers == TextInNumbers::Refuse) {
        NumberCheck numbers(db);
        ok = runScript(db, projectSql, "project SQL", error, &numbers);
    } else if (ok) {
        ok = runScript(db, projectSql, "project SQL", error);
    }
    ok = ok && countRows(db, counted, error) && runScript(db, "COMMIT", "transaction", error);
    sqlite3_close(db);
    return ok;
}

// What a database another program may have made holds, when it is no project: "" for a project (a
// database holding a table of the schema: an older project lacks some of today's), for a database of
// no tables and for an empty file, which hold nothing to lose; else "a database of other tables: …".
std::string heldOtherwiseThanAProject(const std::string& file, const std::string& schemaSql) {
    const auto tablesOf = [](sqlite3* db) {
        std::vector<std::string> tables;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return tables;
    };
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && st.st_size == 0) return {};
    sqlite3* schema = nullptr;
    std::vector<std::string> projectTables;
    if (sqlite3_open_v2(":memory:", &schema, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(schema, schemaSql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        projectTables = tablesOf(schema);
    sqlite3_close(schema);
    std::vector<std::string> tables;
    const auto readAs = [&](const std::string& name, int flags) {
        sqlite3* there = nullptr;
        const bool read = sqlite3_open_v2(name.c_str(), &there, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | flags, nullptr) == SQLITE_OK &&
                          sqlite3_exec(there, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (read) tables = tablesOf(there);
        sqlite3_close(there);
        return read;
    };
    // A database a write killed in the middle left with its rollback journal beside it (hot) reads
    // only once that write is rolled back, which no look at it does: it is read from a copy of both,
    // rolled back there, the file and its journal left as they are.
    const auto readRolledBack = [&] {
        std::error_code ec;
        if (!fs::is_regular_file(file + "-journal", ec)) return false;
        ReadCopyFolder folder;
        if (!folder.make()) return false;
        const std::string copy = folder.path() + "/db";
        const bool copied = fs::copy_file(file, copy, ec) && fs::copy_file(file + "-journal", copy + "-journal", ec);
        sqlite3* there = nullptr;
        const bool read = copied && sqlite3_open_v2(copy.c_str(), &there, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK &&
                          sqlite3_exec(there, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (read) tables = tablesOf(there);
        sqlite3_close(there);
        return read;
    };
    const bool read = readAs(file, 0) || readRolledBack();
    if (!read) return "a database that cannot be read";
    if (tables.empty()) return {};
    for (const std::string& table : tables)
        for (const std::string& ours : projectTables)
            if (sqlite3_stricmp(table.c_str(), ours.c_str()) == 0) return {};
    std::string named;
    for (std::size_t i = 0; i < tables.size() && i < 5; ++i) named += (i ? ", " : "") + tables[i];
    if (tables.size() > 5) named += ", … (" + std::to_string(tables.size()) + " tables)";
    return "a database of other tables: " + text::fromUtf8(named);
}

// The old project held for the replace, from before the new one takes its place until after: the
// database engine's own exclusive lock (BEGIN EXCLUSIVE), so that no other program reads or writes
// it meanwhile. A write another program has begun in it (its journal, if any, a live one; its
// write-ahead log being written) refuses the replace, naming that program: its commit would land in
// whatever file is there by then. Reads are waited for (up to 10 s), as a run waits for them.
// Whatever the engine keeps beside the old project goes into it, or out of it, before the new one
// takes its name, as any reader of the old one would play it in: a write that was stopped (its
// journal beside it, hot) is rolled back as the lock is taken; the writes another program left in a
// write-ahead log ("-wal", a program that opened the project in WAL mode, killed or still open) are
// put into the old file (checkpointed) and the log and its index ("-shm") removed, which the engine
// does only once no other program has the project open: one that keeps it open past the wait refuses
// the replace, named, as what it writes next would go into a log beside the new project. Whatever
// moment the replace stops at, the project is the old one (rolled back or checkpointed) or the new
// one, never the new one with the old one's journal or log beside it. False, with `error`, when it
// is not held.
class OldProjectHeld {
public:
    OldProjectHeld() = default;
    ~OldProjectHeld() { sqlite3_close(db_); }
    OldProjectHeld(const OldProjectHeld&) = delete;
    OldProjectHeld& operator=(const OldProjectHeld&) = delete;

    bool hold(const std::string& shown, const std::string& file, std::string& error) {
        for (const std::string& written : {file, file + "-shm"})
            if (const std::string writer = win::engineWriterOf(written); !writer.empty()) {
                error = shown + " is being written by " + writer + ": it is not replaced while that write lasts";
                return false;
            }
        const bool opened = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK;
        if (opened) sqlite3_busy_timeout(db_, kWaitMs);
        // The first read plays in what is beside the file: a hot journal rolled back, a log read.
        const bool read = opened && sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (read && inWalMode() && !logPutIntoFile(shown, file, error)) return false;
        if (read && sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
        const int code = sqlite3_errcode(db_) & 0xFF;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            const std::string locker = win::engineLockerOf(file);
            error = shown + " is being read or written by " + (locker.empty() ? std::string("another program") : locker) +
                    ": it is not replaced while that lasts (waited " + std::to_string(kWaitMs / 1000) + " s)";
        } else {
            error = shown + ": the project there cannot be held for the replace (" + sqlite3_errmsg(db_) + "): it is not replaced";
        }
        return false;
    }

    // Whether the old project's write-ahead log held writes that were put into it.
    bool logCheckpointed() const { return logCheckpointed_; }

private:
    static constexpr int kWaitMs = 10000;  // as long as a run waits for another program's write

    std::string journalMode() {
        sqlite3_stmt* st = nullptr;
        std::string mode;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) mode = text;
        sqlite3_finalize(st);
        return mode;
    }
    bool inWalMode() { return sqlite3_stricmp(journalMode().c_str(), "wal") == 0; }

    // The log's writes put into the file and the file set back to a rollback journal, which removes
    // the log and its index: the engine does it only as the one program that has the file open, so
    // it is asked again while others have it open, up to the wait.
    bool logPutIntoFile(const std::string& shown, const std::string& file, std::string& error) {
        struct stat log {};
        logCheckpointed_ = ::stat((file + "-wal").c_str(), &log) == 0 && log.st_size > 0;
        for (int waited = 0;; waited += kRetryMs) {
            sqlite3_stmt* st = nullptr;
            std::string mode;
            if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode = DELETE", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) mode = text;
            const int code = sqlite3_errcode(db_) & 0xFF;
            const std::string why = sqlite3_errmsg(db_);
            sqlite3_finalize(st);
            if (sqlite3_stricmp(mode.c_str(), "delete") == 0) return true;
            // Another program that has it open keeps the log: anything else is no wait's to end.
            if (code != SQLITE_BUSY && code != SQLITE_LOCKED && sqlite3_stricmp(mode.c_str(), "wal") != 0) {
                error = shown + ": the writes in its write-ahead log " + text::toUtf8(text::shownSystemPath(file + "-wal")) +
                        " cannot be put into it (" + why + "): it is not replaced";
                return false;
            }
            if (waited >= kWaitMs) break;
            ::usleep(kRetryMs * 1000);
        }
        const std::string holder = win::engineLockerOf(file);
        error = shown + " is open in " + (holder.empty() ? std::string("another program") : holder) + " with its write-ahead log " +
                text::toUtf8(text::shownSystemPath(file + "-wal")) +
                " beside it: it is not replaced while that program has it open, as what it writes next would go into that log " +
                "beside the new project (waited " + std::to_string(kWaitMs / 1000) + " s)";
        return false;
    }

    static constexpr int kRetryMs = 50;
    sqlite3* db_ = nullptr;
    bool logCheckpointed_ = false;
};

}  // namespace

std::string schemaPath() {
    if (const char* env = std::getenv("TRAVENNA_SCHEMA")) return env;
    return win::resourceRoot() + "/project/schema.sql";
}

bool makeProjectFromText(const std::string& schemaSql, const std::string& projectSql, const std::string& kvtPath, std::string& error,
                         ExistingProject existing, MadeProject* made, TextInNumbers textInNumbers) {
    MadeProject counted;
    // What replaces stopped outright while they read a project through a copy left there goes first.
    counted.readCopiesRemoved = removeStoppedReadCopies();
    if (made) made->readCopiesRemoved = counted.readCopiesRemoved;
    struct stat there {};
    counted.replaced = ::lstat(kvtPath.c_str(), &there) == 0;
    if (counted.replaced && existing == ExistingProject::Refuse) {
        error = kvtPath + " is there already: it is left as it is";
        if (made) made->refusedAsThere = true;
        return false;
    }
    if (counted.replaced) {
        if (const std::string journal = journalNotAFile(kvtPath); !journal.empty()) {
            error = journal + ": the project is not touched while it is there";
            return false;
        }
    }
    // As every save: a file made read-only stays as it is, one replaced keeps its mode, and one
    // that appears meanwhile where none was to be replaced is left as it is.
    win::GatedWrite file;
    std::string refused;
    // Only a project is replaced (or an empty file): a file of anything else named by mistake (notes,
    // a drawing) is kept and said.
    // A database is a project when it holds the project's tables: another program's database is kept.
    const win::SaveTarget target{kvtPath, win::SavedKind::Project, {},
                                 existing == ExistingProject::Replace ? win::Replacing::SameKindOnly : win::Replacing::Never};
    if (!file.open(target, refused, [&](const std::string& there) { return heldOtherwiseThanAProject(there, schemaSql); })) {
        error = text::toUtf8(refused);
        return false;
    }
    if (!buildInto(file.madePath(), schemaSql, projectSql, textInNumbers, counted, error)) {
        file.drop();
        return false;
    }
    // The old project held (a stopped write in it rolled back) before the new one takes its place.
    const std::string project = win::linkedPath(kvtPath), journal = project + "-journal";
    struct stat oldThere {}, journalThere {};
    const bool oldProject = ::stat(project.c_str(), &oldThere) == 0;  // not a link that names no file
    const bool hadJournal = oldProject && ::stat(journal.c_str(), &journalThere) == 0 && journalThere.st_size > 0;
    OldProjectHeld old;
    if (oldProject && !old.hold(text::toUtf8(text::shownSystemPath(kvtPath)), project, error)) {
        file.drop();
        return false;
    }
    // A journal the engine did not play into the old project (one of an empty file, one of no
    // write's) could be played into the new one: it goes first, under the lock. So does a log or its
    // index left beside it: held alone, the old project is open in no program that keeps them.
    struct stat journalLeft {};
    if (hadJournal && ::stat(journal.c_str(), &journalLeft) != 0) counted.journalRolledBack = journal;
    else if (oldProject && ::lstat(journal.c_str(), &journalLeft) == 0 && journalLeft.st_size > 0 && ::unlink(journal.c_str()) == 0)
        counted.journalsRemoved.push_back(journal);
    if (old.logCheckpointed()) counted.logCheckpointed = project + "-wal";
    for (const char* suffix : {"-wal", "-shm"})
        if (const std::string left = project + suffix; oldProject && ::lstat(left.c_str(), &journalLeft) == 0 && ::unlink(left.c_str()) == 0)
            counted.journalsRemoved.push_back(left);
    if (!file.commit(refused)) {
        error = text::toUtf8(refused);
        return false;
    }
    if (made) *made = counted;
    return true;
}

bool makeProject(const std::string& sqlFileUtf8Path, const std::string& kvtPath, std::string& error, ExistingProject existing,
                 MadeProject* made) {
    // A folder holds no SQL, and a device gives bytes without end; a pipe gives the SQL a program
    // writes into it (a shell's <(…)), and /dev/null none.
    if (const std::string what = win::notAFile(sqlFileUtf8Path);
        !what.empty() && what != "a named pipe" && !win::sameFile(sqlFileUtf8Path, "/dev/null")) {
        error = "the SQL " + text::toUtf8(text::shownSystemPath(sqlFileUtf8Path)) + " is " + what + ", not a file: no project is made";
        return false;
    }
    std::string schema, project;
    if (!readFile(schemaPath(), schema, error) || !readFile(sqlFileUtf8Path, project, error)) return false;
    return makeProjectFromText(schema, project, kvtPath, error, existing, made);
}

}  // namespace dao
