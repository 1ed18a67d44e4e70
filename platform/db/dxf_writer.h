// Writing a database as DXF R2000 text (code page 936 bytes as they are).
#pragma once
#include <string>
#include "platform/db/acad_types.h"

class AcDbDatabase;

namespace db {
// The whole file into out; eInvalidInput (with the reason in message) when an object holds a
// number that is not finite, so no unreadable drawing is ever written.
Acad::ErrorStatus writeDxf(AcDbDatabase& db, std::string& out, std::string& message);
}  // namespace db
