// Laying a layout deck cross-section of hollow slabs: the slabs' places across the deck and what
// stops them.
#include "superstructure/slab_section_layout.h"

// Places a deck section's slabs from left to right, the edge slabs in fields of their own and the
// middle ones in a vector, with heights that follow the crossfall from the left edge slab.
// SlabDeck hands this arithmetic, the underside widths and the count refusal to LayDeckSection,
// which LaySlabSection runs.
DeckSlabLayout LayOutDeckSlabs(const DeckSlabInput& in) {
    DeckSlabLayout out;
    const int n = in.slabs;
    const double d = in.pitch, s = in.slope, r = in.rightSlope.value_or(-s), Y = in.y;
    const double X0 = in.x - n * d / 2;
    out.leftEdge = AcGePoint3d(X0, Y, 0);
    // The crown, in pitches from the left edge slab's place; none on a deck falling one way.
    const double middle = (n - 1) / 2.0;
    // With n = 10, d = 100, W = 650 and WR = 550, c is 4.5 + 0.5 = 5; at s = 0.02 and r = -0.02
    // slab 5 rises 10, slabs 4 and 6 both 8. The division needs a nonzero pitch.
    const double c = middle + (in.leftDeckWidth - in.rightDeckWidth) / (2 * d);
    const auto rise = [&](double t) { return !in.crown || t <= c ? s * d * t : s * d * c + r * d * (t - c); };
    for (int i = 1; i <= n - 2; ++i) {
        const double x = X0 + in.edgeBottom - in.middleBottom + i * d;
        const double y = Y + rise(i);
        out.middle.push_back(AcGePoint3d(x, y, 0));
        const double top = Y + in.middleHeight + (in.crown ? rise(c) : rise(middle));
        // An even row's centre falls midway between two slabs: for n = 10 it is taken from slab 4,
        // half a pitch right of its middle. With n = 2 the loop never runs, so hasCentre stays
        // false.
        if (n % 2 == 0 && i == n / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(x + (in.middleBottom + d) / 2, top, 0);
        } else if (n % 2 == 1 && i == (n + 1) / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(x + in.middleBottom / 2, top, 0);
        }
    }
    out.rightEdge = AcGePoint3d(X0 + in.edgeBottom - in.middleBottom + (n - 1) * d, Y + rise(n - 1), 0);
    return out;
}

namespace {

// The hollow slabs' steps of a deck section.
struct SlabDeck {
    static constexpr const char* kNoDimensions = kNoSlabDimensions;
    static std::optional<DeckSectionRefusal> CountRefusal(const SlabSectionFacts& facts) {
        return SlabCountRefusal(facts.span, facts.deck.slabs, facts.deck.pitch);
    }
    static double Bottom(const SlabSectionFacts&, const SlabDimensions& slab) { return slab.BottomWidth; }
    static DeckSlabInput Sized(const SlabSectionFacts& facts, const SlabDimensions& edge, const SlabDimensions* middle) {
        DeckSlabInput in = facts.deck;
        // Without a middle slab record not even the edge width is copied; all three sizes stay as
        // facts.deck holds them.
        if (middle) {
            in.edgeBottom = edge.BottomWidth;
            in.middleBottom = middle->BottomWidth;
            in.middleHeight = middle->Height;
        }
        return in;
    }
    static DeckSlabLayout LayOut(const DeckSlabInput& in) { return LayOutDeckSlabs(in); }
    static AcGePoint3d Point(const AcGePoint3d& place) { return place; }
};

}  // namespace

std::optional<DeckSectionRefusal> SlabCountRefusal(int span, int slabs, double pitch) {
    return DeckCountRefusal({"空心板布置信息表", "空心板", "块", "板距", "SlabsEverySpan", "TransverseDist"}, span, slabs, pitch);
}

SlabSection LaySlabSection(const SlabSectionFacts& facts) { return LayDeckSection<SlabDeck>(facts); }
