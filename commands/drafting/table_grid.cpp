/*
 * Serves the grid's right-click menu and carries tables between the grid and files. A chosen menu
 * item goes to the dialog as a command and comes back to ApplyGridEditCommand, which edits the
 * grid or starts an import or export. A spreadsheet is read by the grid itself; a text file is
 * loaded and converted, measured, put on the clipboard and pasted, in that order, so that a file
 * refused on the way leaves the grid untouched. After an import the grid gets its former row and
 * column counts back, and what did not fit is reported.
 */
#include "commands/drafting/table_grid.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include "platform/mfc/menu.h"
#include "platform/text/encoding.h"
#include "platform/text/file_text.h"
#include "platform/text/path_bytes.h"
#include "platform/win/clipboard.h"
#include "platform/win/file_identity.h"
#include "platform/win/file_opening.h"
#include "platform/win/grid.h"
#include "project/module_resources.h"
#include "project/refusals.h"

namespace {

constexpr UINT kEditMenu = 1010;
constexpr UINT kMenuCut = 1310, kMenuCopy = 1312, kMenuPaste = 1314, kMenuFormat = 1315, kMenuRead = 1316,
               kMenuWrite = 1317;
constexpr const char* kFilter = "EXCEL 文件 (*.XLS)|*.XLS|文本文件 (*.TXT)|*.TXT||";

// The format must hold exactly one %s, for the path. Unlike RefuseFile this only shows the
// message; a failed export is not noted as a refusal of the command.
void SayAboutFile(const char* format, const CString& path) {
    CString message;
    message.Format(format, static_cast<LPCTSTR>(path));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

// A table's file the grid was asked to read and did not: said in its box, and the command (Tbl)
// noted as refused, so that the run's status says the table lacks what the file holds.
void RefuseFile(const CString& message) { RefuseInMessageBox(message, MB_OK | MB_ICONEXCLAMATION); }
void RefuseFile(const char* format, const CString& path) {
    CString message;
    message.Format(format, static_cast<LPCTSTR>(path));
    RefuseFile(message);
}

// A text file holds no more than the spreadsheet reader takes: a larger one is more cells than a
// grid holds anyway.
constexpr std::uintmax_t kLargestTextFile = 64u << 20;

// The rows and columns of tab-separated lines (a last line without its line end counted).
void TextExtent(const std::string& text, long* rows, long* cols) {
    *rows = 0;
    *cols = 0;
    // A line has one cell more than it has tabs, so each line starts at 1. "a\tb\nc" gives 2 rows
    // and 2 columns: the first line ends with 2 cells, and the "c" without a line end is counted
    // after the loop. Empty text gives 0 and 0, a blank line a row of one cell.
    long cells = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t') {
            ++cells;
        } else if (text[i] == '\n') {
            ++*rows;
            *cols = std::max(*cols, cells);
            cells = 1;
        }
    }
    if (!text.empty() && text.back() != '\n') {
        ++*rows;
        *cols = std::max(*cols, cells);
    }
}

}  // namespace

void ShowGridEditMenu(CWnd* dialog) {
    ModuleResourceScope resources;
    CMenu menu;
    if (!menu.LoadMenu(kEditMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    POINT at{0, 0};
    ::GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen id instead of posting it, and 0 when the menu
    // is dismissed. SendMessage then returns only when the command is done, file dialogs included,
    // so the menu lives until that point.
    const int id = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, dialog);
    if (id) dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void ApplyGridEditCommand(UINT id, CVCF1& grid) {
    long row1 = 1, col1 = 1, row2 = 1, col2 = 1;
    // The selection is taken before the format dialog opens, and its corners are inclusive. They
    // start at 1, so the loops below have a valid cell even if nothing is filled in.
    grid.GetSelection(0, &row1, &col1, &row2, &col2);
    switch (id) {
        case kMenuCut:
            grid.EditCut();
            grid.EditClear(3, FALSE, 3, 0);
            break;
        case kMenuCopy: grid.EditCopy(); break;
        case kMenuPaste: grid.EditPaste(); break;
        case kMenuFormat:
            grid.FormatCellsDlg();
            // Only cells of type 2 are written again, each with the number it already holds; other
            // cells in the selection are left as they are.
            for (long r = row1; r <= row2; ++r)
                for (long c = col1; c <= col2; ++c)
                    if (grid.GetTypeRC(r, c) == 2) grid.SetNumberRC(r, c, grid.GetNumberRC(r, c));
            break;
        case kMenuRead: ImportGridFile(grid); break;
        case kMenuWrite: ExportGridFile(grid); break;
        default: break;
    }
}

void ImportGridFile(CVCF1& grid) {
    // The counts are noted first because reading a file can change them; they are set back near
    // the end. The active cell is noted too, at least 1, as the place where pasted text begins.
    const long rows = grid.GetMaxRow(), cols = grid.GetMaxCol();
    const long activeRow = std::max(1L, grid.GetRow()), activeCol = std::max(1L, grid.GetCol());
    CFileDialog dialog(TRUE, ".XLS", nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_ofn.lpstrTitle = "打开文件";
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    // "table.txt" as "TABLE.TXT": names in lower case are the rule on many systems.
    CString extension = dialog.GetFileExt();
    extension.MakeUpper();
    long fileRows = 0, fileCols = 0, fromRow = 1, fromCol = 1;
    // A folder, a named pipe or a device is said for what it is, never read (a pipe would keep the
    // read waiting).
    if (const std::string what = win::notAFile(text::pathToBytes(static_cast<LPCTSTR>(path))); !what.empty()) {
        RefuseFile(("%s 是" + win::notAFileInChinese(what) + "，不是表格文件，不能读入。").c_str(), path);
        return;
    }
    // Opened as every file a save writes: what a stopped save left beside it is said, and a file
    // that may be part new and part old is not read.
    std::string holder, refused;
    if (!win::openToRead(text::pathToBytes(static_cast<LPCTSTR>(path)), win::Opening::Reading, holder, refused)) {
        RefuseFile(CString("表格文件没有读入：") + refused.c_str());
        return;
    }
    if (extension == "XLS") {
        short type = kGridFileSpreadsheet;
        switch (grid.Read(path, &type)) {
            case kGridFileDone:
                // After a successful read the grid has the size of the file, so its counts are the
                // file's extent. They must be taken before the old counts are set back.
                fileRows = grid.GetMaxRow();
                fileCols = grid.GetMaxCol();
                break;
            // The failures leave the switch instead of returning, so the grid's counts are still
            // restored below. The file's extent stays 0 then, and no message about lost rows
            // follows.
            case kGridFileForeign: RefuseFile("文件 %s 不是2003 XML格式的电子表格，不能读入。", path); break;
            case kGridFileTooLarge: RefuseFile("文件 %s 的表格太大，不能读入。", path); break;
            default: RefuseFile("不能读取文件 %s。", path); break;
        }
    } else if (extension == "TXT") {
        std::string text;
        // The loader has already told the user why it failed, so nothing is added here.
        if (!LoadTextFileToMemory(path, &text)) return;
        TextExtent(text, &fileRows, &fileCols);
        // The extent is checked before the clipboard is touched, so a file that is too large does
        // not cost the user what was on it.
        if (fileRows * std::max(1L, fileCols) > kGridMostCells) {
            RefuseFile("文件 %s 的表格太大，不能读入。", path);
            return;
        }
        // A clipboard that failed holds nothing of this file: nothing is pasted.
        if (!CopyTextFileToClipboard(path, text)) return;
        grid.EditPaste();
        // Text is pasted from the active cell, not from the first one, so the count of lost rows
        // must start there. A spreadsheet keeps the start at 1, 1.
        fromRow = activeRow;
        fromCol = activeCol;
    } else {
        RefuseFile("文件 %s 不是电子表格(*.XLS)或文本文件(*.TXT)，不能读入。", path);
        return;
    }
    grid.SetMaxRow(rows);
    grid.SetMaxCol(cols);
    grid.SetModified(0);
    // The grid keeps its size: what the file holds beyond it is said, not dropped silently.
    const long lostRows = std::max(0L, fromRow + fileRows - 1 - rows), lostCols = std::max(0L, fromCol + fileCols - 1 - cols);
    // With 10 grid rows, the active cell in row 8 and 5 rows in the file, 8 + 5 - 1 - 10 = 2 rows
    // are lost. A file that fits gives a negative number, held at 0.
    if (lostRows > 0 || lostCols > 0) {
        CString message;
        message.Format("文件 %s 有 %ld 行 %ld 列，表格放不下：%ld 行、%ld 列没有读入。", static_cast<LPCTSTR>(path), fileRows,
                       fileCols, lostRows, lostCols);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
}

void ExportGridFile(CVCF1& grid) {
    CFileDialog dialog(FALSE, ".XLS", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    dialog.m_ofn.lpstrTitle = "保存文件";
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    CString extension = dialog.GetFileExt();
    extension.MakeUpper();
    // Any extension other than TXT is written as a spreadsheet, under the name the user gave.
    const short type = extension == "TXT" ? kGridFileText : kGridFileSpreadsheet;
    std::string why;
    if (grid.Write(path, type, &why) == kGridFileDone) return;
    // The grid's own reason is shown when it gives one; otherwise the message only names the file.
    if (why.empty()) SayAboutFile("不能写入文件 %s。", path);
    else AfxMessageBox(CString("不能写入文件：") + why.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

bool LoadTextFileToMemory(LPCTSTR path, std::string* text) {
    const std::filesystem::path file(text::toUtf8(path));
    std::error_code error;
    // A missing file also ends here: is_regular_file gives false without throwing, and when there
    // is no kind to name the plain "cannot read" message is used.
    if (!std::filesystem::is_regular_file(file, error)) {
        const std::string what = win::notAFile(text::pathToBytes(path));
        const std::string format = what.empty() ? std::string("不能读取文件 %s。") : "%s 是" + win::notAFileInChinese(what) + "，不是表格文件，不能读入。";
        RefuseFile(format.c_str(), path);
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        RefuseFile("不能读取文件 %s。", path);
        return false;
    }
    // Checked before the buffer is allocated. The limit is 64 * 1048576 = 67108864 bytes, and a
    // file of exactly that size still passes.
    if (size > kLargestTextFile) {
        RefuseFile("文件 %s 的表格太大，不能读入。", path);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // The file is read in binary so that the byte count matches its size and the line ends arrive
    // unchanged. An empty file skips the read and succeeds with empty text; a file that has become
    // shorter since it was measured fails.
    if (!in || (size > 0 && !in.read(bytes.data(), static_cast<std::streamsize>(size)))) {
        RefuseFile("不能读取文件 %s。", path);
        return false;
    }
    text::FileTextReading reading;
    std::string read = text::fromFileText(bytes, &reading);
    CString message;
    // This case must come before the next: both have an unreadable line, but here the character is
    // known and can be named, while below the bytes fit neither encoding.
    if (reading.unreadableLine > 0 && reading.unheld != 0) {
        message.Format("文件 %s 第%ld行有GBK编码没有的字符（%s），不能读入。", path, reading.unreadableLine,
                       text::codePointName(reading.unheld).c_str());
        RefuseFile(message);
        return false;
    }
    if (reading.unreadableLine > 0) {
        message.Format("文件 %s 第%ld行既不是UTF-8也不是GBK编码的文字，不能读入。", path, reading.unreadableLine);
        RefuseFile(message);
        return false;
    }
    // This is a notice and not a refusal, so the load goes on. Taking the NULs out matters because
    // clipboard text ends at its first NUL, and the paste would lose all that follows.
    if (reading.nulLine > 0) {
        message.Format("文件 %s 第%ld行起有空字符（NUL），空字符已去掉，其余文字照常读入。", path, reading.nulLine);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
    *text = std::move(read);
    return true;
}

// Replaces whatever the user had on the clipboard. The block is one byte longer than the text for
// the closing NUL, and movable because the clipboard requires it.
bool CopyTextFileToClipboard(LPCTSTR path, const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* memory = block ? static_cast<char*>(GlobalLock(block)) : nullptr;
    if (!memory) {
        if (block) GlobalFree(block);
        RefuseFile("文件 %s 的内容放不进剪贴板，没有读入。", path);
        return false;
    }
    std::memcpy(memory, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr) || !EmptyClipboard()) {
        GlobalFree(block);
        CloseClipboard();
        RefuseFile("剪贴板打不开，文件 %s 没有读入。", path);
        return false;
    }
    // Once this succeeds the system owns the block and it must not be freed here. Until then it is
    // ours, so each failure path frees it.
    if (!SetClipboardData(CF_TEXT, block)) {
        GlobalFree(block);
        CloseClipboard();
        RefuseFile("文件 %s 的内容放不进剪贴板，没有读入。", path);
        return false;
    }
    // The clipboard must be closed before returning: the caller pastes next, and the grid could
    // not open it while it is held here.
    CloseClipboard();
    return true;
}

