// The kept reads and the rule that tells when they still hold.
#include "project/kept_rows.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using Entry = rows::KeptRowsStore::Entry;
using Seen = rows::KeptRowsStore::Seen;

// The entry still holds: the same connection and file state, and no write since that could have
// reached its table.
bool Holds(const Entry& e, CDaoDatabase* db, const dao::ChangeStamp& now) {
    // Write counts are compared for equality: an entry kept when its table's count was 4 holds
    // while the count is still 4, and a write that raises it to 5 makes it stale.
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
    // The stamp is reused only within the same opening and while nothing was written since. A
    // nested scope raises openings too, so the file is asked again there.
    if (seen && seen->opening == g_KeptRows.openings && !db->writtenSince(seen->stamp)) return seen->stamp;
    dao::ChangeStamp now;
    try {
        now = db->changeStamp();
    } catch (CDaoException* e) {
        // The catcher of an MFC exception by pointer has to delete it. The empty result then makes
        // FindKept, Keep and KeptPass behave as if no scope were open.
        e->Delete();
        return std::nullopt;
    }
    // Each database has one Seen. The push_back may move the elements, but it runs only when no
    // pointer into the vector was found.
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
    // The recordings are left alone: they point to locals of KeptPass calls still running, which
    // take them out themselves.
    g_KeptRows.entries.clear();
    g_KeptRows.seen.clear();
    g_KeptRows.verdicts.clear();
}

namespace rows {

// The pointer returned leads into g_KeptRows.entries, so it lasts only until the next Keep or the
// close of the last scope; copy the rows out before either.
const KeptRead* FindKept(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly,
                         const RowQuery& query, double scale) {
    if (g_KeptRows.openScopes == 0 || !db || !db->IsOpen()) return nullptr;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return nullptr;
    for (const Entry& e : g_KeptRows.entries)
        if (e.db == db && *e.row == row && e.firstOnly == firstOnly && e.scale == scale && e.table == table &&
            SameQuery(e.query, query) && Holds(e, db, *now)) {
            NoteTableRead(db, table);
            return &e.kept;
        }
    return nullptr;
}

void NoteTableRead(CDaoDatabase* db, const char* table) {
    for (KeptRowsStore::Recording* r : g_KeptRows.recordings)
        if (r->db == db) r->tables.push_back(table);
}

void Keep(CDaoDatabase* db, const char* table, const std::type_info& row, bool firstOnly, const RowQuery& query,
          double scale, KeptRead kept) {
    if (g_KeptRows.openScopes == 0 || !db || !db->IsOpen()) return;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return;
    const std::uint64_t writes = db->writesTo(table);
    // A stale entry for the same read is overwritten in place, so the list holds at most one entry
    // per database, table, row type, firstOnly, scale and query.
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

bool KeptPass(CDaoDatabase* db, const char* name, const std::function<bool()>& rule) {
    using Verdict = rows::KeptRowsStore::Verdict;
    std::optional<dao::ChangeStamp> now;
    if (g_KeptRows.openScopes > 0 && db && db->IsOpen()) now = StateOf(db);
    if (!now) return rule();
    auto holds = [&](const Verdict& v) {
        if (v.db != db || v.name != name || v.stamp.connection != now->connection ||
            v.stamp.fileVersion != now->fileVersion)
            return false;
        for (const auto& [table, writes] : v.tables)
            if (db->writesTo(table) != writes) return false;
        return true;
    };
    for (const Verdict& v : g_KeptRows.verdicts)
        if (holds(v)) {
            // The rule does not run here, so its tables are passed on to the rules being worked
            // out around this one; without that, an outer verdict would survive writes to them.
            for (const auto& t : v.tables) rows::NoteTableRead(db, t.first);
            return true;
        }
    // The recording is a local that shared state points to, so it must be taken out on both the
    // normal and the throwing way before this call ends.
    rows::KeptRowsStore::Recording recording{db, {}};
    g_KeptRows.recordings.push_back(&recording);
    bool passed = false;
    try {
        passed = rule();
    } catch (...) {
        std::erase(g_KeptRows.recordings, &recording);
        throw;
    }
    std::erase(g_KeptRows.recordings, &recording);
    // A write the rule made itself, or a scope closed by it, keeps nothing.
    if (!passed || g_KeptRows.openScopes == 0 || db->writtenSince(*now)) return passed;
    Verdict v{db, name, *now, {}};
    for (const CString& table : recording.tables) {
        bool seen = false;
        // A rule may read one table many times: reads of A, B, A leave two pairs, A and B, each
        // with its write count.
        for (const auto& t : v.tables) seen = seen || t.first == table;
        if (!seen) v.tables.push_back({table, db->writesTo(table)});
    }
    std::erase_if(g_KeptRows.verdicts, [&](const Verdict& old) { return old.db == db && old.name == name; });
    g_KeptRows.verdicts.push_back(std::move(v));
    return true;
}
