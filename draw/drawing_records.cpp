// The drawing-level records in the named-object dictionary: how they are stored and every layout.
#include "draw/drawing_records.h"
#include <array>
#include <string>
#include <vector>
#include "platform/mfc/app.h"
#include "draw/model_space.h"
#include "draw/xrecord_items.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"

namespace {

constexpr const char* kInfo = "XRECORD_INFO";

// Reads the record of the kind and key with `read` (which takes the items into temporaries and
// answers whether the whole layout was there); 1 only then.
template <typename Fn>
int ReadRecord(const char* kind, const char* key, Fn read) {
    resbuf* chain = ReadDictionaryXrecord(kind, key);
    if (!chain) return 0;
    ItemReader in(chain);
    bool ok = read(in) && in.ok();
    acutRelRb(chain);
    return ok ? 1 : 0;
}

std::string TableExtentKey(const char* name) { return std::string(name ? name : "") + "_Ext"; }

bool ReadTexts(ItemReader& in, std::vector<std::string>& texts, int count) {
    texts.resize(count);
    for (std::string& t : texts)
        if (!in.text(t)) return false;
    return true;
}

// The list under the key: its texts, or nothing when there is no (whole) list.
bool ReadList(const char* key, std::vector<std::string>& texts) {
    return ReadRecord(kInfo, key, [&](ItemReader& in) {
        int n = 0;
        return in.int16(n) && n >= 0 && ReadTexts(in, texts, n);
    });
}

void WriteList(const char* key, const std::vector<CString>& texts) {
    if (texts.size() > 32767) return;  // the count is a 16-bit item
    ItemChain chain;
    chain.int16(static_cast<int>(texts.size()));
    for (const CString& t : texts) chain.text(t);
    WriteDictionaryXrecord(chain.head(), key, kInfo);
}

}  // namespace

bool WriteDictionaryXrecord(const resbuf* chain, const char* key, const char* subDictionary) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !key || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk)
        return false;
    AcDbDictionary* sub = nullptr;
    if (nod->getAt(subDictionary, sub, AcDb::kForWrite) != Acad::eOk) {
        sub = new AcDbDictionary;
        AcDbObjectId id;
        if (nod->setAt(subDictionary, sub, id) != Acad::eOk) {
            delete sub;
            nod->close();
            return false;
        }
    }
    nod->close();
    auto* rec = new AcDbXrecord;
    AcDbObjectId id;
    Acad::ErrorStatus es = sub->setAt(key, rec, id);
    sub->close();
    if (es != Acad::eOk) {
        delete rec;
        return false;
    }
    rec->setFromRbChain(chain);
    rec->close();
    return true;
}

bool EnsureSubDictionary(const char* subDictionary) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return false;
    bool ok = nod->has(subDictionary);
    if (!ok) {
        auto* sub = new AcDbDictionary;
        AcDbObjectId id;
        ok = nod->setAt(subDictionary, sub, id) == Acad::eOk;
        if (ok) sub->close();
        else delete sub;
    }
    nod->close();
    return ok;
}

void RemoveDictionaryEntry(const char* subDictionary, const char* key) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !key || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(subDictionary, sub, AcDb::kForWrite);
    nod->close();
    if (es != Acad::eOk) return;
    AcDbObjectId id;
    if (sub->remove(key, id) == Acad::eOk) {
        // An entry taken out belongs to nothing: erase it so no stray record is saved.
        AcDbObject* obj = nullptr;
        if (acdbOpenAcDbObject(obj, id, AcDb::kForWrite) == Acad::eOk) {
            obj->erase();
            obj->close();
        }
    }
    sub->close();
}

resbuf* ReadDictionaryXrecord(const char* subDictionary, const char* key, bool* hasKind) {
    if (hasKind) *hasKind = false;
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !key || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(subDictionary, sub, AcDb::kForRead);
    nod->close();
    if (es != Acad::eOk) return nullptr;
    if (hasKind) *hasKind = true;
    AcDbXrecord* rec = nullptr;
    es = sub->getAt(key, rec, AcDb::kForRead);
    sub->close();
    if (es != Acad::eOk) return nullptr;
    resbuf* chain = nullptr;
    rec->rbChain(&chain);
    rec->close();
    return chain;
}

int CountDictionaryEntries(const char* subDictionary) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(subDictionary, sub, AcDb::kForRead);
    nod->close();
    if (es != Acad::eOk) return 0;
    int n = sub->numEntries();
    sub->close();
    return n;
}

// ---- "DRAWING_PARAMETER" / "DP" ----

namespace {

// The nine texts of the record, in their order.
std::array<CString*, 9> TextFields(DrawingParameters& dp) {
    return {&dp.SolidLinetype, &dp.DashedLinetype, &dp.CenterLinetype, &dp.DimTextStyle, &dp.FrameTextStyle,
            &dp.TitleTextStyle, &dp.NoteTextStyle, &dp.TableTextStyle, &dp.RemarkTextStyle};
}

bool WriteParameters(const DrawingParameters& dp) {
    DrawingParameters copy = dp;
    ItemChain chain;
    chain.real(dp.TotalScale).real(dp.LocalScale).real(dp.DrawingUnitMm).real(dp.DimensionUnitMm).real(dp.SymbolScale);
    for (CString* text : TextFields(copy)) chain.text(*text);
    chain.real(dp.ExtraThickLineWidth).real(dp.MediumThickLineWidth).real(dp.ThickLineWidth).real(dp.ThinLineWidth);
    return WriteDictionaryXrecord(chain.head(), "DP", "DRAWING_PARAMETER");
}

int ReadParameters(DrawingParameters* dp) {
    DrawingParameters r = *dp;
    int ok = ReadRecord("DRAWING_PARAMETER", "DP", [&](ItemReader& in) {
        for (double* x : {&r.TotalScale, &r.LocalScale, &r.DrawingUnitMm, &r.DimensionUnitMm, &r.SymbolScale})
            in.real(*x);
        for (CString* text : TextFields(r)) {
            std::string t;
            if (in.text(t)) *text = t.c_str();
        }
        for (double* x : {&r.ExtraThickLineWidth, &r.MediumThickLineWidth, &r.ThickLineWidth, &r.ThinLineWidth})
            in.real(*x);
        return true;
    });
    if (ok) *dp = r;
    return ok;
}

}  // namespace

int SaveDrawingParameterRecord(const DrawingParameters& dp) { return WriteParameters(dp) ? 1 : 0; }
void WriteDrawingParameterRecord(const DrawingParameters& dp) { WriteParameters(dp); }

int LoadDrawingParameterRecord(DrawingParameters* dp) {
    bool hasKind = false;
    resbuf* chain = ReadDictionaryXrecord("DRAWING_PARAMETER", "DP", &hasKind);
    acutRelRb(chain);
    if (!chain) {
        if (hasKind) AfxMessageBox("Current Database hasn't the Drawing Parameter Message!");
        return 0;
    }
    return ReadParameters(dp);
}

int ReadDrawingParameterRecord(DrawingParameters* dp) { return ReadParameters(dp); }

// ---- "TEXT_HEIGHT" / "TH" ----

void SaveTextHeightRecord(double h0, double h1, double h2, double h3, double h4, double h5, double h6,
                          double widthFactor) {
    ItemChain chain;
    chain.real(h0).real(h1).real(h2).real(h3).real(h4).real(h5).real(h6).real(widthFactor);
    WriteDictionaryXrecord(chain.head(), "TH", "TEXT_HEIGHT");
}

int LoadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor) {
    double v[8];
    int ok = ReadRecord("TEXT_HEIGHT", "TH", [&](ItemReader& in) {
        for (double& x : v) in.real(x);
        return true;
    });
    if (!ok) return 0;
    double* out[8] = {h0, h1, h2, h3, h4, h5, h6, widthFactor};
    for (int i = 0; i < 8; ++i) *out[i] = v[i];
    return 1;
}

int ReadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor) {
    return LoadTextHeightRecord(h0, h1, h2, h3, h4, h5, h6, widthFactor);
}

// ---- "SECS" and "GCS" ----

void SaveElevationOrigin(const DrawingCoordinateSystems& cs) {
    ItemChain chain;
    chain.real(cs.SECSX).real(cs.SECSY);
    WriteDictionaryXrecord(chain.head(), "SECS", "SECS");
}

int LoadElevationOrigin(DrawingCoordinateSystems* cs) {
    double x = 0, y = 0;
    if (!ReadRecord("SECS", "SECS", [&](ItemReader& in) { return in.real(x) && in.real(y); })) return 0;
    cs->SECSX = x;
    cs->SECSY = y;
    return 1;
}

void SavePlanOrigin(const DrawingCoordinateSystems& cs) {
    ItemChain chain;
    chain.real(cs.GCSX).real(cs.GCSY).real(cs.GCSA);
    WriteDictionaryXrecord(chain.head(), "GCS", "GCS");
}

int LoadPlanOrigin(DrawingCoordinateSystems* cs) {
    double x = 0, y = 0, a = 0;
    if (!ReadRecord("GCS", "GCS", [&](ItemReader& in) { return in.real(x) && in.real(y) && in.real(a); })) return 0;
    cs->GCSX = x;
    cs->GCSY = y;
    cs->GCSA = a;
    return 1;
}

// ---- "DRAWING_FRAME_MESSAGE" / "DFM" ----

int ReadTitleBlockRecord(TitleBlock* tb) {
    TitleBlock r = *tb;
    int ok = ReadRecord("DRAWING_FRAME_MESSAGE", "DFM", [&](ItemReader& in) {
        std::string t[5];
        for (std::string& s : t) in.text(s);
        if (!(in.real(r.Real1) && in.int16(r.Int1) && in.int16(r.Int2))) return false;
        r.DeptName = t[0].c_str();
        r.ProjectName = t[1].c_str();
        r.BridgeName = t[2].c_str();
        r.DrawingName = t[3].c_str();
        r.SheetSize = t[4].c_str();
        // The items after these are optional: read until the first that is not there.
        ItemReader rest = in;
        std::string file;
        if (rest.real(r.Real2) && rest.real(r.Real3) && rest.int16(r.Int3) && rest.text(file))
            r.TemplateFileName = file.c_str();
        return true;
    });
    if (ok) *tb = r;
    return ok;
}

// ---- "STEEL_DRAW_ATTRIBUTE" / "SDA" ----

void WriteRebarDrawDefaults(const RebarDrawDefaults& d) {
    ItemChain chain;
    chain.real(d.CoverThickness).int16(d.RebarColor).real(d.RebarLineWidth).int16(d.DetailTextColor).text(d.DetailTextStyle);
    WriteDictionaryXrecord(chain.head(), "SDA", "STEEL_DRAW_ATTRIBUTE");
}

int ReadRebarDrawDefaults(RebarDrawDefaults* d) {
    RebarDrawDefaults r = *d;
    std::string style;
    int ok = ReadRecord("STEEL_DRAW_ATTRIBUTE", "SDA", [&](ItemReader& in) {
        return in.real(r.CoverThickness) && in.int16(r.RebarColor) && in.real(r.RebarLineWidth) &&
               in.int16(r.DetailTextColor) && in.text(style);
    });
    if (!ok) return 0;
    r.DetailTextStyle = style.c_str();
    *d = r;
    return 1;
}

// ---- "STEEL_TABLE_COORDINATE" / "COORDINATE" ----

void WriteRebarTableCorner(AcGePoint3d first, AcGePoint3d opposite, int barCount) {
    ItemChain chain;
    chain.point(first).point(opposite).int16(barCount);
    WriteDictionaryXrecord(chain.head(), "COORDINATE", "STEEL_TABLE_COORDINATE");
}

int ReadRebarTableCorner(AcGePoint3d* first, AcGePoint3d* opposite, int* barCount) {
    AcGePoint3d a, b;
    int n = 0;
    if (!ReadRecord("STEEL_TABLE_COORDINATE", "COORDINATE",
                    [&](ItemReader& in) { return in.point(a) && in.point(b) && in.int16(n); }))
        return 0;
    *first = a;
    *opposite = b;
    *barCount = n;
    return 1;
}

// ---- "XRECORD_INFO" / "RULER_INFO" ----

void WriteRulerInfo(int style, double value, double maxElevation, double minElevation, double step) {
    ItemChain chain;
    chain.int16(style).real(value).real(maxElevation).real(minElevation).real(step);
    WriteDictionaryXrecord(chain.head(), "RULER_INFO", kInfo);
}

int ReadRulerInfo(int* style, double* value, double* maxElevation, double* minElevation, double* step) {
    int s = 0;
    double v[4];
    if (!ReadRecord(kInfo, "RULER_INFO", [&](ItemReader& in) {
            return in.int16(s) && in.real(v[0]) && in.real(v[1]) && in.real(v[2]) && in.real(v[3]);
        }))
        return 0;
    *style = s;
    *value = v[0];
    *maxElevation = v[1];
    *minElevation = v[2];
    *step = v[3];
    return 1;
}

// ---- table extents ----

void WriteTableExtent(AcGePoint3d first, AcGePoint3d second, int rows, int columns, CString title, const char* name) {
    ItemChain chain;
    chain.point(first).point(second).int16(rows).int16(columns).text(title);
    WriteDictionaryXrecord(chain.head(), TableExtentKey(name).c_str(), kInfo);
}

int ReadTableExtent(const char* name, AcGePoint3d* first, AcGePoint3d* second, int* rows, int* columns,
                    CString* title) {
    AcGePoint3d a, b;
    int r = 0, c = 0;
    std::string t;
    if (!ReadRecord(kInfo, TableExtentKey(name).c_str(), [&](ItemReader& in) {
            return in.point(a) && in.point(b) && in.int16(r) && in.int16(c) && in.text(t);
        }))
        return 0;
    *first = a;
    *second = b;
    *rows = r;
    *columns = c;
    *title = t.c_str();
    return 1;
}

// ---- text lists ----

void WriteStringList(CString key, const CStringArray& texts) {
    std::vector<CString> list;
    for (int i = 0; i < texts.GetSize(); ++i) list.push_back(texts.GetAt(i));
    WriteList(key, list);
}

int ReadStringList(CString key, CStringArray* texts) {
    std::vector<std::string> list;
    if (!ReadList(key, list)) return 0;
    for (const std::string& t : list) texts->Add(t.c_str());
    return 1;
}

void SaveProjectPaths(CString projectPath, CString otherHalfPath) {
    std::vector<CString> list;
    if (!projectPath.IsEmpty()) list.push_back(projectPath);
    if (!otherHalfPath.IsEmpty()) list.push_back(otherHalfPath);
    WriteList("DBNAME", list);
}

int LoadProjectPaths(CString* projectPath, CString* otherHalfPath) {
    std::vector<std::string> list;
    if (!ReadList("DBNAME", list)) return 0;
    *projectPath = list.size() > 0 ? list[0].c_str() : "";
    *otherHalfPath = list.size() > 1 ? list[1].c_str() : "";
    return 1;
}
