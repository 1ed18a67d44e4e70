// The one walk of a project query and the one rule by which a field becomes a number.
#include "shell/project/project_rows.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include "platform/dao/quote.h"

namespace rows {

double NumberOfField(const COleVariant& value, bool* isNumber) {
    bool number = true;
    double result = 0;
    switch (value.vt) {
    case VT_R8: result = value.dblVal; break;
    case VT_R4: result = value.fltVal; break;
    case VT_I2: result = value.iVal; break;
    case VT_I4: result = static_cast<double>(value.lVal); break;
    case VT_UI1: result = value.bVal; break;
    case VT_BOOL: result = value.boolVal ? 1 : 0; break;
    case VT_CY: result = COleCurrency(value.cyVal).toDouble(); break;
    case VT_EMPTY:
    case VT_NULL: number = false; break;
    default:
        // A text where a number belongs reads as atof reads it: the number at its start, else 0.
        number = false;
        result = std::atof(static_cast<LPCTSTR>(VariantToText(value)));
        if (!std::isfinite(result)) result = 0;
        break;
    }
    if (isNumber) *isNumber = number;
    return result;
}

long long ClampToInteger(double number) {
    if (std::isnan(number)) return 0;
    const double low = static_cast<double>(std::numeric_limits<int>::min());
    const double high = static_cast<double>(std::numeric_limits<int>::max());
    if (number <= low) return std::numeric_limits<int>::min();
    if (number >= high) return std::numeric_limits<int>::max();
    return static_cast<long long>(number);  // towards zero, as atoi reads "12.7"
}

RowRead Walk(CDaoDatabase* db, const char* table, const RowQuery& query, bool firstOnly,
             const std::function<bool(const CDaoRecordset&, RowRead&)>& take) {
    RowRead read;
    if (!db) {
        read.status = RowStatus::Failed;
        read.message = "没有打开的项目数据库。";
        return read;
    }
    CDaoRecordset rs(db);
    try {
        rs.Open(dbOpenDynaset, query.Sql(table));
        if (firstOnly && rs.IsEOF()) {
            read.status = RowStatus::NoRow;
        } else {
            while (!rs.IsEOF()) {
                if (!take(rs, read)) break;
                ++read.rows;
                if (firstOnly) break;
                rs.MoveNext();
            }
        }
    } catch (CDaoException* e) {
        read.status = RowStatus::Failed;
        read.message.Format("数据库中没有%s", table);
        if (e->m_pErrorInfo && !e->m_pErrorInfo->m_strDescription.IsEmpty())
            read.message += "（" + e->m_pErrorInfo->m_strDescription + "）";
        e->Delete();
    }
    if (rs.IsOpen()) rs.Close();
    return read;
}

}  // namespace rows

namespace {

CString QualifiedField(const char* table, const char* field) {
    CString text;
    text.Format("%s.%s", static_cast<LPCTSTR>(dao::quoteName(table)), static_cast<LPCTSTR>(dao::quoteName(field)));
    return text;
}

}  // namespace

RowQuery RowQuery::OrderBy(const char* table, const char* field) {
    RowQuery query;
    query.ThenOrderBy(table, field);
    return query;
}

RowQuery& RowQuery::ThenOrderBy(const char* table, const char* field) {
    orderBy += orderBy.IsEmpty() ? "Order By " : ", ";
    orderBy += QualifiedField(table, field);
    return *this;
}

RowQuery RowQuery::Where(const char* table, const char* field, int value) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%d))", static_cast<LPCTSTR>(QualifiedField(table, field)), value);
    return query;
}

RowQuery RowQuery::Where(const char* table, const char* field, double value) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%.17g))", static_cast<LPCTSTR>(QualifiedField(table, field)), value);
    return query;
}

RowQuery RowQuery::Where(const char* table, const char* field, const CString& text) {
    RowQuery query;
    query.where.Format("WHERE (((%s)=%s))", static_cast<LPCTSTR>(QualifiedField(table, field)),
                       static_cast<LPCTSTR>(dao::quote(text)));
    return query;
}

CString RowQuery::Sql(const char* table) const {
    CString sql = "Select * From " + dao::quoteName(table);
    if (!where.IsEmpty()) sql += " " + where;
    if (!orderBy.IsEmpty()) sql += " " + orderBy;
    return sql;
}
