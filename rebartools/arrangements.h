// Arrangements (布置): the sets of bars one command places at once. Point bars along a line, on a
// circle or at the corners of an outline; copies of a drawn bar stepped along a direction, straight
// bars between two edges, offset copies cut to two edges. Each arrangement is one named group
// "STEEL_RANGE_<kind>_<serial>" with, for most kinds, a record in the drawing from which
// CHANGE_RANGE builds it again with changed values. The routines draw on the current layer (the
// commands make 钢筋 current); dimensions go on 标注 and their location point is asked.
// Each returns 1 when the arrangement was made, 0 when it stopped early. Point bars and dimensions
// take their size and text style from the style the command hands them.
#pragma once
#include <string>
#include "platform/db/acad_types.h"
#include "platform/db/resbuf.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

class AcDbEntity;

// The group name of an arrangement of the kind and serial.
std::string RangeGroupName(int kind, int serial);
// The serial of the next equal-length or between-edges arrangement: one above the run's counter and
// above every serial the drawing already holds (its stored counter, the groups and records of both
// kinds), so a drawing made in an earlier run never has an arrangement merged into a new one. The
// run's counter takes it.
int NextLinearRangeSerial();

// The "n×spacing" text of a dimension of an arrangement, cut before its first ".0".
std::string RangeDimensionText(int count, double distance);
// The angle between the reference and the arrangement direction (|difference| in radians, 0 to 2π)
// lies within 0.001 of none, a half or a full turn: the copies would run along the reference.
bool ArrangementAlongReference(double theta);

int ArrangeDotsAlongLine(const DrawingParameters& style, const char* group, int number, int serial, double angle, int count, double spacing,
                         int dimensionFlag, int labelFlag, AcGePoint3d start);
int ArrangeDotsOnCircle(const DrawingParameters& style, const char* group, int number, int serial, int count, int labelFlag, AcGePoint3d placement,
                        AcGePoint3d centre);
// Takes the array (new[]) and frees it.
int ArrangeDotsAtVertices(const DrawingParameters& style, const char* group, int number, double cover, int serial, AcGePoint3d* points, int count,
                          int labelFlag, AcGePoint3d position);
int ArrangeParallelBars(const DrawingParameters& style, const char* group, ads_name reference, int number, int serial, double angle, double spacing,
                        int count, int perpendicularDimension, int alongDimension, int labelFlag, AcGePoint3d P1,
                        AcGePoint3d P2);
int ArrangeUnequalBars(const DrawingParameters& style, const char* group, int number, int serial, double spacing, double angle, int count,
                       int perpendicularDimension, int alongEdge1, int alongEdge2, int labelFlag, AcGePoint3d R1,
                       AcGePoint3d R2, AcGePoint3d E1a, AcGePoint3d E1b, AcGePoint3d E2a, AcGePoint3d E2b);
// The reference and edges are open and stay open. Spacing negative: copies on the left of the
// reference's direction.
int ArrangeOffsetBars(const char* group, int number, int serial, double spacing, double angle, int count,
                      int perpendicularDimension, int alongEdge1, int alongEdge2, int labelFlag, AcDbEntity* reference,
                      AcDbEntity* edge1, AcDbEntity* edge2);
