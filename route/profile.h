// The vertical profile: the design elevation of the deck at a stake, from the vertical curves of
// [竖曲线资料表] or from the subgrade design table [路基设计表] as [一般信息表].高程计算方法 chooses;
// the ground elevation from [地形资料表]; where the design line meets the ground; and the radius of the
// vertical curve near a stake. Stakes and elevations are metres.
//
// Each query returns 1 when it produced its output and 0 otherwise, and writes the output only
// with an answer, except that the vertical-curve evaluation sets -1.0 when the stake lies outside
// the profile or the profile has fewer than two turn points.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "route/route_rows.h"

int DesignElevationAtStake(CDaoDatabase* db, double stake, double* elevation);
// The vertical curves of [竖曲线资料表] that no profile has, in the one form naming the turn point's
// row, TurnPointRadii, its value and the largest radius that fits; none where every curve fits (or
// where the turn points' stakes do not rise, which their own rule says). An inner turn point carries
// a circular curve of its radius (0: none); a crest or a sag is told by its grades, so a radius below
// 0 is none; its tangent T = |g2 - g1|·R/2 runs from the turn point along each grade line, and must
// not run past a neighbouring turn point nor into the neighbour's own curve: the elevation of a stake
// would otherwise be taken from a curve the profile does not have. VerticalCurveElevation gives no
// elevation on such a profile.
std::optional<Refusal> VerticalCurvesRefusal(const std::vector<TurnPointRow>& turnPoints);
// The stakes from `first` to `last` DesignElevationAtStake can give an elevation between, and the
// table (`table`) that holds them: the first and last turn point of [竖曲线资料表], or the first and
// last stake of [路基设计表] where the method reads it; 0, saying nothing, where the table gives no two
// readable rows.
int DesignElevationRange(CDaoDatabase* db, double* first, double* last, const char** table);
int VerticalCurveElevation(CDaoDatabase* db, double stake, double* elevation);
int SubgradeTableElevation(CDaoDatabase* db, double stake, double* elevation);
int GroundElevationAtStake(CDaoDatabase* db, double stake, double* elevation);
// The stake between stakeA and stakeB where design and ground come within 0.1 m of each other,
// found by halving; 0 when both ends lie on the same side of the ground or the halving stalls.
int FindGroundCrossingStake(CDaoDatabase* db, double stakeA, double stakeB, double* stake);
// TurnPointRadii of the inner turn point within 3.0 m of the stake (the last such one).
int VerticalCurveRadiusNearStake(CDaoDatabase* db, double stake, double* radius);
