// Modeless dialogs answered while a command runs: a "@dialog" line at any request of the editor goes
// to the open modeless dialog and the request reads on; with two open the line names its dialog by
// template; a line for no open dialog is reported; a modal dialog passes on a line naming another.
#include <gtest/gtest.h>

#include "every_control_dialog.h"
#include "platform/ed/editor_input.h"
#include "window_model_fixture.h"

namespace {

// The cover dialog kept open while the user goes on drawing.
class CoverDialog : public CDialog {
public:
    CoverDialog() : CDialog(9003) {}
    double cover = 3.0;
    int applied = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1147, cover); }
    void OnOK() override {
        if (!UpdateData(TRUE)) return;
        ++applied;
        DestroyWindow();
    }
    void OnCancel() override { DestroyWindow(); }
};

using ModelessDialog = WindowModelTest;

TEST_F(ModelessDialog, ItsLinesAreTakenAtAnyRequest) {
    CoverDialog d;
    ASSERT_TRUE(d.Create(9003u));
    answers("@dialog 1147=4.5\n12,7\n@dialog OK\n");
    ads_point p;
    EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
    EXPECT_DOUBLE_EQ(p[0], 12);
    EXPECT_EQ(d.applied, 0);
    // The OK line waits for the next request that reads; the end of the input follows it.
    EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTCAN);
    EXPECT_EQ(d.applied, 1);
    EXPECT_DOUBLE_EQ(d.cover, 4.5);
    EXPECT_FALSE(::IsWindow(d.m_hWnd));
    EXPECT_EQ(input::Stream::instance().mismatches(), 0);
}

TEST_F(ModelessDialog, TwoOpenAreNamedByTheirTemplates) {
    CoverDialog cover;
    ASSERT_TRUE(cover.Create(9003u));
    CDialog other(9001);
    ASSERT_TRUE(other.Create(9001u));
    other.ShowWindow(SW_SHOW);
    struct Case {
        const char* what;
        const char* script;
        int mismatches;
    };
    const Case cases[] = {
        {"named", "@dialog 9003: 1147=6\n@dialog 9001: 1001=2.5\n1,1\n", 0},
        {"not named with two open", "@dialog 1147=7\n1,1\n", 1},
        {"a dialog that is not open", "@dialog 9010: 1147=7\n1,1\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers(c.script);
        ads_point p;
        EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTNORM);
        EXPECT_EQ(input::Stream::instance().mismatches(), c.mismatches);
    }
    char buf[32];
    ::GetDlgItemText(cover.m_hWnd, 1147, buf, sizeof buf);
    EXPECT_STREQ(buf, "6");
    ::GetDlgItemText(other.m_hWnd, 1001, buf, sizeof buf);
    EXPECT_STREQ(buf, "2.5");
    // A modal dialog opened meanwhile passes on the line that names the modeless one.
    answers("@dialog 9003: 1147=8\n@dialog 9001: 1002=9 OK\n");
    EveryControlDialog modal;
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_EQ(modal.count, 9);
    ::GetDlgItemText(cover.m_hWnd, 1147, buf, sizeof buf);
    EXPECT_STREQ(buf, "8");
    cover.DestroyWindow();
    other.DestroyWindow();
}

}  // namespace
