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
