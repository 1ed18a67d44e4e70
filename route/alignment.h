// The horizontal alignment: the route centre line of the project, a chain of straight, circular and
// transition elements stored one per row in [平曲线资料表]. Turns a stake (metres along the route) into
// a plan point and a tangent direction, a plan point back into a stake, and tells the element type
// and the radius at a stake.
//
// Plan points are in drawing units (centimetres) in the plan frame of the current drawing
// (g_DrawingCoordinateSystems); directions are radians counter-clockwise from the drawing's x axis.
// Every query returns 1 when the table could be read (0 otherwise) and writes its output only when
// it found an answer: callers initialise their outputs.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "route/route_rows.h"
#include "project/kept_rows.h"

// All rows in table order. 0 when the table cannot be opened or a numeric field is NULL or missing.
int ReadRouteElements(CDaoDatabase* db, std::vector<RouteElement>* elements);
// The same with the reader's verdict: its message names the table and the column.
RowRead ReadRouteRows(CDaoDatabase* db, std::vector<RouteElement>* elements);

// Where an element lies in the plan: its ends and the drawing directions there. unitsPerMetre is
// 100 for drawing units, 1 for plan metres.
struct ElementPlacement {
    AcGePoint3d start;
    AcGePoint3d end;
    double startDirection = 0.0;
    double endDirection = 0.0;
};
ElementPlacement PlaceElement(const RouteElement& element, double unitsPerMetre);

// The centre-line point and direction of an element at a distance (drawing units) from its start.
// 0 with nothing written for a row of another type, a curve of neither turn, or a transition
// element with no finite radius. The point's z is written only where the element operations write it.
int ElementPointAtDistance(const RouteElement& element, const ElementPlacement& placement, double distance,
                           AcGePoint3d* point);
int ElementDirectionAtDistance(const RouteElement& element, const ElementPlacement& placement, double distance,
                               double* direction);

// The rows with their placements in drawing units, for code that asks about many stakes on one read.
struct PlacedAlignment {
    std::vector<RouteElement> rows;
    std::vector<ElementPlacement> placements;
};
int LoadPlacedAlignment(CDaoDatabase* db, PlacedAlignment* alignment);
// The same for commands that say why they cannot work: Failed or BadValue with the reader's message,
// NoRow ("平曲线资料表中没有数据。") for a table without rows.
RowRead LoadAlignment(CDaoDatabase* db, PlacedAlignment* alignment);
// The point and direction at a stake, with the tie rules of StakeToPoint and StakeToAzimuth; false
// with nothing written when the stake lies on no element.
bool PointAtStake(const PlacedAlignment& alignment, double stake, AcGePoint3d* point);
bool DirectionAtStake(const PlacedAlignment& alignment, double stake, double* angle);

int StakeToPoint(CDaoDatabase* db, double stake, AcGePoint3d* point);
int StakeToPoints(CDaoDatabase* db, int count, const double* stakes, AcGePoint3d* points);
int StakeToAzimuth(CDaoDatabase* db, double stake, double* angle);
int StakesToAzimuths(CDaoDatabase* db, int count, const double* stakes, double* angles);
// The nearest foot of point (drawing units) on the centre line: its stake in metres and the foot in
// drawing units.
int PointToStake(CDaoDatabase* db, AcGePoint3d point, double* stake, AcGePoint3d* foot);
// *curveType receives a copy made with malloc; the caller frees it with free().
int CurveTypeAtStake(CDaoDatabase* db, double stake, char** curveType);
// Metres; 0 on a straight and where a transition element meets a straight (infinite radius).
int CurveRadiusAtStake(CDaoDatabase* db, double stake, double* radius);

// Commands that sample the route densely (layout drawings every metre) open one of these for their
// whole run: while any is open, the rows of [平曲线资料表], and the profile's, the ground line's and
// the general row the route reads, are read once and kept (KeptRowsScope), and read again after the
// program has written through that database object (a row written, a table made or dropped) or
// opened it again. Another connection's commits are seen when a scope opens, not in the middle of
// one. The last scope to close drops them.
class AlignmentCacheScope {
public:
    AlignmentCacheScope() = default;
    AlignmentCacheScope(const AlignmentCacheScope&) = delete;
    AlignmentCacheScope& operator=(const AlignmentCacheScope&) = delete;

private:
    KeptRowsScope kept_;
};

// The rows of [平曲线资料表] as one chain: each row starts at the stake the last one's start and
// length reach; a transition runs from its neighbours' radii; each element, laid from its start point
// along its start direction, radii and length, ends at its own end point, and that is the next row's
// start point (to a centimetre). A row whose start point was typed wrong moves its whole element off the chain:
// the plan and every stake on it would be drawn there. The refusal in the one form, naming the row
// and the coordinates that break the chain with the values that join it; none where the chain holds
// (rows of a type or turn the elements cannot lay are left to the readers that say so).
std::optional<Refusal> AlignmentJoinRefusal(const std::vector<RouteElement>& rows);
