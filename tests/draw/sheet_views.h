// Small views for the sheet arrangement tests: a block holding an outline (and any extra points)
// with one reference inserted into model space, and reading back where a reference now stands.
#pragma once
#include <initializer_list>
#include <string>
#include "platform/db/object_id.h"
#include "platform/ge/extents.h"
#include "platform/ge/point.h"

namespace drawtest {

// A block of that name holding the closed rectangle (x0, y0)-(x1, y1), its reference at `at`.
AcDbObjectId InsertBoxView(const std::string& name, double x0, double y0, double x1, double y1,
                           AcGePoint3d at = AcGePoint3d(0, 0, 0));
// A block holding a line through the given x (or y) coordinates along the other axis at 0 and 10,
// so its grip points carry exactly those coordinates.
AcDbObjectId InsertGripView(const std::string& name, std::initializer_list<double> coords, bool alongX);
AcDbExtents ExtentsOf(AcDbObjectId id);
AcGePoint3d PositionOf(AcDbObjectId id);
void MoveBy(AcDbObjectId id, double dx, double dy);
// Tags a reference: graphData, and alignData when code is not 0.
void Tag(AcDbObjectId id, int kind, int graphId, int ordinal, int alignedTo = 0, int code = 0);

}  // namespace drawtest
