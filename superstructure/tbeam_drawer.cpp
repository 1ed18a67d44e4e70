// The T-beam drawer's views: which records it reads, which groups it fills and where it puts them.
// General views are built at the origin and placed by the sheet arrangement; the point requests
// keep their prompts but do not ask.
#include "superstructure/tbeam_drawer.h"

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

namespace {


}  // namespace

DeckBeamLayout LayOutDeckBeams(const DeckBeamInput& in) {
    DeckBeamLayout out;
    const int N = in.beams;
    const double d = in.spacing, s = in.slope, r = in.rightSlope.value_or(-s);
    const double left = in.x - (N - 1) * d / 2;  // the left edge beam's axis
    out.leftEdge = {left - in.edgeBottom / 2, in.y, s};
    // Where the crown lies: t - 0.5 beam spacings right of the left edge beam's axis.
    const double t = (in.leftDeckWidth - (in.edgeTopWidth - d / 2)) / d;
    // The integer parts, kept as doubles so that no deck width can overflow them.
    const double k = std::trunc(t);
    const double m = std::trunc(t + 0.6);
    double lastY = in.y;
    for (int i = 1; i <= N - 2; ++i) {
        DeckBeamPlace beam;
        beam.x = left + i * d + in.edgeBottom / 2 - in.middleBottom;
        if (!in.crown) {
            beam.y = in.y + i * d * s;
            beam.crossfall = s;
        } else if (t - k < 0.001) {
            // The crown lies midway between beams k - 1 and k, which stand at one height.
            if (i < t) {
                beam.y = in.y + i * d * s;
                beam.crossfall = s;
            } else {
                beam.y = in.y + (k - 1) * d * s + (i - k) * d * r;
                beam.crossfall = r;
            }
        } else if (i < m) {
            beam.y = in.y + i * d * s;
            beam.crossfall = i == m - 1 ? 0 : s;  // beam m - 1 carries the crown
        } else {
            beam.y = in.y + (m - 1) * d * s + (i - k) * d * r;
            beam.crossfall = r;
        }
        out.middle.push_back(beam);
        lastY = beam.y;
        if (N % 2 == 0 && i == N / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d((in.middleBottom + d) / 2 + beam.x, beam.y + in.middleHeight + d * s / 2, 0);
        } else if (N % 2 == 1 && i == (N + 1) / 2 - 1) {
            out.hasCentre = true;
            out.centre = AcGePoint3d(in.middleBottom / 2 + beam.x, beam.y + in.middleHeight, 0);
        }
    }
    // Without a middle beam the right edge beam is one spacing from the left edge beam.
    out.rightEdge.x = in.x + (N - 1) * d / 2 - in.edgeBottom / 2;
    out.rightEdge.y = in.crown ? lastY + d * r : lastY + d * s;
    out.rightEdge.crossfall = in.crown ? r : s;
    return out;
}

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
    static constexpr const char* kMiddleTable = MiddleBeamRow::kTable;
    static constexpr const char* kEdgeTable = EdgeBeamRow::kTable;
    static constexpr const char* kPitchColumn = "TBeamPitch";
    static constexpr const char* kPitchMeaning = "梁端斜交角";
    static RowQuery RowOf(int span) { return TBeamLayoutRowOf(span); }
    static CString TypeOf(const Record& r) { return r.TBeamType; }
    static double PitchOf(const Record& r) { return r.TBeamPitch; }
    static int ReadMiddle(Record& r, CDaoDatabase* db, double scale) { return r.ReadTBeamMiddleDims(db, scale); }
    static int ReadEdge(Record& r, CDaoDatabase* db, double scale) { return r.ReadTBeamEdgeDims(db, scale); }
    static bool ReadEdgeSilently(Record& r, CDaoDatabase* db) {
        return static_cast<bool>(
            ReadIntoRecord<EdgeBeamRow>(db, r, RowQuery::Where(EdgeBeamRow::kTable, "TBeamType", r.TBeamType), 1.0));
    }
    static bool ReadMiddleSilently(Record& r, CDaoDatabase* db) {
        return static_cast<bool>(ReadIntoRecord<MiddleBeamRow>(
            db, r, RowQuery::Where(MiddleBeamRow::kTable, "TBeamType", r.TBeamType), 1.0));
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

void CTBeamDrawer::DrawCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                    int cutNumber, AcGePoint3d basePoint) {
    if (LoadTBeamLayout(db, scale) != 1) return;
    if (IsGeneralDrawing()) {
        // One beam's general section at the drawer's base point, its dimensions telling the beam's
        // own centimetres; false when its type has no row.
        using Reader = int (TBeamDimensions::*)(CDaoDatabase*, double);
        using Drawer = void (TBeamDimensions::*)(const char*, double, int, const DrawingParameters&);
        auto section = [&](const CString& type, Reader read, Drawer draw, const char* groupFormat) {
            TBeamDimensions beam(type);
            beam.SectionBasePoint = AcGePoint3d(SectionBasePoint.x, SectionBasePoint.y, 0);
            beam.DimensionScale = scale;
            if ((beam.*read)(db, scale) != 1) return false;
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

    const int N = TBeamsEverySpan;
    if (N < 2 || !(TransverseDist > 0)) {
        CString message;
        if (N < 2) {
            message.Format("T梁布置信息表中第%d跨的T梁少于两片，无法绘制横断面。", SpanNumber);
        } else {
            message.Format("T梁布置信息表中第%d跨的梁距须大于0，无法绘制横断面。", SpanNumber);
        }
        RefuseInMessageBox(message);
        return;
    }
    // A cut at the pier where the span begins sees the span's end section.
    if (SpanNumber - cutNumber == 1) position = -1;
    CString group;
    group.Format("TBeam_%d_%d_S_%d_%s", SpanNumber, position, cutNumber, side < 0 ? "L" : side > 0 ? "R" : "Z");
    if (!MeasuringOnly) EraseNamedGroup(group);
    SectionSoffits.clear();
    auto bottom = [position](const TBeamDimensions& b) { return position == 0 ? b.BottomWidth1 : b.BottomWidth2; };
    // Each beam's base point is the left corner of its underside.
    auto soffit = [&](double x, double y, double width) { SectionSoffits.push_back({x, x + width, y}); };

    // A measure reads its beams without a word, at the elevation's size: the views that draw them say
    // what is missing.
    const auto readBeam = [&](TBeamDimensions& beam, bool middle) {
        if (MeasuringOnly) return middle ? TBeamKind::ReadMiddleSilently(beam, db) : TBeamKind::ReadEdgeSilently(beam, db);
        return (middle ? beam.ReadTBeamMiddleDims(db, scale) : beam.ReadTBeamEdgeDims(db, scale)) == 1;
    };
    TBeamDimensions left(OutsideTBeamType);
    if (!readBeam(left, false)) return;
    DeckBeamInput in;
    in.beams = N;
    in.spacing = TransverseDist;
    in.slope = TransverseSlope;
    in.x = SectionBasePoint.x;
    in.y = SectionBasePoint.y;
    in.edgeBottom = bottom(left);
    in.edgeTopWidth = left.TopWidth;
    in.crown = TransectType == "整体式" && crossfallMode == 0;
    if (SectionCrossfall.given) TakeSectionCrossfall(SectionCrossfall, TransectType == "整体式", side, &in);
    const DeckBeamPlace leftPlace = LayOutDeckBeams(in).leftEdge;
    left.SectionBasePoint = AcGePoint3d(leftPlace.x, leftPlace.y, 0);
    if (!MeasuringOnly) left.DrawEdgeBeamDeckSection(-1, group, leftPlace.crossfall, position, Parameters);
    soffit(leftPlace.x, leftPlace.y, bottom(left));

    TBeamDimensions middle(InsideTBeamType);
    if (!readBeam(middle, true)) return;
    GeneralInfoRow general;
    if (const RowRead read = ReadFirstRow(db, general, RowQuery::All()); !read) {
        if (!SaidBadValue(read)) RefuseInMessageBox("数据库中没有一般信息");
        return;
    }
    in.middleBottom = bottom(middle);
    in.middleHeight = middle.TBeamHeight;
    in.leftDeckWidth = general.LeftBridgeWidth * scale * 100;
    const DeckBeamLayout deck = LayOutDeckBeams(in);
    for (const DeckBeamPlace& beam : deck.middle) {
        middle.SectionBasePoint = AcGePoint3d(beam.x, beam.y, 0);
        if (!MeasuringOnly) middle.DrawMiddleBeamDeckSection(group, beam.crossfall, position, Parameters);
        soffit(beam.x, beam.y, bottom(middle));
    }
    if (deck.hasCentre) DeckCentrePoint = deck.centre;

    TBeamDimensions right(OutsideTBeamType);
    if (!readBeam(right, false)) return;
    right.SectionBasePoint = AcGePoint3d(deck.rightEdge.x, deck.rightEdge.y, 0);
    if (!MeasuringOnly) right.DrawEdgeBeamDeckSection(+1, group, deck.rightEdge.crossfall, position, Parameters);
    soffit(deck.rightEdge.x, deck.rightEdge.y, bottom(right));
    if (!MeasuringOnly) SaveGroupBasePoint(Project, group, SectionBasePoint, kLayoutStateTable);
}
