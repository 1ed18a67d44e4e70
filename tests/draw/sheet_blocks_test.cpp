// Sheet blocks: entities and groups copied into blocks (with the rebar layer rule), references on
// layer 排图, finding and erasing references, erasing model space, and the sheet frame's place.
#include <gtest/gtest.h>
#include <cstdlib>
#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/dimension_text_placement.h"
#include "draw/drawing_frame.h"
#include "draw/entity_creators.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/paper_size_table.h"
#include "draw/sheet_blocks.h"
#include "draw/text_styles.h"
#include "tests/common/app_test.h"
#include "platform/db/block_reference.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace {


// Lines put on named layers and into named groups are turned into block definitions, and
// references to those blocks are inserted and looked up again. The tests create entities with
// LineOn, run one of the sheet block functions, and read the outcome back through BlockEntities,
// LayerOf and the kept object ids. Whether an original was erased or only moved to another layer
// is judged by its id. The paper size and frame cases at the end stand outside this fixture and
// check plain numbers.
class SheetBlocks : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const LayerDefRow& row : LayerDefTable) CreateLayer(row.name, row.linetype, row.colorIndex);
    }
    // The layer is made current only while the polyline is created, then "0" is current again. A
    // test that depends on the current layer must therefore set it after its last LineOn.
    AcDbObjectId LineOn(const char* layer, const char* group, double y = 0) {
        SetCurrentLayer(layer);
        AcDbObjectId id = AddLinePolyline(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0), group, 0);
        SetCurrentLayer("0");
        return id;
    }
    // A missing block gives an empty list, so a size check fails cleanly instead of the helper
    // crashing.
    std::vector<AcDbObjectId> BlockEntities(const char* name) {
        Opened<AcDbBlockTableRecord> b(db().recordId(db().blockTableId(), name));
        return b ? b->entityIds() : std::vector<AcDbObjectId>{};
    }
    std::string LayerOf(AcDbObjectId id) {
        Opened<AcDbEntity> e(id);
        return e->layer();
    }
};

// A reference to B is offered to block B, which would make the definition contain itself. The
// entity count taken beforehand shows that nothing was appended.
TEST_F(SheetBlocks, AReferenceToTheBlockItselfIsRefused) {
    LineOn("结构", "B");
    ASSERT_EQ(ConvertGroupToBlock("B", AcGePoint3d(0, 0, 0)), 1);
    AcDbObjectId ref = InsertSheetBlock("B", AcGePoint3d(5, 5, 0));
    ASSERT_FALSE(ref.isNull());
    size_t before = BlockEntities("B").size();
    AcDbEntity* ent = nullptr;
    acdbOpenObject(ent, ref, AcDb::kForRead);
    EXPECT_FALSE(AddEntityToBlock("B", ent, false));
    ent->close();
    EXPECT_TRUE(Printed("块自我参照，添加被忽略..."));
    EXPECT_EQ(BlockEntities("B").size(), before);
}

// One group with a line on each of three layers shows the whole rule. The 结构 line moves into the
// block and its original is erased; the 钢筋 line is copied in, while its original stays in model
// space on layer Travenna; the Travenna line is left out of the block. Hence two block entities
// from three lines.
TEST_F(SheetBlocks, GroupsBecomeBlocksByTheRebarLayerRule) {
    AcDbObjectId line = LineOn("结构", "PM_1"), bar = LineOn("钢筋", "PM_1", 1), text = LineOn("Travenna", "PM_1", 2);
    AcDbObjectId other = LineOn("结构", "CM_1");
    // Success is 0 here, while ConvertGroupToBlock and CollectGroupsIntoBlock answer 1.
    ASSERT_EQ(ConvertGroupsToBlocks(), 0);
    ASSERT_EQ(BlockEntities("PM_1").size(), 2u);
    EXPECT_EQ(LayerOf(BlockEntities("PM_1")[0]), "结构");
    EXPECT_EQ(LayerOf(BlockEntities("PM_1")[1]), "钢筋");
    EXPECT_TRUE(line.isErased());
    EXPECT_FALSE(bar.isErased());
    EXPECT_EQ(LayerOf(bar), "Travenna");
    EXPECT_FALSE(text.isErased());
    EXPECT_EQ(LayerOf(text), "Travenna");
    EXPECT_EQ(BlockEntities("CM_1").size(), 1u);
    EXPECT_TRUE(other.isErased());
}

// A chain "0.5 | 1 | 100" at text height 2.5, as the drawers leave it: every text over its piece's
// middle, the first two over each other. However the view becomes a block, its texts stand clear of each other.
TEST_F(SheetBlocks, AViewsDimensionTextsAreSetClearAsItBecomesABlock) {
    CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 2.5, 0.7, 0);
    CreateDimStyle("中文_5号", "中文_5号");
    // Both ways into a block are tried, each with its own group name, so that the second pass does
    // not meet the block made by the first.
    for (bool collected : {false, true}) {
        SCOPED_TRACE(collected);
        const char* group = collected ? "LM_2" : "LM_1";
        // The pieces have their middles at 0.25, 1 and 51.5. The first two are only 0.75 apart,
        // less than the text height of 2.5.
        for (const auto& [s1, s2] : {std::pair{0.0, 0.5}, {0.5, 1.5}, {1.5, 101.5}}) {
            DimensionBuilder b;
            b.SetAll(AcGePoint3d(s1, 0, 0), AcGePoint3d(s2, 0, 0), AcGePoint3d(s1, 10, 0), nullptr, "中文_5号", group);
            b.CreateHorizontal(1.0);
        }
        if (collected)
            ASSERT_EQ(CollectGroupsIntoBlock(group, group, AcGePoint3d(0, 0, 0)), 1);
        else
            ASSERT_EQ(ConvertGroupsToBlocks(), 0);
        std::vector<TextBox> texts;
        for (const AcDbObjectId& id : BlockEntities(group)) {
            Opened<AcDbEntity> e(id);
            const auto* d = AcDbDimension::cast(e.get());
            if (!d) continue;
            // A dimension's text is one part of its built geometry, so the parts are searched and
            // only texts with valid extents give a box.
            for (const auto& part : d->buildGeometry()) {
                AcDbExtents x;
                if (AcDbText::cast(part.get()) && part->getGeomExtents(x) == Acad::eOk)
                    texts.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
            }
        }
        // Without this count the pair loop below would pass even if no text had been found.
        ASSERT_EQ(texts.size(), 3u);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) EXPECT_FALSE(TextBoxesMeet(texts[i], texts[j], 0)) << i << j;
    }
}

TEST_F(SheetBlocks, InsertedGroupBlocksJoinTheirGroupsOnTheSheetLayerWithTheAlignPoint) {
    LineOn("结构", "LM_1");
    // Erasing its only line leaves the group Empty_1 with nothing to put in a block.
    AcDbObjectId empty = LineOn("结构", "Empty_1");
    AcDbEntity* e = nullptr;
    acdbOpenObject(e, empty, AcDb::kForWrite);
    e->erase();
    e->close();
    ASSERT_EQ(ConvertGroupsToBlocks(), 0);
    // A layer other than 排图 is made current so that the end of the test can tell that inserting
    // put it back.
    SetCurrentLayer("结构");
    ASSERT_EQ(InsertGroupBlocks(), 0);
    // An empty group gets no block, so its lookup fails with its alert and no reference is made.
    EXPECT_TRUE(Printed("获取块表记录失败..."));
    AcDbObjectId ref;
    ASSERT_EQ(FindSheetReference("LM_1", &ref), 1);
    EXPECT_EQ(FindSheetReference("Empty_1", &ref), 0);
    // Looked up again because the failed search for Empty_1 was handed the same variable.
    FindSheetReference("LM_1", &ref);
    EXPECT_EQ(LayerOf(ref), "排图");
    EXPECT_EQ(GroupEntityIds("LM_1").back(), ref);
    Opened<AcDbEntity> r(ref);
    // The first item of the chain names the application; the point follows it as code 1011, a
    // world position that moves with the entity. The chain belongs to the caller and is released
    // below.
    resbuf* x = r->xData("alignPoint");
    ASSERT_NE(x, nullptr);
    ASSERT_NE(x->rbnext, nullptr);
    EXPECT_EQ(x->rbnext->restype, 1011);
    acutRelRb(x);
    char* layer = nullptr;
    GetCurrentLayer(&layer);
    EXPECT_STREQ(layer, "结构");
    std::free(layer);
}

TEST_F(SheetBlocks, ASecondSheetOverTheViewsOfTheFirstKeepsThemAndMakesItsOwn) {
    // The first sheet: the view becomes its block and one reference in its group.
    LineOn("结构", "EARLIER");
    ASSERT_EQ(ConvertGroupsToBlocks(), 0);
    ASSERT_EQ(InsertGroupBlocks(), 0);
    const std::size_t earlierBlock = BlockEntities("EARLIER").size();
    // The second, model space kept: a new view beside the earlier one, whose group comes first.
    LineOn("结构", "LM");
    // This run meets the group EARLIER again, which now holds just the reference to its own block.
    // Trying to add that to the block would print the self-reference message checked below.
    ASSERT_EQ(ConvertGroupsToBlocks(), 0);
    ASSERT_EQ(InsertGroupBlocks(), 0);
    EXPECT_FALSE(Printed("块自我参照，添加被忽略..."));
    EXPECT_EQ(BlockEntities("EARLIER").size(), earlierBlock);
    EXPECT_EQ(BlockEntities("LM").size(), 1u);
    // Each view one reference in its group.
    for (const char* group : {"EARLIER", "LM"}) {
        SCOPED_TRACE(group);
        AcDbObjectId ref;
        EXPECT_EQ(FindSheetReference(group, &ref), 1);
        // The search also answers 1 when a block has several references, so the group's size is
        // what shows that there is exactly one.
        ASSERT_EQ(GroupEntityIds(group).size(), 1u);
        EXPECT_EQ(GroupEntityIds(group).front(), ref);
    }
}

TEST_F(SheetBlocks, FindingGivesTheFirstReferenceAndErasingRemovesIt) {
    LineOn("结构", "S");
    ConvertGroupToBlock("S", AcGePoint3d(1, 2, 0));
    AcDbObjectId first = InsertSheetBlock("S", AcGePoint3d(0, 0, 0));
    AcDbObjectId second = InsertSheetBlock("S", AcGePoint3d(50, 0, 0));
    AcDbObjectId found;
    ASSERT_EQ(FindSheetReference("S", &found), 1);
    EXPECT_EQ(found, first);
    EXPECT_EQ(FindSheetReference("s", &found), 0);  // exact, byte for byte
    // Erasing by name takes one reference, the first; the next search then finds the second, at
    // (50, 0).
    EXPECT_EQ(EraseSheetReference("S"), 1);
    FindSheetReference("S", &found);
    EXPECT_EQ(found, second);
    ads_name name;
    acdbGetAdsName(name, second);
    EXPECT_TRUE(IsBlockReference(name));
    char* block = nullptr;
    AcGePoint3d at;
    ASSERT_EQ(GetBlockReferenceInfo(&block, &at, name), 1);
    EXPECT_STREQ(block, "S");
    EXPECT_EQ(at, AcGePoint3d(50, 0, 0));
    // The name is handed out as a string of its own, which the caller frees.
    std::free(block);
    Opened<AcDbBlockTableRecord> def(db().recordId(db().blockTableId(), "S"));
    // The point given at conversion becomes the block's origin; it is independent of where the
    // references are inserted.
    EXPECT_EQ(def->origin(), AcGePoint3d(1, 2, 0));
}

// The prefix STEEL_ picks two of the three groups. Unlike the rebar rule, the line on Travenna
// goes into the block as well. A prefix that matches nothing, or a null one, answers 0.
TEST_F(SheetBlocks, CollectingMovesEveryLayerIntoOneBlockAndKeepsTheGroups) {
    LineOn("钢筋", "STEEL_1_V");
    LineOn("Travenna", "STEEL_2_V", 1);
    LineOn("结构", "Other");
    EXPECT_EQ(CollectGroupsIntoBlock("STEEL_", "Breadth", AcGePoint3d(3, 3, 0)), 1);
    EXPECT_EQ(BlockEntities("Breadth").size(), 2u);
    EXPECT_EQ(GroupNames().size(), 3u);
    EXPECT_EQ(CollectGroupsIntoBlock("NONE", "Breadth", AcGePoint3d(0, 0, 0)), 0);
    EXPECT_EQ(CollectGroupsIntoBlock(nullptr, "Breadth", AcGePoint3d(0, 0, 0)), 0);
}

TEST_F(SheetBlocks, ModelSpaceAndLayerErasing) {
    AcDbObjectId a = LineOn("结构", nullptr), b = LineOn("钢筋", nullptr);
    EraseLayerEntities("钢筋");
    EXPECT_TRUE(b.isErased());
    EXPECT_FALSE(a.isErased());
    EraseLayerEntities("没有");
    EXPECT_EQ(EraseModelSpace(), 1);
    EXPECT_TRUE(a.isErased());
    EXPECT_TRUE(ModelSpace().empty());
}

// The line runs from x = 0 to 10 with its base at the origin, so a reference at 100 spans 100 to
// 110.
TEST_F(SheetBlocks, ExtentsOfReferencesAndEntities) {
    LineOn("结构", "E");
    ConvertGroupToBlock("E", AcGePoint3d(0, 0, 0));
    InsertSheetBlock("E", AcGePoint3d(100, 100, 0));
    AcDbExtents ext;
    GetSheetReferencesExtents(&ext);
    EXPECT_EQ(ext.minPoint().x, 100);
    EXPECT_EQ(ext.maxPoint().x, 110);
    AcDbObjectIdArray ids;
    CollectSheetReferenceIds(&ids);
    EXPECT_EQ(ids.length(), 1);
}

TEST_F(SheetBlocks, BlockDefinitionErasing) {
    LineOn("结构", "X");
    ConvertGroupToBlock("X", AcGePoint3d(0, 0, 0));
    EraseBlockDefinition("X");
    EXPECT_TRUE(db().recordId(db().blockTableId(), "X").isNull());
    // Model space is itself a block record, and erasing it by name must have no effect.
    EraseBlockDefinition("*Model_Space");
    EXPECT_FALSE(db().recordId(db().blockTableId(), "*Model_Space").isNull());
}

// The length is in paper units before scaling, as in 29.7 for the long side of A4.
struct FrameCase {
    const char* paper;
    double length, scale;
    double x, y;  // corner about the centre (1000, 2000)
};

class FramePlacement : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramePlacement, CornerAboutTheCentre) {
    const FrameCase& c = GetParam();
    double corner[2] = {0, 0};
    ASSERT_EQ(PlaceDrawingFrame(AcGePoint3d(1000, 2000, 0), c.scale, c.paper, c.length, corner), 1);
    EXPECT_NEAR(corner[0], c.x, 1e-9);
    EXPECT_NEAR(corner[1], c.y, 1e-9);
}

// Each corner is the centre less the frame offset and half the sheet, both times the scale. For
// A1, x = 1000 - 1.25 x 100 - 100 x 100 / 2 = -4125.
INSTANTIATE_TEST_SUITE_P(Cases, FramePlacement,
                         ::testing::Values(FrameCase{"A1", 100, 100, 1000 - 125 - 5000, 2000 - 50 - 2970},
                                           // Shorter than the paper: the paper's long side.
                                           FrameCase{"A3", 10, 100, 1000 - 100 - 2100, 2000 - 50 - 1485},
                                           FrameCase{"A4", 29.7, 1, 1000 - 0.75 - 14.85, 2000 - 0.5 - 10.5}));

// For an unknown paper the corner keeps its 7, so callers must look at the result first. Names are
// matched with case: "a3" finds nothing.
TEST(PaperSizes, UnknownPaperHasNoRow) {
    double corner[2] = {7, 7};
    EXPECT_EQ(PlaceDrawingFrame(AcGePoint3d(0, 0, 0), 100, "A5", 42, corner), 0);
    EXPECT_EQ(corner[0], 7);
    EXPECT_EQ(FindPaperSize("a3"), nullptr);
    for (const PaperSizeRow& row : PaperSizeTable) {
        EXPECT_EQ(row.unused, 0);
        // Unequal margins shift the middle of the frame by half their difference.
        EXPECT_DOUBLE_EQ(row.frameOffsetX, (row.bindingMargin - row.margin) / 2) << row.name;
    }
}

}  // namespace
