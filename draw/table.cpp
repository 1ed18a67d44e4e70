// The three table drawers and the frame, caption, texts and records they share.
#include "draw/table.h"
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>
#include "project/drawing_parameters.h"
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/view_title.h"
#include "platform/mfc/app.h"

namespace {

const char* const kRefused = "表格绘制会出错";

// Returns false so that a check can show the message and fail in one statement.
bool Refuse() {
    AfxMessageBox(kRefused, MB_OK);
    return false;
}

// The product is formed as a long long because rows times cols may not fit an int. More texts than
// cells are accepted: the surplus is not drawn, though it still goes into the stored list.
bool CheckCells(int rows, int cols, const CStringArray* cells) {
    if (rows < 1 || cols < 1 || !cells || cells->GetSize() < static_cast<long long>(rows) * cols) return Refuse();
    return true;
}

// The horizontal line at y and the vertical line at x, as the grid draws them.
void HorizontalLine(double x1, double x2, double y, const char* group) {
    AddLinePolyline(AcGePoint3d(x1, y, 0), AcGePoint3d(x2, y, 0), group, -1);
}
void VerticalLine(double x, double y1, double y2, const char* group) {
    AddLinePolyline(AcGePoint3d(x, y1, 0), AcGePoint3d(x, y2, 0), group, -1);
}

// The frame shared by all drawers: caption, outline, the inner lines drawn by `grid`, the texts at
// the centres that `centre` gives, then the records; the current layer is kept.
void DrawTableFrame(const DrawingParameters& dp, AcGePoint3d c1, AcGePoint3d c2, int rows, int cols,
                    const CStringArray& cells, const CString& caption, const char* group,
                    const std::function<void()>& grid, const std::function<AcGePoint3d(int, int)>& centre) {
    ScopedCurrentLayer kept;
    if (!caption.IsEmpty()) {
        SetCurrentLayer("标题");
        // The caption is placed over the middle of the table, two title heights above its top
        // edge: with c1 (0, 0), c2.x 100 and a height of 5 that is (50, 10).
        const double th = TextStyleHeightOrDefault(dp.TitleTextStyle);
        DrawViewTitle(dp, AcGePoint3d((c1.x + c2.x) / 2, c1.y + 2 * th, 0), caption, group);
    }
    SetCurrentLayer("表格");
    // The corners run round the frame: top left, bottom left, bottom right, top right. Swapping
    // two of them would make the outline cross itself.
    const AcGePoint3d outline[4] = {c1, AcGePoint3d(c1.x, c2.y, 0), c2, AcGePoint3d(c2.x, c1.y, 0)};
    AddClosedPolyline(outline, 4, group, dp.ThickLineWidth);
    grid();
    // Counts through the list in row-major order, so cell (r, c) gets text r * cols + c; the rows
    // must stay the outer loop.
    int next = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            AddText(centre(r, c), cells.GetAt(next++), dp.TableTextStyle, group, -1, -1, -1, -1);

    // The group name is the records' key: a table drawn into no group keeps no records.
    if (group) {
        WriteStringList(group, cells);
        WriteTableExtent(c1, c2, rows, cols, caption, group);
    }
}

// Running sums of the weights from 0: sums[k] is the sum of the first k weights.
std::vector<double> Prefix(const int* weights, int n) {
    // One entry more than there are weights, so that back() is the total and sums[k + 1] is the
    // far edge of row or column k.
    std::vector<double> sums(n + 1, 0);
    for (int i = 0; i < n; ++i) sums[i + 1] = sums[i] + weights[i];
    return sums;
}

}  // namespace

void DrawWeightedTableInRect(const DrawingParameters& style, AcGePoint3d c1, AcGePoint3d c2, int rows, int cols,
                             const int* rowWeights, const int* colWeights, CStringArray* cells, CString caption,
                             const char* group) {
    if (!CheckCells(rows, cols, cells)) return;
    if (!rowWeights || !colWeights) {
        Refuse();
        return;
    }
    const std::vector<double> rs = Prefix(rowWeights, rows), cs = Prefix(colWeights, cols);
    // The totals divide the rectangle's sides below, so a zero sum has to be refused here. Only
    // the sums are tested, not the single weights.
    if (!(rs.back() > 0) || !(cs.back() > 0)) {
        Refuse();
        return;
    }
    // The size of one unit of weight. With a width of 120 and column weights 1, 2, 3 the sums are
    // 0, 1, 3, 6 and ux is 20: inner lines fall at 20 and 60, and the middle column's centre at 20
    // * (1 + 2 / 2.0) = 40.
    const double ux = std::abs(c2.x - c1.x) / cs.back(), uy = std::abs(c2.y - c1.y) / rs.back();
    auto grid = [&] {
        // Stops one short of the last sum, which is the edge the outline already draws.
        for (int k = 0; k + 1 < rows; ++k) HorizontalLine(c1.x, c2.x, c1.y - uy * rs[k + 1], group);
        for (int k = 0; k + 1 < cols; ++k) VerticalLine(c1.x + ux * cs[k + 1], c1.y, c2.y, group);
    };
    auto centre = [&](int r, int c) {
        return AcGePoint3d(c1.x + ux * (cs[c] + colWeights[c] / 2.0), c1.y - uy * (rs[r] + rowWeights[r] / 2.0), 0);
    };
    DrawTableFrame(style, c1, c2, rows, cols, *cells, caption, group, grid, centre);
}

void DrawTable(const DrawingParameters& style, AcGePoint3d insertion, int rows, int cols, CStringArray* cells,
               CString caption, const char* group) {
    // The count must match exactly here, whereas the drawers into a given rectangle let surplus
    // texts pass.
    if (rows < 1 || cols < 1 || !cells || cells->GetSize() != static_cast<long long>(rows) * cols) {
        Refuse();
        return;
    }
    const double h = TextStyleHeightOrDefault(style.TableTextStyle);
    // Sizes are cut to whole units: for h = 3 a row is int(5.4) = 5 high, and a column headed by 4
    // bytes is int(3.6 * 3) = 10 wide. With h = 0.5 each row comes to int(0.9) = 0, and the
    // weighted drawer then refuses the table for its zero sum.
    std::vector<int> heights(rows, static_cast<int>(1.8 * h));
    std::vector<int> widths(cols);
    int totalWidth = 0, totalHeight = 0;
    for (int j = 0; j < cols; ++j) {
        // Index j stays below cols, so only row 0 is measured; a longer text further down does not
        // widen its column.
        widths[j] = static_cast<int>((0.4 * cells->GetAt(j).GetLength() + 2) * h);
        totalWidth += widths[j];
    }
    for (int height : heights) totalHeight += height;
    const AcGePoint3d corner2(insertion.x + totalWidth, insertion.y - totalHeight, insertion.z);
    // The rectangle is exactly as large as the sums, so one unit of weight is one drawing unit and
    // the sizes serve as their own weights.
    DrawWeightedTableInRect(style, insertion, corner2, rows, cols, heights.data(), widths.data(), cells, caption,
                            group);
}

void DrawUniformTableInRect(const DrawingParameters& style, AcGePoint3d c1, AcGePoint3d c2, int rows, int cols,
                            int headerEnd, int blockEnd, int blockRows, int firstMerged, int lastMerged,
                            CStringArray* cells, CString caption, const char* group) {
    if (!CheckCells(rows, cols, cells)) return;
    // Blocks of no rows would never advance.
    if (blockRows < 1) {
        Refuse();
        return;
    }
    std::vector<int> blocks;
    // Starts are counted in rows from the top. With headerEnd 3, blockEnd 10 and blockRows 3
    // blocks start at rows 2, 5 and 8; the last covers rows 8 to 10, since a block is always taken
    // whole even when it runs past blockEnd - 1.
    for (int s = headerEnd >= 2 ? headerEnd - 1 : 0; s < blockEnd - 1; s += blockRows) blocks.push_back(blockRows);
    DrawBlockTableInRect(style, c1, c2, rows, cols, headerEnd, blocks, firstMerged, lastMerged, cells, caption, group);
}

void DrawBlockTableInRect(const DrawingParameters& style, AcGePoint3d c1, AcGePoint3d c2, int rows, int cols,
                          int headerEnd, const std::vector<int>& blockRows, int firstMerged, int lastMerged,
                          CStringArray* cells, CString caption, const char* group) {
    if (!CheckCells(rows, cols, cells)) return;
    // Checked before anything is drawn, so a bad block cannot leave half a table behind.
    for (int b : blockRows)
        if (b < 1) {
            Refuse();
            return;
        }
    const double ux = std::abs(c2.x - c1.x) / cols, uy = std::abs(c2.y - c1.y) / rows;
    auto grid = [&] {
        auto full = [&](int k) { HorizontalLine(c1.x, c2.x, c1.y - k * uy, group); };
        for (int k = 1; k <= headerEnd - 1; ++k) full(k);
        // s is the number of rows above the current block. A headerEnd of 0 or 1 means no header,
        // and the first block starts at the top edge.
        int s = headerEnd >= 2 ? headerEnd - 1 : 0;
        for (int b : blockRows) {
            // A block of b rows has b - 1 inner lines, each drawn in two pieces around the merged
            // columns. With ux 20, five columns and columns 2 to 3 merged, the pieces run from 0
            // to 20 and from 60 to 100.
            for (int k = s + 1; k <= s + b - 1; ++k) {
                const double y = c1.y - k * uy;
                HorizontalLine(c1.x, c1.x + (firstMerged - 1) * ux, y, group);
                HorizontalLine(c1.x + lastMerged * ux, c2.x, y, group);
            }
            // The line closing the block crosses all columns, merged ones too, and separates it
            // from whatever follows.
            full(s + b);
            s += b;
        }
        for (int k = s + 1; k <= rows - 1; ++k) full(k);
        for (int k = 1; k <= cols - 1; ++k) VerticalLine(c1.x + k * ux, c1.y, c2.y, group);
    };
    // Each text stays in the middle of its own cell; leaving out lines does not centre a text over
    // its block.
    auto centre = [&](int r, int c) { return AcGePoint3d(c1.x + (c + 0.5) * ux, c1.y - (r + 0.5) * uy, 0); };
    DrawTableFrame(style, c1, c2, rows, cols, *cells, caption, group, grid, centre);
}

// With column 2, columnUnit 3 and h 2 the text goes 2 * 3 * 2 * 1.5 = 18 to the right; row 1 puts
// it 5 down.
void TableTextPosition(int row, int column, int columnUnit, double h, AcGePoint3d origin, AcGePoint3d* out) {
    out->x = origin.x + column * columnUnit * h * 1.5;
    out->y = origin.y - row * h * 2.5;
    out->z = origin.z;
}
