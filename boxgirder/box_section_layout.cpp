/*
 * Picks the outline builder by section type and keeps its points and crown point; only the
 * multi-box type can set a refusal.
 */
#include "boxgirder/box_section_layout.h"

#include "boxgirder/multi_box_section.h"
#include "boxgirder/single_box_outline.h"

BoxSectionLayout LayBoxSection(const CString& transectType, const BoxSectionDims& s, double height,
                               AcGePoint3d base, SectionRules rules) {
    BoxSectionLayout laid;
    laid.crown = base;
    if (transectType == "单箱单室" || transectType == "单箱多室") {
        const SingleBoxOutline box = BuildSingleBoxOutline(s, height, base);
        laid.outlines.push_back(box.A);
        laid.crown = box.A.at(6);
    } else if (transectType == "多箱单室") {
        // Checked before building: for a count below 1 the builder returns no points, and
        // o.P.at(0) would throw. Simple rules also refuse a single box.
        if ((laid.refusal = MultiBoxCountRefusal(s, rules))) return laid;
        const MultiBoxOutline o = BuildMultiBoxOutline(s, height, base);
        laid.outlines.push_back(o.P);
        laid.crown = o.P.at(0);
    }
    return laid;
}
