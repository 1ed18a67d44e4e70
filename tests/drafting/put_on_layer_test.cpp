// Moving everything onto one layer.
#include "draw/layers.h"
#include "draw/model_space.h"
#include "drafting/put_on_layer.h"
#include "platform/db/circle.h"
#include "tests/common/app_test.h"

namespace {

using PutOnLayerTest = AppTest;

// Checks that moving everything onto a layer returns RTERROR for an empty drawing, and otherwise
// changes both layer and colour.
TEST_F(PutOnLayerTest, EverythingOntoTheFrameLayer) {
    EXPECT_EQ(RTERROR, PutEntitiesOnLayer("图框", 1)) << "an empty drawing selects nothing";
    CreateLayer("图框", "CONTINUOUS", 1);
    AcDbObjectId id;
    auto* circle = new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5);
    // An explicit colour, so that 256 (ByLayer) below shows the move replacing it.
    circle->setColorIndex(3);
    AppendToModelSpace(id, circle);
    EXPECT_EQ(1, PutEntitiesOnLayer("图框", 1));
    Opened<AcDbCircle> c(id);
    EXPECT_EQ("图框", std::string(c->layer()));
    EXPECT_EQ(256, c->colorIndex());
}

}  // namespace
