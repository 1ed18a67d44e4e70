// The skew of a precast girder's ends against its supports'.
#include "superstructure/girder_skew_rule.h"

#include "project/refusals.h"

#include <cmath>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/sheet_blocks.h"
#include "platform/ed/print.h"
#include "project/general_rows.h"
#include "project/project_rows.h"

namespace {

// Compares the skew angle of a precast girder type with the angles of the supports at its span's
// two ends. ReadGirderSkewFacts gathers the angles, GirderSkewDifferenceOf words a disagreement
// beyond this tolerance, and SayGirderSkewUnderView reports it on the command line and under the
// view. GirderPitchRefusal stands apart and turns down an angle outside its range.
constexpr double kSameAngle = 0.01;  // degrees

// "0号、1号墩台的斜交角为75" or "0号墩台的斜交角为75、1号墩台的斜交角为80": the supports that
// disagree, those of one angle together.
CString SupportsText(const GirderSkewFacts& f, const char* field) {
    std::vector<GirderSkewFacts::Support> odd;
    for (const GirderSkewFacts::Support& s : f.supports)
        if (std::fabs(s.angle - f.pitch) > kSameAngle) odd.push_back(s);
    CString text;
    for (std::size_t i = 0; i < odd.size();) {
        // Gathers the run of neighbours that share the angle at i. The entry at i matches itself,
        // so j ends past i and the outer loop advances: 75 and 75 give one phrase, 75 and 80 give
        // two.
        std::size_t j = i;
        CString piers;
        for (; j < odd.size() && std::fabs(odd[j].angle - odd[i].angle) <= kSameAngle; ++j)
            piers += (j > i ? "、" : "") + FormatNumber("%d号", odd[j].pier);
        text += (i > 0 ? "、" : "") + piers + "墩台的" + field + "为" + TableSizeText(odd[i].angle);
        i = j;
    }
    return text;
}

CString DifferenceText(const GirderSkewFacts& f, const CString& pitchField, const char* angleField) {
    return FormatNumber("第%d孔：[", f.span) + f.typeTable + "]中" + f.type + "的" + pitchField + "为" +
           TableSizeText(f.pitch) + "，[下构布置信息表]中" + SupportsText(f, angleField) + "，本图按前者绘制。";
}

}  // namespace

// With no supports read there is nothing to disagree with, so the result is empty.
std::optional<GirderSkewDifference> GirderSkewDifferenceOf(const GirderSkewFacts& f) {
    bool differ = false;
    for (const GirderSkewFacts::Support& s : f.supports) differ = differ || std::fabs(s.angle - f.pitch) > kSameAngle;
    if (!differ) return std::nullopt;
    return GirderSkewDifference{DifferenceText(f, f.pitchMeaning, "斜交角"),
                                DifferenceText(f, f.pitchColumn + "（" + f.pitchMeaning + "）", "PierAbutAngle（墩台斜交角）")};
}

GirderSkewFacts ReadGirderSkewFacts(CDaoDatabase* db, int span, const CString& typeTable, const CString& type,
                                    const char* pitchColumn, const char* pitchMeaning, double pitch) {
    GirderSkewFacts f{span, typeTable, type, pitchColumn, pitchMeaning, pitch, {}};
    // Span 1 rests on supports 0 and 1. A support whose row cannot be read is left out, so it
    // never counts as a difference.
    for (const int pier : {span - 1, span}) {
        SubstructureRow row;
        if (ReadFirstRow(db, row, RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier).Requiring({"PierAbutAngle"})))
            f.supports.push_back({pier, row.PierAbutAngle});
    }
    return f;
}

void SayGirderSkewUnderView(const GirderSkewDifference& difference, const char* group, const DrawingParameters& style) {
    acutPrintf("\n%s", static_cast<LPCTSTR>(difference.command));
    AcDbExtents view;
    // Measured before the note is added under the same group name, so the note's own size does not
    // shift its place.
    GetEntitiesExtents(&view, GroupEntityIds(group));
    const double h = AnnotationTextHeight(style);
    const AcGePoint3d at((view.minPoint().x + view.maxPoint().x) / 2, view.minPoint().y - 3 * h, 0);
    ScopedCurrentLayer layer("注释");
    AddText(at, difference.sheet, AnnotationTextStyle(style), group, -1, 0, -1, -1);
}

std::optional<Refusal> GirderPitchRefusal(const CString& type, const char* table, const char* column, const char* meaning,
                                          double pitch) {
    // Both bounds are excluded: 90 passes, 0 and 180 are refused. A NaN fails the comparisons and
    // is refused too.
    if (pitch > 0 && pitch < 180) return std::nullopt;
    return Refusal(BadValueText(type, table, CString(column) + "（" + meaning + "）", TableSizeText(pitch),
                                "须大于0且小于180（度，90为正交）"));
}
