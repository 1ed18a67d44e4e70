// The arrowheads dimensions and leaders draw: the arrow block their style names, turned along the
// arrow and scaled to the arrow size, or without one the closed filled arrow (a solid a third as
// wide as it is long).
#pragma once
#include <string>
#include "platform/db/object_id.h"
#include "platform/ge/point.h"

class AcDbDatabase;
class AcDbEntity;

namespace db {

// A new arrowhead (the caller owns it) with its tip at tip, pointing along dir (seen in plan), size
// drawing units long; block is the style's arrow block (null: looked up by blockName; neither: the
// filled arrow). Null when there is nothing to draw (no size, no direction).
AcDbEntity* newArrowHead(AcDbDatabase* db, AcDbObjectId block, const std::string& blockName, const AcGePoint3d& tip,
                         const AcGeVector3d& dir, double size);

}  // namespace db
