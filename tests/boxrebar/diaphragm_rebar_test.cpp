// The diaphragm rebar drawing: its name taken apart, what it reads from the project and its
// messages, the elevation's outline, the cross-section's stirrups by their legs, and whole drawings
// of an end and an inner diaphragm down to the numbered bars and their schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/working_bars.h"
#include "drafting/notes_block.h"
#include "draw/annotation_text.h"
#include "draw/dimension_text_placement.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_store.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "platform/text/encoding.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/rebar_store_clearing.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

TEST(DiaphragmName, PartsOfTheName) {
    struct Case {
        const char* name;
        bool ok;
        const char *a, *b, *k;
        int support;
        const char* key;
    } cases[] = {
        {"(3,5)箱梁第0号支点", true, "3", "5", "0", 0, "(3,5)箱梁"},
        {"(1,3)箱梁第12号支点", true, "1", "3", "12", 12, "(1,3)箱梁"},
        {"(1,1)箱梁第号支点", true, "1", "1", "", 0, "(1,1)箱梁"},  // twelve bytes after ")": support 0
        {"(2,4)箱梁", true, "2", "4", "", 0, "(2,4)箱梁"},
        {"横隔梁1", false, "", "", "", 0, ""},
        {"(a,4)箱梁第1号支点", false, "", "", "", 0, ""},
        {"(2,4)横梁第1号支点", false, "", "", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiaphragmNameParts p = ParseDiaphragmName(c.name);
        EXPECT_EQ(c.ok, p.ok);
        if (!c.ok) continue;
        EXPECT_EQ(std::string(c.a), static_cast<LPCTSTR>(p.a));
        EXPECT_EQ(std::string(c.b), static_cast<LPCTSTR>(p.b));
        EXPECT_EQ(std::string(c.k), static_cast<LPCTSTR>(p.k));
        EXPECT_EQ(c.support, p.support);
        EXPECT_EQ(std::string(c.key), static_cast<LPCTSTR>(p.girderKey));
    }
}

TEST(DiaphragmGeometry, OffsetSegmentMovesRightOfItsDirection) {
    AcGePoint3d q1, q2;
    OffsetSegment(AcGePoint3d(0, 0, 3), AcGePoint3d(10, 0, 3), 1, &q1, &q2);
    EXPECT_NEAR(q1.x, 0, 1e-12);
    EXPECT_NEAR(q1.y, -1, 1e-12);
    EXPECT_NEAR(q2.x, 10, 1e-12);
    EXPECT_NEAR(q2.y, -1, 1e-12);
    EXPECT_EQ(q1.z, 3);
    // A vertical line crosses a sloped edge carried on, but not a segment it misses.
    const DiaphragmLine edge{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 1, 0)};
    EXPECT_TRUE(CrossingOf(UpFrom(20, -5, 10), edge).has_value());
    EXPECT_FALSE(CrossingOf(UpFrom(20, -5, 10), edge, true).has_value());
    EXPECT_NEAR(CrossingOf(UpFrom(5, -5, 10), edge, true)->y, 0.5, 1e-12);
}

TEST(DiaphragmBars, BentBarTextsAndTheWebAllowance) {
    const std::vector<SkeletonBentBar> bars =
        ParseSkeletonBentBars("螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,22,40,60,70,F,F/光圆钢筋,12,1,2,3,T,T/", 2);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].diameter, 25);
    EXPECT_TRUE(bars[0].continuous);
    EXPECT_DOUBLE_EQ(bars[0].outside, 30);
    EXPECT_FALSE(bars[1].continuous);
    EXPECT_FALSE(bars[1].bendsOutside);
    EXPECT_DOUBLE_EQ(bars[1].outside, 0);  // no bend outside the end supports: no distance there
    EXPECT_DOUBLE_EQ(bars[1].innerSupport, 70);
    // Only "T" entries of a known kind count.
    const double t = WebBentBarAllowance("螺纹钢筋,16,1,2,3,C,T/光圆钢筋,12,1,2,3,C,C/其他,20,1,T", 3);
    EXPECT_NEAR(t, BarOuterDiameter("螺纹钢筋", 16), 1e-12);
    EXPECT_DOUBLE_EQ(BarOuterDiameter("其他", 20), 2.0);
}

class DiaphragmRebar : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        for (const char* layer : {"Travenna", "钢筋", "注释", "标注", "表格", "标题", "结构", "点划线"})
            CreateLayer(layer, "Continuous", 3);
    }
    // The three-span girder of the fixture (piers skewed as given) with its rebar row and the rows of
    // its diaphragms at the supports named.
    void OpenWithDiaphragms(std::vector<double> pierAngles, bool rebarRow = true, int legs = 4, int skeletons = 7,
                            TestGirder g = TestGirder(), const std::string& extraRows = "") {
        g.pierAngles = std::move(pierAngles);
        std::string rows = rebarRow ? TestRebarRow("(1,3)箱梁", 0, "") : "";
        for (int k : {0, 1, 3})
            rows += "INSERT INTO [钢筋混凝土横隔梁普通钢筋布置信息表] VALUES ('(1,3)箱梁第" + std::to_string(k) +
                    "号支点', 50, 2, 400, 400, 10, '螺纹钢筋', 25, '螺纹钢筋', 25, '螺纹钢筋', 20, 10, 3, 3, 3, 2, "
                    "'螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/', " +
                    std::to_string(skeletons) + ", " + std::to_string(legs) +
                    ", '螺纹钢筋', 12, '螺纹钢筋', 12, 15, 5);\n";
        OpenGirder(g, rows + extraRows);
    }
    // The girder of boxes side by side: vertical outer webs, the slabs joining them in the middle of
    // the 300 cm gaps.
    void OpenMultiBox(int boxes) {
        TestGirder g;
        g.transectType = "多箱单室";
        g.boxNumber = boxes;
        g.bottomWidth = 500;
        g.topWidth = boxes * 500 + (boxes - 1) * 300 + 300;
        g.suspend1 = 100;
        g.suspend2 = 50;
        std::string rows = TestRebarRow("(1,3)箱梁", 0, "");
        rows += "INSERT INTO [钢筋混凝土横隔梁普通钢筋布置信息表] VALUES ('(1,3)箱梁第1号支点', 50, 2, 400, 400, 10, "
                "'螺纹钢筋', 25, '螺纹钢筋', 25, '螺纹钢筋', 20, 10, 3, 3, 3, 1, '螺纹钢筋,25,30,50,50,T,T/', 7, 4, "
                "'螺纹钢筋', 12, '螺纹钢筋', 12, 15, 5);\n";
        OpenGirder(g, rows);
    }
    // What the drawing's views hand on to each other, as the sheet command holds it: a new one for
    // every drawing.
    DiaphragmSheetViews views;
    std::unique_ptr<CDiaphragmRebarDrawer> Drawer(int k) {
        views = {};
        CString name;
        name.Format("(1,3)箱梁第%d号支点", k);
        return std::make_unique<CDiaphragmRebarDrawer>(project(), name, 1, 3, g_DrawingParameters);
    }
    // The diaphragm at support k read and its elevation drawn (with its skeleton's records).
    std::unique_ptr<CDiaphragmRebarDrawer> Elevation(int k) {
        auto d = Drawer(k);
        EXPECT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        EXPECT_EQ(d->ReadDiaphragmRebarTable(), 1);
        EXPECT_EQ(d->DrawDiaphragmElevation(views), 1);
        return d;
    }
    // The whole drawing of the diaphragm at support k: its views, then the numbered details and
    // the schedule.
    std::unique_ptr<CDiaphragmRebarDrawer> Whole(int k) {
        auto d = Elevation(k);
        EXPECT_EQ(d->DrawDiaphragmSide(views), 1);
        return d;
    }
    static std::vector<std::string> Texts(const AcDbObjectIdArray& ids) {
        std::vector<std::string> texts;
        for (int i = 0; i < ids.length(); ++i) {
            OpenedObject<AcDbText> text(ids[i], AcDb::kForRead);
            if (text) texts.push_back(text->textString());
        }
        return texts;
    }
};

TEST_F(DiaphragmRebar, SupportsReadTheirSpanThicknessAndSkew) {
    OpenWithDiaphragms({90, 60, 75, 90});
    struct Case {
        int k;
        double width;  // the fixture's diaphragms are 50 at each end of a span
        double skewDegrees;
    } cases[] = {
        {0, 50, 90},   // the girder's start: span 1's left diaphragm, abutment 0
        {1, 100, 60},  // over pier 1: span 1's right and span 2's left diaphragm
        {3, 50, 90},   // the girder's end, "右边跨": its own right diaphragm only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        auto d = Drawer(c.k);
        ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        EXPECT_DOUBLE_EQ(d->DiaphragmWidth, c.width);
        EXPECT_NEAR(d->SkewAngle, c.skewDegrees * 0.017453292519944444, 1e-12);
        EXPECT_EQ(d->BoxHeight, 180);
        EXPECT_EQ(std::string(d->TransectType), "单箱单室");
        EXPECT_EQ(d->CellCount, 1);
        EXPECT_DOUBLE_EQ(d->TopLeftSlope, 0.02);  // the table's per cent
        EXPECT_DOUBLE_EQ(d->GrooveDepth, 6);
        EXPECT_DOUBLE_EQ(d->GrooveWidth, 8);
        EXPECT_EQ(d->HasGrooveDetail(), c.k != 1);
    }
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DiaphragmRebar, EachMissingRowIsSaidAndWhatWasReadStays) {
    OpenWithDiaphragms({}, false);
    auto d = Drawer(1);
    EXPECT_EQ(d->ReadDiaphragmBoxData(1.0), 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有所需箱梁的普通钢筋信息"});
    EXPECT_EQ(d->BoxHeight, 180);    // read before the girder's rebar row
    EXPECT_EQ(d->SkewAngle, 0);      // the skew comes after it
    EXPECT_EQ(d->ReadDiaphragmRebarTable(), 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有所需箱梁的普通钢筋信息"});
    EXPECT_EQ(std::string(d->Rebar.Name), "(1,3)箱梁第1号支点");  // its own row was read

    auto unknown = std::make_unique<CDiaphragmRebarDrawer>(project(), "(1,3)箱梁第9号支点", 1, 3, g_DrawingParameters);
    EXPECT_EQ(unknown->ReadDiaphragmRebarTable(), 0);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"数据库中没有所需横隔梁的普通钢筋信息"});
    auto odd = std::make_unique<CDiaphragmRebarDrawer>(project(), "横隔梁1", 1, 3, g_DrawingParameters);
    EXPECT_EQ(odd->ReadDiaphragmBoxData(1.0), 0);
    EXPECT_EQ(TakeMessages().size(), 1u);
    auto empty = std::make_unique<CDiaphragmRebarDrawer>(project(), "", 1, 3, g_DrawingParameters);
    EXPECT_EQ(empty->ReadDiaphragmBoxData(1.0), 0);
    EXPECT_TRUE(TakeMessages().empty());
}

// A count no diaphragm holds, or a number no drawing can, is refused naming its column before a view
// is drawn (32767 skeletons or diagonals once drew for minutes).
TEST_F(DiaphragmRebar, ValuesNoDiaphragmHoldsAreRefusedNamingTheColumn) {
    const struct {
        const char* column;
        const char* value;
        const char* message;
        const char* table = DiaphragmRebarRow::kTable;
        int k = 1;  // the diaphragm drawn: over pier 1, or 0 at the girder's grooved start
    } cases[] = {
        {"抗裂钢筋间距", "1e308", "钢筋混凝土横隔梁普通钢筋布置信息表第1行的抗裂钢筋间距超出范围（1e+308）。"},
        {"骨架边柱外侧斜筋根数", "-1", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的骨架边柱外侧斜筋根数为-1，不能小于0，不能用于绘图。"
         "请修改骨架边柱外侧斜筋根数。"},
        // Diagonals at 10 across the 1200 cm girder: 121 do not fit.
        {"骨架内柱一侧斜筋根数", "121", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的骨架内柱一侧斜筋根数为121、骨架斜筋间距为10，按骨架斜筋间距排布长1210cm，"
         "超出箱梁顶板宽（横断面的TopWidth）1200cm，不能用于绘图。请减少骨架内柱一侧斜筋根数或减小骨架斜筋间距。"},
        {"横隔梁支撑中心线数量", "32767", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的横隔梁支撑中心线数量为32767、左侧支撑中心线至边缘的距离为400、"
         "支撑中心线之间的距离为400，末条支撑中心线距左边缘13106800cm，超出箱梁顶板宽（横断面的TopWidth）1200cm，"
         "不能用于绘图。请减小左侧支撑中心线至边缘的距离或支撑中心线之间的距离，或减少横隔梁支撑中心线数量。"},
        // Bearings under the cantilever carried the skeleton beside them out through its underside.
        {"左侧支撑中心线至边缘的距离", "200",
         "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的横隔梁支撑中心线数量为2、左侧支撑中心线至边缘的距离为200、"
         "支撑中心线之间的距离为400，支撑中心线距左边缘200～600cm，箱梁底板（横断面的TopWidth 1200、BottomWidth 600）距左边缘"
         "300～900cm，支撑中心线外侧的骨架钢筋（弯起钢筋外侧弯点、外侧斜筋及其直段）伸出腹板，须距底板边缘（含保护层）94.7cm以上，"
         "不能用于绘图。请将左侧支撑中心线至边缘的距离改为400。"},
        // Skeletons of 25 mm chords side by side in the 100 cm of diaphragm over pier 1.
        {"骨架钢筋片数", "32767", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的骨架钢筋片数为32767，各片骨架钢筋并排宽88468.2cm，大于横隔梁厚100cm，"
         "不能用于绘图。请减少骨架钢筋片数或减小骨架钢筋直径。"},
        {"箍筋支数", "100", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的箍筋支数为100，各支箍筋并排宽128.7cm，大于横隔梁厚100cm，不能用于绘图。"
         "请减少箍筋支数或减小箍筋直径。"},
        {"骨架中弯起钢筋的根数", "3", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的骨架中弯起钢筋的根数为3，骨架中弯起钢筋信息只给出2根，不能用于绘图。"
         "请在骨架中弯起钢筋信息中补足各根的位置，或减少骨架中弯起钢筋的根数。"},
        // The section lays a skeleton at each face.
        {"骨架钢筋片数", "1", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的骨架钢筋片数为1，须不小于2（横隔梁两侧各一片骨架），不能用于绘图。"
         "请修改骨架钢筋片数。"},
        // The side cover is to the stirrup's centre: 0 (or 1) left its outer face out of the concrete
        // (or 0.3 inside it), below 0 out by more.
        {"侧面保护层厚度", "-5", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的侧面保护层厚度为-5（至箍筋中心，该筋外径1.3），其外缘伸出表面5.7，钢筋不在混凝土内，"
         "不能绘图。请将侧面保护层厚度改为不小于2.2。"},
        {"侧面保护层厚度", "0", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的侧面保护层厚度为0（至箍筋中心，该筋外径1.3），其外缘伸出表面0.7，钢筋不在混凝土内，"
         "不能绘图。请将侧面保护层厚度改为不小于2.2。"},
        {"侧面保护层厚度", "1", "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的侧面保护层厚度为1（至箍筋中心，该筋外径1.3），其外缘距表面仅0.3，小于保护层1.5，"
         "不能绘图。请将侧面保护层厚度改为不小于2.2。"},
        // The girder's covers as its slab sheets hold them: the diaphragm's top bar under the top
        // slab's upper bars stood 0.1 clear of the deck.
        {"顶板上层钢筋保护层厚度", "2.25", "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板上层钢筋保护层厚度为2.25（至顶板上层纵向受力钢筋中心，"
         "该筋外径1.6），外绕顶板上层横向受力钢筋（外径1.6），其外缘伸出表面0.2，钢筋不在混凝土内，不能绘图。请将顶板上层钢筋保护层厚度改为不小于3.9。",
         BoxRebarTable::kTable},
        // A top cover deeper than the cantilever left its stirrups upside down under the soffit: the
        // slab sheets' rule of the top slab's two layers, at the support section.
        {"顶板上层钢筋保护层厚度", "45",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendHeight1（悬臂端部厚）为20，放不下两层纵向钢筋：两层保护层"
         "（顶板上层、下层钢筋保护层厚度，至钢筋中心）共49.5，加两层钢筋各半个外径与其间一倍直径的净距共3，须厚52.5，不能用于绘图。"
         "请将各断面的SuspendHeight1改为不小于52.5，或减小顶板上层、下层钢筋保护层厚度，使两者之和不大于17。",
         BoxRebarTable::kTable},
        {"侧面保护层厚度", "50",
         "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的侧面保护层厚度为50，两侧保护层、箍筋与骨架钢筋共宽105.3cm，大于横隔梁厚100cm，"
         "不能用于绘图。请减小侧面保护层厚度。"},
        // Side bars of 12 mm (13.5 outside) 2 cm apart, closer than a bar stands.
        {"抗裂钢筋间距", "2",
         "数据错误：(1,3)箱梁第1号支点：[钢筋混凝土横隔梁普通钢筋布置信息表]的抗裂钢筋间距为2，小于侧面抗裂钢筋（直径12mm）所能排的最小间距2.5cm（外径13mm加一倍直径的净距），"
         "不能用于绘图。请修改抗裂钢筋间距。"},
        // The groove at the girder's start in the 50 cm diaphragm: one skeleton of 25 mm chords (2.7
        // outside) under its floor beside the wall's, 2 × 2.7 apart; beside it 50 less the covers of 5,
        // the stirrup's 1.3 and three chords; with covers of 18 neither.
        {"顶板边跨梁端伸缩缝预留槽宽度", "0.15", "数据错误：(1,3)箱梁第0号支点：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板边跨梁端伸缩缝预留槽深度为6、顶板边跨梁端伸缩缝预留槽宽度为0.15，"
         "槽下放不下一片骨架（槽宽至少为骨架钢筋外径的两倍5.4cm），不能用于绘图。请将顶板边跨梁端伸缩缝预留槽宽度加大到5.4～30.6cm，"
         "或将顶板边跨梁端伸缩缝预留槽深度改为0（梁端不设预留槽）。", BoxRebarTable::kTable, 0},
        {"顶板边跨梁端伸缩缝预留槽宽度", "40", "数据错误：(1,3)箱梁第0号支点：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板边跨梁端伸缩缝预留槽宽度为40，横隔梁厚50cm除两侧保护层、箍筋与槽外两片骨架"
         "所余的槽宽至多30.6cm，槽外放不下骨架，不能用于绘图。请将顶板边跨梁端伸缩缝预留槽宽度减小到30.6cm以下，"
         "或将顶板边跨梁端伸缩缝预留槽深度改为0（梁端不设预留槽）。", BoxRebarTable::kTable, 0},
        {"侧面保护层厚度", "18", "数据错误：(1,3)箱梁第0号支点：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板边跨梁端伸缩缝预留槽深度为6、顶板边跨梁端伸缩缝预留槽宽度为8，"
         "横隔梁厚50cm除两侧保护层、箍筋与槽外两片骨架所余的槽宽至多4.6cm，小于槽下一片骨架所需的5.4cm，不能用于绘图。"
         "请将顶板边跨梁端伸缩缝预留槽深度改为0（梁端不设预留槽），或减小[钢筋混凝土横隔梁普通钢筋布置信息表]的侧面保护层厚度，或加大横隔梁厚。", DiaphragmRebarRow::kTable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        OpenWithDiaphragms({});
        CDaoDatabase* db = project();
        db->execUtf8(text::toUtf8(std::string("UPDATE [") + c.table + "] SET [" + c.column + "] = " + c.value));
        auto d = Drawer(c.k);
        ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        EXPECT_EQ(d->ReadDiaphragmRebarTable(), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
}

TEST_F(DiaphragmRebar, ASkewOfNoPlaneIsRefused) {
    OpenWithDiaphragms({90, 0, 90, 90});
    auto d = Drawer(1);
    EXPECT_EQ(d->ReadDiaphragmBoxData(1.0), 0);
    ASSERT_EQ(TakeMessages().size(), 1u);
}

TEST_F(DiaphragmRebar, ElevationOutlineAlongTheSkewedSupport) {
    OpenWithDiaphragms({90, 30, 90, 90});
    auto d = Drawer(1);
    ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
    std::vector<AcGePoint3d> P;
    BuildDiaphragmElevationOutline(*d, AcGePoint3d(0, 0, 0), &P);
    ASSERT_EQ(P.size(), 11u);
    // Across the girder every width doubles at 30°; heights stay.
    EXPECT_NEAR(P[0].y, 180, 1e-9);
    EXPECT_NEAR(P[1].x, 1200, 1e-9);
    EXPECT_NEAR(P[1].y, 180 + 12, 1e-9);  // the crown, 600 at 2 % up
    EXPECT_NEAR(P[2].x, 2400, 1e-9);
    EXPECT_NEAR(P[6].x, (1200 + 600) / 2.0 / 0.5, 1e-9);
    EXPECT_NEAR(P[7].y, 12, 1e-9);  // the bottom lies H under the crown
    EXPECT_NEAR(P[10].y, 180 - 20, 1e-9);
}

// On a skewed support the elevation draws every width 1/sin θ long: the side bars, the stirrups and
// the skeleton's legs keep their cover square to the web faces (4.5 cm, 4.5/sin θ along the line), as
// the top bar keeps its own.
TEST_F(DiaphragmRebar, BarsKeepTheirCoverSquareToTheWebsOnASkew) {
    for (const double skew : {90.0, 60.0, 30.0}) {
        SCOPED_TRACE(skew);
        OpenWithDiaphragms({90, skew, 90, 90});
        auto d = Elevation(1);
        const double s = std::sin(skew * 0.017453292519944444);
        // The webs' outer faces stand where the bottom's corners do (upright webs, 600 apart).
        const double left = (1200 - 600) / 2.0 / s, right = (1200 + 600) / 2.0 / s;
        ASSERT_GT(views.sideBarIds.length(), 0);
        for (int i = 0; i < views.sideBarIds.length(); ++i) {
            OpenedObject<AcDbPolyline> bar(views.sideBarIds[i], AcDb::kForRead);
            ASSERT_TRUE(bar);
            AcGePoint3d a, b;
            bar->getPointAt(0, a);
            bar->getPointAt(bar->numVerts() - 1, b);
            EXPECT_NEAR(std::min(a.x, b.x), left + 4.5 / s, 1e-6);
            EXPECT_NEAR(std::max(a.x, b.x), right - 4.5 / s, 1e-6);
        }
        // No stirrup nearer a web face than the cover along the line.
        for (const DrawnPolyline& p : GroupPolylines("HGL_1_3_1_V"))
            if (p.layer == "钢筋" && p.width > 0.5 && p.points.size() == 2 && std::fabs(p.points[0].x - p.points[1].x) < 1e-9 &&
                p.points[0].x > left && p.points[0].x < right) {
                EXPECT_GE(p.points[0].x - left, 4.5 / s - 1e-6);
                EXPECT_GE(right - p.points[0].x, 4.5 / s - 1e-6);
            }
    }
}

TEST_F(DiaphragmRebar, BoxesSideBySideHaveStirrupsAtTheirJointsAndSideBarsInEachBox) {
    for (int boxes : {2, 3}) {
        SCOPED_TRACE(boxes);
        OpenMultiBox(boxes);
        auto d = Drawer(1);
        ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        ASSERT_EQ(d->ReadDiaphragmRebarTable(), 1);
        ASSERT_EQ(d->CellCount, boxes);
        ASSERT_EQ(d->DrawDiaphragmElevation(views), 1);
        const std::vector<AcGePoint3d>& P = views.elevationOutline;
        ASSERT_EQ(P.size(), static_cast<std::size_t>(6 * boxes + 5));
        // The joining slab stands in the middle of the gap between the boxes.
        EXPECT_NEAR((P[8].x + P[11].x) / 2, (P[7].x + P[12].x) / 2, 1e-9);
        // Each box has its own side bars; the joints their stirrups, the even joint's slab "1f" and
        // haunch "1e".
        ASSERT_EQ(views.sideBarGroupCounts.size(), static_cast<std::size_t>(boxes));
        for (int count : views.sideBarGroupCounts) EXPECT_GT(count, 0);
        for (const char* mark : {"1d", "1e", "1f"}) {
            SCOPED_TRACE(mark);
            EXPECT_TRUE(ReadRebarBar(mark).has_value());
        }
        // The bottom chord of skeleton A runs down and up through every joint: six points each (the
        // haunches cut) beside its two legs, two web feet and two upper corners.
        char *a = nullptr, *b = nullptr, *c = nullptr;
        ASSERT_TRUE(ReadRebarDetailReference("B1", &a, &b, &c));
        AcDbObjectId id;
        WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(a));
        std::free(a), std::free(b), std::free(c);
        OpenedObject<AcDbPolyline> chord(id, AcDb::kForRead);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->numVerts(), static_cast<unsigned>(6 + 6 * (boxes - 1)));
    }
}

// The stirrups of the elevation by zone on sections of the fixture's girder (square to the piers,
// stirrups at 10): its webs stand 600 apart at the bottom.
TEST_F(DiaphragmRebar, ElevationStirrupZonesFollowTheSection) {
    struct Case {
        const char* what;
        double suspend1, suspend2, h3;  // cantilever widths; haunch depth (h2 is 35)
        bool haunch, inclinedWebs;
    } cases[] = {
        {"haunched cantilevers, vertical webs", 250, 50, 55, true, false},
        {"no haunch under the cantilevers", 300, 0, 35, false, false},
        {"webs inclined outward at the top", 200, 50, 55, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestGirder g;
        g.suspend1 = c.suspend1, g.suspend2 = c.suspend2, g.h3 = c.h3;
        OpenWithDiaphragms({}, true, 4, 7, g);
        auto d = Drawer(1);
        ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        ASSERT_EQ(d->ReadDiaphragmRebarTable(), 1);
        ASSERT_EQ(d->DrawDiaphragmElevation(views), 1);
        EXPECT_TRUE(ReadRebarBar("1a").has_value());
        EXPECT_EQ(ReadRebarBar("1b").has_value(), c.haunch);
        EXPECT_EQ(ReadRebarBar("1c").has_value(), c.inclinedWebs);
        const std::optional<RebarBar> bottom = ReadRebarBar("1d");
        ASSERT_TRUE(bottom.has_value());
        // Over the vertical webs' 600 cm the two halves step from their own corners and meet at the
        // crown: 59 stirrups, the one where both arrive drawn once.
        if (!c.inclinedWebs) {
            EXPECT_EQ(bottom->count, 59);
        }
        for (const char* joint : {"1e", "1f"}) EXPECT_FALSE(ReadRebarBar(joint).has_value());
    }
}

// The cantilevers' stirrups keep their cover from the soffit, also where the outer part ends deeper
// than the root and the soffit's lowest corner stands between them (a stirrup there stood 0.8 clear
// of the face it does not stand on).
TEST_F(DiaphragmRebar, CantileverStirrupsKeepTheirCoverAtTheSoffitsLowestCorner) {
    for (const double h2 : {35.0, 150.0}) {
        SCOPED_TRACE(h2);
        TestGirder g;
        g.h2 = h2;
        OpenWithDiaphragms({}, true, 4, 7, g);
        auto d = Elevation(1);
        const std::vector<AcGePoint3d>& P = views.elevationOutline;
        const std::size_t n = P.size();
        ASSERT_GT(n, 6u);
        const auto clearOf = [&](AcGePoint3d q) {
            double least = 1e9;
            for (std::size_t i = 0; i < n; ++i) {
                const AcGePoint3d a = P[i], b = P[(i + 1) % n];
                const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
                const double t = L2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / L2, 0.0, 1.0) : 0;
                least = std::min(least, std::hypot(q.x - a.x - t * dx, q.y - a.y - t * dy));
            }
            return least;
        };
        int stirrups = 0;
        for (const DrawnPolyline& p : GroupPolylines("HGL_1_3_1_V")) {
            if (p.layer != "钢筋" || p.width < 0.5 || p.points.size() != 2 || std::fabs(p.points[0].x - p.points[1].x) > 1e-9)
                continue;
            const double x = p.points[0].x;
            if (x >= P[n - 3].x && x <= P[5].x) continue;  // under the cantilevers only
            ++stirrups;
            for (const AcGePoint3d& end : p.points) EXPECT_GE(clearOf(end) - p.width / 2, 1.5 - 1e-6) << "at x " << x;
        }
        EXPECT_GT(stirrups, 0);
    }
}

// The skeleton's inclined bars take their numbers by skeleton: 1, 2, 3 … in skeleton A over an inner
// support; at the grooved girder's start skeleton A takes the odd numbers and B the even ones. The
// skeleton drawn into the elevation itself keeps no records.
TEST_F(DiaphragmRebar, InclinedBarsAreNumberedBySkeleton) {
    OpenWithDiaphragms({});
    for (int k : {1, 0}) {
        SCOPED_TRACE(k);
        ClearRebarStore();
        auto d = Elevation(k);
        // Two bent bars C and D: the inclined bars are E; beside 2 bearings 3 on each side, 12 a skeleton.
        for (int number = 1; number <= 24; ++number) {
            SCOPED_TRACE(number);
            const bool drawn = k == 0 ? true : number <= 12;
            EXPECT_EQ(ReadRebarBar("E" + std::to_string(number)).has_value(), drawn);
        }
        for (const char* mark : {"A0", "B0", "C0a", "E0", "A1", "B1", "C1a", "D1a"})
            EXPECT_EQ(ReadRebarBar(mark).has_value(), mark[1] != '0') << mark;
        EXPECT_EQ(ReadRebarBar("A2").has_value(), k == 0);
        EXPECT_EQ(views.skeletonLabels.isEmpty(), false);
    }
}

// A bent bar whose legs land (almost) on one point, or would cross before the bottom, keeps a bottom
// run between its two 45° bends long enough to bend them (two bends of radius 3 d, a ribbed bar, take
// 2 × 3 d × tan(22.5°) of it), running on the way its descent goes; a cut bar's pieces end on it the
// same way. The test girder's supports put the legs of both bent bars across each other.
TEST_F(DiaphragmRebar, BentBarsHoldTheirBendsWhereTheirLegsMeet) {
    OpenWithDiaphragms({});
    int runs = 0;
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        ClearRebarStore();
        auto d = Elevation(k);
        for (const RebarBar& bar : ReadAllRebarBars()) {
            if (bar.number[0] != 'C' && bar.number[0] != 'D') continue;
            SCOPED_TRACE(bar.number);
            const std::vector<AcGePoint3d> v = ShapeVertices(ReferenceOf(bar.number));
            for (std::size_t i = 1; i + 1 < v.size(); ++i) {
                // A descent at 45° onto a level run.
                const double dx = v[i].x - v[i - 1].x, dy = v[i].y - v[i - 1].y;
                const bool descent = dy < -1 && std::fabs(std::fabs(dx) - std::fabs(dy)) < 1e-6;
                if (!descent || std::fabs(v[i + 1].y - v[i].y) > 1e-6) continue;
                ++runs;
                EXPECT_GT((v[i + 1].x - v[i].x) * dx, 0) << "the run turns back at " << v[i].x;
                // Where a 45° ascent follows, the run holds both bends.
                if (i + 2 < v.size() && v[i + 2].y > v[i + 1].y + 1) {
                    EXPECT_GE(v[i].distanceTo(v[i + 1]), 2 * 0.3 * bar.diameter * std::tan(3.141592653589793 / 8) - 1e-9);
                }
            }
        }
    }
    EXPECT_GT(runs, 0);
}

// A welded skeleton is one plane of bars: in its details no bar passes through another, and no two lie
// on one line (a chord's run down a web, a neighbour's leg); bars welded side by side stand a
// diameter apart. The bent bars nest whichever order their text gives them in (the second reaching
// further over the supports, or less far), a cut bar's pieces lap side by side, and the inclined
// bars of a run stand side by side however near a web or a bend they come.
TEST_F(DiaphragmRebar, SkeletonBarsNeverPassThroughOrLieOnEachOther) {
    // Whether two bar paths cross strictly inside both, or run along each other nearer than 0.5 over
    // more than 2 cm.
    const auto clash = [](const std::vector<AcGePoint3d>& p, const std::vector<AcGePoint3d>& q) -> std::string {
        for (std::size_t i = 0; i + 1 < p.size(); ++i)
            for (std::size_t j = 0; j + 1 < q.size(); ++j) {
                const AcGePoint3d a = p[i], b = p[i + 1], c = q[j], e = q[j + 1];
                const double lu = a.distanceTo(b), lv = c.distanceTo(e);
                if (lu < 1e-9 || lv < 1e-9) continue;
                const double den = (b.x - a.x) * (e.y - c.y) - (b.y - a.y) * (e.x - c.x);
                if (std::fabs(den) / (lu * lv) > 1e-6) {
                    const double u = ((c.x - a.x) * (e.y - c.y) - (c.y - a.y) * (e.x - c.x)) / den;
                    const double v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
                    if (u > 1e-3 / lu && u < 1 - 1e-3 / lu && v > 1e-3 / lv && v < 1 - 1e-3 / lv)
                        return "crosses at x " + std::to_string(a.x + u * (b.x - a.x));
                    continue;
                }
                const double ux = (b.x - a.x) / lu, uy = (b.y - a.y) / lu;
                if (std::fabs(-uy * (c.x - a.x) + ux * (c.y - a.y)) >= 0.5) continue;
                const double f = (c.x - a.x) * ux + (c.y - a.y) * uy, t = (e.x - a.x) * ux + (e.y - a.y) * uy;
                if (std::min(lu, std::max(f, t)) - std::max(0.0, std::min(f, t)) > 2)
                    return "lies on it from x " + std::to_string(c.x);
            }
        return "";
    };
    struct Case {
        const char* what;
        std::vector<double> pierAngles;
        const char* bentBars;
        int k;
    } cases[] = {
        {"the demo's bars, the cut one reaching further", {}, "螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/", 0},
        {"over an inner support", {}, "螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/", 1},
        {"the cut one shorter", {}, "螺纹钢筋,25,40,60,60,T,T/螺纹钢筋,25,30,50,50,F,T/", 0},
        {"three bars, none bent outside", {}, "螺纹钢筋,25,30,50,50,T,F/螺纹钢筋,22,40,70,70,T,F/螺纹钢筋,20,20,30,30,F,F/", 1},
        {"a skewed support", {90, 45, 90, 90}, "螺纹钢筋,25,30,50,50,T,T/螺纹钢筋,25,40,60,60,F,T/", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int count = static_cast<int>(std::count(c.bentBars, c.bentBars + std::strlen(c.bentBars), '/'));
        const std::string rows = "UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [骨架中弯起钢筋的根数]=" +
                                 std::to_string(count) + ", [骨架中弯起钢筋信息]='" + c.bentBars + "';\n";
        OpenWithDiaphragms(c.pierAngles, true, 4, 7, TestGirder(), rows);
        auto d = Elevation(c.k);
        int bars = 0;
        for (const char* detail : {"_GJ_1", "_GJ_2"}) {
            std::vector<std::vector<AcGePoint3d>> paths;
            for (const DrawnPolyline& p : GroupPolylines(("HGL_1_3_" + std::to_string(c.k) + "_V" + detail).c_str()))
                if (p.layer == "钢筋" && !p.closed) paths.push_back(p.points);
            bars += static_cast<int>(paths.size());
            for (std::size_t i = 0; i < paths.size(); ++i)
                for (std::size_t j = i + 1; j < paths.size(); ++j) {
                    const std::string why = clash(paths[i], paths[j]);
                    EXPECT_EQ(why, "") << detail << ": the bar from x " << paths[i][0].x << " and the bar from x "
                                       << paths[j][0].x;
                }
        }
        // Both chords, the bent bars and every inclined bar asked for (3 beside each side of 2 bearings).
        EXPECT_GE(bars, 2 + count + 12);
    }
}

// Turning the working bars into details: the skeleton bars counted by the skeletons of their kind,
// the stirrup shapes of the section taken away once every zone of the elevation is drawn in each.
TEST_F(DiaphragmRebar, DetailsCountSkeletonsByKindAndDrawEachZoneInEachStirrupShape) {
    OpenWithDiaphragms({}, true, 4, 7);
    auto d = Drawer(0);
    ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
    ASSERT_EQ(d->ReadDiaphragmRebarTable(), 1);
    ASSERT_EQ(d->DrawDiaphragmElevation(views), 1);
    const std::optional<RebarBar> zone = ReadRebarBar("1d");
    ASSERT_TRUE(zone.has_value());
    BuildDiaphragmSectionOutline(*d, AcGePoint3d(0, 0, 0), &views.sectionOutline);
    d->DrawDiaphragmSideRebar(views, "S");
    const int underGroove = views.sectionLabelCount;
    ASSERT_GT(underGroove, 0);
    ASSERT_LT(underGroove, 7);
    std::vector<RebarBar> shapes;
    for (std::string mark = "3a"; ReadRebarBar(mark); mark[1] = static_cast<char>(mark[1] + 1))
        shapes.push_back(*ReadRebarBar(mark));
    ASSERT_GE(shapes.size(), 2u);
    d->ConvertDiaphragmBarsToDetails(views, "S");
    EXPECT_EQ(ReadRebarBar("A1")->count, 7 - underGroove);
    EXPECT_EQ(ReadRebarBar("A2")->count, underGroove);
    EXPECT_FALSE(ReadRebarBar("3a").has_value());
    // "1d" in the first shape keeps its mark, in the second it is six letters on.
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string mark = std::string("1") + static_cast<char>('d' + 6 * i);
        SCOPED_TRACE(mark);
        const std::optional<RebarBar> bar = ReadRebarBar(mark);
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->count, zone->count * shapes[i].count);
    }
    // The zone's leader circle has the circles of its further shapes in a row beside it, away from the
    // view (the zones' leaders stand left of it).
    std::map<std::string, AcGePoint3d> circles;
    for (int k = 0; k < views.markTexts.length(); ++k)
        if (Opened<AcDbText> t(views.markTexts[k]); t) circles[t->textString()] = t->alignmentPoint();
    ASSERT_TRUE(circles.count("1d"));
    const double h = AnnotationTextHeight(d->Style);
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        const std::string mark = "1" + IncrementMarkSuffix("d", 6 * static_cast<int>(i));
        SCOPED_TRACE(mark);
        ASSERT_TRUE(circles.count(mark));
        EXPECT_NEAR(circles[mark].x, circles["1d"].x - 2 * h * static_cast<double>(i), 1e-9);
        EXPECT_NEAR(circles[mark].y, circles["1d"].y, 1e-9);
    }
}

// Every bar of the diaphragm is scheduled at its cut length: the length its detail shows less its
// bends' deductions, the stirrups' tails and the ties' hooks in it (a 180° hook drawn with its bend of
// radius 1.75 d and a tail of 3 d, which the bar table allows a ribbed bar nothing for).
TEST_F(DiaphragmRebar, EveryBarIsCutToItsDetailWithItsHooksLessItsBends) {
    // Over an inner support five legs make a tie and two closed stirrups.
    OpenWithDiaphragms({}, true, 5, 7);
    auto d = Elevation(1);
    BuildDiaphragmSectionOutline(*d, AcGePoint3d(0, 0, 0), &views.sectionOutline);
    d->DrawDiaphragmSideRebar(views, "S");
    d->ConvertDiaphragmBarsToDetails(views, "S");
    int ties = 0;
    for (const RebarBar& bar : ReadAllRebarBars()) {
        SCOPED_TRACE(bar.number);
        const std::optional<double> cut = DetailCutLength(bar);
        ASSERT_TRUE(cut);
        const bool tie = ShapeVertices(ReferenceOf(bar.number)).size() == 2 && bar.startHook == kHook180;
        ties += tie;
        const double hooks = tie ? 2 * (1.75 * 3.141592653589793 + 3) * bar.diameter * 0.1 : 0;
        EXPECT_NEAR(bar.lengths[0], *cut + hooks, 0.05);
    }
    EXPECT_GT(ties, 0);
}

// The side bars stand just inside the stirrups' outer legs: the side cover is the stirrup's (to its
// centre), the side bars clear of it on the inner side.
TEST_F(DiaphragmRebar, SideBarsStandInsideTheStirrups) {
    OpenWithDiaphragms({});
    auto d = Drawer(1);
    ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
    ASSERT_EQ(d->ReadDiaphragmRebarTable(), 1);
    BuildDiaphragmSectionOutline(*d, AcGePoint3d(0, 0, 0), &views.sectionOutline);
    d->DrawDiaphragmSideRebar(views, "S");
    double faceL = 1e300, faceR = -1e300, legL = 1e300, legR = -1e300;
    for (const AcGePoint3d& p : views.sectionOutline) faceL = std::min(faceL, p.x), faceR = std::max(faceR, p.x);
    std::vector<AcGePoint3d> dots;
    for (const DrawnPolyline& p : GroupPolylines("S"))
        if (p.layer == "钢筋" && p.points.size() == 5)
            for (const AcGePoint3d& q : p.points) legL = std::min(legL, q.x), legR = std::max(legR, q.x);
    for (AcDbObjectId id : GroupEntityIds("S"))
        if (Opened<AcDbCircle> dot(id); dot && dot->radius() < 2) dots.push_back(dot->center());  // bars, not marks
    EXPECT_NEAR(legL - faceL, 5.0, 1e-6);  // the side cover, to the stirrup's centre
    EXPECT_NEAR(faceR - legR, 5.0, 1e-6);
    const double clear = (1.3 + 1.3) / 2;  // ribbed 12 mm stirrups and side bars
    int sideBars = 0;
    for (const AcGePoint3d& p : dots) {
        if (std::fabs(p.x - legL - clear) < 1e-6 || std::fabs(legR - p.x - clear) < 1e-6) ++sideBars;
        EXPECT_GE(p.x, legL + clear - 1e-6) << p.x << "," << p.y;
        EXPECT_LE(p.x, legR - clear + 1e-6) << p.x;
    }
    EXPECT_GT(sideBars, 10);
}

TEST_F(DiaphragmRebar, SectionStirrupsByTheirLegs) {
    struct Case {
        int legs;
        std::vector<std::size_t> vertices;  // of "3a", "3b", …
        int legsAfter;
    } cases[] = {
        {4, {5, 5}, 4},     // two overlapping closed stirrups
        {5, {2, 5, 5}, 4},  // a single tie first, the object keeping 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legs);
        OpenWithDiaphragms({}, true, c.legs, 7);
        auto d = Drawer(1);
        ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
        ASSERT_EQ(d->ReadDiaphragmRebarTable(), 1);
        BuildDiaphragmSectionOutline(*d, AcGePoint3d(0, 0, 0), &views.sectionOutline);
        ASSERT_EQ(views.sectionOutline.size(), 4u);  // an inner support: no groove
        ClearRebarStore();
        d->DrawDiaphragmSideRebar(views, "S");
        std::string mark = "3a";
        for (std::size_t v : c.vertices) {
            SCOPED_TRACE(mark);
            const std::optional<RebarBar> bar = ReadRebarBar(mark);
            ASSERT_TRUE(bar.has_value());
            EXPECT_EQ(bar->startHook, v == 2 ? 2 : -1);
            // A tie stands upright, square to the bars it hooks.
            const std::vector<AcGePoint3d> shape = ShapeVertices(ReferenceOf(mark));
            ASSERT_EQ(v, shape.size());
            if (v == 2) {
                EXPECT_NEAR(shape[0].x, shape[1].x, 1e-9);
            }
            mark[1] = static_cast<char>(mark[1] + 1);
        }
        EXPECT_FALSE(ReadRebarBar(mark).has_value());
        EXPECT_EQ(d->Rebar.StirrupLegCount, c.legsAfter);
        EXPECT_EQ(views.sectionLabelCount, 0);
    }
}

TEST_F(DiaphragmRebar, WholeDrawingsEndInNumberedBarsAndTheirSchedule) {
    const struct {
        int k;
        const char* sideBarSpacing;  // 150: one side bar at a face, or none under the groove
    } cases[] = {{0, "15"}, {1, "15"}, {0, "150"}, {1, "150"}, {0, "160"}};
    for (const auto& c : cases) {
        const int k = c.k;
        SCOPED_TRACE(std::to_string(k) + " at " + c.sideBarSpacing);
        OpenWithDiaphragms({});
        project()->execUtf8(text::toUtf8(std::string("UPDATE [钢筋混凝土横隔梁普通钢筋布置信息表] SET [抗裂钢筋间距] = ") +
                                         c.sideBarSpacing));
        auto d = Whole(k);
        // Skeleton B only at the grooved end, whose skeletons under the groove are counted.
        const CString b = "HGL_1_3_" + CString(std::to_string(k).c_str()) + "_V_GJ_2";
        EXPECT_EQ((GroupExists(b) != 0), k == 0);
        EXPECT_EQ(views.sectionLabelCount > 0, k == 0);
        // The store holds 1 … n and every mark text shows a final number.
        const std::vector<RebarBar> bars = ReadAllRebarBars();
        ASSERT_FALSE(bars.empty());
        std::set<long> numbers;
        for (const RebarBar& bar : bars) numbers.insert(std::strtol(bar.number.c_str(), nullptr, 10));
        EXPECT_EQ(*numbers.begin(), 1);
        EXPECT_EQ(static_cast<std::size_t>(*numbers.rbegin()), bars.size());
        for (const AcDbObjectIdArray* ids : {&views.markTexts, &views.skeletonLabels})
            for (const std::string& text : Texts(*ids)) {
                SCOPED_TRACE(text);
                const std::string digits = text[0] == 'N' ? text.substr(1) : text;
                EXPECT_FALSE(digits.empty());
                EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos);
            }
        // Every bar of the schedule is marked in a view: each stirrup shape of each zone too.
        std::set<std::string> shown;
        for (const AcDbObjectIdArray* ids : {&views.markTexts, &views.skeletonLabels})
            for (const std::string& text : Texts(*ids)) shown.insert(text[0] == 'N' ? text.substr(1) : text);
        for (const RebarBar& bar : bars) EXPECT_TRUE(shown.count(bar.number)) << bar.number;
        EXPECT_TRUE((GroupExists("STEEL_TABLE") != 0));
        EXPECT_TRUE((GroupExists("Table2") != 0));
        EXPECT_TRUE(TakeMessages().empty());
    }
}

TEST_F(DiaphragmRebar, SkeletonMarksStandClearOfEachOtherAtTheSheetsScale) {
    // The demo sheet's text height: the inclined bars in a web's corner, 10 cm apart, lie closer
    // together than a mark is high, and so do the bent bars' legs beside them.
    CreateShxTextStyle("中文_4号", "FSDB_E", "FSDB", 45, 0.7, 0);
    g_DrawingParameters.NoteTextStyle = "中文_4号";
    OpenWithDiaphragms({});
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        auto d = Whole(k);
        std::vector<std::pair<std::string, TextBox>> marks;
        std::set<std::string> written, shown;
        for (int i = 0; i < views.skeletonLabels.length(); ++i) {
            OpenedObject<AcDbText> t(views.skeletonLabels[i], AcDb::kForRead, true);
            AcDbExtents x;
            if (!t) continue;
            written.insert(t->textString());
            if (t->isErased() || t->getGeomExtents(x) != Acad::eOk) continue;
            marks.push_back({t->textString(), {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y}});
            shown.insert(t->textString());
        }
        ASSERT_FALSE(marks.empty());
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j)
                EXPECT_FALSE(TextBoxesMeet(marks[i].second, marks[j].second, 0))
                    << marks[i].first << " over " << marks[j].first;
        // A number written more than once is written once, never lost.
        EXPECT_EQ(written, shown);
        EXPECT_TRUE(TakeMessages().empty());
    }
}


// A support section whose top slab is not the mid-span slab with its haunch breaks the rule the
// girder's own sheets stop on; the diaphragm, drawn from the support section alone, is drawn and says
// it on the terminal and in its notes, naming the tables, fields and values. A girder that keeps the
// rule says nothing of it.
TEST_F(DiaphragmRebar, ASupportSectionAgainstTheHaunchIsDrawnAndSaid) {
    const std::string fault = "第1跨箱梁支点顶板厚度不等于跨中顶板厚度加承托高度：[单箱单室箱梁横断面信息表]中Position为"
                              "'1_支点'的顶板厚度TopDeckPly为44，'1_跨中'的TopDeckPly为25；[连续等截面箱梁立面、平面信息表]"
                              "中第1跨的顶板承托高度CavityTopHeight为20，25+20=45，不等于44。";
    for (const double support : {44.0, 45.0}) {
        SCOPED_TRACE(support);
        TestGirder g;
        g.topPly[1] = support;
        OpenWithDiaphragms({}, true, 4, 7, g);
        ClearTranscript();
        auto d = Whole(0);
        std::string notes;
        for (AcDbObjectId id : GroupEntityIds(kNotesGroup))
            if (OpenedObject<AcDbMText> text(id, AcDb::kForRead); text) notes += text->contents();
        EXPECT_FALSE(notes.empty());
        const std::string transcript = Transcript();
        const bool said = transcript.find(fault) != std::string::npos &&
                          transcript.find("或CavityTopHeight。横隔梁按支点截面绘制。") != std::string::npos;
        const bool noted = notes.find("6." + fault) != std::string::npos;
        EXPECT_EQ(support != 45.0, said) << transcript;
        EXPECT_EQ(support != 45.0, noted) << notes;
        EXPECT_TRUE(TakeMessages().empty());
    }
}


// The ducts of the girder's tendons pass its support diaphragm where the tendon sheet puts them (two
// tendons level 90 cm up in the middle of each web, 277.5 cm to each side): drawn dashed in the
// elevation and through the cross-section's thickness; no welded skeleton bar through one (the
// inclined bars in a duct's way move on by a spacing, as many as before); the ordinary bars that
// meet one named in a note as giving way to it. Tendons the tendon sheet refuses stop the diaphragm
// with its words.
TEST_F(DiaphragmRebar, DuctsThroughTheDiaphragmStandWhereTheTendonSheetPutsThem) {
    const auto tendonRows = [](double height) {
        const std::string y = std::to_string(height);
        return "INSERT INTO [钢筋混凝土箱梁预应力钢束布置信息表] VALUES ('(1,3)箱梁', 50, 0, 0, 2, '1,2');\n"
               "INSERT INTO [钢束基本信息表] VALUES (1, 0.7, 2, 1), (2, 0.7, 2, 1);\n"
               "INSERT INTO [钢束物理参数表] VALUES (1, 0.0152, 0.00014, 1.101, 7, 0.0050);\n"
               "CREATE TABLE [第2号钢束竖弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Y坐标] DOUBLE, [半径R] DOUBLE);\n"
               "CREATE TABLE [第2号钢束平弯几何参数表] ([导线点编号] INTEGER, [X坐标] DOUBLE, [Z坐标] DOUBLE, [半径R] DOUBLE);\n"
               "INSERT INTO [第1号钢束竖弯几何参数表] VALUES (1, 0, " + y + ", 0), (2, 89.92, " + y + ", 0);\n"
               "INSERT INTO [第2号钢束竖弯几何参数表] VALUES (1, 0, " + y + ", 0), (2, 89.92, " + y + ", 0);\n"
               "INSERT INTO [第1号钢束平弯几何参数表] VALUES (1, 0, 2.775, 0), (2, 89.92, 2.775, 0);\n"
               "INSERT INTO [第2号钢束平弯几何参数表] VALUES (1, 0, -2.775, 0), (2, 89.92, -2.775, 0);\n";
    };
    // Where the ducts stand in the elevation: its centre line 600 from the tip, its bottom there 12 up.
    const AcGePoint3d ducts[2] = {AcGePoint3d(322.5, 102, 0), AcGePoint3d(877.5, 102, 0)};
    const double ductRadius = std::sqrt(0.005 / 3.14159265358979) * 100;
    const double diagonal = BarOuterDiameter("螺纹钢筋", 20) / 2;
    std::size_t skeletonBars[2] = {0, 0};
    for (const bool tendons : {false, true}) {
        SCOPED_TRACE(tendons ? "with tendons" : "without");
        OpenWithDiaphragms({}, true, 4, 7, TestGirder(), tendons ? tendonRows(0.9) : "");
        auto d = Whole(0);
        std::vector<AcGePoint3d> circles;
        for (AcDbObjectId id : GroupEntityIds("HGL_1_3_0_V"))
            if (Opened<AcDbCircle> c(id); c && std::string(c->layer()) == "虚线") {
                circles.push_back(c->center());
                EXPECT_NEAR(c->radius(), ductRadius, 1e-9);
            }
        std::size_t walls = 0;
        for (const DrawnPolyline& p : GroupPolylines("HGL_1_3_0_S"))
            if (p.layer == "虚线") ++walls;
        std::string notes;
        for (AcDbObjectId id : GroupEntityIds(kNotesGroup))
            if (OpenedObject<AcDbMText> text(id, AcDb::kForRead); text) notes += text->contents();
        // The skeleton in the elevation: its bars of no width; the one nearest a duct's centre.
        double nearest = 1e300;
        for (const DrawnPolyline& p : GroupPolylines("HGL_1_3_0_V")) {
            if (p.layer != "钢筋" || p.width > 0.5 || p.points.size() < 2) continue;
            ++skeletonBars[tendons];
            for (const AcGePoint3d& c : ducts)
                for (std::size_t i = 0; i + 1 < p.points.size(); ++i)
                    nearest = std::min(nearest, DistanceToSegment(c, p.points[i], p.points[i + 1]));
        }
        if (!tendons) {
            EXPECT_TRUE(circles.empty());
            EXPECT_EQ(walls, 0u);
            EXPECT_EQ(notes.find("孔道"), std::string::npos);
            // Without ducts an inclined bar stands where a duct would run.
            EXPECT_LT(nearest, ductRadius + diagonal);
            continue;
        }
        ASSERT_EQ(circles.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(circles[static_cast<std::size_t>(i)].x, ducts[i].x, 1e-6);
            EXPECT_NEAR(circles[static_cast<std::size_t>(i)].y, ducts[i].y, 1e-6);
        }
        EXPECT_EQ(walls, 4u);
        EXPECT_GE(nearest, ductRadius + diagonal);
        EXPECT_EQ(skeletonBars[1], skeletonBars[0]);
        // The stirrups over the webs' ducts and the side bars at their height give way.
        const std::size_t said = notes.find("号钢筋与孔道相碰处，钢筋适当移动避让孔道");
        EXPECT_NE(said, std::string::npos) << notes;
        EXPECT_NE(notes.find("图中虚线为穿过横隔梁的预应力钢束孔道"), std::string::npos);
        EXPECT_TRUE(TakeMessages().empty());
    }
    // Ducts higher up, where the bent bars come down outside the bearings, on a square and a skewed
    // support: the bent bars' bends move along the top until no skeleton bar meets a duct, and the
    // note says so.
    for (const double skew : {90.0, 45.0}) {
        SCOPED_TRACE(skew);
        OpenWithDiaphragms({skew, 90, 90, 90}, true, 4, 7, TestGirder(), tendonRows(1.2));
        auto d = Whole(0);
        std::vector<AcGePoint3d> circles;
        for (AcDbObjectId id : GroupEntityIds("HGL_1_3_0_V"))
            if (Opened<AcDbCircle> c(id); c && std::string(c->layer()) == "虚线") circles.push_back(c->center());
        ASSERT_EQ(circles.size(), 2u);
        for (const DrawnPolyline& p : GroupPolylines("HGL_1_3_0_V")) {
            if (p.layer != "钢筋" || p.width > 0.5 || p.points.size() < 2) continue;
            for (const AcGePoint3d& c : circles)
                for (std::size_t i = 0; i + 1 < p.points.size(); ++i)
                    EXPECT_GE(DistanceToSegment(c, p.points[i], p.points[i + 1]), ductRadius + diagonal)
                        << "the bar from x " << p.points[0].x;
        }
        std::string notes;
        for (AcDbObjectId id : GroupEntityIds(kNotesGroup))
            if (OpenedObject<AcDbMText> text(id, AcDb::kForRead); text) notes += text->contents();
        EXPECT_NE(notes.find("骨架钢筋已避开孔道"), std::string::npos) << notes;
        EXPECT_TRUE(TakeMessages().empty());
    }
    // Tendons above the deck: the tendon sheet's refusal stops the diaphragm before it draws.
    OpenWithDiaphragms({}, true, 4, 7, TestGirder(), tendonRows(2.5));
    auto d = Drawer(0);
    ASSERT_EQ(d->ReadDiaphragmBoxData(1.0), 1);
    EXPECT_EQ(d->ReadDiaphragmRebarTable(), 0);
    const std::vector<std::string> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("第1号钢束竖弯几何参数表"), std::string::npos) << messages[0];
}

// A groove of no depth or of no width is none, for the diaphragm as for the slab sheets: the girder's
// end diaphragm then has one kind of skeleton and a plain cross-section.
TEST_F(DiaphragmRebar, AGrooveOfNoDepthOrNoWidthIsNone) {
    const struct {
        double depth, width;
        bool grooved;
    } cases[] = {{6, 0, false}, {0, 8, false}, {6, 8, true}};  // the grooved last: its detail B stays drawn
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + " x " + std::to_string(c.width));
        EXPECT_EQ(HasEndGroove(c.depth, c.width), c.grooved);
        OpenWithDiaphragms({});
        CString update;
        update.Format("UPDATE [%s] SET [顶板边跨梁端伸缩缝预留槽深度] = %g, [顶板边跨梁端伸缩缝预留槽宽度] = %g",
                      BoxRebarTable::kTable, c.depth, c.width);
        project()->execUtf8(text::toUtf8(std::string(update)));
        auto d = Whole(0);
        EXPECT_EQ(d->HasGrooveDetail(), c.grooved);
        EXPECT_EQ(views.sectionOutline.size(), c.grooved ? 6u : 4u);
        EXPECT_EQ(GroupExists("HGL_1_3_0_V_GJ_2") != 0, c.grooved);
        EXPECT_EQ(views.sectionLabelCount > 0, c.grooved);
        EXPECT_TRUE(TakeMessages().empty());
    }
}

// The cross-section's side bars are the elevation's seen end-on: no more than every box of the
// elevation holds under its top, whichever way the deck falls, each a bar's diameter clear of the
// skeletons' bars and inside the concrete; the dimension up each face counts the spaces between them.
TEST_F(DiaphragmRebar, SectionSideBarsStayUnderTheTopWhicheverWayTheDeckFalls) {
    const struct {
        double left, right;  // the top's crossfall, per cent
    } slopes[] = {{2, -2}, {0, 0}, {0.02, -2}, {-2, -2}, {3, 3}};
    // The dots are drawn half a bar's outer radius (ribbed 12 mm side bars, 25 mm skeleton bars).
    const double side = BarOuterDiameter("螺纹钢筋", 12) / 2, chord = BarOuterDiameter("螺纹钢筋", 25) / 2;
    for (const auto& slope : slopes) {
        TestGirder g;
        g.topLeftSlope = slope.left, g.topRightSlope = slope.right;
        OpenWithDiaphragms({}, true, 4, 7, g);
        for (int k : {0, 1}) {
            SCOPED_TRACE(std::to_string(slope.left) + "/" + std::to_string(slope.right) + " support " + std::to_string(k));
            auto d = Elevation(k);
            ASSERT_FALSE(views.sideBarGroupCounts.empty());
            const int fewest = *std::min_element(views.sideBarGroupCounts.begin(), views.sideBarGroupCounts.end());
            ASSERT_EQ(d->DrawDiaphragmSide(views), 1);
            double top = -1e300, bottom = 1e300, faceL = 1e300, faceR = -1e300;
            for (const AcGePoint3d& p : views.sectionOutline)
                top = std::max(top, p.y), bottom = std::min(bottom, p.y), faceL = std::min(faceL, p.x),
                faceR = std::max(faceR, p.x);
            std::vector<AcGePoint3d> sideBars, skeletonBars;
            for (AcDbObjectId id : GroupEntityIds(d->ViewGroupName("_S")))
                if (Opened<AcDbCircle> dot(id); dot && std::fabs(dot->radius() - side / 2) < 1e-6)
                    sideBars.push_back(dot->center());
                else if (dot && std::fabs(dot->radius() - chord / 2) < 1e-6)
                    skeletonBars.push_back(dot->center());
            std::size_t left = 0, right = 0;
            for (const AcGePoint3d& p : sideBars) {
                (p.x < (faceL + faceR) / 2 ? left : right) += 1;
                EXPECT_LT(p.y + side, top) << p.x << "," << p.y;
                EXPECT_GT(p.y - side, bottom) << p.x << "," << p.y;
                for (const AcGePoint3d& q : skeletonBars)
                    EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y) - side - chord, 2.5 - 1e-6)
                        << p.x << "," << p.y << " by " << q.x << "," << q.y;
            }
            EXPECT_GT(left, 5u);
            EXPECT_LE(left, static_cast<std::size_t>(fewest));
            EXPECT_LE(right, static_cast<std::size_t>(fewest));
            std::multiset<std::string> chains, expected;
            for (AcDbObjectId id : GroupEntityIds(d->ViewGroupName("_S")))
                if (Opened<AcDbDimension> dim(id); dim && dim->dimensionText() &&
                                                  std::string(dim->dimensionText()).find("×15") != std::string::npos)
                    chains.insert(dim->dimensionText());
            for (std::size_t column : {left, right}) expected.insert(std::to_string(column - 1) + "×15");
            EXPECT_EQ(chains, expected);
        }
    }
}

}  // namespace
