// Rows kept while a command samples the project densely. The layout drawings and the route queries
// ask the alignment, the profile, the ground line and the general row at every metre; inside a
// KeptRowsScope a read through ReadAllRowsKept or ReadFirstRowKept goes to the project once and is
// then answered from what it gave, with the same result.
//
// The project's change stamp (CDaoDatabase::changeStamp) decides: the file is asked when a scope
// opens (another connection's commits are seen then, not in the middle of a scope), and a table's
// kept rows are read again after the program has written to that table (or made a write that could
// reach any table) through that database object, or opened it again; writes to other tables leave
// them kept (a drawing writes the base point of each view it draws between its reads of the ground
// line). A read that failed is not kept: its caller says why every time, as without the scope. The
// last scope to close drops everything.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>
#include "project/project_rows.h"

class KeptRowsScope {
public:
    KeptRowsScope();
    ~KeptRowsScope();
    KeptRowsScope(const KeptRowsScope&) = delete;
    KeptRowsScope& operator=(const KeptRowsScope&) = delete;
};

namespace rows {

// What one read gave, and under which project state.
struct KeptRead {
    RowRead read;
    std::shared_ptr<const void> rows;  // std::vector<Row>
};

// The kept result of the read of the table, or null (read it, then Keep it) when there is none to
// trust or no scope is open.
const KeptRead* FindKept(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly,
                         const RowQuery& query, double scale);
// Keeps a successful read (nothing when no scope is open or the project state cannot be told).
void Keep(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly, const RowQuery& query,
          double scale, KeptRead kept);

// Notes that a read of the table went to the project (or was answered from kept rows), for the
// verdicts being worked out (KeptPass).
void NoteTableRead(CDaoDatabase* db, const char* table);

// What the open scopes keep: the reads, and the project state each database object was last seen
// in. A member of the base's state object (project_state.h), g_KeptRows.
struct KeptRowsStore {
    struct Entry {
        CDaoDatabase* db = nullptr;
        const std::type_info* row = nullptr;
        bool firstOnly = false;
        RowQuery query;
        double scale = 1.0;
        dao::ChangeStamp stamp;
        CString table;
        std::uint64_t tableWrites = 0;  // CDaoDatabase::writesTo(table) when read
        KeptRead kept;
    };
    // The project state a database object was last seen in, and in which scope opening it was asked.
    struct Seen {
        CDaoDatabase* db = nullptr;
        dao::ChangeStamp stamp;
        unsigned long opening = 0;
    };
    // A rule's pass, with the tables its reads went to and their writes when it was worked out.
    struct Verdict {
        CDaoDatabase* db = nullptr;
        std::string name;
        dao::ChangeStamp stamp;
        std::vector<std::pair<CString, std::uint64_t>> tables;
    };
    // The tables read by the verdicts being worked out, innermost last.
    struct Recording {
        CDaoDatabase* db = nullptr;
        std::vector<CString> tables;
    };
    int openScopes = 0;
    // Counts the scopes opened: a database last asked before the latest opening is asked again.
    unsigned long openings = 0;
    std::vector<Seen> seen;
    std::vector<Entry> entries;
    std::vector<Verdict> verdicts;
    std::vector<Recording*> recordings;
};

}  // namespace rows

extern rows::KeptRowsStore& g_KeptRows;

// A rule worked out from the project's rows, answered inside a KeptRowsScope from its last pass while
// no table its reads went to has been written through that database object, nor the file changed by
// another connection (as kept rows are): a rule that several commands of one run ask before they draw
// (the layout's elements, each run alone or inside LM and the automatic run) reads the project once.
// Only a pass is kept: a rule that refuses is worked out, and says so, every time it is asked. `name`
// tells the rules apart.
bool KeptPass(CDaoDatabase* db, const char* name, const std::function<bool()>& rule);

// ReadAllRows, answered from the kept rows inside a KeptRowsScope.
template <class Row>
RowRead ReadAllRowsKept(CDaoDatabase* db, std::vector<Row>& out, const RowQuery& query = {}, double scale = 1.0) {
    const char* table = query.TableOr(Row::kTable);
    if (const rows::KeptRead* kept = rows::FindKept(db, table, typeid(Row), false, query, scale)) {
        out = *static_cast<const std::vector<Row>*>(kept->rows.get());
        return kept->read;
    }
    RowRead read = ReadAllRows(db, out, query, scale);
    if (read)
        rows::Keep(db, table, typeid(Row), false, query, scale, {read, std::make_shared<const std::vector<Row>>(out)});
    return read;
}

// ReadFirstRow, answered from the kept row inside a KeptRowsScope; a query without rows (NoRow) is
// kept too.
template <class Row>
RowRead ReadFirstRowKept(CDaoDatabase* db, Row& row, const RowQuery& query = {}, double scale = 1.0) {
    const char* table = query.TableOr(Row::kTable);
    if (const rows::KeptRead* kept = rows::FindKept(db, table, typeid(Row), true, query, scale)) {
        const auto& one = *static_cast<const std::vector<Row>*>(kept->rows.get());
        if (!one.empty()) row = one.front();
        return kept->read;
    }
    RowRead read = ReadFirstRow(db, row, query, scale);
    if (read || read.status == RowStatus::NoRow) {
        auto one = std::make_shared<std::vector<Row>>();
        if (read) one->push_back(row);
        rows::Keep(db, table, typeid(Row), true, query, scale, {read, std::move(one)});
    }
    return read;
}
