// Where a point lies against a polygon, and the leader note's shoulder and texts.
#include "shell/project/drawing_parameters.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "drafting/leader_note.h"
#include "drafting/point_in_polygon.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tests/shell/shell_fixture.h"

namespace {

TEST(ClassifyPointInPolygonTest, OutlineInsideAndOutside) {
    const AcGePoint3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // An L: the notch is the upper right quarter.
    const AcGePoint3d ell[] = {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {5, 5, 0}, {5, 10, 0}, {0, 10, 0}};
    struct Case {
        const char* what;
        const AcGePoint3d* polygon;
        int count;
        AcGePoint3d point;
        int where;
    } cases[] = {
        {"a vertex", square, 4, {10, 10, 0}, 1},
        {"on the closing edge", square, 4, {0, 4, 0}, 1},
        {"on an edge", square, 4, {5, 0, 0}, 1},
        {"the centre", square, 4, {5, 5, 0}, 2},
        {"outside", square, 4, {15, 5, 0}, 0},
        {"clockwise order, inside", ell, 6, {2, 2, 0}, 2},
        {"in the notch of an L", ell, 6, {8, 8, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.where, ClassifyPointInPolygon(c.polygon, c.count, c.point)) << c.what;
    const AcGePoint3d reversed[] = {{0, 10, 0}, {10, 10, 0}, {10, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(2, ClassifyPointInPolygon(reversed, 4, AcGePoint3d(5, 5, 0)));
}

class LeaderNoteTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The A3 sheet's note style at the scale 1:100, as a drawing set up by default has them.
        g_DrawingParameters.NoteTextStyle = "中文_6号";
        g_DrawingParameters.SymbolScale = 10;
        CreateShxTextStyle("中文_6号", "FSDB_E", "FSDB", 25, 0.7, 0);  // h = 25
        CreateLayer("注释", "CONTINUOUS", 1);
        CreateLayer("其它", "CONTINUOUS", 2);
        SetCurrentLayer("其它");
    }
    // The polyline's vertices and the texts' centres of the group.
    void Read(std::vector<AcGePoint3d>& vertices, std::vector<AcGePoint3d>& texts) {
        for (AcDbObjectId id : GroupEntityIds("note")) {
            Opened<AcDbEntity> e(id);
            if (auto* pl = dynamic_cast<AcDbPolyline*>(e.get())) {
                for (unsigned i = 0; i < pl->numVerts(); ++i) {
                    AcGePoint3d p;
                    pl->getPointAt(i, p);
                    vertices.push_back(p);
                }
                EXPECT_EQ("注释", std::string(pl->layer()));
            } else if (auto* t = dynamic_cast<AcDbText*>(e.get())) {
                texts.push_back(t->alignmentPoint());
            }
        }
    }
};

TEST_F(LeaderNoteTest, TheShoulderSpansTheLongerText) {
    struct Case {
        const char* what;
        AcGePoint3d point, elbow;
        const char* upper;
        const char* lower;
        double shoulderEndX;
        size_t texts;
    } cases[] = {
        {"one byte above, ten below, to the right", {0, 0, 0}, {100, 50, 0}, "A", "K12+400.00", 100 + 7 * 25, 2},
        {"to the left", {0, 0, 0}, {-100, 50, 0}, "桥", "", -100 - 0.7 * 2 * 25, 1},
        {"a vertical leader turns left", {0, 0, 0}, {0, 50, 0}, "AB", "", -0.7 * 2 * 25, 1},
        {"both texts empty", {0, 0, 0}, {100, 50, 0}, "", "", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("note");
        DrawLeaderNote(c.point, c.elbow, c.upper, c.lower, "note");
        std::vector<AcGePoint3d> vertices, texts;
        Read(vertices, texts);
        ASSERT_EQ(3u, vertices.size());
        EXPECT_NEAR(c.shoulderEndX, vertices[2].x, 1e-9);
        EXPECT_EQ(c.elbow.y, vertices[2].y);
        ASSERT_EQ(c.texts, texts.size());
        for (const AcGePoint3d& t : texts) {
            EXPECT_NEAR((c.elbow.x + c.shoulderEndX) / 2, t.x, 1e-9);
            EXPECT_NEAR(25, std::fabs(t.y - c.elbow.y), 1e-9);
        }
        char* current = nullptr;
        GetCurrentLayer(&current);
        EXPECT_STREQ("其它", current) << "the previous layer is current again";
        free(current);
    }
}

}  // namespace
