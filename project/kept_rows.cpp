// The kept reads and the rule that tells when they still hold.
#include "project/kept_rows.h"

#include <optional>
#include <vector>

namespace {

using Entry = rows::KeptRowsStore::Entry;
using Seen = rows::KeptRowsStore::Seen;

// The entry still holds: the same connection and file state, and no write since that could have
// reached its table.
bool Holds(const Entry& e, CDaoDatabase* db, const dao::ChangeStamp& now) {
    return e.stamp.connection == now.connection && e.stamp.fileVersion == now.fileVersion &&
           e.tableWrites == db->writesTo(e.table);
}

bool SameQuery(const RowQuery& a, const RowQuery& b) {
    return a.where == b.where && a.orderBy == b.orderBy && a.table == b.table && a.required == b.required;
}

// The project's state now: the file is asked once per scope opening, and again only after the
// program has written through the object. Nothing when the file cannot tell.
std::optional<dao::ChangeStamp> StateOf(CDaoDatabase* db) {
    Seen* seen = nullptr;
    for (Seen& s : g_KeptRows.seen)
        if (s.db == db) seen = &s;
    if (seen && seen->opening == g_KeptRows.openings && !db->writtenSince(seen->stamp)) return seen->stamp;
    dao::ChangeStamp now;
    try {
        now = db->changeStamp();
    } catch (CDaoException* e) {
        e->Delete();
        return std::nullopt;
    }
    if (!seen) {
        g_KeptRows.seen.push_back({db, now, g_KeptRows.openings});
    } else {
        seen->stamp = now;
        seen->opening = g_KeptRows.openings;
    }
    return now;
}

}  // namespace

KeptRowsScope::KeptRowsScope() {
    ++g_KeptRows.openScopes;
    ++g_KeptRows.openings;
}

KeptRowsScope::~KeptRowsScope() {
    // A scope that outlives a reset of the application's state closes nothing.
    if (g_KeptRows.openScopes == 0 || --g_KeptRows.openScopes > 0) return;
    g_KeptRows.entries.clear();
    g_KeptRows.seen.clear();
}

namespace rows {

const KeptRead* FindKept(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly,
                         const RowQuery& query, double scale) {
    if (g_KeptRows.openScopes == 0 || !db || !db->IsOpen()) return nullptr;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return nullptr;
    for (const Entry& e : g_KeptRows.entries)
        if (e.db == db && *e.row == row && e.firstOnly == firstOnly && e.scale == scale && e.table == table &&
            SameQuery(e.query, query) && Holds(e, db, *now))
            return &e.kept;
    return nullptr;
}

void Keep(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly, const RowQuery& query,
          double scale, KeptRead kept) {
    if (g_KeptRows.openScopes == 0 || !db || !db->IsOpen()) return;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return;
    const std::uint64_t writes = db->writesTo(table);
    for (Entry& e : g_KeptRows.entries) {
        if (e.db == db && *e.row == row && e.firstOnly == firstOnly && e.scale == scale && e.table == table &&
            SameQuery(e.query, query)) {
            e.stamp = *now;
            e.tableWrites = writes;
            e.kept = std::move(kept);
            return;
        }
    }
    g_KeptRows.entries.push_back({db, &row, firstOnly, query, scale, *now, table, writes, std::move(kept)});
}

}  // namespace rows
