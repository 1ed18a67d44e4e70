// The two origin moves: one selection, one displacement, one origin.
#include "layout/origin_moves.h"

#include "platform/db/entity.h"
#include "platform/db/object_id.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "platform/ge/matrix.h"
#include "project/drawing_coordinate_systems.h"

namespace {

// Moves the selection the user makes; false (nothing moved) on anything but a selection and two
// points.
bool MoveSelection(const char* prompt, double* dx, double* dy) {
    acutPrintf("%s", prompt);
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
    ads_point base = {0, 0, 0}, end = {0, 0, 0};
    if (acedGetPoint(nullptr, "\n请定位平移基点:", base) != RTNORM || acedGetPoint(base, "\n请定位平移终点:", end) != RTNORM) {
        acedSSFree(set);
        return false;
    }
    *dx = end[0] - base[0];
    *dy = end[1] - base[1];
    const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(*dx, *dy, 0));
    long length = 0;
    acedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name name;
        AcDbObjectId id;
        AcDbEntity* entity = nullptr;
        if (acedSSName(set, i, name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk ||
            acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        entity->transformBy(shift);
        entity->close();
    }
    acedSSFree(set);
    return true;
}

}  // namespace

void MoveLM() {
    double dx = 0, dy = 0;
    if (!MoveSelection("\n请在立面图中选择需要进行平移的实体:", &dx, &dy)) return;
    g_DrawingCoordinateSystems.SECSX += dx;
    g_DrawingCoordinateSystems.SECSY += dy;
}

void MovePM() {
    double dx = 0, dy = 0;
    if (!MoveSelection("\n请在平面图中选择需要进行平移的实体:", &dx, &dy)) return;
    // The plan origin is kept in metres, the drawing in centimetres.
    g_DrawingCoordinateSystems.GCSX += dx * 0.01;
    g_DrawingCoordinateSystems.GCSY += dy * 0.01;
}
