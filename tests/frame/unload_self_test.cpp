// Unloading the system itself from the menu window: its entry taken out of the suite's list, and the
// host asked to unload it.
#include "frame/main_frame.h"
#include "project/project_database.h"
#include "tests/common/frame_test.h"
#include "project/host_commands.h"

namespace {

using UnloadSelfTest = FrameTest;

// Only the first Travenna.arx entry is removed, together with its comma: in the second row the
// later one stays. An empty list stays empty, and the host is still asked to unload.
TEST_F(UnloadSelfTest, UnloadingTheSystemTakesItsEntryOutAndAsksTheHost) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"TVAMainMenu.arx,Travenna.arx,", "TVAMainMenu.arx,"},
        {"Travenna.arx,X.arx,Travenna.arx,", "X.arx,Travenna.arx,"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SetRegistry("Loaded ARX Application", "AppName", c.before);
        // Cleared for each row, so the check at the end catches an unload that raises the flag.
        g_CommandSentFlag = 0;
        UnloadSelf();
        EXPECT_EQ(c.after, Registry("Loaded ARX Application", "AppName"));
        std::vector<std::string> typed = SentLines();
        ASSERT_EQ(1u, typed.size());
        EXPECT_EQ("(arxunload \"Travenna.arx\")", typed[0]);
        EXPECT_EQ(0, g_CommandSentFlag) << "unloading is not a command sent";
    }
}

// With a menu window open, UnloadSelf must leave g_MainFrame null and still send a single line.
TEST_F(UnloadSelfTest, TheMenuWindowIsClosedFirst) {
    g_MainFrame = CreateMainFrame(nullptr, g_ProjectDatabase != nullptr);
    ASSERT_NE(nullptr, g_MainFrame);
    UnloadSelf();
    EXPECT_EQ(nullptr, g_MainFrame);
    EXPECT_EQ(1u, SentLines().size());
}

}  // namespace
