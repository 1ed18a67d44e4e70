#include "boxgirder/box_section_layout.h"

#include <cstdio>

#include "boxgirder/multi_box_section.h"
#include "boxgirder/single_box_outline.h"

std::optional<CString> MultiBoxCountFault(const BoxSectionDims& s, SectionRules rules) {
    const int fewest = rules == SectionRules::Simple ? 2 : 1;
    // Fewer boxes have no outline of 6N + 5 points: nothing is drawn rather than a made-up shape.
    if (s.BoxNumber >= fewest) return std::nullopt;
    char reason[128];
    std::snprintf(reason, sizeof reason, "多箱单室箱梁的箱数为%d,少于%d个,横断面未画出。", s.BoxNumber, fewest);
    return CString(reason);
}

BoxSectionLayout LayBoxSection(const CString& transectType, const BoxSectionDims& s, double height,
                               AcGePoint3d base, SectionRules rules) {
    BoxSectionLayout laid;
    laid.crown = base;
    if (transectType == "单箱单室" || transectType == "单箱多室") {
        const SingleBoxOutline box = BuildSingleBoxOutline(s, height, base);
        laid.outlines.push_back(box.A);
        laid.crown = box.A.at(6);
    } else if (transectType == "多箱单室") {
        if ((laid.fault = MultiBoxCountFault(s, rules))) return laid;
        const MultiBoxOutline o = BuildMultiBoxOutline(s, height, base);
        laid.outlines.push_back(o.P);
        laid.crown = o.P.at(0);
    }
    return laid;
}
