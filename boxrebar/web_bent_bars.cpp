#include "boxrebar/web_bent_bars.h"

#include <cstdlib>
#include "boxrebar/slab_bar_geometry.h"

std::vector<BentBarSpec> ParseBentBarSpecs(const CString& text, int count) {
    std::vector<BentBarSpec> specs;
    CString rest = text;
    for (int i = 0; i < count && !rest.IsEmpty(); ++i) {
        const int slash = rest.Find('/');
        const CString entry = slash < 0 ? rest : rest.Left(slash);
        rest = slash < 0 ? CString() : rest.Mid(slash + 1);
        std::vector<CString> fields;
        CString left = entry;
        for (;;) {
            const int comma = left.Find(',');
            fields.push_back(comma < 0 ? left : left.Left(comma));
            if (comma < 0) break;
            left = left.Mid(comma + 1);
        }
        BentBarSpec spec;
        auto field = [&](std::size_t k) { return k < fields.size() ? fields[k] : CString(); };
        spec.kind = field(0);
        spec.diameter = std::atoi(field(1));
        spec.outerDiameter = BarOuterDiameter(spec.kind, static_cast<double>(spec.diameter));
        spec.endDistance = std::atof(field(2));
        spec.sideSpanDistance = std::atof(field(3));
        spec.middleDistance = std::atof(field(4));
        if (fields.size() >= 7) {
            spec.ShowAtMidSpan = field(5) != "F";
            spec.ShowAtSupport = field(6) != "F";
        } else {
            spec.ShowAtMidSpan = true;
            spec.ShowAtSupport = field(5) != "F";
        }
        if (!spec.ShowAtMidSpan) spec.endDistance = 0;
        specs.push_back(spec);
    }
    return specs;
}
