// The T-beam drawer's views: which records it reads, which groups it fills and where it puts them.
// General views are built at the origin and placed by the sheet arrangement; the point requests
// keep their prompts but do not ask.
#include "superstructure/tbeam_drawer.h"
#include "superstructure/tbeam_section_shape.h"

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
#include "superstructure/tbeam_dimensions.h"
#include "superstructure/tbeam_rows.h"
#include "superstructure/view_placement.h"
#include "project/refusals.h"

// The T-beams' words and steps for the shared girder views.
struct TBeamKind {
    using Drawer = CTBeamDrawer;
    using Record = TBeamDimensions;
    using LayoutRow = TBeamLayoutRow;
    static constexpr const char* kPrefix = "TBeam";
    static constexpr const char* kWord = "梁";
    static constexpr const char* kNoLayout = "数据库中没有T梁布置信息";
    static constexpr short LayoutRow::*kRowSpan = &LayoutRow::TBeamInWhichSpan;
    static constexpr short LayoutRow::*kRowEverySpan = &LayoutRow::TBeamsEverySpan;
    static constexpr CString LayoutRow::*kRowInside = &LayoutRow::InsideTBeamType;
    static constexpr CString LayoutRow::*kRowOutside = &LayoutRow::OutsideTBeamType;
    static constexpr int Drawer::*kEverySpan = &Drawer::TBeamsEverySpan;
    static constexpr CString Drawer::*kInside = &Drawer::InsideTBeamType;
    static constexpr CString Drawer::*kOutside = &Drawer::OutsideTBeamType;
    using MiddleRow = MiddleBeamRow;
    using EdgeRow = EdgeBeamRow;
    static constexpr const char* kMiddleTable = MiddleBeamRow::kTable;
    static constexpr const char* kEdgeTable = EdgeBeamRow::kTable;
    static constexpr const char* kPitchColumn = "TBeamPitch";
    static constexpr const char* kPitchMeaning = "梁端斜交角";
    static RowQuery RowOf(int span) { return TBeamLayoutRowOf(span); }
    static CString TypeOf(const Record& r) { return r.TBeamType; }
    static double PitchOf(const Record& r) { return r.TBeamPitch; }
    // The sizes no T-beam has (tbeam_section_shape.h): each type's own, then the neighbours'
    // diaphragms against the span's spacing.
    static std::optional<Refusal> ShapeRefusal(const Record& middle, const Record& edge, int beams, double spacing,
                                               int span) {
        if (std::optional<Refusal> refusal = TBeamShapeRefusal(middle, kMiddleTable, false)) return refusal;
        if (std::optional<Refusal> refusal = TBeamShapeRefusal(edge, kEdgeTable, true)) return refusal;
        return TBeamDiaphragmsRefusal(middle, edge, beams, spacing, span);
    }
    static constexpr const char* kNoDimensions = kNoTBeamDimensions;
    static bool ReadMiddle(Record& r, CDaoDatabase* db, double scale) { return r.ReadTBeamMiddleDims(db, scale); }
    static bool ReadEdge(Record& r, CDaoDatabase* db, double scale) { return r.ReadTBeamEdgeDims(db, scale); }
    using SectionFacts = TBeamSectionFacts;
    static TBeamSection LaySection(const TBeamSectionFacts& facts) { return LayTBeamSection(facts); }
    static void TakeCount(DeckBeamInput& in, int beams, double spacing) {
        in.beams = beams;
        in.spacing = spacing;
    }
    static void TakeDeckWidth(DeckBeamInput& in, const GeneralInfoRow& general, double scale) {
        in.leftDeckWidth = general.LeftBridgeWidth * scale * 100;
    }
    static GirderShape Shape(const Record& r) { return {r.TBeamLength, r.TBeamHeight, r.DistToBearing}; }
    static int DrawLayoutBody(Record& r, CDaoDatabase* project, double stake, const char* group,
                              const DrawingParameters& dp) {
        return r.DrawTBeamLayoutBody(project, stake, group, dp);
    }
    static void DrawMiddleElevation(Record& r, const char* group, const DrawingParameters& dp) {
        r.DrawMiddleBeamElevation(group, dp);
    }
    static void DrawEdgeElevation(Record& r, const char* group, const DrawingParameters& dp) {
        r.DrawEdgeBeamElevation(group, dp);
    }
    static void DrawMiddlePlan(Record& r, const char* group, double spacing, const DrawingParameters& dp) {
        r.DrawMiddleBeamPlan(group, spacing, dp);
    }
    // The middle beam's plan asked how the diaphragms run; the edge beam's follows it.
    static void DrawEdgePlan(Record& edge, const Record& middle, const char* group, double spacing,
                             const DrawingParameters& dp) {
        edge.OrthogonalDiaphragms = middle.OrthogonalDiaphragms;
        edge.DrawEdgeBeamPlan(group, spacing, dp);
    }
};

int CTBeamDrawer::LoadTBeamLayout(CDaoDatabase* db, double scale) { return LoadGirderLayout(db, scale); }

void CTBeamDrawer::DrawElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) {
    DrawGirderElevation(db, side, outBasePoint);
}

void CTBeamDrawer::DrawPlan(CDaoDatabase* db, AcGePoint3d basePoint) { DrawGirderPlan(db, basePoint); }

bool CTBeamDrawer::ReadGeneralDrawingRows(CDaoDatabase* db) { return ReadPrecastGeneralRows(db); }

std::vector<CSuperstructureDrawer::GirderLength> CTBeamDrawer::ReadGirderLengths(CDaoDatabase* db) {
    return ReadPrecastGirderLengths(db);
}

bool CTBeamDrawer::ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) {
    return ReadPrecastGirderEnds(db, start, end);
}

bool CTBeamDrawer::MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                                        int crossfallMode) {
    return MeasurePrecastSection(db, side, cutNumber, crossfall, crossfallMode);
}

void CTBeamDrawer::DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                    int cutNumber, AcGePoint3d basePoint) {
    if (LoadTBeamLayout(db, scale) != 1) return;
    if (IsGeneralDrawing()) {
        // One beam's general section at the drawer's base point, its dimensions telling the beam's
        // own centimetres; false when its type has no row.
        using Reader = bool (TBeamDimensions::*)(CDaoDatabase*, double);
        using Drawer = void (TBeamDimensions::*)(const char*, double, int, const DrawingParameters&);
        auto section = [&](const CString& type, Reader read, Drawer draw, const char* groupFormat) {
            TBeamDimensions beam(type);
            beam.SectionBasePoint = AcGePoint3d(SectionBasePoint.x, SectionBasePoint.y, 0);
            beam.DimensionScale = scale;
            if (!SayRecordRead((beam.*read)(db, scale))) return false;
            const CString group = GroupName(groupFormat, SpanNumber, position);
            EraseNamedGroup(group);
            (beam.*draw)(group, 0.0, position, Parameters);
            return true;
        };
        TakeViewBasePoint(basePoint, &SectionBasePoint, "\n请定位边梁横断面图左下角点:");
        if (!section(OutsideTBeamType, &TBeamDimensions::ReadTBeamEdgeDims, &TBeamDimensions::DrawEdgeBeamSection,
                     "TBeam_%d_S_Outside_%d"))
            return;
        {
            OrthoOnScope ortho;
            if (GetPointFromBaseOrOrigin(SectionBasePoint, &SectionBasePoint, "\n请定位中梁横断面图左下角点:", true) != 1)
                return;
        }
        section(InsideTBeamType, &TBeamDimensions::ReadTBeamMiddleDims, &TBeamDimensions::DrawMiddleBeamSection,
                "TBeam_%d_S_Inside_%d");
        return;
    }
    if (!IsLayoutDrawing()) return;

    if (const std::optional<DeckSectionRefusal> refusal = TBeamCountRefusal(SpanNumber, TBeamsEverySpan, TransverseDist)) {
        SayDeckSectionRefusal(*refusal);
        return;
    }
    // A cut at the pier where the span begins sees the span's end section.
    if (SpanNumber - cutNumber == 1) position = -1;
    CString group;
    group.Format("TBeam_%d_%d_S_%d_%s", SpanNumber, position, cutNumber, side < 0 ? "L" : side > 0 ? "R" : "Z");
    EraseNamedGroup(group);
    const TBeamSectionFacts facts = SectionFacts(db, scale, position, side, crossfallMode);
    const TBeamSection laid = LayTBeamSection(facts);
    // The edge beams are drawn from records of their own, the middle beams from one record.
    std::optional<TBeamDimensions> left = facts.edge, middle = facts.middle, right = facts.edge;
    for (const auto& beam : laid.girders) {
        TBeamDimensions& record = *(beam.side < 0 ? left : beam.side > 0 ? right : middle);
        record.SectionBasePoint = AcGePoint3d(beam.place.x, beam.place.y, 0);
        if (beam.side == 0)
            record.DrawMiddleBeamDeckSection(group, beam.place.crossfall, position, Parameters);
        else
            record.DrawEdgeBeamDeckSection(beam.side, group, beam.place.crossfall, position, Parameters);
    }
    SectionSoffits = laid.soffits;
    if (laid.centre) DeckCentrePoint = *laid.centre;
    if (laid.refusal) {
        SayDeckSectionRefusal(*laid.refusal);
        return;
    }
    SaveGroupBasePoint(Project, group, SectionBasePoint, kLayoutStateTable);
}
