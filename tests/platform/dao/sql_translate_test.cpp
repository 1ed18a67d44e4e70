// Every query text the drawing commands send, translated from Access SQL to SQLite SQL: the exact
// SQLite text and bound values, and that each one runs against the project schema.
// Inputs are compiled to code page 936 like the program's own literals; outputs are UTF-8 (u8"").
#include "platform/dao/dao.h"
#include "platform/dao/make_project.h"
#include "platform/dao/sql_translate.h"
#include "platform/text/encoding.h"
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include "tests/common/test_folder.h"

namespace {

// In C++20 a u8"" literal has type const char8_t*, which std::string neither accepts nor compares
// with. The cast reinterprets the same bytes as char, so no conversion takes place, and the copy
// stops at the terminating zero. Every expected text and parameter passes through here before it
// is compared with the translator's std::string results.
std::string u8s(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// One row pairs an input with its full expected result. Several rows differ only in layout and
// share one result: "[图形布置信息表]WHERE" without a space must give the same text as "[图形布置信息表] Where".
// Rows are aggregate-initialised by position, so the order of the fields matters to every entry of
// the table.
struct TranslationCase {
    // Stored as narrow bytes, so the encoding depends on the execution character set this file is
    // compiled with. Compiled as UTF-8 instead of code page 936, the same source would feed the
    // translator different bytes from those the test is meant to cover.
    const char* access;
    // Compared byte for byte, so spacing and letter case count. The rows expect keywords in
    // capitals, each name in double quotes whether or not it had brackets, a closing semicolon
    // dropped, and numbers kept as written: 12440.000000 does not become 12440.
    const char8_t* sqlite;
    // Holds the text literals in the order of their ? marks, without their quotes. IN
    // ('GROUNDLINE_V', 'CenterLine_H', 'FactorTable') becomes IN (?, ?, ?) with those three values
    // in that order. Numbers stay in the SQL text, so a query that compares only numbers has an
    // empty list here.
    std::vector<const char8_t*> params;
};

// Placeholders of the texts are filled with typical values: %d with a pier or span number,
// %s with a name, %lf with a stake as "%lf" prints it.
const TranslationCase kQueries[] = {
    {"Select * From [图形布置信息表] Where (((图形布置信息表.DrawingName)=\"桥型布置图\"))",
     u8"SELECT * FROM \"图形布置信息表\" WHERE (((\"图形布置信息表\".\"DrawingName\") = ?))", {u8"桥型布置图"}},
    {"Select * From [图形布置信息表] WHERE (((图形布置信息表.DrawingName)=\"桥型布置图\"))",
     u8"SELECT * FROM \"图形布置信息表\" WHERE (((\"图形布置信息表\".\"DrawingName\") = ?))", {u8"桥型布置图"}},
    {"Select * From [图形布置信息表]WHERE (((图形布置信息表.DrawingName)=\"桥型布置图\"))",
     u8"SELECT * FROM \"图形布置信息表\" WHERE (((\"图形布置信息表\".\"DrawingName\") = ?))", {u8"桥型布置图"}},
    {"Select * From [一般信息表]",
     u8"SELECT * FROM \"一般信息表\"", {}},
    {"Select * From [下构布置信息表] Where PierAbutNum=2",
     u8"SELECT * FROM \"下构布置信息表\" WHERE \"PierAbutNum\" = 2", {}},
    {"Select * From [平曲线资料表]",
     u8"SELECT * FROM \"平曲线资料表\"", {}},
    {"Select * From [竖曲线资料表]",
     u8"SELECT * FROM \"竖曲线资料表\"", {}},
    {"Select * From [路基设计表]",
     u8"SELECT * FROM \"路基设计表\"", {}},
    {"Select * From [地形资料表]",
     u8"SELECT * FROM \"地形资料表\"", {}},
    {"Select * From [桥型布置图绘图状态表] Where (((桥型布置图绘图状态表.GroupName)=\"GROUNDLINE_V\"))",
     u8"SELECT * FROM \"桥型布置图绘图状态表\" WHERE (((\"桥型布置图绘图状态表\".\"GroupName\") = ?))", {u8"GROUNDLINE_V"}},
    {"Select * From [桥面横坡资料表]",
     u8"SELECT * FROM \"桥面横坡资料表\"", {}},
    {"Select * From [桥面高程计算点信息表]",
     u8"SELECT * FROM \"桥面高程计算点信息表\"", {}},
    {"Select * From [桥面高程信息表]",
     u8"SELECT * FROM \"桥面高程信息表\"", {}},
    {"Select * From [下构布置信息表] Order By 下构布置信息表.PierAbutNum;",
     u8"SELECT * FROM \"下构布置信息表\" ORDER BY \"下构布置信息表\".\"PierAbutNum\"", {}},
    {"Select * From [钻孔资料表]",
     u8"SELECT * FROM \"钻孔资料表\"", {}},
    {"Select * From [钻孔描述表]",
     u8"SELECT * FROM \"钻孔描述表\"", {}},
    {"Select * From [水文资料表]",
     u8"SELECT * FROM \"水文资料表\"", {}},
    {"Select * From [下构布置信息表] Order By [下构布置信息表].PierAbutNum",
     u8"SELECT * FROM \"下构布置信息表\" ORDER BY \"下构布置信息表\".\"PierAbutNum\"", {}},
    {"Select * from [下构布置信息表] where (((下构布置信息表.PierAbutStake)=12440.000000))",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutStake\") = 12440.000000))", {}},
    {"Select * From [伸缩缝信息表]",
     u8"SELECT * FROM \"伸缩缝信息表\"", {}},
    {"Select * From [桥孔划分信息表]",
     u8"SELECT * FROM \"桥孔划分信息表\"", {}},
    {"Select * From [下构布置信息表]",
     u8"SELECT * FROM \"下构布置信息表\"", {}},
    {"Select * From [上构布置明细表]",
     u8"SELECT * FROM \"上构布置明细表\"", {}},
    {"Select * From [锥坡信息表]",
     u8"SELECT * FROM \"锥坡信息表\"", {}},
    {"Select * From [地形资料表] Order By 地形资料表.Stake;",
     u8"SELECT * FROM \"地形资料表\" ORDER BY \"地形资料表\".\"Stake\"", {}},
    {"Select * From [上构布置明细表] Order By 上构布置明细表.SpanNumber;",
     u8"SELECT * FROM \"上构布置明细表\" ORDER BY \"上构布置明细表\".\"SpanNumber\"", {}},
    {"Select * From [桥型布置图绘图状态表]WHERE GroupName IN ('GROUNDLINE_V', 'CenterLine_H', 'FactorTable')",
     u8"SELECT * FROM \"桥型布置图绘图状态表\" WHERE \"GroupName\" IN (?, ?, ?)", {u8"GROUNDLINE_V", u8"CenterLine_H", u8"FactorTable"}},
    {"Select * From [桥型布置图绘图状态表]WHERE GroupName IN ('CenterLine_V')",
     u8"SELECT * FROM \"桥型布置图绘图状态表\" WHERE \"GroupName\" IN (?)", {u8"CenterLine_V"}},
    {"Select * From [上构布置明细表]WHERE (((上构布置明细表.SpanNumber)=3))",
     u8"SELECT * FROM \"上构布置明细表\" WHERE (((\"上构布置明细表\".\"SpanNumber\") = 3))", {}},
    {"Select * From [下构布置信息表]WHERE (((下构布置信息表.PierAbutNum)=3))",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutNum\") = 3))", {}},
    {"Select * From [简支等截面箱梁立面、平面信息表]WHERE (((简支等截面箱梁立面、平面信息表.InWhichSpan)=1))",
     u8"SELECT * FROM \"简支等截面箱梁立面、平面信息表\" WHERE (((\"简支等截面箱梁立面、平面信息表\".\"InWhichSpan\") = 1))", {}},
    {"Select * From [简支变截面箱梁立面、平面信息表]WHERE (((简支变截面箱梁立面、平面信息表.InWhichSpan)=1))",
     u8"SELECT * FROM \"简支变截面箱梁立面、平面信息表\" WHERE (((\"简支变截面箱梁立面、平面信息表\".\"InWhichSpan\") = 1))", {}},
    {"Select * From [连续变截面箱梁立面、平面信息表]WHERE (((连续变截面箱梁立面、平面信息表.InWhichSpan)=3))",
     u8"SELECT * FROM \"连续变截面箱梁立面、平面信息表\" WHERE (((\"连续变截面箱梁立面、平面信息表\".\"InWhichSpan\") = 3))", {}},
    {"Select * From [上构布置明细表] Where (((上构布置明细表.SpanNumber)=3))",
     u8"SELECT * FROM \"上构布置明细表\" WHERE (((\"上构布置明细表\".\"SpanNumber\") = 3))", {}},
    {"Select * From [下构布置信息表] Where (((下构布置信息表.PierAbutNum)=1))",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutNum\") = 1))", {}},
    {"Select * From [空心板布置信息表] WHERE (((空心板布置信息表.SlabInWhichSpan)=1))",
     u8"SELECT * FROM \"空心板布置信息表\" WHERE (((\"空心板布置信息表\".\"SlabInWhichSpan\") = 1))", {}},
    {"Select * From [T梁布置信息表]WHERE (((T梁布置信息表.TBeamInWhichSpan)=1))",
     u8"SELECT * FROM \"T梁布置信息表\" WHERE (((\"T梁布置信息表\".\"TBeamInWhichSpan\") = 1))", {}},
    {"Select * From [中梁尺寸信息表]WHERE (((中梁尺寸信息表.TBeamType)=\"T20中梁\"))",
     u8"SELECT * FROM \"中梁尺寸信息表\" WHERE (((\"中梁尺寸信息表\".\"TBeamType\") = ?))", {u8"T20中梁"}},
    {"Select * From [边梁尺寸信息表]WHERE (((边梁尺寸信息表.TBeamType)=\"T20边梁\"))",
     u8"SELECT * FROM \"边梁尺寸信息表\" WHERE (((\"边梁尺寸信息表\".\"TBeamType\") = ?))", {u8"T20边梁"}},
    {"Select * From [中板尺寸信息表]WHERE (((中板尺寸信息表.SlabType)=\"中板1\"))",
     u8"SELECT * FROM \"中板尺寸信息表\" WHERE (((\"中板尺寸信息表\".\"SlabType\") = ?))", {u8"中板1"}},
    {"Select * From [边板尺寸信息表]WHERE (((边板尺寸信息表.SlabType)=\"边板1\"))",
     u8"SELECT * FROM \"边板尺寸信息表\" WHERE (((\"边板尺寸信息表\".\"SlabType\") = ?))", {u8"边板1"}},
    {"Select * From [单箱单室箱梁横断面信息表]WHERE (((单箱单室箱梁横断面信息表.Position)=\"3_跨中\"))",
     u8"SELECT * FROM \"单箱单室箱梁横断面信息表\" WHERE (((\"单箱单室箱梁横断面信息表\".\"Position\") = ?))", {u8"3_跨中"}},
    {"Select * From [单箱多室箱梁横断面信息表]WHERE (((单箱多室箱梁横断面信息表.Position)=\"3_支点\"))",
     u8"SELECT * FROM \"单箱多室箱梁横断面信息表\" WHERE (((\"单箱多室箱梁横断面信息表\".\"Position\") = ?))", {u8"3_支点"}},
    {"Select * From [多箱单室箱梁横断面信息表]WHERE (((多箱单室箱梁横断面信息表.Position)=\"3_支点\"))",
     u8"SELECT * FROM \"多箱单室箱梁横断面信息表\" WHERE (((\"多箱单室箱梁横断面信息表\".\"Position\") = ?))", {u8"3_支点"}},
    {"SELECT * FROM [下构布置信息表] WHERE ((([下构布置信息表].PierAbutNum)=1))",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutNum\") = 1))", {}},
    {"SELECT * FROM [下构布置信息表] WHERE (((下构布置信息表.PierAbutNum)=1))",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutNum\") = 1))", {}},
    {"SELECT * FROM 下构布置信息表 WHERE (((下构布置信息表.PierAbutNum)=1)) OR (((下构布置信息表.PierAbutNum)=2)) ORDER BY 下构布置信息表.PierAbutNum;",
     u8"SELECT * FROM \"下构布置信息表\" WHERE (((\"下构布置信息表\".\"PierAbutNum\") = 1)) OR (((\"下构布置信息表\".\"PierAbutNum\") = 2)) ORDER BY \"下构布置信息表\".\"PierAbutNum\"", {}},
    {"SELECT * FROM [①类帽梁信息表] WHERE (((①类帽梁信息表.PierAbutmentNum)=1)) OR (((①类帽梁信息表.PierAbutmentNum)=2)) ORDER BY ①类帽梁信息表.PierAbutmentNum;",
     u8"SELECT * FROM \"①类帽梁信息表\" WHERE (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 1)) OR (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 2)) ORDER BY \"①类帽梁信息表\".\"PierAbutmentNum\"", {}},
    {"SELECT ①类帽梁信息表.PierAbutmentNum, ①类帽梁信息表.L, 圆形截面柱式墩身信息表.H, 系梁信息表.Hb, 单排桩基础信息表.PileLength FROM ((①类帽梁信息表 INNER JOIN 圆形截面柱式墩身信息表 ON ①类帽梁信息表.PierAbutmentNum = 圆形截面柱式墩身信息表.PierAbutmentNum) INNER JOIN 系梁信息表 ON 圆形截面柱式墩身信息表.PierAbutmentNum = 系梁信息表.PierAbutmentNum) INNER JOIN 单排桩基础信息表 ON 系梁信息表.PierAbutmentNum = 单排桩基础信息表.PierAbutmentNum WHERE (((①类帽梁信息表.PierAbutmentNum)=1)) OR (((①类帽梁信息表.PierAbutmentNum)=2)) ORDER BY ①类帽梁信息表.PierAbutmentNum;",
     u8"SELECT \"①类帽梁信息表\".\"PierAbutmentNum\", \"①类帽梁信息表\".\"L\", \"圆形截面柱式墩身信息表\".\"H\", \"系梁信息表\".\"Hb\", \"单排桩基础信息表\".\"PileLength\" FROM ((\"①类帽梁信息表\" INNER JOIN \"圆形截面柱式墩身信息表\" ON \"①类帽梁信息表\".\"PierAbutmentNum\" = \"圆形截面柱式墩身信息表\".\"PierAbutmentNum\") INNER JOIN \"系梁信息表\" ON \"圆形截面柱式墩身信息表\".\"PierAbutmentNum\" = \"系梁信息表\".\"PierAbutmentNum\") INNER JOIN \"单排桩基础信息表\" ON \"系梁信息表\".\"PierAbutmentNum\" = \"单排桩基础信息表\".\"PierAbutmentNum\" WHERE (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 1)) OR (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 2)) ORDER BY \"①类帽梁信息表\".\"PierAbutmentNum\"", {}},
    {"SELECT ①类帽梁信息表.L, 圆形截面柱式墩身信息表.H FROM ①类帽梁信息表 INNER JOIN 圆形截面柱式墩身信息表 ON ①类帽梁信息表.PierAbutmentNum = 圆形截面柱式墩身信息表.PierAbutmentNum WHERE (((①类帽梁信息表.PierAbutmentNum)=1)) ORDER BY ①类帽梁信息表.PierAbutmentNum;",
     u8"SELECT \"①类帽梁信息表\".\"L\", \"圆形截面柱式墩身信息表\".\"H\" FROM \"①类帽梁信息表\" INNER JOIN \"圆形截面柱式墩身信息表\" ON \"①类帽梁信息表\".\"PierAbutmentNum\" = \"圆形截面柱式墩身信息表\".\"PierAbutmentNum\" WHERE (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 1)) ORDER BY \"①类帽梁信息表\".\"PierAbutmentNum\"", {}},
    {"SELECT * FROM [圆形截面柱式墩身信息表] WHERE (((圆形截面柱式墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"圆形截面柱式墩身信息表\" WHERE (((\"圆形截面柱式墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [矩形截面柱式墩身信息表] WHERE (((矩形截面柱式墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"矩形截面柱式墩身信息表\" WHERE (((\"矩形截面柱式墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [尖端形截面实体式墩身信息表] WHERE (((尖端形截面实体式墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"尖端形截面实体式墩身信息表\" WHERE (((\"尖端形截面实体式墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [圆端形截面实体式墩身信息表] WHERE (((圆端形截面实体式墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"圆端形截面实体式墩身信息表\" WHERE (((\"圆端形截面实体式墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [矩形截面实体式墩身信息表] WHERE (((矩形截面实体式墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"矩形截面实体式墩身信息表\" WHERE (((\"矩形截面实体式墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [多边形截面薄壁墩身信息表] WHERE (((多边形截面薄壁墩身信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"多边形截面薄壁墩身信息表\" WHERE (((\"多边形截面薄壁墩身信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [肋板式台身信息表] WHERE (((肋板式台身信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"肋板式台身信息表\" WHERE (((\"肋板式台身信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [U台台身信息表] WHERE (((U台台身信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"U台台身信息表\" WHERE (((\"U台台身信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [①类承台信息表] WHERE (((①类承台信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"①类承台信息表\" WHERE (((\"①类承台信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [②类承台信息表] WHERE (((②类承台信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"②类承台信息表\" WHERE (((\"②类承台信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [桩帽信息表] WHERE (((桩帽信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"桩帽信息表\" WHERE (((\"桩帽信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [单排桩基础信息表] WHERE (((单排桩基础信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"单排桩基础信息表\" WHERE (((\"单排桩基础信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [系梁信息表] WHERE (((系梁信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"系梁信息表\" WHERE (((\"系梁信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [①类帽梁信息表] WHERE (((①类帽梁信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"①类帽梁信息表\" WHERE (((\"①类帽梁信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [②类帽梁信息表] WHERE (((②类帽梁信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"②类帽梁信息表\" WHERE (((\"②类帽梁信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [③类帽梁信息表] WHERE (((③类帽梁信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"③类帽梁信息表\" WHERE (((\"③类帽梁信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [桩柱式、肋板式桥台帽梁信息表] WHERE (((桩柱式、肋板式桥台帽梁信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"桩柱式、肋板式桥台帽梁信息表\" WHERE (((\"桩柱式、肋板式桥台帽梁信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [重力式U型桥台帽梁信息表] WHERE (((重力式U型桥台帽梁信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"重力式U型桥台帽梁信息表\" WHERE (((\"重力式U型桥台帽梁信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [重力式U台台阶状基础信息表] WHERE (((重力式U台台阶状基础信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"重力式U台台阶状基础信息表\" WHERE (((\"重力式U台台阶状基础信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [重力式U台趾板式基础信息表] WHERE (((重力式U台趾板式基础信息表.PierAbutmentNum)=0))",
     u8"SELECT * FROM \"重力式U台趾板式基础信息表\" WHERE (((\"重力式U台趾板式基础信息表\".\"PierAbutmentNum\") = 0))", {}},
    {"SELECT * FROM [多排桩基础信息表] WHERE (((多排桩基础信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"多排桩基础信息表\" WHERE (((\"多排桩基础信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [台阶状扩大基础信息表] WHERE (((台阶状扩大基础信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"台阶状扩大基础信息表\" WHERE (((\"台阶状扩大基础信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"SELECT * FROM [梯形扩大基础信息表] WHERE (((梯形扩大基础信息表.PierAbutmentNum)=1))",
     u8"SELECT * FROM \"梯形扩大基础信息表\" WHERE (((\"梯形扩大基础信息表\".\"PierAbutmentNum\") = 1))", {}},
    {"Select * From [钢筋混凝土箱梁普通钢筋布置信息表]",
     u8"SELECT * FROM \"钢筋混凝土箱梁普通钢筋布置信息表\"", {}},
    {"Select * From [钢筋混凝土箱梁预应力钢束布置信息表]",
     u8"SELECT * FROM \"钢筋混凝土箱梁预应力钢束布置信息表\"", {}},
    {"Select * From [钢筋混凝土横隔梁普通钢筋布置信息表]",
     u8"SELECT * FROM \"钢筋混凝土横隔梁普通钢筋布置信息表\"", {}},
    {"Select * From [钢束基本信息表]",
     u8"SELECT * FROM \"钢束基本信息表\"", {}},
    {"Select * From [钢束物理参数表]",
     u8"SELECT * FROM \"钢束物理参数表\"", {}},
    {"Select * From [第1号钢束竖弯几何参数表]",
     u8"SELECT * FROM \"第1号钢束竖弯几何参数表\"", {}},
    {"Select * From [第1号钢束平弯几何参数表]",
     u8"SELECT * FROM \"第1号钢束平弯几何参数表\"", {}},
    {"Select * From [连续等截面箱梁立面、平面信息表] WHERE (((连续等截面箱梁立面、平面信息表.InWhichSpan)=3))",
     u8"SELECT * FROM \"连续等截面箱梁立面、平面信息表\" WHERE (((\"连续等截面箱梁立面、平面信息表\".\"InWhichSpan\") = 3))", {}},
    {"Select * From [桩基础钢筋布置信息表]",
     u8"SELECT * FROM \"桩基础钢筋布置信息表\"", {}},
    {"Select * From [圆形截面柱式墩身钢筋布置信息表]",
     u8"SELECT * FROM \"圆形截面柱式墩身钢筋布置信息表\"", {}},
    {"Select * From [矩形截面柱式墩身钢筋布置信息表]",
     u8"SELECT * FROM \"矩形截面柱式墩身钢筋布置信息表\"", {}},
    {"Select * From [矩形截面实体式墩身钢筋布置信息表]",
     u8"SELECT * FROM \"矩形截面实体式墩身钢筋布置信息表\"", {}},
    {"Select * From [肋板式台身钢筋布置信息表]",
     u8"SELECT * FROM \"肋板式台身钢筋布置信息表\"", {}},
    {"Select * From [桥墩系梁钢筋布置信息表]",
     u8"SELECT * FROM \"桥墩系梁钢筋布置信息表\"", {}},
    {"Select * From [肋板式桥台耳墙钢筋布置信息表]",
     u8"SELECT * FROM \"肋板式桥台耳墙钢筋布置信息表\"", {}},
    {"Select * From [桩柱式、肋板式桥台帽梁信息表]",
     u8"SELECT * FROM \"桩柱式、肋板式桥台帽梁信息表\"", {}},
    {"Select * From [肋板式桥台背墙钢筋布置信息表]",
     u8"SELECT * FROM \"肋板式桥台背墙钢筋布置信息表\"", {}},
    {"Select * From [桥头搭板钢筋布置信息表]",
     u8"SELECT * FROM \"桥头搭板钢筋布置信息表\"", {}},
    {"Select * From [一类承台钢筋布置信息表]",
     u8"SELECT * FROM \"一类承台钢筋布置信息表\"", {}},
    {"Select * From [台阶状扩大基础钢筋布置信息表]",
     u8"SELECT * FROM \"台阶状扩大基础钢筋布置信息表\"", {}},
    {"Select * From [墩台帽梁钢筋布置信息表]",
     u8"SELECT * FROM \"墩台帽梁钢筋布置信息表\"", {}},
    {"Select * From [双柱墩帽梁钢筋布置信息表]",
     u8"SELECT * FROM \"双柱墩帽梁钢筋布置信息表\"", {}},
    {"Select * From [独柱墩帽梁钢筋布置信息表]",
     u8"SELECT * FROM \"独柱墩帽梁钢筋布置信息表\"", {}},
    {"Select * From [倒T形截面双柱墩帽梁钢筋布置信息表]",
     u8"SELECT * FROM \"倒T形截面双柱墩帽梁钢筋布置信息表\"", {}},
    {"Select * From [T梁布置信息表]",
     u8"SELECT * FROM \"T梁布置信息表\"", {}},
    {"Select * From [边梁尺寸信息表]",
     u8"SELECT * FROM \"边梁尺寸信息表\"", {}},
    {"Select * From [中梁尺寸信息表]",
     u8"SELECT * FROM \"中梁尺寸信息表\"", {}},
    {"Select * From [上构布置信息表] ORDER BY 上构布置信息表.SectNumber;",
     u8"SELECT * FROM \"上构布置信息表\" ORDER BY \"上构布置信息表\".\"SectNumber\"", {}},
    {"Select * From [下构布置信息表] ORDER BY 下构布置信息表.PierAbutNum;",
     u8"SELECT * FROM \"下构布置信息表\" ORDER BY \"下构布置信息表\".\"PierAbutNum\"", {}},
    {"Select * From [被交道路信息表]",
     u8"SELECT * FROM \"被交道路信息表\"", {}},
    {"Select * From [防撞护栏信息表]",
     u8"SELECT * FROM \"防撞护栏信息表\"", {}},
    {"Select * From [桥头搭板信息表]",
     u8"SELECT * FROM \"桥头搭板信息表\"", {}},
    {"Select * From [桥面铺装信息表]",
     u8"SELECT * FROM \"桥面铺装信息表\"", {}},
    {"Select * From [简支等截面箱梁立面、平面信息表]",
     u8"SELECT * FROM \"简支等截面箱梁立面、平面信息表\"", {}},
    {"Select * From [单箱单室箱梁横断面信息表]",
     u8"SELECT * FROM \"单箱单室箱梁横断面信息表\"", {}},
};

// Reads the schema from the source tree, not from a copy beside the test program, so an edit to
// schema.sql takes effect without rebuilding. TRAVENNA_SOURCE_DIR has to be defined by the build
// as a string literal, because it is joined to the path by literal concatenation.
std::string schemaText() {
    std::ifstream in(TRAVENNA_SOURCE_DIR "/resources/project/schema.sql");
    std::ostringstream s;
    // Inserting the stream buffer copies the whole file at once, white space and line breaks
    // included. If the file can't be opened, nothing is inserted and the function returns an empty
    // string without reporting it, so the caller is the first place where a wrong path can show.
    s << in.rdbuf();
    return s.str();
}

// Builds one project file from the schema, then checks each row in two independent ways: the
// translation must equal the expected text and values, and SQLite must be able to compile it.
// Compiling looks up the table names and the qualified columns in the real schema, so renaming a
// table in schema.sql breaks this test even when the translator is unchanged. No statement is
// stepped, so the tables need no rows.
TEST(SqlTranslationTest, EveryQueryTranslatesAndRunsAgainstTheSchema) {
    // Declared before the database handle and still in scope when the handle is closed at the end,
    // so after a full run no connection to the file is open when the folder object is destroyed.
    TestFolder folder;
    std::string path = folder.path("schema.kvt");
    std::string error;
    // A fatal check, because without the project every query below would fail for the same reason
    // and bury the real message in error.
    ASSERT_TRUE(dao::makeProjectFromText(schemaText(), "", path, error)) << error;
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file by default, so SQLITE_OK alone does not prove that the
    // schema is there. That rests on the check of makeProjectFromText above, which has to come
    // first.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    for (const auto& c : kQueries) {
        // The input is in code page 936, while the expected and translated texts printed beside it
        // are UTF-8. Converting it once keeps a failure message in a single encoding and names the
        // query that failed.
        std::string label = text::toUtf8(c.access);
        dao::TranslatedSql t = dao::translateSql(CString(c.access));
        // The checks in the loop are EXPECT, not ASSERT, so one wrong translation doesn't hide the
        // rest and a single run lists every failing query. It also means that the loop always
        // reaches sqlite3_finalize.
        EXPECT_EQ(t.sql, u8s(c.sqlite)) << label;
        std::vector<std::string> params;
        // The pointers are turned into strings first, because comparing them directly would
        // compare addresses. The vector comparison then covers the number of values, their order
        // and their bytes in one step.
        for (auto p : c.params) params.push_back(u8s(p));
        EXPECT_EQ(t.params, params) << label;
        // sqlite3_prepare_v2 leaves the statement pointer null when compiling fails, and
        // sqlite3_finalize does nothing with null. That is why the finalize below needs no check
        // of its own.
        sqlite3_stmt* st = nullptr;
        // The ? marks may stay unbound, since values are needed only when a statement is stepped.
        // The -1 makes SQLite read up to the terminating zero. SQLite compiles just the first
        // statement of a text and the null last argument discards the position of the rest, so
        // anything after a semicolon would be caught by the text comparison above, not here.
        // sqlite3_errmsg is evaluated only when the check fails, after the prepare call has set
        // the message.
        EXPECT_EQ(sqlite3_prepare_v2(db, t.sql.c_str(), -1, &st, nullptr), SQLITE_OK) << label << ": " << sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    // Each statement has been finalized inside the loop by now. This matters because sqlite3_close
    // refuses with SQLITE_BUSY while a statement of the connection is still alive.
    sqlite3_close(db);
}

// Like TranslationCase, with a description added. The rows use made-up tables such as T and U that
// need not exist in the project schema, so they are compared as text and not compiled.
struct DialectCase {
    const char* access;
    const char8_t* sqlite;
    std::vector<const char8_t*> params;
    // Printed when a check fails, in place of the query. It tells which rule of the dialect broke,
    // which is hard to see from short inputs that look much alike.
    const char* what;
};

// Covers syntax that the real queries use little or not at all. Since nothing is passed to SQLite
// here, a row fixes only the translator's output; the one with Union expects the word quoted as a
// name, which shows how unknown words are treated and not that SQLite would accept the statement.
TEST(SqlTranslationTest, DialectDetails) {
    // The C++ escapes hide the actual input. In the first row the translator sees "x""y", where
    // the doubled quote stands for one quote inside the literal, so the value is x"y. The doubled
    // bracket works alike: [a]]b] names the table a]b. In the row with 乚, a scan that went byte by
    // byte would take half of the character for the closing bracket and cut the name short, so
    // names have to be read by whole characters.
    const DialectCase cases[] = {
        {"select * from [T] where (((T.a)=\"x\"\"y\"))", u8"SELECT * FROM \"T\" WHERE (((\"T\".\"a\") = ?))", {u8"x\"y"}, "doubled quote inside a literal"},
        {"Select * From [a]]b]", u8"SELECT * FROM \"a]b\"", {}, "doubled bracket inside a name"},
        {"Select * From [乚表]", u8"SELECT * FROM \"乚表\"", {}, "']' as the second byte of a character"},
        {"Select * From [T] Where Name='it''s'", u8"SELECT * FROM \"T\" WHERE \"Name\" = ?", {u8"it's"}, "single-quoted literal"},
        {"Select * From [T] Where a<>1 And b>=2.5 Or Not c Is Null", u8"SELECT * FROM \"T\" WHERE \"a\" <> 1 AND \"b\" >= 2.5 OR NOT \"c\" IS NULL", {}, "operators and keywords"},
        {"Select * From [T] Where Flag=True", u8"SELECT * FROM \"T\" WHERE \"Flag\" = -1", {}, "yes/no constant as stored"},
        {"Select count(*) From [T]", u8"SELECT COUNT(*) FROM \"T\"", {}, "function call"},
        {"Select * From [T] Where a=\"1\" & \"2\"", u8"SELECT * FROM \"T\" WHERE \"a\" = ? || ?", {u8"1", u8"2"}, "text concatenation"},
        {"Select * From T.Order", u8"SELECT * FROM \"T\".\"Order\"", {}, "a keyword after a qualifier is a name"},
        {"Select * From [T] Where x=1 Union Select * From [U]", u8"SELECT * FROM \"T\" WHERE \"x\" = 1 \"Union\" SELECT * FROM \"U\"", {}, "words outside the dialect are names"},
    };
    for (const auto& c : cases) {
        dao::TranslatedSql t = dao::translateSql(CString(c.access));
        EXPECT_EQ(t.sql, u8s(c.sqlite)) << c.what;
        // Same conversion as in the schema test, so that contents are compared and not pointers.
        std::vector<std::string> params;
        for (auto p : c.params) params.push_back(u8s(p));
        EXPECT_EQ(t.params, params) << c.what;
    }
}

// singleTable is expected to hold the bare table name in UTF-8, without the brackets of the input
// or the double quotes of the translated text. A later mention of the same table, as in Order By
// 下构布置信息表.PierAbutNum, does not count as a second one.
TEST(SqlTranslationTest, SingleTableIsRecognised) {
    // The second row has no space between the bracket and WHERE, so the name must end at the
    // bracket. The join is the counter-case: it reads both a and b, so neither may be reported as
    // the single table.
    const std::pair<const char*, const char8_t*> cases[] = {
        {"Select * From [下构布置信息表] Order By 下构布置信息表.PierAbutNum;", u8"下构布置信息表"},
        {"Select * From [T]WHERE a=1", u8"T"},
        {"SELECT a.x FROM a INNER JOIN b ON a.k = b.k", u8""},
    };
    // The query is converted to UTF-8 for the message, since the first one contains characters of
    // code page 936.
    for (const auto& [sql, table] : cases) EXPECT_EQ(dao::translateSql(CString(sql)).singleTable, u8s(table)) << text::toUtf8(sql);
}

// Bad input must be reported by a thrown CDaoException carrying kSyntaxError, not by a partial
// translation. The texts cover a name that is never closed, a literal that is never closed, a
// second statement after a semicolon, and characters that belong to no token. The third marks a
// boundary: a semicolon at the very end is accepted and dropped in kQueries, but more text after
// it is an error.
TEST(SqlTranslationTest, MalformedTextIsASyntaxError) {
    const char* cases[] = {
        "Select * From [T",
        "Select * From [T] Where a=\"open",
        "Select * From [T]; Delete From [T]",
        "Select * From [T] Where a=1 { }",
    };
    for (const char* sql : cases) {
        // The try block sits inside the loop so that each text is judged separately; around the
        // loop, the first exception would skip the remaining texts.
        try {
            // The result is discarded because only the exception matters.
            dao::translateSql(CString(sql));
            // Reached only when translateSql returns normally. Without this line a text that was
            // wrongly accepted would pass unnoticed. The failure is not fatal, so the next text is
            // still tried.
            ADD_FAILURE() << sql;
        } catch (CDaoException* e) {
            // The code has to be read before Delete, which may free the exception together with
            // its error information.
            EXPECT_EQ(e->m_pErrorInfo->m_lErrorCode, dao::kSyntaxError) << sql;
            // MFC exceptions are thrown by pointer, and whoever catches one without rethrowing it
            // has to release it. Delete is used instead of the delete operator because it frees
            // the object only if it was allocated on the heap. An exception of another type is not
            // caught here and is reported by the test framework as a failure of the whole test.
            e->Delete();
        }
    }
}

}  // namespace
