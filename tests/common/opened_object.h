// An object of the drawing opened for read for the scope of a check (erased ones too), closed when
// the check is done: the tests' one way of looking at what a command drew.
#pragma once
#include "platform/db/object.h"

template <typename T>
class Opened {
public:
    explicit Opened(AcDbObjectId id) { acdbOpenObject(p_, id, AcDb::kForRead, true); }
    ~Opened() {
        if (p_) p_->close();
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};
