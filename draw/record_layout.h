// The records kept in the drawing, declared once: a record's items are listed as {group code,
// member} in their order, and one generic writer and one generic reader walk that list, as the DXF
// attribute tables of platform/db do for entities. Group codes: 1 text, 10 point, 40 real, 70 16-bit
// integer, 90 32-bit integer. A list member (std::vector) is stored as its 16-bit count followed by
// its elements, each under the item's code; an array member as its elements.
//
//   const records::Item<RebarDrawDefaults> kDefaults[] = {
//       {40, &RebarDrawDefaults::CoverThickness}, {70, &RebarDrawDefaults::RebarColor}, ...};
//   records::Write("STEEL_DRAW_ATTRIBUTE", "SDA", defaults, kDefaults);
//   records::Read("STEEL_DRAW_ATTRIBUTE", "SDA", &defaults, kDefaults);
//
// Reading is strict, item by item and code by code: a record without one of its items is not read
// at all, and the reader's output is left as it was. Items from one marked kOptionalFromHere on
// are what older drawings lack: they are read one after the other up to the first that is absent.
// Records with a part of their own (a count that a later part repeats, an item older records lack in
// the middle) walk their layouts over one ItemChain or ItemReader with Put and Get around that part.
#pragma once
#include <cassert>
#include <span>
#include <string>
#include <type_traits>
#include <vector>
#include "draw/drawing_records.h"
#include "draw/xrecord_items.h"
#include "platform/mfc/cstring.h"

namespace records {

enum ItemFlags : unsigned {
    kAlways = 0,
    kOptionalFromHere = 1,  // this item and every one after it may be absent (older drawings)
};

namespace detail {

// One value under a group code, for each kind of member.
inline void PutValue(ItemChain& chain, int code, double v) {
    assert(code == 40);
    chain.real(v);
}
inline void PutValue(ItemChain& chain, int code, int v) {
    assert(code == 70 || code == 90);
    if (code == 90) chain.int32(v); else chain.int16(v);
}
inline void PutValue(ItemChain& chain, int code, long v) {
    assert(code == 90);
    chain.int32(v);
}
inline void PutValue(ItemChain& chain, int code, const CString& v) {
    assert(code == 1);
    chain.text(v);
}
inline void PutValue(ItemChain& chain, int code, const char* v) {
    assert(code == 1);
    chain.text(v);
}
inline void PutValue(ItemChain& chain, int code, const std::string& v) { PutValue(chain, code, v.c_str()); }
inline void PutValue(ItemChain& chain, int code, const AcGePoint3d& v) {
    assert(code == 10);
    chain.point(v);
}

inline bool GetValue(ItemReader& in, int, double& v) { return in.real(v); }
inline bool GetValue(ItemReader& in, int code, int& v) {
    if (code == 70) return in.int16(v);
    long wide = 0;
    if (!in.int32(wide)) return false;
    v = static_cast<int>(wide);
    return true;
}
inline bool GetValue(ItemReader& in, int, long& v) { return in.int32(v); }
inline bool GetValue(ItemReader& in, int, CString& v) {
    std::string text;
    if (!in.text(text)) return false;
    v = text.c_str();
    return true;
}
// A text member handed out as a new copy (freed with free()): the copy is made only when the whole
// record has been read, see Read.
inline bool GetValue(ItemReader& in, int, std::string& v) { return in.text(v); }
inline bool GetValue(ItemReader& in, int, AcGePoint3d& v) { return in.point(v); }

}  // namespace detail

template <class Record>
struct Item;

template <class Record, class T>
void PutItem(const Item<Record>& item, const Record& record, ItemChain& chain);
template <class Record, class T>
bool GetItem(const Item<Record>& item, Record& record, ItemReader& in, std::vector<std::string>& texts);
template <class Record, class T>
bool FitsItem(const Item<Record>& item, const Record& record);

template <class Record>
struct Item {
    // The member is kept type-erased and turned back by the functions made for its own type.
    template <class T>
    Item(int code, T Record::*member, unsigned flags = kAlways)
        : code(code), flags(flags), member(reinterpret_cast<char Record::*>(member)), put(&PutItem<Record, T>),
          get(&GetItem<Record, T>), fits(&FitsItem<Record, T>) {}
    int code;
    unsigned flags;
    char Record::*member;
    void (*put)(const Item&, const Record&, ItemChain&);
    // Texts of char* members are gathered in `texts` and copied out once the record is whole.
    bool (*get)(const Item&, Record&, ItemReader&, std::vector<std::string>& texts);
    // False for a list longer than its 16-bit count can tell.
    bool (*fits)(const Item&, const Record&);
};

template <class T>
constexpr bool kIsList = requires(T t) { t.resize(0); } && !std::is_same_v<T, CString>;

template <class Record, class T>
void PutItem(const Item<Record>& item, const Record& record, ItemChain& chain) {
    const T& value = record.*reinterpret_cast<T Record::*>(item.member);
    if constexpr (std::is_array_v<T>) {
        for (const auto& element : value) detail::PutValue(chain, item.code, element);
    } else if constexpr (kIsList<T>) {
        chain.int16(static_cast<int>(value.size()));
        for (const auto& element : value) detail::PutValue(chain, item.code, element);
    } else {
        detail::PutValue(chain, item.code, value);
    }
}

template <class Record, class T>
bool GetItem(const Item<Record>& item, Record& record, ItemReader& in, std::vector<std::string>& texts) {
    T& value = record.*reinterpret_cast<T Record::*>(item.member);
    if constexpr (std::is_same_v<T, char*>) {
        texts.emplace_back();
        return detail::GetValue(in, item.code, texts.back());
    } else if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            if (!detail::GetValue(in, item.code, element)) return false;
        return true;
    } else if constexpr (kIsList<T>) {
        int count = 0;
        if (!in.int16(count) || count < 0) return false;
        value.resize(static_cast<std::size_t>(count));
        for (auto& element : value)
            if (!detail::GetValue(in, item.code, element)) return false;
        return true;
    } else {
        return detail::GetValue(in, item.code, value);
    }
}

template <class Record, class T>
bool FitsItem(const Item<Record>& item, const Record& record) {
    if constexpr (kIsList<T>)
        return (record.*reinterpret_cast<T Record::*>(item.member)).size() <= 32767;
    else
        return true;
}

// Appends the record's items to the chain; false (nothing appended) when a list is too long for its
// 16-bit count: its count would wrap and the record read back as another.
template <class Record>
bool Put(ItemChain& chain, const Record& record, std::type_identity_t<std::span<const Item<Record>>> layout) {
    for (const Item<Record>& item : layout)
        if (!item.fits(item, record)) return false;
    for (const Item<Record>& item : layout) item.put(item, record, chain);
    return true;
}

// Reads the layout's items into the record from the reader's place on. The texts of char* members
// land in `texts`, in item order. False when a required item is missing or of another code.
template <class Record>
bool Get(ItemReader& in, Record& record, std::type_identity_t<std::span<const Item<Record>>> layout, std::vector<std::string>& texts) {
    bool optional = false;
    for (const Item<Record>& item : layout) {
        optional = optional || (item.flags & kOptionalFromHere);
        if (optional && in.nextCode() != item.code) return in.ok();
        if (!item.get(item, record, in, texts)) return false;
    }
    return in.ok();
}

// Copies the gathered texts into the record's char* members, in item order.
template <class Record>
void HandOutTexts(Record& record, std::type_identity_t<std::span<const Item<Record>>> layout, const std::vector<std::string>& texts) {
    std::size_t next = 0;
    for (const Item<Record>& item : layout) {
        if (item.get != &GetItem<Record, char*>) continue;
        if (next >= texts.size()) return;
        record.*reinterpret_cast<char* Record::*>(item.member) = CopyText(texts[next++]);
    }
}

}  // namespace records

namespace records {

// The sub-dictionary's record under the key, written and read by the layout. Write: false when the
// record cannot be stored. Read: 1 with the record (char* members as new copies), 0 with the record
// left as it was.
template <class Record>
bool Write(const char* kind, const std::string& key, const Record& record, std::type_identity_t<std::span<const Item<Record>>> layout) {
    ItemChain chain;
    if (!Put(chain, record, layout)) return false;
    return WriteDictionaryXrecord(chain.head(), key.c_str(), kind);
}

// Reads a chain into the record by the layout; the record changes only when it was whole.
template <class Record>
bool ReadChain(const resbuf* chain, Record& record, std::type_identity_t<std::span<const Item<Record>>> layout) {
    if (!chain) return false;
    Record read = record;
    std::vector<std::string> texts;
    ItemReader in(chain);
    if (!Get(in, read, layout, texts)) return false;
    HandOutTexts(read, layout, texts);
    record = read;
    return true;
}

template <class Record>
int Read(const char* kind, const std::string& key, Record* record, std::type_identity_t<std::span<const Item<Record>>> layout) {
    if (key.empty()) return 0;
    resbuf* chain = ReadDictionaryXrecord(kind, key.c_str(), nullptr);
    const bool ok = ReadChain(chain, *record, layout);
    acutRelRb(chain);
    return ok ? 1 : 0;
}

// A record stored as two parts one after the other (an arrangement and the points it was placed
// between), each with its layout.
template <class A, class B>
bool WriteParts(const char* kind, const std::string& key, const A& a, std::type_identity_t<std::span<const Item<A>>> first,
                const B& b, std::type_identity_t<std::span<const Item<B>>> second) {
    ItemChain chain;
    if (!Put(chain, a, first) || !Put(chain, b, second)) return false;
    return WriteDictionaryXrecord(chain.head(), key.c_str(), kind);
}

template <class A, class B>
int ReadParts(const char* kind, const std::string& key, A* a, std::type_identity_t<std::span<const Item<A>>> first, B* b,
              std::type_identity_t<std::span<const Item<B>>> second) {
    if (key.empty()) return 0;
    resbuf* chain = ReadDictionaryXrecord(kind, key.c_str(), nullptr);
    A readA = *a;
    B readB = *b;
    std::vector<std::string> textsA, textsB;
    ItemReader in(chain);
    const bool ok = chain && Get(in, readA, first, textsA) && Get(in, readB, second, textsB);
    acutRelRb(chain);
    if (!ok) return 0;
    HandOutTexts(readA, first, textsA);
    HandOutTexts(readB, second, textsB);
    *a = readA;
    *b = readB;
    return 1;
}

}  // namespace records
