/*
 * Copies an interactive selection into the caller's vector and frees the set before returning,
 * with a stricter wrapper for tools that need entities.
 */
#include "commands/drafting/picked_entities.h"

#include "platform/db/acad_types.h"
#include "platform/db/ename.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"

int SelectEntities(std::vector<AcDbObjectId>* ids, const char* prompt) {
    if (prompt) acutPrintf("%s", prompt);
    ads_name ss = {0, 0};
    const int status = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (status != RTNORM) return status;
    long count = 0;
    acedSSLength(ss, &count);
    for (long i = 0; i < count; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        if (acedSSName(ss, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk) ids->push_back(id);
    }
    acedSSFree(ss);
    return RTNORM;
}

bool SelectEntitiesToChange(std::vector<AcDbObjectId>* ids, const char* nothingSelected) {
    // Ids are appended, never cleared, so pass an empty vector: entries already in it would make
    // an empty selection pass as true.
    if (SelectEntities(ids) != RTNORM) return false;
    if (!ids->empty()) return true;
    acutPrintf("%s", nothingSelected);
    return false;
}
