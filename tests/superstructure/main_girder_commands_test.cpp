// The main-girder commands: the span a drawing name gives, the magnification of the sections, the
// span asked for, the drawing chosen when none is current, the missing span; and EditGD: what a
// picked group's name tells, the girder library called for the right span and half, the redraw, a
// pick that is no girder, and the other half's project not chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "platform/companion/girder_library.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/drawing_setup.h"
#include "superstructure/main_girder_commands.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

TEST(MainGirderCommands, TheSpanComesFromTheDrawingsName) {
    struct Case {
        const char* name;
        int span;
    };
    const Case cases[] = {
        {"T梁一般构造图(1)", 1},
        {"箱梁一般构造图(3)", 3},
        {"箱梁一般构造图(3,4,5)", 3},
        {"空心板一般构造图(12)", 12},
        {"图(2", 2},            // no ")": the rest of the name
        {"12", 12},             // no "(": the whole name
        {"T梁一般构造图", 0},   // nothing to read: the span is asked for
        {"图()", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpanFromDrawingName(c.name), c.span);
    }
}

TEST(MainGirderCommands, APickedGroupsNameTellsTheGirderAndTheView) {
    constexpr const char* kWhole = "整体式";
    constexpr const char* kSame = "分离式(左右半桥相同)";
    constexpr const char* kDifferent = "分离式(左右半桥不同)";
    struct Case {
        const char* group;
        const char* transect;
        const char* half;
        int span;
        GirderKind kind;
        bool otherHalf;
        int side;
        char view;
    };
    const Case cases[] = {
        {"SUBox_3_V", kWhole, "全桥", 3, GirderKind::Box, false, 0, 'V'},
        {"SSBox_2_V_L", kDifferent, "左半桥", 2, GirderKind::Box, false, -1, 'V'},
        {"SSBox_2_V_R", kDifferent, "左半桥", 2, GirderKind::Box, true, 1, 'V'},
        {"SSBox_2_V_L", kDifferent, "右半桥", 2, GirderKind::Box, true, -1, 'V'},
        {"SSBox_2_V_R", kDifferent, "右半桥", 2, GirderKind::Box, false, 1, 'V'},
        // Two like halves: the side from the end, the view still the last character.
        {"CUBox_4_V_L", kSame, "左半桥", 4, GirderKind::Box, false, -1, 'L'},
        // A whole bridge keeps side 0 whatever the name ends in.
        {"CUBox_4_V_L", kWhole, "全桥", 4, GirderKind::Box, false, 0, 'L'},
        {"SUBox_1_-1_S_Z_0", kWhole, "全桥", 1, GirderKind::Box, false, 0, '0'},
        {"SUBox_5_1_S_Z_1", kWhole, "全桥", 5, GirderKind::Box, false, 0, '1'},
        {"TBeam_1_0_S_3_Z", kWhole, "全桥", 1, GirderKind::TBeam, false, 0, 'Z'},
        {"tbeam_2_v", kWhole, "全桥", 2, GirderKind::TBeam, false, 0, 'V'},
        {"Slab_2_H", kWhole, "全桥", 2, GirderKind::Slab, false, 0, 'H'},
        // "SLAB" is looked for before "TBEAM" and "BOX".
        {"SlabBox_6_V", kWhole, "全桥", 6, GirderKind::Slab, false, 0, 'V'},
        // Two different halves, a name without a half: the project and side 0.
        {"SUBox_3_V", kDifferent, "左半桥", 3, GirderKind::Box, false, 0, '3'},
        {"GROUNDLINE_V", kWhole, "全桥", 0, GirderKind::None, false, 0, 'V'},
        {"", kWhole, "全桥", 0, GirderKind::None, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << text::toUtf8(c.transect) << " " << text::toUtf8(c.half));
        const GirderGroup g = ReadGirderGroup(c.group, c.transect, c.half);
        EXPECT_EQ(g.span, c.span);
        EXPECT_EQ(g.kind, c.kind);
        EXPECT_EQ(g.otherHalf, c.otherHalf);
        EXPECT_EQ(g.side, c.side);
        EXPECT_EQ(g.view, c.view);
    }
}

// Spans 1 and 2 of T-beams, span 3 a simply supported box girder 30 m after pier 2.
const std::string kProject = std::string(kTBeamProject) +
                             "INSERT INTO [上构布置明细表] VALUES (3, '简支等截面箱梁桥', 30.0);\n"
                             "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (3, 170.0);\n"
                             "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], "
                             "[BoxLength], [BoxHeight], [StartPitch], [EndPitch]) VALUES (3, '单箱单室', 2996.0, "
                             "160.0, 90.0, 90.0);\n";

class MainGirderCommandTest : public TBeamTest {
protected:
    void SetUp() override {
        TBeamTest::SetUp();
        OpenProjectOf(kProject);
        // A general drawing Init set up: its layers.
        for (const char* layer : kSheetDrawingLayers) CreateLayer(layer, "Continuous", 7);
        g_DrawingParameters.TotalScale = 100;
        g_DrawingParameters.LocalScale = 50;
        WriteRegistryString("Current Drawing", "DrawingName", "T梁一般构造图(1)");
    }
    void TearDown() override {
        companion::SetGirderLibrary(nullptr);
        TBeamTest::TearDown();
    }
    void Execute(const std::string& sql) { project()->execUtf8(text::toUtf8(sql)); }
};

TEST_F(MainGirderCommandTest, TheSectionsAreMagnifiedAsTheScalesSayOrAsAnswered) {
    struct Case {
        const char* what;
        double total, local;
        const char* answers;
        const char* offered;  // the prompt's default; null when nothing is asked
        double localAfter;
        double bottomDrawn;  // the middle beam's 50 bottom width as drawn; 0 when nothing is drawn
    };
    const Case cases[] = {
        {"100/50 enlarges twice", 100, 50, "", nullptr, 50, 100},
        {"100/100 asks", 100, 100, "4\n", "<1.000000>", 25, 200},
        {"Enter keeps the offered value", 100, 100, "\n", "<1.000000>", 100, 50},
        {"a reduction is asked about", 100, 200, "3\n", "<0.500000>", 100.0 / 3, 150},
        {"0 and less are asked again", 100, 100, "0\n-2\n3\n", "<1.000000>", 100.0 / 3, 150},
        {"cancelled after a refused value", 100, 100, "0\n\x03\n", "<1.000000>", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("TBeam_1_S_Inside_0");
        g_DrawingParameters.TotalScale = c.total;
        g_DrawingParameters.LocalScale = c.local;
        const std::string before = Transcript();
        Answers(c.answers);
        ZLHDM1();
        const std::string said = Transcript().substr(before.size());
        EXPECT_EQ(said.find("横断面图相对于立面图的放大倍数:") != std::string::npos, c.offered != nullptr);
        if (c.offered) {
            EXPECT_NE(said.find(c.offered), std::string::npos) << said;
        }
        EXPECT_DOUBLE_EQ(g_DrawingParameters.LocalScale, c.localAfter);
        const std::vector<DrawnDimension> dims = GroupDimensions("TBeam_1_S_Inside_0");
        if (c.bottomDrawn == 0) {
            EXPECT_TRUE(dims.empty());
        } else {
            ASSERT_FALSE(dims.empty());
            EXPECT_NEAR(dims[0].second.x - dims[0].first.x, c.bottomDrawn, 1e-9);
        }
    }
    EXPECT_TRUE(Printed("放大倍数必须大于0。"));
}

TEST_F(MainGirderCommandTest, EachCommandDrawsItsView) {
    struct Case {
        void (*command)();
        std::vector<const char*> groups;
    };
    const Case cases[] = {
        {ZLLM, {"TBeam_1_V_Inside", "TBeam_1_V_Outside"}},
        {ZLPM, {"TBeam_1_H_Inside", "TBeam_1_H_Outside"}},
        {ZLHDM1, {"TBeam_1_S_Outside_0", "TBeam_1_S_Inside_0"}},
        {ZLHDM2, {"TBeam_1_S_Outside_1", "TBeam_1_S_Inside_1"}},
    };
    for (const Case& c : cases) {
        c.command();
        for (const char* group : c.groups) EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;
    }
    EXPECT_EQ(Groups().size(), 8u);
}

TEST_F(MainGirderCommandTest, ANameWithoutASpanAsksForIt) {
    WriteRegistryString("Current Drawing", "DrawingName", "T梁一般构造图");
    Answers("2\n");
    ZLLM();
    EXPECT_TRUE(Printed("请指定主梁所在跨号:"));
    EXPECT_FALSE(IsNamedGroupEmpty("TBeam_2_V_Inside"));
    Answers("\x03\n");
    ZLPM();
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_2_H_Inside"));
}

TEST_F(MainGirderCommandTest, WithoutACurrentDrawingTheRangeDialogChoosesOne) {
    WriteRegistryString("Current Drawing", "DrawingName", "");
    Execute("INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType) VALUES "
            "('T梁一般构造图(2)', 'Draw2', '上构一般构造图')");
    Answers("@dialog 1098:select=\"T梁一般构造图(2)\" OK\n@dialog CANCEL\n");
    ZLLM();
    EXPECT_FALSE(IsNamedGroupEmpty("TBeam_2_V_Inside"));
    ZLLM();  // cancelled: nothing more
    EXPECT_EQ(Groups().size(), 2u);
}

TEST_F(MainGirderCommandTest, ASpanWithoutARecordOrWithoutAGirderWordEndsTheCommand) {
    WriteRegistryString("Current Drawing", "DrawingName", "T梁一般构造图(9)");
    ZLLM();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"\n无指定跨主梁记录。"});
    Execute("INSERT INTO [上构布置明细表] VALUES (9, '拱桥', 40.0)");
    ZLLM();
    EXPECT_EQ(MessageBoxes().size(), 1u) << "a type of none of the three words ends silently";
    Execute("UPDATE [上构布置明细表] SET StructureType = '简支T梁桥' WHERE SpanNumber = 2");
    WriteRegistryString("Current Drawing", "DrawingName", "T梁一般构造图(2)");
    ZLLM();
    EXPECT_FALSE(IsNamedGroupEmpty("TBeam_2_V_Inside")) << "the general commands go by the word T梁";
    EXPECT_TRUE(Groups().size() == 2u);
}

// A girder that does not fit its span draws no view of it: each command refuses in the words the
// layout says it in, naming the girder's row and length and the span; a span whose girders fit draws.
TEST_F(MainGirderCommandTest, AGirderThatDoesNotFitItsSpanDrawsNoView) {
    Execute("UPDATE [上构布置明细表] SET SpanLength = 25 WHERE SpanNumber = 1");
    Execute("UPDATE [下构布置信息表] SET PierAbutStake = PierAbutStake + 5 WHERE PierAbutNum >= 1");
    for (void (*command)() : {ZLLM, ZLPM, ZLHDM1}) {
        win::messageBoxLog().clear();
        command();
        ASSERT_EQ(MessageBoxes().size(), 1u);
        EXPECT_NE(MessageBoxes()[0].find("[中梁尺寸信息表]中T20中梁、[边梁尺寸信息表]中T20边梁的TBeamLength为1996，"
                                         "[上构布置明细表]第1孔的SpanLength为25，梁比孔短504"),
                  std::string::npos)
            << MessageBoxes()[0];
        EXPECT_TRUE(Groups().empty());
    }
    WriteRegistryString("Current Drawing", "DrawingName", "T梁一般构造图(2)");
    ZLLM();
    EXPECT_FALSE(IsNamedGroupEmpty("TBeam_2_V_Inside"));
}

// A girder library that records what it was asked and answers as told.
struct RecordingLibrary : companion::GirderLibraryApi {
    int EditSlab(CDaoDatabase* db, int span) override { return Record("slab", db, span); }
    int EditTBeam(CDaoDatabase* db, int span) override { return Record("tbeam", db, span); }
    int EditBox(CDaoDatabase* db, int span) override { return Record("box", db, span); }
    int Record(const char* kind, CDaoDatabase* db, int span) {
        calls.push_back(std::string(kind) + " " + std::to_string(span));
        databases.push_back(db);
        return result;
    }
    int result = 1;
    std::vector<std::string> calls;
    std::vector<CDaoDatabase*> databases;
};

class EditGirderTest : public MainGirderCommandTest {
protected:
    void SetUp() override {
        MainGirderCommandTest::SetUp();
        companion::SetGirderLibrary(&library);
    }
    // A line in a group, where a pick finds it.
    void Placeholder(const char* group, double x) {
        AddLinePolyline(AcGePoint3d(x, -5000, 0), AcGePoint3d(x, -4990, 0), group, 0);
    }
    void SetTransect(const char* transect, const char* half) {
        Execute(std::string("UPDATE [一般信息表] SET TransectType = '") + transect + "', LeftOrRight = '" + half + "'");
    }
    RecordingLibrary library;
};

TEST_F(EditGirderTest, ABoxElevationIsEditedAndDrawnAgain) {
    Placeholder("SUBox_3_V", 0);
    Answers("@pick 0,-4995\n");
    EditGD();
    EXPECT_EQ(library.calls, std::vector<std::string>{"box 3"});
    EXPECT_EQ(library.databases, std::vector<CDaoDatabase*>{project()});
    // The placeholder is gone; the girder's outline runs from K0+140.02 to K0+169.98, 160 deep.
    const std::vector<DrawnPolyline> lines = GroupPolylines("SUBox_3_V");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].closed);
    ExpectPoint(lines[0].points[0], 14002, 5000, 1e-6);
    ExpectPoint(lines[0].points[1], 14002, 4840, 1e-6);
}

TEST_F(EditGirderTest, AGroupOfAHalfBridgeEditsItsSpanInItsHalf) {
    SetTransect("分离式(左右半桥不同)", "左半桥");
    Placeholder("SSBox_2_V_L", 0);
    Answers("@pick 0,-4995\n");
    library.result = 0;  // nothing changed: nothing redrawn
    EditGD();
    EXPECT_EQ(library.calls, std::vector<std::string>{"box 2"});
    EXPECT_EQ(library.databases, std::vector<CDaoDatabase*>{project()});
    EXPECT_EQ(GroupPolylines("SSBox_2_V_L").size(), 1u);
}

TEST_F(EditGirderTest, APickThatIsNoGirderIsToldAndAskedAgain) {
    Placeholder("GROUNDLINE_V", 0);
    Placeholder("TBeam_1_V", 1000);
    Answers("@pick 0,-4995\n@pick 1000,-4995\n");
    EditGD();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"所选实体不是主梁模型。"});
    EXPECT_EQ(library.calls, std::vector<std::string>{"tbeam 1"});
    // The T-beam body is drawn again on the design line.
    const std::vector<DrawnPolyline> body = GroupPolylines("TBeam_1_V");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_TRUE(body[0].closed);
    EXPECT_EQ(GroupPolylines("GROUNDLINE_V").size(), 1u);
}

// Span 4, a 16 m span of hollow slabs after pier 3: the general views and the edit reach the slab
// drawer.
TEST_F(EditGirderTest, HollowSlabSpansReachTheSlabDrawer) {
    Execute("INSERT INTO [上构布置明细表] VALUES (4, '装配式简支空心板桥', 16.0);\n"
            "INSERT INTO [下构布置信息表] (PierAbutNum, PierAbutStake) VALUES (4, 186.0);\n"
            "INSERT INTO [空心板布置信息表] VALUES (4, 6, 100.0, 2.0, '中板16', '边板16');\n"
            "INSERT INTO [中板尺寸信息表] ([SlabType], [SlabLength], [SlabPitch], [Height], [BottomWidth]) "
            "VALUES ('中板16', 1596.0, 90.0, 80.0, 99.0);\n"
            "INSERT INTO [边板尺寸信息表] ([SlabType], [SlabLength], [SlabPitch], [Height], [BottomWidth]) "
            "VALUES ('边板16', 1596.0, 90.0, 70.0, 99.0);\n");
    WriteRegistryString("Current Drawing", "DrawingName", "空心板一般构造图(4)");
    ZLLM();
    ZLPM();
    ZLHDM1();
    ZLHDM2();
    for (const char* group : {"Slab_4_V_Inside", "Slab_4_V_Outside", "Slab_4_H_Inside", "Slab_4_H_Outside",
                              "Slab_4_S_0_Outside", "Slab_4_S_0_Intside", "Slab_4_S_1_Outside", "Slab_4_S_1_Intside"})
        EXPECT_FALSE(IsNamedGroupEmpty(group)) << group;

    Placeholder("Slab_4_V", 0);
    Answers("@pick 0,-4995\n");
    EditGD();
    EXPECT_EQ(library.calls, std::vector<std::string>{"slab 4"});
    // The slab body hangs from the level profile at 50 m, the edge slab's 70 deep.
    const std::vector<DrawnPolyline> body = GroupPolylines("Slab_4_V");
    ASSERT_EQ(body.size(), 1u);
    ExpectPoint(body[0].points[0], 17002, 5000, 1e-6);
    ExpectPoint(body[0].points[1], 17002, 4930, 1e-6);
}

TEST_F(EditGirderTest, WithoutTheOtherHalfsProjectNothingIsEdited) {
    SetTransect("分离式(左右半桥不同)", "左半桥");
    Placeholder("SSBox_2_V_R", 0);
    Answers("@pick 0,-4995\n");  // and no project file: the file dialog is cancelled
    EditGD();
    EXPECT_TRUE(library.calls.empty());
    EXPECT_EQ(g_HalfBridgeDatabase, nullptr);
    EXPECT_EQ(GroupPolylines("SSBox_2_V_R").size(), 1u);
}

// A picked name reaches the state table's lookup as a text, whatever it holds.
TEST_F(EditGirderTest, AQuoteInThePickedNameIsJustACharacter) {
    Placeholder("TBeam_1_\"]'_V", 0);
    Answers("@pick 0,-4995\n");
    EditGD();
    EXPECT_EQ(library.calls, std::vector<std::string>{"tbeam 1"});
    EXPECT_TRUE(IsNamedGroupEmpty("TBeam_1_\"]'_V"));
    EXPECT_FALSE(IsNamedGroupEmpty("TBeam_1_V"));
}

TEST_F(EditGirderTest, WithoutTheGeneralRowNothingIsPicked) {
    Execute("DELETE FROM [一般信息表]");
    Placeholder("TBeam_1_V", 0);
    Answers("@pick 0,-4995\n");
    EditGD();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"数据库中没有一般信息表"});
    EXPECT_TRUE(library.calls.empty());
    EXPECT_FALSE(Printed("请选择待编辑的实体"));
}

TEST_F(EditGirderTest, CancellingThePickEndsTheCommand) {
    Answers("\x03\n");
    EditGD();
    EXPECT_TRUE(library.calls.empty());
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
