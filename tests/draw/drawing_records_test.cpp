// The drawing-level records: every layout written, saved as DXF, reopened and read back with its
// group codes in order; the replacing write, the optional title-block items, the project paths and
// the missing-record answers.
#include <gtest/gtest.h>
#include <functional>
#include "draw/drawing_records.h"
#include "tests/common/app_test.h"
#include "platform/db/dictionary.h"

namespace {

std::vector<int> Codes(const resbuf* chain) {
    std::vector<int> codes;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) codes.push_back(rb->restype);
    return codes;
}

std::vector<int> Repeat(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> codes;
    for (auto [code, n] : runs) codes.insert(codes.end(), n, code);
    return codes;
}

DrawingParameters SampleParameters() {
    DrawingParameters dp;
    dp.TotalScale = 100;
    dp.LocalScale = 50;
    dp.DrawingUnitMm = 10;
    dp.DimensionUnitMm = 1;
    dp.SymbolScale = 10;
    dp.SolidLinetype = "continuous";
    dp.DashedLinetype = "Acad_iso02w100";
    dp.CenterLinetype = "Acad_iso10w100";
    dp.DimTextStyle = "中文_6号";
    dp.FrameTextStyle = "中文_3号";
    dp.TitleTextStyle = "中文_4号";
    dp.NoteTextStyle = "中文_6号";
    dp.TableTextStyle = "中文_5号";
    dp.RemarkTextStyle = "中文_5号";
    dp.ExtraThickLineWidth = 7;
    dp.MediumThickLineWidth = 5;
    dp.ThickLineWidth = 3.5;
    dp.ThinLineWidth = 2.5;
    dp.HalfBridge = "左半桥";
    return dp;
}

struct Layout {
    const char* kind;
    const char* key;
    std::vector<int> codes;
    std::function<void()> write;
    std::function<void()> readBack;  // expectations on what the reader gives
};

class DrawingRecords : public AppTest {
protected:
    std::vector<int> StoredCodes(const char* kind, const char* key) {
        resbuf* chain = ReadDictionaryXrecord(kind, key);
        std::vector<int> codes = Codes(chain);
        acutRelRb(chain);
        return codes;
    }
    std::vector<Layout> Layouts() {
        return {
            {"DRAWING_PARAMETER", "DP", Repeat({{40, 5}, {1, 9}, {40, 4}}),
             [] { EXPECT_EQ(SaveDrawingParameterRecord(SampleParameters()), 1); },
             [] {
                 DrawingParameters dp;
                 dp.HalfBridge = "全桥";
                 ASSERT_EQ(LoadDrawingParameterRecord(&dp), 1);
                 DrawingParameters s = SampleParameters();
                 EXPECT_EQ(dp.TotalScale, s.TotalScale);
                 EXPECT_EQ(dp.LocalScale, s.LocalScale);
                 EXPECT_EQ(dp.DimensionUnitMm, s.DimensionUnitMm);
                 EXPECT_EQ(dp.SymbolScale, s.SymbolScale);
                 EXPECT_STREQ(dp.SolidLinetype, s.SolidLinetype);
                 EXPECT_STREQ(dp.CenterLinetype, s.CenterLinetype);
                 EXPECT_STREQ(dp.DimTextStyle, s.DimTextStyle);
                 EXPECT_STREQ(dp.TitleTextStyle, s.TitleTextStyle);
                 EXPECT_STREQ(dp.RemarkTextStyle, s.RemarkTextStyle);
                 EXPECT_EQ(dp.ExtraThickLineWidth, 7);
                 EXPECT_EQ(dp.ThinLineWidth, 2.5);
                 EXPECT_STREQ(dp.HalfBridge, "全桥");  // not stored
             }},
            {"TEXT_HEIGHT", "TH", Repeat({{40, 8}}), [] { SaveTextHeightRecord(18, 12, 10.5, 6, 4.5, 3, 2.5, 0.7); },
             [] {
                 double h[8] = {};
                 ASSERT_EQ(ReadTextHeightRecord(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7]), 1);
                 EXPECT_EQ(h[2], 10.5);
                 EXPECT_EQ(h[6], 2.5);
                 EXPECT_EQ(h[7], 0.7);
             }},
            {"SECS", "SECS", {40, 40},
             [] {
                 DrawingCoordinateSystems cs;
                 cs.SECSX = -120.5;
                 cs.SECSY = 3000;
                 SaveElevationOrigin(cs);
             },
             [] {
                 DrawingCoordinateSystems cs;
                 cs.GCSX = 9;
                 ASSERT_EQ(LoadElevationOrigin(&cs), 1);
                 EXPECT_EQ(cs.SECSX, -120.5);
                 EXPECT_EQ(cs.SECSY, 3000);
                 EXPECT_EQ(cs.GCSX, 9);
             }},
            {"GCS", "GCS", {40, 40, 40},
             [] {
                 DrawingCoordinateSystems cs;
                 cs.GCSX = 3512345.125;
                 cs.GCSY = 512345.5;
                 cs.GCSA = 1.2345678901234;
                 SavePlanOrigin(cs);
             },
             [] {
                 DrawingCoordinateSystems cs;
                 ASSERT_EQ(LoadPlanOrigin(&cs), 1);
                 EXPECT_EQ(cs.GCSX, 3512345.125);
                 EXPECT_EQ(cs.GCSY, 512345.5);
                 EXPECT_EQ(cs.GCSA, 1.2345678901234);
             }},
            {"STEEL_DRAW_ATTRIBUTE", "SDA", {40, 70, 40, 70, 1},
             [] {
                 RebarDrawDefaults d{5.0, 5, 3.5, 6, "西文_6号"};
                 WriteRebarDrawDefaults(d);
             },
             [] {
                 RebarDrawDefaults d;
                 ASSERT_EQ(ReadRebarDrawDefaults(&d), 1);
                 EXPECT_EQ(d.CoverThickness, 5.0);
                 EXPECT_EQ(d.RebarColor, 5);
                 EXPECT_EQ(d.RebarLineWidth, 3.5);
                 EXPECT_EQ(d.DetailTextColor, 6);
                 EXPECT_STREQ(d.DetailTextStyle, "西文_6号");
             }},
            {"STEEL_TABLE_COORDINATE", "COORDINATE", {10, 10, 70},
             [] { WriteRebarTableCorner(AcGePoint3d(1, 2, 0), AcGePoint3d(300, -200, 0), 17); },
             [] {
                 AcGePoint3d a, b;
                 int n = 0;
                 ASSERT_EQ(ReadRebarTableCorner(&a, &b, &n), 1);
                 EXPECT_EQ(a, AcGePoint3d(1, 2, 0));
                 EXPECT_EQ(b, AcGePoint3d(300, -200, 0));
                 EXPECT_EQ(n, 17);
             }},
            {"XRECORD_INFO", "RULER_INFO", {70, 40, 40, 40, 40}, [] { WriteRulerInfo(2, 0.25, 120.5, 80, 5); },
             [] {
                 int style = 0;
                 double v = 0, mx = 0, mn = 0, step = 0;
                 ASSERT_EQ(ReadRulerInfo(&style, &v, &mx, &mn, &step), 1);
                 EXPECT_EQ(style, 2);
                 EXPECT_EQ(v, 0.25);
                 EXPECT_EQ(mx, 120.5);
                 EXPECT_EQ(mn, 80);
                 EXPECT_EQ(step, 5);
             }},
            {"XRECORD_INFO", "材料表_Ext", {10, 10, 70, 70, 1},
             [] { WriteTableExtent(AcGePoint3d(0, 0, 0), AcGePoint3d(90, -40, 0), 5, 4, "材料数量表", "材料表"); },
             [] {
                 AcGePoint3d a, b;
                 int rows = 0, cols = 0;
                 CString title;
                 ASSERT_EQ(ReadTableExtent("材料表", &a, &b, &rows, &cols, &title), 1);
                 EXPECT_EQ(b, AcGePoint3d(90, -40, 0));
                 EXPECT_EQ(rows, 5);
                 EXPECT_EQ(cols, 4);
                 EXPECT_STREQ(title, "材料数量表");
             }},
            {"XRECORD_INFO", "材料表", {70, 1, 1, 1},
             [] {
                 CStringArray cells;
                 for (const char* c : {"编号", "直径", ""}) cells.Add(c);
                 WriteStringList("材料表", cells);
             },
             [] {
                 CStringArray cells;
                 cells.Add("before");
                 ASSERT_EQ(ReadStringList("材料表", &cells), 1);
                 ASSERT_EQ(cells.GetSize(), 4);
                 EXPECT_STREQ(cells[0], "before");
                 EXPECT_STREQ(cells[2], "直径");
                 EXPECT_STREQ(cells[3], "");
             }},
            {"XRECORD_INFO", "strFont", {70, 1, 1},
             [] {
                 CStringArray fonts;
                 fonts.Add("宋体");
                 fonts.Add("Corvane");
                 WriteStringList("strFont", fonts);
             },
             [] {
                 CStringArray fonts;
                 ASSERT_EQ(ReadStringList("strFont", &fonts), 1);
                 EXPECT_STREQ(fonts[1], "Corvane");
             }},
            {"XRECORD_INFO", "DBNAME", {70, 1, 1}, [] { SaveProjectPaths("/p/左幅.kvt", "/p/右幅.kvt"); },
             [] {
                 CString a, b;
                 ASSERT_EQ(LoadProjectPaths(&a, &b), 1);
                 EXPECT_STREQ(a, "/p/左幅.kvt");
                 EXPECT_STREQ(b, "/p/右幅.kvt");
             }},
        };
    }
};

TEST_F(DrawingRecords, EveryLayoutSurvivesSavingAndReopening) {
    std::vector<Layout> layouts = Layouts();
    for (const Layout& l : layouts) l.write();
    for (const Layout& l : layouts) EXPECT_EQ(StoredCodes(l.kind, l.key), l.codes) << l.key;
    std::string first;
    db().writeDxf(first);
    SaveAndReopen(OutPath("draw_records.dxf"));
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.key);
        EXPECT_EQ(StoredCodes(l.kind, l.key), l.codes);
        l.readBack();
    }
    std::string second;
    db().writeDxf(second);
    EXPECT_EQ(first, second) << "the reopened drawing differs from the one saved";
}

TEST_F(DrawingRecords, ReadersAnswerZeroAndLeaveTheirOutputsWithoutARecord) {
    DrawingParameters dp;
    dp.TotalScale = 42;
    EXPECT_EQ(LoadDrawingParameterRecord(&dp), 0);
    EXPECT_EQ(ReadDrawingParameterRecord(&dp), 0);
    EXPECT_EQ(dp.TotalScale, 42);
    EXPECT_TRUE(MessageBoxes().empty());  // no kind: silent
    double h[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(LoadTextHeightRecord(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7]), 0);
    EXPECT_EQ(h[0], 1);
    DrawingCoordinateSystems cs;
    cs.SECSX = 5;
    EXPECT_EQ(LoadElevationOrigin(&cs), 0);
    EXPECT_EQ(LoadPlanOrigin(&cs), 0);
    EXPECT_EQ(cs.SECSX, 5);
    TitleBlock tb;
    EXPECT_EQ(ReadTitleBlockRecord(&tb), 0);
    EXPECT_STREQ(tb.SheetSize, "A3");
    CString a = "x", b = "y";
    EXPECT_EQ(LoadProjectPaths(&a, &b), 0);
    EXPECT_STREQ(a, "x");
    EXPECT_STREQ(b, "y");
}

TEST_F(DrawingRecords, ParameterKindWithoutItsKeyShowsTheMessage) {
    WriteDictionaryXrecord(nullptr, "OTHER", "DRAWING_PARAMETER");
    DrawingParameters dp;
    EXPECT_EQ(ReadDrawingParameterRecord(&dp), 0);
    EXPECT_TRUE(MessageBoxes().empty());
    EXPECT_EQ(LoadDrawingParameterRecord(&dp), 0);
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "Current Database hasn't the Drawing Parameter Message!");
}

TEST_F(DrawingRecords, AWriteReplacesTheRecordUnderItsKey) {
    WriteRebarDrawDefaults(RebarDrawDefaults{5.0, 5, 3.5, 6, "西文_6号"});
    WriteRebarDrawDefaults(RebarDrawDefaults{3.0, 1, 2.5, 2, "西文_5号"});
    EXPECT_EQ(CountDictionaryEntries("STEEL_DRAW_ATTRIBUTE"), 1);
    RebarDrawDefaults d;
    ASSERT_EQ(ReadRebarDrawDefaults(&d), 1);
    EXPECT_EQ(d.CoverThickness, 3.0);
    EXPECT_STREQ(d.DetailTextStyle, "西文_5号");
}

struct TitleCase {
    const char* name;
    int optionalItems;  // how many of real, real, integer, text follow the first eight
    double real3;
    const char* templateFile;
};

class TitleBlockRecord : public DrawingRecords, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleBlockRecord, OptionalItemsReadUpToTheFirstAbsent) {
    const TitleCase& c = GetParam();
    resbuf* chain = acutBuildList(1, "设计院", 1, "某高速公路", 1, "某大桥", 1, "桥型布置图", 1, "A1", 40, 1.5, 70, 3, 70,
                                  4, RTNONE);
    resbuf* tail = chain;
    while (tail->rbnext) tail = tail->rbnext;
    resbuf* optional = acutBuildList(40, 7.5, 40, 8.5, 70, 9, 1, "frame.dwt", RTNONE);
    resbuf* cut = optional;
    for (int i = 1; i < c.optionalItems; ++i) cut = cut->rbnext;
    if (c.optionalItems > 0) {
        acutRelRb(cut->rbnext);
        cut->rbnext = nullptr;
        tail->rbnext = optional;
    } else {
        acutRelRb(optional);
    }
    WriteDictionaryXrecord(chain, "DFM", "DRAWING_FRAME_MESSAGE");
    acutRelRb(chain);
    TitleBlock tb;
    tb.Real3 = -1;
    tb.TemplateFileName = "old";
    ASSERT_EQ(ReadTitleBlockRecord(&tb), 1);
    EXPECT_STREQ(tb.DeptName, "设计院");
    EXPECT_STREQ(tb.SheetSize, "A1");
    EXPECT_EQ(tb.Real1, 1.5);
    EXPECT_EQ(tb.Int2, 4);
    EXPECT_EQ(tb.Real3, c.real3);
    EXPECT_STREQ(tb.TemplateFileName, c.templateFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleBlockRecord,
                         ::testing::Values(TitleCase{"FirstEightOnly", 0, -1, "old"},
                                           TitleCase{"TwoReals", 2, 8.5, "old"},
                                           TitleCase{"Whole", 4, 8.5, "frame.dwt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingRecords, ATruncatedRecordIsNotHalfRead) {
    resbuf* chain = acutBuildList(40, 1.0, 70, 2, RTNONE);
    WriteDictionaryXrecord(chain, "SDA", "STEEL_DRAW_ATTRIBUTE");
    acutRelRb(chain);
    RebarDrawDefaults d{9, 9, 9, 9, "keep"};
    EXPECT_EQ(ReadRebarDrawDefaults(&d), 0);
    EXPECT_EQ(d.CoverThickness, 9);
    EXPECT_STREQ(d.DetailTextStyle, "keep");
}

struct PathCase {
    const char* name;
    const char* project;
    const char* other;
    int stored;
    const char* readProject;
    const char* readOther;
};

class ProjectPaths : public DrawingRecords, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ProjectPaths, OnlyNonEmptyPathsAreStored) {
    const PathCase& c = GetParam();
    SaveProjectPaths(c.project, c.other);
    EXPECT_EQ(StoredCodes("XRECORD_INFO", "DBNAME").size(), 1u + c.stored);
    CString a = "x", b = "y";
    ASSERT_EQ(LoadProjectPaths(&a, &b), 1);
    EXPECT_STREQ(a, c.readProject);
    EXPECT_STREQ(b, c.readOther);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProjectPaths,
                         ::testing::Values(PathCase{"Both", "/a.kvt", "/b.kvt", 2, "/a.kvt", "/b.kvt"},
                                           PathCase{"OnlyOtherHalf", "", "/b.kvt", 1, "/b.kvt", ""},
                                           PathCase{"OnlyProject", "/a.kvt", "", 1, "/a.kvt", ""},
                                           PathCase{"None", "", "", 0, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingRecords, TableCellsAndExtentHaveTheirOwnKeys) {
    CStringArray cells;
    cells.Add("1");
    WriteStringList("N", cells);
    WriteTableExtent(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), 1, 1, "t", "N");
    EXPECT_EQ(StoredCodes("XRECORD_INFO", "N"), (std::vector<int>{70, 1}));
    EXPECT_EQ(StoredCodes("XRECORD_INFO", "N_Ext"), (std::vector<int>{10, 10, 70, 70, 1}));
    RemoveDictionaryEntry("XRECORD_INFO", "N");
    EXPECT_TRUE(StoredCodes("XRECORD_INFO", "N").empty());
    RemoveDictionaryEntry("NO_KIND", "N");
}

}  // namespace
