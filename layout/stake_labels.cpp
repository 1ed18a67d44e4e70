// The three stake-text rules of the layout drawing.
#include "layout/stake_labels.h"

#include <cmath>

namespace {

// The metres past the kilometre as "%.3f", padded to three integer digits.
CString PaddedMetres(double stake) {
    CString metres;
    metres.Format("%.3f", std::fmod(stake, 1000.0));
    const int point = metres.Find('.');
    if (point == 2) return "0" + metres;
    if (point == 1) return "00" + metres;
    return metres;
}

// The whole kilometres towards zero, as "%.0f" text: no integer type overflows on a stake far along
// a route (an int does at 2.15e12 m).
CString Kilometre(double stake) {
    CString text;
    text.Format("%.0f", std::trunc(stake * 0.001) + 0.0);
    return text;
}

}  // namespace

CString TrimmedNumberText(CString text) {
    const int n = text.GetLength();
    if (n >= 4 && text.Right(3) == "000") return text.Left(n - 4);
    if (n >= 2 && text.Right(2) == "00") return text.Left(n - 2);
    if (n >= 1 && text.Right(1) == "0") return text.Left(n - 1);
    return text;
}

CString BoreholeStakeLabel(const char* lineMark, double stake) {
    CString label;
    label.Format("%s%s+%s", lineMark, static_cast<LPCTSTR>(Kilometre(stake)), static_cast<LPCTSTR>(TrimmedNumberText(PaddedMetres(stake))));
    return label;
}

CString BridgeCentreStakeLabel(const char* lineMark, double stake) {
    CString label;
    label.Format("%s%s+%.3f", lineMark, static_cast<LPCTSTR>(Kilometre(stake)), std::fmod(stake, 1000.0));
    return label;
}

CString CrossingRoadStakeLabel(double stake) {
    const long long centimetres = std::llround(stake * 100);
    CString label;
    label.Format("K%lld+%.2f", centimetres / 100000, static_cast<double>(centimetres % 100000) * 0.01);
    return label;
}

CString FactorTableStakeText(double stake) { return "+" + TrimmedNumberText(PaddedMetres(stake)); }

CString FactorTableKilometreText(const char* lineMark, double stake) {
    CString text;
    text.Format("%s%s", lineMark, static_cast<LPCTSTR>(Kilometre(stake)));
    return text;
}
