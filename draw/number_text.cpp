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
    // A value that rounds to nothing is 0 whatever its sign.
    return text == "-0" ? CString("0") : text;
}

CString FigureText(double value, double step) {
    // Steps of a tenth and a hundredth: their inverses are whole, so a value half way rounds up.
    const double per = 1 / step;
    return TableSizeText(std::round(value * per) / per);
}
