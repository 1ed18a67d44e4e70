// "字段=值" edits of one project row, typed one a line.
#include "platform/companion/row_edit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ge/measure.h"

namespace companion {
namespace {

// One accepted line, its value already converted for the field's type; it waits in memory until
// the input ends.
struct Edit {
    CString field;
    COleVariant value;
};

bool IsTextField(short type) { return type == dbText || type == dbMemo; }
// Field types in neither list, such as dates, are refused by ParseEdit.
bool IsNumberField(short type) {
    return type == dbByte || type == dbInteger || type == dbLong || type == dbSingle || type == dbDouble;
}

// A number field's value, or text; false with *ok when the field is neither.
double NumberOf(const COleVariant& v, bool* ok) {
    *ok = true;
    switch (v.vt) {
    case VT_I2: return v.iVal;
    case VT_I4: return static_cast<double>(v.lVal);
    case VT_R4: return v.fltVal;
    case VT_R8: return v.dblVal;
    case VT_UI1: return v.bVal;
    default: *ok = false; return 0;
    }
}

// Numbers are compared as doubles whatever their variant types, so a stored short 250 equals a
// typed 250.0. Texts must match in case too. A null equals only another null, so giving an empty
// field a value counts as a change.
bool SameValue(const COleVariant& a, const COleVariant& b) {
    bool okA = false, okB = false;
    const double x = NumberOf(a, &okA), y = NumberOf(b, &okB);
    if (okA && okB) return x == y;
    if (a.vt == VT_BSTR && b.vt == VT_BSTR) return std::strcmp(a.bstrVal, b.bstrVal) == 0;
    return a.vt == b.vt && a.vt == VT_NULL;
}

// The typed value for a field of the type; false when a number does not read whole.
bool ValueFor(short type, const char* text, COleVariant* value) {
    if (IsTextField(type)) {
        *value = COleVariant(text);
        return true;
    }
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // strtod leaves end at the start of the text when it finds no number, as for an empty value.
    if (end == text || !IsMeasure(number)) return false;
    while (*end == ' ') ++end;
    // Only blanks may follow the number: "250 " reads, "250cm" does not.
    if (*end != '\0') return false;
    switch (type) {
    case dbByte:
    case dbInteger:
        // The check must come before the cast, which would cut 250.5 to 250 and could not hold
        // 40000.
        if (number != std::floor(number) || number < -32768 || number > 32767) return false;
        *value = COleVariant(static_cast<short>(number));
        return true;
    case dbLong:
        if (number != std::floor(number) || std::fabs(number) > 2147483647.0) return false;
        *value = COleVariant(static_cast<long>(number));
        return true;
    default:
        *value = COleVariant(number);
        return true;
    }
}

// Reads one "field=value" line against the row's fields; false (told) when it does not fit.
bool ParseEdit(const CDaoRecordset& rs, const RowToEdit& row, const char* line, Edit* edit) {
    // The first equals sign divides the line, so a text value may itself contain others.
    const char* equals = std::strchr(line, '=');
    if (!equals || equals == line) {
        acutPrintf("\n请按\"字段=值\"输入，例如 %s。", row.example);
        return false;
    }
    // Blanks around the name are dropped, while those after the equals sign stay part of a text
    // value.
    CString field(std::string(line, equals - line).c_str());
    field.TrimLeft();
    field.TrimRight();
    CDaoFieldInfo info;
    try {
        // An unknown field throws. Catching it here lets the caller ask again; its own handler
        // would end the whole edit and lose the lines already typed.
        rs.GetFieldInfo(field, info);
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n没有字段%s。", static_cast<LPCTSTR>(field));
        return false;
    }
    // The key field ties the row to its span or pier, so it stays fixed; a row description without
    // a key field skips this test.
    if (row.keyField && field.CompareNoCase(row.keyField) == 0) {
        acutPrintf("\n%s%s不能修改。", row.keyWords, row.keyField);
        return false;
    }
    if (!IsTextField(info.m_nType) && !IsNumberField(info.m_nType)) {
        acutPrintf("\n字段%s不能在此编辑。", static_cast<LPCTSTR>(field));
        return false;
    }
    if (!ValueFor(info.m_nType, equals + 1, &edit->value)) {
        // A whole number the field cannot hold (1e308, 40000 in a 16-bit field) is told as such.
        char* end = nullptr;
        std::strtod(equals + 1, &end);
        const bool number = end != equals + 1 && end[std::strspn(end, " ")] == '\0';
        acutPrintf(number ? "\n字段%s的值超出范围。" : "\n字段%s须为数值。", static_cast<LPCTSTR>(field));
        return false;
    }
    // The name comes from the field info, not from the typed line, and is what the caller compares
    // to find an earlier edit of the field.
    edit->field = info.m_strName;
    return true;
}

}  // namespace

// Edits are gathered first and written together, so cancelling leaves the row untouched. The
// result is 1 only when a value really differs and the update went through.
int EditRowFromInput(CDaoDatabase* project, const RowToEdit& row) {
    if (!project) return 0;
    try {
        CDaoRecordset rs(project);
        CString sql;
        sql.Format("Select * From %s %s", static_cast<LPCTSTR>(dao::quoteName(row.table)),
                   static_cast<LPCTSTR>(row.where));
        rs.Open(dbOpenDynaset, sql);
        // A negative index means the last row. Otherwise the loop below steps forward from the
        // first, and an index past the end leaves the recordset at EOF, told as missing.
        if (row.index < 0 && !rs.IsEOF()) rs.MoveLast();
        for (long i = 0; i < row.index && !rs.IsEOF(); ++i) rs.MoveNext();
        if (rs.IsEOF()) {
            rs.Close();
            acutPrintf("\n%s", static_cast<LPCTSTR>(row.missing));
            return 0;
        }
        std::vector<Edit> edits;
        for (;;) {
            char line[kMaxInputText] = {};
            // The first argument lets the input contain blanks, so only Enter ends a line. Any
            // result but RTNORM drops all edits gathered so far.
            if (acedGetString(1, row.prompt, line) != RTNORM) {
                rs.Close();
                return 0;
            }
            if (line[0] == '\0') break;
            Edit edit;
            if (!ParseEdit(rs, row, line, &edit)) continue;
            // A later line for the same field replaces the earlier one: 180 and then 200 leaves
            // only 200.
            std::erase_if(edits, [&](const Edit& e) { return e.field == edit.field; });
            edits.push_back(edit);
        }
        bool changed = false;
        // Every edit is compared with the stored row until one differs; retyping the present
        // values writes nothing and spares the caller a redraw.
        for (const Edit& edit : edits) changed = changed || !SameValue(rs.GetFieldValue(edit.field), edit.value);
        if (!changed) {
            rs.Close();
            return 0;
        }
        // DAO takes field values only between Edit and Update, and Update is what stores them.
        rs.Edit();
        for (const Edit& edit : edits) rs.SetFieldValue(edit.field, edit.value);
        rs.Update();
        rs.Close();
        return 1;
    } catch (CDaoException* e) {
        // MFC throws its exceptions by pointer, and the handler must release them with Delete.
        e->Delete();
        acutPrintf("\n%s不能读写，未编辑。", row.table);
        return 0;
    }
}

}  // namespace companion
