// The project information commands: DrawObj through the menu window, PANum and SpanNum with the
// range dialogs, and Test.
#include "draw/layers.h"
#include "draw/model_space.h"
#include "frame/main_frame.h"
#include "project/project_database.h"
#include "platform/db/circle.h"
#include "platform/input/stream.h"
#include "commands/shell/project_info_commands.h"
#include "tests/common/app_test.h"

namespace {

using ProjectInfoCommandsTest = AppTest;

TEST_F(ProjectInfoCommandsTest, DrawObjChoosesTheDrawingTargetOnlyThroughTheMenuWindow) {
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    size_t before = Transcript().size();
    Answers("@dialog 1094=交互式钢筋图 OK\n");
    DrawObj();
    EXPECT_NE(Transcript().find("先运行 SetDlgBar", before), std::string::npos)
        << "without the menu window DrawObj says what to run first: " << Transcript();
    EXPECT_FALSE(input::Stream::instance().atEnd()) << "and opens no dialog";
    EXPECT_EQ("桥型布置图", Registry("Current Drawing", "DrawingType"));

    g_MainFrame = CreateMainFrame(nullptr, g_ProjectDatabase != nullptr);
    ASSERT_NE(nullptr, g_MainFrame);
    DrawObj();
    DestroyMainFrame();
    EXPECT_TRUE(input::Stream::instance().atEnd()) << "the drawing-target dialog took the answer";
    EXPECT_EQ("交互式钢筋图", Registry("Current Drawing", "DrawingType"));
    EXPECT_EQ("交互式钢筋图", Registry("Current Drawing", "DrawingName"));
}

TEST_F(ProjectInfoCommandsTest, PaNumAndSpanNumShowTheRangeDialogs) {
    struct Case {
        const char* what;
        void (*command)();
    } cases[] = {{"PANum", PANum}, {"SpanNum", SpanNum}};
    OpenProject(MakeProject(kSmallProjectRows));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers("@dialog CANCEL\n");
        c.command();
        EXPECT_TRUE(input::Stream::instance().atEnd()) << "the range dialog took the answer";
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

TEST_F(ProjectInfoCommandsTest, TestPutsEverythingOnTheFrameLayer) {
    ::Test();
    EXPECT_TRUE(ModelSpace().empty()) << "an empty drawing stays empty";
    CreateLayer("图框", "CONTINUOUS", 1);
    AcDbObjectId id;
    AppendToModelSpace(id, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 1));
    ::Test();
    Opened<AcDbEntity> e(id);
    EXPECT_EQ("图框", std::string(e->layer()));
}

}  // namespace
