// The grid as the table dialogs drive it (CVCF1): row heights and column widths set, dragged and
// fitted; number cells and the format dialog; the spreadsheet and text files written and read back,
// a spreadsheet program's own workbook read, what is refused, and a failed write that keeps the old
// file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include "platform/mfc/dialog.h"
#include "platform/mfc/vcf1.h"
#include "platform/win/controls.h"
#include "platform/win/message_box.h"
#include "tests/common/file_size_limit.h"
#include "window_model_fixture.h"

namespace {

class Vcf1Test : public WindowModelTest {
protected:
    void SetUp() override {
        WindowModelTest::SetUp();
        parent = win::createWindow("#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 0, 400, 300, nullptr, 0, nullptr);
        HWND h = win::createWindow(kGridClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 300, 200, parent, 1180, nullptr);
        grid.Attach(h);
    }
    void TearDown() override {
        grid.Detach();
        DestroyWindow(parent);
        WindowModelTest::TearDown();
    }
    void Fill(const std::vector<std::vector<std::string>>& rows) {
        grid.SetMaxRow(static_cast<long>(rows.size()));
        grid.SetMaxCol(static_cast<long>(rows[0].size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.SetTextRC(static_cast<long>(r + 1), static_cast<long>(c + 1), rows[r][c].c_str());
    }
    std::vector<std::vector<std::string>> Cells() {
        std::vector<std::vector<std::string>> out(grid.GetMaxRow());
        for (long r = 1; r <= grid.GetMaxRow(); ++r)
            for (long c = 1; c <= grid.GetMaxCol(); ++c) out[r - 1].push_back(static_cast<LPCTSTR>(grid.GetTextRC(r, c)));
        return out;
    }
    std::string Path(const char* name) { return text::fromUtf8(TempPath(name)); }
    void WriteFile(const char* name, const std::string& bytes) { std::ofstream(TempPath(name), std::ios::binary) << bytes; }
    std::string ReadFile(const char* name) {
        std::ifstream in(TempPath(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    HWND parent = nullptr;
    CVCF1 grid;
};

TEST_F(Vcf1Test, HeightsAndWidthsAreSetOverARangeDraggedAndFitted) {
    Fill({{"a", "长一些的文字", ""}, {"b", "", ""}, {"c", "", ""}});
    EXPECT_EQ(grid.GetRowHeight(1), kGridRowHeight);
    EXPECT_EQ(grid.GetColWidth(3), kGridColWidth);
    grid.SetRowHeight(2, 3, 40, TRUE);
    EXPECT_EQ(grid.GetRowHeight(1), kGridRowHeight);
    EXPECT_EQ(grid.GetRowHeight(3), 40);
    EXPECT_EQ(mfc::answerDialog(parent, "1180:height=1,36 1180:width=3,150"), "");
    EXPECT_EQ(grid.GetRowHeight(1), 36);
    EXPECT_EQ(grid.GetColWidth(3), 150);
    EXPECT_NE(mfc::answerDialog(parent, "1180:height=4,36"), "") << "no row 4";
    EXPECT_NE(mfc::answerDialog(parent, "1180:width=1"), "") << "a width names its column";
    grid.SetColWidthAuto(1, 1, 3, 3, TRUE);
    EXPECT_LT(grid.GetColWidth(1), grid.GetColWidth(2)) << "a column is as wide as its widest text";
    EXPECT_EQ(grid.GetColWidth(1), grid.GetColWidth(3) + 7) << "one character wider than an empty column";
    grid.SetRowHeightAuto(1, 1, 3, 3, TRUE);
    EXPECT_EQ(grid.GetRowHeight(1), grid.GetRowHeight(3)) << "one line of text in every row";
}

TEST_F(Vcf1Test, NumberCellsKeepTheirTextUntilANumberIsSetWithTheCellsDecimals) {
    struct Case {
        const char* text;
        short type;
        double number;
    } cases[] = {
        {"", 0, 0},         {"桥", 1, 0},        {"1.50", 2, 1.5},  {"-3", 2, -3},
        {"2e3", 2, 2000},   {"+.5", 2, 0.5},     {"1.2.3", 1, 0},   {"inf", 1, 0},
        {"0x10", 1, 0},     {" 5", 1, 0},        {"1e", 1, 0},      {"1e999", 1, 0},
    };
    grid.SetMaxRow(1);
    grid.SetMaxCol(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        grid.SetTextRC(1, 1, c.text);
        EXPECT_EQ(grid.GetTypeRC(1, 1), c.type);
        EXPECT_DOUBLE_EQ(grid.GetNumberRC(1, 1), c.number);
        EXPECT_STREQ(grid.GetTextRC(1, 1), c.text) << "the text stays as typed";
    }
    grid.SetNumberRC(1, 1, 0.1 + 0.2);
    EXPECT_STREQ(grid.GetTextRC(1, 1), "0.30000000000000004") << "no decimals set: as short as reads back equal";
    grid.SetNumberRC(1, 1, 12.5);
    EXPECT_STREQ(grid.GetTextRC(1, 1), "12.5");
}

TEST_F(Vcf1Test, TheFormatDialogSetsTheDecimalsOfTheSelection) {
    Fill({{"3.14159", "名称"}, {"2", "7"}});
    grid.SetSelection(1, 1, 1, 2);
    Answers("@dialog 1001=x OK\n@msgbox OK\n@dialog 1001=2 OK\n");
    grid.FormatCellsDlg();
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"小数位数应为0到15之间的整数。"}));
    EXPECT_STREQ(grid.GetTextRC(1, 1), "3.14159") << "the dialog changes no text";
    grid.SetNumberRC(1, 1, grid.GetNumberRC(1, 1));
    grid.SetNumberRC(2, 1, grid.GetNumberRC(2, 1));
    EXPECT_STREQ(grid.GetTextRC(1, 1), "3.14");
    EXPECT_STREQ(grid.GetTextRC(2, 1), "2") << "outside the selection";
    Answers("@dialog CANCEL\n");
    grid.FormatCellsDlg();
    grid.EditClear(3, FALSE, 3, 0);
    EXPECT_STREQ(grid.GetTextRC(1, 2), "");
    grid.SetNumberRC(1, 1, 1);
    EXPECT_STREQ(grid.GetTextRC(1, 1), "1") << "clearing took the decimals too";
}

TEST_F(Vcf1Test, FilesAreWrittenAndReadBackEqual) {
    const std::vector<std::vector<std::string>> table = {
        {"孔号", "跨径(m)", "", "a<b & \"c\""}, {"1", "20.00", "", ""}, {"", "", "", ""}, {"2", "-1e3", "说明", "x"}};
    for (short type : {kGridFileSpreadsheet, kGridFileText}) {
        SCOPED_TRACE(type);
        Fill(table);
        grid.SetRowHeight(2, 2, 40, TRUE);
        grid.SetColWidth(4, 4, 120, TRUE);
        const std::string path = Path(type == kGridFileText ? "t.TXT" : "t.XLS");
        ASSERT_EQ(grid.Write(path.c_str(), type), kGridFileDone);
        Fill({{"x"}});
        short read = type;
        ASSERT_EQ(grid.Read(path.c_str(), &read), kGridFileDone);
        EXPECT_EQ(read, type);
        EXPECT_EQ(Cells(), table);
        EXPECT_EQ(grid.GetTypeRC(2, 2), 2) << "a number cell stays one";
        if (type == kGridFileSpreadsheet) {
            EXPECT_EQ(grid.GetRowHeight(2), 40);
            EXPECT_EQ(grid.GetColWidth(4), 120);
            for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid.GetColWidth(c), kGridColWidth) << c;
        }
    }
    // The three columns of one width are one element spanning them.
    EXPECT_NE(ReadFile("t.XLS").find("<Column ss:Span=\"2\" ss:Width="), std::string::npos);
    EXPECT_NE(ReadFile("t.XLS").find("<Data ss:Type=\"Number\">20.00</Data>"), std::string::npos);
    EXPECT_NE(ReadFile("t.XLS").find("a&lt;b &amp; &quot;c&quot;"), std::string::npos);
    const std::string written = ReadFile("t.TXT");
    EXPECT_EQ(written.substr(0, written.find('\n') + 1), text::toUtf8("孔号\t跨径(m)\t\ta<b & \"c\"\n"));
    EXPECT_FALSE(std::filesystem::exists(TempPath("t.XLS.new")));
}

TEST_F(Vcf1Test, ASpreadsheetProgramsWorkbookIsRead) {
    // As a spreadsheet program saves one: indexes for skipped rows and cells, spans of columns, a
    // merged cell, references, a comment, and a second sheet that is not read.
    WriteFile("lo.XLS",
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ss:Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><!-- made elsewhere -->\n"
              "<ss:Worksheet ss:Name=\"S1\"><ss:Table>\n"
              "<ss:Column ss:Span=\"1\" ss:Width=\"50.25\"/><ss:Column ss:Index=\"4\" ss:Width=\"90\"/>\n"
              "<ss:Row ss:Height=\"30\"><ss:Cell ss:MergeAcross=\"1\"><ss:Data ss:Type=\"String\">" +
                  text::toUtf8("桥名") +
                  "</ss:Data></ss:Cell><ss:Cell><ss:Data ss:Type=\"Number\">12</ss:Data></ss:Cell></ss:Row>\n"
                  "<ss:Row ss:Index=\"3\"><ss:Cell ss:Index=\"4\"><ss:Data ss:Type=\"String\">&#x6865;&amp;<![CDATA[<x>]]></ss:Data></ss:Cell></ss:Row>\n"
                  "</ss:Table></ss:Worksheet><ss:Worksheet ss:Name=\"S2\"><ss:Table><ss:Row><ss:Cell ss:Index=\"9\"/></ss:Row></ss:Table></ss:Worksheet>\n"
                  "</ss:Workbook>\n");
    short type = kGridFileSpreadsheet;
    ASSERT_EQ(grid.Read(Path("lo.XLS").c_str(), &type), kGridFileDone);
    EXPECT_EQ(Cells(), (std::vector<std::vector<std::string>>{
                           {"桥名", "", "12", ""}, {"", "", "", ""}, {"", "", "", "桥&<x>"}}));
    EXPECT_EQ(grid.GetColWidth(2), 50);
    EXPECT_EQ(grid.GetColWidth(3), kGridColWidth);
    EXPECT_EQ(grid.GetColWidth(4), 90);
    EXPECT_EQ(grid.GetRowHeight(1), 30);
}

TEST_F(Vcf1Test, AColumnTakesTheWidthOfTheLastElementNamingIt) {
    // Spans that cover each other, the later one winning; then twenty thousand elements each
    // spanning a row of a million columns, which costs no more than the row.
    WriteFile("spans.XLS",
              "<Workbook><Worksheet><Table ss:ExpandedColumnCount=\"6\" ss:ExpandedRowCount=\"1\">"
              "<Column ss:Span=\"5\" ss:Width=\"40\"/><Column ss:Index=\"2\" ss:Span=\"1\" ss:Width=\"70\"/>"
              "<Column ss:Index=\"3\" ss:Width=\"80\"/></Table></Worksheet></Workbook>");
    short type = kGridFileSpreadsheet;
    ASSERT_EQ(grid.Read(Path("spans.XLS").c_str(), &type), kGridFileDone);
    const int widths[] = {40, 70, 80, 40, 40, 40};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid.GetColWidth(c), widths[c - 1]) << c;

    std::string wide = "<Workbook><Worksheet><Table ss:ExpandedColumnCount=\"1048576\" ss:ExpandedRowCount=\"1\">";
    for (int i = 0; i < 20000; ++i) wide += "<Column ss:Index=\"1\" ss:Span=\"1048575\" ss:Width=\"" + std::to_string(5 + i % 7) + "\"/>";
    WriteFile("wide.XLS", wide + "</Table></Worksheet></Workbook>");
    ASSERT_EQ(grid.Read(Path("wide.XLS").c_str(), &type), kGridFileDone);
    EXPECT_EQ(grid.GetColWidth(1), 5 + 19999 % 7);
    EXPECT_EQ(grid.GetColWidth(1048576), 5 + 19999 % 7);
}

TEST_F(Vcf1Test, WhatTheGridCannotReadLeavesItAsItWas) {
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"a binary workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0", 11), kGridFileForeign},
        {"a zipped workbook", "PK\x03\x04rest", kGridFileForeign},
        {"another XML", "<?xml version=\"1.0\"?><html><body/></html>", kGridFileForeign},
        {"a broken tag", "<Workbook><Worksheet><Table><Row><Cell ss:Index=\"2></Row>", kGridFileForeign},
        {"an unclosed comment", "<Workbook><!-- no end", kGridFileForeign},
        {"plain text", "a\tb\n", kGridFileForeign},
        {"a cell far away", "<Workbook><Worksheet><Table><Row ss:Index=\"5000000\"><Cell><Data>x</Data></Cell></Row></Table></Worksheet></Workbook>",
         kGridFileTooLarge},
        {"too many cells", "<Workbook><Worksheet><Table ss:ExpandedRowCount=\"2000\" ss:ExpandedColumnCount=\"2000\"/></Worksheet></Workbook>",
         kGridFileTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill({{"kept", "1"}});
        WriteFile("bad.XLS", c.bytes);
        short type = kGridFileSpreadsheet;
        EXPECT_EQ(grid.Read(Path("bad.XLS").c_str(), &type), c.status);
        EXPECT_EQ(Cells(), (std::vector<std::vector<std::string>>{{"kept", "1"}}));
    }
    short type = kGridFileSpreadsheet;
    EXPECT_EQ(grid.Read(Path("none.XLS").c_str(), &type), kGridFileCannotOpen);
    // A folder is no file (it read as a table too large).
    std::filesystem::create_directory(Path("folder.XLS"));
    EXPECT_EQ(grid.Read(Path("folder.XLS").c_str(), &type), kGridFileCannotOpen);
}

TEST_F(Vcf1Test, AFailedWriteKeepsTheOldFile) {
    WriteFile("old.XLS", "old contents");
    Fill({{"new"}});
    {
        // The new file cannot be written whole: a limit on the size of files, as a full disk.
        const FileSizeLimit limit(8);
        std::string why;
        EXPECT_EQ(grid.Write(Path("old.XLS").c_str(), kGridFileSpreadsheet, &why), kGridFileNotWritten);
        EXPECT_NE(why.find("old.XLS: not saved: writing failed (File too large)"), std::string::npos) << why;
    }
    EXPECT_EQ(ReadFile("old.XLS"), "old contents");
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(TempPath("old.XLS")).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path() << " left";
    EXPECT_NE(grid.Write(Path("missing/x.XLS").c_str(), kGridFileText), kGridFileDone);
}

TEST_F(Vcf1Test, TheGridRefusesMoreCellsThanItHolds) {
    Fill({{"a", "b"}});
    grid.SetMaxRow(32767);
    grid.SetMaxCol(32767);
    EXPECT_EQ(grid.GetMaxRow(), 32767);
    EXPECT_EQ(grid.GetMaxCol(), 2) << "32767 × 32767 cells are refused; the size stays";
    grid.SetMaxRow(-5);
    EXPECT_EQ(grid.GetMaxRow(), 1);
}

}  // namespace
