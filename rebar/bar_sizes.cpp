#include "rebar/bar_sizes.h"

#include "draw/rebar_data_table.h"
#include "platform/dao/variant.h"

bool IsBarSize(double diameter) {
    for (const RebarSpecRow& bar : RebarSpecTable)
        if (static_cast<double>(bar.diameter) == diameter) return true;
    return false;
}

CString NotABarSizeMessage(const char* table, const CString& member, long row, const char* column, double diameter) {
    CString number;
    number.Format("%g", diameter);
    return rows::RefusedValueMessage(rows::FieldFit::NotADiameter, table, member, row, column, COleVariant(number));
}

std::optional<CString> SpiralPitchFault(const char* table, const CString& member, const char* column, double pitch,
                                        double diameter) {
    if (pitch >= diameter / 10) return std::nullopt;
    CString message;
    message.Format("%s中%s的%s（%g）小于螺旋筋的直径（%g mm），不是螺旋筋可有的螺距。", table,
                   static_cast<LPCTSTR>(member), column, pitch, diameter);
    return message;
}
