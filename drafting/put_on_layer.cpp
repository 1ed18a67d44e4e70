// Moving the selected entities onto one layer.
#include "drafting/put_on_layer.h"
#include "draw/opened_object.h"

#include "platform/db/entity.h"
#include "platform/ed/selection.h"
#include "platform/mfc/cstring.h"

// Runs a selection, everything or the user's pick, and moves each entity it can open to the layer.
// A failed selection returns its status before there is a set to free; otherwise the result is the
// selection's size, skipped entities included.
int PutEntitiesOnLayer(const char* layer, int all) {
    ads_name ss;
    int status = acedSSGet(all ? "A" : nullptr, nullptr, nullptr, nullptr, ss);
    if (status != RTNORM) return status;
    long count = 0;
    acedSSLength(ss, &count);
    for (long i = 0; i < count; ++i) {
        ads_name ent;
        AcDbObjectId id;
        if (acedSSName(ss, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) continue;
        OpenedObject<AcDbObject> obj(id, AcDb::kForWrite);
        // A failed open gives a null pointer, which the cast passes on as null.
        if (auto* entity = dynamic_cast<AcDbEntity*>(obj.get())) {
            entity->setLayer(layer);
            if (CString(layer) == "图框") {
                entity->setColorIndex(256);
                entity->setLinetype("ByLayer");
            }
        }
    }
    acedSSFree(ss);
    return static_cast<int>(count);
}
