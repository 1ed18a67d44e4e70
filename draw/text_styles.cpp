// Text styles of the working database and of the locked current document.
#include "draw/text_styles.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <functional>
#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/mfc/cstring.h"

namespace {

using StyleSetter = std::function<bool(AcDbTextStyleTableRecord*)>;

// The style's font, height, width factor and oblique angle into the record; false when one is refused.
bool SetStyle(AcDbTextStyleTableRecord* rec, const StyleSetter& setFont, double height, double widthFactor,
              double obliqueAngle) {
    // The chain stops at the first refusal, so an existing record may keep the settings made
    // before it.
    return setFont(rec) && rec->setTextSize(height) == Acad::eOk && rec->setXScale(widthFactor) == Acad::eOk &&
           rec->setObliquingAngle(obliqueAngle) == Acad::eOk;
}

// Creates or updates the style in the current document's table under a lock; every setting must
// succeed, and a new record that failed one is never added.
int PutTextStyle(const char* name, const StyleSetter& setFont, double height, double widthFactor,
                 double obliqueAngle) {
    // The lock has to outlive the table and the record, both of which are closed before it leaves
    // scope.
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database() || !name) return 0;
    AcDbTextStyleTable* table = nullptr;
    if (lock.database()->getTextStyleTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbTextStyleTableRecord* rec = nullptr;
    bool isNew = table->getAt(name, rec, AcDb::kForWrite) != Acad::eOk;
    if (isNew) rec = new AcDbTextStyleTableRecord;
    // Only a new record is named, and it must be named before add, because the table files it
    // under that name.
    bool ok = (!isNew || rec->setName(name) == Acad::eOk) && SetStyle(rec, setFont, height, widthFactor, obliqueAngle);
    if (ok && isNew) ok = table->add(rec) == Acad::eOk;
    // Until add succeeds the new record belongs to this function and must be deleted; afterwards
    // the database owns it and it is only closed, like a record that was found.
    if (isNew && !ok) delete rec;
    else rec->close();
    table->close();
    return ok ? 1 : 0;
}

// Equal but for the last digits a drawing file's numbers may lose.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// Whether the style the working database holds under the name differs from what PutTextStyle would
// make it: the settings are made on a copy of it and the two compared.
bool StyleHeldOtherwise(const char* name, const StyleSetter& setFont, double height, double widthFactor,
                        double obliqueAngle) {
    AcDbObjectId id;
    AcDbTextStyleTableRecord* rec = nullptr;
    // A style that is missing or cannot be opened gives false, so false alone does not prove that
    // the style exists.
    if (!GetTextStyleId(name, &id) || acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return false;
    // The held record is open for read only and must not change, so the settings go to a clone.
    // The clone never enters a table, which is why the pointer frees it.
    std::unique_ptr<AcDbTextStyleTableRecord> set(static_cast<AcDbTextStyleTableRecord*>(rec->clone()));
    // A refused setting counts as a difference, since the held style cannot then be shown to
    // match.
    bool otherwise = !SetStyle(set.get(), setFont, height, widthFactor, obliqueAngle);
    // Index 0 holds what the database has, index 1 what the settings give.
    std::string face[2];
    bool bold[2] = {}, italic[2] = {};
    int charset[2] = {}, pitch[2] = {};
    rec->font(face[0], bold[0], italic[0], charset[0], pitch[0]);
    set->font(face[1], bold[1], italic[1], charset[1], pitch[1]);
    // Both the font files and the typeface data are compared, so a switch between a shape font and
    // a TrueType font shows as well. The numbers go through Near, whose tolerance is relative
    // above 1: a height of 10.5 may differ by about 1e-8.
    otherwise = otherwise || rec->fileNameText() != set->fileNameText() ||
                rec->bigFontFileNameText() != set->bigFontFileNameText() || face[0] != face[1] || bold[0] != bold[1] ||
                italic[0] != italic[1] || charset[0] != charset[1] || pitch[0] != pitch[1] ||
                !Near(rec->textSize(), set->textSize()) || !Near(rec->xScale(), set->xScale()) ||
                !Near(rec->obliquingAngle(), set->obliquingAngle());
    rec->close();
    return otherwise;
}

// The setter keeps the pointer, not a copy of the text, so it must be used while the caller's
// string still lives; the functions below use it up within their own call. A null typeface is
// passed on as an empty string.
StyleSetter TrueTypeFont(const char* typeface) {
    return [typeface](AcDbTextStyleTableRecord* rec) {
        return rec->setFont(typeface ? typeface : "", false, false, 1, 1) == Acad::eOk;
    };
}

// Keeps both pointers under the same condition of lifetime. The big font is set only once the font
// file has been accepted.
StyleSetter ShxFont(const char* fontFile, const char* bigFontFile) {
    return [fontFile, bigFontFile](AcDbTextStyleTableRecord* rec) {
        return rec->setFileName(fontFile) == Acad::eOk && rec->setBigFontFileName(bigFontFile) == Acad::eOk;
    };
}

}  // namespace

int CreateTrueTypeTextStyle(const char* name, const char* typeface, double height, double widthFactor,
                            double obliqueAngle) {
    return PutTextStyle(name, TrueTypeFont(typeface), height, widthFactor, obliqueAngle);
}

int CreateShxTextStyle(const char* name, const char* fontFile, const char* bigFontFile, double height,
                       double widthFactor, double obliqueAngle) {
    return PutTextStyle(name, ShxFont(fontFile, bigFontFile), height, widthFactor, obliqueAngle);
}

// Builds its setter just as CreateTrueTypeTextStyle does, and both end in SetStyle, so a setting
// added there is applied by both; StyleHeldOtherwise must also be taught to compare it.
bool TrueTypeTextStyleHeldOtherwise(const char* name, const char* typeface, double height, double widthFactor,
                                    double obliqueAngle) {
    return StyleHeldOtherwise(name, TrueTypeFont(typeface), height, widthFactor, obliqueAngle);
}

bool ShxTextStyleHeldOtherwise(const char* name, const char* fontFile, const char* bigFontFile, double height,
                               double widthFactor, double obliqueAngle) {
    return StyleHeldOtherwise(name, ShxFont(fontFile, bigFontFile), height, widthFactor, obliqueAngle);
}

// Looks in the working database, while PutTextStyle writes to that of the locked document. A
// missing database, a null name and an unknown style all give 0 and leave outId unwritten.
int GetTextStyleId(const char* name, AcDbObjectId* outId) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->textStyleTableId(), name) : AcDbObjectId::kNull;
    if (id.isNull()) return 0;
    *outId = id;
    return 1;
}

// A style without a fixed height reports 0 as its height, so success must be read from the return
// value and not from the number.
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
    // The two lists are paired by index and must keep the same order and length, which the loop's
    // 6 repeats.
    static const char* const kChinese[] = {"中文_0号", "中文_1号", "中文_2号", "中文_3号", "中文_4号", "中文_5号"};
    static const char* const kWestern[] = {"西文_0号", "西文_1号", "西文_2号", "西文_3号", "西文_4号", "西文_5号"};
    for (int i = 0; style && i < 6; ++i)
        if (std::strcmp(style, kChinese[i]) == 0) return strdup(kWestern[i]);
    // Reached by "中文_6号" too, which therefore needs no entry above, and by a null style. The
    // result is a copy here as well, so the caller can free it in every case.
    return strdup("西文_6号");
}

bool HasWesternMarker(const char* text) {
    // A plain byte search could hit inside a Chinese character, because in GBK the codes of @ and
    // ^ also occur as second bytes; CString's search steps by whole characters. A null text has no
    // marker.
    return text && CString(text).FindOneOf("@#$^&") >= 0;
}
