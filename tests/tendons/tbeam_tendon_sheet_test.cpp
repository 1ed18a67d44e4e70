// The T-beam tendon layout: the half elevation in line and detail mode (vertices, heights every
// 100 cm, the note's length, dimensions, the layer kept), and YYLHT on the demo's beams and on small
// projects: the groups and their tags, titles, the tables' sizes, the ordinals of a second run, a
// number given twice, the beam of a type and rows the drawing cannot take.
#include "tendons/tbeam_tendon_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/drawing_records.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "drafting/notes_block.h"
#include "tests/common/opened_object.h"
#include "draw/sheet_blocks.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/dimension.h"
#include "platform/db/object.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "tendons/tbeam_tendon_beam.h"
#include "tendons/tbeam_tendon_bars.h"
#include "tendons/tbeam_tendon_half_elevation.h"
#include "tendons/tendons_state.h"
#include "tests/common/rebar_drawing_test.h"
#include "tests/common/sheet_tags.h"

namespace {

constexpr double kSheetDegree = 0.017453292519944444;
constexpr double kQuarterTurn = 1.570796326795;

std::string CurrentLayerName() {
    char* name = nullptr;
    GetCurrentLayer(&name);
    std::string out = name ? name : "";
    std::free(name);
    return out;
}

// The texts of a view once the sheet has made it a block, in drawing order.
std::vector<std::string> BlockTexts(const char* block) {
    std::vector<std::string> texts;
    Opened<AcDbBlockTableRecord> b(WorkingDatabase()->recordId(WorkingDatabase()->blockTableId(), block));
    if (!b) return texts;
    for (AcDbObjectId id : b->entityIds())
        if (Opened<AcDbText> t(id); t) texts.push_back(t->textString());
    return texts;
}
bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class HalfElevationTest : public RebarDrawingTest {
protected:
    // A tendon whose anchor lies 1500 cm from mid-span, 88.33 cm up, with a stretch of 850 cm 20 cm
    // up: θ 10°, R 3000.
    void SetUp() override {
        RebarDrawingTest::SetUp();
        const double t = 3000 * std::tan(5 * kSheetDegree), xv = 650 - t;
        points[0] = AcGePoint3d(0, 20 + xv * std::tan(10 * kSheetDegree), 0);
        points[1] = AcGePoint3d(xv - t * std::cos(10 * kSheetDegree), 20 + t * std::sin(10 * kSheetDegree), 0);
        points[2] = AcGePoint3d(650, 20, 0);
        points[3] = AcGePoint3d(1500, 20, 0);
        SetCurrentLayer("0");
    }
    void Draw(double extension, int detail) {
        DrawTendonHalfElevation(points, std::tan(2.5 * kSheetDegree), 3000, 20, 4, extension, 15.2, "T", detail,
                                g_DrawingParameters);
        EXPECT_EQ(CurrentLayerName(), "0");
    }
    AcGePoint3d points[4];
};

TEST_F(HalfElevationTest, LineModeDrawsTheFourVerticesOnly) {
    Draw(0, 0);
    const AcDbObjectIdArray ids = GroupEntityIds("T");
    ASSERT_EQ(ids.length(), 1);
    Opened<AcDbPolyline> line(ids[0]);
    ASSERT_TRUE(line);
    ASSERT_EQ(line->numVerts(), 4u);
    AcGePoint2d first;
    line->getPointAt(0, first);
    EXPECT_NEAR(first.distanceTo(points[0].convert2d()), 0, 1e-9);
    EXPECT_NEAR(line->getBulgeAt(1), std::tan(2.5 * kSheetDegree), 1e-12);
    EXPECT_EQ(std::string(line->layer()), "桥梁");
}

TEST_F(HalfElevationTest, DetailModeHeightsNoteAndDimensions) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    Draw(70, 1);
    std::vector<std::string> heights;  // texts written upwards, from mid-span to the anchor
    std::vector<std::string> others;
    std::vector<double> ticks;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dimensions;
    for (AcDbObjectId id : GroupEntityIds("T")) {
        if (Opened<AcDbText> t(id); t) {
            (std::fabs(t->rotation() - kQuarterTurn) < 1e-9 && std::string(t->textString()).find('R') == std::string::npos
                 ? heights
                 : others)
                .push_back(t->textString());
        } else if (Opened<AcDbPolyline> p(id); p && p->numVerts() == 2) {
            AcGePoint2d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            if (a.x == b.x && std::fabs(b.y - a.y - 3 * h) < 1e-9) ticks.push_back(a.x);
        } else if (Opened<AcDbAlignedDimension> d(id); d) {
            dimensions.push_back({d->xLine1Point(), d->xLine2Point()});
        }
    }
    // Stations at mid-span and every 100 cm up to the anchor 1500 cm away, but where the anchor's
    // tick or a bend end's mark stands (within 1.5h), and the anchor's own tick.
    std::vector<double> stations;
    for (double x = 1500; x >= 0; x -= 100)
        if (std::fabs(x - points[0].x) >= 1.5 * h && std::fabs(x - points[1].x) >= 1.5 * h &&
            std::fabs(x - points[2].x) >= 1.5 * h)
            stations.push_back(x);
    EXPECT_GE(stations.size(), 12u);
    stations.push_back(points[0].x);
    EXPECT_EQ(ticks, stations);
    ASSERT_EQ(heights.size(), stations.size());
    EXPECT_EQ(heights.front(), "20.0");
    EXPECT_EQ(heights.back(), "88.3");
    // The whole tendon: both halves with both working lengths.
    const double leg = points[0].distanceTo(points[1]) + 70, bend = 10 * kSheetDegree * 3000, stretch = 850;
    CString length;
    length.Format("%.1f", 2 * (leg + bend + stretch));
    EXPECT_TRUE(Holds(others, std::string(length))) << length;
    EXPECT_NEAR(HalfElevationNoteLength(points, std::tan(2.5 * kSheetDegree), 3000, 70), 2 * (leg + bend + stretch), 1e-9);
    EXPECT_TRUE(Holds(others, "^j15.20"));
    EXPECT_TRUE(Holds(others, "R=3000.0弯止点"));
    EXPECT_TRUE(Holds(others, "R=3000.0弯起点"));
    CString arc;
    arc.Format("%.1f", bend);
    EXPECT_TRUE(Holds(others, std::string(arc)));
    EXPECT_TRUE(Holds(others, "4"));
    // The extension, the leg and the stretch.
    ASSERT_EQ(dimensions.size(), 3u);
    EXPECT_NEAR(dimensions[0].first.distanceTo(dimensions[0].second), 70, 1e-9);
    EXPECT_NEAR(dimensions[1].first.distanceTo(points[0]), 0, 1e-9);
    EXPECT_NEAR(dimensions[2].second.distanceTo(points[3]), 0, 1e-9);
}

TEST_F(HalfElevationTest, WithoutExtensionTheFirstDimensionJoinsOnePoint) {
    Draw(0, 1);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> dimensions;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (Opened<AcDbAlignedDimension> d(id); d) dimensions.push_back({d->xLine1Point(), d->xLine2Point()});
    ASSERT_EQ(dimensions.size(), 3u);
    EXPECT_EQ(dimensions[0].first, dimensions[0].second);
}

// A middle beam "T20中梁" 1996 long and 150 high (the demo's), with the given tendon rows.
std::string SmallProject(const std::string& tendonRows) {
    return "INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁');\n"
           "INSERT INTO [中梁尺寸信息表] VALUES ('T20中梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0,"
           " 160.0, 150.0, 16.0, 18.0, 25.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0,"
           " 25.0, 10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);\n"
           "CREATE TABLE [T20中梁钢束信息表] ([a] INTEGER, [b] DOUBLE, [c] DOUBLE, [d] INTEGER, [e] DOUBLE,"
           " [f] DOUBLE, [g] DOUBLE, [h] DOUBLE, [i] DOUBLE, [j] DOUBLE, [k] DOUBLE, [l] DOUBLE, [m] DOUBLE,"
           " [n] DOUBLE, [o] DOUBLE, [p] DOUBLE, [q] DOUBLE, [r] DOUBLE, [s] DOUBLE);\n" +
           (tendonRows.empty() ? "" : "INSERT INTO [T20中梁钢束信息表] VALUES " + tendonRows + ";\n");
}
const char* const kTendonTail = "15.2, 140, 5, 1.101, 1395, 195000, 0.25, 110, 0, 30, 0, 0, 10, 30, 70, 0, 0, 55";

class TBeamTendonSheetTest : public RebarDrawingTest {
protected:
    void Run(const char* type) {
        Answers(std::string("@dialog 1098:select=\"") + type + "\" OK\n");
        DrawTBeamTendonSheet(CommandContext());
    }
    static bool Has(const char* group) {
        const std::vector<std::string> names = GroupNames();
        return std::find(names.begin(), names.end(), group) != names.end();
    }
};

TEST_F(TBeamTendonSheetTest, TheDemoMiddleBeamsSheet) {
    OpenDemoProject();
    Run("T20中梁");
    for (const char* group : {"OutLine_V", "N1", "N2", "N3", "OutLine_S1", "OutLine_S2", "Table_1", "Table_2",
                              "Table_3", "Breadth"})
        EXPECT_TRUE(Has(group)) << group;
    const SheetTag elevation = TagOf("OutLine_V");
    EXPECT_EQ(elevation.kind, KindElevation);
    EXPECT_EQ(elevation.ordinal, 1);
    for (int n = 1; n <= 3; ++n) {
        const std::string detail = "N" + std::to_string(n), table = "Table_" + std::to_string(n);
        const SheetTag d = TagOf(detail.c_str()), t = TagOf(table.c_str());
        EXPECT_EQ(d.kind, KindTable) << detail;
        EXPECT_EQ(d.ordinal, n) << detail;
        EXPECT_EQ(d.alignedTo, elevation.graphId);
        EXPECT_EQ(d.code, AlignPointX);
        EXPECT_EQ(t.kind, KindTable) << table;
        EXPECT_EQ(t.ordinal, n) << table;
        EXPECT_EQ(t.code, 0);
        // The title of the details stands in the first one's group only.
        EXPECT_EQ(Holds(BlockTexts(detail.c_str()), "钢束半立面"), n == 1) << detail;
    }
    for (const char* section : {"OutLine_S1", "OutLine_S2"}) {
        const SheetTag s = TagOf(section);
        EXPECT_EQ(s.kind, KindSection);
        EXPECT_EQ(s.code, AlignPointY);
        EXPECT_EQ(s.alignedTo, elevation.graphId);
    }
    // Each label its own tendon's number.
    const std::vector<std::string> midSpan = BlockTexts("OutLine_S1");
    for (const char* label : {"N1", "N2", "N3"}) EXPECT_TRUE(Holds(midSpan, label)) << label;

    // The tables: tendon count + 1 rows, the corner 1.5·unit·h·columns right and 2.5·h·rows down.
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const struct {
        const char* group;
        int columns, unit;
        const char* title;
    } tables[] = {{"Table_1", 5, 4, "一片中梁预应力钢束数量表"}, {"Table_2", 2, 7, "钢束控制张拉力"},
                  {"Table_3", 3, 7, "钢束引伸量表"}};
    for (const auto& t : tables) {
        AcGePoint3d first, second;
        int rows = 0, columns = 0;
        CString title;
        ASSERT_TRUE(ReadTableExtent(t.group, &first, &second, &rows, &columns, &title)) << t.group;
        EXPECT_EQ(rows, 4);
        EXPECT_EQ(columns, t.columns);
        EXPECT_EQ(std::string(title), t.title);
        EXPECT_NEAR(second.x - first.x, 1.5 * t.unit * h * t.columns, 1e-9);
        EXPECT_NEAR(first.y - second.y, 2.5 * h * 4, 1e-9);
    }
    const std::vector<std::string> forces = BlockTexts("Table_2");
    EXPECT_TRUE(Holds(forces, "976.5"));  // 5 × 140 mm² × 1395 MPa

    // A second run goes on counting.
    Run("T20中梁");
    EXPECT_EQ(TagOf("OutLine_V").ordinal, 2);
    EXPECT_EQ(TagOf("N1").ordinal, 4);
    EXPECT_EQ(TagOf("Table_3").ordinal, 6);
    EXPECT_EQ(TagOf("OutLine_S2").ordinal, 4);
}

// The demo's middle beams laid on supports skewed 75° at the abutment and pier 1 while their row keeps
// them square: both sheets of the type say it for spans 1 and 2, in their notes and at the command
// line; on square supports they have no notes.
TEST_F(TBeamTendonSheetTest, BothSheetsOfATypeSayWhereItsSpansSupportsDisagree) {
    for (const bool skewed : {true, false})
        for (const bool bars : {false, true}) {
            SCOPED_TRACE(std::string(skewed ? "skewed" : "square") + (bars ? ", positioning bars" : ", layout"));
            CDaoDatabase* demo = OpenDemoProject();
            if (skewed)
                demo->execUtf8(text::toUtf8("UPDATE [下构布置信息表] SET [PierAbutAngle] = 75 WHERE [PierAbutNum] IN (0, 1)"));
            ClearTranscript();
            Answers("@dialog 1098:select=\"T20中梁\" OK\n");
            if (bars)
                DrawTBeamTendonBarSheet(CommandContext());
            else
                DrawTBeamTendonSheet(CommandContext());
            EXPECT_EQ(Has(kNotesGroup), skewed);
            for (const char* said : {"第1孔：[中梁尺寸信息表]中T20中梁的TBeamPitch（梁端斜交角）为90，[下构布置信息表]中0号、1号墩台的"
                                     "PierAbutAngle（墩台斜交角）为75，本图按前者绘制。",
                                     "第2孔：[中梁尺寸信息表]中T20中梁的TBeamPitch（梁端斜交角）为90，[下构布置信息表]中1号墩台的"
                                     "PierAbutAngle（墩台斜交角）为75，本图按前者绘制。"})
                EXPECT_EQ(Transcript().find(said) != std::string::npos, skewed) << said;
        }
}

TEST_F(TBeamTendonSheetTest, TheEdgeBeamsQuantityTable) {
    OpenDemoProject();
    Run("T20边梁");
    AcGePoint3d first, second;
    int rows = 0, columns = 0;
    CString title;
    ASSERT_TRUE(ReadTableExtent("Table_1", &first, &second, &rows, &columns, &title));
    EXPECT_EQ(std::string(title), "一片边梁预应力钢束数量表");
}

TEST_F(TBeamTendonSheetTest, TheBeamOfAType) {
    OpenDemoProject();
    const struct {
        const char* type;
        bool found, edge;
    } cases[] = {{"T20边梁", true, true}, {"T20中梁", true, false}, {"T99", false, false}};
    for (const auto& c : cases) {
        const std::optional<TBeamTendonBeam> beam = FindTBeamTendonBeam(g_ProjectDatabase, c.type);
        ASSERT_EQ(beam.has_value(), c.found) << c.type;
        if (beam) {
            EXPECT_EQ(beam->edge, c.edge) << c.type;
            EXPECT_DOUBLE_EQ(beam->dims.TBeamLength, 1996);
        }
    }
    EXPECT_TRUE(Printed("数据库中没有T梁类型“T99”的尺寸信息。"));

    // A type in both tables is an edge beam: the edge table is searched first.
    OpenProjectOf(SmallProject("") +
                  "INSERT INTO [边梁尺寸信息表] VALUES ('T20中梁', 1800.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0,"
                  " 120.0, 80.0, 150.0, 16.0, 18.0, 25.0, 80.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0,"
                  " 15.0, 10.0, 10.0, 25.0, 10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);");
    const std::optional<TBeamTendonBeam> both = FindTBeamTendonBeam(g_ProjectDatabase, "T20中梁");
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->edge);
    EXPECT_DOUBLE_EQ(both->dims.TBeamLength, 1800);
}

TEST_F(TBeamTendonSheetTest, ANumberGivenTwiceKeepsTheLaterDetail) {
    OpenProjectOf(SmallProject(std::string("(1, ") + kTendonTail + "), (1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25," +
                               " 70, 0, 15, 0, 0, 8, 20, 90, 0, 0, 55)"));
    ClearTranscript();
    Run("T20中梁");
    EXPECT_TRUE(Printed("T20中梁钢束信息表第1行与第2行的编号同为1，前者的大样由后者取代。")) << TranscriptUtf8();
    // The later row's working length, 90, is the detail's first dimension.
    std::vector<double> dimensions;
    Opened<AcDbBlockTableRecord> block(WorkingDatabase()->recordId(WorkingDatabase()->blockTableId(), "N1"));
    ASSERT_TRUE(block);
    for (AcDbObjectId id : block->entityIds())
        if (Opened<AcDbAlignedDimension> d(id); d) dimensions.push_back(d->xLine1Point().distanceTo(d->xLine2Point()));
    ASSERT_EQ(dimensions.size(), 3u);
    EXPECT_NEAR(dimensions[0], 90, 1e-9);
    AcGePoint3d first, second;
    int rows = 0, columns = 0;
    CString title;
    ASSERT_TRUE(ReadTableExtent("Table_1", &first, &second, &rows, &columns, &title));
    EXPECT_EQ(rows, 3);
}

TEST_F(TBeamTendonSheetTest, RowsTheDrawingCannotTake) {
    const struct {
        const char* what;
        std::string rows;
        std::vector<const char*> told;
        bool drawn;
    } cases[] = {
        {"no rows", "", {"T20中梁钢束信息表中没有钢束数据。"}, false},
        {"no table", "DROP", {"数据库中没有T20中梁钢束信息表。"}, false},
        // A row no tendon can be drawn from refuses the sheet, naming it: drawn without it, the beam
        // lacked a tendon and the terminal alone said so.
        {"θ 0 and a null",
         std::string("(1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 110, 0, 30, 0, 0, 0, 30, 70, 0, 0, 55), (2, ") +
             "15.2, 140, 5, 1.101, NULL, 195000, 0.25, 110, 0, 30, 0, 0, 10, 30, 70, 0, 0, 55)",
         {"数据错误：T20中梁：[T20中梁钢束信息表]的第2行第6列（f）为空，不是可用的数值，不能用于绘图。"},
         false},
        {"the anchor below its stretch, then a good row",
         std::string("(1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 10, 0, 30, 0, 0, 10, 30, 70, 0, 0, 55), (2, ") +
             kTendonTail + ")",
         {"数据错误：T20中梁：[T20中梁钢束信息表]的第1行（N1）的锚固点高为10，不高于跨中高30"},
         false},
        // A beam no one can build carries no tendon: its own rule speaks, as on the general drawings.
        {"a web of no width", std::string("(2, ") + kTendonTail + ");\nUPDATE [中梁尺寸信息表] SET WebWidth1 = 0",
         {"数据错误：T20中梁：[中梁尺寸信息表]的WebWidth1为0，须大于0，不能用于绘图。请修改WebWidth1。"},
         false},
        // A bulb of negative height drew the tendons' advice against a section no one builds.
        {"a bulb below 0", std::string("(2, ") + kTendonTail + ");\nUPDATE [中梁尺寸信息表] SET BotFlangeHeight1 = -25",
         {"数据错误：T20中梁：[中梁尺寸信息表]的BotFlangeHeight1为-25，不能小于0，不能用于绘图。请修改BotFlangeHeight1。"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(c.rows == "DROP" ? SmallProject("") + "DROP TABLE [T20中梁钢束信息表];\n" : SmallProject(c.rows));
        ClearTranscript();
        Run("T20中梁");
        for (const char* line : c.told) EXPECT_TRUE(Printed(line)) << line << "\n" << Transcript();
        EXPECT_EQ(Has("N2"), c.drawn);
        EXPECT_EQ(Has("N1"), false);
        EXPECT_EQ(Has("Breadth"), c.drawn);
    }
}

}  // namespace
