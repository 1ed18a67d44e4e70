// The host's commands that change selected entities in place: ROTATE turns them about the Z axis
// through a base point by an angle in degrees (or towards a point), MOVE carries them from a base
// point to a second point. Entities on locked layers are left as they are, and so are those of
// another program's file that cannot be moved, and an INSERT with attributes that cannot (their
// kinds are said).
#include <map>
#include <string>
#include <vector>
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/host_command_support.h"

namespace ed {
namespace {

// Each selected entity transformed by the matrix; those that cannot be are said by kind. A block
// reference stays whole with attributes that cannot go with it.
void transformAll(const std::vector<AcDbObjectId>& ids, const AcGeMatrix3d& m, const char* how) {
    std::map<std::string, int> left;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
        if (e->transformBy(m) != Acad::eOk)
            ++left[AcDbBlockReference::cast(e) ? std::string("INSERT whose attributes cannot go with it")
                                               : std::string(e->dxfClass().dxfName)];
        e->close();
    }
    sayLeft(left, how);
}

}  // namespace

int rotateCommand() {
    std::vector<AcDbObjectId> ids;
    if (selectUnlocked(ids) == RTCAN) return RTCAN;
    if (ids.empty()) return RTNORM;  // an empty selection ends the command, as the host does
    ads_point base;
    if (acedGetPoint(nullptr, "\nSpecify base point: ", base) != RTNORM) return RTCAN;
    double angle = 0;
    while (true) {
        acedInitGet(0, "Reference");
        int st = acedGetAngle(base, "\nSpecify rotation angle or [Reference]: ", &angle);
        if (st == RTNORM) break;
        if (st != RTKWORD) return RTCAN;  // Enter or a cancel: nothing is turned
        hostSay("A reference angle is not offered here; give the rotation angle.\n");
    }
    transformAll(ids, AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d(base[0], base[1], base[2])),
                 "turned");
    return RTNORM;
}

int moveCommand() {
    std::vector<AcDbObjectId> ids;
    if (selectUnlocked(ids) == RTCAN) return RTCAN;
    if (ids.empty()) return RTNORM;
    ads_point base;
    if (acedGetPoint(nullptr, "\nSpecify base point: ", base) != RTNORM) return RTCAN;
    ads_point second;
    AcGeVector3d by(base[0], base[1], base[2]);  // Enter: the base point is the displacement
    const int st = acedGetPoint(base, "\nSpecify second point or <use first point as displacement>: ", second);
    if (st == RTNORM) {
        by = AcGeVector3d(second[0] - base[0], second[1] - base[1], second[2] - base[2]);
    } else if (st != RTNONE) {
        return RTCAN;
    }
    transformAll(ids, AcGeMatrix3d::translation(by), "moved");
    return RTNORM;
}

}  // namespace ed
