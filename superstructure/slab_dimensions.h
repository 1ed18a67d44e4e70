// The record of one precast hollow-slab type (装配式简支空心板): its dimensions from the type's row of
// [中板尺寸信息表] (middle slabs) or [边板尺寸信息表] (edge slabs), and the base points of the views
// drawn from it. The hollow-slab drawer builds one per slab type it draws. Lengths are the table's
// centimetres times the scale handed to the reader.
#pragma once
#include <utility>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// What a view says of a slab type whose row cannot be read.
inline constexpr const char* kNoSlabDimensions = "数据库中没有空心板尺寸信息";

struct SlabDimensions {
    SlabDimensions() = default;
    explicit SlabDimensions(CString type) : SlabType(std::move(type)) {}

    void SetSlabType(CString type) { SlabType = std::move(type); }

    // Fill the record from the row of its SlabType: true, or false, nothing said, when the table or
    // the row is missing or holds a value no drawing can take (the record then stays as it was; the
    // views say kNoSlabDimensions). Every length and the pitch are multiplied by the scale; CavityNum
    // is a count. The middle table has no cantilever: a middle slab leaves the three Suspend members
    // as they were.
    bool ReadMiddleSlabDims(CDaoDatabase* db, double scale);
    bool ReadEdgeSlabDims(CDaoDatabase* db, double scale);

    // The views drawn from the record, each into the named group (erased by the caller), keeping
    // the current layer. Half elevations of the general drawing at ElevationBasePoint, from the
    // slab's left end to the symmetry line; the middle slab shows its joint and key hole, the edge
    // slab its outer face under the cantilever.
    void DrawMiddleSlabElevation(const char* group, const DrawingParameters& dp);
    void DrawEdgeSlabElevation(const char* group, const DrawingParameters& dp);
    // The span's slab body in the layout elevation, hung from the design line with its full depth;
    // ElevationBasePoint becomes the deck point at mid-span. 0, nothing drawn and the base point
    // untouched, when the profile cannot give an elevation at a slab end or at mid-span.
    int DrawSlabLayoutBody(CDaoDatabase* project, double midSpanStake, const char* group, const DrawingParameters& dp);
    // Half plans at PlanBasePoint (the left end on the slab axis), skewed by SlabPitch; a pitch
    // outside 0 to 180 degrees draws no plan and says so.
    void DrawMiddleSlabPlan(const char* group, const DrawingParameters& dp);
    void DrawEdgeSlabPlan(const char* group, const DrawingParameters& dp);
    // General sections at SectionBasePoint (the lower left corner of the underside), dimensioned
    // with DimensionScale; the general edge section always has its cantilever on the left.
    void DrawMiddleSlabSection(const char* group, const DrawingParameters& dp);
    void DrawEdgeSlabSection(int side, const char* group, const DrawingParameters& dp);
    // The bare sections (outline and cavities) a layout deck cross-section lays side by side; the
    // edge slab's cantilever lies left for side < 0, else right.
    void DrawMiddleSlabDeckSection(const char* group, const DrawingParameters& dp);
    void DrawEdgeSlabDeckSection(int side, const char* group, const DrawingParameters& dp);

    CString SlabType;
    double SlabLength = 0;
    double DistToBearing = 0;    // slab end to the bearing centre line
    double SlabPitch = 0;        // degrees between slab axis and support line; 90 square
    double KeyHoleDiameter = 0;  // the half hole in the joint face, on the bearing line
    double Height = 0;
    double BottomWidth = 0;
    double TopWidth = 0;
    // The hinge joint in the side face: the upper lip, the recess and the vertical toe.
    double JointTopWidth = 0;
    double JointTopHeight = 0;
    double JointBotWidth = 0;
    double JointBotHeight = 0;
    double JointToeHeight = 0;
    // Edge slabs: the cantilever's end thickness, the rise of its underside and its reach.
    double SuspendEndHeight = 0;
    double SuspendHeight = 0;
    double SuspendWidth = 0;
    CString CavityType;  // "多边形", "水平圆端形" or "竖直圆端形"
    short CavityNum = 0;
    double CavityDist = 0;  // centre spacing of neighbouring cavities
    double CavityWidth = 0;
    double CavityHeight = 0;
    double CavityTopWidth = 0;  // the polygon cavity's chamfers
    double CavityTopHeight = 0;
    double CavityBotWidth = 0;
    double CavityBotHeight = 0;
    AcGePoint3d ElevationBasePoint;  // left end, bottom
    AcGePoint3d PlanBasePoint;       // left end, on the slab axis
    AcGePoint3d SectionBasePoint;    // lower left corner of the underside
    double DimensionScale = 0;       // what the section views' dimensions divide measured lengths by
};
