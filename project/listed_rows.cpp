// Whether a row's label can stand for a member in a list.
#include "project/listed_rows.h"

#include <cmath>
#include <limits>

namespace rows {

namespace {

// The field as the message shows it: numbers in full, texts as they stand.
CString FieldShown(const COleVariant& value) {
    // VariantToText cuts a double to three decimals, so 1.00004 would appear as 1 in a message
    // saying it is not a whole number; fifteen significant digits show the value that was refused.
    if (value.vt == VT_R8 || value.vt == VT_R4) {
        CString text;
        text.Format("%.15g", value.vt == VT_R8 ? value.dblVal : static_cast<double>(value.fltVal));
        return text;
    }
    return VariantToText(value);
}

}  // namespace

CString UnusableLabel(Kind kind, const char* column, const COleVariant& value, const char* table, long row) {
    CString said;
    const bool empty = value.vt == VT_NULL || value.vt == VT_EMPTY;
    if (kind == Kind::Text) {
        CString name = empty ? CString() : VariantToText(value);
        name.TrimLeft();
        name.TrimRight();
        if (name.IsEmpty()) said.Format("%s第%ld行的%s为空，此行未列出。", table, row, column);
        return said;
    }
    if (kind != Kind::Integer && kind != Kind::Short) return said;
    // Tested before the conversion to a number, so a null is reported as empty and not as out of
    // range.
    if (empty) {
        said.Format("%s第%ld行的%s为空，此行未列出。", table, row, column);
        return said;
    }
    bool isNumber = false;
    const double number = NumberOfField(value, &isNumber);
    const long long most = kind == Kind::Short ? std::numeric_limits<short>::max() : std::numeric_limits<int>::max();
    // For a Short, 32767 passes while 32768, -1 and 1.5 are refused. Both maxima are exact as
    // doubles, so the comparison is not blurred by rounding.
    if (!isNumber || !std::isfinite(number) || number < 0 || number > static_cast<double>(most) ||
        number != std::floor(number))
        said.Format("%s第%ld行的%s（%s）不是0～%lld的整数，此行未列出。", table, row, column,
                    static_cast<LPCTSTR>(FieldShown(value)), most);
    return said;
}

}  // namespace rows
