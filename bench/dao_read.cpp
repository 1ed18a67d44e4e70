// Reading a 100 000-row table field by field through CDaoRecordset against the same read through the
// SQLite API directly (texts converted to code page 936 on both sides, as the program needs them).
// Prints both times and their ratio; the target is a ratio of at most 1.3.
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include <sqlite3.h>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const int kRows = 100000;

// <chrono> does not compile with the code page 936 execution character set; the POSIX clock does.
double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

double readDao(const std::string& path, double& sum) {
    double t0 = now();
    CDaoDatabase db;
    db.Open(path.c_str());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
    const int n = rs.GetFieldCount();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        for (int i = 0; i < n; ++i) {
            COleVariant v = rs.GetFieldValue(i);
            sum += v.vt == VT_R8 ? v.dblVal : v.vt == VT_I2 ? v.iVal : v.vt == VT_BSTR ? v.bstrVal[0] : 0;
        }
    return now() - t0;
}

double readRaw(const std::string& path, double& sum) {
    double t0 = now();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, utf8(u8"SELECT * FROM \"地形资料表\"").c_str(), -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_FLOAT: sum += sqlite3_column_double(st, i); break;
            case SQLITE_INTEGER: sum += sqlite3_column_int(st, i); break;
            case SQLITE_TEXT: {
                std::string s = text::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
                sum += s[0];
                break;
            }
            }
        }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return now() - t0;
}

}  // namespace

int main() {
    std::string path = (std::filesystem::temp_directory_path() / "travenna-dao-bench.kvt").string();
    std::string rows = std::string("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ") + std::to_string(kRows) + utf8(u8") INSERT INTO \"地形资料表\" SELECT i * 0.5, 100.0 + (i % 97) * 0.01, i % 300, "
                       "CASE i % 3 WHEN 0 THEN '粉质黏土' WHEN 1 THEN 'ZK1' ELSE '中风化砂岩' END FROM n;");
    std::string error;
    if (!dao::makeProjectFromText(utf8(u8"CREATE TABLE [地形资料表] ([Stake] DOUBLE, [Elevation] DOUBLE, [Code] INTEGER, [Note] TEXT(50));"), rows, path, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double best[2] = {1e9, 1e9}, sum = 0;
    for (int round = 0; round < 5; ++round) {
        best[0] = std::min(best[0], readRaw(path, sum));
        best[1] = std::min(best[1], readDao(path, sum));
    }
    std::printf("rows %d x 4 fields: raw SQLite %.1f ms, CDaoRecordset %.1f ms, ratio %.2f (checksum %.0f)\n", kRows,
                best[0] * 1000, best[1] * 1000, best[1] / best[0], sum);
    std::filesystem::remove(path);
    return 0;
}
