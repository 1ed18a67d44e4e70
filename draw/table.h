// Tables drawn from a row-major list of cell texts (row 0 at the top, column 0 at the left): an
// optional caption drawn as a view title, the frame, the inner lines and one centred text per
// cell, all in the named group, in the style handed: the caption in its TitleTextStyle, the frame
// its ThickLineWidth wide, the cells in its TableTextStyle. The cell list ("XRECORD_INFO"/group) and the extent
// ("XRECORD_INFO"/group + "_Ext") are kept in the drawing so the table can be read back and
// redrawn; drawing again under the same name replaces both records.
//
// Corner 1 is the top-left corner and corner 2 the bottom-right one. A request that cannot make a
// table (too few texts, no rows or columns, weights without a positive sum, blocks of no rows) is
// refused with the message "表格绘制会出错": nothing is drawn and nothing is stored.
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

struct DrawingParameters;

// Sized from the style's TableTextStyle height h: rows int(1.8 h) high, column j int((0.4 n + 2) h) wide
// with n the byte length of its text in row 0. Needs exactly rows x cols texts.
void DrawTable(const DrawingParameters& style, AcGePoint3d insertion, int rows, int cols, CStringArray* cells,
               CString caption, const char* group);
// Row heights and column widths in proportion to the weights.
void DrawWeightedTableInRect(const DrawingParameters& style, AcGePoint3d corner1, AcGePoint3d corner2, int rows,
                             int cols, const int* rowWeights, const int* colWeights, CStringArray* cells,
                             CString caption, const char* group);
// Equal rows and columns. Rows 0 to headerEnd - 2 are the header; then blocks of blockRows rows,
// while a block would start before row blockEnd - 1, in which the lines between the rows are left
// out over the 1-based columns firstMerged to lastMerged.
void DrawUniformTableInRect(const DrawingParameters& style, AcGePoint3d corner1, AcGePoint3d corner2, int rows,
                            int cols, int headerEnd, int blockEnd, int blockRows, int firstMerged, int lastMerged,
                            CStringArray* cells, CString caption, const char* group);
// The same with blocks of their own numbers of rows, one after the other below the header; the rows
// after the last block have every line.
void DrawBlockTableInRect(const DrawingParameters& style, AcGePoint3d corner1, AcGePoint3d corner2, int rows, int cols,
                          int headerEnd, const std::vector<int>& blockRows, int firstMerged, int lastMerged,
                          CStringArray* cells, CString caption, const char* group);

// The position of the text in cell (row, column) of a text grid at origin: columns columnUnit × 1.5
// text heights apart to the right, rows 2.5 text heights apart downwards (z kept).
void TableTextPosition(int row, int column, int columnUnit, double h, AcGePoint3d origin, AcGePoint3d* out);
