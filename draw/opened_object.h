// An object of the drawing open for the length of a scope: opened by id for read or write (or taken
// over from a call that opened it, such as a table's getAt), and closed on every way out of the
// scope. close() closes it earlier, where the next step needs it closed (a record opened for write
// after its table, a command that opens it again).
#pragma once
#include "platform/db/object.h"

template <typename T>
class OpenedObject {
public:
    OpenedObject() = default;
    OpenedObject(AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
        : status_(acdbOpenObject(p_, id, mode, openErased)) {}
    explicit OpenedObject(T* alreadyOpen) : p_(alreadyOpen) {}
    ~OpenedObject() { close(); }
    OpenedObject(const OpenedObject&) = delete;
    OpenedObject& operator=(const OpenedObject&) = delete;

    void close() {
        if (p_) p_->close();
        p_ = nullptr;
    }
    // Where a call opens the object into a pointer (db->getBlockTable(table.slot(), mode)): what the
    // slot held is closed first.
    T*& slot() {
        close();
        return p_;
    }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // The result of the open by id (eOk for one taken over).
    Acad::ErrorStatus status() const { return status_; }

private:
    T* p_ = nullptr;
    Acad::ErrorStatus status_ = Acad::eOk;
};
