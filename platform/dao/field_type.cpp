// Declared types ↔ DAO types, and value conversion at the field boundary. Numbers written as text
// into numeric fields are taken when the whole text is a number, else refused, as the engine does.
#include "platform/dao/field_type.h"
#include "platform/dao/dao_exception.h"
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace dao {
namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The whole text, blanks around it aside, is a decimal number: sign, digits, point, exponent.
bool parseNumber(std::string_view text, double& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool expDigits = false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, expDigits = true;
        if (!expDigits) return false;
    }
    if (i != t.size()) return false;
    out = std::strtod(std::string(t).c_str(), nullptr);
    return std::isfinite(out);
}

CString formatReal(double v) {
    CString s;
    s.Format("%.15g", v);
    return s;
}

int charCount(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i += mbcs::charLength(s, i)) ++n;
    return n;
}

// Whether a variant of the type holds the number: integers after rounding half away from zero,
// as they are read, singles within float's range, currency and dates within theirs.
bool holds(VARTYPE vt, double x) {
    switch (vt) {
    case VT_I2: return x > -32768.5 && x < 32767.5;
    case VT_I4: return x > -2147483648.5 && x < 2147483647.5;
    case VT_UI1: return x > -0.5 && x < 255.5;
    case VT_BOOL: return !std::isnan(x);
    case VT_R4: return std::fabs(x) <= std::numeric_limits<float>::max();
    case VT_CY: return COleCurrency::holds(x);
    case VT_DATE: return COleDateTime::inRange(x);
    default: return true;
    }
}

// The number a variant holds, or false for text that is no number.
bool variantNumber(const COleVariant& v, double& out) {
    switch (v.vt) {
    case VT_I2: out = v.iVal; return true;
    case VT_I4: out = static_cast<double>(v.lVal); return true;
    case VT_UI1: out = v.bVal; return true;
    case VT_R4: out = v.fltVal; return true;
    case VT_R8: out = v.dblVal; return true;
    case VT_BOOL: out = v.boolVal ? -1 : 0; return true;
    case VT_CY: out = COleCurrency(v.cyVal).toDouble(); return true;
    case VT_DATE: out = v.date; return true;
    case VT_BSTR: {
        std::string_view t(v.bstrVal);
        if (parseNumber(t, out)) return true;
        std::string u = upper(t);
        if (u == "TRUE" || u == "YES" || u == "ON") return out = -1, true;
        if (u == "FALSE" || u == "NO" || u == "OFF") return out = 0, true;
        return false;
    }
    default: return false;
    }
}

CString variantText(const COleVariant& v) {
    CString s;
    switch (v.vt) {
    case VT_BSTR: return CString(v.bstrVal);
    case VT_I2: s.Format("%d", v.iVal); return s;
    case VT_I4: s.Format("%ld", v.lVal); return s;
    case VT_UI1: s.Format("%u", v.bVal); return s;
    case VT_R4: return formatReal(v.fltVal);
    case VT_R8: return formatReal(v.dblVal);
    case VT_BOOL: return CString(v.boolVal ? "True" : "False");
    case VT_CY: return COleCurrency(v.cyVal).Format();
    case VT_DATE:
        if (!COleDateTime::inRange(v.date)) break;  // no calendar date to write
        return COleDateTime(v.date).Format("%Y-%m-%d %H:%M:%S");
    default: break;
    }
    dao::throwError(kConversionError, "Data type conversion error.");
}

}  // namespace

bool isNumberType(short t) {
    return t == dbBoolean || t == dbByte || t == dbInteger || t == dbLong || t == dbCurrency || t == dbSingle ||
           t == dbDouble;
}

FieldType fieldTypeFromDecl(std::string_view decl) {
    std::string u = upper(decl);
    long size = -1;
    if (auto p = u.find('('); p != std::string::npos) {
        size = std::atol(u.c_str() + p + 1);
        u.erase(p);
    }
    while (!u.empty() && u.back() == ' ') u.pop_back();
    FieldType t;
    if (u == "TEXT" || u == "VARCHAR" || u == "CHAR") {
        t = {dbText, size > 0 ? size : 255, VT_BSTR};
    } else if (u == "MEMO" || u == "LONGTEXT") {
        t = {dbMemo, 0, VT_BSTR};
    } else if (u == "LONG" || u == "INT" || u == "COUNTER") {
        t = {dbLong, 4, VT_I4};
    } else if (u == "INTEGER" || u == "SHORT" || u == "SMALLINT") {
        t = {dbInteger, 2, VT_I2};
    } else if (u == "DOUBLE" || u == "FLOAT" || u == "NUMBER") {
        t = {dbDouble, 8, VT_R8};
    } else if (u == "SINGLE" || u == "REAL") {
        t = {dbSingle, 4, VT_R4};
    } else if (u == "BIT" || u == "YESNO" || u == "BOOLEAN" || u == "LOGICAL") {
        t = {dbBoolean, 1, VT_BOOL};
    } else if (u == "DATETIME" || u == "DATE") {
        t = {dbDate, 8, VT_DATE};
    } else if (u == "CURRENCY" || u == "MONEY") {
        t = {dbCurrency, 8, VT_CY};
    } else if (u == "BYTE" || u == "TINYINT") {
        t = {dbByte, 1, VT_UI1};
    }
    return t;
}

std::string declForType(short daoType, long size) {
    switch (daoType) {
    case dbBoolean: return "BIT";
    case dbByte: return "BYTE";
    case dbInteger: return "INTEGER";
    case dbLong: return "LONG";
    case dbCurrency: return "CURRENCY";
    case dbSingle: return "SINGLE";
    case dbDouble: return "DOUBLE";
    case dbDate: return "DATETIME";
    case dbMemo: return "MEMO";
    default: return "TEXT(" + std::to_string(size > 0 && size <= 255 ? size : 255) + ")";
    }
}

long storageSize(short daoType, long declaredSize) {
    switch (daoType) {
    case dbBoolean:
    case dbByte: return 1;
    case dbInteger: return 2;
    case dbLong:
    case dbSingle: return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate: return 8;
    case dbMemo: return 0;
    default: return declaredSize;
    }
}

COleVariant toVariant(const Cell& cell, const FieldType& type) {
    CellView v{cell.kind, 0, 0.0, cell.s};
    if (cell.kind == Cell::Integer) v.i = cell.i;
    if (cell.kind == Cell::Real) v.d = cell.d;
    return toVariant(v, type);
}

COleVariant toVariant(const CellView& cell, const FieldType& type) {
    if (cell.kind == Cell::Null) return COleVariant::null();
    if (type.vt == VT_BSTR) {
        if (cell.kind == Cell::Text) return COleVariant::text(cell.s);
        if (cell.kind == Cell::Integer) return COleVariant(CString(std::to_string(cell.i)));
        return COleVariant(formatReal(cell.d));
    }
    // Whole numbers that a double holds exactly skip the trip through double and back.
    constexpr std::int64_t kExact = std::int64_t{1} << 53;
    if (cell.kind == Cell::Integer && cell.i >= -kExact && cell.i <= kExact && holds(type.vt, static_cast<double>(cell.i))) {
        switch (type.vt) {
        case VT_I2: return COleVariant(static_cast<short>(cell.i));
        case VT_I4: return COleVariant(static_cast<long>(cell.i));
        case VT_UI1: return COleVariant(static_cast<BYTE>(cell.i));
        case VT_BOOL: return COleVariant(static_cast<short>(cell.i != 0), VT_BOOL);
        default: break;
        }
    }
    double x = 0;
    if (cell.kind == Cell::Integer)
        x = static_cast<double>(cell.i);
    else if (cell.kind == Cell::Real)
        x = cell.d;
    else if (type.vt == VT_DATE) {
        COleDateTime dt;
        if (dt.ParseDateTime(std::string(cell.s).c_str())) return COleVariant(dt);
        return COleVariant::text(cell.s);
    } else if (!parseNumber(cell.s, x)) {
        // Text that the file holds in a numeric column (written by another tool) is shown as it is.
        return COleVariant::text(cell.s);
    }
    // A number the field's type cannot hold (another tool wrote it) is shown as it is, never cut.
    if (!holds(type.vt, x)) return COleVariant(x);
    switch (type.vt) {
    case VT_I2: return COleVariant(static_cast<short>(std::llround(x)));
    case VT_I4: return COleVariant(static_cast<long>(std::llround(x)));
    case VT_UI1: return COleVariant(static_cast<BYTE>(std::llround(x)));
    case VT_BOOL: return COleVariant(static_cast<short>(x != 0), VT_BOOL);
    case VT_R4: return COleVariant(static_cast<float>(x));
    case VT_CY: return COleVariant(COleCurrency::fromDouble(x));
    case VT_DATE: return COleVariant(COleDateTime(x));
    default: return COleVariant(x);
    }
}

Cell fromVariant(const COleVariant& value, const FieldType& type, const CString& fieldName) {
    Cell c;
    if (value.vt == VT_EMPTY || value.vt == VT_NULL) return c;
    if (type.daoType == dbText || type.daoType == dbMemo) {
        CString s = variantText(value);
        if (type.daoType == dbText && charCount(s.str()) > type.size)
            throwError(kFieldTooSmall, "The field '" + fieldName + "' is too small to accept the amount of data you attempted to add.");
        c.kind = Cell::Text;
        c.s = s.str();
        return c;
    }
    if (type.daoType == dbDate) {
        COleDateTime dt;
        double x;
        if (value.vt == VT_BSTR) {
            if (!dt.ParseDateTime(value.bstrVal)) throwError(kConversionError, "Data type conversion error.");
        } else if (variantNumber(value, x) && !std::isnan(x)) {
            dt = COleDateTime(x);
            if (dt.m_status != COleDateTime::valid) throwError(kOverflow, "Numeric field overflow.");
        } else {
            throwError(kConversionError, "Data type conversion error.");
        }
        c.kind = Cell::Text;
        c.s = dt.Format("%Y-%m-%d %H:%M:%S").str();
        return c;
    }
    double x = 0;
    if (!isNumberType(type.daoType) || !variantNumber(value, x) || std::isnan(x))
        throwError(kConversionError, "Data type conversion error.");
    // Beyond the field's range (an infinity too) the number overflows; a Boolean takes any number.
    auto overflow = [] { throwError(kOverflow, "Numeric field overflow."); };
    auto whole = [&](double lo, double hi) {
        double r = std::nearbyint(x);  // the engine rounds halves to even
        if (!(r >= lo && r <= hi)) overflow();
        c.kind = Cell::Integer;
        c.i = static_cast<std::int64_t>(r);
    };
    switch (type.daoType) {
    case dbBoolean:
        c.kind = Cell::Integer;
        c.i = x != 0 ? -1 : 0;
        break;
    case dbByte: whole(0, 255); break;
    case dbInteger: whole(-32768, 32767); break;
    case dbLong: whole(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()); break;
    case dbSingle:
        if (!holds(VT_R4, x)) overflow();
        c.kind = Cell::Real;
        c.d = static_cast<float>(x);
        break;
    case dbCurrency:
        if (!holds(VT_CY, x)) overflow();
        c.kind = Cell::Real;
        c.d = std::round(x * 10000.0) / 10000.0;
        break;
    default:
        if (!std::isfinite(x)) overflow();
        c.kind = Cell::Real;
        c.d = x;
        break;
    }
    return c;
}

}  // namespace dao
