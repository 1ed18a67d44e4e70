// The diagonal bars as the engineer places them, between a bottom line (y = 0) and a top line
// (y = 100) drawn as polylines, the dialog's covers 5: the drags (whole-unit offsets in the tip,
// clamped bends, an unmoved cursor, Esc, the positioning dimensions), the tip and its mouse filter,
// and the five commands' covers and records.
#include "rebartools/lean_bars.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/ed/jig.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/win/window.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/bar_placement.h"
#include "rebartools/lean_bar_jigs.h"
#include "rebartools/offset_tip.h"
#include "rebartools/rebartools_state.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

const AcGePoint3d kOrigin(0, 0, 0);

// Every test starts with the same two horizontal lines, 100 apart and in no named group. Because
// they are outside any group, the entity counts taken from a bar's group see the bar and its
// dimensions but not the lines it was placed against.
class LeanBarTest : public RebarDrawingTest {
protected:
    void SetUp() override {
        RebarDrawingTest::SetUp();
        bottom_ = AddLinePolyline({-300, 0, 0}, {300, 0, 0}, nullptr, 0);
        top_ = AddLinePolyline({-300, 100, 0}, {300, 100, 0}, nullptr, 0);
    }
    // The bar polyline of the group (the one polyline in it) and its vertices.
    static std::vector<AcGePoint3d> BarVertices(const char* group) {
        // The vertices of successive polylines run on into one list with nothing between them, so
        // the result is one bar's shape only while the group holds a single polyline. Entities
        // that do not open as a polyline are skipped, and an empty group gives an empty list.
        std::vector<AcGePoint3d> points;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p)
                for (unsigned i = 0; i < p->numVerts(); ++i) {
                    AcGePoint3d q;
                    p->getPointAt(i, q);
                    points.push_back(q);
                }
        return points;
    }
    struct Dimension {
        AcGePoint3d first, second, line;
        std::string text;
    };
    // The list keeps the order of the group's entities; the symmetric bar's test relies on that to
    // find the left bend's dimension before the right one's.
    static std::vector<Dimension> Dimensions(const char* group) {
        std::vector<Dimension> found;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbRotatedDimension> d(id, AcDb::kForRead); d)
                found.push_back({d->xLine1Point(), d->xLine2Point(), d->dimLinePoint(), d->dimensionText()});
        return found;
    }
    // The number 9 matches the group STEELSETTING_9_PLINE that some of the jigs below are given.
    static RebarBar TwelveMillimetres() { return Bar("9", 12, 2, 0, 1); }
    AcDbObjectId bottom_, top_;
};

// Compares x and y; z is left out, so a wrong elevation would not show here.
void ExpectPoint(AcGePoint3d got, AcGePoint3d want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

// The drags.

TEST_F(LeanBarTest, OffsetsAreWholeUnitsShownInTheTipBesideTheCursor) {
    // R = (0, 5) on offset line 1; the cursor at (R.x + 17.9, R.y - 5.6).
    Answers("@drag 17.9,-0.6\n17.9,-0.6\n@msgbox NO");
    CSingleLeanBarJig jig(TwelveMillimetres(), kOrigin, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5, 5,
                          "STEELSETTING_9_PLINE", 3.5, g_DrawingParameters);
    jig.DragBar();
    // Fractions are cut towards zero on both axes: 17.9 gives 17, and -0.6 - 5 = -5.6 gives -5,
    // where rounding down would give -6.
    EXPECT_EQ(jig.m_dx, 17);
    EXPECT_EQ(jig.m_dy, -5);
    ExpectPoint(jig.m_V[1], {17, 5, 0});  // (17, 0) put onto offset line 1
    // The leg of a 12 mm bar is 12 units long and lies to the left of the bend: 17 - 12 = 5.
    ExpectPoint(jig.m_V[0], {5, 5, 0});
    COffsetTipDialog* tip = jig.Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_STREQ(tip->TipText(), "ΔX= 17  ΔY= -5");
    CRect r;
    tip->GetWindowRect(&r);
    const ed::ViewPixel mouse = ed::viewPixel({17.9, -0.6, 0});
    // The view position is cut to whole pixels before the distance is added, in the same order as
    // the tip does it; adding first could differ by one for a negative position.
    EXPECT_EQ(r.left, static_cast<int>(mouse.x) + 50);
    EXPECT_EQ(r.top, static_cast<int>(mouse.y) + 145);
    // The width follows the byte length of the text, not its characters: 14 characters with two
    // bytes for each Δ make 16, so 8 * 16 + 5 = 133 pixels.
    EXPECT_EQ(r.Width(), 8 * 16 + 5);  // 16 bytes: each Δ takes two
    // No: the bar alone, in its group and the rebar colour.
    EXPECT_TRUE(Dimensions("STEELSETTING_9_PLINE").empty());
    ASSERT_EQ(GroupEntityIds("STEELSETTING_9_PLINE").size(), 1u);
    OpenedObject<AcDbPolyline> bar(jig.m_barId, AcDb::kForRead);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->colorIndex(), 5);
    // The filter serves the drag, so DragBar has to leave it removed; otherwise it would go on
    // seeing the messages of later commands.
    EXPECT_FALSE(RebarTools().jigMouseFilterInstalled);
}

TEST_F(LeanBarTest, BendsCannotPassTheirReferencePoint) {
    // The left bend clicked right of R stays at R, the right bend clicked left of it too.
    Answers("30,40\n-25,40\n@msgbox NO");
    // Unlike the one-way bar, this one takes two clicks: the first sets the left bend V[2], the
    // second the right bend V[3].
    CSymmetricLeanBarJig jig(TwelveMillimetres(), kOrigin, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5,
                             5, nullptr, 3.5, g_DrawingParameters);
    jig.DragBar();
    ExpectPoint(jig.m_V[2], {0, 5, 0});
    ExpectPoint(jig.m_V[3], {0, 5, 0});
    EXPECT_EQ(jig.m_dx, 0);
    // The last click is 35 above R (40 - 5), yet dy is 0 as well: a clamped bend gives up its
    // whole offset, not just the x part.
    EXPECT_EQ(jig.m_dy, 0);
}

TEST_F(LeanBarTest, AnUnmovedCursorChangesNothing) {
    // Counts the redraws and passes each one on to the real update, so the bar still follows the
    // cursor. The inherited constructors leave the counter to its initializer, which starts it at
    // 0.
    struct CountingJig : CSingleLeanBarJig {
        using CSingleLeanBarJig::CSingleLeanBarJig;
        bool update() override {
            ++updates;
            return CSingleLeanBarJig::update();
        }
        int updates = 0;
    };
    // Three samples at one place: the first moves the bar, the other two find the cursor where it
    // was and must not reach update.
    Answers("@drag 20,40\n@drag 20,40\n@drag 20,40\n@msgbox NO");
    CountingJig jig(TwelveMillimetres(), kOrigin, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5, 5,
                    nullptr, 3.5, g_DrawingParameters);
    jig.DragBar();
    EXPECT_EQ(jig.updates, 1);
}

TEST_F(LeanBarTest, EscapeAddsTheBarWhereTheDragLeftIt) {
    // Esc ends the drag but not the placing: the question about positioning dimensions still
    // comes, hence the answer after the cancel.
    Answers("@drag 50,40\n@cancel\n@msgbox NO");
    CSingleLeanBarJig jig(TwelveMillimetres(), kOrigin, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5, 5,
                          nullptr, 3.5, g_DrawingParameters);
    jig.DragBar();
    ASSERT_FALSE(jig.m_barId.isNull());
    ExpectPoint(jig.m_V[1], {50, 5, 0});
}

TEST_F(LeanBarTest, SymmetricBarDimensionsBothBendsFromTheFootOfR) {
    Answers("-20,40\n25,40\n@msgbox YES");
    CSymmetricLeanBarJig jig(TwelveMillimetres(), kOrigin, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5,
                             5, "STEELSETTING_9_PLINE", 3.5, g_DrawingParameters);
    jig.DragBar();
    const std::vector<Dimension> dims = Dimensions("STEELSETTING_9_PLINE");
    ASSERT_EQ(dims.size(), 2u);
    // The left bend comes first. The texts are distances without a sign, so the bend at x = -20
    // reads 20.
    const std::pair<double, const char*> want[] = {{-20, "20"}, {25, "25"}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(dims[i].first, {0, 0, 0});
        ExpectPoint(dims[i].second, {want[i].first, 0, 0});
        EXPECT_NEAR(dims[i].line.y, 30, 1e-9);  // 3 symbol sizes of 10 above the foot
        EXPECT_EQ(dims[i].text, want[i].second);
    }
    EXPECT_TRUE(Printed("\n 已标注钢筋定位尺寸!"));
}

TEST_F(LeanBarTest, ArcBarShowsNoTipAndAsksNothing) {
    // No message box answer is scripted, because the arc bar does not ask about dimensions.
    Answers("@drag 140,50\n140,50");
    CArcLeanBarJig jig(TwelveMillimetres(), {100, 0, 0}, {-300, 0, 0}, {300, 0, 0}, {-300, 100, 0}, {300, 100, 0}, 5,
                       5, nullptr, 3.5, g_DrawingParameters);
    jig.DragBar();
    EXPECT_EQ(jig.Tip(), nullptr);
    EXPECT_TRUE(MessageBoxes().empty());
    // V[2] and V[3] are the ends of the arc; their middle follows the cursor's x while its y of 50
    // has no effect on it.
    EXPECT_NEAR((jig.m_V[2].x + jig.m_V[3].x) / 2, 140, 1e-9);
    OpenedObject<AcDbPolyline> bar(jig.m_barId, AcDb::kForRead);
    ASSERT_TRUE(bar);
    double bulge = 0;
    // A polyline keeps a bulge with the vertex its segment starts at, so index 2 is the arc from
    // V[2] to V[3]. The bulge is the tangent of a quarter of the arc's angle: 90° gives
    // tan(22.5°), about 0.414.
    bar->getBulgeAt(2, bulge);
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);
}

// The tip and the mouse filter.

TEST_F(LeanBarTest, MouseFilterIsRegisteredOnceAndPassesEveryMessageOn) {
    RemoveJigMouseFilter();  // without an installation: nothing
    EXPECT_FALSE(RebarTools().jigMouseFilterInstalled);
    // Installed twice on purpose: a second registration would outlive the single removal further
    // down.
    InstallJigMouseFilter();
    InstallJigMouseFilter();
    // lParam packs y into the high word and x into the low one. The x of 0xFFF0 has its top bit
    // set to show that the position is read unsigned, as 65520 and not as -16.
    MSG move{nullptr, WM_MOUSEMOVE, 0, static_cast<LPARAM>((250u << 16) | 0xFFF0u), 0, {0, 0}};
    EXPECT_FALSE(ed::deliverWinMsg(&move));
    EXPECT_EQ(JigMousePosition(), CPoint(0xFFF0, 250));
    MSG right{nullptr, WM_RBUTTONDOWN, 0, 0, 0, {0, 0}};
    // The right button brings up a message box, but the message still goes on to the application
    // like the mouse move.
    EXPECT_FALSE(ed::deliverWinMsg(&right));
    ASSERT_EQ(MessageBoxes().size(), 1u);
    EXPECT_NE(MessageBoxes()[0].find("Mouse Right Button is Clicked!"), std::string::npos);
    RemoveJigMouseFilter();
    // Registered once: nothing is left to remove.
    EXPECT_FALSE(acedRemoveFilterWinMsg(JigMouseFilter));
}

TEST_F(LeanBarTest, TipPaintsItsBackgroundAndItsText) {
    // The empty text is the edge case: the background is filled all the same, but no text is
    // drawn.
    for (const char* text : {"", "ΔX= 3  ΔY= 4"}) {
        SCOPED_TRACE(text);
        auto* tip = new COffsetTipDialog;
        ASSERT_TRUE(tip->Create());
        tip->SetTipText(text);
        int fills = 0, texts = 0;
        for (const win::DrawOp& op : tip->m_hWnd->painting) {
            if (op.kind == win::DrawOp::FillRect) {
                ++fills;
                EXPECT_EQ(op.brushColor, RGB(240, 254, 222));
            }
            if (op.kind == win::DrawOp::Text) {
                ++texts;
                EXPECT_EQ(op.text, text);
            }
        }
        EXPECT_EQ(fills, 1);
        EXPECT_EQ(texts, *text ? 1 : 0);
        tip->DestroyWindow();  // the tip deletes itself
    }
}

// The commands.

TEST_F(LeanBarTest, PickedBarGivesTheCentreDistanceAndMakesTheNewBarRibbed) {
    Store({Bar("12", 20, 2, 300, 4)});
    AddLinePolyline({-300, 200, 0}, {300, 200, 0}, "STEELSETTING_12_PLINE", 0);
    // The dialog asks for a plain round bar, which the picked ribbed bar overrides. The click on
    // 1200 opens the pane, without which nothing would be recorded.
    Answers("@dialog 1097=12 1105:select=光圆钢筋 1200:click OK\n@pick 100,0\n@pick 100,200\n60,40\n@msgbox NO");
    LEAN_1();
    // The new bar gets number 2 although 12 is in use: numbering does not go on from the highest
    // number.
    const std::vector<AcGePoint3d> v = BarVertices("STEELSETTING_2_PLINE");
    ASSERT_EQ(v.size(), 4u);
    const double centres = (GetRebarOuterDiameter(20, 1) + GetRebarOuterDiameter(12, 1)) * 0.05;
    EXPECT_NEAR(v[2].y, 200 - centres, 1e-9);
    EXPECT_NEAR(v[1].y, 5, 1e-9);
    const std::optional<RebarBar> bar = ReadRebarBar("2");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->kind, RebarKind::Ribbed);
    EXPECT_EQ(bar->shape, 11);
    int points = 0;
    EXPECT_TRUE(ReadRebarDetailShapeCount("2", &points));
    EXPECT_EQ(points, 4);
}

TEST_F(LeanBarTest, OutlineOfAViewKeepsTheDialogsCoverButLineTwoOfTheAsymmetricBarIsAsked) {
    AddLinePolyline({-300, 200, 0}, {300, 200, 0}, "Box_1_2_V", 0);
    AddLinePolyline({-300, 150, 0}, {300, 150, 0}, nullptr, 0);
    // Line 1 at y = 0, line 2 the view's line at 200 (cover asked: 8), line 3 a line at 150.
    Answers("@dialog 1097=12 OK\n@pick 100,0\n@pick 100,200\n@pick 100,150\n8\n-20,40\n25,40\n@msgbox NO");
    LEAN_3();
    EXPECT_TRUE(Printed("\n 请输入第二条边钢筋保护层厚度:"));
    const std::vector<AcGePoint3d> v = BarVertices("STEELSETTING_1_PLINE");
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[1].y, 192, 1e-9);  // the left half to line 2 at the asked cover
    EXPECT_NEAR(v[4].y, 145, 1e-9);  // the right half to line 3 at the dialog's
    EXPECT_NEAR(v[2].y, 5, 1e-9);
    // The pane closed: drawn and grouped, nothing recorded.
    EXPECT_EQ(StoredBarCount(), 0);
}

TEST_F(LeanBarTest, AnExistingNumberKeepsItsOrdinalAndJoinsItsGroup) {
    // A second stored bar makes the ordinal and the count meaningful: a bar appended instead of
    // replaced would come third.
    Store({Bar("1", 16, 2, 300, 4), Bar("2", 16, 2, 300, 4)});
    AddLinePolyline({-300, 300, 0}, {300, 300, 0}, "STEELSETTING_1_PLINE", 0);
    Answers("@dialog 1093=1 1097=12 1200:click OK\n@pick 100,0\n@pick 100,100\n-20,40\n25,40\n@msgbox NO");
    LEAN_2();
    int ordinal = -1;
    const std::optional<RebarBar> bar = ReadRebarBar("1", &ordinal);
    ASSERT_TRUE(bar);
    EXPECT_EQ(ordinal, 0);
    EXPECT_EQ(bar->diameter, 12);
    EXPECT_EQ(bar->shape, 12);
    EXPECT_EQ(StoredBarCount(), 2);
    // The line added to the group above and the new bar: the group is extended, not built anew.
    EXPECT_EQ(GroupEntityIds("STEELSETTING_1_PLINE").size(), 2u);
}

TEST_F(LeanBarTest, ArcBarRecordsADetailTracedFromItsPolyline) {
    Answers("@dialog 1097=20 1200:click OK\n@pick 100,0\n@pick 100,100\n30,40");
    LEAN_4();
    EXPECT_TRUE(Printed("\n 确定钢筋定位点:"));
    const AcDbObjectIdArray ids = GroupEntityIds("STEELSETTING_1_PLINE");
    ASSERT_EQ(ids.size(), 1u);
    // The strings are handed over to the caller, to be released with free; one that stays null is
    // harmless there.
    char *a = nullptr, *b = nullptr, *c = nullptr;
    ASSERT_TRUE(ReadRebarDetailReference("1", &a, &b, &c));
    // The detail's first reference is the handle of the bar's own polyline, which ties the record
    // to the entity it was traced from.
    EXPECT_EQ(std::string(a ? a : ""), HandleText(ids[0]));
    std::free(a);
    std::free(b);
    std::free(c);
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shape, 14);
    EXPECT_GT(bar->lengths[0], 0);
}

TEST_F(LeanBarTest, ZigzagBarOnLineOneOverOnePoint) {
    // Lines 3 and 4 are line 1: the bar starts and ends on it; one point, its two bends dragged.
    Answers("@dialog 1097=12 1200:click OK\n@pick 100,0\n@pick 100,100\n@pick 100,0\n@pick 100,0\n1\n0,0\n-30,40\n40,40");
    LEAN_5();
    const std::vector<AcGePoint3d> v = BarVertices("STEELSETTING_1_PLINE");
    ASSERT_EQ(v.size(), 2u);
    ExpectPoint(v[0], {-30, 5, 0});
    ExpectPoint(v[1], {40, 5, 0});
    const std::optional<RebarBar> bar = ReadRebarBar("1");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->shape, 15);
    int points = 0;
    EXPECT_TRUE(ReadRebarDetailShapeCount("1", &points));
    EXPECT_EQ(points, 2);
}

// A bar drawn away from the drawing's origin bends where the user drags it: the symmetric and
// asymmetric bars take their reference at the middle of line 1 (a beam from x 300 to 1450 here, its
// middle at 875), the zigzag bar its positioning points from the user.
TEST_F(LeanBarTest, BarsAwayFromTheOriginBendWhereTheyAreDrawn) {
    AddLinePolyline({300, 1000, 0}, {1450, 1000, 0}, nullptr, 0);
    AddLinePolyline({300, 1150, 0}, {1450, 1150, 0}, nullptr, 0);
    const struct {
        const char* name;
        void (*command)();
        const char* answers;
        std::vector<double> bends;  // x of the vertices on line 1, its cover 5 above it
    } cases[] = {
        {"symmetric", LEAN_2, "@dialog 1097=12 OK\n@pick 1000,1000\n@pick 1000,1150\n700,1040\n1050,1040\n@msgbox NO",
         {700, 1050}},
        {"asymmetric", LEAN_3,
         "@dialog 1097=12 OK\n@pick 1000,1000\n@pick 1000,1150\n@pick 1000,1150\n700,1040\n1050,1040\n@msgbox NO",
         {700, 1050}},
        {"zigzag over two points", LEAN_5,
         "@dialog 1097=12 OK\n@pick 1000,1000\n@pick 1000,1150\n@pick 1000,1000\n@pick 1000,1000\n2\n600,1000\n"
         "1100,1000\n580,1040\n620,1040\n1080,1040\n1120,1040",
         {580, 620, 1080, 1120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is recorded in these cases, so every bar is number 1 again. Without the erasing,
        // the bars would share a group and their vertices would mix.
        EraseNamedGroup("STEELSETTING_1_PLINE");
        Answers(c.answers);
        c.command();
        std::vector<double> onLineOne;
        for (const AcGePoint3d& p : BarVertices("STEELSETTING_1_PLINE"))
            if (std::fabs(p.y - 1005) < 1e-9) onLineOne.push_back(p.x);
        // Count and order matter as well as the values. Exact comparison works because the offsets
        // are whole, such as 700 - 875 = -175.
        EXPECT_EQ(c.bends, onLineOne);
    }
}

TEST_F(LeanBarTest, ACommandThatCannotPlaceItsBarDrawsNothing) {
    char* before = nullptr;
    GetCurrentLayer(&before);
    const std::string layer = before;
    std::free(before);
    // The cases stop at successive stages: in the dialog, at the second pick, at the third, and at
    // the number of points. The current layer has to be the old one after each.
    const struct {
        const char* name;
        void (*command)();
        const char* answers;
    } cases[] = {
        {"the dialog cancelled", LEAN_1, "@dialog CANCEL"},
        {"a pick cancelled", LEAN_2, "@dialog OK\n@pick 100,0\n@cancel"},
        {"nothing under the pick", LEAN_3, "@dialog OK\n@pick 100,0\n@pick 100,100\n@pick 5000,5000\n@cancel"},
        {"no positioning point", LEAN_5, "@dialog OK\n@pick 100,0\n@pick 100,100\n@pick 100,0\n@pick 100,0\n0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answers(c.answers);
        c.command();
        EXPECT_TRUE(GroupEntityIds("STEELSETTING_1_PLINE").empty());
        char* now = nullptr;
        GetCurrentLayer(&now);
        EXPECT_EQ(std::string(now), layer);
        std::free(now);
    }
}

}  // namespace
