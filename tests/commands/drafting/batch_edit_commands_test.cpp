// BatTrim and BatExt by one fence, RectHole clearing inside a closed polyline of any shape (and what
// the host's TRIM leaves whole when it does), CircleHole reading a circle and changing nothing.
#include <string>
#include <vector>
#include "commands/drafting/batch_edit_commands.h"
#include "drafting/entity_cut.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/spline.h"
#include "platform/db/text.h"
#include "platform/ed/sysvar.h"
#include "tests/commands/drafting/curve_commands_fixture.h"

namespace {

// The tests draw through these helpers, answer the prompts with scripted input, run the command
// and read the drawing back. Several of them index what they read by the order of drawing, so the
// cutting line, boundary or hole is drawn first.
class BatchEdits : public CurveCommandTest {
protected:
    AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) { return Add(new AcDbLine(a, b)); }
    // One bulge goes to every vertex; left at 0, all sides are straight.
    AcDbObjectId Outline(std::vector<AcGePoint2d> pts, bool closed, double bulge = 0) {
        auto* pl = new AcDbPolyline;
        for (unsigned i = 0; i < pts.size(); ++i) pl->addVertexAt(i, pts[i], bulge, 0, 0);
        pl->setClosed(closed);
        return Add(pl);
    }
    // Empties the drawing between the cases of one test, so that counts and positions in the next
    // case start from nothing.
    void Clear() {
        for (AcDbObjectId id : ModelSpace()) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForWrite);
            if (e) e->erase();
        }
    }
};

// The pick at (0,150) lies above the highest horizontal line, y = 100, so it meets the cutting
// line alone, and the empty answer ends the selection. The fence at x = -20 runs from y = 0 to 110
// and crosses all ten lines left of the cutter, so the left halves go and 0 to 50 remains.
TEST_F(BatchEdits, BatTrimTrimsEveryLineTheFenceCrossesInOneStep) {
    Line({0, -10, 0}, {0, 200, 0});
    for (int i = 1; i <= 10; ++i) Line({-50, 10.0 * i, 0}, {50, 10.0 * i, 0});
    // Starting from 0 makes the check for 1 at the end meaningful: the command itself has to leave
    // the variable on.
    ed::setSysvar("CMDECHO", ed::intValue(0, RTSHORT));
    Answers("@pick 0,150\n\n-20,0\n-20,110\n");
    BatTrim();
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines = Lines();
    ASSERT_EQ(11u, lines.size());
    // Index 0 is the cutting line, so lines[i] is the one drawn at y = 10i.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lines[i].first.isEqualTo(AcGePoint3d(0, 10.0 * i, 0)));
        EXPECT_TRUE(lines[i].second.isEqualTo(AcGePoint3d(50, 10.0 * i, 0)));
    }
    EXPECT_EQ(1, ed::sysvarInt("CMDECHO", -1));
    EXPECT_TRUE(Printed("请定位两个点，这两点所连直线将与被剪切实体的被剪切端相交。"));
}

// The fence at x = 40 crosses the lines nearer their right end (50) than their left (0), so the
// right end moves to the boundary at x = 100 and the start stays at 0.
TEST_F(BatchEdits, BatExtExtendsEachShortLineToTheBoundary) {
    Line({100, -10, 0}, {100, 200, 0});
    for (int i = 1; i <= 5; ++i) Line({0, 10.0 * i, 0}, {50, 10.0 * i, 0});
    Answers("@pick 100,150\n\n40,0\n40,60\n");
    BatExt();
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines = Lines();
    ASSERT_EQ(6u, lines.size());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(lines[i].first.isEqualTo(AcGePoint3d(0, 10.0 * i, 0)));
        EXPECT_TRUE(lines[i].second.isEqualTo(AcGePoint3d(100, 10.0 * i, 0)));
    }
}

TEST_F(BatchEdits, EveryCancelChangesNothing) {
    Line({0, -10, 0}, {0, 200, 0});
    Line({-50, 10, 0}, {50, 10, 0});
    Outline({{200, 0}, {300, 0}, {300, 100}}, false);
    // The input stops at each prompt in turn: nothing selected, a cancel at the first fence point,
    // an empty answer at the second.
    const char* answers[] = {"\n", "@pick 0,150\n\n@cancel\n", "@pick 0,150\n\n-20,0\n\n"};
    for (const char* a : answers) {
        for (void (*command)() : {BatTrim, BatExt}) {
            SCOPED_TRACE(a);
            // Read anew for each run, since all six runs share one drawing.
            std::vector<std::pair<AcGePoint3d, AcGePoint3d>> before = Lines();
            Answers(a);
            command();
            std::vector<std::pair<AcGePoint3d, AcGePoint3d>> after = Lines();
            ASSERT_EQ(before.size(), after.size());
            for (size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(before[i].first.isEqualTo(after[i].first));
        }
    }
}

TEST_F(BatchEdits, RectHoleClearsInsideAnyClosedPolyline) {
    AcDbObjectId pentagon = Outline({{0, 0}, {100, 0}, {130, 60}, {50, 110}, {-30, 60}}, true);
    AcDbObjectId inside = Line({40, 40, 0}, {60, 50, 0});
    // At y = 30, half the height of the corners at y = 60, the slanting sides stand halfway along
    // their run: x = -15 between 0 and -30, x = 115 between 100 and 130.
    AcDbObjectId across = Line({-100, 30, 0}, {200, 30, 0});
    Answers("50,0\n");
    RectHole();
    EXPECT_TRUE(Alive(pentagon)) << "the boundary stays";
    EXPECT_FALSE(Alive(inside));
    EXPECT_TRUE(Alive(across));
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines = Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_NEAR(-15, lines[0].second.x, 1e-9) << "cut at the pentagon's left edge";
    EXPECT_NEAR(115, lines[1].first.x, 1e-9) << "and at its right edge";
}

// What each kind crossing the hole keeps: the pieces outside it, or the whole entity where the
// host's TRIM does not cut its kind.
TEST_F(BatchEdits, RectHoleByKindOfEntity) {
    struct Case {
        const char* what;
        // A captureless lambda converts to this pointer only if its return type matches exactly,
        // hence the casts to AcDbEntity* in the cases.
        AcDbEntity* (*make)();
        size_t pieces;  // entities left besides the hole (0: erased); 1 with whole: left as it was
        bool whole;
    } cases[] = {
        {"a line", [] { return static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(-50, 50, 0), AcGePoint3d(150, 50, 0))); }, 2, false},
        {"an arc crossing two sides",
         [] { return static_cast<AcDbEntity*>(new AcDbArc(AcGePoint3d(50, -50, 0), 80, 0, 3.14159265358979)); }, 2, false},
        {"a circle becomes an arc",
         [] { return static_cast<AcDbEntity*>(new AcDbCircle(AcGePoint3d(100, 50, 0), AcGeVector3d(0, 0, 1), 20)); }, 1, false},
        {"a bulged polyline",
         [] {
             // Bulge 0.2 on a chord of 200 gives a sagitta of 0.2 × 100 = 20. Being positive, it
             // bows downward from left to right, to y = 60 at x = 50, so the curve enters and
             // leaves through the hole's vertical sides.
             auto* pl = new AcDbPolyline;
             pl->addVertexAt(0, AcGePoint2d(-50, 80), 0.2, 0, 0);
             pl->addVertexAt(1, AcGePoint2d(150, 80), 0, 0, 0);
             return static_cast<AcDbEntity*>(pl);
         },
         2, false},
        {"a closed polyline opens",
         [] {
             // The rectangle straddles the side x = 100. Cutting a loop at two points and dropping
             // the inner part leaves a single open piece, from (100,20) round to (100,40).
             auto* pl = new AcDbPolyline;
             const AcGePoint2d pts[4] = {{80, 20}, {120, 20}, {120, 40}, {80, 40}};
             for (unsigned i = 0; i < 4; ++i) pl->addVertexAt(i, pts[i], 0, 0, 0);
             pl->setClosed(true);
             return static_cast<AcDbEntity*>(pl);
         },
         1, false},
        {"a spline is left whole",
         [] {
             // Both ends lie outside the hole and the middle runs through it, so a cut would show
             // as changed extents or a second entity.
             return static_cast<AcDbEntity*>(new AcDbSpline(
                 AcGePoint3dArray{AcGePoint3d(-50, 60, 0), AcGePoint3d(50, 70, 0), AcGePoint3d(150, 60, 0)}, 26, 0.0));
         },
         1, true},
        {"a text across the whole hole is left whole",
         [] {
             return static_cast<AcDbEntity*>(
                 new AcDbText(AcGePoint3d(-20, 50, 0), "ABCDEFGHIJKLMNOPQRST", AcDbObjectId(), 10));
         },
         1, true},
        {"a text beginning inside goes: TRIM cannot cut it, and a corner of its box lies inside",
         [] { return static_cast<AcDbEntity*>(new AcDbText(AcGePoint3d(90, 50, 0), "ABCDEFGH", AcDbObjectId(), 10)); }, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Outline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
        AcDbObjectId id = Add(c.make());
        // Taken before the command runs, in a scope of its own so that the entity is no longer
        // open for read when RectHole needs to change it.
        AcDbExtents before;
        {
            OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
            e->getGeomExtents(before);
        }
        Answers("50,0\n");
        RectHole();
        std::vector<AcDbObjectId> left = ModelSpace();
        ASSERT_EQ(c.pieces + 1, left.size());
        EXPECT_EQ(c.pieces > 0, Alive(id)) << "the first piece keeps the entity";
        // Index 0 is the hole's outline, drawn first in each case.
        for (size_t i = 1; i < left.size(); ++i) {
            OpenedObject<AcDbEntity> e(left[i], AcDb::kForRead);
            ASSERT_TRUE(e);
            // Whole entities are compared by extents and skip the curve checks, which a text would
            // fail at the cast.
            if (c.whole) {
                AcDbExtents after;
                e->getGeomExtents(after);
                EXPECT_TRUE(after.minPoint().isEqualTo(before.minPoint()));
                EXPECT_TRUE(after.maxPoint().isEqualTo(before.maxPoint()));
                continue;
            }
            const AcDbCurve* piece = AcDbCurve::cast(e.get());
            ASSERT_NE(nullptr, piece);
            EXPECT_FALSE(piece->isClosed());
            AcGePoint3d mid;
            // The midpoint is tested because a piece's cut end lies on the hole's border, where it
            // would tell nothing. The margin of 0.5 keeps border points from counting as inside.
            ASSERT_EQ(RTNORM, PieceMidpoint(piece, mid));
            EXPECT_FALSE(mid.x > 0.5 && mid.x < 99.5 && mid.y > 0.5 && mid.y < 99.5)
                << "a piece left inside at " << mid.x << "," << mid.y;
        }
    }
}

TEST_F(BatchEdits, HolesRefuseTheWrongBoundary) {
    AcDbObjectId open = Outline({{0, 0}, {100, 0}, {100, 100}}, false);
    AcDbObjectId line = Line({200, 0, 0}, {300, 0, 0});
    // This line and the one in the circle would be erased if a refused or read-only command
    // cleared its boundary after all.
    AcDbObjectId inside = Line({60, 10, 0}, {90, 20, 0});
    AcDbObjectId circle = Add(new AcDbCircle(AcGePoint3d(500, 0, 0), AcGeVector3d(0, 0, 1), 50));
    AcDbObjectId inCircle = Line({490, 0, 0}, {510, 0, 0});
    const std::vector<AcDbObjectId> before = ModelSpace();
    struct Case {
        const char* what;
        void (*command)();
        const char* answers;
        // Null where neither boundary message may appear.
        const char* message;
    } cases[] = {
        {"RectHole on an open polyline", RectHole, "50,0\n", "\n 选择的边界不为矩形实体!"},
        {"RectHole on a line", RectHole, "250,0\n", "\n 选择的边界不为矩形实体!"},
        {"CircleHole on a line", CircleHole, "250,0\n", "\n 选择的边界不为圆形实体!"},
        {"CircleHole on a circle", CircleHole, "550,0\n", nullptr},
        {"RectHole with nothing picked", RectHole, "\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message printed by an earlier case could satisfy or spoil the check of a
        // later one.
        ClearTranscript();
        Answers(c.answers);
        c.command();
        // Equal id lists show that nothing was added or erased.
        EXPECT_EQ(before, ModelSpace());
        if (c.message) EXPECT_TRUE(Printed(c.message)) << Transcript();
        else EXPECT_FALSE(Printed("选择的边界不为")) << Transcript();
    }
    for (AcDbObjectId id : {open, line, inside, circle, inCircle}) EXPECT_TRUE(Alive(id));
}

}  // namespace
