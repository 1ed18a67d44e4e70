// Free tables: Tbl from the grid of its dialog (sizes, corners, title, names, the tag, files read
// and written through the edit menu, the format command, the clipboard's failures, the cell limit),
// EditTbl on a table's reference and on its loose entities, and RecallTbl's list and redraw.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "draw/drawing_arrange.h"
#include "draw/drawing_records.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/text_styles.h"
#include "commands/drafting/table_commands.h"
#include "platform/db/block_reference.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"
#include "platform/win/file_beside.h"
#include "platform/text/encoding.h"
#include "platform/win/clipboard.h"
#include "platform/win/message_box.h"
#include "platform/rx/run_setbacks.h"
#include "project/drawing_parameters.h"
#include "tests/common/file_size_limit.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Runs the table commands from prepared scripts and checks the outcome from two sides. A test
// queues corners, dialog actions, menu choices and message box replies with Answers, then calls
// Tbl, EditTbl or RecallTbl, which use them up in that order, so the script has to be queued
// first. KeptTable reads back the data stored under the table's name, while BlockEntities, Group
// and References show what was drawn. The number in a name such as Tbl_0 comes from the drawing,
// so tests that draw in a loop count along with n to know which table to read.
struct Kept {
    // True when both the extent and the cell list were read for the name; data of one kind alone
    // does not count as a table.
    bool found = false;
    AcGePoint3d upperLeft, lowerRight;
    int rows = 0, columns = 0;
    std::string title;
    // Row by row from the upper left: in a table of three columns, row 2 column 2 is at index
    // (2-1)*3 + (2-1) = 4.
    std::vector<std::string> cells;
};

class TableCommands : public SymbolTest {
protected:
    // The names made here are those the checks rely on: InnerLines keeps lines of layer 表格, and
    // the reference is expected on layer 排图. Both text parameters name the style created just
    // before them.
    void SetUp() override {
        SymbolTest::SetUp();
        CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 20, 0.7, 0);
        g_DrawingParameters.TableTextStyle = "中文_3号";
        g_DrawingParameters.TitleTextStyle = "中文_3号";
        g_DrawingParameters.ThickLineWidth = 5;
        CreateLayer("表格", "CONTINUOUS", 3);
        CreateLayer("标题", "CONTINUOUS", 4);
        CreateLayer("排图", "CONTINUOUS", 7);
    }
    // The extent is read first and a failure there skips the list, so a name with no table gives
    // found false, zero counts and no cells.
    static Kept KeptTable(const char* name) {
        Kept k;
        CString title;
        CStringArray cells;
        k.found = ReadTableExtent(name, &k.upperLeft, &k.lowerRight, &k.rows, &k.columns, &title) && ReadStringList(name, &cells);
        k.title = static_cast<LPCTSTR>(title);
        for (INT_PTR i = 0; i < cells.GetSize(); ++i) k.cells.push_back(static_cast<LPCTSTR>(cells[i]));
        return k;
    }
    // The model-space references to the block.
    std::vector<AcDbObjectId> References(const char* block) {
        // Walks model space, passing over entities that are not block references. The name is
        // compared with its case, so Tbl_0 and TBL_0 are different here; a test that must rule out
        // both has to ask twice.
        std::vector<AcDbObjectId> out;
        for (AcDbObjectId id : ModelSpace()) {
            Opened<AcDbBlockReference> ref(id);
            if (!ref) continue;
            Opened<AcDbBlockTableRecord> record(ref->blockTableRecord());
            const char* name = nullptr;
            if (record && record->getName(name) == Acad::eOk && std::string(name) == block) out.push_back(id);
        }
        return out;
    }
    // The y of the inner horizontal lines and the x of the inner vertical lines, sorted.
    static std::vector<double> Horizontals(const Drawn& d) { return InnerLines(d, true); }
    static std::vector<double> Verticals(const Drawn& d) { return InnerLines(d, false); }
    // The texts written, the empty cells' left out.
    static std::vector<DrawnText> Written(const Drawn& d) {
        std::vector<DrawnText> out;
        std::copy_if(d.texts.begin(), d.texts.end(), std::back_inserter(out), [](const DrawnText& t) { return !t.text.empty(); });
        return out;
    }
    // Takes open polylines of two vertices on layer 表格, so closed outlines and lines of other
    // layers do not count as dividers. Whatever is not level within 1e-9 counts as vertical and is
    // given by the x of its first vertex. Sorting makes the result independent of the order of
    // drawing.
    static std::vector<double> InnerLines(const Drawn& d, bool horizontal) {
        std::vector<double> out;
        for (const DrawnPolyline& p : d.polylines) {
            if (p.closed || p.vertices.size() != 2 || p.layer != "表格") continue;
            const bool isHorizontal = std::fabs(p.vertices[0].y - p.vertices[1].y) < 1e-9;
            if (isHorizontal == horizontal) out.push_back(horizontal ? p.vertices[0].y : p.vertices[0].x);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string Path(const char* file) { return TempPath(file); }
    // Binary mode keeps line ends, NULs and bytes of other encodings exactly as given. The stream
    // is a temporary, so the file is closed and complete when the call returns, before a command
    // reads it.
    void WriteFile(const char* file, const std::string& utf8) { std::ofstream(Path(file), std::ios::binary) << utf8; }
};

// The upper left takes the smaller x and the larger y, the lower right the opposite. In the third
// pair neither result is a picked point: (100,100) and (400,300) give (100,300) and (400,100). The
// heights 5 and 7 become 0.
TEST(TableRectangle, CornersInAnyOrderGiveTheUpperLeftAndLowerRight) {
    const AcGePoint3d a(100, 300, 5), b(400, 100, 7);
    for (auto [first, second] : {std::pair{a, b}, std::pair{b, a}, std::pair{AcGePoint3d(100, 100, 0), AcGePoint3d(400, 300, 0)}}) {
        const TableRectangle r = TableRectangleOf(first, second);
        EXPECT_EQ(r.upperLeft, AcGePoint3d(100, 300, 0));
        EXPECT_EQ(r.lowerRight, AcGePoint3d(400, 100, 0));
    }
}

TEST_F(TableCommands, ATwoByTwoGridAsItOpensFillsTheRectangleAsATaggedBlock) {
    // The counter holds the last number given out, so with 4 stored the new table's tag must carry
    // 5.
    WriteGraphIdCounter(4);
    // Picked from the lower right to the upper left.
    Answers("400,100\n100,300\n@dialog OK\n");
    Tbl();
    const Kept k = KeptTable("Tbl_0");
    ASSERT_TRUE(k.found);
    EXPECT_EQ(k.upperLeft, AcGePoint3d(100, 300, 0));
    EXPECT_EQ(k.lowerRight, AcGePoint3d(400, 100, 0));
    EXPECT_EQ(k.rows, 2);
    EXPECT_EQ(k.columns, 2);
    EXPECT_EQ(k.title, "");
    EXPECT_EQ(k.cells, (std::vector<std::string>{"", "", "", ""}));
    const Drawn block = BlockEntities("Tbl_0");
    // Equal rows and columns halve the rectangle: the horizontal divider is at (300+100)/2 = 200,
    // the vertical one at (100+400)/2 = 250.
    EXPECT_EQ(Horizontals(block), (std::vector<double>{200}));
    EXPECT_EQ(Verticals(block), (std::vector<double>{250}));
    EXPECT_TRUE(Written(block).empty());
    EXPECT_TRUE(GroupExists("Tbl_0"));
    // The reference Tbl inserts is not a member of the table's group, so it has to be looked for
    // through References and not through the group.
    EXPECT_TRUE(GroupEntityIds("Tbl_0").empty()) << "the group stays, empty";
    const std::vector<AcDbObjectId> refs = References("Tbl_0");
    ASSERT_EQ(refs.size(), 1u);
    Opened<AcDbBlockReference> ref(refs[0]);
    EXPECT_EQ(ref->position(), AcGePoint3d(100, 300, 0));
    EXPECT_EQ(std::string(ref->layer()), "排图");
    int kind = 0, graphId = 0, ordinal = 0;
    ASSERT_TRUE(GetGraphData(ref.get(), &kind, &graphId, &ordinal));
    EXPECT_EQ(kind, KindTable);
    EXPECT_EQ(graphId, 5);
    EXPECT_EQ(ordinal, 1);

    Answers("0,0\n100,-100\n@dialog OK\n");
    Tbl();
    EXPECT_TRUE(KeptTable("Tbl_1").found) << "the first table's empty group keeps its name taken";
}

TEST_F(TableCommands, RowsAndColumnsTakeTheGridsProportions) {
    // Heights and widths typed into the grid are proportions of the picked rectangle, not drawing
    // units. Rows of 10, 20 and 10 share 400 as 100, 200 and 100, giving lines at 300 and 100.
    // Columns of 72, 72 and 144 share 300 as 75, 75 and 150.
    Answers("0,400\n300,0\n"
            "@dialog 1193=3 1196=3 1180:height=1,10 1180:height=2,20 1180:height=3,10 1180:width=3,144\n"
            "@dialog 1180:cell=2,2 1180=桥 1095:check 1099=跨径表 OK\n");
    Tbl();
    const Kept k = KeptTable("Tbl_0");
    EXPECT_EQ(k.rows, 3);
    EXPECT_EQ(k.title, "跨径表");
    EXPECT_EQ(k.cells[4], "桥");
    const Drawn block = BlockEntities("Tbl_0");
    EXPECT_EQ(Horizontals(block), (std::vector<double>{100, 300})) << "the middle row twice as high";
    EXPECT_EQ(Verticals(block), (std::vector<double>{75, 150})) << "widths 72, 72, 144";
    const std::vector<DrawnText> texts = Written(block);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "跨径表");
    EXPECT_EQ(texts[1].text, "桥");
    // The text stands at the middle of column 2, which runs from 75 to 150.
    EXPECT_DOUBLE_EQ(texts[1].at.x, 112.5);
}

TEST_F(TableCommands, TheSizingButtonsEqualOrFitTheRowsAndColumns) {
    // The buttons take their model from the active cell, so the cell is chosen just before each
    // click. With three equal rows the lines are at 100 and 200. Column 1 was set to 36; had 1211
    // done nothing, 36 against an untouched 72 would put the divider at 100 and not at 150.
    Answers("0,300\n300,0\n"
            "@dialog 1193=3 1180:height=2,40 1180:cell=2,1 1215:click 1180:width=1,36 1180:cell=1,2 1211:click OK\n");
    Tbl();
    EXPECT_EQ(Horizontals(BlockEntities("Tbl_0")), (std::vector<double>{100, 200})) << "every row as high as row 2";
    EXPECT_EQ(Verticals(BlockEntities("Tbl_0")), (std::vector<double>{150})) << "every column as wide as column 2";
    // The long text is in column 1, so fitting must push the divider past 150, the middle of the
    // width. The exact place is left open.
    Answers("0,300\n300,0\n@dialog 1180:cell=1,1 1180=很长很长的说明 1213:click 1217:click OK\n");
    Tbl();
    const std::vector<double> x = Verticals(BlockEntities("Tbl_1"));
    ASSERT_EQ(x.size(), 1u);
    EXPECT_GT(x[0], 150) << "the column with the long text is wider";
}

TEST_F(TableCommands, AnUntickedTitleBoxLeavesItsTextOut) {
    // The title is typed while the box is ticked and the box is cleared afterwards, so the state
    // at OK decides. Neither the stored title nor a drawn text may remain.
    Answers("0,300\n300,0\n@dialog 1095:check 1099=标题 1095:uncheck OK\n");
    Tbl();
    EXPECT_EQ(KeptTable("Tbl_0").title, "");
    EXPECT_TRUE(Written(BlockEntities("Tbl_0")).empty());
}

TEST_F(TableCommands, NothingIsDrawnWithoutBothCornersOrAfterCancel) {
    // Stops at the first corner, at the second corner and in the dialog. The three runs share one
    // drawing, so anything left by one would also show in the next, and the name Tbl_0 must still
    // be free at the end.
    for (const char* script : {"@cancel\n", "0,300\n@cancel\n", "0,300\n300,0\n@dialog CANCEL\n"}) {
        SCOPED_TRACE(script);
        Answers(script);
        Tbl();
        EXPECT_FALSE(GroupExists("Tbl_0"));
        EXPECT_FALSE(KeptTable("Tbl_0").found);
        EXPECT_TRUE(ModelSpace().empty());
    }
}

// 200 rows by 200 columns are 40000 cells, above the limit of 32767; two columns of width 0 leave
// no total to share the rectangle by. After the message the second dialog line goes on in the same
// dialog, so it types just the one value that mends the entry.
TEST_F(TableCommands, WhatCannotMakeATableIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* answer;
        const char* message;
        const char* mended;
    } cases[] = {
        {"1193=200 1196=200", "表格的单元格不能多于32767个。", "1193=3"},
        {"1180:width=1,0 1180:width=2,0", "表格的行高或列宽不能都为0。", "1180:width=2,10"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The log gathers messages until it is cleared, so without this the second case would also
        // see the first one's message.
        win::messageBoxLog().clear();
        Answers(std::string("0,300\n300,0\n@dialog ") + c.answer + " OK\n@msgbox OK\n@dialog " + c.mended + " OK\n");
        Tbl();
        EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{c.message}));
        EXPECT_TRUE(KeptTable(("Tbl_" + std::to_string(n++)).c_str()).found);
    }
    EXPECT_EQ(KeptTable("Tbl_0").rows, 3);
    // The 200 columns typed in the refused attempt are still in the dialog when the rows are
    // mended to 3, and 3 x 200 = 600 cells pass.
    EXPECT_EQ(KeptTable("Tbl_0").columns, 200);
    // Column 1 has 0 of a total of 10, so the divider falls on the left edge, x = 0.
    EXPECT_EQ(Verticals(BlockEntities("Tbl_1")), (std::vector<double>{0})) << "the first column of no width";
}

// Reads each file into a 2 x 2 grid from cell 1,1. The grid does not grow: what lies beyond it is
// dropped and the message counts the lost rows and columns. A file of 3 x 3 loses one of each, one
// of 2 x 3 loses no row and one column.
TEST_F(TableCommands, FilesAreReadIntoTheGridWhichKeepsItsCounts) {
    WriteFile("span.XLS",
              "<?xml version=\"1.0\"?><Workbook><Worksheet><Table>"
              "<Row><Cell><Data ss:Type=\"String\">" + text::toUtf8("孔号") + "</Data></Cell><Cell><Data ss:Type=\"Number\">20</Data></Cell><Cell><Data ss:Type=\"String\">x</Data></Cell></Row>"
              "<Row><Cell><Data ss:Type=\"Number\">1</Data></Cell></Row><Row><Cell><Data ss:Type=\"Number\">2</Data></Cell></Row>"
              "</Table></Worksheet></Workbook>");
    WriteFile("span.TXT", text::toUtf8("甲\t乙\t丙\n1\t2\t3\n"));
    WriteFile("lower.xls", "<Workbook><Worksheet><Table><Row><Cell><Data>y</Data></Cell></Row></Table></Worksheet></Workbook>");
    WriteFile("gbk.txt", "甲\t乙\n1\t2\n");  // the program's own bytes: code page 936, as a Chinese system writes
    // Two tools wrote to one file: a line of UTF-8, then one of code page 936.
    WriteFile("mixed.TXT", text::toUtf8("中文一\tUTF8\n") + "中文二\tGBK\n");
    // The length is given because the text holds a NUL, where a plain C string would end. The six
    // bytes are x, NUL, y, tab, z and the line end.
    WriteFile("nul.TXT", std::string("x\0y\tz\n", 6));
    // A lone carriage return ends a row, so a and b come out one below the other, at indices 0 and
    // 2 of the cells.
    WriteFile("cr.TXT", "a\rb\r");
    WriteFile("bom2.TXT", "\xEF\xBB\xBF\xEF\xBB\xBF" + text::toUtf8("双BOM\n"));
    // The first line is readable but must not reach the grid either: a file is refused as a whole,
    // and the message names the line at fault.
    WriteFile("binary.TXT", "ok\t1\n\x80\xFF\x01\n");
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> cells;
        std::string lost;  // the message of what the grid could not take; empty for none
    } cases[] = {
        {"a spreadsheet, its third row and column cut off", "span.XLS", {"孔号", "20", "1", ""}, "有 3 行 3 列，表格放不下：1 行、1 列没有读入。"},
        {"a text file pasted from the active cell", "span.TXT", {"甲", "乙", "1", "2"}, "有 2 行 3 列，表格放不下：0 行、1 列没有读入。"},
        {"an extension written in lower case", "lower.xls", {"y", "", "", ""}, ""},
        {"a text file in code page 936", "gbk.txt", {"甲", "乙", "1", "2"}, ""},
        {"each line read in its own encoding", "mixed.TXT", {"中文一", "UTF8", "中文二", "GBK"}, ""},
        {"a NUL left out, the rest of its line kept", "nul.TXT", {"xy", "z", "", ""},
         "第1行起有空字符（NUL），空字符已去掉，其余文字照常读入。"},
        {"old Macintosh line ends", "cr.TXT", {"a", "", "b", ""}, ""},
        {"two byte-order marks", "bom2.TXT", {"双BOM", "", "", ""}, ""},
        {"a line of neither encoding refuses the file", "binary.TXT", {"", "", "", ""},
         "第2行既不是UTF-8也不是GBK编码的文字，不能读入。"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::messageBoxLog().clear();
        // The script and the messages use the program's own encoding while Path gives UTF-8, so
        // the path is converted once and used for both.
        const std::string path = text::fromUtf8(Path(c.file.c_str()));
        // The right click opens the grid's menu and 1316 reads a file. A message box reply is
        // queued just for the cases that expect a message. The last dialog line resumes the same
        // dialog and accepts it.
        Answers("0,300\n300,0\n@dialog 1180:rclick=1,1\n@menu 1316\n@file \"" + path + "\"\n" +
                (c.lost.empty() ? "" : "@msgbox OK\n") + "@dialog OK\n");
        Tbl();
        const Kept k = KeptTable(("Tbl_" + std::to_string(n++)).c_str());
        EXPECT_EQ(k.rows, 2);
        EXPECT_EQ(k.columns, 2);
        EXPECT_EQ(k.cells, c.cells);
        EXPECT_EQ(MessageBoxes(), c.lost.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{"文件 " + path + " " + c.lost});
    }
}

// A table's file a killed write into it (the file has a second name) left part new and part old is
// not read: the message names the copies beside it and how to put one back, and the grid keeps what
// it held; one the copies show whole is read. Before, the file was read without a word.
TEST_F(TableCommands, ATableFileAStoppedWriteMayHaveLeftPartNewAndPartOldIsNotRead) {
    // Lays a copy beside the file under the given tag, as a stopped save leaves it, and returns
    // the copy's path, which the expected message has to name.
    const auto leftBeside = [&](const std::string& file, const char* tag, const std::string& bytes) {
        win::FileBeside made;
        EXPECT_TRUE(win::makeFileBeside(file, tag, made));
        EXPECT_EQ(::write(made.fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        made.release();
        return made.path;
    };
    // The first file equals the new copy, so it is whole and is read. The second begins as the new
    // one (new, tab) and ends as the old (1), matching neither. The third is longer than the old
    // copy and shorter than the new one, so it matches neither as well.
    const struct Case {
        const char* what;
        std::string now, old, made;  // the file, and what the stopped write left beside it
        bool read;
    } cases[] = {
        {"written whole before the write was stopped", "new\t2\n", "old\t1\n", "new\t2\n", true},
        {"stopped in the middle of its write", "new\t1\n", "old\t1\n", "new\t2\n", false},
        {"stopped inside a row added past the old end", "old\t1\nne", "old\t1\n", "old\t1\nnew\t2\n", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "left" + std::to_string(n) + ".TXT";
        WriteFile(name.c_str(), c.now);
        const std::string file = Path(name.c_str());
        const std::string old = leftBeside(file, win::kOldTag, c.old), made = leftBeside(file, win::kNewTag, c.made);
        win::messageBoxLog().clear();
        const std::string path = text::fromUtf8(file);
        // The word kept is typed into the active cell, which is 1,1 when the dialog opens, so a
        // refused file can be told from one that emptied the grid.
        Answers("0,300\n300,0\n@dialog 1180=kept 1180:rclick=1,1\n@menu 1316\n@file \"" + path + "\"\n" + (c.read ? "" : "@msgbox OK\n") +
                "@dialog OK\n");
        // Clears what earlier runs recorded, so that the refusals counted below come from this Tbl
        // alone.
        rx::clearRunSetbacks();
        Tbl();
        const Kept k = KeptTable(("Tbl_" + std::to_string(n++)).c_str());
        // A file not read is the command's refusal: the run's status says the table lacks it.
        const std::vector<std::string>& refused = rx::runSetbacks().refused;
        EXPECT_EQ(refused.size(), c.read ? 0u : 1u);
        if (!refused.empty()) {
            // The run's status holds its text in UTF-8, unlike the message box, so the phrase is
            // converted before the search.
            EXPECT_NE(refused[0].find(text::toUtf8("表格文件没有读入：")), std::string::npos) << refused[0];
        }
        if (c.read) {
            EXPECT_EQ(k.cells[0], c.now.substr(0, 3));
            EXPECT_EQ(MessageBoxes(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(k.cells[0], "kept");
            EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{
                                          "表格文件没有读入：" + path +
                                          " is not used: it may begin as the new one and end as the old (a save into it was stopped); cp " +
                                          text::fromUtf8(old) + " " + path + " puts it back as it was, cp " + text::fromUtf8(made) + " " + path +
                                          " as the stopped save wrote it; then remove what is named beside it"}));
        }
    }
}

TEST_F(TableCommands, FilesTheGridCannotTakeAreNamedInAMessage) {
    // The name promises a spreadsheet but the content is not XML. The refusal comes from the
    // content, and the cell typed before the import stays.
    WriteFile("binary.XLS", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    const std::string path = text::fromUtf8(Path("binary.XLS"));
    Answers("0,300\n300,0\n@dialog 1180=kept 1180:rclick=1,1\n@menu 1316\n@file \"" + path + "\"\n@dialog OK\n");
    Tbl();
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"文件 " + path + " 不是2003 XML格式的电子表格，不能读入。"}));
    EXPECT_EQ(KeptTable("Tbl_0").cells[0], "kept");
}

TEST_F(TableCommands, TheGridIsWrittenAsASpreadsheetOrTextAndReadBackEqual) {
    int n = 0;
    for (const char* file : {"out.XLS", "out.TXT"}) {
        SCOPED_TRACE(file);
        ClearTranscript();
        const std::string path = text::fromUtf8(Path(file));
        // The first Tbl writes the file through 1317 and is cancelled, so it uses up no table
        // name. The second starts with a fresh grid, reads the file back and is accepted. Each
        // pass therefore makes one table, Tbl_0 and then Tbl_1, whose cells can have come from
        // nowhere but the file.
        Answers("0,300\n300,0\n@dialog 1180:cell=1,1 1180=孔号 1180:cell=2,2 1180=20.5 1180:rclick=1,1\n@menu 1317\n@file \"" +
                path + "\"\n@dialog CANCEL\n"
                "0,300\n300,0\n@dialog 1180:rclick=1,1\n@menu 1316\n@file \"" + path + "\"\n@dialog OK\n");
        Tbl();
        Tbl();
        EXPECT_EQ(KeptTable(("Tbl_" + std::to_string(n++)).c_str()).cells, (std::vector<std::string>{"孔号", "", "", "20.5"}));
    }
    // A file that cannot be written whole (a full disk) is said, and the one before stays whole.
    const std::string before = [&] {
        std::ifstream in(Path("out.XLS"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    const std::string path = text::fromUtf8(Path("out.XLS"));
    Answers("0,300\n300,0\n@dialog 1180:rclick=1,1\n@menu 1317\n@file \"" + path + "\"\n@msgbox YES\n@msgbox OK\n@dialog CANCEL\n");
    {
        // Writing past 100 bytes fails while this object lives, which stands for the full disk.
        // The inner block ends the limit before the file is read again below.
        const FileSizeLimit limit(100);
        Tbl();
    }
    std::ifstream in(Path("out.XLS"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    ASSERT_FALSE(MessageBoxes().empty());
    // The script answers two boxes, YES and then OK; the failure must be the last one shown.
    EXPECT_EQ(MessageBoxes().back(), "不能写入文件：" + path + ": not saved: writing failed (File too large)");
}

// The range covers row 1, columns 1 to 2. With two decimals 3.14159 becomes 3.14, the text beside
// it is no number and stays, and 2.5 outside the range must not turn into 2.50.
TEST_F(TableCommands, FormatRewritesTheSelectedNumbersWithTheirDecimals) {
    Answers("0,300\n300,0\n@dialog 1180:cell=1,1 1180=3.14159 1180:cell=1,2 1180=桥 1180:cell=2,1 1180=2.5\n"
            "@dialog 1180:range=1,1,1,2 1180:rclick=1,1\n@menu 1315\n@dialog 1001=2 OK\n@dialog OK\n");
    Tbl();
    EXPECT_EQ(KeptTable("Tbl_0").cells, (std::vector<std::string>{"3.14", "桥", "2.5", ""}));
}

TEST_F(TableCommands, AFileThatCannotBePastedEndsTheImportAfterAMessageNamingIt) {
    WriteFile("t.TXT", "a\tb\n");
    // Gives the clipboard a text of its own. If a failed import still pasted, held and over would
    // appear in the cells.
    win::setClipboardText("held\tover");
    struct Case {
        const char* what;
        std::string file;
        bool holdClipboard;
        const char* message;
    } cases[] = {
        {"the clipboard is open elsewhere", "t.TXT", true, "剪贴板打不开，文件 %s 没有读入。"},
        {"the file is not there", "none.TXT", false, "不能读取文件 %s。"},
        {"a folder named as a text file", "dir.TXT", false, "%s 是文件夹，不是表格文件，不能读入。"},
        {"a folder named as a spreadsheet", "dir.XLS", false, "%s 是文件夹，不是表格文件，不能读入。"},
        {"a named pipe named as a text file", "pipe.TXT", false, "%s 是命名管道，不是表格文件，不能读入。"},
        {"a device named as a spreadsheet", "zero.XLS", false, "%s 是设备，不是表格文件，不能读入。"},
        {"more cells than a grid holds", "wide.TXT", false, "文件 %s 的表格太大，不能读入。"},
    };
    // A single line of 1100000 tabs, which makes 1100001 empty cells in one row.
    WriteFile("wide.TXT", std::string(1100000, '\t'));
    std::filesystem::create_directory(Path("dir.TXT"));
    std::filesystem::create_directory(Path("dir.XLS"));
    // Opening a pipe that has no writer blocks, and reading /dev/zero never comes to an end. The
    // command has to tell what kind of file it has before it reads, or these two cases would hang.
    ASSERT_EQ(::mkfifo(Path("pipe.TXT").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", Path("zero.XLS"));
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::messageBoxLog().clear();
        if (c.holdClipboard) {
            // Text files reach the grid through the clipboard, so holding it open here makes the
            // paste impossible. It is closed right after Tbl so that the following cases can use
            // it.
            ASSERT_TRUE(OpenClipboard(nullptr));
        }
        Answers("0,300\n300,0\n@dialog 1180:rclick=1,1\n@menu 1316\n@file \"" + text::fromUtf8(Path(c.file.c_str())) +
                "\"\n@msgbox OK\n@dialog OK\n");
        Tbl();
        if (c.holdClipboard) CloseClipboard();
        CString message;
        // The path stands at a different place in each message, so each case carries a format and
        // the path is put in here.
        message.Format(c.message, text::fromUtf8(Path(c.file.c_str())).c_str());
        EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{static_cast<LPCTSTR>(message)}));
        // The failed import does not end the dialog: OK still draws an empty table, so each case
        // uses up one name.
        EXPECT_EQ(KeptTable(("Tbl_" + std::to_string(n++)).c_str()).cells,
                  (std::vector<std::string>{"", "", "", ""}))
            << "nothing the clipboard held is pasted";
    }
}

// ---- EditTbl and RecallTbl

class TableEditing : public TableCommands {
protected:
    // A table made by Tbl at (100, 300)-(400, 100): 2 × 2, "a" to "d".
    AcDbObjectId FirstTable() {
        // Has to run before another table is drawn in the test, since the name Tbl_0 is taken for
        // granted. Without a reference to it, at(0) throws and the test fails here.
        Answers("100,300\n400,100\n@dialog 1180:cell=1,1 1180=a 1180:cell=1,2 1180=b 1180:cell=2,1 1180=c 1180:cell=2,2 1180=d OK\n");
        Tbl();
        return References("Tbl_0").at(0);
    }
    // Changes the reference alone and leaves the stored extent as it was, as a move by hand does.
    // The entity is closed again before a command has to open it.
    void Transform(AcDbObjectId id, const AcGeMatrix3d& m) {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
        e->transformBy(m);
        e->close();
    }
};

TEST_F(TableEditing, ATableWhoseReferenceMovedIsDrawnAtTheReference) {
    const AcDbObjectId ref = FirstTable();
    Transform(ref, AcGeMatrix3d::translation(AcGeVector3d(50, -20, 0)));
    Answers(PickAnswer(ref) + "@dialog 1193=3 1180:cell=3,1 1180=e OK\n");
    EditTbl();
    const Kept k = KeptTable("Tbl_0");
    // The corner is that of the moved reference, (100+50, 300-20), and the size stays 300 by 200,
    // so the lower right is (450, 80). The third row shares the old height and does not add to it.
    EXPECT_EQ(k.upperLeft, AcGePoint3d(150, 280, 0));
    EXPECT_EQ(k.lowerRight, AcGePoint3d(450, 80, 0));
    EXPECT_EQ(k.cells, (std::vector<std::string>{"a", "b", "c", "d", "e", ""}));
    const std::vector<AcDbObjectId> refs = References("Tbl_0");
    ASSERT_EQ(refs.size(), 1u) << "the old reference went with the group";
    EXPECT_EQ(GroupEntityIds("Tbl_0"), (AcDbObjectIdArray{refs[0]})) << "the new reference joins the group";
    Opened<AcDbBlockReference> now(refs[0]);
    int kind = 0, id = 0, ordinal = 0;
    // The reference drawn by Tbl carries a graph tag; the one EditTbl puts in its place carries
    // none.
    EXPECT_FALSE(GetGraphData(now.get(), &kind, &id, &ordinal));
}

TEST_F(TableEditing, NewCornersGiveOnlyTheSizeAtTheOldReference) {
    const AcDbObjectId ref = FirstTable();
    // In this dialog, ticking 1095 makes the command ask for two corners after OK. They measure
    // 600 by 200, and that size is laid out from the old upper left (100, 300), giving the lower
    // right (700, 100) and a divider at 100 + 300 = 400.
    Answers(PickAnswer(ref) + "@dialog 1095:check OK\n0,0\n600,-200\n");
    EditTbl();
    const Kept k = KeptTable("Tbl_0");
    EXPECT_EQ(k.upperLeft, AcGePoint3d(100, 300, 0));
    EXPECT_EQ(k.lowerRight, AcGePoint3d(700, 100, 0)) << "twice as wide";
    EXPECT_EQ(Verticals(BlockEntities("Tbl_0")), (std::vector<double>{400}));
}

TEST_F(TableEditing, ARotatedOrScaledReferenceGivesAnUprightTable) {
    const AcDbObjectId ref = FirstTable();
    // Both changes turn about the table's upper left corner, so the insertion point stays at (100,
    // 300) and just the angle and the scale differ. The redrawn reference must drop both.
    Transform(ref, AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1), AcGePoint3d(100, 300, 0)) *
                       AcGeMatrix3d::scaling(2, AcGePoint3d(100, 300, 0)));
    Answers(PickAnswer(ref) + "@dialog OK\n");
    EditTbl();
    Opened<AcDbBlockReference> now(References("Tbl_0").at(0));
    EXPECT_EQ(now->position(), AcGePoint3d(100, 300, 0));
    EXPECT_DOUBLE_EQ(now->rotation(), 0);
    EXPECT_DOUBLE_EQ(now->scaleFactors().sx, 1);
}

TEST_F(TableEditing, EscapeAtANewCornerLeavesTheTable) {
    const AcDbObjectId ref = FirstTable();
    // The escape comes after one corner was given and after a cell was changed. The old text and
    // the very same reference must remain, so nothing may be erased or stored until both corners
    // are known.
    Answers(PickAnswer(ref) + "@dialog 1095:check 1180=changed OK\n0,0\n@cancel\n");
    EditTbl();
    EXPECT_EQ(KeptTable("Tbl_0").cells[0], "a");
    EXPECT_EQ(References("Tbl_0"), (std::vector<AcDbObjectId>{ref}));
}

TEST_F(TableEditing, AStoredCellIsShownAsOneAndACountBelowOneIsRefused) {
    // Builds the table without Tbl: the cell list, the extent and one loose line in the group of
    // the same name. Picking the line leads to the table through that group.
    CStringArray cells;
    cells.Add("only");
    WriteStringList("Tbl_7", cells);
    WriteTableExtent(AcGePoint3d(0, 100, 0), AcGePoint3d(200, 0, 0), 1, 1, "", "Tbl_7");
    AcDbObjectId line;
    AppendToModelSpace(line, new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(200, 50, 0)));
    AddToNamedGroup(line, "Tbl_7");
    Answers(PickAnswer(line) + "@dialog OK\n");
    EditTbl();
    Kept k = KeptTable("Tbl_7");
    EXPECT_EQ(k.rows, 1);
    EXPECT_EQ(k.columns, 1);
    EXPECT_EQ(k.cells, (std::vector<std::string>{"only"}));
    const std::vector<AcDbObjectId> refs = References("Tbl_7");
    ASSERT_EQ(refs.size(), 1u) << "loose entities become a block again";

    // A count typed as 0 would erase the table and draw nothing: refused.
    Answers(PickAnswer(refs[0]) + "@dialog 1193=0 OK\n@msgbox OK\n@dialog 1193=2 OK\n");
    EditTbl();
    // One message for both edits together, so the first edit, with its single row and column, was
    // accepted without complaint.
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"表格的行数和列数至少为1。"}));
    k = KeptTable("Tbl_7");
    EXPECT_EQ(k.rows, 2) << "a row added by hand";
    EXPECT_EQ(k.cells, (std::vector<std::string>{"only", ""}));
}

TEST_F(TableEditing, EveryShapeComesBackAsItWasDrawnFromRecallAndEdit) {
    // Each table from 1 × 1 to 3 × 3, its cells named by their places, drawn by Tbl, then drawn again
    // by RecallTbl and by EditTbl with OK at once: the same rows and columns stored, the same cells,
    // the same dividers and the texts where they stood (no empty row or column added).
    struct Shape {
        int rows = 0, columns = 0;
        std::vector<std::string> cells;
        std::vector<double> horizontals, verticals;
        std::vector<std::string> texts;  // "text at x,y"
    };
    // Text places are written with three decimals, so tiny differences in them do not matter. The
    // dividers stay numbers and are compared exactly.
    const auto shapeOf = [](const Kept& k, const Drawn& d) {
        Shape s{k.rows, k.columns, k.cells, Horizontals(d), Verticals(d), {}};
        for (const DrawnText& t : Written(d)) {
            char at[64];
            std::snprintf(at, sizeof at, " at %.3f,%.3f", t.at.x, t.at.y);
            s.texts.push_back(t.text + at);
        }
        return s;
    };
    const auto expectSame = [](const Shape& seen, const Shape& drawn, const char* by) {
        SCOPED_TRACE(by);
        EXPECT_EQ(seen.rows, drawn.rows);
        EXPECT_EQ(seen.columns, drawn.columns);
        EXPECT_EQ(seen.cells, drawn.cells);
        EXPECT_EQ(seen.horizontals, drawn.horizontals);
        EXPECT_EQ(seen.verticals, drawn.verticals);
        EXPECT_EQ(seen.texts, drawn.texts);
    };
    int n = 0;
    for (int rows = 1; rows <= 3; ++rows)
        for (int columns = 1; columns <= 3; ++columns) {
            SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
            const std::string name = "Tbl_" + std::to_string(n++);
            std::string typed = "@dialog 1193=" + std::to_string(rows) + " 1196=" + std::to_string(columns);
            // Each cell gets its row and column as text, so 23 stands in row 2, column 3, and a
            // swapped or shifted cell shows at once. As no cell is empty, rows * columns texts
            // must be drawn.
            for (int r = 1; r <= rows; ++r)
                for (int c = 1; c <= columns; ++c)
                    typed += " 1180:cell=" + std::to_string(r) + "," + std::to_string(c) + " 1180=" + std::to_string(r) +
                             std::to_string(c);
            Answers("0,300\n300,0\n" + typed + " OK\n");
            Tbl();
            const Shape drawn = shapeOf(KeptTable(name.c_str()), BlockEntities(name.c_str()));
            ASSERT_EQ(drawn.rows, rows);
            ASSERT_EQ(drawn.columns, columns);
            ASSERT_EQ(drawn.texts.size(), static_cast<std::size_t>(rows * columns));

            std::string upper = name;
            // The recall list shows names in upper case, so the entry is chosen in that form. The
            // cast keeps toupper from getting a negative value.
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
            Answers("@dialog 1098:select=\"" + upper + "\" OK\n");
            RecallTbl();
            // RecallTbl leaves loose entities, so the drawing is read from the group and not from
            // a block. The stored data is still found under the name as Tbl wrote it.
            expectSame(shapeOf(KeptTable(name.c_str()), Group(upper.c_str())), drawn, "recalled");

            // The group has members now because RecallTbl filled it; after Tbl alone it would be
            // empty. EditTbl then makes a block again, so the last comparison reads the block.
            const AcDbObjectIdArray members = GroupEntityIds(name.c_str());
            ASSERT_FALSE(members.empty());
            Answers(PickAnswer(members[0]) + "@dialog OK\n");
            EditTbl();
            expectSame(shapeOf(KeptTable(name.c_str()), BlockEntities(name.c_str())), drawn, "edited");
        }
}

TEST_F(TableEditing, ATableShownBeforeInTheRecallListLeavesNoCellBehind) {
    Answers("0,300\n300,0\n@dialog 1193=3 1196=3 1180:cell=3,3 1180=x 1180:cell=1,2 1180=y OK\n"
            "0,300\n300,0\n@dialog 1193=2 1196=2 1180:cell=1,1 1180=z OK\n");
    Tbl();
    Tbl();
    // Shows the 3 x 3 table first and then the 2 x 2 one. If the grid kept old cells, y from row
    // 1, column 2 would be stored at index 1 of Tbl_1.
    Answers("@dialog 1098:select=\"TBL_0\" 1098:select=\"TBL_1\" OK\n");
    RecallTbl();
    EXPECT_EQ(KeptTable("Tbl_1").cells, (std::vector<std::string>{"z", "", "", ""}));
}

TEST_F(TableEditing, APickThatIsNoTableOfOursSaysSoOrNothing) {
    AcDbObjectId grouped, loose;
    AppendToModelSpace(grouped, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    AddToNamedGroup(grouped, "Other_1");
    AppendToModelSpace(loose, new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(100, 50, 0)));
    Answers(PickAnswer(grouped) + PickAnswer(loose));
    EditTbl();
    EditTbl();
    // Two picks but one message: the line in group Other_1 has no table data and is answered with
    // it, the line in no group ends the command silently.
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"选中的实体不是由本系统产生的表格。"}));
}

TEST_F(TableEditing, RecallListsOnlyNamesBelowTheGroupCountInTextOrder) {
    // Groups Tbl_0 (the table), then three more: four groups, so n runs 0 to 3.
    FirstTable();
    for (const char* name : {"Tbl_2", "Tbl_5", "Other"}) {
        AcDbObjectId id;
        AppendToModelSpace(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        AddToNamedGroup(id, name);
    }
    // The query prints the list to the transcript. OK without a choice brings the message and
    // keeps the dialog open, so CANCEL is needed to leave.
    Answers("@dialog ?1098 OK\n@msgbox OK\n@dialog CANCEL\n");
    RecallTbl();
    EXPECT_TRUE(Printed("TBL_0"));
    EXPECT_TRUE(Printed("TBL_2"));
    EXPECT_FALSE(Printed("TBL_5")) << "5 is not below the group count";
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"您必须在左边的列表内选择一项。"}));

    // Eleven groups and more: n runs past 10.
    for (int n = 0; n < 9; ++n) {
        AcDbObjectId id;
        AppendToModelSpace(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        AddToNamedGroup(id, n == 0 ? "Tbl_10" : ("Pad_" + std::to_string(n)).c_str());
    }
    // The earlier listing holds TBL_2 too and would be found first, which would upset the
    // comparison of places below.
    ClearTranscript();
    Answers("@dialog ?1098 CANCEL\n");
    RecallTbl();
    const std::string listed = Transcript();
    ASSERT_NE(listed.find("TBL_10"), std::string::npos);
    // Names are compared as text, character by character: 1 comes before 2, so TBL_10 stands ahead
    // of TBL_2.
    EXPECT_LT(listed.find("TBL_10"), listed.find("TBL_2")) << "text order";
}

TEST_F(TableEditing, RecallDrawsTheChosenTableAgainAsLooseEntities) {
    const AcDbObjectId ref = FirstTable();
    // The grid is printed before the cell is changed, so the transcript shows the stored a beside
    // b, while the data kept afterwards has A.
    Answers("@dialog 1098:select=\"TBL_0\" ?1180 1180:cell=1,1 1180=A OK\n");
    RecallTbl();
    EXPECT_TRUE(Printed("a | b")) << "the stored cells shown";
    EXPECT_TRUE(References("Tbl_0").empty() && References("TBL_0").empty())
        << "Tbl's reference, no member of the group, goes with the block it inserts";
    EXPECT_TRUE(Opened<AcDbBlockReference>(ref)->isErased());
    const Kept k = KeptTable("Tbl_0");
    EXPECT_EQ(k.cells, (std::vector<std::string>{"A", "b", "c", "d"}));
    const Drawn group = Group("TBL_0");
    EXPECT_EQ(Written(group).size(), 4u);
    EXPECT_EQ(Horizontals(group), (std::vector<double>{200}));
}

TEST_F(TableEditing, RecallOfAGroupWithoutTableDataSaysSo) {
    AcDbObjectId id;
    AppendToModelSpace(id, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AddToNamedGroup(id, "Tbl_0");
    // The group's name alone puts it on the list. Choosing the entry, here by its index, already
    // brings the message, with no OK pressed, because no table data is stored under the name.
    Answers("@dialog 1098:select=0\n@msgbox OK\n@dialog CANCEL\n");
    RecallTbl();
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"选中的实体不是由本系统产生的表格。"}));
}

}  // namespace
