// What the drawers of precast girders laid side by side share (the hollow slabs of
// CHollowSlabDrawer, the T-beams of CTBeamDrawer): reading the span's layout row and the
// elevation and plan views, the same steps over a table of what differs. A kind's table names:
//
//   Drawer, Record, LayoutRow    the drawer, its dimension record, the row of its layout table
//   kPrefix, kWord               the group names' prefix ("Slab", "TBeam") and the member's word in
//                                the prompts ("板", "梁")
//   kMiddleTable, kEdgeTable     the middle and the edge girder's dimension tables
//   MiddleRow, EdgeRow           their row types
//   kPitchColumn, kPitchMeaning  the column of the angle of the girder's ends and its meaning
//   TypeOf, PitchOf              the record's type and that angle
//   kNoLayout                    the message of a span without a layout row
//   kRowSpan, kRowEverySpan, kRowInside, kRowOutside   the layout row's columns the drawer takes
//   kEverySpan, kInside, kOutside                      and the drawer's members they go into
//   RowOf(span)                  the query of the span's layout row
//   ReadMiddle, ReadEdge         the record's readers (nothing said: false where the row is not read)
//   kNoDimensions                what the views say of a record whose row is not read
//   SectionFacts, LaySection     the layout deck section's facts and its layout
//   TakeCount, TakeDeckWidth     the deck input's count and spacing, and its width from [一般信息表]
//   DrawLayoutBody, DrawMiddleElevation, DrawEdgeElevation, DrawMiddlePlan,
//   DrawEdgePlan                 the record's steps
//   Shape                        the record's length, depth and bearing distance (GirderShape)
#pragma once
#include <optional>
#include <utility>
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/point_input.h"
#include "platform/mfc/app.h"
#include "project/general_rows.h"
#include "project/read_report.h"
#include "project/row_sizes.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "superstructure/girder_skew_rule.h"
#include "superstructure/superstructure_drawer.h"
#include "superstructure/view_placement.h"
#include "project/refusals.h"

// A girder's length, depth and bearing distance (cm): what its layout body and girder ends need.
struct GirderShape {
    double length = 0, depth = 0, distToBearing = 0;
};

template <class Kind>
class CPrecastGirderDrawer : public CSuperstructureDrawer {
public:
    double TransverseDist = 0;   // cm, times the scale of the last read
    double TransverseSlope = 0;  // fraction
    CString TransectType;        // "整体式", "分离式(左右半桥相同)", "分离式(左右半桥不同)"

protected:
    // The span's layout row (pitch times the scale, crossfall per cent as a fraction, which both
    // crossfalls take) and [一般信息表].TransectType: 1, or 0 and the message.
    int LoadGirderLayout(CDaoDatabase* db, double scale);
    // The same rows into the same members, nothing said: the read that failed, with its words.
    SpanRowsRead ReadGirderLayout(CDaoDatabase* db, double scale);
    // A record's read as the views take it: true when read, else the kind's words in a message box.
    static bool SayRecordRead(bool read) {
        if (!read) RefuseInMessageBox(Kind::kNoDimensions);
        return read;
    }
    // Layout: the edge girder's body into <prefix>_n_V (_V_L, _V_R by side). General: the middle
    // and edge half elevations into <prefix>_n_V_Inside and _Outside, at the origin, which goes to
    // outBasePoint.
    void DrawGirderElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint);
    // General only: the middle and edge half plans into <prefix>_n_H_Inside and _Outside, each said
    // under it where its ends' angle is not its supports' (superstructure/girder_skew_rule.h).
    void DrawGirderPlan(CDaoDatabase* db, AcGePoint3d basePoint);
    // The edge girder's two ends, centred on mid-span as the layout elevation hangs its body.
    bool ReadPrecastGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end);
    // The middle and the edge girder's types with their lengths.
    std::vector<GirderLength> ReadPrecastGirderLengths(CDaoDatabase* db);
    // The span's layout row and its middle and edge girders' rows, as the general drawing reads them
    // (each failure said).
    bool ReadPrecastGeneralRows(CDaoDatabase* db);
    // What the layout section is laid from, as the layout row read into the drawer, the base point,
    // the crossfall given or the mode and the side give it, with the girders' records and
    // [一般信息表] read at the scale, nothing said.
    auto SectionFacts(CDaoDatabase* db, double scale, int position, int side, int crossfallMode);
    // MeasureLayoutSection: the layout row, records and rows the layout section reads, at the
    // elevation's size about the origin, laid as the section lays them; nothing said or drawn.
    bool MeasurePrecastSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                               int crossfallMode);

private:
    auto& Self() { return static_cast<typename Kind::Drawer&>(*this); }
    // The plan's girder type against the span's supports, said under the plan where they disagree.
    template <class Record>
    void SaySkewUnderPlan(CDaoDatabase* db, const Record& record, const char* table, const CString& group) {
        const GirderSkewFacts facts = ReadGirderSkewFacts(db, SpanNumber, table, Kind::TypeOf(record), Kind::kPitchColumn,
                                                          Kind::kPitchMeaning, Kind::PitchOf(record));
        if (const std::optional<GirderSkewDifference> difference = GirderSkewDifferenceOf(facts))
            SayGirderSkewUnderView(*difference, group, Parameters);
    }
    // "<prefix><rest>", the group-name format of a view.
    static CString Format(const char* rest) { return CString(Kind::kPrefix) + rest; }
    // A prompt with the member's word in it.
    static CString Prompt(const char* format) {
        CString prompt;
        prompt.Format(format, Kind::kWord);
        return prompt;
    }
};

template <class Kind>
int CPrecastGirderDrawer<Kind>::LoadGirderLayout(CDaoDatabase* db, double scale) {
    return SayRowsRead(ReadGirderLayout(db, scale)) ? 1 : 0;
}

template <class Kind>
SpanRowsRead CPrecastGirderDrawer<Kind>::ReadGirderLayout(CDaoDatabase* db, double scale) {
    typename Kind::LayoutRow row;
    SpanRowsRead rows{ReadFirstRow(db, row, Kind::RowOf(SpanNumber), scale), Kind::kNoLayout};
    if (!rows) return rows;
    SpanNumber = row.*Kind::kRowSpan;
    Self().*Kind::kEverySpan = row.*Kind::kRowEverySpan;
    TransverseDist = row.TransverseDist;
    TransverseSlope = row.TransverseSlope * 0.01;
    Self().*Kind::kInside = row.*Kind::kRowInside;
    Self().*Kind::kOutside = row.*Kind::kRowOutside;
    LeftCrossfall = TransverseSlope;
    RightCrossfall = TransverseSlope;
    GeneralInfoRow general;
    rows = {ReadFirstRow(db, general, RowQuery::All()), "数据库中没有一般信息表"};
    if (rows) TransectType = general.TransectType;
    return rows;
}

template <class Kind>
void CPrecastGirderDrawer<Kind>::DrawGirderElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) {
    using Record = typename Kind::Record;
    if (LoadGirderLayout(db, 1.0) != 1) return;
    if (IsLayoutDrawing()) {
        LoadSpanGeometry(db, SpanNumber);
        if (!SpanGeometryLoaded) return;
        Record edge(Self().*Kind::kOutside);
        if (!SayRecordRead(Kind::ReadEdge(edge, db, 1.0))) return;
        const CString group = GroupName(Format("_%d_V"), SpanNumber) + LayoutSideSuffix(side);
        EraseNamedGroup(group);
        // A body the profile cannot place is not drawn and leaves no base point behind.
        if (Kind::DrawLayoutBody(edge, Project, MidSpanStake, group, Parameters) == 1)
            SaveGroupBasePoint(Project, group, edge.ElevationBasePoint, kLayoutStateTable);
    } else if (IsGeneralDrawing()) {
        Record middle(Self().*Kind::kInside);
        if (!SayRecordRead(Kind::ReadMiddle(middle, db, 1.0))) return;
        Record edge(Self().*Kind::kOutside);
        if (!SayRecordRead(Kind::ReadEdge(edge, db, 1.0))) return;
        GetPointOrOrigin(&middle.ElevationBasePoint, Prompt("\n请定位中%s立面图左下角点:"), true);
        if (outBasePoint) *outBasePoint = middle.ElevationBasePoint;
        const CString inside = GroupName(Format("_%d_V_Inside"), SpanNumber);
        EraseNamedGroup(inside);
        Kind::DrawMiddleElevation(middle, inside, Parameters);
        OrthoOnScope ortho;
        GetPointFromBaseOrOrigin(middle.ElevationBasePoint, &edge.ElevationBasePoint,
                                 Prompt("\n请定位边%s立面图左下角点:"), true);
        const CString outside = GroupName(Format("_%d_V_Outside"), SpanNumber);
        EraseNamedGroup(outside);
        Kind::DrawEdgeElevation(edge, outside, Parameters);
    }
}

// The first number of the record's row below 0, in the one form naming the type, the table and the
// column; none where there is none.
template <class Row, class Record>
std::optional<Refusal> SizeBelowZeroRefusal(const Record& record, const CString& type) {
    Row row;
    static_cast<Record&>(row) = record;
    for (const rows::Column<Row>& column : Row::Columns())
        if (const std::optional<double> value = column.number(column, row); value && *value < 0)
            return Refusal(BadValueText(type, Row::kTable, column.name, TableSizeText(*value), kNotBelowZeroWhy));
    return std::nullopt;
}

template <class Kind>
bool CPrecastGirderDrawer<Kind>::ReadPrecastGeneralRows(CDaoDatabase* db) {
    if (LoadGirderLayout(db, 1.0) != 1) return false;
    typename Kind::Record middle(Self().*Kind::kInside);
    if (!SayRecordRead(Kind::ReadMiddle(middle, db, 1.0))) return false;
    typename Kind::Record edge(Self().*Kind::kOutside);
    if (!SayRecordRead(Kind::ReadEdge(edge, db, 1.0))) return false;
    // The plans lay the girders' ends by their pitch: one outside (0, 180) has no end to lay, and no
    // view of the span is drawn from it.
    for (const auto& [record, table] : {std::pair<const typename Kind::Record&, const char*>{middle, Kind::kMiddleTable},
                                        std::pair<const typename Kind::Record&, const char*>{edge, Kind::kEdgeTable}}) {
        const std::optional<Refusal> refusal = GirderPitchRefusal(Kind::TypeOf(record), table, Kind::kPitchColumn,
                                                                  Kind::kPitchMeaning, Kind::PitchOf(record));
        if (!refusal) continue;
        RefuseInMessageBox(refusal->said);
        return false;
    }
    // Every number of a girder's dimension row is a size, a count or a skew: none below 0.
    std::optional<Refusal> refusal = SizeBelowZeroRefusal<typename Kind::MiddleRow>(middle, Kind::TypeOf(middle));
    if (!refusal) refusal = SizeBelowZeroRefusal<typename Kind::EdgeRow>(edge, Kind::TypeOf(edge));
    // Then the sizes no girder of the kind has: a web, a flange or a slab of none, holes that leave
    // no wall, neighbours' diaphragms over each other.
    if (!refusal) refusal = Kind::ShapeRefusal(middle, edge, Self().*Kind::kEverySpan, TransverseDist, SpanNumber);
    if (refusal) RefuseInMessageBox(refusal->said);
    return !refusal;
}

template <class Kind>
bool CPrecastGirderDrawer<Kind>::ReadPrecastGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) {
    typename Kind::LayoutRow row;
    if (!ReadFirstRow(db, row, Kind::RowOf(SpanNumber), 1.0) || !ReadSpanGeometry(db, SpanNumber)) return false;
    typename Kind::Record edge(row.*Kind::kRowOutside);
    if (!Kind::ReadEdge(edge, db, 1.0)) return false;
    const GirderShape shape = Kind::Shape(edge);
    *start = {MidSpanStake - shape.length * 0.005, shape.depth, shape.distToBearing};
    *end = {MidSpanStake + shape.length * 0.005, shape.depth, shape.distToBearing};
    return true;
}

template <class Kind>
std::vector<CSuperstructureDrawer::GirderLength> CPrecastGirderDrawer<Kind>::ReadPrecastGirderLengths(CDaoDatabase* db) {
    std::vector<GirderLength> lengths;
    typename Kind::LayoutRow row;
    if (!ReadFirstRow(db, row, Kind::RowOf(SpanNumber), 1.0)) return lengths;
    typename Kind::Record middle(row.*Kind::kRowInside), edge(row.*Kind::kRowOutside);
    if (Kind::ReadMiddle(middle, db, 1.0)) lengths.push_back({row.*Kind::kRowInside, Kind::Shape(middle).length});
    if (Kind::ReadEdge(edge, db, 1.0)) lengths.push_back({row.*Kind::kRowOutside, Kind::Shape(edge).length});
    return lengths;
}

template <class Kind>
auto CPrecastGirderDrawer<Kind>::SectionFacts(CDaoDatabase* db, double scale, int position, int side,
                                              int crossfallMode) {
    typename Kind::SectionFacts facts;
    facts.span = SpanNumber;
    facts.position = position;
    auto& in = facts.deck;
    Kind::TakeCount(in, Self().*Kind::kEverySpan, TransverseDist);
    in.slope = TransverseSlope;
    in.x = SectionBasePoint.x;
    in.y = SectionBasePoint.y;
    in.crown = TransectType == "整体式" && crossfallMode == 0;
    if (SectionCrossfall.given) TakeSectionCrossfall(SectionCrossfall, TransectType == "整体式", side, &in);
    if (typename Kind::Record edge(Self().*Kind::kOutside); Kind::ReadEdge(edge, db, scale)) facts.edge = edge;
    if (typename Kind::Record middle(Self().*Kind::kInside); Kind::ReadMiddle(middle, db, scale)) facts.middle = middle;
    GeneralInfoRow general;
    facts.general = ReadFirstRow(db, general, RowQuery::All());
    if (facts.general) Kind::TakeDeckWidth(in, general, scale);
    return facts;
}

template <class Kind>
bool CPrecastGirderDrawer<Kind>::MeasurePrecastSection(CDaoDatabase* db, int side, int cutNumber,
                                                       const GivenCrossfall& crossfall, int crossfallMode) {
    SetGirderSectionBasePoint(AcGePoint3d(0, 0, 0));
    SectionCrossfall = crossfall;
    SectionSoffits.clear();
    if (!ReadGirderLayout(db, 1.0)) return false;
    // A cut at the pier where the span begins sees the span's end section; either is a support's.
    const int position = SpanNumber - cutNumber == 1 ? -1 : 1;
    const auto laid = Kind::LaySection(SectionFacts(db, 1.0, position, side, crossfallMode));
    SectionSoffits = laid.soffits;
    if (laid.centre) DeckCentrePoint = *laid.centre;
    return !SectionSoffits.empty();
}

template <class Kind>
void CPrecastGirderDrawer<Kind>::DrawGirderPlan(CDaoDatabase* db, AcGePoint3d basePoint) {
    using Record = typename Kind::Record;
    if (LoadGirderLayout(db, 1.0) != 1) return;
    // The layout plan has no content of these girders.
    if (!IsGeneralDrawing()) return;
    Record middle(Self().*Kind::kInside);
    Record edge(Self().*Kind::kOutside);
    if (!SayRecordRead(Kind::ReadMiddle(middle, db, 1.0)) || !SayRecordRead(Kind::ReadEdge(edge, db, 1.0))) return;
    TakeViewBasePoint(basePoint, &middle.PlanBasePoint, Prompt("\n请定位中%s平面图左端中心点:"));
    const CString inside = GroupName(Format("_%d_H_Inside"), SpanNumber);
    EraseNamedGroup(inside);
    Kind::DrawMiddlePlan(middle, inside, TransverseDist, Parameters);
    SaySkewUnderPlan(db, middle, Kind::kMiddleTable, inside);
    OrthoOnScope ortho;
    GetPointFromBaseOrOrigin(middle.PlanBasePoint, &edge.PlanBasePoint, Prompt("\n请定位边%s平面图左端中心点:"), true);
    const CString outside = GroupName(Format("_%d_H_Outside"), SpanNumber);
    EraseNamedGroup(outside);
    Kind::DrawEdgePlan(edge, middle, outside, TransverseDist, Parameters);
    SaySkewUnderPlan(db, edge, Kind::kEdgeTable, outside);
}
