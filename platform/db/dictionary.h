// Dictionaries (AcDbDictionary): objects under text keys, compared without regard to case, kept in
// the order they were put in (or sorted by key on request). The named-object dictionary, the group
// dictionary "ACAD_GROUP" and extension dictionaries are of this class.
#pragma once
#include <string>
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
    const db::DxfClass& dxfClass() const override;
    void subErase(bool erasing) override;
    // Used by the reader: an entry as read, with no checks.
    void attachEntry(std::string key, AcDbObjectId id) { entries_.emplace_back(std::move(key), id); }
    std::vector<std::pair<std::string, AcDbObjectId>>& rawEntries() { return entries_; }
private:
    int find(const char* key) const;
    std::vector<std::pair<std::string, AcDbObjectId>> entries_;
    bool hardOwner_ = false;
};
