// The hollow-slab drawer's views: which records it reads, which groups it fills and where it puts
// them. General views are built at the origin and placed by the sheet arrangement.
#include "superstructure/slab_drawer.h"

#include <cmath>

#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "platform/mfc/app.h"
#include "project/read_report.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "project/general_rows.h"
#include "project/project_database.h"
#include "superstructure/dimension_rows.h"
#include "superstructure/record_rows.h"
#include "superstructure/slab_cavities.h"
#include "superstructure/slab_dimensions.h"
#include "superstructure/slab_rows.h"
#include "superstructure/view_placement.h"
#include "project/refusals.h"

// The hollow slabs' words and steps for the shared girder views.
struct HollowSlabKind {
    using Drawer = CHollowSlabDrawer;
    using Record = SlabDimensions;
    using LayoutRow = SlabLayoutRow;
    static constexpr const char* kPrefix = "Slab";
    static constexpr const char* kWord = "板";
    static constexpr const char* kNoLayout = "数据库中没有空心板布置信息";
    static constexpr short LayoutRow::*kRowSpan = &LayoutRow::SlabInWhichSpan;
    static constexpr short LayoutRow::*kRowEverySpan = &LayoutRow::SlabsEverySpan;
    static constexpr CString LayoutRow::*kRowInside = &LayoutRow::InsideSlabType;
    static constexpr CString LayoutRow::*kRowOutside = &LayoutRow::OutsideSlabType;
    static constexpr int Drawer::*kEverySpan = &Drawer::SlabsEverySpan;
    static constexpr CString Drawer::*kInside = &Drawer::InsideSlabType;
    static constexpr CString Drawer::*kOutside = &Drawer::OutsideSlabType;
    static constexpr const char* kMiddleTable = MiddleSlabRow::kTable;
    static constexpr const char* kEdgeTable = EdgeSlabRow::kTable;
    using MiddleRow = MiddleSlabRow;
    using EdgeRow = EdgeSlabRow;
    static constexpr const char* kPitchColumn = "SlabPitch";
    static constexpr const char* kPitchMeaning = "板端斜交角";
    static RowQuery RowOf(int span) { return SlabLayoutRowOf(span); }
    static CString TypeOf(const Record& r) { return r.SlabType; }
    static double PitchOf(const Record& r) { return r.SlabPitch; }
    // The sizes no hollow slab has: cavities that overlap or leave a wall too thin (slab_cavities.h).
    static std::optional<Refusal> ShapeRefusal(const Record& middle, const Record& edge, int, double, int) {
        if (std::optional<Refusal> refusal = SlabCavityRefusal(middle, kMiddleTable, false)) return refusal;
        return SlabCavityRefusal(edge, kEdgeTable, true);
    }
    static constexpr const char* kNoDimensions = kNoSlabDimensions;
    static bool ReadMiddle(Record& r, CDaoDatabase* db, double scale) { return r.ReadMiddleSlabDims(db, scale); }
    static bool ReadEdge(Record& r, CDaoDatabase* db, double scale) { return r.ReadEdgeSlabDims(db, scale); }
    using SectionFacts = SlabSectionFacts;
    static SlabSection LaySection(const SlabSectionFacts& facts) { return LaySlabSection(facts); }
    static void TakeCount(DeckSlabInput& in, int slabs, double pitch) {
        in.slabs = slabs;
        in.pitch = pitch;
    }
    static void TakeDeckWidth(DeckSlabInput& in, const GeneralInfoRow& general, double scale) {
        in.leftDeckWidth = general.LeftBridgeWidth * scale * 100;
        in.rightDeckWidth = general.RightBridgeWidth * scale * 100;
    }
    static GirderShape Shape(const Record& r) { return {r.SlabLength, r.Height, r.DistToBearing}; }
    static int DrawLayoutBody(Record& r, CDaoDatabase* project, double stake, const char* group,
                              const DrawingParameters& dp) {
        return r.DrawSlabLayoutBody(project, stake, group, dp);
    }
    static void DrawMiddleElevation(Record& r, const char* group, const DrawingParameters& dp) {
        r.DrawMiddleSlabElevation(group, dp);
    }
    static void DrawEdgeElevation(Record& r, const char* group, const DrawingParameters& dp) {
        r.DrawEdgeSlabElevation(group, dp);
    }
    static void DrawMiddlePlan(Record& r, const char* group, double, const DrawingParameters& dp) {
        r.DrawMiddleSlabPlan(group, dp);
    }
    static void DrawEdgePlan(Record& edge, const Record&, const char* group, double, const DrawingParameters& dp) {
        edge.DrawEdgeSlabPlan(group, dp);
    }
};

int CHollowSlabDrawer::LoadSlabLayout(CDaoDatabase* db, double scale) { return LoadGirderLayout(db, scale); }

void CHollowSlabDrawer::DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) {
    DrawGirderElevation(db, side, outBasePoint);
}

void CHollowSlabDrawer::DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) { DrawGirderPlan(db, basePoint); }

bool CHollowSlabDrawer::ReadGeneralDrawingRows(CDaoDatabase* db) { return ReadPrecastGeneralRows(db); }

std::vector<CSuperstructureDrawer::GirderLength> CHollowSlabDrawer::ReadGirderLengths(CDaoDatabase* db) {
    return ReadPrecastGirderLengths(db);
}

bool CHollowSlabDrawer::ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) {
    return ReadPrecastGirderEnds(db, start, end);
}

bool CHollowSlabDrawer::MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber,
                                             const GivenCrossfall& crossfall, int crossfallMode) {
    return MeasurePrecastSection(db, side, cutNumber, crossfall, crossfallMode);
}

void CHollowSlabDrawer::DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                         int cutNumber, AcGePoint3d basePoint) {
    if (LoadSlabLayout(db, scale) != 1) return;
    if (IsGeneralDrawing()) {
        TakeViewBasePoint(basePoint, &SectionBasePoint, "\n请定位边板横断面图左下角点:");
        SlabDimensions edge;
        edge.SetSlabType(OutsideSlabType);
        edge.SectionBasePoint = SectionBasePoint;
        edge.DimensionScale = scale;
        if (!SayRecordRead(edge.ReadEdgeSlabDims(db, scale))) return;
        const CString outside = GroupName("Slab_%d_S_%d_Outside", SpanNumber, position);
        EraseNamedGroup(outside);
        edge.DrawEdgeSlabSection(-1, outside, Parameters);
        OrthoOnScope ortho;
        if (GetPointFromBaseOrOrigin(SectionBasePoint, &SectionBasePoint, "\n请定位中板横断面图左下角点:", true) != 1)
            return;
        SlabDimensions middle(InsideSlabType);
        middle.SectionBasePoint = SectionBasePoint;
        middle.DimensionScale = scale;
        if (!SayRecordRead(middle.ReadMiddleSlabDims(db, scale))) return;
        // The middle sections' group is spelt so; the sheet of the slab drawing looks for it.
        const CString inside = GroupName("Slab_%d_S_%d_Intside", SpanNumber, position);
        EraseNamedGroup(inside);
        middle.DrawMiddleSlabSection(inside, Parameters);
        return;
    }
    if (!IsLayoutDrawing()) return;

    if (const std::optional<DeckSectionRefusal> refusal = SlabCountRefusal(SpanNumber, SlabsEverySpan, TransverseDist)) {
        SayDeckSectionRefusal(*refusal);
        return;
    }
    // A cut at the pier where the span begins sees the span's end.
    if (SpanNumber - cutNumber == 1) position = -1;
    CString group;
    group.Format("Slab_%d_%d_S_%d_%s", SpanNumber, position, cutNumber, side < 0 ? "L" : side > 0 ? "R" : "Z");
    EraseNamedGroup(group);
    const SlabSectionFacts facts = SectionFacts(db, scale, position, side, crossfallMode);
    const SlabSection laid = LaySlabSection(facts);
    // The edge slabs are drawn from records of their own, the middle slabs from one record.
    std::optional<SlabDimensions> left = facts.edge, middle = facts.middle, right = facts.edge;
    for (const auto& slab : laid.girders) {
        SlabDimensions& record = *(slab.side < 0 ? left : slab.side > 0 ? right : middle);
        record.SectionBasePoint = slab.place;
        if (slab.side == 0)
            record.DrawMiddleSlabDeckSection(group, Parameters);
        else
            record.DrawEdgeSlabDeckSection(slab.side, group, Parameters);
    }
    SectionSoffits = laid.soffits;
    if (laid.centre) DeckCentrePoint = *laid.centre;
    if (laid.refusal) {
        SayDeckSectionRefusal(*laid.refusal);
        return;
    }
    SaveGroupBasePoint(db, group, SectionBasePoint, kLayoutStateTable);
}
