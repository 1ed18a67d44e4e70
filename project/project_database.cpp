// The text of a field value.
#include "project/project_database.h"

#include <cmath>

namespace {

// The types that have a name of their own; an array of any other element type is named by
// "Array of " alone.
const char* TypeName(VARTYPE type) {
    switch (type) {
    case VT_EMPTY: return "VT_EMPTY";
    case VT_NULL: return "VT_NULL";
    case VT_I2: return "VT_I2";
    case VT_I4: return "VT_I4";
    case VT_R4: return "VT_R4";
    case VT_R8: return "VT_R8";
    case VT_CY: return "VT_CY";
    case VT_DATE: return "VT_DATE";
    case VT_BSTR: return "VT_BSTR";
    case VT_BOOL: return "VT_BOOL";
    case VT_UI1: return "VT_UI1";
    case VT_DISPATCH: return "VT_DISPATCH";
    case VT_ERROR: return "VT_ERROR";
    case VT_VARIANT: return "VT_VARIANT";
    case VT_UNKNOWN: return "VT_UNKNOWN";
    case VT_I1: return "VT_I1";
    case VT_UI2: return "VT_UI2";
    case VT_UI4: return "VT_UI4";
    case VT_I8: return "VT_I8";
    case VT_UI8: return "VT_UI8";
    case VT_INT: return "VT_INT";
    case VT_UINT: return "VT_UINT";
    case VT_VOID: return "VT_VOID";
    case VT_HRESULT: return "VT_HRESULT";
    case VT_PTR: return "VT_PTR";
    case VT_SAFEARRAY: return "VT_SAFEARRAY";
    case VT_CARRAY: return "VT_CARRAY";
    case VT_USERDEFINED: return "VT_USERDEFINED";
    case VT_LPSTR: return "VT_LPSTR";
    case VT_LPWSTR: return "VT_LPWSTR";
    case VT_FILETIME: return "VT_FILETIME";
    case VT_BLOB: return "VT_BLOB";
    case VT_STREAM: return "VT_STREAM";
    case VT_STORAGE: return "VT_STORAGE";
    case VT_STREAMED_OBJECT: return "VT_STREAMED_OBJECT";
    case VT_STORED_OBJECT: return "VT_STORED_OBJECT";
    case VT_BLOB_OBJECT: return "VT_BLOB_OBJECT";
    case VT_CF: return "VT_CF";
    case VT_CLSID: return "VT_CLSID";
    default: return nullptr;
    }
}

// "%lf" keeps six decimals; the readers show at most three, cut off rather than rounded, and drop
// the trailing zeros (and the point) of those three.
CString DoubleText(double value) {
    CString text;
    text.Format("%lf", value);
    // "inf" and "nan" have no decimals to cut: cutting would leave a text that reads as another number.
    if (!std::isfinite(value)) return text;
    text = text.Left(text.GetLength() - 3);
    int n = text.GetLength();
    if (text.Right(3) == "000")
        text = text.Left(n - 4);
    else if (text.Right(2) == "00")
        text = text.Left(n - 2);
    else if (text.Right(1) == "0")
        text = text.Left(n - 1);
    return text;
}

}  // namespace

CString VariantToText(const COleVariant& value) {
    CString text;
    if (value.vt & VT_ARRAY) {
        const char* element = TypeName(value.vt & VT_TYPEMASK);
        text = "Array of ";
        if (element) text += element;
        return text;
    }
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: return "NULL";
    case VT_I2: text.Format("%hd", value.iVal); return text;
    case VT_I4: text.Format("%d", static_cast<int>(value.lVal)); return text;
    case VT_R4: text.Format("%f", static_cast<double>(value.fltVal)); return text;
    case VT_R8: return DoubleText(value.dblVal);
    case VT_CY: return COleCurrency(value.cyVal).Format(0, LOCALE_USER_DEFAULT);
    case VT_DATE: return COleDateTime(value.date).Format("%m %d %y");
    case VT_BSTR: return value.bstrVal ? CString(value.bstrVal) : CString();
    case VT_BOOL: return value.boolVal ? "TRUE" : "FALSE";
    case VT_UI1: text.Format("0x%02hX", static_cast<unsigned short>(value.bVal)); return text;
    default: break;
    }
    if (const char* name = TypeName(value.vt)) return name;
    return "Fish";
}
