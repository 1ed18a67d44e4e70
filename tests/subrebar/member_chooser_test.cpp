// The one member chooser on broken rows: every member with a readable label is listed whatever its
// own or other rows hold, a sound member draws, a member whose row holds a value the drawing cannot
// take names it (member, table, column) and draws nothing, a row left out of a bridge-wide schedule
// is said, a row without a readable label is said and not listed; over the one-member sheets and the
// sheets that schedule every member of a kind.
#include "rebarsheet/member_chooser.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "caprebar/cap_beam_rows.h"
#include "subrebar/approach_slab_rebar.h"
#include "subrebar/back_wall_rebar.h"
#include "subrebar/circular_column_rebar.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_cap_rebar.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/rect_column_rebar.h"
#include "subrebar/solid_pier_rebar.h"
#include "subrebar/stepped_footing_rebar.h"
#include "subrebar/tie_beam_rebar.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// A copy of a demo row under another number, with one field set.
std::string CopyRow(const char* table, const char* key, int from, int to, const char* set) {
    const std::string t = std::string("[") + table + "]";
    // The copy still carries the old number when the UPDATE runs, so it is picked by the highest
    // rowid; a WHERE on the key would renumber the source row too. The key must match exactly one
    // row: with no match nothing is inserted and the UPDATE rewrites the table's last row instead.
    // For instance, from 2 to 3 leaves row 2 as it was and adds a row 3 that differs only in its
    // number and the field set.
    return "INSERT INTO " + t + " SELECT * FROM " + t + " WHERE [" + key + "]=" + std::to_string(from) + ";\n" +
           "UPDATE " + t + " SET [" + key + "]=" + std::to_string(to) + ", " + set + " WHERE rowid=(SELECT max(rowid) FROM " +
           t + ");\n";
}

struct Case {
    const char* name;
    std::string sql;
    // Wrapped in a lambda because some commands take a context and a placing function and others
    // take nothing. It runs twice on the same database, once for the good member and once for the
    // bad.
    std::function<void()> draw;
    const char* good;   // a member that draws
    const char* drawn;  // a group of its sheet
    const char* bad;    // the member whose row holds the bad value
    // Looked for in the text of the refusal, so it must be spelled as in the table, not as in the
    // record.
    const char* column;
    bool leftOut;  // the bad row shares the good one's schedule: said as left out of it
};

class MemberChooserTest : public MemberRebarTest {
protected:
    void Choose(const Case& c, const char* label) {
        // The answers must be queued before the command starts, since the dialog takes them as it
        // opens. The label has to match the list entry in full, suffix included.
        Answers(std::string("@dialog 1098:select=\"") + label + "\" OK\n");
        c.draw();
    }
};

TEST_F(MemberChooserTest, OneBadRowLocksNoOtherMember) {
    // Three kinds of bad value are used. NULL is a missing value; 1e999 is beyond a double's range
    // and is stored as infinity; 32767 is an ordinary whole number that is refused only because so
    // many bars or rows do not fit the member. In the pile cap case both copies come from cap 0:
    // the first is already renumbered 3 when the second is made, so the second INSERT again finds
    // a single source row.
    const Case cases[] = {
        {"a footing with a NULL upper step width beside a whole one",
         CopyRow("台阶状扩大基础钢筋布置信息表", "PierAbutmentNumber", 2, 3, "[UpperStepWidth]=NULL"),
         [] { DrawSteppedFootingRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "2号墩台", "LM_2", "3号墩台",
         "UpperStepWidth", false},
        {"a NULL cap width in cap 4 beside cap 3",
         CopyRow("一类承台钢筋布置信息表", "CapNumber", 0, 3, "[CapLength]=1200") +
             CopyRow("一类承台钢筋布置信息表", "CapNumber", 0, 4, "[CapWidth]=NULL"),
         [] { DrawPileCapRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "3号承台", "LM_3", "4号承台",
         "CapWidth", false},
        {"a tie beam's spacing too large for a drawing",
         "UPDATE [桥墩系梁钢筋布置信息表] SET [a2]=1e999 WHERE [N]=3;\n",
         [] { DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "1号墩台", "LM_1", "3号墩台", "a2",
         false},
        {"piles: a hoop diameter no drawing can hold", "UPDATE [桩基础钢筋布置信息表] SET [加劲箍筋直径]=1e999 WHERE [墩台号]=3;\n",
         [] { PileHT(); }, "1号墩台", "LM_1", "3号墩台", "加劲箍筋直径", true},
        {"circular columns", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [StiffenerDiameter]=1e999 WHERE [PierNo]=2;\n",
         [] { CircleBody(); }, "1号墩台", "LM_1", "2号墩台", "StiffenerDiameter", true},
        {"rectangular columns", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [TieDiameter]=1e999 WHERE [PierNo]=2;\n",
         [] { RectBody(); }, "3号墩台", "LM_3", "2号墩台", "TieDiameter", true},
        {"solid piers", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [高度H]=1e999 WHERE [墩台号]=4;\n",
         [] { SolidBody(); }, "3号墩台", "LM_3", "4号墩台", "高度H", false},
        {"solid piers: more bars a narrow face than it holds",
         "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N2单面根数]=32767 WHERE [墩台号]=4;\n", [] { SolidBody(); },
         "3号墩台", "LM_3", "4号墩台", "N2单面根数", false},
        {"ear walls: more rows than the wall holds", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [m1]=32767 WHERE [N]=5;\n",
         [] { DrawEarWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "0号桥台", "LM_0", "5号桥台", "m1",
         false},
        {"back walls: more rows than the wall holds", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [m1]=32767 WHERE [N]=5;\n",
         [] { DrawBackWallRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "0号桥台", "LM_0", "5号桥台", "m1",
         false},
        {"approach slabs: a NULL thickness", "UPDATE [桥头搭板钢筋布置信息表] SET [SlabThickness]=NULL WHERE [SlabNumber]=2;\n",
         [] { DrawApproachSlabRebarSheet(CommandContext(), PlaceAllBarsButRefused); }, "1号搭板", "LM_1", "2号搭板",
         "SlabThickness", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenDemo(c.sql);
        // Boxes are counted from here, so the checks below hold whatever earlier cases have left
        // in the list.
        const std::size_t boxes = MessageBoxes().size();
        Choose(c, c.good);
        EXPECT_EQ(MessageBoxes().size(), boxes) << testing::PrintToString(MessageBoxes());
        EXPECT_TRUE(Has(c.drawn)) << c.drawn;
        // Compared with the flag rather than just expected, so the line must be absent where rows
        // do not share a schedule. Choosing pier 1 of the piles has to print 3号墩台未计入钢筋明细表, while
        // choosing pier 1 of the tie beams must not say it of pier 3.
        EXPECT_EQ(Printed(std::string(c.bad) + "未计入钢筋明细表"), c.leftOut);

        // Refused, the bad member leaves the good one's sheet as it stands.
        const std::vector<AcDbObjectId> sheet = ModelSpace();
        Choose(c, c.bad);
        // An ASSERT, because back() on an empty list is undefined. Exactly one new box is allowed:
        // a refusal is said once.
        ASSERT_EQ(MessageBoxes().size(), boxes + 1);
        const std::string said = MessageBoxes().back();
        EXPECT_NE(said.find(c.bad), std::string::npos) << said;
        EXPECT_NE(said.find(c.column), std::string::npos) << said;
        // The same ids in the same order mean that the refused command neither added nor removed
        // an entity.
        EXPECT_EQ(ModelSpace(), sheet);
    }
}

TEST_F(MemberChooserTest, ARowWithoutAReadableNumberIsSaidAndTheOthersListed) {
    OpenDemo("UPDATE [桥墩系梁钢筋布置信息表] SET [N]=NULL WHERE [N]=3;\n");
    Answers("@dialog 1098:select=\"2号墩台\" OK\n");
    DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    // The row is named by its place in the table, because the number that would otherwise identify
    // it is the very value that is missing.
    EXPECT_TRUE(Printed("桥墩系梁钢筋布置信息表第3行的N为空，此行未列出。"));
    EXPECT_TRUE(Has("LM_2"));
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());

    // No row to list: the command's missing line beside the reader's words, the drawing as it was.
    OpenDemo("UPDATE [桥墩系梁钢筋布置信息表] SET [N]=NULL;\n");
    // No answers are queued for this run: with nothing to list, the command has to end before it
    // asks for a member.
    const std::vector<AcDbObjectId> sheet = ModelSpace();
    DrawTieBeamRebarSheet(CommandContext(), PlaceAllBarsButRefused);
    EXPECT_TRUE(Printed("没有建立桥墩系梁钢筋布置信息。"));
    EXPECT_EQ(ModelSpace(), sheet);
}

// The labels of the list as `?1098` shows them, in order.
std::vector<std::string> ListedLabels(const std::string& transcript) {
    std::vector<std::string> labels;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t mark = line.find(" #");
        // Keeps only list entries: two leading blanks, then nothing but blanks and stars before
        // the '#'. In "  * #0  1号墩台" the mark is at 3 and the first other character at 4, so the
        // line passes; a line with words before its '#' does not.
        if (line.rfind("  ", 0) != 0 || mark == std::string::npos || line.find_first_not_of(" *") != mark + 1) continue;
        // The search starts just after the '#', so an index of any width is skipped up to the
        // double blank. In the example above it is found at 6 and the label starts at 8. Later
        // double blanks stay part of the label.
        const std::size_t text = line.find("  ", mark + 2);
        if (text != std::string::npos) labels.push_back(line.substr(text + 2));
    }
    return labels;
}

const MemberChooserTexts kColumnTexts = {"号墩台", "绘圆形截面柱式墩身钢筋构造图", "\n没有建立圆形截面柱式墩身钢筋布置信息。"};

TEST_F(MemberChooserTest, AMemberNumberIsListedOnlyAsTheWholeNumberItHolds) {
    const std::string t = "[圆形截面柱式墩身钢筋布置信息表]";
    // The copy keeps PierNo 1 but gets diameter 150 against the first row's 120, so the diameter
    // of the chosen record tells which of the two rows was used.
    const std::string duplicate = "INSERT INTO " + t + " SELECT * FROM " + t + " WHERE PierNo=1;\nUPDATE " + t +
                                  " SET ColumnDiameter=150 WHERE rowid=(SELECT max(rowid) FROM " + t + ");\n";
    // Several values would pass for a pier if merely converted: 1.5 cut to a whole number is 1,
    // and 2147483648 is one more than a 32-bit int holds. Both must be refused and quoted as
    // stored. Labels follow table order, not number order, so the fourth row renumbered 0 is
    // listed last. The repeated pier 1 adds nothing to either list.
    struct NumberCase {
        const char* what;
        std::string sql;
        std::vector<std::string> listed;
        std::vector<int> scheduled;  // the piers of the rows handed on for the schedule
        const char* said;            // "" for nothing
    } cases[] = {
        {"a null", "UPDATE " + t + " SET PierNo=NULL WHERE PierNo=4;", {"1号墩台", "2号墩台", "3号墩台"}, {1, 2, 3},
         "圆形截面柱式墩身钢筋布置信息表第4行的PierNo为空，此行未列出。"},
        {"a text", "UPDATE " + t + " SET PierNo='abc' WHERE PierNo=4;", {"1号墩台", "2号墩台", "3号墩台"}, {1, 2, 3},
         "圆形截面柱式墩身钢筋布置信息表第4行的PierNo（abc）不是0～32767的整数，此行未列出。"},
        {"a fraction", "UPDATE " + t + " SET PierNo=1.5 WHERE PierNo=4;", {"1号墩台", "2号墩台", "3号墩台"}, {1, 2, 3},
         "圆形截面柱式墩身钢筋布置信息表第4行的PierNo（1.5）不是0～32767的整数，此行未列出。"},
        {"more than the number holds", "UPDATE " + t + " SET PierNo=2147483648 WHERE PierNo=4;",
         {"1号墩台", "2号墩台", "3号墩台"}, {1, 2, 3},
         "圆形截面柱式墩身钢筋布置信息表第4行的PierNo（2147483648）不是0～32767的整数，此行未列出。"},
        {"a negative number", "UPDATE " + t + " SET PierNo=-1 WHERE PierNo=4;", {"1号墩台", "2号墩台", "3号墩台"}, {1, 2, 3},
         "圆形截面柱式墩身钢筋布置信息表第4行的PierNo（-1）不是0～32767的整数，此行未列出。"},
        {"the abutment's 0 is a number", "UPDATE " + t + " SET PierNo=0 WHERE PierNo=4;",
         {"1号墩台", "2号墩台", "3号墩台", "0号墩台"}, {1, 2, 3, 0}, ""},
        {"a second row for pier 1", duplicate, {"1号墩台", "2号墩台", "3号墩台", "4号墩台"}, {1, 2, 3, 4},
         "圆形截面柱式墩身钢筋布置信息表中1号墩台有2行数据，只用第一行。"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(c.sql + "\n");
        // ListedLabels reads the whole transcript, so the listing of an earlier case would
        // otherwise be counted again.
        ClearTranscript();
        // The query comes first because it prints the list while the dialog is still open; OK
        // closes it.
        Answers("@dialog ?1098 1098:select=\"1号墩台\" OK\n");
        std::vector<CircularColumnRebarRecord> whole;
        const std::optional<CircularColumnRebarRecord> chosen =
            ChooseRebarMember<CircularColumnRebarRecord>(CommandContext().project, kColumnTexts, &whole);
        EXPECT_EQ(ListedLabels(Transcript()), c.listed) << Transcript();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->PierNo, 1);
        EXPECT_EQ(chosen->ColumnDiameter, 120) << "the first row of pier 1";
        std::vector<int> scheduled;
        for (const CircularColumnRebarRecord& row : whole) scheduled.push_back(row.PierNo);
        // The rows handed on must match the listed members in number and order, so a refused or
        // repeated row cannot reach the schedule either.
        EXPECT_EQ(scheduled, c.scheduled);
        if (*c.said) {
            EXPECT_TRUE(Printed(c.said)) << Transcript();
        }
        // That wording belongs to rows with a readable label and a value that cannot be drawn; the
        // rows here are reported in their own words only.
        EXPECT_FALSE(Printed("未计入钢筋明细表")) << Transcript();
    }
}

TEST_F(MemberChooserTest, ABlankCapBeamNameIsNotListedAndARepeatedOneListedOnce) {
    const std::string t = "[墩台帽梁钢筋布置信息表]";
    // Without a WHERE this doubles the whole table. The demo holds a single cap beam, so the copy
    // becomes row 2, the row the messages name.
    const std::string copy = "INSERT INTO " + t + " SELECT * FROM " + t + ";\n";
    const std::string last = " WHERE rowid=(SELECT max(rowid) FROM " + t + ");\n";
    // NULL, an empty text and blanks alone all have to give the same message. In the last case the
    // name stays and only the length changes to 900, so the first row's 1150 shows which one was
    // taken.
    struct NameCase {
        const char* what;
        std::string sql;
        const char* said;
    } cases[] = {
        {"a null name", copy + "UPDATE " + t + " SET [帽梁名称]=NULL" + last, "墩台帽梁钢筋布置信息表第2行的帽梁名称为空，此行未列出。"},
        {"an empty name", copy + "UPDATE " + t + " SET [帽梁名称]=''" + last, "墩台帽梁钢筋布置信息表第2行的帽梁名称为空，此行未列出。"},
        {"a name of blanks", copy + "UPDATE " + t + " SET [帽梁名称]='  '" + last, "墩台帽梁钢筋布置信息表第2行的帽梁名称为空，此行未列出。"},
        {"the same name twice", copy + "UPDATE " + t + " SET [帽梁长度]=900" + last,
         "墩台帽梁钢筋布置信息表中1号墩帽梁有2行数据，只用第一行。"},
    };
    const MemberChooserTexts texts = {"", "绘墩台帽梁钢筋构造图", "\n没有建立墩台帽梁钢筋布置信息。"};
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(c.sql);
        ClearTranscript();
        Answers("@dialog ?1098 1098:select=\"1号墩帽梁\" OK\n");
        const std::optional<CapBeamRebarRecord> chosen = ChooseRebarMember<CapBeamRebarRecord>(CommandContext().project, texts);
        // One label in all four cases: a blank name gets no entry of its own, and the repeated
        // name is not entered twice.
        EXPECT_EQ(ListedLabels(Transcript()), std::vector<std::string>{"1号墩帽梁"}) << Transcript();
        EXPECT_TRUE(Printed(c.said)) << Transcript();
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->L, 1150) << "the first row";
    }
}

}  // namespace
