// Every row of a table read as far as each field goes: a row holding a value no drawing can take
// keeps the fields that fit and the reader's words on it, and the walk goes on to the next row, so
// that a list of the table's members (their labels, their types) never loses one to another column
// of its row or to another row. A row whose label (its first column) cannot stand for a member is not
// labelled: a blank name, or a number that is not a whole one from 0 to the largest its member holds
// (a null, a text, 1.5, -1, 2147483648 in a 16-bit number would each be listed as some other
// member).
#pragma once
#include <cstddef>
#include <vector>

#include "project/project_rows.h"

// One row of the table as the list reads it: every field it could take, and how its read went (the
// reader's message naming the table and the column when a field could not be taken).
template <class Row>
struct ListedRow {
    Row row{};
    RowRead read;
    bool labelled = false;  // its first column, the label, was read and can stand for a member
};

namespace rows {
// Why the label field cannot stand for a member ("…第4行的PierNo（abc）不是0～32767的整数，此行未列出。",
// "…第2行的帽梁名称为空，此行未列出。"), "" when it can: a text column needs a name that is not
// blank, a whole-number column a whole number from 0 to the largest its member holds; the row as
// counted from 1 in the walk. A number is given as the file stores it (GetStoredFieldNumber).
CString UnusableLabel(Kind kind, const char* column, const COleVariant& value, const char* table, long row);
}  // namespace rows

// Every row of the table in order, each field it can take taken; the walk's own result (Failed for
// a missing table or no project). `query` may ask more columns as numbers than the row type does.
template <class Row>
RowRead ListRows(CDaoDatabase* project, std::vector<ListedRow<Row>>& listed, const RowQuery& query = RowQuery::All()) {
    listed.clear();
    return rows::WalkRows<Row>(project, query, 1.0, false,
                               [&](CDaoRecordset& rs, const std::vector<rows::Place>& places, const char* table,
                                   RowRead& walk) {
                                   ListedRow<Row> entry;
                                   entry.read.rows = walk.rows;
                                   // The reader's verdict and message on the whole row.
                                   Row whole{};
                                   if (rows::FillRow(rs, whole, 1.0, table, places, entry.read, query.member)) {
                                       entry.row = whole;
                                       entry.labelled = true;
                                   } else {
                                       // Column by column, each one that fits taken: the label among them.
                                       std::size_t i = 0;
                                       for (const rows::Column<Row>& column : Row::Columns()) {
                                           const rows::Place& place = places[i++];
                                           if (place.index < 0) continue;
                                           rows::Column<Row> use = column;
                                           if (place.required) use.flags |= rows::kRequired;
                                           const bool fits = column.assign(use, entry.row, rs.GetFieldValue(place.index),
                                                                           1.0) == rows::FieldFit::Fits;
                                           if (i == 1) entry.labelled = fits;
                                       }
                                   }
                                   // A label that cannot name the member is said as the row's fault, before any
                                   // other field's.
                                   const rows::Column<Row>& first = Row::Columns().front();
                                   if (places.front().index >= 0) {
                                       // A number as stored: an Integer field gives a 1.5 as 2.
                                       const int at = places.front().index;
                                       const CString unusable = rows::UnusableLabel(
                                           first.kind, first.name,
                                           first.kind == rows::Kind::Text ? rs.GetFieldValue(at) : rs.GetStoredFieldNumber(at),
                                           table, walk.rows + 1);
                                       if (!unusable.IsEmpty()) {
                                           entry.labelled = false;
                                           entry.read.status = RowStatus::BadValue;
                                           entry.read.message = unusable;
                                       }
                                   }
                                   entry.read.rows = 1;
                                   listed.push_back(entry);
                                   return true;
                               });
}
