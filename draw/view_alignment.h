// Lining up one view's reference with another's: a pure translation along one axis, by the edges or
// centres of their extents, by their "alignPoint" tags, or by the shift that makes most grip
// coordinates of the two blocks coincide.
#pragma once
#include <vector>
#include "platform/ge/extents.h"
#include "platform/ge/matrix.h"

class AcDbEntity;
class AcDbBlockReference;

// An ascending list of coordinates without near-duplicates (closer than 1e-10).
using CoordinateList = std::vector<double>;

// Moves the mover (open for write) so that it lines up with the anchor by the code (AlignmentCode);
// any other code moves nothing. Codes 4 and 9 need two block references: else the message
// "所选的实体不是图块" and no move. A missing "alignPoint" counts as the origin.
void AlignToGraphGroup(AcDbEntity* anchor, AcDbEntity* mover, int code);
// The translation for codes 1-3 and 6-8 from the anchor's extents a and the mover's b; identity else.
AcGeMatrix3d ComputeAlignmentShift(const AcDbExtents& a, const AcDbExtents& b, int code);
// Move the mover along x (y) by the shift that makes most grip coordinates coincide; ties go to
// the larger overlap of the extents along that axis, then to the first found. No move when either
// block has fewer than two distinct coordinates.
void AlignBlockByMatchingX(AcDbBlockReference* anchor, AcDbBlockReference* mover);
void AlignBlockByMatchingY(AcDbBlockReference* anchor, AcDbBlockReference* mover);
// The x (y) of the grip points of the block's entities, placed by the reference's position and scale.
void CollectBlockPointsX(const AcDbBlockReference* reference, CoordinateList& list);
void CollectBlockPointsY(const AcDbBlockReference* reference, CoordinateList& list);
void InsertSortedCoordinate(double value, CoordinateList& list);
// The number of coordinates that coincide (within 1e-10) when b is shifted so that b[k] meets a[i],
// the pair itself counted; the shift a[i] - b[k] into shift.
int CountMatchingCoordinates(int i, int k, const CoordinateList& a, const CoordinateList& b, double* shift);
