// Building and reading the item chains of the records kept in the drawing. Items are read strictly
// by position: group code 1 text, 10 point, 40 real, 70 16-bit integer, 90 32-bit integer.
#pragma once
#include <string>
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

// A chain built item by item; released with the builder.
class ItemChain {
public:
    ItemChain() = default;
    ~ItemChain();
    ItemChain(const ItemChain&) = delete;
    ItemChain& operator=(const ItemChain&) = delete;
    ItemChain& text(const char* value);
    ItemChain& real(double value);
    ItemChain& point(const AcGePoint3d& value);
    ItemChain& int16(int value);
    ItemChain& int32(long value);
    const resbuf* head() const { return head_; }
    resbuf* head() { return head_; }

private:
    resbuf* add(int code);
    resbuf* head_ = nullptr;
    resbuf* tail_ = nullptr;
};

// Reads a chain from its first item on. Each read takes the next item when it has the asked group
// code and answers false (taking nothing) otherwise; once one read failed, ok() stays false.
class ItemReader {
public:
    explicit ItemReader(const resbuf* chain) : next_(chain) {}
    bool text(std::string& value);
    bool real(double& value);
    bool point(AcGePoint3d& value);
    bool int16(int& value);
    bool int32(long& value);
    // The group code of the next item (0 at the end).
    int nextCode() const { return next_ ? next_->restype : 0; }
    bool ok() const { return ok_; }

private:
    const resbuf* take(int code);
    const resbuf* next_;
    bool ok_ = true;
};

// A new copy of a text (freed with free()).
char* CopyText(const std::string& text);
