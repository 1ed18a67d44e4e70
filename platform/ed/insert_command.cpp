// The host's INSERT command: a block reference in model space on the current layer, from the block
// name, the insertion point, the X and Y scale factors and the rotation in degrees.
#include <cmath>
#include <string>
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/input/stream.h"

namespace ed {
namespace {

void say(const std::string& line) { input::transcript(input::atLineStart() ? line : "\n" + line); }

// A scale factor: Enter gives the default; zero is refused as the host refuses it.
int scaleFactor(const char* prompt, double fallback, double& out) {
    double v = fallback;
    int st = acedGetReal(prompt, &v);
    if (st == RTNONE) v = fallback;
    else if (st != RTNORM) return RTCAN;
    if (v == 0) {
        say("Value must be nonzero.\n");
        return RTCAN;
    }
    out = v;
    return RTNORM;
}

}  // namespace

int insertCommand() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return RTCAN;
    char name[kMaxInputText];
    if (acedGetString(1, "\nEnter block name or [?]: ", name) != RTNORM || !*name) return RTCAN;
    AcDbObjectId block = db->recordId(db->blockTableId(), name);
    if (block.isNull()) {
        say("Block \"" + std::string(name) + "\" not found.\n");
        return RTCAN;
    }
    ads_point at;
    if (acedGetPoint(nullptr, "\nSpecify insertion point: ", at) != RTNORM) return RTCAN;
    double sx = 1, sy = 1, rotation = 0;
    if (scaleFactor("\nEnter X scale factor <1>: ", 1, sx) != RTNORM) return RTCAN;
    if (scaleFactor("\nEnter Y scale factor <use X scale factor>: ", sx, sy) != RTNORM) return RTCAN;
    int st = acedGetAngle(at, "\nSpecify rotation angle <0>: ", &rotation);
    if (st == RTNONE) rotation = 0;
    else if (st != RTNORM) return RTCAN;

    auto* ref = new AcDbBlockReference(AcGePoint3d(at[0], at[1], at[2]), block);
    ref->setScaleFactors(AcGeScale3d(sx, sy, std::fabs(sx)));
    ref->setRotation(rotation);
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete ref;
        return RTCAN;
    }
    Acad::ErrorStatus es = space->appendAcDbEntity(ref);
    space->close();
    if (es != Acad::eOk) {
        delete ref;
        return RTCAN;
    }
    ref->close();
    return RTNORM;
}

}  // namespace ed
