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

CString TrimmedNumber(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    CString text;
    text.Format("%.3f", rounded == 0 ? 0.0 : rounded);
    while (text.Right(1) == "0") text = text.Left(text.GetLength() - 1);
    if (text.Right(1) == ".") text = text.Left(text.GetLength() - 1);
    return text;
}
