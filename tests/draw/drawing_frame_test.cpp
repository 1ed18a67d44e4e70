// Where the current drawing's sheet frame lies: the paper and length of the layout row named by the
// registry's current drawing, A3 and 42 without one, and the message without the layout table.
#include <gtest/gtest.h>
#include <cstring>
#include "draw/drawing_frame.h"
#include "project/drawing_context.h"
#include "project/drawing_parameters.h"
#include "platform/win/message_box.h"
#include "platform/win/registry.h"
#include "tests/common/app_test.h"

namespace {

// The layout table as the schema has it; the rows fill the four columns the frame depends on.
const char* kLayoutTable =
    "CREATE TABLE [图形布置信息表] ([DrawingName] TEXT(255), [DrawingFile] TEXT(255), [DrawingType] TEXT(50), "
    "[DrawingRange] TEXT(50), [TotalScale] DOUBLE, [LocalScale] DOUBLE, [IconType] TEXT(50), [CornerIcon] TEXT(50), "
    "[BreadthLength] DOUBLE, [LBPX] DOUBLE, [LBPY] DOUBLE, [GCSX] DOUBLE, [GCSY] DOUBLE, [GCSA] DOUBLE, "
    "[SECSX] DOUBLE, [SECSY] DOUBLE, [FileName] TEXT(255));\n";
#define LAYOUT_ROW "INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange, BreadthLength) VALUES "

class DrawingFrame : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetCurrentDrawing("桥型布置图", "一般构造");
        g_DrawingParameters.TotalScale = 100;
    }
    static void SetCurrentDrawing(const char* name, const char* type) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Corvane\\Current Drawing", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueEx(key, "DrawingName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name), std::strlen(name) + 1);
        RegSetValueEx(key, "DrawingType", 0, REG_SZ, reinterpret_cast<const BYTE*>(type), std::strlen(type) + 1);
        RegCloseKey(key);
    }
    // Opens a project built from the schema text and rows (code page 936 here, UTF-8 in the file).
    void OpenProject(const std::string& schema, const std::string& rows) {
        AppTest::OpenProject(MakeProject(rows, "project.kvt", schema));
    }
};

struct FrameRowCase {
    const char* name;
    const char* rows;
    double x, y;  // corner about (0, 0)
};

class FrameFromLayoutRow : public DrawingFrame, public ::testing::WithParamInterface<FrameRowCase> {};

TEST_P(FrameFromLayoutRow, PaperAndLengthOfTheMatchingRow) {
    OpenProject(kLayoutTable, GetParam().rows);
    double corner[2] = {0, 0};
    GetDrawingFrame(CommandContext(), AcGePoint3d(0, 0, 0), corner);
    EXPECT_NEAR(corner[0], GetParam().x, 1e-9);
    EXPECT_NEAR(corner[1], GetParam().y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameFromLayoutRow,
    ::testing::Values(
        FrameRowCase{"A1Row",
                     LAYOUT_ROW "('桥型布置图', '桥梁一般构造图', 'A1', 100);", -125 - 5000, -50 - 2970},
        FrameRowCase{"FirstMatchWins",
                     LAYOUT_ROW "('其他', '一般构造', 'A0', 200);"
                     LAYOUT_ROW "('桥型布置图', '一般构造', 'A2', 30);"
                     LAYOUT_ROW "('桥型布置图', '一般构造', 'A1', 100);",
                     -125 - 2970, -50 - 2100},
        FrameRowCase{"TypeMustBeContained",
                     LAYOUT_ROW "('桥型布置图', '钢筋', 'A1', 100);", -100 - 2100, -50 - 1485},
        FrameRowCase{"UnknownPaperFallsBackToA3",
                     LAYOUT_ROW "('桥型布置图', '一般构造', 'B5', 10);", -100 - 2100, -50 - 1485}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingFrame, UnknownPaperIsReported) {
    OpenProject(kLayoutTable, LAYOUT_ROW "('桥型布置图', '一般构造', 'B5', 10);");
    double corner[2];
    GetDrawingFrame(CommandContext(), AcGePoint3d(0, 0, 0), corner);
    ASSERT_EQ(win::messageBoxLog().size(), 1u);
    EXPECT_EQ(win::messageBoxLog()[0].text, "图幅尺寸范围为A0~A4!");
}

TEST_F(DrawingFrame, WithoutAProjectTheFrameIsA3) {
    double corner[2] = {0, 0};
    GetDrawingFrame(CommandContext(), AcGePoint3d(1000, 1000, 0), corner);
    EXPECT_NEAR(corner[0], 1000 - 100 - 2100, 1e-9);
    EXPECT_NEAR(corner[1], 1000 - 50 - 1485, 1e-9);
}

TEST_F(DrawingFrame, WithoutTheLayoutTableTheCornerStays) {
    const struct {
        const char* what;
        const char* schema;
    } cases[] = {
        {"no layout table", "CREATE TABLE [其他表] ([A] TEXT(10));\n"},
        // The schema is the contract: a table without the columns of its rows is not read in part.
        {"a layout table lacking columns",
         "CREATE TABLE [图形布置信息表] ([DrawingName] TEXT(255), [DrawingType] TEXT(50), [DrawingRange] TEXT(50), "
         "[BreadthLength] DOUBLE);\nINSERT INTO [图形布置信息表] VALUES ('桥型布置图', '一般构造', 'A1', 100);\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OpenProject(c.schema, "");
        double corner[2] = {7, 8};
        GetDrawingFrame(CommandContext(), AcGePoint3d(0, 0, 0), corner);
        EXPECT_EQ(corner[0], 7);
        EXPECT_EQ(corner[1], 8);
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog()[0].text, "数据库中不存在图形布置信息表！");
    }
}

}  // namespace
