// One drawing made with every creator, style, group, block, dimension and record of the drawing
// services: it is kept for the independent DXF checks and must come back from its file unchanged.
#include <gtest/gtest.h>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "draw/arrow_blocks.h"
#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "draw/sheet_blocks.h"
#include "draw/system_variables.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "tests/common/app_test.h"

namespace {

// Fills one drawing through the drawing services, saves it, reopens it and checks that writing it
// again gives the same bytes. The steps depend on their order: SetUpStyles makes the layers and
// styles that DrawEntities draws with, and DrawEntities leaves the id of a bar in bar_, to which
// WriteRecords later attaches a placement setting. Only then is the finished view turned into a
// sheet block. At the end a few records and groups are read back through the services from the
// reopened drawing.
class EveryCreatorDrawing : public AppTest {
protected:
    void SetUpStyles() {
        // Text heights in the table are multiplied by this, so a row of 2.5 would give a style 25
        // high. It matches the SymbolScale that WriteRecords saves.
        const double symbolScale = 10;
        for (const LayerDefRow& row : LayerDefTable) ASSERT_EQ(CreateLayer(row.name, row.linetype, row.colorIndex), 1);
        for (const TextStyleRow& row : TextStyleTable)
            ASSERT_EQ(CreateShxTextStyle(row.name, row.fontFile, row.bigFontFile, row.height * symbolScale,
                                         row.widthFactor, 0),
                      1);
        ASSERT_EQ(CreateTrueTypeTextStyle("标注_5号", "宋体", 30, 0.7, 0), 1);
        CreateArrowBlock();
        CreateLeaderBlock();
        // Each dimension style uses the text style of the same name, so the text styles have to be
        // created first.
        for (const TextStyleRow& row : TextStyleTable) ASSERT_EQ(CreateDimStyle(row.name, row.name), 1);
        ASSERT_EQ(SetCurrentDimStyle("中文_5号"), 1);
        ASSERT_TRUE(SetLayerState("Travenna", true, true, true));
        SetLtScale(2);
        // This is the width that the creators below take when they are given -1.
        db().setPlinewid(2.5);
    }

    void DrawEntities() {
        SetCurrentLayer("结构");
        const AcGePoint3d outline[5] = {{0, 0, 0}, {400, 0, 0}, {400, 150, 0}, {0, 150, 0}, {200, 300, 0}};
        AddLinePolyline(AcGePoint3d(0, -50, 0), AcGePoint3d(400, -50, 0), "Box_1_1_V", -1);
        AddClosedPolyline(outline, 4, "Box_1_1_V", 3.5);
        // The start index counts from 1: three points from 2 are outline[1] to outline[3], and two
        // points from 3 in the next call are outline[2] and outline[3].
        AddPolylineRange(outline, 3, "Box_1_1_V", 0, 2);
        AcDbObject* opened = AddPolylineRangeOpened(outline, 2, "Box_1_1_V", 0, 3);
        ASSERT_NE(opened, nullptr);
        // The polyline comes back open, so it has to be closed here before later steps can work
        // with it freely.
        opened->close();
        AddCentredRectangle(AcGePoint3d(200, 75, 0), 100, 50, "Box_1_1_V", 0);
        const AcGePoint3d profile[4] = {{0, 400, 0}, {150, 400, 0}, {250, 450, 0}, {400, 450, 0}};
        // Both inner corners turn by about 26.6°, so radius 80 needs a tangent length of about
        // 18.9 at each. The leg between them is about 112 long and has room for both.
        const double radii[4] = {0, 80, 80, 0};
        AddFilletedPolyline(4, profile, radii, "Box_1_1_V", 5, 1);
        AddArcByChord(AcGePoint3d(0, 500, 0), AcGePoint3d(100, 500, 0), 80, 1, "Box_1_1_V", 0);
        AddArcByChord(AcGePoint3d(0, 500, 0), AcGePoint3d(100, 500, 0), 80, -1, "Box_1_1_V", 0);
        // From 0.5 to 5.5 radians is a sweep of 5, more than a half circle, so this arc has a
        // bulge above 1 (about 3).
        AddArcByCentre(AcGePoint3d(250, 500, 0), 40, 0.5, 5.5, "Box_1_1_V", 1);
        // These points run clockwise over a half circle of radius 40 around (340, 500), so the arc
        // is drawn from its third point.
        AddArcThroughThreePoints(AcGePoint3d(300, 500, 0), AcGePoint3d(340, 540, 0), AcGePoint3d(380, 500, 0),
                                 "Box_1_1_V", 0);
        // The temporary array lives until the end of the full expression, so the pointer from
        // data() stays valid for the whole call.
        AddHatch("ANSI31", 0, 10, 4, outline, std::array<double, 4>{0, 0, 0, 0}.data());
        AddHatch("SOLID", 0, 1, 3, profile, std::array<double, 3>{0, 0.3, 0}.data());

        SetCurrentLayer("钢筋");
        AddRebarDot(AcGePoint3d(50, 30, 0), 2, "Box_1_1_V", 1.5);
        AcDbObjectId dotId;
        AddRebarDotId(&dotId, AcGePoint3d(80, 30, 0), 2, "Box_1_1_V", 0);
        // A diameter of 0 adds two entities, a point and a circle of radius 0. The next call draws
        // a ring of radius 1.6 in the PLINEWID width.
        AddRebarPoint(AcGePoint3d(110, 30, 0), 0, "Box_1_1_V", 0);
        AddRebarPoint(AcGePoint3d(140, 30, 0), 3.2, "Box_1_1_V", -1);
        const AcGePoint3d barPts[3] = {{20, 20, 0}, {380, 20, 0}, {380, 130, 0}};
        // The id is kept because WriteRecords opens this bar again.
        bar_ = AddPolylineRange(barPts, 3, "Box_1_1_V", 1.2, 1);

        SetCurrentLayer("注释");
        AddText(AcGePoint3d(200, -100, 0), "箱梁一般构造图", "中文_3号", "Title_1", -1, -1, -1, -1);
        // The text holds the marker characters that make AddText switch to a western style.
        AddText(AcGePoint3d(200, -160, 0), "N1 2^12 #@$&", "中文_5号", "Title_1", -1, 0.1, -1, -1);
        AddText(AcGePoint3d(200, -200, 0), "Note", "标注_5号", "Note_1", 40, 0, 0.8, 0.2);
        SetCurrentLayer("Travenna");
        AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), "Box_1_1_V", 0);

        DimensionBuilder b;
        // The builder keeps its points, text, style and group between calls, so each SetAll must
        // come before the Create that draws from them.
        b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(400, 0, 0), AcGePoint3d(0, -30, 0), nullptr, "中文_5号", "DM_1");
        b.CreateHorizontal(100);
        b.SetAll(AcGePoint3d(400, 0, 0), AcGePoint3d(400, 150, 0), AcGePoint3d(430, 0, 0), "150.0", "中文_5号", "DM_1");
        b.CreateVertical(1);
        b.SetAll(AcGePoint3d(0, 150, 0), AcGePoint3d(200, 300, 0), AcGePoint3d(0, 200, 0), nullptr, "中文_6号", "DM_1");
        b.CreateAligned(10);
        b.SetAllWithAngles(AcGePoint3d(0, 400, 0), AcGePoint3d(150, 450, 0), AcGePoint3d(0, 480, 0), 0.3, 0, 0,
                           "2^16", "中文_5号", "DM_1");
        b.CreateRotated();
        // No SetAll comes before this one: it uses the style and group left by the previous call,
        // and is the fifth dimension in DM_1.
        b.CreateDiametric(AcGePoint3d(250, 500, 0), 80, 0.7, 10);
        InsertArrowSymbol(g_DrawingParameters, AcGePoint3d(500, 0, 0), 45);
    }

    void WriteRecords() {
        DrawingParameters dp;
        dp.TotalScale = 100;
        dp.SymbolScale = 10;
        dp.SolidLinetype = "continuous";
        dp.DimTextStyle = "中文_6号";
        dp.ThinLineWidth = 2.5;
        ASSERT_EQ(SaveDrawingParameterRecord(dp), 1);
        SaveTextHeightRecord(18, 12, 10.5, 6, 4.5, 3, 2.5, 0.7);
        DrawingCoordinateSystems cs;
        cs.SECSX = -1000;
        cs.GCSA = 0.25;
        SaveElevationOrigin(cs);
        SavePlanOrigin(cs);
        // The list is made of pairs of type code and value: 1 for a string, 40 for a real, 70 for
        // a short integer, ended by RTNONE. The arguments are variadic and not converted, so the
        // real must be written 1.0 and not 1. The caller frees the list with acutRelRb.
        resbuf* dfm = acutBuildList(1, "院", 1, "项目", 1, "大桥", 1, "图", 1, "A3", 40, 1.0, 70, 1, 70, 2, RTNONE);
        WriteDictionaryXrecord(dfm, "DFM", "DRAWING_FRAME_MESSAGE");
        acutRelRb(dfm);
        WriteRebarDrawDefaults(RebarDrawDefaults{5.0, 5, 3.5, 6, "西文_6号"});
        WriteRebarTableCorner(AcGePoint3d(0, -300, 0), AcGePoint3d(400, -500, 0), 3);
        WriteRulerInfo(1, 0, 120, 80, 5);
        WriteTableExtent(AcGePoint3d(0, -300, 0), AcGePoint3d(400, -500, 0), 4, 3, "钢筋数量表", "Table1_1");
        CStringArray cells;
        for (const char* c : {"编号", "直径", "长度"}) cells.Add(c);
        WriteStringList("Table1_1", cells);
        SaveProjectPaths("/p/demo.kvt", "");

        RebarBasisRecord r;
        // The number field is a plain char pointer, so it needs a writable array and not a string
        // literal. The array is local and must not be freed through the record.
        char n1[] = "N1'";
        r.number = n1;
        r.diameter = 16;
        r.count = 12;
        WriteRebarBasisRecord(1, n1, r);
        const AcGePoint3d shape[3] = {{0, 0, 0}, {100, 0, 0}, {100, 30, 0}};
        WriteRebarDetailShape(n1, 3, shape);
        WriteRebarDetailReference("N2", "2A", "2B", nullptr);
        WriteDetailTextPosition(n1, AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0));
        WriteLinearRangeCounter(1);
        char handle[] = "2A";
        WriteLinearRangeRecord(LinearRangeRecord{1, 1, handle, 90, 15, 10, 0, 0, 0}, AcGePoint3d(0, 0, 0),
                               AcGePoint3d(0, 150, 0));
        UnequalRangeRecord u;
        u.rangeNumber = 1;
        WriteUnequalRangeRecord(u);
        WriteDotRangeRecord(DotRangeRecord{1, 1, 0, 0, 0, 0, 0}, AcGePoint3d(50, 30, 0));

        const AcGePoint3d refA[2] = {{0, 0, 0}, {400, 0, 0}}, refB[2] = {{400, 0, 0}, {400, 150, 0}};
        const AcGePoint3d P[3] = {{20, 20, 0}, {380, 20, 0}, {380, 130, 0}};
        const double covers[2] = {2, 2};
        AcDbObject* obj = nullptr;
        // Needs the id left by DrawEntities. The bar is opened for write because the setting is
        // written to the object itself, and it is closed again before the view becomes a block.
        ASSERT_EQ(acdbOpenAcDbObject(obj, bar_, AcDb::kForWrite), Acad::eOk);
        WriteRebarPlacementSetting(obj, n1, 3, 1, refA, refB, 2, 2, covers, P, P);
        obj->close();
    }

    AcDbObjectId bar_;
};

TEST_F(EveryCreatorDrawing, IsSavedAndReopensEqual) {
    // A failed ASSERT inside one of these helpers leaves only that helper, so the test goes on to
    // the next one and may report further failures that follow from the first.
    SetUpStyles();
    DrawEntities();
    WriteRecords();
    // The view becomes a sheet block with its reference, as a whole-sheet drawing ends.
    ASSERT_EQ(ConvertGroupToBlock("Box_1_1_V", AcGePoint3d(0, 0, 0)), 1);
    AcDbObjectId ref = InsertSheetBlock("Box_1_1_V", AcGePoint3d(0, 0, 0));
    ASSERT_FALSE(ref.isNull());
    // The new reference joins the group that bears the block's name, and the lookup by that name
    // at the end must find it.
    AddToNamedGroup(ref, "Box_1_1_V");
    // 失败 means "failed"; the services report trouble by printing, so this catches a failure whose
    // return value was not checked above.
    EXPECT_FALSE(Printed("失败"));

    const std::string path = OutPath("draw_every_creator.dxf");
    SaveAndReopen(path);
    // Binary mode keeps the line endings as they are in the file, which the byte comparison needs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream saved;
    saved << in.rdbuf();
    std::string again;
    ASSERT_EQ(db().writeDxf(again), Acad::eOk);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole drawings into the test
    // output.
    EXPECT_TRUE(saved.str() == again) << "the reopened drawing differs from the saved one";

    // A few things read back through the services themselves.
    RebarBasisRecord r;
    ASSERT_EQ(ReadRebarBasisRecord("N1'", nullptr, &r), 1);
    EXPECT_EQ(r.diameter, 16);
    // The reader allocates the number string with malloc and the caller has to free it.
    std::free(r.number);
    AcDbObjectId found;
    EXPECT_EQ(FindSheetReference("Box_1_1_V", &found), 1);
    EXPECT_EQ(GroupEntityIds("DM_1").length(), 5);
    EXPECT_EQ(IsNamedGroupEmpty("Title_1"), 0);
}

}  // namespace
