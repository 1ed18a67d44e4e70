// Keeping and taking back an editing command's changes.
#include "platform/ed/edit_journal.h"
#include <algorithm>
#include "platform/db/database.h"

namespace ed {

// Saves a clone of an entity's current state, so it must run before the change it guards; a second
// call for the same id does nothing. Undo erases the added entities, then hands each clone to
// replaceEntity, which swaps it in under the old id. Both lists end up empty, ready for reuse.
void EditJournal::keep(AcDbObjectId id) {
    if (std::any_of(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == id; })) return;
    if (std::find(added_.begin(), added_.end(), id) != added_.end()) return;  // undone by erasing it
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return;
    auto* copy = static_cast<AcDbEntity*>(e->clone());
    e->close();
    if (copy) kept_.emplace_back(id, std::unique_ptr<AcDbEntity>(copy));
}

void EditJournal::undo() {
    for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, *it, AcDb::kForWrite) != Acad::eOk) continue;
        e->erase();
        e->close();
    }
    // release() gives up ownership because replaceEntity either installs the copy or deletes it.
    for (auto& [id, before] : kept_) replaceEntity(id, before.release());
    added_.clear();
    kept_.clear();
}

bool replaceEntity(AcDbObjectId id, AcDbEntity* replacement) {
    AcDbObject* old = id.stub() ? id.stub()->object.get() : nullptr;
    AcDbDatabase* db = id.database();
    if (!old || !db || !AcDbEntity::cast(old)) {
        delete replacement;
        return false;
    }
    // The old entity's links are copied before replaceObject, since `old` must not be used after
    // the swap.
    replacement->setOwnerId(old->ownerId());
    replacement->setExtensionDictionaryId(old->extensionDictionary());
    replacement->setXdataApps(old->xdataApps());
    for (const AcDbObjectId& r : old->persistentReactors()) replacement->addPersistentReactor(r);
    replacement->setErasedFlag(old->isErased());
    db->replaceObject(id, replacement);
    return true;
}

}  // namespace ed
