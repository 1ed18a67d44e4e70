// Numbers read from the project: a NULL or a text where a number belongs is reported to the reader
// instead of passing the variant's stale double on as a stake or a radius.
#include "route/number_field.h"

namespace {

int NumberOfVariant(const COleVariant& v, double* value) {
    switch (v.vt) {
    case VT_R8: *value = v.dblVal; return 1;
    case VT_R4: *value = v.fltVal; return 1;
    case VT_I2: *value = v.iVal; return 1;
    case VT_I4: *value = static_cast<double>(v.lVal); return 1;
    case VT_UI1: *value = v.bVal; return 1;
    case VT_CY: *value = COleCurrency(v.cyVal).toDouble(); return 1;
    default: return 0;
    }
}

}  // namespace

int NumberField(const CDaoRecordset& recordset, LPCTSTR name, double* value) {
    return NumberOfVariant(recordset.GetFieldValue(name), value);
}

int NumberFieldAt(const CDaoRecordset& recordset, int index, double* value) {
    return NumberOfVariant(recordset.GetFieldValue(index), value);
}
