// What the three table dialogs (创建表格, 编辑表格, 恢复表格数据) do with their spreadsheet grid: the
// right-click edit menu (the menu 1010 the notes editor shares) and its commands, reading a file into
// the grid and writing the grid to a file, and the text file handed to the grid through the clipboard.
// The file dialogs offer spreadsheet files (*.XLS, the 2003 spreadsheet XML) and text files (*.TXT,
// tab-separated lines); a file is read by its extension as written, "XLS" or "TXT" exactly.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/mfc/vcf1.h"

// Pops the first submenu of the menu 1010 up at the cursor, owned by the dialog; the chosen item
// reaches the dialog as its command.
void ShowGridEditMenu(CWnd* dialog);
// 1310 cut, 1312 copy, 1314 paste, 1315 the cell format dialog (then the selected number cells
// written again with their decimals), 1316 read a file, 1317 write a file; any other id nothing.
void ApplyGridEditCommand(UINT id, CVCF1& grid);
// A spreadsheet file is read into the grid, a text file pasted from its active cell; either way the
// grid keeps its row and column counts. A file it cannot read is named in a message.
void ImportGridFile(CVCF1& grid);
// Writes the grid as a text file for the extension "TXT", else as a spreadsheet; a file that cannot
// be written is named in a message and an old one stays whole.
void ExportGridFile(CVCF1& grid);
// The file's text on the clipboard; false after the message of the step that failed.
bool CopyTextFileToClipboard(LPCTSTR path);
// The file's text (UTF-8 on disk) in code page 936 and a terminating zero, in a block for the
// clipboard; none when the file cannot be read.
HGLOBAL LoadTextFileToMemory(LPCTSTR path);
