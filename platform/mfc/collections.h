// The collections: CArray, CList and CMap templates and MFC's named ones built on them
// (CStringArray, CStringList, CPtrArray, CObArray, CPtrList, CObList, CWordArray, CDWordArray,
// CUIntArray, CByteArray, CMapStringToPtr, CMapStringToString, CMapStringToOb, CMapPtrToPtr,
// CMapWordToPtr), and the typed pointer wrappers. Lists hand out POSITIONs that stay valid while
// their element lives; a map iterates in the order its keys were first added.
#pragma once
#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <vector>
#include "platform/mfc/object.h"

// Builds MFC's containers on standard ones: arrays on a vector, lists on a vector of separately
// allocated nodes, maps on a std::map beside a vector of keys. A POSITION means something
// different in each: in a list it is the address of a node, which derives from this empty struct,
// and in a map it is a key's index plus one. In both, null means the end, so the usual loop runs
// while the position is not null. The typed wrappers add no storage and only cast what the base
// class holds.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// ARG_TYPE is how a value is passed in and TYPE how it is stored, so a string array can take plain
// character pointers and keep CString objects.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // Shrinking destroys the elements at the end, growing adds default-valued ones, and a negative
    // size counts as 0.
    void SetSize(int size, int growBy = -1) {
        if (growBy >= 0) m_growBy = growBy;
        m_data.resize(size < 0 ? 0 : size);
    }
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned value
    // and is caught by the same check.
    TYPE GetAt(int i) const { return m_data.at(i); }
    void SetAt(int i, ARG_TYPE v) { m_data.at(i) = v; }
    TYPE& ElementAt(int i) { return m_data.at(i); }
    // The pointer holds only until a call that makes the vector reallocate, such as Add or
    // SetSize.
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }
    // With two elements, SetAtGrow(4, v) resizes to five: elements 2 and 3 get default values and
    // v lands in 4.
    void SetAtGrow(int i, ARG_TYPE v) {
        if (i >= GetSize()) m_data.resize(i + 1);
        m_data.at(i) = v;
    }
    int Add(ARG_TYPE v) {
        m_data.push_back(v);
        return GetSize() - 1;
    }
    int Append(const CArray& other) {
        int first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other) { m_data = other.m_data; }
    // An index past the end first fills the gap: with two elements, InsertAt(5, v) makes 2 to 4
    // default values and puts v at 5, for a size of 6.
    void InsertAt(int i, ARG_TYPE v, int count = 1) {
        if (i > GetSize()) m_data.resize(i);
        m_data.insert(m_data.begin() + i, count, v);
    }
    // The whole range must lie inside the array; erase, unlike at(), does not check it.
    void RemoveAt(int i, int count = 1) { m_data.erase(m_data.begin() + i, m_data.begin() + i + count); }
    TYPE operator[](int i) const { return m_data.at(i); }
    TYPE& operator[](int i) { return m_data.at(i); }

protected:
    std::vector<TYPE> m_data;
    int m_growBy = 0;
};

class CStringArray : public CArray<CString, LPCTSTR> {
    DECLARE_DYNAMIC(CStringArray)
public:
    int Add(LPCTSTR v) { return CArray::Add(v); }
    int Add(const CString& v) { return CArray::Add(static_cast<LPCTSTR>(v)); }
};
class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};
class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_DYNAMIC(CObArray)
};
class CWordArray : public CArray<WORD, WORD> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CByteArray : public CArray<BYTE, BYTE> {};

template <class BASE, class TYPE>
class CTypedPtrArray : public BASE {
public:
    TYPE GetAt(int i) const { return static_cast<TYPE>(BASE::GetAt(i)); }
    // Views the stored slot itself as a TYPE, so assigning through the reference changes the base
    // array. No pointer adjustment takes place, so a derived object must have the same address as
    // its stored base pointer.
    TYPE& ElementAt(int i) { return reinterpret_cast<TYPE&>(BASE::ElementAt(i)); }
    void SetAt(int i, TYPE v) { BASE::SetAt(i, v); }
    void SetAtGrow(int i, TYPE v) { BASE::SetAtGrow(i, v); }
    int Add(TYPE v) { return BASE::Add(v); }
    void InsertAt(int i, TYPE v, int count = 1) { BASE::InsertAt(i, v, count); }
    TYPE operator[](int i) const { return GetAt(i); }
    TYPE& operator[](int i) { return ElementAt(i); }
};

// The vector owns the nodes through unique_ptr. Inserting or erasing moves only the owning
// pointers, so a node's address, and with it the POSITION, survives changes elsewhere in the list.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
    struct Node : __POSITION {
        TYPE value;
        explicit Node(ARG_TYPE v) : value(v) {}
    };

public:
    explicit CList(int blockSize = 10) : m_blockSize(blockSize) {}
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_nodes.empty(); }
    TYPE& GetHead() { return m_nodes.front()->value; }
    TYPE GetHead() const { return m_nodes.front()->value; }
    TYPE& GetTail() { return m_nodes.back()->value; }
    TYPE GetTail() const { return m_nodes.back()->value; }
    // The value is copied out before its node is destroyed. The list must not be empty, since
    // front() of an empty vector is undefined; GetHead has the same precondition.
    TYPE RemoveHead() {
        TYPE v = m_nodes.front()->value;
        m_nodes.erase(m_nodes.begin());
        return v;
    }
    TYPE RemoveTail() {
        TYPE v = m_nodes.back()->value;
        m_nodes.pop_back();
        return v;
    }
    POSITION AddHead(ARG_TYPE v) {
        m_nodes.insert(m_nodes.begin(), std::make_unique<Node>(v));
        return m_nodes.front().get();
    }
    POSITION AddTail(ARG_TYPE v) {
        m_nodes.push_back(std::make_unique<Node>(v));
        return m_nodes.back().get();
    }
    void AddTail(const CList& other) {
        for (const auto& n : other.m_nodes) AddTail(n->value);
    }
    void RemoveAll() { m_nodes.clear(); }
    POSITION GetHeadPosition() const { return m_nodes.empty() ? nullptr : m_nodes.front().get(); }
    POSITION GetTailPosition() const { return m_nodes.empty() ? nullptr : m_nodes.back().get(); }
    // Moves `pos` on before returning, so a caller that saved the old position may remove that
    // element and carry on. At the last element `pos` becomes null.
    TYPE& GetNext(POSITION& pos) {
        size_t i = indexOf(pos);
        pos = i + 1 < m_nodes.size() ? m_nodes[i + 1].get() : nullptr;
        return m_nodes[i]->value;
    }
    TYPE& GetPrev(POSITION& pos) {
        size_t i = indexOf(pos);
        pos = i > 0 ? m_nodes[i - 1].get() : nullptr;
        return m_nodes[i]->value;
    }
    TYPE& GetAt(POSITION pos) { return m_nodes[indexOf(pos)]->value; }
    void SetAt(POSITION pos, ARG_TYPE v) { m_nodes[indexOf(pos)]->value = v; }
    void RemoveAt(POSITION pos) { m_nodes.erase(m_nodes.begin() + indexOf(pos)); }
    // A null position means the head here and the tail in InsertAfter. The new node takes index i
    // and pushes the old one to i + 1.
    POSITION InsertBefore(POSITION pos, ARG_TYPE v) {
        if (!pos) return AddHead(v);
        size_t i = indexOf(pos);
        m_nodes.insert(m_nodes.begin() + i, std::make_unique<Node>(v));
        return m_nodes[i].get();
    }
    POSITION InsertAfter(POSITION pos, ARG_TYPE v) {
        if (!pos) return AddTail(v);
        size_t i = indexOf(pos) + 1;
        m_nodes.insert(m_nodes.begin() + i, std::make_unique<Node>(v));
        return m_nodes[i].get();
    }
    // The search starts behind `after`, so passing the previous match finds the next one; null
    // starts at the head.
    POSITION Find(ARG_TYPE v, POSITION after = nullptr) const {
        size_t i = after ? indexOf(after) + 1 : 0;
        for (; i < m_nodes.size(); ++i)
            if (m_nodes[i]->value == v) return m_nodes[i].get();
        return nullptr;
    }
    POSITION FindIndex(int index) const {
        return index >= 0 && index < GetCount() ? m_nodes[index].get() : nullptr;
    }

private:
    // Compares addresses without following `pos`, so a stale position is not dereferenced. The
    // search is linear, which makes each GetNext or RemoveAt cost time in proportion to the list's
    // length.
    size_t indexOf(POSITION pos) const {
        for (size_t i = 0; i < m_nodes.size(); ++i)
            if (m_nodes[i].get() == pos) return i;
        throw new CNotSupportedException;  // a position of another list or of a removed element
    }
    std::vector<std::unique_ptr<Node>> m_nodes;
    int m_blockSize;
};

class CStringList : public CList<CString, LPCTSTR> {
    DECLARE_DYNAMIC(CStringList)
public:
    explicit CStringList(int blockSize = 10) : CList(blockSize) {}
    POSITION AddHead(LPCTSTR v) { return CList::AddHead(v); }
    POSITION AddTail(LPCTSTR v) { return CList::AddTail(v); }
    POSITION Find(LPCTSTR v, POSITION after = nullptr) const { return CList::Find(v, after); }
};
class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int blockSize = 10) : CList(blockSize) {}
};
class CObList : public CList<CObject*, CObject*> {
    DECLARE_DYNAMIC(CObList)
public:
    explicit CObList(int blockSize = 10) : CList(blockSize) {}
};

template <class BASE, class TYPE>
class CTypedPtrList : public BASE {
public:
    explicit CTypedPtrList(int blockSize = 10) : BASE(blockSize) {}
    // Like CTypedPtrArray::ElementAt, this refers to the slot in the list, so an assignment
    // replaces the stored pointer; RemoveHead returns a converted copy instead.
    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE::RemoveTail()); }
    TYPE& GetNext(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE::GetNext(pos)); }
    TYPE& GetPrev(POSITION& pos) { return reinterpret_cast<TYPE&>(BASE::GetPrev(pos)); }
    TYPE& GetAt(POSITION pos) { return reinterpret_cast<TYPE&>(BASE::GetAt(pos)); }
    POSITION AddHead(TYPE v) { return BASE::AddHead(v); }
    POSITION AddTail(TYPE v) { return BASE::AddTail(v); }
};

// m_values finds a value by key and m_keys records the order for iteration. Both must hold exactly
// the same keys, so each change to one needs its counterpart in the other.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
    CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    int GetCount() const { return static_cast<int>(m_keys.size()); }
    int GetSize() const { return GetCount(); }
    BOOL IsEmpty() const { return m_keys.empty(); }
    // Unlike operator[], a lookup never adds the key, and on a miss `out` keeps what it held.
    BOOL Lookup(ARG_KEY key, VALUE& out) const {
        auto it = m_values.find(KEY(key));
        if (it == m_values.end()) return FALSE;
        out = it->second;
        return TRUE;
    }
    // A missing key is added with a default value, null for pointers. An existing key keeps its
    // place in the order, also when SetAt gives it a new value.
    VALUE& operator[](ARG_KEY key) {
        KEY k(key);
        auto it = m_values.find(k);
        if (it == m_values.end()) {
            m_keys.push_back(k);
            it = m_values.emplace(k, VALUE()).first;
        }
        return it->second;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    // The std::map says whether the key exists, so the search in m_keys always finds it. A key
    // removed and added again goes to the end of the order.
    BOOL RemoveKey(ARG_KEY key) {
        KEY k(key);
        if (!m_values.erase(k)) return FALSE;
        m_keys.erase(std::find(m_keys.begin(), m_keys.end(), k));
        return TRUE;
    }
    void RemoveAll() {
        m_values.clear();
        m_keys.clear();
    }
    POSITION GetStartPosition() const { return m_keys.empty() ? nullptr : toPos(1); }
    // With three keys the positions run 1, 2, 3 and then null. A null `pos` becomes a huge index,
    // and at() throws. Positions are counts, so RemoveKey shifts what the later ones name.
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
        size_t i = fromPos(pos) - 1;
        key = m_keys.at(i);
        value = m_values.at(key);
        pos = i + 1 < m_keys.size() ? toPos(i + 2) : nullptr;
    }

private:
    static POSITION toPos(size_t n) { return reinterpret_cast<POSITION>(n); }
    static size_t fromPos(POSITION p) { return reinterpret_cast<size_t>(p); }
    std::vector<KEY> m_keys;
    std::map<KEY, VALUE> m_values;
};

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {};
class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR> {};
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {};
