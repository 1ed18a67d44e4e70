// The bar-shape scratch file of the cap-beam rebar drawings: the storage a sheet's bars (CapBars) pass
// through between the last view and the details. The views add the bars; once they are drawn the bars
// are written to the file in their order and read back from its start, and the details, the schedule
// and the material table take the bars as read back (lengths and points to the six decimals the file
// holds).
//
// A record is one line "%d %d %lf %lf %lf %lf %d %d\n" (number, grade field, diameter in mm, cut
// length in cm, start and end hook in degrees, count, vertex count), then one line "%lf %lf\n" a
// vertex (drawing units, in the frame of the view that drew the bar). The grade field holds the steel
// grade (1 plain, 2 ribbed) in the cap beams' file and the bar kind (0 plain, 1 ribbed) in the
// single-column cap beam's. Numbers are always written and read in the "C" form, whatever the locale.
//
// Each run's file is its own: it sits in the settings home (never in the current folder, where a
// fixed name would overwrite a user's file of that name) under a name no other file there holds when
// it is made ("CapBeam.log", else "CapBeam.2.log", ...), so that two runs sharing one home never
// write into each other's file, and it is removed when the sheet is done with it.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "rebar/bar.h"

// What a record's grade field holds.
enum class GradeField {
    Grade,  // the steel grade: 1 plain, 2 ribbed
    Kind,   // the bar kind: 0 plain, 1 ribbed
};

// A scratch file's name in the settings home and what its grade field holds.
struct ScratchFileKind {
    const char* name;
    GradeField field;
};
inline constexpr ScratchFileKind kCapBeamScratchFile{"CapBeam.log", GradeField::Grade};
inline constexpr ScratchFileKind kSingleColumnScratchFile{"SteelPillarCapBeam.log", GradeField::Kind};

// The header and vertex lines of one bar (its number, grade or kind, diameter, lengths[0], hook
// angles, count and points), as the file holds them.
std::string FormatBarShape(const RebarBar& bar, GradeField field);
// Reads bars from where the file stands, handing each to `each` until it returns false: a graded bar
// (GradedBar) with its hook angles and points. A header that ends early ends the reading; an end
// inside a vertex list hands the bar on with the vertices read.
void ReadBarShapes(std::FILE* file, GradeField field, const std::function<bool(const RebarBar&)>& each);

// One run's scratch file, made by Create and removed by Close (or at the end of the object, whichever
// comes first: every way out of a command removes it).
class BarShapeFile {
public:
    explicit BarShapeFile(const ScratchFileKind& kind) : kind_(kind) {}
    BarShapeFile(const BarShapeFile&) = delete;
    BarShapeFile& operator=(const BarShapeFile&) = delete;
    ~BarShapeFile() { Close(); }

    // Makes the run's own file in the folder (UTF-8; made with its parents when missing) under the
    // first of the kind's name, then "<stem>.2<ext>", "<stem>.3<ext>", ... that no file holds yet.
    // False when it cannot be made (the folder cannot be made, or refuses the file).
    bool Create(const std::string& folder);
    // The file's path (UTF-8); the path it was first tried under when it could not be made.
    const std::string& Path() const { return path_; }

    // Writes the bars to the file in their order and reads them back from its start, each with the
    // longest and shortest length and the length labels of the bar it was written from (the file
    // does not hold them). False when the file refused a write or could not be rewound (or was never
    // made): nothing read.
    bool PassThrough(const std::vector<RebarBar>& bars, std::vector<RebarBar>& read);
    // Closes and removes the file.
    void Close();

private:
    ScratchFileKind kind_;
    std::string path_;
    std::FILE* file_ = nullptr;
};
