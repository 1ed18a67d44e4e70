// The member general-drawing sheets: the kind each view's group takes; the slab sheet's tags and
// alignments from views of a span from 10 on; the T-beam sheet of the demo's span 1 with its middle
// sections beside the middle elevation and its ordinals running on over runs; a wrong member and a
// cancelled choice; BoxDraw asking for the span; the pier sheet of one pier against several.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "platform/text/encoding.h"
#include "superstructure/main_girder_commands.h"
#include "project/project_database.h"
#include "project/project_rows.h"
#include "substructure/member_rows.h"
#include "superstructure/member_sheets.h"
#include "tests/common/sheet_tags.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

TEST(MemberSheets, EachViewTakesTheKindOfItsName) {
    const MemberSheet T = MemberSheet::TBeam, S = MemberSheet::Slab, P = MemberSheet::Pier,
                      A = MemberSheet::Abutment;
    struct Case {
        MemberSheet sheet;
        const char* group;
        int kind;
    };
    const Case cases[] = {
        {T, "TBeam_1_V_Inside", KindElevation},
        {T, "TBeam_1_H_Outside", KindPlan},
        {T, "TBeam_1_S_Inside_0", KindSection},
        {T, "TBeam_1_S_Outside_1", KindSection},
        {T, "Note_1", KindOther},
        {S, "Slab_1_V_Inside", KindElevation},
        // From span 10 on the views are still told by "_V_", "_H_" and "_S_".
        {S, "Slab_12_V_Inside", KindElevation},
        {S, "Slab_12_H_Outside", KindPlan},
        {S, "Slab_12_S_0_Intside", KindSection},
        {S, "Slab_12_S_1_Outside", KindSection},
        {S, "Slab_12_Note", KindOther},
        {P, "PA_1_V", KindElevation},
        {P, "PA_1_H", KindPlan},
        {P, "PA_1_S", KindSection},
        {P, "PA_SizeTable", KindTable},
        {P, "PA_Elevation_Table", KindTable},
        {P, "PA_1_V_Number", KindElevation},
        {P, "Note_1", KindOther},
        {A, "PA_0_V", KindElevation},
        {A, "PA_0_S", KindSection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(MemberSheetGraphKind(c.sheet, c.group), c.kind);
    }
}

class MemberSheetTest : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenDemo(
            // A T-beam drawing of the box span, and drawings the range dialogs can choose.
            "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, "
            "LocalScale, BreadthLength) VALUES ('T梁一般构造图(3)', 'Draw9', '上构一般构造图', 'A3', 50, 25, 42);\n");
    }
    static AcGePoint3d AlignPointOf(const std::string& group) {
        AcDbObjectId id;
        AcGePoint3d p(1e9, 1e9, 0);
        if (!FindSheetReference(group.c_str(), &id)) return p;
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return p;
        GetAlignPoint(e, &p);
        e->close();
        return p;
    }
    // The frame drawn as one block reference in the group "Breadth".
    static bool Framed() {
        AcDbObjectId id;
        return !IsNamedGroupEmpty("Breadth") && FindSheetReference("Breadth", &id) == 1;
    }
};

TEST_F(MemberSheetTest, TheSlabSheetTagsAndAlignsTheViewsOfSpanTwelve) {
    SetUpDrawing("T梁一般构造图(1)", "上构一般构造图");
    // A slab span's views as its drawer leaves them, each at the origin.
    const std::map<std::string, std::vector<double>> views = {
        {"Slab_12_V_Inside", {0, 0, 800, 60}},        {"Slab_12_V_Outside", {0, 0, 800, 70}},
        {"Slab_12_H_Inside", {0, -50, 800, 50}},      {"Slab_12_H_Outside", {0, -60, 800, 60}},
        {"Slab_12_S_0_Outside", {0, 0, 125, 70}},     {"Slab_12_S_0_Intside", {0, 0, 99, 60}},
        {"Slab_12_S_1_Outside", {0, 0, 125, 70}},     {"Slab_12_S_1_Intside", {0, 0, 99, 60}},
    };
    for (const auto& [group, box] : views) {
        const AcGePoint3d pts[4] = {{box[0], box[1], 0}, {box[2], box[1], 0}, {box[2], box[3], 0}, {box[0], box[3], 0}};
        AddClosedPolyline(pts, 4, group.c_str(), 0);
    }
    MakeMemberSheet(CommandContext(), MemberSheet::Slab);
    const int middle = TagOf("Slab_12_V_Inside").graphId, edge = TagOf("Slab_12_V_Outside").graphId;
    ASSERT_NE(middle, 0);
    ASSERT_NE(edge, 0);
    struct Case {
        const char* group;
        int kind;
        int alignedTo;
        int code;
    };
    const Case cases[] = {
        {"Slab_12_V_Inside", KindElevation, 0, 0},         {"Slab_12_H_Inside", KindPlan, middle, AlignPointX},
        {"Slab_12_V_Outside", KindElevation, middle, AlignPointX}, {"Slab_12_H_Outside", KindPlan, edge, AlignPointX},
        {"Slab_12_S_0_Intside", KindSection, middle, AlignPointY}, {"Slab_12_S_1_Intside", KindSection, middle, AlignPointY},
        {"Slab_12_S_0_Outside", KindSection, edge, AlignPointY},   {"Slab_12_S_1_Outside", KindSection, edge, AlignPointY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const SheetTag tag = TagOf(c.group);
        EXPECT_EQ(tag.kind, c.kind);
        EXPECT_EQ(tag.alignedTo, c.alignedTo);
        EXPECT_EQ(tag.code, c.code);
    }
    // Arranged: the plans keep their elevations' stations, the sections their levels.
    EXPECT_NEAR(AlignPointOf("Slab_12_H_Inside").x, AlignPointOf("Slab_12_V_Inside").x, 1e-6);
    EXPECT_NEAR(AlignPointOf("Slab_12_H_Outside").x, AlignPointOf("Slab_12_V_Outside").x, 1e-6);
    EXPECT_NEAR(AlignPointOf("Slab_12_S_0_Intside").y, AlignPointOf("Slab_12_V_Inside").y, 1e-6);
    EXPECT_NEAR(AlignPointOf("Slab_12_S_1_Outside").y, AlignPointOf("Slab_12_V_Outside").y, 1e-6);
    EXPECT_TRUE(Framed());
}

TEST_F(MemberSheetTest, TheTBeamSheetOfSpanOneAndItsOrdinalsOverRuns) {
    SetUpDrawing("T梁一般构造图(1)", "上构一般构造图");
    Answers("@dialog OK\n");
    TBeamDraw();
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
    const char* const groups[] = {"TBeam_1_V_Inside",    "TBeam_1_V_Outside",  "TBeam_1_H_Inside",
                                  "TBeam_1_H_Outside",   "TBeam_1_S_Inside_0", "TBeam_1_S_Inside_1",
                                  "TBeam_1_S_Outside_0", "TBeam_1_S_Outside_1"};
    std::map<std::string, SheetTag> first;
    for (const char* g : groups) {
        first[g] = TagOf(g);
        EXPECT_NE(first[g].graphId, 0) << g;
    }
    const int middle = first["TBeam_1_V_Inside"].graphId;
    // The middle beam's sections stand beside its elevation, as the edge beam's beside the edge's.
    for (const char* g : {"TBeam_1_S_Inside_0", "TBeam_1_S_Inside_1"}) {
        EXPECT_EQ(first[g].alignedTo, middle) << g;
        EXPECT_EQ(first[g].code, AlignPointY) << g;
    }
    EXPECT_EQ(first["TBeam_1_S_Outside_1"].alignedTo, first["TBeam_1_V_Outside"].graphId);
    EXPECT_TRUE(Framed());

    // A second run goes on counting: two elevations, two plans and four sections more.
    Answers("@dialog OK\n");
    TBeamDraw();
    for (const char* g : groups) {
        SCOPED_TRACE(g);
        const SheetTag again = TagOf(g);
        const int perKind = first[g].kind == KindSection ? 4 : 2;
        EXPECT_EQ(again.kind, first[g].kind);
        EXPECT_EQ(again.ordinal, first[g].ordinal + perKind);
        EXPECT_GT(again.graphId, first[g].graphId);
    }
    EXPECT_TRUE(Framed());
}

TEST_F(MemberSheetTest, AWrongMemberOrACancelledChoiceDrawsNoSheet) {
    SetUpDrawing("T梁一般构造图(3)", "上构一般构造图");
    Answers("@dialog 1098:select=\"T梁一般构造图(3)\" OK\n");
    TBeamDraw();
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"没有正确选择T梁！"});
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(ModelSpace().empty());
    for (void (*command)() : {TBeamDraw, SlabDraw, QDDRAW, QTDRAW}) {
        Answers("@dialog CANCEL\n");
        command();
    }
    EXPECT_EQ(MessageBoxes().size(), 1u);
    EXPECT_TRUE(ModelSpace().empty());
}

TEST_F(MemberSheetTest, ACancelledBoxDrawAsksForTheSpanAndDrawsWithoutASheet) {
    SetUpDrawing("箱梁一般构造图(3)", "上构一般构造图");
    AddLinePolyline(AcGePoint3d(0, -90000, 0), AcGePoint3d(10, -90000, 0), "Kept", 0);
    Answers("@dialog CANCEL\n3\n\n");
    BoxDraw();
    EXPECT_TRUE(Printed("请指定主梁所在跨号:"));
    EXPECT_FALSE(IsNamedGroupEmpty("SUBox_3_H"));
    EXPECT_TRUE(HasGroupContaining("_3_0_S_"));
    EXPECT_TRUE(HasGroupContaining("_3_1_S_"));
    EXPECT_FALSE(IsNamedGroupEmpty("Kept")) << "BoxDraw empties nothing";
    EXPECT_FALSE(Framed());
    EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
}

// The box girder's general views carry their titles as the other girders' do, each over all its
// view holds.
TEST_F(MemberSheetTest, TheBoxGirdersViewsStandUnderTheirTitles) {
    SetUpDrawing("箱梁一般构造图(3)", "上构一般构造图");
    Answers("@dialog CANCEL\n3\n\n");
    BoxDraw();
    const std::pair<const char*, const char*> views[] = {
        {"SUBox_3_H", "箱梁平面"}, {"_3_0_S_", "箱梁横断面(跨中)"}, {"_3_1_S_", "箱梁横断面(支点)"}};
    for (const auto& [part, title] : views) {
        SCOPED_TRACE(title);
        std::string group;
        for (const std::string& name : GroupNames())
            if (name.find(part) != std::string::npos) group = name;
        ASSERT_FALSE(group.empty());
        std::vector<std::string> titles;
        double titleY = 0, top = -1e300;
        for (AcDbObjectId id : GroupEntityIds(group.c_str())) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
            auto* text = AcDbText::cast(e);
            AcDbExtents x;
            if (text && std::string(e->layer()) == "标题") {
                titles.push_back(text->textString());
                titleY = text->alignmentPoint().y;
            } else if (std::string(e->layer()) != "标题" && e->geometricExtents(x) == Acad::eOk) {
                top = std::max(top, x.maxPoint().y);
            }
            e->close();
        }
        EXPECT_EQ(titles, std::vector<std::string>{title});
        EXPECT_GT(titleY, top);
    }
}

// ZLPM on the box drawing: a plan whose rotation question is cancelled leaves the plan drawn before
// as it was, under its one title.
TEST_F(MemberSheetTest, ACancelledBoxPlanLeavesThePlanAndItsTitleAsTheyWere) {
    SetUpDrawing("箱梁一般构造图(3)", "上构一般构造图");
    const auto titles = [this] {
        std::vector<std::string> texts;
        for (const Seen& e : Drawn("SUBox_3_H"))
            if (e.kind == "text" && e.layer == "标题") texts.push_back(e.text);
        return texts;
    };
    Answers("1\n");
    ZLPM();
    const std::size_t drawn = Drawn("SUBox_3_H").size();
    ASSERT_GT(drawn, 1u);
    EXPECT_EQ(titles(), std::vector<std::string>{"箱梁平面"});
    for (int cancel = 0; cancel < 2; ++cancel) {
        Answers("\x03\n");
        ZLPM();
        EXPECT_EQ(Drawn("SUBox_3_H").size(), drawn);
        EXPECT_EQ(titles(), std::vector<std::string>{"箱梁平面"});
    }
}

bool HasMarks(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.size() > 1 && t[0] == 'H' && std::isdigit(static_cast<unsigned char>(t[1]));
    });
}

// The piers a general drawing's name lists choose what the sheet draws: a pier the bridge lacks, or
// one of the other kind, refuses the sheet naming the drawing and the pier; the drawing stays as it
// was and so do the project's rows, the column heights the piers' loads work out among them. A sheet
// drawn writes the heights it draws with.
TEST_F(MemberSheetTest, APierDrawingListingAPierItCannotDrawIsRefusedAndWritesNothing) {
    OpenDemo("UPDATE [圆形截面柱式墩身信息表] SET H = 1000 WHERE PierAbutmentNum = 1;\n"
             "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale, "
             "BreadthLength) VALUES ('桥墩一般构造图(1,2,7号)', 'Draw21', '下构一般构造图', 'A3', 150, 150, 42), "
             "('桥墩一般构造图(0,1号)', 'Draw22', '下构一般构造图', 'A3', 150, 150, 42), "
             "('桥台一般构造图(0,1号)', 'Draw23', '下构一般构造图', 'A3', 150, 150, 42), "
             "('桥墩一般构造图(1,2号)', 'Draw24', '下构一般构造图', 'A3', 150, 150, 42);\n");
    auto heightOfPier1 = [] {
        CircularColumnBodyRow row;
        EXPECT_TRUE(ReadFirstRow(g_ProjectDatabase, row, MemberRowOf(CircularColumnBodyRow::kTable, 1)));
        return row.H;
    };
    struct Case {
        void (*command)();
        const char* drawing;
        const char* said;  // the refusal, code page 936
    } cases[] = {
        {QDDRAW, "桥墩一般构造图(1,2,7号)", "桥墩一般构造图(1,2,7号)：7号墩台不在[下构布置信息表]中。图名括号中的编号选定所画的墩台"},
        {QDDRAW, "桥墩一般构造图(0,1号)", "桥墩一般构造图(0,1号)：0号为桥台（[下构布置信息表]中盖梁类型为1类台帽），不能列入桥墩一般构造图"},
        {QTDRAW, "桥台一般构造图(0,1号)", "桥台一般构造图(0,1号)：1号为桥墩（[下构布置信息表]中盖梁类型为1类墩帽），不能列入桥台一般构造图"},
    };
    std::size_t boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.drawing));
        SetUpDrawing(c.drawing, "下构一般构造图");
        AddLinePolyline(AcGePoint3d(0, -90000, 0), AcGePoint3d(10, -90000, 0), "Kept", 0);
        Answers("@dialog OK\n");
        c.command();
        ASSERT_EQ(MessageBoxes().size(), ++boxes);
        EXPECT_EQ(MessageBoxes().back().rfind(c.said, 0), 0u) << text::toUtf8(MessageBoxes().back());
        EXPECT_EQ(ModelSpace().size(), 1u) << "the drawing as it was";
        EXPECT_FALSE(Framed());
        EXPECT_EQ(heightOfPier1(), 1000) << "no height written";
        EraseNamedGroup("Kept");
    }
    SetUpDrawing("桥墩一般构造图(1,2号)", "下构一般构造图");
    Answers("@dialog OK\n");
    QDDRAW();
    EXPECT_EQ(MessageBoxes().size(), boxes);
    EXPECT_TRUE(Framed());
    EXPECT_NE(heightOfPier1(), 1000) << "the height the sheet draws is written";
}

// Piers chosen for one drawing are refused only for what is so: piers of other kinds (a tie-beam pier
// beside a pile-cap pier) named with the table, the field, both kinds and the drawings that draw them,
// each of which then draws; a pier's second tie-beam row is said and its first drawn, as every view
// draws it.
TEST_F(MemberSheetTest, PiersThatMakeNoOneTableAreRefusedForTheTrueCause) {
    const std::string drawings =
        "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale, "
        "BreadthLength) VALUES ('桥墩一般构造图(1,2,3号)', 'Draw21', '下构一般构造图', 'A3', 150, 150, 42), "
        "('桥墩一般构造图(4号)', 'Draw22', '下构一般构造图', 'A3', 150, 150, 42);\n";
    const std::string pileCapPier4 = "UPDATE [下构布置信息表] SET ConnectType = '1类承台' WHERE PierAbutNum = 4;\n"
                                     "INSERT INTO [①类承台信息表] VALUES (4, 1200.0, 250.0, 150.0, 90.0);\n";
    struct Case {
        const char* what;
        std::string rows;
        const char* drawing;
        std::vector<const char*> said;  // in the refusal; none: drawn
        const char* printed;            // "" nothing looked for
        std::vector<const char*> advised;  // the drawings the advice names, each drawn
    } cases[] = {
        {"a second tie-beam row of pier 1", "INSERT INTO [系梁信息表] VALUES (1, 100.0, 100.0);\n",
         "桥墩一般构造图(1,2,3,4号)", {}, "系梁信息表中1号墩台有2行数据，只用第一行。", {}},
        {"pier 4 on a pile cap beside tie-beam piers", pileCapPier4, "桥墩一般构造图(1,2,3,4号)",
         {"数据错误：4号墩台：[下构布置信息表]的ConnectType为1类承台，与同图1号墩台的系梁不同",
          "改图名（初始化 > 绘图目标）为桥墩一般构造图(1,2,3号)与桥墩一般构造图(4号)。"},
         "", {"桥墩一般构造图(1,2,3号)", "桥墩一般构造图(4号)"}},
        // Pier 1's columns 700 across, 600 apart: each stands through the other.
        {"pier 1's columns through each other", "UPDATE [圆形截面柱式墩身信息表] SET D = 700 WHERE PierAbutmentNum = 1;\n",
         "桥墩一般构造图(1,2,3,4号)",
         {"1号墩（K12+420.000）：[圆形截面柱式墩身信息表]的D（立柱直径）为700，不小于S（立柱间距）600，相邻立柱相交",
          "请将D改为该墩的立柱尺寸（须小于600），或将S改为该墩的立柱间距。"},
         "", {}},
        {"pier 3's rectangular columns through each other",
         "UPDATE [下构布置信息表] SET BodyType = '矩形截面柱式墩身' WHERE PierAbutNum = 3;\n"
         "INSERT INTO [矩形截面柱式墩身信息表] VALUES (3, 2, 100.0, 650.0, 1000.0, 600.0);\n"
         "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, LocalScale, "
         "BreadthLength) VALUES ('桥墩一般构造图(3号)', 'Draw23', '下构一般构造图', 'A3', 150, 150, 42);\n",
         "桥墩一般构造图(3号)", {"[矩形截面柱式墩身信息表]的B（横桥向边长）为650，不小于S（立柱间距）600"}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenDemo(c.rows + drawings);
        SetUpDrawing(c.drawing, "下构一般构造图");
        Answers("@dialog OK\n");
        const std::size_t before = MessageBoxes().size(), entities = ModelSpace().size();
        QDDRAW();
        if (c.said.empty()) {
            EXPECT_EQ(MessageBoxes().size(), before) << testing::PrintToString(MessageBoxes());
            EXPECT_TRUE(Framed());
            EXPECT_EQ(TagOf("PA_SizeTable").kind, KindTable);
        } else {
            ASSERT_EQ(MessageBoxes().size(), before + 1);
            for (const char* said : c.said)
                EXPECT_NE(MessageBoxes().back().find(said), std::string::npos) << text::toUtf8(MessageBoxes().back());
            EXPECT_EQ(MessageBoxes().back().find("不完整"), std::string::npos);
            EXPECT_EQ(ModelSpace().size(), entities) << "the drawing as it was";
        }
        if (*c.printed) {
            // Said once, however many times the sheet reads the rows.
            const std::string transcript = Transcript();
            const std::size_t first = transcript.find(c.printed);
            EXPECT_NE(first, std::string::npos);
            if (first != std::string::npos) {
                EXPECT_EQ(transcript.find(c.printed, first + 1), std::string::npos) << "said twice";
            }
        }
        for (const char* drawing : c.advised) {
            SCOPED_TRACE(text::toUtf8(drawing));
            const std::size_t boxes = MessageBoxes().size();
            SetUpDrawing(drawing, "下构一般构造图");
            Answers("@dialog OK\n");
            QDDRAW();
            EXPECT_EQ(MessageBoxes().size(), boxes) << text::toUtf8(MessageBoxes().back());
            EXPECT_TRUE(Framed());
        }
    }
}

TEST_F(MemberSheetTest, OnePierAgainstSeveral) {
    struct Case {
        void (*command)();
        const char* drawing;
        const char* elevation;
        const char* plan;
        const char* side;
        bool tables;
    };
    const Case cases[] = {
        {QDDRAW, "桥墩一般构造图(1,2,3,4号)", "PA_1_V", "PA_1_H", "PA_1_S", true},
        {QTDRAW, "桥台一般构造图(0号)", "PA_0_V", "PA_0_H", "PA_0_S", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.drawing));
        SetUpDrawing(c.drawing, "下构一般构造图");
        Answers("@dialog OK\n");
        c.command();
        EXPECT_TRUE(MessageBoxes().empty()) << testing::PrintToString(MessageBoxes());
        EXPECT_FALSE(BlockTexts(c.elevation).empty());
        EXPECT_EQ(HasMarks(BlockTexts(c.elevation)), c.tables) << "marks for the table, or the elevations";
        for (const char* table : {"PA_SizeTable", "PA_Elevation_Table"}) {
            EXPECT_EQ(TagOf(table).kind, c.tables ? KindTable : 0) << table;
        }
        const SheetTag elevation = TagOf(c.elevation);
        EXPECT_EQ(elevation.kind, KindElevation);
        EXPECT_EQ(TagOf(c.plan), (SheetTag{KindPlan, TagOf(c.plan).graphId, TagOf(c.plan).ordinal, elevation.graphId, AlignPointX}));
        EXPECT_EQ(TagOf(c.side), (SheetTag{KindSection, TagOf(c.side).graphId, TagOf(c.side).ordinal, elevation.graphId, AlignPointY}));
        EXPECT_NEAR(AlignPointOf(c.plan).x, AlignPointOf(c.elevation).x, 1e-6);
        EXPECT_NEAR(AlignPointOf(c.side).y, AlignPointOf(c.elevation).y, 1e-6);
        EXPECT_TRUE(Framed());
        // Nothing of the sheet before stays on the next one.
        EXPECT_EQ(TagOf("PA_1_V").kind == 0, c.elevation != std::string("PA_1_V"));
    }
}

}  // namespace
