// The sheet commands that replace the drawing with a sheet of one member: the drawing is emptied only
// once the member is chosen and every row its sheet draws from is read, completed and checked. The
// host has no undo: a list cancelled, or a member refused, must leave what the drawing held (a sheet
// drawn before was gone, 0 entities, for a cancelled CircleBody, for a pile sheet refused for the
// column of another pier, and for a box girder refused for its spacing; the rebar store still held
// the bars whose details had gone with it).
//
// And every whole-sheet command with its chosen member's rows taken out of one table it reads, each
// table in turn: the sheet is refused, leaving the drawing, its rebar store and every row of the
// project as they were, or it is drawn. The pier drawing of piers 1-4 without pier 2's column row had
// drawn pier 1's views and the frame, written the frame's place into the project and then said
// "您所选择的墩台数据不完整!". Each command runs as its example script draws it on the demo project
// (in-process, the script's set-up first), once whole, to learn the tables it reads; a table's rows of
// the member are those whose first column (the table's key) is the member's name or one of the
// numbers in it ("1号墩台": 1; "桥墩一般构造图(1,2,3,4号)": 1, 2, 3 and 4, each apart); a table keyed
// by none of them (the bridge's general row, the route) loses all its rows. The drawing's own records
// ([图形布置信息表], the drawing-state tables) are the drawing's, not the member's, and stay.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/command_help.h"
#include "app/command_table.h"
#include "draw/entity_creators.h"
#include "platform/dao/make_project.h"
#include "platform/ed/command_line.h"
#include "platform/input/stream.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "rebar/bar_sheet.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/app_test.h"
#include "tests/common/frame_test.h"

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
    // The tendon sheets parse their tendons, and read the beams' tendon rows, before anything goes: a
    // tendon turning back is refused naming its point.
    {"MLGJ31", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,95,0/-275,125,800'", "1号墩帽梁(T形)",
     "钢束立面中N1第2点的X为-275，小于钢束立面中N1第1点的X（0），钢束在此折返"},
    {"MLGJ21", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,140,0/-275,160,600'",
     "1号墩帽梁(倒T)", "钢束立面中N1第2点的X为-275"},
    {"DZMLYYL", "UPDATE [独柱墩帽梁钢筋布置信息表] SET [钢束立面布置]='500,50,0/0,25,2000'", "单柱墩帽梁",
     "钢束立面布置中N1第2点的X为0"},
    {"YYLHT", "UPDATE [T20中梁钢束信息表] SET [弹性模量]=0", "T20中梁", "第1行（N1）的弹性模量为0，须大于0"},
    // A duct that cannot stand in the concrete refuses a tendon sheet as its rows are read.
    {"DRAWBOXSTEELYYL", "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight]=150", "(3,5)箱梁",
     "[第1号钢束竖弯几何参数表]的导线点3的Y坐标为1.55"},
    {"YYLHT", "UPDATE [T20中梁钢束信息表] SET [锚固点高]=148 WHERE [编号]=1", "T20中梁", "第1行（N1）的锚固点高为148"},
    {"YYLDWJ", "UPDATE [T20中梁钢束信息表] SET [跨中横向位置]=-24 WHERE [编号]=2", "T20中梁",
     "第2行（N2）的跨中横向位置为-24"},
    {"MLGJ31", "UPDATE [双柱墩帽梁钢筋布置信息表] SET [钢束立面]='0,95,0/275,148,0/575,55,600/875,125,800/1150,95,0'",
     "1号墩帽梁(T形)", "钢束立面中N1第2点的Y为148"},
    {"MLGJ21", "UPDATE [倒T形截面双柱墩帽梁钢筋布置信息表] SET [梁端钢束横断面]='2*7@-48,48'", "1号墩帽梁(倒T)",
     "梁端钢束横断面中N1的第1个横向位置为-48"},
    {"DZMLYYL", "UPDATE [独柱墩帽梁钢筋布置信息表] SET [钢束横断面布置]='3,7@98' || char(13) || char(10) || '2,7@50'",
     "单柱墩帽梁", "钢束横断面布置中N1的间距为98"},  // the spacing the "n,m@a" text holds
    {"YYLDWJ", "UPDATE [T20中梁钢束信息表] SET [弹性模量]=0", "T20中梁", "第1行（N1）的弹性模量为0，须大于0"},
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
    // The general drawings read the span's girders and every pier's members first (pier 2's column
    // row missing had left pier 1's views and the frame drawn, and the frame's place written).
    {"TBeamDraw", "DELETE FROM [边梁尺寸信息表]", "T梁一般构造图(1)", "数据库中没有T梁尺寸信息"},
    {"SlabDraw", "DELETE FROM [边板尺寸信息表]", "空心板一般构造图(3)", "数据库中没有空心板尺寸信息",
     "slab-project.sql"},
    {"QDDRAW", "DELETE FROM [圆形截面柱式墩身信息表] WHERE [PierAbutmentNum]=2", "桥墩一般构造图(1,2,3,4号)",
     "数据错误：2号墩台：[圆形截面柱式墩身信息表]中没有该墩台的行（[下构布置信息表]中其墩台身类型为圆形截面柱式墩身），"
     "不能用于绘图。请在[圆形截面柱式墩身信息表]中补2号墩台的行，或改图名“桥墩一般构造图(1,2,3,4号)”（初始化 > 绘图目标），去掉2。"},
    {"QTDRAW", "DELETE FROM [肋板式台身信息表] WHERE [PierAbutmentNum]=0", "桥台一般构造图(0号)",
     "数据错误：0号墩台：[肋板式台身信息表]中没有该墩台的行（[下构布置信息表]中其墩台身类型为肋板式台身），"
     "不能用于绘图。请在[肋板式台身信息表]中补0号墩台的行。"},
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

// ---- a member's rows missing ---------------------------------------------------------------------

namespace fs = std::filesystem;

// The commands whose help asks for Init to set up their sheet, or says that they empty the drawing
// for it.
std::vector<std::string> WholeSheetCommands() {
    std::vector<std::string> names;
    for (const CommandHelp& help : CommandHelpTable()) {
        const std::string details = help.details;
        if (details.find("先要：Init 设好本图") != std::string::npos || details.find("选定构件后清空当前图形") != std::string::npos)
            names.push_back(help.name);
    }
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::string FirstWord(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return line.substr(start, line.find_first_of(" \t;", start) - start);
}

// An example script split at the command: the lines that set its drawing up, the command with the
// answers after it (up to the next command, a line that begins with a letter), and the member its
// list chooses ("" for a sheet of every member). Code page 936.
struct ExampleRun {
    std::string file, setUp, command, member;
    bool slabProject = false;
};
std::optional<ExampleRun> ExampleOf(const std::string& command) {
    std::vector<fs::path> scripts;
    for (const auto& e : fs::directory_iterator(std::string(TRAVENNA_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".scr") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts) {
        const std::string text = text::fromUtf8(FileBytes(script.string()));
        const std::vector<std::string> lines = Lines(text);
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return FirstWord(l) == command; });
        if (at == lines.end()) continue;
        ExampleRun run{script.filename().string(), "", "", ""};
        run.slabProject = text.find("slab project") != std::string::npos;
        for (auto l = lines.begin(); l != at; ++l) run.setUp += *l + "\n";
        run.command = *at + "\n";
        for (auto l = at + 1; l != lines.end() && !std::isalpha(static_cast<unsigned char>(l->empty() ? ' ' : (*l)[0])); ++l)
            run.command += *l + "\n";
        const std::string choice = "1098:select=\"";
        const std::size_t chosen = run.command.find(choice);
        if (chosen != std::string::npos) {
            const std::size_t from = chosen + choice.size();
            run.member = run.command.substr(from, run.command.find('"', from) - from);
        }
        return run;
    }
    return std::nullopt;
}

// The member's keys: its name, and every number written in it.
std::vector<std::string> MemberKeys(const std::string& member) {
    std::vector<std::string> keys;
    if (member.empty()) return keys;
    keys.push_back(member);
    std::string digits;
    auto close = [&] {
        if (!digits.empty() && std::find(keys.begin(), keys.end(), digits) == keys.end()) keys.push_back(digits);
        digits.clear();
    };
    for (std::size_t i = 0; i < member.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(member[i]);
        if (c >= 0x80) {
            // A double-byte character, whose second byte is no digit whatever its value.
            close();
            ++i;
        } else if (std::isdigit(c)) {
            digits += static_cast<char>(c);
        } else {
            close();
        }
    }
    close();
    return keys;
}

// The open project's connection, for SQL of names and texts in UTF-8.
sqlite3* Handle() { return g_ProjectDatabase->handle(); }

std::string Quoted(const std::string& name) { return "[" + name + "]"; }

long long Count(const std::string& sqlUtf8) {
    sqlite3_stmt* statement = nullptr;
    long long n = -1;
    if (sqlite3_prepare_v2(Handle(), sqlUtf8.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        n = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return n;
}

std::string FirstColumn(const std::string& tableUtf8) {
    sqlite3_stmt* statement = nullptr;
    std::string column;
    if (sqlite3_prepare_v2(Handle(), ("SELECT * FROM " + Quoted(tableUtf8)).c_str(), -1, &statement, nullptr) == SQLITE_OK)
        column = sqlite3_column_name(statement, 0);
    sqlite3_finalize(statement);
    return column;
}

// The tables a statement prepared while it is installed reads.
int RecordRead(void* read, int action, const char* table, const char*, const char*, const char*) {
    if (action == SQLITE_READ && table) static_cast<std::set<std::string>*>(read)->insert(table);
    return SQLITE_OK;
}

// The drawing's own records, which a sheet reads for its frame and writes.
bool DrawingRecord(const std::string& tableUtf8) {
    const std::string state = text::toUtf8("绘图状态表");
    return tableUtf8 == text::toUtf8("图形布置信息表") ||
           (tableUtf8.size() >= state.size() && tableUtf8.compare(tableUtf8.size() - state.size(), state.size(), state) == 0);
}

class MissingMemberRows : public FrameTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        RegisterCommands();
    }
    void TearDown() override {
        RemoveCommandGroups();
        FrameTest::TearDown();
    }
    // The application as it starts again, on a copy of the project made for the test.
    void Restart(const std::string& made, const std::string& copy) {
        TearDown();
        fs::remove_all(Home());
        SetUp();
        fs::copy_file(made, copy, fs::copy_options::overwrite_existing);
        OpenProject(copy);
        // The settings as the program leaves them once it has started on the project: the project
        // named (the menu bar offers its full menu) and the drawing type it starts a drawing as.
        SetRegistry("Current Database File", "File", copy.c_str());
        SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    }
    static void Run(const std::string& linesCp936) {
        SetAnswers(linesCp936);
        ed::runCommandLine();
    }
};

TEST_P(MissingMemberRows, ASheetIsRefusedWithNothingChangedOrDrawn) {
    const std::string command = GetParam();
    const std::optional<ExampleRun> example = ExampleOf(command);
    ASSERT_TRUE(example) << "no example draws " << command;
    SCOPED_TRACE(example->file);
    const std::string made = TempPath("made.kvt"), copy = TempPath("case.kvt");
    std::string error;
    ASSERT_TRUE(dao::makeProject(std::string(TRAVENNA_SOURCE_DIR) + "/examples/" +
                                     (example->slabProject ? "slab-project.sql" : "demo-project.sql"),
                                 made, error))
        << error;

    // The whole member drawn, and the tables its sheet reads.
    Restart(made, copy);
    Run(example->setUp);
    std::set<std::string> read;
    sqlite3_set_authorizer(Handle(), RecordRead, &read);
    const std::vector<AcDbObjectId> setUp = ModelSpace();
    rx::clearRunSetbacks();
    Run(example->command);
    sqlite3_set_authorizer(Handle(), nullptr, nullptr);
    ASSERT_TRUE(rx::runSetbacks().refused.empty()) << rx::runSetbacks().refused.front();
    ASSERT_NE(ModelSpace(), setUp) << "the example draws nothing";

    // The member's rows out of each table read, one table and one key at a time.
    struct Case {
        std::string table, sql;  // UTF-8
    };
    std::vector<Case> cases;
    const std::vector<std::string> keys = MemberKeys(example->member);
    for (const std::string& table : read) {
        if (DrawingRecord(table)) continue;
        const std::string key = FirstColumn(table);
        std::size_t before = cases.size();
        for (const std::string& k : keys) {
            const std::string where = " WHERE CAST(" + Quoted(key) + " AS TEXT) = '" + text::toUtf8(k) + "'";
            if (Count("SELECT count(*) FROM " + Quoted(table) + where) > 0)
                cases.push_back({table, "DELETE FROM " + Quoted(table) + where});
        }
        if (cases.size() == before) cases.push_back({table, "DELETE FROM " + Quoted(table)});
    }
    ASSERT_FALSE(cases.empty());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Restart(made, copy);
        ASSERT_EQ(sqlite3_exec(Handle(), c.sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        Run(example->setUp);
        const std::vector<AcDbObjectId> drawing = ModelSpace();
        const std::vector<std::string> bars = StoredBars();
        const std::string project = ProjectText();
        rx::clearRunSetbacks();
        Run(example->command);
        const std::vector<std::string>& refused = rx::runSetbacks().refused;
        const std::string said = refused.empty() ? "" : refused.front();
        if (refused.empty() && ModelSpace() != drawing) continue;  // drawn
        // Refused, or not offered in the list any more (the member's own row gone, the script's
        // choice answers nothing): the drawing, its rebar store and the project as they were.
        EXPECT_EQ(ModelSpace(), drawing) << "refused, yet drawn: " << said;
        EXPECT_EQ(StoredBars(), bars) << said;
        EXPECT_TRUE(ProjectText() == project) << "the project changed: " << said;
        if (refused.empty()) {
            EXPECT_GT(input::Stream::instance().mismatches(), 0) << "neither refused nor drawn\n" << TranscriptUtf8();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWholeSheet, MissingMemberRows, ::testing::ValuesIn(WholeSheetCommands()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
