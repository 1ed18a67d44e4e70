// The kept reads and the rule that tells when they still hold.
#include "project/kept_rows.h"

#include <optional>
#include <vector>

namespace {

struct Entry {
    CDaoDatabase* db = nullptr;
    const std::type_info* row = nullptr;
    bool firstOnly = false;
    RowQuery query;
    double scale = 1.0;
    dao::ChangeStamp stamp;
    rows::KeptRead kept;
};

// The project state a database object was last seen in, and in which scope opening it was asked.
struct Seen {
    CDaoDatabase* db = nullptr;
    dao::ChangeStamp stamp;
    unsigned long opening = 0;
};

int g_openScopes = 0;
// Counts the scopes opened: a database last asked before the latest opening is asked again.
unsigned long g_openings = 0;
std::vector<Seen> g_seen;
std::vector<Entry> g_entries;

bool SameQuery(const RowQuery& a, const RowQuery& b) {
    return a.where == b.where && a.orderBy == b.orderBy && a.table == b.table && a.required == b.required;
}

// The project's state now: the file is asked once per scope opening, and again only after the
// program has written through the object. Nothing when the file cannot tell.
std::optional<dao::ChangeStamp> StateOf(CDaoDatabase* db) {
    Seen* seen = nullptr;
    for (Seen& s : g_seen)
        if (s.db == db) seen = &s;
    if (seen && seen->opening == g_openings && !db->writtenSince(seen->stamp)) return seen->stamp;
    dao::ChangeStamp now;
    try {
        now = db->changeStamp();
    } catch (CDaoException* e) {
        e->Delete();
        return std::nullopt;
    }
    if (!seen) {
        g_seen.push_back({db, now, g_openings});
    } else {
        seen->stamp = now;
        seen->opening = g_openings;
    }
    return now;
}

}  // namespace

KeptRowsScope::KeptRowsScope() {
    ++g_openScopes;
    ++g_openings;
}

KeptRowsScope::~KeptRowsScope() {
    if (--g_openScopes > 0) return;
    g_entries.clear();
    g_seen.clear();
}

namespace rows {

const KeptRead* FindKept(CDaoDatabase* db, const std::type_info& row, bool firstOnly, const RowQuery& query,
                         double scale) {
    if (g_openScopes == 0 || !db || !db->IsOpen()) return nullptr;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return nullptr;
    for (const Entry& e : g_entries)
        if (e.db == db && *e.row == row && e.firstOnly == firstOnly && e.scale == scale && e.stamp == *now &&
            SameQuery(e.query, query))
            return &e.kept;
    return nullptr;
}

void Keep(CDaoDatabase* db, const std::type_info& row, bool firstOnly, const RowQuery& query, double scale,
          KeptRead kept) {
    if (g_openScopes == 0 || !db || !db->IsOpen()) return;
    std::optional<dao::ChangeStamp> now = StateOf(db);
    if (!now) return;
    for (Entry& e : g_entries) {
        if (e.db == db && *e.row == row && e.firstOnly == firstOnly && e.scale == scale && SameQuery(e.query, query)) {
            e.stamp = *now;
            e.kept = std::move(kept);
            return;
        }
    }
    g_entries.push_back({db, &row, firstOnly, query, scale, *now, std::move(kept)});
}

}  // namespace rows
