// The superstructure drawer's span readers and setters, shared by every branch.
#include "superstructure/superstructure_drawer.h"

#include <utility>

#include "project/general_rows.h"
#include "project/read_report.h"
#include "superstructure/span_rows.h"

SpanRowsRead CSuperstructureDrawer::ReadSpanRecord(CDaoDatabase* db, int span) {
    SpanRow row;
    SpanRowsRead rows{ReadFirstRow(db, row, SpanRowOf(span)), "数据库中没有上构布置信息"};
    if (rows) StructureType = row.StructureType;
    return rows;
}

int CSuperstructureDrawer::LoadSpanRecord(CDaoDatabase* db, int span) {
    return SayRowsRead(ReadSpanRecord(db, span)) ? 1 : 0;
}

SpanRowsRead CSuperstructureDrawer::ReadSpanGeometry(CDaoDatabase* db, int span) {
    SubstructureRow pier;
    SpanRowsRead rows{ReadFirstRow(db, pier, PierRowOf(span)), "数据库中没有下构布置信息"};
    if (!rows) return rows;
    SpanRow row;
    rows = {ReadFirstRow(db, row, SpanRowOf(span).Requiring({"SpanLength"})), "数据库中没有上构布置信息"};
    if (!rows) return rows;
    SpanLength = row.SpanLength;
    MidSpanStake = pier.PierAbutStake - 0.5 * row.SpanLength;
    return rows;
}

void CSuperstructureDrawer::LoadSpanGeometry(CDaoDatabase* db, int span) {
    SpanGeometryLoaded = SayRowsRead(ReadSpanGeometry(db, span));
}

void CSuperstructureDrawer::SetDrawingKind(CString kind) { DrawingKind = std::move(kind); }

void CSuperstructureDrawer::SetSpanNumber(int span) { SpanNumber = span; }

void CSuperstructureDrawer::SetGirderElevationBasePoint(AcGePoint3d p) { ElevationBasePoint = p; }

void CSuperstructureDrawer::SetGirderPlanBasePoint(AcGePoint3d p) { PlanBasePoint = p; }

void CSuperstructureDrawer::SetGirderSectionBasePoint(AcGePoint3d p) {
    SectionBasePoint = p;
    DeckCentrePoint = p;
}
