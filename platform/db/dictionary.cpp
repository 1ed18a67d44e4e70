// Dictionaries: keyed entries in insertion order, case-insensitive keys, replacement that erases.
#include "platform/db/dictionary.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include "platform/db/database.h"
#include "platform/db/names.h"

using namespace db;

// Keeps the entries as a vector of key and object id in insertion order, with a lookup index from
// folded key and from id to positions in that vector. The index is built at the first lookup,
// extended as entries are appended, and thrown away when positions or keys change in bulk. Removal
// only blanks the id, so positions in the index stay valid until a compaction. Lookups by key,
// listing and DXF output pass over entries whose object is missing or erased, though such entries
// stay in the vector.
ACDB_DEFINE_MEMBERS(AcDbDictionary, AcDbObject, "DICTIONARY")

namespace {
// The null test must come first, since stub() is followed straight away. A slot can exist with no
// object in it, such as a forward reference the reader has not filled yet.
bool live(const AcDbObjectId& id) { return !id.isNull() && id.stub()->object && !id.isErased(); }
}  // namespace

// Positions go in by ascending order, so each list in the index runs from the earliest entry to
// the latest, and lookups return the earliest match.
const AcDbDictionary::Index& AcDbDictionary::index() const {
    if (!index_) {
        index_ = std::make_unique<Index>();
        for (std::size_t i = 0; i < entries_.size(); ++i) indexEntry(i);
    }
    return *index_;
}

// Does nothing while no index exists: the next lookup builds it from all entries, this one
// included.
void AcDbDictionary::indexEntry(std::size_t i) const {
    if (!index_ || entries_[i].second.isNull()) return;
    index_->byKey[foldName(entries_[i].first)].push_back(i);
    index_->byObject[entries_[i].second].push_back(i);
}

// One key can have several positions. If "A" at position 0 has its object erased and "A" is set
// again at position 3, the list is 0, 3; position 0 is not live, so 3 is returned.
int AcDbDictionary::find(const char* key) const {
    if (!key) return -1;
    const Index& ix = index();
    auto it = ix.byKey.find(foldName(key));
    if (it == ix.byKey.end()) return -1;
    for (std::size_t i : it->second)
        if (live(entries_[i].second) && sameName(entries_[i].first, key)) return static_cast<int>(i);
    return -1;
}

// Unlike find, this does not ask whether the object is live, so an entry of an erased object can
// still be found by its id.
int AcDbDictionary::findObject(AcDbObjectId id) const {
    if (id.isNull()) return -1;
    const Index& ix = index();
    auto it = ix.byObject.find(id);
    if (it == ix.byObject.end()) return -1;
    // The index may still list positions that dropEntry has blanked, so the id is compared again.
    for (std::size_t i : it->second)
        if (entries_[i].second == id) return static_cast<int>(i);
    return -1;
}

// Leaves the key and the index alone, which keeps removal cheap. Compaction shifts positions, so
// the index has to go with it.
void AcDbDictionary::dropEntry(std::size_t i) {
    entries_[i].second = AcDbObjectId();
    ++holes_;
    // Both conditions must hold: 65 holes among 129 entries compact (130 > 129), 65 among 130 do
    // not, and a small dictionary with up to 64 holes never does.
    if (holes_ > 64 && holes_ * 2 > entries_.size()) {
        std::erase_if(entries_, [](const auto& e) { return e.second.isNull(); });
        holes_ = 0;
        index_.reset();
    }
}

// Appends without looking for the same key, checking write access or setting the owner; all that
// is left to the caller.
void AcDbDictionary::attachEntry(std::string key, AcDbObjectId id) {
    entries_.emplace_back(std::move(key), id);
    indexEntry(entries_.size() - 1);
}

// A lookup made while the reference is still in use builds a new index, which later changes
// through the reference would not reach. Finish the changes first, or call this again.
std::vector<std::pair<std::string, AcDbObjectId>>& AcDbDictionary::rawEntries() {
    index_.reset();  // the caller may rewrite them
    return entries_;
}

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObjectId& id) const {
    int i = find(key);
    id = i < 0 ? AcDbObjectId() : entries_[i].second;
    return i < 0 ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::getAt(const char* key, AcDbObject*& obj, AcDb::OpenMode mode) const {
    obj = nullptr;
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(key, id);
    return es != Acad::eOk ? es : acdbOpenAcDbObject(obj, id, mode);
}

bool AcDbDictionary::has(const char* key) const { return find(key) >= 0; }

bool AcDbDictionary::has(AcDbObjectId id) const { return live(id) && findObject(id) >= 0; }

Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, std::string& name) const {
    int i = live(id) ? findObject(id) : -1;
    if (i < 0) return Acad::eKeyNotFound;
    name = entries_[i].first;
    return Acad::eOk;
}

// The name is a malloc copy that the caller releases with free; it is null when the id is not
// found.
Acad::ErrorStatus AcDbDictionary::nameAt(AcDbObjectId id, char*& name) const {
    name = nullptr;
    std::string n;
    Acad::ErrorStatus es = nameAt(id, n);
    if (es != Acad::eOk) return es;
    name = static_cast<char*>(std::malloc(n.size() + 1));
    std::memcpy(name, n.c_str(), n.size() + 1);
    return Acad::eOk;
}

// The refusals come before the object is added to the database, so a null object, bad key or
// closed dictionary leaves a new object outside it.
Acad::ErrorStatus AcDbDictionary::setAt(const char* key, AcDbObject* obj, AcDbObjectId& id) {
    id = AcDbObjectId();
    if (!obj) return Acad::eNullObjectPointer;
    if (!key || !*key) return Acad::eInvalidKey;
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (obj == this) return Acad::eSelfReference;
    if (obj->isDatabaseResident()) {
        if (obj->database() != database()) return Acad::eWrongDatabase;
        id = obj->objectId();
    } else {
        Acad::ErrorStatus es = database()->addAcDbObject(id, obj);
        if (es != Acad::eOk) return es;
    }
    obj->setOwnerId(objectId());
    int i = find(key);
    if (i >= 0) {
        AcDbObjectId old = entries_[i].second;
        // Setting the same object under its own key again must change nothing, or the erase below
        // would hit the object just set.
        if (old != id) {
            entries_[i].second = id;  // the new object takes the old one's place
            if (index_) {
                std::erase(index_->byObject[old], static_cast<std::size_t>(i));
                std::vector<std::size_t>& at = index_->byObject[id];
                // Inserted in sorted place, because findObject relies on ascending positions. The
                // key index needs no change: the entry keeps its position and its old key
                // spelling.
                at.insert(std::upper_bound(at.begin(), at.end(), static_cast<std::size_t>(i)), static_cast<std::size_t>(i));
            }
            database()->eraseInternal(old);
        }
    } else {
        entries_.emplace_back(key, id);
        indexEntry(entries_.size() - 1);
    }
    return Acad::eOk;
}

// Takes the entry out but does not erase the object, whose id is handed back.
Acad::ErrorStatus AcDbDictionary::remove(const char* key, AcDbObjectId& id) {
    id = AcDbObjectId();
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    int i = find(key);
    if (i < 0) return Acad::eKeyNotFound;
    id = entries_[i].second;
    dropEntry(static_cast<std::size_t>(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::remove(const char* key) {
    AcDbObjectId id;
    return remove(key, id);
}

// Works for an erased object too, which removal by key cannot find. If the object is listed under
// several keys, only the earliest entry goes.
Acad::ErrorStatus AcDbDictionary::remove(AcDbObjectId id) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    int i = findObject(id);
    if (i < 0) return Acad::eKeyNotFound;
    dropEntry(static_cast<std::size_t>(i));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setName(const char* oldKey, const char* newKey) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (!newKey || !*newKey) return Acad::eInvalidKey;
    int i = find(oldKey);
    if (i < 0) return Acad::eKeyNotFound;
    int j = find(newKey);
    // Finding the entry itself is allowed, so a key can change just its case, as from "Abc" to
    // "ABC".
    if (j >= 0 && j != i) return Acad::eDuplicateKey;
    entries_[i].first = newKey;
    // The index still files this position under the old folded key.
    index_.reset();
    return Acad::eOk;
}

// Counts by walking all entries on each call, since an object can be erased without the dictionary
// being told.
int AcDbDictionary::numEntries() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return live(e.second); }));
}

std::vector<std::pair<std::string, AcDbObjectId>> AcDbDictionary::entries(AcRx::DictIterType type) const {
    std::vector<std::pair<std::string, AcDbObjectId>> out;
    for (const auto& e : entries_)
        if (live(e.second)) out.push_back(e);
    if (type == AcRx::kDictSorted)
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return nameLess(a.first, b.first); });
    return out;
}

// The iterator gets a snapshot, so later changes to the dictionary do not show in it. The caller
// owns it.
AcDbDictionaryIterator* AcDbDictionary::newIterator(AcRx::DictIterType type) const {
    return new AcDbDictionaryIterator(entries(type));
}

bool AcDbDictionaryIterator::setPosition(AcDbObjectId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].second == id) {
            pos_ = i;
            return true;
        }
    return false;
}

void AcDbDictionary::subErase(bool erasing) {
    // A dictionary owns its entries: they go and come back with it.
    for (const auto& e : entries_) {
        AcDbObject* o = e.second.isNull() ? nullptr : e.second.stub()->object.get();
        // Objects that belong to another owner are left alone. Setting the flag before going
        // deeper also stops the recursion if dictionaries own each other in a ring.
        if (o && o->ownerId() == objectId() && o->isErased() != erasing) {
            o->setErasedFlag(erasing);
            o->subErase(erasing);
        }
    }
}

const DxfClass& AcDbDictionary::dxfClass() const {
    static const DxfClass c{"DICTIONARY",
        {DxfSection{"AcDbDictionary",
                    {field<&AcDbDictionary::hardOwner_>(280),
                     custom(281, [](const AcDbObject&, TagSink& s, int code, unsigned) { s.int16(code, 1); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; })},
                    // Entries: 3 key, 350 object (live ones only).
                    [](const AcDbObject& o, TagSink& s) {
                        for (const auto& e : static_cast<const AcDbDictionary&>(o).entries_) {
                            if (!live(e.second)) continue;
                            s.text(3, e.first);
                            s.ref(350, e.second);
                        }
                    },
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& d = static_cast<AcDbDictionary&>(o);
                        // Entries are changed below without indexEntry, so no index may survive a
                        // tag.
                        d.index_.reset();
                        if (in.extraCount == 0) {
                            d.entries_.clear();
                            d.holes_ = 0;
                        }
                        if (t.code == 3) {
                            // The key arrives before its object, so the entry waits with a null
                            // id, not live, until the reference that follows fills it.
                            d.entries_.emplace_back(t.s, AcDbObjectId());
                            return true;
                        }
                        // Either reference code is accepted, but writing uses 350. A reference
                        // before any key has no entry to go to and is reported as not handled.
                        if ((t.code == 350 || t.code == 360) && !d.entries_.empty()) {
                            d.entries_.back().second = in.resolve(t);
                            return true;
                        }
                        return false;
                    }}}};
    return c;
}
