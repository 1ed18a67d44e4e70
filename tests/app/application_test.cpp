// The application's messages: the welcome line rule of start-up, the commands and their groups,
// reopening the project named in the registry, the save question of the closing messages with the
// command-sent flag, and what unloading leaves in the registry.
#include <map>
#include "platform/ed/command_line.h"
#include "platform/rx/command_stack.h"
#include "platform/rx/loaded_apps.h"
#include "platform/win/message_box.h"
#include "app/application.h"
#include "app/command_table.h"
#include "project/host_commands.h"
#include "project/project_database.h"
#include "tests/common/app_test.h"

namespace {

class ApplicationTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::registerApplication();
    }
    void TearDown() override {
        if (started_) rx::sendAppMessage(AcRx::kUnloadAppMsg);
        AppTest::TearDown();
    }
    void Start() {
        rx::sendAppMessage(AcRx::kInitAppMsg);
        started_ = true;
    }
    void Stop() {
        rx::sendAppMessage(AcRx::kUnloadAppMsg);
        started_ = false;
    }
    int SaveQuestions() const {
        int n = 0;
        for (const auto& box : win::messageBoxLog()) n += box.caption == "退出Travenna";
        return n;
    }
    bool started_ = false;
};

TEST_F(ApplicationTest, WelcomeLineOnlyWhenTheListLacksTheEntry) {
    struct Case {
        const char* what;
        const char* appNameBefore;
        bool menuModuleLoaded;
        bool welcome;
        const char* appNameAfter;
    } cases[] = {
        {"a first start", "", false, true, "TVAMainMenu.arx,Travenna.arx,"},
        {"the entry left by a run that did not unload", "Travenna.arx,", true, false, "Travenna.arx,"},
        {"the menu module's loader upper-cases the list first", "Travenna.arx,", false, true,
         "TRAVENNA.ARX,TVAMainMenu.arx,Travenna.arx,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rx::clearLoadedApplications();
        if (c.menuModuleLoaded) rx::addLoadedApplication("TVAMainMenu.arx");
        SetRegistry("Loaded ARX Application", "AppName", c.appNameBefore);
        size_t before = Transcript().size();
        Start();
        EXPECT_EQ(c.welcome, Transcript().find("欢迎使用Travenna Corvane!", before) != std::string::npos);
        EXPECT_EQ(c.appNameAfter, Registry("Loaded ARX Application", "AppName"));
        EXPECT_EQ("交互式钢筋图", Registry("Current Drawing", "DrawingType"));
        Stop();
    }
}

TEST_F(ApplicationTest, RegistersEveryCommandInItsGroupAndRemovesThemAtUnload) {
    Start();
    std::map<std::string, int> perGroup;
    int transparent = 0;
    for (const rx::Command& c : acedRegCmds->commands()) {
        ++perGroup[c.group];
        if (c.transparent()) {
            ++transparent;
            EXPECT_EQ("STEELBAR", c.group) << c.globalName;
        }
    }
    EXPECT_EQ(138, perGroup["RuzaRod"]);
    EXPECT_EQ(16, perGroup["EditSys"]);
    EXPECT_EQ(6, perGroup["VRNATBAR"]);
    EXPECT_EQ(37, perGroup["STEELBAR"]);
    EXPECT_EQ(37, transparent);
    EXPECT_EQ("Ruler", acedRegCmds->commands().front().globalName);
    const rx::Command* byLocal = rx::findCommand("autoDrawBridgeLayout");
    ASSERT_NE(nullptr, byLocal);
    EXPECT_EQ(byLocal, rx::findCommand("_autoDrawBridgeLayout"));
    EXPECT_EQ("_autoDrawBridgeLayout", byLocal->globalName);
    Stop();
    for (const CommandEntry& c : CommandTable()) EXPECT_EQ(nullptr, rx::findCommand(c.globalName)) << c.globalName;
}

TEST_F(ApplicationTest, CommandsWithoutActionChangeNothing) {
    Start();
    struct Case {
        const char* command;
        const char* line;  // "" when the command prints nothing
    } cases[] = {
        {"WalkWay", ""}, {"SubSlab", ""}, {"DecimalDigits", ""}, {"CBSLD1", ""}, {"CBSLD2", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        size_t before = Transcript().size();
        size_t entities = ModelSpace().size();
        EXPECT_EQ(ed::CommandResult::Done, ed::runCommand(c.command));
        std::string printed = Transcript().substr(before);
        if (*c.line) {
            EXPECT_NE(std::string::npos, printed.find(c.line)) << printed;
        } else {
            EXPECT_EQ(std::string::npos, printed.find("尚不可用")) << printed;
        }
        EXPECT_EQ(entities, ModelSpace().size());
    }
}

TEST_F(ApplicationTest, StartUpReopensTheProjectNamedInTheRegistry) {
    std::string good = MakeProject(kSmallProjectRows);
    struct Case {
        const char* what;
        std::string registered;
        std::string answers;
        bool opened;
    } cases[] = {
        {"a project that opens", good, "", true},
        {"a path that no longer opens, not looked for", TempPath("gone.kvt"), "@msgbox NO\n", false},
        {"a path that no longer opens, the search cancelled", TempPath("gone.kvt"), "@msgbox YES\n", false},
        {"a path that no longer opens, another file chosen", TempPath("gone.kvt"), "@msgbox YES\n@file " + good + "\n",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetRegistry("Current Database File", "File", c.registered.c_str());
        Answers(c.answers);
        Start();
        EXPECT_EQ(c.opened, g_ProjectDatabase != nullptr);
        EXPECT_NE(nullptr, rx::findCommand("LoadDB")) << "the commands are registered anyway";
        Stop();
        delete g_ProjectDatabase;
        g_ProjectDatabase = nullptr;
    }
}

TEST_F(ApplicationTest, TheSaveQuestionFollowsTheCommandSentFlag) {
    std::string project = MakeProject(kSmallProjectRows);
    struct Case {
        const char* what;
        AcRx::AppMsgCode message;
        bool flag;
        bool projectOpen;
        int questions;
    } cases[] = {
        {"drawing unload, flag and project", AcRx::kUnloadDwgMsg, true, true, 1},
        {"drawing unload without a project", AcRx::kUnloadDwgMsg, true, false, 0},
        {"drawing unload without the flag", AcRx::kUnloadDwgMsg, false, true, 0},
        {"quit asks without a project", AcRx::kPreQuitMsg, true, false, 1},
        {"quit without the flag", AcRx::kPreQuitMsg, false, true, 0},
        {"application unload, flag and project", AcRx::kUnloadAppMsg, true, true, 1},
        {"application unload without a project", AcRx::kUnloadAppMsg, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win::messageBoxLog().clear();
        if (c.projectOpen) OpenProject(project);
        g_CommandSentFlag = c.flag ? 1 : 0;
        Answers("@msgbox NO\n");
        EXPECT_EQ(AcRx::kRetOK, acrxEntryPoint(c.message, nullptr));
        EXPECT_EQ(c.questions, SaveQuestions());
        EXPECT_EQ(0, g_CommandSentFlag) << "cleared whether or not the question was asked";
        delete g_ProjectDatabase;
        g_ProjectDatabase = nullptr;
    }
}

TEST_F(ApplicationTest, SendingACommandLineSetsTheFlagUnlessItCancels) {
    struct Case {
        const char* text;
        int flag;
    } cases[] = {{"REGEN ", 1}, {"\x03", 0}, {"\x03\x03LM ", 0}};
    for (const Case& c : cases) {
        g_CommandSentFlag = 0;
        EXPECT_EQ(1, SendDdeCommand(c.text));
        EXPECT_EQ(c.flag, g_CommandSentFlag) << c.text;
        TypedAhead();
    }
}

TEST_F(ApplicationTest, UnloadResetsTheRegistryUnlessTheSuiteRuns) {
    for (const char* running : {"", "Yes"}) {
        SCOPED_TRACE(running);
        SetRegistry("Current Database File", "File", "");
        Start();
        SetRegistry("Current Database File", "File", "/somewhere/p.kvt");
        SetRegistry("Running State", "CorvaneIsRunning", running);
        SetRegistry("ToolBar", "SymbolBar", "Active");
        Stop();
        EXPECT_EQ("", Registry("Loaded ARX Application", "AppName"));
        EXPECT_EQ("NotActive", Registry("ToolBar", "SymbolBar"));
        EXPECT_EQ(*running ? "/somewhere/p.kvt" : "", Registry("Current Database File", "File"));
        EXPECT_TRUE(Printed("谢谢使用Travenna Corvane!"));
    }
}

TEST_F(ApplicationTest, OtherMessagesChangeNothing) {
    for (AcRx::AppMsgCode m : {AcRx::kInvkSubrMsg, AcRx::kCfgMsg, AcRx::kEndMsg, AcRx::kQuitMsg, AcRx::kSaveMsg})
        EXPECT_EQ(AcRx::kRetOK, acrxEntryPoint(m, nullptr));
    EXPECT_EQ("", Registry("Current Drawing", "DrawingType"));
    EXPECT_TRUE(acedRegCmds->commands().empty());
}

}  // namespace
