// The object a DXF record makes: by its DXF name, and for the names several classes share
// (DIMENSION, POLYLINE, VERTEX) by the flags among its tags. Null for kinds this layer does not keep.
#pragma once
#include <string>
#include "platform/db/dxf_tags.h"

class AcDbObject;

namespace db {
AcDbObject* createDxfObject(const std::string& dxfName, const TagList& tags);
}
