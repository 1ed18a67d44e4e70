// The T-beam type and its beam for the tendon drawings.
#include "tendons/tbeam_tendon_beam.h"

#include "drafting/notes_block.h"
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "project/module_resources.h"
#include "superstructure/dimension_rows.h"
#include "superstructure/record_rows.h"
#include "superstructure/tbeam_rows.h"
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

std::vector<CString> SayTBeamTypeSkew(CDaoDatabase* project, const TBeamTendonBeam& beam) {
    const CString& type = beam.dims.TBeamType;
    std::vector<int> spans;
    ForEachRow<TBeamLayoutRow>(project, [&](const TBeamLayoutRow& row) {
        if ((beam.edge ? row.OutsideTBeamType : row.InsideTBeamType) == type) spans.push_back(row.TBeamInWhichSpan);
    });
    std::vector<CString> lines;
    for (const int span : spans) {
        const GirderSkewFacts facts =
            ReadGirderSkewFacts(project, span, beam.edge ? EdgeBeamRow::kTable : MiddleBeamRow::kTable, type, "TBeamPitch",
                                "梁端斜交角", beam.dims.TBeamPitch);
        if (const std::optional<GirderSkewDifference> difference = GirderSkewDifferenceOf(facts)) {
            acutPrintf("\n%s", static_cast<LPCTSTR>(difference->command));
            lines.push_back(difference->sheet);
        }
    }
    return lines;
}

void DrawTBeamTendonNotes(const std::vector<CString>& lines, const DrawingParameters& style) {
    if (lines.empty()) return;
    CString notes = "附注:";
    for (std::size_t i = 0; i < lines.size(); ++i)
        notes += FormatNumber("\n%d.", static_cast<int>(i) + 1) + lines[i];
    DrawNotesBlock(style, notes, kNotesGroup);
}
