// The stand-in of the girder library: "field=value" edits of the span's row of the girder's layout
// table, typed one a line.
#include "platform/companion/girder_library.h"

#include "platform/companion/row_edit.h"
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

}  // namespace

GirderLibraryApi& GirderLibrary() {
    static InputGirderLibrary standIn;
    return g_library ? *g_library : standIn;
}

void SetGirderLibrary(GirderLibraryApi* library) { g_library = library; }

int EditSpanRowFromInput(CDaoDatabase* project, const char* table, const char* spanField, int span) {
    RowToEdit row;
    row.table = table;
    row.where.Format("WHERE (((%s.%s)=%d))", static_cast<LPCTSTR>(dao::quoteName(table)), spanField, span);
    row.keyField = spanField;
    row.keyWords = "跨号字段";
    row.prompt = "\n主梁数据 字段=值 <回车结束>:";
    row.example = "TransverseDist=250";
    row.missing.Format("%s中没有第%d跨的数据。", table, span);
    return EditRowFromInput(project, row);
}

}  // namespace companion
