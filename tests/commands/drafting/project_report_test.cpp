// The project report: it opens collapsed and shows its three views at the first click; the options
// switch blocks and lists, at once and while collapsed; the other half's line; the demo project's
// rows; tables without rows.
#include <string>
#include "commands/drafting/project_report.h"
#include "drafting/drafting_state.h"
#include "platform/input/stream.h"
#include "project/project_state.h"
#include "tests/common/app_test.h"

namespace {

// What the report shows when it is closed.
struct Seen {
    std::string general, button;
    int height = 0;
    bool viewsEnabled = false, otherHalfShown = false;
};

// The controls can be read only while the dialog runs, so OnOK copies what the tests need into the
// Seen base. Closing the report any other way than by OK leaves those fields at their defaults.
class SeenReport : public CProjectReportDialog, public Seen {
public:
    using CProjectReportDialog::CProjectReportDialog;

protected:
    void OnOK() override {
        general = static_cast<LPCTSTR>(GeneralInformation());
        CString text;
        GetDlgItemText(1092, text);
        button = static_cast<LPCTSTR>(text);
        CRect r;
        GetWindowRect(&r);
        height = r.Height();
        viewsEnabled = GetDlgItem(1264)->IsWindowEnabled();
        otherHalfShown = GetDlgItem(1101)->IsWindowVisible() && GetDlgItem(1104)->IsWindowVisible();
        // Called last because the base ends the dialog: the height and the enabled and visible
        // states above must be read while the window is still up.
        CProjectReportDialog::OnOK();
    }
};

class ProjectReport : public AppTest {
protected:
    Seen Run(const std::string& answers) {
        Answers(answers);
        SeenReport dialog(g_ProjectDatabase, g_HalfBridgeDatabase);
        dialog.DoModal();
        // Only the Seen part is copied out; the dialog itself ends with this scope.
        return dialog;
    }
};

TEST_F(ProjectReport, ItOpensCollapsedAndTheFirstClickShowsTheFilledViews) {
    OpenDemoProject();
    const Seen closed = Run("@dialog OK\n");
    EXPECT_EQ(closed.button, "显示>>");
    EXPECT_FALSE(closed.viewsEnabled);
    EXPECT_EQ(closed.general, "") << "the views stay empty until first shown";
    EXPECT_FALSE(closed.otherHalfShown) << "a whole bridge";

    // The first click on 1092 expands the report; ?1265 and ?1266 then put the rows of the two
    // lists into the transcript for the checks below.
    const Seen open = Run("@dialog 1092:click ?1265 ?1266 OK\n");
    EXPECT_EQ(open.button, "<<恢复");
    EXPECT_TRUE(open.viewsEnabled);
    EXPECT_GT(open.height, closed.height);
    EXPECT_EQ(open.general,
              "\r\n项目名称：G318线清水至雅安段改建工程\r\n桥梁名称：清水河大桥\r\n"
              "\r\n前进地名：雅安市\r\n后退地名：清水镇\r\n"
              "\r\n桥梁分段数：2\r\n"
              "\r\n桥梁总分跨数：5\r\n");
    EXPECT_TRUE(Printed("    #0  1 | 装配式简支T梁桥 | 2 | 20\n    #1  2 | 连续等截面箱梁桥 | 3 | 30\n"));
    EXPECT_TRUE(Printed("    #0  0 | 1类台帽 | 肋板式台身 | 1类承台 | 单排桩基础\n"));
    EXPECT_TRUE(Printed("    #5  5 | 1类台帽"));

    // This is a new dialog object over the same project, so an expanded state carried over from
    // the last report would show here.
    const Seen again = Run("@dialog OK\n");
    EXPECT_EQ(again.button, "显示>>") << "closed while expanded, it opens collapsed again";
    EXPECT_EQ(again.height, closed.height);
}

TEST_F(ProjectReport, TheOptionsSwitchTheirBlocksAndLists) {
    OpenDemoProject();
    struct Case {
        const char* clicks;
        const char* general;
    } cases[] = {
        {"1109:uncheck", "\r\n前进地名：雅安市\r\n后退地名：清水镇\r\n\r\n桥梁分段数：2\r\n\r\n桥梁总分跨数：5\r\n"},
        {"1114:uncheck 1262:uncheck", "\r\n项目名称：G318线清水至雅安段改建工程\r\n桥梁名称：清水河大桥\r\n\r\n桥梁总分跨数：5\r\n"},
        {"1109:uncheck 1114:uncheck 1262:uncheck 1259:uncheck", ""},
    };
    // Each run opens a new report, so the boxes unchecked in one case are checked again in the
    // next. Unchecking 1109 drops the two names; 1114 and 1262 together drop the place names and
    // the segment count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        EXPECT_EQ(Run(std::string("@dialog 1092:click ") + c.clicks + " OK\n").general, c.general);
    }
    // 下部结构 off empties its list at once, also while collapsed.
    ClearTranscript();
    // Two clicks on 1092 open and then collapse the report, so 1261 is unchecked while the views
    // are hidden. The 2 rows still in 1265 show that the option clears its own list alone.
    Run("@dialog 1092:click 1092:click 1261:uncheck ?1265 ?1266 OK\n");
    EXPECT_TRUE(Printed("1265: 2 rows"));
    EXPECT_TRUE(Printed("1266: 0 rows"));
}

TEST_F(ProjectReport, TwoHalvesShowTheOtherHalfsProject) {
    OpenDemoProject();
    CDaoDatabase* other = OpenOtherHalfOf(kSmallProjectRows);
    ClearTranscript();
    const Seen report = Run("@dialog ? OK\n");
    EXPECT_TRUE(report.otherHalfShown);
    EXPECT_TRUE(Printed("另半桥项目数据库:"));
    EXPECT_TRUE(Printed(static_cast<LPCTSTR>(other->GetName())));
}

TEST_F(ProjectReport, TablesWithoutRowsLeaveTheirLinesAndListsEmpty) {
    OpenProjectOf("");
    ClearTranscript();
    const Seen report = Run("@dialog 1092:click ?1265 ?1266 OK\n");
    // Each of the four blocks loses its lines but keeps its leading line break, hence four breaks.
    // A block switched off by its option loses the break too.
    EXPECT_EQ(report.general, "\r\n\r\n\r\n\r\n");
    EXPECT_TRUE(Printed("1265: 0 rows"));
    EXPECT_TRUE(Printed("1266: 0 rows"));
}

TEST_F(ProjectReport, WithoutAProjectReportSaysSoAndShowsNothing) {
    Answers("@dialog OK\n");
    Report();
    EXPECT_TRUE(Printed("请先打开工程项目。"));
    EXPECT_FALSE(Printed("[dialog 1072"));
    EXPECT_EQ(input::Stream::instance().peek()->text, "@dialog OK") << "no dialog took the answer";
}

}  // namespace
