// The record of one precast T-beam type (装配式简支T梁): its dimensions from the type's row of
// [中梁尺寸信息表] (middle beams) or [边梁尺寸信息表] (edge beams), and the base points of the views
// drawn from it. The T-beam drawer builds one per beam type it draws; the T-beam tendon drawings
// read the same record with the same readers. Lengths are the table's centimetres times the scale
// handed to the reader.
#pragma once
#include <utility>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

// What a view says of a beam type whose row cannot be read.
inline constexpr const char* kNoTBeamDimensions = "数据库中没有T梁尺寸信息";

struct TBeamDimensions {
    TBeamDimensions() = default;
    explicit TBeamDimensions(CString type) : TBeamType(std::move(type)) {}

    // The beam type: the key of its row.
    void SetCStringMember(CString text) { TBeamType = std::move(text); }

    // Fill the record from the row of its TBeamType: true, or false, nothing said, when the table or
    // the row is missing or holds a value no drawing can take (the record then stays as it was; the
    // views say kNoTBeamDimensions). Every length and the pitch are multiplied by the scale;
    // DiaphragmNum is a count.
    bool ReadTBeamMiddleDims(CDaoDatabase* db, double scale);
    // The edge table's TopWidth1 and FlangeWidth1 (the outer side) go to TopWidth and FlangeWidth,
    // TopWidth2 and FlangeWidth2 (the inner side) to their own members.
    bool ReadTBeamEdgeDims(CDaoDatabase* db, double scale);

    // The views drawn from the record, each into the named group, keeping the current layer.
    // Half elevations of the general drawing at ElevationBasePoint (the caller erased the group).
    void DrawMiddleBeamElevation(const char* group, const DrawingParameters& dp);
    void DrawEdgeBeamElevation(const char* group, const DrawingParameters& dp);
    // The span's beam body in the layout elevation: the top on the design line from one beam end to
    // the other, the bottom TBeamHeight below; ElevationBasePoint becomes the deck point at
    // mid-span. 0, nothing drawn and the base point untouched, when the profile cannot give an
    // elevation at a beam end or at mid-span.
    int DrawTBeamLayoutBody(CDaoDatabase* project, double midSpanStake, const char* group, const DrawingParameters& dp);
    // The thin half elevations the tendon drawings draw over; they erase the group first.
    void DrawMiddleBeamElevationOutline(const char* group, const DrawingParameters& dp);
    void DrawEdgeBeamElevationOutline(const char* group, const DrawingParameters& dp);
    // Half plans at PlanBasePoint; spacing is the centre spacing of the span's beams. The middle
    // plan settles OrthogonalDiaphragms (asking at most once), the edge plan uses the value the
    // caller copied in.
    void DrawMiddleBeamPlan(const char* group, double spacing, const DrawingParameters& dp);
    void DrawEdgeBeamPlan(const char* group, double spacing, const DrawingParameters& dp);
    // Sections at SectionBasePoint (the lower left corner of the bottom flange) with DimensionScale.
    // position 0 is the mid-span section, any other value the support section; crossfall is the
    // deck's as a fraction (0 for the general sections).
    void DrawMiddleBeamSection(const char* group, double crossfall, int position, const DrawingParameters& dp);
    void DrawEdgeBeamSection(const char* group, double crossfall, int position, const DrawingParameters& dp);
    // One beam of a layout deck cross-section; side -1 the left edge beam, +1 the right one.
    void DrawMiddleBeamDeckSection(const char* group, double crossfall, int position, const DrawingParameters& dp);
    void DrawEdgeBeamDeckSection(int side, const char* group, double crossfall, int position,
                                 const DrawingParameters& dp);
    // The plain outlines the tendon drawings use; they erase the group first.
    void DrawMiddleBeamSectionOutline(const char* group, int position, const DrawingParameters& dp);
    void DrawEdgeBeamSectionOutline(const char* group, int position, const DrawingParameters& dp);

    CString TBeamType;
    double TBeamLength = 0;
    double DistToBearing = 0;     // beam end to the bearing centre line
    double TBeamPitch = 0;        // degrees between beam axis and support line; 90 square
    double DistToChangeSect = 0;  // beam end to the start of the section change
    double ChangeSectLength = 0;  // the transition from the end section to the mid-span section
    short DiaphragmNum = 0;
    double DistToDiaphragm = 0;  // beam end to the axis of the first diaphragm
    double DiaphragmTopPly = 0;
    double DiaphragmBotPly = 0;
    double TopWidth = 0;   // middle beam: the whole flange; edge beam: web axis to the outer tip
    double TopWidth2 = 0;  // edge beam: web axis to the inner tip
    double TBeamHeight = 0;
    double EndFlangePly = 0;     // flange thickness at the tip,
    double CenterFlangePly = 0;  // where the thin outer part ends,
    double RootFlangePly = 0;    // and at the web
    double FlangeWidth = 0;   // the thin tip part of the flange (edge beam: outer side)
    double FlangeWidth2 = 0;  // edge beam: inner side
    double DiaphragmWidth = 0;   // from the web axis
    double DiaphragmHeight = 0;  // below the flange tip line
    // The diaphragm's outline in the cross-section: P to S under the flange, T to W at the bottom.
    double DiaphragmDim_P = 0;
    double DiaphragmDim_Q = 0;
    double DiaphragmDim_R = 0;
    double DiaphragmDim_S = 0;
    double DiaphragmDim_T = 0;
    double DiaphragmDim_U = 0;
    double DiaphragmDim_V = 0;
    double DiaphragmDim_W = 0;
    // The bottom flange and web at mid-span (1) and at the end (2).
    double BotFlangeHeight1 = 0;
    double ToeHeight1 = 0;
    double BottomWidth1 = 0;
    double WebWidth1 = 0;
    double BotFlangeHeight2 = 0;
    double ToeHeight2 = 0;
    double BottomWidth2 = 0;
    double WebWidth2 = 0;
    AcGePoint3d ElevationBasePoint;
    AcGePoint3d PlanBasePoint;
    AcGePoint3d SectionBasePoint;  // the lower left corner of the bottom flange
    int OrthogonalDiaphragms = 0;  // decided by the middle-beam plan, handed on to the edge-beam plan
    double DimensionScale = 0;     // what the section views' dimensions divide measured lengths by
};
