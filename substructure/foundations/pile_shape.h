// The piles' shape in their views, from their values and the view's base point: the corners the pile
// drawers draw, and where the piles' rebar drawings place their bars. A pile longer than drawn is
// shown broken: its upper part reaches 2·D below the reference level (T more under a tie beam), a gap
// of 0.3·D follows, then a stub of 3·D, so a broken pile always ends 5.3·D (+ T) below it.
#pragma once
#include <array>
#include <vector>
#include "platform/ge/point.h"
#include "substructure/foundations/foundation_values.h"

// The single row's pile centres in plan, unturned: pile i at PileOffset(i) along x.
std::vector<AcGePoint3d> SingleRowPilePlanAt(const SingleRowPileValues& piles, AcGePoint3d P);

// The single row's piles standing directly under the cap as its columns, in elevation scaled by
// `scale` about E: each pile's top on the crossfall (gradient, %) through E, unscaled, where its mark
// stands, and its broken outline: the top piece from the right break up to the top, across it and
// down to the left break ([0] … [3]), the stub from the left break down to the tip, across and up to
// the right break ([4] … [7]).
struct PileColumnsElevation {
    std::vector<AcGePoint3d> tops;
    std::vector<std::array<AcGePoint3d, 8>> piles;
};
PileColumnsElevation PileColumnsElevationAt(const SingleRowPileValues& piles, double gradient, AcGePoint3d E,
                                            double scale);

// The single row's piles under a body or a connection, in elevation scaled by `scale` about E, the
// tops on E's level: for each pile its top right and left ([0], [1]), its left side down to the tie
// beam's underside (tieBeamHeight below the top, [2]) and on to the upper break ([3]), the right side
// back up from the break ([4]) to the beam's underside ([5]); the stub's left break, tip left, tip
// right and right break ([6] … [9]).
std::vector<std::array<AcGePoint3d, 10>> SingleRowPileElevationAt(const SingleRowPileValues& piles,
                                                                  double tieBeamHeight, AcGePoint3d E, double scale);

// One broken pile D thick whose top is `top`, T more under a tie beam, scaled by k about `about`: its
// left side from the top down to the upper break ([0], [1]), the stub's left side ([2], [3]), the tip
// ([3], [4]), the stub's right side ([4], [5]), the right side from the upper break up to the top
// ([6], [7]); the breaks between [1] and [6] and between [5] and [2].
std::array<AcGePoint3d, 8> BrokenPileAt(AcGePoint3d top, double D, double T, double k, AcGePoint3d about);

// The multi-row piles in plan, unturned: centres[row][pile], the rows RowSpacing apart along the pile
// cap's skew capSkew, the piles of a row PileSpacing / sin(pierSkew) apart along x (radians).
struct MultiRowPilePlan {
    std::vector<std::vector<AcGePoint3d>> centres;
};
MultiRowPilePlan MultiRowPilePlanAt(const MultiRowPileValues& piles, double pierSkew, double capSkew, AcGePoint3d P);

// The multi-row piles whole at their true length in the side view at Q (the layout elevation), the
// rows side by side: each pile's top left, tip left, tip right and top right.
std::vector<std::array<AcGePoint3d, 4>> MultiRowPileSideAt(const MultiRowPileValues& piles, AcGePoint3d Q);
