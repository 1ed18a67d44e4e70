// What one of the host's editing commands changed in the drawing, kept so that a cancel takes it
// all back: the entities it changed in place (each as it was before its first change) and the
// entities it added. Also here: putting a new entity in an old one's place, keeping the old one's
// id, handle, groups, extension dictionary and extended data (a trimmed circle becomes an arc).
#pragma once
#include <memory>
#include <utility>
#include <vector>
#include "platform/db/entity.h"

namespace ed {

class EditJournal {
public:
    // Before an entity is changed in place (only its first state is kept).
    void keep(AcDbObjectId id);
    // An entity the command added.
    void added(AcDbObjectId id) { added_.push_back(id); }
    // Takes every change back: added entities are erased, changed ones get their first state back.
    void undo();

private:
    std::vector<std::pair<AcDbObjectId, std::unique_ptr<AcDbEntity>>> kept_;
    std::vector<AcDbObjectId> added_;
};

// Puts replacement (a new entity in no database) in the place of the entity with that id, which
// must not be open: the replacement takes over its id, handle, owner, groups, extension dictionary
// and extended data; the old entity is deleted. False (replacement deleted) when the id has no entity.
bool replaceEntity(AcDbObjectId id, AcDbEntity* replacement);

}  // namespace ed
