// Text styles of the working database and of the locked current document.
#include "draw/text_styles.h"
#include <cstring>
#include <functional>
#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/mfc/cstring.h"

namespace {

using StyleSetter = std::function<bool(AcDbTextStyleTableRecord*)>;

// Creates or updates the style in the current document's table under a lock; every setting must
// succeed, and a new record that failed one is never added.
int PutTextStyle(const char* name, const StyleSetter& setFont, double height, double widthFactor,
                 double obliqueAngle) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database() || !name) return 0;
    AcDbTextStyleTable* table = nullptr;
    if (lock.database()->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbTextStyleTableRecord* rec = nullptr;
    bool isNew = table->getAt(name, rec, AcDb::kForWrite) != Acad::eOk;
    if (isNew) rec = new AcDbTextStyleTableRecord;
    bool ok = (!isNew || rec->setName(name) == Acad::eOk) && setFont(rec) &&
              rec->setTextSize(height) == Acad::eOk && rec->setXScale(widthFactor) == Acad::eOk &&
              rec->setObliquingAngle(obliqueAngle) == Acad::eOk;
    if (ok && isNew) ok = table->add(rec) == Acad::eOk;
    if (isNew && !ok) delete rec;
    else rec->close();
    table->close();
    return ok ? 1 : 0;
}

}  // namespace

int CreateTrueTypeTextStyle(const char* name, const char* typeface, double height, double widthFactor,
                            double obliqueAngle) {
    return PutTextStyle(
        name,
        [&](AcDbTextStyleTableRecord* rec) {
            return rec->setFont(typeface ? typeface : "", false, false, 1, 1) == Acad::eOk;
        },
        height, widthFactor, obliqueAngle);
}

int CreateShxTextStyle(const char* name, const char* fontFile, const char* bigFontFile, double height,
                       double widthFactor, double obliqueAngle) {
    return PutTextStyle(
        name,
        [&](AcDbTextStyleTableRecord* rec) {
            return rec->setFileName(fontFile) == Acad::eOk && rec->setBigFontFileName(bigFontFile) == Acad::eOk;
        },
        height, widthFactor, obliqueAngle);
}

int GetTextStyleId(const char* name, AcDbObjectId* outId) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->textStyleTableId(), name) : AcDbObjectId::kNull;
    if (id.isNull()) return 0;
    *outId = id;
    return 1;
}

int GetTextStyleHeight(const char* name, double* outHeight) {
    AcDbObjectId id;
    if (!GetTextStyleId(name, &id)) return 0;
    AcDbTextStyleTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return 0;
    *outHeight = rec->textSize();
    rec->close();
    return 1;
}

char* ToWesternTextStyle(const char* style) {
    static const char* const kChinese[] = {"中文_0号", "中文_1号", "中文_2号", "中文_3号", "中文_4号", "中文_5号"};
    static const char* const kWestern[] = {"西文_0号", "西文_1号", "西文_2号", "西文_3号", "西文_4号", "西文_5号"};
    for (int i = 0; style && i < 6; ++i)
        if (std::strcmp(style, kChinese[i]) == 0) return strdup(kWestern[i]);
    return strdup("西文_6号");
}

bool HasWesternMarker(const char* text) {
    return text && CString(text).FindOneOf("@#$^&") >= 0;
}
