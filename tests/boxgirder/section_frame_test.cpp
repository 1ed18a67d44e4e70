// The two forms of a cross-section: where each is built, who empties the group, the texts of the
// general form at magnifications 1 and 2, the centre line, an unknown section type, the layer, and
// the girder heights by kind.
#include <gtest/gtest.h>

#include "boxgirder/section_height.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "project/drawing_parameters.h"
#include "tests/boxgirder/section_fixture.h"

namespace {

constexpr const char* kGroup = "SUBox_3_0_S_Z_0";

// The record's lengths times k, as the reader loads them for a magnification.
BoxSectionDims Magnified(BoxSectionDims s, double k) {
    for (double* length : {&s.TopWidth, &s.BottomWidth, &s.SuspendWidth1, &s.SuspendWidth2, &s.TopDeckPly,
                           &s.BottomDeckPly, &s.WebPly, &s.SuspendHeight1, &s.SuspendHeight2, &s.SuspendHeight3,
                           &s.CavityTopWidth, &s.CavityTopHeight, &s.CavityBotWidth, &s.CavityBotHeight})
        *length *= k;
    return s;
}

using SectionForms = SectionTest;

TEST_F(SectionForms, TheGeneralFormIsBuiltAtTheOriginWhateverPointIsOffered) {
    for (AcGePoint3d offered : {AcGePoint3d(), AcGePoint3d(1000, 500, 0)}) {
        SCOPED_TRACE(offered.x);
        BoxSectionView view = SectionView(CrownedSingleBox(), "单箱单室", 180, AcGePoint3d(300, 400, 7));
        DrawGeneralBoxSection(view, kGroup, offered);
        EXPECT_EQ(view.SectionBasePoint, AcGePoint3d(0, 0, 0));
        EXPECT_POINT(view.DeckCrownPoint, 0, 180);
        const auto outline = OfCode(Group(kGroup), 'O');
        ASSERT_FALSE(outline.empty());
        EXPECT_POINT(outline[0].points[0], -300, 0);
    }
    EXPECT_EQ(Transcript(), "");  // nothing was asked
}

// The layout form leaves the group as it finds it (its caller empties it); the general form empties
// it itself, also when it then draws nothing.
TEST_F(SectionForms, WhoEmptiesTheGroup) {
    struct Case {
        const char* name;
        bool general;
        const char* type;
        std::string inventory;
    };
    const std::string layoutCell = "O" "O" "C";
    const Case cases[] = {
        {"layout", false, "单箱单室", "?" + layoutCell},
        {"layout, unknown type", false, "单箱双室", "?"},
        {"general", true, "单箱单室", "O" + Codes('H', 8) + Codes('V', 7) + "OAVVLTLTC"},
        {"general, unknown type", true, "单箱双室", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup(kGroup);
        SetCurrentLayer("点划线");
        AddLinePolyline(AcGePoint3d(0, -500, 0), AcGePoint3d(10, -500, 0), kGroup, 0);  // drawn before: '?'
        SetCurrentLayer("0");
        BoxSectionView view = SectionView(CrownedSingleBox(), c.type, 180);
        if (c.general)
            DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        else
            DrawLayoutBoxSection(view, kGroup);
        std::string inventory = Inventory(kGroup);
        // The open line drawn before reads as a centre line; mark it apart.
        if (!c.general && !inventory.empty()) inventory[0] = '?';
        EXPECT_EQ(inventory, c.inventory);
    }
}

TEST_F(SectionForms, AnUnknownSectionTypeDrawsNothingAndKeepsTheCrown) {
    for (bool general : {false, true}) {
        SCOPED_TRACE(general);
        BoxSectionView view = SectionView(CrownedSingleBox(), "双箱单室", 180, AcGePoint3d(50, 60, 0));
        view.DeckCrownPoint = AcGePoint3d(1, 2, 3);
        if (general)
            DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        else
            DrawLayoutBoxSection(view, kGroup);
        EXPECT_TRUE(ModelSpace().empty());
        EXPECT_EQ(view.DeckCrownPoint, AcGePoint3d(1, 2, 3));
    }
}

TEST_F(SectionForms, TheCallersLayerIsCurrentAgainOnEveryPath) {
    CreateLayer("结构", "Continuous", 2);
    BoxSectionDims noTop = CrownedSingleBox();
    noTop.TopWidth = 0;  // the cell has no corner
    struct Case {
        const char* name;
        BoxSectionDims section;
        const char* type;
    };
    const Case cases[] = {
        {"single cell", CrownedSingleBox(), "单箱单室"},
        {"a cell left out", noTop, "单箱单室"},
        {"multi-cell", CrownedSingleBox(), "单箱多室"},
        {"multi-box", MultiBoxExample(3), "多箱单室"},
        {"one box refused", MultiBoxExample(1), "多箱单室"},
        {"unknown type", CrownedSingleBox(), "单箱"},
    };
    for (const Case& c : cases) {
        for (bool general : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (general ? ", general" : ", layout"));
            SetCurrentLayer("结构");
            BoxSectionView view = SectionView(c.section, c.type, 180);
            view.Section.BoxNumber = c.section.BoxNumber ? c.section.BoxNumber : 2;
            if (general)
                DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
            else
                DrawLayoutBoxSection(view, kGroup);
            EXPECT_EQ(CurrentLayer(), "结构");
        }
    }
}

// The general form's texts are the table's centimetres at any magnification: the record is loaded
// times K (a chamfer of 0 as 0.001), every dimension and label divided by it.
TEST_F(SectionForms, TextsAreTheTablesCentimetresAtMagnificationsOneAndTwo) {
    struct Case {
        const char* name;
        double k;
        double chamferWidth, chamferHeight;  // the top chamfer as loaded
        const char* bottomWidth;             // dimension 1 ("" shows the measurement)
        const char* label;
    };
    const Case cases[] = {
        {"K = 1", 1, 40, 20, "", "40×20"},
        {"K = 2", 2, 40, 20, "600", "20×10"},
        {"K = 2, a chamfer stored as 0", 2, 0.001, 0.001, "600", "0×0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSectionView view = SectionView(Magnified(CrownedSingleBox(), c.k), "单箱单室", 180 * c.k, AcGePoint3d(), c.k);
        view.Section.CavityTopWidth = c.chamferWidth;
        view.Section.CavityTopHeight = c.chamferHeight;
        DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
        const auto entities = Group(kGroup);
        const auto horizontal = OfCode(entities, 'H');
        ASSERT_FALSE(horizontal.empty());
        EXPECT_NEAR(horizontal[0].points[1].x - horizontal[0].points[0].x, 600 * c.k, 1e-9);
        EXPECT_EQ(horizontal[0].text, c.bottomWidth);
        const auto texts = OfCode(entities, 'T');
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, c.label);
        EXPECT_EQ(texts[1].text, "30×15");
        // The girder height on the centre line reads 180 whatever K (the measurement at K = 1).
        const auto vertical = OfCode(entities, 'V');
        ASSERT_GE(vertical.size(), 6u);
        EXPECT_NEAR(vertical[5].points[0].y - vertical[5].points[1].y, 180 * c.k, 1e-9);
        EXPECT_EQ(vertical[5].text, c.k == 1 ? "" : "180");
    }
}

TEST_F(SectionForms, TheCentreLineReachesTwentyBeyondTheSectionAtAnyMagnification) {
    struct Case {
        const char* type;
        BoxSectionDims section;
        double bottomY, crownY;  // on the centre line, at K = 2 and Y0 = 100
    };
    const Case cases[] = {
        {"单箱单室", Magnified(CrownedSingleBox(), 2), 100, 460},
        {"单箱多室", Magnified(CrownedSingleBox(), 2), 100, 460},
        // 2 boxes: the bottoms' line is 360 x 0.02 above the left corner, K applied to the lengths.
        {"多箱单室", MultiBoxExample(2), 107.2, 467.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EraseNamedGroup(kGroup);
        BoxSectionView view = SectionView(c.section, c.type, 360, AcGePoint3d(40, 100, 0), 2);
        view.Section.BoxNumber = c.section.BoxNumber ? c.section.BoxNumber : 2;
        DrawLayoutBoxSection(view, kGroup);
        const auto centre = OfCode(Group(kGroup), 'C');
        ASSERT_EQ(centre.size(), 1u);
        ASSERT_EQ(centre[0].points.size(), 2u);
        const bool downwards = std::string(c.type) == "多箱单室";
        EXPECT_POINT(centre[0].points[downwards ? 1 : 0], 40, c.bottomY - 20);
        EXPECT_POINT(centre[0].points[downwards ? 0 : 1], 40, c.crownY + 20);
        EXPECT_EQ(centre[0].width, 0.0);  // the drawing's PLINEWID
    }
}

// Without the notes style the dimension lines still stand off the outline by a text height.
TEST_F(SectionForms, AMissingNotesStyleSpacesDimensionsByTheDefaultHeight) {
    g_DrawingParameters.NoteTextStyle = "没有的样式";
    const double fallback = TextStyleHeightOrDefault("没有的样式");
    ASSERT_GT(fallback, 0);
    BoxSectionView view = SectionView(CrownedSingleBox(), "单箱单室", 180);
    DrawGeneralBoxSection(view, kGroup, AcGePoint3d());
    const auto horizontal = OfCode(Group(kGroup), 'H');
    ASSERT_FALSE(horizontal.empty());
    EXPECT_DOUBLE_EQ(horizontal[0].points[2].y, -2 * fallback);
}

TEST(SectionHeights, ByKindPositionAndSection) {
    BoxGirderSpanData girder;
    girder.BoxEndHeight = 250;
    girder.BoxCenterHeight = 150;
    girder.BoxEndHeightL = 300;
    girder.BoxEndHeightR = 280;
    struct Case {
        const char* position;  // null: the simply supported variable depth
        int section;
        double height;
    };
    const Case cases[] = {
        {nullptr, 0, 150},       {nullptr, 1, 250},      {"左边跨", 0, 300}, {"左边跨", 1, 280},
        {"中跨", 0, 150},        {"中跨", 1, 300},       {"右边跨", 0, 280}, {"右边跨", 1, 300},
        {"其他", 0, 280},        {"其他", 1, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position ? c.position : "simple") + " " + std::to_string(c.section));
        girder.Position = c.position ? c.position : "";
        const double height = c.position ? ContinuousVariableSectionHeight(girder, c.section)
                                         : SimpleVariableSectionHeight(girder, c.section);
        EXPECT_EQ(height, c.height);
    }
}

}  // namespace
