// Picking a notes text: misses and wrong kinds of entity are answered with a warning and the pick is
// asked again; every object opened for the look is closed on every way out.
#include "drafting/notes_text_pick.h"

#include <memory>
#include "draw/opened_object.h"
#include "platform/db/block_reference.h"
#include "platform/db/ename.h"
#include "platform/db/mtext.h"
#include "platform/db/symbol_tables.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/sysvar.h"
#include "platform/mfc/app.h"

namespace {

constexpr const char* kMissedWarning = "您没有选中文本实体。再试试！";
constexpr const char* kWrongKindWarning =
    "您没有选中文本实体。再试试！\n\n注意所选实体必须是由<MTEXT>或\n<撰写附注>命令生成的多行文本。";

enum class Look { Taken, Failed, AskAgain };

// Enter at the pick (as against a pick on empty space).
bool PickAnsweredWithEnter() {
    resbuf rb{};
    return acedGetVar("ERRNO", &rb) == RTNORM && rb.resval.rint == kErrnoPickNull;
}

// The notes block behind a reference: the first entity of its definition must be a multiline text.
Look ReadNotesBlock(const AcDbBlockReference* reference, double* width, CString* contents, CString* blockName) {
    const AcDbObjectId definitionId = reference->blockTableRecord();
    if (definitionId.isNull()) {
        acutPrintf("得到块表记录id为NULL\n");
        return Look::Failed;
    }
    OpenedObject<AcDbBlockTableRecord> definition(definitionId, AcDb::kForRead);
    if (!definition) {
        acutPrintf("打开块表记录失败\n");
        return Look::Failed;
    }
    const char* name = nullptr;
    if (definition->getName(name) == Acad::eOk && name) *blockName = name;
    AcDbBlockTableRecordIterator* rawIterator = nullptr;
    definition->newIterator(rawIterator, true, true);
    std::unique_ptr<AcDbBlockTableRecordIterator> iterator(rawIterator);
    if (!iterator) {
        acutPrintf("用以遍历的pIter为NULL\n");
        return Look::Failed;
    }
    AcDbEntity* rawFirst = nullptr;
    if (iterator->done() || iterator->getEntity(rawFirst, AcDb::kForRead) != Acad::eOk || !rawFirst) {
        acutPrintf("由pIter得到的pEnt为NULL\n");
        return Look::AskAgain;
    }
    OpenedObject<AcDbEntity> first(rawFirst);
    const AcDbMText* text = AcDbMText::cast(first.get());
    if (!text) {
        acutPrintf("块中实体第一个实体不为MText\n");
        return Look::AskAgain;
    }
    *width = text->width();
    *contents = text->contents();
    return Look::Taken;
}

}  // namespace

int PickNotesText(AcGePoint3d* point, double* width, CString* contents, AcDbObjectId* entityId, CString* blockName) {
    for (;;) {
        ads_name picked = {0, 0};
        ads_point at = {0, 0, 0};
        const int status = acedEntSel("\n请选择待编辑的文本实体:\n", picked, at);
        // Enter ends the pick as Escape does; only a pick on empty space is asked again.
        if (status == RTCAN || (status == RTERROR && PickAnsweredWithEnter())) return 0;
        if (status == RTERROR) {
            AfxMessageBox(kMissedWarning, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        if (status != RTNORM) continue;
        acdbGetObjectId(*entityId, picked);
        OpenedObject<AcDbEntity> entity(*entityId, AcDb::kForRead);
        if (!entity) continue;
        // Only a plain block reference is a notes block; a multiple insert is not.
        if (entity->isA() == AcDbBlockReference::desc()) {
            const auto* reference = static_cast<const AcDbBlockReference*>(entity.get());
            *point = reference->position();
            if (ReadNotesBlock(reference, width, contents, blockName) == Look::AskAgain) continue;
            return 1;
        }
        if (const AcDbMText* text = AcDbMText::cast(entity.get())) {
            *point = text->location();
            *width = text->width();
            *contents = text->contents();
            return 1;
        }
        entity.close();
        AfxMessageBox(kWrongKindWarning, MB_OK | MB_ICONEXCLAMATION);
    }
}
