// The align point tag of sheet references, kept as the object's "alignPoint" extended data.
#include "draw/sheet_tags.h"
#include "platform/db/object.h"
#include "platform/db/symbol_tables.h"

bool SetAlignPoint(AcDbObject* object, AcGePoint3d point) {
    if (!object) return false;
    acdbRegApp("alignPoint");
    ads_point p = {point.x, point.y, point.z};
    resbuf* chain = acutBuildList(1001, "alignPoint", 1011, p, RTNONE);
    bool ok = chain && object->setXData(chain) == Acad::eOk;
    acutRelRb(chain);
    return ok;
}
