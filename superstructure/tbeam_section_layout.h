// The layout deck cross-section of a span of T-beams, laid from its rows without drawing or saying
// anything: where each beam stands, the beams' undersides and the deck's top centre, or what stops
// the section. The T-beam drawer draws the beams it lays and says its refusal; the measure of the room
// at a support takes its undersides.
#pragma once
#include <optional>
#include <vector>

#include "platform/ge/point.h"
#include "superstructure/deck_section.h"
#include "superstructure/tbeam_dimensions.h"

// Where the beams of a layout deck cross-section stand. The edge beams stand at the two ends, the
// deck centred on the section base point (X, Y); each beam's base point is the lower left corner
// of its bottom flange. With a crown (a one-piece deck with two-way crossfall) the beams rise from
// the left at the crossfall towards the crown and fall beyond it; otherwise all rise to the right.
struct DeckBeamInput {
    int beams = 0;              // N, edge beams included; at least 2
    double spacing = 0;         // d
    double slope = 0;           // s, a fraction
    double x = 0, y = 0;        // the section base point
    double edgeBottom = 0;      // BW of the edge beam and of the middle beam at the cut
    double middleBottom = 0;
    double edgeTopWidth = 0;    // the edge beam's outer flange, from its axis
    double middleHeight = 0;    // TBeamHeight of the middle beam
    double leftDeckWidth = 0;   // from the route to the left deck edge, cm
    bool crown = false;
    // A crown's right half, rising to the right; -slope (a crown falling alike both ways) unless given.
    std::optional<double> rightSlope;
};

struct DeckBeamPlace {
    double x = 0, y = 0;   // the beam's base point
    double crossfall = 0;  // the slope its flange top takes
};

struct DeckBeamLayout {
    DeckBeamPlace leftEdge;
    std::vector<DeckBeamPlace> middle;  // beams 1 ... N - 2
    DeckBeamPlace rightEdge;
    bool hasCentre = false;  // false when there is no middle beam to carry it
    AcGePoint3d centre;      // the deck's top centre
};

DeckBeamLayout LayOutDeckBeams(const DeckBeamInput& in);

// What the section is laid from: the deck's leftDeckWidth is [一般信息表].LeftBridgeWidth; the
// beams' sizes come from the records, at the cut (position 0, BottomWidth1; else BottomWidth2).
using TBeamSectionFacts = DeckSectionFacts<DeckBeamInput, TBeamDimensions>;
using TBeamSection = DeckSection<DeckBeamPlace>;

// A span whose layout row has fewer than two beams or no spacing: no section can be laid.
std::optional<DeckSectionRefusal> TBeamCountRefusal(int span, int beams, double spacing);
// The beams laid left to right (superstructure/deck_section.h, LayDeckSection).
TBeamSection LayTBeamSection(const TBeamSectionFacts& facts);
