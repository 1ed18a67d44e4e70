// The texts that describe the bars of a welded cage type, one parser for every cap-beam drawing.
//
// Bent bars, one line a bar ("\r\n" between lines; an empty line is skipped):
//   d@x1,x2,...,x2n/kT,kB
// d the diameter (mm); x(2i+1), x(2i+2) the left and right top bends over column i, measured from its
// axis (cm, negative to the left; exactly 0: no bend on that side); kT the layer of the top run
// counted from the cage's top (1 is the top main bar's), kB that of the bottom runs from the bottom.
// Short diagonal bars, one line a column (an empty line: none there), items apart by "|":
//   d@x/kT,kB
// x the top bend from the column's axis (negative left, 0 a peak over the axis).
#pragma once
#include <string>
#include <vector>

#include "platform/mfc/cstring.h"

struct BentBarLine {
    double d = 0;                  // mm
    std::vector<double> offsets;   // 2n, cm
    int kT = 0, kB = 0;
};

struct ShortBarItem {
    double d = 0;  // mm
    double x = 0;  // cm
    int kT = 0, kB = 0;
};

// No cage bar is thicker, and none runs further than this many layers from its face; no cage holds
// more bent bars, nor more short bars at one column (a text of thousands is a paste gone wrong, not a
// cage to draw bar by bar).
inline constexpr double kThickestCageBar = 100;  // mm
inline constexpr int kMostCageLayers = 100;
inline constexpr std::size_t kMostCageBars = 100;

// The bent bars of the text over `columns` columns; false (out unchanged) when a line lacks its "@",
// "/" or ",", holds another count of offsets than two a column, a part that is not a number, a
// diameter above kThickestCageBar or of no ribbed bar of the bar table, a layer below 1 or above
// kMostCageLayers, or no bend at all, and
// for more than kMostCageBars bars. A null field (VariantToText's "NULL") is an empty text.
bool ParseBentBarText(const CString& text, int columns, std::vector<BentBarLine>* out);
// The short bars, one list a column (columns lists); false on a malformed item, a non-empty line
// beyond the last column, or more than kMostCageBars items at a column.
bool ParseShortBarText(const CString& text, int columns, std::vector<std::vector<ShortBarItem>>* out);

// Where a text is written for another number of columns than the beam has: the first bent-bar line,
// well formed up to it, whose offsets are not two a column (the line, trimmed, and how many offsets it
// gives); the short bars' lines up to the last that is not empty, where they are more than the
// columns. False where the text is not written for another number of columns.
bool BentBarLineForOtherColumns(const CString& text, int columns, std::string* line, int* offsets);
bool ShortBarLinesForOtherColumns(const CString& text, int columns, int* lines);

// Whether every bend lies on the beam: a bend x (not 0) from column i's axis at axes[i] + x, from
// the beam's left end, within [0, length]. A bend off the beam is a typing error, and one far off
// gives bars no drawing can hold.
bool BendsOnBeam(const std::vector<BentBarLine>& bent, const std::vector<double>& axes, double length);
bool BendsOnBeam(const std::vector<std::vector<ShortBarItem>>& shortBars, const std::vector<double>& axes,
                 double length);

// The lines of a text: apart at "\n", a "\r" before it dropped.
std::vector<std::string> CageTextLines(const CString& text);
