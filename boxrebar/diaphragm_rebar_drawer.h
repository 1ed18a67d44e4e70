// The rebar drawing of one support diaphragm (横隔梁) of a box girder, the object behind DRAWHGLSTEEL.
//
// A diaphragm is named in [钢筋混凝土横隔梁普通钢筋布置信息表] "(a,b)箱梁第k号支点": the girder of
// spans a to b and its support k, 0 the girder's start, b - a + 1 its end, the others over the inner
// piers. The command builds the object with the name and a, b and calls, stopping at the first 0:
//   1. ReadDiaphragmBoxData(1.0): the girder's section at the support, its skew, the diaphragm's
//      thickness and the expansion-joint groove;
//   2. ReadDiaphragmRebarTable(): the diaphragm's row and the covers and bars of the girder's row;
//   3. DrawDiaphragmElevation(views): the elevation along the skewed support line with its stirrups
//      "1a" to "1f", the top transverse bar, the side bars "2a", the leaders and dimensions, and the
//      welded skeleton in it and as skeleton detail A (and B, lowered under the groove, at a grooved
//      end);
//   4. DrawDiaphragmSide(views): the cross-section with the skeletons end-on, the bent bars, the
//      stirrups "3a" …, the side bars; then every bar becomes a detail, equal details are merged and
//      numbered 1 … n with every mark rewritten, and the details, schedule, material table and notes
//      follow.
// What the views hand on to each other (base points, outlines, side bars, mark texts, the pending
// dimensions) is no part of the object: the command holds it in one record (DiaphragmSheetViews,
// diaphragm_view_records.h) and hands it whole to both views, which hand it to their steps.
// The views are built at the origin; the sheet road places them.
//
// Files: the object and its readers diaphragm_data.cpp, the elevation diaphragm_elevation.cpp, the
// skeleton diaphragm_skeleton.cpp, the cross-section diaphragm_section.cpp, the details and schedule
// diaphragm_details.cpp, the ducts of the girder's tendons through it diaphragm_ducts.cpp.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "boxrebar/bar_label_spacing.h"
#include "boxrebar/box_sheet_commands.h"
#include "boxrebar/diaphragm_view_records.h"
#include "boxgirder/box_section_dims.h"
#include "draw/dimension_text_placement.h"
#include "platform/db/object_id.h"
#include "platform/mfc/collections.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "project/project_rows.h"

// The diaphragm's row of [钢筋混凝土横隔梁普通钢筋布置信息表]. Kinds are the grade texts ("螺纹钢筋"
// ribbed, "光圆钢筋" plain), diameters millimetres, lengths centimetres, counts the table's 16-bit
// columns.
struct DiaphragmRebarRow {
    static constexpr const char* kTable = "钢筋混凝土横隔梁普通钢筋布置信息表";
    static std::span<const rows::Column<DiaphragmRebarRow>> Columns();
    CString Name;
    short ConcreteGrade = 0;
    short SupportLineCount = 0;
    double FirstSupportOffset = 0;
    double SupportSpacing = 0;
    double StirrupSpacing = 0;
    CString SkeletonTopBarKind;
    short SkeletonTopBarDiameter = 0;
    CString SkeletonBottomBarKind;
    short SkeletonBottomBarDiameter = 0;
    CString DiagonalBarKind;
    short DiagonalBarDiameter = 0;
    double DiagonalBarSpacing = 0;
    short EdgeColumnOuterDiagonalCount = 0;
    short EdgeColumnInnerDiagonalCount = 0;
    short InnerColumnDiagonalCount = 0;
    short SkeletonBentBarCount = 0;
    CString SkeletonBentBarInfo;
    short SkeletonCount = 0;
    short StirrupLegCount = 0;
    CString StirrupKind;
    short StirrupDiameter = 0;
    CString SideBarKind;
    short SideBarDiameter = 0;
    double SideBarSpacing = 0;
    double SideCover = 0;
};

// The parts of a diaphragm's name "(a,b)箱梁…": the texts of a, b and k as they stand, k the integer
// after the first six bytes behind ")" with the last six bytes cut (0 when nothing is left or no digit
// begins it) and the girder key "(a,b)箱梁"; ok false for a name of another form.
struct DiaphragmNameParts {
    bool ok = false;
    CString a, b, k;
    int first = 0, last = 0, support = 0;
    CString girderKey;
};
DiaphragmNameParts ParseDiaphragmName(const CString& name);

// p1 and p2 moved by d along the right-hand normal of p1 -> p2 (z kept): into a clockwise outline
// for a positive d. Two equal points stay.
void OffsetSegment(AcGePoint3d p1, AcGePoint3d p2, double d, AcGePoint3d* q1, AcGePoint3d* q2);

// A construction line of the diaphragm views, kept in memory between two points.
struct DiaphragmLine {
    AcGePoint3d a, b;
};
// Where the lines cross: both carried on, or (bounded) the second kept between its ends. None for
// parallel lines.
std::optional<AcGePoint3d> CrossingOf(const DiaphragmLine& first, const DiaphragmLine& second, bool bounded = false);
// The outline's edge p -> q moved inside (OffsetSegment) by d.
DiaphragmLine InsideEdge(AcGePoint3d p, AcGePoint3d q, double d);
// The same, d measured square to the face in the girder where the elevation is cut along a support
// line of skew sine s (widths drawn 1/s long): a web's face moves 4.5/s along the line for a cover of
// 4.5, a level face 4.5.
DiaphragmLine InsideEdgeAcross(AcGePoint3d p, AcGePoint3d q, double d, double s);
// The vertical line up from (x, y), twice the height long.
DiaphragmLine UpFrom(double x, double y, double height);

// A horizontal dimension from s1 to s2 along x (extension points at y = at, its line at y = line), or
// an upward one along y (at and line being x), in the dimension style given with the text or, when
// null, the measurement; its text stands clear of the view's texts placed so far, to which it is
// added.
void ClearDimension(const DrawingParameters& parameters, double s1, double s2, double at, double line, const char* text,
                    bool upward, std::vector<TextBox>& placed, const char* style, const char* group);

// One entry of a skeleton's bent-bar text "kind,diameter,d1,d2,d3,F1,F2/": the distances of the bends
// outside the end supports (0 unless the bar bends down there), beside the end supports and beside
// the inner supports; continuous unless the first flag is "F", bending down outside the end supports
// unless the second is.
struct SkeletonBentBar {
    CString kind;
    int diameter = 0;
    double outside = 0, endSupport = 0, innerSupport = 0;
    bool continuous = true, bendsOutside = true;
};
std::vector<SkeletonBentBar> ParseSkeletonBentBars(const CString& text, int count);
// The sum of the outer diameters (cm) of the web bent bars "kind,diameter,…,flag/" whose flag is "T".
double WebBentBarAllowance(const CString& text, int count);
// A bar's outer diameter in cm: ribbed for "螺纹钢筋", plain for "光圆钢筋", the nominal diameter for
// any other kind.
double BarOuterDiameter(const CString& kind, int diameter);

// A duct through the diaphragm, where the tendon sheet puts it (BoxDuctsAt, tendon_ducts.h), in the
// diaphragm's terms: across, along the support line from the girder's centre line (left of it
// negative, as the elevation draws it); at, cm along the girder from the support line (the
// diaphragm's thickness runs from ThicknessFrom to ThicknessTo); its height above the girder's
// bottom at the centre line, its radius, and the number the tendon sheet labels it with.
struct DiaphragmDuct {
    int label = 0;
    double across = 0, at = 0, height = 0, radius = 0;
};

class CDiaphragmRebarDrawer;
// The elevation's closed outline from the base point (its lower left), clockwise from the left tip's
// top: 11 points for one box, 6 n + 5 for n boxes (diaphragm_elevation.cpp).
void BuildDiaphragmElevationOutline(const CDiaphragmRebarDrawer& d, AcGePoint3d base, std::vector<AcGePoint3d>* out);
// The cross-section's outline: 4 points, 6 with the groove at the girder's first or last support
// (diaphragm_section.cpp).
void BuildDiaphragmSectionOutline(const CDiaphragmRebarDrawer& d, AcGePoint3d base, std::vector<AcGePoint3d>* out);

class CDiaphragmRebarDrawer : public DiaphragmSheetDrawing {
public:
    // style: the drawing style of the command (its text styles), which every view draws in.
    CDiaphragmRebarDrawer(CDaoDatabase* db, const CString& name, int firstSpan, int lastSpan,
                          const DrawingParameters& style);

    int ReadDiaphragmBoxData(double scale) override;
    int ReadDiaphragmRebarTable() override;
    // Whether the row's counts fit the diaphragm: none negative, the bearings and diagonals within the
    // girder's width, the skeletons and stirrup legs within its thickness, no more bent bars than the
    // bent-bar text gives; false after a message naming the column.
    bool DiaphragmCountsFit() const;
    // Whether the groove at a grooved end leaves room for the skeletons (chord: the skeleton bars'
    // outer diameter, leg the stirrup's): one under its floor beside the one at its wall, and room
    // beside it up to the far face; false after a message naming the groove's columns, the
    // diaphragm's thickness and the widths that draw.
    bool GrooveHoldsSkeletons(double chord, double leg) const;
    // The ducts of the girder's tendons through the diaphragm (diaphragm_ducts.cpp): none for a
    // girder without a row in [钢筋混凝土箱梁预应力钢束布置信息表]; else its tendons read as the tendon
    // sheet reads them (0 after the refusal it gives) and their ducts placed: DrawnDucts where the
    // tendon sheet's support section shows them, PassingDucts every few centimetres through the
    // diaphragm's thickness.
    int ReadDiaphragmDucts();
    // A duct's centre in the elevation drawn from the base point.
    AcGePoint3d DuctCentre(const DiaphragmDuct& duct, AcGePoint3d base) const;
    // Whether a bar of the elevation drawn from the base point (its centre line, its outer radius)
    // meets a duct that passes the diaphragm: a duct runs through the whole thickness, so a bar
    // nearer a duct's centre anywhere in the elevation than the two radii stands in its way.
    bool MeetsDuct(const std::vector<AcGePoint3d>& bar, double barRadius, AcGePoint3d base) const;
    // The ducts drawn dashed in the elevation (circles numbered as on the tendon sheet) and in the
    // cross-section (the duct's walls through the thickness).
    void DrawDiaphragmDucts(AcGePoint3d elevationBase, const char* group) const;
    void DrawDiaphragmSectionDucts(const std::vector<AcGePoint3d>& outline, const char* group) const;
    // The note on the ducts: where they come from, whether the skeletons keep clear of them, and the
    // bars (by their numbers) that give way.
    CString DuctNote(const std::vector<std::string>& numbers, bool skeletonAtDucts = false) const;
    int DrawDiaphragmElevation(DiaphragmSheetViews& views) override;
    int DrawDiaphragmSide(DiaphragmSheetViews& views) override;

    // The elevation's bars and leaders (diaphragm_elevation.cpp); a leader from the bars to where
    // their line, carried on, crosses the guide line, and its circle one h beyond. Its dimensions wait
    // for the stirrup zones' circles (views.elevationDims), which the details complete.
    void DrawDiaphragmElevationRebar(DiaphragmSheetViews& views, const char* group);
    void DrawDiaphragmElevationDims(DiaphragmSheetViews& views, const std::vector<AcGePoint3d>& stirrupPoints,
                                    const std::vector<AcGePoint3d>& outline, const char* group);
    // Beside each stirrup zone's circle, in a row away from the view, the circles of the zone's bars
    // of the further stirrup shapes of the cross-section (their working marks "1" and the letter of
    // zone + 6 × shape); then the elevation's dimensions, clear of every circle.
    void MarkZonesOfEveryStirrupShape(DiaphragmSheetViews& views, std::size_t shapes);
    void DrawDiaphragmRebarLeader(DiaphragmSheetViews& views, const char* mark, const std::vector<AcGePoint3d>& bars,
                                  AcGePoint3d guideStart, AcGePoint3d guideEnd, const char* group);
    // The skeleton: mode 0 in the elevation, 1 detail A, 2 detail B (diaphragm_skeleton.cpp).
    void DrawDiaphragmSkeletonRebar(DiaphragmSheetViews& views, int mode, const char* group);
    // The cross-section's bars and dimensions (diaphragm_section.cpp).
    void DrawDiaphragmSideRebar(DiaphragmSheetViews& views, const char* group);
    void DrawDiaphragmSectionDims(DiaphragmSheetViews& views, const std::vector<AcGePoint3d>& listA,
                                  const std::vector<AcGePoint3d>& listB,
                                  const std::vector<AcGePoint3d>& left, const std::vector<AcGePoint3d>& right,
                                  const char* group);
    // The details, numbering and schedule (diaphragm_details.cpp).
    void ConvertDiaphragmBarsToDetails(DiaphragmSheetViews& views, const char* group);
    void NumberAndPlaceDiaphragmDetails(DiaphragmSheetViews& views);
    // The details, tables and notes; the note on the ducts last, where one is given.
    void DrawDiaphragmRebarSchedule(const CString& ductNote = CString());

    // True for the girder's end supports with a groove: the diaphragm then has skeletons of two kinds.
    bool HasGrooveDetail() const;
    CString ViewGroupName(const char* tail) const;  // "HGL_a_b_k" + tail

    CDaoDatabase* Database = nullptr;
    CString DiaphragmName;
    int LastSpan = 0;
    int FirstSpan = 0;
    CString TransectType;
    int CellCount = 0;
    double TopWidth = 0, BottomWidth = 0, BottomSpace = 0;
    double SkewAngle = 0;  // radians
    double BoxHeight = 0;
    double SuspendWidth1 = 0, SuspendWidth2 = 0, ConnectWidth1 = 0, ConnectWidth2 = 0;
    double SuspendHeight1 = 0, SuspendHeight2 = 0, SuspendHeight3 = 0, SuspendHeight4 = 0;
    double TopLeftSlope = 0, TopRightSlope = 0, BottomLeftSlope = 0, BottomRightSlope = 0;
    double DiaphragmWidth = 0;
    // The support section as its table holds it, its span, and that span's mid-span section where its
    // row reads: the girder's slab rule holds the span's top slab as the slab sheets do (the support's
    // thickened by the haunch over the mid-span's), under which the diaphragm's bars stand at the
    // girder's covers.
    BoxSectionDims SupportSection;
    std::optional<BoxSectionDims> MidSpanSection;
    int SupportSpan = 0;
    // Where the diaphragm stands along the girder, cm from its support line: at the girder's start 0
    // to its thickness, at its end the thickness back to 0, over a pier each span's part to its side.
    double ThicknessFrom = 0, ThicknessTo = 0;
    std::vector<DiaphragmDuct> DrawnDucts, PassingDucts;
    double GrooveDepth = 0, GrooveWidth = 0;
    // What the support section's span breaks of the thickness rule (boxrebar/box_thickness_rule.h),
    // said at the command line as it is read and noted on the sheet; empty where it keeps it.
    CString ThicknessNote;
    DiaphragmRebarRow Rebar;  // the diaphragm's row; its name is RebarRowName
    // From the girder's row.
    double TopUpperCover = 0, TopLowerCover = 0, CantileverOuterCover = 0, BottomLowerCover = 0;
    CString TopLongitudinalBarKind, TopTransverseBarKind, CantileverTransverseBarKind, BottomLongitudinalBarKind,
        BottomTransverseBarKind;
    int TopLongitudinalBarDiameter = 0, TopTransverseBarDiameter = 0, CantileverTransverseBarDiameter = 0,
        BottomLongitudinalBarDiameter = 0, BottomTransverseBarDiameter = 0;
    int WebBentBarCount = 0;
    CString WebBentBarInfo;

    DrawingParameters Style;
};
