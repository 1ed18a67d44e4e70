// Reading a DXF file into a database. An entity of a kind this layer does not model is kept as read
// (platform/db/foreign_entity.h), and so are the file's CLASS records; what else other writers put
// in a DXF and this layer does not use (sections, tables, objects, group codes of the kinds it
// models) is skipped; malformed input, and a part of the file (a section, a table, a block) not
// closed by its end, is refused with the line it was found on. The texts come into code page 936
// from the file's own code page (platform/db/dxf_text_coding.h).
#pragma once
#include <string>
#include "platform/db/acad_types.h"

class AcDbDatabase;

namespace db {
// Reads the text of a DXF file into an empty database (made with buildDefaultDrawing = false).
// Refused: message names the line. Read: message names, each with its line, what was not kept (an
// INSERT that would make its block hold itself), "" when nothing; the database keeps it for every
// save to name again.
Acad::ErrorStatus readDxf(const std::string& text, AcDbDatabase& db, std::string& message);
}  // namespace db
