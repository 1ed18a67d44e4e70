// The four box-girder kinds: their girder tables as row types (which columns each reads, which of
// them the reader's scale multiplies), the girder-end rules, the reader they share and the table of
// kinds by structure type.
#include "superstructure/box_girder_kinds.h"

#include <vector>

#include "boxgirder/section_height.h"
#include "project/read_report.h"
#include "superstructure/box_girder_rows.h"
#include "superstructure/box_sizes_rule.h"
#include "superstructure/record_rows.h"
#include "superstructure/span_rows.h"

namespace {

using rows::kAboveZero;
using rows::kScaled;
using D = BoxGirderSpanData;
using GirderField = RecordField<BoxGirderSpanData>;

// The cavity of the constant-depth kinds and of the simply supported variable one; the continuous
// variable girder's end and middle cavities.
const GirderField kGirderCavity[] = {{"CavityTopWidth", &D::CavityTopWidth},
                         {"CavityTopHeight", &D::CavityTopHeight},
                         {"CavityBotWidth", &D::CavityBotWidth},
                         {"CavityBotHeight", &D::CavityBotHeight}};
const GirderField kGirderCavities[] = {
    {"CavityTopWidth1", &D::CavityTopWidth1}, {"CavityTopHeight1", &D::CavityTopHeight1},
    {"CavityBotWidth1", &D::CavityBotWidth1}, {"CavityBotHeight1", &D::CavityBotHeight1},
    {"CavityTopWidth2", &D::CavityTopWidth2}, {"CavityTopHeight2", &D::CavityTopHeight2},
    {"CavityBotWidth2", &D::CavityBotWidth2}, {"CavityBotHeight2", &D::CavityBotHeight2}};

// A girder table's columns in the table's order: Position for a continuous kind, the kind's own
// lengths and its cavities (every one scaled), then the pitches and the section type each table
// ends with. No girder has a length or a depth of 0 (rows::kAboveZero, refused by BoxRowRefusal).
template <class R>
std::vector<rows::Column<R>> GirderColumns(bool continuous, std::initializer_list<GirderField> lengths,
                                           std::span<const GirderField> cavities) {
    std::vector<rows::Column<R>> columns;
    // Only the continuous tables are asked for Position. CBoxKindDrawer::ReadGirderRowOf later
    // picks the girder-end rule by that text, so a kind whose ends go by Position must pass true
    // here.
    if (continuous) columns.push_back(RecordColumn<R>("Position", &D::Position));
    // This span only views the braced list's temporary array, which lasts until the end of the
    // caller's full expression. The column list outlives it in a static, so no column may keep a
    // pointer into the array.
    AddRecordColumns<R>(columns, std::span<const GirderField>(lengths.begin(), lengths.size()), kScaled);
    AddRecordColumns<R>(columns, cavities, kScaled);
    // The pitches go in without kScaled, unlike the lengths and cavities above: they are ratios,
    // not lengths, and must not change with the reader's scale.
    columns.push_back(RecordColumn<R>("StartPitch", &D::StartPitch));
    columns.push_back(RecordColumn<R>("EndPitch", &D::EndPitch));
    // TransectType belongs to the row type and not to BoxGirderSpanData, so it is bound through R.
    // For the same reason the readers below hand it out separately from the girder.
    columns.push_back({"TransectType", &R::TransectType});
    return columns;
}

}  // namespace

std::span<const rows::Column<SimpleUniformBoxRow>> SimpleUniformBoxRow::Columns() {
    // The list is built on the first call and then kept, so the returned span stays valid for the
    // rest of the program. This table has 12 columns: five lengths, four cavity sizes, two pitches
    // and the section type. Lengths without kAboveZero, such as DistToBearing, are not held to be
    // above zero here.
    static const auto columns = GirderColumns<SimpleUniformBoxRow>(
        false,
        {{"BoxLength", &D::BoxLength, kAboveZero}, {"BoxHeight", &D::BoxHeight, kAboveZero}, {"DistToBearing", &D::DistToBearing},
         {"DiaphragmWidth", &D::DiaphragmWidth}, {"WebChangeSect", &D::WebChangeSect}},
        kGirderCavity);
    return columns;
}

std::span<const rows::Column<SimpleVariableBoxRow>> SimpleVariableBoxRow::Columns() {
    // Both depths are marked kAboveZero, while EndLineLength and CenterLineLength are not: a
    // bottom without a straight part is still a girder.
    static const auto columns = GirderColumns<SimpleVariableBoxRow>(
        false,
        {{"BoxLength", &D::BoxLength, kAboveZero}, {"BoxEndHeight", &D::BoxEndHeight, kAboveZero},
         {"BoxCenterHeight", &D::BoxCenterHeight, kAboveZero},
         {"EndLineLength", &D::EndLineLength}, {"CenterLineLength", &D::CenterLineLength},
         {"DistToBearing", &D::DistToBearing}, {"DiaphragmWidth", &D::DiaphragmWidth},
         {"WebChangeSect", &D::WebChangeSect}},
        kGirderCavity);
    return columns;
}

std::span<const rows::Column<ContinuousUniformBoxRow>> ContinuousUniformBoxRow::Columns() {
    static const auto columns = GirderColumns<ContinuousUniformBoxRow>(
        true,
        {{"BoxLength", &D::BoxLength, kAboveZero}, {"BoxHeight", &D::BoxHeight, kAboveZero}, {"DistToBearing", &D::DistToBearing},
         {"DiaphragmWidthL", &D::DiaphragmWidthL}, {"DiaphragmWidthR", &D::DiaphragmWidthR},
         {"WebChangeSect1", &D::WebChangeSect1}, {"WebChangeSect2", &D::WebChangeSect2}},
        kGirderCavity);
    return columns;
}

std::span<const rows::Column<ContinuousVariableBoxRow>> ContinuousVariableBoxRow::Columns() {
    // The largest of the four tables, 24 columns: Position, twelve lengths, eight cavity sizes,
    // two pitches and the section type. All three depths must be above zero whatever the span's
    // Position, although a given span is not drawn with all of them.
    static const auto columns = GirderColumns<ContinuousVariableBoxRow>(
        true,
        {{"BoxLength", &D::BoxLength, kAboveZero}, {"BoxEndHeightL", &D::BoxEndHeightL, kAboveZero},
         {"BoxEndHeightR", &D::BoxEndHeightR, kAboveZero}, {"BoxCenterHeight", &D::BoxCenterHeight, kAboveZero}, {"DistToBearing", &D::DistToBearing},
         {"DiaphragmPlyL", &D::DiaphragmPlyL}, {"DiaphragmPlyR", &D::DiaphragmPlyR},
         {"WebChangeSect1", &D::WebChangeSect1}, {"WebChangeSect2", &D::WebChangeSect2},
         {"EndLineLengthL", &D::EndLineLengthL}, {"EndLineLengthR", &D::EndLineLengthR},
         {"CenterLineLength", &D::CenterLineLength}},
        kGirderCavities);
    return columns;
}

namespace {

// A span's row of a girder table.
// The girder height of a constant-depth kind at any section.
double UniformSectionHeight(const BoxGirderSpanData& girder, int) { return girder.BoxHeight; }

// Both readers below build their query here, so a span's sizes and its section type come from the
// same table by the same condition.
template <class Row>
RowQuery GirderRowOf(int span) {
    return RowQuery::Where(Row::kTable, "InWhichSpan", span);
}

// The span's section type from its row of the kind's girder table.
template <class Row>
RowRead ReadTransectTypeOf(CDaoDatabase* db, int span, CString* transectType) {
    // Only the text is wanted, so the row is read without a scale and, unlike in ReadGirderRow,
    // without requiring BoxLength. On a failed read the caller's text stays as it was.
    Row row;
    const RowRead read = ReadFirstRow(db, row, GirderRowOf<Row>(span));
    if (read) *transectType = row.TransectType;
    return read;
}

// The simply supported girder leaves (L - B) at its start and ends B after the start pier.
const GirderEndRule kSimplySupportedEnds = {nullptr, 1, -1, 0, 1, true, true};

// A left end span ends on the axis of the next pier, a middle span runs from pier axis to pier
// axis, a right end span starts on a pier axis; the free end is the one at the abutment.
const GirderEndRule kContinuousEnds[] = {
    {"左边跨", 1, -1, 1, 0, true, false},
    {"中跨", 0, 0, 1, 0, false, false},
    {nullptr, 0, 0, 0, 1, false, true},
};

// Reads into a local row and copies it out only on success, so a failed read leaves both the
// girder and the section type untouched.
template <class Row>
RowRead ReadGirderRow(CDaoDatabase* db, int span, double scale, BoxGirderSpanData* girder, CString* transectType) {
    Row row;
    // The cast assigns just the BoxGirderSpanData part of the row. Starting from the caller's
    // values lets members this table has no column for survive the copy back; without this step
    // that copy would overwrite them with a fresh row's values.
    static_cast<BoxGirderSpanData&>(row) = *girder;
    // BoxLength is required because the stakes of the girder ends are worked out from it.
    RowRead read = ReadFirstRow(db, row, GirderRowOf<Row>(span).Requiring({"BoxLength"}), scale);
    if (!read) return read;
    *girder = row;
    *transectType = row.TransectType;
    return read;
}

// Puts the girder back into its row type, since the columns and their kAboveZero marks belong to
// the row type. The girder must already be multiplied by the same scale that is passed here.
template <class Row>
std::optional<Refusal> GirderSizesRefusal(int span, const BoxGirderSpanData& girder, double scale, bool pitches) {
    Row row;
    static_cast<BoxGirderSpanData&>(row) = girder;
    CString member;
    // Names the span in the refusal: span 3 gives "第3跨".
    member.Format("第%d跨", span);
    return BoxRowRefusal(member, Row::kTable, BoxRowNumbers(row, scale), pitches);
}

// A constructor has no address to store, so this wrapper gives each kind a plain function that
// fits BoxKind::create and returns the drawer as its base type.
template <class Kind>
std::unique_ptr<CBoxGirderDrawer> MakeKind(int span) {
    return std::make_unique<Kind>(span);
}

using G = BoxGirderSpanData;
// The values follow the order of BoxKind's fields. The two depth members differ only for the
// continuous variable kind, whose left and right ends have their own heights. The last flag must
// agree with the one the kind's Read...Girder method passes and with the continuous flag in its
// Steps row.
const BoxKind kBoxKinds[] = {
    {"简支等截面箱梁桥", "SUBox", SimpleUniformBoxRow::kTable, MakeKind<CSimpleUniformBoxDrawer>,
     ReadGirderRow<SimpleUniformBoxRow>, ReadTransectTypeOf<SimpleUniformBoxRow>, GirderSizesRefusal<SimpleUniformBoxRow>,
     &G::BoxHeight, &G::BoxHeight, false},
    {"简支变截面箱梁桥", "SSBox", SimpleVariableBoxRow::kTable, MakeKind<CSimpleVariableBoxDrawer>,
     ReadGirderRow<SimpleVariableBoxRow>, ReadTransectTypeOf<SimpleVariableBoxRow>, GirderSizesRefusal<SimpleVariableBoxRow>,
     &G::BoxEndHeight,
     &G::BoxEndHeight, false},
    {"连续等截面箱梁桥", "CUBox", ContinuousUniformBoxRow::kTable, MakeKind<CContinuousUniformBoxDrawer>,
     ReadGirderRow<ContinuousUniformBoxRow>, ReadTransectTypeOf<ContinuousUniformBoxRow>, GirderSizesRefusal<ContinuousUniformBoxRow>,
     &G::BoxHeight,
     &G::BoxHeight, true},
    {"连续变截面箱梁桥", "CSBox", ContinuousVariableBoxRow::kTable, MakeKind<CContinuousVariableBoxDrawer>,
     ReadGirderRow<ContinuousVariableBoxRow>, ReadTransectTypeOf<ContinuousVariableBoxRow>, GirderSizesRefusal<ContinuousVariableBoxRow>,
     &G::BoxEndHeightL,
     &G::BoxEndHeightR, true},
};

}  // namespace

const GirderEndRule& SimplySupportedGirderEnds() { return kSimplySupportedEnds; }

const GirderEndRule& ContinuousGirderEnds(const CString& position) {
    // The entry with a null position matches any text, so it must stay last. The null test comes
    // first so that the text is never compared with a null pointer.
    for (const GirderEndRule& rule : kContinuousEnds)
        if (!rule.position || position == rule.position) return rule;
    return kContinuousEnds[std::size(kContinuousEnds) - 1];
}

// Lengths are in centimetres and stakes in metres, hence the 0.01. With S = 100, L = 3000 and B =
// 2960, a left end span starts at 100 + (3000 - 2960) x 0.01 = 100.4 and ends at 130; a right end
// span runs from 100 to 129.6.
void GirderEndStakes(const GirderEndRule& rule, double spanStart, double spanCm, double boxLength, double* start,
                     double* end) {
    *start = spanStart + (rule.startSpanShare * spanCm + rule.startBoxShare * boxLength) * 0.01;
    *end = spanStart + (rule.endSpanShare * spanCm + rule.endBoxShare * boxLength) * 0.01;
}

std::optional<Refusal> BoxGirderSizesRefusal(const CString& structureType, int span, const BoxGirderSpanData& girder,
                                             double scale, bool pitches) {
    const BoxKind* kind = FindBoxKind(structureType);
    return kind ? kind->girderSizesRefusal(span, girder, scale, pitches) : std::nullopt;
}

// Repeats by type text the choice that the sectionHeight entries of the Steps rows make for the
// drawers. Change both together, or the depth reported here will differ from the one drawn.
double BoxSectionDepth(const CString& structureType, const BoxGirderSpanData& girder, int section) {
    if (structureType == "简支等截面箱梁桥" || structureType == "连续等截面箱梁桥") return girder.BoxHeight;
    if (structureType == "简支变截面箱梁桥") return SimpleVariableSectionHeight(girder, section);
    if (structureType == "连续变截面箱梁桥") return ContinuousVariableSectionHeight(girder, section);
    return 0;
}

// Must follow the same branches as BoxSectionDepth, so that the column named is the one the depth
// came from.
const char* BoxSectionDepthColumn(const CString& structureType, const BoxGirderSpanData& girder, int section) {
    if (structureType == "简支等截面箱梁桥" || structureType == "连续等截面箱梁桥") return "BoxHeight";
    if (structureType == "简支变截面箱梁桥") return section == 0 ? "BoxCenterHeight" : "BoxEndHeight";
    if (structureType != "连续变截面箱梁桥") return "";
    // As ContinuousVariableSectionHeight reads them (boxgirder/section_height.h).
    if (girder.Position == "左边跨") return section == 0 ? "BoxEndHeightL" : "BoxEndHeightR";
    // The middle span alone uses BoxCenterHeight. In an end span, section 0 takes the depth at the
    // free end and the support the depth at the pier: left then right for "左边跨", right then left
    // for the other end.
    if (girder.Position == "中跨") return section == 0 ? "BoxCenterHeight" : "BoxEndHeightL";
    return section == 0 ? "BoxEndHeightR" : "BoxEndHeightL";
}

// The text must match exactly. The pointer leads into the static table, so it stays valid and the
// caller does not own it.
const BoxKind* FindBoxKind(const CString& structureType) {
    for (const BoxKind& kind : kBoxKinds)
        if (structureType == kind.structureType) return &kind;
    return nullptr;
}

// Shared by the four Read...Girder methods: the girder row first, then the stakes. If the second
// part fails, the girder members and the section type have already been replaced.
template <class Row>
SpanRowsRead CBoxKindDrawer::ReadGirderRowOf(CDaoDatabase* db, double scale, const char* missingMessage,
                                             bool endsByPosition) {
    // The drawer is itself a BoxGirderSpanData, so the row is read straight into its own members.
    BoxGirderSpanData& girder = *this;
    const SpanRowsRead rows{ReadGirderRow<Row>(db, SpanNumber, scale, &girder, &TransectType), missingMessage};
    if (!rows) return rows;
    // This has to follow the girder read, which sets the Position and BoxLength used here. Only
    // the simply supported kinds ask for the support axes as well.
    return ReadStakes(db, endsByPosition ? ContinuousGirderEnds(Position) : SimplySupportedGirderEnds(),
                      !endsByPosition);
}

// Both rows are read before any stake is set, so a failure in either leaves the stakes as they
// were. The message returned belongs to the table that failed.
SpanRowsRead CBoxKindDrawer::ReadStakes(CDaoDatabase* db, const GirderEndRule& rule, bool supportAxes) {
    SpanRow span;
    SpanRowsRead rows{ReadFirstRow(db, span, SpanRowOf(SpanNumber).Requiring({"SpanLength"})), "数据库中没有上构布置明细表"};
    if (!rows) return rows;
    // The pier or abutment where the span begins.
    SubstructureRow pier;
    // The span begins at the pier numbered one less than itself: span 1 asks for pier 0.
    rows = {ReadFirstRow(db, pier, PierRowOf(SpanNumber - 1)), "数据库中没有下构布置信息表"};
    if (!rows) return rows;
    const double start = pier.PierAbutStake;
    // SpanLength is in metres and is brought to the centimetres of BoxLength: 30 becomes 3000.
    const double spanCm = span.SpanLength * 100;
    GirderEndStakes(rule, start, spanCm, BoxLength, &GirderStartStake, &GirderEndStake);
    if (supportAxes) {
        SpanStartStake = start;
        SpanEndStake = start + spanCm * 0.01;
    }
    return rows;
}

SpanRowsRead CBoxKindDrawer::ReadSimpleUniformGirder(CDaoDatabase* db, double scale) {
    return ReadGirderRowOf<SimpleUniformBoxRow>(db, scale, "数据库中没有简支等截面箱梁立面、平面信息", false);
}

SpanRowsRead CBoxKindDrawer::ReadSimpleVariableGirder(CDaoDatabase* db, double scale) {
    return ReadGirderRowOf<SimpleVariableBoxRow>(db, scale, "数据库中没有简支变截面箱梁立面、平面信息", false);
}

SpanRowsRead CBoxKindDrawer::ReadContinuousUniformGirder(CDaoDatabase* db, double scale) {
    return ReadGirderRowOf<ContinuousUniformBoxRow>(db, scale, "数据库中没有连续等截面箱梁立面、平面信息", true);
}

SpanRowsRead CBoxKindDrawer::ReadContinuousVariableGirder(CDaoDatabase* db, double scale) {
    return ReadGirderRowOf<ContinuousVariableBoxRow>(db, scale, "数据库中没有连续变截面箱梁立面、平面信息", true);
}


// The drawer keeps a reference to its row and not a copy, so these rows must have static storage.
// The two closing flags choose the general plan: its variable-depth form, then its ends by
// Position.
const CBoxKindDrawer::Steps CBoxKindDrawer::kSimpleUniform = {
    &CBoxKindDrawer::ReadSimpleUniformGirder, &CBoxKindDrawer::DrawSimpleUniformElevation, UniformSectionHeight,
    SectionRules::Simple, SectionRules::Simple, false, false};
const CBoxKindDrawer::Steps CBoxKindDrawer::kSimpleVariable = {
    &CBoxKindDrawer::ReadSimpleVariableGirder, &CBoxKindDrawer::DrawSimpleVariableElevation,
    SimpleVariableSectionHeight, SectionRules::Simple, SectionRules::Simple, true, false};
// The continuous constant-depth girder's layout section is the simply supported drawers'; its
// general section the continuous drawers'.
const CBoxKindDrawer::Steps CBoxKindDrawer::kContinuousUniform = {
    &CBoxKindDrawer::ReadContinuousUniformGirder, &CBoxKindDrawer::DrawContinuousUniformElevation,
    UniformSectionHeight, SectionRules::Simple, SectionRules::Continuous, false, true};
const CBoxKindDrawer::Steps CBoxKindDrawer::kContinuousVariable = {
    &CBoxKindDrawer::ReadContinuousVariableGirder, &CBoxKindDrawer::DrawContinuousVariableElevation,
    ContinuousVariableSectionHeight, SectionRules::Continuous, SectionRules::Continuous, true, true};

CSimpleUniformBoxDrawer::CSimpleUniformBoxDrawer(int span) : CBoxKindDrawer(span, kSimpleUniform) {}
CSimpleVariableBoxDrawer::CSimpleVariableBoxDrawer(int span) : CBoxKindDrawer(span, kSimpleVariable) {}
CContinuousUniformBoxDrawer::CContinuousUniformBoxDrawer(int span) : CBoxKindDrawer(span, kContinuousUniform) {}
CContinuousVariableBoxDrawer::CContinuousVariableBoxDrawer(int span) : CBoxKindDrawer(span, kContinuousVariable) {}
