// General sections of the multi-cell and multi-box types, written for the independent DXF checks
// and a look: a three-cell box with leaning webs and a row of four boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "draw/arrow_blocks.h"
#include "draw/dimension_styles.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "host/svg.h"
#include "project/drawing_parameters.h"
#include "tests/boxgirder/section_fixture.h"

namespace {

class SectionDrawings : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        // An A3 drawing at 1:100: styles at their paper heights times 10.
        CreateArrowBlock();
        for (const TextStyleRow& row : TextStyleTable) {
            CreateTrueTypeTextStyle(row.name, "宋体", row.height * 10, row.widthFactor, 0);
            CreateDimStyle(row.name, row.name);
        }
        SetLayerLinetypeAndColor("桥梁", "Continuous", 4);
        SetLayerLinetypeAndColor("标注", "Continuous", 3);
        g_DrawingParameters.NoteTextStyle = "中文_6号";
        g_DrawingParameters.DimTextStyle = "中文_6号";
        g_DrawingParameters.ThickLineWidth = 3.5;
    }
    void Write(const std::string& name) {
        const std::string out = std::string(TRAVENNA_TEST_OUT) + "/boxgirder";
        std::filesystem::create_directories(out);
        EXPECT_EQ(db().saveAs(out + "/" + name + ".dxf"), Acad::eOk);
        std::ofstream(out + "/" + name + ".svg") << host::modelSpaceSvg(db());
    }
};

TEST_F(SectionDrawings, AThreeCellBox) {
    BoxSectionDims s = CrownedSingleBox();
    s.TopWidth = 1600;
    s.BottomWidth = 900;  // webs leaning out 50 to their roots at 500
    s.BoxNumber = 3;
    s.CenterWebPly = 35;
    s.BottomSlope = 0.01;
    BoxSectionView view = SectionView(s, "单箱多室", 200);
    DrawGeneralBoxSection(view, "SSBox_1_0_S_Z_0", AcGePoint3d());
    EXPECT_EQ(OfCode(Group("SSBox_1_0_S_Z_0"), 'O').size(), 4u);
    Write("multi-cell-section");
}

TEST_F(SectionDrawings, ARowOfFourBoxes) {
    BoxSectionView view = SectionView(MultiBoxExample(4), "多箱单室", 160);
    DrawGeneralBoxSection(view, "SUBox_1_0_S_Z_0", AcGePoint3d());
    EXPECT_EQ(OfCode(Group("SUBox_1_0_S_Z_0"), 'O').size(), 5u);
    Write("multi-box-section");
}

}  // namespace
