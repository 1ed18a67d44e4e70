// The rebar store records: their sub-dictionaries, keys and item layouts.
#include "draw/rebar_store.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>
#include "draw/document_lock.h"
#include "draw/drawing_records.h"
#include "platform/mfc/app.h"
#include "draw/model_space.h"
#include "draw/rebar_data_table.h"
#include "draw/record_layout.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"
#include "platform/ed/print.h"

namespace {

// Turns rebar data into resbuf chains and back, and keeps those chains as xrecords in the drawing.
// The layout arrays drive writing and reading alike, so the order of their items is the stored
// format. Fixed layouts go straight through the records templates; basis records and placement
// settings are walked by hand, because the first may lack its number text and the second repeats a
// group for each vertex. Placement settings live in the extension dictionary of the bar's own
// entity, the others in named sub-dictionaries. Parsing fills local variables first, so a failed
// read leaves the caller's outputs as they were.
constexpr const char* kBasis = "STEEL_BASIS_MESSAGE";
// Two layouts share this sub-dictionary: a shape opens with a 70 count, a reference with a 1 text.
// Reading checks group codes, so a record of one kind is rejected when read as the other.
constexpr const char* kDetail = "STEEL_STYLE_DATA";
constexpr const char* kLabel = "STEELSTYLETEXT_POSITION";
constexpr const char* kLinear = "STEEL_LINEAR_RANGE_DATA";
constexpr const char* kUnequal = "STEEL_LINEAR_RANGE_DATA_NQ";
constexpr const char* kDots = "STEEL_DOT_RANGE_ONE_DATA";
constexpr const char* kPlacement = "STEEL_STYLE_STETTING";

// Sixteen bytes are enough for a 32-bit number: the longest, -2147483648, takes 11 characters and
// the terminator.
std::string RangeKey(int rangeNumber) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", rangeNumber);
    return buf;
}

// The layouts of the records, each declared once.

// A basis record: the ordinal, the number (which older records lack: the ordinal in decimal is then
// the number), then these.
using Basis = RebarBasisRecord;
// The number member is left out on purpose, since ParseBasis and WriteRebarBasisRecord handle it
// ahead of this list. Reading is strict, so inserting or reordering items here makes basis records
// in existing drawings unreadable or misread.
const records::Item<Basis> kBasisItems[] = {
    {70, &Basis::diameter}, {70, &Basis::kind},    {70, &Basis::grade},   {70, &Basis::detailStyle},
    {40, &Basis::length1},  {40, &Basis::length2}, {40, &Basis::length3}, {90, &Basis::count},
    {70, &Basis::startHook}, {70, &Basis::endHook}, {70, &Basis::lengthReduction},
};

// The detail shape: its points, after their count.
struct DetailShape {
    // Stored behind a 16-bit count, so a shape of more than 32767 points is not written at all.
    std::vector<AcGePoint3d> points;
};
const records::Item<DetailShape> kDetailShape[] = {{10, &DetailShape::points}};

// The entities a detail was traced from: the number, then three handles.
struct DetailReference {
    CString number, a, b, c;
};
const records::Item<DetailReference> kDetailReference[] = {
    {1, &DetailReference::number}, {1, &DetailReference::a}, {1, &DetailReference::b}, {1, &DetailReference::c}};

struct LabelPosition {
    AcGePoint3d p1, p2, p3;
};
const records::Item<LabelPosition> kLabelPosition[] = {
    {10, &LabelPosition::p1}, {10, &LabelPosition::p2}, {10, &LabelPosition::p3}};

struct RangeCounter {
    long value = 0;
};
// Code 90 keeps the counter as a 32-bit integer, so it can pass the 32767 limit of a code 70 item.
const records::Item<RangeCounter> kRangeCounter[] = {{90, &RangeCounter::value}};

// The two points an arrangement was placed between, and the one point a dot arrangement starts at.
struct RangeEnds {
    AcGePoint3d first, second;
};
const records::Item<RangeEnds> kRangeEnds[] = {{10, &RangeEnds::first}, {10, &RangeEnds::second}};
struct RangeStart {
    AcGePoint3d start;
};
const records::Item<RangeStart> kRangeStart[] = {{10, &RangeStart::start}};

using Linear = LinearRangeRecord;
// The two end points follow these nine items in the same chain. The handle is a char* member, so
// its text is gathered while reading and copied only after both parts have been read.
const records::Item<Linear> kLinearRange[] = {
    {70, &Linear::value},   {70, &Linear::rangeNumber}, {1, &Linear::referenceHandle},
    {40, &Linear::angleDegrees}, {40, &Linear::spacing}, {70, &Linear::count},
    {70, &Linear::option1}, {70, &Linear::option2},     {70, &Linear::option3},
};

using Unequal = UnequalRangeRecord;
// Arrays are stored without a count: 5 single values, 12 reals and 4 options make 21 items.
// Enlarging either array would make the records already stored fail to read.
const records::Item<Unequal> kUnequalRange[] = {
    {70, &Unequal::value}, {70, &Unequal::rangeNumber}, {40, &Unequal::real1}, {40, &Unequal::real2},
    {70, &Unequal::int1},  {40, &Unequal::reals},       {70, &Unequal::options},
};

using Dots = DotRangeRecord;
const records::Item<Dots> kDotRange[] = {
    {70, &Dots::barNumber}, {70, &Dots::rangeNumber}, {40, &Dots::angleDegrees}, {40, &Dots::real2},
    {70, &Dots::int1},      {70, &Dots::int2},        {70, &Dots::int3},
};

// A placed bar's setting: this head, then for each vertex its cover (but the last's), P and Q.
struct PlacementHead {
    int n = 0, flag = 0;
    AcGePoint3d a0, a1, b0, b1;
    double startDistance = 0, endDistance = 0;
};
// The vertex count has to stay the first item, because ReadRebarPlacementCount reads the head only
// that far.
const records::Item<PlacementHead> kPlacementHead[] = {
    {70, &PlacementHead::n},  {70, &PlacementHead::flag}, {10, &PlacementHead::a0},
    {10, &PlacementHead::a1}, {10, &PlacementHead::b0},   {10, &PlacementHead::b1},
    {40, &PlacementHead::startDistance}, {40, &PlacementHead::endDistance},
};

// A basis record's items: the ordinal, then the number (or, in older records, straight the four
// integers, the number then being the ordinal in decimal), then the layout.
bool ParseBasis(const resbuf* chain, int& ordinal, RebarBasisRecord& r, std::string& number) {
    // The item after the ordinal tells the two forms apart, as the layout itself starts with code
    // 70. The items 70:12, 1:"N12", 70:25 give number N12 and diameter 25; the older 70:12, 70:25
    // give number "12" and the same diameter.
    ItemReader in(chain);
    if (!in.int16(ordinal)) return false;
    if (in.nextCode() == 1) {
        in.text(number);
    } else {
        number = std::to_string(ordinal);
    }
    // Stays empty: the layout has no char* member, the number having been read separately above.
    std::vector<std::string> none;
    return records::Get(in, r, kBasisItems, none);
}

// Fills the outputs only after a complete parse, and the number is copied only then, so a failure
// leaves no stray copy. The pointer previously in record->number is overwritten without being
// freed; a caller reusing a record has to free it first. The ordinal pointer may be null.
bool ParseBasisInto(const resbuf* chain, int* ordinal, RebarBasisRecord* record) {
    RebarBasisRecord r;
    int ord = 0;
    std::string number;
    if (!ParseBasis(chain, ord, r, number)) return false;
    r.number = CopyText(number);
    *record = r;
    if (ordinal) *ordinal = ord;
    return true;
}

// The open extension dictionary of the entity, or null.
AcDbDictionary* OpenExtensionDictionary(AcDbObject* entity, AcDb::OpenMode mode) {
    AcDbDictionary* dict = nullptr;
    // An entity that never had an extension dictionary has a null id here. On success the caller
    // has to close the dictionary.
    if (!entity || entity->extensionDictionary().isNull() ||
        acdbOpenObject(dict, entity->extensionDictionary(), mode) != Acad::eOk)
        return nullptr;
    return dict;
}

}  // namespace

std::string RebarNumberKey(const char* number) {
    // A null number becomes an empty key, which the callers test for.
    std::string key = number ? number : "";
    // An apostrophe byte is never the second byte of a Chinese character, so bytes are characters here.
    size_t n = key.size();
    if (n >= 1 && key[n - 1] == '\'') key[n - 1] = 'Z';
    // This looks at the character before the last whatever the last one is, so 5'a becomes 5Za.
    // The length test keeps the first character out of it: a number of just two apostrophes
    // changes only in its last.
    if (n > 2 && key[n - 2] == '\'') key[n - 2] = 'Z';
    return key;
}

void WriteRebarBasisRecord(int ordinal, const char* key, RebarBasisRecord record) {
    if (!EnsureSubDictionary(kBasis)) return;
    std::string k = RebarNumberKey(key);
    if (k.empty()) return;
    // N1' and a bar numbered N1Z share a key: refuse to let one silently replace the other. Older
    // records without a number text carry no number to compare and are replaced as before.
    std::string stored;
    // The stored number is the second item, right after the ordinal. With N1' stored, writing N1Z
    // finds the same key but a different text and is refused, while writing N1' again compares
    // equal and replaces the record. A null number compares as an empty text.
    resbuf* old = ReadDictionaryXrecord(kBasis, k.c_str());
    bool clash = old && old->rbnext && old->rbnext->restype == 1 && old->rbnext->resval.rstring &&
                 (stored = old->rbnext->resval.rstring) != (record.number ? record.number : "");
    // The chain can go now, because the message below uses the copy in stored.
    acutRelRb(old);
    if (clash) {
        acutPrintf("\n钢筋编号[%s]与已有的钢筋编号[%s]记录关键字相同，未保存！", record.number ? record.number : "",
                   stored.c_str());
        return;
    }
    ItemChain chain;
    // Ordinal, number, then layout: ParseBasis expects exactly this order.
    chain.int16(ordinal).text(record.number);
    records::Put(chain, record, kBasisItems);
    WriteDictionaryXrecord(chain.head(), k.c_str(), kBasis);
}

int ReadRebarBasisRecord(const char* number, int* ordinal, RebarBasisRecord* record) {
    std::string k = RebarNumberKey(number);
    if (k.empty()) return 0;
    resbuf* chain = ReadDictionaryXrecord(kBasis, k.c_str());
    bool ok = chain && ParseBasisInto(chain, ordinal, record);
    acutRelRb(chain);
    return ok ? 1 : 0;
}

// Returns 0 for a null xrecord and for a chain that does not parse, since the ordinal is set only
// on success; the record is then unchanged.
int ParseRebarBasisXrecord(AcDbXrecord* xrecord, RebarBasisRecord* record) {
    if (!xrecord) return 0;
    resbuf* chain = nullptr;
    xrecord->rbChain(&chain);
    // The chain is a separate list released below, so the xrecord need not stay open during the
    // parse.
    xrecord->close();
    int ordinal = 0;
    ParseBasisInto(chain, &ordinal, record);
    acutRelRb(chain);
    return ordinal;
}

int CountRebarBasisRecords(int* count) {
    *count = CountDictionaryEntries(kBasis);
    return *count;
}

// The array must have room for the number of entries, which CountRebarBasisRecords gives. The
// result 1 means that the sub-dictionary was read, not that every entry in it parsed.
int ReadAllRebarBasisRecords(RebarBasisRecord* records) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(kBasis, sub, AcDb::kForRead);
    // Closed before the status is tested, so that both outcomes leave the named-object dictionary
    // closed.
    nod->close();
    if (es != Acad::eOk) return 0;
    // The entries are object ids held in a local list, so the sub-dictionary can be closed before
    // the loop opens the records.
    auto entries = sub->entries(AcRx::kDictSorted);
    sub->close();
    int i = 0;
    for (const auto& entry : entries) {
        AcDbXrecord* rec = nullptr;
        // An entry that does not open takes no slot, and the following records move up by one.
        if (acdbOpenObject(rec, entry.second, AcDb::kForRead) != Acad::eOk) continue;
        // The call closes rec, so the loop must not. The slot is used up even when the record does
        // not parse, and its content then stays what the caller put there.
        ParseRebarBasisXrecord(rec, &records[i++]);
    }
    return 1;
}

void RemoveRebarBasisRecord(const char* number) {
    std::string k = RebarNumberKey(number);
    if (!k.empty()) RemoveDictionaryEntry(kBasis, k.c_str());
}

void WriteRebarDetailShape(const char* number, int count, const AcGePoint3d* points) {
    // Held until the function returns, so the lock covers both making the sub-dictionary and
    // writing the record.
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !EnsureSubDictionary(kDetail)) return;
    std::string k = RebarNumberKey(number);
    // Checked before the point range is formed, which a negative count would make invalid. A count
    // of 0 is accepted, even with null points, and stores an empty shape.
    if (k.empty() || count < 0 || (count > 0 && !points)) return;
    records::Write(kDetail, k, DetailShape{std::vector<AcGePoint3d>(points, points + count)}, kDetailShape);
}

namespace {

// The detail shape; the message when the drawing has none for a non-empty number.
bool ReadDetailShape(const char* number, DetailShape* shape) {
    std::string k = RebarNumberKey(number);
    if (k.empty()) return false;
    resbuf* chain = ReadDictionaryXrecord(kDetail, k.c_str());
    // Only a missing record brings up the message. A record that is present but of the other
    // layout, such as a detail reference, fails silently.
    if (!chain) AfxMessageBox("当前的数据库没有钢筋大样数据!");
    const bool ok = records::ReadChain(chain, *shape, kDetailShape);
    acutRelRb(chain);
    return ok;
}

}  // namespace

// Gives the size for the array passed to ReadRebarDetailShapePoints. An empty stored shape is a
// success with count 0, unlike a missing one.
int ReadRebarDetailShapeCount(const char* number, int* count) {
    DetailShape shape;
    if (!ReadDetailShape(number, &shape)) return 0;
    *count = static_cast<int>(shape.points.size());
    return 1;
}

int ReadRebarDetailShapePoints(const char* number, int count, AcGePoint3d* points) {
    DetailShape shape;
    // The size is cast to int to keep the comparison signed: a negative count would otherwise turn
    // into a huge unsigned value and be refused. It is accepted instead, and copies nothing.
    if (!ReadDetailShape(number, &shape) || static_cast<int>(shape.points.size()) < count) return 0;
    std::copy(shape.points.begin(), shape.points.begin() + (count > 0 ? count : 0), points);
    return 1;
}

// A missing second or third handle is replaced by the first: 2F, null, 31 is stored as 2F, 2F, 31.
// Three texts are thus written in any case, as the strict reader requires.
void WriteRebarDetailReference(const char* number, const char* handleA, const char* handleB, const char* handleC) {
    if (!number || !*number) return;
    const char* a = handleA ? handleA : "";
    records::Write(kDetail, number, DetailReference{number, a, handleB ? handleB : a, handleC ? handleC : a},
                   kDetailReference);
}

int ReadRebarDetailReference(const char* number, char** handleA, char** handleB, char** handleC) {
    DetailReference r;
    // A null number is passed as an empty key, for which the read returns 0. The handle copies are
    // made only after success, so there is nothing to free after a 0.
    if (!records::Read(kDetail, number ? number : "", &r, kDetailReference)) return 0;
    *handleA = CopyText(r.a.str());
    *handleB = CopyText(r.b.str());
    *handleC = CopyText(r.c.str());
    return 1;
}

void RemoveRebarDetailRecord(const char* number) {
    std::string k = RebarNumberKey(number);
    if (!k.empty()) RemoveDictionaryEntry(kDetail, k.c_str());
}

void WriteDetailTextPosition(const char* number, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
    if (!number || !*number) return;
    records::Write(kLabel, number, LabelPosition{p1, p2, p3}, kLabelPosition);
}

int ReadDetailTextPosition(const char* number, AcGePoint3d* p1, AcGePoint3d* p2, AcGePoint3d* p3) {
    LabelPosition label;
    if (!records::Read(kLabel, number ? number : "", &label, kLabelPosition)) return 0;
    *p1 = label.p1;
    *p2 = label.p2;
    *p3 = label.p3;
    return 1;
}

// The key is fixed, so the drawing holds a single counter and each write replaces the one before.
void WriteLinearRangeCounter(long value) {
    records::Write("STEEL_RANGE_NUMBER", "LINEAR", RangeCounter{value}, kRangeCounter);
}

// A return of 0 means no counter was read; a stored counter of zero returns 1 with the value 0.
int ReadLinearRangeCounter(long* value) {
    RangeCounter counter;
    if (!records::Read("STEEL_RANGE_NUMBER", "LINEAR", &counter, kRangeCounter)) return 0;
    *value = counter.value;
    return 1;
}

// The range number serves twice, as the key and as an item inside the record, so writing the same
// number again replaces that arrangement.
void WriteLinearRangeRecord(LinearRangeRecord r, AcGePoint3d first, AcGePoint3d second) {
    records::WriteParts(kLinear, RangeKey(r.rangeNumber), r, kLinearRange, RangeEnds{first, second}, kRangeEnds);
}

// On success the record's referenceHandle is a new copy that the caller has to free.
int ReadLinearRangeRecord(int rangeNumber, LinearRangeRecord* record, AcGePoint3d* first, AcGePoint3d* second) {
    LinearRangeRecord r;
    RangeEnds ends;
    if (!records::ReadParts(kLinear, RangeKey(rangeNumber), &r, kLinearRange, &ends, kRangeEnds)) return 0;
    *record = r;
    *first = ends.first;
    *second = ends.second;
    return 1;
}

void WriteUnequalRangeRecord(UnequalRangeRecord r) {
    records::Write(kUnequal, RangeKey(r.rangeNumber), r, kUnequalRange);
}

int ReadUnequalRangeRecord(int rangeNumber, UnequalRangeRecord* record) {
    UnequalRangeRecord r;
    if (!records::Read(kUnequal, RangeKey(rangeNumber), &r, kUnequalRange)) return 0;
    *record = r;
    return 1;
}

// The single start point is appended to the seven items in the same chain, so both parts are
// replaced together.
void WriteDotRangeRecord(DotRangeRecord r, AcGePoint3d start) {
    records::WriteParts(kDots, RangeKey(r.rangeNumber), r, kDotRange, RangeStart{start}, kRangeStart);
}

int CountDotRangeRecords(int* count) {
    *count = CountDictionaryEntries(kDots);
    return *count;
}

int ReadDotRangeRecord(int rangeNumber, DotRangeRecord* record, AcGePoint3d* start) {
    DotRangeRecord r;
    RangeStart at;
    if (!records::ReadParts(kDots, RangeKey(rangeNumber), &r, kDotRange, &at, kRangeStart)) return 0;
    *record = r;
    *start = at.start;
    return 1;
}

void WriteEntityXrecord(AcDbObject* entity, const char* key, const resbuf* chain) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !entity || !key) return;
    // The result is not examined: if the entity already has a dictionary, the open on the next
    // line finds it, and if none could be made, that open returns null.
    entity->createExtensionDictionary();
    AcDbDictionary* dict = OpenExtensionDictionary(entity, AcDb::kForWrite);
    if (!dict) return;
    auto* rec = new AcDbXrecord;
    AcDbObjectId id;
    Acad::ErrorStatus es = dict->setAt(key, rec, id);
    dict->close();
    if (es != Acad::eOk) {
        // After a failed setAt the dictionary has not taken the new record, so it is still ours to
        // delete. After a successful one it belongs to the database and is closed instead.
        delete rec;
        return;
    }
    rec->setFromRbChain(chain);
    rec->close();
}

resbuf* ReadEntityXrecord(AcDbObject* entity, const char* key) {
    if (!entity) return nullptr;
    AcDbDictionary* dict = OpenExtensionDictionary(entity, AcDb::kForRead);
    AcDbXrecord* rec = nullptr;
    if (dict && key) dict->getAt(key, rec, AcDb::kForRead);
    if (dict) dict->close();
    // No extension dictionary, a null key and a missing entry all end here with the same message;
    // a null entity returned earlier without one.
    if (!rec) {
        AfxMessageBox("您选择的钢筋实体没有布置信息!");
        return nullptr;
    }
    resbuf* chain = nullptr;
    rec->rbChain(&chain);
    rec->close();
    return chain;
}

void WriteRebarPlacementSetting(AcDbObject* rebar, const char* number, int n, int flag, const AcGePoint3d* refA,
                                const AcGePoint3d* refB, double startDistance, double endDistance,
                                const double* covers, const AcGePoint3d* P, const AcGePoint3d* Q) {
    // Covers lie between neighbouring vertices, so a bar of one vertex has none and may pass null
    // for them.
    if (!rebar || n < 1 || !refA || !refB || !P || !Q || (n > 1 && !covers)) return;
    ItemChain chain;
    records::Put(chain, PlacementHead{n, flag, refA[0], refA[1], refB[0], refB[1], startDistance, endDistance},
                 kPlacementHead);
    // For n = 3 the items after the head are cover 0, P0, Q0, cover 1, P1, Q1, P2, Q2. The last
    // vertex has no cover, so ReadRebarPlacementSetting needs the same n to stay in step.
    for (int i = 0; i < n; ++i) {
        if (i < n - 1) chain.real(covers[i]);
        chain.point(P[i]).point(AcGePoint3d(Q[i].x, Q[i].y, 0));
    }
    WriteEntityXrecord(rebar, kPlacement, chain.head());
}

// Call this first to size the arrays for ReadRebarPlacementSetting. Only the count is checked, so
// a record cut short further on still gives its count here and fails in the full read.
int ReadRebarPlacementCount(AcDbObject* rebar, const char* number, int* n) {
    PlacementHead head;
    resbuf* chain = ReadEntityXrecord(rebar, kPlacement);
    // The count alone: the first item of the head.
    const bool ok = records::ReadChain(chain, head, std::span(kPlacementHead).first(1));
    acutRelRb(chain);
    if (!ok) return 0;
    *n = head.n;
    return 1;
}

int ReadRebarPlacementSetting(AcDbObject* rebar, const char* number, int n, int* flag, AcGePoint3d* refA,
                              AcGePoint3d* refB, double* startDistance, double* endDistance, double* covers,
                              AcGePoint3d* P, AcGePoint3d* Q) {
    // Has to come before the vectors are made: n - 1 would be negative for n = 0 and turn into an
    // enormous size.
    if (n < 1) return 0;
    resbuf* chain = ReadEntityXrecord(rebar, kPlacement);
    if (!chain) return 0;
    PlacementHead head;
    std::vector<double> c(n - 1);
    std::vector<AcGePoint3d> p(n), q(n);
    ItemReader in(chain);
    std::vector<std::string> none;
    // A setting of another vertex count would be read out of step.
    bool ok = records::Get(in, head, kPlacementHead, none) && head.n == n;
    // Once one item fails, ok stops the loop, so nothing is read past the first mismatch.
    for (int i = 0; ok && i < n; ++i) {
        if (i < n - 1) ok = in.real(c[i]);
        ok = ok && in.point(p[i]) && in.point(q[i]);
    }
    ok = ok && in.ok();
    acutRelRb(chain);
    if (!ok) return 0;
    *flag = head.flag;
    refA[0] = head.a0;
    refA[1] = head.a1;
    refB[0] = head.b0;
    refB[1] = head.b1;
    *startDistance = head.startDistance;
    *endDistance = head.endDistance;
    // Copies n - 1 covers but n points each for P and Q; with n = 1 the covers array is not
    // touched.
    std::copy(c.begin(), c.end(), covers);
    std::copy(p.begin(), p.end(), P);
    std::copy(q.begin(), q.end(), Q);
    return 1;
}

// The int converts to double without rounding, so the exact comparison of diameters in the table
// search still finds its row.
int LookupRebarSpecIndex(int diameter, int grade) { return FindRebarRow(diameter, grade); }
