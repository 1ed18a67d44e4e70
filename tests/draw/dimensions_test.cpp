// The dimension builder and the dimension styles: the text rules (override, measured value in the
// drawing's scale, trailing zeros, Western style), the geometry of each kind, the style settings
// and the linear factor.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "draw/dimension_builder.h"
#include "draw/dimension_styles.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "tests/common/app_test.h"
#include "platform/db/dimension.h"
#include "platform/ge/short_pi.h"

namespace {


// Checks the dimension builder and the dimension styles against a small drawing. Tables of cases
// cover how a text is trimmed, which style it gets and how a length is printed; single tests cover
// each kind of dimension and the style settings. The fixture prepares layers and styles, a test
// fills a builder and calls one of its Create methods, and the newest entity in model space is
// then opened and read back.
struct CutCase {
    const char* given;
    const char* kept;
};

class TrailingZeros : public ::testing::TestWithParam<CutCase> {};

// A point followed by one to three zeros at the end of the text is cut, once. "1.0000" has four
// and stays whole, "12.50" ends in a digit other than zero before its last one and stays too,
// "100" has no point, and ".0" leaves an empty text.
TEST_P(TrailingZeros, OneCutAtMost) {
    DimensionBuilder b;
    b.SetText(GetParam().given);
    EXPECT_STREQ(b.text, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, TrailingZeros,
                         ::testing::Values(CutCase{"12.000", "12"}, CutCase{"12.50", "12.50"}, CutCase{"3.0", "3"},
                                           CutCase{"100", "100"}, CutCase{"7.00", "7"}, CutCase{"1.0000", "1.0000"},
                                           CutCase{".0", ""}, CutCase{"R=2.000", "R=2"}));

// Four styles in pairs, 中文 and 西文 of the same size, so that a switch from one to the other has a
// target.
class Dimensions : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CreateLayer("标注", "CONTINUOUS", 1);
        CreateLayer("结构", "CONTINUOUS", 7);
        for (const char* name : {"中文_3号", "西文_3号", "中文_5号", "西文_5号"}) {
            // The text style comes first: the dimension style of the same name takes its sizes
            // from this height of 60.
            CreateShxTextStyle(name, "FSDB_E", "FSDB", 60, 0.7, 0);
            CreateDimStyle(name, name);
        }
        // The current layer differs from the one dimensions are drawn on, so the tests can see
        // that drawing switches layers and puts the old one back.
        SetCurrentLayer("结构");
    }
    // The newest entity, or a null id in an empty drawing, which then fails the caller's check on
    // the opened object.
    AcDbObjectId Last() {
        auto ids = ModelSpace();
        return ids.empty() ? AcDbObjectId() : ids.back();
    }
    AcDbObjectId StyleId(const char* name) { return db().recordId(db().dimStyleTableId(), name); }
    std::string CurrentLayer() {
        char* n = nullptr;
        // The name is handed over as a C allocation, so the caller frees it; a null name reads as
        // empty.
        GetCurrentLayer(&n);
        std::string s = n ? n : "";
        std::free(n);
        return s;
    }
};

TEST_F(Dimensions, NewBuilderIsZeroWithTheCurrentStyle) {
    DimensionBuilder b;
    EXPECT_EQ(b.text, nullptr);
    EXPECT_EQ(b.groupName, nullptr);
    EXPECT_EQ(b.measurement, 0);
    EXPECT_EQ(b.styleId, db().dimstyle());
    b.SetDimStyle("中文_5号");
    EXPECT_EQ(b.styleId, StyleId("中文_5号"));
    EXPECT_STREQ(b.styleName, "中文_5号");
    // An unknown name, like a null one, does not keep the style set before but falls back to the
    // drawing's current style.
    b.SetDimStyle("没有");
    EXPECT_EQ(b.styleId, db().dimstyle());
    b.SetDimStyle(nullptr);
    EXPECT_EQ(b.styleId, db().dimstyle());
}

struct SetAllCase {
    const char* name;
    const char* text;
    const char* style;
    const char* chosen;  // null: the current style
};

class SetAllStyles : public Dimensions, public ::testing::WithParamInterface<SetAllCase> {};

// A caret or an at sign in the text swaps 中文 for 西文 in the style name, so "2^12" gets 西文_5号. The
// double-byte character in the table must not count as such a mark. Where the style looked for
// does not exist, the current style is used.
TEST_P(SetAllStyles, WesternStyleForMarkedTexts) {
    const SetAllCase& c = GetParam();
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(0, 1, 0), c.text, c.style, "G");
    EXPECT_EQ(b.styleId, c.chosen ? StyleId(c.chosen) : db().dimstyle());
    EXPECT_STREQ(b.groupName, "G");
    EXPECT_EQ(b.dimLinePoint, AcGePoint3d(0, 1, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, SetAllStyles,
                         ::testing::Values(SetAllCase{"Caret", "2^12", "中文_5号", "西文_5号"},
                                           SetAllCase{"Plain", "120", "中文_5号", "中文_5号"},
                                           SetAllCase{"TrailByteOnly", "癪", "中文_5号", "中文_5号"},
                                           SetAllCase{"MissingWestern", "N@", "中文_6号", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    double scale;
    const char* stored;
    const char* expected;
};

class MeasuredText : public Dimensions, public ::testing::WithParamInterface<TextCase> {};

// Only the 260 across counts, not the 50 up. At a scale other than 1 the length is divided by it
// and replaces the stored text: 260 / 100 gives 2.6 in place of "x", 260 / 80 gives 3.25. At scale
// 1 the stored text is kept as given, and without one the text stays empty, which leaves the
// dimension to show its own measurement.
TEST_P(MeasuredText, ScaledLengthOrStoredText) {
    const TextCase& c = GetParam();
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(260, 50, 0), AcGePoint3d(0, -20, 0), c.stored, "中文_5号", nullptr);
    b.CreateHorizontal(c.scale);
    Opened<AcDbRotatedDimension> d(Last());
    ASSERT_TRUE(d);
    EXPECT_STREQ(d->dimensionText(), c.expected);
    EXPECT_EQ(d->rotation(), 0);
    EXPECT_EQ(d->dimensionStyle(), StyleId("中文_5号"));
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasuredText,
                         // A magnified length prints to the precision it has: a section drawn twice its size
                         // shows 24.5, not 24 (a chain adding to 98 under an overall 99).
                         ::testing::Values(TextCase{"Scale100", 100, "x", "2.6"}, TextCase{"Scale1Stored", 1, "2.60", "2.60"},
                                           TextCase{"Scale1None", 1, nullptr, ""}, TextCase{"Whole", 20, nullptr, "13"},
                                           TextCase{"HalfCentimetre", 40, nullptr, "6.5"},
                                           TextCase{"Hundredths", 80, nullptr, "3.25"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dimensions, DrawnOnTheDimensionLayerInTheGroupAndTheLayerComesBack) {
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 80, 0), AcGePoint3d(-20, 0, 0), nullptr, nullptr, "DM_1");
    b.CreateVertical(10);
    AcDbObjectId id = Last();
    Opened<AcDbRotatedDimension> d(id);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->layer(), "标注");
    // An exact comparison, so the builder has to use this very constant for a vertical dimension.
    EXPECT_EQ(d->rotation(), ge::kHalfPiShort);
    // 80 / 10, printed without a point or zeros.
    EXPECT_STREQ(d->dimensionText(), "8");
    EXPECT_EQ(GroupEntityIds("DM_1")[0], id);
    EXPECT_EQ(CurrentLayer(), "结构");
}

// Each call has no length in its own direction, though the points differ. Returning early must not
// leave the dimension layer current.
TEST_F(Dimensions, ZeroLengthsDrawNothingAndLeaveTheLayer) {
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(5, 3, 0), AcGePoint3d(9, 3, 0), AcGePoint3d(0, 0, 0), nullptr, nullptr, nullptr);
    b.CreateVertical(100);
    // Now both points have x = 5: there is a height of 6 but no width.
    b.SetSecondPoint(AcGePoint3d(5, 9, 0));
    b.CreateHorizontal(100);
    b.CreateDiametric(AcGePoint3d(0, 0, 0), 0, 0, 100);
    EXPECT_TRUE(ModelSpace().empty());
    EXPECT_EQ(CurrentLayer(), "结构");
}

TEST_F(Dimensions, AlignedStoresItsMeasurementAndRotation) {
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(-3, -4, 0), AcGePoint3d(1, 1, 0), nullptr, nullptr, nullptr);
    b.SetOblique(0.2);
    b.CreateAligned(1);
    EXPECT_DOUBLE_EQ(b.measurement, 5);
    EXPECT_DOUBLE_EQ(b.rotation, std::atan2(4, 3));
    Opened<AcDbAlignedDimension> d(Last());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->xLine2Point(), AcGePoint3d(-3, -4, 0));
    EXPECT_DOUBLE_EQ(d->horizontalRotation(), std::atan2(4, 3));
    EXPECT_DOUBLE_EQ(d->oblique(), 0.2);
    EXPECT_STREQ(d->dimensionText(), "");
}

// The measurement is the 14.1 handed in, not the distance of about 14.142 between the points, and
// the given text loses its trailing zero here as well.
TEST_F(Dimensions, RotatedUsesTheStoredAngles) {
    DimensionBuilder b;
    b.SetAllWithAngles(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0), AcGePoint3d(0, 5, 0), 0.5, 0.1, 14.1, "L1.0",
                       nullptr, nullptr);
    b.CreateRotated();
    Opened<AcDbRotatedDimension> d(Last());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rotation(), 0.5);
    EXPECT_EQ(d->oblique(), 0.1);
    EXPECT_STREQ(d->dimensionText(), "L1");
    EXPECT_EQ(b.measurement, 14.1);
}

TEST_F(Dimensions, DiametricAcrossTheCentre) {
    DimensionBuilder b;
    b.CreateDiametric(AcGePoint3d(10, 10, 0), 20, ge::kHalfPiShort, 10);
    Opened<AcDbDiametricDimension> d(Last());
    ASSERT_TRUE(d);
    // Half the diameter of 20 either way from y = 10. The points come from an angle, so they are
    // compared with a tolerance.
    EXPECT_NEAR(d->chordPoint().y, 20, 1e-9);
    EXPECT_NEAR(d->farChordPoint().y, 0, 1e-9);
    EXPECT_EQ(d->leaderLength(), 0);
    EXPECT_EQ(d->textPosition(), AcGePoint3d(10, 10, 0));
    // The diameter over the scale: 20 / 10.
    EXPECT_STREQ(d->dimensionText(), "2");
}

TEST_F(Dimensions, StyleTakesTheTextStylesHeight) {
    // The fixture has already created this style, so creating it again must succeed too.
    ASSERT_EQ(CreateDimStyle("中文_3号", "中文_3号"), 1);
    Opened<AcDbDimStyleTableRecord> s(StyleId("中文_3号"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dimasz(), 60);
    // Twice the text height; the extension offset and the text gap below are half of it.
    EXPECT_EQ(s->dimdli(), 120);
    EXPECT_EQ(s->dimexe(), 60);
    EXPECT_EQ(s->dimexo(), 30);
    EXPECT_EQ(s->dimgap(), 30);
    EXPECT_EQ(s->dimtxt(), 60);
    EXPECT_EQ(s->dimdec(), 1);
    // The value 8 drops trailing zeros from decimal measurements.
    EXPECT_EQ(s->dimzin(), 8);
    EXPECT_EQ(s->dimtad(), 1);
    EXPECT_TRUE(s->dimtix());
    EXPECT_FALSE(s->dimtih());
    EXPECT_FALSE(s->dimtoh());
    EXPECT_EQ(s->dimtvp(), 1.0);
    EXPECT_EQ(s->dimlfac(), 1.0);
    EXPECT_EQ(s->dimscale(), 1.0);
    // Colour 256 means by layer.
    EXPECT_EQ(s->dimclrd().colorIndex(), 256);
    EXPECT_EQ(s->dimclrt().colorIndex(), 256);
    EXPECT_EQ(s->dimtxsty(), db().recordId(db().textStyleTableId(), "中文_3号"));
    // An arrow block that cannot be opened leaves only the name kept in the style's variables, so
    // that name is compared instead.
    auto blockName = [](AcDbObjectId id, const std::string& pending) {
        Opened<AcDbBlockTableRecord> b(id);
        return b ? std::string(b->name()) : pending;
    };
    EXPECT_EQ(blockName(s->dimblk(), s->vars().dimblkName), "CAD_ARROW");
    EXPECT_EQ(blockName(s->dimldrblk(), s->vars().dimldrblkName), "CAD_LDR");
}

TEST_F(Dimensions, CurrentStyleAndLinearFactor) {
    EXPECT_EQ(SetCurrentDimStyle("没有"), 0);
    ASSERT_EQ(SetCurrentDimStyle("中文_5号"), 1);
    char* name = GetCurrentDimStyleName();
    EXPECT_STREQ(name, "中文_5号");
    std::free(name);
    EXPECT_EQ(SetDimStyleLinearFactor("中文_3号", 0.5), 1);
    // The factor in force belongs to the drawing. A style's new factor reaches it only if that
    // style is current, as with the 10 below.
    EXPECT_EQ(GetDimLinearFactor(), 1.0);  // not the current style
    EXPECT_EQ(SetDimStyleLinearFactor("中文_5号", 10), 1);
    EXPECT_EQ(GetDimLinearFactor(), 10);
    EXPECT_EQ(SetDimStyleLinearFactor("没有", 2), 0);
    SetDatabaseDimLinearFactor(3);
    EXPECT_EQ(GetDimLinearFactor(), 3);
    Opened<AcDbDimStyleTableRecord> s(StyleId("中文_3号"));
    // Neither the current style's factor nor the drawing's own 3 has touched the other style.
    EXPECT_EQ(s->dimlfac(), 0.5);
}

// With the document closed the lock cannot be had: the call returns 0, prints its message and adds
// no record, so looking up the name gives a null id.
TEST_F(Dimensions, StyleWithoutTheLockChangesNothing) {
    CloseDocument();
    EXPECT_EQ(CreateDimStyle("西文_6号", "西文_6号"), 0);
    EXPECT_TRUE(StyleId("西文_6号").isNull());
    EXPECT_TRUE(Printed("锁定当前档失败..."));
}

}  // namespace
