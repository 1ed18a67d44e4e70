// The drawing-control dialog's effects on DrawingParameters, the layout row, the registry and the
// drawing's records, on OK and on Cancel, with the other half bridge's project chosen in it.
#include "tests/common/frame_test.h"

#include "project/drawing_parameters.h"
#include "draw/drawing_records.h"
#include "frame/drawing_control_dialog.h"
#include "platform/win/message_box.h"
#include "shell/drawing_state.h"
#include "project/drawing_row_for_run.h"
#include "project/project_database.h"
#include "tests/common/test_folder.h"

namespace {

// Drives the drawing-control dialog by script and checks each place where it stores its result.
// Rows() gives the SQL for a project, Run() queues the answers and shows the dialog, and Row()
// reads a layout row back from the database. The tests compare that row with the registry, the
// global g_DrawingParameters and the record in the drawing, since OK, Cancel and a refusal treat
// these differently. The transect and side arguments matter to the half bridge tests. Piers 1 and
// 2 are alike and pier 3 differs in BodyType, which the pier type tests rely on.
std::string Rows(const char* transect, const char* side) {
    return std::string(
               "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale) VALUES "
               "('桥型布置图', 'Layout', '桥型布置图', 'A2', 100, 80),"
               "('立面', 'Elev', '桥型布置图', 'A1', 200, 150);\n"
               "INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('大桥', '") +
           transect + "', '" + side + "');\n"
           "INSERT INTO [下构布置信息表] (PierAbutNum, BentCapType, BodyType, ConnectType, FoundationType) VALUES "
           "(1, '盖梁', '柱式', '系梁', '桩基'), (2, '盖梁', '柱式', '系梁', '桩基'), (3, '盖梁', '实体', '系梁', '桩基');\n";
}

// A layout row as read back from the table. count is 0 when the name is missing and above 1 when
// it was written twice; the other members then keep their defaults or hold the last match.
struct LayoutRow {
    std::string file, type, sheet;
    double total = 0, local = 0;
    std::string icon;
    int count = 0;
};

// Reads the whole table and does not stop at the first match, so that count can show a duplicate.
// Fields are taken by position, with the name in column 0, so the result depends on the column
// order of the table.
LayoutRow Row(const char* name) {
    LayoutRow row;
    CDaoRecordset rs(g_ProjectDatabase);
    rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (VariantToText(rs.GetFieldValue(0)) != name) continue;
        ++row.count;
        row.file = VariantToText(rs.GetFieldValue(1));
        row.type = VariantToText(rs.GetFieldValue(2));
        row.sheet = VariantToText(rs.GetFieldValue(3));
        row.total = atof(VariantToText(rs.GetFieldValue(4)));
        row.local = atof(VariantToText(rs.GetFieldValue(5)));
        row.icon = VariantToText(rs.GetFieldValue(6));
    }
    rs.Close();
    return row;
}

class DrawingControlTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // These parameters are global and would otherwise carry over from the test before. The
        // values set here are the starting point several checks are measured against, such as a
        // scale of 100 and the style 中文_3号.
        g_DrawingParameters = DrawingParameters{};
        g_DrawingParameters.DrawingUnitMm = 10;
        g_DrawingParameters.TotalScale = 100;
        g_DrawingParameters.LocalScale = 100;
        g_DrawingParameters.FrameTextStyle = "中文_3号";
    }
    // Shows the dialog once. The answers have to be queued before DoModal(), and they also cover
    // message boxes and file choices that come up while it is open. Without an open project
    // g_ProjectDatabase is null, and the dialog is run that way too.
    int Run(const char* type, const std::string& answers) {
        Answers(answers);
        CDrawingControlDialog dialog(g_ProjectDatabase, type, nullptr);
        return static_cast<int>(dialog.DoModal());
    }
};

TEST_F(DrawingControlTest, OkWithANewNameAppendsTheLayoutRow) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    // 1188 takes the drawing name, 1103 the overall scale and 105 the sheet.
    ASSERT_EQ(Run("桥型布置图", "@dialog 1188=新图 1103=50 105:select=A1 OK"), IDOK);
    LayoutRow row = Row("新图");
    EXPECT_EQ(row.count, 1);
    // The project starts with two layout rows, and the appended third one gets Draw3.
    EXPECT_EQ(row.file, "Draw3");
    EXPECT_EQ(row.type, "桥型布置图");
    EXPECT_EQ(row.sheet, "A1");
    EXPECT_EQ(row.total, 50);
    EXPECT_EQ(row.local, 50);  // the cross-section scale follows the overall scale
    EXPECT_EQ(row.icon, "图标1");
    EXPECT_EQ(Registry("Current Drawing", "DrawingName"), "新图");
    EXPECT_EQ(Registry("Current Drawing", "DrawingType"), "桥型布置图");
    EXPECT_EQ(Registry("Current Drawing", "DrawingObject"), "左半桥");
    EXPECT_EQ(g_DrawingParameters.TotalScale, 50);
    // 5 is the new scale of 50 divided by the DrawingUnitMm of 10 from SetUp.
    EXPECT_EQ(g_DrawingParameters.SymbolScale, 5);
    // Read into a fresh object, so the value is shown to come from the drawing's record and not
    // from the global.
    DrawingParameters stored;
    ASSERT_TRUE(ReadDrawingParameterRecord(&stored));
    EXPECT_EQ(stored.TotalScale, 50);
    CString project, other;
    ASSERT_TRUE(LoadProjectPaths(&project, &other));
    EXPECT_EQ(project, g_ProjectDatabase->GetName());
    EXPECT_TRUE(other.IsEmpty());
}

TEST_F(DrawingControlTest, ChoosingAnotherDrawingShowsItsScalesAndSheet) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    // The name is picked from the list here, not typed, which brings in the scales and sheet of
    // that row. OK then writes the same values back, and the count of 1 shows that the row was
    // updated, not added again.
    ASSERT_EQ(Run("桥型布置图", "@dialog 1188:select=立面 OK"), IDOK);
    LayoutRow row = Row("立面");
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(row.sheet, "A1");
    EXPECT_EQ(row.total, 200);
    EXPECT_EQ(row.local, 150);
    // SetUp left 100 here, so 150 can only have come from the row.
    EXPECT_EQ(g_DrawingParameters.LocalScale, 150);
}

TEST_F(DrawingControlTest, TheCurrentDrawingsRowGivesTheScales) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    ASSERT_EQ(Run("桥型布置图", "@dialog OK"), IDOK);
    EXPECT_EQ(g_DrawingParameters.TotalScale, 100);
    // 80 differs from the 100 of SetUp and from the overall scale, so it shows that the row's own
    // local scale was read.
    EXPECT_EQ(g_DrawingParameters.LocalScale, 80);
    EXPECT_EQ(Row("桥型布置图").sheet, "A2");
}

// The names come from the project's drawings of the dialog's family; when it has none, the person
// is told where they come from and that a typed name makes one.
TEST_F(DrawingControlTest, AnEmptyNameListSaysWhereTheNamesComeFrom) {
    const struct {
        const char* type;
        const char* note;  // a part of the note, or null: no note
    } cases[] = {
        {"桥型布置图", nullptr},
        {"交互式钢筋图", "图形布置信息表中的交互式钢筋图，该表中没有：请键入新图名"},
        {"一般构造图", "图形布置信息表中的一般构造图(上构、下构)，该表中没有"},
    };
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The transcript grows through all the cases. Searching from this length on keeps a note
        // shown for an earlier type from counting for a later one.
        const size_t before = Transcript().size();
        Run(c.type, "@dialog CANCEL");
        const std::string shown = Transcript().substr(before);
        // Without an expected note the check looks for the note's opening words, so a note for any
        // family would fail it.
        if (c.note) EXPECT_NE(shown.find(c.note), std::string::npos) << shown;
        else EXPECT_EQ(shown.find("当前图名取自"), std::string::npos) << shown;
    }
}

// The dialog chooses the settings' current drawing only when the list holds it, with that row's
// own scales and sheet; with no drawing named (a new settings home), or one only the beginning of a
// listed name, no name is chosen and OK asks for one: no row the user did not choose is written
// (the first listed drawing was chosen and written at the scale the dialog happened to show).
TEST_F(DrawingControlTest, OnlyTheSettingsDrawingItselfIsChosenWithItsOwnRow) {
    struct Case {
        const char* what;
        const char* current;
        bool chosen;
    } cases[] = {
        {"the current drawing", "立面", true},
        {"no current drawing", "", false},
        {"the beginning of a listed name", "立", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(Rows("整体式", "左半桥"), true);
        SetRegistry("Current Drawing", "DrawingName", c.current);
        // When the drawing is chosen, the first OK ends the dialog and the other two lines are not
        // needed. Otherwise OK brings the box, and CANCEL closes the dialog that stayed open.
        const int ended = Run("桥型布置图", "@dialog OK\n@msgbox OK\n@dialog CANCEL");
        EXPECT_EQ(c.chosen ? IDOK : IDCANCEL, ended);
        // Both sides are truth values: the box must appear exactly when no drawing is chosen. The
        // loop does not clear the box log, so the chosen case has to stay first, or it would see
        // the box of an earlier case.
        EXPECT_EQ(!c.chosen, !MessageBoxes().empty() && MessageBoxes().back() == "请选择当前图名。");
        const LayoutRow elevation = Row("立面"), layout = Row("桥型布置图");
        EXPECT_EQ(elevation.sheet, "A1");
        EXPECT_EQ(elevation.total, 200);
        EXPECT_EQ(elevation.local, 150);
        EXPECT_EQ(layout.sheet, "A2");
        EXPECT_EQ(layout.total, 100);
        EXPECT_EQ(layout.local, 80);
        // After a refusal the registry still holds the text the case put there, even when it is
        // empty or part of a name.
        EXPECT_EQ(std::string(c.chosen ? "立面" : c.current), Registry("Current Drawing", "DrawingName"));
    }
}

// The dialog the program opens by itself (the Init of a new drawing's load) is cancelled by Enter,
// or by a script whose next line does not answer it; answered, its OK is taken as any other.
TEST_F(DrawingControlTest, TheProgramsOwnDialogIsCancelledUnlessAnswered) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    SetRegistry("Current Drawing", "DrawingName", "立面");
    // The second script enters 300 but has no OK, and the line after it is a command and not an
    // answer, so the dialog is cancelled and the row stays at 200.
    for (const char* answers : {"", "@dialog 1103=300\n\nLINE"}) {
        SCOPED_TRACE(answers);
        Answers(answers);
        CDrawingControlDialog dialog(g_ProjectDatabase, "桥型布置图", nullptr);
        // Has to be set before DoModal(), because it decides what happens when no answer comes.
        dialog.m_cancelByDefault = true;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(Row("立面").total, 200);
    }
    Answers("@dialog 1103=300 OK");
    CDrawingControlDialog dialog(g_ProjectDatabase, "桥型布置图", nullptr);
    dialog.m_cancelByDefault = true;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Row("立面").total, 300);
}

// A project the user may only read: OK sets the drawing up for the run (the settings' drawing, the
// drawing's records, its row kept for the run with the sheet and scales chosen) and says once that
// the project keeps nothing of it. The dialog refused and was cancelled.
TEST_F(DrawingControlTest, AProjectThatCannotBeWrittenSetsTheDrawingUpForTheRun) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    // The path is copied first, since the same database object is closed and opened again with it.
    const std::string path = g_ProjectDatabase->GetName().str();
    g_ProjectDatabase->Close();
    // The arguments after the path are exclusive and read-only.
    g_ProjectDatabase->Open(path.c_str(), FALSE, TRUE);
    // Taken after the project is reopened, so that a difference at the end can only come from the
    // dialogs.
    const std::string before = FileBytes(path);
    // One name has a row in the project and the other does not; both must end with the row kept
    // for the run.
    for (const char* name : {"立面", "新图"}) {
        SCOPED_TRACE(name);
        const size_t boxes = MessageBoxes().size();
        ASSERT_EQ(Run("桥型布置图", std::string("@dialog 1188=") + name + " 105:select=A0 1103=500 OK"), IDOK);
        // Exactly one more box for each pass: the notice must come, and must not be repeated.
        ASSERT_EQ(MessageBoxes().size(), boxes + 1);
        EXPECT_NE(MessageBoxes().back().find("是只读的，绘图信息未写入项目：图形按所选设置绘制，项目中不保留。"), std::string::npos)
            << MessageBoxes().back();
        EXPECT_EQ(Registry("Current Drawing", "DrawingName"), name);
        DrawingIdentity recorded;
        ASSERT_TRUE(LoadDrawingIdentity(&recorded));
        EXPECT_EQ(recorded.name.str(), name);
        DrawingParameters stored;
        ASSERT_TRUE(ReadDrawingParameterRecord(&stored));
        EXPECT_EQ(stored.TotalScale, 500);
        // The kept row is looked up by name and drawing type, and it holds the sheet and scale
        // that the project file could not take.
        const DrawingLayoutRow* kept = DrawingRowForRun(name, "桥型布置图");
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->DrawingRange.str(), "A0");
        EXPECT_EQ(kept->TotalScale, 500);
    }
    EXPECT_TRUE(FileBytes(path) == before) << "the project was written";
}

TEST_F(DrawingControlTest, CancelWritesNothingButKeepsTheStyleChoice) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    // Enters a new name and a new style before cancelling, so anything stored in spite of the
    // cancel would show.
    ASSERT_EQ(Run("桥型布置图", "@dialog 1188=别的图 1112=中文_5号 CANCEL"), IDCANCEL);
    EXPECT_EQ(Row("别的图").count, 0);
    EXPECT_EQ(Registry("Current Drawing", "DrawingName"), "桥型布置图");
    EXPECT_EQ(std::string(g_DrawingParameters.FrameTextStyle), "中文_5号");
    DrawingParameters stored;
    // The read fails because no parameter record was ever made in this drawing.
    EXPECT_FALSE(ReadDrawingParameterRecord(&stored));
}

TEST_F(DrawingControlTest, UncertainStyleChangesNothing) {
    // No project is open here. The entry 不确定 stands for no choice of style, so the one from SetUp
    // stays.
    ASSERT_EQ(Run("交互式钢筋图", "@dialog 1112=不确定 OK"), IDOK);
    EXPECT_EQ(std::string(g_DrawingParameters.FrameTextStyle), "中文_3号");
}

TEST_F(DrawingControlTest, WithoutAProjectOnlyTheRecordIsWritten) {
    ASSERT_EQ(Run("交互式钢筋图", "@dialog 1103=30 105:select=A4 OK"), IDOK);
    // The sheet goes into the global title block, as there is no layout row to hold it.
    EXPECT_EQ(std::string(g_TitleBlock.SheetSize), "A4");
    DrawingParameters stored;
    ASSERT_TRUE(ReadDrawingParameterRecord(&stored));
    EXPECT_EQ(stored.TotalScale, 30);
    EXPECT_TRUE(Registry("Current Drawing", "DrawingName").empty());
}

TEST_F(DrawingControlTest, RefusalsKeepTheDialogOpen) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    // Each answer stops at a different check: no name, a custom frame without a path, a path that
    // does not exist, and piers of different types. In the last, piers 1 and 3 differ in BodyType,
    // 柱式 against 实体.
    struct Case {
        const char* type;
        const char* answer;
        const char* message;
    } cases[] = {
        {"桥型布置图", "@dialog OK", "请选择当前图名。"},
        {"桥型布置图", "@dialog 1188=甲 1095:check OK", "请给出自定义图框所在路径和文件名。"},
        {"桥型布置图", "@dialog 1188=甲 1095:check 1101=/nowhere/frame.dwg OK",
         "系统在当前路径下找不到指定文件。\n请重新指定图框所在路径和文件名。"},
        {"一般构造图", "@dialog 1188=桥墩一般构造图(1,3号) OK", "当前图名中包含的下部构造类型不同。请重新选择。"},
    };
    for (const Case& c : cases) {
        // A name the list does not hold, so nothing is preselected and the first case really has
        // no name.
        SetRegistry("Current Drawing", "DrawingName", "无此图");
        // Cleared for each case, so that back() is the message of this one.
        win::messageBoxLog().clear();
        // IDCANCEL shows that the refused OK left the dialog open: the CANCEL at the end of the
        // script had to close it.
        EXPECT_EQ(Run(c.type, std::string(c.answer) + "\n@msgbox OK\n@dialog CANCEL"), IDCANCEL) << c.answer;
        std::vector<std::string> boxes = MessageBoxes();
        ASSERT_FALSE(boxes.empty()) << c.answer;
        EXPECT_EQ(boxes.back(), c.message);
    }
}

TEST_F(DrawingControlTest, SamePierTypes) {
    OpenProjectOf(Rows("整体式", "左半桥"), true);
    // A single pier agrees with itself and gives 1. Pier 9 is not in the table, and a name without
    // brackets lists no piers; both give 0, as do piers of different types.
    struct Case {
        const char* name;
        int same;
    } cases[] = {{"桥墩一般构造图(1,2号)", 1}, {"桥墩一般构造图(2号)", 1}, {"桥墩一般构造图(1,3号)", 0},
                 {"桥墩一般构造图(1,9号)", 0}, {"没有括号的图名", 0}};
    for (const Case& c : cases) {
        // The dialog is never shown: the check works from the name and the project alone. The
        // queued answer is for the box a mismatch may bring.
        CDrawingControlDialog dialog(g_ProjectDatabase, "一般构造图", nullptr);
        Answers("@msgbox OK");
        EXPECT_EQ(dialog.CheckSamePierTypes(c.name), c.same) << c.name;
    }
}

TEST_F(DrawingControlTest, AMissingLayoutTableIsReportedAsAFailure) {
    OpenProjectOf(Rows("整体式", "左半桥") + "DROP TABLE [图形布置信息表];", true);
    // The first box answer comes before the dialog's own, the second after OK. The run ends as
    // cancelled, and the drawing name is not stored in the registry.
    EXPECT_EQ(Run("交互式钢筋图", "@msgbox OK\n@dialog 1188=甲 OK\n@msgbox OK"), IDCANCEL);
    EXPECT_TRUE(Registry("Current Drawing", "DrawingName").empty());
}

TEST_F(DrawingControlTest, ChoosingTheOtherHalfsProjectForTheWholeBridge) {
    OpenProjectOf(Rows("分离式(左右半桥不同)", "左半桥"), true);
    // A second project for the same bridge with the opposite side, which is what makes it
    // acceptable as the other half.
    std::string other = MakeProject(Rows("分离式(左右半桥不同)", "右半桥"), "right.kvt");
    // Choosing 全桥 in 1136 asks for a file, which the @file line answers. The first @dialog line
    // has no OK, so the dialog stays open for the last one.
    ASSERT_EQ(Run("桥型布置图", "@dialog 1188=全桥立面 1136=全桥\n@file " + other + "\n@dialog OK"), IDOK);
    ASSERT_NE(g_HalfBridgeDatabase, nullptr);
    EXPECT_EQ(Registry("Current Drawing", "DrawingObject"), "全桥");
    CString project, half;
    // The drawing stores both paths, so the second is no longer empty as it is for a drawing of
    // one project.
    ASSERT_TRUE(LoadProjectPaths(&project, &half));
    EXPECT_EQ(std::string(half), std::string(g_HalfBridgeDatabase->GetName()));
}

TEST_F(DrawingControlTest, AnUnrelatedProjectIsRefused) {
    OpenProjectOf(Rows("分离式(左右半桥不同)", "左半桥"), true);
    // The same bridge and transect type, but also the same side as the open project, so it cannot
    // be the other half.
    std::string other = MakeProject(Rows("分离式(左右半桥不同)", "左半桥"), "same.kvt");
    Run("桥型布置图", "@dialog 1188=甲 1136=全桥\n@file " + other + "\n@msgbox OK\n@dialog OK");
    EXPECT_EQ(g_HalfBridgeDatabase, nullptr);
    // After the refusal the choice of 全桥 does not stand, and the object stored is the open
    // project's own side.
    EXPECT_EQ(Registry("Current Drawing", "DrawingObject"), "左半桥");
}

TEST_F(DrawingControlTest, TheOtherHalfAloneReplacesTheProject) {
    OpenProjectOf(Rows("分离式(左右半桥不同)", "左半桥"), true);
    std::string other = MakeProject(Rows("分离式(左右半桥不同)", "右半桥"), "right.kvt");
    ASSERT_EQ(Run("桥型布置图", "@dialog 1188=右幅 1136=右半桥\n@file " + other + "\n@dialog OK"), IDOK);
    // For the other half alone no second database is kept: g_ProjectDatabase itself now refers to
    // the chosen file.
    EXPECT_EQ(g_HalfBridgeDatabase, nullptr);
    EXPECT_NE(std::string(g_ProjectDatabase->GetName()).find("right.kvt"), std::string::npos);
    EXPECT_EQ(Registry("Current Drawing", "DrawingObject"), "右半桥");
}

}  // namespace
