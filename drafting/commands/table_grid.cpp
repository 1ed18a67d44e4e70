#include "drafting/commands/table_grid.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include "platform/mfc/menu.h"
#include "platform/text/encoding.h"
#include "platform/win/clipboard.h"
#include "project/module_resources.h"

namespace {

constexpr UINT kEditMenu = 1010;
constexpr UINT kMenuCut = 1310, kMenuCopy = 1312, kMenuPaste = 1314, kMenuFormat = 1315, kMenuRead = 1316,
               kMenuWrite = 1317;
constexpr const char* kFilter = "EXCEL 文件 (*.XLS)|*.XLS|文本文件 (*.TXT)|*.TXT||";

void SayAboutFile(const char* format, const CString& path) {
    CString message;
    message.Format(format, static_cast<LPCTSTR>(path));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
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
    const int id = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, dialog);
    if (id) dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void ApplyGridEditCommand(UINT id, CVCF1& grid) {
    long row1 = 1, col1 = 1, row2 = 1, col2 = 1;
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
    const long rows = grid.GetMaxRow(), cols = grid.GetMaxCol();
    CFileDialog dialog(TRUE, ".XLS", nullptr, OFN_HIDEREADONLY, kFilter);
    dialog.m_ofn.lpstrTitle = "打开文件";
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName(), extension = dialog.GetFileExt();
    if (extension == "XLS") {
        short type = kGridFileSpreadsheet;
        switch (grid.Read(path, &type)) {
            case kGridFileDone: break;
            case kGridFileForeign: SayAboutFile("文件 %s 不是2003 XML格式的电子表格，不能读入。", path); break;
            case kGridFileTooLarge: SayAboutFile("文件 %s 的表格太大，不能读入。", path); break;
            default: SayAboutFile("不能读取文件 %s。", path); break;
        }
    } else if (extension == "TXT") {
        // A clipboard that failed holds nothing of this file: nothing is pasted.
        if (!CopyTextFileToClipboard(path)) return;
        grid.EditPaste();
    }
    grid.SetMaxRow(rows);
    grid.SetMaxCol(cols);
    grid.SetModified(0);
}

void ExportGridFile(CVCF1& grid) {
    CFileDialog dialog(FALSE, ".XLS", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter);
    dialog.m_ofn.lpstrTitle = "保存文件";
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    const short type = dialog.GetFileExt() == "TXT" ? kGridFileText : kGridFileSpreadsheet;
    if (grid.Write(path, type) != kGridFileDone) SayAboutFile("不能写入文件 %s。", path);
}

bool CopyTextFileToClipboard(LPCTSTR path) {
    if (!OpenClipboard(nullptr)) {
        AfxMessageBox("Failed to open clipboard", MB_OK);
        return false;
    }
    if (!EmptyClipboard()) {
        AfxMessageBox("Failed to empty clipboard", MB_OK);
        CloseClipboard();
        return false;
    }
    HGLOBAL text = LoadTextFileToMemory(path);
    if (!SetClipboardData(CF_TEXT, text)) {
        AfxMessageBox("Failed to set clipboard data", MB_OK);
        GlobalFree(text);
        CloseClipboard();
        return false;
    }
    if (!CloseClipboard()) {
        AfxMessageBox("Failed to close clipboard", MB_OK);
        return false;
    }
    return true;
}

HGLOBAL LoadTextFileToMemory(LPCTSTR path) {
    std::ifstream in(text::toUtf8(path), std::ios::binary);
    if (!in) return nullptr;
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string utf8 = bytes.str();
    if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) utf8.erase(0, 3);
    const std::string contents = text::fromUtf8(utf8);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, contents.size() + 1);
    if (!block) return nullptr;
    char* memory = static_cast<char*>(GlobalLock(block));
    if (!memory) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(memory, contents.c_str(), contents.size() + 1);
    GlobalUnlock(block);
    return block;
}
