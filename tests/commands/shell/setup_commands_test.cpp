// The set-up commands: TK's offered corner and the sheet block it leaves, Init and InitSteel with the
// drawing-control dialog.
#include "draw/drawing_records.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/block_reference.h"
#include "draw/layers.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "project/project_database.h"
#include "commands/shell/setup_commands.h"
#include "draw/group_base_points.h"
#include "tests/common/app_test.h"

namespace {

class SetupCommandsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetDefaultDrawingSetup();
    }
};

TEST_F(SetupCommandsTest, TkOffersTheStoredCornerWhenItIsUsable) {
    struct Case {
        const char* what;
        bool stored;
        double x, y;
        const char* offered;
    } cases[] = {
        {"a stored corner", true, 2000, 500, "<2000.000000,500.000000>"},
        {"none stored", false, 0, 0, "<0.000000,-1000.000000>"},
        {"a stored corner summing to zero", true, 300, -300, "<0.000000,-1000.000000>"},
        {"a stored corner summing below zero", true, -50, 10, "<0.000000,-1000.000000>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProject(MakeProject(kSmallProjectRows, std::string(c.what) + ".kvt"));
        if (c.stored)
            SaveGroupBasePoint(g_ProjectDatabase, "Breadth", AcGePoint3d(c.x, c.y, 0), "桥型布置图绘图状态表");
        SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
        SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
        // The layout drawing as Init set it up: its layers.
        for (const char* layer : kLayoutDrawingLayers) CreateLayer(layer, "Continuous", 7);
        size_t before = Transcript().size();
        Answers("\n");  // Enter keeps the offered corner
        TK();
        std::string shown = Transcript().substr(before);
        EXPECT_NE(std::string::npos, shown.find(std::string("定位图幅左下角点") + c.offered)) << shown;
        AcDbObjectId ref;
        ASSERT_EQ(1, FindSheetReference("Breadth", &ref));
        AcDbObjectIdArray grouped = GroupEntityIds("Breadth");
        EXPECT_TRUE(grouped.contains(ref)) << "the sheet block's reference joins the group";
    }
}

TEST_F(SetupCommandsTest, InitSteelNeedsAProject) {
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    Init();
    ASSERT_EQ(1u, MessageBoxes().size());
    EXPECT_EQ("若仅绘制交互式钢筋图，请打开任意工程项目。", MessageBoxes()[0]);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(SetupCommandsTest, InitSteelNamesTheDrawingAndDrawsItsFrame) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    Answers("@dialog 1188=钢筋图一 105:select=A1 1103=50 OK\n0,0\n");
    Init();
    EXPECT_EQ("钢筋图一", Registry("Current Drawing", "DrawingName"));
    CDaoRecordset rs(g_ProjectDatabase);
    rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
    rs.MoveNext();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_STREQ("钢筋图一", VariantToText(rs.GetFieldValue("DrawingName")));
    EXPECT_STREQ("Draw2", VariantToText(rs.GetFieldValue(1)));
    EXPECT_STREQ("A1", VariantToText(rs.GetFieldValue("DrawingRange")));
    EXPECT_STREQ("图标1", VariantToText(rs.GetFieldValue("IconType")));
    EXPECT_STREQ("不绘制", VariantToText(rs.GetFieldValue("CornerIcon")));
    EXPECT_EQ(50, g_DrawingParameters.TotalScale);
    EXPECT_STREQ("A1", g_TitleBlock.SheetSize);
    AcDbObjectId ref;
    EXPECT_EQ(1, FindSheetReference("Breadth", &ref));
    EXPECT_EQ(5.0, g_RebarDrawDefaults.CoverThickness);
}

TEST_F(SetupCommandsTest, ACancelledDrawingControlChangesNothing) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    Answers("@dialog 1188=别的图 CANCEL\n");
    Init();
    EXPECT_EQ("", Registry("Current Drawing", "DrawingName"));
    EXPECT_TRUE(ModelSpace().empty());
}

}  // namespace
