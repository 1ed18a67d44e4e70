// CVCF1: the spreadsheet grid control (platform/win/grid.h) as the table dialogs drive it, one member
// per dispatch id of the control (the id after each); the members it shares with CVCF11 are that
// wrapper's: GetMaxRow and SetMaxRow (19), GetMaxCol and SetMaxCol (18), GetRow (5) and GetCol (4)
// of the active cell, GetTextRC (275), SetTextRC (281), EditCopy (142), EditCut (145: the
// selection's texts to the clipboard, the cells emptied), EditPaste (148: the clipboard's
// tab-separated lines from the active cell) and EndEdit (149: commits the cell being edited).
// Rows and columns count from 1; sizes are the grid's whole units. The grid's events reach the
// dialog as WM_NOTIFY (an NMGRID): event 2, a double click on a cell, as NM_DBLCLK; event 12, a
// right click, as NM_RCLICK.
#pragma once
#include <string>
#include "platform/mfc/vcf11.h"

class CVCF1 : public CVCF11 {
public:
    short GetTypeRC(long row, long col) const;            // 282: 0 empty, 1 text, 2 number
    double GetNumberRC(long row, long col) const;         // 279
    void SetNumberRC(long row, long col, double number);  // 279: written with the cell's decimals
    short GetRowHeight(long row) const;                   // 284
    short GetColWidth(long col) const;                    // 283
    void SetRowHeight(long row1, long row2, short height, BOOL defaultHeight);  // 226
    void SetColWidth(long col1, long col2, short width, BOOL defaultWidth);     // 214
    void SetRowHeightAuto(long row1, long col1, long row2, long col2, BOOL setDefault);  // 227
    void SetColWidthAuto(long row1, long col1, long row2, long col2, BOOL setDefault);   // 215
    // 174: the selected range (the first argument the selection's number, 0).
    void GetSelection(short index, long* row1, long* col1, long* row2, long* col2) const;
    using CVCF11::GetSelection;
    // 212: empties the selection's cells, their texts and (3) their formats.
    void EditClear(short what, BOOL shiftCells, short shiftWhat, short reserved);
    // 165: the cell format dialog (template 165, answered as any dialog): the decimals of the
    // selected cells' numbers, for the numbers set into them from then on.
    void FormatCellsDlg();
    // 202: the file (code page 936 path) read into the grid, *type the type asked (4 spreadsheet, 6
    // text), then the type read. A GridFileStatus.
    int Read(LPCTSTR path, short* type);
    // 240: the grid written to the file through the save gate, a new file renamed over it. A
    // GridFileStatus; why it was not written in *why when given.
    int Write(LPCTSTR path, short type, std::string* why = nullptr);
    void SetModified(short modified);  // 109: whether a cell changed since
    short GetModified() const;         // 109
    void StartEdit(BOOL clear, BOOL inCellFocus, BOOL arrowsExitEditMode);  // 232
};
