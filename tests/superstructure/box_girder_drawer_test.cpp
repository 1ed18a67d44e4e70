// The box-girder branch: its group names, the section records and their reader's messages, and
// what the three dispatchers leave in the drawing and in the layout drawing's state table.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "project/project_database.h"
#include "superstructure/box_girder_kinds.h"
#include "tests/common/test_project.h"
#include "tests/superstructure/superstructure_fixture.h"

namespace {

// The readers, reached as the views reach them.
struct SectionProbe : CSimpleUniformBoxDrawer {
    using CSimpleUniformBoxDrawer::CSimpleUniformBoxDrawer;
    using CBoxGirderDrawer::LoadBoxSectionDims;
    using CBoxGirderDrawer::LoadTransectType;
};

// A section name is made of the prefix, the span, a code, S, the half's letter and the cut pier.
// Half -1 gives L, 0 gives Z and 1 gives R; an elevation name ends in _L or _R and adds nothing
// for half 0. The code is the position, except when the cut pier is the span number less one, the
// pier where the span begins; then it is -1. So span 3 cut at pier 2 gives -1, while cut at pier 3
// it keeps its position 1.
TEST(BoxGroupNames, ElevationsAndSections) {
    struct Case {
        CString name;
        const char* expected;
    };
    // Positions 0 and 1 come out with the same name when the cut is at the pier where the span
    // begins, so both positions of such a section share one named group.
    const Case cases[] = {
        {BoxElevationGroupName("CSBox", 4, -1), "CSBox_4_V_L"},
        {BoxElevationGroupName("SUBox", 2, 0), "SUBox_2_V"},
        {BoxElevationGroupName("CUBox", 3, 1), "CUBox_3_V_R"},
        // The general mid-span section of span 1 is cut at pier 0, where the span begins: code -1.
        {BoxSectionGroupName("SUBox", 1, 0, 0, 0), "SUBox_1_-1_S_Z_0"},
        {BoxSectionGroupName("SUBox", 1, 1, 0, 0), "SUBox_1_-1_S_Z_0"},
        // Span 3 cut at 0: the code is the position.
        {BoxSectionGroupName("SSBox", 3, 0, 0, 0), "SSBox_3_0_S_Z_0"},
        {BoxSectionGroupName("SSBox", 3, 1, 0, 0), "SSBox_3_1_S_Z_0"},
        // Cut at the pier where the span begins, whatever the position.
        {BoxSectionGroupName("CUBox", 3, 0, 2, 0), "CUBox_3_-1_S_Z_2"},
        {BoxSectionGroupName("CUBox", 3, 1, 2, -1), "CUBox_3_-1_S_L_2"},
        // Cut at the pier that closes the span.
        {BoxSectionGroupName("CSBox", 3, 1, 3, 1), "CSBox_3_1_S_R_3"},
        {BoxPlanGroupName(5), "SUBox_5_H"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.name, c.expected);
}

// The lookup takes the full type name and does not match on a beginning: the continuous uniform
// name without its last character finds nothing, just as a T-beam type does.
TEST(BoxKinds, ByTheExactStructureType) {
    struct Case {
        const char* structureType;
        const char* prefix;  // null: not a box type
    };
    const Case cases[] = {
        {"简支等截面箱梁桥", "SUBox"}, {"简支变截面箱梁桥", "SSBox"}, {"连续等截面箱梁桥", "CUBox"},
        {"连续变截面箱梁桥", "CSBox"}, {"连续等截面箱梁", nullptr},   {"装配式简支T梁桥", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.structureType);
        const BoxKind* kind = FindBoxKind(c.structureType);
        // Found and expected must agree before the prefix is read; a mismatch ends the test here,
        // so the branch below runs just for the rows that name a prefix.
        ASSERT_EQ(kind != nullptr, c.prefix != nullptr);
        if (kind) {
            EXPECT_STREQ(kind->groupPrefix, c.prefix);
        }
    }
}

// Span 2 of a simply supported uniform box, single cell; the section rows are the test's own.
std::string SpanTwo(const std::string& transectType) {
    // Piers 1 and 2 at stakes 100 and 130 bound span 2. Span 1 has a layout row but no girder row,
    // so a probe on this data has to be built for span 2. The transect type goes into the SQL text
    // as it is, so it must not contain a quote.
    return "INSERT INTO [上构布置明细表] VALUES (1, '简支等截面箱梁桥', 30.0), (2, '简支等截面箱梁桥', 30.0);\n"
           "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0), (2, 130.0);\n"
           "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxHeight], [BoxLength], "
           "[StartPitch], [EndPitch]) VALUES (2, '" +
           transectType + "', 160.0, 2996.0, 90.0, 90.0);\n";
}

// A single-cell section row: position, top width, the three slopes and the four fillets.
std::string SingleCellRow(const std::string& position, double topWidth, double topLeft, double topRight,
                          double bottom, const std::string& fillets) {
    // The fillets come as one piece of SQL, four values in the order top width, top height, bottom
    // width, bottom height; a different count breaks the INSERT. The bottom width is fixed at 600,
    // so no test can tell the two records apart by it.
    return "INSERT INTO [单箱单室箱梁横断面信息表] ([Position], [TopWidth], [BottomWidth], [TopLeftSlope], "
           "[TopRightSlope], [BottomSlope], [CavityTopWidth], [CavityTopHeight], [CavityBotWidth], "
           "[CavityBotHeight]) VALUES ('" +
           position + "', " + std::to_string(topWidth) + ", 600.0, " + std::to_string(topLeft) + ", " +
           std::to_string(topRight) + ", " + std::to_string(bottom) + ", " + fillets + ");\n";
}

using BoxSectionTest = SuperstructureTest;

TEST_F(BoxSectionTest, SlopesBecomeFractionsAndTheMidSpanSlopesTheCrossfalls) {
    // Section rows are keyed by the span number, an underscore and the place: 跨中 for mid-span, 支点
    // for the support. The two rows differ in widths and slopes, so a record filled from the wrong
    // row shows up. Had the support row set the crossfalls, they would be 0.03 and 0.04 instead of
    // 0.015 and -0.02.
    OpenProjectOf(SpanTwo("单箱单室") + SingleCellRow("2_跨中", 1200, 1.5, -2.0, 0.5, "60, 20, 30, 15") +
                SingleCellRow("2_支点", 1250, 3.0, 4.0, 1.0, "60, 20, 30, 15"));
    SectionProbe kind(2);
    ASSERT_EQ(kind.LoadBoxSectionDims(project(), 2.0), 1);
    EXPECT_EQ(kind.TransectType, "单箱单室");
    EXPECT_DOUBLE_EQ(kind.LeftCrossfall, 0.015);
    EXPECT_DOUBLE_EQ(kind.RightCrossfall, -0.02);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.BottomSlope, 0.005);
    EXPECT_DOUBLE_EQ(kind.SupportSection.TopLeftSlope, 0.03);
    // Lengths take the scale; slopes do not.
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.TopWidth, 2400.0);
    // 1250 in the table times the scale of 2.0; the fillet below goes from 60 to 120 in the same
    // way, so fillets count as lengths.
    EXPECT_DOUBLE_EQ(kind.SupportSection.TopWidth, 2500.0);
    EXPECT_DOUBLE_EQ(kind.SupportSection.CavityTopWidth, 120.0);
}

// Just an exact zero is replaced by 0.001. Negative fillets such as -5.0 and -1.0 pass through
// unchanged, so the reader's test has to be for equality with zero, not for values at or below it.
TEST_F(BoxSectionTest, ZeroFilletsOpenToAThousandthInBothRecords) {
    // Every fillet column is zero in one of the two rows and non-zero in the other, so the four
    // columns are checked both for the replacement and for being left alone, and a rule applied to
    // one record but not the other fails.
    OpenProjectOf(SpanTwo("单箱单室") + SingleCellRow("2_跨中", 1200, 2, 2, 0, "0, -5.0, 0, 12.0") +
                SingleCellRow("2_支点", 1200, 2, 2, 0, "-1.0, 0, 8.0, 0"));
    SectionProbe kind(2);
    ASSERT_EQ(kind.LoadBoxSectionDims(project(), 1.0), 1);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.CavityTopWidth, 0.001);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.CavityTopHeight, -5.0);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.CavityBotWidth, 0.001);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.CavityBotHeight, 12.0);
    EXPECT_DOUBLE_EQ(kind.SupportSection.CavityTopWidth, -1.0);
    EXPECT_DOUBLE_EQ(kind.SupportSection.CavityTopHeight, 0.001);
    EXPECT_DOUBLE_EQ(kind.SupportSection.CavityBotWidth, 8.0);
    EXPECT_DOUBLE_EQ(kind.SupportSection.CavityBotHeight, 0.001);
}

// The multi-cell table's outer webs are the web; the multi-box table has its own bottom slopes.
TEST_F(BoxSectionTest, EachSectionTypeReadsItsOwnColumns) {
    // OutWebPly lands in WebPly and CenterWebPly in its own field. The outer values 45 and 60 and
    // the inner values 30 and 40 all differ, so a swap of columns or of rows cannot go unnoticed.
    OpenProjectOf(
        SpanTwo("单箱多室") +
        "INSERT INTO [单箱多室箱梁横断面信息表] ([Position], [BoxNumber], [OutWebPly], [CenterWebPly], [BottomSlope]) "
        "VALUES ('2_跨中', 3, 45.0, 30.0, 1.0), ('2_支点', 3, 60.0, 40.0, 1.0);\n");
    SectionProbe multiCell(2);
    ASSERT_EQ(multiCell.LoadBoxSectionDims(project(), 1.0), 1);
    EXPECT_EQ(multiCell.MidSpanSection.BoxNumber, 3);
    EXPECT_DOUBLE_EQ(multiCell.MidSpanSection.WebPly, 45.0);
    EXPECT_DOUBLE_EQ(multiCell.SupportSection.CenterWebPly, 40.0);
    EXPECT_DOUBLE_EQ(multiCell.MidSpanSection.BottomSlope, 0.01);

    // A second project and a new probe, so that nothing from the multi-cell read is left in the
    // fields. The row carries a BottomSlope of 9.0 on purpose: a reader that took it would give
    // 0.09, where the record must stay at 0.0.
    OpenProjectOf(SpanTwo("多箱单室") +
                "INSERT INTO [多箱单室箱梁横断面信息表] ([Position], [BoxNumber], [BottomSpace], [SuspendHeight4], "
                "[BottomSlope], [BottomLeftSlope], [BottomRightSlope]) VALUES "
                "('2_跨中', 2, 150.0, 18.0, 9.0, -2.0, 2.0), ('2_支点', 2, 150.0, 18.0, 9.0, -2.0, 2.0);\n");
    SectionProbe multiBox(2);
    ASSERT_EQ(multiBox.LoadBoxSectionDims(project(), 1.0), 1);
    EXPECT_EQ(multiBox.MidSpanSection.BoxNumber, 2);
    EXPECT_DOUBLE_EQ(multiBox.MidSpanSection.BottomSpace, 150.0);
    EXPECT_DOUBLE_EQ(multiBox.MidSpanSection.SuspendHeight4, 18.0);
    EXPECT_DOUBLE_EQ(multiBox.MidSpanSection.BottomLeftSlope, -0.02);
    EXPECT_DOUBLE_EQ(multiBox.MidSpanSection.BottomRightSlope, 0.02);
    EXPECT_EQ(multiBox.MidSpanSection.BottomSlope, 0.0);  // not a column this type reads
}

// The reader has to stop at the first thing it cannot find, return 0 and show exactly one message.
// The cases follow the read inwards: the span's layout row, the girder row of its structure type,
// the section type, then the section rows.
TEST_F(BoxSectionTest, EachReaderSaysWhatIsMissing) {
    const std::string both = SingleCellRow("2_跨中", 1200, 2, 2, 0, "1, 1, 1, 1") +
                             SingleCellRow("2_支点", 1200, 2, 2, 0, "1, 1, 1, 1");
    struct Case {
        const char* name;
        std::string rows;
        const char* message;
    };
    // The message for a missing girder row is built from the span's own structure type, which is
    // why a type that is no box kind, such as 拱桥, gives the same sentence with its own name in it.
    // The unknown section type comes with both section rows present, so the type alone can be what
    // fails.
    const Case cases[] = {
        {"no span row", "INSERT INTO [上构布置明细表] VALUES (1, '简支等截面箱梁桥', 30.0);\n", "数据库中没有上构布置信息"},
        {"no girder row", "INSERT INTO [上构布置明细表] VALUES (2, '简支等截面箱梁桥', 30.0);\n",
         "数据库中没有简支等截面箱梁桥立面、平面信息表"},
        {"not a box type", "INSERT INTO [上构布置明细表] VALUES (2, '拱桥', 30.0);\n", "数据库中没有拱桥立面、平面信息表"},
        {"an unknown section type", SpanTwo("双箱双室") + both, "数据错误：第2跨：[简支等截面箱梁立面、平面信息表]的TransectType（横断面类型）为“双箱双室”，不是箱梁图所画的横断面类型（单箱单室、单箱多室、多箱单室）"
         "，不能用于绘图。请将TransectType改为单箱单室、单箱多室、多箱单室之一。"},
        {"no mid-span row", SpanTwo("单箱单室") + SingleCellRow("2_支点", 1200, 2, 2, 0, "1, 1, 1, 1"),
         "数据库中没有单箱单室箱梁横断面信息"},
        {"no multi-cell rows", SpanTwo("单箱多室"), "数据库中没有单箱多室箱梁横断面信息"},
        {"no multi-box table", SpanTwo("多箱单室") + "DROP TABLE [多箱单室箱梁横断面信息表];\n",
         "数据库中没有多箱单室箱梁横断面信息"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenProjectOf(c.rows);
        // Messages are counted from here, so the check does not depend on the list being emptied
        // between cases.
        const size_t before = MessageBoxes().size();
        SectionProbe kind(2);
        EXPECT_EQ(kind.LoadBoxSectionDims(project(), 1.0), 0);
        ASSERT_EQ(MessageBoxes().size(), before + 1);
        EXPECT_EQ(MessageBoxes().back(), c.message);
    }
}

// The mid-span row is read before the support row, and a later failure does not roll it back.
// After a result of 0 the mid-span record may therefore be filled while the support record is
// still zero, so callers must go by the result and not by the fields.
TEST_F(BoxSectionTest, AFailedSupportReadKeepsTheMidSpanRecord) {
    OpenProjectOf(SpanTwo("单箱单室") + SingleCellRow("2_跨中", 1200, 2, 2, 0, "1, 1, 1, 1"));
    SectionProbe kind(2);
    EXPECT_EQ(kind.LoadBoxSectionDims(project(), 1.0), 0);
    EXPECT_DOUBLE_EQ(kind.MidSpanSection.TopWidth, 1200.0);
    EXPECT_EQ(kind.SupportSection.TopWidth, 0.0);
}

// The girder rows of spans 1 and 2 of a kind.
std::string GirderRows(const std::string& structureType) {
    // Two types have a branch of their own and anything else falls through to the continuous
    // variable rows, so a new kind needs its branch before the last return. For the continuous
    // kinds span 1 is the left end span and span 2 the right one, a girder of two spans.
    if (structureType == "简支等截面箱梁桥")
        return "INSERT INTO [简支等截面箱梁立面、平面信息表] ([InWhichSpan], [TransectType], [BoxHeight], [BoxLength]) "
               "VALUES (1, '单箱单室', 160.0, 2996.0), (2, '单箱单室', 160.0, 2996.0);\n";
    if (structureType == "连续等截面箱梁桥")
        return "INSERT INTO [连续等截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxHeight], "
               "[BoxLength]) VALUES (1, '左边跨', '单箱单室', 160.0, 2996.0), (2, '右边跨', '单箱单室', 160.0, 2996.0);\n";
    return "INSERT INTO [连续变截面箱梁立面、平面信息表] ([InWhichSpan], [Position], [TransectType], [BoxLength], "
           "[BoxEndHeightL], [BoxEndHeightR], [BoxCenterHeight], [EndLineLengthL], [EndLineLengthR], "
           "[CenterLineLength]) VALUES (1, '左边跨', '单箱单室', 2996.0, 250.0, 250.0, 150.0, 200.0, 200.0, 600.0), "
           "(2, '右边跨', '单箱单室', 2996.0, 250.0, 250.0, 150.0, 200.0, 200.0, 600.0);\n";
}

// Spans 1 and 2 of a kind with their sections, on a flat profile at 50 m.
std::string DrawableSpans(const std::string& structureType) {
    // Section rows are written for span 2 alone, so the dispatcher tests draw span 2. The profile
    // runs level from stake 0 to 1000 and so covers both spans.
    return "INSERT INTO [上构布置明细表] VALUES (1, '" + structureType + "', 30.0), (2, '" + structureType +
           "', 30.0);\n"
           "INSERT INTO [下构布置信息表] ([PierAbutNum], [PierAbutStake]) VALUES (0, 70.0), (1, 100.0), (2, 130.0);\n" +
           GirderRows(structureType) + SingleCellRow("2_跨中", 1200, 2, 2, 0, "1, 1, 1, 1") +
           SingleCellRow("2_支点", 1200, 2, 2, 0, "1, 1, 1, 1") +
           "INSERT INTO [竖曲线资料表] VALUES (0, 50.0, 0), (1000, 50.0, 0);\n";
}

using BoxDispatchTest = SuperstructureTest;

TEST_F(BoxDispatchTest, TheLayoutElevationOfALeftHalfGoesToItsLeftGroup) {
    OpenProjectOf(DrawableSpans("连续变截面箱梁桥"));
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("桥型图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(2);
    AcGePoint3d out(1, 2, 3);
    // Half -1 picks the group ending in _L. The out point starts at a recognisable value so that a
    // write to it would show.
    drawer.DrawElevation(project(), -1, &out);
    EXPECT_FALSE(GroupPolylines("CSBox_2_V_L").empty());
    EXPECT_EQ(out, AcGePoint3d(1, 2, 3));  // the box branch does not write it
    // The group's base point is the mid-span deck point: stake 115 at 50 m.
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "CSBox_2_V_L");
    // Mid-span lies halfway between the piers, (100 + 130) / 2 = 115, and the drawing has 100
    // units to the metre, which gives 11500 and, for 50 m, 5000.
    EXPECT_DOUBLE_EQ(rows[0].x, 11500.0);
    EXPECT_DOUBLE_EQ(rows[0].y, 5000.0);
}

TEST_F(BoxDispatchTest, AGirderTheProfileCannotPlaceIsNotDrawn) {
    // The profile ends at stake 110, inside span 2.
    std::string rows = DrawableSpans("连续等截面箱梁桥");
    // The 15 is the length of the text being replaced, which must match what DrawableSpans writes:
    // if it is not found, replace throws std::out_of_range. With the profile cut at 110, the start
    // of the span at 100 has an elevation but its middle at 115 has none.
    rows.replace(rows.find("(1000, 50.0, 0)"), 15, "(110, 50.0, 0)");
    OpenProjectOf(rows);
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("桥型图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(2);
    drawer.DrawElevation(project(), 0, nullptr);
    EXPECT_TRUE(GroupPolylines("CUBox_2_V").empty());
    // No state row either: a base point must not be kept for a girder that was not drawn.
    EXPECT_TRUE(LayoutStateRows(project()).empty());
}

// Without the pier that closes the span there is no mid-span stake: nothing is drawn at stake 0.
TEST_F(BoxDispatchTest, ASpanWithoutItsPierIsNotDrawn) {
    std::string rows = DrawableSpans("简支等截面箱梁桥");
    rows.replace(rows.find(", (2, 130.0)"), 12, "");
    // The profile is stretched back to stake -1000 so that it cannot be the reason for the empty
    // drawing. A 30 m girder wrongly centred on stake 0 would reach from about -15 to 15 and have
    // elevations throughout, so it would be drawn and fail the test.
    rows.replace(rows.find("(0, 50.0, 0)"), 12, "(-1000, 50.0, 0)");
    OpenProjectOf(rows);
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("桥型图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(2);
    drawer.DrawElevation(project(), 0, nullptr);
    EXPECT_TRUE(ModelSpace().empty());
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_EQ(MessageBoxes()[0], "数据库中没有下构布置信息");
}

TEST_F(BoxDispatchTest, TheGeneralElevationDrawsNothingAndLeavesItsGroup) {
    OpenProjectOf(DrawableSpans("连续等截面箱梁桥"));
    // A line already in the group stands in for earlier work. It must still be there, alone, after
    // the call, which shows that the dispatcher neither erases the group nor adds to it for this
    // drawing kind.
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), "CUBox_2_V", -1);
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("一般构造图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(2);
    AcGePoint3d out;
    drawer.DrawElevation(project(), 0, &out);
    EXPECT_EQ(GroupPolylines("CUBox_2_V").size(), 1u);
    EXPECT_TRUE(MessageBoxes().empty());
}

// The section of the other half's span takes that half's structure type; its base point is kept
// with the layout drawing, in the open project.
TEST_F(BoxDispatchTest, ASectionReadsItsSpanFromTheDatabaseItDraws) {
    // The open project holds a simply supported uniform bridge and the other half a continuous
    // variable one, so the prefix tells which database the structure type came from: CSBox for the
    // one passed in, SUBox for the open one.
    OpenProjectOf(DrawableSpans("简支等截面箱梁桥"));
    TestProject otherHalf(DrawableSpans("连续变截面箱梁桥"));
    CBoxGirderDrawer drawer;
    drawer.SetDrawingKind("桥型图");
    drawer.SetProject(g_ProjectDatabase);
    drawer.SetDrawingParameters(g_DrawingParameters);
    drawer.SetSpanNumber(2);
    drawer.SetGirderSectionBasePoint(AcGePoint3d(500, 600, 0));
    // The half 1 gives the R and the cut pier 3 ends the name. Span 2 begins at pier 1, not 3, so
    // the code stays at position 0. The kept base point is the one set on the drawer just above,
    // not the default point passed last.
    drawer.DrawCrossSection(otherHalf.db(), 0, 2.0, 1, 0, 3, AcGePoint3d());
    const auto rows = LayoutStateRows(project());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].group, "CSBox_2_0_S_R_3");
    EXPECT_DOUBLE_EQ(rows[0].x, 500.0);
    EXPECT_DOUBLE_EQ(rows[0].y, 600.0);
    EXPECT_TRUE(LayoutStateRows(otherHalf.db()).empty());
    // The kind's crossfalls come back to the client's drawer.
    EXPECT_DOUBLE_EQ(drawer.LeftCrossfall, 0.02);
    EXPECT_DOUBLE_EQ(drawer.RightCrossfall, 0.02);
    EXPECT_TRUE(MessageBoxes().empty());
}

}  // namespace
