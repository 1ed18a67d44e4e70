// The pier's placement and the assembly's loading: cap-top elevation, pier height and the design
// point for each half-bridge text; the refusals with their texts and captions, after which the pier
// is not loaded (and so never drawn); the parts each type name gives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "platform/win/message_box.h"
#include "project/project_database.h"
#include "substructure/pier_abutment_assembly.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

// A flat profile at 10.000 and flat ground at 5.000 from stake 0 to 1000.
std::string Rows(const std::string& side, double dist1, double dist2, double dist3, const std::string& pierValues) {
    char general[200];
    std::snprintf(general, sizeof general,
                  "INSERT INTO [一般信息表] (LeftOrRight, 高程计算方法, Dist1, Dist2, Dist3) VALUES "
                  "('%s', '按竖曲线计算', %g, %g, %g);\n",
                  side.c_str(), dist1, dist2, dist3);
    return std::string(general) +
           "INSERT INTO [竖曲线资料表] VALUES (0, 10.0, 0), (1000, 10.0, 0);\n"
           "INSERT INTO [地形资料表] VALUES (0, 5.0), (1000, 5.0);\n" +
           (pierValues.empty() ? "" : "INSERT INTO [下构布置信息表] VALUES (" + pierValues + ");\n");
}

// Pier 1 at stake 500: no members, BelowGroundDepth 200, DeckToCapTop 150, the skew, gradient 2,
// BriCntrToCapX 300, the stake offset.
std::string Pier(double skew, double stakeOffset = 0, const std::string& types = "'无', '无', '无', '无'") {
    char values[200];
    std::snprintf(values, sizeof values, "1, 500, %s, 200, 150, %g, 2, 300, %g, 0, 0, 0, 0, 0, 0", types.c_str(),
                  skew, stakeOffset);
    return values;
}

using Placement = SubstructureTest;

TEST_F(Placement, CapTopAndPierHeightFollowTheHalfBridge) {
    struct Case {
        const char* side;
        double dist1, dist2, dist3, skew, stakeOffset;
        double stake, capTop, pierHeight, centreDistance;
    };
    const Case cases[] = {
        // E 10, G 5: the cap centre 3 m from the design point; the crossfall lowers it 0.06 m on the
        // left and the whole bridge, raises it on the right.
        {"全桥", 0, 0, 0, 90, 0, 500, 8.44, 544, 3},
        {"右半桥", 0, 0, 0, 90, 0, 500, 8.56, 556, 3},
        {"左半桥", 0, 0, 0, 90, 0, 500, 8.44, 544, 3},
        // d = Dist1 - Dist3 = 4 on the left half, Dist2 - Dist3 = 1 on the right.
        {"左半桥", 6, 3, 2, 90, 0, 500, 8.36, 536, 7},
        {"右半桥", 6, 3, 2, 90, 0, 500, 8.58, 558, 4},
        // Skewed 30°: along the pier axis the distance doubles.
        {"全桥", 0, 0, 2, 30, 0, 500, 8.3, 530, 10},
        // The stake offset (cm) moves the pier back along the route.
        {"全桥", 0, 0, 0, 90, 150, 498.5, 8.44, 544, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side << " skew " << c.skew << " dist3 " << c.dist3);
        OpenRows(Rows(c.side, c.dist1, c.dist2, c.dist3, Pier(c.skew, c.stakeOffset)));
        PierAbutmentAssembly pier(1, g_ProjectDatabase);
        ASSERT_TRUE(pier.IsAssemblyLoaded()) << testing::PrintToString(MessageBoxes());
        const PierPlacement& p = pier.Placement;
        EXPECT_NEAR(p.PierAbutStake, c.stake, 1e-9);
        EXPECT_NEAR(p.CapTopElevation, c.capTop, 1e-9);
        EXPECT_NEAR(p.PierHeight, c.pierHeight, 1e-7);
        EXPECT_NEAR(p.CapCentreDistance, c.centreDistance, 1e-9);
        EXPECT_NEAR(p.DesignCapTopElevation, 8.5, 1e-9);
        EXPECT_NEAR(p.DeckDesignElevation(), 10.0, 1e-9);
        EXPECT_NEAR(p.GroundElevation, 5.0, 1e-9);
        EXPECT_NEAR(p.SkewAngle, c.skew * 0.017453292519944444, 1e-15);
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

TEST_F(Placement, NumbersAreTakenAsTheirFieldsTextsRead) {
    // Three decimals are kept, the rest cut: stake 500.1239 is 500.123, a depth of 200.0009 is 200.
    OpenRows(Rows("全桥", 0, 0, 0.0019, "1, 500.1239, '无', '无', '无', '无', 200.0009, 150, 90, 2, 300, 0, 0, 0, 0, "
                                      "0, 0, 0"));
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    EXPECT_DOUBLE_EQ(pier.Placement.PierAbutStake, 500.123);
    EXPECT_NEAR(pier.Placement.PierHeight, 544 - 2 * 0.001, 1e-9) << "Dist3 0.0019 read as 0.001";
}

TEST_F(Placement, ARefusedPlacementIsShownAndLeavesThePierUnloaded) {
    struct Case {
        const char* what;
        std::string rows;
        const char* message;
        const char* caption;  // "" for the application's own box
    };
    const Case cases[] = {
        {"no row for the pier", Rows("全桥", 0, 0, 0, ""), "没有输入下构布置数据！", "数据错误"},
        {"no table", Rows("全桥", 0, 0, 0, "") + "DROP TABLE [下构布置信息表];", "没有下构布置信息表！", "数据错误"},
        {"no general row", Rows("全桥", 0, 0, 0, Pier(90)) + "DELETE FROM [一般信息表];", "数据库中没有一般信息",
         "数据错误"},
        {"zero skew", Rows("全桥", 0, 0, 0, Pier(0)),
         "斜交角度不能为零!1号墩（0+500.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为0，墩台轴线与路线平行，"
         "须大于0且小于180（度），不能用于绘图。请修改PierAbutAngle（与路线正交为90）。",
         ""},
        {"unknown half bridge", Rows("半幅", 0, 0, 0, Pier(90)),
         "一般信息表中的LeftOrRight应为全桥、左半桥或右半桥！", "数据错误"},
        {"no profile", Rows("全桥", 0, 0, 0, Pier(90)) + "DELETE FROM [竖曲线资料表];",
         "无法计算1号墩台处的设计高程！", "数据错误"},
        // A stake the profile does not reach: the row's stake, where it puts the design point (the
        // stake offset and the skew move it) and the profile's range.
        {"a stake past the profile", Rows("全桥", 0, 0, 0, "1, 1500, '无', '无', '无', '无', 200, 150, 90, 2, 300, 0, 0, 0, 0, 0, 0, 0"),
         "无法计算1号墩台处的设计高程！1号墩（1+500.000）：[下构布置信息表]的PierAbutStake（墩台桩号）为1500，"
         "其设计高程点在桩号1+500.000，不在[竖曲线资料表]的桩号范围（0+0.000至1+0.000）内，不能用于绘图。"
         "请修改PierAbutStake。",
         "数据错误"},
        {"a stake moved past the profile by its offset", Rows("全桥", 0, 0, 0, Pier(90, -60000)),
         "无法计算1号墩台处的设计高程！1号墩（1+100.000）：[下构布置信息表]的PierAbutStake（墩台桩号）为500，"
         "其设计高程点在桩号1+100.000，不在[竖曲线资料表]的桩号范围（0+0.000至1+0.000）内，不能用于绘图。"
         "请修改PierAbutStake。",
         "数据错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenRows(c.rows);
        win::messageBoxLog().clear();
        PierAbutmentAssembly pier(1, g_ProjectDatabase);
        EXPECT_FALSE(pier.IsAssemblyLoaded());
        EXPECT_FALSE(pier.Cap || pier.Body || pier.Connection || pier.Foundation);
        const auto& boxes = win::messageBoxLog();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().text, c.message);
        if (*c.caption) {
            EXPECT_EQ(boxes.back().caption, c.caption);
            EXPECT_EQ(boxes.back().type & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));
        }
        // One box of the assembly's own (the profile may explain itself first).
        int own = 0;
        for (const auto& box : boxes) own += box.text == c.message;
        EXPECT_EQ(own, 1);
    }
}

// A pier stands across the route only: a skew along it (0, 180, 900) or turned past it (-90) is refused
// naming the field and the range, one that crosses it draws; the assembly the layout and the sheets
// load holds the same rule (once 180 was left out of the layout's plan, exit 0, where 0 was refused).
TEST_F(Placement, ThePiersSheetsDrawAPierAcrossTheRouteOnly) {
    const struct {
        double skew;
        const char* said;  // "" where it draws
    } cases[] = {
        {90, ""},
        {0.9, ""},
        {179.1, ""},
        {0, "斜交角度不能为零!1号墩（0+500.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为0，墩台轴线与路线平行，"
            "须大于0且小于180（度），不能用于绘图。请修改PierAbutAngle（与路线正交为90）。"},
        {180, "数据错误：1号墩（0+500.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为180，墩台轴线与路线平行，"
              "须大于0且小于180（度），不能用于绘图。请修改PierAbutAngle（与路线正交为90）。"},
        {900, "数据错误：1号墩（0+500.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为900，墩台轴线与路线平行，"
              "须大于0且小于180（度），不能用于绘图。请修改PierAbutAngle（与路线正交为90）。"},
        {-90, "数据错误：1号墩（0+500.000）：[下构布置信息表]的PierAbutAngle（斜交角度）为-90，"
              "须大于0且小于180（度），不能用于绘图。请修改PierAbutAngle（与路线正交为90）。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skew);
        OpenRows(Rows("全桥", 0, 0, 0, Pier(c.skew)));
        win::messageBoxLog().clear();
        EXPECT_EQ(PierStandsAcrossRoute(g_ProjectDatabase, 1), *c.said == '\0');
        if (*c.said == '\0') {
            EXPECT_TRUE(win::messageBoxLog().empty());
            continue;
        }
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog().back().text, c.said);
        win::messageBoxLog().clear();
        EXPECT_FALSE(PierAbutmentAssembly(1, g_ProjectDatabase).IsAssemblyLoaded()) << "the layout's";
        ASSERT_EQ(win::messageBoxLog().size(), 1u);
        EXPECT_EQ(win::messageBoxLog().back().text, c.said) << "the layout's";
    }
}

TEST_F(Placement, GroundDataShortOfThePierLeaveOutOnlyABodyStandingOnTheGround) {
    // The cap, an abutment's ribs and the foundation hang from the design line: the ground is needed
    // only by a body whose height runs down to it, which refuses the pier once, naming it.
    struct Case {
        const char* body;
        std::string rows;
        bool loaded;
    };
    const Case cases[] = {
        {"no members", "", true},
        {"肋板式台身", "INSERT INTO [肋板式台身信息表] VALUES (1, 2, 100.0, 300.0, 80.0, 600.0, 90.0, 4.0);", true},
        {"圆形截面柱式墩身", "INSERT INTO [圆形截面柱式墩身信息表] VALUES (1, 2, 120.0, 300.0, 600.0);", false},
        {"矩形截面实体式墩身", "INSERT INTO [矩形截面实体式墩身信息表] VALUES (1, 600.0, 150.0, 300.0, 0.0);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const std::string types = c.rows.empty() ? "'无', '无', '无', '无'" : std::string("'无', '") + c.body + "', '无', '无'";
        OpenRows(Rows("全桥", 0, 0, 0, Pier(90, 0, types)) + c.rows + "DELETE FROM [地形资料表] WHERE Stake > 0;");
        win::messageBoxLog().clear();
        PierAbutmentAssembly pier(1, g_ProjectDatabase);
        EXPECT_EQ(pier.IsAssemblyLoaded(), c.loaded);
        EXPECT_NEAR(pier.Placement.CapTopElevation, 8.44, 1e-9) << "from the design line";
        EXPECT_TRUE(std::isnan(pier.Placement.GroundElevation));
        if (c.loaded) {
            EXPECT_TRUE(MessageBoxes().empty());
        } else {
            EXPECT_EQ(MessageBoxes(), std::vector<std::string>{
                                          "无法计算1号墩台处的地面高程！1号墩（0+500.000）：[地形资料表]的Stake（桩号）为0+0.000，"
                                          "不到该墩台的桩号0+500.000，不能用于绘图。请在[地形资料表]中补足0+500.000两侧的地面点，"
                                          "或修改[下构布置信息表]中该墩台的PierAbutStake。"});
        }
    }
}

TEST_F(Placement, TypeNamesOfNoDrawerGiveNoPart) {
    OpenRows(Rows("全桥", 0, 0, 0, Pier(90, 0, "'无', '', '沉井基础', '梅花形桩基础'")));
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    EXPECT_TRUE(pier.IsAssemblyLoaded());
    EXPECT_FALSE(pier.Cap || pier.Body || pier.Connection || pier.Foundation);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(Placement, AnEmptyAssemblyLoadsOnePierAfterAnother) {
    OpenRows(Rows("全桥", 0, 0, 0, Pier(90)) + "INSERT INTO [下构布置信息表] VALUES (2, 600, '无', '无', '无', "
                                              "'无', 100, 150, 90, 0, 0, 0, 0, 0, 0, 0, 0, 0);");
    PierAbutmentAssembly pier;
    EXPECT_FALSE(pier.IsAssemblyLoaded());
    EXPECT_EQ(pier.DrawElevationTexts, 1);
    EXPECT_EQ(pier.Style.DimTextStyle, "CAD_DIM");
    EXPECT_DOUBLE_EQ(pier.Style.SymbolScale, 0.1);
    pier.DrawElevationTexts = 0;
    EXPECT_EQ(pier.LoadAssembly(1, g_ProjectDatabase), 1);
    EXPECT_NEAR(pier.Placement.PierHeight, 544, 1e-7);
    EXPECT_EQ(pier.LoadAssembly(2, g_ProjectDatabase), 1);
    EXPECT_EQ(pier.Placement.PierNumber, 2);
    EXPECT_NEAR(pier.Placement.PierHeight, 450, 1e-7);  // 8.5 over 5.0 ground, 100 below
    EXPECT_EQ(pier.DrawElevationTexts, 0) << "the caller's choice stays";
    EXPECT_EQ(pier.LoadAssembly(3, g_ProjectDatabase), 0);
    EXPECT_FALSE(pier.IsAssemblyLoaded());
}

}  // namespace
