// The pier and abutment commands: the piers a drawing's name lists, the views of the first with or
// without its elevation texts, the tables of all of them, a cancelled choice, incomplete data; and
// EditPA: what a picked pier group's name tells, the pier library called on the right project, the
// redraw of the picked view and of its companion, the offset of a half bridge's pier, no change, the
// other half's project not chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "platform/companion/pier_library.h"
#include "platform/db/entity.h"
#include "platform/ge/extents.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/layout_pier_count.h"
#include "substructure/pier_views.h"
#include "superstructure/pier_commands.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

TEST(PierCommands, TheDrawingsNameListsThePiers) {
    struct Case {
        const char* name;
        int first;
        int single;
        std::vector<int> all;
    };
    const Case cases[] = {
        {"桥墩一般构造图(12号)", 12, 1, {12}},
        {"桥墩一般构造图(12,13号)", 12, 0, {12, 13}},
        {"桥墩一般构造图(1,2,3,4号)", 1, 0, {1, 2, 3, 4}},
        {"桥台一般构造图(0号)", 0, 1, {0}},
        // A name whose list ends without a double-byte character keeps its last digit.
        {"桥墩一般构造图(12)", 12, 1, {12}},
        {"桥墩一般构造图(7#)", 7, 1, {7}},
        {"桥墩一般构造图(1,,3号)", 1, 0, {1, 0, 3}},
        {"3号", 3, 1, {3}},  // no "(": the whole name
        {"桥墩一般构造图", 0, 1, {0}},
        {"", 0, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.name));
        int single = -1;
        EXPECT_EQ(FirstPierOfDrawingName(c.name, &single), c.first);
        EXPECT_EQ(single, c.single);
        EXPECT_EQ(PiersOfDrawingName(c.name), c.all);
    }
}

TEST(PierCommands, APickedGroupsNameTellsThePierAndTheView) {
    constexpr const char* kWhole = "整体式";
    constexpr const char* kSame = "分离式(左右半桥相同)";
    constexpr const char* kDifferent = "分离式(左右半桥不同)";
    struct Case {
        const char* group;
        const char* transect;
        const char* half;
        bool isPier;
        int pier;
        int kind;
        const char* companion;
        bool otherHalf;
        int side;
        const char* numberGroup;
    };
    const Case cases[] = {
        {"PA_3_H", kWhole, "全桥", true, 3, 1, "PA_3_V", false, 0, "PA_3_H_NUMBER"},
        {"PA_3_V", kWhole, "全桥", true, 3, 2, "PA_3_H", false, 0, "PA_3_V_NUMBER"},
        {"pa_12_v", kWhole, "全桥", true, 12, 2, "PA_12_H", false, 0, "PA_12_V_NUMBER"},
        {"PA_3_V_R", kDifferent, "左半桥", true, 3, 2, "PA_3_H_R", true, 1, "PA_3_V_NUMBER"},
        {"PA_3_V_R", kDifferent, "右半桥", true, 3, 2, "PA_3_H_R", false, 1, "PA_3_V_NUMBER"},
        {"PA_3_H_L", kDifferent, "左半桥", true, 3, 1, "PA_3_V_L", false, -1, "PA_3_H_NUMBER"},
        {"PA_3_H_L", kDifferent, "右半桥", true, 3, 1, "PA_3_V_L", true, -1, "PA_3_H_NUMBER"},
        {"PA_2_H_L", kSame, "左半桥", true, 2, 1, "PA_2_V_L", false, -1, "PA_2_H_NUMBER"},
        {"PA_4_S", kWhole, "全桥", true, 4, 3, "", false, 0, "PA_4_S_NUMBER"},
        {"PA_4_1_0_S", kWhole, "全桥", true, 4, -1, "", false, 0, "PA_4_1_0_S_NUMBER"},
        // Two different halves need the half in the name.
        {"PA_3_V", kDifferent, "左半桥", false, 3, 2, "PA_3_H", false, 0, "PA_3_NUMBER"},
        {"GROUNDLINE_V", kWhole, "全桥", false, 0, -1, "", false, 0, "GROUNDLINE_V_NUMBER"},
        {"", kWhole, "全桥", false, 0, -1, "", false, 0, "_NUMBER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << text::toUtf8(c.transect) << " " << text::toUtf8(c.half));
        const PierGroup g = ReadPierGroup(c.group, c.transect, c.half);
        EXPECT_EQ(g.isPier, c.isPier);
        EXPECT_EQ(g.pier, c.pier);
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(std::string(g.companion), c.companion);
        EXPECT_EQ(g.otherHalf, c.otherHalf);
        EXPECT_EQ(g.side, c.side);
        EXPECT_EQ(std::string(g.numberGroup), c.numberGroup);
    }
}

bool HasMarks(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.size() > 1 && t[0] == 'H' && std::isdigit(static_cast<unsigned char>(t[1]));
    });
}

class PierCommandTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo();
    }
    void Current(const char* drawing) { SetRegistry("Current Drawing", "DrawingName", drawing); }
};

TEST_F(PierCommandTest, OnePierIsDrawnWithItsElevationsSeveralWithMarks) {
    Current("桥墩一般构造图(1号)");
    DTLM();
    EXPECT_FALSE(HasMarks(Texts(Drawn("PA_1_V")))) << "one pier: the elevations themselves";
    Current("桥墩一般构造图(1,2号)");
    DTLM();
    EXPECT_TRUE(HasMarks(Texts(Drawn("PA_1_V")))) << "several piers: H1, H2, ... for the table";
    DTPM();
    DTCM();
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_H"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_S"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_2_V")) << "only the first pier's views";
    ElevTbl();
    DimTbl();
    EXPECT_FALSE(IsNamedGroupEmpty("PA_Elevation_Table"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_SizeTable"));
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
}

TEST_F(PierCommandTest, WithoutACurrentDrawingTheDialogChoosesOrCancelEnds) {
    Current("");
    for (void (*command)() : {DTLM, DTPM, DTCM, ElevTbl, DimTbl}) {
        Answers("@dialog CANCEL\n");
        command();
    }
    EXPECT_TRUE(GroupNames().empty());
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    Answers("@dialog 1098:select=\"桥台一般构造图(0号)\" OK\n");
    DTCM();
    EXPECT_FALSE(IsNamedGroupEmpty("PA_0_S"));
}

// DimTbl and ElevTbl alone hold the drawing's piers as its sheet does, and say the true cause: a pier
// with no row, one pier (no table to list), piers of other kinds (with the drawings that draw them).
TEST_F(PierCommandTest, TablesAloneSayWhyTheyDrawNoTable) {
    struct Case {
        const char* sql;
        const char* drawing;
        void (*command)();
        const char* group;
        std::vector<const char*> said;
    };
    const Case cases[] = {
        {"", "桥墩一般构造图(9,1号)", DimTbl, "PA_SizeTable", {"9号墩台不在[下构布置信息表]中", "补9号墩台的行"}},
        {"", "桥墩一般构造图(9,1号)", ElevTbl, "PA_Elevation_Table", {"9号墩台不在[下构布置信息表]中"}},
        {"", "桥墩一般构造图(1号)", DimTbl, "PA_SizeTable", {"只画1号墩台", "一个墩台不列此表", "改图名"}},
        // A pier whose cap no drawer knows is of another kind than the others.
        {"UPDATE [下构布置信息表] SET BentCapType = '9类墩帽' WHERE PierAbutNum = 2;\n", "桥墩一般构造图(1,2,3号)",
         ElevTbl, "PA_Elevation_Table",
         {"2号墩台：[下构布置信息表]的BentCapType为9类墩帽", "桥墩一般构造图(1,3号)与桥墩一般构造图(2号)"}},
        {"UPDATE [下构布置信息表] SET BentCapType = '9类墩帽' WHERE PierAbutNum = 2;\n", "桥墩一般构造图(1,2,3号)",
         DimTbl, "PA_SizeTable", {"2号墩台：[下构布置信息表]的BentCapType为9类墩帽"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.drawing) + " " + c.group);
        OpenDemo(c.sql);
        Current(c.drawing);
        const std::size_t before = MessageBoxes().size();
        c.command();
        EXPECT_TRUE(IsNamedGroupEmpty(c.group));
        ASSERT_EQ(MessageBoxes().size(), before + 1) << "said once";
        for (const char* words : c.said)
            EXPECT_NE(MessageBoxes().back().find(words), std::string::npos) << text::toUtf8(MessageBoxes().back());
        EXPECT_EQ(MessageBoxes().back().find("不完整"), std::string::npos);
    }
}

TEST_F(PierCommandTest, APierViewOnAProjectWithoutTheTableIsTold) {
    OpenRows("DROP TABLE [下构布置信息表];\n");
    Current("桥墩一般构造图(1号)");
    DTLM();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\n当前项目无指定墩台记录。"});
    EXPECT_TRUE(GroupNames().empty());
}

// A pier library that records what it was asked and answers as told.
struct RecordingPierLibrary : companion::PierLibraryApi {
    int EditPier(CDaoDatabase* db, int pier) override {
        piers.push_back(pier);
        databases.push_back(db);
        return result;
    }
    int result = 1;
    std::vector<int> piers;
    std::vector<CDaoDatabase*> databases;
};

AcDbExtents ExtentsOfGroup(const char* group) {
    AcDbExtents all;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents ext;
        if (e->getGeomExtents(ext) == Acad::eOk) all.addExt(ext);
        e->close();
    }
    return all;
}

class EditPierTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        companion::SetPierLibrary(&library);
    }
    void TearDown() override {
        companion::SetPierLibrary(nullptr);
        SubstructureTest::TearDown();
    }
    // The demo's layout drawing with its plan frame (the route's first straight along +x).
    void OpenLayout(const std::string& moreRows = "") {
        OpenDemo(moreRows);
        SetUpDrawing("桥型布置图", "桥型布置图");
        DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
        cs.GCSA = 0.785398163;
        const double X0 = 3456282.8427, Y0 = 512282.8427, c = std::cos(cs.GCSA), s = std::sin(cs.GCSA);
        cs.GCSX = 12400 - (X0 * c + Y0 * s);
        cs.GCSY = 20 - (X0 * s - Y0 * c);
    }
    // A line in a group, where a pick finds it.
    static void Placeholder(const char* group, double x) {
        AddLinePolyline(AcGePoint3d(x, -50000, 0), AcGePoint3d(x, -49990, 0), group, 0);
    }
    RecordingPierLibrary library;
};

TEST_F(EditPierTest, APlanPickedOnAOnePieceDeckIsEditedAndDrawnAgain) {
    OpenLayout();
    Placeholder("PA_3_H", 0);
    Placeholder("PA_3_H_NUMBER", 100);
    Answers("@pick 0,-49995\n");
    EditPA();
    EXPECT_EQ(library.piers, std::vector<int>{3});
    EXPECT_EQ(library.databases, std::vector<CDaoDatabase*>{g_ProjectDatabase});
    EXPECT_EQ(g_LayoutPierCount, 6);
    EXPECT_TRUE(IsNamedGroupEmpty("PA_3_H_NUMBER"));
    // The plan is drawn again from the project: the placeholder gone, the pier at its stake.
    const AcDbExtents plan = ExtentsOfGroup("PA_3_H");
    EXPECT_GT(plan.minPoint().y, -40000);
    EXPECT_NEAR((plan.minPoint().x + plan.maxPoint().x) / 2, 1247000, 500);
    EXPECT_TRUE(IsNamedGroupEmpty("PA_3_V")) << "no elevation was drawn, none is added";
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());

    // With the elevation in the drawing it is drawn again too.
    Placeholder("PA_3_V", 0);
    Answers("@pick 0,-49995\n");
    EditPA();
    EXPECT_GT(ExtentsOfGroup("PA_3_V").minPoint().y, -40000);
}

TEST_F(EditPierTest, NoChangeRedrawsNothing) {
    OpenLayout();
    library.result = 0;
    Placeholder("PA_3_H", 0);
    Placeholder("PA_3_H_NUMBER", 100);
    Answers("@pick 0,-49995\n");
    EditPA();
    EXPECT_EQ(library.piers, std::vector<int>{3});
    EXPECT_EQ(GroupEntityIds("PA_3_H").length(), 1) << "the picked view as it was";
    EXPECT_FALSE(IsNamedGroupEmpty("PA_3_H_NUMBER"));
    EXPECT_EQ(g_LayoutPierCount, -1);
}

TEST_F(EditPierTest, APickThatIsNoPierIsAskedAgainAndAPierWithoutARowIsTold) {
    OpenLayout();
    Placeholder("GROUNDLINE_V", 0);
    Placeholder("PA_9_V", 100);
    Answers("@pick 0,-49995\n@pick 100,-49995\n");
    EditPA();
    EXPECT_EQ(library.piers, std::vector<int>{9});
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"所选实体不是墩台模型。", "数据库中没有下构布置信息"}));
    EXPECT_EQ(GroupEntityIds("PA_9_V").length(), 1) << "nothing redrawn";
    Answers("\x03\n");
    EditPA();
    EXPECT_EQ(library.piers.size(), 1u) << "a cancelled pick ends";
}

TEST_F(EditPierTest, AnElevationOfTheOtherHalfIsEditedThereAndItsPlanMovedByTheHalfsOffset) {
    OpenLayout(
        "UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥', DividerWidth = 2, "
        "LeftBridgeWidth = 8, RightBridgeWidth = 10;\n"
        "UPDATE [下构布置信息表] SET BriCntrToCapX = 50 WHERE PierAbutNum = 3;\n");
    g_HalfBridgeDatabase = new CDaoDatabase;
    g_HalfBridgeDatabase->Open(TempPath("demo.kvt").c_str());
    // Where the right half's plan of pier 3 lies: 6 m off the route, and 0.5 m more.
    DrawPierInLayoutPlan(g_HalfBridgeDatabase, 3, 6, g_DrawingParameters, 1, 6.5);
    const AcDbExtents expected = ExtentsOfGroup("PA_3_H_R");
    ASSERT_FALSE(IsNamedGroupEmpty("PA_3_H_R"));
    Placeholder("PA_3_V_R", 0);
    Placeholder("PA_3_V_NUMBER", 100);
    Placeholder("PA_3_H_R", 200);
    Answers("@pick 0,-49995\n");
    EditPA();
    EXPECT_EQ(library.databases, std::vector<CDaoDatabase*>{g_HalfBridgeDatabase});
    // The number marks erased, and drawn again with the elevation (one group, whatever its case).
    EXPECT_EQ(Texts(Drawn("PA_3_V_NUMBER")), std::vector<std::string>{"3"});
    EXPECT_GT(ExtentsOfGroup("PA_3_V_R").minPoint().y, -40000) << "the elevation drawn again";
    const AcDbExtents plan = ExtentsOfGroup("PA_3_H_R");
    EXPECT_NEAR(plan.minPoint().x, expected.minPoint().x, 1e-6);
    EXPECT_NEAR(plan.minPoint().y, expected.minPoint().y, 1e-6);
    EXPECT_NEAR(plan.maxPoint().y, expected.maxPoint().y, 1e-6);
}

TEST_F(EditPierTest, WithoutTheOtherHalfsProjectNothingIsEdited) {
    OpenLayout("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', LeftOrRight = '左半桥';\n");
    Placeholder("PA_3_V_R", 0);
    Answers("@pick 0,-49995\n");  // and no project file: the file dialog is cancelled
    EditPA();
    EXPECT_TRUE(library.piers.empty());
    EXPECT_EQ(g_HalfBridgeDatabase, nullptr);
    EXPECT_EQ(GroupEntityIds("PA_3_V_R").length(), 1);
}

}  // namespace
