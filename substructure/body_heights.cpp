#include "substructure/body_heights.h"

#include <cmath>

#include "draw/number_text.h"
#include "substructure/bodies/body_height_write_back.h"
#include "substructure/bodies/column_body.h"
#include "substructure/pier_abutment_assembly.h"

std::optional<BodyHeights> ComputeBodyHeights(CDaoDatabase* db, int pier) {
    // The heights the load works out are dropped with the holding: nothing is written.
    HeldBodyHeights dropped;
    PierAbutmentAssembly assembly;
    if (!assembly.LoadThroughBody(pier, db)) return std::nullopt;
    BodyHeights heights{assembly.Placement.BodyType, {}, assembly.Placement.Gradient};
    if (assembly.Body) heights.members = assembly.Body->MemberHeights();
    // To the thousandth, as the tables keep a height: a sheet's figures are those a table would hold.
    for (double& h : heights.members) h = std::round(h * 1000) / 1000;
    return heights;
}

CString BodyMemberName(const CString& bodyType, int i, int count) {
    if (bodyType == "肋板式台身") {
        CString name;
        name.Format("左起第%d块肋板", i + 1);
        return count == 1 ? CString("肋板") : name;
    }
    if (bodyType.Find("柱式") < 0) return "墩台身";
    return ColumnName(i, count);
}

CString BodyHeightsText(const BodyHeights& heights) {
    CString text;
    const int n = static_cast<int>(heights.members.size());
    for (int i = 0; i < n; ++i)
        text += (i ? "，" : "") + BodyMemberName(heights.bodyType, i, n) + TableSizeText(heights.members[i]);
    return text;
}
