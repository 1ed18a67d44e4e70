// The stand-in of the girder library: "field=value" edits of the span's row of the girder's layout
// table, typed one a line.
#include "platform/companion/girder_library.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"

namespace companion {
namespace {

// The box types and the tables that hold their spans.
struct BoxTable {
    const char* structureType;
    const char* table;
};
constexpr BoxTable kBoxTables[] = {
    {"简支等截面箱梁桥", "简支等截面箱梁立面、平面信息表"},
    {"简支变截面箱梁桥", "简支变截面箱梁立面、平面信息表"},
    {"连续等截面箱梁桥", "连续等截面箱梁立面、平面信息表"},
    {"连续变截面箱梁桥", "连续变截面箱梁立面、平面信息表"},
};

struct Edit {
    CString field;
    COleVariant value;
};

class InputGirderLibrary : public GirderLibraryApi {
public:
    int EditSlab(CDaoDatabase* project, int span) override {
        return EditSpanRowFromInput(project, "空心板布置信息表", "SlabInWhichSpan", span);
    }
    int EditTBeam(CDaoDatabase* project, int span) override {
        return EditSpanRowFromInput(project, "T梁布置信息表", "TBeamInWhichSpan", span);
    }
    int EditBox(CDaoDatabase* project, int span) override {
        CString table = BoxTableOf(project, span);
        if (table.IsEmpty()) return 0;
        return EditSpanRowFromInput(project, table, "InWhichSpan", span);
    }

private:
    // The box table of the span's structure type; empty (told) when the span is not a box span.
    static CString BoxTableOf(CDaoDatabase* project, int span) {
        if (!project) return CString();
        CString type;
        try {
            CDaoRecordset rs(project);
            CString sql;
            sql.Format("Select * From [上构布置明细表] WHERE (((上构布置明细表.SpanNumber)=%d))", span);
            rs.Open(dbOpenDynaset, sql);
            if (!rs.IsEOF()) {
                COleVariant value = rs.GetFieldValue("StructureType");
                if (value.vt == VT_BSTR) type = value.bstrVal;
            }
            rs.Close();
        } catch (CDaoException* e) {
            e->Delete();
        }
        for (const BoxTable& box : kBoxTables)
            if (type == box.structureType) return box.table;
        acutPrintf("\n第%d跨不是箱梁，没有可编辑的箱梁数据。", span);
        return CString();
    }
};

GirderLibraryApi* g_library = nullptr;

bool IsTextField(short type) { return type == dbText || type == dbMemo; }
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
    if (end == text || !std::isfinite(number)) return false;
    while (*end == ' ') ++end;
    if (*end != '\0') return false;
    switch (type) {
    case dbByte:
    case dbInteger:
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
bool ParseEdit(const CDaoRecordset& rs, const char* spanField, const char* line, Edit* edit) {
    const char* equals = std::strchr(line, '=');
    if (!equals || equals == line) {
        acutPrintf("\n请按\"字段=值\"输入，例如 TransverseDist=250。");
        return false;
    }
    CString field(std::string(line, equals - line).c_str());
    field.TrimLeft();
    field.TrimRight();
    CDaoFieldInfo info;
    try {
        rs.GetFieldInfo(field, info);
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n没有字段%s。", static_cast<LPCTSTR>(field));
        return false;
    }
    if (field.CompareNoCase(spanField) == 0) {
        acutPrintf("\n跨号字段%s不能修改。", spanField);
        return false;
    }
    if (!IsTextField(info.m_nType) && !IsNumberField(info.m_nType)) {
        acutPrintf("\n字段%s不能在此编辑。", static_cast<LPCTSTR>(field));
        return false;
    }
    if (!ValueFor(info.m_nType, equals + 1, &edit->value)) {
        acutPrintf("\n字段%s须为数值。", static_cast<LPCTSTR>(field));
        return false;
    }
    edit->field = info.m_strName;
    return true;
}

}  // namespace

GirderLibraryApi& GirderLibrary() {
    static InputGirderLibrary standIn;
    return g_library ? *g_library : standIn;
}

void SetGirderLibrary(GirderLibraryApi* library) { g_library = library; }

int EditSpanRowFromInput(CDaoDatabase* project, const char* table, const char* spanField, int span) {
    if (!project) return 0;
    try {
        CDaoRecordset rs(project);
        CString sql;
        sql.Format("Select * From %s WHERE (((%s.%s)=%d))", static_cast<LPCTSTR>(dao::quoteName(table)),
                   static_cast<LPCTSTR>(dao::quoteName(table)), spanField, span);
        rs.Open(dbOpenDynaset, sql);
        if (rs.IsEOF()) {
            rs.Close();
            acutPrintf("\n%s中没有第%d跨的数据。", table, span);
            return 0;
        }
        std::vector<Edit> edits;
        for (;;) {
            char line[kMaxInputText] = {};
            if (acedGetString(1, "\n主梁数据 字段=值 <回车结束>:", line) != RTNORM) {
                rs.Close();
                return 0;
            }
            if (line[0] == '\0') break;
            Edit edit;
            if (!ParseEdit(rs, spanField, line, &edit)) continue;
            // A field typed again takes its last value.
            std::erase_if(edits, [&](const Edit& e) { return e.field == edit.field; });
            edits.push_back(edit);
        }
        bool changed = false;
        for (const Edit& edit : edits) changed = changed || !SameValue(rs.GetFieldValue(edit.field), edit.value);
        if (!changed) {
            rs.Close();
            return 0;
        }
        rs.Edit();
        for (const Edit& edit : edits) rs.SetFieldValue(edit.field, edit.value);
        rs.Update();
        rs.Close();
        return 1;
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n%s不能读写，未编辑。", table);
        return 0;
    }
}

}  // namespace companion
