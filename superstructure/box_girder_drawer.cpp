// The box-girder branch: the section readers, the group names and the three view dispatchers.
//
// The section tables, by the span's section type ([...立面、平面信息表].TransectType); each reads the
// fields of its row type below, lengths times the reader's scale and slopes (per cent) times 0.01:
//   "单箱单室" [单箱单室箱梁横断面信息表]
//   "单箱多室" [单箱多室箱梁横断面信息表] (BoxNumber, outer and centre webs)
//   "多箱单室" [多箱单室箱梁横断面信息表] (BoxNumber, gaps, joints, a fourth cantilever height)
#include "superstructure/box_girder_drawer.h"

#include <type_traits>

#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/view_title.h"
#include "platform/ge/extents.h"
#include "platform/mfc/app.h"
#include "project/vocabulary.h"
#include "project/read_report.h"
#include "draw/group_base_points.h"
#include "project/project_database.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/box_girder_rows.h"
#include "superstructure/box_sizes_rule.h"
#include "superstructure/record_rows.h"
#include "superstructure/span_rows.h"
#include "project/refusals.h"

namespace {

using rows::kAboveZero;
using rows::kScaled;
using S = BoxSectionDims;
using SectionField = RecordField<BoxSectionDims>;

const SectionField kSectionCavity[] = {{"CavityTopWidth", &S::CavityTopWidth},
                         {"CavityTopHeight", &S::CavityTopHeight},
                         {"CavityBotWidth", &S::CavityBotWidth},
                         {"CavityBotHeight", &S::CavityBotHeight}};

// A section table's columns in the table's order: BoxNumber for the multi-cell and multi-box
// types, the type's lengths (scaled), its slopes (per cent, as they stand) and the cavity. No box has
// a deck or bottom width, a slab, a web, or a cantilever at its tip, its outer part's end or its joint
// of 0 (rows::kAboveZero, refused by BoxRowRefusal); a cantilever's root of none is the slab sheets'
// rule of their two layers, which says the depth that draws.
template <class R>
std::vector<rows::Column<R>> SectionColumns(bool counted, std::initializer_list<SectionField> lengths,
                                            std::initializer_list<SectionField> slopes) {
    std::vector<rows::Column<R>> columns;
    if (counted) columns.push_back(RecordColumn<R>("BoxNumber", &S::BoxNumber));
    AddRecordColumns<R>(columns, std::span<const SectionField>(lengths.begin(), lengths.size()), kScaled);
    AddRecordColumns<R>(columns, std::span<const SectionField>(slopes.begin(), slopes.size()), rows::kPlain);
    AddRecordColumns<R>(columns, std::span<const SectionField>(kSectionCavity), kScaled);
    return columns;
}

}  // namespace

std::span<const rows::Column<SingleCellSectionRow>> SingleCellSectionRow::Columns() {
    static const auto columns = SectionColumns<SingleCellSectionRow>(
        false,
        {{"TopWidth", &S::TopWidth, kAboveZero}, {"BottomWidth", &S::BottomWidth, kAboveZero},
         {"SuspendWidth1", &S::SuspendWidth1}, {"SuspendWidth2", &S::SuspendWidth2},
         {"TopDeckPly", &S::TopDeckPly, kAboveZero}, {"BottomDeckPly", &S::BottomDeckPly, kAboveZero},
         {"WebPly", &S::WebPly, kAboveZero}, {"SuspendHeight1", &S::SuspendHeight1, kAboveZero},
         {"SuspendHeight2", &S::SuspendHeight2, kAboveZero}, {"SuspendHeight3", &S::SuspendHeight3}},
        {{"TopLeftSlope", &S::TopLeftSlope}, {"TopRightSlope", &S::TopRightSlope}, {"BottomSlope", &S::BottomSlope}});
    return columns;
}

std::span<const rows::Column<MultiCellSectionRow>> MultiCellSectionRow::Columns() {
    static const auto columns = SectionColumns<MultiCellSectionRow>(
        true,
        {{"TopWidth", &S::TopWidth, kAboveZero}, {"BottomWidth", &S::BottomWidth, kAboveZero},
         {"SuspendWidth1", &S::SuspendWidth1}, {"SuspendWidth2", &S::SuspendWidth2},
         {"TopDeckPly", &S::TopDeckPly, kAboveZero}, {"BottomDeckPly", &S::BottomDeckPly, kAboveZero},
         {"OutWebPly", &S::WebPly, kAboveZero}, {"CenterWebPly", &S::CenterWebPly, kAboveZero},
         {"SuspendHeight1", &S::SuspendHeight1, kAboveZero}, {"SuspendHeight2", &S::SuspendHeight2, kAboveZero},
         {"SuspendHeight3", &S::SuspendHeight3}},
        {{"TopLeftSlope", &S::TopLeftSlope}, {"TopRightSlope", &S::TopRightSlope}, {"BottomSlope", &S::BottomSlope}});
    return columns;
}

std::span<const rows::Column<MultiBoxSectionRow>> MultiBoxSectionRow::Columns() {
    static const auto columns = SectionColumns<MultiBoxSectionRow>(
        true,
        {{"TopWidth", &S::TopWidth, kAboveZero}, {"BottomWidth", &S::BottomWidth, kAboveZero},
         {"BottomSpace", &S::BottomSpace}, {"SuspendWidth1", &S::SuspendWidth1}, {"SuspendWidth2", &S::SuspendWidth2},
         {"ConnectWidth1", &S::ConnectWidth1}, {"ConnectWidth2", &S::ConnectWidth2},
         {"TopDeckPly", &S::TopDeckPly, kAboveZero}, {"BottomDeckPly", &S::BottomDeckPly, kAboveZero},
         {"WebPly", &S::WebPly, kAboveZero}, {"SuspendHeight1", &S::SuspendHeight1, kAboveZero},
         {"SuspendHeight2", &S::SuspendHeight2, kAboveZero}, {"SuspendHeight3", &S::SuspendHeight3},
         {"SuspendHeight4", &S::SuspendHeight4, kAboveZero}},
        {{"TopLeftSlope", &S::TopLeftSlope}, {"TopRightSlope", &S::TopRightSlope},
         {"BottomLeftSlope", &S::BottomLeftSlope}, {"BottomRightSlope", &S::BottomRightSlope}});
    return columns;
}

namespace {

// "第3跨跨中断面（3_跨中）": the section a position text names, as a refusal names it.
CString SectionMember(const CString& position) {
    const int cut = position.Find('_');
    if (cut < 0) return "断面" + position;
    return "第" + position.Left(cut) + "跨" + position.Mid(cut + 1) + "断面（" + position + "）";
}

// The section at the position text ("3_跨中") into the record; its slopes become fractions.
template <class Row>
RowRead ReadSection(CDaoDatabase* db, const CString& position, double scale, BoxSectionDims& section) {
    RowRead read = ReadIntoRecord<Row>(db, section, RowQuery::Where(Row::kTable, "Position", position), scale);
    if (read)
        for (double S::*slope : Row::kSlopes) section.*slope *= 0.01;
    return read;
}

// The first size of the section (read at the scale) no box has (superstructure/box_sizes_rule.h).
template <class Row>
std::optional<Refusal> SectionSizesRefusal(const CString& position, const BoxSectionDims& section, double scale) {
    Row row;
    static_cast<S&>(row) = section;
    std::optional<Refusal> refusal = BoxRowRefusal(SectionMember(position), Row::kTable, BoxRowNumbers(row, scale));
    // The widths across a single box (the boxes of a multi-box section stand apart, joined at the deck).
    if (refusal || std::is_same_v<Row, MultiBoxSectionRow>) return refusal;
    const bool multiCell = std::is_same_v<Row, MultiCellSectionRow>;
    const double unit = scale > 0 ? scale : 1;
    BoxWidthFacts facts;
    facts.member = SectionMember(position);
    facts.table = Row::kTable;
    facts.webColumn = multiCell ? "OutWebPly" : "WebPly";
    facts.cells = multiCell ? section.BoxNumber : 1;
    facts.cellsOverFloor = multiCell;
    facts.topWidth = section.TopWidth / unit;
    facts.bottomWidth = section.BottomWidth / unit;
    facts.suspendWidth1 = section.SuspendWidth1 / unit;
    facts.suspendWidth2 = section.SuspendWidth2 / unit;
    facts.webPly = section.WebPly / unit;
    facts.centreWebPly = multiCell ? section.CenterWebPly / unit : 0;
    facts.topHaunch = section.CavityTopWidth / unit;
    facts.bottomHaunch = section.CavityBotWidth / unit;
    return BoxWidthRefusal(facts);
}

struct SectionTable {
    const char* transectType;
    const char* missingMessage;
    RowRead (*read)(CDaoDatabase* db, const CString& position, double scale, BoxSectionDims& section);
    std::optional<Refusal> (*sizesRefusal)(const CString& position, const BoxSectionDims& section, double scale);
    const char* tableName;
};

const SectionTable kSectionTables[] = {
    {"单箱单室", "数据库中没有单箱单室箱梁横断面信息", ReadSection<SingleCellSectionRow>, SectionSizesRefusal<SingleCellSectionRow>,
     SingleCellSectionRow::kTable},
    {"单箱多室", "数据库中没有单箱多室箱梁横断面信息", ReadSection<MultiCellSectionRow>, SectionSizesRefusal<MultiCellSectionRow>,
     MultiCellSectionRow::kTable},
    {"多箱单室", "数据库中没有多箱单室箱梁横断面信息", ReadSection<MultiBoxSectionRow>, SectionSizesRefusal<MultiBoxSectionRow>,
     MultiBoxSectionRow::kTable},
};

const SectionTable* FindSectionTable(const CString& transectType) {
    for (const SectionTable& table : kSectionTables)
        if (transectType == table.transectType) return &table;
    return nullptr;
}

// A fillet of 0 would give the section views a zero-length edge to turn at.
void KeepFilletsOpen(BoxSectionDims& section) {
    for (double S::*fillet : {&S::CavityTopWidth, &S::CavityTopHeight, &S::CavityBotWidth, &S::CavityBotHeight})
        if (section.*fillet == 0.0) section.*fillet = 0.001;
}

const char* SideSuffix(int side) { return side < 0 ? "_L" : side > 0 ? "_R" : ""; }


// The kind of the span's structure type, made for the span and drawing with the drawer's parameters;
// null for a type that is not a box.
std::unique_ptr<CBoxGirderDrawer> CreateKind(const BoxKind* kind, int span, const DrawingParameters& parameters) {
    std::unique_ptr<CBoxGirderDrawer> drawer = kind ? kind->create(span) : nullptr;
    if (drawer) drawer->SetDrawingParameters(parameters);
    return drawer;
}

}  // namespace

CString BoxElevationGroupName(const char* prefix, int span, int side) {
    CString name;
    name.Format("%s_%d_V%s", prefix, span, SideSuffix(side));
    return name;
}

CString BoxSectionGroupName(const char* prefix, int span, int position, int cutNumber, int side) {
    const int code = span - cutNumber == 1 ? -1 : position;
    CString name;
    name.Format("%s_%d_%d_S_%s_%d", prefix, span, code, side < 0 ? "L" : side > 0 ? "R" : "Z", cutNumber);
    return name;
}

CString BoxPlanGroupName(int span) {
    CString name;
    name.Format("SUBox_%d_H", span);
    return name;
}

RowRead ReadBoxSection(CDaoDatabase* db, const CString& transectType, const CString& position, double scale,
                       BoxSectionDims* section) {
    const SectionTable* table = FindSectionTable(transectType);
    if (!table) {
        RowRead read;
        read.status = RowStatus::Failed;
        read.message = "无法识别的箱梁横断面类型：" + transectType;
        return read;
    }
    return table->read(db, position, scale, *section);
}

std::optional<Refusal> BoxTransectTypeRefusal(int span, const char* girderTable, const CString& transectType) {
    if (FindSectionTable(transectType)) return std::nullopt;
    CString member, drawn;
    member.Format("第%d跨", span);
    for (const SectionTable& table : kSectionTables) drawn += CString(drawn.IsEmpty() ? "" : "、") + table.transectType;
    return Refusal(BadValueText(member, girderTable, "TransectType（横断面类型）", "“" + transectType + "”",
                                "不是箱梁图所画的横断面类型（" + drawn + "）", "请将TransectType改为" + drawn + "之一"));
}

std::optional<Refusal> BoxSectionSizesRefusal(const CString& transectType, const CString& position,
                                              const BoxSectionDims& section, double scale) {
    const SectionTable* table = FindSectionTable(transectType);
    return table ? table->sizesRefusal(position, section, scale) : std::nullopt;
}

std::optional<Refusal> BoxSectionCellRefusal(const CString& structureType, int span, const BoxGirderSpanData& girder,
                                             const CString& transectType, int section, const BoxSectionDims& dims,
                                           double scale) {
    const BoxKind* kind = FindBoxKind(structureType);
    const SectionTable* table = FindSectionTable(transectType);
    if (!kind || !table) return std::nullopt;
    const double unit = scale > 0 ? scale : 1;
    CString position;
    position.Format(section == 0 ? "%d_跨中" : "%d_支点", span);
    BoxCellFacts facts{SectionMember(position), table->tableName, kind->girderTable,
                       BoxSectionDepthColumn(structureType, girder, section)};
    facts.depth = BoxSectionDepth(structureType, girder, section) / unit;
    facts.topDeckPly = dims.TopDeckPly / unit;
    facts.bottomDeckPly = dims.BottomDeckPly / unit;
    facts.topChamfer = dims.CavityTopHeight / unit;
    facts.bottomChamfer = dims.CavityBotHeight / unit;
    facts.rootHeight = dims.SuspendHeight3 / unit;
    // The cantilevers over the bottom's line: one slope across a box of one bottom, the line of the
    // box bottoms of boxes side by side.
    BoxCellFacts::Cantilevers cantilevers;
    cantilevers.tipHeight = dims.SuspendHeight1 / unit;
    cantilevers.outerHeight = dims.SuspendHeight2 / unit;
    cantilevers.topWidth = dims.TopWidth / unit;
    cantilevers.suspendWidth1 = dims.SuspendWidth1 / unit;
    cantilevers.suspendWidth2 = dims.SuspendWidth2 / unit;
    cantilevers.topLeftSlope = dims.TopLeftSlope, cantilevers.topRightSlope = dims.TopRightSlope;
    const bool boxes = transectType == "多箱单室";
    cantilevers.bottomLeftSlope = boxes ? dims.BottomLeftSlope : dims.BottomSlope;
    cantilevers.bottomRightSlope = boxes ? dims.BottomRightSlope : dims.BottomSlope;
    facts.cantilevers = cantilevers;
    return BoxCellRefusal(facts);
}

void CBoxGirderDrawer::SetGirderSectionBasePoint(AcGePoint3d p) {
    SectionBasePoint = p;
    DeckCrownPoint = p;
}

int CBoxGirderDrawer::LoadTransectType(CDaoDatabase* db) {
    const CString missing = "数据库中没有" + StructureType + "立面、平面信息表";
    const BoxKind* kind = FindBoxKind(StructureType);
    if (!kind) {
        RefuseInMessageBox(missing);
        return 0;
    }
    CString transectType;
    if (!ReportRowRead(kind->readTransectType(db, SpanNumber, &transectType), {ReadNeed::Row, missing})) return 0;
    TransectType = transectType;
    return 1;
}

int CBoxGirderDrawer::LoadBoxSectionDims(CDaoDatabase* db, double scale) {
    if (LoadSpanRecord(db, SpanNumber) != 1 || LoadTransectType(db) != 1) return 0;
    return SayRowsRead(ReadSectionRecords(db, scale)) ? 1 : 0;
}

int CBoxGirderDrawer::LoadGirderAndSections(CDaoDatabase* db, double scale) {
    return SayRowsRead(ReadGirderAndSections(db, scale)) ? 1 : 0;
}

bool CBoxGirderDrawer::ReadGeneralDrawingRows(CDaoDatabase* db) {
    // Read by a kind of its own: each view reads its rows again at its own scale.
    if (LoadSpanRecord(db, SpanNumber) != 1) return false;
    std::unique_ptr<CBoxGirderDrawer> kind = CreateKind(FindBoxKind(StructureType), SpanNumber, Parameters);
    if (!kind || kind->LoadGirderAndSections(db, 1.0) != 1) return false;
    CString position;
    position.Format("%d_跨中", SpanNumber);
    std::optional<Refusal> refusal;
    if (const auto* girder = dynamic_cast<const BoxGirderSpanData*>(kind.get()))
        refusal = BoxGirderSizesRefusal(StructureType, SpanNumber, *girder, 1.0, true);
    if (!refusal) refusal = BoxSectionSizesRefusal(kind->TransectType, position, kind->MidSpanSection, 1.0);
    position.Format("%d_支点", SpanNumber);
    if (!refusal) refusal = BoxSectionSizesRefusal(kind->TransectType, position, kind->SupportSection, 1.0);
    if (const auto* girder = dynamic_cast<const BoxGirderSpanData*>(kind.get()))
        for (int section : {0, 1})
            if (!refusal)
                refusal = BoxSectionCellRefusal(StructureType, SpanNumber, *girder, kind->TransectType, section,
                                                section == 0 ? kind->MidSpanSection : kind->SupportSection, 1.0);
    if (refusal) RefuseInMessageBox(refusal->said);
    return !refusal;
}

SpanRowsRead CBoxGirderDrawer::ReadGirderAndSections(CDaoDatabase* db, double scale) {
    const SpanRowsRead girder = ReadGirderData(db, scale);
    return girder ? ReadSectionRecords(db, scale) : girder;
}

SpanRowsRead CBoxGirderDrawer::ReadSectionRecords(CDaoDatabase* db, double scale) {
    const SectionTable* table = FindSectionTable(TransectType);
    if (!table) {
        SpanRowsRead unknown;
        unknown.read.status = RowStatus::Failed;
        // The span's kind names the girder table that holds the type (read again where the span's
        // row was not).
        CString structureType = StructureType;
        if (SpanRow row; structureType.IsEmpty() && ReadFirstRow(db, row, SpanRowOf(SpanNumber))) structureType = row.StructureType;
        const BoxKind* kind = FindBoxKind(structureType);
        unknown.missing =
            BoxTransectTypeRefusal(SpanNumber, kind ? kind->girderTable : "箱梁立面、平面信息表", TransectType)
                .value_or(Refusal())
                .said;
        return unknown;
    }
    CString midSpan, support;
    midSpan.Format("%d_跨中", SpanNumber);
    support.Format("%d_支点", SpanNumber);
    // A row that holds a value no section can take is said with its field, not as a missing table.
    SpanRowsRead rows{table->read(db, midSpan, scale, MidSpanSection), table->missingMessage};
    if (!rows) return rows;
    rows.read = table->read(db, support, scale, SupportSection);
    if (!rows) return rows;
    LeftCrossfall = MidSpanSection.TopLeftSlope;
    RightCrossfall = MidSpanSection.TopRightSlope;
    KeepFilletsOpen(MidSpanSection);
    KeepFilletsOpen(SupportSection);
    return rows;
}

namespace {

// A general view's title, centred over what its group holds and standing over all of it.
void TitleOverView(const DrawingParameters& style, const CString& group, const char* title) {
    AcDbExtents view;
    GetEntitiesExtents(&view, GroupEntityIds(group));
    if (view.isEmpty()) return;
    DrawViewTitleOverView(style, AcGePoint3d((view.minPoint().x + view.maxPoint().x) / 2, view.maxPoint().y, 0), title,
                          group);
}

}  // namespace

void CBoxGirderDrawer::DrawBoxElevation(CDaoDatabase* db, int side, AcGePoint3d* outBasePoint) {
    if (LoadSpanRecord(db, SpanNumber) != 1) return;
    const BoxKind* type = FindBoxKind(StructureType);
    std::unique_ptr<CBoxGirderDrawer> kind = CreateKind(type, SpanNumber, Parameters);
    const CString group = type ? BoxElevationGroupName(type->groupPrefix, SpanNumber, side) : CString();
    if (IsLayoutDrawing()) {
        LoadSpanGeometry(db, SpanNumber);
        if (!SpanGeometryLoaded || !kind) return;
        if (kind->LoadGirderData(db, 1.0) != 1) return;
        EraseNamedGroup(group);
        kind->DrawLayoutElevation(Project, MidSpanStake, SpanLength, group);
        // A girder the profile could not place is not drawn; it leaves no base point behind.
        if (!IsNamedGroupEmpty(group)) SaveGroupBasePoint(db, group, kind->ElevationBasePoint, kLayoutStateTable);
    } else if (IsGeneralDrawing() && kind) {
        if (kind->LoadGirderAndSections(db, 1.0) == 1)
            kind->DrawGeneralElevation(group, outBasePoint);
    }
}

std::vector<CSuperstructureDrawer::GirderLength> CBoxGirderDrawer::ReadGirderLengths(CDaoDatabase* db) {
    SpanRow span;
    BoxGirderSpanData girder;
    CString transectType;
    if (!ReadFirstRow(db, span, SpanRowOf(SpanNumber))) return {};
    const BoxKind* kind = FindBoxKind(span.StructureType);
    if (!kind || !kind->readGirderRow(db, SpanNumber, 1.0, &girder, &transectType)) return {};
    return {{"箱梁", girder.BoxLength}};
}

bool CBoxGirderDrawer::ReadLayoutGirderEnds(CDaoDatabase* db, LayoutGirderEnd* start, LayoutGirderEnd* end) {
    SpanRow span;
    SubstructureRow pier;
    if (!ReadFirstRow(db, span, SpanRowOf(SpanNumber).Requiring({"SpanLength"})) ||
        !ReadFirstRow(db, pier, PierRowOf(SpanNumber - 1)))
        return false;
    const BoxKind* kind = FindBoxKind(span.StructureType);
    BoxGirderSpanData girder;
    CString transectType;
    if (!kind || !kind->readGirderRow(db, SpanNumber, 1.0, &girder, &transectType)) return false;
    const GirderEndRule& rule =
        kind->endsByPosition ? ContinuousGirderEnds(girder.Position) : SimplySupportedGirderEnds();
    double s0 = 0, s1 = 0;
    GirderEndStakes(rule, pier.PierAbutStake, span.SpanLength * 100, girder.BoxLength, &s0, &s1);
    *start = {s0, girder.*kind->startDepth, girder.DistToBearing};
    *end = {s1, girder.*kind->endDepth, girder.DistToBearing};
    return true;
}

void CBoxGirderDrawer::DrawBoxPlan(CDaoDatabase* db, AcGePoint3d basePoint) {
    if (!IsGeneralDrawing()) return;
    if (LoadSpanRecord(db, SpanNumber) != 1) return;
    std::unique_ptr<CBoxGirderDrawer> kind = CreateKind(FindBoxKind(StructureType), SpanNumber, Parameters);
    if (!kind) return;
    kind->SetProject(Project);
    // The title is written with the plan: a plan given up (its rotation question cancelled) leaves
    // the group, its title included, as it was.
    if (kind->LoadGirderAndSections(db, 1.0) == 1 &&
        kind->DrawGeneralPlan(BoxPlanGroupName(SpanNumber), basePoint))
        TitleOverView(Parameters, BoxPlanGroupName(SpanNumber), "箱梁平面");
}

void CBoxGirderDrawer::TakeGivenCrossfall(CBoxGirderDrawer& kind, int side) const {
    kind.SetGirderSectionBasePoint(SectionBasePoint);
    if (!SectionCrossfall.given) return;
    // The top slab on the route's crossfall at the cut; a half bridge's box on its side's one.
    const double left = side > 0 ? SectionCrossfall.right : SectionCrossfall.left;
    const double right = side < 0 ? SectionCrossfall.left : SectionCrossfall.right;
    for (BoxSectionDims* section : {&kind.MidSpanSection, &kind.SupportSection}) {
        section->TopLeftSlope = left;
        section->TopRightSlope = right;
    }
    kind.LeftCrossfall = left;
    kind.RightCrossfall = right;
}

void CBoxGirderDrawer::DrawKindLayoutSection(CBoxGirderDrawer& kind, const CString& group, int position, int side) {
    TakeGivenCrossfall(kind, side);
    EraseNamedGroup(group);
    kind.DrawLayoutCrossSection(group, position);
    SaveGroupBasePoint(Project, group, SectionBasePoint, kLayoutStateTable);
    DeckCentrePoint = kind.DeckCrownPoint;
    SectionSoffits = kind.SectionSoffits;
    LeftCrossfall = kind.LeftCrossfall;
    RightCrossfall = kind.RightCrossfall;
}

bool CBoxGirderDrawer::MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber, const GivenCrossfall& crossfall,
                                            int crossfallMode) {
    SetGirderSectionBasePoint(AcGePoint3d(0, 0, 0));
    SectionCrossfall = crossfall;
    SectionSoffits.clear();
    if (!measured_.kind || measured_.db != db) {
        if (!ReadSpanRecord(db, SpanNumber)) return false;
        std::unique_ptr<CBoxGirderDrawer> kind = CreateKind(FindBoxKind(StructureType), SpanNumber, Parameters);
        if (!kind || !kind->ReadGirderAndSections(db, 1.0)) return false;
        measured_ = {db, nullptr, kind->MidSpanSection, kind->SupportSection, kind->LeftCrossfall, kind->RightCrossfall};
        measured_.kind = std::move(kind);
    }
    CBoxGirderDrawer& kind = *measured_.kind;
    kind.MidSpanSection = measured_.midSpan;
    kind.SupportSection = measured_.support;
    kind.LeftCrossfall = measured_.left;
    kind.RightCrossfall = measured_.right;
    TakeGivenCrossfall(kind, side);
    const BoxSectionLayout laid = kind.LayLayoutCrossSection(1);
    for (const std::vector<AcGePoint3d>& outline : laid.outlines)
        for (const SectionSoffit& s : BoxUndersides(outline)) SectionSoffits.push_back(s);
    DeckCentrePoint = laid.crown;
    LeftCrossfall = kind.LeftCrossfall;
    RightCrossfall = kind.RightCrossfall;
    return !SectionSoffits.empty();
}

void CBoxGirderDrawer::DrawBoxCrossSection(CDaoDatabase* db, int position, double scale, int side, int crossfallMode,
                                           int cutNumber, AcGePoint3d basePoint) {
    // The span record comes from the database being drawn, so the other half bridge's sections get
    // their own structure type; the base point is kept with the layout drawing's, in the project.
    if (LoadSpanRecord(db, SpanNumber) != 1) return;
    const BoxKind* type = FindBoxKind(StructureType);
    std::unique_ptr<CBoxGirderDrawer> kind = CreateKind(type, SpanNumber, Parameters);
    if (!kind) return;
    const CString group = BoxSectionGroupName(type->groupPrefix, SpanNumber, position, cutNumber, side);
    kind->SetGirderSectionBasePoint(SectionBasePoint);
    if (IsLayoutDrawing()) {
        if (kind->LoadGirderAndSections(db, scale) != 1) return;
        DrawKindLayoutSection(*kind, group, position, side);
    } else if (IsGeneralDrawing()) {
        if (kind->LoadGirderAndSections(db, scale) != 1) return;
        kind->SectionMagnification = scale;
        kind->DrawGeneralCrossSection(group, position, basePoint);
        TitleOverView(Parameters, group, position == 0 ? "箱梁横断面(跨中)" : "箱梁横断面(支点)");
    }
}
