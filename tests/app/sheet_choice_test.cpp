// The sheet commands that replace the drawing with a sheet of one member: the drawing is emptied only
// once the member is chosen and every row its sheet draws from is read, completed and checked. The
// host has no undo: a list cancelled, or a member refused, must leave what the drawing held (a sheet
// drawn before was gone, 0 entities, for a cancelled CircleBody, for a pile sheet refused for the
// column of another pier, and for a box girder refused for its spacing; the rebar store still held
// the bars whose details had gone with it).
#include <algorithm>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "draw/entity_creators.h"
#include "platform/dao/make_project.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/app_test.h"

namespace {

using SheetChoiceTest = AppTest;

AcRxFunctionPtr HandlerOf(const char* name) {
    for (const CommandEntry& entry : CommandTable())
        if (std::string(entry.globalName) == name) return entry.handler;
    return nullptr;
}

TEST_F(SheetChoiceTest, ACancelledChoiceLeavesTheDrawingAsItWas) {
    ASSERT_NE(OpenDemoProject(), nullptr);
    const AcDbObjectId kept = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), nullptr, 0);
    // Every command whose sheet replaces the drawing, each first asking for its member in a list.
    const char* const commands[] = {
        "PileHT",   "CircleBody", "RectBody",  "SolidBody",      "EQGJ",    "BQGJ",          "XLGJ",
        "DBGJ",     "CT1GJ",      "KDJC1GJ",   "MLGJ1",          "DZMLGJ",  "MLGJ32",        "MLGJ22",
        "YYLHT",    "YYLDWJ",     "MLGJ31",    "MLGJ21",         "DZMLYYL", "DRAWBOXLINES",  "DRAWBOXSTEELTOP",
        "DRAWBOXSTEELBOTTOM",     "DRAWBOXSTEELBELLY",           "DRAWHGLSTEEL",            "TBeamDraw",
        "SlabDraw", "QDDRAW",     "QTDRAW",
    };
    for (const char* name : commands) {
        SCOPED_TRACE(name);
        const AcRxFunctionPtr handler = HandlerOf(name);
        ASSERT_NE(handler, nullptr);
        ClearTranscript();
        Answers("@dialog CANCEL\n");
        handler();
        EXPECT_TRUE(Printed("] -> CANCEL")) << Transcript();
        EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{kept});
    }
}

// Every row of every table of the open project, as text.
std::string ProjectText() {
    std::string text;
    CDaoDatabase* db = g_ProjectDatabase;
    for (int t = 0; t < db->GetTableDefCount(); ++t) {
        CDaoTableDefInfo info;
        db->GetTableDefInfo(t, info);
        TableCells cells;
        ReadTableCells(db, info.m_strName, &cells);
        text += std::string(info.m_strName) + "\n";
        for (const std::vector<COleVariant>& row : cells.rows) {
            for (const COleVariant& cell : row) text += std::string(VariantToText(cell)) + "|";
            text += "\n";
        }
    }
    return text;
}

// The numbers and lengths of the bars in the drawing's rebar store.
std::vector<std::string> StoredBars() {
    std::vector<std::string> bars;
    for (const RebarBar& bar : ReadAllRebarBars()) bars.push_back(bar.number + " " + std::to_string(bar.lengths[0]));
    return bars;
}

// A member of each sheet command that its sheet cannot be drawn for, by a value of its own row or of
// a row of another table the sheet reads, found where the command reads or checks it.
struct RefusedCase {
    const char* command;
    const char* sql;     // applied to the project (code page 936)
    const char* pick;    // the member chosen in the command's list
    const char* said;    // what the refusal names
    const char* project = "demo-project.sql";
};
const RefusedCase kRefused[] = {
    // Pier 2's column stands on its piles, which share pier 1's class: its size is read from the
    // column's own table, and its bars stand inside it whatever its rebar row says.
    {"PileHT", "UPDATE [圆形截面柱式墩身信息表] SET [D]=12 WHERE [PierAbutmentNum]=2", "1号墩台",
     "2号墩台的立柱（[圆形截面柱式墩身信息表]、[圆形截面柱式墩身钢筋布置信息表]，宽12.0cm）"},
    {"CircleBody", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [NormalPitch]=0 WHERE [PierNo]=2", "1号墩台",
     "NormalPitch"},
    {"RectBody", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [StirrupSpacing]=0.001 WHERE [PierNo]=3", "3号墩台",
     "StirrupSpacing"},
    {"SolidBody", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N1边距e1]=1000 WHERE [墩台号]=3", "3号墩台",
     "N1边距e1"},
    {"EQGJ", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [r1]=0 WHERE [N]=0", "0号桥台", "r1"},
    {"BQGJ", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [alpha]=0 WHERE [N]=0", "0号桥台", "alpha"},
    {"XLGJ", "UPDATE [桥墩系梁钢筋布置信息表] SET [a2]=0 WHERE [N]=1", "1号墩台", "a2"},
    {"DBGJ", "UPDATE [桥头搭板钢筋布置信息表] SET [TransverseSpaces]=0 WHERE [SlabNumber]=1", "1号搭板",
     "TransverseSpaces"},
    {"CT1GJ", "UPDATE [一类承台钢筋布置信息表] SET [SideBarSpacing]=0 WHERE [CapNumber]=0", "0号承台",
     "SideBarSpacing"},
    {"KDJC1GJ", "UPDATE [台阶状扩大基础钢筋布置信息表] SET [WidthSpacing]=0", "2号墩台", "WidthSpacing"},
    {"MLGJ1", "UPDATE [墩台帽梁钢筋布置信息表] SET [箍筋肢数]=1", "1号墩帽梁", "箍筋肢数"},
    {"DZMLGJ", "UPDATE [独柱墩帽梁钢筋布置信息表] SET [帽梁长度B1]=-1", "单柱墩帽梁", "帽梁长度B1"},
    {"MLGJ32", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [帽梁高度]=0", "1号墩帽梁(T形)", "帽梁高度"},
    {"MLGJ22", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [帽梁长度B1]=0", "1号墩帽梁(倒T)", "帽梁长度B1"},
    // The tendon sheets parse their tendons, and read the beams' tendon rows, before anything goes.
    {"MLGJ31", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,95,0/-275,125,800'", "1号墩帽梁(T形)",
     "没有可绘制的钢束"},
    {"MLGJ21", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,140,0/-275,160,600'",
     "1号墩帽梁(倒T)", "没有可绘制的钢束"},
    {"DZMLYYL", "UPDATE [独柱墩帽梁钢筋布置信息表] SET [钢束立面布置]='500,50,0/0,25,2000'", "单柱墩帽梁",
     "没有可绘制的钢束"},
    {"YYLHT", "UPDATE [T20中梁钢束信息表] SET [弹性模量]=0", "T20中梁", "弹性模量不大于0"},
    {"YYLDWJ", "UPDATE [T20中梁钢束信息表] SET [弹性模量]=0", "T20中梁", "弹性模量不大于0"},
    // The box girders' sheets load the girder and read its rebar row before they empty the drawing.
    {"DRAWBOXLINES", "UPDATE [下构布置信息表] SET [PierAbutAngle]=0 WHERE [PierAbutNum]=4", "(3,5)连续箱梁(多跨)",
     "PierAbutAngle"},
    {"DRAWBOXSTEELTOP", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板横向钢筋间距]=0", "(3,5)箱梁",
     "顶板横向钢筋间距"},
    // A key with a trailing blank is listed as it stands and finds no row of that girder.
    {"DRAWBOXSTEELTOP", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [箱梁编号]='(3,5)箱梁 '", "(3,5)箱梁 ",
     "数据库中没有所需箱梁的普通钢筋信息"},
    {"DRAWBOXSTEELBOTTOM", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板横向钢筋间距]=0", "(3,5)箱梁",
     "底板横向钢筋间距"},
    {"DRAWBOXSTEELBELLY", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板跨中箍筋间距]=0", "(3,5)箱梁",
     "腹板跨中箍筋间距"},
    {"DRAWHGLSTEEL", "UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [抗裂钢筋间距]=0", "(3,5)箱梁第0号支点",
     "抗裂钢筋间距"},
    // The general drawings read the span's girders and the pier's members first.
    {"TBeamDraw", "DELETE FROM [边梁尺寸信息表]", "T梁一般构造图(1)", "数据库中没有T梁尺寸信息"},
    {"SlabDraw", "DELETE FROM [边板尺寸信息表]", "空心板一般构造图(3)", "数据库中没有空心板尺寸信息",
     "slab-project.sql"},
    {"QDDRAW", "DELETE FROM [圆形截面柱式墩身信息表] WHERE [PierAbutmentNum]=1", "桥墩一般构造图(1,2,3,4号)",
     "圆形截面柱式墩身信息表中没有1号墩台"},
    {"QTDRAW", "DELETE FROM [肋板式台身信息表] WHERE [PierAbutmentNum]=0", "桥台一般构造图(0号)",
     "肋板式台身信息表中没有0号墩台"},
    // A bar diameter that is no bar size, numbers all, on every rebar sheet: named with the table,
    // the member and the column, as a text that is no diameter is (-28 was drawn as "12&-28", 100 as
    // "12&100" with the 6 mm bar's weight).
    {"PileHT", "UPDATE [桩基础钢筋布置信息表] SET [螺旋筋直径]=-28 WHERE [墩台号]=1", "1号墩台",
     "桩基础钢筋布置信息表中1号墩台的螺旋筋直径（-28）不是钢筋直径。"},
    {"CircleBody", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [SpiralDiameter]=0 WHERE [PierNo]=1", "1号墩台",
     "圆形截面柱式墩身钢筋布置信息表中1号墩台的SpiralDiameter（0）不是钢筋直径。"},
    {"RectBody", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [TieDiameter]=0.001 WHERE [PierNo]=3", "3号墩台",
     "矩形截面柱式墩身钢筋布置信息表中3号墩台的TieDiameter（0.001）不是钢筋直径。"},
    {"SolidBody", "UPDATE [矩形截面实体式墩身钢筋布置信息表] SET [N3直径]=100 WHERE [墩台号]=3", "3号墩台",
     "矩形截面实体式墩身钢筋布置信息表中3号墩台的N3直径（100）不是钢筋直径。"},
    {"EQGJ", "UPDATE [肋板式桥台耳墙钢筋布置信息表] SET [D5]=11 WHERE [N]=0", "0号桥台",
     "肋板式桥台耳墙钢筋布置信息表中0号桥台的D5（11）不是钢筋直径。"},
    {"BQGJ", "UPDATE [肋板式桥台背墙钢筋布置信息表] SET [D2]=99999 WHERE [N]=0", "0号桥台",
     "肋板式桥台背墙钢筋布置信息表中0号桥台的D2（99999）不是钢筋直径。"},
    {"XLGJ", "UPDATE [桥墩系梁钢筋布置信息表] SET [d2]=8.5 WHERE [N]=1", "1号墩台",
     "桥墩系梁钢筋布置信息表中1号墩台的d2（8.5）不是钢筋直径。"},
    {"DBGJ", "UPDATE [桥头搭板钢筋布置信息表] SET [BarDiameter2]=100 WHERE [SlabNumber]=1", "1号搭板",
     "桥头搭板钢筋布置信息表中1号搭板的BarDiameter2（100）不是钢筋直径。"},
    {"CT1GJ", "UPDATE [一类承台钢筋布置信息表] SET [BarDiameter5]=100 WHERE [CapNumber]=0", "0号承台",
     "一类承台钢筋布置信息表中0号承台的BarDiameter5（100）不是钢筋直径。"},
    {"KDJC1GJ", "UPDATE [台阶状扩大基础钢筋布置信息表] SET [BarDiameter8]=100", "2号墩台",
     "台阶状扩大基础钢筋布置信息表中2号墩台的BarDiameter8（100）不是钢筋直径。"},
    {"MLGJ1", "UPDATE [墩台帽梁钢筋布置信息表] SET [箍筋直径]=100", "1号墩帽梁",
     "墩台帽梁钢筋布置信息表中1号墩帽梁的箍筋直径（100）不是钢筋直径。"},
    {"DZMLGJ", "UPDATE [独柱墩帽梁钢筋布置信息表] SET [箍筋直径]=100", "单柱墩帽梁",
     "独柱墩帽梁钢筋布置信息表中单柱墩帽梁的箍筋直径（100）不是钢筋直径。"},
    {"MLGJ32", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [箍筋直径]=100", "1号墩帽梁(T形)",
     "双柱墩帽梁钢筋布置信息表中1号墩帽梁(T形)的箍筋直径（100）不是钢筋直径。"},
    {"MLGJ22", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [斜撑筋直径]=100", "1号墩帽梁(倒T)",
     "倒T形截面双柱墩帽梁钢筋布置信息表中1号墩帽梁(倒T)的斜撑筋直径（100）不是钢筋直径。"},
    {"DRAWBOXSTEELBOTTOM", "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板横向构造钢筋直径]=100", "(3,5)箱梁",
     "钢筋混凝土箱梁普通钢筋布置信息表中(3,5)箱梁的底板横向构造钢筋直径（100）不是钢筋直径。"},
    {"DRAWHGLSTEEL", "UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [箍筋直径]=100", "(3,5)箱梁第0号支点",
     "钢筋混凝土横隔梁普通钢筋布置信息表中(3,5)箱梁第0号支点的箍筋直径（100）不是钢筋直径。"},
    // A spiral's pitch below its bar's diameter (a pitch of 0.0001 cm drew a 424 MB drawing of four
    // million vertices a polyline) and a member wider than any bridge has, on both spiral sheets.
    {"CircleBody", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [DensePitch]=0.01 WHERE [PierNo]=1", "1号墩台",
     "数据错误：1号墩台：[圆形截面柱式墩身钢筋布置信息表]的DensePitch（加密段螺距）为0.01，小于螺旋筋直径1，不能用于绘图。请修改DensePitch。"},
    {"CircleBody", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [NormalPitch]=0.001 WHERE [PierNo]=2", "1号墩台",
     "数据错误：2号墩台：[圆形截面柱式墩身钢筋布置信息表]的NormalPitch（一般螺距）为0.001，小于螺旋筋直径1，不能用于绘图。请修改NormalPitch。"},
    {"CircleBody", "UPDATE [圆形截面柱式墩身钢筋布置信息表] SET [ColumnDiameter]=1e6 WHERE [PierNo]=1", "1号墩台",
     "1号墩台：圆形截面柱式墩身钢筋布置信息表第1行的ColumnDiameter（1e+06）不是一个构件可有的截面尺寸（至多3000 cm）。"},
    {"PileHT", "UPDATE [桩基础钢筋布置信息表] SET [加密段螺距]=0.0001 WHERE [墩台号]=1", "1号墩台",
     "数据错误：1号墩台：[桩基础钢筋布置信息表]的加密段螺距为0.0001，小于螺旋筋直径1，不能用于绘图。请修改加密段螺距。"},
    {"PileHT", "UPDATE [桩基础钢筋布置信息表] SET [一般螺距]=0.5 WHERE [墩台号]=3", "1号墩台",
     "数据错误：3号墩台：[桩基础钢筋布置信息表]的一般螺距为0.5，小于螺旋筋直径1，不能用于绘图。请修改一般螺距。"},
    {"PileHT", "UPDATE [桩基础钢筋布置信息表] SET [桩径]=1e6 WHERE [墩台号]=1", "1号墩台",
     "1号墩台：桩基础钢筋布置信息表第2行的桩径（1e+06）不是一个构件可有的截面尺寸（至多3000 cm）。"},
    {"RectBody", "UPDATE [矩形截面柱式墩身钢筋布置信息表] SET [SectionWidth]=3000.5 WHERE [PierNo]=3", "3号墩台",
     "3号墩台：矩形截面柱式墩身钢筋布置信息表第3行的SectionWidth（3000.5）不是一个构件可有的截面尺寸（至多3000 cm）。"},
};

TEST_F(SheetChoiceTest, ARefusedMemberLeavesTheDrawingItsRebarStoreAndTheProjectAsTheyWere) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(std::string(c.command) + ": " + text::toUtf8(c.sql));
        const std::string path = TempPath(std::string(c.command) + ".kvt");
        std::string error;
        ASSERT_TRUE(dao::makeProject(std::string(TRAVENNA_SOURCE_DIR) + "/examples/" + c.project, path, error))
            << error;
        OpenProject(path);
        g_ProjectDatabase->execUtf8(text::toUtf8(c.sql));
        // The drawing holds a line and a bar of an earlier sheet, whose detail it still shows.
        AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), nullptr, 0);
        WriteRebarBar(0, GradedBar(9, 2, 28, 4, 1250.5, {AcGePoint3d(0, 0, 0), AcGePoint3d(1250.5, 0, 0)}));
        const std::vector<AcDbObjectId> drawing = ModelSpace();
        const std::vector<std::string> bars = StoredBars();
        const std::string project = ProjectText();

        ClearTranscript();
        const std::size_t boxes = MessageBoxes().size();
        Answers(std::string("@dialog 1098:select=\"") + c.pick + "\" OK\n@dialog OK\n");
        const AcRxFunctionPtr handler = HandlerOf(c.command);
        ASSERT_NE(handler, nullptr);
        handler();

        EXPECT_EQ(ModelSpace(), drawing);
        EXPECT_EQ(StoredBars(), bars);
        EXPECT_TRUE(ProjectText() == project) << "the project changed";
        std::string said = Transcript();
        for (std::size_t i = boxes; i < MessageBoxes().size(); ++i) said += "\n" + MessageBoxes()[i];
        EXPECT_NE(said.find(c.said), std::string::npos) << text::toUtf8(said);
    }
}

}  // namespace
