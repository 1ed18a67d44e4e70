// Tags on the references of a sheet: the point by which a view is aligned ("alignPoint").
#pragma once
#include "platform/ge/point.h"

class AcDbObject;

// Attaches the align point to the object (open for write) as extended data of "alignPoint",
// replacing an earlier one. True when set.
bool SetAlignPoint(AcDbObject* object, AcGePoint3d point);
