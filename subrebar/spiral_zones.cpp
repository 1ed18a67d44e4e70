#include "subrebar/spiral_zones.h"

#include <algorithm>
#include <cmath>

#include "draw/number_text.h"

SpiralZones ZonesAlong(double run, double top, double foot) {
    SpiralZones z;
    run = std::max(run, 0.0);
    z.top = std::min(top, run);
    z.foot = std::min(foot, run - z.top);
    z.normal = run - z.top - z.foot;
    z.shortened = top + foot > run + 1e-9;
    return z;
}

double SpiralLengthOver(const SpiralZones& z, double C, double densePitch, double normalPitch, int endTurns) {
    const double dense = z.top + z.foot;
    // A run without a dense zone has no dense pitch to divide by, nor one without a normal zone a
    // normal pitch.
    return (dense > 0 ? dense * std::sqrt(C * C + densePitch * densePitch) / densePitch : 0) +
           (z.normal > 0 ? z.normal * std::sqrt(C * C + normalPitch * normalPitch) / normalPitch : 0) + endTurns * C;
}

std::string ShortenedZonesLine(const std::string& member, const char* table, const std::string& zones, double sum,
                               const std::string& run, double densePitch, const std::string& laid) {
    // Two zones are said with their sum, one by its own value.
    const std::string total = zones.find("与") != std::string::npos ? "之和" + std::string(TableSizeText(sum)) : "";
    return member + "：" + table + "的" + zones + total + "大于" + run +
           "，全段螺旋筋按加密螺距" + static_cast<LPCTSTR>(TableSizeText(densePitch)) + "绘制并计入钢筋明细表（" + laid + "）。";
}
