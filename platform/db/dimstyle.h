// Dimension styles: the DIM variables (one list, as data, serving the style record, the header's
// current values, the DXF file and the measured text of dimensions) and the dimension-style table.
#pragma once
#include <string>
#include "platform/db/symbol_tables.h"

// name, DXF code, default
#define DB_DIMVARS_REAL(X)                                                                             \
    X(dimscale, 40, 1.0) X(dimasz, 41, 2.5) X(dimexo, 42, 0.625) X(dimdli, 43, 3.75) X(dimexe, 44, 1.25) \
    X(dimrnd, 45, 0.0) X(dimdle, 46, 0.0) X(dimtp, 47, 0.0) X(dimtm, 48, 0.0) X(dimtxt, 140, 2.5)        \
    X(dimcen, 141, 2.5) X(dimtsz, 142, 0.0) X(dimaltf, 143, 0.03937007874) X(dimlfac, 144, 1.0)          \
    X(dimtvp, 145, 0.0) X(dimtfac, 146, 1.0) X(dimgap, 147, 0.625) X(dimaltrnd, 148, 0.0)
#define DB_DIMVARS_INT(X)                                                                              \
    X(dimtad, 77, 1) X(dimzin, 78, 8) X(dimazin, 79, 0) X(dimaltd, 171, 3) X(dimadec, 179, 0)            \
    X(dimunit, 270, 2) X(dimdec, 271, 2) X(dimtdec, 272, 2) X(dimaltu, 273, 2) X(dimalttd, 274, 3)      \
    X(dimaunit, 275, 0) X(dimfrac, 276, 0) X(dimlunit, 277, 2) X(dimdsep, 278, 46) X(dimtmove, 279, 0)  \
    X(dimjust, 280, 0) X(dimtolj, 283, 1) X(dimtzin, 284, 0) X(dimaltz, 285, 0) X(dimalttz, 286, 0)     \
    X(dimfit, 287, 3) X(dimatfit, 289, 3)
#define DB_DIMVARS_BOOL(X)                                                                             \
    X(dimtol, 71, false) X(dimlim, 72, false) X(dimtih, 73, false) X(dimtoh, 74, false)                  \
    X(dimse1, 75, false) X(dimse2, 76, false) X(dimalt, 170, false) X(dimtofl, 172, true)               \
    X(dimsah, 173, false) X(dimtix, 174, false) X(dimsoxd, 175, false) X(dimsd1, 281, false)            \
    X(dimsd2, 282, false) X(dimupt, 288, false)
#define DB_DIMVARS_COLOR(X) X(dimclrd, 176, 0) X(dimclre, 177, 0) X(dimclrt, 178, 0)
#define DB_DIMVARS_STR(X) X(dimpost, 3) X(dimapost, 4)
// Block and text-style references (ids; the blocks may also be set by name).
#define DB_DIMVARS_ID(X) X(dimtxsty, 340) X(dimldrblk, 341) X(dimblk, 342) X(dimblk1, 343) X(dimblk2, 344)

namespace db {

struct DimVars {
#define DB_M(n, c, d) double n = d;
    DB_DIMVARS_REAL(DB_M)
#undef DB_M
#define DB_M(n, c, d) short n = d;
    DB_DIMVARS_INT(DB_M)
#undef DB_M
#define DB_M(n, c, d) bool n = d;
    DB_DIMVARS_BOOL(DB_M)
#undef DB_M
#define DB_M(n, c, d) short n = d;
    DB_DIMVARS_COLOR(DB_M)
#undef DB_M
#define DB_M(n, c) std::string n;
    DB_DIMVARS_STR(DB_M)
#undef DB_M
#define DB_M(n, c) AcDbObjectId n;
    DB_DIMVARS_ID(DB_M)
#undef DB_M
    // Block names given before the blocks existed; resolved when used.
    std::string dimblkName, dimblk1Name, dimblk2Name, dimldrblkName;
};

// The text of a measured length under the style: × DIMLFAC, rounded by DIMRND, DIMDEC decimals,
// zeros suppressed by DIMZIN (4 leading, 8 trailing), DIMDSEP separator, DIMPOST around it.
std::string formatMeasurement(double measurement, const DimVars& v);
// The text a dimension shows: the override when there is one ("<>" in it stands for the
// measurement; a single blank hides the text), else the measurement.
std::string dimensionText(const std::string& override, double measurement, const DimVars& v);

// The DIM variables an entity of that dimension style draws with: the style's, else (no style) the
// database's current ones.
DimVars dimVarsOf(AcDbObjectId style, const AcDbDatabase* db);

// Group 3 of dimensions and leaders: their dimension style by name. Written "Standard" when the style
// is not set; read from a file an unknown name falls back to "Standard", in a data list it is refused.
void writeDimStyleName(AcDbObjectId style, TagSink& s, int code);
bool readDimStyleName(const Tag& t, DxfIn& in, AcDbObjectId& style);
template <auto M>
DxfField dimStyleField(int code) {
    using C = typename MemberOf<decltype(M)>::Class;
    return DxfField{code, kAlways,
        [](const AcDbObject& o, TagSink& s, int c, unsigned) { writeDimStyleName(static_cast<const C&>(o).*M, s, c); },
        [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) { return readDimStyleName(t, in, static_cast<C&>(o).*M); }};
}

}  // namespace db

class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbDimStyleTableRecord)
    ACDB_CLONEABLE(AcDbDimStyleTableRecord)
public:
    AcDbDimStyleTableRecord() = default;
#define DB_M(n, c, d) \
    double n() const { return v_.n; } Acad::ErrorStatus set_##n(double x) { v_.n = x; return Acad::eOk; }
    DB_DIMVARS_REAL(DB_M)
#undef DB_M
#define DB_M(n, c, d) \
    int n() const { return v_.n; } Acad::ErrorStatus set_##n(int x) { v_.n = static_cast<short>(x); return Acad::eOk; }
    DB_DIMVARS_INT(DB_M)
#undef DB_M
#define DB_M(n, c, d) \
    bool n() const { return v_.n; } Acad::ErrorStatus set_##n(bool x) { v_.n = x; return Acad::eOk; }
    DB_DIMVARS_BOOL(DB_M)
#undef DB_M
#define DB_M(n, c, d) \
    AcCmColor n() const { return AcCmColor(v_.n); } Acad::ErrorStatus set_##n(const AcCmColor& x) { v_.n = x.colorIndex(); return Acad::eOk; }
    DB_DIMVARS_COLOR(DB_M)
#undef DB_M
    // The host's setter names.
    Acad::ErrorStatus setDimscale(double x) { return set_dimscale(x); }
    Acad::ErrorStatus setDimasz(double x) { return set_dimasz(x); }
    Acad::ErrorStatus setDimexo(double x) { return set_dimexo(x); }
    Acad::ErrorStatus setDimdli(double x) { return set_dimdli(x); }
    Acad::ErrorStatus setDimexe(double x) { return set_dimexe(x); }
    Acad::ErrorStatus setDimtxt(double x) { return set_dimtxt(x); }
    Acad::ErrorStatus setDimlfac(double x) { return set_dimlfac(x); }
    Acad::ErrorStatus setDimtvp(double x) { return set_dimtvp(x); }
    Acad::ErrorStatus setDimgap(double x) { return set_dimgap(x); }
    Acad::ErrorStatus setDimrnd(double x) { return set_dimrnd(x); }
    Acad::ErrorStatus setDimtad(int x) { return set_dimtad(x); }
    Acad::ErrorStatus setDimzin(int x) { return set_dimzin(x); }
    Acad::ErrorStatus setDimdec(int x) { return set_dimdec(x); }
    Acad::ErrorStatus setDimlunit(int x) { return set_dimlunit(x); }
    Acad::ErrorStatus setDimtih(bool x) { return set_dimtih(x); }
    Acad::ErrorStatus setDimtoh(bool x) { return set_dimtoh(x); }
    Acad::ErrorStatus setDimtix(bool x) { return set_dimtix(x); }
    Acad::ErrorStatus setDimclrd(const AcCmColor& x) { return set_dimclrd(x); }
    Acad::ErrorStatus setDimclre(const AcCmColor& x) { return set_dimclre(x); }
    Acad::ErrorStatus setDimclrt(const AcCmColor& x) { return set_dimclrt(x); }
    // DIMUNIT and DIMFIT are older variables the host still sets; they drive DIMLUNIT and
    // DIMATFIT / DIMTMOVE as newer readers expect.
    Acad::ErrorStatus setDimunit(int unit);
    Acad::ErrorStatus setDimfit(int fit);
    Acad::ErrorStatus setDimpost(const char* s) { v_.dimpost = s ? s : ""; return Acad::eOk; }
    const char* dimpost() const { return v_.dimpost.c_str(); }
    Acad::ErrorStatus setDimtxsty(AcDbObjectId id) { v_.dimtxsty = id; return Acad::eOk; }
    AcDbObjectId dimtxsty() const { return v_.dimtxsty; }
    // Arrow and leader blocks by name ("" for the default closed filled arrow) or id.
    Acad::ErrorStatus setDimblk(const char* name);
    Acad::ErrorStatus setDimblk(AcDbObjectId id) { v_.dimblk = id; v_.dimblkName.clear(); return Acad::eOk; }
    Acad::ErrorStatus setDimldrblk(const char* name);
    Acad::ErrorStatus setDimldrblk(AcDbObjectId id) { v_.dimldrblk = id; v_.dimldrblkName.clear(); return Acad::eOk; }
    AcDbObjectId dimblk() const;
    AcDbObjectId dimldrblk() const;

    const db::DimVars& vars() const { return v_; }
    void setVars(const db::DimVars& v) { v_ = v; }
    const db::DxfClass& dxfClass() const override;
private:
    db::DimVars v_;
};

DB_DECLARE_TABLE(AcDbDimStyleTable, AcDbDimStyleTableRecord, AcDbDimStyleTableIterator)
