// The rebar calculator: the properties of the chosen bar straight from the bar table, the spiral's
// length computed only when its four boxes are filled and its pitch is not 0, one calculator at a
// time, and every way of it going (closed, the application unloading) leaving none.
#include "rebartools/rebar_calculator_dialog.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/ed/acad_frame.h"
#include "app/application.h"
#include "tests/common/app_test.h"

namespace {

class RebarCalculator : public AppTest {
protected:
    HWND Window() const { return OpenRebarCalculator() ? OpenRebarCalculator()->GetSafeHwnd() : nullptr; }
    std::string Box(int id) const {
        char text[64] = {};
        ::GetDlgItemText(Window(), id, text, sizeof text);
        return text;
    }
    double Number(int id) const { return std::strtod(Box(id).c_str(), nullptr); }
    void Type(int id, const char* text) { ::SetDlgItemText(Window(), id, text); }
    void Select(int list, int index) {
        HWND box = ::GetDlgItem(Window(), list);
        ::SendMessage(box, CB_SETCURSEL, index, 0);
        ::SendMessage(Window(), WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    }
};

TEST_F(RebarCalculator, ShowsTheBarOfTheChosenDiameterAndGrade) {
    StlCal();
    ASSERT_TRUE(::IsWindow(Window()));
    // Opened on 6 mm "光圆钢筋Ⅰ级", the boxes at 0 until a choice changes.
    EXPECT_EQ(::SendMessage(::GetDlgItem(Window(), 1112), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(::SendMessage(::GetDlgItem(Window(), 1116), CB_GETCURSEL, 0, 0), 0);
    EXPECT_DOUBLE_EQ(Number(1103), 0);
    Select(1112, 3);  // 12
    Select(1116, 1);  // 螺纹钢筋Ⅱ级
    const struct {
        int id;
        double value;
    } want[] = {{1101, 11}, {1103, 13}, {1106, 0.888}, {1168, 5.1}, {1172, 0}, {1246, 0}, {1248, 0.5}, {1126, 1.5}};
    for (const auto& w : want) {
        SCOPED_TRACE(w.id);
        EXPECT_DOUBLE_EQ(Number(w.id), w.value);
    }
    EXPECT_EQ(::SendMessage(Window(), WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
}

TEST_F(RebarCalculator, SpiralLength) {
    EXPECT_NEAR(SpiralBarLength(100, 10, 50, 50), 10 * std::sqrt(100 + M_PI * M_PI * 2500) + 50 * M_PI, 1e-6);
    StlCal();
    Type(1139, "7");
    // Until the four boxes are filled L stays (they open showing 0); then it is computed.
    Type(1135, "");
    Type(1129, "100");
    Type(1132, "10");
    Type(1170, "50");
    EXPECT_DOUBLE_EQ(Number(1139), 7);
    Type(1135, "50");
    EXPECT_NEAR(Number(1139), 1731.06, 0.005);
    // A pitch of 0 leaves L as it was; so does an emptied box.
    Type(1139, "7");
    Type(1132, "0");
    EXPECT_DOUBLE_EQ(Number(1139), 7);
    Type(1132, "10");
    EXPECT_NEAR(Number(1139), 1731.06, 0.005);
    Type(1139, "7");
    Type(1129, "");
    EXPECT_DOUBLE_EQ(Number(1139), 7);
}

TEST_F(RebarCalculator, OneAtATimeAndNoneOnceItIsGone) {
    StlCal();
    CRebarCalculatorDialog* first = OpenRebarCalculator();
    ASSERT_NE(first, nullptr);
    StlCal();
    EXPECT_EQ(OpenRebarCalculator(), first) << "a second StlCal does nothing";
    for (UINT message : {UINT(WM_CLOSE), UINT(WM_COMMAND)}) {
        SCOPED_TRACE(message);
        HWND window = Window();
        ::SendMessage(window, message, message == WM_COMMAND ? IDCANCEL : 0, 0);  // the close box, "关闭"
        EXPECT_FALSE(::IsWindow(window));
        EXPECT_EQ(OpenRebarCalculator(), nullptr);
        StlCal();
        ASSERT_NE(OpenRebarCalculator(), nullptr);
    }
    HWND window = Window();
    UnloadApplication();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(OpenRebarCalculator(), nullptr);
}

}  // namespace
