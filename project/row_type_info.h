// A declared row type as the schema sees it: its name, its table and each column with the kind of
// member it fills. The program's row types are registered in one list (app/row_types.h), which
// a test holds against the project schema.
#pragma once
#include <vector>

#include "project/project_rows.h"

namespace rows {

struct ColumnInfo {
    const char* name;
    Kind kind;
    unsigned flags;
};

struct RowTypeInfo {
    const char* name;   // the row type's own name
    const char* table;  // Row::kTable
    std::vector<ColumnInfo> columns;
};

template <class Row>
RowTypeInfo Describe(const char* name) {
    RowTypeInfo info{name, Row::kTable, {}};
    for (const Column<Row>& column : Row::Columns()) info.columns.push_back({column.name, column.kind, column.flags});
    return info;
}

}  // namespace rows
