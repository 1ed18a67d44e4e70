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
#include "superstructure/slab_dimensions.h"
#include "superstructure/slab_rows.h"
#include "superstructure/view_placement.h"
#include "project/refusals.h"

namespace {


}  // namespace

DeckSlabLayout LayOutDeckSlabs(const DeckSlabInput& in) {
    DeckSlabLayout out;
    const int n = in.slabs;
    const double d = in.pitch, s = in.slope, r = in.rightSlope.value_or(-s), Y = in.y;
    const double X0 = in.x - n * d / 2;
    out.leftEdge = AcGePoint3d(X0, Y, 0);
    // The crown, in pitches from the left edge slab's place; none on a deck falling one way.
    const double middle = (n - 1) / 2.0;
    const double c = middle + (in.leftDeckWidth - in.rightDeckWidth) / (2 * d);
    const auto rise = [&](double t) { return !in.crown || t <= c ? s * d * t : s * d * c + r * d * (t - c); };
    for (int i = 1; i <= n - 2; ++i) {
        const double x = X0 + in.edgeBottom - in.middleBottom + i * d;
        const double y = Y + rise(i);
        out.middle.push_back(AcGePoint3d(x, y, 0));
        const double top = Y + in.middleHeight + (in.crown ? rise(c) : rise(middle));
        if (n % 2 == 0 && i == n / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(x + (in.middleBottom + d) / 2, top, 0);
        } else if (n % 2 == 1 && i == (n + 1) / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(x + in.middleBottom / 2, top, 0);
        }
    }
    out.rightEdge = AcGePoint3d(X0 + in.edgeBottom - in.middleBottom + (n - 1) * d, Y + rise(n - 1), 0);
    return out;
}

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
    static constexpr const char* kPitchColumn = "SlabPitch";
    static constexpr const char* kPitchMeaning = "板端斜交角";
    static RowQuery RowOf(int span) { return SlabLayoutRowOf(span); }
    static CString TypeOf(const Record& r) { return r.SlabType; }
    static double PitchOf(const Record& r) { return r.SlabPitch; }
    static int ReadMiddle(Record& r, CDaoDatabase* db, double scale) { return r.ReadMiddleSlabDims(db, scale); }
    static int ReadEdge(Record& r, CDaoDatabase* db, double scale) { return r.ReadEdgeSlabDims(db, scale); }
    static bool ReadEdgeSilently(Record& r, CDaoDatabase* db) {
        return static_cast<bool>(
            ReadIntoRecord<EdgeSlabRow>(db, r, RowQuery::Where(EdgeSlabRow::kTable, "SlabType", r.SlabType), 1.0));
    }
    static bool ReadMiddleSilently(Record& r, CDaoDatabase* db) {
        return static_cast<bool>(ReadIntoRecord<MiddleSlabRow>(
            db, r, RowQuery::Where(MiddleSlabRow::kTable, "SlabType", r.SlabType), 1.0));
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

void CHollowSlabDrawer::DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                         int cutNumber, AcGePoint3d basePoint) {
    if (LoadSlabLayout(db, scale) != 1) return;
    if (IsGeneralDrawing()) {
        TakeViewBasePoint(basePoint, &SectionBasePoint, "\n请定位边板横断面图左下角点:");
        SlabDimensions edge;
        edge.SetSlabType(OutsideSlabType);
        edge.SectionBasePoint = SectionBasePoint;
        edge.DimensionScale = scale;
        if (edge.ReadEdgeSlabDims(db, scale) != 1) return;
        const CString outside = GroupName("Slab_%d_S_%d_Outside", SpanNumber, position);
        EraseNamedGroup(outside);
        edge.DrawEdgeSlabSection(-1, outside, Parameters);
        OrthoOnScope ortho;
        if (GetPointFromBaseOrOrigin(SectionBasePoint, &SectionBasePoint, "\n请定位中板横断面图左下角点:", true) != 1)
            return;
        SlabDimensions middle(InsideSlabType);
        middle.SectionBasePoint = SectionBasePoint;
        middle.DimensionScale = scale;
        if (middle.ReadMiddleSlabDims(db, scale) != 1) return;
        // The middle sections' group is spelt so; the sheet of the slab drawing looks for it.
        const CString inside = GroupName("Slab_%d_S_%d_Intside", SpanNumber, position);
        EraseNamedGroup(inside);
        middle.DrawMiddleSlabSection(inside, Parameters);
        return;
    }
    if (!IsLayoutDrawing()) return;

    const int n = SlabsEverySpan;
    if (n < 2 || !(TransverseDist > 0)) {
        CString message;
        if (n < 2) {
            message.Format("空心板布置信息表中第%d跨的空心板少于两块，无法绘制横断面。", SpanNumber);
        } else {
            message.Format("空心板布置信息表中第%d跨的板距须大于0，无法绘制横断面。", SpanNumber);
        }
        RefuseInMessageBox(message);
        return;
    }
    // A cut at the pier where the span begins sees the span's end.
    if (SpanNumber - cutNumber == 1) position = -1;
    CString group;
    group.Format("Slab_%d_%d_S_%d_%s", SpanNumber, position, cutNumber, side < 0 ? "L" : side > 0 ? "R" : "Z");
    if (!MeasuringOnly) EraseNamedGroup(group);
    SectionSoffits.clear();
    // Each slab's base point is the left corner of its underside.
    auto soffit = [&](AcGePoint3d p, double width) { SectionSoffits.push_back({p.x, p.x + width, p.y}); };

    DeckSlabInput in;
    in.slabs = n;
    in.pitch = TransverseDist;
    in.slope = TransverseSlope;
    in.x = SectionBasePoint.x;
    in.y = SectionBasePoint.y;
    in.crown = TransectType == "整体式" && crossfallMode == 0;
    if (SectionCrossfall.given) TakeSectionCrossfall(SectionCrossfall, TransectType == "整体式", side, &in);
    // A measure reads its slabs without a word, at the elevation's size: the views that draw them say
    // what is missing.
    const auto readSlab = [&](SlabDimensions& slab, bool middle) {
        if (MeasuringOnly) return middle ? HollowSlabKind::ReadMiddleSilently(slab, db) : HollowSlabKind::ReadEdgeSilently(slab, db);
        return (middle ? slab.ReadMiddleSlabDims(db, scale) : slab.ReadEdgeSlabDims(db, scale)) == 1;
    };
    SlabDimensions left(OutsideSlabType);
    left.SectionBasePoint = LayOutDeckSlabs(in).leftEdge;
    if (!readSlab(left, false)) return;
    if (!MeasuringOnly) left.DrawEdgeSlabDeckSection(-1, group, Parameters);
    soffit(left.SectionBasePoint, left.BottomWidth);

    SlabDimensions middle(InsideSlabType);
    if (!readSlab(middle, true)) return;
    GeneralInfoRow general;
    if (const RowRead read = ReadFirstRow(db, general, RowQuery::All()); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息");
        return;
    }
    in.edgeBottom = left.BottomWidth;
    in.middleBottom = middle.BottomWidth;
    in.middleHeight = middle.Height;
    in.leftDeckWidth = general.LeftBridgeWidth * scale * 100;
    in.rightDeckWidth = general.RightBridgeWidth * scale * 100;
    const DeckSlabLayout deck = LayOutDeckSlabs(in);
    for (const AcGePoint3d& slab : deck.middle) {
        middle.SectionBasePoint = slab;
        if (!MeasuringOnly) middle.DrawMiddleSlabDeckSection(group, Parameters);
        soffit(slab, middle.BottomWidth);
    }
    if (deck.hasCentre) DeckCentrePoint = deck.centre;

    SlabDimensions right(OutsideSlabType);
    right.SectionBasePoint = deck.rightEdge;
    if (!readSlab(right, false)) return;
    if (!MeasuringOnly) right.DrawEdgeSlabDeckSection(+1, group, Parameters);
    soffit(right.SectionBasePoint, right.BottomWidth);
    if (!MeasuringOnly) SaveGroupBasePoint(db, group, SectionBasePoint, kLayoutStateTable);
}
