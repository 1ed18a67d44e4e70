// The drawing-level records: the settings a drawing carries so that reopening it restores its
// scales, text heights, coordinate origins, rebar defaults, tables and project paths. Each kind is a
// sub-dictionary of the named-object dictionary (made on the first write) holding xrecords under
// keys; a write always puts a new xrecord under its key, replacing the one that was there.
//
// Readers answer 1 when the record was read and 0 when the kind, the key or an item of the record's
// layout is missing; their outputs are then left as they were. Texts come back as new copies.
#pragma once
#include <string>
#include <vector>
#include "project/drawing_parameters.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "project/drawing_coordinate_systems.h"

// Puts a new xrecord with the chain (which the caller keeps and releases) under the key of the
// sub-dictionary, creating the sub-dictionary. False when the named-object dictionary cannot be opened.
bool WriteDictionaryXrecord(const resbuf* chain, const char* key, const char* subDictionary);
// Makes the sub-dictionary when it is missing; false when it cannot be had.
bool EnsureSubDictionary(const char* subDictionary);
// Removes the key from the sub-dictionary (and erases its record); nothing when either is missing.
void RemoveDictionaryEntry(const char* subDictionary, const char* key);
// A copy of the chain under the key (the caller releases it with acutRelRb), or null. hasKind tells
// whether the sub-dictionary exists.
resbuf* ReadDictionaryXrecord(const char* subDictionary, const char* key, bool* hasKind = nullptr);
// The number of entries of the sub-dictionary (0 when it is missing).
int CountDictionaryEntries(const char* subDictionary);
// The keys of the sub-dictionary in its order (none when it is missing).
std::vector<std::string> DictionaryKeys(const char* subDictionary);

// "DRAWING_PARAMETER" / "DP": the first 18 fields of DrawingParameters.
int SaveDrawingParameterRecord(const DrawingParameters& dp);
void WriteDrawingParameterRecord(const DrawingParameters& dp);
// Shows a message when the kind exists without "DP".
int LoadDrawingParameterRecord(DrawingParameters* dp);
int ReadDrawingParameterRecord(DrawingParameters* dp);

// "TEXT_HEIGHT" / "TH": the heights of the sizes 0 to 6, then the width factor.
void SaveTextHeightRecord(double h0, double h1, double h2, double h3, double h4, double h5, double h6,
                          double widthFactor);
int LoadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor);
int ReadTextHeightRecord(double* h0, double* h1, double* h2, double* h3, double* h4, double* h5, double* h6,
                         double* widthFactor);

// "SECS" / "SECS": the elevation origin; "GCS" / "GCS": the plan origin and rotation.
void SaveElevationOrigin(const DrawingCoordinateSystems& cs);
int LoadElevationOrigin(DrawingCoordinateSystems* cs);
// Whether the drawing keeps an elevation origin: "not set" is the record's absence, never a value,
// so an origin of exactly (0, 0) is as good as any other.
bool ElevationOriginRecorded();
void SavePlanOrigin(const DrawingCoordinateSystems& cs);
int LoadPlanOrigin(DrawingCoordinateSystems* cs);

// "DRAWING_FRAME_MESSAGE" / "DFM": read only. The optional items after the first eight are read
// one after the other up to the first that is absent.
int ReadTitleBlockRecord(TitleBlock* tb);

// "STEEL_DRAW_ATTRIBUTE" / "SDA".
void WriteRebarDrawDefaults(const RebarDrawDefaults& d);
int ReadRebarDrawDefaults(RebarDrawDefaults* d);

// "STEEL_TABLE_COORDINATE" / "COORDINATE": the rebar schedule's corners and bar count.
void WriteRebarTableCorner(AcGePoint3d first, AcGePoint3d opposite, int barCount);
int ReadRebarTableCorner(AcGePoint3d* first, AcGePoint3d* opposite, int* barCount);

// "XRECORD_INFO" / "RULER_INFO": the elevation ruler of the layout drawing.
void WriteRulerInfo(int style, double value, double maxElevation, double minElevation, double step);
int ReadRulerInfo(int* style, double* value, double* maxElevation, double* minElevation, double* step);

// "XRECORD_INFO" / name + "_Ext": a drawn table's corners, rows, columns and title.
void WriteTableExtent(AcGePoint3d first, AcGePoint3d second, int rows, int columns, CString title, const char* name);
int ReadTableExtent(const char* name, AcGePoint3d* first, AcGePoint3d* second, int* rows, int* columns,
                    CString* title);

// "XRECORD_INFO" / key: a list of texts (count, then the texts); the reader appends them. A list
// longer than its 16-bit count can hold is not written.
void WriteStringList(CString key, const CStringArray& texts);
int ReadStringList(CString key, CStringArray* texts);

// "XRECORD_INFO" / "DBNAME": the non-empty paths, the project's first, then the other half bridge's.
void SaveProjectPaths(CString projectPath, CString otherHalfPath);
int LoadProjectPaths(CString* projectPath, CString* otherHalfPath);

// What a project of the drawing was when the drawing recorded it: its bridge's name and the half it
// holds ([一般信息表] BridgeName and LeftOrRight); both empty for no project.
struct ProjectIdentity {
    CString bridge, half;
    bool operator==(const ProjectIdentity&) const = default;
};
// "XRECORD_INFO" / "DBBRIDGE", beside "DBNAME": the identities of the project and of the other half
// bridge's project, four texts (bridge, half, bridge, half). The reader answers 0 (outputs as they
// were) for a drawing that has no such record.
void SaveProjectIdentities(const ProjectIdentity& project, const ProjectIdentity& otherHalf);
int LoadProjectIdentities(ProjectIdentity* project, ProjectIdentity* otherHalf);

// Which drawing of the project the drawing is: its DrawingName in [图形布置信息表], its drawing type
// and the half of the bridge it draws, as Init set it up.
struct DrawingIdentity {
    CString name, type, half;
    bool operator==(const DrawingIdentity&) const = default;
};
// "XRECORD_INFO" / "DRAWINGNAME", beside "DBNAME": the identity as three texts (name, type, half).
// The reader answers 0 (output as it was) for a drawing that has no such record, as drawings set up
// before it was kept have none.
void SaveDrawingIdentity(const DrawingIdentity& drawing);
int LoadDrawingIdentity(DrawingIdentity* drawing);

// "XRECORD_INFO" / "DBFILE", beside "DBNAME": which file each project was (win::fileIdentity; "" when
// not known), the project's and the other half bridge's, two texts. A project whose bridge was
// renamed in its own file is told from another bridge's file put in its place by it. The reader
// answers 0 (outputs as they were) for a drawing that has no such record.
void SaveProjectFiles(const CString& project, const CString& otherHalf);
int LoadProjectFiles(CString* project, CString* otherHalf);
