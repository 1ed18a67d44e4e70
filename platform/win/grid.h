// The spreadsheet grid control (the class of the spreadsheet ActiveX control the table dialogs hold,
// "{042BADC5-5E58-11CE-B610-524153480001}"): rows and columns of cell texts counted from 1, column
// headings (a template's DLGINIT gives them), a current cell and a selected range, rows inserted and
// deleted with the cells below shifting, the clipboard on the selection (tab-separated lines), and a
// drop-down list shown over a cell whose choice becomes the cell's text. It tells its parent
// (WM_NOTIFY with an NMGRID) when the selection moves, when an edit starts (a non-zero answer
// refuses it) and ends, and of double and right clicks on a cell.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "platform/win/window.h"

inline constexpr const char* kGridClassName = "{042BADC5-5E58-11CE-B610-524153480001}";

#define GRM_FIRST (WM_USER + 0x300)
#define GRM_SETMAXROW (GRM_FIRST + 0)     // wParam rows (at least 1)
#define GRM_GETMAXROW (GRM_FIRST + 1)
#define GRM_SETMAXCOL (GRM_FIRST + 2)     // wParam columns (at least 1)
#define GRM_GETMAXCOL (GRM_FIRST + 3)
#define GRM_SETACTIVECELL (GRM_FIRST + 4)  // wParam row, lParam column; also the selection
#define GRM_GETROW (GRM_FIRST + 5)
#define GRM_GETCOL (GRM_FIRST + 6)
#define GRM_SETTEXTRC (GRM_FIRST + 7)     // lParam GRIDCELL (text)
#define GRM_GETTEXTRC (GRM_FIRST + 8)     // lParam GRIDCELL (buffer); the text's length
#define GRM_SETSELECTION (GRM_FIRST + 9)  // lParam RECT: left/top the first column/row, right/bottom the last
#define GRM_GETSELECTION (GRM_FIRST + 10)
#define GRM_INSERTROWS (GRM_FIRST + 11)   // wParam row, lParam count: the cells from that row down shift
#define GRM_DELETEROWS (GRM_FIRST + 12)   // wParam row, lParam count
#define GRM_ENDEDIT (GRM_FIRST + 13)      // commits the cell being edited
#define GRM_SHOWLIST (GRM_FIRST + 14)     // lParam GRIDLIST: the list over a cell, linked to it
#define GRM_HIDELIST (GRM_FIRST + 15)
#define GRM_ADDHEADING (GRM_FIRST + 16)   // lParam text: the next column's heading
#define GRM_GETHEADING (GRM_FIRST + 17)   // lParam GRIDCELL (column, buffer)

#define GRN_FIRST (0U - 1900U)
#define GRN_SELCHANGE (GRN_FIRST - 1)
#define GRN_STARTEDIT (GRN_FIRST - 2)
#define GRN_ENDEDIT (GRN_FIRST - 3)

struct GRIDCELL {
    int row = 0;
    int col = 0;
    LPCSTR text = nullptr;  // what GRM_SETTEXTRC writes
    LPSTR buffer = nullptr;  // where GRM_GETTEXTRC and GRM_GETHEADING copy to
    int bufferSize = 0;
};

struct GRIDLIST {
    int row = 0;
    int col = 0;
    LPCSTR items = nullptr;  // separated by ";"
    int selected = -1;       // the item shown chosen, -1 for none
};

struct NMGRID {
    NMHDR hdr;
    int row;
    int col;
};

namespace win {

struct Grid : HWND__ {
    int rows = 1, cols = 1;
    std::vector<std::vector<std::string>> cells;  // [row - 1][col - 1], kept rows × cols
    std::vector<std::string> headings;
    int row = 1, col = 1;  // the current cell
    RECT selection{1, 1, 1, 1};
    struct CellList {
        bool shown = false;
        int row = 0, col = 0;
        std::vector<std::string> items;
        int selected = -1;
    } list;

    Grid();
    LRESULT defaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paintSelf(HDC dc) override;
    const std::string& cell(int r, int c) const;
    void setCell(int r, int c, std::string text);
    // Keeps the cells at rows × cols and the current cell and selection inside them.
    void resize(int newRows, int newCols);
    // Sends the notification; its answer.
    LRESULT notify(UINT code, int r, int c);
};

// A person's actions on a grid; "" when done, else why it was refused.
std::string userGridCell(HWND grid, int row, int col);
std::string userGridRange(HWND grid, int row1, int col1, int row2, int col2);
std::string userGridChoose(HWND grid, std::string_view item);
std::string userGridClick(HWND grid, int row, int col, bool doubleClick);

}  // namespace win
