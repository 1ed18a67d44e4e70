// What a slab plan of a box girder draws with: the plan's slab and layer, its transverse list X and
// outline width, the stations of every span and their route points, the support directions, the
// design line and the offset curves along the girder, and the face lists handed to the web rebar.
// The outline of the plan is drawn in slab_plans.cpp, the diaphragm regions of every span in
// slab_plan_diaphragms.cpp.
//
// Positions across the girder: t from the design line, positive to the right looking towards
// rising stakes (an offset copy of the design line by d lies at t = d); u from the girder's left
// edge, t = A - W/2 + u. A point at a support lies on the support's skew line through its station:
// Q(P, t) = P + t / sin psi along alpha - psi.
#pragma once
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"

class AcDbLine;

// The stations of a span, by name; the bottom slab has no groove and no thickening of its own stations.
enum SlabStation {
    kGirderStart,
    kGirderEnd,
    kBearingStart,
    kBearingEnd,
    kGrooveStart,  // top: G inside the girder ends
    kGrooveEnd,
    kDiaphragmStart,  // the inner faces of the end diaphragms
    kDiaphragmEnd,
    kWebChangeStart,  // where the webs reach their mid-span thickness
    kWebChangeEnd,
    kThickeningStart,  // where the slab thickening ends
    kThickeningEnd,
    kStationCount,
};

struct SlabPlan {
    SlabPlan(CBoxGirderRebarDrawer& drawer, bool top, const char* group, const AcGeMatrix3d& transform);

    CBoxGirderRebarDrawer& d;
    bool top;
    const char* group;
    AcGeMatrix3d transform;
    std::vector<double> X;
    double A = 0;  // the girder axis right of the design line
    double W = 0;  // the outline width
    // Per span: the route points of its stations (not yet transformed) and the route directions at
    // its start and end pier.
    std::vector<std::vector<AcGePoint3d>> stationPoints;
    std::vector<double> startDirection, endDirection;
    AcDbObjectId designLine, edge1, edge2;
    PlanFaceLists faces;

    // The station's route point, or the point at t on its support's skew line, in the drawing.
    AcGePoint3d Station(std::size_t span, SlabStation station) const;
    AcGePoint3d SkewPoint(std::size_t span, SlabStation station, double t) const;
    // The skew line of the station's support (its span's start or end) turned into the drawing.
    double Direction(std::size_t span, bool atStart) const;
    double Skew(std::size_t span, bool atStart) const;

    // Into the group with the default width, on the current layer.
    AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) const;
    // The design line offset to t, between the two bounds, on the layer; null (and said on the
    // command line) when it cannot be made.
    AcDbObjectId Offset(double t, AcDbObjectId bound1, AcDbObjectId bound2, const char* layer) const;
    // The crossing of a construction line with a curve: the construction extended always, the curve
    // too when extendBoth; one point, or two no more than 0.001 apart, give the first; otherwise
    // the fallback.
    AcGePoint3d Cut(AcDbObjectId construction, AcDbObjectId curve, bool extendBoth, AcGePoint3d fallback) const;

    // The diaphragm regions of one span and the thickening flags of all (slab_plan_diaphragms.cpp).
    void DrawDiaphragmRegions(std::size_t span);
    void SetThickeningFlags();
};

// The widths of cell i of a span in a plan (cm): a at mid-span, b at the diaphragm face, c after it
// at mid-span (the centre web, or the webs and the gap to the next box), d after it at the
// diaphragm face; c and d are 0 after the last cell. By the section type of the first span (the
// scheme), from the plan's X whose first cell entry is X[e], for the span's BoxNumber cells.
struct PlanCellWidths {
    double a = 0, b = 0, c = 0, d = 0;
};
std::vector<PlanCellWidths> PlanCellWidthsOf(const CString& scheme, const std::vector<double>& X, std::size_t e,
                                             const BoxSectionRecord& R);
// The side signs of a span's faces: -1, +1 for each cell at the start, +1, -1 at the end.
std::vector<int> PlanSideSigns(int boxes);
// The thickening flags of every span's faces, four per cell: 1 where the web behind the face
// thickens towards the support. A multi-cell box's outer faces follow its outer webs, the others
// its centre webs. Spans of another section type or cell count than the first have none.
std::vector<unsigned char> PlanThickeningFlags(const std::vector<BoxSectionRecord>& spans);

// The start and end point of a curve of the drawing; false when it is missing or no curve.
bool CurveEnds(AcDbObjectId id, AcGePoint3d* start, AcGePoint3d* end);
// Erases an entity of the drawing (a construction line).
void EraseEntity(AcDbObjectId id);
