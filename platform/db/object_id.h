// Object ids and handles. An AcDbObjectId names one object slot of one database for the session;
// an AcDbHandle (a 64-bit number written in hex) names it for good: it is saved in the DXF and
// comes back unchanged on reading.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "platform/ge/array.h"

class AcDbDatabase;
class AcDbObject;

class AcDbHandle {
public:
    AcDbHandle() = default;
    explicit AcDbHandle(std::uint64_t v) : v_(v) {}
    // From hex text ("1F"); null when the text is no hex number.
    explicit AcDbHandle(const char* hex);
    bool isNull() const { return v_ == 0; }
    std::uint64_t value() const { return v_; }
    // Upper-case hex without leading zeros into buf (at least 17 bytes).
    void getIntoAsciiBuffer(char* buf) const;
    std::string ascii() const;
    AcDbHandle& operator++() { ++v_; return *this; }
    bool operator==(const AcDbHandle& o) const { return v_ == o.v_; }
    bool operator!=(const AcDbHandle& o) const { return v_ != o.v_; }
    bool operator<(const AcDbHandle& o) const { return v_ < o.v_; }
private:
    std::uint64_t v_ = 0;
};

// One slot of a database: the handle, the object (owned here once the object is in the database).
struct AcDbStub {
    AcDbDatabase* database = nullptr;
    AcDbHandle handle;
    std::unique_ptr<AcDbObject> object;
    AcDbStub();
    ~AcDbStub();
    AcDbStub(AcDbStub&&) noexcept;
    AcDbStub& operator=(AcDbStub&&) noexcept;
};

class AcDbObjectId {
public:
    AcDbObjectId() = default;
    explicit AcDbObjectId(AcDbStub* s) : stub_(s) {}
    static const AcDbObjectId kNull;
    bool isNull() const { return stub_ == nullptr; }
    bool isValid() const { return stub_ != nullptr; }
    bool isErased() const;
    AcDbHandle handle() const { return stub_ ? stub_->handle : AcDbHandle(); }
    AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
    AcDbDatabase* originalDatabase() const { return database(); }
    AcDbStub* stub() const { return stub_; }
    // The id as one integer (its handle) and back (looked up in the working database, so a stale
    // or made-up number gives the null id, never a wild pointer).
    long asOldId() const { return static_cast<long>(handle().value()); }
    AcDbObjectId& setFromOldId(long v);
    bool operator==(const AcDbObjectId& o) const { return stub_ == o.stub_; }
    bool operator!=(const AcDbObjectId& o) const { return stub_ != o.stub_; }
    bool operator<(const AcDbObjectId& o) const { return handle() < o.handle(); }
private:
    AcDbStub* stub_ = nullptr;
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
