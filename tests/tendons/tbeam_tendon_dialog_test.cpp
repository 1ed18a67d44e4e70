// The T-beam type dialog: each type once whatever column or span names it, in the list's sorted
// order, a null type as "NULL", whatever the span's other columns hold; what 确定, 取消 and 确定 with
// nothing selected hand back; no table.
#include "tendons/tbeam_tendon_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/app_test.h"

namespace {

class ListedTypes : public CTBeamTendonDialog {
public:
    std::vector<std::string> listed;

protected:
    void OnOK() override {
        for (int i = 0; i < m_TypeList.GetCount(); ++i) {
            CString text;
            m_TypeList.GetText(i, text);
            listed.push_back(static_cast<LPCTSTR>(text));
        }
        CTBeamTendonDialog::OnOK();
    }
};

class TBeamTendonDialogTest : public AppTest {};

TEST_F(TBeamTendonDialogTest, ListsEveryTypeOnce) {
    OpenProjectOf(
        "INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁'), (2, 5, 240.0, 2.0, 'T20中梁',"
        " 'T20边梁'), (3, 4, 240.0, 2.0, 'A30', 'a30'), (4, 4, 240.0, 2.0, 'T20边梁', NULL);");
    const struct {
        const char* answer;
        int result;
        const char* chosen;
    } cases[] = {
        {"@dialog 1098:select=\"T20中梁\" OK", IDOK, "T20中梁"},
        {"@dialog 1098:select=0 OK", IDOK, "A30"},
        {"@dialog 1098:select=\"T20中梁\" CANCEL", IDCANCEL, ""},
        {"@dialog OK", IDCANCEL, ""},  // nothing selected: no type to draw
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ListedTypes dialog;
        Answers(c.answer);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(std::string(dialog.m_TBeamType), c.chosen);
        if (c.result == IDOK) {
            const std::vector<std::string> sorted = {"A30", "NULL", "T20边梁", "T20中梁"};
            EXPECT_EQ(dialog.listed, sorted);
        }
    }
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(TBeamTendonDialogTest, ASpansSpacingOrCountNoDrawingTakesHidesNoType) {
    // The tendon drawings read the types alone: span 1's spacing and span 2's count are not theirs.
    OpenProjectOf(
        "INSERT INTO [T梁布置信息表] VALUES (1, 5, 1e999, 2.0, 'T20中梁', 'T20边梁'), (2, 32767, NULL, 'x', 'A30', "
        "'T20边梁');");
    ListedTypes dialog;
    Answers("@dialog 1098:select=\"A30\" OK");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(std::string(dialog.m_TBeamType), "A30");
    EXPECT_EQ(dialog.listed, (std::vector<std::string>{"A30", "T20边梁", "T20中梁"}));
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(TBeamTendonDialogTest, WithoutTheLayoutTableTheListIsEmpty) {
    OpenProjectOf("DROP TABLE [T梁布置信息表];");
    ListedTypes dialog;
    Answers("@dialog OK");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(dialog.m_TBeamType), "");
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0],
              "尚未建立T梁尺寸信息。您必须先设计T梁基本尺寸，经结构计算后确定预应力钢束布置信息。");
}

}  // namespace
