// A whole-sheet drawing arranged in the frame its layout row and scale choose: one frame when the
// views fit, a frame per sheet when they go on further sheets, a larger scale (said) when one sheet
// cannot hold the main views; every view inside a frame's drawing area, none over a title block.
#include "shell/framed_sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/entity_creators.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/database.h"
#include "platform/db/object.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"
#include "project/project_database.h"
#include "shell/sheet_frame.h"
#include "tests/common/app_test.h"
#include "tests/common/opened_object.h"

namespace {

struct View {
    const char* group;
    int kind;
    double w, h;
};

struct FrameCase {
    const char* name;
    const char* paper;
    double scale;
    const char* icon;
    const char* corner;
    std::vector<View> views;
    int sheets;
    bool scaleKept;  // the frames at the drawing's scale
};

class FramedSheetsTest : public AppTest {
protected:
    void Open(const FrameCase& c) {
        std::string rows =
            "INSERT INTO [一般信息表] (BridgeName, ProjectName, DeptName, TransectType, LeftOrRight) VALUES "
            "('清水河大桥', 'G318改建工程', '交通设计院', '整体式', '全桥');\n"
            "INSERT INTO [图形布置信息表] (DrawingName, DrawingFile, DrawingType, DrawingRange, TotalScale, "
            "LocalScale, IconType, CornerIcon, BreadthLength, LBPX, LBPY) VALUES ('桩基钢筋构造图', 'Draw2', "
            "'钢筋构造图', '";
        rows += std::string(c.paper) + "', " + std::to_string(c.scale) + ", 100.0, '" + c.icon + "', '" + c.corner +
                "', 0, 0, 0);\n";
        OpenProjectOf(rows);
        SetRegistry("Current Drawing", "DrawingName", "桩基钢筋构造图");
        SetRegistry("Current Drawing", "DrawingType", "钢筋构造图");
        g_DrawingParameters.TotalScale = c.scale;
    }
    // Each view a rectangle at the origin in its group, made a tagged sheet reference.
    static AcDbObjectIdArray Views(const std::vector<View>& views) {
        for (const View& v : views) {
            const AcGePoint3d pts[4] = {{0, 0, 0}, {v.w, 0, 0}, {v.w, v.h, 0}, {0, v.h, 0}};
            AddClosedPolyline(pts, 4, v.group, 0);
        }
        ConvertGroupsToBlocks();
        InsertGroupBlocks();
        int id = 0;
        for (const View& v : views) {
            AcDbObjectId ref;
            if (FindSheetReference(v.group, &ref) != 1) continue;
            AcDbObject* object = nullptr;
            if (acdbOpenAcDbObject(object, ref, AcDb::kForWrite) != Acad::eOk) continue;
            ++id;
            SetGraphData(object, v.kind, id, id);
            object->close();
        }
        AcDbObjectIdArray refs;
        CollectSheetReferenceIds(&refs);
        return refs;
    }
    // The outer lower-left corners of the frames in the block "Breadth": its closed outlines as
    // long and high as a sheet at the scale.
    std::vector<AcGePoint3d> Frames(const ChosenFrame& frame, double scale) {
        std::vector<AcGePoint3d> corners;
        Opened<AcDbBlockTableRecord> block(db().recordId(db().blockTableId(), "Breadth"));
        if (!block) return corners;
        for (AcDbObjectId id : block->entityIds()) {
            Opened<AcDbEntity> e(id);
            auto* pl = dynamic_cast<AcDbPolyline*>(e.get());
            if (!pl || !pl->isClosed()) continue;
            AcDbExtents x;
            pl->geometricExtents(x);
            const double w = x.maxPoint().x - x.minPoint().x, h = x.maxPoint().y - x.minPoint().y;
            if (std::abs(w - frame.length * scale) < 1e-6 && std::abs(h - frame.paper->shortSide * scale) < 1e-6)
                corners.push_back(x.minPoint());
        }
        return corners;
    }
};

TEST_F(FramedSheetsTest, EveryViewInsideAFramesDrawingArea) {
    const std::vector<View> pile = {{"LM_1", KindElevation, 3000, 2000},
                                    {"CM_1", KindSection, 1500, 1500},
                                    {"CM_2", KindSection, 1500, 1500},
                                    {"Table1_1", KindTable, 2000, 1000},
                                    {"Note_1", KindNotes, 1500, 300}};
    std::vector<View> many = pile;
    for (const char* g : {"CM_3", "CM_4", "CM_5", "CM_6"}) many.push_back({g, KindSection, 1500, 1500});
    const FrameCase cases[] = {
        {"A3 at 1:200, one sheet", "A3", 200, "图标1", "不绘制", pile, 1, true},
        // The elevation alone on the first sheet, two sections on each of three more, the table and
        // the notes on the fifth.
        {"A3 at 1:100, further sheets", "A3", 100, "图标1", "不绘制", many, 5, true},
        {"A1 at 1:100, corner title block and count box", "A1", 100, "图标2", "绘制", pile, 1, true},
        // The sheets at the scale that holds the elevation take the others on two more.
        {"A4 at 1:100, the elevation wider than the sheet", "A4", 100, "图标3", "不绘制", pile, 3, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        AppTest::TearDown();
        AppTest::SetUp();
        Open(c);
        const AcDbObjectIdArray refs = Views(c.views);
        const double scale = ArrangeOnFramedSheets(CommandContext(), refs, false, true);
        if (c.scaleKept) {
            EXPECT_EQ(scale, c.scale);
            EXPECT_FALSE(Printed("图框按"));
        } else {
            EXPECT_GT(scale, c.scale);
            EXPECT_TRUE(Printed("图框按"));
        }
        const ChosenFrame frame = ChosenSheetFrame(g_ProjectDatabase, "桩基钢筋构造图");
        ASSERT_STREQ(frame.paper->name, c.paper);
        const std::vector<AcGePoint3d> frames = Frames(frame, scale);
        ASSERT_EQ(static_cast<int>(frames.size()), c.sheets);
        // The frames in one row, apart from each other.
        for (size_t i = 1; i < frames.size(); ++i) {
            EXPECT_NEAR(frames[i].y, frames[0].y, 1e-6);
            EXPECT_GT(frames[i].x, frames[i - 1].x + frame.length * scale);
        }
        const FrameDrawingArea area = DrawingAreaOf(frame);
        for (const View& v : c.views) {
            SCOPED_TRACE(v.group);
            AcDbObjectId ref;
            ASSERT_EQ(FindSheetReference(v.group, &ref), 1);
            Opened<AcDbEntity> e(ref);
            AcDbExtents x;
            e->geometricExtents(x);
            int inside = 0;
            for (const AcGePoint3d& f : frames)
                if (x.minPoint().x >= f.x + area.left * scale && x.maxPoint().x <= f.x + area.right * scale &&
                    x.minPoint().y >= f.y + area.bottom * scale && x.maxPoint().y <= f.y + area.top * scale)
                    ++inside;
            EXPECT_EQ(inside, 1);
        }
        // One reference of the frames' block, in the group "Breadth", at the first frame's corner.
        AcDbObjectId breadth;
        ASSERT_EQ(FindSheetReference("Breadth", &breadth), 1);
        EXPECT_FALSE(IsNamedGroupEmpty("Breadth"));
    }
}

// The drawing area of a frame: inside the drawing border, above the title block, below the count
// box; the default area on A3 with the one-row title block.
TEST_F(FramedSheetsTest, TheChosenFramesArea) {
    struct Case {
        const char* paper;
        const char* icon;
        const char* corner;
        double width, height;  // sheet units
    } cases[] = {
        {"A3", "图标1", "不绘制", 375, 252},
        {"A3", "图标2", "不绘制", 375, 222},
        {"A3", "图标1", "绘制", 375, 242},
        {"A3", "", "不绘制", 375, 262},
        {"A1", "图标1", "不绘制", 791, 594 - 20 - 10 * 2.094736842105263 - 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + c.icon + " " + c.corner);
        Open({"", c.paper, 150, c.icon, c.corner, {}, 0, true});
        const SheetArea area = ChosenSheetArea(CommandContext());
        EXPECT_NEAR(area.width, c.width, 1e-9);
        EXPECT_NEAR(area.height, c.height, 1e-9);
        EXPECT_NEAR(area.chosenScale, 15, 1e-9);
    }
}

}  // namespace
