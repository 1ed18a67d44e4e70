// The tendons of a prestressed cap beam as its row gives them: a few tendon types, each a broken line
// of control points (X, Y and the fillet radius R at the point, cm) in the beam's elevation plane,
// and per cross-section how many tendons of each type lie there, their strands and their lateral
// offsets from the section's centre line.
//
// The elevation text holds one line per type, lines separated by CR LF; a line lists the points
// along X, "/" between them, each "X,Y,R". A section text holds one line per type in the same order:
// "n*m@x1,x2,...,xn" (count, strands, offsets) for the double-column beams, "n,m@a" (count, strands,
// spacing: the offsets a·k − a·(n − 1)/2) for the single-column beam; an empty line puts no tendon
// of that type in that section.
//
// A number is the longest leading decimal number of its piece (blanks before it skipped, anything
// after it ignored); a piece without one reads 0. Types are numbered by their line (1, 2, ...), so a
// section's line j belongs to type j whatever lines are skipped.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "draw/refusal.h"
#include "platform/mfc/cstring.h"
#include "tendons/tendon_detail.h"

// The tendons of one type in one section: count, strands per tendon, one lateral offset per tendon.
// A line of the spacing format keeps its spacing, which places them all.
struct TendonSectionPlacement {
    int count = 0;
    int strands = 0;
    std::vector<double> offsets;
    std::optional<double> spacing;
};

// The placement's spacing set to `a` and its offsets laid by it (a·k − a·(n − 1)/2).
void SetTendonSpacing(TendonSectionPlacement& placement, double a);

struct CapBeamTendonType {
    int number = 0;                 // its line in the elevation text, from 1
    std::vector<double> X, Y, R;    // control points as read, X increasing
    // One entry per section of the drawing (none: no tendon of the type there).
    std::vector<std::optional<TendonSectionPlacement>> sections;
    double detailLength = 0;        // Ld, cm, as the detail measures it
    // Every station's height of a detail that could not write them all, for the coordinate table.
    std::vector<TendonHeightRow> heights;
    int tendons = 0, strands = 0;   // 束数 and 每束股数 for the tables
    int Points() const { return static_cast<int>(X.size()); }
};

// What parsing leaves out, each with the line that says so.
struct ParsedTendonTypes {
    int lines = 0;  // lines of the text, skipped ones included: the section texts follow them
    std::vector<CapBeamTendonType> types;
    std::vector<std::string> refused;  // the command-line texts, "\n..." each
};

// The leading decimal number of a piece, 0 when it has none; nothing when the number is no measure
// (1e999 and the like).
std::optional<double> LeadingTendonNumber(std::string_view piece);

// The lines of a text split at CR LF, the last running to the end (a text without CR LF is one line).
std::vector<std::string_view> TendonTextLines(std::string_view text);

// The types of the elevation text. An empty line (a trailing CR LF) or one holding a number no
// drawing can hold is left out with a line naming its type; whether a type's points and radii make a
// tendon is CapTendonBendRefusal's.
ParsedTendonTypes ParseTendonElevationText(std::string_view text);

enum class TendonSectionFormat { List, Spacing };

// The placement of each of the `types` lines of a section text (none for an empty line or one
// missing at the end). A count or strands that is no number (text in the field read as no tendons
// left a section's ducts out unsaid), below 0 or above 100, or an offset no drawing can hold, leaves
// the line out with a text naming the type in `refused`.
std::vector<std::optional<TendonSectionPlacement>> ParseTendonSectionText(std::string_view text,
                                                                          TendonSectionFormat format, int types,
                                                                          std::vector<std::string>* refused);

// Where a section cuts the beam, for the ordinate of a type there.
enum class TendonSectionKind { BeamEnd, Support, MidSpan, ColumnAxis };

// The type's Y at the section: the first point's Y at the beam end, else the filleted profile's at
// X = a (support), a + s/2 (mid-span) or 0 (the single column's axis); none when the section misses
// the type (X outside it, a single point) or its fillets leave no ordinate there.
std::optional<double> TendonOrdinateAtSection(const CapBeamTendonType& type, TendonSectionKind section, double a,
                                              double s);
// The filleted profile's Y at X, on the line the elevation draws (its legs and their circular fillets,
// tendons/tendon_detail.h); none outside its X or where its fillets leave no ordinate.
std::optional<double> TendonOrdinateAt(const CapBeamTendonType& type, double X);

// Whether the type's points and radii make the tendon the elevation draws: x rising, its circular
// fillets on their legs (tendons/tendon_bends.h, laid by their tangents).
bool CapTendonBendsFit(const CapBeamTendonType& type);
// The refusal of the first type whose points and radii make no tendon (tendons/tendon_bends.h: a
// single point, X not rising, a radius below 0, fillets that do not fit between their points), in
// the one form naming the row, the elevation text's type and point ("钢束立面中N1第3点的R"), its
// value and the values that mend it; none where every type makes one.
std::optional<Refusal> CapTendonBendRefusal(const CString& member, const char* table, const CString& elevationField,
                                            const std::vector<CapBeamTendonType>& types);
