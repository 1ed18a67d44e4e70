// Dictionaries (AcDbDictionary): objects under text keys, compared without regard to case, kept in
// the order they were put in (or sorted by key on request). The named-object dictionary, the group
// dictionary "ACAD_GROUP" and extension dictionaries are of this class. A lookup by key or by object
// takes the same time however many entries there are (a drawing of a long bridge has thousands of
// groups): an index beside the entries, kept as entries come and rebuilt when they are rewritten.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include "platform/db/object.h"

class AcDbDictionaryIterator {
public:
    explicit AcDbDictionaryIterator(std::vector<std::pair<std::string, AcDbObjectId>> entries)
        : entries_(std::move(entries)) {}
    bool done() const { return pos_ >= entries_.size(); }
    bool next() { ++pos_; return !done(); }
    const char* name() const { return done() ? nullptr : entries_[pos_].first.c_str(); }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : entries_[pos_].second; }
    Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
        obj = nullptr;
        if (done()) return Acad::eInvalidIndex;
        return acdbOpenAcDbObject(obj, entries_[pos_].second, mode);
    }
    bool setPosition(AcDbObjectId id);
private:
    std::vector<std::pair<std::string, AcDbObjectId>> entries_;
    std::size_t pos_ = 0;
};

class AcDbDictionary : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbDictionary)
public:
    AcDbDictionary() = default;
    Acad::ErrorStatus getAt(const char* key, AcDbObject*& obj, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getAt(const char* key, AcDbObjectId& id) const;
    template <typename T>
    Acad::ErrorStatus getAt(const char* key, T*& obj, AcDb::OpenMode mode) const {
        obj = nullptr;
        AcDbObjectId id;
        Acad::ErrorStatus es = getAt(key, id);
        return es != Acad::eOk ? es : acdbOpenObject(obj, id, mode);
    }
    bool has(const char* key) const;
    bool has(AcDbObjectId id) const;
    // The key an object is stored under; eKeyNotFound when the dictionary does not hold it.
    Acad::ErrorStatus nameAt(AcDbObjectId id, char*& name) const;  // a copy freed with free()
    Acad::ErrorStatus nameAt(AcDbObjectId id, std::string& name) const;
    // Puts obj under key. An object in no database is added to the dictionary's database (it comes
    // back open for write). An entry already under the key is replaced and its object erased.
    Acad::ErrorStatus setAt(const char* key, AcDbObject* obj, AcDbObjectId& id);
    // Takes the entry out (the object is not erased).
    Acad::ErrorStatus remove(const char* key);
    Acad::ErrorStatus remove(const char* key, AcDbObjectId& id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus setName(const char* oldKey, const char* newKey);
    int numEntries() const;
    // kDictCollated: the order of putting in; kDictSorted: by key. The caller deletes the iterator.
    AcDbDictionaryIterator* newIterator(AcRx::DictIterType type = AcRx::kDictCollated) const;
    std::vector<std::pair<std::string, AcDbObjectId>> entries(AcRx::DictIterType type = AcRx::kDictCollated) const;
    // Calls fn(key, id) for each live entry in the order of putting in, without copying them; the
    // dictionary must not change meanwhile.
    template <typename Fn>
    void forEachEntry(Fn fn) const {
        for (const auto& e : entries_)
            if (isLiveEntry(e.second)) fn(e.first, e.second);
    }
    const db::DxfClass& dxfClass() const override;
    void subErase(bool erasing) override;
    // Used by the reader: an entry as read, with no checks.
    void attachEntry(std::string key, AcDbObjectId id);
    std::vector<std::pair<std::string, AcDbObjectId>>& rawEntries();
private:
    static bool isLiveEntry(const AcDbObjectId& id) { return !id.isNull() && id.stub()->object && !id.isErased(); }
    // Positions in entries_ of each folded key and of each object, in order.
    struct Index {
        std::unordered_map<std::string, std::vector<std::size_t>> byKey;
        std::unordered_map<AcDbObjectId, std::vector<std::size_t>> byObject;
    };
    int find(const char* key) const;
    int findObject(AcDbObjectId id) const;
    const Index& index() const;
    void indexEntry(std::size_t i) const;
    // Takes entry i out: it stays as a hole (a null object) until holes are many, then the entries
    // close up and the index is rebuilt.
    void dropEntry(std::size_t i);
    std::vector<std::pair<std::string, AcDbObjectId>> entries_;
    std::size_t holes_ = 0;
    mutable std::unique_ptr<Index> index_;  // null: to be built at the next lookup
    bool hardOwner_ = false;
};
