// The drawer of one span's superstructure (its girders) in one drawing kind: the object through
// which the layout drawing and the member drawings reach a span's girders. A client always uses it
// the same way:
//   1. create the branch for the span's structure type (superstructure/drawer_choice.h);
//   2. SetDrawingKind("一般构造图" or "桥型图"), SetProject (the open project) and
//      SetDrawingParameters (the drawing's, as the command took them);
//   3. SetSpanNumber;
//   4. for a section only, SetGirderSectionBasePoint;
//   5. one view (DrawElevation, DrawPlan or DrawCrossSection; the member sheets call the three in
//      turn on one object);
//   6. after a layout cross-section, read DeckCentrePoint, LeftCrossfall and RightCrossfall;
//   7. delete it.
// The views read the span's rows themselves; clients never call the readers. The database is
// handed to every call: the drawer owns none and keeps no drawing object open.
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/win/win32.h"
#include "project/drawing_parameters.h"
#include "project/read_report.h"
#include "project/vocabulary.h"
#include "superstructure/section_soffit.h"

// The two drawing kinds; any other text makes every view draw nothing.
inline constexpr const char* kGeneralDrawing = kGeneralDrawingType;
inline constexpr const char* kLayoutDrawing = "桥型图";

// One girder end as the layout elevation hangs the span's girder: its stake (m), the girder's depth
// there and the distance of its bearing line from the end (cm).
struct LayoutGirderEnd {
    double stake = 0, depth = 0, distToBearing = 0;
};

// A read of the rows a view draws from, nothing said yet: the read that failed (or the last one, which
// gave) and the words the view says of a failure. SayRowsRead says it as every view says it: a bad
// value in the reader's words, any other failure in these words in a message box.
struct SpanRowsRead {
    RowRead read;
    CString missing;
    explicit operator bool() const { return static_cast<bool>(read); }
};
// True when the read gives its rows; otherwise says why and gives false.
inline bool SayRowsRead(const SpanRowsRead& rows) { return ReportRowRead(rows.read, {ReadNeed::Row, rows.missing}); }

class CSuperstructureDrawer {
public:
    CSuperstructureDrawer() = default;
    virtual ~CSuperstructureDrawer() = default;
    CSuperstructureDrawer(const CSuperstructureDrawer&) = delete;
    CSuperstructureDrawer& operator=(const CSuperstructureDrawer&) = delete;

    // The ten operations, in the order every branch keeps; the readers come first.
protected:
    // [上构布置明细表].StructureType of the span; 0 (and the message) when the span has no row.
    virtual int LoadSpanRecord(CDaoDatabase* db, int span);
    // The same, nothing said: the read, with the words LoadSpanRecord says of its failure.
    SpanRowsRead ReadSpanRecord(CDaoDatabase* db, int span);
    // MidSpanStake and SpanLength of the span from its row and the stake of the pier that closes it
    // (span n lies between pier n-1 and pier n). On a failure nothing is stored and
    // SpanGeometryLoaded stays false, so the views stop instead of drawing at stake 0.
    virtual void LoadSpanGeometry(CDaoDatabase* db, int span);
    // MidSpanStake and SpanLength as LoadSpanGeometry reads them, nothing said (SpanGeometryLoaded
    // untouched): the failed read, with the words LoadSpanGeometry says of it, and nothing stored.
    SpanRowsRead ReadSpanGeometry(CDaoDatabase* db, int span);

public:
    // side: < 0 the left half bridge, 0 the whole bridge, > 0 the right half bridge.
    // outBasePoint: a branch may write the base point of the elevation it placed there.
    virtual void DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) = 0;
    virtual void DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) = 0;
    // position: 0 mid-span, 1 support; scale: how much larger than the elevation the section is
    // drawn; crossfallMode: 0 two-way, else one-way; cutNumber: the pier the section is cut at
    // (0 from the general-drawing commands).
    virtual void DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                  int cutNumber, AcGePoint3d basePoint) = 0;
    // Whether the general drawing's support section differs from its mid-span one (a member sheet
    // draws both only then).
    virtual bool HasSupportSection() const { return true; }
    // Reads the rows the span's general drawing draws from (its layout row and its girders' sizes),
    // each failure said: false when it cannot be drawn. A member sheet reads them before it empties
    // the drawing, so that a span refused leaves the drawing as it was.
    virtual bool ReadGeneralDrawingRows(CDaoDatabase*) { return true; }
    // The span's two girder ends (SpanNumber's, from db) as DrawElevation hangs them in the layout
    // drawing, read without a word: false where the rows do not give them (the span's own views say
    // what is missing).
    virtual bool ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) { return false; }
    // The girders of the span (SpanNumber's, from db) whose length a row gives, by the name the rows
    // know them by ("T20中梁", "箱梁") with that length (cm), read without a word; none where the rows
    // do not give them.
    struct GirderLength {
        CString name;
        double length = 0;
    };
    virtual std::vector<GirderLength> ReadGirderLengths(CDaoDatabase*) { return {}; }
    virtual void SetDrawingKind(CString kind);
    virtual void SetSpanNumber(int span);
    void SetProject(CDaoDatabase* project) { Project = project; }
    void SetDrawingParameters(const DrawingParameters& parameters) { Parameters = parameters; }
    virtual void SetGirderElevationBasePoint(AcGePoint3d p);
    virtual void SetGirderPlanBasePoint(AcGePoint3d p);
    // Stores the point as the section base point and as the deck centre point.
    virtual void SetGirderSectionBasePoint(AcGePoint3d p);

    CString DrawingKind;    // kGeneralDrawing, kLayoutDrawing or anything else
    // The open project: its profile places the girders of the layout elevation and its state
    // table keeps the layout views' base points. The span's own rows come from the database handed
    // to each view, which for a bridge of two projects may be the other half's.
    CDaoDatabase* Project = nullptr;
    // The drawing's parameters the views draw with (text styles, line widths, scales).
    DrawingParameters Parameters;
    CString StructureType;  // the span's [上构布置明细表].StructureType, "简支等截面箱梁桥", ...
    int SpanNumber = 0;     // 1 = the first span
    double MidSpanStake = 0;  // metres
    double SpanLength = 0;    // metres
    // Base points of the three views, drawing units.
    AcGePoint3d ElevationBasePoint;
    AcGePoint3d PlanBasePoint;
    AcGePoint3d SectionBasePoint;
    // The top centre of the deck a layout cross-section drew, for the cross-section callers.
    AcGePoint3d DeckCentrePoint;
    // The deck's crossfalls as fractions (0.02 for 2 %), set by a layout cross-section.
    double LeftCrossfall = 0;
    double RightCrossfall = 0;
    // The undersides of the girders a layout cross-section drew (T-beams, hollow slabs, boxes), left
    // to right; empty where it drew none.
    std::vector<SectionSoffit> SectionSoffits;

    // The crossfalls a layout cross-section lays its deck on, as fractions rising to the right (a
    // crown has left > 0 and right < 0): the route's at the cut, given by the caller so that girders,
    // barriers and pavement share one crossfall. Not given, the section takes its girder data's
    // slope and the crossfall mode.
    struct GivenCrossfall {
        bool given = false;
        double left = 0, right = 0;
    };
    GivenCrossfall SectionCrossfall;
    void SetSectionCrossfall(double left, double right) { SectionCrossfall = {true, left, right}; }

    // Lays the span's girders as its layout cross-section at the support cutNumber lays them on the
    // crossfalls given (where not given, on the girder data's own and the crossfall mode: a one-piece
    // deck one way, 1, two halves each on its own side's, 0), at the elevation's size about the
    // origin, drawing nothing, telling nothing and keeping no base point: SectionSoffits and
    // DeckCentrePoint as DrawCrossSection would leave them. False where it lays no girder (a kind
    // without a layout section lays none). The room at a support is measured so wherever a section is
    // drawn or not (layout/support_room.h). Each kind reads its rows with the readers its views read
    // them with and lays them with the layout its section is drawn from.
    virtual bool MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                                      int crossfallMode) {
        return false;
    }

protected:
    bool IsLayoutDrawing() const { return DrawingKind == kLayoutDrawing; }
    bool IsGeneralDrawing() const { return DrawingKind == kGeneralDrawing; }
    // Whether the last LoadSpanGeometry stored the span's geometry.
    bool SpanGeometryLoaded = false;
};

// The route's crossfalls at the cut as a layout section's deck slope and mode (a T-beam or slab
// deck input: crown, slope, rightSlope): a whole deck crowns where its halves fall apart; a half
// bridge (side < 0 the left, > 0 the right), or a deck one way across, lies on one slope.
template <class DeckInput>
void TakeSectionCrossfall(const CSuperstructureDrawer::GivenCrossfall& given, bool wholeDeck, int side,
                          DeckInput* in) {
    const double rise = given.left - given.right;
    in->crown = wholeDeck && (rise > 1e-12 || rise < -1e-12);
    in->slope = !wholeDeck && side > 0 ? given.right : given.left;
    if (in->crown) in->rightSlope = given.right;
}
