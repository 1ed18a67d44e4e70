// The helpers of the host's own commands.
#include "platform/ed/host_command_support.h"
#include <cstdint>
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/ed/answer.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/selection.h"
#include "platform/input/stream.h"

namespace ed {

// The newline is added only when the transcript stands in mid-line, such as after a prompt, so the
// message gets a line of its own.
void hostSay(const std::string& line) {
    if (echoOn()) input::transcript(input::atLineStart() ? line : "\n" + line);
}

bool cancelKeepsWhatWasDrawn() { return !argumentRejected(); }

// The entity is closed as soon as its layer id is known, before the layer is opened. If either
// open fails the answer is false, so selectUnlocked keeps such an entity.
bool onLockedLayer(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    AcDbObjectId layerId = e->layerId();
    e->close();
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
    bool locked = layer->isLocked();
    layer->close();
    return locked;
}

// The argument how is a participle that completes the sentence, such as "moved". The map lists the
// kinds in key order: DIMENSION 1 and MULTILEADER 2 give a total of 3 and "1 DIMENSION, 2
// MULTILEADER".
void sayLeft(const std::map<std::string, int>& leftByKind, const char* how) {
    int total = 0;
    std::string kinds;
    for (const auto& [kind, count] : leftByKind) {
        total += count;
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    }
    if (total == 0) return;
    hostSay(std::to_string(total) + " of the selected entities could not be " + how +
            (total == 1 ? " and stays as it was: " : " and stay as they were: ") + kinds +
            " (kept as read from another program's file).\n");
}

// Adds to ids without clearing it, so entries the caller already had stay in front.
int selectUnlocked(std::vector<AcDbObjectId>& ids) {
    ads_name ss;
    int st = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (st == RTCAN) return RTCAN;
    if (st != RTNORM) return RTNORM;  // nothing selected
    std::int32_t n = 0;
    acedSSLength(ss, &n);
    int locked = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name ent;
        if (acedSSName(ss, i, ent) != RTNORM) continue;
        AcDbObjectId id = db::nameToId(ent);
        if (onLockedLayer(id)) ++locked;
        else ids.push_back(id);
    }
    // The set is released once its names are read; the ids collected do not depend on it.
    acedSSFree(ss);
    if (locked > 0) hostSay(locked == 1 ? "1 was on a locked layer.\n" : std::to_string(locked) + " were on a locked layer.\n");
    return RTNORM;
}

// Takes over ent whatever happens, so the caller must not delete it and should go on with the
// returned id.
AcDbObjectId appendToModelSpace(AcDbEntity* ent) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (!db || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        delete ent;
        return {};
    }
    AcDbObjectId id;
    Acad::ErrorStatus es = space->appendAcDbEntity(id, ent);
    // Closed before the result is looked at, so the space is released on failure as well.
    space->close();
    if (es != Acad::eOk) {
        delete ent;
        return {};
    }
    // After a successful append the database owns the entity, so it is closed here and not
    // deleted.
    ent->close();
    return id;
}

}  // namespace ed
