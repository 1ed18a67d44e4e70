// The T-beam type and its beam for the tendon drawings.
#include "tendons/tbeam_tendon_beam.h"

#include "platform/ed/print.h"
#include "project/module_resources.h"
#include "superstructure/dimension_rows.h"
#include "superstructure/record_rows.h"
#include "tendons/tbeam_tendon_dialog.h"
#include "project/refusals.h"

std::optional<CString> ChooseTBeamTendonType() {
    ModuleResourceScope resources;
    CTBeamTendonDialog dialog;
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return dialog.m_TBeamType;
}

namespace {

// Read: the row was found; NoRow or Failed: not in this table; BadValue: told.
template <class Row>
RowStatus ReadBeam(CDaoDatabase* project, TBeamTendonBeam& beam) {
    // The tendons run along the beam's length: a beam without one draws none of them.
    const RowRead read = ReadIntoRecord<Row>(
        project, beam.dims, RowQuery::Where(Row::kTable, "TBeamType", beam.dims.TBeamType).Requiring({"TBeamLength"}));
    if (read.status == RowStatus::BadValue) {
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
        NoteRefusal(read.message);
    }
    if (read.status == RowStatus::Read && !(beam.dims.TBeamLength > 0)) {
        CString said;
        said.Format("%s中%s的TBeamLength（%g）不是可用的梁长。", Row::kTable, static_cast<LPCTSTR>(beam.dims.TBeamType),
                    beam.dims.TBeamLength);
        acutPrintf("\n%s", static_cast<LPCTSTR>(said));
        NoteRefusal(said);
        return RowStatus::BadValue;
    }
    return read.status;
}

}  // namespace

std::optional<TBeamTendonBeam> FindTBeamTendonBeam(CDaoDatabase* project, const CString& type) {
    TBeamTendonBeam beam;
    beam.dims = TBeamDimensions(type);
    RowStatus status = ReadBeam<EdgeBeamRow>(project, beam);
    beam.edge = status == RowStatus::Read;
    if (status != RowStatus::Read && status != RowStatus::BadValue) status = ReadBeam<MiddleBeamRow>(project, beam);
    if (status == RowStatus::Read) return beam;
    if (status != RowStatus::BadValue) {
        CString said;
        said.Format("数据库中没有T梁类型“%s”的尺寸信息。", static_cast<LPCTSTR>(type));
        acutPrintf("\n%s", static_cast<LPCTSTR>(said));
        NoteRefusal(said);
    }
    return std::nullopt;
}
