// A precast girder's skew is held by its type's row and by its supports' rows: where they disagree the
// plans of the span say so under each plan and at the command line, naming both tables, both fields
// and both values and that the plan draws the girder's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "superstructure/girder_skew_rule.h"
#include "superstructure/tbeam_drawer.h"
#include "tests/superstructure/tbeam_fixture.h"

namespace {

GirderSkewFacts Facts(double pitch, std::vector<GirderSkewFacts::Support> supports, bool slab = false) {
    if (slab) return {3, "中板尺寸信息表", "Z16中板", "SlabPitch", "板端斜交角", pitch, std::move(supports)};
    return {1, "中梁尺寸信息表", "T20中梁", "TBeamPitch", "梁端斜交角", pitch, std::move(supports)};
}

TEST(GirderSkewRule, WhereTheGirdersEndsAndItsSupportsDisagree) {
    const struct {
        const char* what;
        GirderSkewFacts facts;
        const char* sheet;  // null: they agree
        const char* command;
    } cases[] = {
        {"square on square supports", Facts(90, {{0, 90}, {1, 90}}), nullptr, nullptr},
        {"skewed on supports of its skew, to the table's rounding", Facts(75, {{0, 75.004}, {1, 75}}), nullptr, nullptr},
        {"square on both supports skewed",
         Facts(90, {{0, 75}, {1, 75}}),
         "第1孔：[中梁尺寸信息表]中T20中梁的梁端斜交角为90，[下构布置信息表]中0号、1号墩台的斜交角为75，本图按前者绘制。",
         "第1孔：[中梁尺寸信息表]中T20中梁的TBeamPitch（梁端斜交角）为90，[下构布置信息表]中0号、1号墩台的"
         "PierAbutAngle（墩台斜交角）为75，本图按前者绘制。"},
        {"square on one skewed support", Facts(90, {{0, 90}, {1, 75}}),
         "第1孔：[中梁尺寸信息表]中T20中梁的梁端斜交角为90，[下构布置信息表]中1号墩台的斜交角为75，本图按前者绘制。", nullptr},
        {"skewed on supports of two other skews", Facts(70, {{0, 75}, {1, 80}}),
         "第1孔：[中梁尺寸信息表]中T20中梁的梁端斜交角为70，[下构布置信息表]中0号墩台的斜交角为75、1号墩台的斜交角为80，"
         "本图按前者绘制。",
         nullptr},
        {"a hollow slab's", Facts(90, {{2, 60}, {3, 60}}, true),
         "第3孔：[中板尺寸信息表]中Z16中板的板端斜交角为90，[下构布置信息表]中2号、3号墩台的斜交角为60，本图按前者绘制。",
         "第3孔：[中板尺寸信息表]中Z16中板的SlabPitch（板端斜交角）为90，[下构布置信息表]中2号、3号墩台的"
         "PierAbutAngle（墩台斜交角）为60，本图按前者绘制。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<GirderSkewDifference> d = GirderSkewDifferenceOf(c.facts);
        ASSERT_EQ(d.has_value(), c.sheet != nullptr);
        if (!d) continue;
        EXPECT_EQ(std::string(d->sheet), c.sheet);
        if (c.command) {
            EXPECT_EQ(std::string(d->command), c.command);
        }
    }
}

class GirderSkewPlanTest : public TBeamTest {
protected:
    void SetUp() override {
        TBeamTest::SetUp();
        OpenProjectOf(kTBeamProject);
    }
    void Execute(const char* sql) { project()->execUtf8(text::toUtf8(sql)); }
    void DrawPlans() {
        CTBeamDrawer drawer;
        drawer.SetDrawingKind(kGeneralDrawing);
        drawer.SetProject(g_ProjectDatabase);
        drawer.SetDrawingParameters(g_DrawingParameters);
        drawer.SetSpanNumber(1);
        drawer.DrawPlan(project(), AcGePoint3d());
    }
};

// Span 1 on supports skewed 75°: the beams' rows square, each plan says it under itself and the
// command line says it naming the columns; the beams' rows skewed alike, nothing is said.
TEST_F(GirderSkewPlanTest, EachPlanOfTheSpanSaysWhereTheTablesDisagree) {
    Execute("UPDATE [下构布置信息表] SET [PierAbutAngle] = 75 WHERE [PierAbutNum] IN (0, 1)");
    DrawPlans();
    const struct {
        const char* group;
        const char* line;
    } plans[] = {{"TBeam_1_H_Inside", "第1孔：[中梁尺寸信息表]中T20中梁的梁端斜交角为90，[下构布置信息表]中0号、1号墩台的斜交角为75，本图按前者绘制。"},
                 {"TBeam_1_H_Outside", "第1孔：[边梁尺寸信息表]中T20边梁的梁端斜交角为90，[下构布置信息表]中0号、1号墩台的斜交角为75，本图按前者绘制。"}};
    for (const auto& p : plans) {
        SCOPED_TRACE(p.group);
        const std::vector<std::string> texts = GroupTexts(p.group);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), p.line), 1);
    }
    EXPECT_NE(Transcript().find("[中梁尺寸信息表]中T20中梁的TBeamPitch（梁端斜交角）为90"), std::string::npos);
    EXPECT_NE(Transcript().find("[边梁尺寸信息表]中T20边梁的TBeamPitch（梁端斜交角）为90"), std::string::npos);

    ClearTranscript();
    Execute("UPDATE [中梁尺寸信息表] SET [TBeamPitch] = 75");
    Execute("UPDATE [边梁尺寸信息表] SET [TBeamPitch] = 75");
    DrawPlans();
    for (const auto& p : plans) {
        const std::vector<std::string> texts = GroupTexts(p.group);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), p.line), 0) << p.group;
    }
    EXPECT_EQ(Transcript().find("斜交角"), std::string::npos);
}

}  // namespace
