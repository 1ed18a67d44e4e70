// The sheet frame: borders, title block, count box and signature strip for each sheet size, the
// layout row's length, title-block variant and corner choice, the frame's base point in the project,
// bad layout rows, and Reset's new length.
#include <algorithm>
#include "project/drawing_parameters.h"
#include "draw/named_groups.h"
#include "draw/text_styles.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"
#include "shell/drawing_state.h"
#include "project/project_database.h"
#include "shell/sheet_frame.h"
#include "draw/group_base_points.h"
#include "tests/common/app_test.h"

namespace {

// The bounding box of a polyline's vertices in drawing units, with the start width of its first
// segment.
struct Outline {
    double minX, minY, maxX, maxY, width;
    bool closed;
    double length() const { return maxX - minX; }
    double height() const { return maxY - minY; }
};

struct Frame {
    std::vector<Outline> closed;  // closed polylines, largest area first
    // Open polylines are only counted; in the one-row title block these are the dividers.
    int lines = 0;
    std::vector<std::pair<std::string, AcGePoint3d>> texts;
    bool hasText(const std::string& t) const {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& x) { return x.first == t; });
    }
};

// Reads the frame back from the group "Breadth". The tests rely on the order by area: index 0 is
// the outer border, 1 the inner border and 2 the title block when there is one. Check the number
// of closed outlines before using an index.
Frame ReadFrame() {
    Frame f;
    for (AcDbObjectId id : GroupEntityIds("Breadth")) {
        Opened<AcDbEntity> e(id);
        if (!e || e->isErased()) continue;
        if (auto* pl = dynamic_cast<AcDbPolyline*>(e.get())) {
            // The extremes start inverted, so the first vertex sets all four.
            Outline o{1e300, 1e300, -1e300, -1e300, 0, pl->isClosed()};
            for (unsigned i = 0; i < pl->numVerts(); ++i) {
                AcGePoint3d p;
                pl->getPointAt(i, p);
                o.minX = std::min(o.minX, p.x), o.minY = std::min(o.minY, p.y);
                o.maxX = std::max(o.maxX, p.x), o.maxY = std::max(o.maxY, p.y);
            }
            double end = 0;
            pl->getWidthsAt(0, o.width, end);
            if (o.closed) f.closed.push_back(o);
            else ++f.lines;
        } else if (auto* t = dynamic_cast<AcDbText*>(e.get())) {
            f.texts.push_back({t->textString(), t->alignmentPoint()});
        }
    }
    std::sort(f.closed.begin(), f.closed.end(), [](const Outline& a, const Outline& b) { return a.length() * a.height() > b.length() * b.height(); });
    return f;
}

class SheetFrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetDefaultDrawingSetup();  // scale 100, widths 7, 5, 3.5, 2.5
    }
};

// All sizes are drawn one after another into the same group. Finding exactly three closed outlines
// on each pass also shows that a new frame replaces the previous one.
TEST_F(SheetFrameTest, BordersAndTitleBlockOfEachSheetSize) {
    struct Case {
        const char* sheet;
        double length, height, binding;  // paper centimetres
    } cases[] = {
        {"A0", 118.9, 84.1, 3.5}, {"A1", 84.1, 59.4, 3.5}, {"A2", 59.4, 42.0, 3.5},
        {"A3", 42.0, 29.7, 3.0}, {"A4", 29.7, 21.0, 2.5},
    };
    SetRegistry("Current Drawing", "DrawingType", "交互式钢筋图");
    // Drawing units per paper centimetre at the default scale of 100, so an A3 sheet of 42 by 29.7
    // becomes 4200 by 2970.
    const double T = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        g_TitleBlock.SheetSize = c.sheet;
        // A corner away from the origin, with a negative y, so an offset left out of any border
        // would show.
        AcGePoint3d at(1000, -2000, 0);
        EXPECT_EQ(1, DrawSheetFrame(nullptr, at, "钢筋图", g_DrawingParameters));
        Frame f = ReadFrame();
        ASSERT_EQ(3u, f.closed.size()) << "outer border, inner border, title block";
        const Outline& outer = f.closed[0];
        EXPECT_NEAR(at.x, outer.minX, 1e-6);
        EXPECT_NEAR(at.y, outer.minY, 1e-6);
        EXPECT_NEAR(c.length * T, outer.length(), 1e-6);
        EXPECT_NEAR(c.height * T, outer.height(), 1e-6);
        EXPECT_EQ(0, outer.width) << "the drawing's PLINEWID";
        // The binding edge on the left is wider than the 1 cm margin on the other three sides. For
        // A3 the inner border runs from x = 1000 + 300 = 1300 to 1000 + 4100 = 5100, which is 3800
        // long.
        const Outline& inner = f.closed[1];
        EXPECT_NEAR(at.x + c.binding * T, inner.minX, 1e-6);
        EXPECT_NEAR(at.y + 1.0 * T, inner.minY, 1e-6);
        EXPECT_NEAR(at.x + (c.length - 1.0) * T, inner.maxX, 1e-6);
        EXPECT_NEAR(at.y + (c.height - 1.0) * T, inner.maxY, 1e-6);
        EXPECT_EQ(7, inner.width);
        const Outline& title = f.closed[2];
        EXPECT_NEAR(inner.length(), title.length(), 1e-6) << "the one-row title block spans the inner width";
        EXPECT_NEAR(inner.maxX, title.maxX, 1e-6);
        EXPECT_NEAR(inner.minY, title.minY, 1e-6);
        // The block is 38 units long and one high, with the unit stretched to the sheet: 3800 / 38
        // = 100 on A3, but 7960 / 38 = about 209.5 on A1.
        EXPECT_NEAR(title.length() / 38, title.height(), 1e-6);
        EXPECT_EQ(5, title.width);
        EXPECT_EQ(12, f.lines) << "the title block's dividers";
        EXPECT_TRUE(f.hasText("桥梁名称 图名") && f.hasText("设计单位") && f.hasText("日期"));
    }
}

// The closed outlines add up by part: two borders, one title block, two decorations. BreadthLength
// counts only when it exceeds the standard length, so 30 still gives 4200 on A3 while 60 gives
// 6000.
TEST_F(SheetFrameTest, TheLayoutRowGivesLengthVariantAndCorners) {
    struct Case {
        const char* what;
        double breadth;
        const char* icon;
        const char* corner;
        double outerLength;
        size_t closedCount;
        bool countBox;
    } cases[] = {
        {"a short stored length keeps the standard one", 30.0, "图标1", "不绘制", 4200, 3, false},
        {"a longer sheet", 60.0, "图标1", "不绘制", 6000, 3, false},
        {"an empty corner choice draws both decorations", 42.0, "图标2", "", 4200, 5, true},
        {"the third variant with decorations", 42.0, "图标3", "绘制", 4200, 5, true},
        {"no title block for another variant", 42.0, "", "不绘制", 4200, 2, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString rows;
        // Both layout rows carry the drawing's name, and their types merely contain the current
        // type set below, so the match is not on equality. The second row has another sheet size
        // and its own LBPX, which would show if it were used or written.
        rows.Format("INSERT INTO [一般信息表] (BridgeName, ProjectName, DeptName) VALUES ('清水河大桥', '改建工程', '设计院');\n"
                    "INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange, TotalScale, IconType, CornerIcon, "
                    "BreadthLength) VALUES ('总体图', '上构一般构造图', 'A3', 100, '%s', '%s', %g);\n"
                    "INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange, LBPX) VALUES "
                    "('总体图', '下构一般构造图', 'A1', 77);\n",
                    c.icon, c.corner, c.breadth);
        // The counter gives every case its own project file.
        OpenProject(MakeProject(rows.str(), "p" + std::to_string(++n) + ".kvt"));
        SetRegistry("Current Drawing", "DrawingType", "一般构造图");
        SetRegistry("Current Drawing", "DrawingName", "总体图");
        AcGePoint3d at(0, -1000, 0);
        EXPECT_EQ(1, DrawSheetFrame(g_ProjectDatabase, at, "总体图", g_DrawingParameters));
        Frame f = ReadFrame();
        ASSERT_EQ(c.closedCount, f.closed.size());
        EXPECT_NEAR(c.outerLength, f.closed[0].length(), 1e-6);
        // Without a title block there are only the two borders, and index 2 would be out of range.
        if (c.closedCount >= 3) {
            const Outline& title = f.closed[2];
            EXPECT_NEAR(f.closed[1].maxX, title.maxX, 1e-6) << "the title block stays at the inner lower-right corner";
            EXPECT_TRUE(f.hasText("清水河大桥 总体图"));
        }
        // The count box and the signature strip come and go together; an empty corner choice
        // counts as yes, and only the explicit refusal leaves them out.
        EXPECT_EQ(c.countBox, f.hasText("共   张"));
        EXPECT_EQ(c.countBox, f.hasText("制图"));
        AcGePoint3d base;
        // The corner is kept twice: as the group's base point in the state table and as LBPX and
        // LBPY in the layout row.
        EXPECT_EQ(1, LoadGroupBasePoint(g_ProjectDatabase, "桥型布置图绘图状态表", "Breadth", &base));
        EXPECT_EQ(-1000, base.y);
        CDaoRecordset rs(g_ProjectDatabase);
        rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
        EXPECT_EQ(-1000, rs.GetFieldValue("LBPY").dblVal) << "the first matching row keeps the frame's corner";
        rs.MoveNext();
        EXPECT_EQ(77, rs.GetFieldValue("LBPX").dblVal) << "a second matching row is never touched";
    }
}

// The names in the title block stay inside their cells: a long one is drawn narrower, a longer one
// lower too; a short one keeps its style. Cells of 7.5, 6.5 and 7 title-block units (s = 100), the
// style 50 high at width factor 0.7: a CJK character 35 wide, any other 26.25.
TEST_F(SheetFrameTest, TitleBlockNamesFitTheirCells) {
    CreateShxTextStyle("中文_5号", "FSDB_E", "FSDB", 50, 0.7, 0);
    DrawingParameters dp = g_DrawingParameters;
    dp.FrameTextStyle = "中文_5号";
    struct Case {
        const char* what;
        const char* name;
        int block;  // title block 1 (the name's cell 7.5 wide) or 3 (7)
        double widthFactor, height;
    } cases[] = {
        {"short: its style", "帽梁钢筋构造图", 1, 0.7, 50},
        // "清水河大桥 桥墩一般构造图(1,2,3,4号)": 13 CJK and 10 others, 717.5 wide in a room of 675.
        {"the pier sheet's name: narrower", "桥墩一般构造图(1,2,3,4号)", 1, 0.7 * 675 / 717.5, 50},
        // 30 CJK and a space, 1076.25 wide in a room of 630: 0.6 of the width factor, then lower.
        {"far too long: lower as well", "一二三四五六七八九十一二三四五六七八九十一二三四五", 3, 0.42,
         50 * (630 / 1076.25) / 0.6},
    };
    // The usable room is nine tenths of the cell: 675 of 750 in block 1, 630 of 700 in block 3.
    // The width factor shrinks first, to no less than 0.6 of the style's, and height takes the
    // rest. The longest name needs 630 / 1076.25 = 0.585, so the factor stops at 0.7 * 0.6 = 0.42
    // and the height becomes 50 * 0.585 / 0.6, about 48.8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The title blocks are drawn directly here, not through DrawSheetFrame, so the group is
        // emptied first to leave only this case's text to find.
        EraseNamedGroup("Breadth");
        const AcGePoint3d corner(0, 0, 0);
        if (c.block == 1) DrawTitleBlock1(corner, "单位", "项目", "清水河大桥", c.name, 100, dp);
        else DrawTitleBlock3(corner, "单位", "项目", "清水河大桥", c.name, 100, dp);
        bool found = false;
        for (AcDbObjectId id : GroupEntityIds("Breadth")) {
            Opened<AcDbEntity> e(id);
            auto* t = dynamic_cast<AcDbText*>(e.get());
            // Bridge name and drawing name form one text with a space between, so the fit applies
            // to the joined string. The null check skips entities that are not text.
            if (!t || t->textString() != std::string("清水河大桥 ") + c.name) continue;
            found = true;
            EXPECT_NEAR(c.widthFactor, t->widthFactor(), 1e-9);
            EXPECT_NEAR(c.height, t->height(), 1e-9);
        }
        // Without this a name that was never drawn would pass, as the checks in the loop would not
        // run.
        EXPECT_TRUE(found);
    }
}

// With no project the drawing type decides where the size comes from: the interactive rebar
// drawing takes A1 from g_TitleBlock, 84.1 * 100 = 8410, while the other type ignores it and gets
// the A3 length of 4200.
TEST_F(SheetFrameTest, SheetOfADrawingWithoutProject) {
    g_TitleBlock.SheetSize = "A1";
    for (auto [type, length] : {std::pair{"交互式钢筋图", 8410.0}, std::pair{"桥型布置图", 4200.0}}) {
        SetRegistry("Current Drawing", "DrawingType", type);
        DrawSheetFrame(nullptr, AcGePoint3d(0, 0, 0), "图", g_DrawingParameters);
        EXPECT_NEAR(length, ReadFrame().closed[0].length(), 1e-6) << type;
    }
}

TEST_F(SheetFrameTest, BadLayoutInput) {
    // No layout table: said, nothing drawn.
    OpenProject(MakeProject(""));
    // The table name is not ASCII, so the statement is converted to the UTF-8 that execUtf8 takes.
    g_ProjectDatabase->execUtf8(text::toUtf8("DROP TABLE [图形布置信息表]"));
    EXPECT_EQ(0, DrawSheetFrame(g_ProjectDatabase, AcGePoint3d(0, 0, 0), "总体图", g_DrawingParameters));
    EXPECT_EQ("数据库中不存在图形布置信息表！", MessageBoxes().back());
    EXPECT_TRUE(GroupEntityIds("Breadth").empty());

    // A sheet size outside A0 to A4: said, drawn as A3.
    OpenProject(MakeProject("INSERT INTO [图形布置信息表] (DrawingName, DrawingType, DrawingRange) VALUES ('总体图', "
                            "'一般构造图', 'B5');\n",
                            "b5.kvt"));
    SetRegistry("Current Drawing", "DrawingType", "一般构造图");
    // A bad size is reported but does not stop the drawing, so the result is 1 here, against 0 for
    // the missing table.
    EXPECT_EQ(1, DrawSheetFrame(g_ProjectDatabase, AcGePoint3d(0, 0, 0), "总体图", g_DrawingParameters));
    EXPECT_EQ("图幅尺寸范围为A0~A4!", MessageBoxes().back());
    EXPECT_NEAR(4200, ReadFrame().closed[0].length(), 1e-6);
    EXPECT_FALSE(ReadFrame().hasText("桥梁名称 图名")) << "no general row: borders only";
}

// The new length is the picked x less the frame's LBPX, divided by the scale: (7000 - 1000) / 100
// = 60 and (3000 - 1000) / 100 = 20. The value is stored as picked, even when it is below the
// standard length.
TEST_F(SheetFrameTest, ResetStretchesTheSheetToThePickedEdge) {
    OpenProject(MakeProject(std::string(kSmallProjectRows) +
                            "UPDATE [图形布置信息表] SET LBPX = 1000, LBPY = 500, TotalScale = 100;\n"));
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    struct Case {
        const char* what;
        const char* answer;
        int result;
        double stored;  // BreadthLength after
        double drawn;
    } cases[] = {
        {"a longer sheet", "7000,0\n", 1, 60, 6000},
        {"a point left of the standard length", "3000,0\n", 1, 20, 4200},
        {"cancelled", "@cancel\n", 0, 20, 4200},
    };
    // The cases share one project and depend on their order: the cancelled one expects the 20
    // stored by the case before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers(c.answer);
        EXPECT_EQ(c.result, ResetSheetFrame("桥型布置图", g_DrawingParameters));
        CDaoRecordset rs(g_ProjectDatabase);
        rs.Open(dbOpenDynaset, "Select * From [图形布置信息表]");
        EXPECT_NEAR(c.stored, rs.GetFieldValue("BreadthLength").dblVal, 1e-9);
        // Holds after a cancel too: the drawing is not left without a frame.
        EXPECT_FALSE(GroupEntityIds("Breadth").empty());
    }
    // No layout row fits this type, so Reset returns 0 with a message.
    SetRegistry("Current Drawing", "DrawingType", "一般构造图");
    EXPECT_EQ(0, ResetSheetFrame("桥型布置图", g_DrawingParameters));
    EXPECT_EQ("图形布置信息表中没有当前图形的绘图信息！", MessageBoxes().back());
}

// Passes only if the file can be saved; its content is not compared here. The corner at y = -2970
// puts the upper edge at 0, since the sheet is 29.7 * 100 high, and the empty corner choice adds
// the count box and signature strip to the drawing.
TEST_F(SheetFrameTest, KeepsAFrameDrawingForTheIndependentCheck) {
    SetRegistry("Current Drawing", "DrawingType", "桥型布置图");
    g_DrawingParameters.FrameTextStyle = "Standard";
    DrawFrameAndTitle("A3", AcGePoint3d(0, -2970, 0), 42, 29.7, 3, 1, "图标2", "", 100, g_DrawingParameters);
    ASSERT_EQ(Acad::eOk, db().saveAs(std::string(TRAVENNA_TEST_OUT) + "/shell_sheet_frame_a3.dxf"));
}

}  // namespace
