/*
 * Splits a bent-bar text into entries at the slashes and into fields at the commas, then reads the
 * fields by position into specs. Fields stay text in the first step, so that another reader can
 * interpret the flags differently. Spec order is entry order, and a last entry without its slash
 * still counts.
 */
#include "boxrebar/web_bent_bars.h"

#include <cstdlib>
#include "boxrebar/slab_bar_geometry.h"

std::vector<std::vector<CString>> BentBarEntryFields(const CString& text, int count) {
    std::vector<std::vector<CString>> entries;
    CString rest = text;
    for (int i = 0; i < count && !rest.IsEmpty(); ++i) {
        const int slash = rest.Find('/');
        CString left = slash < 0 ? rest : rest.Left(slash);
        rest = slash < 0 ? CString() : rest.Mid(slash + 1);
        std::vector<CString>& fields = entries.emplace_back();
        for (;;) {
            const int comma = left.Find(',');
            fields.push_back(comma < 0 ? left : left.Left(comma));
            if (comma < 0) break;
            left = left.Mid(comma + 1);
        }
    }
    return entries;
}

std::vector<BentBarSpec> ParseBentBarSpecs(const CString& text, int count) {
    std::vector<BentBarSpec> bars;
    for (const std::vector<CString>& fields : BentBarEntryFields(text, count)) {
        BentBarSpec bar;
        auto field = [&](std::size_t k) { return k < fields.size() ? fields[k] : CString(); };
        bar.kind = field(0);
        bar.diameter = std::atoi(field(1));
        bar.outerDiameter = BarOuterDiameter(bar.kind, static_cast<double>(bar.diameter));
        bar.endDistance = std::atof(field(2));
        bar.sideSpanDistance = std::atof(field(3));
        bar.middleDistance = std::atof(field(4));
        // Seven fields carry both flags; with fewer, field 5 is the support flag. Only "F"
        // switches a part off, so a missing flag reads as on: "k,25,60,80,100,F" keeps the span
        // parts and De 60.
        if (fields.size() >= 7) {
            bar.ShowAtMidSpan = field(5) != "F";
            bar.ShowAtSupport = field(6) != "F";
        } else {
            bar.ShowAtMidSpan = true;
            bar.ShowAtSupport = field(5) != "F";
        }
        if (!bar.ShowAtMidSpan) bar.endDistance = 0;
        bars.push_back(bar);
    }
    return bars;
}
