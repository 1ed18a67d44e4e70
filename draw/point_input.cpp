// Points and picks asked of the user, or the origin for drawings built without asking.
#include "draw/point_input.h"
#include "platform/db/ename.h"
#include "platform/db/object.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"

namespace {

// The answer lands in a local ads_point first, so point changes only after RTNORM; Enter or Esc
// leaves it untouched.
int AskPoint(const double* base, AcGePoint3d* point, const char* prompt) {
    ads_point p;
    if (acedGetPoint(base, prompt, p) != RTNORM) return 0;
    point->set(p[0], p[1], p[2]);
    return 1;
}

// Resolves the entity name to an object id, then opens that id; a failure at either step gives
// null, just as a missed pick does in the callers.
AcDbObject* OpenPicked(ads_name entity, AcDb::OpenMode mode) {
    AcDbObjectId id;
    AcDbObject* obj = nullptr;
    if (acdbGetObjectId(id, entity) != Acad::eOk || acdbOpenAcDbObject(obj, id, mode) != Acad::eOk) return nullptr;
    return obj;
}

}  // namespace

int GetPointOrOrigin(AcGePoint3d* point, const char* prompt, bool useOrigin) {
    if (useOrigin) {
        point->set(0, 0, 0);
        return 1;
    }
    return AskPoint(nullptr, point, prompt);
}

int GetPointFromBaseOrOrigin(AcGePoint3d base, AcGePoint3d* point, const char* prompt, bool useOrigin) {
    if (useOrigin) {
        point->set(0, 0, 0);
        return 1;
    }
    ads_point b = {base.x, base.y, base.z};
    return AskPoint(b, point, prompt);
}

// Pressing Enter without a number returns RTNONE, so it counts as 0 here, unlike in PromptString.
int GetRealInput(const char* prompt, double* value) { return acedGetReal(prompt, value) == RTNORM ? 1 : 0; }

int PromptString(int allowSpaces, const char* prompt, char* result) {
    return acedGetString(allowSpaces, prompt, result) == RTCAN ? 0 : 1;
}

AcDbObject* PickObject(const char* prompt, AcDb::OpenMode mode) {
    ads_name entity;
    ads_point at;
    if (acedEntSel(prompt, entity, at) != RTNORM) return nullptr;
    return OpenPicked(entity, mode);
}

AcDbObject* PickEntityOrCancel(const char* prompt, ads_name entity, AcGePoint3d* pickPoint, AcDb::OpenMode mode) {
    // pickPoint is read before the pick, so the caller must set it beforehand.
    ads_point at = {pickPoint->x, pickPoint->y, pickPoint->z};
    int r = acedEntSel(prompt, entity, at);
    if (r == RTCAN) {
        // Both cancel and a miss return null; this marker in x and y tells them apart, with z left
        // as it was.
        pickPoint->x = -999999;
        pickPoint->y = -999999;
        return nullptr;
    }
    if (r != RTNORM) {
        acutPrintf("没有获取有效对象\n");
        return nullptr;
    }
    // Stored before the open, so pickPoint is updated even when OpenPicked then returns null.
    pickPoint->set(at[0], at[1], at[2]);
    return OpenPicked(entity, mode);
}
