// Writing a database as DXF R2000 text (code page 936 bytes as they are).
#pragma once
#include <string>
#include "platform/db/acad_types.h"

class AcDbDatabase;

namespace db {
// The whole file into out. An entity holding a number that is not finite is left out of the file
// and erased (as a CAD host's audit does), and message names it; the rest is written. eInvalidInput
// (with the reason in message) when the header, a table or a non-graphic object holds such a number,
// so no unreadable drawing is ever written.
Acad::ErrorStatus writeDxf(AcDbDatabase& db, std::string& out, std::string& message);
}  // namespace db
