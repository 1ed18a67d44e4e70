// The whole-drawing updates of texts and dimensions, and the text-style lookup.
#include "draw/dimension_styles.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/text_styles.h"
#include "drafting/text_style_tools.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "draw/model_space.h"
#include "tests/common/app_test.h"

namespace {

class TextStyleToolsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* style : {"中文_3号", "中文_5号", "西文_5号"}) CreateShxTextStyle(style, "FSDB_E", "FSDB", 30, 0.7, 0);
        CreateLayer("注释", "CONTINUOUS", 1);
        CreateLayer("表格", "CONTINUOUS", 1);
    }
    // AddText is given no layer, so the text lands on the current one. The switch outlasts the
    // call, and the next helper sets its own layer again.
    AcDbObjectId TextOn(const char* layer, const char* style) {
        SetCurrentLayer(layer);
        return AddText(AcGePoint3d(0, 0, 0), "字", style, nullptr, 30, 0, -1, -1);
    }
    AcDbObjectId CircleOn(const char* layer) {
        SetCurrentLayer(layer);
        AcDbObjectId id;
        AppendToModelSpace(id, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5));
        return id;
    }
};

TEST_F(TextStyleToolsTest, TextsOnALayerTakeTheNewStyleAndHeight) {
    // The texts a and b differ in style but share the layer; other shares a's style on another
    // layer. Only the layer may therefore decide which texts change.
    AcDbObjectId a = TextOn("注释", "中文_3号"), b = TextOn("注释", "中文_5号"), other = TextOn("表格", "中文_3号");
    AcDbObjectId circle = CircleOn("注释");
    UpdateTextsOnLayer("注释", "西文_5号", 12.5);
    // Two, not three: the circle on the same layer is not counted.
    EXPECT_TRUE(Printed("[注释] 图层中 2 个文本实体被更新。"));
    for (AcDbObjectId id : {a, b}) {
        Opened<AcDbText> t(id);
        EXPECT_DOUBLE_EQ(12.5, t->height());
    }
    Opened<AcDbText> untouched(other);
    EXPECT_DOUBLE_EQ(30, untouched->height());
    Opened<AcDbCircle> c(circle);
    EXPECT_DOUBLE_EQ(5, c->radius()) << "a circle's radius is no text height";
    // Reading the layer's shared style also proves the style change, since a single name comes
    // back only when a and b agree.
    EXPECT_EQ("西文_5号", GetLayerTextStyle("注释").str());

    size_t before = Transcript().size();
    UpdateTextsOnLayer("无此层", "西文_5号", 1);
    EXPECT_EQ(before, Transcript().size()) << "nothing selected, nothing said";
}

// Three outcomes: the common name when the texts agree, "不确定" when they differ, and an empty
// string when the layer holds no text.
TEST_F(TextStyleToolsTest, TheStyleALayerShares) {
    TextOn("注释", "中文_3号");
    TextOn("注释", "中文_3号");
    TextOn("表格", "中文_3号");
    TextOn("表格", "中文_5号");
    CircleOn("图框");
    EXPECT_EQ("中文_3号", GetLayerTextStyle("注释").str());
    EXPECT_EQ("不确定", GetLayerTextStyle("表格").str());
    EXPECT_EQ("", GetLayerTextStyle("图框").str()) << "only a circle";
    EXPECT_EQ("", GetLayerTextStyle("无此层").str());
}

TEST_F(TextStyleToolsTest, TextsOfAStyleTakeTheHeight) {
    AcDbObjectId a = TextOn("注释", "中文_5号");
    TextOn("表格", "中文_3号");
    // The style alone selects here, across layers, so the text in 中文_3号 is not part of the count
    // of 1.
    UpdateTextHeightByStyle("中文_5号", 7);
    Opened<AcDbText> t(a);
    EXPECT_DOUBLE_EQ(7, t->height());
    EXPECT_TRUE(Printed("文本风格为[中文_5号]的 1 个实体被更新。"));
}

TEST_F(TextStyleToolsTest, DimensionsOfTheOldStyleOnly) {
    CreateDimStyle("中文_3号", "中文_3号");
    CreateDimStyle("中文_5号", "中文_5号");
    // Adds a horizontal dimension from x 0 to 100 in the named style. The style must already
    // exist, because the lookup's status is not checked, and the table is closed before the
    // dimension joins model space.
    auto dimension = [&](const char* style) {
        auto* d = new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(50, 20, 0));
        AcDbDimStyleTable* table = nullptr;
        db().getDimStyleTable(table, AcDb::kForRead);
        AcDbObjectId styleId;
        table->getAt(style, styleId);
        table->close();
        d->setDimensionStyle(styleId);
        AcDbObjectId id;
        AppendToModelSpace(id, d);
        return id;
    };
    dimension("中文_3号");
    dimension("中文_3号");
    dimension("中文_5号");
    // Replacing a style by itself still counts its two dimensions but leaves them in the old
    // style, ready for the next call. That call moves both to 中文_5号, so the third finds none and
    // reports 0. The dimension created in 中文_5号 is never counted.
    ReplaceDimensionStyle("中文_3号", "中文_3号");
    EXPECT_TRUE(Printed(" 2 个尺寸标注实体被更新。"));
    ReplaceDimensionStyle("中文_3号", "中文_5号");
    ReplaceDimensionStyle("中文_3号", "中文_5号");
    EXPECT_TRUE(Printed(" 0 个尺寸标注实体被更新。"));
}

// A style that is found returns 1 and fills in the id; a missing one returns 0 and leaves the id
// null. The second lookup has its own id, so the first result cannot hide a wrong write.
TEST_F(TextStyleToolsTest, FindsATextStyleByName) {
    AcDbObjectId id, untouched;
    EXPECT_EQ(1, HasTextStyle("中文_3号", &id));
    EXPECT_FALSE(id.isNull());
    EXPECT_EQ(0, HasTextStyle("中文_9号", &untouched));
    EXPECT_TRUE(untouched.isNull());
}

}  // namespace
