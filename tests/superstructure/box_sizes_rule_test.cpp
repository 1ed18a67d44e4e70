// A box girder's rows hold no size a girder cannot have: below 0, a length, depth, width or
// thickness of 0, an end's pitch of 0, 180 or beyond, widths across a section past its deck or its
// bottom, a cantilever root deeper than the girder. The rule names the member, the table, the
// field by its meaning and the value; each box sheet holds the girder and the sections it read to it
// through the kind and the section type, at the scale it read them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "superstructure/box_girder_drawer.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/box_sizes_rule.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

TEST(BoxSizesRule, RefusesWhatNoGirderHasNamingTheField) {
    const struct {
        const char* what;
        std::vector<BoxRowNumber> numbers;
        const char* said;  // null: the row fits
    } cases[] = {
        {"the demo's girder", {{"BoxLength", 2996}, {"BoxHeight", 180}, {"DistToBearing", 50}, {"StartPitch", 90},
                               {"EndPitch", 90}}, nullptr},
        {"a size of 0 a girder may have (no haunch, no web thickening)",
         {{"CavityTopWidth", 0}, {"WebChangeSect1", 0}, {"SuspendWidth2", 0}}, nullptr},
        {"slopes either way", {{"TopLeftSlope", 2}, {"TopRightSlope", -2}, {"BottomSlope", -20}}, nullptr},
        {"a negative depth", {{"BoxLength", 2996}, {"BoxHeight", -180}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）为-180，不能小于0，不能用于绘图。请修改BoxHeight。"},
        {"a negative size that may be 0", {{"CavityBotWidth", -30}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的CavityBotWidth（底板承托宽）为-30，不能小于0，不能用于绘图。"
         "请修改CavityBotWidth。"},
        {"a girder of no length", {{"BoxLength", 0, true}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的BoxLength（梁长）为0，须大于0，不能用于绘图。请修改BoxLength。"},
        {"a square end then an end along the axis", {{"StartPitch", 90}, {"EndPitch", 0}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的EndPitch（终点梁端斜交角）为0，须大于0且小于180（度，90为正交），"
         "不能用于绘图。请修改EndPitch。"},
        {"an end turned over", {{"StartPitch", 180}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的StartPitch（起点梁端斜交角）为180，须大于0且小于180（度，90为正交），"
         "不能用于绘图。请修改StartPitch。"},
        // A cantilever of no depth at its tip or at its outer part's end drew the section's outline
        // through one point twice (a knife edge, a spike under the deck).
        {"a cantilever tip of no depth", {{"SuspendWidth1", 0}, {"SuspendHeight1", 0, true}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的SuspendHeight1（悬臂端部厚）为0，须大于0，不能用于绘图。"
         "请修改SuspendHeight1。"},
        {"a cantilever's outer part ending in no depth", {{"SuspendHeight1", 20, true}, {"SuspendHeight2", 0, true}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的SuspendHeight2（悬臂外段末端厚）为0，须大于0，不能用于绘图。"
         "请修改SuspendHeight2。"},
        {"the first of two faults", {{"WebPly", 0, true}, {"TopWidth", -1200, true}},
         "数据错误：第3跨：[连续等截面箱梁立面、平面信息表]的WebPly（腹板厚）为0，须大于0，不能用于绘图。请修改WebPly。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Refusal> refusal = BoxRowRefusal("第3跨", "连续等截面箱梁立面、平面信息表", c.numbers);
        if (!c.said) {
            EXPECT_FALSE(refusal) << static_cast<const char*>(refusal->said);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_STREQ(static_cast<const char*>(refusal->said), c.said);
    }
}

using BoxSizesReadTest = SuperstructureTest;

// Span 1 of a continuous constant-depth girder with its two sections; `change` one column of one row.
std::string Girder(const std::string& change) {
    return "INSERT INTO [上构布置明细表] VALUES (1, '连续等截面箱梁桥', 30.0);\n"
           "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0);\n"
           "INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
           "[BoxHeight], [DiaphragmWidthL], [DiaphragmWidthR], [StartPitch], [EndPitch]) VALUES (1, '左边跨', '单箱单室', "
           "2996.0, 180.0, 50.0, 150.0, 90.0, 90.0);\n"
           "INSERT INTO [单箱单室箱梁横断面信息表] ([Position], [TopWidth], [BottomWidth], [SuspendWidth1], "
           "[SuspendWidth2], [TopDeckPly], [BottomDeckPly], [WebPly], [SuspendHeight1], [SuspendHeight2], "
           "[SuspendHeight3]) VALUES ('1_跨中', 1200, 600, 250, 50, 25, 22, 45, 20, 35, 55), "
           "('1_支点', 1200, 600, 250, 50, 25, 22, 45, 20, 35, 55);\n" +
           change;
}

// The girder of three cells side by side instead, its mid-span bottom haunch as given.
std::string ThreeCells(const std::string& midBottomHaunch) {
    const std::string columns =
        "INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [TopWidth], [BottomWidth], [SuspendWidth1], "
        "[SuspendWidth2], [TopDeckPly], [BottomDeckPly], [OutWebPly], [CenterWebPly], [SuspendHeight1], "
        "[SuspendHeight2], [SuspendHeight3], [CavityTopWidth], [CavityBotWidth]) VALUES ";
    return "UPDATE [连续等截面箱梁立面、平面信息表] SET [TransectType]='单箱多室';" + columns +
           "('1_跨中', 3, 1600, 1000, 200, 50, 25, 22, 45, 40, 20, 35, 55, 60, " + midBottomHaunch +
           "), ('1_支点', 3, 1600, 1000, 200, 50, 25, 22, 45, 40, 20, 35, 55, 60, 138);";
}

// The rows read at the scale of the general drawing's sections: the table's own value is said.
TEST_F(BoxSizesReadTest, TheGirderAndItsSectionsAsReadByTheirKindAndType) {
    const struct {
        std::string change;
        const char* said;  // null: read
    } cases[] = {
        {"", nullptr},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight]=-180;",
         "数据错误：第1跨：[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）为-180，不能小于0，不能用于绘图。请修改BoxHeight。"},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET [BoxHeight]=0;",
         "数据错误：第1跨：[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）为0，须大于0，不能用于绘图。请修改BoxHeight。"},
        {"UPDATE [连续等截面箱梁立面、平面信息表] SET [StartPitch]=0;",
         "数据错误：第1跨：[连续等截面箱梁立面、平面信息表]的StartPitch（起点梁端斜交角）为0，须大于0且小于180（度，90为正交），"
         "不能用于绘图。请修改StartPitch。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopWidth]=-1200 WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的TopWidth（顶板宽）为-1200，不能小于0，不能用于绘图。"
         "请修改TopWidth。"},
        // 45 + 37 + 200 + 0 leave the 180 cm girder's cell at the support no height.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopDeckPly]=45, [BottomDeckPly]=37, [CavityTopHeight]=200 "
         "WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的TopDeckPly（顶板厚）为45、BottomDeckPly（底板厚）为37、"
         "CavityTopHeight（顶板承托高）为200、CavityBotHeight（底板承托高）为0，合计282，不小于[连续等截面箱梁立面、平面信息表]的"
         "BoxHeight（梁高）180，箱室没有高度，不能用于绘图。请减小顶底板厚度或承托高，或加大BoxHeight。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [BottomDeckPly]=0 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的BottomDeckPly（底板厚）为0，须大于0，不能用于绘图。"
         "请修改BottomDeckPly。"},
        // The widths across: 2×(250+50+45) of cantilevers and webs leave top haunches of 255 meeting under the
        // crown, bottom haunches under 255 a floor between them.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [CavityTopWidth]=255, [CavityBotWidth]=254;", nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=0, [SuspendWidth2]=0;", nullptr},
        // Upright webs: the haunches of 300 pass the crown by the widths alone.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [CavityTopWidth]=300 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendWidth1（悬臂外段宽）为250、"
         "SuspendWidth2（悬臂内段宽）为50、WebPly（腹板厚）为45、CavityTopWidth（顶板承托宽）为300，"
         "2×SuspendWidth1+2×SuspendWidth2+2×WebPly+2×CavityTopWidth合计1290，大于TopWidth（顶板宽）1200，"
         "箱室的顶板承托相互交叉，不能用于绘图。请将CavityTopWidth减小至255，或将TopWidth加大至1290。"},
        // A bottom wider than the cantilevers' roots (130 from the middle against 300): webs flaring
        // out under the deck, refused with a shorter cantilever, a narrower bottom or a wider deck.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=420, [CavityTopWidth]=60 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的TopWidth（顶板宽）为1200、SuspendWidth1（悬臂外段宽）为420、"
         "SuspendWidth2（悬臂内段宽）为50、BottomWidth（底板宽）为600，悬臂根部（腹板顶）距中线130，小于底板半宽300，"
         "腹板向下外倾，不能用于绘图。请将SuspendWidth1减小至250，或将BottomWidth减小至260，或将TopWidth加大至1540。"},
        // Each remedy draws.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=250, [CavityTopWidth]=60 WHERE [Position]='1_跨中';",
         nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=420, [BottomWidth]=260, [CavityTopWidth]=60 "
         "WHERE [Position]='1_跨中';",
         nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=420, [TopWidth]=1540, [CavityTopWidth]=60 "
         "WHERE [Position]='1_跨中';",
         nullptr},
        // A cantilever twice as wide: past the deck by the widths' sum (1310 against 1200); the
        // shorter cantilever and the wider deck that keep the widths also stand the webs upright.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=500, [CavityTopWidth]=60 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendWidth1（悬臂外段宽）为500、"
         "SuspendWidth2（悬臂内段宽）为50、WebPly（腹板厚）为45、CavityTopWidth（顶板承托宽）为60，"
         "2×SuspendWidth1+2×SuspendWidth2+2×WebPly+2×CavityTopWidth合计1310，大于TopWidth（顶板宽）1200，"
         "箱室的顶板承托相互交叉，不能用于绘图。请将SuspendWidth1减小至250，或将TopWidth加大至1700。"},
        // Under a bottom as wide as the deck no cantilever serves.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=420, [BottomWidth]=1200 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的TopWidth（顶板宽）为1200、SuspendWidth1（悬臂外段宽）为420、"
         "SuspendWidth2（悬臂内段宽）为50、BottomWidth（底板宽）为1200，悬臂根部（腹板顶）距中线130，小于底板半宽600，"
         "腹板向下外倾，不能用于绘图。请将BottomWidth减小至260，或将TopWidth加大至2140。"},
        // Webs too thick for the deck: no part a section may lack gives back enough.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=50, [SuspendWidth2]=50, [WebPly]=600 "
         "WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的SuspendWidth1（悬臂外段宽）为50、"
         "SuspendWidth2（悬臂内段宽）为50、WebPly（腹板厚）为600、CavityTopWidth（顶板承托宽）为0，"
         "2×SuspendWidth1+2×SuspendWidth2+2×WebPly+2×CavityTopWidth合计1400，大于TopWidth（顶板宽）1200，"
         "箱室的顶板承托相互交叉，不能用于绘图。请将TopWidth加大至1401，并将BottomWidth加大至1201，或减小这些宽度。"},
        // That advice applied as written draws.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendWidth1]=50, [SuspendWidth2]=50, [WebPly]=600, [TopWidth]=1401, "
         "[BottomWidth]=1201 WHERE [Position]='1_支点';",
         nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [CavityBotWidth]=300 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的WebPly（腹板厚）为45、CavityBotWidth（底板承托宽）为300，"
         "2×WebPly+2×CavityBotWidth合计690，不小于BottomWidth（底板宽）600，箱室的底板承托之间不留底板，不能用于绘图。"
         "请将CavityBotWidth减小至254，或将BottomWidth加大至691，并将SuspendWidth1减小至204。"},
        // Bottom haunches meeting mid-floor leave the floor's upper bar no length.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [CavityBotWidth]=255 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的WebPly（腹板厚）为45、CavityBotWidth（底板承托宽）为255，"
         "2×WebPly+2×CavityBotWidth合计600，不小于BottomWidth（底板宽）600，箱室的底板承托之间不留底板，不能用于绘图。"
         "请将CavityBotWidth减小至254，或将BottomWidth加大至601，并将SuspendWidth1减小至249。"},
        // Three cells side by side: each holds two bottom haunches between the outer and the inner webs.
        {ThreeCells("150"),
         "数据错误：第1跨跨中断面（1_跨中）：[单箱多室箱梁横断面信息表]的OutWebPly（外腹板厚）为45、CenterWebPly（中腹板厚）为40、"
         "CavityBotWidth（底板承托宽）为150，BoxNumber为3，2×OutWebPly+2×CenterWebPly+6×CavityBotWidth合计1070，"
         "不小于BottomWidth（底板宽）1000，箱室的底板承托之间不留底板，不能用于绘图。请将CavityBotWidth减小至138，"
         "或将BottomWidth加大至1071。"},
        {ThreeCells("138"), nullptr},  // the haunch the refusal offers leaves room
        // The cantilever's root against the girder's depth: as deep as the girder its webs' faces are points.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendHeight3]=180 WHERE [Position]='1_跨中';", nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendHeight3]=550 WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的SuspendHeight3（悬臂根部厚）为550，"
         "大于梁在该处的高度（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线300处180），"
         "悬臂低于梁底，不能用于绘图。请将SuspendHeight3改为不大于180，或加大BoxHeight。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendHeight3]=180.5 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendHeight3（悬臂根部厚）为180.5，"
         "大于梁在该处的高度（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线300处180），"
         "悬臂低于梁底，不能用于绘图。请将SuspendHeight3改为不大于180，或加大BoxHeight。"},
        // Every part of the cantilever against the girder's depth where it stands: the outer part's
        // end alone, then with the root, each named with its limit.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendHeight2]=200 WHERE [Position]='1_跨中';",
         "数据错误：第1跨跨中断面（1_跨中）：[单箱单室箱梁横断面信息表]的SuspendHeight2（悬臂外段末端厚）为200，"
         "大于梁在该处的高度（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线350处180），"
         "悬臂低于梁底，不能用于绘图。请将SuspendHeight2改为不大于179.9，或加大BoxHeight。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [SuspendHeight1]=190, [SuspendHeight2]=200, [SuspendHeight3]=210 "
         "WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的SuspendHeight1（悬臂端部厚）为190、"
         "SuspendHeight2（悬臂外段末端厚）为200、SuspendHeight3（悬臂根部厚）为210，大于梁在该处的高度"
         "（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线600处180、距中线350处180、"
         "距中线300处180），悬臂低于梁底，不能用于绘图。请将SuspendHeight1改为不大于179.9，SuspendHeight2改为不大于179.9，"
         "SuspendHeight3改为不大于180，或加大BoxHeight。"},
        // Under a 2 % crossfall over a level bottom the girder is 174 deep at the web face: a root of
        // 180 hangs under the soffit there; 174, the advice, fits. The shallower side speaks.
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopLeftSlope]=2, [TopRightSlope]=-2, [SuspendHeight3]=180 "
         "WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的SuspendHeight3（悬臂根部厚）为180，"
         "大于梁在该处的高度（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线300处174），"
         "悬臂低于梁底，不能用于绘图。请将SuspendHeight3改为不大于174，或加大BoxHeight。"},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopLeftSlope]=2, [TopRightSlope]=-2, [SuspendHeight3]=174 "
         "WHERE [Position]='1_支点';",
         nullptr},
        {"UPDATE [单箱单室箱梁横断面信息表] SET [TopLeftSlope]=1, [TopRightSlope]=1, [SuspendHeight3]=178 "
         "WHERE [Position]='1_支点';",
         "数据错误：第1跨支点断面（1_支点）：[单箱单室箱梁横断面信息表]的SuspendHeight3（悬臂根部厚）为178，"
         "大于梁在该处的高度（[连续等截面箱梁立面、平面信息表]的BoxHeight（梁高）180计入顶、底板横坡，距中线300处177），"
         "悬臂低于梁底，不能用于绘图。请将SuspendHeight3改为不大于177，或加大BoxHeight。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        OpenProjectOf(Girder(c.change));
        const BoxKind* kind = FindBoxKind("连续等截面箱梁桥");
        ASSERT_NE(kind, nullptr);
        BoxGirderSpanData girder;
        CString transectType;
        ASSERT_TRUE(kind->readGirderRow(project(), 1, 2.0, &girder, &transectType));
        std::optional<Refusal> refusal = BoxGirderSizesRefusal("连续等截面箱梁桥", 1, girder, 2.0, true);
        const struct {
            const char* position;
            int section;
        } sections[] = {{"1_跨中", 0}, {"1_支点", 1}};
        for (const auto& [position, k] : sections) {
            BoxSectionDims section;
            ASSERT_TRUE(ReadBoxSection(project(), transectType, position, 2.0, &section));
            if (!refusal) refusal = BoxSectionSizesRefusal(transectType, position, section, 2.0);
            if (!refusal) refusal = BoxSectionCellRefusal("连续等截面箱梁桥", 1, girder, transectType, k, section, 2.0);
        }
        if (!c.said) {
            EXPECT_FALSE(refusal) << static_cast<const char*>(refusal->said);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_STREQ(static_cast<const char*>(refusal->said), c.said);
    }
}

}  // namespace
