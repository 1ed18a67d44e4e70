// The grid's files, UTF-8 on disk as every file outside the program:
// - the spreadsheet (type 4): a workbook of the 2003 spreadsheet XML (Workbook, Worksheet, Table,
//   Column, Row, Cell, Data), which spreadsheet programs open; the grid writes one sheet of text and
//   number cells with its column widths and row heights, and reads the first sheet of such a file
//   (cells placed by ss:Index and ss:MergeAcross, columns by ss:Index and ss:Span). A binary
//   workbook, or any file that is not such XML, is refused and the grid stays as it was;
// - the text file (type 6): one line a row, the cells separated by tabs.
// A read replaces every cell of the grid and sizes it to the file; a write goes through the save gate
// (platform/win/save_gate.h) into a new file beside the target, which then takes the target's place:
// a failed write leaves the old file whole, and the open project or a read-only file is never written.
#pragma once
#include <string>
#include "platform/win/grid.h"

namespace win {

// The path in code page 936; *type the type asked, then the type read. A GridFileStatus.
int readGridFile(Grid& grid, const char* path, short* type);
// A write not done says why in *why (code page 936) when it is given.
int writeGridFile(const Grid& grid, const char* path, short type, std::string* why = nullptr);

}  // namespace win
