// Dimension styles: the DIM variable list as DXF fields, the older DIMUNIT / DIMFIT setters, arrow
// blocks by name, and the measured text of a dimension under a style.
#include "platform/db/dimstyle.h"
#include <cmath>
#include <cstdio>
#include "platform/db/database.h"

using namespace db;

// Formats measurements under a style's variables and keeps, reads and writes the style records
// that hold them. A dimension gets its variables from dimVarsOf and passes them to dimensionText,
// which puts the formatted number into the override. The setters of the record keep linked
// variables in step, and arrow blocks are held by id or, while no such block is found, by name.
// dxfClass builds the field list, mostly from the DIM variable macros through dimField, which
// reads and writes one member of DimVars at a time.
ACDB_DEFINE_MEMBERS(AcDbDimStyleTableRecord, AcDbSymbolTableRecord, "DIMSTYLE")
ACDB_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, "TABLE")
AcDbDimStyleTable::AcDbDimStyleTable() : AcDbSymbolTable("DIMSTYLE", AcDbDimStyleTableRecord::desc()) {}

namespace db {

// The order of the steps matters: scale, round, print, drop zeros, change the separator, add
// DIMPOST. The zero rules look for '.', so the separator comes after them, and the affix comes
// last so that its own characters are not altered.
std::string formatMeasurement(double measurement, const DimVars& v) {
    double x = measurement * v.dimlfac;
    // Rounds to the nearest multiple: with DIMRND 0.5, 12.3 becomes 24.6 steps, then 25, then
    // 12.5.
    if (v.dimrnd > 0) x = std::round(x / v.dimrnd) * v.dimrnd;
    int dec = v.dimdec < 0 ? 0 : (v.dimdec > 8 ? 8 : v.dimdec);
    // Halves round away from zero, as the host shows them (12.25 at one place is 12.3), and a
    // length's last bits do not decide: 16.95 measured between points that moved (16.9499999…)
    // reads as 16.95 does, as a reader of the written file sees it.
    double p = std::pow(10.0, dec);
    double scaled = x * p;
    // Clears noise beyond six places of the scaled value: 16.9499999999 at one place is
    // 169.499999999, becomes 169.5 here, then 170, and prints as 17.0.
    if (std::abs(scaled) < 1e9) scaled = std::round(scaled * 1e6) / 1e6;
    double nudged = std::nextafter(scaled, scaled < 0 ? -INFINITY : INFINITY);
    // From 1e15 up the value is left as it is, and snprintf alone rounds it.
    if (std::abs(scaled) < 1e15) x = std::round(nudged) / p;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", dec, x);
    std::string s = buf;
    if (s.find_first_not_of("-0.") == std::string::npos && s[0] == '-') s.erase(0, 1);  // no "-0.0"
    std::size_t dot = s.find('.');
    // Needs a decimal point, or 100 would lose its zeros. "12.50" becomes "12.5" and "12.00"
    // becomes "12"; the point itself stops the loop.
    if (dot != std::string::npos && (v.dimzin & 8)) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // Drops the zero before the point: "0.50" becomes ".50" and "-0.50" becomes "-.50". A plain
    // "0" has no point and stays.
    if (v.dimzin & 4) {
        if (s.rfind("0.", 0) == 0) s.erase(0, 1);
        else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    }
    dot = s.find('.');
    if (dot != std::string::npos && v.dimdsep != '.' && v.dimdsep > 0) s[dot] = static_cast<char>(v.dimdsep);
    if (!v.dimpost.empty()) {
        std::size_t at = v.dimpost.find("<>");
        // Without "<>" the whole of DIMPOST is a suffix: " mm" turns 12.5 into "12.5 mm", while
        // "R<>" gives "R12.5".
        if (at == std::string::npos) s += v.dimpost;
        else s = v.dimpost.substr(0, at) + s + v.dimpost.substr(at + 2);
    }
    return s;
}

std::string dimensionText(const std::string& override, double measurement, const DimVars& v) {
    if (override.empty()) return formatMeasurement(measurement, v);
    std::size_t at = override.find("<>");
    // An override without "<>" is shown as it stands, whatever the measurement. Otherwise the
    // first "<>" is replaced and later ones stay: "2x <>" with 12.5 reads "2x 12.5".
    if (at == std::string::npos) return override;
    return override.substr(0, at) + formatMeasurement(measurement, v) + override.substr(at + 2);
}

DimVars dimVarsOf(AcDbObjectId style, const AcDbDatabase* db) {
    // There is no test for erasure here, so an erased style whose object is still held supplies
    // its variables. Without a record the database's current ones apply, and without a database
    // the defaults of DimVars.
    if (auto* st = AcDbDimStyleTableRecord::cast(style.isNull() ? nullptr : style.stub()->object.get())) return st->vars();
    DimVars v;
    if (db) db->getDimstyleData(v);
    return v;
}

void writeDimStyleName(AcDbObjectId style, TagSink& s, int code) {
    auto* rec = AcDbDimStyleTableRecord::cast(style.isNull() ? nullptr : style.stub()->object.get());
    s.text(code, rec && *rec->name() ? rec->name() : "Standard");
}

bool readDimStyleName(const Tag& t, DxfIn& in, AcDbObjectId& style) {
    AcDbDatabase* db = in.database();
    AcDbObjectId id = db->recordId(db->dimStyleTableId(), t.s.c_str());
    // Only input from a file falls back to Standard. Elsewhere an unknown name returns false and
    // leaves the caller's style as it was.
    if (id.isNull() && in.fromFile) id = db->recordId(db->dimStyleTableId(), "Standard");
    if (id.isNull()) return false;
    style = id;
    return true;
}

}  // namespace db

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimunit(int unit) {
    if (unit < 1 || unit > 8) return Acad::eInvalidInput;
    // Indexed by the unit, so entry 0 is not reached. Several units share a DIMLUNIT value: 4 and
    // 6 both give 4.
    static const short lunit[9] = {2, 1, 2, 3, 4, 5, 4, 5, 6};
    v_.dimunit = static_cast<short>(unit);
    v_.dimlunit = lunit[unit];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimfit(int fit) {
    if (fit < 0 || fit > 5) return Acad::eInvalidInput;
    v_.dimfit = static_cast<short>(fit);
    // Splits the one value in two: 0 to 3 go straight to DIMATFIT with DIMTMOVE 0, while 4 gives 3
    // and 1, and 5 gives 3 and 2.
    v_.dimatfit = static_cast<short>(fit <= 3 ? fit : 3);
    v_.dimtmove = static_cast<short>(fit == 4 ? 1 : fit == 5 ? 2 : 0);
    return Acad::eOk;
}

namespace {
AcDbDatabase* recordDatabase(const AcDbObject& o) {
    // A record not yet in a database looks up its blocks in the working one.
    return o.isDatabaseResident() ? o.database() : acdbHostApplicationServices()->workingDatabase();
}
AcDbObjectId blockByName(const AcDbObject& o, const std::string& name) {
    AcDbDatabase* db = recordDatabase(o);
    return db && !name.empty() ? db->recordId(db->blockTableId(), name.c_str()) : AcDbObjectId();
}
}  // namespace

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimblk(const char* name) {
    std::string n = name ? name : "";
    v_.dimblk = blockByName(*this, n);
    // Either the id or the name is held, not both. An unknown name is kept, so a block created
    // later is still found by dimblk(); null or "" clears both.
    v_.dimblkName = v_.dimblk.isNull() ? n : std::string();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimStyleTableRecord::setDimldrblk(const char* name) {
    std::string n = name ? name : "";
    v_.dimldrblk = blockByName(*this, n);
    v_.dimldrblkName = v_.dimldrblk.isNull() ? n : std::string();
    return Acad::eOk;
}

AcDbObjectId AcDbDimStyleTableRecord::dimblk() const {
    // A name is looked up at each call and the result is not stored, so the answer can change as
    // blocks come and go.
    return v_.dimblk.isNull() ? blockByName(*this, v_.dimblkName) : v_.dimblk;
}

AcDbObjectId AcDbDimStyleTableRecord::dimldrblk() const {
    return v_.dimldrblk.isNull() ? blockByName(*this, v_.dimldrblkName) : v_.dimldrblk;
}

namespace {

// A field of one DIM variable in the record's DimVars.
template <auto M>
DxfField dimField(int code, unsigned flags = kAlways) {
    return DxfField{code, flags,
        [](const AcDbObject& o, TagSink& s, int c, unsigned f) {
            putValue(s, c, static_cast<const AcDbDimStyleTableRecord&>(o).vars().*M, f);
        },
        [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned f) {
            auto& r = static_cast<AcDbDimStyleTableRecord&>(o);
            // Works on a copy of all the variables, changes one and puts the set back, so the
            // fields read earlier are preserved.
            DimVars v = r.vars();
            bool ok = getValue(t, v.*M, f, in);
            r.setVars(v);
            return ok;
        }};
}


}  // namespace

const DxfClass& AcDbDimStyleTableRecord::dxfClass() const {
    // Built once, at the first call, and shared by all records.
    static const DxfClass c = [] {
        std::vector<DxfField> f{nameField(), flagsField()};
#define DB_S(n, code) f.push_back(dimField<&DimVars::n>(code, kOmitZero));
        DB_DIMVARS_STR(DB_S)
#undef DB_S
#define DB_M(n, code, d) f.push_back(dimField<&DimVars::n>(code));
        DB_DIMVARS_REAL(DB_M)
        DB_DIMVARS_BOOL(DB_M)
        DB_DIMVARS_INT(DB_M)
        DB_DIMVARS_COLOR(DB_M)
#undef DB_M
        f.push_back(dimField<&DimVars::dimtxsty>(340, kOmitZero));
        f.push_back(custom(341,
            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                // Goes through the getter, not the stored id, so a block known only by name is
                // written as a reference once it exists. One that is not live writes nothing.
                AcDbObjectId id = static_cast<const AcDbDimStyleTableRecord&>(o).dimldrblk();
                if (isLive(id)) s.ref(code, id);
            },
            [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                static_cast<AcDbDimStyleTableRecord&>(o).setDimldrblk(in.resolve(t));
                return true;
            }));
        f.push_back(custom(342,
            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                AcDbObjectId id = static_cast<const AcDbDimStyleTableRecord&>(o).dimblk();
                if (isLive(id)) s.ref(code, id);
            },
            [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                static_cast<AcDbDimStyleTableRecord&>(o).setDimblk(in.resolve(t));
                return true;
            }));
        f.push_back(dimField<&DimVars::dimblk1>(343, kOmitZero));
        f.push_back(dimField<&DimVars::dimblk2>(344, kOmitZero));
        DxfClass k = DxfClass::derive(recordDxf(), "DIMSTYLE",
                                      {DxfSection{"AcDbDimStyleTableRecord", f, writeKeptAsRead, readKeptAsRead}});
        // DXF gives a DIMSTYLE record its handle under group 105, where other records use 5.
        k.handleCode = 105;
        return k;
    }();
    return c;
}
