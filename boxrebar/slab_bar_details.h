// The details of a slab's bars before they are numbered: the combined main bars of a continuous
// girder cut into lapped pieces, and every slab bar family's record turned into the record of one
// typical bar with three reference polylines (the bar of mean length, the longest, the shortest).
//
// A combination group's bars run the girder as span pieces and pier pieces that overlap by a lap.
// A pier piece reaches a into an end span and b into a middle span; the span pieces share what is
// left of the bar in proportion to their spans, each carrying one lap where it meets a pier piece.
//
// Straight families keep their lengths; bent families take the shape their template mark (the bar
// the registering section drew) has, stretched to the mean, the longest and the shortest length.
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"

// The pieces of one bar of length V, span pieces at even and pier pieces at odd places: spans the
// girder lengths of the spans (two or more), c the cover at the girder ends, g the groove width
// there (0 where there is none), T the girder length less both covers and grooves. Empty when the
// group gives no pieces: fewer than two spans, or T equal to the pier pieces' share S.
std::vector<double> CombinationPieces(const std::vector<double>& spans, double c, double g, double a, double b,
                                      double lap, double V, double T);
// The lap of the combined bars: 40 diameters at concrete grade 20 or above, else 35 (cm; d mm).
double CombinationLap(int concreteGrade, int diameter);

// How a bent family's template is stretched to a run of length L:
//   R5   five vertices: the end legs kept, the run centred on the middle vertex;
//   R3r  three vertices with a bend: the bend kept, each arm keeping its share of the run;
//   R2   the first two vertices: lengthened or shortened equally at both ends;
//   R3s  three vertices with a crown: the crown kept, both arms along their slopes to L/2;
//   R1   a straight bar of run L from the first vertex towards -x.
// A template drawn from right to left is stretched the mirrored way, so its run is L as well.
enum class ShapeRule { R5, R3r, R2, R3s, R1 };
// The stretched shape; empty when the template does not fit the rule (too few vertices, or R5 with
// other than five and R3r, R3s with other than three).
std::vector<AcGePoint3d> StretchBarShape(ShapeRule rule, const std::vector<AcGePoint3d>& tmpl, double L);

// One mark of a slab family's detail stage, in the order handled: a straight mark, a template whose
// shape fills slot `slot` of its family, or a mark converted with the shape of slot `slot`.
struct SlabDetailMark {
    enum Role { Straight, Template, Shaped } role = Straight;
    std::string mark;
    int slot = 0;
    ShapeRule rule = ShapeRule::R2;
    int family = 0;  // the family's digit; slots belong to their family
};

// The marks of the top slab's families 1 to 8 of a girder of N spans of n cells (or boxes, multi);
// "1a" only without combination groups.
std::vector<SlabDetailMark> TopSlabDetailMarks(int N, int n, bool multi, bool withoutGroups);
// The marks of the bottom slab's families 1 to 5; the upper longitudinal bars through the girder
// when throughLength. The longitudinal haunch marks "6…" are left as the elevation registered them.
std::vector<SlabDetailMark> BottomSlabDetailMarks(int N, int n, bool multi, bool withoutGroups, bool throughLength);
