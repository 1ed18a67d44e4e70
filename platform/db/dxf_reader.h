// Reading a DXF file into a database. What other writers put in a DXF and this layer does not use
// (sections, tables, entities, objects, group codes) is skipped; malformed input is refused with the
// line it was found on.
#pragma once
#include <string>
#include "platform/db/acad_types.h"

class AcDbDatabase;

namespace db {
// Reads the text of a DXF file into an empty database (made with buildDefaultDrawing = false).
// Refused: message names the line. Read: message names, each with its line, what was passed by (a
// solid whose body cannot be kept), "" when nothing was.
Acad::ErrorStatus readDxf(const std::string& text, AcDbDatabase& db, std::string& message);
}  // namespace db
