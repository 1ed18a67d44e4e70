// The notes of a sheet to be signed name every field by its meaning alone: what a substructure or
// cap-beam rebar sheet says of its rows (two tables giving one size apart, a gap its bars leave, the
// rows it drew otherwise than its table lays them) stands in its notes with no column of a table,
// English name or code; the command line keeps the columns. Each case is a designer's change of the
// demo's rows that makes a sheet say something.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "caprebar/cap_beam_rebar.h"
#include "platform/text/encoding.h"
#include "subrebar/back_wall_rebar.h"
#include "subrebar/circular_column_rebar.h"
#include "subrebar/ear_wall_rebar.h"
#include "subrebar/pile_cap_rebar.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/rect_column_rebar.h"
#include "subrebar/rib_abutment_rebar.h"
#include "subrebar/solid_pier_rebar.h"
#include "subrebar/stepped_footing_rebar.h"
#include "subrebar/tie_beam_rebar.h"
#include "substructure/member_rows.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

// The ASCII-named columns of a row type: "BodyHeight", "m2", "H1"; a column named in words with its
// symbol ("横向间隔数n1") is the table's own words.
template <class Row>
std::set<std::string> CodedColumns() {
    std::set<std::string> names;
    for (const rows::Column<Row>& c : Row::Columns())
        if (std::regex_match(c.name, std::regex("[A-Za-z][A-Za-z0-9_]*"))) names.insert(c.name);
    return names;
}

struct NotesCase {
    const char* what;
    const char* sql;
    std::function<void()> draw;
    const char* member;  // as the list gives it; "" a sheet of every row
    std::set<std::string> columns;  // the coded columns of the tables the sheet reads and compares
    const char* noted;   // a note the sheet must hold, in meanings
};

template <class... Rows>
std::set<std::string> Coded() {
    std::set<std::string> all;
    (all.merge(CodedColumns<Rows>()), ...);
    return all;
}

std::vector<NotesCase> Cases() {
    auto place = [](auto draw) { return [draw] { draw(CommandContext(), PlaceAllBarsButRefused); }; };
    return {
        {"a column's height in its rebar row against the columns'",
         "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [BodyHeight]=1400 WHERE [PierNo]=1;", [] { CircleBody(); }, "1号墩台",
         Coded<CircularColumnRebarRecord, CircularColumnBodyRow>(), "圆形截面柱式墩身钢筋布置信息表的立柱高为1400，按布置计算立柱高为969.377"},
        {"a rectangular column's count", "INSERT INTO [矩形截面柱式墩身信息表] VALUES (1, 3, 120, 100, 1400, 600);",
         [] { RectBody(); }, "1号墩台", Coded<RectColumnRebarRecord, RectColumnBodyRow>(), "矩形截面柱式墩身信息表的立柱数为3"},
        {"a pile's length", "UPDATE [单排桩基础信息表] SET [PileLength]=3000 WHERE [PierAbutmentNum]=1;", [] { PileHT(); },
         "1号墩台", Coded<PileRebarRecord, SingleRowPileRow>(), "单排桩基础信息表的桩长为3000"},
        {"a pile cap of six piles in a row against three", "UPDATE [一类承台钢筋布置信息表] SET [PilesAlongLength]=2, [PilesAlongWidth]=3, "
         "[PileSpacingAlongWidth]=70 WHERE [CapNumber]=0;",
         place(DrawPileCapRebarSheet), "0号承台", Coded<PileCapRebarRecord, SingleRowPileRow>(), "的每排桩数×桩排数为6"},
        {"a footing's steps", "INSERT INTO [台阶状扩大基础信息表] VALUES (2, 1, 2, 400, 1000, 80, 50, 50, 0, 0);",
         place(DrawSteppedFootingRebarSheet), "2号墩台", Coded<SteppedFootingRebarRecord>(), "的上层台阶长+2×长向襟边为"},
        {"a tie beam 120 wide in its rebar row, its bars as the demo's",
         "UPDATE [桥墩系梁钢筋布置信息表] SET [B]=120, [H]=150 WHERE [N]=1;", place(DrawTieBeamRebarSheet), "1号墩台",
         Coded<TieBeamRebarRecord, TieBeamRow>(), "的系梁宽为120"},
        {"an ear wall the cap row gives deeper, its rows laid again",
         "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [H1]=180, [r3]=30 WHERE [N]=5;"
         "UPDATE [桩柱式、肋板式桥台帽梁信息表] SET [a8]=70 WHERE [PierAbutmentNum]=5;",
         place(DrawEarWallRebarSheet), "5号桥台", Coded<EarWallRebarRecord, AbutmentCapRow>(),
         "耳墙水平钢筋自墙顶以下按5、12×15、5×20、30、5绘制，肋板式桥台耳墙钢筋布置信息表的各区间隔数、间距所排为"
         "5、12×15、4×20、30、5。"},
        {"an ear wall with fewer zone-2 rows: a band without bars", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [m2]=0 WHERE [N]=0;",
         place(DrawEarWallRebarSheet), "0号桥台", Coded<EarWallRebarRecord, AbutmentCapRow>(), "大于第二区末层至底部钢筋40"},
        {"a back wall taller than its rows", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [H]=250 WHERE [N]=0;",
         place(DrawBackWallRebarSheet), "0号桥台", Coded<BackWallRebarRecord, AbutmentCapRow>(), "的背墙高为"},
        {"a rib plate higher in its body row", "UPDATE [肋板式台身信息表] SET [H]=597.5 WHERE [PierAbutmentNum]=5;",
         // Its own table's columns are words with their symbols ("高度H"), which the sheet keeps.
         [] { LeBan(); }, "", Coded<RibPlateRebarRecord>(), "按布置计算为肋板高597.5"},
        {"a solid body's height", "INSERT INTO [矩形截面实体式墩身信息表] VALUES (3, 300, 150, 1400, 1);"
         "UPDATE [下构布置信息表] SET [BodyType]='矩形截面实体式墩身' WHERE [PierAbutNum]=3;",
         [] { SolidBody(); }, "3号墩台", Coded<SolidPierRebarRecord>(), "按布置计算墩身高为"},
        {"a cap beam higher, its distribution bars short of the top bars",
         "UPDATE [墩台帽梁钢筋布置信息表] SET [帽梁高度]=170; UPDATE [①类帽梁信息表] SET [L]=1200 WHERE [PierAbutmentNum]=1;",
         place(DrawCapBeamRebarSheet), "1号墩帽梁", Coded<CapBeamRebarRecord>(), "①类帽梁信息表的帽梁长为1200"},
    };
}

class SheetNotesWordsTest : public MemberRebarTest {};

TEST_F(SheetNotesWordsTest, ANoteNamesEveryFieldByItsMeaningAlone) {
    const std::regex word("[A-Za-z][A-Za-z0-9_]*");
    for (const NotesCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        OpenDemo(std::string(c.sql) + "\n");
        const std::size_t before = MessageBoxes().size();
        if (*c.member) Answers(std::string("@dialog 1098:select=\"") + c.member + "\" OK\n");
        c.draw();
        ASSERT_EQ(MessageBoxes().size(), before) << text::toUtf8(MessageBoxes().back());
        const std::string notes = BlockText("Corvane_Note");
        EXPECT_NE(notes.find(c.noted), std::string::npos) << text::toUtf8(notes);
        // No column's name: an ASCII word that is a coded column, or any word before a meaning.
        const std::string utf8 = text::toUtf8(notes);
        for (std::sregex_iterator it(utf8.begin(), utf8.end(), word), end; it != end; ++it) {
            const std::string name = it->str();
            EXPECT_EQ(c.columns.count(name), 0u) << name << " in " << utf8;
            EXPECT_NE(utf8.compare(it->position() + name.size(), 3, "（"), 0) << name << " in " << utf8;
        }
    }
}

}  // namespace
