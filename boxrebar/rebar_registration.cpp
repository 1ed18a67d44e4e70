// Registering the box-girder views' bars. Numbers compare byte by byte as unsigned bytes, as the
// marks were always ordered.
#include "boxrebar/rebar_registration.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>
#include "draw/rebar_store.h"
#include "platform/db/object.h"
#include "platform/db/polyline.h"
#include "platform/mfc/app.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"

namespace {

bool Greater(const std::string& a, const std::string& b) {
    // The common length decides first, and only then the longer mark wins: "1ab" is over "1a", but
    // "1b" is over "1ab".
    return std::memcmp(a.data(), b.data(), std::min(a.size(), b.size())) > 0 ||
           (std::memcmp(a.data(), b.data(), std::min(a.size(), b.size())) == 0 && a.size() > b.size());
}

int StoredCount() {
    int n = 0;
    CountRebarBasisRecords(&n);
    return n;
}

// The bar stored under the mark itself, found by its key without reading the whole store; none
// when the key holds no bar or another number's.
std::optional<RebarBar> StoredUnder(const std::string& mark) {
    std::optional<RebarBar> bar = ReadRebarBar(mark);
    if (bar && bar->number != mark) return std::nullopt;
    return bar;
}

// The handle text of a polyline of the drawing; "" when the id names none.
std::string PolylineHandle(AcDbObjectId id) {
    AcDbPolyline* p = nullptr;
    if (id.isNull() || acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk || !p) return "";
    char text[32] = "";
    p->objectId().handle().getIntoAsciiBuffer(text);
    // A polyline left open for reading would block a later opening for writing, so it is closed
    // before the text is returned.
    p->close();
    return text;
}

}  // namespace

std::string RegisterRebarPolyline(const std::string& mark, int diameter, const char* barType, int startHook,
                                  int endHook, int lengthReduction, AcDbObjectId bar, bool merge, bool nextMark) {
    const bool ribbed = barType && std::strcmp(barType, "螺纹钢筋") == 0;
    RebarBar r;
    r.number = mark;
    r.diameter = diameter;
    r.kind = ribbed ? RebarKind::Ribbed : RebarKind::Plain;
    r.grade = ribbed ? 2 : 1;
    r.shape = -1;
    r.count = 1;
    r.startHook = startHook;
    r.endHook = endHook;
    r.lengthReduction = lengthReduction;
    AcDbPolyline* line = nullptr;
    if (bar.isNull() || acdbOpenObject(line, bar, AcDb::kForRead) != Acad::eOk || !line) return mark;
    ComputePolylineRebarLength(r, line);
    char handle[32] = "";
    line->objectId().handle().getIntoAsciiBuffer(handle);
    // The handle text is already copied out, so the polyline can be closed before the store is
    // touched.
    line->close();

    const int stored = StoredCount();
    bool reference = true;
    const std::optional<RebarBar> same = StoredUnder(r.number);
    // The three lengths are total, longest and shortest. Merging a bar of 600 into a record of 2
    // bars with 1200, 700 and 500 gives 3 bars with 1800, 700 and 500, and the reference stays as
    // 600 is below 700. At an equal longest length the reference moves to the new bar. Diameter,
    // kind and hooks come from the new bar.
    if (merge && same) {
        r.lengths[0] += same->lengths[0];
        r.count += same->count;
        if (r.lengths[1] < same->lengths[1]) {
            r.lengths[1] = same->lengths[1];
            reference = false;
        }
        if (r.lengths[2] > same->lengths[2]) r.lengths[2] = same->lengths[2];
    } else if (nextMark) {
        // Reached with merge set too, when no record of the mark is stored.
        std::string greatest = r.number;
        for (const RebarBar& s : ReadAllRebarBars())
            if (s.number.find(mark) != std::string::npos && Greater(s.number, greatest)) greatest = s.number;
        // Only the last character of the greatest number is advanced, and it goes behind the mark
        // itself: "7d" gives "7e".
        r.number = greatest == mark ? mark + "a" : mark + static_cast<char>(greatest.back() + 1);
    }
    WriteRebarBar(stored + 1, r);
    if (reference) WriteRebarDetailReference(r.number.c_str(), handle, nullptr, nullptr);
    return r.number;
}

void UpdateRebarCount(const std::string& mark, long count, int mode) {
    if (mode != 0 && mode != 1) return;
    const std::optional<RebarBar> s = StoredUnder(mark);
    if (!s) return;
    // Counted before the removal, so the record goes back with the full count as its ordinal: with
    // 7 stored, 6 remain and it is written as 7.
    const int stored = StoredCount();
    RebarBar r = *s;
    r.count = mode == 0 ? count : s->count + count;
    RemoveRebarBar(s->number);
    WriteRebarBar(stored, r);
}

std::string RegisterRebarDetail(const std::string& baseMark, RebarBar record, AcDbObjectId a, AcDbObjectId b,
                                AcDbObjectId c, bool nextMark) {
    const int n = StoredCount();
    if (nextMark) {
        std::string greatest = record.number.empty() ? baseMark : record.number;
        for (const RebarBar& s : ReadAllRebarBars()) {
            if (s.number.find(baseMark) == std::string::npos) continue;
            // Length decides before bytes, because by bytes alone "A9" would beat "A10" and the
            // next mark would be "A10" again.
            if (s.number.size() > greatest.size() || (s.number.size() == greatest.size() && Greater(s.number, greatest)))
                greatest = s.number;
        }
        // The digits are read from the second character on, so the base has to be a single
        // character: "A10" reads as 10 and gives "A11".
        record.number = greatest == baseMark ? baseMark + "1"
                                             : baseMark + std::to_string(std::atoi(greatest.c_str() + 1) + 1);
    }
    WriteRebarBar(n + 1, record);
    const std::string A = PolylineHandle(a);
    if (!A.empty()) {
        const std::string B = PolylineHandle(b), C = PolylineHandle(c);
        WriteRebarDetailReference(record.number.c_str(), A.c_str(), B.empty() ? nullptr : B.c_str(),
                                  C.empty() ? nullptr : C.c_str());
    }
    return record.number;
}

std::string IncrementMarkSuffix(const std::string& mark, int n) {
    if (n < 0 || n > 675) {
        AfxMessageBox("很抱歉,您的增加值超限了!", MB_OK);
        return mark;
    }
    if (mark.empty()) return mark;
    // Taken as unsigned so that a byte above 127 does not turn negative in the sums below.
    const int last = static_cast<unsigned char>(mark.back());
    // Only the last letter advances and the rest is carried over, so "1ab" by 1 is "1ac".
    const std::string head = mark.substr(0, mark.size() - 1);
    if (last + n <= 'z') return head + static_cast<char>(last + n);
    // v counts from 0 at "aa", the first suffix past "z". For "1c" by 30, 99 + 30 is 129, past 122
    // for "z"; v is 129 - 97 - 26 = 6, so 6 / 26 gives "a", 6 % 26 gives "g", and the mark is
    // "1ag".
    const int v = last + n - 'a' - 26;
    return head + static_cast<char>('a' + v / 26) + static_cast<char>('a' + v % 26);
}
