// The system variables kept in the drawing's header: read and written through the working
// database, so a drawing opened from a file brings its own values.
#include <cstdlib>
#include "platform/db/database.h"
#include "platform/db/resbuf.h"
#include "platform/ed/sysvar.h"
#include "platform/rx/names.h"

namespace ed {
namespace {

// Registers the variables as pairs of callbacks: a getter and, where the value can be set, a
// setter. Each callback fetches the working database when it runs instead of holding a pointer
// from registration, so a change of working database shows at the next read or write. Without a
// database the getters return a fallback value and the setters return false. The setters also
// check the value before they write, and they report success only when the database answers eOk.
AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// Copies the name out before the record is closed, so the result doesn't depend on the open
// record. An id that can't be opened gives an empty string.
std::string recordName(AcDbObjectId id) {
    AcDbSymbolTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return "";
    std::string name = rec->name();
    rec->close();
    return name;
}

// A text variable naming a record of one of the drawing's tables.
void recordVar(const char* name, AcDbObjectId (AcDbDatabase::*table)() const, AcDbObjectId (AcDbDatabase::*get)() const,
               Acad::ErrorStatus (AcDbDatabase::*set)(AcDbObjectId)) {
    Sysvar v{RTSTR,
             [get] {
                 AcDbDatabase* db = working();
                 return textValue(db ? recordName((db->*get)()) : std::string());
             },
             nullptr};
    // With a null `set` the variable keeps the null setter from the initializer above, as DIMSTYLE
    // does.
    if (set) {
        // The member pointers are captured by value because the lambda outlives this call.
        v.set = [table, set](const SysValue& s) {
            AcDbDatabase* db = working();
            if (!db) return false;
            // The text is resolved to an id in the variable's own table first. A name that yields
            // a null id returns false before the header is touched.
            AcDbObjectId id = db->recordId((db->*table)(), s.text.c_str());
            return !id.isNull() && (db->*set)(id) == Acad::eOk;
        };
    }
    addSysvar(name, v);
}

// A real variable of the header; `ok` says which values it takes.
void realVar(const char* name, double (AcDbDatabase::*get)() const, Acad::ErrorStatus (AcDbDatabase::*set)(double),
             bool (*ok)(double)) {
    addSysvar(name, Sysvar{RTREAL,
                           [get] {
                               AcDbDatabase* db = working();
                               return realValue(db ? (db->*get)() : 0.0);
                           },
                           [set, ok](const SysValue& s) {
                               AcDbDatabase* db = working();
                               // The order matters: `ok` runs before the database setter, so a
                               // refused value leaves the header as it was. Setting LTSCALE to 0
                               // fails `positive`, and setLtscale is not called.
                               return db && ok(s.real) && (db->*set)(s.real) == Acad::eOk;
                           }});
}

bool positive(double v) { return v > 0; }
bool notNegative(double v) { return v >= 0; }
bool notZero(double v) { return v != 0; }

}  // namespace

void addDrawingSysvars() {
    recordVar("CLAYER", &AcDbDatabase::layerTableId, &AcDbDatabase::clayer, &AcDbDatabase::setClayer);
    recordVar("TEXTSTYLE", &AcDbDatabase::textStyleTableId, &AcDbDatabase::textstyle, &AcDbDatabase::setTextstyle);
    recordVar("CELTYPE", &AcDbDatabase::linetypeTableId, &AcDbDatabase::celtype, &AcDbDatabase::setCeltype);
    // The host sets the current dimension style with the DIMSTYLE command, not with setvar.
    recordVar("DIMSTYLE", &AcDbDatabase::dimStyleTableId, &AcDbDatabase::dimstyle, nullptr);
    realVar("PLINEWID", &AcDbDatabase::plinewid, &AcDbDatabase::setPlinewid, notNegative);
    realVar("LTSCALE", &AcDbDatabase::ltscale, &AcDbDatabase::setLtscale, positive);
    realVar("CELTSCALE", &AcDbDatabase::celtscale, &AcDbDatabase::setCeltscale, positive);
    realVar("TEXTSIZE", &AcDbDatabase::textsize, &AcDbDatabase::setTextsize, positive);
    // Zero is accepted here, unlike for LTSCALE and TEXTSIZE, so code that divides by DIMSCALE has
    // to allow for it.
    realVar("DIMSCALE", &AcDbDatabase::dimscale, &AcDbDatabase::setDimscale, notNegative);
    // Negative factors pass: -2 is stored, 0 is refused.
    realVar("DIMLFAC", &AcDbDatabase::dimlfac, &AcDbDatabase::setDimlfac, notZero);
    // CECOLOR is a text: "BYLAYER", "BYBLOCK" or a colour number 1-255.
    addSysvar("CECOLOR", Sysvar{RTSTR,
                                [] {
                                    AcDbDatabase* db = working();
                                    // Colour index 256 stands for BYLAYER and 0 for BYBLOCK, so
                                    // without a database the variable reads "BYLAYER".
                                    short c = db ? db->cecolor().colorIndex() : 256;
                                    return textValue(c == 256 ? "BYLAYER" : c == 0 ? "BYBLOCK" : std::to_string(c));
                                },
                                [](const SysValue& s) {
                                    AcDbDatabase* db = working();
                                    if (!db) return false;
                                    std::string t = rx::upperName(s.text);
                                    short c;
                                    if (t == "BYLAYER") c = 256;
                                    else if (t == "BYBLOCK") c = 0;
                                    else {
                                        char* end = nullptr;
                                        long v = std::strtol(t.c_str(), &end, 10);
                                        // `end` must reach the terminator, so "12a" is refused
                                        // although strtol reads 12 from it. Empty text is tested
                                        // separately because there `end` also points at a
                                        // terminator. The digits "0" and "256" fail the range,
                                        // which leaves the words as the only way to set those two
                                        // indexes.
                                        if (t.empty() || *end || v < 1 || v > 255) return false;
                                        c = static_cast<short>(v);
                                    }
                                    return db->setCecolor(AcCmColor(c)) == Acad::eOk;
                                }});
    addSysvar("ORTHOMODE", Sysvar{RTSHORT,
                                  [] {
                                      AcDbDatabase* db = working();
                                      return intValue(db && db->orthomode() ? 1 : 0, RTSHORT);
                                  },
                                  [](const SysValue& s) {
                                      AcDbDatabase* db = working();
                                      // Values other than 0 and 1 are refused, not taken as "on":
                                      // 2 returns false and the mode stays unchanged.
                                      return db && (s.integer == 0 || s.integer == 1) &&
                                             db->setOrthomode(s.integer == 1) == Acad::eOk;
                                  }});
    addSysvar("INSUNITS", Sysvar{RTSHORT,
                                 [] {
                                     AcDbDatabase* db = working();
                                     return intValue(db ? static_cast<int>(db->insunits()) : 0, RTSHORT);
                                 },
                                 [](const SysValue& s) {
                                     AcDbDatabase* db = working();
                                     // The range is tested before the cast, so 21 or -1 never
                                     // becomes a UnitsValue.
                                     return db && s.integer >= 0 && s.integer <= 20 &&
                                            db->setInsunits(static_cast<AcDb::UnitsValue>(s.integer)) == Acad::eOk;
                                 }});
    // The extents have no setter here; without a database they read as a default-constructed
    // point.
    addSysvar("EXTMIN", Sysvar{RT3DPOINT, [] {
                                   AcDbDatabase* db = working();
                                   return pointValue(db ? db->extmin() : AcGePoint3d(), RT3DPOINT);
                               }, nullptr});
    addSysvar("EXTMAX", Sysvar{RT3DPOINT, [] {
                                   AcDbDatabase* db = working();
                                   return pointValue(db ? db->extmax() : AcGePoint3d(), RT3DPOINT);
                               }, nullptr});
}

}  // namespace ed
