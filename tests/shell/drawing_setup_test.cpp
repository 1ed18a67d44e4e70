// The drawing set-up: nothing without a current drawing, the text styles in the drawing's fonts (and
// the font list a first load leaves), the layers of each drawing family, a second run that changes
// nothing, at a drawing's load its own set-up, written back only when the set-up changed it, and a
// drawing Init never set up keeping what it holds of the set-up's names.
#include "draw/dimension_styles.h"
#include "draw/drawing_records.h"
#include "draw/layers.h"
#include "draw/text_styles.h"
#include "draw/entity_creators.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "shell/drawing_setup.h"
#include "shell/drawing_state.h"
#include "shell/text_style_fonts.h"
#include "tests/common/app_test.h"
#include "tests/common/test_folder.h"
#include "tests/common/styles_seen.h"

namespace {

using DrawingSetupTest = AppTest;

TEST_F(DrawingSetupTest, NothingWithoutACurrentDrawing) {
    LoadDrawingState();
    EXPECT_FALSE(SeeStyle("中文_3号").exists);
    EXPECT_FALSE(SeeLayer("图框").exists);
    DrawingFonts fonts;
    EXPECT_FALSE(ReadDrawingFonts(&fonts));
}

TEST_F(DrawingSetupTest, StylesFollowTheDrawingsFonts) {
    SetRegistry("Current Drawing", "DrawingName", "钢筋图");
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    struct Case {
        const char* what;
        const char* first;  // the list as stored; null for none
        const char* second;
        const char *chineseFont, *chineseBig, *chineseFace;  // null: not looked at
        const char *westernFont, *westernFace;
        double sizeFactor;
    } cases[] = {
        {"no list: the table's shape fonts", nullptr, nullptr, "FSDB_E", "FSDB", "", "FSDB_E", "", 1},
        {"shape fonts, Chinese first", "HZTXT", "GBENOR", "GBENOR", "HZTXT", "", "GBENOR", "", 1},
        {"shape fonts stored font file first", "GBENOR", "HZTXT", "GBENOR", "HZTXT", "", "GBENOR", "", 1},
        {"TrueType", "黑体", "Corvane", nullptr, nullptr, "黑体", nullptr, "Corvane", 2.0 / 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveDictionaryEntry("XRECORD_INFO", "strFont");
        if (c.first) WriteDrawingFonts(c.first, c.second);
        LoadDrawingState();
        StyleSeen chinese = SeeStyle("中文_3号"), western = SeeStyle("西文_3号");
        // (A TrueType style is told by its typeface; its shape-font fields are not looked at.)
        if (c.chineseFont) {
            EXPECT_EQ(c.chineseFont, chinese.fontFile);
        }
        if (c.chineseBig) {
            EXPECT_EQ(c.chineseBig, chinese.bigFont);
        }
        EXPECT_EQ(c.chineseFace, chinese.typeface);
        if (c.westernFont) {
            EXPECT_EQ(c.westernFont, western.fontFile);
        }
        EXPECT_EQ(c.westernFace, western.typeface);
        EXPECT_DOUBLE_EQ(6 * 10 * c.sizeFactor, chinese.size) << "paper height times the symbol scale";
        EXPECT_DOUBLE_EQ(chinese.size, western.size);
    }
    DrawingFonts fonts;
    RemoveDictionaryEntry("XRECORD_INFO", "strFont");
    LoadDrawingState();
    ASSERT_TRUE(ReadDrawingFonts(&fonts));
    EXPECT_STREQ("FSDB", fonts.chinese);
    EXPECT_STREQ("FSDB_E", fonts.western);
    EXPECT_FALSE(fonts.trueType);
}

TEST_F(DrawingSetupTest, LayersOfEachDrawingFamily) {
    SetRegistry("Current Drawing", "DrawingName", "图");
    for (const char* family : {"桥型布置图", "上构一般构造图"}) {
        SCOPED_TRACE(family);
        SetRegistry("Current Drawing", "DrawingType", family);
        LoadDrawingState();
        bool layout = std::string(family) == "桥型布置图";
        for (const char* site : {"地形地物", "地质", "水文", "路线"}) EXPECT_EQ(layout, SeeLayer(site).exists) << site;
        for (const char* member : {"结构", "钢筋", "Travenna"}) EXPECT_EQ(!layout, SeeLayer(member).exists) << member;
        EXPECT_TRUE(SeeLayer("排图").exists);
        if (!layout) {
            LayerSeen hidden = SeeLayer("Travenna");
            EXPECT_TRUE(hidden.off && hidden.frozen && hidden.locked);
        }
        // start the other family from an empty drawing
        TearDown();
        SetUp();
        SetRegistry("Current Drawing", "DrawingName", "图");
    }
}

TEST_F(DrawingSetupTest, TheParametersComeFromTheProjectAndAreStored) {
    OpenProject(MakeProject(kSmallProjectRows));
    SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    LoadDrawingState();
    LoadDrawingState();
    DrawingParameters stored;
    ASSERT_EQ(1, ReadDrawingParameterRecord(&stored));
    EXPECT_EQ(200, stored.TotalScale);
    EXPECT_DOUBLE_EQ(5, HiddenLineWidth()) << "the hidden lines are the row's thin lines";
    EXPECT_DOUBLE_EQ(20 * 6, SeeStyle("中文_3号").size);
    EXPECT_TRUE(MessageBoxes().empty()) << "the dimension style of the drawing exists";
}

// The set-up at load, as the host opens a drawing from its file with the settings home naming the
// project's layout drawing (A3, 1:200): a drawing that records which drawing it is takes its own
// name and the set-up it recorded (1:300); one of an earlier version, recording only its parameters,
// and one that records no set-up are set up as the home's drawing, from its row, with its layers and
// its parameter record. Opening writes none of them: the set-up is kept when the user saves.
TEST_F(DrawingSetupTest, AtLoadADrawingKeepsItsOwnSetUpOrTakesTheSettingsDrawingAndIsNotWritten) {
    struct Case {
        const char* what;
        bool setUp;        // the drawing was set up as 自己的图 (1:300)
        bool named;        // and records which drawing it is
        double total;      // the overall scale after the load
        const char* name;  // the settings' current drawing after the load
    } cases[] = {
        {"set up and named", true, true, 300, "自己的图"},
        {"set up by an earlier version", true, false, 200, "桥型布置图"},
        {"never set up", false, false, 200, "桥型布置图"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OpenProject(MakeProject(std::string(kSmallProjectRows) +
                                "INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange, TotalScale, LocalScale) "
                                "VALUES ('自己的图', '桥型布置图', 'A2', 300, 300);\n"));
        SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
        if (c.setUp) {
            SetRegistry("Current Drawing", "DrawingName", "自己的图");
            LoadDrawingState();
            if (c.named) SaveDrawingIdentity({"自己的图", "桥型布置图", "全桥"});
        }
        const std::string path = SaveAndReopen(TempPath("d.dxf"));
        db().setFilename(path);
        const std::string before = FileBytes(path);
        SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
        OnDrawingLoaded();
        SetUpLoadedDrawing();
        EXPECT_EQ(c.total, g_DrawingParameters.TotalScale);
        EXPECT_EQ(std::string(c.name), Registry("Current Drawing", "DrawingName"));
        EXPECT_TRUE(SeeLayer("地形地物").exists);
        DrawingParameters recorded;
        EXPECT_TRUE(ReadDrawingParameterRecord(&recorded));
        EXPECT_EQ(c.total, recorded.TotalScale);
        EXPECT_TRUE(FileBytes(path) == before) << "written at its opening";
    }
}

// The set-up at load of a drawing Init never set up (another program's, or one of an earlier
// version that records only its parameters) gives it what it lacks and keeps the layers, text and
// dimension styles and current dimension settings it holds of the set-up's names, saying those it
// holds otherwise than the set-up makes them (a dimension style for the text style of its name as
// the drawing holds it), once; a drawing held as the set-up makes it (one of an
// earlier version, saved and read again) is said to hold nothing otherwise. A drawing Init set up
// (it records which drawing it is) is set up again as its own. The layer 标注 (colour 1 by the
// set-up), the text style 中文_3号 and the dimension style 中文_6号 (the current one of an A3 sheet)
// were given the set-up's settings in every drawing.
TEST_F(DrawingSetupTest, AtLoadADrawingInitNeverSetUpKeepsWhatItHoldsOfTheSetUpsNames) {
    const std::string said = "本图已有本系统所用的下列名称，其设置与本系统的不同，保留本图原有的设置";
    struct Case {
        const char* what;
        bool otherwise;  // the drawing's 标注, 中文_3号 and 中文_6号 have settings of their own
        bool named;      // it records which drawing it is
        bool kept;       // they are kept and said
    } cases[] = {
        {"of an earlier version, as the set-up made it", false, false, false},
        {"another program's, with settings of its own", true, false, true},
        {"set up by Init, with settings changed since", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        OpenProject(MakeProject(kSmallProjectRows));
        SetRegistry("Current Drawing", "DrawingName", "桥型布置图");
        SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
        LoadDrawingState();
        if (c.otherwise) {
            CreateLayer("标注", "CONTINUOUS", 4);
            CreateShxTextStyle("中文_3号", "simsun.ttc", "", 3.5, 1, 0);
            SetDimStyleLinearFactor("中文_6号", 10);
        }
        if (c.named) SaveDrawingIdentity({"桥型布置图", "桥型布置图", "全桥"});
        SaveAndReopen(TempPath("d.dxf"));
        ClearTranscript();
        OnDrawingLoaded();
        SetUpLoadedDrawing();
        short colour = 0;
        GetLayerColorIndex("标注", &colour);
        EXPECT_EQ(colour, c.kept ? 4 : 1);
        EXPECT_EQ(SeeStyle("中文_3号").fontFile, c.kept ? "simsun.ttc" : "FSDB_E");
        EXPECT_EQ(GetDimLinearFactor(), c.kept ? 10 : 1) << "the current dimension settings";
        EXPECT_EQ(Printed(said), c.kept) << TranscriptUtf8();
        if (c.kept) {
            EXPECT_TRUE(Printed("图层 标注；文字样式 中文_3号；标注样式 中文_3号、中文_6号。")) << TranscriptUtf8();
        }
    }
}

}  // namespace
