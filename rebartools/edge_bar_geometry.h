// The geometry of a bar along picked edges, apart from the picks: the first preview of the bar at
// its covers, the bar's side of one edge following the cursor, the closing of a bar round a closed
// outline, and the trimming of an end at its reference edge. A is the bar's vertex chain, B the
// edges' chain (the outer end of the first edge, the corners, the outer end of the last edge).
// Geometry in the XY plane, drawing units (cm).
#pragma once
#include <vector>
#include "platform/ge/point.h"

struct EdgeLine {
    AcGePoint3d start, end;
};

// The first preview from the edges (k of them) and their covers: one edge gives half its length at
// the cover, centred on it, to the left of start -> end; more edges give the offset lines' corners,
// from the middle of the first edge to the middle of the last. False (A and B unset) when two
// consecutive edges are parallel: they have no corner.
bool FirstBarPreview(const std::vector<EdgeLine>& edges, const std::vector<double>& covers,
                     std::vector<AcGePoint3d>* A, std::vector<AcGePoint3d>* B);
// Puts the bar on the cursor's side of edge i (1 to n - 1, between B[i - 1] and B[i]) at the cover:
// its end on that edge moves across the edge, its corners with the neighbouring edges follow. A
// cursor on the edge's line changes nothing.
void PutBarOnCursorSide(std::vector<AcGePoint3d>& A, const std::vector<AcGePoint3d>& B, int i, double cover,
                        AcGePoint3d cursor);
// True when the edges' chain closes on itself (its first point is its last).
bool ClosesOnItself(const std::vector<AcGePoint3d>& B);
// Closes the bar: its first and last point become the crossing of its first and last segment.
void CloseBar(std::vector<AcGePoint3d>& A);
// The bar's end `end` (next to `inner` on the bar) moved along the bar onto the reference line
// shifted by the distance towards the bar; a negative distance puts it beyond the reference by its
// size (distance is then made positive). False when the bar's end segment is parallel to the line.
bool EndOnReference(AcGePoint3d r0, AcGePoint3d r1, double* distance, AcGePoint3d inner, AcGePoint3d* end);
// The bar rebuilt along its edges' chain at new covers (n - 1 of them): each edge offset by its cover
// on the side where the bar's piece along it lies (a negative cover: its size on the other side),
// neighbouring offsets crossed at the corners. A bar round a closed outline closes on itself; an open
// bar's ends go onto their reference lines (two points each) shifted by the distances. A corner of
// two parallel offsets, or an end whose reference cannot be met, keeps its point.
void RebuildBarAtCovers(std::vector<AcGePoint3d>& A, const std::vector<AcGePoint3d>& B, const std::vector<double>& covers,
                        const AcGePoint3d startReference[2], const AcGePoint3d endReference[2], double startDistance,
                        double endDistance);
