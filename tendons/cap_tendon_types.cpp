/*
 * Turns the elevation and section texts of a cap beam into tendon types and duct placements, then
 * answers geometry questions about those types. Both parsers cut a text at CR LF and work line by
 * line, so a bad line costs only its own tendon and leaves a message. The line number ties the
 * texts together: a type keeps it, and placements are indexed by it, so a dropped elevation line
 * shifts nothing. The ordinate and bend functions rebuild the control points from X, Y and R,
 * which must stay equally long, and hand them to the shared fillet and bend-table code.
 */
#include "tendons/cap_tendon_types.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "draw/number_text.h"
#include "project/refusals.h"
#include "tendons/duct_room.h"
#include "tendons/tendon_bends.h"
#include "tendons/tendon_detail.h"
#include "platform/ge/measure.h"

namespace {

constexpr int kMostTendons = 100;  // tendons of one type in one section, strands of one tendon

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool Blank(std::string_view text) {
    for (char c : text)
        if (!IsBlank(c)) return false;
    return true;
}

// The cast is needed because isdigit is undefined for negative values, which a plain char takes
// for the bytes of Chinese text where char is signed.
std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// The leading integer of a piece as a count (0 without one); outside [0, kMostTendons] it is
// returned as -1.
int LeadingCount(std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && IsBlank(piece[i])) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    long long value = 0;
    for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])); ++i) {
        value = value * 10 + (piece[i] - '0');
        // Tested at each digit, not after the loop: value is at most 100 before a digit is added,
        // so it peaks at 1009 and a long run of digits cannot overflow.
        if (value > kMostTendons) return -1;
    }
    // "-0" passes as 0, while "-3" is out of range.
    if (negative && value != 0) return -1;
    return static_cast<int>(value);
}

// The text before the first `separator` and the text after it (empty when there is none).
std::pair<std::string_view, std::string_view> SplitAt(std::string_view s, char separator) {
    const std::size_t at = s.find(separator);
    if (at == std::string_view::npos) return {s, {}};
    return {s.substr(0, at), s.substr(at + 1)};
}

// `format` must hold exactly one %d and no other conversion; text past 159 bytes is cut off.
std::string TypeLine(const char* format, int number) {
    char text[160];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// One control point "X,Y,R"; false when a number is no measure.
bool ReadPoint(std::string_view piece, CapBeamTendonType& type) {
    const auto [x, afterX] = SplitAt(piece, ',');
    // Everything after the second comma goes to r, so "1,2,3,4" reads R as 3. A missing part reads
    // 0: "120,35" is a point with radius 0.
    const auto [y, r] = SplitAt(afterX, ',');
    const std::optional<double> X = LeadingTendonNumber(x), Y = LeadingTendonNumber(y), R = LeadingTendonNumber(r);
    // All three numbers are checked before the first push, which keeps X, Y and R the same length
    // even when a point is turned down.
    if (!X || !Y || !R) return false;
    type.X.push_back(*X);
    type.Y.push_back(*Y);
    type.R.push_back(*R);
    return true;
}

// Whether a piece starts with a number (blanks before it skipped): a count or strands that do not
// are no placement, not none.
bool StartsWithNumber(std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && IsBlank(piece[i])) ++i;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) ++i;
    // A digit must come straight after the sign, so ".5" is no count here although
    // LeadingTendonNumber reads it as 0.5.
    return i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]));
}

std::optional<TendonSectionPlacement> ListPlacement(std::string_view line) {
    const auto [n, afterCount] = SplitAt(line, '*');
    const auto [m, offsets] = SplitAt(afterCount, '@');
    if (!StartsWithNumber(n) || !StartsWithNumber(m)) return std::nullopt;
    // The spacing stays empty for a list line; only SetTendonSpacing fills it.
    TendonSectionPlacement p{LeadingCount(n), LeadingCount(m), {}, {}};
    if (p.count < 0 || p.strands < 0) return std::nullopt;
    // With count 3, "-30,0,30" gives just those offsets, while "10,20" gives 10, 20, 20 because
    // the last piece is read again. Offsets beyond the count are ignored, and with no "@" each
    // offset is 0.
    std::string_view rest = offsets;
    for (int k = 0; k < p.count; ++k) {
        std::string_view piece = rest;
        // The last offset runs to the end of the line; once the commas run out every further offset
        // reads what is left again.
        if (const std::size_t comma = rest.find(','); k + 1 < p.count && comma != std::string_view::npos) {
            piece = rest.substr(0, comma);
            rest = rest.substr(comma + 1);
        }
        const std::optional<double> x = LeadingTendonNumber(piece);
        if (!x) return std::nullopt;
        p.offsets.push_back(*x);
    }
    return p;
}

std::optional<TendonSectionPlacement> SpacingPlacement(std::string_view line) {
    const auto [n, afterCount] = SplitAt(line, ',');
    const auto [m, spacing] = SplitAt(afterCount, '@');
    if (!StartsWithNumber(n) || !StartsWithNumber(m)) return std::nullopt;
    TendonSectionPlacement p{LeadingCount(n), LeadingCount(m), {}, {}};
    // A line without a spacing reads 0 here, which puts all its tendons on the centre line.
    const std::optional<double> a = LeadingTendonNumber(spacing);
    if (p.count < 0 || p.strands < 0 || !a) return std::nullopt;
    SetTendonSpacing(p, *a);
    return p;
}

}  // namespace

void SetTendonSpacing(TendonSectionPlacement& placement, double a) {
    placement.spacing = a;
    placement.offsets.clear();
    // Centres the row on 0: four tendons at 20 lie at -30, -10, 10 and 30, three at -20, 0 and 20,
    // and a single one at 0. The old offsets are cleared first, so the spacing can be set again on
    // a filled placement.
    for (int k = 0; k < placement.count; ++k) placement.offsets.push_back(a * k - a * (placement.count - 1) / 2);
}

// Finds the end of the number by hand and gives strtod only that stretch, since strtod alone would
// also take "inf", "nan" and hexadecimal; "0x10" reads 0 here.
std::optional<double> LeadingTendonNumber(std::string_view piece) {
    std::size_t i = 0;
    while (i < piece.size() && IsBlank(piece[i])) ++i;
    const std::size_t start = i;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) ++i;
    const std::size_t intEnd = SkipDigits(piece, i);
    std::size_t end = intEnd;
    // Digits on either side of the point are enough: "5." and ".5" are numbers, while "." or a
    // lone sign reads 0.
    bool digits = intEnd > i;
    if (end < piece.size() && piece[end] == '.') {
        const std::size_t fracEnd = SkipDigits(piece, end + 1);
        digits = digits || fracEnd > end + 1;
        end = fracEnd;
    }
    if (!digits) return 0.0;
    if (end < piece.size() && (piece[end] == 'e' || piece[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < piece.size() && (piece[e] == '+' || piece[e] == '-')) ++e;
        const std::size_t expEnd = SkipDigits(piece, e);
        // The exponent counts only when digits follow it, so "12e" and "12e+" both read 12.
        if (expEnd > e) end = expEnd;
    }
    // Copied because strtod needs a terminating null, which a string_view does not promise.
    const std::string number(piece.substr(start, end - start));
    const double value = std::strtod(number.c_str(), nullptr);
    if (!IsMeasure(value)) return std::nullopt;
    return value;
}

// The lines are views into `text`, so its characters must outlive them. The result is never empty:
// an empty text is one empty line, and a trailing CR LF adds an empty last one.
std::vector<std::string_view> TendonTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const std::size_t at = text.find("\r\n");
        if (at == std::string_view::npos) break;
        lines.push_back(text.substr(0, at));
        text = text.substr(at + 2);
    }
    lines.push_back(text);
    return lines;
}

ParsedTendonTypes ParseTendonElevationText(std::string_view text) {
    ParsedTendonTypes parsed;
    const std::vector<std::string_view> lines = TendonTextLines(text);
    parsed.lines = static_cast<int>(lines.size());
    for (int j = 1; j <= parsed.lines; ++j) {
        const std::string_view line = lines[j - 1];
        if (Blank(line)) {
            parsed.refused.push_back(TypeLine("\n第%d号钢束的立面没有导线点，未绘制。", j));
            continue;
        }
        CapBeamTendonType type;
        type.number = j;
        bool numbers = true;
        for (std::string_view rest = line;;) {
            const std::size_t slash = rest.find('/');
            // ReadPoint stands on the left so that it runs for each piece; a later good point
            // cannot clear an earlier failure. Without a slash, substr(0, npos) takes the whole
            // rest.
            numbers = ReadPoint(rest.substr(0, slash), type) && numbers;
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
        }
        if (!numbers)
            parsed.refused.push_back(TypeLine("\n第%d号钢束的立面数值无效，未绘制。", j));
        else
            parsed.types.push_back(std::move(type));
    }
    return parsed;
}

std::vector<std::optional<TendonSectionPlacement>> ParseTendonSectionText(std::string_view text,
                                                                          TendonSectionFormat format, int types,
                                                                          std::vector<std::string>* refused) {
    const std::vector<std::string_view> lines = TendonTextLines(text);
    // Sized by `types`, not by the lines found: missing lines stay empty and surplus lines are
    // never read.
    std::vector<std::optional<TendonSectionPlacement>> placements(types > 0 ? types : 0);
    for (int j = 1; j <= types && j <= static_cast<int>(lines.size()); ++j) {
        const std::string_view line = lines[j - 1];
        // An empty entry can mean a blank line or a refused one; only the refused one gets a
        // message, and only if the caller passed `refused`.
        if (Blank(line)) continue;
        placements[j - 1] = format == TendonSectionFormat::List ? ListPlacement(line) : SpacingPlacement(line);
        if (!placements[j - 1] && refused) refused->push_back(TypeLine("\n第%d号钢束的横断面布置无效，未绘制。", j));
    }
    return placements;
}

std::optional<double> TendonOrdinateAtSection(const CapBeamTendonType& type, TendonSectionKind section, double a,
                                              double s) {
    if (type.X.empty()) return std::nullopt;
    // The beam end takes the first point as it stands, so even a single-point type has an ordinate
    // here. The other sections go through the profile: with a = 150 and s = 700, the support is at
    // X 150 and mid-span at 500.
    if (section == TendonSectionKind::BeamEnd) return type.Y[0];
    return TendonOrdinateAt(type, section == TendonSectionKind::Support ? a : section == TendonSectionKind::MidSpan ? a + s / 2 : 0);
}

std::optional<double> TendonOrdinateAt(const CapBeamTendonType& type, double x) {
    const int n = type.Points();
    // Negating the in-range test also turns away a NaN x. Front and back bound the profile only
    // while X rises.
    if (n < 2 || !(x >= type.X.front() && x <= type.X.back())) return std::nullopt;
    std::vector<AcGePoint3d> points;
    for (int k = 0; k < n; ++k) points.emplace_back(type.X[k], type.Y[k], 0);
    // The line the elevation draws: its legs and its circular fillets, each piece in turn.
    const TendonPolygon polygon = FilletTendonPolygon(n, points.data(), type.R.data());
    for (std::size_t k = 0; k + 1 < polygon.points.size(); ++k) {
        const AcGePoint3d a = polygon.points[k], b = polygon.points[k + 1];
        // The small margin keeps an x on a joint from falling between two pieces through rounding;
        // the first piece that holds x gives the answer.
        if (!(x >= std::min(a.x, b.x) - 1e-9 && x <= std::max(a.x, b.x) + 1e-9)) continue;
        const double bulge = polygon.bulges[k];
        // A chord of almost no length is treated as straight too, since the arc formulas divide by
        // it.
        if (bulge == 0 || a.distanceTo(b) < 1e-9) {
            if (std::fabs(b.x - a.x) < 1e-12) return a.y;
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
        // The arc's centre left of the chord for a counter-clockwise piece (bulge above 0), right of it
        // for a clockwise one; the arc on the chord's other side.
        const double chord = a.distanceTo(b), angle = 4 * std::atan(bulge);
        const double radius = chord / (2 * std::sin(std::fabs(angle) / 2));
        const AcGeVector3d along = (b - a) / chord, left(-along.y, along.x, 0);
        const AcGePoint3d middle = a + 0.5 * (b - a);
        // For an arc beyond a half circle the cosine turns negative, which moves the centre to the
        // chord's other side as it must.
        const AcGePoint3d centre = middle + (bulge > 0 ? 1 : -1) * radius * std::cos(angle / 2) * left;
        const double across = radius * radius - (x - centre.x) * (x - centre.x);
        if (across < 0) return std::nullopt;
        // Chooses between the two heights the circle has at x. For that arc drawn left to right
        // along y = 0, the centre is at y = 50, side is negative, and the lower root gives -20.7
        // at mid-chord.
        const double side = middle.y - (bulge > 0 ? 1 : -1) * left.y - centre.y;
        return centre.y + (side >= 0 ? 1 : -1) * std::sqrt(across);
    }
    return std::nullopt;
}

// The plain yes or no; CapTendonBendRefusal words the flaw for the user.
bool CapTendonBendsFit(const CapBeamTendonType& type) {
    std::vector<AcGePoint3d> points;
    for (int k = 0; k < type.Points(); ++k) points.emplace_back(type.X[k], type.Y[k], 0);
    return !BendTableFlawOf(points, type.R, 0, false);
}

std::optional<Refusal> CapTendonBendRefusal(const CString& member, const char* table, const CString& elevationField,
                                            const std::vector<CapBeamTendonType>& types) {
    // The first type that makes no tendon speaks; the radii of every type whose fillets overrun their
    // legs are asked for together.
    std::optional<TendonBendWords> first;
    std::vector<CString> asked;
    for (const CapBeamTendonType& t : types) {
        std::vector<AcGePoint3d> points;
        for (int k = 0; k < t.Points(); ++k) points.emplace_back(t.X[k], t.Y[k], 0);
        // The fillets the elevation draws, laid along their legs: the tendon's line and every
        // ordinate the sheet takes of it are that line's.
        const std::optional<BendTableFlaw> fault = BendTableFlawOf(points, t.R, 1, false);
        if (!fault) continue;
        const CString type = elevationField + "中N" + FormatNumber("%d", t.number);
        const TendonBendNames names{[&](int k) { return type + "第" + FormatNumber("%d", k + 1) + "点"; },
                                    type + "的点数", "的R", "的X", 1};
        const TendonBendWords words = BendTableFlawWords(*fault, points, t.R, names);
        const bool radii = fault->kind == BendTableFlaw::Kind::FilletsOverlap || fault->kind == BendTableFlaw::Kind::NegativeRadius;
        // The first flaw fixes the field, value and reason of the message. If it concerns radii,
        // the loop goes on to gather radii from later types and passes over their other flaws;
        // otherwise it stops at once.
        if (!first) {
            first = words;
            if (!radii) break;  // a type that is no tendon at all: its own change alone
        } else if (!radii) {
            continue;
        }
        // Only radii that differ are listed: given 0, 500, 0 and fitting 0, 320, 0, just point 2
        // is asked to change.
        for (std::size_t k = 0; k < t.R.size() && k < fault->fitting.size(); ++k)
            if (fault->fitting[k] != t.R[k]) asked.push_back(names.point(static_cast<int>(k)) + names.radius + "改为" + TableSizeText(fault->fitting[k]));
    }
    if (!first) return std::nullopt;
    return Refusal(BadValueText(member, table, first->field, TableSizeText(first->value), first->why,
                        asked.empty() ? first->change : DuctChangesAsked(asked)));
}
