// The drawing state at load: the drawing's own parameter record against the layout row and the
// defaults, the queued "init " of a drawing without its record, the layout row's scales and styles,
// the coordinate frames, the origin writers and the title block, rebar defaults and width factor.
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "platform/text/encoding.h"
#include "shell/drawing_state.h"
#include "project/host_commands.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "tests/common/app_test.h"

namespace {

using DrawingStateTest = AppTest;

// Builds one INSERT for the layout table; joining several gives a project whose row order is the
// order of the calls. The text goes between single quotes unescaped, so a double quote in a name
// passes through but a single quote would end the SQL literal.
std::string LayoutRow(const char* name, const char* type, const char* sheet, double total, double local,
                      double secsx = 0) {
    CString row;
    row.Format("INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange, TotalScale, LocalScale, SECSX) "
               "VALUES ('%s', '%s', '%s', %g, %g, %g);\n",
               name, type, sheet, total, local, secsx);
    return row.str();
}

// Rows sharing a name are told apart by drawing type as well as by position. The third 总体图 row
// comes last, yet its scale of 300 must not win, because it is a rebar drawing.
TEST_F(DrawingStateTest, TheLayoutRowSetsScalesStylesAndWidths) {
    std::string rows = LayoutRow("总体图", "上构一般构造图", "A1", 100, 50) + LayoutRow("总体图", "上构一般构造图", "A1", 200, 80) +
                       LayoutRow("总体图", "参数化钢筋图", "A0", 300, 300) + LayoutRow("怪图", "一般构造图", "B5", 50, 50) +
                       LayoutRow("引\"号图", "一般构造图", "A2", 150, 150);
    OpenProject(MakeProject(rows));
    // The type set here is shorter than the 上构一般构造图 of the first two rows, which must still be
    // found, so the types are not compared for plain equality.
    SetRegistry("Current Drawing", "DrawingType", "一般构造图");
    struct Case {
        const char* what;
        const char* name;
        // Compared exactly: 左半桥 with a trailing blank is not taken for the left half and gives 全桥.
        const char* drawingObject;
        int found;
        double total, local, symbol, thick;
        // Follows the sheet size: A1 gives 中文_1号 and A2 gives 中文_2号, while B5 leaves the value set
        // before the call.
        const char* frameStyle;
        const char* halfBridge;
    } cases[] = {
        {"the later of two rows wins", "总体图", "左半桥", 1, 200, 80, 20, 7, "中文_1号", "左半桥"},
        {"a sheet outside A0 to A4 keeps the styles", "怪图", "右半桥", 1, 50, 50, 5, 1.75, "样式", "右半桥"},
        {"a drawing object with a trailing blank", "引\"号图", "左半桥 ", 1, 150, 150, 15, 5.25, "中文_2号", "全桥"},
        {"no row of the name", "无此图", "左半桥", 0, 1, 1, 1, 1, "样式", "原样"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingParameters dp;
        // Marker values that the rows do not produce, so a field the call leaves alone can be told
        // from one it fills. With no matching row all of them must survive, the half bridge
        // included.
        dp.TotalScale = dp.LocalScale = dp.SymbolScale = dp.ThickLineWidth = 1;
        dp.FrameTextStyle = "样式";
        dp.HalfBridge = "原样";
        SetRegistry("Current Drawing", "DrawingObject", c.drawingObject);
        EXPECT_EQ(c.found, LoadDrawingSetup(g_ProjectDatabase, c.name, &dp));
        EXPECT_EQ(c.total, dp.TotalScale);
        EXPECT_EQ(c.local, dp.LocalScale);
        EXPECT_DOUBLE_EQ(c.symbol, dp.SymbolScale);
        EXPECT_DOUBLE_EQ(c.thick, dp.ThickLineWidth);
        EXPECT_STREQ(c.frameStyle, dp.FrameTextStyle);
        EXPECT_STREQ(c.halfBridge, dp.HalfBridge);
    }
    DrawingParameters dp;
    ASSERT_EQ(1, LoadDrawingSetup(g_ProjectDatabase, "总体图", &dp));
    // The other widths scale the same way. At 1:200 the symbol scale is 20, and 0.7, 0.5 and 0.25
    // of it give 14, 10 and 5.
    EXPECT_DOUBLE_EQ(14, dp.ExtraThickLineWidth);
    EXPECT_DOUBLE_EQ(10, dp.MediumThickLineWidth);
    EXPECT_DOUBLE_EQ(5, dp.ThinLineWidth);
    EXPECT_STREQ("Acad_iso02w100", dp.DashedLinetype);
}

TEST_F(DrawingStateTest, RecordOrLayoutRowOrDefaultsAtLoad) {
    std::string project = MakeProject(kSmallProjectRows);
    struct Case {
        const char* what;
        bool record;
        bool projectOpen;
        double total;
        bool init;
        // For the layout row and the defaults this is 0.25 of a tenth of the total scale: 200
        // gives 5 and 100 gives 2.5. The stored 1.25 is not the 7.5 that 300 would give, so it
        // shows the width being read from the record and not worked out again.
        double thin;  // the hidden lines' width follows it
    } cases[] = {
        {"the drawing's own record", true, true, 300, false, 1.25},
        {"the layout row", false, true, 200, true, 5},
        {"the defaults without a project", false, false, 100, true, 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
        SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
        // The first case stores a record that would otherwise answer for the later ones too.
        RemoveDictionaryEntry("DRAWING_PARAMETER", "DP");
        if (c.record) {
            DrawingParameters stored;
            SetDefaultDrawingSetup();
            stored = g_DrawingParameters;
            stored.TotalScale = 300;
            stored.ThinLineWidth = 1.25;
            SaveDrawingParameterRecord(stored);
        }
        // Clears what building the record left in the global, so a total of 300 after the load can
        // only have come from the drawing.
        g_DrawingParameters = DrawingParameters();
        delete g_ProjectDatabase;
        g_ProjectDatabase = nullptr;
        if (c.projectOpen) OpenProject(project);
        g_CommandSentFlag = 0;
        OnDrawingLoaded();
        EXPECT_EQ(c.total, g_DrawingParameters.TotalScale);
        EXPECT_STREQ("中文_3号", g_DrawingParameters.FrameTextStyle);
        std::vector<std::string> typed = TypedAhead();
        // The whole queue is compared, so a second init, or anything else beside it, fails the
        // cases that expect one.
        EXPECT_EQ(c.init, typed == std::vector<std::string>{"init"});
        EXPECT_EQ(c.init ? 1 : 0, g_CommandSentFlag);
        EXPECT_DOUBLE_EQ(c.thin, g_DrawingParameters.ThinLineWidth);
        EXPECT_DOUBLE_EQ(c.thin, HiddenLineWidth()) << "a hidden line is drawn no wider than the thin lines";
    }
}

TEST_F(DrawingStateTest, TheDrawingReopensItsProjects) {
    std::string project = MakeProject(kSmallProjectRows);
    SaveProjectPaths(project.c_str(), "");
    OnDrawingLoaded();
    ASSERT_NE(nullptr, g_ProjectDatabase);
    EXPECT_EQ(project, g_ProjectDatabase->GetName().str());
    EXPECT_EQ(project, Registry("Current Database File", "File"));

    // A project that no longer opens: asked about, not looked for; "File" still names it.
    std::string gone = TempPath("gone.kvt");
    SaveProjectPaths(gone.c_str(), "");
    // The answer has to be queued before the load, since the question comes up inside it.
    Answers("@msgbox NO\n");
    OnDrawingLoaded();
    // The project opened by the first load must not stay open when the recorded one cannot be
    // found.
    EXPECT_EQ(nullptr, g_ProjectDatabase);
    EXPECT_EQ(gone, Registry("Current Database File", "File"));
    // Declining the search leaves the drawing's own record as it was, so a later load can still
    // look for the same path.
    CString path, other;
    LoadProjectPaths(&path, &other);
    EXPECT_EQ(gone, path.str());
}

TEST_F(DrawingStateTest, CoordinateFramesOfTheLastMatchingRow) {
    OpenProject(MakeProject(LayoutRow("桥型布置图", "桥型布置图", "A3", 100, 100, 11) +
                            LayoutRow("桥型布置图", "桥型布置图", "A3", 100, 100, 22)));
    DrawingCoordinateSystems cs;
    cs.SECSX = -1;
    EXPECT_EQ(1, LoadDrawingCoordinateSystems(g_ProjectDatabase, "桥型布置图", &cs));
    EXPECT_EQ(22, cs.SECSX);
    cs.SECSX = -1;
    // A name without a row also returns 1 and leaves the frames untouched, unlike
    // LoadDrawingSetup, which returns 0. The result therefore does not tell whether a row was
    // found.
    EXPECT_EQ(1, LoadDrawingCoordinateSystems(g_ProjectDatabase, "别的图", &cs));
    EXPECT_EQ(-1, cs.SECSX);
}

TEST_F(DrawingStateTest, OriginWritersNeedTheLayoutDrawingsRow) {
    DrawingCoordinateSystems cs;
    cs.GCSX = 3456000;
    cs.GCSA = 0.5;
    cs.SECSY = -9000;
    // This project has a layout row, but not one for 桥型布置图, which the writer needs whatever other
    // drawings are listed.
    OpenProject(MakeProject(LayoutRow("总体图", "一般构造图", "A3", 100, 100)));
    EXPECT_EQ(0, SavePlanOriginToProject(g_ProjectDatabase, cs));
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_EQ("没有桥型布置图绘图信息！", MessageBoxes().back());

    // A second file name keeps this project apart from the one just refused.
    OpenProject(MakeProject(kSmallProjectRows, "second.kvt"));
    EXPECT_EQ(1, SavePlanOriginToProject(g_ProjectDatabase, cs));
    EXPECT_EQ(1, SaveElevationOriginToProject(g_ProjectDatabase, cs));
    DrawingCoordinateSystems read;
    LoadDrawingCoordinateSystems(g_ProjectDatabase, "桥型布置图", &read);
    EXPECT_EQ(3456000, read.GCSX);
    EXPECT_EQ(0.5, read.GCSA);
    EXPECT_EQ(-9000, read.SECSY);

    // A read-only project refuses the write: said as such, not as a missing table.
    const CString path = g_ProjectDatabase->GetName();
    g_ProjectDatabase->Close();
    // The arguments after the path are exclusive and read-only, so the same file is reopened
    // shared and without write access.
    g_ProjectDatabase->Open(path, FALSE, TRUE);
    EXPECT_EQ(0, SaveElevationOriginToProject(g_ProjectDatabase, cs));
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_NE(MessageBoxes().back().find("是只读的，绘图信息未写入项目。"), std::string::npos) << MessageBoxes().back();
}

TEST_F(DrawingStateTest, TheDrawingsRecordsOverrideTheLayoutFrames) {
    g_DrawingCoordinateSystems.SECSX = 5;
    g_DrawingCoordinateSystems.GCSX = 6;
    DrawingCoordinateSystems stored;
    stored.SECSX = 50;
    SaveElevationOrigin(stored);
    // Only an elevation record was stored, so SECSX goes from 5 to 50 while GCSX must not be
    // overwritten by the default in the stored structure.
    ReloadRouteRecords();
    EXPECT_EQ(50, g_DrawingCoordinateSystems.SECSX);
    EXPECT_EQ(6, g_DrawingCoordinateSystems.GCSX) << "no plan record: the layout's value stays";
}

TEST_F(DrawingStateTest, TitleBlockRebarDefaultsAndWidthFactor) {
    g_DrawingParameters.SymbolScale = 10;
    // Set to something other than the expected A3, to show that the call replaces it.
    g_TitleBlock.SheetSize = "A1";
    FillTitleBlock();
    EXPECT_STREQ("A3", g_TitleBlock.SheetSize);
    EXPECT_EQ(5.0, g_RebarDrawDefaults.CoverThickness);
    // 0.35 of the symbol scale of 10 set above.
    EXPECT_DOUBLE_EQ(3.5, g_RebarDrawDefaults.RebarLineWidth);
    EXPECT_STREQ("西文_6号", g_RebarDrawDefaults.DetailTextStyle);
    EXPECT_TRUE(Printed("图形没有进行缺省设置！"));
    // The character queued is Ctrl+C, the cancel key, and nothing else may be queued with it.
    EXPECT_EQ(std::vector<std::string>{"\x03"}, TypedAhead());
    EXPECT_EQ(1.0, g_ChineseTextWidthFactor);

    // A project without its general table: the rebar defaults and the width factor stay as they were.
    std::string path = MakeProject("");
    OpenProject(path);
    g_ProjectDatabase->execUtf8(text::toUtf8("DROP TABLE [一般信息表]"));
    // Both values differ from the 5 and 1 that the first call produced, so finding them unchanged
    // shows the defaults were not applied again.
    g_RebarDrawDefaults.CoverThickness = 9;
    g_ChineseTextWidthFactor = 0.5;
    FillTitleBlock();
    EXPECT_EQ(9, g_RebarDrawDefaults.CoverThickness);
    EXPECT_EQ(0.5, g_ChineseTextWidthFactor);
}

}  // namespace
