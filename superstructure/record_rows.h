// Reading one record from several tables. A record that several tables fill (the section
// dimensions of the three box section types, the dimensions of middle and edge T-beams) has one row
// type per table, derived from the record: the row type names its table and lists the columns it
// reads into the record's members; members a table lacks keep their values.
//
//   struct EdgeBeamRow : TBeamDimensions {
//       static constexpr const char* kTable = "边梁尺寸信息表";
//       static std::span<const rows::Column<EdgeBeamRow>> Columns();   // RecordColumn<EdgeBeamRow>(...)
//   };
//   RowRead read = ReadIntoRecord<EdgeBeamRow>(db, record, query, scale);
#pragma once
#include <span>
#include <vector>

#include "project/project_rows.h"

// A column of the row type Row that reads into a member of the record Row derives from.
template <class Row, class Record, class T>
rows::Column<Row> RecordColumn(const char* name, T Record::*member, unsigned flags = rows::kPlain) {
    static_assert(std::is_base_of_v<Record, Row>);
    return rows::Column<Row>(name, static_cast<T Row::*>(member), flags);
}

// Reads the query's first row into the record through the row type Row; on any failure the record
// stays as it was.
template <class Row, class Record>
RowRead ReadIntoRecord(CDaoDatabase* db, Record& record, const RowQuery& query, double scale = 1.0) {
    Row row;
    static_cast<Record&>(row) = record;
    RowRead read = ReadFirstRow(db, row, query, scale);
    if (read) record = static_cast<const Record&>(row);
    return read;
}

// A number column of a record by name: tables that share runs of columns list each run once. A field
// may add flags of its own (rows::kAboveZero) to those of its run.
template <class Record>
struct RecordField {
    const char* name;
    double Record::*member;
    unsigned flags = rows::kPlain;
};

// Appends the fields' columns to the row type's list, each with the run's flags and its own.
template <class Row, class Record>
void AddRecordColumns(std::vector<rows::Column<Row>>& columns, std::span<const RecordField<Record>> fields,
                      unsigned flags) {
    for (const RecordField<Record>& field : fields) columns.push_back(RecordColumn<Row>(field.name, field.member, flags | field.flags));
}
