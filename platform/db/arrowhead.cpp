// Arrowheads of dimensions and leaders.
#include "platform/db/arrowhead.h"
#include <cmath>
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/solid.h"

namespace db {

AcDbEntity* newArrowHead(AcDbDatabase* db, AcDbObjectId block, const std::string& blockName, const AcGePoint3d& tip,
                         const AcGeVector3d& dir, double size) {
    AcGeVector3d w(dir.x, dir.y, 0);
    if (!(size > 0) || w.isZeroLength()) return nullptr;
    w.normalize();
    AcDbObjectId arrowBlock;
    // A block only when the style names one (a file may name any other object there).
    if (AcDbBlockTableRecord::cast(isLive(block) ? block.stub()->object.get() : nullptr)) arrowBlock = block;
    else if (!blockName.empty() && db) arrowBlock = db->recordId(db->blockTableId(), blockName.c_str());
    if (!arrowBlock.isNull()) {
        auto* ref = new AcDbBlockReference(tip, arrowBlock);
        ref->setScaleFactors(AcGeScale3d(size));
        ref->setRotation(std::atan2(w.y, w.x));
        return ref;
    }
    AcGeVector3d q(-w.y, w.x, 0);
    return new AcDbSolid(tip, tip - w * size + q * (size / 6), tip - w * size - q * (size / 6));
}

}  // namespace db
