// Rebar details and labels drawn by hand, on a rebar drawing with stored bars: the detail's shape
// where the drag leaves it with its hooks judged against a point inside it, traced details with
// and without their length texts, the detail as one block that a second run replaces (but only once
// the new one is placed), the label alone placed where it finds room, and the object snap and
// layers as they were on every way out.
#include "rebartools/rebar_details.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "draw/system_variables.h"
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "project/drawing_parameters.h"
#include "rebar/cut_length.h"
#include "rebar/detail_jigs.h"
#include "rebar/detail_texts.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/bar_placement.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

// Fixture for the tests below. Its helpers build source polylines and read the drawing back by
// group or block name, so the tests judge what the commands left behind and not how they got
// there.
class RebarDetailTest : public RebarDrawingTest {
protected:
    // A polyline through the points, its id.
    static AcDbObjectId Polyline(std::vector<AcGePoint2d> points) {
        // The polyline is not deleted here: AppendToModelSpace takes the pointer and fills id, and
        // from then on the tests reach the entity through that id.
        auto* p = new AcDbPolyline(static_cast<unsigned>(points.size()));
        for (unsigned i = 0; i < points.size(); ++i) p->addVertexAt(i, points[i]);
        AcDbObjectId id;
        AppendToModelSpace(id, p);
        return id;
    }
    static bool BlockExists(const char* name) {
        OpenedObject<AcDbBlockTable> table;
        WorkingDatabase()->getBlockTable(table.slot(), AcDb::kForRead);
        return table->has(name);
    }
    // The block references of the group.
    static std::vector<AcGePoint3d> References(const char* group) {
        // Group members that do not open as block references are skipped. The tests compare the
        // whole list, so a leftover second reference fails as surely as a wrong position.
        std::vector<AcGePoint3d> at;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbBlockReference> r(id, AcDb::kForRead); r) at.push_back(r->position());
        return at;
    }
    // Whole strings are compared, so "100" does not match "100.0"; the first test relies on this
    // to tell a segment's length from the bar's.
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(RebarDetailTest, StraightBarHooksBendTowardsItsMidpointMovedUpAndAcross) {
    RebarBar bar = Bar("1", 12, 2, 100, 4);
    bar.startHook = kHook90;
    Store({bar});
    const AcGePoint3d shape[2] = {{0, 0, 0}, {100, 0, 0}};
    // The jig is handed the bar's number and not these points, so the shape has to be stored under
    // "1" before the jig is built.
    WriteRebarDetailShape("1", 2, shape);
    CRebarStyleDetailJig jig("1", bar, AcGePoint3d(0, 0, 0), "G", 1.4, g_DrawingParameters);
    ASSERT_TRUE(jig.m_valid);
    // The point has to be queued before DragDetail asks for it. The shape starts at the origin, so
    // dragging it to (200, 300) shifts both points by that much and the far end lands on (300,
    // 300).
    Answers("200,300");
    jig.DragDetail();
    EXPECT_EQ(jig.m_points[0], AcGePoint3d(200, 300, 0));
    EXPECT_EQ(jig.m_points[1], AcGePoint3d(300, 300, 0));
    // The 90° hook at the start: legs of 3.6, up (towards (250, 300) + (100, 100)) and back.
    bool tail = false;
    // The bar's own run may also be a polyline of two vertices, so the hook is recognised by its
    // coordinates: 200 - 3.6 = 196.4 and 300 + 3.6 = 303.6 for the first vertex, 300 + 2 × 3.6 =
    // 307.2 for the second one's y. The second x is not checked.
    for (AcDbObjectId id : GroupEntityIds("G"))
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p && p->numVerts() == 2) {
            AcGePoint3d a, b;
            p->getPointAt(0, a);
            p->getPointAt(1, b);
            if (std::abs(a.x - 196.4) < 1e-9 && std::abs(a.y - 303.6) < 1e-9 && std::abs(b.y - 307.2) < 1e-9) tail = true;
        }
    EXPECT_TRUE(tail);
    const std::vector<std::string> texts = GroupTexts("G");
    // The label is count, grade sign and diameter: 4 bars, "&" for grade 2, 12 mm. A grade 1 bar
    // gets "^" instead, as in the label test further down.
    EXPECT_TRUE(Has(texts, "4&12"));
    EXPECT_TRUE(Has(texts, "100.0"));
    EXPECT_TRUE(Has(texts, "100")) << "the segment's length";
}

// A hooked bar's detail writes beside each hook the allowance its length counts, so that the detail's
// lengths add up to the scheduled one; an end without a hook writes none.
TEST_F(RebarDetailTest, HookedEndsShowTheAllowanceTheLengthCounts) {
    struct Case {
        const char* what;
        int grade, startHook, endHook;
        // The number of texts expected, which is not the number of hooks: the ribbed bar's 180°
        // hook is drawn but adds none.
        std::size_t allowances;
    } cases[] = {{"a ribbed bar's 90° hooks at both ends", 2, kHook90, kHook90, 2},
                 {"a plain bar's 180° hook at the end", 1, kNoHook, kHook180, 1},
                 {"a ribbed bar's 180° hook, which the table allows nothing for", 2, kHook180, kNoHook, 0},
                 {"no hook", 2, kNoHook, kNoHook, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one group name, so the former case's texts must go before this one's are
        // counted.
        EraseNamedGroup("G");
        RebarBar bar = Bar("2", 25, c.grade, 1140, 8);
        bar.startHook = c.startHook, bar.endHook = c.endHook;
        const AcGePoint3d shape[2] = {{0, 0, 0}, {1140, 0, 0}};
        // Works out bar.lengths[0] from the run and the hooks, so the hooks have to be set first.
        // The sum below is checked against this value.
        ComputeRebarLength(bar, 2, shape);
        Store({bar});
        WriteRebarDetailShape("2", 2, shape);
        CRebarStyleDetailJig jig("2", bar, AcGePoint3d(0, 0, 0), "G", 2.7, g_DrawingParameters);
        ASSERT_TRUE(jig.m_valid);
        Answers("300,1550");
        jig.DragDetail();
        // The drag has already put the detail's own texts into the group. Counting them here lets
        // the loop below start at the first allowance; this relies on new members being added at
        // the group's end.
        const std::size_t before = GroupTexts("G").size();
        DrawHookAllowances(g_DrawingParameters, bar, jig.m_points, "G");
        const std::vector<std::string> texts = GroupTexts("G");
        ASSERT_EQ(texts.size(), before + c.allowances);
        // The run and the allowances add up to the bar's length.
        double sum = 1140;
        for (std::size_t k = before; k < texts.size(); ++k) sum += std::stod(texts[k]);
        // The allowances are read back from their printed form, so the sum gets a little slack for
        // rounding. Without hooks nothing is added and the computed length itself must be 1140.
        EXPECT_NEAR(sum, bar.lengths[0], 0.05);
    }
}

TEST_F(RebarDetailTest, TracedDetailsAndTheirLengths) {
    // Three traces of one shape whose first leg is 100, 90 and 110 while the second stays 50. The
    // extremes give the text "110～90", larger value first, and the unvarying leg gives a plain
    // "50".
    const AcDbObjectId a = Polyline({{0, 0}, {100, 0}, {100, 50}});
    const AcDbObjectId b = Polyline({{0, 0}, {90, 0}, {90, 50}});
    const AcDbObjectId c = Polyline({{0, 0}, {110, 0}, {110, 50}});
    struct Case {
        const char* name;
        int style;
        bool lengths;
    };
    const Case cases[] = {{"a spiral: no lengths", 9, false},
                          {"a circular stirrup: no lengths", 14, false},
                          {"a user bar: ranges where it varies", -1, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EraseNamedGroup("G");
        RebarBar bar = Bar("7", 12, 2, 150, 2);
        bar.shape = k.style;
        WriteRebarDetailReference("7", HandleText(a).c_str(), HandleText(b).c_str(), HandleText(c).c_str());
        CRebarReferenceDetailJig jig("7", bar, AcGePoint3d(0, 0, 0), "G", 1.4, g_DrawingParameters);
        ASSERT_TRUE(jig.m_valid);
        // Places the detail directly at its base point without a drag, so no answers are queued.
        // The style goes in as an argument as well as in bar.shape.
        ASSERT_EQ(jig.AppendRebarDetailAt(k.style), 1);
        const std::vector<std::string> texts = GroupTexts("G");
        // Comparing with k.lengths also proves the absence: for the spiral and the circular
        // stirrup neither text may appear, though the same three traces are stored.
        EXPECT_EQ(Has(texts, "110～90"), k.lengths);
        EXPECT_EQ(Has(texts, "50"), k.lengths) << "the same in all three: one length";
        EXPECT_TRUE(Has(texts, "2&12"));
    }
}

TEST_F(RebarDetailTest, DetailIsOneBlockThatASecondRunReplaces) {
    RebarBar straight = Bar("1", 12, 2, 100, 4);
    RebarBar user = Bar("2", 16, 2, 150, 2);
    // Shape -1 marks a bar whose detail is traced from reference polylines; bar 1 is drawn from
    // its stored points instead.
    user.shape = -1;
    Store({straight, user});
    const AcGePoint3d shape[2] = {{0, 0, 0}, {100, 0, 0}};
    WriteRebarDetailShape("1", 2, shape);
    // One trace is enough: the second and third references may be null when the bar does not vary.
    WriteRebarDetailReference("2", HandleText(Polyline({{0, 0}, {100, 0}, {100, 50}})).c_str(), nullptr, nullptr);
    struct Case {
        const char* name;
        const char* answers;
        const char* group;
        std::vector<AcGePoint3d> references;
    };
    // The cases build on each other and must stay in this order: the second replaces the block of
    // the first, and the cancelled fourth must find the third's block still at (500, 800).
    const Case cases[] = {
        {"a stored shape", "1\n500,500", "STEEL_1_STYLEOBJECT", {{500, 500, 0}}},
        {"placed again elsewhere", "1\n700,500", "STEEL_1_STYLEOBJECT", {{700, 500, 0}}},
        {"a traced bar", "2\n500,800", "STEEL_2_STYLEOBJECT", {{500, 800, 0}}},
        {"its drag cancelled: the former detail stays", "2\n@cancel", "STEEL_2_STYLEOBJECT", {{500, 800, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers(c.answers);
        DRAW_STEEL_STYLE();
        EXPECT_EQ(References(c.group), c.references);
        EXPECT_TRUE(BlockExists(c.group));
        OpenedObject<AcDbLayerTable> layers;
        WorkingDatabase()->getLayerTable(layers.slot(), AcDb::kForRead);
        AcDbObjectId travennaId;
        ASSERT_EQ(layers->getAt("Travenna", travennaId), Acad::eOk);
        OpenedObject<AcDbLayerTableRecord> travenna(travennaId, AcDb::kForRead);
        // All three flags are checked after every run, the cancelled one included, because a
        // command that opens up layers to draw has to put each flag back.
        EXPECT_TRUE(travenna->isOff() && travenna->isFrozen() && travenna->isLocked());
    }
}

TEST_F(RebarDetailTest, MissingBarsAndReferencesDrawNothing) {
    RebarBar user = Bar("3", 16, 2, 150, 2);
    user.shape = -1;
    Store({user, Bar("4", 12, 2, 100, 1)});
    const AcDbObjectId gone = Polyline({{0, 0}, {100, 0}});
    WriteRebarDetailReference("3", HandleText(gone).c_str(), nullptr, nullptr);
    // The stored handle outlives the polyline, so bar 3 has a reference that leads to an erased
    // object. The pointer's scope ends with this statement, before the command runs.
    if (OpenedObject<AcDbObject> p(gone, AcDb::kForWrite); p) p->erase();
    // Counted after the erasure, so that a later difference can come from the commands alone.
    const size_t before = ModelSpace().size();
    struct Case {
        const char* answers;
        const char* printed;
    };
    const Case cases[] = {
        {"9\n", "没有建立9号大样！"},
        {"3\n", "3号钢筋大样的参考钢筋不存在！"},
        {"4\n", "没有建立4号大样！"},  // a bar without a stored shape
        {"a<b\n", "a<b"},               // no group may take that name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        // Without this a message printed by an earlier case could satisfy the check.
        ClearTranscript();
        Answers(c.answers);
        DRAW_STEEL_STYLE();
        EXPECT_TRUE(Printed(c.printed));
        EXPECT_EQ(ModelSpace().size(), before);
    }
    ClearTranscript();
    Answers("9\n");
    DRAW_STEEL_TEXT();
    // This command's message ends in a half-width exclamation mark, that of DRAW_STEEL_STYLE in a
    // full-width one, so the two strings are not interchangeable.
    EXPECT_TRUE(Printed("没有建立9号大样!"));
}

TEST_F(RebarDetailTest, LabelAloneFindsRoomAndReplacesTheFormer) {
    Store({Bar("5", 12, 1, 250, 8)});
    // The expected positions are multiples of the text height: the leader rises 3h across and 3h
    // up, and the shoulder runs 6h further, from 3h to 9h. To the left the x offsets change sign
    // and y stays.
    const double h = DetailTextHeight(g_DrawingParameters);
    // A known value to look for after each run, the cancelled one included.
    SetOsmodeVar(7);
    // Something up and to the right of (100, 100): the shoulder goes up and to the left.
    AcDbObjectId line;
    // The line spans 4h to 8h at height 3h, which lies inside the shoulder that a label at (100,
    // 100) would have up and to the right (3h to 9h), so that place counts as occupied.
    AppendToModelSpace(line, new AcDbLine(AcGePoint3d(100 + 4 * h, 100 + 3 * h, 0), AcGePoint3d(100 + 8 * h, 100 + 3 * h, 0)));
    struct Case {
        const char* name;
        const char* answers;
        AcGePoint3d p2, p3;
    };
    // Run in order on one drawing: the cancelled case expects the position that the second case
    // stored.
    const Case cases[] = {
        {"room up right", "5\n300,300", {300 + 3 * h, 300 + 3 * h, 0}, {300 + 9 * h, 300 + 3 * h, 0}},
        {"occupied up right", "5\n100,100", {100 - 3 * h, 100 + 3 * h, 0}, {100 - 9 * h, 100 + 3 * h, 0}},
        {"cancelled: the label stays", "5\n@cancel", {100 - 3 * h, 100 + 3 * h, 0}, {100 - 9 * h, 100 + 3 * h, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answers(c.answers);
        DRAW_STEEL_TEXT();
        const std::vector<std::string> texts = GroupTexts("STEEL_5_STYLETEXT");
        // Exactly one such text proves that the former label was removed and not merely joined by
        // the new one.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "8^12"), 1) << "one label";
        AcGePoint3d p1, p2, p3;
        // The position comes from the record stored for bar 5 and not from the drawn entities. The
        // start point p1 is read but not compared.
        ASSERT_TRUE(ReadDetailTextPosition("5", &p1, &p2, &p3));
        EXPECT_NEAR(p2.x, c.p2.x, 1e-9);
        EXPECT_NEAR(p2.y, c.p2.y, 1e-9);
        EXPECT_NEAR(p3.x, c.p3.x, 1e-9);
        int osmode = 0;
        GetOsmodeVar(&osmode);
        EXPECT_EQ(osmode, 7);
    }
}

}  // namespace
