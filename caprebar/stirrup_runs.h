// The stirrups along a cap beam as every cap-beam drawing lays them out: a column top's group
// centred on the column's axis, the dense zones running on from its outermost stirrups at their own
// pitch, a span's middle filled from both ends at its pitch; and the pieces of the dimension chain
// that describes the stirrups drawn, read off their positions.
#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/mfc/cstring.h"

#include "caprebar/cap_beam_layout.h"

// How far a column top's outermost stirrups stand from the axis: `count` stirrups `pitch` apart,
// centred on it (an even count has none on the axis); 0 with no stirrup.
double ColumnTopReach(int count, double pitch);
// Their positions, left to right.
std::vector<double> ColumnTopStirrups(double axis, int count, double pitch);

// The middle of a span between the last dense stirrups at `from` and `to` (from < to): from each end
// as many stirrups at `pitch` as the half holds; where the two runs leave more than a pitch between
// them, that gap split evenly into spaces no longer than a pitch, and where they meet, one stirrup
// there. Each with the side it belongs to: -1 run from `from`, +1 from `to`, 0 splitting the gap.
struct MiddleStirrup {
    double x = 0;
    int side = 0;
};
std::vector<MiddleStirrup> SpanMiddleStirrups(double from, double to, double pitch);

// How far inside a beam's end its outermost stirrup stands at least: inside the main bars' end legs,
// clear of the inner leg (`leg` from the end, the bottom main bar's beside the top one's) by half its
// nominal diameter and the stirrup's (`legBar`, `stirrup`, cm): the two touch, neither runs through
// the other (the top main bar's leg 5 in, the bottom one's an outer diameter further: 10 for the
// demo's 28 bars and 12 stirrups).
double CapEndStirrupKeep(double leg, double legBar, double stirrup);

// One dimension of the chain: `spaces` equal spaces of `pitch` from `from` to `to`.
struct StirrupChainPiece {
    double from = 0, to = 0;
    int spaces = 0;
    double pitch = 0;
};
// The chain over the stations drawn, left to right: a space belongs to the zone of the stirrup
// further from its column (the column top, then the dense zones, then the cantilevers and the span
// middles), and consecutive spaces of one pitch in zones of one kind make one piece.
std::vector<StirrupChainPiece> StirrupChainPieces(std::vector<StirrupStation> stations);

// A stirrup pitch of a cap beam's row: its field and value.
struct CapStirrupPitch {
    const char* field;
    double pitch;
};
// The stirrup pitches a cap beam's row gives: the first that is no pitch (not above 0), or a beam
// `length` long holding more stirrups at the closest of them than any beam has (a length typed with
// zeros too many, not minutes of drawing), as the field, its value and why; none when every pitch can
// be drawn. The beam's length is named by its field, `lengthField`, or where the row gives it in no
// one field (null), the closest pitch is.
std::optional<Refusal> CapStirrupPitchRefusal(std::initializer_list<CapStirrupPitch> pitches,
                                                   const char* lengthField, double length);
// A cap beam's dense stirrup zones, each `count` stirrups at the dense pitch running on from a column
// top's outermost stirrup (`reach` from its axis): beside an edge column outwards, stopping `keep`
// inside the beam's end at least (inside the main bars' end legs, CapEndStirrupKeep; `room`: the
// column's axis to the end); between two columns (`room` their spacing apart) the zones from both sides no longer together than the space the column tops leave. The
// count's field (the larger of a span's two where they differ), its value and why, with the most
// that fit; none where every zone fits.
struct CapDenseZone {
    const char* field;
    int count;
    const char* otherField;  // a span's other side (its own field again where both are one)
    int other;
    double room;  // what holds the zone: an end's or a span's length
    bool span;
    double keep = 5;  // what an end keeps beyond the zone's last stirrup
};
std::optional<Refusal> CapDenseZonesRefusal(const std::vector<CapDenseZone>& zones, double reach, double pitch);
// The same for a beam on two columns (the T-section and the inverted-T caps): `outer` stirrups beside
// each column outwards, `inner` beside each towards the other; the first column `first` from the
// beam's left end, the two `spacing` apart, the beam `length` long; a column top of columns
// `across` wide at `topPitch`; each end keeping `keep` (CapEndStirrupKeep).
std::optional<Refusal> TwoColumnDenseZonesRefusal(int outer, int inner, double first, double spacing,
                                                       double length, double across, double topPitch,
                                                       double densePitch, double keep);
// A span's zone between two columns, its larger side first.
CapDenseZone SpanDenseZone(const char* leftField, int left, const char* rightField, int right, double spacing);

// The four every multi-column cap beam's row gives: column top, dense zones, cantilevers, span.
std::optional<Refusal> CapStirrupPitchRefusal(double columnTop, double dense, double cantilever, double span,
                                                   const char* lengthField, double length);
