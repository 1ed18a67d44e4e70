// Layers, linetypes, colours and text styles: creating and updating them, switching the current
// layer, and the Chinese/Western style pairing.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include "draw/entity_creators.h"
#include "draw/layer_def_table.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "tests/common/app_test.h"
#include "platform/db/ename.h"
#include "platform/db/names.h"
#include "platform/ed/command_line.h"
#include "platform/rx/command_stack.h"

namespace {


// Checks layers and text styles by writing through the drawing helpers and then opening the stored
// record to compare it with what was asked for. The Layers fixture looks up a layer's id, its
// linetype's name and the current layer, and LayerUpdate reuses it to run one test over several
// layer states. TextStyles looks styles up by name in the same kind of drawing, while
// WesternStyles needs no drawing because it only maps one string to another. Reports go to the
// command line, so tests that expect a message look for it with Printed or Transcript.
class Layers : public AppTest {
protected:
    AcDbObjectId LayerId(const char* name) { return db().recordId(db().layerTableId(), name); }
    // Goes from the layer record to the linetype record it refers to. The layer must exist, since
    // its record is used unchecked; a linetype that cannot be opened gives an empty string.
    std::string LinetypeOf(const char* layer) {
        Opened<AcDbLayerTableRecord> rec(LayerId(layer));
        Opened<AcDbLinetypeTableRecord> lt(rec->linetypeObjectId());
        return lt ? lt->name() : "";
    }
    // GetCurrentLayer hands out a string the caller has to release with std::free, so it is copied
    // before the free. A name left null becomes an empty string.
    std::string Current() {
        char* name = nullptr;
        GetCurrentLayer(&name);
        std::string s = name ? name : "";
        std::free(name);
        return s;
    }
};

TEST_F(Layers, EveryRowOfTheLayerTableIsCreatedWithItsLinetypeAndColour) {
    // All layers are made before any is checked, so a row that disturbs an earlier row's layer
    // shows up in the second loop.
    for (const LayerDefRow& row : LayerDefTable) ASSERT_EQ(CreateLayer(row.name, row.linetype, row.colorIndex), 1);
    for (const LayerDefRow& row : LayerDefTable) {
        Opened<AcDbLayerTableRecord> rec(LayerId(row.name));
        ASSERT_TRUE(rec) << row.name;
        EXPECT_EQ(rec->color().colorIndex(), row.colorIndex) << row.name;
        // sameName accepts a different letter case, as when Acad_iso02w100 is compared with
        // ACAD_ISO02W100 further down.
        EXPECT_TRUE(db::sameName(LinetypeOf(row.name), row.linetype)) << row.name;
    }
    EXPECT_FALSE(Printed("所选线型名不存在"));
}

// The name becomes the suffix of the generated test's name, so it has to be unique and made of
// characters googletest allows there.
struct StateCase {
    const char* name;
    bool off, frozen, locked;
};

class LayerUpdate : public Layers, public ::testing::WithParamInterface<StateCase> {};

TEST_P(LayerUpdate, KeepsOnOffFrozenAndLockedState) {
    const StateCase& c = GetParam();
    ASSERT_EQ(CreateLayer("钢筋", "CONTINUOUS", 5), 1);
    ASSERT_TRUE(SetLayerState("钢筋", c.off, c.frozen, c.locked));
    // Pass 0 changes the layer with SetLayerLinetypeAndColor, pass 1 with CreateLayer on the layer
    // that now exists. Both must return 1 and write linetype and colour even when the layer is
    // frozen and locked.
    for (int viaLock = 0; viaLock < 2; ++viaLock) {
        ASSERT_EQ(viaLock ? CreateLayer("钢筋", "Acad_iso02w100", 3) : SetLayerLinetypeAndColor("钢筋", "Acad_iso02w100", 3), 1);
        // Declared inside the loop, so this object is gone before the next pass writes to the same
        // layer.
        Opened<AcDbLayerTableRecord> rec(LayerId("钢筋"));
        EXPECT_EQ(rec->color().colorIndex(), 3);
        EXPECT_TRUE(db::sameName(LinetypeOf("钢筋"), "ACAD_ISO02W100"));
        // The three flags must still be those given to SetLayerState; for OnlyLocked that means
        // on, thawed and locked after either call.
        EXPECT_EQ(rec->isOff(), c.off);
        EXPECT_EQ(rec->isFrozen(), c.frozen);
        EXPECT_EQ(rec->isLocked(), c.locked);
    }
}

// Hidden and Plain cover all flags set and none set; OnlyLocked tells the lock apart from the
// other two, which Hidden alone could not.
INSTANTIATE_TEST_SUITE_P(Cases, LayerUpdate,
                         ::testing::Values(StateCase{"Hidden", true, true, true}, StateCase{"Plain", false, false, false},
                                           StateCase{"OnlyLocked", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Layers, MissingLinetypeIsReportedAndTheLayerKeepsItsOwn) {
    // Starts from a linetype other than CONTINUOUS, so a silent fall back to the plain line would
    // fail the check below.
    ASSERT_EQ(CreateLayer("结构", "Acad_iso02w100", 7), 1);
    // A missing linetype is reported but does not make the call fail: the result is still 1.
    EXPECT_EQ(CreateLayer("结构", "NO_SUCH_LINE", 2), 1);
    EXPECT_TRUE(Printed("所选线型名不存在！"));
    EXPECT_TRUE(db::sameName(LinetypeOf("结构"), "ACAD_ISO02W100"));
    EXPECT_EQ(SetLayerLinetypeAndColor("结构", "NO_SUCH_LINE", 4), 1);
    // This text has a leading space that the one expected after CreateLayer lacks, so the two
    // checks do not look for the same string.
    EXPECT_TRUE(Printed(" 所选线型名不存在！"));
    Opened<AcDbLayerTableRecord> rec(LayerId("结构"));
    // Colour 4 came with the unknown linetype, which shows that the colour is applied although the
    // linetype is not.
    EXPECT_EQ(rec->color().colorIndex(), 4);
}

TEST_F(Layers, WritersChangeNothingWithoutTheDocumentLock) {
    // Without an open document the writers cannot take their lock. The database can still be read,
    // which the checks below rely on.
    CloseDocument();
    EXPECT_EQ(CreateLayer("图框", "CONTINUOUS", 1), 0);
    // Layer 0 exists, so the refusal here cannot be the one given for a missing layer.
    EXPECT_FALSE(SetLayerState("0", true, false, false));
    EXPECT_EQ(CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 6, 0.7, 0), 0);
    EXPECT_EQ(CreateTrueTypeTextStyle("中文_3号", "宋体", 6, 0.7, 0), 0);
    // The return values alone would not show that nothing was written, so the layer and the style
    // are looked up as well.
    EXPECT_TRUE(LayerId("图框").isNull());
    AcDbObjectId id;
    EXPECT_EQ(GetTextStyleId("中文_3号", &id), 0);
    EXPECT_TRUE(Printed("锁定当前档失败..."));
    Opened<AcDbLayerTableRecord> zero(LayerId("0"));
    EXPECT_FALSE(zero->isOff());
}

TEST_F(Layers, AScopedCurrentLayerHandsTheLayerBackOnEveryWayOut) {
    CreateLayer("标注", "CONTINUOUS", 1);
    CreateLayer("结构", "CONTINUOUS", 2);
    // The starting layer differs from both layers used inside the lambda, so a wrong restore to 标注
    // or 0 is seen.
    SetCurrentLayer("结构");
    auto drawOnDimensions = [this](bool leaveEarly) {
        // The destructor does the restoring, so it runs for the early return as well as at the end
        // of the lambda.
        ScopedCurrentLayer layer("标注");
        EXPECT_EQ(Current(), "标注");
        if (leaveEarly) return;
        // Switches behind the scope object's back. The way is then 结构, 标注, 0 and back to 结构, so
        // the object has to restore the layer it found.
        SetCurrentLayer("0");
    };
    for (bool leaveEarly : {true, false}) {
        SCOPED_TRACE(leaveEarly ? "left early" : "switched again inside");
        drawOnDimensions(leaveEarly);
        EXPECT_EQ(Current(), "结构");
    }
}

// A drawing without its layers (Init could not record it) is told of a missing layer once a command,
// not once for every piece a command draws (a layout run said it 300 times).
void SetsThreeMissingLayers() {
    // One name comes twice and another once, so remembering only the last missing name would not
    // be enough to keep it to one message.
    for (const char* name : {"没有的层", "没有的层", "也没有"}) SetCurrentLayer(name);
}

TEST_F(Layers, AMissingLayerIsSaidOnceACommand) {
    acedRegCmds->addCommand("LAYERS_T", "MISSING3", "MISSING3", ACRX_CMD_MODAL, SetsThreeMissingLayers);
    // Two runs with three missing layers each make six failed switches, and the test expects two
    // messages: a new command reports again.
    ed::runCommand("MISSING3");
    ed::runCommand("MISSING3");
    acedRegCmds->removeGroup("LAYERS_T");
    const std::string said = Transcript(), message = "所指定的图层名不存在！";
    std::size_t count = 0;
    // The search goes on one position after each hit, so every occurrence in the transcript is
    // counted.
    for (std::size_t at = said.find(message); at != std::string::npos; at = said.find(message, at + 1)) ++count;
    EXPECT_EQ(count, 2u) << said;
}

TEST_F(Layers, StateOfAMissingLayerIsRefused) { EXPECT_FALSE(SetLayerState("没有", true, true, true)); }

TEST_F(Layers, CurrentLayerSwitchesAndAMissingOneIsReported) {
    CreateLayer("标注", "CONTINUOUS", 1);
    EXPECT_EQ(Current(), "0");
    SetCurrentLayer("标注");
    EXPECT_EQ(Current(), "标注");
    SetCurrentLayer("没有的层");
    EXPECT_TRUE(Printed("所指定的图层名不存在！当前图形没有本系统的图层：先打开项目并运行 Init 设置当前图形。"))
        << "the drawing is set up by Init";
    // A failed switch leaves the previous current layer in place.
    EXPECT_EQ(Current(), "标注");
    // New entities take the current layer.
    AcDbObjectId id = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0);
    Opened<AcDbEntity> ent(id);
    char* name = nullptr;
    ASSERT_EQ(GetEntityLayerName(ent.get(), &name), 1);
    EXPECT_STREQ(name, "标注");
    std::free(name);
}

TEST_F(Layers, LayerColourOfAMissingLayerIsReportedAndLeftAlone) {
    CreateLayer("表格", "CONTINUOUS", 210);
    // The value -5 is no colour index, so an output that was never written can be told from a real
    // answer.
    short index = -5;
    GetLayerColorIndex("表格", &index);
    EXPECT_EQ(index, 210);
    // Reset, because the first call left 210 here and an untouched output would otherwise not
    // show.
    index = -5;
    GetLayerColorIndex("无", &index);
    EXPECT_EQ(index, -5);
    EXPECT_TRUE(Printed("图层[无]不存在！"));
}

TEST_F(Layers, CurrentLinetypeAndColourAndAnErasedEntitysColour) {
    SetCurrentLinetype("Acad_iso10w100");
    Opened<AcDbLinetypeTableRecord> lt(db().celtype());
    ASSERT_TRUE(lt);
    EXPECT_TRUE(db::sameName(lt->name(), "ACAD_ISO10W100"));
    // Set before the line is drawn, so the line takes colour 3, which differs from the starting
    // value of index below.
    SetCurrentColor(3);
    AcDbObjectId id = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), nullptr, 0);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ent->erase();
    ent->close();
    ads_name name;
    acdbGetAdsName(name, id);
    int index = 0;
    // The result for an erased entity is 0, yet its colour is still handed out. A caller must not
    // read 0 as a sign that index was left alone.
    EXPECT_EQ(GetEntityColorIndex(name, &index), 0);
    EXPECT_EQ(index, 3);
}

struct WesternCase {
    const char* given;
    const char* western;
};

class WesternStyles : public ::testing::TestWithParam<WesternCase> {};

TEST_P(WesternStyles, PairEachSizeWithItsWesternStyle) {
    // The returned string belongs to the caller, who releases it with std::free, also when the
    // input was null.
    char* w = ToWesternTextStyle(GetParam().given);
    EXPECT_STREQ(w, GetParam().western);
    std::free(w);
}

// The size is kept only for the names starting with 中文_: 中文_5号 gives 西文_5号, but 标注_5号 gives 西文_6号.
// A name that is already Western and a null pointer also end at 西文_6号.
INSTANTIATE_TEST_SUITE_P(Cases, WesternStyles,
                         ::testing::Values(WesternCase{"中文_0号", "西文_0号"}, WesternCase{"中文_5号", "西文_5号"},
                                           WesternCase{"中文_6号", "西文_6号"}, WesternCase{"西文_2号", "西文_6号"},
                                           WesternCase{"标注_5号", "西文_6号"}, WesternCase{nullptr, "西文_6号"}));

class TextStyles : public AppTest {
protected:
    // Returns a heap object that the caller owns; the tests put it in a unique_ptr, whose end
    // destroys the opener.
    Opened<AcDbTextStyleTableRecord>* Open(const char* name) {
        AcDbObjectId id;
        GetTextStyleId(name, &id);
        return new Opened<AcDbTextStyleTableRecord>(id);
    }
};

TEST_F(TextStyles, ShapeFontModeSetsFontFilesAndSizes) {
    ASSERT_EQ(CreateShxTextStyle("中文_3号", "FSDB_E", "FSDB", 60, 0.7, 0.1), 1);
    std::unique_ptr<Opened<AcDbTextStyleTableRecord>> s(Open("中文_3号"));
    ASSERT_TRUE(*s);
    EXPECT_EQ((*s)->fileNameText(), "FSDB_E");
    EXPECT_EQ((*s)->bigFontFileNameText(), "FSDB");
    EXPECT_EQ((*s)->textSize(), 60);
    EXPECT_DOUBLE_EQ((*s)->xScale(), 0.7);
    EXPECT_DOUBLE_EQ((*s)->obliquingAngle(), 0.1);
}

TEST_F(TextStyles, TrueTypeModeSetsTheTypefaceAndUpdatesInPlace) {
    ASSERT_EQ(CreateTrueTypeTextStyle("中文_5号", "宋体", 30, 0.7, 0), 1);
    // The second call uses the same name with another typeface, height and width factor, so it has
    // to change the first record instead of adding one.
    ASSERT_EQ(CreateTrueTypeTextStyle("中文_5号", "黑体", 45, 0.8, 0), 1);
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db().getTextStyleTable(table), Acad::eOk);
    int named = 0;
    // Looking the name up would find one record even if there were two, so the whole table is
    // walked and the matches are counted.
    for (AcDbObjectId id : table->recordIds()) {
        Opened<AcDbTextStyleTableRecord> r(id);
        named += std::strcmp(r->name(), "中文_5号") == 0;
    }
    table->close();
    EXPECT_EQ(named, 1);
    std::unique_ptr<Opened<AcDbTextStyleTableRecord>> s(Open("中文_5号"));
    std::string face;
    // Each variable starts at a value other than the expected one, so font() has to write all four
    // for the checks to pass.
    bool bold = true, italic = true;
    int charset = 0, pitch = 0;
    ASSERT_EQ((*s)->font(face, bold, italic, charset, pitch), Acad::eOk);
    EXPECT_EQ(face, "黑体");
    EXPECT_FALSE(bold);
    EXPECT_FALSE(italic);
    EXPECT_EQ(charset, 1);
    EXPECT_EQ(pitch, 1);
    double h = 0;
    EXPECT_EQ(GetTextStyleHeight("中文_5号", &h), 1);
    EXPECT_EQ(h, 45);
}

TEST_F(TextStyles, AFailedSettingLeavesNoNewRecord) {
    // The text size of -1 is refused. A style that cannot be set up completely must not stay in
    // the table, so the lookup afterwards has to fail.
    EXPECT_EQ(CreateShxTextStyle("西文_4号", "FSDB_E", "FSDB", -1, 0.7, 0), 0);
    AcDbObjectId id;
    EXPECT_EQ(GetTextStyleId("西文_4号", &id), 0);
    EXPECT_EQ(CreateTrueTypeTextStyle("西文_4号", "Arial", 3, 0, 0), 0);  // width factor 0 is refused
    EXPECT_EQ(GetTextStyleId("西文_4号", &id), 0);
}

TEST_F(TextStyles, HeightOfAMissingStyleLeavesTheOutputAlone) {
    // The value 7 must survive the failed lookup, so a caller can preset a default height.
    double h = 7;
    EXPECT_EQ(GetTextStyleHeight("中文_9号", &h), 0);
    EXPECT_EQ(h, 7);
}

TEST_F(TextStyles, EveryRowOfTheStyleTableIsMadeAtTheSymbolScale) {
    const double symbolScale = 10;
    for (const TextStyleRow& row : TextStyleTable)
        ASSERT_EQ(CreateShxTextStyle(row.name, row.fontFile, row.bigFontFile, row.height * symbolScale,
                                     row.widthFactor, 0),
                  1);
    double h = 0;
    EXPECT_EQ(GetTextStyleHeight("西文_2号", &h), 1);
    // The row for 西文_2号 has to hold a height of 10.5, since 10.5 times the scale of 10 gives 105.
    EXPECT_DOUBLE_EQ(h, 105);
}

}  // namespace
