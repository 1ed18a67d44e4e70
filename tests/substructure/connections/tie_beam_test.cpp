// The tie beam: its clear length between the piles, its refusals, that it hands its top elevation
// down unchanged, and that a row of one pile gives no beam and no dimension of one.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/win/message_box.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "substructure/connections/tie_beam.h"
#include "tests/substructure/substructure_fixture.h"

namespace {

class TieBeam : public SubstructureTest {
protected:
    // A beam b × Hb over n piles of diameter Dp at spacing s.
    std::unique_ptr<CTieBeamDrawer> Read(const std::string& beam, const std::string& piles) {
        OpenRows("INSERT INTO [系梁信息表] VALUES (1, " + beam +
                                    ");\nINSERT INTO [单排桩基础信息表] VALUES (1, " + piles + ");");
        auto part = std::make_unique<CTieBeamDrawer>(1, SquarePier());
        EXPECT_EQ(part->ReadData(g_ProjectDatabase, CapInterface{}), 1);
        part->SetDrawingStyle(g_DrawingParameters);
        part->SetLayoutMode(0);
        return part;
    }
};

TEST_F(TieBeam, TheBeamEndsWhereItsFacesMeetThePiles) {
    struct Case {
        const char* what;
        const char* beam;
        const char* piles;
        double length, width;
        int spans;
    } cases[] = {
        // 500 - 2·√(150²/4 - 90²/4) = 500 - 2·60.
        {"piles wider than the beam", "90, 120", "3, 150, 2000, 500", 380, 90, 2},
        {"piles thinner than the beam", "120, 100", "2, 100, 2000, 500", 500, 100, 1},
        {"one pile", "90, 120", "1, 150, 2000, 500", 380, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto part = Read(c.beam, c.piles);
        EXPECT_NEAR(part->ClearLength, c.length, 1e-9);
        EXPECT_DOUBLE_EQ(part->BeamWidth, c.width);
        EXPECT_EQ(part->SpanCount, c.spans);
        ConnectInterface record;
        part->GetLowerInterface(&record, nullptr);
        EXPECT_EQ(record.ConnectValues[0], c.spans);
        EXPECT_NEAR(record.ConnectValues[1], c.length, 1e-9);
    }
}

TEST_F(TieBeam, WithoutItsRowsTheBeamIsRefused) {
    OpenRows("INSERT INTO [系梁信息表] VALUES (1, 90, 120);\nINSERT INTO [单排桩基础信息表] VALUES (2, 2, 150, 2000, 500);");
    CTieBeamDrawer first(1, SquarePier());
    EXPECT_EQ(first.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    CTieBeamDrawer second(2, SquarePier());
    EXPECT_EQ(second.ReadData(g_ProjectDatabase, CapInterface{}), 0);
    EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"单排桩基础信息表中没有1号墩台的基础数据！", "系梁信息表中没有2号墩台的系梁数据！"}));
}

TEST_F(TieBeam, ItKeepsTheElevationAndAddsNoControlPoint) {
    auto part = Read("90, 120", "2, 150, 2000, 500");
    part->SetTopElevation(12.345, 5);
    part->ComputeLowerInterface();
    double bottom = 0;
    int last = 0;
    part->GetBottomElevation(&bottom, &last);
    EXPECT_EQ(bottom, 12.345);
    EXPECT_EQ(last, 4) << "the foundation starts at the mark number the beam received";
    EXPECT_TRUE(part->GetControlElevations().empty());
}

TEST_F(TieBeam, ARowOfOnePileHasNoBeamToDraw) {
    auto part = Read("90, 120", "1, 150, 2000, 500");
    part->DrawPlan(1.0, 0, "PLAN");
    part->DrawElevation(1.0, 0, "V");
    part->DrawSide(1.0, 0, 0, "S");
    EXPECT_EQ(Texts(Drawn("PLAN")), std::vector<std::string>{"平面"});
    EXPECT_TRUE(OfKind(Drawn("PLAN"), "dimension").empty());
    EXPECT_TRUE(Drawn("V").empty());
    // The side view still shows the beam's section.
    EXPECT_EQ(OfKind(Drawn("S"), "polyline").size(), 1u);
    EXPECT_EQ(OfKind(Drawn("S"), "dimension").size(), 2u);
}

TEST_F(TieBeam, OneBeamInEachSpanWithItsDimensionsAtTheLast) {
    auto part = Read("90, 120", "3, 150, 2000, 500");
    part->DrawElevation(1.0, 0, "V");
    const std::vector<Seen> drawn = Drawn("V");
    const std::vector<Seen> beams = OfKind(drawn, "polyline");
    ASSERT_EQ(beams.size(), 2u);
    ExpectPoint(beams[0].points[0], -250 + 190, 0);
    ExpectPoint(beams[1].points[2], 250 - 190, -120);
    const std::vector<Seen> dims = OfKind(drawn, "dimension");
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_EQ(dims[0].text, "120");
    ExpectPoint(dims[0].points[0], 250, 0);
}

}  // namespace
