// A rebar drawing made as the drawing commands make it: views drawn at the origin into named groups
// (outlines, view titles, a table, notes), turned into blocks with one reference each, tagged, and
// arranged onto one sheet. The drawing is kept for the independent DXF checks, with an SVG picture.
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include "draw/drawing_arrange.h"
#include "project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/sheet_arrangement.h"
#include "draw/sheet_blocks.h"
#include "draw/table.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "draw/view_title.h"
#include "tests/common/app_test.h"
#include "host/svg.h"
#include "sheet_views.h"

namespace {

class ArrangedSheetDrawing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const double symbolScale = 10;
        for (const LayerDefRow& row : LayerDefTable) ASSERT_EQ(CreateLayer(row.name, row.linetype, row.colorIndex), 1);
        for (const TextStyleRow& row : TextStyleTable)
            ASSERT_EQ(CreateShxTextStyle(row.name, row.fontFile, row.bigFontFile, row.height * symbolScale,
                                         row.widthFactor, 0),
                      1);
        DrawingParameters& dp = g_DrawingParameters;
        dp.SymbolScale = symbolScale;
        dp.TitleTextStyle = "中文_3号";
        dp.TableTextStyle = "中文_5号";
        dp.NoteTextStyle = "中文_5号";
        dp.ThinLineWidth = 0.25 * symbolScale;
        dp.ThickLineWidth = 0.7 * symbolScale;
        db().setPlinewid(0.1 * symbolScale);
    }

    static void Outline(double x0, double y0, double x1, double y1, const char* group) {
        const AcGePoint3d pts[4] = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
        AddClosedPolyline(pts, 4, group, 5);
    }

    // The views of a pier cap in one model coordinate system: elevation and side view at the same
    // levels, the plan under the elevation with the same stations.
    void DrawViews() {
        SetCurrentLayer("结构");
        Outline(0, 0, 1200, 300, "Cap_LM_1");
        AddLinePolyline(AcGePoint3d(100, 0, 0), AcGePoint3d(100, 300, 0), "Cap_LM_1", 0);
        DrawViewTitle(g_DrawingParameters, AcGePoint3d(600, 420, 0), "立面", "Cap_LM_1");
        SetCurrentLayer("结构");
        Outline(0, -900, 1200, -500, "Cap_PM_1");
        DrawViewTitle(g_DrawingParameters, AcGePoint3d(600, -380, 0), "平面", "Cap_PM_1");
        SetCurrentLayer("结构");
        Outline(-200, 0, 200, 300, "Cap_CM_1");
        DrawViewTitle(g_DrawingParameters, AcGePoint3d(0, 420, 0), "侧面", "Cap_CM_1");
        SetCurrentLayer("注释");
        AddText(AcGePoint3d(0, 0, 0), "附注：", "中文_5号", "Note_1", -1, -1, -1, -1);
        AddText(AcGePoint3d(0, -80, 0), "1. 本图尺寸均以厘米计。", "中文_5号", "Note_1", -1, -1, -1, -1);
        CStringArray cells;
        for (const char* t : {"编号", "直径", "长度", "根数", "N1", "25", "1180", "12", "N2", "12", "560", "40"})
            cells.Add(t);
        DrawTable(g_DrawingParameters, AcGePoint3d(0, 0, 0), 3, 4, &cells, "钢筋数量表", "STEEL_TABLE");
    }

    // Tags every sheet reference as the rebar drawings do and gives their ids by group name.
    std::map<std::string, AcDbObjectId> TagViews() {
        std::map<std::string, AcDbObjectId> refs;
        std::map<int, int> ordinals;
        std::map<std::string, int> graphIds;
        for (const std::string& name : GroupNames()) {
            AcDbObjectId id;
            if (!FindSheetReference(name.c_str(), &id)) continue;
            const int kind = RebarGraphKind(name.c_str());
            AcDbObject* obj = nullptr;
            EXPECT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForWrite), Acad::eOk);
            graphIds[name] = TagWithNextGraphId(obj, kind, ++ordinals[kind]);
            obj->close();
            refs[name] = id;
        }
        for (auto [name, code] : {std::pair{"Cap_PM_1", AlignPointX}, {"Cap_CM_1", AlignPointY}}) {
            AcDbObject* obj = nullptr;
            EXPECT_EQ(acdbOpenAcDbObject(obj, refs[name], AcDb::kForWrite), Acad::eOk);
            EXPECT_TRUE(SetAlignData(obj, graphIds["Cap_LM_1"], code));
            obj->close();
        }
        return refs;
    }

    static AcGePoint3d AlignPointOf(AcDbObjectId id) {
        Opened<AcDbEntity> e(id);
        AcGePoint3d p(1e9, 1e9, 0);
        GetAlignPoint(e.get(), &p);
        return p;
    }
};

TEST_F(ArrangedSheetDrawing, TaggedViewsAreArrangedOntoOneSheet) {
    DrawViews();
    ASSERT_EQ(ConvertGroupsToBlocks(), 0);
    ASSERT_EQ(InsertGroupBlocks(), 0);
    std::map<std::string, AcDbObjectId> refs = TagViews();
    ASSERT_EQ(refs.size(), 5u);
    AcDbObjectIdArray ids;
    for (const auto& [name, id] : refs) ids.append(id);
    const double r = ArrangeGraphGroups(ids);
    EXPECT_GT(r, 0);

    // The plan keeps the elevation's stations, the side view its levels.
    const AcGePoint3d elevation = AlignPointOf(refs["Cap_LM_1"]);
    EXPECT_NEAR(AlignPointOf(refs["Cap_PM_1"]).x, elevation.x, 1e-6);
    EXPECT_NEAR(AlignPointOf(refs["Cap_CM_1"]).y, elevation.y, 1e-6);
    AcDbExtents sheet;
    for (const auto& [name, id] : refs) {
        SCOPED_TRACE(name);
        const AcDbExtents e = drawtest::ExtentsOf(id);
        EXPECT_GE(e.minPoint().x, 0);
        EXPECT_LE(e.maxPoint().y, 0);
        sheet.addExt(e);
    }
    // Everything on one sheet of the scaled area, widened by at most half.
    EXPECT_LE(sheet.maxPoint().x, 1.5 * 375 * r);

    const std::string path = OutPath("arranged_rebar_sheet.dxf");
    SaveAndReopen(path);
    std::ofstream(OutPath("arranged_rebar_sheet.svg")) << host::modelSpaceSvg(db());
    // The tags came back with the drawing.
    int n = 0;
    ASSERT_TRUE(ReadGraphIdCounter(&n));
    EXPECT_EQ(n, 5);
}

}  // namespace
