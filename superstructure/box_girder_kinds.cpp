// The four box-girder kinds: their girder tables as row types (which columns each reads, which of
// them the reader's scale multiplies), the girder-end rules, the reader they share and the table of
// kinds by structure type.
#include "superstructure/box_girder_kinds.h"

#include "boxgirder/section_height.h"

#include "superstructure/box_girder_rows.h"
#include "project/read_report.h"
#include "superstructure/record_rows.h"
#include "superstructure/span_rows.h"

namespace {

using rows::kRequired;
using rows::kScaled;

using D = BoxGirderSpanData;

}  // namespace

std::span<const rows::Column<SimpleUniformBoxRow>> SimpleUniformBoxRow::Columns() {
    using R = SimpleUniformBoxRow;
    static const rows::Column<R> columns[] = {
        RecordColumn<R>("BoxLength", &D::BoxLength, kScaled),
        RecordColumn<R>("BoxHeight", &D::BoxHeight, kScaled),
        RecordColumn<R>("DistToBearing", &D::DistToBearing, kScaled),
        RecordColumn<R>("DiaphragmWidth", &D::DiaphragmWidth, kScaled),
        RecordColumn<R>("WebChangeSect", &D::WebChangeSect, kScaled),
        RecordColumn<R>("CavityTopWidth", &D::CavityTopWidth, kScaled),
        RecordColumn<R>("CavityTopHeight", &D::CavityTopHeight, kScaled),
        RecordColumn<R>("CavityBotWidth", &D::CavityBotWidth, kScaled),
        RecordColumn<R>("CavityBotHeight", &D::CavityBotHeight, kScaled),
        RecordColumn<R>("StartPitch", &D::StartPitch),
        RecordColumn<R>("EndPitch", &D::EndPitch),
        {"TransectType", &R::TransectType},
    };
    return columns;
}

std::span<const rows::Column<SimpleVariableBoxRow>> SimpleVariableBoxRow::Columns() {
    using R = SimpleVariableBoxRow;
    static const rows::Column<R> columns[] = {
        RecordColumn<R>("BoxLength", &D::BoxLength, kScaled),
        RecordColumn<R>("BoxEndHeight", &D::BoxEndHeight, kScaled),
        RecordColumn<R>("BoxCenterHeight", &D::BoxCenterHeight, kScaled),
        RecordColumn<R>("EndLineLength", &D::EndLineLength, kScaled),
        RecordColumn<R>("CenterLineLength", &D::CenterLineLength, kScaled),
        RecordColumn<R>("DistToBearing", &D::DistToBearing, kScaled),
        RecordColumn<R>("DiaphragmWidth", &D::DiaphragmWidth, kScaled),
        RecordColumn<R>("WebChangeSect", &D::WebChangeSect, kScaled),
        RecordColumn<R>("CavityTopWidth", &D::CavityTopWidth, kScaled),
        RecordColumn<R>("CavityTopHeight", &D::CavityTopHeight, kScaled),
        RecordColumn<R>("CavityBotWidth", &D::CavityBotWidth, kScaled),
        RecordColumn<R>("CavityBotHeight", &D::CavityBotHeight, kScaled),
        RecordColumn<R>("StartPitch", &D::StartPitch),
        RecordColumn<R>("EndPitch", &D::EndPitch),
        {"TransectType", &R::TransectType},
    };
    return columns;
}

std::span<const rows::Column<ContinuousUniformBoxRow>> ContinuousUniformBoxRow::Columns() {
    using R = ContinuousUniformBoxRow;
    static const rows::Column<R> columns[] = {
        RecordColumn<R>("Position", &D::Position),
        RecordColumn<R>("BoxLength", &D::BoxLength, kScaled),
        RecordColumn<R>("BoxHeight", &D::BoxHeight, kScaled),
        RecordColumn<R>("DistToBearing", &D::DistToBearing, kScaled),
        RecordColumn<R>("DiaphragmWidthL", &D::DiaphragmWidthL, kScaled),
        RecordColumn<R>("DiaphragmWidthR", &D::DiaphragmWidthR, kScaled),
        RecordColumn<R>("WebChangeSect1", &D::WebChangeSect1, kScaled),
        RecordColumn<R>("WebChangeSect2", &D::WebChangeSect2, kScaled),
        RecordColumn<R>("CavityTopWidth", &D::CavityTopWidth, kScaled),
        RecordColumn<R>("CavityTopHeight", &D::CavityTopHeight, kScaled),
        RecordColumn<R>("CavityBotWidth", &D::CavityBotWidth, kScaled),
        RecordColumn<R>("CavityBotHeight", &D::CavityBotHeight, kScaled),
        RecordColumn<R>("StartPitch", &D::StartPitch),
        RecordColumn<R>("EndPitch", &D::EndPitch),
        {"TransectType", &R::TransectType},
    };
    return columns;
}

std::span<const rows::Column<ContinuousVariableBoxRow>> ContinuousVariableBoxRow::Columns() {
    using R = ContinuousVariableBoxRow;
    static const rows::Column<R> columns[] = {
        RecordColumn<R>("Position", &D::Position),
        RecordColumn<R>("BoxLength", &D::BoxLength, kScaled),
        RecordColumn<R>("BoxEndHeightL", &D::BoxEndHeightL, kScaled),
        RecordColumn<R>("BoxEndHeightR", &D::BoxEndHeightR, kScaled),
        RecordColumn<R>("BoxCenterHeight", &D::BoxCenterHeight, kScaled),
        RecordColumn<R>("DistToBearing", &D::DistToBearing, kScaled),
        RecordColumn<R>("DiaphragmPlyL", &D::DiaphragmPlyL, kScaled),
        RecordColumn<R>("DiaphragmPlyR", &D::DiaphragmPlyR, kScaled),
        RecordColumn<R>("WebChangeSect1", &D::WebChangeSect1, kScaled),
        RecordColumn<R>("WebChangeSect2", &D::WebChangeSect2, kScaled),
        RecordColumn<R>("EndLineLengthL", &D::EndLineLengthL, kScaled),
        RecordColumn<R>("EndLineLengthR", &D::EndLineLengthR, kScaled),
        RecordColumn<R>("CenterLineLength", &D::CenterLineLength, kScaled),
        RecordColumn<R>("CavityTopWidth1", &D::CavityTopWidth1, kScaled),
        RecordColumn<R>("CavityTopHeight1", &D::CavityTopHeight1, kScaled),
        RecordColumn<R>("CavityBotWidth1", &D::CavityBotWidth1, kScaled),
        RecordColumn<R>("CavityBotHeight1", &D::CavityBotHeight1, kScaled),
        RecordColumn<R>("CavityTopWidth2", &D::CavityTopWidth2, kScaled),
        RecordColumn<R>("CavityTopHeight2", &D::CavityTopHeight2, kScaled),
        RecordColumn<R>("CavityBotWidth2", &D::CavityBotWidth2, kScaled),
        RecordColumn<R>("CavityBotHeight2", &D::CavityBotHeight2, kScaled),
        RecordColumn<R>("StartPitch", &D::StartPitch),
        RecordColumn<R>("EndPitch", &D::EndPitch),
        {"TransectType", &R::TransectType},
    };
    return columns;
}

namespace {

// A span's row of a girder table.
// The girder height of a constant-depth kind at any section.
double UniformSectionHeight(const BoxGirderSpanData& girder, int) { return girder.BoxHeight; }

template <class Row>
RowQuery GirderRowOf(int span) {
    return RowQuery::Where(Row::kTable, "InWhichSpan", span);
}

// The span's section type from its row of the kind's girder table.
template <class Row>
RowRead ReadTransectTypeOf(CDaoDatabase* db, int span, CString* transectType) {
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

template <class Row>
RowRead ReadGirderRow(CDaoDatabase* db, int span, double scale, BoxGirderSpanData* girder, CString* transectType) {
    Row row;
    static_cast<BoxGirderSpanData&>(row) = *girder;
    RowRead read = ReadFirstRow(db, row, GirderRowOf<Row>(span).Requiring({"BoxLength"}), scale);
    if (!read) return read;
    *girder = row;
    *transectType = row.TransectType;
    return read;
}

template <class Kind>
std::unique_ptr<CBoxGirderDrawer> MakeKind(int span) {
    return std::make_unique<Kind>(span);
}

const BoxKind kBoxKinds[] = {
    {"简支等截面箱梁桥", "SUBox", SimpleUniformBoxRow::kTable, MakeKind<CSimpleUniformBoxDrawer>,
     ReadGirderRow<SimpleUniformBoxRow>, ReadTransectTypeOf<SimpleUniformBoxRow>},
    {"简支变截面箱梁桥", "SSBox", SimpleVariableBoxRow::kTable, MakeKind<CSimpleVariableBoxDrawer>,
     ReadGirderRow<SimpleVariableBoxRow>, ReadTransectTypeOf<SimpleVariableBoxRow>},
    {"连续等截面箱梁桥", "CUBox", ContinuousUniformBoxRow::kTable, MakeKind<CContinuousUniformBoxDrawer>,
     ReadGirderRow<ContinuousUniformBoxRow>, ReadTransectTypeOf<ContinuousUniformBoxRow>},
    {"连续变截面箱梁桥", "CSBox", ContinuousVariableBoxRow::kTable, MakeKind<CContinuousVariableBoxDrawer>,
     ReadGirderRow<ContinuousVariableBoxRow>, ReadTransectTypeOf<ContinuousVariableBoxRow>},
};

}  // namespace

const GirderEndRule& SimplySupportedGirderEnds() { return kSimplySupportedEnds; }

const GirderEndRule& ContinuousGirderEnds(const CString& position) {
    for (const GirderEndRule& rule : kContinuousEnds)
        if (!rule.position || position == rule.position) return rule;
    return kContinuousEnds[std::size(kContinuousEnds) - 1];
}

void GirderEndStakes(const GirderEndRule& rule, double spanStart, double spanCm, double boxLength, double* start,
                     double* end) {
    *start = spanStart + (rule.startSpanShare * spanCm + rule.startBoxShare * boxLength) * 0.01;
    *end = spanStart + (rule.endSpanShare * spanCm + rule.endBoxShare * boxLength) * 0.01;
}

const BoxKind* FindBoxKind(const CString& structureType) {
    for (const BoxKind& kind : kBoxKinds)
        if (structureType == kind.structureType) return &kind;
    return nullptr;
}

template <class Row>
int CBoxKindDrawer::LoadGirderRow(CDaoDatabase* db, double scale, const char* missingMessage, bool endsByPosition) {
    BoxGirderSpanData& girder = *this;
    if (!ReportRowRead(ReadGirderRow<Row>(db, SpanNumber, scale, &girder, &TransectType), {ReadNeed::Row, missingMessage}))
        return 0;
    return LoadStakes(db, endsByPosition ? ContinuousGirderEnds(Position) : SimplySupportedGirderEnds(),
                      !endsByPosition);
}

int CBoxKindDrawer::LoadStakes(CDaoDatabase* db, const GirderEndRule& rule, bool supportAxes) {
    SpanRow span;
    if (!ReportRowRead(ReadFirstRow(db, span, SpanRowOf(SpanNumber).Requiring({"SpanLength"})), {ReadNeed::Row, "数据库中没有上构布置明细表"}))
        return 0;
    // The pier or abutment where the span begins.
    SubstructureRow pier;
    if (!ReportRowRead(ReadFirstRow(db, pier, PierRowOf(SpanNumber - 1)), {ReadNeed::Row, "数据库中没有下构布置信息表"})) return 0;
    const double start = pier.PierAbutStake;
    const double spanCm = span.SpanLength * 100;
    GirderEndStakes(rule, start, spanCm, BoxLength, &GirderStartStake, &GirderEndStake);
    if (supportAxes) {
        SpanStartStake = start;
        SpanEndStake = start + spanCm * 0.01;
    }
    return 1;
}

int CBoxKindDrawer::LoadSimpleUniformGirder(CDaoDatabase* db, double scale) {
    return LoadGirderRow<SimpleUniformBoxRow>(db, scale, "数据库中没有简支等截面箱梁立面、平面信息", false);
}

int CBoxKindDrawer::LoadSimpleVariableGirder(CDaoDatabase* db, double scale) {
    return LoadGirderRow<SimpleVariableBoxRow>(db, scale, "数据库中没有简支变截面箱梁立面、平面信息", false);
}

int CBoxKindDrawer::LoadContinuousUniformGirder(CDaoDatabase* db, double scale) {
    return LoadGirderRow<ContinuousUniformBoxRow>(db, scale, "数据库中没有连续等截面箱梁立面、平面信息", true);
}

int CBoxKindDrawer::LoadContinuousVariableGirder(CDaoDatabase* db, double scale) {
    return LoadGirderRow<ContinuousVariableBoxRow>(db, scale, "数据库中没有连续变截面箱梁立面、平面信息", true);
}


const CBoxKindDrawer::Steps CBoxKindDrawer::kSimpleUniform = {
    &CBoxKindDrawer::LoadSimpleUniformGirder, &CBoxKindDrawer::DrawSimpleUniformElevation, UniformSectionHeight,
    SectionRules::Simple, SectionRules::Simple, false, false};
const CBoxKindDrawer::Steps CBoxKindDrawer::kSimpleVariable = {
    &CBoxKindDrawer::LoadSimpleVariableGirder, &CBoxKindDrawer::DrawSimpleVariableElevation,
    SimpleVariableSectionHeight, SectionRules::Simple, SectionRules::Simple, true, false};
// The continuous constant-depth girder's layout section is the simply supported drawers'; its
// general section the continuous drawers'.
const CBoxKindDrawer::Steps CBoxKindDrawer::kContinuousUniform = {
    &CBoxKindDrawer::LoadContinuousUniformGirder, &CBoxKindDrawer::DrawContinuousUniformElevation,
    UniformSectionHeight, SectionRules::Simple, SectionRules::Continuous, false, true};
const CBoxKindDrawer::Steps CBoxKindDrawer::kContinuousVariable = {
    &CBoxKindDrawer::LoadContinuousVariableGirder, &CBoxKindDrawer::DrawContinuousVariableElevation,
    ContinuousVariableSectionHeight, SectionRules::Continuous, SectionRules::Continuous, true, true};

CSimpleUniformBoxDrawer::CSimpleUniformBoxDrawer(int span) : CBoxKindDrawer(span, kSimpleUniform) {}
CSimpleVariableBoxDrawer::CSimpleVariableBoxDrawer(int span) : CBoxKindDrawer(span, kSimpleVariable) {}
CContinuousUniformBoxDrawer::CContinuousUniformBoxDrawer(int span) : CBoxKindDrawer(span, kContinuousUniform) {}
CContinuousVariableBoxDrawer::CContinuousVariableBoxDrawer(int span) : CBoxKindDrawer(span, kContinuousVariable) {}
