// The stand-in of the pier and abutment library: "field=value" edits of the pier's row of the
// substructure layout table, typed one a line.
#include "platform/companion/pier_library.h"

#include "platform/companion/row_edit.h"

namespace companion {
namespace {

constexpr const char* kTable = "下构布置信息表";

class InputPierLibrary : public PierLibraryApi {
public:
    int EditPier(CDaoDatabase* project, int pier) override {
        RowToEdit row;
        row.table = kTable;
        row.where.Format("WHERE (((%s.PierAbutNum)=%d))", static_cast<LPCTSTR>(dao::quoteName(kTable)), pier);
        row.keyField = "PierAbutNum";
        row.keyWords = "墩台号字段";
        row.prompt = "\n墩台数据 字段=值 <回车结束>:";
        row.example = "DeckToCapTop=180";
        row.missing.Format("%s中没有%d号墩台的数据。", kTable, pier);
        return EditRowFromInput(project, row);
    }
};

PierLibraryApi* g_library = nullptr;

}  // namespace

PierLibraryApi& PierLibrary() {
    static InputPierLibrary standIn;
    return g_library ? *g_library : standIn;
}

void SetPierLibrary(PierLibraryApi* library) { g_library = library; }

}  // namespace companion
