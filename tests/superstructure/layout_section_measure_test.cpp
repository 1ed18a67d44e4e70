// The room at a support is measured over the girders a span's layout section lays at the cut: the
// measure lays them as the drawn section does (the same undersides and deck centre, on the same
// crossfall), draws nothing, and says nothing where the drawn section says what stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boxgirder/box_section_layout.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/slab_drawer.h"
#include "superstructure/tbeam_drawer.h"
#include "tests/superstructure/slab_fixture.h"

namespace {

using Given = CSuperstructureDrawer::GivenCrossfall;

// One row drives both the measure and the drawing. What is laid and what is said are separate
// expectations, since a section can lay its first girder and still stop with a message.
struct MeasureCase {
    const char* name;
    const char* sql;  // the change to the rows (code page 936), "" none
    // The cut goes by the support's number: span 2 begins at cut 1 and ends at cut 2, and span 1
    // is cut at its far end, 1.
    int span, cut;
    Given crossfall;
    bool lays;          // whether the measure lays a girder
    const char* said;   // the drawn section's message box, null none
};

class SectionMeasureTest : public TBeamTest {
protected:
    // Each case on a fresh project of the rows: the drawer measures at the cut, then another draws
    // the section there; the two must agree, and only the drawing may speak.
    template <class Drawer>
    void ExpectMeasureAsDrawn(const char* rows, const MeasureCase& c) {
        SCOPED_TRACE(c.name);
        // The changes below delete or overwrite rows, so a project shared between cases would
        // carry one case's damage into the next.
        OpenProjectOf(rows);
        if (*c.sql) project()->execUtf8(text::toUtf8(c.sql));
        // The measure gets only the project and the span: no drawing kind, parameters or base
        // point, so it must manage without them.
        Drawer measured;
        measured.SetProject(g_ProjectDatabase);
        measured.SetSpanNumber(c.span);
        // Both counts are taken before the measure and compared afterwards, so messages and groups
        // already present do not matter.
        const size_t boxes = MessageBoxes().size();
        const size_t groups = Groups().size();
        const bool laid = measured.MeasureLayoutSection(project(), 0, c.cut, c.crossfall, 0);
        EXPECT_EQ(laid, c.lays);
        EXPECT_EQ(MessageBoxes().size(), boxes) << "the measure says nothing";
        EXPECT_EQ(Groups().size(), groups) << "the measure draws nothing";

        // A second drawer, so nothing the measure read or laid can help the drawing agree with it.
        Drawer drawn;
        drawn.SetDrawingKind(kLayoutDrawing);
        drawn.SetProject(g_ProjectDatabase);
        drawn.SetDrawingParameters(g_DrawingParameters);
        drawn.SetSpanNumber(c.span);
        // The section is drawn at the origin so that its coordinates compare with the measure's
        // without a shift.
        drawn.SetGirderSectionBasePoint(AcGePoint3d(0, 0, 0));
        // Without a given crossfall the setter is not called, leaving the drawn section on the
        // slopes of its own rows, as the measure is.
        if (c.crossfall.given) drawn.SetSectionCrossfall(c.crossfall.left, c.crossfall.right);
        drawn.DrawCrossSection(project(), 1, 1.0, 0, 0, c.cut, AcGePoint3d(0, 0, 0));
        if (c.said) {
            // Exactly one more box since the count was taken. The measure was already shown to add
            // none, so this one is the drawing's. The assertion also guards the read of the last
            // box.
            ASSERT_EQ(MessageBoxes().size(), boxes + 1);
            EXPECT_EQ(MessageBoxes().back(), c.said);
        } else {
            EXPECT_EQ(MessageBoxes().size(), boxes);
        }
        // Must hold before the loop indexes both lists. It also covers sections that stop part
        // way: both must have laid the same girders before stopping.
        ASSERT_EQ(measured.SectionSoffits.size(), drawn.SectionSoffits.size());
        for (size_t i = 0; i < drawn.SectionSoffits.size(); ++i) {
            const SectionSoffit &m = measured.SectionSoffits[i], &d = drawn.SectionSoffits[i];
            // Compared exactly, with no tolerance: the two must reach the same numbers, not merely
            // close ones.
            EXPECT_EQ(m.left, d.left) << i;
            EXPECT_EQ(m.right, d.right) << i;
            EXPECT_EQ(m.y, d.y) << i;
            EXPECT_EQ(m.rightY, d.rightY) << i;
        }
        // The deck centre is compared only where a girder was laid.
        if (laid) ExpectPoint(measured.DeckCentrePoint, drawn.DeckCentrePoint.x, drawn.DeckCentrePoint.y, 0);
    }
};

const Given kOwn{};
// The two sides differ in size as well as sign, so swapping them or using one for both would show.
const Given kRoute{true, 0.03, -0.015};

// The edge beam is laid first, so a missing edge type leaves nothing while a missing middle type
// leaves one beam. Two beams are the fewest accepted.
TEST_F(SectionMeasureTest, TBeamsAreMeasuredAsTheirSectionLaysThem) {
    const MeasureCase cases[] = {
        {"every beam", "", 1, 1, kOwn, true, nullptr},
        {"on the route's crossfall", "", 1, 1, kRoute, true, nullptr},
        {"the cut where the span begins", "", 2, 1, kOwn, true, nullptr},
        {"two beams", "UPDATE [T梁布置信息表] SET TBeamsEverySpan = 2", 1, 1, kOwn, true, nullptr},
        // The left edge beam stands before the middle beam's row is missed.
        {"a middle type without a row", "DELETE FROM [中梁尺寸信息表]", 1, 1, kOwn, true, "数据库中没有T梁尺寸信息"},
        {"an edge type without a row", "DELETE FROM [边梁尺寸信息表]", 1, 1, kOwn, false, "数据库中没有T梁尺寸信息"},
        {"one beam", "UPDATE [T梁布置信息表] SET TBeamsEverySpan = 1", 1, 1, kOwn, false,
         "T梁布置信息表中第1跨的T梁少于两片（TBeamsEverySpan为1），无法绘制横断面。请修改TBeamsEverySpan。"},
        {"no spacing", "UPDATE [T梁布置信息表] SET TransverseDist = 0", 1, 1, kOwn, false,
         "T梁布置信息表中第1跨的梁距（TransverseDist）须大于0，无法绘制横断面。请修改TransverseDist。"},
        {"no layout row", "DELETE FROM [T梁布置信息表]", 1, 1, kOwn, false, "数据库中没有T梁布置信息"},
        {"no general information", "DELETE FROM [一般信息表]", 1, 1, kOwn, false, "数据库中没有一般信息表"},
    };
    // An assertion that fails inside the helper returns from the helper only, so the remaining
    // cases still run.
    for (const MeasureCase& c : cases) ExpectMeasureAsDrawn<CTBeamDrawer>(kTBeamProject, c);
}

// Slabs follow the same order as the beams: without the edge type none is laid, without the middle
// type the first edge slab stands.
TEST_F(SectionMeasureTest, HollowSlabsAreMeasuredAsTheirSectionLaysThem) {
    const MeasureCase cases[] = {
        {"every slab", "", 1, 1, kOwn, true, nullptr},
        {"on the route's crossfall", "", 2, 2, kRoute, true, nullptr},
        {"the cut where the span begins", "", 2, 1, kOwn, true, nullptr},
        {"a middle type without a row", "DELETE FROM [中板尺寸信息表]", 1, 1, kOwn, true, "数据库中没有空心板尺寸信息"},
        {"an edge type without a row", "DELETE FROM [边板尺寸信息表]", 1, 1, kOwn, false, "数据库中没有空心板尺寸信息"},
        {"one slab", "UPDATE [空心板布置信息表] SET SlabsEverySpan = 1", 1, 1, kOwn, false,
         "空心板布置信息表中第1跨的空心板少于两块（SlabsEverySpan为1），无法绘制横断面。请修改SlabsEverySpan。"},
        {"no layout row", "DELETE FROM [空心板布置信息表]", 1, 1, kOwn, false, "数据库中没有空心板布置信息"},
    };
    for (const MeasureCase& c : cases) ExpectMeasureAsDrawn<CHollowSlabDrawer>(kSlabProject, c);
}

// A box's measure keeps the rows its first end read for its other end: each end on its own crossfall.
TEST_F(SectionMeasureTest, BoxGirdersAreMeasuredAsTheirSectionLaysThem) {
    // Span 2 of the T-beam project becomes a box, its old row deleted first so that one row
    // describes the span. The mid-span and support sections have different top widths, 1200 and
    // 1000.
    const std::string rows = std::string(kTBeamProject) +
        "DELETE FROM [上构布置明细表] WHERE SpanNumber = 2;\n"
        "INSERT INTO [上构布置明细表] VALUES (2, '简支等截面箱梁桥', 20.0);\n"
        "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxHeight], [BoxLength]) "
        "VALUES (2, '单箱单室', 160, 1996);\n"
        "INSERT INTO [单箱单室箱梁横断面信息表] ([Position], [TopWidth], [BottomWidth], [SuspendWidth1], "
        "[SuspendWidth2], [TopDeckPly], [BottomDeckPly], [WebPly], [SuspendHeight1], [SuspendHeight2], "
        "[SuspendHeight3], [TopLeftSlope], [TopRightSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], "
        "[CavityBotHeight]) VALUES ('2_跨中', 1200, 600, 200, 50, 25, 22, 45, 20, 35, 55, 2, -2, 60, 20, 30, 15), "
        "('2_支点', 1000, 600, 200, 50, 25, 22, 45, 20, 35, 55, 2, -2, 60, 20, 30, 15);\n";
    // A cut at a support needs the support's section: with only that row deleted nothing is laid,
    // although the mid-span row remains.
    const MeasureCase cases[] = {
        {"the box", "", 2, 2, kOwn, true, nullptr},
        {"on the route's crossfall", "", 2, 1, kRoute, true, nullptr},
        {"a section type no table holds", "UPDATE [简支等截面箱梁立面、平面信息表] SET TransectType = '三箱'", 2, 2,
         kOwn, false, "数据错误：第2跨：[简支等截面箱梁立面、平面信息表]的TransectType（横断面类型）为“三箱”，不是箱梁图所画的横断面类型（单箱单室、单箱多室、多箱单室）"
         "，不能用于绘图。请将TransectType改为单箱单室、单箱多室、多箱单室之一。"},
        {"no support section", "DELETE FROM [单箱单室箱梁横断面信息表] WHERE Position = '2_支点'", 2, 2, kOwn, false,
         "数据库中没有单箱单室箱梁横断面信息"},
        {"no girder row", "DELETE FROM [简支等截面箱梁立面、平面信息表]", 2, 2, kOwn, false,
         "数据库中没有简支等截面箱梁立面、平面信息"},
    };
    for (const MeasureCase& c : cases) ExpectMeasureAsDrawn<CBoxGirderDrawer>(rows.c_str(), c);

    // Both ends measured by one drawer, as the support room measures a span.
    OpenProjectOf(rows.c_str());
    CBoxGirderDrawer both;
    both.SetProject(g_ProjectDatabase);
    both.SetSpanNumber(2);
    ASSERT_TRUE(both.MeasureLayoutSection(project(), 0, 1, kOwn, 0));
    // A copy, because the next measure replaces the drawer's own list.
    const std::vector<SectionSoffit> own = both.SectionSoffits;
    // The rows hold slopes in percent: 2 and -2 become 0.02 and -0.02.
    EXPECT_EQ(both.LeftCrossfall, 0.02);
    EXPECT_EQ(both.RightCrossfall, -0.02);
    ASSERT_TRUE(both.MeasureLayoutSection(project(), 0, 2, kRoute, 0));
    // The same count as before shows that the second measure starts its list afresh and does not
    // add to the first end's.
    ASSERT_EQ(both.SectionSoffits.size(), own.size());
    EXPECT_EQ(both.LeftCrossfall, 0.03) << "the second end lies on its own crossfall";
    EXPECT_EQ(both.RightCrossfall, -0.015);
    // Back to the first end after a given crossfall: had the second measure written 0.03 into the
    // kept rows, it would come back here in place of 0.02.
    ASSERT_TRUE(both.MeasureLayoutSection(project(), 0, 1, kOwn, 0));
    EXPECT_EQ(both.LeftCrossfall, 0.02) << "the rows kept as read, not as the last end laid them";
    EXPECT_EQ(both.RightCrossfall, -0.02);
    EXPECT_EQ(both.SectionSoffits[0].left, own[0].left);
    EXPECT_EQ(both.SectionSoffits[0].y, own[0].y);
    EXPECT_EQ(both.SectionSoffits[0].rightY, own[0].rightY);
}

// Checks the layout function alone, without a project or a drawer.
TEST(BoxSectionLayout, EachTypeLaysItsOutlineAndAMultiBoxTooFewNone) {
    BoxSectionDims s;
    s.TopWidth = 1200, s.BottomWidth = 300, s.BottomSpace = 100, s.SuspendWidth1 = 100, s.SuspendWidth2 = 50;
    s.ConnectWidth1 = 20, s.ConnectWidth2 = 10, s.TopDeckPly = 25, s.BottomDeckPly = 22, s.WebPly = 40;
    s.SuspendHeight1 = 20, s.SuspendHeight2 = 35, s.SuspendHeight3 = 55, s.SuspendHeight4 = 20;
    struct Case {
        const char* type;
        int boxes;
        // The rules set the fewest boxes for the multi-box type: two under Simple, one under
        // Continuous. The same single box is therefore refused by one and laid by the other.
        SectionRules rules;
        size_t points;      // of the one outline; 0 none
        const char* fault;  // null none
    };
    // Three cells in one box keep the 11 points of a plain box, as cells do not alter the outline,
    // while three separate boxes take 23. An unknown type yields neither outline nor refusal, so a
    // caller must report it itself.
    const Case cases[] = {
        {"单箱单室", 0, SectionRules::Simple, 11, nullptr},
        {"单箱多室", 3, SectionRules::Continuous, 11, nullptr},
        {"多箱单室", 3, SectionRules::Simple, 23, nullptr},
        {"多箱单室", 1, SectionRules::Continuous, 11, nullptr},
        {"多箱单室", 1, SectionRules::Simple, 0, "多箱单室箱梁的箱数为1,少于2个,横断面未画出。"},
        {"多箱单室", 0, SectionRules::Continuous, 0, "多箱单室箱梁的箱数为0,少于1个,横断面未画出。"},
        {"三箱", 2, SectionRules::Simple, 0, nullptr},
    };
    // Away from the origin, so an outline laid without adding the base point would fail the crown
    // checks.
    const AcGePoint3d base(500, 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.boxes));
        // The dimensions are shared by all cases and only the number of boxes changes, so it must
        // be set before each call.
        s.BoxNumber = c.boxes;
        const BoxSectionLayout laid = LayBoxSection(c.type, s, 160, base, c.rules);
        EXPECT_EQ(laid.outlines.size(), c.points ? 1u : 0u);
        if (c.points) {
            EXPECT_EQ(laid.outlines[0].size(), c.points);
            EXPECT_EQ(laid.crown.x, 500) << "the crown stands on the centre line";
            EXPECT_GT(laid.crown.y, 100 + 150);
        } else {
            // With nothing laid the crown stays at the base point.
            EXPECT_EQ(laid.crown, base);
        }
        EXPECT_EQ(laid.refusal.has_value(), c.fault != nullptr);
        // Both are tested so that a missing refusal fails the check above and is not dereferenced
        // here.
        if (c.fault && laid.refusal) {
            EXPECT_EQ(std::string(laid.refusal->said), c.fault);
        }
    }
}

}  // namespace
