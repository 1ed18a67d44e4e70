#include "draw/number_text.h"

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
