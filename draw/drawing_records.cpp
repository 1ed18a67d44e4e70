// The drawing-level records in the named-object dictionary: how they are stored, and every layout
// declared once as its {code, member} items.
#include "draw/drawing_records.h"
#include <string>
#include <vector>
#include "platform/mfc/app.h"
#include "draw/model_space.h"
#include "draw/record_layout.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/xrecord.h"

namespace {

// Stores a drawing's settings as xrecords in the named-object dictionary and reads them back. The
// dictionary functions open, change and close the database objects, while the typed savers and
// readers pair a kind and a key with an item table and leave the conversion to records::Write and
// records::Read. The ruler, the table extents, the text lists and the project records share one
// kind and are told apart by key alone. Everything acts on the working database, so the intended
// drawing must be the working one before a call.
constexpr const char* kInfo = "XRECORD_INFO";

// The suffix keeps a table's extent apart from other records of the shared kind: "BARS" becomes
// "BARS_Ext". A null name is taken as an empty one, since std::string cannot be built from a null
// pointer.
std::string TableExtentKey(const char* name) { return std::string(name ? name : "") + "_Ext"; }

// "XRECORD_INFO" lists: a count, then the texts.
struct TextList {
    std::vector<CString> texts;
};
// One item covers the whole vector, so the same layout serves lists of differing length. Readers
// that need a fixed number of texts check the size themselves.
const records::Item<TextList> kTextList[] = {{1, &TextList::texts}};

}  // namespace

// Works downwards from the named-object dictionary: find or make the sub-dictionary, put an empty
// record under the key, then fill it. Each object is closed as soon as the next one down is open,
// and every early return closes or deletes what it still holds.
bool WriteDictionaryXrecord(const resbuf* chain, const char* key, const char* subDictionary) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !key || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk)
        return false;
    AcDbDictionary* sub = nullptr;
    if (nod->getAt(subDictionary, sub, AcDb::kForWrite) != Acad::eOk) {
        sub = new AcDbDictionary;
        AcDbObjectId id;
        // A successful setAt hands the new dictionary to the database and leaves it open for
        // write, so it serves below just like one found by getAt. After a failure it still belongs
        // to this function and must be deleted, not closed.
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
    // The record is filled only after it has joined the dictionary; it is still open for write
    // from setAt, although the dictionary is already closed. Without the close that follows, later
    // opens of the record would fail.
    rec->setFromRbChain(chain);
    rec->close();
    return true;
}

bool EnsureSubDictionary(const char* subDictionary) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForWrite) != Acad::eOk) return false;
    // An existing entry is enough for success and is not opened. The dictionary is opened for
    // write even so, because a missing entry is added through the same pointer.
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
    // Only the sub-dictionary loses an entry, so it is opened for write while its parent needs no
    // more than read access.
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

// The kind is settled before the key is looked up: null with hasKind true means the sub-dictionary
// is there but the record could not be had, null with false means the sub-dictionary could not be
// opened. LoadDrawingParameterRecord relies on this difference.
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
    // rbChain allocates a new chain, which is why it outlives the closing of the record and must
    // be released by the caller.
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

std::vector<std::string> DictionaryKeys(const char* subDictionary) {
    std::vector<std::string> keys;
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* nod = nullptr;
    if (!db || !subDictionary || db->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return keys;
    AcDbDictionary* sub = nullptr;
    Acad::ErrorStatus es = nod->getAt(subDictionary, sub, AcDb::kForRead);
    nod->close();
    if (es != Acad::eOk) return keys;
    // The keys are copied into strings while the dictionary is still open, so the result can be
    // used for removing entries without disturbing the walk.
    for (const auto& entry : sub->entries()) keys.push_back(entry.first);
    sub->close();
    return keys;
}

// ---- "DRAWING_PARAMETER" / "DP" ----

namespace {

using DP = DrawingParameters;
// The order here is the stored order: five reals, nine texts, then four line widths. Codes repeat,
// so an item is known by its place; moving or inserting one would make existing drawings load
// values into the wrong members.
const records::Item<DP> kParameters[] = {
    {40, &DP::TotalScale},          {40, &DP::LocalScale},           {40, &DP::DrawingUnitMm},
    {40, &DP::DimensionUnitMm},     {40, &DP::SymbolScale},          {1, &DP::SolidLinetype},
    {1, &DP::DashedLinetype},       {1, &DP::CenterLinetype},        {1, &DP::DimTextStyle},
    {1, &DP::FrameTextStyle},       {1, &DP::TitleTextStyle},        {1, &DP::NoteTextStyle},
    {1, &DP::TableTextStyle},       {1, &DP::RemarkTextStyle},       {40, &DP::ExtraThickLineWidth},
    {40, &DP::MediumThickLineWidth}, {40, &DP::ThickLineWidth},      {40, &DP::ThinLineWidth},
};

}  // namespace

int SaveDrawingParameterRecord(const DrawingParameters& dp) {
    return records::Write("DRAWING_PARAMETER", "DP", dp, kParameters) ? 1 : 0;
}
void WriteDrawingParameterRecord(const DrawingParameters& dp) { SaveDrawingParameterRecord(dp); }

int LoadDrawingParameterRecord(DrawingParameters* dp) {
    bool hasKind = false;
    // This first read only finds out whether the record exists, so the chain is released at once
    // and just its pointer is tested. The values come from the second read through the item table.
    // A drawing without the kind gets 0 with no message.
    resbuf* chain = ReadDictionaryXrecord("DRAWING_PARAMETER", "DP", &hasKind);
    acutRelRb(chain);
    if (!chain) {
        if (hasKind) AfxMessageBox("Current Database hasn't the Drawing Parameter Message!");
        return 0;
    }
    return ReadDrawingParameterRecord(dp);
}

int ReadDrawingParameterRecord(DrawingParameters* dp) {
    return records::Read("DRAWING_PARAMETER", "DP", dp, kParameters);
}

// ---- "TEXT_HEIGHT" / "TH" ----

namespace {

struct TextHeights {
    double h[7] = {};
    double widthFactor = 0;
};
// The array member stands for seven reals in a row, so the record holds eight reals: h[0] to h[6],
// then the width factor.
const records::Item<TextHeights> kTextHeights[] = {{40, &TextHeights::h}, {40, &TextHeights::widthFactor}};

}  // namespace

void SaveTextHeightRecord(double h0, double h1, double h2, double h3, double h4, double h5, double h6,
                          double widthFactor) {
    records::Write("TEXT_HEIGHT", "TH", TextHeights{{h0, h1, h2, h3, h4, h5, h6}, widthFactor}, kTextHeights);
}

int LoadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor) {
    TextHeights t;
    // Reading into a local first means the eight outputs change together or not at all. On success
    // each pointer is written without a null check, so callers must pass all eight.
    if (!records::Read("TEXT_HEIGHT", "TH", &t, kTextHeights)) return 0;
    double* out[7] = {h0, h1, h2, h3, h4, h5, h6};
    for (int i = 0; i < 7; ++i) *out[i] = t.h[i];
    *widthFactor = t.widthFactor;
    return 1;
}

int ReadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor) {
    return LoadTextHeightRecord(h0, h1, h2, h3, h4, h5, h6, widthFactor);
}

// ---- "SECS" and "GCS" ----

namespace {

using CS = DrawingCoordinateSystems;
// Both origin tables point into the same struct but name different members, so loading one origin
// leaves the other's members alone and the two can be loaded in either order.
const records::Item<CS> kElevationOrigin[] = {{40, &CS::SECSX}, {40, &CS::SECSY}};
const records::Item<CS> kPlanOrigin[] = {{40, &CS::GCSX}, {40, &CS::GCSY}, {40, &CS::GCSA}};

}  // namespace

void SaveElevationOrigin(const DrawingCoordinateSystems& cs) {
    records::Write("SECS", "SECS", cs, kElevationOrigin);
}

int LoadElevationOrigin(DrawingCoordinateSystems* cs) {
    return records::Read("SECS", "SECS", cs, kElevationOrigin);
}

bool ElevationOriginRecorded() {
    // The values read into the probe are thrown away; only the reader's answer counts.
    DrawingCoordinateSystems probe;
    return LoadElevationOrigin(&probe) == 1;
}

void SavePlanOrigin(const DrawingCoordinateSystems& cs) { records::Write("GCS", "GCS", cs, kPlanOrigin); }

int LoadPlanOrigin(DrawingCoordinateSystems* cs) { return records::Read("GCS", "GCS", cs, kPlanOrigin); }

// ---- "DRAWING_FRAME_MESSAGE" / "DFM" ----

namespace {

using TB = TitleBlock;
// The first eight items are required. From Real2 on a record may stop anywhere: one that ends
// after Real3 still succeeds, with Real2 and Real3 read and Int3 and TemplateFileName not.
const records::Item<TB> kTitleBlock[] = {
    {1, &TB::DeptName},   {1, &TB::ProjectName}, {1, &TB::BridgeName}, {1, &TB::DrawingName},
    {1, &TB::SheetSize},  {40, &TB::Real1},      {70, &TB::Int1},      {70, &TB::Int2},
    // Older drawings end here.
    {40, &TB::Real2, records::kOptionalFromHere}, {40, &TB::Real3}, {70, &TB::Int3}, {1, &TB::TemplateFileName},
};

}  // namespace

int ReadTitleBlockRecord(TitleBlock* tb) {
    return records::Read("DRAWING_FRAME_MESSAGE", "DFM", tb, kTitleBlock);
}

// ---- "STEEL_DRAW_ATTRIBUTE" / "SDA" ----

namespace {

using SDA = RebarDrawDefaults;
// The two colours are stored as 16-bit integers (70), the thickness and the line width as reals
// (40), and the text style by its name.
const records::Item<SDA> kRebarDefaults[] = {
    {40, &SDA::CoverThickness}, {70, &SDA::RebarColor}, {40, &SDA::RebarLineWidth},
    {70, &SDA::DetailTextColor}, {1, &SDA::DetailTextStyle},
};

}  // namespace

void WriteRebarDrawDefaults(const RebarDrawDefaults& d) {
    records::Write("STEEL_DRAW_ATTRIBUTE", "SDA", d, kRebarDefaults);
}

int ReadRebarDrawDefaults(RebarDrawDefaults* d) {
    return records::Read("STEEL_DRAW_ATTRIBUTE", "SDA", d, kRebarDefaults);
}

// ---- "STEEL_TABLE_COORDINATE" / "COORDINATE" ----

namespace {

// Carries the loose arguments to and from the item table. The writer fills it by position, so its
// members must stay in the order of that braced list.
struct TableCorner {
    AcGePoint3d first, opposite;
    int barCount = 0;
};
// Both corners have code 10, so only their order tells the first from the opposite one.
const records::Item<TableCorner> kTableCorner[] = {
    {10, &TableCorner::first}, {10, &TableCorner::opposite}, {70, &TableCorner::barCount}};

}  // namespace

void WriteRebarTableCorner(AcGePoint3d first, AcGePoint3d opposite, int barCount) {
    records::Write("STEEL_TABLE_COORDINATE", "COORDINATE", TableCorner{first, opposite, barCount}, kTableCorner);
}

int ReadRebarTableCorner(AcGePoint3d* first, AcGePoint3d* opposite, int* barCount) {
    TableCorner c;
    if (!records::Read("STEEL_TABLE_COORDINATE", "COORDINATE", &c, kTableCorner)) return 0;
    *first = c.first;
    *opposite = c.opposite;
    *barCount = c.barCount;
    return 1;
}

// ---- "XRECORD_INFO" / "RULER_INFO" ----

namespace {

// Four members in a row are doubles filled by position; swapping two of them would still compile
// and would store the values under each other's meaning.
struct Ruler {
    int style = 0;
    double value = 0, maxElevation = 0, minElevation = 0, step = 0;
};
const records::Item<Ruler> kRuler[] = {
    {70, &Ruler::style}, {40, &Ruler::value}, {40, &Ruler::maxElevation}, {40, &Ruler::minElevation}, {40, &Ruler::step}};

}  // namespace

void WriteRulerInfo(int style, double value, double maxElevation, double minElevation, double step) {
    records::Write(kInfo, "RULER_INFO", Ruler{style, value, maxElevation, minElevation, step}, kRuler);
}

int ReadRulerInfo(int* style, double* value, double* maxElevation, double* minElevation, double* step) {
    Ruler r;
    if (!records::Read(kInfo, "RULER_INFO", &r, kRuler)) return 0;
    *style = r.style;
    *value = r.value;
    *maxElevation = r.maxElevation;
    *minElevation = r.minElevation;
    *step = r.step;
    return 1;
}

// ---- table extents ----

namespace {

// Built by position in WriteTableExtent, like the ruler: corners, rows, columns, title.
struct TableExtent {
    AcGePoint3d first, second;
    int rows = 0, columns = 0;
    CString title;
};
// Rows come before columns under the same code 70, and the two corners share code 10, so here too
// the order is the only distinction.
const records::Item<TableExtent> kTableExtent[] = {{10, &TableExtent::first}, {10, &TableExtent::second},
                                                   {70, &TableExtent::rows},  {70, &TableExtent::columns},
                                                   {1, &TableExtent::title}};

}  // namespace

void WriteTableExtent(AcGePoint3d first, AcGePoint3d second, int rows, int columns, CString title, const char* name) {
    records::Write(kInfo, TableExtentKey(name), TableExtent{first, second, rows, columns, title}, kTableExtent);
}

int ReadTableExtent(const char* name, AcGePoint3d* first, AcGePoint3d* second, int* rows, int* columns,
                    CString* title) {
    TableExtent t;
    if (!records::Read(kInfo, TableExtentKey(name), &t, kTableExtent)) return 0;
    *first = t.first;
    *second = t.second;
    *rows = t.rows;
    *columns = t.columns;
    *title = t.title;
    return 1;
}

// ---- text lists ----

void WriteStringList(CString key, const CStringArray& texts) {
    TextList list;
    for (int i = 0; i < texts.GetSize(); ++i) list.texts.push_back(texts.GetAt(i));
    // The key lives beside RULER_INFO, DBNAME and the other fixed keys of this kind. A caller's
    // key equal to one of them would replace that record.
    records::Write(kInfo, static_cast<LPCTSTR>(key), list, kTextList);
}

// The texts are added behind what the array already holds: an array of 2 and a record of 3 give 5.
// Callers wanting only the record's texts must pass an empty array.
int ReadStringList(CString key, CStringArray* texts) {
    TextList list;
    if (!records::Read(kInfo, static_cast<LPCTSTR>(key), &list, kTextList)) return 0;
    for (const CString& t : list.texts) texts->Add(t);
    return 1;
}

void SaveProjectPaths(CString projectPath, CString otherHalfPath) {
    TextList list;
    if (!projectPath.IsEmpty()) list.texts.push_back(projectPath);
    if (!otherHalfPath.IsEmpty()) list.texts.push_back(otherHalfPath);
    records::Write(kInfo, "DBNAME", list, kTextList);
}

int LoadProjectPaths(CString* projectPath, CString* otherHalfPath) {
    TextList list;
    // The number of texts is not checked here, because SaveProjectPaths leaves out empty paths. A
    // single text becomes the project path with an empty other half, and an empty list clears both
    // outputs and still answers 1.
    if (!records::Read(kInfo, "DBNAME", &list, kTextList)) return 0;
    *projectPath = list.texts.size() > 0 ? list.texts[0] : CString();
    *otherHalfPath = list.texts.size() > 1 ? list.texts[1] : CString();
    return 1;
}

void SaveProjectIdentities(const ProjectIdentity& project, const ProjectIdentity& otherHalf) {
    // Empty texts are written too, so each of the four keeps its place and the reader can insist
    // on exactly four.
    records::Write(kInfo, "DBBRIDGE", TextList{{project.bridge, project.half, otherHalf.bridge, otherHalf.half}},
                   kTextList);
}

int LoadProjectIdentities(ProjectIdentity* project, ProjectIdentity* otherHalf) {
    TextList list;
    // The size is tested before any indexing, so a list of another length answers 0 with both
    // outputs unchanged.
    if (!records::Read(kInfo, "DBBRIDGE", &list, kTextList) || list.texts.size() != 4) return 0;
    *project = {list.texts[0], list.texts[1]};
    *otherHalf = {list.texts[2], list.texts[3]};
    return 1;
}

void SaveDrawingIdentity(const DrawingIdentity& drawing) {
    records::Write(kInfo, "DRAWINGNAME", TextList{{drawing.name, drawing.type, drawing.half}}, kTextList);
}

int LoadDrawingIdentity(DrawingIdentity* drawing) {
    TextList list;
    // An identity with an empty name counts as none, even when type and half are given. The size
    // test stands before it because texts[0] needs a list that is not empty.
    if (!records::Read(kInfo, "DRAWINGNAME", &list, kTextList) || list.texts.size() != 3 || list.texts[0].IsEmpty())
        return 0;
    *drawing = {list.texts[0], list.texts[1], list.texts[2]};
    return 1;
}

void SaveProjectFiles(const CString& project, const CString& otherHalf) {
    // Both texts are written even when one is not known, unlike in SaveProjectPaths, so the second
    // always means the other half bridge.
    records::Write(kInfo, "DBFILE", TextList{{project, otherHalf}}, kTextList);
}

int LoadProjectFiles(CString* project, CString* otherHalf) {
    TextList list;
    if (!records::Read(kInfo, "DBFILE", &list, kTextList) || list.texts.size() != 2) return 0;
    *project = list.texts[0];
    *otherHalf = list.texts[1];
    return 1;
}
