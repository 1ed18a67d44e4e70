// The working records of the box-girder and diaphragm views on their way to details: a record's
// reference polyline and its vertices, a record taken out of the store with its shape, and a detail
// registered with its three reference polylines (the typical bar, the longest, the shortest).
#pragma once
#include <string>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point.h"
#include "rebar/bar.h"

// The entity named by the number's detail reference (its first handle); null when there is none.
AcDbObjectId ReferenceOf(const std::string& number);
// The vertices of a polyline of the drawing; none when it is missing, erased or no polyline.
std::vector<AcGePoint3d> ShapeVertices(AcDbObjectId id);
// The working record of the mark and its reference's vertices, both taken out of the store; false
// (the store untouched) when either is missing.
bool TakeWorkingBar(const std::string& mark, RebarBar* bar, std::vector<AcGePoint3d>* shape);
// The three shapes drawn as polylines of the drawing's width into the group, the bar's lengths
// measured along them and the bar registered under the mark with the three as its reference.
void RegisterDetail(const std::string& mark, RebarBar bar, const std::vector<AcGePoint3d>& a,
                    const std::vector<AcGePoint3d>& b, const std::vector<AcGePoint3d>& c, const char* group);
