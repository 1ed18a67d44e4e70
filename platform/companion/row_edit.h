// The stand-ins' one way of editing a project row: "字段=值" lines typed at the command line, one
// request a line:
//     字段=值     a field of the row and its new value ("TransverseDist=250", "SW=96.5"): a number
//                 for a number field, the text as typed for a text field
//     (Enter)     ends the edits and writes them
//     (Ctrl+C)    ends without writing anything
// A line of any other form, a field the row does not have, the row's key field or a number that
// does not read is told on the command line and asked again. A field typed twice takes its last
// value. Nothing is written before Enter, and nothing when no value changed.
#pragma once
#include "platform/dao/dao.h"

namespace companion {

struct RowToEdit {
    const char* table = "";
    CString where;                  // "WHERE (...)" with its literals quoted, or "" for every row
    long index = 0;                 // which of the rows the query gives, from 0; -1 the last
    const char* keyField = nullptr; // the field that names the row: not to be changed
    const char* keyWords = "";      // how the refusal calls it ("跨号字段")
    const char* prompt = "";        // "\n主梁数据 字段=值 <回车结束>:"
    const char* example = "";       // a line of the right form, for the message on a wrong one
    CString missing;                // said when the query gives no such row
};

// 1 when a value of the row changed and was written, else 0 (a missing table or row is told).
int EditRowFromInput(CDaoDatabase* project, const RowToEdit& row);

}  // namespace companion
