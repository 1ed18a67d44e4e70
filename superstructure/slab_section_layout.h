// The layout deck cross-section of a span of hollow slabs, laid from its rows without drawing or
// saying anything: where each slab stands, the slabs' undersides and the deck's top centre, or what
// stops the section. The hollow-slab drawer draws the slabs it lays and says its refusal; the measure of
// the room at a support takes its undersides.
#pragma once
#include <optional>
#include <vector>

#include "platform/ge/point.h"
#include "superstructure/deck_section.h"
#include "superstructure/slab_dimensions.h"

// Where the slabs of a layout deck cross-section stand. Every slab lies level; the crossfall shows
// only as steps between the slabs' heights. The deck starts n d / 2 left of the section base point
// (X, Y) with the left edge slab; every following slab's underside ends i d right of the left edge
// slab's. Each slab stands as high as the deck over its place in the row (its underside's middle,
// on the pitch): all step up to the right, or with a crown (a one-piece deck with two-way
// crossfall) up to the crown and down beyond it. The crown lies where the section's deck has it,
// (W - WR) / 2 right of the row's middle, so that slabs at equal distances either side of it stand
// alike (the two middle slabs of an even row under a crown in the middle). Each base point is the
// lower left corner of the underside.
struct DeckSlabInput {
    int slabs = 0;             // n, edge slabs included; at least 2
    double pitch = 0;          // d
    double slope = 0;          // s, a fraction
    double x = 0, y = 0;       // the section base point
    double edgeBottom = 0;     // Be
    double middleBottom = 0;   // Bm
    double middleHeight = 0;   // Hm
    double leftDeckWidth = 0;   // W, from the route to the left deck edge, cm
    double rightDeckWidth = 0;  // WR, from the route to the right deck edge, cm
    bool crown = false;
    // A crown's right half, rising to the right; -slope (a crown falling alike both ways) unless given.
    std::optional<double> rightSlope;
};

struct DeckSlabLayout {
    AcGePoint3d leftEdge;
    std::vector<AcGePoint3d> middle;  // slabs 1 ... n - 2
    AcGePoint3d rightEdge;
    bool hasCentre = false;  // false when there is no middle slab to carry it
    AcGePoint3d centre;      // the deck's top centre: at the row's middle, as high as the crown (a crowned
                             // deck) or the deck there
};

DeckSlabLayout LayOutDeckSlabs(const DeckSlabInput& in);

// What the section is laid from: the deck's leftDeckWidth and rightDeckWidth are [一般信息表]'s
// LeftBridgeWidth and RightBridgeWidth; the slabs' sizes come from the records.
using SlabSectionFacts = DeckSectionFacts<DeckSlabInput, SlabDimensions>;
using SlabSection = DeckSection<AcGePoint3d>;

// A span whose layout row has fewer than two slabs or no pitch: no section can be laid.
std::optional<DeckSectionRefusal> SlabCountRefusal(int span, int slabs, double pitch);
// The slabs laid left to right (superstructure/deck_section.h, LayDeckSection).
SlabSection LaySlabSection(const SlabSectionFacts& facts);
