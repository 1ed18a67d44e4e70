// The save question and saving the drawing, with the layout row and drawing-state rows it updates.
#include <filesystem>
#include <fstream>
#include "drafting/drawing_save.h"
#include "platform/db/line.h"
#include "platform/ed/doc_manager.h"
#include "platform/rx/host_settings.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "draw/drawing_records.h"
#include "draw/model_space.h"
#include "draw/group_base_points.h"
#include "tests/common/app_test.h"

namespace {

using DrawingSaveTest = AppTest;

bool Exists(const std::string& cp936Path) { return std::filesystem::exists(text::toUtf8(cp936Path)); }

// A line in model space: a change of the drawing.
void AddLine() { AppendToModelSpaceNoId(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0))); }

TEST_F(DrawingSaveTest, UnnamedDrawingNames) {
    struct Case {
        const char* path;
        bool unnamed;
    } cases[] = {
        {"Drawing1.dwg", true}, {"C:\\dwg\\DRAWING.DWG", true}, {"/tmp/drawing12.dwg", true},
        {"C:\\dwg\\MYDRAWING.DWG", false}, {"Drawing1a.dwg", false}, {"plan.dwg", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.unnamed, IsUnnamedDrawingPath(c.path)) << c.path;
}

TEST_F(DrawingSaveTest, TheSaveQuestion) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    SaveDrawingIdentity({"桥型布置图", "桥型布置图", "全桥"});
    std::string named = TempPath("立面.dwg");
    std::string chosen = TempPath("chosen.dwg");
    // The host writes DXF: a ".dwg" name is written as ".dxf", and that file is recorded.
    auto dxf = [](const std::string& dwg) { return dwg.substr(0, dwg.size() - 4) + ".dxf"; };
    struct Case {
        const char* what;
        std::string document;
        std::string answers;
        std::string saved;  // "" when nothing is saved
    } cases[] = {
        {"a named drawing, No", named, "@msgbox NO\n", ""},
        {"a named drawing, Yes", named, "@msgbox YES\n", dxf(named)},
        {"an unnamed drawing asks for a name", "", "@msgbox YES\n@file " + chosen + "\n", dxf(chosen)},
        {"an unnamed drawing, the name not given", "", "@msgbox YES\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& f : {named, chosen, dxf(named), dxf(chosen)}) std::filesystem::remove(text::toUtf8(f));
        SetRegistry("Current Drawing", "FileName", "");
        ed::setDocument(&db(), c.document);
        AddLine();  // a change for the question to keep
        Answers(c.answers);
        PromptSaveDrawing(g_ProjectDatabase);
        ASSERT_FALSE(MessageBoxes().empty());
        // The question names the file the save writes.
        const std::string target = c.document.empty() ? std::string("Drawing1.dxf") : dxf(c.document);
        EXPECT_NE(std::string::npos, MessageBoxes().back().find("是否保存当前图形文件为 " + target + " ?"))
            << MessageBoxes().back();
        EXPECT_EQ(!c.saved.empty(), Exists(c.saved.empty() ? dxf(named) : c.saved));
        EXPECT_FALSE(Exists(named) || Exists(chosen)) << "no DXF under a .dwg name";
        EXPECT_EQ(c.saved, Registry("Current Drawing", "FileName"));
        if (!c.saved.empty()) {
            EXPECT_TRUE(Printed("图形已以DXF格式保存为 " + c.saved + "。")) << Transcript();
        }
        if (!c.saved.empty()) {
            CDaoRecordset rs(g_ProjectDatabase);
            rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
            EXPECT_EQ(c.saved, VariantToText(rs.GetFieldValue("FileName")).str());
        }
    }
}

// Only a question whose answer keeps work is asked: not of a drawing unchanged since it was opened
// or saved, nor of one the host writes at the end of the run (--save).
TEST_F(DrawingSaveTest, TheSaveQuestionIsAskedOnlyOfAChangeNothingElseSaves) {
    OpenProject(MakeProject(kSmallProjectRows));
    const std::string named = TempPath("opened.dxf");
    ed::setDocument(&db(), named);
    struct Case {
        const char* what;
        bool changed;
        bool savedAtEnd;
        bool asked;
    } cases[] = {
        {"unchanged since opened", false, false, false},
        {"changed", true, false, true},
        {"changed, the host saves it at the end", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().markUnchanged();
        if (c.changed) AddLine();
        rx::hostSettings().savesAtEnd = c.savedAtEnd;
        const std::size_t before = MessageBoxes().size();
        Answers("@msgbox NO\n");
        PromptSaveDrawing(g_ProjectDatabase);
        EXPECT_EQ(MessageBoxes().size() > before, c.asked);
        rx::hostSettings().savesAtEnd = false;
    }
    // Saved, the drawing is unchanged again.
    Answers("@msgbox YES\n");
    PromptSaveDrawing(g_ProjectDatabase);
    ASSERT_TRUE(std::filesystem::exists(text::toUtf8(named)));
    EXPECT_FALSE(db().changedSinceSaved());
}

// The application's question never saves over the project or the other half's, though its save
// dialog was told to replace the file: said, the files as they were, no file name recorded.
TEST_F(DrawingSaveTest, TheSaveQuestionNeverWritesOverTheProjectFiles) {
    const std::string project = MakeProject(kSmallProjectRows);
    OpenProject(project);
    OpenOtherHalfOf(kSmallProjectRows);
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    for (const std::string& file : {project, std::string(g_HalfBridgeDatabase->GetName().str())}) {
        SCOPED_TRACE(file);
        const std::string before = FileBytes(text::toUtf8(file));
        ClearTranscript();
        ed::setDocument(&db(), "");
        Answers("@msgbox YES\n@file " + file + "\n@msgbox YES\n");
        PromptSaveDrawing(g_ProjectDatabase);
        EXPECT_TRUE(Printed("图形没有保存：")) << Transcript();
        EXPECT_NE(Transcript().find("is a project database opened in this run"), std::string::npos) << Transcript();
        EXPECT_TRUE(FileBytes(text::toUtf8(file)) == before);
        EXPECT_EQ("", Registry("Current Drawing", "FileName"));
    }
}

// The drawing's save to its own file (the set-up's at load) leaves a read-only file as it is, mode
// and all, and says so; a file that can be written is saved and keeps its mode.
TEST_F(DrawingSaveTest, SavingTheCurrentDrawingKeepsAReadOnlyFile) {
    const std::string file = TempPath("own.dxf");
    for (const mode_t mode : {0444, 0600}) {
        SCOPED_TRACE(mode);
        std::filesystem::remove(text::toUtf8(file));
        std::ofstream(text::toUtf8(file)) << "old";
        std::filesystem::permissions(text::toUtf8(file), static_cast<std::filesystem::perms>(mode));
        ClearTranscript();
        db().setFilename(text::toUtf8(file));
        SaveCurrentDrawing();
        const bool writable = mode == 0600;
        EXPECT_EQ(FileBytes(text::toUtf8(file)) == "old", !writable);
        EXPECT_EQ(static_cast<mode_t>(std::filesystem::status(text::toUtf8(file)).permissions()), mode);
        EXPECT_EQ(Printed("图形没有保存：" + file + " is read-only: it is kept as it is"), !writable) << Transcript();
        std::filesystem::permissions(text::toUtf8(file), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

TEST_F(DrawingSaveTest, SavingPurgesTheRowsOfGroupsThatAreGone) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    SaveDrawingIdentity({"桥型布置图", "桥型布置图", "全桥"});
    SaveGroupBasePoint(g_ProjectDatabase, "GROUNDLINE_V", AcGePoint3d(1, 2, 0), "桥型布置图绘图状态表");
    ed::setDocument(&db(), TempPath("a.dwg"));
    Answers("@msgbox YES\n");
    PromptSaveDrawing(g_ProjectDatabase);
    AcGePoint3d p;
    EXPECT_EQ(0, LoadGroupBasePoint(g_ProjectDatabase, "桥型布置图绘图状态表", "GROUNDLINE_V", &p));
}

// The rows a save writes are the saved drawing's own: one Init never set up (another program's
// file, opened with settings that name a drawing of the project) is no row's drawing, and its save
// leaves that drawing's file name and base points as they were, also once its set-up at load gave it
// the parameters' record; a drawing of an earlier version (its parameters recorded when it was
// loaded, not its name) is the settings' drawing, as it was set up at its load.
TEST_F(DrawingSaveTest, ASaveWritesOnlyTheSavedDrawingsOwnRow) {
    struct Case {
        const char* what;
        bool parametersRecorded;
        bool recordedAtLoad;
        const char* recordedName;  // null: none
        bool written;
    } cases[] = {
        {"never set up", false, false, nullptr, false},
        {"set up at its load only", true, false, nullptr, false},
        {"of an earlier version", true, true, nullptr, true},
        {"set up as another drawing", true, true, "总体图", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OpenProject(MakeProject(kSmallProjectRows));
        SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
        if (c.parametersRecorded) {
            DrawingParameters dp;
            dp.TotalScale = dp.LocalScale = 100;
            SaveDrawingParameterRecord(dp);
        }
        g_ParametersRecordedAtLoad = c.recordedAtLoad;
        if (c.recordedName) SaveDrawingIdentity({c.recordedName, "一般构造图", "全桥"});
        SaveGroupBasePoint(g_ProjectDatabase, "GROUNDLINE_V", AcGePoint3d(1, 2, 0), "桥型布置图绘图状态表");
        ed::setDocument(&db(), TempPath("a.dwg"));
        Answers("@msgbox YES\n");
        PromptSaveDrawing(g_ProjectDatabase);
        EXPECT_TRUE(Exists(TempPath("a.dxf"))) << "the drawing itself is saved";
        CDaoRecordset rs(g_ProjectDatabase);
        rs.Open(dbOpenDynaset, "Select * From [图形布置信息表] Where DrawingName='桥型布置图'");
        EXPECT_EQ(c.written, VariantToText(rs.GetFieldValue("FileName")).str() == TempPath("a.dxf"));
        AcGePoint3d p;
        EXPECT_EQ(c.written ? 0 : 1, LoadGroupBasePoint(g_ProjectDatabase, "桥型布置图绘图状态表", "GROUNDLINE_V", &p));
    }
}

TEST_F(DrawingSaveTest, AFileNameNeedsTheDrawingsRow) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "别的图");
    StoreDrawingFileName(g_ProjectDatabase, "x.dwg");
    EXPECT_EQ("", Registry("Current Drawing", "FileName"));
    StoreDrawingFileName(nullptr, "x.dwg");
    EXPECT_EQ("当前项目数据库已关闭。", MessageBoxes().back());
}

}  // namespace
