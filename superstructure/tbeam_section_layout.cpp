// Laying a layout deck cross-section of T-beams: the beams' places across the deck and what stops them.
#include "superstructure/tbeam_section_layout.h"

#include <cmath>

DeckBeamLayout LayOutDeckBeams(const DeckBeamInput& in) {
    DeckBeamLayout out;
    const int N = in.beams;
    const double d = in.spacing, s = in.slope, r = in.rightSlope.value_or(-s);
    const double left = in.x - (N - 1) * d / 2;  // the left edge beam's axis
    out.leftEdge = {left - in.edgeBottom / 2, in.y, s};
    // Where the crown lies: t - 0.5 beam spacings right of the left edge beam's axis.
    const double t = (in.leftDeckWidth - (in.edgeTopWidth - d / 2)) / d;
    // The integer parts, kept as doubles so that no deck width can overflow them.
    const double k = std::trunc(t);
    const double m = std::trunc(t + 0.6);
    double lastY = in.y;
    for (int i = 1; i <= N - 2; ++i) {
        DeckBeamPlace beam;
        beam.x = left + i * d + in.edgeBottom / 2 - in.middleBottom;
        if (!in.crown) {
            beam.y = in.y + i * d * s;
            beam.crossfall = s;
        } else if (t - k < 0.001) {
            // The crown lies midway between beams k - 1 and k, which stand at one height.
            if (i < t) {
                beam.y = in.y + i * d * s;
                beam.crossfall = s;
            } else {
                beam.y = in.y + (k - 1) * d * s + (i - k) * d * r;
                beam.crossfall = r;
            }
        } else if (i < m) {
            beam.y = in.y + i * d * s;
            beam.crossfall = i == m - 1 ? 0 : s;  // beam m - 1 carries the crown
        } else {
            beam.y = in.y + (m - 1) * d * s + (i - k) * d * r;
            beam.crossfall = r;
        }
        out.middle.push_back(beam);
        lastY = beam.y;
        if (N % 2 == 0 && i == N / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d((in.middleBottom + d) / 2 + beam.x, beam.y + in.middleHeight + d * s / 2, 0);
        } else if (N % 2 == 1 && i == (N + 1) / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(in.middleBottom / 2 + beam.x, beam.y + in.middleHeight, 0);
        }
    }
    // Without a middle beam the right edge beam is one spacing from the left edge beam.
    out.rightEdge.x = in.x + (N - 1) * d / 2 - in.edgeBottom / 2;
    out.rightEdge.y = in.crown ? lastY + d * r : lastY + d * s;
    out.rightEdge.crossfall = in.crown ? r : s;
    return out;
}

namespace {

// The T-beams' steps of a deck section.
struct TBeamDeck {
    static constexpr const char* kNoDimensions = kNoTBeamDimensions;
    static std::optional<DeckSectionRefusal> CountRefusal(const TBeamSectionFacts& facts) {
        return TBeamCountRefusal(facts.span, facts.deck.beams, facts.deck.spacing);
    }
    static double Bottom(const TBeamSectionFacts& facts, const TBeamDimensions& beam) {
        return facts.position == 0 ? beam.BottomWidth1 : beam.BottomWidth2;
    }
    static DeckBeamInput Sized(const TBeamSectionFacts& facts, const TBeamDimensions& edge,
                               const TBeamDimensions* middle) {
        DeckBeamInput in = facts.deck;
        in.edgeBottom = Bottom(facts, edge);
        in.edgeTopWidth = edge.TopWidth;
        if (middle) {
            in.middleBottom = Bottom(facts, *middle);
            in.middleHeight = middle->TBeamHeight;
        }
        return in;
    }
    static DeckBeamLayout LayOut(const DeckBeamInput& in) { return LayOutDeckBeams(in); }
    static AcGePoint3d Point(const DeckBeamPlace& place) { return AcGePoint3d(place.x, place.y, 0); }
};

}  // namespace

std::optional<DeckSectionRefusal> TBeamCountRefusal(int span, int beams, double spacing) {
    return DeckCountRefusal({"T梁布置信息表", "T梁", "片", "梁距", "TBeamsEverySpan", "TransverseDist"}, span, beams, spacing);
}

TBeamSection LayTBeamSection(const TBeamSectionFacts& facts) { return LayDeckSection<TBeamDeck>(facts); }
