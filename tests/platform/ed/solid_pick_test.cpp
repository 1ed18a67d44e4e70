// A 3D solid to selection and the host's MOVE: picked by its edges seen from above (not inside its
// outline, where no edge runs), and carried whole by the displacement.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "drawing_fixture.h"
#include "platform/db/line.h"
#include "platform/db/region.h"
#include "platform/db/solid3d.h"
#include "platform/ed/command_line.h"
#include "platform/ed/pick.h"
#include "platform/input/stream.h"

namespace {

class SolidPick : public EditorDrawingTest {
protected:
    void SetUp() override {
        EditorDrawingTest::SetUp();
        // A box 40 × 20 in plan, 30 high, far from the fixture's other entities.
        const AcGePoint3d c[4] = {{200, 200, 0}, {240, 200, 0}, {240, 220, 0}, {200, 220, 0}};
        AcDbLine a(c[0], c[1]), b(c[1], c[2]), d(c[2], c[3]), e(c[3], c[0]);
        AcDbVoidPtrArray curves, regions;
        for (AcDbLine* l : {&a, &b, &d, &e}) curves.append(l);
        ASSERT_EQ(Acad::eOk, AcDbRegion::createFromCurves(curves, regions));
        std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
        auto* s = new AcDb3dSolid;
        ASSERT_EQ(Acad::eOk, s->extrude(region.get(), 30));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(model, db->modelSpaceId(), AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(solid, s));
        s->close();
        model->close();
    }
    AcDbObjectId solid;
};

TEST_F(SolidPick, ByItsEdgesAndMovedWhole) {
    std::optional<ed::Pick> onEdge = ed::pickAt(AcGePoint3d(240, 210, 0));
    ASSERT_TRUE(onEdge);
    EXPECT_EQ(solid, onEdge->id);
    EXPECT_FALSE(ed::pickAt(AcGePoint3d(220, 210, 0))) << "inside the outline no edge runs";

    answers("@pick 200,210\n\n0,0\n100,-50\n");
    EXPECT_EQ(RTNORM, acedCommand(RTSTR, "MOVE", RTNONE));
    input::Stream::instance().close();
    AcDbEntity* e = open(solid);
    AcDbExtents ext;
    ASSERT_EQ(Acad::eOk, e->getGeomExtents(ext));
    e->close();
    EXPECT_TRUE(ext.minPoint().isEqualTo(AcGePoint3d(300, 150, 0)));
    EXPECT_TRUE(ext.maxPoint().isEqualTo(AcGePoint3d(340, 170, 30)));
}

}  // namespace
