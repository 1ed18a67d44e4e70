// One drawing with every annotation symbol and every slope drawing, on the lines they annotate, left
// in the tests' drawing folder (drafting_symbols.dxf) for the independent DXF reader and a look.
#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "drafting/leader_note.h"
#include "drafting/slope_lines.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

class SymbolSheet : public SymbolTest {
protected:
    // A structure line on layer 其它, open for read while a slope drawing works with it.
    struct Outline {
        explicit Outline(std::vector<AcGePoint3d> points) {
            AcDbObjectId id = AddPolylineRange(points.data(), static_cast<int>(points.size()), nullptr, 0, 1);
            acdbOpenObject(entity, id, AcDb::kForRead);
        }
        ~Outline() {
            if (entity) entity->close();
        }
        AcDbEntity* entity = nullptr;
    };
    static void Line(AcGePoint3d a, AcGePoint3d b) { AddLinePolyline(a, b, nullptr, 0); }
};

TEST_F(SymbolSheet, EverySymbolOnOneDrawing) {
    // As a drawing is set up: leaders take the notes style's dimension style and its leader arrow.
    CreateLayer("注释", "CONTINUOUS", 3);
    CreateArrowBlock();
    CreateLeaderBlock();
    CreateDimStyle("中文_6号", "中文_6号");
    SetCurrentDimStyle("中文_6号");

    // Top row: number circles, elevation marks and a leader note over a member outline.
    Line({0, 1500, 0}, {900, 1500, 0});
    DrawNumberCircle(g_DrawingParameters, {100, 1600, 0}, "1", "circles", "注释");
    DrawNumberCircle(g_DrawingParameters, {200, 1600, 0}, "12", "circles", "注释");
    DrawNumberCircle(g_DrawingParameters, {300, 1600, 0}, "", "circles", "注释");
    DrawElevationMark(g_DrawingParameters, {450, 1500, 0}, "125.500", "elevations");
    DrawElevationMark(g_DrawingParameters, {700, 1500, 0}, "设计水位", "elevations");
    DrawElevationMark(g_DrawingParameters, {900, 1500, 0}, "", "elevations");
    DrawLeaderNote(g_DrawingParameters, {1000, 1500, 0}, {1100, 1600, 0}, "N1", "2根φ12", "notes");

    // Length labels along a line and, turned over, beneath it; arrows and a bare leader.
    Line({0, 1200, 0}, {400, 1200, 0});
    DrawLengthLabel(g_DrawingParameters, {0, 1200, 0}, {400, 1200, 0}, "", "labels", 0);
    DrawLengthLabel(g_DrawingParameters, {400, 1200, 0}, {0, 1200, 0}, "L=400", "labels", 0);
    Line({500, 1050, 0}, {500, 1350, 0});
    DrawLengthLabel(g_DrawingParameters, {500, 1050, 0}, {500, 1350, 0}, "", "labels", 0);
    DrawArrowText(g_DrawingParameters, {650, 1250, 0}, {850, 1250, 0}, "2.0%", "arrows");
    DrawArrowText(g_DrawingParameters, {850, 1150, 0}, {650, 1150, 0}, "2.0%", "arrows");
    DrawArrowText(g_DrawingParameters, {950, 1050, 0}, {950, 1350, 0}, "i=1.5%", "arrows");
    DrawArrowText(g_DrawingParameters, {1050, 1350, 0}, {1050, 1050, 0}, "", "arrows");
    AddLeader({1150, 1100, 0}, {1300, 1300, 0}, "arrows");

    // Break lines across members; section marks at the ends of cuts in four directions.
    DrawBreakLine(g_DrawingParameters, {0, 900, 0}, {300, 900, 0}, "breaks");
    DrawBreakLine(g_DrawingParameters, {400, 750, 0}, {400, 1000, 0}, "breaks");
    Line({550, 800, 0}, {550, 1000, 0});
    Line({650, 800, 0}, {650, 1000, 0});
    DrawDoubleBreakLine(g_DrawingParameters, {550, 900, 0}, {650, 900, 0}, "breaks");
    DrawSectionMark(g_DrawingParameters, {750, 900, 0}, {1050, 900, 0}, "1", "sections");
    DrawSectionMark(g_DrawingParameters, {1150, 750, 0}, {1150, 1050, 0}, "2", "sections");
    DrawSectionMark(g_DrawingParameters, {1250, 750, 0}, {1450, 950, 0}, "3", "sections");
    DrawSectionMark(g_DrawingParameters, {1600, 750, 0}, {1400, 950, 0}, "4", "sections");

    // Slope lines between an embankment's crest and its toe; a cone plan and a cone fan.
    {
        Outline crest({{0, 600, 0}, {200, 600, 0}, {500, 450, 0}});
        Outline toe({{0, 300, 0}, {500, 300, 0}});
        DrawSlopeLines(crest.entity, toe.entity, {0, 0, 0}, {500, 0, 0}, 30, "slopes", {0, -1, 0});
    }
    DrawConeSlopePlan({650, 550, 0}, {1100, 550, 0}, {650, 300, 0}, "cone plan");
    {
        Outline ground({{1150, 150, 0}, {1400, 100, 0}, {1700, 120, 0}, {2200, 80, 0}});
        DrawConeSlopeElevation({1250, 600, 0}, 1.5, ground.entity, -1, "cone fan");
    }

    Drawn all = ModelSpaceEntities();
    EXPECT_TRUE(AllFinite(all));
    EXPECT_EQ(3u, all.circles.size()) << "three number circles";
    EXPECT_FALSE(Printed("锥坡不能完全与地面线相交")) << "the fan reaches the ground";
    EXPECT_EQ("其它", CurrentLayer());
    ASSERT_EQ(Acad::eOk, db().saveAs(std::string(TRAVENNA_TEST_OUT) + "/drafting_symbols.dxf"));
}

}  // namespace
