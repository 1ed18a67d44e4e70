/*
 * Measures the clear distance between bars and refuses layouts that leave too little of it.
 * RingClear and LeastClear give the distance that a caller can hand to BarRoomRefusal,
 * BarRunRefusal checks a spacing before bars are placed, and RingOfBarsRefusal compares the bars'
 * summed diameters with the circle. The refusals are returned, not shown, and an empty result
 * means the layout passes.
 */
#include "rebarsheet/bar_room.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/number_text.h"
#include "platform/ge/short_pi.h"
#include "rebarsheet/member_rebar_frame.h"

double BarRoomNeeded(double diameterA, double diameterB) { return std::max(diameterA, diameterB); }

double RingClear(int count, double radius, double outer) {
    if (count < 2) return std::numeric_limits<double>::max();
    // The chord between neighbouring axes less one outer diameter: 6 bars at radius 50 stand 2 ×
    // 50 × sin 30° = 50 apart, so bars of 2.5 leave 47.5.
    return 2 * radius * std::sin(ge::kPiShort / count) - outer;
}

double LeastClear(const std::vector<AcGePoint2d>& bars, double outer) {
    double least = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (std::size_t j = i + 1; j < bars.size(); ++j)
            least = std::min(least, std::hypot(bars[i].x - bars[j].x, bars[i].y - bars[j].y) - outer);
    return least;
}


std::optional<Refusal> BarRoomRefusal(const std::string& member, const std::string& what, double clear, double diameterA,
                                      double diameterB, const char* change) {
    const double need = BarRoomNeeded(diameterA, diameterB);
    if (clear >= need - 1e-9) return std::nullopt;
    // A room that would print as the need (2.48 as 2.5) is said to the millimetre it reaches.
    const double said = std::round(clear * 10) / 10 < need ? clear : std::trunc(clear * 10) / 10;
    CString message;
    message.Format("数据错误：%s%s，净距仅%.1fcm%s，小于钢筋直径%.1fcm，不能绘图。", member.c_str(), what.c_str(), said,
                   clear < 0 ? "（两筋相交）" : "", need);
    return Refusal(message + change);
}

double LeastRunSpacing(double outerMm, double nominalMm) {
    // Millimetres in, centimetres out: outer 28.4 and nominal 25 give 0.1 × (28.4 + 25) = 5.34 cm.
    return 0.1 * (outerMm + BarRoomNeeded(nominalMm, nominalMm));
}

std::optional<Refusal> BarRunRefusal(const CString& member, const char* table, const BarRun& run, const CString& change) {
    const double least = LeastRunSpacing(run.outerMm, run.nominalMm);
    if (run.spacing >= least - 1e-9) return std::nullopt;
    // When the field is itself the spacing, its value already stands in the message and is not
    // said twice.
    CString why = run.spacing == run.value ? CString() : "其钢筋间距为" + FigureText(run.spacing, 0.01) + "，";
    why += "小于" + CString(run.bars) + "（直径" + TableSizeText(run.nominalMm) + "mm）所能排的最小间距" +
           FigureText(FigureAtLeast(least, false)) + "cm（外径" + TableSizeText(run.outerMm) + "mm加一倍直径的净距）";
    return Refusal(BadValueText(member, table, run.field, TableSizeText(run.value), why, change), run.field);
}

std::optional<Refusal> RingOfBarsRefusal(const CString& member, const char* table, const RingOfBars& ring,
                                         const CString& change) {
    // Bar diameters are in mm and the ring in cm, hence the 0.1: 200 bars of 28 mm need 560 cm,
    // more than the roughly 471 cm round a ring of 150.
    if (!(ring.count.value * ring.diameter.value * 0.1 > ge::kPiShort * ring.ring.value)) return std::nullopt;
    const CString count = TableSizeText(ring.count.value);
    return Refusal(BadValueText(member, table, ring.count.field, count,
                                count + "根主筋（" + FieldFigure(ring.diameter.field, TableSizeText(ring.diameter.value)) +
                                    "mm）并排长于" + FieldFigure(ring.ring.field, TableSizeText(ring.ring.value)) + "的圆周",
                                change),
                   ring.count.field);
}
