// The girder's row of the box-girder rebar table: found by its exact key, read by name, and the top
// slab's combined bars checked against the girder lengths.
#include <gtest/gtest.h>

#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

class RebarTableTest : public BoxRebarTest {
protected:
    // The test girder of `rows` read for the sheet of `mode`: refused in one message holding `words`,
    // or, without words, read without a word.
    void ExpectRead(const std::string& rows, int mode, const char* words) {
        OpenGirder(TestGirder{}, rows);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, mode, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), words ? 0 : 1);
        const std::vector<std::string> said = TakeMessages();
        if (words) {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(words), std::string::npos) << said[0];
        } else {
            EXPECT_TRUE(said.empty()) << said[0];
        }
    }
};

constexpr const char* kNoRow = "数据库中没有所需箱梁的普通钢筋信息";
// The groups' lengths against the girders': the first group's a against the end girders less the
// groove and the cover, its b against half a middle girder.
constexpr const char* kEndsTooShort =
    "数据错误：(1,2)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板上层纵向钢筋组合信息为第1组2968,0，2968长于边跨箱梁的"
    "BoxLength（梁长）2980cm减预留槽宽度与顶板上层钢筋保护层厚度所余的2967.5cm，不能用于绘图。"
    "请修改顶板上层纵向钢筋组合信息，或核对箱梁立面、平面信息表的BoxLength。";
constexpr const char* kMiddleTooShort =
    "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板上层纵向钢筋组合信息为第1组100,1751，2×1751长于中跨"
    "箱梁的BoxLength（梁长）3500cm，不能用于绘图。请修改顶板上层纵向钢筋组合信息，或核对箱梁立面、平面信息表的BoxLength。";

struct ComboCase {
    const char* name;
    std::vector<double> boxLengths;  // the spans' girders; one span: simply supported
    const char* combination;         // count 1
    const char* message;             // null: accepted
};

TEST_F(RebarTableTest, TopCombinedBarsMustFitTheGirders) {
    const ComboCase cases[] = {
        // End girders 3000 and 2980: a <= 2980 - groove 8 - cover 4.5; b is not tested for two spans.
        {"two spans, a 2967", {3000, 2980}, "2967,99999", nullptr},
        {"two spans, a 2968", {3000, 2980}, "2968,0", kEndsTooShort},
        // A 3500 cm middle girder takes b up to its half.
        {"three spans, b 1750", {3000, 3500, 3000}, "100,1750", nullptr},
        {"three spans, b 1751", {3000, 3500, 3000}, "100,1751", kMiddleTooShort},
        // A single simply supported span has no combined bars, whatever the row says.
        {"one simply supported span", {3000}, "99999,99999", nullptr},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestGirder g;
        const int n = static_cast<int>(c.boxLengths.size());
        g.boxLengths = c.boxLengths;
        if (n == 1) g.structureType = "简支等截面箱梁桥";
        if (n == 2) g.positions = {"左边跨", "右边跨"};
        // Each girder in a span it fits: a middle span's as long, the others 4 cm longer.
        g.spanLengths.clear();
        for (int i = 0; i < n; ++i) g.spanLengths.push_back((c.boxLengths[i] + (g.positions[i] == "中跨" ? 0 : 4)) / 100);
        const std::string key = "(1," + std::to_string(n) + ")箱梁";
        OpenGirder(g, TestRebarRow(key, 1, c.combination));
        CBoxGirderRebarDrawer drawer(project(), 1, n, 1, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), c.message ? 0 : 1);
        EXPECT_EQ(TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (n == 1) {
            EXPECT_EQ(drawer.RebarTable.TopUpperLongComboCount, 0);
            EXPECT_EQ(drawer.RebarTable.BottomLowerLongComboCount, 0);
        }
    }
}

TEST_F(RebarTableTest, RowIsReadByNameUnderItsExactKey) {
    OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁 ", 0, "") + TestRebarRow("(1,3)箱梁", 2, "750,750/600,600", 15, 4.5));
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    ASSERT_EQ(drawer.ReadBoxRebarTable(), 1);
    const BoxRebarTable& t = drawer.RebarTable;
    EXPECT_EQ(t.GirderKey, "(1,3)箱梁");
    EXPECT_EQ(t.ConcreteGrade, 50);
    EXPECT_EQ(t.TopUpperLongComboCount, 2);
    EXPECT_EQ(t.TopUpperLongComboInfo, "750,750/600,600");
    EXPECT_EQ(t.GrooveWidth, 15);
    EXPECT_EQ(t.GrooveDepth, 6);
    EXPECT_EQ(t.TopUpperCover, 4.5);
    EXPECT_EQ(t.BottomLowerLongComboCount, 2);
}

// The girder's spans against their supports' stakes and its rows' sizes, each span of the girder held
// before a view is drawn: refused naming the table, the row and the value.
TEST_F(RebarTableTest, AGirderNoSiteCanBuildIsRefusedBeforeItIsDrawn) {
    const struct {
        const char* what;
        const char* change;  // SQL
        const char* message;
    } cases[] = {
        {"the middle span of no length", "UPDATE [上构布置明细表] SET [SpanLength] = 0 WHERE [SpanNumber] = 2",
         "数据错误：[上构布置明细表]第2孔的SpanLength为0，[下构布置信息表]中1号、2号墩台的PierAbutStake为130、160，相距30："
         "孔长须大于0，且等于其两端墩台的桩号之差，不能用于绘图。请将[上构布置明细表]第2孔的SpanLength改为30。"},
        {"the last span's support moved", "UPDATE [下构布置信息表] SET [PierAbutStake] = 200 WHERE [PierAbutNum] = 3",
         "数据错误：[上构布置明细表]第3孔的SpanLength为30，[下构布置信息表]中2号、3号墩台的PierAbutStake为160、200，相距40："
         "孔长须大于0，且等于其两端墩台的桩号之差，不能用于绘图。请将[下构布置信息表]中3号墩台的PierAbutStake改为190。"},
        {"a girder of negative depth", "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight] = -180 WHERE [InWhichSpan] = 3",
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）为-180，不能小于0，不能用于绘图。请修改BoxHeight。"},
        {"a girder ten times its span", "UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxLength] = 29960 WHERE [InWhichSpan] = 3",
         "数据错误：[连续等截面箱梁立面、平面信息表]中InWhichSpan为3的行的BoxLength为29960，[上构布置明细表]第3孔的SpanLength"
         "为30，梁比孔长26960，伸过支承线：梁立于其孔两端的支承线之间，梁长不大于孔长，且比孔长短不超过10（连续箱梁的中跨与孔同长），"
         "不能用于绘图。请将[连续等截面箱梁立面、平面信息表]中InWhichSpan为3的行的BoxLength改为2996。"},
        // A skew of 0.9° moves an end 382 m across the half of a 12 m deck: the bars were scheduled at
        // negative lengths.
        {"ends whose skew lines meet on the deck", "UPDATE [下构布置信息表] SET [PierAbutAngle] = 0.9 WHERE [PierAbutNum] = 2",
         "数据错误：第2跨：[下构布置信息表]中1号、2号墩台的PierAbutAngle（墩台斜交角）为90、0.9，梁端沿斜交线跨过半个桥面宽"
         "（横断面的TopWidth为1200）共偏移38194cm，不小于[连续等截面箱梁立面、平面信息表]的BoxLength（梁长）3000，"
         "两端线在桥面内相交，不能用于绘图。请修改PierAbutAngle，使其更接近90。"},
        {"a web of no thickness at a support", "UPDATE [单箱单室箱梁横断面信息表] SET [WebPly] = 0 WHERE [Position] = '2_支点'",
         "数据错误：第2跨支点断面（2_支点）：[单箱单室箱梁横断面信息表]的WebPly（腹板厚）为0，须大于0，不能用于绘图。"
         "请修改WebPly。箱梁外形须沿梁不变，此修改须对Position为1_跨中、1_支点、2_跨中、2_支点、3_跨中、3_支点的各行一并作出。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁", 0, "") + c.change + ";\n");
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
        EXPECT_EQ(drawer.LoadBoxStructure(1.0), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
}

TEST_F(RebarTableTest, MissingRowOrBadSpacingStopsTheRead) {
    const struct {
        const char* name;
        std::string rows;
        const char* message;
    } cases[] = {
        {"a key with a trailing blank", TestRebarRow("(1,3)箱梁 ", 0, ""), kNoRow},
        {"no row", "", kNoRow},
        {"no table", "DROP TABLE [钢筋混凝土箱梁普通钢筋布置信息表];\n", kNoRow},
        {"a bottom transverse spacing of 0",
         TestRebarRow("(1,3)箱梁", 0, "") + "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [底板横向钢筋间距] = 0;\n",
         "(1,3)箱梁的底板横向钢筋间距为0,应大于0!"},
        {"a top main spacing left empty",
         TestRebarRow("(1,3)箱梁", 0, "") +
             "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板跨中纵向主筋间距] = NULL;\n",
         "(1,3)箱梁的顶板跨中纵向主筋间距为0,应大于0!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGirder(TestGirder{}, c.rows);
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 1, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
}

// A value no girder holds, in one column of the web drawing's row (or of its sections): refused in
// the one form naming the column, the columns it adds up with and a value that draws, in a time and
// memory the drawing's size bounds (a count of 2^31 once filled the memory).
TEST_F(RebarTableTest, ValuesNoGirderHoldsAreRefusedNamingTheColumn) {
    const std::string row = TestRebarRow("(1,3)箱梁", 2, "750,750/600,600") + WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/");
    constexpr const char* kRebar = "钢筋混凝土箱梁普通钢筋布置信息表";
    const struct {
        const char* column;
        const char* value;  // SQL
        const char* message;
        const char* table = kRebar;
        const char* where = "";  // every row of the table
    } cases[] = {
        {"顶板跨中纵向主筋间距", "1e308", "钢筋混凝土箱梁普通钢筋布置信息表第1行的顶板跨中纵向主筋间距超出范围（1e+308）。"},
        {"腹板侧面保护层厚度", "-1e999", "钢筋混凝土箱梁普通钢筋布置信息表第1行的腹板侧面保护层厚度超出范围（-inf）。"},
        // Skeletons of 16 mm bars (1.75 cm outside) side by side within the 36 cm between the covers
        // of a 45 cm web: 21 stand, 22 do not; a cover of 45 leaves no room for any.
        {"腹板纵向骨架钢筋片数", "32767",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板纵向骨架钢筋片数为32767，32767片骨架的钢筋（外径1.75）"
         "中心相距共57340.5，加两侧的腹板侧面保护层厚度4.5（至钢筋中心）共57349.5，宽于第1跨跨中断面（1_跨中）"
         "[单箱单室箱梁横断面信息表]的WebPly（腹板厚）45，不能用于绘图。请将腹板纵向骨架钢筋片数改为不多于21，或加大WebPly。"},
        {"腹板纵向骨架钢筋片数", "22",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板纵向骨架钢筋片数为22，22片骨架的钢筋（外径1.75）"
         "中心相距共36.75，加两侧的腹板侧面保护层厚度4.5（至钢筋中心）共45.75，宽于第1跨跨中断面（1_跨中）"
         "[单箱单室箱梁横断面信息表]的WebPly（腹板厚）45，不能用于绘图。请将腹板侧面保护层厚度改为不大于4.1，"
         "或将腹板纵向骨架钢筋片数改为不多于21，或加大WebPly。"},
        {"腹板侧面保护层厚度", "45",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板纵向骨架钢筋片数为3，3片骨架的钢筋（外径1.75）"
         "中心相距共3.5，加两侧的腹板侧面保护层厚度45（至钢筋中心）共93.5，宽于第1跨跨中断面（1_跨中）"
         "[单箱单室箱梁横断面信息表]的WebPly（腹板厚）45，不能用于绘图。请将腹板侧面保护层厚度改为不大于20.7，或加大WebPly。"},
        // A zone lies at one end of a span: 149 stirrups at 10 fit half of the 2996 cm girder, 150 not.
        {"腹板边跨外端箍筋根数", "2147483648",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板边跨外端箍筋根数为2147483647，以腹板端部箍筋间距10"
         "排布共21474836470，长于第1跨[连续等截面箱梁立面、平面信息表]的BoxLength（梁长）2996之半1498，不能用于绘图。"
         "请将腹板边跨外端箍筋根数改为不多于149，或修改腹板端部箍筋间距，或核对BoxLength。"},
        {"腹板边跨内端箍筋根数", "150",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板边跨内端箍筋根数为150，以腹板端部箍筋间距10"
         "排布共1500，长于第1跨[连续等截面箱梁立面、平面信息表]的BoxLength（梁长）2996之半1498，不能用于绘图。"
         "请将腹板边跨内端箍筋根数改为不多于149，或修改腹板端部箍筋间距，或核对BoxLength。"},
        {"腹板中跨一端箍筋根数", "-1",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板中跨一端箍筋根数为-1，不能小于0，不能用于绘图。"
         "请修改腹板中跨一端箍筋根数。"},
        // A cover below 0 stands the bars outside the concrete.
        {"底板下层钢筋保护层厚度", "-4.5",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的底板下层钢筋保护层厚度为-4.5，不能小于0，不能用于绘图。"
         "请修改底板下层钢筋保护层厚度。"},
        // So does one that leaves the bars it reaches, with the stirrups round them, past the face.
        {"顶板上层钢筋保护层厚度", "0.045",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板上层钢筋保护层厚度为0.045（至顶板上层纵向受力钢筋中心，"
         "该筋外径1.75），外绕顶板上层横向受力钢筋（外径1.6），其外缘伸出表面2.4，钢筋不在混凝土内，不能绘图。"
         "请将顶板上层钢筋保护层厚度改为不小于4。"},
        {"底板下层钢筋保护层厚度", "0",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的底板下层钢筋保护层厚度为0（至底板下层纵向受力钢筋中心，"
         "该筋外径1.75），外绕腹板内箍筋（外径1.3），其外缘伸出表面2.2，钢筋不在混凝土内，不能绘图。"
         "请将底板下层钢筋保护层厚度改为不小于3.7。"},
        // A cover that keeps the bars inside but leaves less than the code's cover outside them.
        {"底板下层钢筋保护层厚度", "3.6",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的底板下层钢筋保护层厚度为3.6（至底板下层纵向受力钢筋中心，"
         "该筋外径1.75），外绕腹板内箍筋（外径1.3），其外缘距表面仅1.4，小于保护层1.5，不能绘图。"
         "请将底板下层钢筋保护层厚度改为不小于3.7。"},
        {"腹板侧面保护层厚度", "0.045",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板侧面保护层厚度为0.045（至顶板上层纵向受力钢筋中心，"
         "该筋外径1.75），外绕腹板内箍筋（外径1.3），其外缘伸出表面2.1，钢筋不在混凝土内，不能绘图。"
         "请将腹板侧面保护层厚度改为不小于3.7。"},
        // Every web has its chords, side bars, stirrups and diagonals: a diameter of 0 is none to draw.
        {"腹板内箍筋直径", "0",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板内箍筋直径为0，每片腹板都有腹板箍筋，须为钢筋直径，"
         "不能用于绘图。请修改腹板内箍筋直径。"},
        {"顶板上层纵向受力钢筋直径", "0",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的顶板上层纵向受力钢筋直径为0，每片腹板都有腹板骨架的上弦钢筋，"
         "须为钢筋直径，不能用于绘图。请修改顶板上层纵向受力钢筋直径。"},
        {"腹板侧面构造钢筋直径", "0",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板侧面构造钢筋直径为0，每片腹板都有腹板侧面构造钢筋，"
         "须为钢筋直径，不能用于绘图。请修改腹板侧面构造钢筋直径。"},
        {"腹板骨架边跨内端斜筋根数", "32767",
         "数据错误：(1,3)箱梁：[钢筋混凝土箱梁普通钢筋布置信息表]的腹板骨架边跨内端斜筋根数为32767，以腹板骨架斜筋间距20"
         "排布共655340，长于第1跨[连续等截面箱梁立面、平面信息表]的BoxLength（梁长）2996之半1498，不能用于绘图。"
         "请将腹板骨架边跨内端斜筋根数改为不多于74，或修改腹板骨架斜筋间距，或核对BoxLength。"},
        {"腹板骨架斜筋间距", "0", "(1,3)箱梁的腹板骨架斜筋间距为0,应大于0!"},
        {"腹板骨架中弯起钢筋根数", "3", "(1,3)箱梁的腹板骨架中弯起钢筋根数为3,与腹板骨架中弯起钢筋信息给出的根数不符!"},
        // A cantilever root as deep as the girder less its bottom slab leaves the webs' outer faces no
        // height for their side bars (they were scheduled 25 below none).
        {"SuspendHeight3", "158",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendHeight3（悬臂根部厚）为158，与BottomDeckPly（底板厚）"
         "22合计180，不小于[连续等截面箱梁立面、平面信息表]的BoxHeight 180，腹板外侧面在底板以上没有高度，放不下腹板侧面构造钢筋，"
         "不能用于绘图。请减小SuspendHeight3或BottomDeckPly，或加大BoxHeight。",
         "单箱单室箱梁横断面信息表"},
        // The webs' bars of every section are laid out in the first one: a deck, cantilever or bottom
        // of another width elsewhere leaves them outside the concrete there, and so does a deck lower
        // at the webs by more than the stirrups' cover.
        {"SuspendWidth1", "125",
         "数据错误：第2跨支点断面（2_支点）：[单箱单室箱梁横断面信息表]的SuspendWidth1为125，与其余各断面的250不同："
         "腹板钢筋在各断面按同一外形排布，箱梁外形须沿梁不变，不能用于绘图。请将第2跨支点断面（2_支点）的SuspendWidth1改为250。",
         "单箱单室箱梁横断面信息表", " WHERE [Position] = '2_支点'"},
        // No outer cantilever part over a bottom half the deck: the webs lean out so far that their
        // skeletons, carried up to the deck's bars, stand past its edge.
        {"SuspendWidth1", "0",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendWidth1（悬臂外段宽）为0，腹板外侧面自底板角点"
         "斜向悬臂根部（TopWidth为1200，SuspendWidth2为50，BottomWidth为600），其骨架钢筋（腹板侧面保护层厚度4.5）向上延至"
         "顶板上层钢筋（保护层厚度4.5）处距中线645.7，在桥面边缘钢筋以外（距中线595.5，顶板悬臂外侧钢筋保护层厚度4.5），"
         "腹板骨架伸出桥面，不能用于绘图。请将各断面的SuspendWidth1改为不小于37，或将各断面的BottomWidth加大至不小于861。",
         "单箱单室箱梁横断面信息表"},
        // Half the sections one way and half the other: the first span's mid-span section's is the girder's.
        {"BottomWidth", "590",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的BottomWidth为590，与另3个断面的600不同："
         "腹板钢筋在各断面按同一外形排布，箱梁外形须沿梁不变，不能用于绘图。请将第1跨支点断面（1_支点）的BottomWidth改为600。",
         "单箱单室箱梁横断面信息表", " WHERE [Position] LIKE '%_支点'"},
        // The roots 300 out: a slope 2 % steeper lowers the deck there by 6, the stirrups lie 2.3 under it;
        // 0.3 % steeper lowers it by 0.9, leaving them 1.4 under it, less than the code's cover.
        {"TopLeftSlope", "0",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的TopLeftSlope为2，与第1跨跨中断面（1_跨中）的0不同，"
         "腹板外侧处桥面低6，而按该断面排布的腹板箍筋距桥面仅2.3（顶板上层钢筋保护层厚度4.5减钢筋所占），箍筋露出混凝土，"
         "不能用于绘图。请将第1跨支点断面（1_支点）的TopLeftSlope改为0，或使各断面的TopLeftSlope相同。",
         "单箱单室箱梁横断面信息表", " WHERE [Position] = '1_跨中'"},
        {"TopRightSlope", "-3",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的TopRightSlope为-3，与第1跨跨中断面（1_跨中）的-2不同，"
         "腹板外侧处桥面低3，而按该断面排布的腹板箍筋距桥面仅2.3（顶板上层钢筋保护层厚度4.5减钢筋所占），箍筋露出混凝土，"
         "不能用于绘图。请将第1跨支点断面（1_支点）的TopRightSlope改为-2，或使各断面的TopRightSlope相同。",
         "单箱单室箱梁横断面信息表", " WHERE [Position] LIKE '%_支点'"},
        {"TopRightSlope", "-2.3",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的TopRightSlope为-2.3，与第1跨跨中断面（1_跨中）的-2不同，"
         "腹板外侧处桥面低0.9，而按该断面排布的腹板箍筋距桥面仅2.3（顶板上层钢筋保护层厚度4.5减钢筋所占），"
         "桥面低后箍筋距桥面仅1.4，小于保护层1.5，不能用于绘图。请将第1跨支点断面（1_支点）的TopRightSlope改为-2，"
         "或使各断面的TopRightSlope相同。",
         "单箱单室箱梁横断面信息表", " WHERE [Position] LIKE '%_支点'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        OpenGirder(TestGirder{}, row + "UPDATE [" + c.table + "] SET [" + c.column + "] = " + c.value + c.where + ";\n");
        CBoxGirderRebarDrawer drawer(project(), 1, 3, 3, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), 0);
        EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    }
    // A deck higher at the supports (a flatter slope) leaves the bars deeper under it: read.
    OpenGirder(TestGirder{}, row + "UPDATE [单箱单室箱梁横断面信息表] SET [TopRightSlope] = -1 WHERE [Position] LIKE '%_支点';\n");
    {
        CBoxGirderRebarDrawer flatter(project(), 1, 3, 3, g_DrawingParameters);
        ASSERT_EQ(flatter.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(flatter.ReadBoxRebarTable(), 1);
        EXPECT_TRUE(TakeMessages().empty());
    }
    // The outer cantilever part the refusal offers stands the skeletons in the deck: read.
    OpenGirder(TestGirder{}, row + "UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1] = 37;\n");
    {
        CBoxGirderRebarDrawer leaning(project(), 1, 3, 3, g_DrawingParameters);
        ASSERT_EQ(leaning.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(leaning.ReadBoxRebarTable(), 1);
        EXPECT_TRUE(TakeMessages().empty());
    }
    // The same row within those bounds is read.
    OpenGirder(TestGirder{}, row + "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [腹板边跨内端箍筋根数] = 149;\n");
    CBoxGirderRebarDrawer drawer(project(), 1, 3, 3, g_DrawingParameters);
    ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
    TakeMessages();
    EXPECT_EQ(drawer.ReadBoxRebarTable(), 1);
    EXPECT_TRUE(TakeMessages().empty());
}

// Each slab's sheet draws every bar of its slab whatever the girder (its lap bars where its bars are
// combined): a diameter of 0 there is refused naming the column; the other slab's bars are not its
// sheet's. Before, such a bar was scheduled as "&0" of no weight.
TEST_F(RebarTableTest, ASlabSheetRefusesABarOfItsSlabOfNoDiameter) {
    const struct {
        int mode;  // 1 the top slab's sheet, 2 the bottom slab's
        const char* column;
        int topCombos;  // the top slab's combined bars (the bottom slab's are 2 in the row)
        bool refused;
    } cases[] = {
        {1, "顶板上层纵向受力钢筋直径", 2, true},     {1, "顶板上层横向受力钢筋直径", 2, true},
        {1, "顶板纵向梗腋钢筋直径", 2, true},         {1, "顶板上层纵向搭接钢筋直径", 2, true},
        {1, "顶板上层纵向搭接钢筋直径", 0, false},    {1, "底板下层纵向受力钢筋直径", 2, false},
        {2, "底板下层纵向受力钢筋直径", 2, true},     {2, "底板上层纵向构造钢筋直径", 2, true},
        {2, "底板横向梗腋钢筋直径", 2, true},         {2, "底板下层纵向搭接钢筋直径", 2, true},
        {2, "顶板上层纵向受力钢筋直径", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " on sheet " + std::to_string(c.mode) + ", top combinations " +
                     std::to_string(c.topCombos));
        OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁", c.topCombos, c.topCombos ? "750,750/600,600" : "") +
                                     "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [" + c.column + "] = 0;\n");
        CBoxGirderRebarDrawer drawer(project(), 1, 3, c.mode, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        TakeMessages();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), c.refused ? 0 : 1);
        const std::vector<std::string> said = TakeMessages();
        if (c.refused) {
            ASSERT_EQ(said.size(), 1u);
            EXPECT_NE(said[0].find(std::string("的") + c.column + "为0，每"), std::string::npos) << said[0];
            EXPECT_NE(said[0].find(std::string("请修改") + c.column + "。"), std::string::npos) << said[0];
        } else {
            EXPECT_TRUE(said.empty());
        }
    }
}

// A slab sheet lays its bars from the row's spacings and combined bars from its combination text: a
// spacing closer than its thickest bar stands beside its neighbour, or a count naming groups its text
// does not give, is refused naming the columns. Before, bars stood through each other and combined
// bars were scheduled 0 long.
TEST_F(RebarTableTest, ASlabSheetRefusesBarsItCannotLay) {
    const struct {
        int mode;
        const char* update;  // SET …
        const char* words;   // in the refusal; none where the row is read
    } cases[] = {
        {2, "[底板纵向主筋间距] = 0.125", "的底板纵向主筋间距为0.125，小于底板纵向钢筋（直径16mm）所能排的最小间距3.2cm（外径16mm加一倍直径的净距），不能用于绘图。请将底板纵向主筋间距加大到不小于3.2，或减小钢筋直径。"},
        {2, "[底板纵向主筋间距] = 3.2", nullptr},
        {1, "[顶板横向钢筋间距] = 2", "的顶板横向钢筋间距为2，小于顶板横向钢筋（直径16mm）"},
        {1, "[底板横向钢筋间距] = 2", nullptr},  // not the top slab's sheet's bars
        {2, "[底板下层纵向钢筋组合数] = 3, [底板下层纵向钢筋组合信息] = '700,600/500,400'",
         "的底板下层纵向钢筋组合数为3，而底板下层纵向钢筋组合信息“700,600/500,400”的第3组没有大于0的长度"},
        {2, "[底板下层纵向钢筋组合数] = 2, [底板下层纵向钢筋组合信息] = '700,600/500,400'", nullptr},
        {1, "[顶板上层纵向钢筋组合数] = 1, [顶板上层纵向钢筋组合信息] = ''", "的顶板上层纵向钢筋组合数为1，而顶板上层纵向钢筋组合信息“”"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.update) + " on sheet " + std::to_string(c.mode));
        ExpectRead(TestRebarRow("(1,3)箱梁", 2, "750,750/600,600") + kTopSlabBarColumns +
                       "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET " + c.update + ";\n",
                   c.mode, c.words);
    }
}

// A slab sheet draws every section's bars by the first span's mid-span section and lays two layers in
// each slab: a section of another width, cantilever or deck slope, or a slab too thin for its layers
// at their covers, is refused naming the section and the column. Before, the bars stood outside the
// concrete of the other sections, or through each other in the thin slab.
TEST_F(RebarTableTest, ASlabSheetRefusesSectionsItCannotLayItsBarsIn) {
    const struct {
        int mode;
        const char* update;  // of [单箱单室箱梁横断面信息表]
        const char* words;   // in the refusal; none where the row is read
    } cases[] = {
        {1, "[SuspendHeight1] = 15 WHERE [Position] = '2_支点'",
         "第2跨支点断面（2_支点）：[单箱单室箱梁横断面信息表]的SuspendHeight1为15，与其余各断面的20不同："
         "顶板钢筋在各断面按同一外形排布"},
        {1, "[TopLeftSlope] = 1 WHERE [Position] LIKE '%_支点'", "的TopLeftSlope为1，与另3个断面的2不同：顶板钢筋"},
        {2, "[SuspendWidth1] = 125 WHERE [Position] = '2_支点'", "的SuspendWidth1为125，与其余各断面的250不同：底板钢筋"},
        {2, "[SuspendHeight1] = 15 WHERE [Position] = '2_支点'", nullptr},  // not the bottom slab's
        {1, "[SuspendHeight1] = 12.1",
         "第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendHeight1（悬臂端部厚）为12.1，放不下两层纵向钢筋："
         "两层保护层（顶板上层、下层钢筋保护层厚度，至钢筋中心）共9，加两层钢筋各半个外径与其间一倍直径的净距共3.2，"
         "须厚12.2，不能用于绘图。请将各断面的SuspendHeight1改为不小于12.2，或减小顶板上层、下层钢筋保护层厚度，"
         "使两者之和不大于8.9。"},
        {1, "[SuspendHeight1] = 12.2", nullptr},
        {1, "[SuspendHeight3] = 0", "的SuspendHeight3（悬臂根部厚）为0，放不下两层纵向钢筋"},  // no covers serve
        {1, "[SuspendHeight3] = 3", "请将各断面的SuspendHeight3改为不小于12.2。"},
        // Covers of 4.2 and 3.5 at least keep the code's cover outside the bars: a slab that leaves less
        // than their 7.7 for them names only its thickness.
        {1, "[SuspendHeight3] = 10.8", "请将各断面的SuspendHeight3改为不小于12.2。"},
        {1, "[SuspendHeight3] = 10.9", "请将各断面的SuspendHeight3改为不小于12.2，或减小顶板上层、下层钢筋保护层厚度，"
                                       "使两者之和不大于7.7。"},
        {2, "[BottomDeckPly] = [BottomDeckPly] - 15", "的BottomDeckPly（底板厚）为7，放不下两层纵向钢筋"},
        // A top haunch where the first section has none: its bars were never laid out.
        {1, "[CavityTopWidth] = 0 WHERE [Position] = '1_跨中'",
         "第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的CavityTopWidth为60，有顶板承托，而第1跨跨中断面（1_跨中）的"
         "CavityTopWidth为0，没有承托"},
        {1, "[CavityTopWidth] = 0 WHERE [Position] LIKE '%_支点'", nullptr},
        {1, "[CavityTopHeight] = 0 WHERE [Position] = '1_跨中'", nullptr},  // a flat haunch is laid along
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.update) + " on sheet " + std::to_string(c.mode));
        ExpectRead(TestRebarRow("(1,3)箱梁", 2, "750,750/600,600") + kTopSlabBarColumns +
                       "UPDATE [单箱单室箱梁横断面信息表] SET " + c.update + ";\n",
                   c.mode, c.words);
    }
}

// A slab sheet lays the inner layers and the cantilevers' edge bars at their covers too: a cover that
// leaves those bars, or the transverse bars round them, outside the concrete is refused on the sheet
// that draws them, with the least cover that keeps them in. Before, they were drawn through the face.
TEST_F(RebarTableTest, ASlabSheetRefusesACoverThatLeavesItsInnerBarsOutside) {
    const struct {
        int mode;
        const char* column;
        const char* value;
        const char* words;  // in the refusal; none where the row is read
    } cases[] = {
        {1, "顶板下层钢筋保护层厚度", "0",
         "的顶板下层钢筋保护层厚度为0（至顶板下层悬臂纵向构造钢筋中心，该筋外径1.3），外绕顶板下层悬臂横向构造钢筋（外径1.3），"
         "其外缘伸出表面2，钢筋不在混凝土内，不能绘图。请将顶板下层钢筋保护层厚度改为不小于3.5。"},
        {1, "顶板下层钢筋保护层厚度", "3.4", "小于保护层1.5，不能绘图。请将顶板下层钢筋保护层厚度改为不小于3.5。"},
        {1, "顶板下层钢筋保护层厚度", "3.5", nullptr},
        {1, "顶板悬臂外侧钢筋保护层厚度", "0.045",
         "的顶板悬臂外侧钢筋保护层厚度为0.045（至顶板上层纵向受力钢筋中心，该筋外径1.75），外绕顶板上层横向受力钢筋（外径1.75），"
         "其外缘伸出表面2.6"},
        {2, "底板上层钢筋保护层厚度", "1", "的底板上层钢筋保护层厚度为1（至底板上层纵向构造钢筋中心"},
        {2, "顶板下层钢筋保护层厚度", "0", nullptr},  // not the bottom slab's sheet's bars
        {3, "底板上层钢筋保护层厚度", "0", nullptr},  // nor the webs'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value + " on sheet " + std::to_string(c.mode));
        ExpectRead(TestRebarRow("(1,3)箱梁", 2, "750,750/600,600") + kTopSlabBarColumns +
                       WebBarColumns(2, "螺纹钢筋,28,150,300,300,T/螺纹钢筋,28,250,400,400,F,T/") +
                       "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [" + c.column + "] = " + c.value + ";\n",
                   c.mode, c.words);
    }
}

// The combination groups are lettered A to Z: a larger count is said for the slab drawn and cut, and
// the groups read are no more than that (the texts give 27 groups).
TEST_F(RebarTableTest, CombinationCountsBeyondTheLettersAreCut) {
    std::string groups = "750,750";
    for (int g = 1; g < 27; ++g) groups += "/750,750";
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        OpenGirder(TestGirder{}, TestRebarRow("(1,3)箱梁", 2, groups) +
                                     "UPDATE [钢筋混凝土箱梁普通钢筋布置信息表] SET [顶板上层纵向钢筋组合数] = 2147483648, "
                                     "[底板下层纵向钢筋组合数] = 27, [底板下层纵向钢筋组合信息] = '" + groups + "';\n");
        CBoxGirderRebarDrawer drawer(project(), 1, 3, mode, g_DrawingParameters);
        ASSERT_EQ(drawer.LoadBoxStructure(1.0), 1);
        ClearTranscript();
        EXPECT_EQ(drawer.ReadBoxRebarTable(), 1);
        const std::string said = Transcript();
        EXPECT_EQ(drawer.RebarTable.TopUpperLongComboCount, 26);
        EXPECT_EQ(drawer.RebarTable.BottomLowerLongComboCount, 26);
        EXPECT_EQ(said.find("顶板上层纵向钢筋组合数2147483647超过26组") != std::string::npos, mode == 1) << said;
        EXPECT_EQ(said.find("底板下层纵向钢筋组合数27超过26组") != std::string::npos, mode == 2) << said;
    }
}

TEST(RebarCombinations, GroupsAreReadFromTheFrontAndMissingNumbersAreZero) {
    const auto groups = ParseRebarCombinations("750,750/600.5,600/7", 4);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].a, 750);
    EXPECT_EQ(groups[1].a, 600.5);
    EXPECT_EQ(groups[1].b, 600);
    EXPECT_EQ(groups[2].a, 0);  // no ","
    EXPECT_EQ(groups[3].b, 0);  // past the text
}

}  // namespace
