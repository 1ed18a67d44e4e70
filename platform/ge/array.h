// AcArray: the host's growable array, as the drawing code uses it (append, length, index, remove).
// A thin skin over std::vector so the rest of the layer can use the standard algorithms on it.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// Puts a signed-int, chainable interface over the vector: appending one element returns its index,
// while the other changing calls return the array itself. Storage, growth and iterator
// invalidation stay those of std::vector. Element access checks no bounds, so callers keep indices
// from 0 to length() - 1 and don't ask an empty array for its first or last element.
template <typename T>
class AcArray : public std::vector<T> {
public:
    using std::vector<T>::vector;
    AcArray() = default;
    AcArray(const std::vector<T>& v) : std::vector<T>(v) {}
    AcArray(std::vector<T>&& v) : std::vector<T>(std::move(v)) {}

    int length() const { return static_cast<int>(this->size()); }
    int logicalLength() const { return length(); }
    bool isEmpty() const { return this->empty(); }
    // A negative n counts as 0; growing adds value-initialised elements, shrinking drops the tail.
    AcArray& setLogicalLength(int n) { this->resize(static_cast<std::size_t>(n < 0 ? 0 : n)); return *this; }
    int append(const T& v) { this->push_back(v); return length() - 1; }
    AcArray& append(const AcArray& other) { this->insert(this->end(), other.begin(), other.end()); return *this; }
    // i may run from 0 to length(); at length() the element goes on the end.
    AcArray& insertAt(int i, const T& v) { this->insert(this->begin() + i, v); return *this; }
    AcArray& removeAt(int i) { this->erase(this->begin() + i); return *this; }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { this->pop_back(); return *this; }
    AcArray& removeAll() { this->clear(); return *this; }
    // Hides the vector's own at(), which throws on a bad index; this one doesn't check.
    T& at(int i) { return (*this)[static_cast<std::size_t>(i)]; }
    const T& at(int i) const { return (*this)[static_cast<std::size_t>(i)]; }
    AcArray& setAt(int i, const T& v) { at(i) = v; return *this; }
    T& first() { return this->front(); }
    const T& first() const { return this->front(); }
    T& last() { return this->back(); }
    const T& last() const { return this->back(); }
    bool contains(const T& v) const { return std::find(this->begin(), this->end(), v) != this->end(); }
    // Gives the first match; index is untouched when there is none.
    bool find(const T& v, int& index) const {
        auto it = std::find(this->begin(), this->end(), v);
        if (it == this->end()) return false;
        index = static_cast<int>(it - this->begin());
        return true;
    }
    AcArray& reverse() { std::reverse(this->begin(), this->end()); return *this; }
    const T* asArrayPtr() const { return this->data(); }
};
