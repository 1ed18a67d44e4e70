// Dimension styles of the drawings and the dimension linear factor.
#include "draw/dimension_styles.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/db/dimstyle.h"
#include "platform/db/header.h"

namespace {

// The settings of the drawings for the text style and a text height h into the record.
void SetDrawingsSettings(AcDbDimStyleTableRecord* rec, const char* textStyle, double h) {
    // CreateDimStyle writes a style through this function and DimStyleHeldOtherwise compares
    // against it, so a setting changed here changes both together.
    AcDbObjectId textStyleId;
    GetTextStyleId(textStyle, &textStyleId);
    AcCmColor byLayer(AcDb::kByLayer);
    rec->setDimtxsty(textStyleId);
    rec->setDimblk("CAD_ARROW");
    rec->setDimldrblk("CAD_LDR");
    rec->setDimclrd(byLayer);
    rec->setDimclre(byLayer);
    rec->setDimclrt(byLayer);
    rec->setDimdec(1);
    rec->setDimunit(2);
    rec->setDimfit(5);
    rec->setDimlfac(1.0);
    // With an overall scale of 1 the sizes below count as they are: h = 3 gives arrows and text of
    // 3, a line spacing of 6, and an offset and gap of 1.5.
    rec->setDimscale(1.0);
    rec->setDimtad(1);
    rec->setDimtih(false);
    rec->setDimtix(true);
    rec->setDimtoh(false);
    rec->setDimtvp(1.0);
    rec->setDimasz(h);
    rec->setDimdli(2 * h);
    rec->setDimexe(h);
    rec->setDimexo(0.5 * h);
    rec->setDimgap(0.5 * h);
    rec->setDimtxt(h);
    rec->setDimzin(8);
}

// The tolerance is relative above 1 and absolute below it: 2000 may differ by 2e-6, 0.5 by 1e-9.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// A block of the settings: the one they name when they hold a name and no record (a copy in no
// database), found in the database.
AcDbObjectId BlockOf(AcDbObjectId id, const std::string& name, const AcDbDatabase& db) {
    // With neither record nor name the id stays null, so two unset blocks compare equal.
    return id.isNull() && !name.empty() ? db.recordId(db.blockTableId(), name.c_str()) : id;
}

// Whether two sets of DIM variables draw alike (numbers equal but for the last digits a drawing file
// may lose); the text style and the arrow blocks they refer to only `withReferences` (a file's header
// names them, which a reader need not resolve).
bool SameDimVars(const db::DimVars& a, const db::DimVars& b, const AcDbDatabase& db, bool withReferences) {
// Each list macro expands DB_M once per variable, chaining one more && onto the expression. DB_M
// is redefined between lists because reals compare with Near and the other kinds exactly.
#define DB_M(n, c, d) && Near(a.n, b.n)
    bool same = true DB_DIMVARS_REAL(DB_M);
#undef DB_M
#define DB_M(n, c, d) && a.n == b.n
    same = same DB_DIMVARS_INT(DB_M) DB_DIMVARS_BOOL(DB_M) DB_DIMVARS_COLOR(DB_M);
#undef DB_M
#define DB_M(n, c) && a.n == b.n
    same = same DB_DIMVARS_STR(DB_M);
#undef DB_M
    return same && (!withReferences ||
                    (a.dimtxsty == b.dimtxsty && a.dimblk1 == b.dimblk1 && a.dimblk2 == b.dimblk2 &&
                     BlockOf(a.dimblk, a.dimblkName, db) == BlockOf(b.dimblk, b.dimblkName, db) &&
                     BlockOf(a.dimldrblk, a.dimldrblkName, db) == BlockOf(b.dimldrblk, b.dimldrblkName, db)));
}

// The style of the name open for read, handed to `is`; false when the database holds no such style.
template <class Is>
bool DimStyleHeldSo(const char* name, Is is) {
    // A missing database or name leads to a null id, which returns before anything is opened.
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->dimStyleTableId(), name) : AcDbObjectId::kNull;
    AcDbDimStyleTableRecord* rec = nullptr;
    if (id.isNull() || acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return false;
    // The record is open only during this call, so the callback must not keep a reference to it.
    const bool held = is(*db, id, *rec);
    rec->close();
    return held;
}

}  // namespace

bool DimStyleHeldOtherwise(const char* name, const char* textStyle) {
    return DimStyleHeldSo(name, [&](const AcDbDatabase& db, AcDbObjectId, const AcDbDimStyleTableRecord& rec) {
        // The settings are written over a clone of the held record, so the drawing is untouched.
        // Variables that SetDrawingsSettings does not set are equal by construction, just as
        // CreateDimStyle leaves them when it updates a style. The clone joins no database, so the
        // pointer here deletes it.
        std::unique_ptr<AcDbDimStyleTableRecord> set(static_cast<AcDbDimStyleTableRecord*>(rec.clone()));
        double h = 0;
        GetTextStyleHeight(textStyle, &h);
        SetDrawingsSettings(set.get(), textStyle, h);
        return !SameDimVars(rec.vars(), set->vars(), db, true);
    });
}

bool CurrentDimSettingsHeldOtherwise(const char* name) {
    AcDbDatabase* current = WorkingDatabase();
    if (!current) return false;
    const bool style = DimStyleHeldSo(name, [&](const AcDbDatabase& db, AcDbObjectId id, const AcDbDimStyleTableRecord& rec) {
        // Being current is not enough: the header's own values must match too, so a current style
        // with one setting overridden counts as held otherwise. A missing style also ends in true.
        return db.dimstyle() == id && SameDimVars(db.header().dim, rec.vars(), db, false);
    });
    return !style;
}

bool DrawingGaveDimensionSettings() {
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return false;
    // rfind from position 0 is a prefix test: "$DIMSCALE" passes, "$LTSCALE" does not. One such
    // variable is enough.
    for (const auto& [variable, groups] : db->header().variablesAsRead)
        if (variable.rfind("$DIM", 0) == 0) return true;
    return false;
}

int CreateDimStyle(const char* name, const char* textStyle) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database() || !name) return 0;
    AcDbDimStyleTable* table = nullptr;
    if (lock.database()->getDimStyleTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbDimStyleTableRecord* rec = nullptr;
    // An existing style is opened for write and updated in place, so its id and whatever refers to
    // it stay valid.
    bool isNew = table->getAt(name, rec, AcDb::kForWrite) != Acad::eOk;
    if (isNew) {
        rec = new AcDbDimStyleTableRecord;
        // Until the table has accepted it, a new record belongs to this function and must be
        // deleted, not closed, on failure.
        if (rec->setName(name) != Acad::eOk) {
            delete rec;
            table->close();
            return 0;
        }
    }
    double h = 0;
    GetTextStyleHeight(textStyle, &h);
    SetDrawingsSettings(rec, textStyle, h);
    int result = 1;
    // A successful add hands the record to the database; from then on it is closed like an
    // existing one.
    if (isNew && table->add(rec) != Acad::eOk) {
        delete rec;
        result = 0;
    } else {
        rec->close();
    }
    table->close();
    return result;
}

int SetCurrentDimStyle(const char* name) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->dimStyleTableId(), name) : AcDbObjectId::kNull;
    if (id.isNull()) return 0;
    // The first call makes the style current, the second copies its values into the current
    // settings. When only the second fails, the result is 0 though the style has already changed.
    if (db->setDimstyle(id) != Acad::eOk || db->setDimstyleData(id) != Acad::eOk) return 0;
    return 1;
}

int SetDimStyleLinearFactor(const char* name, double factor) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDimStyleTable* table = nullptr;
    if (!db || !name || db->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbDimStyleTableRecord* rec = nullptr;
    Acad::ErrorStatus es = table->getAt(name, rec, AcDb::kForWrite);
    // The table is closed before the status is looked at, so both outcomes release it; the record
    // stays open on its own.
    table->close();
    if (es != Acad::eOk) return 0;
    rec->setDimlfac(factor);
    // The record must be closed before GetCurrentDimStyleName, which opens the current style for
    // read; that may be this very record, still open for write.
    rec->close();
    char* current = GetCurrentDimStyleName();
    // The database holds its own current factor beside the style's, so new dimensions follow the
    // change only when both are set.
    if (current && std::strcmp(current, name) == 0) SetDatabaseDimLinearFactor(factor);
    std::free(current);
    return 1;
}

void SetDatabaseDimLinearFactor(double factor) {
    if (AcDbDatabase* db = WorkingDatabase()) db->setDimlfac(factor);
}

double GetDimLinearFactor() {
    AcDbDatabase* db = WorkingDatabase();
    // Without a database the answer is the neutral factor, which leaves lengths unchanged.
    return db ? db->dimlfac() : 1.0;
}

char* GetCurrentDimStyleName() {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDimStyleTableRecord* rec = nullptr;
    if (!db || acdbOpenObject(rec, db->dimstyle(), AcDb::kForRead) != Acad::eOk) return nullptr;
    // The name is copied while the record is still open, so the result does not depend on the
    // record afterwards.
    char* name = strdup(rec->name());
    rec->close();
    return name;
}
