// The bulk updates walk a whole-drawing selection through entity data lists, as a person's edit
// would, so every text and dimension updates itself the way the host updates it.
#include "drafting/text_style_tools.h"

#include <cstdlib>
#include <cstring>
#include "platform/db/database.h"
#include "platform/db/symbol_tables.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"

namespace {

// Runs fn on the data list of every entity the one-item filter selects over the whole drawing
// (fn returns whether it changed the list); changed lists are written back and the updates that
// the host took are counted. -1 when the selection found nothing.
template <typename Fn>
long ForEachSelected(int code, const char* value, Fn fn) {
    resbuf* filter = acutBuildList(code, value, RTNONE);
    ads_name ss;
    int status = acedSSGet("X", nullptr, nullptr, filter, ss);
    acutRelRb(filter);
    if (status != RTNORM) return -1;
    long count = 0, updated = 0;
    acedSSLength(ss, &count);
    for (long i = 0; i < count; ++i) {
        ads_name ent;
        if (acedSSName(ss, i, ent) != RTNORM) continue;
        resbuf* list = acdbEntGet(ent);
        if (!list) continue;
        int verdict = fn(list);
        if (verdict > 0 && acdbEntMod(list) == RTNORM && acdbEntUpd(ent) == RTNORM) ++updated;
        acutRelRb(list);
        if (verdict < 0) break;
    }
    acedSSFree(ss);
    return updated;
}

resbuf* FirstGroup(resbuf* list, int code) {
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == code) return rb;
    return nullptr;
}

void SetText(resbuf* rb, const char* text) {
    free(rb->resval.rstring);
    rb->resval.rstring = db::rbStrdup(text);
}

}  // namespace

void UpdateTextsOnLayer(const char* layer, CString style, double height) {
    long updated = ForEachSelected(8, layer, [&](resbuf* list) {
        resbuf* styleItem = FirstGroup(list, 7);
        if (!styleItem) return 0;
        SetText(styleItem, style);
        if (resbuf* heightItem = FirstGroup(list, 40)) heightItem->resval.rreal = height;
        return 1;
    });
    if (updated >= 0) acutPrintf("\n[%s] 图层中 %ld 个文本实体被更新。", layer, updated);
}

void UpdateTextHeightByStyle(CString styleName, double height) {
    long updated = ForEachSelected(7, styleName, [&](resbuf* list) {
        resbuf* heightItem = FirstGroup(list, 40);
        if (!heightItem) return 0;
        heightItem->resval.rreal = height;
        return 1;
    });
    if (updated >= 0) acutPrintf("\n文本风格为[%s]的 %ld 个实体被更新。", static_cast<LPCTSTR>(styleName), updated);
}

CString GetLayerTextStyle(const char* layer) {
    CString shared;
    bool mixed = false;
    ForEachSelected(8, layer, [&](resbuf* list) {
        resbuf* styleItem = FirstGroup(list, 7);
        if (!styleItem || !styleItem->resval.rstring) return 0;
        if (shared.IsEmpty()) {
            shared = styleItem->resval.rstring;
        } else if (shared != styleItem->resval.rstring) {
            mixed = true;
            return -1;
        }
        return 0;
    });
    return mixed ? CString("不确定") : shared;
}

void ReplaceDimensionStyle(const char* oldStyle, const char* newStyle) {
    long updated = ForEachSelected(RTDXF0, "DIMENSION", [&](resbuf* list) {
        resbuf* styleItem = FirstGroup(list, 3);
        if (!styleItem || !styleItem->resval.rstring || std::strcmp(styleItem->resval.rstring, oldStyle) != 0) return 0;
        SetText(styleItem, newStyle);
        return 1;
    });
    if (updated >= 0) acutPrintf("\n %ld 个尺寸标注实体被更新。", updated);
}

int HasTextStyle(const char* name, AcDbObjectId* outId) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    if (!db || !name || db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbObjectId id;
    bool found = table->getAt(name, id) == Acad::eOk;
    table->close();
    if (!found) return 0;
    if (outId) *outId = id;
    return 1;
}
