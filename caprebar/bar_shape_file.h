// The bar-shape scratch file of the cap-beam rebar drawings. The views find each bar's shape while
// they draw, the details and the schedule come after the last view: the shapes wait in between, one
// record a shape in writing order, numbered 1, 2, ... as they are written, then are read back from
// the start of a text file, each record becoming one detail and one schedule row. A bar written again
// (one diameter, grade and hooks, the same shape, or its mirror image, from either end: SameBar) is
// the bar before: its count grows and it keeps its number, so the schedule lists each bar once.
//
// A record is one line "%d %d %lf %lf %lf %lf %d %d\n" (number, grade code, diameter in mm, cut
// length in cm, start and end hook in degrees, count, vertex count), then one line "%lf %lf\n" a
// vertex (drawing units, in the frame of the view that drew the bar). Numbers are always written and
// read in the "C" form, whatever the locale. The file sits in the settings home, never in the
// current folder, where its fixed name would overwrite a user's file of that name.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/ge/point.h"

struct BarShapeRecord {
    int number = 0;
    int grade = 2;           // 1 plain ("^"), 2 ribbed ("&"); the single-column drawing writes its kind
    double diameter = 0;     // mm
    double cutLength = 0;    // cm
    double startHook = 0;    // degrees: 0 none, 180 a U-hook
    double endHook = 0;
    int count = 0;           // bars of this shape in one cap beam
    std::vector<AcGePoint3d> vertices;
};

// The scratch files' names.
inline constexpr const char* kCapBeamScratchFile = "CapBeam.log";
inline constexpr const char* kSingleColumnScratchFile = "SteelPillarCapBeam.log";

// The scratch file's place: the file of that name in the settings home (UTF-8).
std::string ScratchFilePath(const char* name);

// One run's scratch file, open from Create to Close (or the end of the object, whichever comes first:
// every way out of a command closes it).
class BarShapeFile {
public:
    BarShapeFile() = default;
    BarShapeFile(const BarShapeFile&) = delete;
    BarShapeFile& operator=(const BarShapeFile&) = delete;
    ~BarShapeFile() { Close(); }

    // Creates or truncates the file for writing and reading back; numbering starts again at 1. False
    // when it cannot be made (the settings home cannot be made, or refuses the file).
    bool Create(const std::string& utf8Path);
    bool IsOpen() const { return file_ != nullptr; }
    // The number the next record gets.
    int NextNumber() const { return next_; }
    // Keeps the record under the next number (returned; the record's own number is not read) and
    // moves the number on; a bar kept before takes its count and keeps its number (returned).
    int Append(const BarShapeRecord& record);
    // Whether every write so far reached the file.
    bool Failed() const { return failed_; }

    // Writes the records kept to the file and reads them back in order, handing each to `each` until
    // it returns false. A header that ends early ends the reading; an end inside a vertex list hands
    // the record on with the vertices read. False when the file could not be written and rewound (or
    // was never open); a write the file refuses marks it failed.
    bool ReadBack(const std::function<bool(const BarShapeRecord&)>& each);
    void Close();

private:
    std::FILE* file_ = nullptr;
    int next_ = 1;
    bool failed_ = false;
    std::vector<BarShapeRecord> records_;
};

// Whether two records are one bar: one grade and diameter, cut lengths and segments less than a
// millimetre apart, bends alike forward or backward, mirrored or not (a bent bar turned over), with
// the hooks at those ends.
bool SameBar(const BarShapeRecord& a, const BarShapeRecord& b);

// Writes a bar shape under the file's next number; its number.
int AppendBarShape(BarShapeFile& file, int grade, double diameter, double cutLength, int count,
                   const std::vector<AcGePoint3d>& points, double startHook = 0, double endHook = 0);

// The header and vertex lines of one record, as the file holds them.
std::string FormatBarShapeRecord(const BarShapeRecord& record);
// Reads records from where the file stands, as ReadBack does.
void ReadBarShapeRecords(std::FILE* file, const std::function<bool(const BarShapeRecord&)>& each);
