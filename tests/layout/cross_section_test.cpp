// HDM: the support at the cut, the dialog "定义横断面属性", the cut marks, the magnification asked
// once, the offered base point, the halves' places and the decision table of the halves, and one
// whole section of the demo bridge.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "draw/dimension_styles.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/named_groups.h"
#include "draw/system_variables.h"
#include "draw/text_styles.h"
#include "layout/cross_section.h"
#include "layout/half_bridge_calls.h"
#include "layout/ground_line.h"
#include "layout/section_attribute_dialog.h"
#include "layout/section_parts.h"
#include "platform/db/dimension.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_parameters.h"
#include "project/registry_settings.h"
#include "tests/layout/layout_fixture.h"

namespace {

using layouttest::Seen;

// The extents of the texts the group's dimensions show.
std::vector<AcDbExtents> DimensionTextExtents(const char* group) {
    std::vector<AcDbExtents> boxes;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        OpenedObject<AcDbDimension> d(id, AcDb::kForRead);
        if (!d) continue;
        for (const std::unique_ptr<AcDbEntity>& part : d->buildGeometry()) {
            AcDbExtents x;
            if (AcDbText::cast(part.get()) && part->getGeomExtents(x) == Acad::eOk) boxes.push_back(x);
        }
    }
    return boxes;
}

constexpr ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
constexpr HalfOffset B = HalfOffset::None, L = HalfOffset::Left, Rp = HalfOffset::Right;

TEST(SectionHalfTableTest, CallsInOrder) {
    const char* const alike = "分离式(左右半桥相同)";
    const char* const different = "分离式(左右半桥不同)";
    struct Case {
        const char *transect, *half, *leftOrRight;
        std::vector<HalfCall> calls;
    } cases[] = {
        {"整体式", "右半桥", "左半桥", {{P, 0, B}}},
        {alike, "全桥", "右半桥", {{P, -1, L}, {P, 1, Rp}}},
        {alike, "左半桥", "右半桥", {{P, -1, B}}},
        {alike, "右半桥", "", {{P, 1, B}}},
        {different, "全桥", "左半桥", {{P, -1, L}, {O, 1, Rp}}},
        {different, "全桥", "右半桥", {{O, -1, L}, {P, 1, Rp}}},
        {different, "全桥", "其他", {{O, -1, L}, {P, 1, Rp}}},
        {different, "左半桥", "左半桥", {{P, -1, B}}},
        {different, "左半桥", "右半桥", {{O, -1, B}}},
        {different, "右半桥", "左半桥", {{O, 1, B}}},
        {different, "右半桥", "右半桥", {{P, 1, B}}},
        {different, "左半桥", "其他", {}},
        {alike, "半桥", "左半桥", {}},
        {"其他", "全桥", "左半桥", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transect) + " " + c.half + " " + c.leftOrRight);
        EXPECT_EQ(c.calls, MatchHalfCalls(SectionHalfTable(), c.transect, c.half, c.leftOrRight, 1));
    }
}

class CrossSectionTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        for (const char* layer : {"桥梁", "结构"}) CreateLayer(layer, "Continuous", 2);
        g_DrawingParameters.ThickLineWidth = 0.7;
        g_DrawingParameters.LocalScale = 100;
        WriteRegistryString("Current Drawing", "DrawingType", "桥型布置图");
        OpenProjectOf(layouttest::DemoRows());
    }
};

TEST_F(CrossSectionTest, TheSupportAtTheCut) {
    struct Case {
        double stake;
        bool found;
        int pier;
        double skewDegrees;
    } cases[] = {
        {12440, true, 2, 90},    // exactly at a pier: that pier
        {12440.01, true, 3, 90}, // just past it: the next
        {12400, true, 0, 90},    // the first abutment's stake is inside the bridge
        {12530, true, 5, 90},
        {12399.99, false, 0, 0},
        {12530.01, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stake);
        CutSupport cut;
        const std::size_t boxes = MessageBoxes().size();
        EXPECT_EQ(c.found, FindCutSupport(project(), c.stake, &cut));
        if (c.found) {
            EXPECT_EQ(c.pier, cut.pier);
            EXPECT_NEAR(c.skewDegrees * 0.017453292519944444, cut.skew, 1e-12);
            EXPECT_EQ(boxes, MessageBoxes().size());
        } else {
            EXPECT_EQ("剖切点超出桥梁范围。", MessageBoxes().back());
        }
    }
    project()->execUtf8(text::toUtf8("DROP TABLE [下构布置信息表];"));
    CutSupport cut;
    EXPECT_FALSE(FindCutSupport(project(), 12440, &cut));
    EXPECT_EQ("数据库中没有下构布置信息", MessageBoxes().back());
}

TEST_F(CrossSectionTest, TheDialogFollowsTheDirection) {
    struct Case {
        const char* answers;
        bool ok;
        int pier;
        const char *content, *direction;
    } cases[] = {
        {"@dialog OK\n", true, 4, "上下部构造均绘", "向右"},
        {"@dialog 1112=向左 OK\n", true, 3, "上下部构造均绘", "向左"},
        {"@dialog 1116=仅绘下部构造 1112=向左 1112=向右 OK\n", true, 4, "仅绘下部构造", "向右"},
        {"@dialog 1112=跨中 OK\n", true, 4, "仅绘上部构造", "跨中"},
        // Back from mid-span the content can be chosen again, and the forced choice stays.
        {"@dialog 1112=跨中 1112=向左 OK\n", true, 3, "仅绘上部构造", "向左"},
        {"@dialog 1112=跨中 1112=向右 1116=仅绘下部构造 OK\n", true, 4, "仅绘下部构造", "向右"},
        // At mid-span the content cannot be chosen (the script's word is refused: the dialog is
        // cancelled).
        {"@dialog 1112=跨中 1116=仅绘下部构造 OK\n", false, 4, "", ""},
        {"@dialog CANCEL\n", false, 4, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        Answers(c.answers);
        CSectionAttributeDialog dialog(4, 4);
        EXPECT_EQ(c.ok ? IDOK : IDCANCEL, dialog.DoModal());
        if (!c.ok) continue;
        EXPECT_EQ(4, dialog.m_span);
        EXPECT_EQ(c.pier, dialog.m_pier);
        EXPECT_EQ(CString(c.content), dialog.m_content);
        EXPECT_EQ(CString(c.direction), dialog.m_direction);
    }
}

TEST_F(CrossSectionTest, CutMarks) {
    struct Case {
        const char* direction;
        int R;
        std::vector<AcGePoint3d> upper, lower;
        AcGePoint3d upperText, lowerText;
    } cases[] = {
        {"向左", -1, {{80, 500, 0}, {100, 500, 0}, {100, 470, 0}}, {{80, 100, 0}, {100, 100, 0}, {100, 130, 0}},
         {60, 500, 0}, {60, 100, 0}},
        {"向右", 1, {{120, 500, 0}, {100, 500, 0}, {100, 470, 0}}, {{120, 100, 0}, {100, 100, 0}, {100, 130, 0}},
         {140, 500, 0}, {140, 100, 0}},
        {"跨中", 0, {{100, 500, 0}, {100, 500, 0}, {100, 470, 0}}, {{100, 100, 0}, {100, 100, 0}, {100, 130, 0}},
         {120, 485, 0}, {120, 115, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        DrawCutMarks(AcGePoint3d(100, 500, 0), AcGePoint3d(100, 100, 0), "Ⅱ", c.direction, 3, g_DrawingParameters);
        CString group;
        group.Format("Title_3_Cross_%d_V", c.R);
        const std::vector<Seen> lines = Group(group, "polyline"), texts = Group(group, "text");
        ASSERT_EQ(2u, lines.size());
        ASSERT_EQ(2u, texts.size());
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c.upper[i].x, lines[0].points[i].x, 1e-9);
            EXPECT_NEAR(c.upper[i].y, lines[0].points[i].y, 1e-9);
            EXPECT_NEAR(c.lower[i].x, lines[1].points[i].x, 1e-9);
            EXPECT_NEAR(c.lower[i].y, lines[1].points[i].y, 1e-9);
        }
        EXPECT_DOUBLE_EQ(0.7, lines[0].width);
        EXPECT_EQ("Ⅱ", texts[0].text);
        EXPECT_NEAR(c.upperText.x, texts[0].points[0].x, 1e-9);
        EXPECT_NEAR(c.upperText.y, texts[0].points[0].y, 1e-9);
        EXPECT_NEAR(c.lowerText.x, texts[1].points[0].x, 1e-9);
        EXPECT_NEAR(c.lowerText.y, texts[1].points[0].y, 1e-9);
        EXPECT_EQ("标题", lines[0].layer);
    }
}

// The halves of a bridge of two halves drawn whole lie 100·Dist·m / |sin θ| either side of the
// base point: exactly 100·Dist·m square, 1 / sin 60° more at 60°. A support along the route leaves
// them no place: refused, while a one-piece deck does not need one.
TEST_F(CrossSectionTest, TheHalvesPlaces) {
    static std::vector<std::pair<int, AcGePoint3d>> drawn;
    const SectionPartsDrawer record = [](CDaoDatabase*, CDaoDatabase*, int side, double, int, int, const CString&, const CString&,
                                         double, AcGePoint3d base, const DrawingParameters&) {
        drawn.push_back({side, base});
        return BearingRoom{};
    };
    GeneralInfoRow info;
    info.TransectType = "分离式(左右半桥相同)";
    info.Dist1 = 6;
    info.Dist2 = 5;
    g_DrawingParameters.HalfBridge = "全桥";
    for (double degrees : {90.0, 60.0}) {
        SCOPED_TRACE(degrees);
        drawn.clear();
        CutSupport cut{2, degrees * 0.017453292519944444};
        std::vector<HalfCall> calls;
        ASSERT_TRUE(SectionHalfCalls(info, cut, g_DrawingParameters.HalfBridge, &calls));
        DrawSectionHalves(g_ProjectDatabase, calls, info, cut, AcGePoint3d(1000, 200, 0), 12440, 2, 2, "", "向右", 2,
                          g_DrawingParameters, record, "Ⅱ—Ⅱ");
        ASSERT_EQ(2u, drawn.size());
        const double s = std::sin(cut.skew);
        EXPECT_EQ(-1, drawn[0].first);
        EXPECT_NEAR(1000 - 1200 / s, drawn[0].second.x, 1e-9);
        EXPECT_EQ(1, drawn[1].first);
        EXPECT_NEAR(1000 + 1000 / s, drawn[1].second.x, 1e-9);
        EXPECT_DOUBLE_EQ(200, drawn[1].second.y);
    }
    for (double degrees : {0.0, 180.0}) {
        std::vector<HalfCall> calls;
        EXPECT_FALSE(SectionHalfCalls(info, CutSupport{2, degrees * 0.017453292519944444}, g_DrawingParameters.HalfBridge,
                                      &calls));
    }
    EXPECT_EQ(2u, MessageBoxes().size());
    info.TransectType = "整体式";
    std::vector<HalfCall> calls;
    EXPECT_TRUE(SectionHalfCalls(info, CutSupport{2, 0}, g_DrawingParameters.HalfBridge, &calls));
}

// The demo bridge cut at pier 2 looking left: the second point must be plumb, the magnification is
// asked at m = 1 and 5 sets the cross-section scale 20 (in the project too), the base point offered
// is <-10000.000000,0.000000>, and the section is drawn whole with the title above it and pier 1
// under it; the next run asks no magnification, and the ortho mode is as it was.
TEST_F(CrossSectionTest, TheDemosSectionAtPierTwoLookingLeft) {
    g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    Answers("0,0\n");
    GroundLine();
    const double x = 12440 * 100 + g_DrawingCoordinateSystems.SECSX;
    const std::string p1 = std::to_string(x) + ",800\n";
    SetOrthoMode(false);
    Answers(p1 + std::to_string(x + 0.001) + ",-2000\n@msgbox OK\n" + std::to_string(x) + ",-2000\n" +
            "@dialog OK\n@dialog 1112=向左 OK\n5\n\n0\n");
    HDM();
    EXPECT_FALSE(GetOrthoMode());
    EXPECT_EQ(std::vector<std::string>{"无效的第二点。"}, MessageBoxes());
    EXPECT_TRUE(Printed("横断面图相对于立面图的放大倍数:<1.000000>"));
    EXPECT_TRUE(Printed("请定位横断面图基点<-10000.000000,0.000000>:"));
    EXPECT_DOUBLE_EQ(20, g_DrawingParameters.LocalScale);
    DrawingLayoutRow row;
    ASSERT_TRUE(ReadFirstRow(project(), row, DrawingLayoutRowNamed("桥型布置图")));
    EXPECT_DOUBLE_EQ(20, row.LocalScale);

    EXPECT_EQ(2u, Group("Title_2_Cross_-1_V", "polyline").size());
    const std::vector<Seen> title = Group("_2_-1_", "text");
    ASSERT_EQ(1u, title.size());
    EXPECT_EQ("Ⅰ—Ⅰ", title[0].text);
    EXPECT_NEAR(-10000, title[0].points[0].x, 1e-9);
    EXPECT_NEAR(4 * 5.0 * 5, title[0].points[0].y, 1e-9);
    EXPECT_EQ(AcGePoint3d(-10000, 0, 0), StoredBasePoint(project(), "_2_-1_"));
    EXPECT_FALSE(IsNamedGroupEmpty("Fence_2_-1_Z"));
    EXPECT_FALSE(IsNamedGroupEmpty("Pavement_2_-1_Z"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_2_-1_S"));

    const std::string before = Transcript();
    Answers(p1 + std::to_string(x) + ",-2000\n@dialog OK\n@dialog 1112=向左 OK\n-8000,0\n0\n");
    HDM();
    EXPECT_EQ(std::string::npos, Transcript().find("放大倍数", before.size()));
    EXPECT_EQ(AcGePoint3d(-8000, 0, 0), StoredBasePoint(project(), "_2_-1_"));
}

// A section magnified twice prints the short pieces of the pier under it (a 20 beside a 150 at its
// cap) with their dimension texts apart as soon as it is drawn, as the sheet's arrangement would.
TEST_F(CrossSectionTest, TheDimensionTextsOfASectionStandApartOnceItIsDrawn) {
    // The demo sheet's dimension texts: 200 high, 2.5 mm at 1:800.
    CreateTrueTypeTextStyle("注释800", "宋体", 200, 0.7, 0.0);
    CreateDimStyle("注释800", "注释800");
    g_DrawingParameters.DimTextStyle = "注释800";
    g_DrawingCoordinateSystems = DrawingCoordinateSystems{};
    Answers("0,0\n");
    GroundLine();
    const double x = 12440 * 100 + g_DrawingCoordinateSystems.SECSX;
    Answers(std::to_string(x) + ",800\n" + std::to_string(x) + ",-2000\n@dialog OK\n@dialog 1112=向左 OK\n2\n\n0\n");
    HDM();
    const std::vector<AcDbExtents> texts = DimensionTextExtents("PA_1_2_-1_S");
    ASSERT_GT(texts.size(), 2u);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const double dx = std::min(texts[i].maxPoint().x, texts[j].maxPoint().x) -
                              std::max(texts[i].minPoint().x, texts[j].minPoint().x);
            const double dy = std::min(texts[i].maxPoint().y, texts[j].maxPoint().y) -
                              std::max(texts[i].minPoint().y, texts[j].minPoint().y);
            EXPECT_FALSE(dx > 0 && dy > 0) << "texts " << i << " and " << j << " meet";
        }
}

// A stored base point is offered again; a cut beyond the bridge draws nothing.
TEST_F(CrossSectionTest, StoredBasePointAndACutOutside) {
    g_DrawingParameters.LocalScale = 20;
    SaveGroupBasePoint(project(), "_1_1_", AcGePoint3d(300, 400, 0), "桥型布置图绘图状态表");
    const double x = 12410 * 100;
    Answers(std::to_string(x) + ",0\n" + std::to_string(x) + ",-100\n@dialog OK\n@dialog OK\n\n0\n");
    HDM();
    EXPECT_TRUE(Printed("请定位横断面图基点<300.000000,400.000000>:"));

    Answers("0,0\n0,-100\n");
    const std::size_t boxes = MessageBoxes().size();
    HDM();
    ASSERT_EQ(boxes + 1, MessageBoxes().size());
    EXPECT_EQ("剖切点超出桥梁范围。", MessageBoxes().back());
}

}  // namespace

namespace {

// Two different halves drawn whole: the open project's left half at its offset, and the right half,
// whose project the user did not choose, left out with a word rather than read through no project.
TEST_F(CrossSectionTest, TheOtherHalfsProjectNotChosen) {
    project()->execUtf8(text::toUtf8(std::string("UPDATE [一般信息表] SET TransectType = '分离式(左右半桥不同)', "
                                                 "LeftOrRight = '左半桥'") + layouttest::kDemoHalves + ";"));
    g_DrawingParameters.LocalScale = 50;
    const double x = 12440 * 100;
    Answers(std::to_string(x) + ",0\n" + std::to_string(x) + ",-100\n@dialog OK\n@dialog OK\n0,0\n");
    HDM();
    EXPECT_TRUE(Printed("没有打开另半桥项目文件"));
    EXPECT_FALSE(IsNamedGroupEmpty("Fence_2_1_L"));
    EXPECT_TRUE(IsNamedGroupEmpty("Fence_2_1_R"));
    // The left half's deck lies about its own centre, 100·6.5·2 left of the base point.
    const std::vector<Seen> dims = Group("Fence_2_1_L", "dimension");
    ASSERT_EQ(1u, dims.size());
    EXPECT_NEAR(-1300, (dims[0].points[0].x + dims[0].points[1].x) / 2, 1e-6);
}

}  // namespace
