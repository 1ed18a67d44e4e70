// A view drawn at a scale twice its sheet's: while it is drawn, the drawing's sizes (text heights,
// dimension scale, polyline and hidden-line widths, the symbol scale) are halved and come back
// afterwards; the finished view then grows twice about its base point, its member, bars and
// writing alike, its texts back at the sheet's heights and its dimension showing the length it
// measured.
#include "draw/view_magnification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/dimstyle.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/common/app_test.h"
#include "tests/common/opened_object.h"

namespace {

class ViewMagnification : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* layer : {"结构", "钢筋", "注释", "标注"}) CreateLayer(layer, "CONTINUOUS", 1);
        CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 2.5, 0.7, 0);
        CreateDimStyle("中文_5号", "中文_5号");
        WorkingDatabase()->setPlinewid(0.4);
        hiddenLineWidth = HiddenLineWidth();
        SetHiddenLineWidth(0.2);
        style.NoteTextStyle = "中文_5号";
        style.SymbolScale = 10;
    }
    void TearDown() override {
        SetHiddenLineWidth(hiddenLineWidth);
        AppTest::TearDown();
    }
    // A slab 100 × 20 with a bar in it, called out from above at one text height; its width
    // dimensioned one text height over it.
    void DrawView() {
        const double h = AnnotationTextHeight(style);
        const AcGePoint3d outline[4] = {{0, 0, 0}, {100, 0, 0}, {100, 20, 0}, {0, 20, 0}};
        ScopedCurrentLayer layer("结构");
        slab = AddClosedPolyline(outline, 4, "V", -1);
        SetCurrentLayer("钢筋");
        AddRebarDotId(&dot, AcGePoint3d(50, 10, 0), 1, "V", 1);
        SetCurrentLayer("注释");
        leader = AddLinePolyline(AcGePoint3d(50, 10, 0), AcGePoint3d(50, 20 + h, 0), "V", -1);
        number = AddText(AcGePoint3d(50, 20 + 2 * h, 0), "1", "中文_5号", "V", -1, -1, -1, -1);
        DimensionBuilder b;
        b.SetAll(AcGePoint3d(0, 20, 0), AcGePoint3d(100, 20, 0), AcGePoint3d(0, 20 + h, 0), nullptr, "中文_5号", "V");
        b.CreateHorizontal(1.0);
        const AcDbObjectIdArray ids = GroupEntityIds("V");
        for (int i = 0; i < ids.length(); ++i)
            if (Opened<AcDbEntity> e(ids[i]); AcDbDimension::cast(e.get())) width = ids[i];
    }
    static double DimensionScale() {
        AcDbDatabase* db = WorkingDatabase();
        Opened<AcDbDimStyleTableRecord> r(db->recordId(db->dimStyleTableId(), "中文_5号"));
        return r->dimscale();
    }
    static AcGePoint3d Vertex(AcDbObjectId id, unsigned k) {
        Opened<AcDbPolyline> p(id);
        AcGePoint3d v;
        p->getPointAt(k, v);
        return v;
    }
    DrawingParameters style;
    double hiddenLineWidth = 0;
    AcDbObjectId slab, dot, leader, number, width;
};

void ExpectAt(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(ViewMagnification, TheDrawingsSizesShrinkWhileTheViewIsDrawnAndComeBack) {
    {
        ScopedDrawingScale half(style, 0.5);
        EXPECT_DOUBLE_EQ(AnnotationTextHeight(style), 1.25);
        EXPECT_DOUBLE_EQ(DimensionScale(), 0.5);
        EXPECT_DOUBLE_EQ(WorkingDatabase()->plinewid(), 0.2);
        EXPECT_DOUBLE_EQ(HiddenLineWidth(), 0.1);
        EXPECT_DOUBLE_EQ(style.SymbolScale, 5);
    }
    EXPECT_DOUBLE_EQ(AnnotationTextHeight(style), 2.5);
    EXPECT_DOUBLE_EQ(DimensionScale(), 1);
    EXPECT_DOUBLE_EQ(WorkingDatabase()->plinewid(), 0.4);
    EXPECT_DOUBLE_EQ(HiddenLineWidth(), 0.2);
    EXPECT_DOUBLE_EQ(style.SymbolScale, 10);
}

TEST_F(ViewMagnification, AViewDrawnAtHalfTheSizesGrowsWholeToTheSheetsSizes) {
    {
        ScopedDrawingScale half(style, 0.5);
        DrawView();
    }
    MagnifyView("V", AcGePoint3d(50, 0, 0), 2);
    // The member and its bar twice as large about the base point; the outline's line back at the
    // drawing's width, the bar's dot as wide as the grown bar.
    ExpectAt(Vertex(slab, 2), 150, 40);
    {
        Opened<AcDbPolyline> p(slab);
        double w = 0;
        p->getConstantWidth(w);
        EXPECT_NEAR(w, 0.4, 1e-9);
    }
    EXPECT_NEAR(Vertex(dot, 0).distanceTo(Vertex(dot, 1)), 4, 1e-6);
    // The leader still runs from the bar to the level its number stands over, one text height
    // over the slab; the number at the sheet's text height.
    ExpectAt(Vertex(leader, 0), 50, 20);
    ExpectAt(Vertex(leader, 1), 50, 42.5);
    {
        Opened<AcDbText> t(number);
        EXPECT_NEAR(t->height(), 2.5, 1e-9);
        ExpectAt(t->isDefaultAlignment() ? t->position() : t->alignmentPoint(), 50, 45);
    }
    // The width dimension runs over the grown slab and shows the slab's 100.
    Opened<AcDbRotatedDimension> d(width);
    ExpectAt(d->xLine1Point(), -50, 40);
    ExpectAt(d->xLine2Point(), 150, 40);
    EXPECT_NEAR(d->dimLinePoint().y, 42.5, 1e-6);
    EXPECT_EQ(std::string(d->dimensionText()), "100");
}

TEST_F(ViewMagnification, NoMagnificationChangesNothing) {
    DrawView();
    for (double m : {1.0, 0.5}) {
        MagnifyView("V", AcGePoint3d(50, 0, 0), m);
        ExpectAt(Vertex(slab, 2), 100, 20);
        Opened<AcDbRotatedDimension> d(width);
        EXPECT_EQ(std::string(d->dimensionText()), "");
    }
}

}  // namespace
