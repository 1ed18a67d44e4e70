// The box-girder rebar drawing object: the one object behind the outline drawing, the top-slab,
// bottom-slab and web rebar drawings and the prestressing-tendon drawing of one box girder, a run of
// consecutive spans FirstSpan to LastSpan of one superstructure kind.
//
// The sheet commands (box_sheet_commands.cpp: DrawBoxGirderViews) hold the order its steps take: load
// the girder (LoadBoxStructure, which may lower Mode to 0, outlines, for a girder whose data allow
// no rebar), read its rebar row (modes 1 to 3) or its tendons (mode 4), then draw the sections, the
// elevation and the plans (mode 4: the elevation at the origin, the plan at its x, the sections at its
// y; otherwise the sections first, the elevation at their y, the plans at its x), and last, on a
// slab or web rebar sheet, the bars' details and schedule (DrawBoxRebarDetails). Where the views
// stand (GirderBasePoints) is the command's too: each view leaves its base point in the command's
// record, the views placed by it read it there.
//
// Modes: 0 outlines, 1 top-slab rebar, 2 bottom-slab rebar, 3 web rebar, 4 prestressing tendons, 9
// the three rebar families together; any other value draws the outlines of the sections and the
// elevation and no plan. Section positions: -1 the support at the span's left end, 0 mid-span, 1 the
// support at its right end.
//
// What the views hand on to each other is a record a hand-over (view_records.h), handed to the views
// that read it as a value; the command holds them all in one record (GirderSheetViews) that it hands
// whole to the three views. The girder itself (its spans and rebar row) is loaded once and only read
// after. The slabs' widths (SlabWidthLists), each family's bars in the registering section (the first
// span's mid-span section: SectionBars), the last section's faces (SectionFaces), the elevation's
// transverse bar stakes (TransverseBarStakes), the bar marks and skeleton details' labels the views
// draw (DrawnMarks) and the tendons (BoxTendons) are no part of the drawing: the command holds them.
// The registering section measures the widths and leaves its bars, which the later sections draw
// again, the sections leave the faces of the last one drawn and the elevation leaves the stakes and
// the skeleton details' labels in the command's records, and every view leaves its bar marks there;
// the webs' elevation reads the faces, the plans read the widths, the faces, the stakes and the
// slabs' bars, the webs' details the webs' and the marks, the numbering the marks and the labels.
// Each section hands its own faces to its title and bars. The command reads the
// tendons into a record of its own and hands it to the three views, which hand it to the tendon
// views; the elevation's and the plan's details complete it, the sections read it.
//
// Files: structure loading box_structure.cpp, the rebar row box_rebar_table.cpp, the sections
// section_views.cpp with the outline and cells in section_outline.cpp and the slab width lists in
// slab_width_lists.cpp, the elevation elevation_view.cpp (constant_depth_elevation.cpp,
// variable_depth_elevation.cpp), the plans plan_view.cpp, slab_plans.cpp and
// slab_plan_diaphragms.cpp, the geometry routines section_geometry.cpp and offset_curve_copy.cpp;
// the top slab's plan bars top_slab_upper_plan.cpp and top_slab_lower_*.cpp (on plan_bars.h), the
// slab details before the numbering slab_detail_stage.cpp; the tendons tendon_tables.cpp,
// tendon_details.cpp and tendon_quantities.cpp, whether they stand in the concrete tendon_room.cpp; the webs' bars web_section_rebar.cpp,
// web_elevation_rebar.cpp, web_skeleton_elevation.cpp and web_plan_rebar.cpp (the bent bars' text
// web_bent_bars.h), their details web_rebar_details.cpp (the bent bars laid along their webs in
// web_bent_bar_growth.cpp); the route's turn along the girder, by which the bent bars and the
// tendons follow a curve in their lengths, girder_turn.cpp.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/box_section_record.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/skewed_end_section.h"
#include "boxrebar/tendon_records.h"
#include "boxrebar/view_records.h"
#include "platform/dao/dao.h"
#include "platform/db/object_id.h"
#include "platform/ge/matrix.h"
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "project/drawing_parameters.h"

class AcDbCurve;
class AcDbEntity;
class AcDbPolyline;


// The hand-over of a slab plan to the web plan rebar: per span, four entries per cell (its two faces
// at the start, then at the end of the span).
struct PlanFaceLists {
    BoxPointList supportFaces;  // the cell faces at the diaphragm face
    BoxPointList midFaces;      // the cell faces at the web change
    std::vector<int> sideSigns;  // -1, +1 per cell at the start; +1, -1 at the end
    std::vector<unsigned char> thickeningFlags;  // 1 where the web behind the face thickens
};

// The stirrups of one span in the elevation that its spacing chain runs to (the girder's x): the
// first and last of each diaphragm zone (from the span's end inward), the innermost of each end
// zone and the two that close the mid-span zone; a zone of one stirrup, or none, has none.
struct SpanStirrupPoints {
    std::optional<double> leftDiaphragmFirst, leftDiaphragmLast, leftEndLast, rightDiaphragmFirst,
        rightDiaphragmLast, rightEndLast, midLeft, midRight;
};

// The corners of a view's points found in one pass: the upper left is the leftmost of the highest,
// and so on; all four start at the first point.
struct ElevationCorners {
    AcGePoint3d UL, UR, LR, LL;
};
ElevationCorners CornersOfPoints(const BoxPointList& points);

// The title of a section of the span at the position (-1, 0, 1): "第3跨跨中横断面", ...; "" for any
// other position.
CString BoxSectionName(int span, int position);

// The girder's skewed ends as its tendon elevation (based at `base`, the girder's start at its bottom)
// draws them (tendon_details.cpp): at each end whose support line is skewed, where the end face meets
// each web's two faces (the outermost webs' outer faces, the cells' sides), from the girder's bottom
// to its top, and the bottom and top carried on from the outline's end to the furthest of them; the
// girder's centre line axisOffset cm right of the route. None at square ends.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> SkewedEndFaceLines(const std::vector<BoxSectionRecord>& spans,
                                                                   AcGePoint3d base, double axisOffset);

// Fitting a bar to the section's concrete (section_intersections.cpp). Its ends moved to where the
// bar crosses the faces 2 cm inside the concrete (the outline's, then each cell's), the end nearer to
// each crossing, the first on a tie; inner points stay.
void FindSectionIntersections(const SectionFaces& section, std::vector<AcGePoint3d>& points);
// Every point moved to the nearest crossing of the bar's line, carried on, with the outline's face
// 2 cm inside; a line that misses it keeps the points.
void FindBottomSectionIntersections(const SectionFaces& section, std::vector<AcGePoint3d>& points);

// What a section drawn hands back: its faces as drawn, and the slabs' widths across the girder that
// the registering section measures (empty from a later section).
struct DrawnBoxSection {
    SectionFaces faces;
    SlabWidthLists widths;
};

class CBoxGirderRebarDrawer {
public:
    // Reads the axis offset from [一般信息表] at once (ReadBridgeWidths); style: the drawing style of
    // the command (its line widths and text styles), which every view draws in.
    CBoxGirderRebarDrawer(CDaoDatabase* database, int firstSpan, int lastSpan, int mode, const DrawingParameters& style);

    // Structure loading (box_structure.cpp).
    int LoadBoxStructure(double scale);
    CString ReadSpanStructureType(int span);
    double ReadBridgeWidths();
    void ReadRouteStartStake(double* start, double* end);
    // Whether the mode draws the slab plans, which run along the route.
    bool DrawsSlabPlans() const { return Mode == 0 || Mode == 9 || (Mode >= 1 && Mode <= 3); }
    // The stretch of the route the slab plans take, the girder's ends and its width beyond them, within
    // the route's stakes: PlanStartStake and PlanEndStake; 0 after a message when the route cannot be
    // read or holds no such stretch.
    int ReadPlanStretch();
    // The girder's rebar row (box_rebar_table.cpp).
    int ReadBoxRebarTable();
    // The combination counts cut to the 26 groups A to Z, said for the slab the drawing draws.
    void CutCombinationCounts();
    // Why the web counts of the row do not fit the girder, the first of these rules it breaks, read in
    // this order, each naming the column: the deck's slope against the first section's
    // (DeckSlopeRefusal), a web's outer face with no height for its side bars (WebFaceRefusal), an
    // outer web's skeleton reaching out of the deck (SkeletonReachRefusal), the skeletons across the
    // narrowest web (SkeletonCountRefusal), the bent bars against their text (BentBarCountRefusal),
    // each end zone's stirrups and diagonals within half the shortest span (EndZonesRefusal). None
    // where they fit.
    std::optional<Refusal> WebCountsRefusal() const;
    std::optional<Refusal> DeckSlopeRefusal() const;
    std::optional<Refusal> WebFaceRefusal() const;
    std::optional<Refusal> SkeletonReachRefusal() const;
    std::optional<Refusal> SkeletonCountRefusal() const;
    std::optional<Refusal> BentBarCountRefusal() const;
    std::optional<Refusal> EndZonesRefusal() const;
    // A section whose shape differs from the one the first span's mid-span section lays the bars out
    // by: its widths, and on the top slab's sheets its cantilevers' thicknesses and deck slopes; the
    // refusal names the section, the column and the girder's value. None where all agree.
    std::optional<Refusal> SectionShapeRefusal() const;

    // The views. tendons: the record a tendon drawing (mode 4) draws its tendon views from, which the
    // elevation's and the plan's details complete; without it they draw none. views: the sheet's
    // hand-overs, whose members (below) each view reads and leaves. widths: the sections leave in it the
    // slabs' widths across the girder, measured once in the first span's mid-span section (isFirst:
    // DrawBoxSection hands them back, a later section none). stakes: the elevation leaves its slabs'
    // transverse bar stakes in it (modes 1, 2, 9: top, bottom, both). The plans read both (empty where
    // the view was not drawn before them). Each section hands its faces to its own title, bars and
    // tendon marks. lastSection: the sections leave in it the faces of the last one drawn (in the web
    // drawing the first span's left support), by which the webs' elevation and plans (modes 3 and 9)
    // lay out their bars (empty where the sections come after them). bases: each view leaves its base
    // point in it; the plans, the sections aligned to the elevation and the elevation drawn after the
    // sections stand by what the views before them left. bars: the registering section leaves each
    // family's bars in it (modes 1, 2, 3, 9), the later sections draw them again, the slab plans and
    // the webs' details read them (empty where the sections come after them). marks: the bar marks the
    // sections, the elevation and the plans draw go in it, and the elevation's skeleton details (modes
    // 3, 9) leave their labels in it; the plans' numbering (modes 1 to 3) rewrites them.
    int DrawBoxSectionViews(bool alignToElevation, GirderSheetViews& views, const BoxTendons* tendons = nullptr);
    // One section standing at point (its bottom-edge centre). base: the sections' base point, where
    // the registering section stands: the slabs' bars are measured across from its x, and a later
    // section draws the registering section's bars moved down by its height over point (the sheet
    // draws every section at the base point; its arrangement moves them apart later). bars: the
    // registering section (isFirst) fills it, a later one draws from it.
    // Where a skewed girder end's face crosses the tendon sheet's end-support section drawn about
    // centreX (boxrebar/skewed_end_section.h); none for any other section or a square end.
    std::optional<SkewedEndCut> EndCutOf(int span, int position, double centreX) const;
    DrawnBoxSection DrawBoxSection(int span, AcGePoint3d point, AcGePoint3d base, int position, const char* group,
                                   bool isFirst, SectionBars& bars, DrawnMarks& marks,
                                   const BoxTendons* tendons = nullptr);
    int DrawBoxElevationView(bool standalone, GirderSheetViews& views, BoxTendons* tendons = nullptr);
    int DrawBoxPlanView(bool flag, GirderSheetViews& views, BoxTendons* tendons = nullptr);
    // The sheet's last step after its views (modes 1 to 3; sheet_details.cpp): the registered bars
    // made details, numbered with every mark the views left in views.marks, then the details,
    // schedule, material table and notes.
    void DrawBoxRebarDetails(GirderSheetViews& views);
    AcGeMatrix3d ComputePlanTransform(AcGePoint3d basePoint);
    // One slab's plan from the hand-overs of the views before it (its bar marks left in views.marks).
    void DrawTopSlabPlan(const BoxPointList& designLinePoints, AcGeMatrix3d planTransform, GirderSheetViews& views,
                         const char* group, int layerIndex, int titleFlag);
    void DrawBottomSlabPlan(const BoxPointList& designLinePoints, AcGeMatrix3d planTransform, GirderSheetViews& views,
                            const char* group, int layerIndex, int titleFlag);

    // Geometry routines of the views (section_geometry.cpp, offset_curve_copy.cpp).
    static void AddClosedPolylineFromArray(AcDbObjectId& out, const BoxPointList& points, const char* group,
                                           double width);
    static void AddPolylineFromArray(AcDbObjectId& out, const BoxPointList& points, const char* group,
                                     double width);
    // Appends the chamfered outline of a cell given by four corners (type 4: bottom left, bottom
    // right, top right, top left) or five (type 5: the top apex fourth); any other type appends
    // nothing.
    static void BuildChamferedCellOutline(const AcGePoint3d* corners, int type, double a, double b, double c,
                                          double d, BoxPointList& out);
    // The piece of the source curve's offset copy (a copy of a polyline for |distance| < 0.001)
    // between its crossings with the two bounds, on the layer, with the width (-1 leaves it), in
    // model space and the group. The source is closed on every path; out is null on any failure.
    static void OffsetCurveCopy(AcDbObjectId& out, AcDbEntity* source, const AcDbEntity* bound1,
                                const AcDbEntity* bound2, double distance, const char* layer, const char* group,
                                double width);
    // The two steps of it: the offset copy (in no database, the caller's; null when none can be
    // made), and its piece between the bounds appended (the copy is taken and freed; out is null on
    // any failure).
    static AcDbCurve* OffsetCopyOf(const AcDbCurve* source, double distance);
    static void CutCopyBetween(AcDbObjectId& out, AcDbCurve* copy, const AcDbEntity* bound1, const AcDbEntity* bound2,
                               const char* layer, const char* group, double width);

    // The bar marks (bar_callouts.cpp), h the notes text height. One bar's leader of the length to the
    // right, up, left or down (direction 1 to 4) and the circle beyond it; a row of bars led to the
    // joint where the row's line meets the guide (both carried on; no joint, nothing drawn) and the
    // circle one h beyond the joint, away from the bars. Both append the mark's text id to marks.rebar
    // and return it (null when nothing is drawn).
    AcDbObjectId DrawBoxRebarCallout(const char* mark, AcGePoint3d bar, int direction, double length, DrawnMarks& marks,
                                     const char* group);
    AcDbObjectId DrawRebarLeader(const char* mark, std::vector<AcGePoint3d> bars, const AcDbEntity* guide,
                                 DrawnMarks& marks, const char* group);
    // The combination letters of rows of bars, on layer 标注, each row cycling from name's first
    // letter through letterCount letters. Where the boxes stand side by side at the notes text height
    // h (boxes s wide, 1.5 s high, text 1.2 s, s the size given but at least h / 1.2), a boxed letter
    // at y under each point. Rows of bars closer together than that (a slab's bars at a girder's
    // scale: letters 0.4 mm high on paper) get one boxed label of height h saying their letters
    // ("A", or "A、B交替" where they alternate) over a bracket spanning the rows, at y over their
    // middle or, where the view holds a text, circle or line there, at the nearest clear spot, led
    // to the bracket.
    static void DrawSectionMarkLabels(const std::vector<std::vector<AcGePoint3d>>& rows, const char* name,
                                      int letterCount, double y, double size, const DrawingParameters& style,
                                      const char* group);

    // Where the plan bar crosses the line through the route point of the stake (m) at the skew to
    // the route (degrees; 90 square), carried through the plan transform; none when the bar is no
    // polyline or does not cross it once.
    std::optional<AcGePoint3d> IntersectStakeLineWithPolyline(AcDbObjectId polyline, double stake,
                                                              AcGeMatrix3d planTransform, double skewDegrees) const;

    // The titles and dimensions of the views (view_titles.cpp).
    void DrawSectionTitle(BoxSectionRecord record, int span, int position, const SectionFaces& section,
                          const char* group);
    // beyond: what the view draws past its outline's ends (the tendon elevation's skewed end faces),
    // which its dimensions stand clear of.
    void DrawElevationTitle(const BoxPointList& outlinePoints, const BoxPointList& cavityPoints, const char* group,
                            const BoxPointList& beyond = {});
    void DrawPlanTitle(AcDbPolyline* designLine, const BoxPointList& startPoints, const BoxPointList& endPoints,
                       int layerIndex, const char* group, int titleFlag);

    // The prestressing tendons (mode 4). Their tables, read after the load into the record
    // (tendon_tables.cpp): 1, or 0 after a message; the tendons read before a failure stay in it.
    int ReadBoxTendonTables(BoxTendons& tendons);
    // Each tendon's profile in the elevation (into the view's group) and in a plan of the girder (its
    // centre line, edges and support axes), its heights or offsets at the section stations, its
    // spatial profile, and one detail each ("N%d_V", "N%d_H") dragged into place with its prompt; a
    // cancelled drag ends that view's details (tendon_details.cpp). What they find goes into the
    // record. base: the elevation's base point, the origin of the profiles drawn in it.
    void DrawTendonElevationDetails(const BoxPointList& cornerPoints, AcGePoint3d base, BoxTendons& tendons,
                                    const char* group);
    // base: the plan's base point, at which the tendon plan is drawn.
    void DrawTendonPlanDetails(BoxTendons& tendons, AcGePoint3d base, const char* group);
    // The route's turn along the girder, by which the tendons' lengths follow its curve; a straight
    // girder's (none) where the route cannot be read, the terminal saying so.
    GirderTurn TurnForTendons() const;
    // The tendon's spatial profile and what the curve adds to its length.
    void MakeSpatialProfile(TendonRecord& t, const BoxTendons& tendons, const GirderTurn& turn) const;
    // Every tendon's duct with its number in a section; the quantity table 预应力钢束数量表
    // ("Table_1") and the notes (tendon_quantities.cpp).
    void DrawTendonSectionMarks(int span, AcGePoint3d point, int position, const BoxTendons& tendons,
                                const char* group);
    void DrawTendonQuantityTable(const BoxTendons& tendons);

    // The end of a slab or web rebar drawing (detail_numbering.cpp): bars of one family that agree
    // within 2 cm merged, every record renumbered 1 … n and every label rewritten, then the details,
    // the schedule, the material table and the notes (box_rebar_schedule.cpp). marks: the bar marks
    // the views drew and the skeleton details' labels the elevation left, rewritten with the rest.
    void NumberAndPlaceRebarDetails(DrawnMarks& marks);
    // stackedMarks: a skeleton detail labels a bar with several webs' marks (the notes say whose).
    void DrawBoxRebarSchedule(bool stackedMarks = false);
    // The top slab's bars in a cross-section (top_slab_section_rebar.cpp: the transverse bars;
    // top_slab_section_longitudinal.cpp: the longitudinal bars as dots and the dimensions). The
    // section rebar of each family is handed the sections' base point as DrawBoxSection has it:
    // baseX, its x, from which the slabs' bar centres are measured, and offsetY, its height over the
    // section's own, by which a later section moves the registering section's bars down; and the
    // family's record of the registering section's bars, which the registering section fills and a
    // later section draws from. The dimensions read the upper dots of the cells from the left.
    void DrawTopSlabSectionRebar(const SectionFaces& section, double baseX, double offsetY, TopSlabSectionBars& bars,
                                 DrawnMarks& marks, const char* group, bool isFirst, int position);
    void DrawTopSlabSectionDims(BoxPointList leftRow, const std::vector<BoxPointList>& cellRows,
                                BoxPointList jointEnds, BoxPointList rightRow, const SectionFaces& section,
                                const char* group);
    // The top slab's bars in the girder elevation (top_slab_elevation_rebar.cpp).
    void DrawTopSlabElevationDims(BoxPointList upperRow, BoxPointList lowerRow, const BoxPointList& cornerPoints,
                                  const char* group);
    // The bottom slab's bars in a cross-section, the upper dots dimensioned under it
    // (bottom_slab_section_rebar.cpp), the upper rows of the registering section's cells from the left.
    void DrawBottomSlabSectionRebar(const SectionFaces& section, double baseX, double offsetY,
                                    BottomSlabSectionBars& bars, DrawnMarks& marks, const char* group, bool isFirst,
                                    int position);
    void DrawBottomSlabSectionDims(const SectionFaces& section, const std::vector<BoxPointList>& upperRows,
                                   const char* group);
    // The top slab's bars in the elevation: the stakes of its upper transverse bars (m, from the left)
    // handed back for the plans.
    std::vector<double> DrawTopSlabElevationRebar(const BoxPointList& cornerPoints, DrawnMarks& marks,
                                                  const char* group);
    // The bottom slab's bars in the girder elevation (bottom_slab_elevation_rebar.cpp): the stakes of
    // its transverse bars handed back for the plans.
    std::vector<double> DrawBottomSlabElevationRebar(const BoxPointList& cornerPoints, DrawnMarks& marks,
                                                     const char* group);
    void DrawBottomSlabElevationDims(BoxPointList lowerRow, BoxPointList upperRow, const BoxPointList& cornerPoints,
                                     const char* group);
    // The slabs' bars in the plans, each from what the sections and the elevation hand it: the slab's
    // widths across the girder, the elevation's transverse bar stakes, the registering section's bars.
    void DrawTopSlabUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const SlabWidthLists& widths,
                                   const TransverseBarStakes& stakes, DrawnMarks& marks, const char* group);
    void DrawTopSlabLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const SlabWidthLists& widths,
                                   const TopSlabSectionBars& section, DrawnMarks& marks, const char* group);
    void DrawBottomSlabLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const SlabWidthLists& widths,
                                      const TransverseBarStakes& stakes, DrawnMarks& marks, const char* group);
    void DrawBottomSlabUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const SlabWidthLists& widths,
                                      const BottomSlabSectionBars& section, const TransverseBarStakes& stakes,
                                      DrawnMarks& marks, const char* group);
    void DrawTopSlabCombinedBarDetails(DrawnMarks& marks, const char* group);
    void DrawBottomSlabCombinedBarDetails(DrawnMarks& marks, const char* group);
    // The webs' bars in a cross-section (web_section_rebar.cpp): the registering section works out
    // every bar and records it, a later section draws the records again with the bars of its own
    // position. One face's side bars from its lower point a to its upper point b, inset from the
    // face by the side cover less offsetA at a and offsetB at b on the web's side (side 1: right of
    // a to b); with a shift (shiftSign 1 or -1 into the cell, along shiftAngle) the bars moved by
    // the web's thickening make one support group. The stirrup round four corner bars (top left,
    // top right, bottom right, bottom left), each side moved out by half the stirrup's and the
    // corner bar's diameter. The chains of the skeleton rows and side bars, the later views' points
    // moved by dy (minus offsetY). bars: the webs' record, which the registering section fills (the
    // side bars' rows, the skeletons' corners) and a later section draws from. span: the section's
    // span from the girder's first (0), whose station says which bent bars pass through it.
    void DrawWebSectionRebar(const SectionFaces& section, double offsetY, WebSectionBars& bars, DrawnMarks& marks,
                             const char* group, bool isFirst, std::size_t span, int position);
    void DrawWebSideBarRow(const char* mark, AcGePoint3d a, AcGePoint3d b, int side, int shiftSign, double offsetA,
                           double offsetB, double startRise, double shift, double shiftAngle, double dotSize,
                           WebSectionBars& bars, DrawnMarks& marks, const char* group);
    AcDbObjectId DrawWebStirrup(const AcGePoint3d corners[4], double dTop, double dBottom, double dStirrup,
                                const char* group) const;
    void DrawWebSectionDims(const SectionFaces& section, const WebSectionBars& bars, double dy, const char* group);
    static void KeepCallout(AcDbObjectId id, DrawnMarks& marks);
    // The webs' bars in the girder's elevation (web_elevation_rebar.cpp): the skeleton, the
    // stirrups zone by zone with their leaders and chain, the side bars, then the skeleton details
    // 2.5 girder depths below (A; B 5 depths below for the middle webs of a multi-cell box with
    // inclined outer webs, whose outer webs' detail A stretches to the slant). The skeleton itself
    // (web_skeleton_elevation.cpp) in the elevation (kind 0) or as detail A or B (kind 1, 2; with
    // detail set every bar labelled and registered, the chords and the bends dimensioned). marks: the
    // details leave their labels in it, a label standing for several webs with its stack.
    void DrawWebElevationRebar(const BoxPointList& cornerPoints, const SectionFaces& section, DrawnMarks& marks,
                               const char* group);
    // furtherWebs: the webs after the detail's own (web kind) whose bars the detail stands for.
    void DrawWebElevationDetail(const BoxPointList& points, const char* group, int kind, int detail,
                                DrawnMarks& marks, const std::vector<int>& furtherWebs = {});
    void DrawWebElevationDims(const std::vector<SpanStirrupPoints>& spans, const BoxPointList& outline,
                              const char* group);
    void DrawSkeletonDetailViews(const BoxPointList& outline, const SectionFaces& section, DrawnMarks& marks,
                                 const char* group);
    // Appends to target every source point mirrored about the upright x = mirrorX, in source order.
    static void AppendMirroredPoints(BoxPointList source, double mirrorX, BoxPointList* target);
    // The webs' bars in the plans (web_plan_rebar.cpp): the chords, the stirrups at their stakes with
    // their skewed, groove and widened families, the flare bars along the faces' edges. The lower plan
    // leaves the offsets of the webs' bottom chords in chords (the upper plan, and the lower given
    // none, leaves none).
    void DrawWebUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const PlanFaceLists& faces,
                               const SlabWidthLists& widths, const SectionFaces& section, DrawnMarks& marks,
                               const char* group);
    void DrawWebLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform, const PlanFaceLists& faces,
                               const SlabWidthLists& widths, const SectionFaces& section, DrawnMarks& marks,
                               WebChordOffsets& chords, const char* group);
    void DrawWebPlanRebar(bool upper, AcDbPolyline* designLine, AcGeMatrix3d planTransform, const PlanFaceLists& faces,
                          const SlabWidthLists& widths, const SectionFaces& section, DrawnMarks& marks,
                          WebChordOffsets* chords, const char* group);
    // Widens the pair a, b to their neighbours among the points laid out along a to b: an end that
    // is first or last moves the other to the third point from that end; a pair inside takes its
    // outer neighbours.
    static void ExtendToNeighbourPoints(BoxPointList points, AcGePoint3d& a, AcGePoint3d& b);
    // The webs' bars turned into one detail per web and bar before the numbering, from the registering
    // section's web bars, laid out below the plan's base point; the elevation's leaders of the bent
    // bars in the views' marks take the families' marks. On a curved girder each web's bent bars are
    // laid along the curve at its bottom chords' offsets (views.chords), the girder's start at the
    // elevation's base point.
    void DrawWebRebarDetails(GirderSheetViews& views, const char* group);

    DrawingParameters Style;
    int LastSpan = 0;
    int FirstSpan = 0;
    double AxisOffset = 0;  // cm, the girder axis right of the design line
    CDaoDatabase* Database = nullptr;
    std::vector<BoxSectionRecord> Spans;  // [0] = FirstSpan
    BoxRebarTable RebarTable;
    int Mode = 0;
    double PlanStartStake = 0, PlanEndStake = 0;  // m, where the slab plans start and end (ReadPlanStretch)

private:
    void DrawSlabPlan(bool topSlab, const BoxPointList& designLinePoints, const AcGeMatrix3d& planTransform,
                      GirderSheetViews& views, const char* group, int layerIndex, int titleFlag);

    bool bridgeWidthsRead_ = true;  // false when [一般信息表] could not be read for AxisOffset
};
