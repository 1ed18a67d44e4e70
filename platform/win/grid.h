// The spreadsheet grid control (the class of the spreadsheet ActiveX control the table dialogs hold,
// "{042BADC5-5E58-11CE-B610-524153480001}"): rows and columns of cell texts counted from 1, column
// headings (a template's DLGINIT gives them), a current cell and a selected range, rows inserted and
// deleted with the cells below shifting, the clipboard on the selection (tab-separated lines), and a
// drop-down list shown over a cell whose choice becomes the cell's text. It tells its parent
// (WM_NOTIFY with an NMGRID) when the selection moves, when an edit starts (a non-zero answer
// refuses it) and ends, and of double and right clicks on a cell.
//
// Each row has a height and each column a width (whole units; a person drags them, a program sets
// them over a range or fits them to the texts). A cell whose text reads as a decimal number (digits
// with an optional sign, point and exponent) is a number cell (type 2; a text cell is 1, an empty
// one 0) and keeps its number; a number set into a cell is written with the cell's decimals (none
// set: as short as it reads back equal). The grid reads and writes files (grid_files.h). The grid
// holds at most kGridMostCells cells: a larger size is refused and the size stays.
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
#define GRM_GETROWHEIGHT (GRM_FIRST + 18)  // wParam row; the height
#define GRM_GETCOLWIDTH (GRM_FIRST + 19)   // wParam column; the width
#define GRM_SETROWHEIGHTS (GRM_FIRST + 20) // lParam GRIDSIZES: rows first to last take the size
#define GRM_SETCOLWIDTHS (GRM_FIRST + 21)  // lParam GRIDSIZES: columns first to last take the size
#define GRM_FITROWHEIGHTS (GRM_FIRST + 23) // lParam RECT range: each row of it as high as its texts need
#define GRM_FITCOLWIDTHS (GRM_FIRST + 24)  // lParam RECT range: each column as wide as its texts need
#define GRM_GETCELLTYPE (GRM_FIRST + 25)   // lParam GRIDCELL; 0 empty, 1 text, 2 number
#define GRM_GETNUMBER (GRM_FIRST + 26)     // lParam GRIDNUMBER: its value filled (0 for no number)
#define GRM_SETNUMBER (GRM_FIRST + 27)     // lParam GRIDNUMBER: the cell becomes that number
#define GRM_CLEARRANGE (GRM_FIRST + 28)    // the selection's texts (and its decimals) cleared
#define GRM_GETDECIMALS (GRM_FIRST + 29)   // wParam row, lParam column; -1 for none set
#define GRM_SETDECIMALS (GRM_FIRST + 30)   // wParam decimals (-1 none) for every cell of the selection
#define GRM_READFILE (GRM_FIRST + 31)      // lParam GRIDFILE: the file's cells replace the grid's
#define GRM_WRITEFILE (GRM_FIRST + 32)     // lParam GRIDFILE
#define GRM_STARTEDIT (GRM_FIRST + 33)     // the current cell is being edited until GRM_ENDEDIT
#define GRM_GETCHANGED (GRM_FIRST + 34)    // whether a cell changed since the flag was cleared
#define GRM_SETCHANGED (GRM_FIRST + 35)    // wParam the flag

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

struct GRIDSIZES {
    int first = 0;
    int last = 0;
    int size = 0;
};

struct GRIDNUMBER {
    int row = 0;
    int col = 0;
    double value = 0;
};

// File types of GRM_READFILE and GRM_WRITEFILE.
inline constexpr short kGridFileSpreadsheet = 4;  // a one-sheet workbook of the 2003 spreadsheet XML
inline constexpr short kGridFileText = 6;         // lines of tab-separated cells
// What GRM_READFILE and GRM_WRITEFILE return.
enum GridFileStatus : int {
    kGridFileDone = 0,
    kGridFileCannotOpen = 1,  // no such file, or it cannot be read; or the new file cannot be made
    kGridFileForeign = 2,     // not a spreadsheet the grid reads (a binary workbook, another text)
    kGridFileTooLarge = 3,    // more cells than the grid holds
    kGridFileNotWritten = 4,  // writing failed; the old file is whole
};

struct GRIDFILE {
    LPCSTR path = nullptr;  // code page 936
    short type = kGridFileSpreadsheet;  // read: the type found
    std::string* why = nullptr;         // write: why the file was not written, when given
};

inline constexpr long kGridMostCells = 1L << 20;
inline constexpr int kGridRowHeight = 18;   // a new row's height
inline constexpr int kGridColWidth = 72;    // a new column's width

struct NMGRID {
    NMHDR hdr;
    int row;
    int col;
};

namespace win {

struct GridCell {
    std::string text;
    bool isNumber = false;
    double number = 0;
    int decimals = -1;  // how many a number set into the cell is written with; -1 none set
};

struct Grid : HWND__ {
    int rows = 1, cols = 1;
    std::vector<std::vector<GridCell>> cells;  // [row - 1][col - 1], kept rows × cols
    std::vector<int> heights;                  // [row - 1]
    std::vector<int> widths;                   // [col - 1]
    std::vector<std::string> headings;
    bool editing = false;
    bool changed = false;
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
    // The text; a text that reads as a number makes a number cell.
    void setCell(int r, int c, std::string text);
    void setNumber(int r, int c, double value);
    // Keeps the cells at rows × cols and the current cell and selection inside them; false (and
    // nothing changed) for more than kGridMostCells cells.
    bool resize(int newRows, int newCols);
    // Sends the notification; its answer.
    LRESULT notify(UINT code, int r, int c);
};

// Whether the text is a decimal number as a spreadsheet reads one, and which.
bool gridNumber(std::string_view text, double* value);
// The number as a cell shows it: with that many decimals, or (-1) as short as it reads back equal.
std::string gridNumberText(double value, int decimals);
// The parts of a text between its separators, one more than there are separators (a line's cells
// between tabs, a text's lines, a list's items).
std::vector<std::string> gridSplit(std::string_view text, char separator);

// A person's actions on a grid; "" when done, else why it was refused.
std::string userGridCell(HWND grid, int row, int col);
std::string userGridRange(HWND grid, int row1, int col1, int row2, int col2);
std::string userGridChoose(HWND grid, std::string_view item);
std::string userGridClick(HWND grid, int row, int col, bool doubleClick);
// The border below a row or right of a column dragged until the row or column has that size.
std::string userGridRowHeight(HWND grid, int row, int height);
std::string userGridColWidth(HWND grid, int col, int width);

}  // namespace win
