// The assembly at work: its parts read top-down with the cap's record, a failing part stopping the
// rest; the views stacking each part under the one above (base points, top elevations, mark
// numbers); the control points of all parts; the group names, what each view erases, and where
// the layout plan puts and turns a pier.
#include <gtest/gtest.h>

#include <cmath>
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "platform/text/encoding.h"
#include "project/project_database.h"
#include "project/read_report.h"
#include "substructure/bodies/circular_column_body.h"
#include "substructure/caps/pier_cap1.h"
#include "substructure/connections/tie_beam.h"
#include "substructure/foundations/single_row_pile.h"
#include "substructure/member_rows.h"
#include "substructure/pier_views.h"
#include "tests/substructure/pier_rows.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class Assembly : public SubstructureTest {
protected:
    void SetUp() override {
        SubstructureTest::SetUp();
        OpenRows(kPierRows);
    }
    void Line(const char* group) { AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), group, 0); }
    // The centre of each rebar-dot ring in the group.
    std::vector<AcGePoint3d> RingCentres(const char* group) const {
        std::vector<AcGePoint3d> centres;
        for (const Seen& s : OfKind(Drawn(group), "polyline"))
            if (s.points.size() == 3 && s.closed && s.bulges[0] == 1)
                centres.emplace_back((s.points[0].x + s.points[1].x) / 2, (s.points[0].y + s.points[1].y) / 2, 0);
        return centres;
    }
};

TEST_F(Assembly, PartsReadTopDownAndEveryPartGetsTheCapsRecord) {
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded()) << testing::PrintToString(MessageBoxes());
    auto* cap = dynamic_cast<CPierCap1Drawer*>(pier.Cap.get());
    auto* body = dynamic_cast<CCircularColumnBodyDrawer*>(pier.Body.get());
    auto* beam = dynamic_cast<CTieBeamDrawer*>(pier.Connection.get());
    auto* piles = dynamic_cast<CSingleRowPileDrawer*>(pier.Foundation.get());
    ASSERT_TRUE(cap && body && beam && piles);

    const CapInterface& record = pier.Interfaces.Cap;
    EXPECT_EQ(record.CapKind, 1);
    const double values[] = {1000, 180, 150, 50, 30, 20, 30, 20, 20, 20, 1.5707963267948966, 2};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(record.CapValues[i], values[i], 1e-12) << i;
    // The body took the cap's width and depth; its height is what the pier leaves under the cap
    // at the first column: 550 - 300·2 % - 150.
    EXPECT_DOUBLE_EQ(body->CapWidth, 180);
    EXPECT_DOUBLE_EQ(body->CapDepth, 150);
    EXPECT_NEAR(pier.Interfaces.Body.BodyValues[2], 394, 1e-9);
    EXPECT_EQ(pier.Interfaces.Body.BodyValues[0], 2);
    // One span between two piles; the beam ends where its faces meet the piles.
    EXPECT_EQ(pier.Interfaces.Connect.ConnectValues[0], 1);
    EXPECT_NEAR(pier.Interfaces.Connect.ConnectValues[1], 600 - 2 * std::sqrt(150.0 * 150 / 4 - 100.0 * 100 / 4), 1e-9);
    EXPECT_EQ(pier.Interfaces.Foundation.FoundationKind, 1);
    EXPECT_DOUBLE_EQ(pier.Interfaces.Foundation.FoundationValues[2], 2000);
    EXPECT_DOUBLE_EQ(piles->TieBeamHeight, 120);
    EXPECT_TRUE(MessageBoxes().empty());
}

TEST_F(Assembly, APartThatCannotReadStopsThePartsBelowIt) {
    PierAbutmentAssembly pier(4, g_ProjectDatabase);
    EXPECT_FALSE(pier.IsAssemblyLoaded());
    const auto& boxes = win::messageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "没有4号墩台帽梁数据！");
    EXPECT_EQ(boxes[0].caption, "数据错误");
    // The body was never read: its height is neither known nor written back.
    EXPECT_EQ(static_cast<CCircularColumnBodyDrawer*>(pier.Body.get())->Height, 0);
    CircularColumnBodyRow row;
    ASSERT_TRUE(ReadFirstRow(g_ProjectDatabase, row, MemberRowOf(CircularColumnBodyRow::kTable, 4)));
    EXPECT_EQ(row.H, 400);
}

// A foundation its row cannot give is said and left out, as one of an unknown type is: the pier
// above it stands (piles of a negative length once stood up through the deck). Inside a run that
// tells each data error once, the elevation, the plan and the sections that load the pier again say
// it once.
TEST_F(Assembly, AFoundationItsRowCannotGiveIsLeftOutOnceARun) {
    g_ProjectDatabase->execUtf8(text::toUtf8("UPDATE [单排桩基础信息表] SET [PileLength] = -2000 WHERE [PierAbutmentNum] = 1"));
    {
        ToldOnceScope run;
        for (int view = 0; view < 3; ++view) {
            PierAbutmentAssembly pier(1, g_ProjectDatabase);
            ASSERT_TRUE(pier.IsAssemblyLoaded());
            EXPECT_TRUE(pier.Cap && pier.Body && pier.Connection);
            EXPECT_FALSE(pier.Foundation);
        }
    }
    EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"单排桩基础信息表中1号墩台的PileLength超出范围（-2000）。"});
    // The next run says it again.
    PierAbutmentAssembly again(1, g_ProjectDatabase);
    EXPECT_EQ(MessageBoxes().size(), 2u);
}

TEST_F(Assembly, TheGeneralElevationStacksThePartsAndNumbersTheirMarks) {
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    pier.SetAssemblyDrawingState(g_DrawingParameters);
    pier.DrawElevationTexts = 0;
    DrawPierElevationGroup(pier);
    // Each part hangs from the bottom point of the one above; the columns are drawn 5.3·D long.
    ExpectPoint(pier.Cap->ElevationBasePoint, 0, 0);
    ExpectPoint(pier.Body->ElevationBasePoint, 0, -150);
    ExpectPoint(pier.Connection->ElevationBasePoint, 0, -150 - 5.3 * 120);
    ExpectPoint(pier.Foundation->ElevationBasePoint, 0, -150 - 5.3 * 120);
    struct Part {
        CSubstructureComponentDrawer* part;
        double top;
        int first;
    } parts[] = {{pier.Cap.get(), 8.5, 2}, {pier.Body.get(), 7.0, 3}, {pier.Connection.get(), 3.0, 5},
                 {pier.Foundation.get(), 3.0, 5}};
    for (const Part& p : parts) {
        EXPECT_NEAR(p.part->TopElevation, p.top, 1e-9);
        EXPECT_EQ(p.part->FirstMarkIndex, p.first);
        EXPECT_EQ(p.part->LayoutMode, 0);
        EXPECT_EQ(p.part->DrawElevationTexts, 0);
        EXPECT_EQ(p.part->Style.NoteTextStyle, g_DrawingParameters.NoteTextStyle);
    }
    std::vector<std::string> texts = Texts(Drawn("PA_1_V"));
    for (const char* mark : {"H1", "H2", "H3", "H4"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), mark), texts.end()) << mark;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "立面"), texts.end());
}

TEST_F(Assembly, ControlElevationsOfAllPartsInOrder) {
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    // Cap: the top at the blocks' inner faces, 450 either side at 2 %; columns: the soffit over
    // each column; tie beam: none; piles: top and tip.
    const std::vector<double> expected = {8.41, 8.59, 6.94, 7.06, 3.0, -17.0};
    const std::vector<double> values = CollectControlElevations(pier);
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], expected[i], 1e-9) << i;
}

TEST_F(Assembly, WithoutAConnectionTheFoundationHangsFromTheBodyAndTitlesThePlan) {
    PierAbutmentAssembly pier(2, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    pier.SetAssemblyDrawingState(g_DrawingParameters);
    pier.SetAssemblyPlanBasePoint(AcGePoint3d(10, 20, 0));
    DrawPierPlanGroup(pier);
    EXPECT_EQ(pier.Foundation->NoConnectionAbove, 1);
    ExpectPoint(pier.Foundation->TopPoint, 10, 20);
    EXPECT_EQ(Texts(Drawn("PA_2_H")), std::vector<std::string>{"平面"});
    DrawPierElevationGroup(pier);
    ExpectPoint(pier.Foundation->ElevationBasePoint, 0, -150 - 5.3 * 120);
}

TEST_F(Assembly, AFoundationAloneStandsAtTheAssemblysBasePoint) {
    PierAbutmentAssembly pier(3, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    pier.SetAssemblyDrawingState(g_DrawingParameters);
    pier.SetAssemblySideBasePoint(AcGePoint3d(-40, 70, 0));
    DrawPierSideGroup(pier);
    ExpectPoint(pier.Foundation->SideBasePoint, -40, 70);
    // The piles serve as columns: tops and tips of both.
    EXPECT_EQ(CollectControlElevations(pier).size(), 4u);
}

TEST_F(Assembly, EachViewErasesTheGroupsHoldingItsName) {
    for (const char* group : {"PA_1_V_L", "PA_1_V_Number", "PA_10_V", "PA_1_S", "PA_1_2_3_S_R"}) Line(group);
    PierAbutmentAssembly pier(1, g_ProjectDatabase);
    ASSERT_TRUE(pier.IsAssemblyLoaded());
    pier.SetAssemblyDrawingState(g_DrawingParameters);
    DrawLayoutElevationGroup(pier, 0);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_V"));
    EXPECT_TRUE(IsNamedGroupEmpty("PA_1_V_L"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_10_V"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_S"));
    // The pile draws the pier's number under itself, in a group of its own.
    EXPECT_EQ(Texts(Drawn("PA_1_V_Number")), std::vector<std::string>{"1"});

    DrawPierInCrossSection(pier, 2, 3, 0.5, 1);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_2_3_S_R"));
    DrawLayoutPlanGroup(pier, 0, -1);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_1_H_L"));
    DrawLayoutPlanGroup(pier, 0, 0);
    EXPECT_TRUE(IsNamedGroupEmpty("PA_1_H_L")) << "the whole bridge's plan replaces the half's";
}

TEST_F(Assembly, TheLayoutPlanTurnsTheLastAbutmentAHalfTurnFurther) {
    struct Case {
        int pier, pierCount, side;
        double offset;
        AcGePoint3d base;
        double rotation;  // about the base point
    };
    const double kPi = 3.14159265359;
    const Case cases[] = {
        // Pier 3 of 4 is the last: 2π - 90° + 0; the others π - 90° + 0.
        {3, 4, 0, 0, AcGePoint3d(70000, 0, 0), 2 * kPi - kPi / 2},
        {3, 5, 0, 0, AcGePoint3d(70000, 0, 0), kPi - kPi / 2},
        // The lateral offset goes to the right for the right half, to the left otherwise.
        {3, 5, 1, 2, AcGePoint3d(70000, -200, 0), kPi - kPi / 2},
        {3, 5, 0, 2, AcGePoint3d(70000, 200, 0), kPi - kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pier << " of " << c.pierCount << " side " << c.side);
        DrawPierInLayoutPlan(g_ProjectDatabase, c.pier, c.pierCount, g_DrawingParameters, c.side, c.offset);
        const char* group = c.side > 0 ? "PA_3_H_R" : "PA_3_H";
        std::vector<AcGePoint3d> centres = RingCentres(group);
        ASSERT_EQ(centres.size(), 2u);
        // The piles stand at x ∓300 along the pier before it is turned.
        for (int i = 0; i < 2; ++i) {
            const double x = i == 0 ? -300 : 300;
            ExpectPoint(centres[i], c.base.x + x * std::cos(c.rotation), c.base.y + x * std::sin(c.rotation));
        }
    }
}

TEST_F(Assembly, APierThatDoesNotLoadKeepsItsDrawing) {
    for (const char* group : {"PA_4_V", "PA_9_V"}) Line(group);
    DrawPierElevationView(g_ProjectDatabase, 4, g_DrawingParameters, 1, nullptr);
    DrawPierElevationView(g_ProjectDatabase, 9, g_DrawingParameters, 1, nullptr);
    EXPECT_FALSE(IsNamedGroupEmpty("PA_4_V"));
    EXPECT_FALSE(IsNamedGroupEmpty("PA_9_V"));
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"没有4号墩台帽梁数据！", "没有输入下构布置数据！"}));
}

}  // namespace
