// The boundary is picked as a lightweight polyline; CLIP erases the picked one and adds a copy of it
// back after the clip, so the boundary survives as the drawing's newest entity.
#include "commands/drafting/clip_commands.h"

#include <memory>
#include <vector>
#include "drafting/clip_context.h"
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/redraw.h"

namespace {

// A keyword answer read as text; false on a cancel.
bool AskWord(const char* keywords, const char* prompt, char* answer, int size) {
    acedInitGet(0, keywords);
    return acedGetString(0, prompt, answer, size) == RTNORM;
}

// The boundary polyline, open for read; null when the person picks nothing (Enter, Esc, a keyword).
// An entity that is no lightweight polyline is refused and the pick asked again.
AcDbPolyline* PickBoundary() {
    for (;;) {
        acedInitGet(0, "R P S");
        ads_name picked;
        ads_point at;
        if (acedEntSel("\n选择多段线：", picked, at) != RTNORM) return nullptr;
        AcDbObjectId id;
        AcDbObject* object = nullptr;
        if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (AcDbPolyline* outline = AcDbPolyline::cast(object)) return outline;
        object->close();
        acutPrintf("所选的对象不是多段线\n");
    }
}

// The polyline's vertices in order, the first repeated at the end when the last differs from it.
std::vector<AcGePoint3d> RingOf(const AcDbPolyline* outline) {
    std::vector<AcGePoint3d> points;
    for (unsigned i = 0; i < outline->numVerts(); ++i) {
        AcGePoint3d p;
        outline->getPointAt(i, p);
        points.push_back(p);
    }
    if (!points.empty() && !points.front().isEqualTo(points.back())) points.push_back(points.front());
    return points;
}

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

void CLIP() {
    char answer[64] = {};
    if (!AskWord("I O", "\n外裁剪还是内裁剪?[内裁剪(I)/外裁剪(O)]外裁剪(O):", answer, sizeof answer)) return;
    const int mode = (answer[0] == 'I' || answer[0] == 'i') && answer[1] == '\0' ? 1 : 2;
    if (!AskWord("Y N", "\n是否保留边界上的不可裁剪对象?[保留(Y)/不保留(N)]保留(Y):", answer, sizeof answer)) return;
    const int keep = (answer[0] == 'N' || answer[0] == 'n') && answer[1] == '\0' ? 0 : 1;
    AcDbPolyline* outline = PickBoundary();
    if (!outline) return;
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(outline->clone()));
    std::vector<AcGePoint3d> points = RingOf(outline);
    if (outline->upgradeOpen() == Acad::eOk) outline->erase();
    outline->close();
    ClipDrawing(WorkingDb(), points.data(), static_cast<int>(points.size()), mode, keep);
    AcDbObjectId id;
    if (copy && AppendToModelSpaceOf(WorkingDb(), copy.get(), &id) == RTNORM) copy.release()->close();
    acedRedraw(nullptr, 1);
}

void AREACOPY() {
    AcDbPolyline* outline = PickBoundary();
    if (!outline) return;
    std::vector<AcGePoint3d> points = RingOf(outline);
    outline->close();
    CopyAreaToBlock(WorkingDb(), points.data(), static_cast<int>(points.size()), 2, 1);
    acedRedraw(nullptr, 1);
}
