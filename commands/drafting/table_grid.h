// What the three table dialogs (创建表格, 编辑表格, 恢复表格数据) do with their spreadsheet grid: the
// right-click edit menu (the menu 1010 the notes editor shares) and its commands, reading a file into
// the grid and writing the grid to a file, and the text file handed to the grid through the clipboard.
// The file dialogs offer spreadsheet files (*.XLS, the 2003 spreadsheet XML) and text files (*.TXT,
// tab-separated lines, UTF-8 or code page 936, decided line by line); a file is read by its
// extension in either case.
#pragma once
#include <string>
#include "platform/mfc/afxwin.h"
#include "platform/mfc/vcf1.h"

// Pops the first submenu of the menu 1010 up at the cursor, owned by the dialog; the chosen item
// reaches the dialog as its command.
void ShowGridEditMenu(CWnd* dialog);
// 1310 cut, 1312 copy, 1314 paste, 1315 the cell format dialog (then the selected number cells
// written again with their decimals), 1316 read a file, 1317 write a file; any other id nothing.
void ApplyGridEditCommand(UINT id, CVCF1& grid);
// A spreadsheet file is read into the grid, a text file pasted from its active cell; either way the
// grid keeps its row and column counts, and the rows and columns of the file it cannot hold are said.
// A file it cannot read, a folder, a file of more cells than a grid holds are named in a message.
void ImportGridFile(CVCF1& grid);
// Writes the grid as a text file for the extension "TXT" (in either case), else as a spreadsheet; a file that cannot
// be written is named in a message and an old one stays whole.
void ExportGridFile(CVCF1& grid);
// The text of a table file in code page 936, line by line (a line of UTF-8 converted, else taken as
// code page 936; byte-order marks left out; old Macintosh line ends taken as line ends); false after
// a message naming the file when it is no file, cannot be read, is larger than a table or has a line
// of neither kind (naming the line). NUL bytes are left out and the rest of their line kept, said in
// a message naming the first such line.
bool LoadTextFileToMemory(LPCTSTR path, std::string* text);
// The text on the clipboard; false after a message naming the file it came from.
bool CopyTextFileToClipboard(LPCTSTR path, const std::string& text);
