// The table commands. The module's resources are current while a dialog is open; a table is drawn
// only after its dialog's OK and, where new corners are asked for, after they were given.
#include "commands/drafting/table_commands.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include "draw/drawing_records.h"
#include "draw/edit_picks.h"
#include "draw/geometry_drawing.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/point_input.h"
#include "draw/sheet_blocks.h"
#include "draw/table.h"
#include "commands/drafting/table_dialogs.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/symbol_tables.h"
#include "platform/ed/editor_input.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"

namespace {

constexpr const char* kFirstCorner = "\n请定位表格矩形区域第一点:";
constexpr const char* kSecondCorner = "\n请定位表格矩形区域第二点:";
constexpr const char* kNotOurTable = "选中的实体不是由本系统产生的表格。";

// A new rectangle picked after the dialog; false when either corner is not given.
bool PickRectangle(TableRectangle* rectangle, bool firstWithoutBase) {
    AcGePoint3d first(0, 0, 0);
    if (firstWithoutBase) {
        ads_point p = {0, 0, 0};
        if (acedGetPoint(nullptr, kFirstCorner, p) != RTNORM) return false;
        first = AcGePoint3d(p[0], p[1], p[2]);
    } else if (!GetPointOrOrigin(&first, kFirstCorner, false)) {
        return false;
    }
    ads_point second = {0, 0, 0};
    if (!GetCornerInput(first, second, kSecondCorner)) return false;
    *rectangle = TableRectangleOf(first, AcGePoint3d(second[0], second[1], second[2]));
    return true;
}

void DrawTable(const DrawingParameters& style, const TableRectangle& at, const CTableGridDialog& table,
               const char* name) {
    CStringArray cells;
    cells.Copy(table.m_cells);
    DrawWeightedTableInRect(style, at.upperLeft, at.lowerRight, table.m_rows, table.m_columns,
                            table.m_rowHeights.data(), table.m_columnWidths.data(), &cells, table.m_title, name);
}

// Erases every reference that inserts the table's block, which is erased with the table's group: a
// reference Tbl made is no member of the group, and left behind it would insert a block that is no
// more (and still show the old table).
void EraseTableReferences(const char* name) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbBlockTableRecord* block = nullptr;
    const Acad::ErrorStatus found = table->getAt(name, block, AcDb::kForRead);
    table->close();
    if (found != Acad::eOk) return;
    AcDbObjectIdArray references;
    block->getBlockReferenceIds(references);
    block->close();
    for (const AcDbObjectId& id : references)
        if (OpenedObject<AcDbEntity> reference(id, AcDb::kForWrite); reference) reference->erase();
}

// The reference of the table's block, found by its name, tagged as a table for the sheet.
void TagTableReference(const char* name) {
    AcDbObjectId referenceId;
    if (!FindSheetReference(name, &referenceId)) return;
    OpenedObject<AcDbEntity> reference(referenceId, AcDb::kForWrite);
    if (reference) TagWithNextGraphId(reference.get(), KindTable, 1);
}

}  // namespace

TableRectangle TableRectangleOf(AcGePoint3d first, AcGePoint3d second) {
    return {AcGePoint3d(std::min(first.x, second.x), std::max(first.y, second.y), 0),
            AcGePoint3d(std::max(first.x, second.x), std::min(first.y, second.y), 0)};
}

void Tbl() {
    const DrawingContext context = CommandContext();
    TableRectangle at;
    if (!PickRectangle(&at, true)) return;
    ModuleResourceScope resources;
    CCreateTableDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    const std::string name = FirstFreeGroupName("Tbl_%d");
    DrawTable(context.parameters, at, dialog, name.c_str());
    ConvertGroupToBlock(name.c_str(), at.upperLeft);
    InsertSheetBlock(name.c_str(), at.upperLeft);
    TagTableReference(name.c_str());
}

void EditTbl() {
    const DrawingContext context = CommandContext();
    ads_name entity = {0, 0};
    AcGePoint3d picked;
    if (!PickEntity("\n在表格中选取一个实体:", &picked, entity)) return;
    CString name;
    AcGePoint3d position(0, 0, 0);
    const bool isReference = IsBlockReference(entity);
    char* found = nullptr;
    if (isReference) GetBlockReferenceInfo(&found, &position, entity);
    else GetEntityGroupName(&found, entity);
    if (!found) return;
    name = found;
    std::free(found);

    TableRectangle at;
    int rows = 0, columns = 0;
    CString title;
    CStringArray cells;
    if (!ReadTableExtent(name, &at.upperLeft, &at.lowerRight, &rows, &columns, &title) || !ReadStringList(name, &cells)) {
        AfxMessageBox(kNotOurTable, MB_OK);
        return;
    }
    ModuleResourceScope resources;
    CEditTableDialog dialog(rows, columns, cells, title);
    if (dialog.DoModal() != IDOK) return;
    if (dialog.m_redefine && !PickRectangle(&at, false)) return;
    EraseTableReferences(name);
    EraseNamedGroup(name);
    // A table picked as a block reference stays at the reference: a new rectangle gives its size.
    if (isReference) {
        at.lowerRight = AcGePoint3d(position.x + at.lowerRight.x - at.upperLeft.x,
                                    position.y + at.lowerRight.y - at.upperLeft.y, position.z + at.lowerRight.z - at.upperLeft.z);
        at.upperLeft = position;
    }
    DrawTable(context.parameters, at, dialog, name);
    ConvertGroupToBlock(name, at.upperLeft);
    AddToNamedGroup(InsertSheetBlock(name, at.upperLeft), name);
}

void RecallTbl() {
    const DrawingContext context = CommandContext();
    const std::vector<std::string> groups = GroupNames();
    CStringArray names;
    for (size_t n = 0; n < groups.size(); ++n) {
        CString name;
        name.Format("TBL_%d", static_cast<int>(n));
        if (GroupExists(name)) names.Add(name);
    }
    ModuleResourceScope resources;
    CRestoreTableDialog dialog(names);
    if (dialog.DoModal() != IDOK) return;
    TableRectangle at{dialog.m_upperLeft, dialog.m_lowerRight};
    if (dialog.m_redefine && !PickRectangle(&at, false)) return;
    EraseTableReferences(dialog.m_selectedName);
    EraseNamedGroup(dialog.m_selectedName);
    DrawTable(context.parameters, at, dialog, dialog.m_selectedName);
}
