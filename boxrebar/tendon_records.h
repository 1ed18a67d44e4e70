// The tendons of a box girder as the tendon sheet reads and completes them: the girder's row of
// [钢筋混凝土箱梁预应力钢束布置信息表] (keyed "(first,last)箱梁" in its first column), one record per
// tendon of its number list with the tendon's data from [钢束基本信息表] and [钢束物理参数表] and its
// two control polygons from the tendon's own tables ([第%d号钢束竖弯几何参数表] and
// [第%d号钢束平弯几何参数表]), and per tendon its heights and offsets at the stations where the
// cross-sections are cut.
//
// Control points are as stored, in metres: X from the design span origin (设计桥跨起点坐标X, along
// the girder from its start), Y above the girder bottom (vertical bends) or Z from the girder centre
// line, left positive (horizontal bends), and the bend radius R (0: a sharp corner).
#pragma once
#include <memory>
#include <vector>
#include "boxrebar/girder_turn.h"
#include "boxrebar/web_bent_bar_growth.h"
#include "platform/db/polyline_vertices.h"
#include "platform/mfc/cstring.h"
#include "project/project_rows.h"
#include "tendons/tendon_detail.h"

// No box girder has more tendons than this in its list; a longer list is a data error.
inline constexpr int kMostBoxTendons = 100;

struct TendonLayoutRow {
    static constexpr const char* kTable = "钢筋混凝土箱梁预应力钢束布置信息表";
    static std::span<const rows::Column<TendonLayoutRow>> Columns();
    CString GirderKey;  // column 0
    short ConcreteGrade = 0;
    double OriginX = 0;  // m
    double OriginY = 0;
    short TendonCount = 0;
    CString TendonNumbers;  // "1,2,3"
};

struct TendonBasicRow {
    static constexpr const char* kTable = "钢束基本信息表";
    static std::span<const rows::Column<TendonBasicRow>> Columns();
    short Number = 0;
    double WorkingLength = 0;  // m, beyond each end
    int BundleCount = 0;
    int PhysicalType = 0;
};

struct TendonPhysicsRow {
    static constexpr const char* kTable = "钢束物理参数表";
    static std::span<const rows::Column<TendonPhysicsRow>> Columns();
    int PhysicalType = 0;
    double NominalDiameter = 0;  // m
    double NominalArea = 0;
    double NominalDensity = 0;   // kg per metre of strand
    int StrandsPerTendon = 0;
    double DuctArea = 0;  // m²
};

// One row of a tendon's bend table; the tables of tendon 1 stand for the kind, the others are read
// in the same layout (RowQuery::InTable).
struct TendonVerticalBendRow {
    static constexpr const char* kTable = "第1号钢束竖弯几何参数表";
    static std::span<const rows::Column<TendonVerticalBendRow>> Columns();
    int PointNumber = 0;
    double X = 0;
    double Y = 0;
    double R = 0;
};
struct TendonHorizontalBendRow {
    static constexpr const char* kTable = "第1号钢束平弯几何参数表";
    static std::span<const rows::Column<TendonHorizontalBendRow>> Columns();
    int PointNumber = 0;
    double X = 0;
    double Z = 0;
    double R = 0;
};

struct TendonControlPoint {
    int Number = 0;
    double X = 0;  // m
    double YorZ = 0;
    double R = 0;
};

struct TendonRecord {
    // The tendon in space (cm, from the girder start along x, above the girder bottom in y, from the
    // centre line in z), a spline-fit polyline in no drawing; none until the elevation's details (or
    // a plan's drawn without them) make it.
    std::unique_ptr<AcDb3dPolyline> SpatialProfile;
    // What the plan's curve adds to the spatial profile's length (cm, less than 0 inside the curve):
    // the profile is developed along the girder's centre line, the tendon runs beside it. 0 on a
    // straight girder.
    double CurveGrowth = 0;
    std::vector<TendonControlPoint> Vertical;
    std::vector<TendonControlPoint> Horizontal;
    double ElevationDetailLength = 0;  // cm, what the details measured
    double PlanDetailLength = 0;
    // Every station's height (elevation) and offset (plan) of a detail that could not write them
    // all, for the sheet's coordinate table; empty where the detail holds them.
    std::vector<TendonHeightRow> ElevationRows, PlanRows;
    int Number = 0;
    double WorkingLength = 0;  // m
    int BundleCount = 0;
    double DuctArea = 0;         // m²
    double NominalDiameter = 0;  // m
    double NominalArea = 0;
    double NominalDensity = 0;  // kg/m
    int StrandsPerTendon = 0;
};

// The tendon in space from its two control polygons as stored (metres from the design span origin
// originX, originY): x and height from the vertical bends every centimetre, the offset from the
// horizontal bends (beyond their ends the nearer end's), cm. The spatial profile is a spline fitted
// through them; none when the vertical bends give fewer than two samples.
AcGePoint3dArray SpatialSamplesOf(const TendonRecord& t, double originX, double originY);
std::unique_ptr<AcDb3dPolyline> SpatialProfileOf(const AcGePoint3dArray& samples);
// What the plan's curve adds to the length of the samples (x the station from the girder's start, z
// left of its centre line): each piece laid beside the route, its run along the girder made the run
// of its own stretch at its offset (the girder's centre line axisOffset cm right of the route), less
// the piece as developed.
double CurveGrowthOf(const AcGePoint3dArray& samples, const GirderTurn& turn, double axisOffset);
// The tendon's length (cm) as the whole sheet gives it: its spatial length, along the curve where
// the girder curves, with a working length at each end; without a spatial profile, what its
// elevation detail measured.
double TendonLength(const TendonRecord& t);

// What the tendon sheet knows of the girder's tendons, read from its tables (ReadBoxTendonTables) and
// completed by its views: the girder's row (its concrete grade, the design span origin of the
// control points, the tendon count and number list as given), one record per listed tendon and the
// stations of the girder's sections. The elevation and plan details fill in the spatial profiles and
// detail lengths; the sections (their ducts by BoxDuctsAt, tendon_ducts.h) and the quantity table
// read them.
struct BoxTendons {
    int ConcreteGrade = 0;
    double SpanStartX = 0;  // m, the design span origin of the tendons' control points
    double SpanStartY = 0;
    int Count = 0;
    CString Numbers;  // "1,2,3"
    std::vector<TendonRecord> Tendons;
    // The sections' stations, cm from the first span's girder start: 2 (last - first) + 3 of them,
    // index 2 (span - first) + 1 + position for a section at position -1 (left support), 0 (mid-span)
    // or 1 (right support).
    std::vector<double> Stations;
};

// Every tendon as it meets the girder's skewed supports: each control point (of both polygons) carried
// along by the shift of the support line nearest it at the tendon's offset there (SupportLineShift,
// the girder's centre line axisOffset cm right of the route), as the web sheet carries its bars; so a
// tendon's ends stand on the girder's end faces where they cross its web, and its length, details,
// coordinate table and quantities are measured so. Nothing moves at square supports.
void SetTendonsOnSupportLines(BoxTendons& tendons, const std::vector<SupportLine>& supports, double axisOffset);
// One tendon so carried, its control points measured from the design span origin originX.
void PlaceTendonOnSupportLines(TendonRecord& t, double originX, const std::vector<SupportLine>& supports,
                               double axisOffset);

// The stations of the sections, cm from the first span's girder start: the left bearing, then per
// span its middle and the support after it, the right bearing last. Spans by their girder start and
// end stakes (m) and the distance from the girder ends to the bearings (cm).
struct TendonSpan {
    double GirderStartStake = 0;
    double GirderEndStake = 0;
    double DistToBearing = 0;
};
std::vector<double> TendonSectionStations(const std::vector<TendonSpan>& spans);

// The tendon number lists's entries for `count` tendons: each the integer at the front of the text
// up to the next "," (atoi), the list's rest serving the next; a list that runs out gives 0.
std::vector<int> ParseTendonNumbers(const CString& list, int count);

// The radius (cm) of a duct of the area (m²) a tendon's physical row gives it.
double TendonDuctRadius(double ductArea);

// The six columns of the quantity table 预应力钢束数量表, row by row: the header, then per tendon its
// number, length (the spatial profile plus a working length at each end; without a profile the
// elevation detail's length), bundles, strands, total strand length (m) and weight (kg).
std::vector<CString> TendonQuantityCells(const std::vector<TendonRecord>& tendons);
