// Cutting one entity at the clip boundary: points, lines, arcs, circles and polylines (the older
// 2D and 3D ones by a lightweight copy) are cut where they cross the boundary ring, and the pieces
// on the side the clip keeps join the context's retained entities with the entity's layer, colour
// and linetype. Pieces of arcs and circles stay arcs; a lightweight polyline's pieces are straight.
#pragma once
#include "drafting/clip_context.h"
#include "platform/db/polyline.h"
#include "platform/ge/point.h"

// RTNORM; RTERROR when the intersection or the cut failed, nothing then retained.
int CutEntity(ClipContext& context, const AcDbEntity* entity);
// Whether a point lies on the side the clip keeps: inside the ring for an outside clip, outside it
// or on it for an inside clip.
bool KeptAt(const ClipContext& context, const AcGePoint3d& p);
// Gives a piece the entity's colour, linetype, linetype scale and layer.
void CopyLook(AcDbEntity* to, const AcDbEntity* from);
// The vertex positions of a 2D polyline (x, y and its elevation) or a 3D polyline, in order.
void CollectPolylineVertices(const AcDbEntity* polyline, AcGePoint3dArray& points);
// The points where the boundary curve meets the entity. RTERROR ("intersectWith function error")
// when the intersection cannot be made.
int IntersectWithBoundary(const ClipContext& context, const AcDbEntity* entity, AcGePoint3dArray& points);
// The distance along the entity to the point: a lightweight polyline walked chord by chord, a line
// from its start, any other curve by its own measure (0 when that fails).
double DistanceAlongEntity(const AcDbEntity* entity, const AcGePoint3d& point);
// The points in order of their distance along the entity.
void SortAlongEntity(AcGePoint3dArray& points, const AcDbEntity* entity);
// The entity cut at the points, in order along it (the caller owns the pieces).
void SplitAtPoints(const AcDbEntity* entity, const AcGePoint3dArray& points, std::vector<std::unique_ptr<AcDbCurve>>& pieces);
// The point halfway along the piece (the middle of its ends when the curve cannot say). RTERROR
// after a message when the piece's ends or length cannot be read.
int PieceMidpoint(const AcDbCurve* piece, AcGePoint3d& midpoint);
// The lightweight copy of a 2D or 3D polyline: its vertices, layer, colour, linetype and scale,
// the first vertex's height as its elevation, closed as it is.
std::unique_ptr<AcDbPolyline> LightweightCopyOf(const AcDbEntity* polyline);
