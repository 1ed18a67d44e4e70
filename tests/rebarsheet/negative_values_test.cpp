// No member has a negative length, count or spacing: every substructure and cap-beam rebar sheet
// refuses one in the one form, naming the table, the field and the value, and draws nothing. Each
// number column of each sheet's table (its declared row type) is set below 0 in turn on the demo's
// member, but the columns that are no length, count or spacing the sheet reads, each listed with
// why; a column added to a table later joins the sweep by itself. A column its row type declares
// not below zero is refused by the sheet's first sweep of sizes, named by its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "caprebar/cap_beam_rebar.h"
#include "caprebar/invt_cap_beam_rebar.h"
#include "caprebar/single_column_cap_rebar.h"
#include "caprebar/t_cap_beam_rebar.h"
#include "platform/text/encoding.h"
#include "subrebar/approach_slab_rebar.h"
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
#include "tests/rebarsheet/member_rebar_fixture.h"

namespace {

struct NumberColumn {
    std::string name;
    std::string label;  // the size's label, where its row type declares it not below zero; "" for none
};

struct Sheet {
    const char* name;  // the test's
    const char* table;
    const char* member;  // as its list gives it; "" for a sheet of every row
    const char* where;   // the member's row ("" every row)
    std::function<void()> draw;
    std::vector<NumberColumn> columns;  // the table's number columns
    // Number columns that are no length, count or spacing the sheet reads: the member's number,
    // grades, angles and slopes (which may be negative), the columns of other sheets.
    std::set<std::string> others;
};

// The number columns of a row type, but its bar diameters (each held to the bar sizes, a negative
// one no size).
template <class Row>
std::vector<NumberColumn> NumberColumns() {
    std::vector<NumberColumn> columns;
    for (const rows::Column<Row>& c : Row::Columns())
        if (c.kind != rows::Kind::Text && c.kind != rows::Kind::Flag && !(c.flags & rows::kBarDiameter))
            columns.push_back({c.name, (c.flags & rows::kNotBelowZero) ? c.label : ""});
    return columns;
}

// The grades of the bars N1…Nn as a table names them: "G1"…, "BarGrade1"….
std::set<std::string> Numbered(const char* prefix, int last, std::set<std::string> more = {}) {
    for (int i = 1; i <= last; ++i) more.insert(prefix + std::to_string(i));
    return more;
}

// The tendon columns of the two-column cap tables, which their tendon sheets read.
const std::set<std::string> kCapTendons = {"公称直径", "公称面积", "每沿米重量", "波纹管直径", "张拉控制应力", "弹性模量",
                                           "管道摩阻系数", "工作长度", "钢束类型数"};
std::set<std::string> With(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

std::vector<Sheet> Sheets() {
    auto place = [](auto draw) { return [draw] { draw(CommandContext(), PlaceAllBarsButRefused); }; };
    return {
        {"pile", PileRebarRecord::kTable, "1号墩台", "[墩台号]=1", [] { PileHT(); }, NumberColumns<PileRebarRecord>(),
         {"墩台号", "主筋扩散角", "主筋等级", "锚固箍筋等级", "加劲箍筋等级", "定位筋等级", "螺旋筋等级"}},
        {"column", CircularColumnRebarRecord::kTable, "1号墩台", "[PierNo]=1", [] { CircleBody(); },
         NumberColumns<CircularColumnRebarRecord>(),
         {"PierNo", "TopFlareAngle", "BottomFlareAngle", "MainBarGrade", "TopRingGrade", "BottomRingGrade", "SpiralGrade",
          "StiffenerGrade"}},
        {"rectcolumn", RectColumnRebarRecord::kTable, "1号墩台", "[PierNo]=1", [] { RectBody(); }, NumberColumns<RectColumnRebarRecord>(),
         {"PierNo", "MainBarGrade", "SideBarGrade", "TieGrade", "StirrupGrade"}},
        {"solidpier", SolidPierRebarRecord::kTable, "3号墩台", "[墩台号]=3", [] { SolidBody(); }, NumberColumns<SolidPierRebarRecord>(),
         // c: the bars' top below the body's top, above it in the cap where negative (the demo's -80).
         {"墩台号", "竖筋顶距c", "N1等级", "N2等级", "N3等级", "N4等级"}},
        {"rib", RibPlateRebarRecord::kTable, "", "", [] { LeBan(); }, NumberColumns<RibPlateRebarRecord>(), {"墩台号"}},
        {"tiebeam", TieBeamRebarRecord::kTable, "1号墩台", "[N]=1", place(DrawTieBeamRebarSheet), NumberColumns<TieBeamRebarRecord>(),
         {"N", "g1", "g2"}},
        {"pilecap", PileCapRebarRecord::kTable, "0号承台", "[CapNumber]=0", place(DrawPileCapRebarSheet),
         NumberColumns<PileCapRebarRecord>(), Numbered("BarGrade", 6, {"CapNumber"})},
        {"footing", SteppedFootingRebarRecord::kTable, "2号墩台", "[PierAbutmentNumber]=2", place(DrawSteppedFootingRebarSheet),
         NumberColumns<SteppedFootingRebarRecord>(), Numbered("BarGrade", 8, {"PierAbutmentNumber"})},
        {"earwall", EarWallRebarRecord::kTable, "0号桥台", "[N]=0", place(DrawEarWallRebarSheet), NumberColumns<EarWallRebarRecord>(),
         Numbered("G", 6, {"N", "alpha"})},
        {"backwall", BackWallRebarRecord::kTable, "0号桥台", "[N]=0", place(DrawBackWallRebarSheet), NumberColumns<BackWallRebarRecord>(),
         Numbered("G", 5, {"N", "alpha", "reserve"})},
        {"approachslab", ApproachSlabRebarRecord::kTable, "1号搭板", "[SlabNumber]=1", place(DrawApproachSlabRebarSheet),
         NumberColumns<ApproachSlabRebarRecord>(), Numbered("BarGrade", 5, {"SlabNumber", "StartAngle", "EndAngle"})},
        {"capbeam", CapBeamRebarRecord::kTable, "1号墩帽梁", "", place(DrawCapBeamRebarSheet), NumberColumns<CapBeamRebarRecord>(),
         {"桥墩斜度"}},
        {"tcap", DoubleColumnCapBeamRecord::kTable, "1号墩帽梁(T形)", "", place(DrawTCapBeamRebarSheet),
         NumberColumns<DoubleColumnCapBeamRecord>(), kCapTendons},
        // H2: the stem's top above the left ledge's, below it where negative.
        {"invtcap", InvertedTCapBeamRebarRecord::kTable, "1号墩帽梁(倒T)", "", place(DrawInvtCapBeamRebarSheet),
         NumberColumns<InvertedTCapBeamRebarRecord>(), With(kCapTendons, {"帽梁高度H2"})},
        {"singlecolumncap", SingleColumnCapBeamRecord::kTable, "单柱墩帽梁", "", place(DrawSingleColumnCapRebarSheet),
         NumberColumns<SingleColumnCapBeamRecord>(),
         With(kCapTendons, {"帽梁坡度i1", "帽梁坡度i2", "帽梁坡度i3"})},
    };
}

class NegativeValues : public MemberRebarTest, public testing::WithParamInterface<Sheet> {};

TEST_P(NegativeValues, ALengthCountOrSpacingBelowZeroIsRefusedNamingItsField) {
    const Sheet& sheet = GetParam();
    for (const auto& [column, label] : sheet.columns) {
        if (sheet.others.count(column)) continue;
        SCOPED_TRACE(text::toUtf8(std::string(sheet.table) + " " + column));
        OpenDemo(std::string("UPDATE [") + sheet.table + "] SET [" + column + "]=-5" +
                 (*sheet.where ? std::string(" WHERE ") + sheet.where : std::string()) + ";\n");
        const std::size_t before = MessageBoxes().size();
        const std::vector<AcDbObjectId> drawn = ModelSpace();
        if (*sheet.member) Answers(std::string("@dialog 1098:select=\"") + sheet.member + "\" OK\n");
        sheet.draw();
        if (MessageBoxes().size() != before + 1) {
            ADD_FAILURE() << "refused in " << MessageBoxes().size() - before << " message boxes, not one";
            continue;
        }
        const std::string said = MessageBoxes().back();
        EXPECT_EQ(said.rfind("数据错误：", 0), 0u) << text::toUtf8(said);
        EXPECT_NE(said.find(std::string("]的") + column), std::string::npos) << text::toUtf8(said);
        if (!label.empty()) {
            EXPECT_NE(said.find("]的" + label + "为-5，不能小于0，"), std::string::npos) << text::toUtf8(said);
        }
        EXPECT_NE(said.find("为-5，"), std::string::npos) << text::toUtf8(said);
        EXPECT_EQ(ModelSpace(), drawn) << "the drawing as it was";
    }
}

// The grades of a sheet's table, as its row type declares them (rows::kBarGrade): codes, or the cap
// beams' grade texts.
struct GradeColumn {
    std::string name;
    bool text = false;
    bool operator==(const std::string& other) const { return name == other; }
};

template <class Row>
std::vector<GradeColumn> GradeColumns() {
    std::vector<GradeColumn> grades;
    for (const rows::Column<Row>& c : Row::Columns())
        if (c.flags & rows::kBarGrade) grades.push_back({c.name, c.kind == rows::Kind::Text});
    return grades;
}

std::vector<GradeColumn> GradeColumnsOf(const std::string& table) {
    if (table == CapBeamRebarRecord::kTable) return GradeColumns<CapBeamRebarRecord>();
    if (table == DoubleColumnCapBeamRecord::kTable) return GradeColumns<DoubleColumnCapBeamRecord>();
    if (table == InvertedTCapBeamRebarRecord::kTable) return GradeColumns<InvertedTCapBeamRebarRecord>();
    if (table == SingleColumnCapBeamRecord::kTable) return GradeColumns<SingleColumnCapBeamRecord>();
    if (table == PileRebarRecord::kTable) return GradeColumns<PileRebarRecord>();
    if (table == CircularColumnRebarRecord::kTable) return GradeColumns<CircularColumnRebarRecord>();
    if (table == RectColumnRebarRecord::kTable) return GradeColumns<RectColumnRebarRecord>();
    if (table == SolidPierRebarRecord::kTable) return GradeColumns<SolidPierRebarRecord>();
    if (table == TieBeamRebarRecord::kTable) return GradeColumns<TieBeamRebarRecord>();
    if (table == PileCapRebarRecord::kTable) return GradeColumns<PileCapRebarRecord>();
    if (table == SteppedFootingRebarRecord::kTable) return GradeColumns<SteppedFootingRebarRecord>();
    if (table == EarWallRebarRecord::kTable) return GradeColumns<EarWallRebarRecord>();
    if (table == BackWallRebarRecord::kTable) return GradeColumns<BackWallRebarRecord>();
    if (table == ApproachSlabRebarRecord::kTable) return GradeColumns<ApproachSlabRebarRecord>();
    return {};
}

bool NamedAsAGrade(const std::string& column) {
    const bool numbered = column.size() == 2 && (column[0] == 'g' || column[0] == 'G') && std::isdigit(column[1]);
    return numbered || column.find("Grade") != std::string::npos || column.find("等级") != std::string::npos;
}

// A grade code no bar of the bar table has (20 for 2, −2, 0) was scheduled as the ribbed grade, and a
// cap beam's grade text other than Ⅰ级 or Ⅱ级 as the bar before it: every grade column of a sheet's
// table is held to 1 or 2 (Ⅰ级 or Ⅱ级) and refused in the one form, nothing drawn.
TEST_P(NegativeValues, AGradeCodeNoBarHasIsRefusedNamingItsField) {
    const Sheet& sheet = GetParam();
    const std::vector<GradeColumn> grades = GradeColumnsOf(sheet.table);
    // A grade column the row type does not declare would be scheduled as grade 2 unseen.
    for (const auto& [column, label] : sheet.columns)
        if (NamedAsAGrade(column)) {
            EXPECT_NE(std::find(grades.begin(), grades.end(), column), grades.end())
                << text::toUtf8(column) << " is not declared a grade";
        }
    for (std::size_t i = 0; i < grades.size(); ++i) {
        const std::vector<const char*> codes =
            grades[i].text ? std::vector<const char*>{"Ⅲ级", "I级", ""} : std::vector<const char*>{"20", "-2", "0"};
        for (std::size_t k = 0; k < codes.size(); ++k) {
            // Each column with 20 (Ⅲ级); the first also with the codes below 1 (a Latin I, nothing).
            if (i > 0 && k > 0) continue;
            const char* code = codes[k];
            const std::string column = grades[i].name;
            const std::string value = grades[i].text ? "'" + std::string(code) + "'" : code;
            SCOPED_TRACE(text::toUtf8(std::string(sheet.table) + " " + column + "=" + value));
            OpenDemo(std::string("UPDATE [") + sheet.table + "] SET [" + column + "]=" + value +
                     (*sheet.where ? std::string(" WHERE ") + sheet.where : std::string()) + ";\n");
            const std::size_t before = MessageBoxes().size();
            const std::vector<AcDbObjectId> drawn = ModelSpace();
            if (*sheet.member) Answers(std::string("@dialog 1098:select=\"") + sheet.member + "\" OK\n");
            sheet.draw();
            ASSERT_EQ(MessageBoxes().size(), before + 1);
            const std::string said = MessageBoxes().back();
            EXPECT_EQ(said.rfind("数据错误：", 0), 0u) << text::toUtf8(said);
            const std::string shown = grades[i].text ? "“" + std::string(code) + "”" : code;
            EXPECT_NE(said.find("]的" + column + "为" + shown + "，不是钢筋等级"), std::string::npos) << text::toUtf8(said);
            EXPECT_NE(said.find("请将" + column + (grades[i].text ? "改为Ⅰ级或Ⅱ级。" : "改为1或2。")), std::string::npos)
                << text::toUtf8(said);
            EXPECT_EQ(ModelSpace(), drawn) << "the drawing as it was";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EverySheet, NegativeValues, testing::ValuesIn(Sheets()),
                         [](const testing::TestParamInfo<Sheet>& info) { return std::string(info.param.name); });

}  // namespace
