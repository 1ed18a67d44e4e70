// The rebar store: the bars of the interactive rebar tools and rebar drawings, kept in the drawing.
// One basis record per bar number, the bar's detail shape (or the entities it was traced from), the
// points of its detail label, the records of each bar arrangement, and on every placed rebar
// polyline the placement setting from which its covers can be edited later. Stored as the
// drawing-level records are (sub-dictionaries of the named-object dictionary, a new xrecord per write).
//
// Bar-number keys: the last character of a number, when an apostrophe, becomes Z, and so does an
// apostrophe just before the last character of a number of more than two characters (N1' -> N1Z,
// N1'' -> N1ZZ). A number whose key is empty is ignored by the keyed writers, readers and removers.
// Texts handed out are new copies freed with free().
#pragma once
#include <string>
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

class AcDbObject;
class AcDbXrecord;

struct RebarBasisRecord {
    char* number = nullptr;
    int diameter = 0;  // mm
    int kind = 0;      // 0 plain, 1 ribbed
    int grade = 0;     // 1 to 5
    int detailStyle = 0;
    double length1 = 0, length2 = 0, length3 = 0;  // cm
    long count = 0;
    int startHook = 0;
    int endHook = 0;
    int lengthReduction = 0;
};

// Equal-length parallel arrangement; the items the arranging command hands over are kept as they are.
struct LinearRangeRecord {
    int value = 0;
    int rangeNumber = 0;  // the key
    char* referenceHandle = nullptr;
    double angleDegrees = 0;
    double spacing = 0;  // cm
    int count = 0;
    int option1 = 0, option2 = 0, option3 = 0;
};

// Unequal-length parallel arrangement.
struct UnequalRangeRecord {
    int value = 0;
    int rangeNumber = 0;  // the key
    double real1 = 0, real2 = 0;
    int int1 = 0;
    double reals[12] = {};
    int options[4] = {};
};

// Point rebar along a line or circle.
struct DotRangeRecord {
    int barNumber = 0;
    int rangeNumber = 0;  // the key
    double angleDegrees = 0;
    double real2 = 0;
    int int1 = 0, int2 = 0, int3 = 0;
};

// The dictionary key of a bar number.
std::string RebarNumberKey(const char* number);

// The row of the bar data table with this diameter and grade (0 plain, 1 ribbed);
// 0 when none matches, the same as the first row.
int LookupRebarSpecIndex(int diameter, int grade);

// "STEEL_BASIS_MESSAGE". A number whose key already holds the record of another number is refused
// with a message (the one record would overwrite the other).
void WriteRebarBasisRecord(int ordinal, const char* key, RebarBasisRecord record);
int ReadRebarBasisRecord(const char* number, int* ordinal, RebarBasisRecord* record);
// Returns the ordinal; fills the record; closes the xrecord.
int ParseRebarBasisXrecord(AcDbXrecord* xrecord, RebarBasisRecord* record);
int CountRebarBasisRecords(int* count);
// Fills the array (sized by the count) with every basis record in key order; 0 without the kind.
int ReadAllRebarBasisRecords(RebarBasisRecord* records);
void RemoveRebarBasisRecord(const char* number);

// "STEEL_STYLE_DATA": the detail shape (under a document lock) or the traced entities' handles.
void WriteRebarDetailShape(const char* number, int count, const AcGePoint3d* points);
int ReadRebarDetailShapeCount(const char* number, int* count);
// The first `count` points; 0 (points untouched) when the record holds fewer.
int ReadRebarDetailShapePoints(const char* number, int count, AcGePoint3d* points);
void WriteRebarDetailReference(const char* number, const char* handleA, const char* handleB, const char* handleC);
int ReadRebarDetailReference(const char* number, char** handleA, char** handleB, char** handleC);
void RemoveRebarDetailRecord(const char* number);

// "STEELSTYLETEXT_POSITION": the three placement points of the bar's detail label.
void WriteDetailTextPosition(const char* number, AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);
int ReadDetailTextPosition(const char* number, AcGePoint3d* p1, AcGePoint3d* p2, AcGePoint3d* p3);

// Arrangement records, under "%d" of their range number.
void WriteLinearRangeCounter(long value);
// The last serial written by WriteLinearRangeCounter; 0 when there is none.
int ReadLinearRangeCounter(long* value);
void WriteLinearRangeRecord(LinearRangeRecord record, AcGePoint3d first, AcGePoint3d second);
int ReadLinearRangeRecord(int rangeNumber, LinearRangeRecord* record, AcGePoint3d* first, AcGePoint3d* second);
void WriteUnequalRangeRecord(UnequalRangeRecord record);
int ReadUnequalRangeRecord(int rangeNumber, UnequalRangeRecord* record);
void WriteDotRangeRecord(DotRangeRecord record, AcGePoint3d start);
int CountDotRangeRecords(int* count);
int ReadDotRangeRecord(int rangeNumber, DotRangeRecord* record, AcGePoint3d* start);

// Under a document lock: a new xrecord with the chain under the key of the entity's extension
// dictionary (made when missing). The entity is open for write by the caller.
void WriteEntityXrecord(AcDbObject* entity, const char* key, const resbuf* chain);
// A copy of the chain (released by the caller), or null (with a message when the record is missing).
resbuf* ReadEntityXrecord(AcDbObject* entity, const char* key);

// The placement setting "STEEL_STYLE_STETTING" of a placed bar of n vertices: refA and refB two
// points each, covers n - 1 values, P and Q n points (the z of Q is not kept).
void WriteRebarPlacementSetting(AcDbObject* rebar, const char* number, int n, int flag, const AcGePoint3d* refA,
                                const AcGePoint3d* refB, double startDistance, double endDistance,
                                const double* covers, const AcGePoint3d* P, const AcGePoint3d* Q);
int ReadRebarPlacementCount(AcDbObject* rebar, const char* number, int* n);
int ReadRebarPlacementSetting(AcDbObject* rebar, const char* number, int n, int* flag, AcGePoint3d* refA,
                              AcGePoint3d* refB, double* startDistance, double* endDistance, double* covers,
                              AcGePoint3d* P, AcGePoint3d* Q);
