// The picks the arrangement commands share: the bar number proposed from a picked bar's group, the
// direction copies step along (picked from an edge), the direction of a row of point bars along an
// edge, and which side of a curve a point lies on.
#pragma once
#include <optional>
#include "platform/db/acad_types.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"

class AcDbCurve;

// The bar number for copies of the picked bar: the number of its placed bar's group
// "STEELSETTING_<number>_…", the number of the record of its equal-length arrangement, else 1.
int ProposedBarNumber(ads_name bar);

// Asks the direction point D from the base and the edge, repeating the edge pick until one is
// picked: the direction (degrees) along the edge from the reference line S1S2 towards D. None when
// an answer was not given (cancelled: Ctrl+C typed ahead when `typeCancel`).
std::optional<double> PickDirectionAlongEdge(AcGePoint3d base, AcGePoint3d S1, AcGePoint3d S2, bool repeatEdge,
                                             bool typeCancel);
// For a row of point bars from P: the edge (one pick, or repeated until picked), then D from P; the
// direction (degrees) along the edge towards where D falls on it. None when an answer was not given.
std::optional<double> PickDotRowDirection(AcGePoint3d P, bool repeatEdge, bool typeCancel);

// An edge picked, once or until one is picked (a cancel ends the repeat), and its picked straight
// piece. False when none was given (Ctrl+C typed ahead when `typeCancel`).
bool PickEdgeSegment(const char* prompt, bool repeat, bool typeCancel, AcGePoint3d* e1, AcGePoint3d* e2);

// Whether the point lies on the curve (its parameter there is found).
bool PointOnCurve(const AcDbCurve* curve, AcGePoint3d p);
// Whether the point lies left of the curve's direction at the curve's point nearest to it.
bool PointLeftOfCurve(const AcDbCurve* curve, AcGePoint3d p);

// Ctrl+C typed ahead for the host: the next request reads it as a cancel.
void TypeCancel();
