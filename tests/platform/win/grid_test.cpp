// The spreadsheet grid: its cells follow row and column counts, inserted and deleted rows shift the
// cells below (never fewer than one row), the clipboard carries a range as tab-separated lines and
// pastes within the grid only, and typing asks its owner first.
#include "platform/win/grid.h"

#include <gtest/gtest.h>

#include "platform/win/clipboard.h"
#include "platform/win/controls.h"

namespace {

struct GridFixture : ::testing::Test {
    HWND parent = win::createWindow("#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 0, 200, 200, nullptr, 0, nullptr);
    HWND grid = win::createWindow(kGridClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 100, 100, parent, 1180, nullptr);
    ~GridFixture() override { DestroyWindow(parent); }

    win::Grid& g() { return *win::as<win::Grid>(grid); }
    void Fill(int rows, int cols) {
        SendMessage(grid, GRM_SETMAXROW, rows, 0);
        SendMessage(grid, GRM_SETMAXCOL, cols, 0);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) g().setCell(r, c, std::to_string(r) + "." + std::to_string(c));
    }
    std::vector<std::string> Column(int c) {
        std::vector<std::string> out;
        for (int r = 1; r <= g().rows; ++r) out.push_back(g().cell(r, c));
        return out;
    }
};

TEST_F(GridFixture, RowsShiftAndNeverVanish) {
    Fill(3, 2);
    SendMessage(grid, GRM_INSERTROWS, 2, 1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.1", "", "2.1", "3.1"}));
    SendMessage(grid, GRM_DELETEROWS, 1, 2);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"2.1", "3.1"}));
    EXPECT_FALSE(SendMessage(grid, GRM_DELETEROWS, 3, 1)) << "no row 3";
    SendMessage(grid, GRM_DELETEROWS, 1, 5);
    EXPECT_EQ(g().rows, 1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{""}));
    SendMessage(grid, GRM_SETMAXROW, 0, 0);
    EXPECT_EQ(g().rows, 1) << "at least one row";
}

TEST_F(GridFixture, TheClipboardCarriesARange) {
    Fill(3, 3);
    RECT range{2, 1, 3, 2};  // rows 1 and 2, columns 2 and 3
    SendMessage(grid, GRM_SETSELECTION, 0, reinterpret_cast<LPARAM>(&range));
    SendMessage(grid, WM_CUT, 0, 0);
    EXPECT_EQ(*win::clipboardText(), "1.2\t1.3\r\n2.2\t2.3\r\n");
    EXPECT_EQ(g().cell(1, 2), "");
    // Pasted at (3, 2): the second line falls outside the grid and is dropped.
    SendMessage(grid, GRM_SETACTIVECELL, 3, 2);
    SendMessage(grid, WM_PASTE, 0, 0);
    EXPECT_EQ(g().cell(3, 2), "1.2");
    EXPECT_EQ(g().cell(3, 3), "1.3");
    EXPECT_EQ(g().rows, 3);
}

TEST_F(GridFixture, AListOverACellSetsItsText) {
    Fill(2, 3);
    EXPECT_NE(win::userGridChoose(grid, "b"), "") << "no list shown";
    GRIDLIST list;
    list.row = 2;
    list.col = 3;
    list.items = "a;b;c";
    SendMessage(grid, GRM_SHOWLIST, 0, reinterpret_cast<LPARAM>(&list));
    EXPECT_NE(win::userGridChoose(grid, "d"), "");
    EXPECT_EQ(win::userGridChoose(grid, "b"), "");
    EXPECT_EQ(g().cell(2, 3), "b");
    EXPECT_EQ(win::userGridCell(grid, 5, 1), "no cell (5, 1)");
}

}  // namespace
