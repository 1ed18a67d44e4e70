// The superstructure drawer's span readers and setters, shared by every branch.
#include "superstructure/superstructure_drawer.h"

#include <utility>

#include "project/general_rows.h"
#include "project/read_report.h"
#include "project/refusals.h"
#include "superstructure/span_rows.h"

int CSuperstructureDrawer::LoadSpanRecord(CDaoDatabase* db, int span) {
    SpanRow row;
    if (!ReportRowRead(ReadFirstRow(db, row, SpanRowOf(span)), {ReadNeed::Row, "数据库中没有上构布置信息"})) return 0;
    StructureType = row.StructureType;
    return 1;
}

bool CSuperstructureDrawer::ReadSpanGeometrySilently(CDaoDatabase* db, int span) {
    SubstructureRow pier;
    SpanRow row;
    if (!ReadFirstRow(db, pier, PierRowOf(span)) || !ReadFirstRow(db, row, SpanRowOf(span).Requiring({"SpanLength"})))
        return false;
    SpanLength = row.SpanLength;
    MidSpanStake = pier.PierAbutStake - 0.5 * row.SpanLength;
    return true;
}

void CSuperstructureDrawer::LoadSpanGeometry(CDaoDatabase* db, int span) {
    SpanGeometryLoaded = false;
    SubstructureRow pier;
    if (!ReportRowRead(ReadFirstRow(db, pier, PierRowOf(span)), {ReadNeed::Row, "数据库中没有下构布置信息"})) return;
    SpanRow row;
    if (!ReportRowRead(ReadFirstRow(db, row, SpanRowOf(span).Requiring({"SpanLength"})), {ReadNeed::Row, "数据库中没有上构布置信息"}))
        return;
    SpanLength = row.SpanLength;
    MidSpanStake = pier.PierAbutStake - 0.5 * row.SpanLength;
    SpanGeometryLoaded = true;
}

bool CSuperstructureDrawer::ReportRowRead(const RowRead& read, ReadReportMode mode) const {
    return MeasuringOnly ? ReadGives(read, mode.need) : ::ReportRowRead(read, mode);
}

bool CSuperstructureDrawer::SaidBadValue(const RowRead& read) const {
    return MeasuringOnly ? read.status == RowStatus::BadValue : ::SaidBadValue(read);
}

int CSuperstructureDrawer::RefuseInMessageBox(const CString& text, UINT type) const {
    if (MeasuringOnly) return (type & 0xF) == MB_OK ? IDOK : IDCANCEL;
    return ::RefuseInMessageBox(text, type);
}

void CSuperstructureDrawer::SetDrawingKind(CString kind) { DrawingKind = std::move(kind); }

void CSuperstructureDrawer::SetSpanNumber(int span) { SpanNumber = span; }

void CSuperstructureDrawer::SetGirderElevationBasePoint(AcGePoint3d p) { ElevationBasePoint = p; }

void CSuperstructureDrawer::SetGirderPlanBasePoint(AcGePoint3d p) { PlanBasePoint = p; }

void CSuperstructureDrawer::SetGirderSectionBasePoint(AcGePoint3d p) {
    SectionBasePoint = p;
    DeckCentrePoint = p;
}

bool CSuperstructureDrawer::MeasureLayoutSection(CDaoDatabase* db, int side, int cutNumber,
                                                 const GivenCrossfall& crossfall, int crossfallMode) {
    SetDrawingKind(kLayoutDrawing);
    SetGirderSectionBasePoint(AcGePoint3d(0, 0, 0));
    SectionCrossfall = crossfall;
    SectionSoffits.clear();
    struct Measuring {
        bool& flag;
        explicit Measuring(bool& f) : flag(f) { flag = true; }
        ~Measuring() { flag = false; }
    } measuring(MeasuringOnly);
    DrawCrossSection(db, 1, 1.0, side, crossfallMode, cutNumber, AcGePoint3d(0, 0, 0));
    return !SectionSoffits.empty();
}
