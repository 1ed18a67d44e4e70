// The project information commands without the menu window's library, and the other half
// bridge's project asked for until one fits.
#include "draw/layers.h"
#include "draw/model_space.h"
#include "platform/db/circle.h"
#include "shell/frame_calls.h"
#include "shell/project_connection.h"
#include "shell/project/project_database.h"
#include "shell/project_info_commands.h"
#include "tests/shell/shell_fixture.h"

namespace {

using ProjectInfoCommandsTest = ShellTest;

TEST_F(ProjectInfoCommandsTest, WithoutTheMenuWindowNothingHappens) {
    // The transcript grows through the test, so its length is kept here and the later search
    // starts from it, leaving out earlier output.
    size_t before = Transcript().size();
    // Checked before the other two commands run, because those print and would change the length.
    DrawObj();
    EXPECT_EQ(before, Transcript().size()) << "DrawObj prints nothing";
    PANum();
    SpanNum();
    EXPECT_NE(std::string::npos, Transcript().find("绘图区间对话框尚不可用。", before));
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(ProjectInfoCommandsTest, TheMenuWindowChoosesTheDrawingTarget) {
    // Static because the lambda that counts has no capture and can reach only variables with
    // static storage.
    static int chosen = 0;
    FrameCalls& frame = frameCalls();
    // A copy of the shared call table. It is put back before the expectation, so later tests do
    // not find these two replacements in it.
    FrameCalls saved = frame;
    frame.menuWindowExists = [] { return true; };
    frame.selectDrawingTarget = [] { ++chosen; };
    DrawObj();
    frame = saved;
    EXPECT_EQ(1, chosen);
}

// The command is called as ::Test because inside a fixture the bare name Test finds the googletest
// base class. The first call runs with no entities and before the layer is created; the second
// must move a circle that was added without naming a layer.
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

TEST_F(ProjectInfoCommandsTest, TheOtherHalfIsAskedForUntilOneFits) {
    const char* split = "分离式(左右半桥不同)";
    CString rows;
    rows.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('桥', '%s', '左半桥');\n", split);
    OpenProject(MakeProject(rows.str(), "left.kvt"));
    // Differs from the open left project only in LeftOrRight, so it is accepted where the small
    // project is refused.
    rows.Format("INSERT INTO [一般信息表] (BridgeName, TransectType, LeftOrRight) VALUES ('桥', '%s', '右半桥');\n", split);
    std::string right = MakeProject(rows.str(), "right.kvt");
    std::string wrong = MakeProject(kSmallProjectRows, "wrong.kvt");

    // After the refusal no answer is left, which ends the asking as a cancel would.
    Answers("@file " + wrong + "\n");
    OpenHalfBridgeDatabase();
    EXPECT_EQ(nullptr, g_HalfBridgeDatabase) << "refused, then cancelled";

    // The refused file comes first again, so success here shows that the question is repeated
    // after a refusal.
    Answers("@file " + wrong + "\n@file " + right + "\n");
    OpenHalfBridgeDatabase();
    ASSERT_NE(nullptr, g_HalfBridgeDatabase);
    EXPECT_EQ(right, g_HalfBridgeDatabase->GetName().str());
}

}  // namespace
