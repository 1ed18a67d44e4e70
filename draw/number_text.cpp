#include "draw/number_text.h"

#include <cmath>

CString FormatNumber(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString FormatNumber(const char* format, int value) {
    CString text;
    text.Format(format, value);
    return text;
}

CString TableSizeText(double value) {
    CString text;
    text.Format("%.3f", value);
    text.TrimRight('0');
    text.TrimRight('.');
    // A value that rounds to nothing is 0, whatever its sign; but one typed smaller than a
    // thousandth is written to its own first figures, not as 0 (a remainder of arithmetic, below a
    // millionth, is nothing).
    if (text != "0" && text != "-0") return text;
    return std::fabs(value) >= 1e-6 ? FormatNumber("%g", value) : CString("0");
}

CString FigureText(double value, double step) {
    // Steps of a tenth and a hundredth: their inverses are whole, so a value half way rounds up.
    const double per = 1 / step;
    return TableSizeText(std::round(value * per) / per);
}

double FigureAtLeast(double v, bool more) { return (more ? std::floor(v * 10 + 1e-6) + 1 : std::ceil(v * 10 - 1e-6)) / 10; }
double FigureAtMost(double v, bool less) { return (less ? std::ceil(v * 10 - 1e-6) - 1 : std::floor(v * 10 + 1e-6)) / 10; }
