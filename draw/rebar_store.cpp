// The rebar store records: their sub-dictionaries, keys and item layouts.
#include "draw/rebar_store.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "draw/document_lock.h"
#include "draw/drawing_records.h"
#include "platform/mfc/app.h"
#include "draw/model_space.h"
#include "draw/rebar_data_table.h"
#include "draw/xrecord_items.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"
#include "platform/ed/print.h"

namespace {

constexpr const char* kBasis = "STEEL_BASIS_MESSAGE";
constexpr const char* kDetail = "STEEL_STYLE_DATA";
constexpr const char* kLabel = "STEELSTYLETEXT_POSITION";
constexpr const char* kLinear = "STEEL_LINEAR_RANGE_DATA";
constexpr const char* kUnequal = "STEEL_LINEAR_RANGE_DATA_NQ";
constexpr const char* kDots = "STEEL_DOT_RANGE_ONE_DATA";
constexpr const char* kPlacement = "STEEL_STYLE_STETTING";

std::string RangeKey(int rangeNumber) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", rangeNumber);
    return buf;
}

// Reads the chain with `read`, which answers whether the whole layout was there.
template <typename Fn>
int ReadChain(resbuf* chain, Fn read) {
    if (!chain) return 0;
    ItemReader in(chain);
    bool ok = read(in) && in.ok();
    acutRelRb(chain);
    return ok ? 1 : 0;
}

template <typename Fn>
int ReadRecord(const char* kind, const std::string& key, Fn read) {
    if (key.empty()) return 0;
    return ReadChain(ReadDictionaryXrecord(kind, key.c_str()), read);
}

// A basis record's items: the ordinal, then the number (or, in older records, straight the four
// integers, the number then being the ordinal in decimal), the lengths, the count and the hooks.
bool ParseBasis(const resbuf* chain, int& ordinal, RebarBasisRecord& r, std::string& number) {
    ItemReader in(chain);
    if (!in.int16(ordinal)) return false;
    if (in.nextCode() == 1) {
        in.text(number);
    } else {
        number = std::to_string(ordinal);
    }
    return in.int16(r.diameter) && in.int16(r.kind) && in.int16(r.grade) && in.int16(r.detailStyle) &&
           in.real(r.length1) && in.real(r.length2) && in.real(r.length3) && in.int32(r.count) &&
           in.int16(r.startHook) && in.int16(r.endHook) && in.int16(r.lengthReduction);
}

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
    if (!entity || entity->extensionDictionary().isNull() ||
        acdbOpenObject(dict, entity->extensionDictionary(), mode) != Acad::eOk)
        return nullptr;
    return dict;
}

}  // namespace

std::string RebarNumberKey(const char* number) {
    std::string key = number ? number : "";
    // An apostrophe byte is never the second byte of a Chinese character, so bytes are characters here.
    size_t n = key.size();
    if (n >= 1 && key[n - 1] == '\'') key[n - 1] = 'Z';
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
    resbuf* old = ReadDictionaryXrecord(kBasis, k.c_str());
    bool clash = old && old->rbnext && old->rbnext->restype == 1 && old->rbnext->resval.rstring &&
                 (stored = old->rbnext->resval.rstring) != (record.number ? record.number : "");
    acutRelRb(old);
    if (clash) {
        acutPrintf("\n钢筋编号[%s]与已有的钢筋编号[%s]记录关键字相同，未保存！", record.number ? record.number : "",
                   stored.c_str());
        return;
    }
    ItemChain chain;
    chain.int16(ordinal).text(record.number).int16(record.diameter).int16(record.kind).int16(record.grade);
    chain.int16(record.detailStyle).real(record.length1).real(record.length2).real(record.length3);
    chain.int32(record.count).int16(record.startHook).int16(record.endHook).int16(record.lengthReduction);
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

int ParseRebarBasisXrecord(AcDbXrecord* xrecord, RebarBasisRecord* record) {
    if (!xrecord) return 0;
    resbuf* chain = nullptr;
    xrecord->rbChain(&chain);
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

int ReadAllRebarBasisRecords(RebarBasisRecord* records) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(kBasis, sub, AcDb::kForRead);
    nod->close();
    if (es != Acad::eOk) return 0;
    auto entries = sub->entries(AcRx::kDictSorted);
    sub->close();
    int i = 0;
    for (const auto& entry : entries) {
        AcDbXrecord* rec = nullptr;
        if (acdbOpenObject(rec, entry.second, AcDb::kForRead) != Acad::eOk) continue;
        ParseRebarBasisXrecord(rec, &records[i++]);
    }
    return 1;
}

void RemoveRebarBasisRecord(const char* number) {
    std::string k = RebarNumberKey(number);
    if (!k.empty()) RemoveDictionaryEntry(kBasis, k.c_str());
}

void WriteRebarDetailShape(const char* number, int count, const AcGePoint3d* points) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !EnsureSubDictionary(kDetail)) return;
    std::string k = RebarNumberKey(number);
    if (k.empty() || count < 0 || (count > 0 && !points)) return;
    ItemChain chain;
    chain.int16(count);
    for (int i = 0; i < count; ++i) chain.point(points[i]);
    WriteDictionaryXrecord(chain.head(), k.c_str(), kDetail);
}

namespace {

// The detail shape's chain; the message when the drawing has none for a non-empty number.
resbuf* DetailShapeChain(const char* number) {
    std::string k = RebarNumberKey(number);
    if (k.empty()) return nullptr;
    resbuf* chain = ReadDictionaryXrecord(kDetail, k.c_str());
    if (!chain) AfxMessageBox("当前的数据库没有钢筋大样数据!");
    return chain;
}

}  // namespace

int ReadRebarDetailShapeCount(const char* number, int* count) {
    int n = 0;
    if (!ReadChain(DetailShapeChain(number), [&](ItemReader& in) { return in.int16(n); })) return 0;
    *count = n;
    return 1;
}

int ReadRebarDetailShapePoints(const char* number, int count, AcGePoint3d* points) {
    std::vector<AcGePoint3d> pts(count > 0 ? count : 0);
    if (!ReadChain(DetailShapeChain(number), [&](ItemReader& in) {
            int n = 0;
            if (!in.int16(n) || n < count) return false;
            for (AcGePoint3d& p : pts)
                if (!in.point(p)) return false;
            return true;
        }))
        return 0;
    std::copy(pts.begin(), pts.end(), points);
    return 1;
}

void WriteRebarDetailReference(const char* number, const char* handleA, const char* handleB, const char* handleC) {
    if (!number || !*number) return;
    const char* a = handleA ? handleA : "";
    ItemChain chain;
    chain.text(number).text(a).text(handleB ? handleB : a).text(handleC ? handleC : a);
    WriteDictionaryXrecord(chain.head(), number, kDetail);
}

int ReadRebarDetailReference(const char* number, char** handleA, char** handleB, char** handleC) {
    std::string skip, a, b, c;
    if (!ReadRecord(kDetail, number ? number : "",
                    [&](ItemReader& in) { return in.text(skip) && in.text(a) && in.text(b) && in.text(c); }))
        return 0;
    *handleA = CopyText(a);
    *handleB = CopyText(b);
    *handleC = CopyText(c);
    return 1;
}

void RemoveRebarDetailRecord(const char* number) {
    std::string k = RebarNumberKey(number);
    if (!k.empty()) RemoveDictionaryEntry(kDetail, k.c_str());
}

void WriteDetailTextPosition(const char* number, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
    if (!number || !*number) return;
    ItemChain chain;
    chain.point(p1).point(p2).point(p3);
    WriteDictionaryXrecord(chain.head(), number, kLabel);
}

int ReadDetailTextPosition(const char* number, AcGePoint3d* p1, AcGePoint3d* p2, AcGePoint3d* p3) {
    AcGePoint3d a, b, c;
    if (!ReadRecord(kLabel, number ? number : "", [&](ItemReader& in) { return in.point(a) && in.point(b) && in.point(c); }))
        return 0;
    *p1 = a;
    *p2 = b;
    *p3 = c;
    return 1;
}

void WriteLinearRangeCounter(long value) {
    ItemChain chain;
    chain.int32(value);
    WriteDictionaryXrecord(chain.head(), "LINEAR", "STEEL_RANGE_NUMBER");
}

void WriteLinearRangeRecord(LinearRangeRecord r, AcGePoint3d first, AcGePoint3d second) {
    ItemChain chain;
    chain.int16(r.value).int16(r.rangeNumber).text(r.referenceHandle).real(r.angleDegrees).real(r.spacing);
    chain.int16(r.count).int16(r.option1).int16(r.option2).int16(r.option3).point(first).point(second);
    WriteDictionaryXrecord(chain.head(), RangeKey(r.rangeNumber).c_str(), kLinear);
}

int ReadLinearRangeRecord(int rangeNumber, LinearRangeRecord* record, AcGePoint3d* first, AcGePoint3d* second) {
    LinearRangeRecord r;
    std::string handle;
    AcGePoint3d a, b;
    if (!ReadRecord(kLinear, RangeKey(rangeNumber), [&](ItemReader& in) {
            return in.int16(r.value) && in.int16(r.rangeNumber) && in.text(handle) && in.real(r.angleDegrees) &&
                   in.real(r.spacing) && in.int16(r.count) && in.int16(r.option1) && in.int16(r.option2) &&
                   in.int16(r.option3) && in.point(a) && in.point(b);
        }))
        return 0;
    r.referenceHandle = CopyText(handle);
    *record = r;
    *first = a;
    *second = b;
    return 1;
}

void WriteUnequalRangeRecord(UnequalRangeRecord r) {
    ItemChain chain;
    chain.int16(r.value).int16(r.rangeNumber).real(r.real1).real(r.real2).int16(r.int1);
    for (double x : r.reals) chain.real(x);
    for (int x : r.options) chain.int16(x);
    WriteDictionaryXrecord(chain.head(), RangeKey(r.rangeNumber).c_str(), kUnequal);
}

int ReadUnequalRangeRecord(int rangeNumber, UnequalRangeRecord* record) {
    UnequalRangeRecord r;
    if (!ReadRecord(kUnequal, RangeKey(rangeNumber), [&](ItemReader& in) {
            bool ok = in.int16(r.value) && in.int16(r.rangeNumber) && in.real(r.real1) && in.real(r.real2) &&
                      in.int16(r.int1);
            for (double& x : r.reals) ok = ok && in.real(x);
            for (int& x : r.options) ok = ok && in.int16(x);
            return ok;
        }))
        return 0;
    *record = r;
    return 1;
}

void WriteDotRangeRecord(DotRangeRecord r, AcGePoint3d start) {
    ItemChain chain;
    chain.int16(r.barNumber).int16(r.rangeNumber).real(r.angleDegrees).real(r.real2);
    chain.int16(r.int1).int16(r.int2).int16(r.int3).point(start);
    WriteDictionaryXrecord(chain.head(), RangeKey(r.rangeNumber).c_str(), kDots);
}

int CountDotRangeRecords(int* count) {
    *count = CountDictionaryEntries(kDots);
    return *count;
}

int ReadDotRangeRecord(int rangeNumber, DotRangeRecord* record, AcGePoint3d* start) {
    DotRangeRecord r;
    AcGePoint3d s;
    if (!ReadRecord(kDots, RangeKey(rangeNumber), [&](ItemReader& in) {
            return in.int16(r.barNumber) && in.int16(r.rangeNumber) && in.real(r.angleDegrees) && in.real(r.real2) &&
                   in.int16(r.int1) && in.int16(r.int2) && in.int16(r.int3) && in.point(s);
        }))
        return 0;
    *record = r;
    *start = s;
    return 1;
}

void WriteEntityXrecord(AcDbObject* entity, const char* key, const resbuf* chain) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !entity || !key) return;
    entity->createExtensionDictionary();
    AcDbDictionary* dict = OpenExtensionDictionary(entity, AcDb::kForWrite);
    if (!dict) return;
    auto* rec = new AcDbXrecord;
    AcDbObjectId id;
    Acad::ErrorStatus es = dict->setAt(key, rec, id);
    dict->close();
    if (es != Acad::eOk) {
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
    if (!rebar || n < 1 || !refA || !refB || !P || !Q || (n > 1 && !covers)) return;
    ItemChain chain;
    chain.int16(n).int16(flag).point(refA[0]).point(refA[1]).point(refB[0]).point(refB[1]);
    chain.real(startDistance).real(endDistance);
    for (int i = 0; i < n; ++i) {
        if (i < n - 1) chain.real(covers[i]);
        chain.point(P[i]).point(AcGePoint3d(Q[i].x, Q[i].y, 0));
    }
    WriteEntityXrecord(rebar, kPlacement, chain.head());
}

int ReadRebarPlacementCount(AcDbObject* rebar, const char* number, int* n) {
    int count = 0;
    if (!ReadChain(ReadEntityXrecord(rebar, kPlacement), [&](ItemReader& in) { return in.int16(count); })) return 0;
    *n = count;
    return 1;
}

int ReadRebarPlacementSetting(AcDbObject* rebar, const char* number, int n, int* flag, AcGePoint3d* refA,
                              AcGePoint3d* refB, double* startDistance, double* endDistance, double* covers,
                              AcGePoint3d* P, AcGePoint3d* Q) {
    if (n < 1) return 0;
    int f = 0;
    AcGePoint3d a[2], b[2];
    double s = 0, e = 0;
    std::vector<double> c(n - 1);
    std::vector<AcGePoint3d> p(n), q(n);
    if (!ReadChain(ReadEntityXrecord(rebar, kPlacement), [&](ItemReader& in) {
            int stored = 0;
            // A setting of another vertex count would be read out of step.
            if (!in.int16(stored) || stored != n) return false;
            bool ok = in.int16(f) && in.point(a[0]) && in.point(a[1]) && in.point(b[0]) && in.point(b[1]) &&
                      in.real(s) && in.real(e);
            for (int i = 0; ok && i < n; ++i) {
                if (i < n - 1) ok = in.real(c[i]);
                ok = ok && in.point(p[i]) && in.point(q[i]);
            }
            return ok;
        }))
        return 0;
    *flag = f;
    refA[0] = a[0];
    refA[1] = a[1];
    refB[0] = b[0];
    refB[1] = b[1];
    *startDistance = s;
    *endDistance = e;
    std::copy(c.begin(), c.end(), covers);
    std::copy(p.begin(), p.end(), P);
    std::copy(q.begin(), q.end(), Q);
    return 1;
}

int LookupRebarSpecIndex(int diameter, int grade) { return FindRebarRow(diameter, grade); }
