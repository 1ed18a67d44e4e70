#include "caprebar/cap_layout_fault.h"

#include <cmath>

#include "rebarsheet/member_rebar_frame.h"

bool RefuseCapLayoutFault(const CString& beam, const char* table, const CapLayoutFault& fault) {
    return BadValue{beam, table}(fault.column, fault.value, fault.why);
}

std::optional<CapLayoutFault> CapCoverFault(const char* field, double cover, double mainOuter, double stirrupOuter) {
    const double clear = cover - mainOuter / 2 - stirrupOuter;
    if (clear >= kLeastStirrupCover - 1e-9) return std::nullopt;
    const double least = std::ceil((kLeastStirrupCover + mainOuter / 2 + stirrupOuter) * 10 - 1e-6) / 10;
    return CapLayoutFault(field, cover,
                          "量至主筋中心，减主筋半径" + FigureText(mainOuter / 2) + "与箍筋外径" + FigureText(stirrupOuter) +
                              "，箍筋外缘距表面仅" + FigureText(clear) + "，小于保护层" + FigureText(kLeastStirrupCover) +
                              "（须不小于" + FigureText(least) + "）");
}
