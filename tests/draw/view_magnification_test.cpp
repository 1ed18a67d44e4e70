// A view magnified in place: the member's lines and bars grow about the base point, what is written
// about them keeps its size and its distance from the member, a number stays in its circle and a
// leader on its circle and its bar, a title's underline under its title, a dimension shows the
// length it measured.
#include "draw/view_magnification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tests/common/app_test.h"
#include "tests/common/opened_object.h"

namespace {

class ViewMagnification : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* layer : {"结构", "钢筋", "注释", "标题", "标注"}) CreateLayer(layer, "CONTINUOUS", 1);
        CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 2.5, 0.7, 0);
        CreateDimStyle("中文_5号", "中文_5号");
        // A slab 100 × 20 with a bar in it, called out from above; a title over it, its width
        // dimensioned, a note beside it.
        const AcGePoint3d outline[4] = {{0, 0, 0}, {100, 0, 0}, {100, 20, 0}, {0, 20, 0}};
        {
            ScopedCurrentLayer layer("结构");
            slab = AddClosedPolyline(outline, 4, "V", 0);
            cell = AddLinePolyline(AcGePoint3d(10, 5, 0), AcGePoint3d(90, 5, 0), "V", 0.5);
            SetCurrentLayer("钢筋");
            AddRebarDotId(&dot, AcGePoint3d(50, 10, 0), 1, "V", 1);
            SetCurrentLayer("注释");
            circle = AddRebarRing(AcGePoint3d(50, 40, 0), 3, "V", 0);
            number = AddText(AcGePoint3d(50, 39, 0), "1", "中文_5号", "V", 2.5, -1, -1, -1);
            leader = AddLinePolyline(AcGePoint3d(50, 37, 0), AcGePoint3d(50, 10, 0), "V", 0);
            note = AddText(AcGePoint3d(110, 10, 0), "C50", "中文_5号", "V", 2.5, -1, -1, -1);
            SetCurrentLayer("标题");
            title = AddText(AcGePoint3d(50, 60, 0), "横断面", "中文_5号", "V", 2.5, -1, -1, -1);
            underline = AddLinePolyline(AcGePoint3d(42, 59, 0), AcGePoint3d(58, 59, 0), "V", 0);
        }
        DimensionBuilder b;
        b.SetAll(AcGePoint3d(0, 20, 0), AcGePoint3d(100, 20, 0), AcGePoint3d(0, 30, 0), nullptr, "中文_5号", "V");
        b.CreateHorizontal(1.0);
        const AcDbObjectIdArray ids = GroupEntityIds("V");
        for (int i = 0; i < ids.length(); ++i)
            if (Opened<AcDbEntity> e(ids[i]); AcDbDimension::cast(e.get())) width = ids[i];
    }
    static std::pair<AcGePoint3d, AcGePoint3d> Ends(AcDbObjectId id) {
        Opened<AcDbPolyline> p(id);
        AcGePoint3d a, b;
        p->getPointAt(0, a);
        p->getPointAt(p->numVerts() - 1, b);
        return {a, b};
    }
    static AcGePoint3d Where(AcDbObjectId id) {
        Opened<AcDbText> t(id);
        return t->isDefaultAlignment() ? t->position() : t->alignmentPoint();
    }
    static AcGePoint3d Middle(AcDbObjectId id) {
        Opened<AcDbEntity> e(id);
        AcDbExtents x;
        e->getGeomExtents(x);
        return AcGePoint3d((x.minPoint().x + x.maxPoint().x) / 2, (x.minPoint().y + x.maxPoint().y) / 2, 0);
    }
    AcDbObjectId slab, cell, dot, circle, number, leader, note, title, underline, width;
};

void ExpectAt(const AcGePoint3d& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(ViewMagnification, TheMemberGrowsAndItsWritingKeepsItsSizeBesideIt) {
    const AcGePoint3d noteMiddle = Middle(note);
    MagnifyViewGeometry("V", AcGePoint3d(50, 0, 0), 2, 2.5);
    {
        Opened<AcDbPolyline> p(slab);
        AcGePoint3d corner;
        p->getPointAt(2, corner);
        ExpectAt(corner, 150, 40);
    }
    {
        Opened<AcDbPolyline> p(cell);
        double w = 0;
        p->getConstantWidth(w);
        EXPECT_DOUBLE_EQ(w, 0.5) << "a line keeps its width";
        const auto [a, b] = Ends(cell);
        ExpectAt(a, -30, 10);
        ExpectAt(b, 130, 10);
    }
    {
        Opened<AcDbPolyline> p(dot);
        AcGePoint3d a, b;
        p->getPointAt(0, a);
        p->getPointAt(1, b);
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), 4, 1e-6) << "a bar's dot grows with the member";
        ExpectAt(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), 50, 20);
    }
    // Above the member the circle keeps its 20 from the slab's top, and its size; its number and
    // its leader go with it, the leader's other end with the bar.
    ExpectAt(Middle(circle), 50, 60);
    {
        Opened<AcDbEntity> e(circle);
        AcDbExtents x;
        e->getGeomExtents(x);
        EXPECT_NEAR(x.maxPoint().x - x.minPoint().x, 6, 1e-6);
    }
    ExpectAt(Where(number), 50, 59);
    const auto [from, to] = Ends(leader);
    ExpectAt(from, 50, 57);
    ExpectAt(to, 50, 20);
    // Beside the member the note keeps its distance from the slab's end and its height along it
    // grows; the title and its underline keep their distance over it, the underline its length.
    ExpectAt(Middle(note), noteMiddle.x + 50, 2 * noteMiddle.y);
    ExpectAt(Where(title), 50, 80);
    const auto [u0, u1] = Ends(underline);
    ExpectAt(u0, 42, 79);
    ExpectAt(u1, 58, 79);
    // The width dimension measures the grown slab 10 over it and shows the slab's 100.
    Opened<AcDbRotatedDimension> d(width);
    ExpectAt(d->xLine1Point(), -50, 40);
    ExpectAt(d->xLine2Point(), 150, 40);
    EXPECT_NEAR(d->dimLinePoint().y, 50, 1e-6);
    EXPECT_EQ(d->formattedText(), "100");
}

TEST_F(ViewMagnification, NoMagnificationChangesNothing) {
    for (double m : {1.0, 0.5}) {
        MagnifyViewGeometry("V", AcGePoint3d(50, 0, 0), m, 2.5);
        const auto [to0, to1] = Ends(leader);
        ExpectAt(to1, 50, 10);
        ExpectAt(Where(note), 110, 10);
        Opened<AcDbRotatedDimension> d(width);
        EXPECT_EQ(std::string(d->dimensionText()), "");
    }
}

}  // namespace
