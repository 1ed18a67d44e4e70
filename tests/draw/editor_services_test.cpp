// Point input and picks, system variables, the entity marker, the arrow blocks, middle and
// mirrored points, table text positions and the vertices of a 3D polyline.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include "draw/arrow_blocks.h"
#include "project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/entity_marker.h"
#include "draw/plane_geometry.h"
#include "draw/polyline_points.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/table.h"
#include "draw/system_variables.h"
#include "project/command_echo.h"
#include "tests/common/app_test.h"
#include "platform/db/block_reference.h"
#include "platform/db/polyline_vertices.h"
#include "platform/db/solid.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"
#include "platform/text/encoding.h"

namespace {


class EditorServices : public AppTest {
protected:
    // Answers are written here in code page 936, like every literal; the stream takes UTF-8.
    void Answers(const char* cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }
    AcDbObjectId Line(const char* group = nullptr, double y = 0) {
        return AddLinePolyline(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0), group, 0);
    }
};

TEST_F(EditorServices, OriginWithoutAskingForGenerators) {
    Answers("5,6\n");
    AcGePoint3d p(9, 9, 9);
    EXPECT_EQ(GetPointOrOrigin(&p, "\n点:", true), 1);
    EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
    p.set(9, 9, 9);
    EXPECT_EQ(GetPointFromBaseOrOrigin(AcGePoint3d(1, 1, 0), &p, "\n点:", true), 1);
    EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
    // The answer was not taken.
    EXPECT_EQ(GetPointOrOrigin(&p, "\n点:", false), 1);
    EXPECT_EQ(p, AcGePoint3d(5, 6, 0));
}

struct PointCase {
    const char* name;
    const char* answer;
    int result;
    AcGePoint3d point;
};

class PointAnswers : public EditorServices, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointAnswers, ARefusedPointKeepsTheCallersValue) {
    Answers(GetParam().answer);
    AcGePoint3d p(7, 8, 9);
    EXPECT_EQ(GetPointOrOrigin(&p, "\n点:", false), GetParam().result);
    EXPECT_EQ(p, GetParam().point);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointAnswers,
                         ::testing::Values(PointCase{"Picked", "3,4\n", 1, {3, 4, 0}},
                                           PointCase{"Cancelled", "@cancel\n", 0, {7, 8, 9}},
                                           PointCase{"Enter", "\n", 0, {7, 8, 9}},
                                           PointCase{"NoInput", "", 0, {7, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorServices, PointFromABase) {
    Answers("@10,0\n");
    AcGePoint3d p;
    EXPECT_EQ(GetPointFromBaseOrOrigin(AcGePoint3d(1, 2, 0), &p, "\n下一点:", false), 1);
    EXPECT_EQ(p, AcGePoint3d(11, 2, 0));
}

TEST_F(EditorServices, StringsAreOneUnlessCancelled) {
    char buf[133] = "x";
    Answers("1号 桥\n\n@cancel\n");
    EXPECT_EQ(PromptString(1, "\n名称:", buf), 1);
    EXPECT_STREQ(buf, "1号 桥");
    EXPECT_EQ(PromptString(1, "\n名称:", buf), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(PromptString(1, "\n名称:", buf), 0);
}

TEST_F(EditorServices, PicksOpenTheObjectOrReportTheMiss) {
    AcDbObjectId line = Line();
    Answers("@pick 5,0\n@pick 500,500\n@cancel\n");
    AcDbObject* obj = PickObject("\n选择:", AcDb::kForWrite);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->objectId(), line);
    EXPECT_TRUE(obj->isWriteEnabled());
    obj->close();
    ads_name ent;
    AcGePoint3d at(1, 1, 3);
    EXPECT_EQ(PickEntityOrCancel("\n选择:", ent, &at, AcDb::kForRead), nullptr);
    EXPECT_TRUE(Printed("没有获取有效对象"));
    EXPECT_EQ(PickEntityOrCancel("\n选择:", ent, &at, AcDb::kForRead), nullptr);
    EXPECT_EQ(at, AcGePoint3d(-999999, -999999, 3));
}

TEST_F(EditorServices, SystemVariables) {
    CmdEchoOff();
    EXPECT_EQ(ed::sysvarInt("CMDECHO", -1), 0);
    CmdEchoOn();
    EXPECT_EQ(ed::sysvarInt("CMDECHO", -1), 1);
    {
        ScopedCmdEcho quiet;
        EXPECT_EQ(ed::sysvarInt("CMDECHO", -1), 0);
    }
    EXPECT_EQ(ed::sysvarInt("CMDECHO", -1), 1);
    SetHighlight(0);
    EXPECT_EQ(ed::sysvarInt("HIGHLIGHT", -1), 0);
    EXPECT_EQ(SetOsmodeVar(33), 1);
    int bits = 0;
    EXPECT_EQ(GetOsmodeVar(&bits), RTNORM);
    EXPECT_EQ(bits, 33);
    SetOrthoMode(true);
    EXPECT_TRUE(GetOrthoMode());
    EXPECT_TRUE(db().orthomode());
    SetLtScale(2.5);
    EXPECT_EQ(db().ltscale(), 2.5);
}

TEST_F(EditorServices, MarkerCollectsWhatWasDrawnAfterIt) {
    AcDbObjectId before = Line();
    ASSERT_EQ(MarkLastEntity(g_EntityMarker), 1);
    AcDbObjectId a = Line(nullptr, 1), b = Line(nullptr, 2);
    ASSERT_EQ(SelectNewEntities(g_NewEntitySet), 1);
    long n = 0;
    acedSSLength(g_NewEntitySet, &n);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(AddSelectionToGroup("Annotation_1"), 1);
    AcDbObjectIdArray ids = GroupEntityIds("Annotation_1");
    ASSERT_EQ(ids.length(), 2);
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);
    // The marker moved to the last entity: nothing new now, and the marker itself joins inclusively.
    SelectNewEntities(g_NewEntitySet);
    acedSSLength(g_NewEntitySet, &n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(AddSelectionToGroup("Empty"), 1);
    SelectNewEntitiesInclusive(g_NewEntitySet);
    acedSSLength(g_NewEntitySet, &n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(AddMarkedEntityToGroup("Marked"), 1);
    EXPECT_EQ(GroupEntityIds("Marked")[0], b);
    (void)before;
}

TEST_F(EditorServices, MarkerOfAnEmptyDrawingIsZeroAndCollectsFromTheStart) {
    EXPECT_EQ(MarkLastEntity(g_EntityMarker), 0);
    EXPECT_EQ(g_EntityMarker[0], 0);
    Line();
    SelectNewEntities(g_NewEntitySet);
    long n = 0;
    acedSSLength(g_NewEntitySet, &n);
    EXPECT_EQ(n, 1);
}

TEST_F(EditorServices, ArrowBlocksAreMadeOnce) {
    CreateArrowBlock();
    CreateArrowBlock();
    CreateLeaderBlock();
    CreateLeaderBlock();
    AcDbObjectId arrow = db().recordId(db().blockTableId(), "CAD_ARROW");
    AcDbObjectId leader = db().recordId(db().blockTableId(), "CAD_LDR");
    ASSERT_FALSE(arrow.isNull());
    ASSERT_FALSE(leader.isNull());
    Opened<AcDbBlockTableRecord> a(arrow);
    ASSERT_EQ(a->entityIds().size(), 1u);
    EXPECT_EQ(a->origin(), AcGePoint3d(0, 0, 0));
    Opened<AcDbSolid> solid(a->entityIds()[0]);
    ASSERT_TRUE(solid);
    AcGePoint3d p;
    solid->getPointAt(1, p);
    EXPECT_EQ(p, AcGePoint3d(-1, 0, 0));
    solid->getPointAt(2, p);
    EXPECT_EQ(p, AcGePoint3d(-0.8, 0.2, 0));
    Opened<AcDbBlockTableRecord> l(leader);
    ASSERT_EQ(l->entityIds().size(), 1u);
    Opened<AcDb2dPolyline> pl(l->entityIds()[0]);
    ASSERT_TRUE(pl);
    AcGePoint3dArray v = pl->vertexPositions();
    ASSERT_EQ(v.length(), 3);
    EXPECT_EQ(v[0], AcGePoint3d(-0.8, 0.2, 0));
    EXPECT_EQ(v[2], AcGePoint3d(-1, 0, 0));
    EXPECT_FALSE(pl->isClosed());
    EXPECT_TRUE(ModelSpace().empty());  // no stray entity
}

TEST_F(EditorServices, ArrowSymbolIsInsertedOnTheDimensionLayer) {
    CreateLayer("标注", "CONTINUOUS", 1);
    CreateLayer("结构", "CONTINUOUS", 7);
    SetCurrentLayer("结构");
    CreateArrowBlock();
    // Sized by the parameters handed, not the drawing's.
    DrawingParameters style = g_DrawingParameters;
    style.SymbolScale = 10;
    g_DrawingParameters.SymbolScale = 3;
    InsertArrowSymbol(style, AcGePoint3d(50, 60, 0), 90);
    auto ids = ModelSpace();
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcDbBlockReference> ref(ids[0]);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->layer(), "标注");
    EXPECT_EQ(ref->position(), AcGePoint3d(50, 60, 0));
    EXPECT_EQ(ref->scaleFactors().sx, 20);
    EXPECT_EQ(ref->scaleFactors().sy, 20);
    EXPECT_NEAR(ref->rotation(), 3.14159265358979 / 2, 1e-9);
    char* layer = nullptr;
    GetCurrentLayer(&layer);
    EXPECT_STREQ(layer, "结构");
    std::free(layer);
    EXPECT_EQ(ed::sysvarInt("CMDECHO", -1), 1);
    g_DrawingParameters = DrawingParameters();
}

struct ChordCentreCase {
    const char* name;
    double radius;
    int side;
    int result;
    AcGePoint3d centre;
};

class ChordCentres : public EditorServices, public ::testing::WithParamInterface<ChordCentreCase> {};

TEST_P(ChordCentres, LeftOrRightOfTheChord) {
    const ChordCentreCase& c = GetParam();
    AcGePoint3d centre(0, 0, 4);
    EXPECT_EQ(ArcCentreFromChord(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), c.radius, c.side, &centre), c.result);
    EXPECT_NEAR(centre.x, c.centre.x, 1e-9);
    EXPECT_NEAR(centre.y, c.centre.y, 1e-9);
    EXPECT_EQ(centre.z, c.centre.z);
    EXPECT_EQ(MessageBoxes().size(), c.result ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChordCentres,
                         ::testing::Values(ChordCentreCase{"HalfCircle", 5, 1, 1, {5, 0, 4}},
                                           ChordCentreCase{"Left", 13, 1, 1, {5, 12, 4}},
                                           ChordCentreCase{"Right", 13, -1, 1, {5, -12, 4}},
                                           ChordCentreCase{"TooSmall", 4, 1, 0, {0, 0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointsAndTablePositions, MidMirrorAndTablePositions) {
    AcGePoint3d m;
    EXPECT_EQ(MidPoint(&m, AcGePoint3d(0, 2, 4), AcGePoint3d(10, 4, 8)), &m);
    EXPECT_EQ(m, AcGePoint3d(5, 3, 6));
    AcGePoint3d p(3, 4, 7);
    MirrorPoint(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), &p);
    EXPECT_NEAR(p.x, 4, 1e-12);
    EXPECT_NEAR(p.y, 3, 1e-12);
    EXPECT_EQ(p.z, 0);
    AcGePoint3d q(3, 4, 7);
    MirrorPoint(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), &q);  // no line: nothing to mirror about
    EXPECT_EQ(q, AcGePoint3d(3, 4, 7));
    AcGePoint3d t;
    TableTextPosition(2, 3, 4, 2.5, AcGePoint3d(0, 0, 0), &t);
    EXPECT_EQ(t, AcGePoint3d(45, -12.5, 0));
}

TEST_F(EditorServices, VerticesOfA3dPolyline) {
    AcGePoint3dArray pts;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(1, 2, 3));
    auto* pl = new AcDb3dPolyline(AcDb::k3dSimplePoly, pts);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db().modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ms->appendAcDbEntity(id, pl);
    ms->close();
    AcGePoint3dArray out;
    Get3dPolylineVertices(pl, &out);
    pl->close();
    ASSERT_EQ(out.length(), 2);
    EXPECT_EQ(out[1], AcGePoint3d(1, 2, 3));
}

}  // namespace
