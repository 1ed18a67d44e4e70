// Dimension styles of the drawings and the dimension linear factor.
#include "draw/dimension_styles.h"
#include <cstdlib>
#include <cstring>
#include "draw/document_lock.h"
#include "draw/model_space.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"

int CreateDimStyle(const char* name, const char* textStyle) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database() || !name) return 0;
    AcDbDimStyleTable* table = nullptr;
    if (lock.database()->getDimStyleTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    AcDbDimStyleTableRecord* rec = nullptr;
    bool isNew = table->getAt(name, rec, AcDb::kForWrite) != Acad::eOk;
    if (isNew) {
        rec = new AcDbDimStyleTableRecord;
        if (rec->setName(name) != Acad::eOk) {
            delete rec;
            table->close();
            return 0;
        }
    }
    AcDbObjectId textStyleId;
    double h = 0;
    GetTextStyleId(textStyle, &textStyleId);
    GetTextStyleHeight(textStyle, &h);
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
    int result = 1;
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
    if (db->setDimstyle(id) != Acad::eOk || db->setDimstyleData(id) != Acad::eOk) return 0;
    return 1;
}

int SetDimStyleLinearFactor(const char* name, double factor) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDimStyleTable* table = nullptr;
    if (!db || !name || db->getDimStyleTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbDimStyleTableRecord* rec = nullptr;
    Acad::ErrorStatus es = table->getAt(name, rec, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) return 0;
    rec->setDimlfac(factor);
    rec->close();
    char* current = GetCurrentDimStyleName();
    if (current && std::strcmp(current, name) == 0) SetDatabaseDimLinearFactor(factor);
    std::free(current);
    return 1;
}

void SetDatabaseDimLinearFactor(double factor) {
    if (AcDbDatabase* db = WorkingDatabase()) db->setDimlfac(factor);
}

double GetDimLinearFactor() {
    AcDbDatabase* db = WorkingDatabase();
    return db ? db->dimlfac() : 1.0;
}

char* GetCurrentDimStyleName() {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDimStyleTableRecord* rec = nullptr;
    if (!db || acdbOpenObject(rec, db->dimstyle(), AcDb::kForRead) != Acad::eOk) return nullptr;
    char* name = strdup(rec->name());
    rec->close();
    return name;
}
