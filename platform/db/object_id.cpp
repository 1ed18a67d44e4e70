// Handles, object slots and ids.
#include "platform/db/object_id.h"
#include <charconv>
#include <cstring>
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/object.h"

// Converts between the forms that name an object: handle and hex text, id and integer, id and
// ads_name. The way back from a number always goes through a handle lookup in a database, and a
// failed lookup gives the null id.
const AcDbObjectId AcDbObjectId::kNull;

AcDbHandle::AcDbHandle(const char* hex) {
    if (!hex) return;
    std::size_t n = std::strlen(hex);
    std::uint64_t v = 0;
    auto r = std::from_chars(hex, hex + n, v, 16);
    // The whole text must parse: "1F" gives 31, while "1G", an empty string or more than 64 bits
    // leave the handle null.
    if (r.ec == std::errc() && r.ptr == hex + n && n > 0) v_ = v;
}

void AcDbHandle::getIntoAsciiBuffer(char* buf) const {
    auto r = std::to_chars(buf, buf + 16, v_, 16);
    *r.ptr = 0;
    // to_chars writes lower-case digits, at most 16 for 64 bits, plus the terminator.
    for (char* p = buf; p < r.ptr; ++p)
        if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
}

std::string AcDbHandle::ascii() const {
    char buf[20];
    getIntoAsciiBuffer(buf);
    return buf;
}

// Defined here because unique_ptr needs the complete AcDbObject to delete it, and the header only
// declares that class.
AcDbStub::AcDbStub() = default;
AcDbStub::~AcDbStub() = default;
AcDbStub::AcDbStub(AcDbStub&&) noexcept = default;
AcDbStub& AcDbStub::operator=(AcDbStub&&) noexcept = default;

bool AcDbObjectId::isErased() const {
    return stub_ && stub_->object && stub_->object->isErased();
}

AcDbObjectId& AcDbObjectId::setFromOldId(long v) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Cleared first, so a failed lookup leaves the null id and not the old one.
    stub_ = nullptr;
    if (db) {
        AcDbObjectId id;
        if (db->getAcDbObjectId(id, false, AcDbHandle(static_cast<std::uint64_t>(v))) == Acad::eOk) *this = id;
    }
    return *this;
}

namespace db {

void idToName(AcDbObjectId id, ads_name name) {
    // A null id gives 0 in both places, which nameToId turns back into a null id.
    name[0] = static_cast<long>(id.handle().value());
    name[1] = id.database() ? id.database()->serial() : 0;
}

AcDbObjectId nameToId(const ads_name name) {
    if (!name) return {};
    AcDbDatabase* db = AcDbDatabase::fromSerial(name[1]);
    if (!db || name[0] == 0) return {};
    AcDbObjectId id;
    if (db->getAcDbObjectId(id, false, AcDbHandle(static_cast<std::uint64_t>(name[0]))) != Acad::eOk) return {};
    return id;
}

}  // namespace db

int acdbGetAdsName(ads_name name, AcDbObjectId id) {
    db::idToName(id, name);
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

int acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    id = db::nameToId(name);
    return id.isNull() ? Acad::eInvalidInput : Acad::eOk;
}
