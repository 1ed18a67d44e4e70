// The "DrawingArrange" values and the path store of xrecords under the named-object dictionary.
#include "draw/drawing_arrange.h"
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"

namespace {

// The keys of a path; empty when the path is malformed (no "/", or an empty key).
std::vector<std::string> SplitPath(const CString& path) {
    // "DrawingArrange/graphId/" gives {"DrawingArrange", "graphId"}: each pass cuts one key and
    // steps past its slash. Text after the last slash discards the keys already gathered.
    std::vector<std::string> keys;
    const std::string& text = path.str();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string::npos || slash == start) return {};
        keys.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    return keys;
}

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// Walks the dictionaries of all keys but the last from the named-object dictionary down, opened in
// `mode`; with `create`, missing ones are made. The last dictionary of the walk, or null (every
// dictionary opened on the way closed).
AcDbDictionary* WalkDictionaries(const std::vector<std::string>& keys, AcDb::OpenMode mode, bool create) {
    AcDbDatabase* db = Working();
    AcDbDictionary* dict = nullptr;
    if (keys.empty() || !db || db->getNamedObjectsDictionary(dict, mode) != Acad::eOk) return nullptr;
    // The last key is left to the caller, so a path of one key skips the loop and returns the
    // named-object dictionary itself.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const char* key = keys[i].c_str();
        AcDbObjectId id;
        AcDbDictionary* next = nullptr;
        if (dict->getAt(key, id) == Acad::eOk) {
            AcDbObject* obj = nullptr;
            if (acdbOpenAcDbObject(obj, id, mode) == Acad::eOk) {
                // An entry of another kind is closed and leaves next null, so the walk fails, even
                // with create, and the entry stays.
                if (obj->isKindOf(AcDbDictionary::desc())) next = static_cast<AcDbDictionary*>(obj);
                else obj->close();
            }
        } else if (create) {
            // Once setAt succeeds the database owns the new dictionary, still open, and the walk
            // goes on through it; until then it is ours to delete.
            next = new AcDbDictionary;
            if (dict->setAt(key, next, id) != Acad::eOk) {
                delete next;
                next = nullptr;
            }
        }
        // The parent closes before the null test, so a walk that breaks off leaves nothing open.
        dict->close();
        if (!next) return nullptr;
        dict = next;
    }
    return dict;
}

// Takes over the chain and frees it on every path. The record is deleted only while no dictionary
// owns it; after that it is closed.
bool WriteReals(const char* path, resbuf* chain) {
    auto* record = new AcDbXrecord;
    if (!SetXrecordAtPath(path, record)) {
        delete record;
        acutRelRb(chain);
        return false;
    }
    bool ok = chain && record->setFromRbChain(chain) == Acad::eOk;
    record->close();
    acutRelRb(chain);
    return ok;
}

// The first `count` values of the record's chain, when they are of the group code.
bool ReadValues(const char* path, int code, double* out, int count) {
    AcDbXrecord* record = nullptr;
    if (!OpenXrecordAtPath(path, &record)) return false;
    resbuf* chain = nullptr;
    record->rbChain(&chain);
    // The chain is the caller's own copy, so the record can close first. Where none comes back,
    // found stays 0 and the read fails.
    record->close();
    // Two slots, so count may be at most 2. Gathering here first leaves out untouched on failure:
    // a lone 40 where two are asked for ends with found = 1 and false.
    double values[2] = {0, 0};
    int found = 0;
    for (const resbuf* rb = chain; rb && found < count; rb = rb->rbnext, ++found) {
        if (rb->restype != code) break;
        values[found] = code == 90 ? static_cast<double>(rb->resval.rlong) : rb->resval.rreal;
    }
    acutRelRb(chain);
    if (found < count) return false;
    for (int i = 0; i < count; ++i) out[i] = values[i];
    return true;
}

}  // namespace

bool SetXrecordAtPath(CString path, AcDbXrecord* record) {
    std::vector<std::string> keys = SplitPath(path);
    if (!record) return false;
    AcDbDictionary* dict = WalkDictionaries(keys, AcDb::kForWrite, true);
    if (!dict) return false;
    AcDbObjectId id;
    // keys.back() is valid here because the walk returns null for an empty key list.
    bool ok = dict->setAt(keys.back().c_str(), record, id) == Acad::eOk;
    dict->close();
    return ok;
}

bool OpenXrecordAtPath(CString path, AcDbXrecord** record) {
    *record = nullptr;
    std::vector<std::string> keys = SplitPath(path);
    AcDbDictionary* dict = WalkDictionaries(keys, AcDb::kForRead, false);
    if (!dict) return false;
    AcDbXrecord* found = nullptr;
    bool ok = dict->getAt(keys.back().c_str(), found, AcDb::kForRead) == Acad::eOk;
    // Only the dictionary closes here; a found record stays open until the caller closes it.
    dict->close();
    if (ok) *record = found;
    return ok;
}

bool WriteGraphIdCounter(int n) { return WriteReals("DrawingArrange/graphId/", acutBuildList(90, n, RTNONE)); }

bool ReadGraphIdCounter(int* n) {
    double value = 0;
    bool ok = ReadValues("DrawingArrange/graphId/", 90, &value, 1);
    *n = ok ? static_cast<int>(value) : 0;
    return ok;
}

bool WriteDrawingArea(double width, double height) {
    // Width goes first, since ReadDrawingArea tells the two values apart by position alone.
    return WriteReals("DrawingArrange/DrawingArea/", acutBuildList(40, width, 40, height, RTNONE));
}

bool ReadDrawingArea(double* width, double* height) {
    double v[2];
    if (!ReadValues("DrawingArrange/DrawingArea/", 40, v, 2)) return false;
    *width = v[0];
    *height = v[1];
    return true;
}

bool WriteMaxRatio(double ratio) { return WriteReals("DrawingArrange/MaxRatio/", acutBuildList(40, ratio, RTNONE)); }

// On false the ratio keeps the value the caller gave it.
bool ReadMaxRatio(double* ratio) { return ReadValues("DrawingArrange/MaxRatio/", 40, ratio, 1); }
