// Selection sets: the modes of acedSSGet with filters, the user's selection from the input
// stream, picks (acedEntSel), and the set calls with bad names.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"
#include "platform/ed/entity_shape.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"
#include "platform/input/type_ahead.h"

namespace {

class Selection : public EditorDrawingTest {
protected:
    // The ids a set holds, in its order; the set is freed.
    std::vector<AcDbObjectId> members(ads_name ss) {
        std::vector<AcDbObjectId> out;
        std::int32_t n = 0;
        EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
        for (long i = 0; i < n; ++i) {
            ads_name e;
            AcDbObjectId id;
            EXPECT_EQ(acedSSName(ss, i, e), RTNORM);
            EXPECT_EQ(acdbGetObjectId(id, e), Acad::eOk);
            out.push_back(id);
        }
        EXPECT_EQ(acedSSFree(ss), RTNORM);
        return out;
    }
};

struct FilterCase {
    const char* name;
    const char* mode;
    std::function<resbuf*()> filter;
    std::vector<AcDbObjectId EditorDrawingTest::*> expected;  // empty: RTERROR, no set
};

TEST_F(Selection, ModesWithFilters) {
    const FilterCase cases[] = {
        {"texts", "X", [] { return acutBuildList(RTDXF0, "TEXT", RTNONE); }, {&EditorDrawingTest::textAB, &EditorDrawingTest::textCD}},
        {"layer", "X", [] { return acutBuildList(8, "T1", RTNONE); }, {&EditorDrawingTest::textAB}},
        {"layer wildcard", "_X", [] { return acutBuildList(8, "t*", RTNONE); }, {&EditorDrawingTest::textAB, &EditorDrawingTest::textCD}},
        {"text style", "X", [] { return acutBuildList(7, "S2", RTNONE); }, {&EditorDrawingTest::textCD}},
        {"every dimension kind", "X", [] { return acutBuildList(RTDXF0, "DIMENSION", RTNONE); }, {&EditorDrawingTest::dim}},
        {"circles in all", "A", [] { return acutBuildList(RTDXF0, "CIRCLE", RTNONE); }, {&EditorDrawingTest::circle}},
        {"nothing matches", "X", [] { return acutBuildList(8, "NOSUCH", RTNONE); }, {}},
    };
    for (const FilterCase& c : cases) {
        resbuf* f = c.filter();
        ads_name ss;
        int st = acedSSGet(c.mode, nullptr, nullptr, f, ss);
        acutRelRb(f);
        if (c.expected.empty()) {
            EXPECT_EQ(st, RTERROR) << c.name;
            continue;
        }
        ASSERT_EQ(st, RTNORM) << c.name;
        std::vector<AcDbObjectId> want;
        for (auto m : c.expected) want.push_back(this->*m);
        EXPECT_EQ(members(ss), want) << c.name;
    }
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

struct WindowCase {
    const char* name;
    const char* mode;
    double x1, y1, x2, y2;
    std::vector<AcDbObjectId EditorDrawingTest::*> expected;
};

TEST_F(Selection, WindowsAndCrossings) {
    const WindowCase cases[] = {
        {"window around the line", "W", -1, -1, 11, 1, {&EditorDrawingTest::line}},
        {"window cutting the line takes nothing", "W", 5, -1, 11, 1, {}},
        {"crossing cutting the line", "C", 5, -1, 6, 1, {&EditorDrawingTest::line}},
        {"crossing corners either way", "C", 6, 1, 5, -1, {&EditorDrawingTest::line}},
        {"crossing inside a circle misses it", "C", 19.5, -0.5, 20.5, 0.5, {}},
        {"crossing through a text's box", "C", 30.5, 0.5, 31, 1, {&EditorDrawingTest::textAB}},
        {"crossing the lines' crossing", "C", 39, -1, 41, 1, {&EditorDrawingTest::crossA, &EditorDrawingTest::crossB}},
    };
    for (const WindowCase& c : cases) {
        ads_point a = {c.x1, c.y1, 0}, b = {c.x2, c.y2, 0};
        ads_name ss;
        int st = acedSSGet(c.mode, a, b, nullptr, ss);
        if (c.expected.empty()) {
            EXPECT_EQ(st, RTERROR) << c.name;
            continue;
        }
        ASSERT_EQ(st, RTNORM) << c.name;
        std::vector<AcDbObjectId> want;
        for (auto m : c.expected) want.push_back(this->*m);
        EXPECT_EQ(members(ss), want) << c.name;
    }
}

TEST_F(Selection, CrossingPolygonTakesAPointChain) {
    ads_point a = {18, -3, 0}, b = {23, -3, 0}, c = {23, 3, 0};
    resbuf* ring = acutBuildList(RTPOINT, a, RTPOINT, b, RTPOINT, c, RTNONE);
    ads_name ss;
    ASSERT_EQ(acedSSGet("CP", ring, nullptr, nullptr, ss), RTNORM);
    acutRelRb(ring);
    EXPECT_EQ(members(ss), std::vector<AcDbObjectId>{circle});
}

TEST_F(Selection, PointSelectionReportsThePolylinePiece) {
    ads_point p = {10, 15, 0};
    ads_name ss;
    ASSERT_EQ(acedSSGet(nullptr, p, nullptr, nullptr, ss), RTNORM);
    resbuf* details = nullptr;
    ASSERT_EQ(acedSSNameX(&details, ss, 0), RTNORM);
    // (method entity marker (0 pick-point))
    ASSERT_TRUE(details && details->rbnext && details->rbnext->rbnext && details->rbnext->rbnext->rbnext);
    EXPECT_EQ(details->rbnext->resval.rint, 1);
    resbuf* marker = details->rbnext->rbnext->rbnext;
    EXPECT_EQ(marker->restype, RTLONG);
    EXPECT_EQ(marker->resval.rlong, 2);  // the second piece, (10,10)-(10,20)
    acutRelRb(details);
    acedSSFree(ss);
}

struct ScriptCase {
    const char* name;
    const char* lines;
    int status;
    int count;       // members when RTNORM
    int mismatches;  // lines reported as not fitting
};

TEST_F(Selection, TheUsersSelectionFromTheInput) {
    const ScriptCase cases[] = {
        {"one pick", "@pick 5,0.5\n\n", RTNORM, 1, 0},
        {"pick by handle and a window", "@pick #$CIRCLE\n@window -1,-1 11,1\n\n", RTNORM, 2, 0},
        {"the same pick twice counts once", "@pick 5,0\n@pick 5,0\n\n", RTNORM, 1, 0},
        {"a bare point picks", "20,2\n\n", RTNORM, 1, 0},
        {"crossing window", "@crossing 39,-1 41,1\n\n", RTNORM, 2, 0},
        {"nothing picked", "@pick 100,100\n\n", RTERROR, 0, 0},
        {"Enter at once", "\n", RTERROR, 0, 0},
        {"cancel", "@pick 5,0\n@cancel\n", RTCAN, 0, 0},
        {"end of the input", "@pick 5,0\n", RTCAN, 0, 0},
        {"a malformed window", "@window 1,1\n", RTCAN, 0, 1},
        {"a line that is no selection", "hello\n", RTCAN, 0, 1},
    };
    for (const ScriptCase& c : cases) {
        std::string lines = c.lines;
        size_t at = lines.find("$CIRCLE");
        if (at != std::string::npos) lines.replace(at, 7, hex(circle));
        int before = input::Stream::instance().mismatches();
        answers(lines);
        ads_name ss;
        int st = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
        EXPECT_EQ(st, c.status) << c.name;
        if (st == RTNORM) {
            EXPECT_EQ(members(ss).size(), static_cast<size_t>(c.count)) << c.name;
        }
        EXPECT_EQ(input::Stream::instance().mismatches() - before, c.mismatches) << c.name;
        input::Stream::instance().close();
    }
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

TEST_F(Selection, FilterAppliesToTheUsersPicks) {
    answers("@pick 5,0\n@pick 31,1\n\n");
    resbuf* f = acutBuildList(RTDXF0, "TEXT", RTNONE);
    ads_name ss;
    ASSERT_EQ(acedSSGet(nullptr, nullptr, nullptr, f, ss), RTNORM);
    acutRelRb(f);
    EXPECT_EQ(members(ss), std::vector<AcDbObjectId>{textAB});
}

TEST_F(Selection, SetCallsAndBadNames) {
    ads_name ss, e1, e2;
    acdbGetAdsName(e1, line);
    acdbGetAdsName(e2, circle);
    ASSERT_EQ(acedSSAdd(nullptr, nullptr, ss), RTNORM);
    std::int32_t n = -1;
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(acedSSAdd(e1, ss, ss), RTNORM);
    EXPECT_EQ(acedSSAdd(e1, ss, ss), RTNORM);  // already there: no change
    EXPECT_EQ(acedSSAdd(e2, ss, ss), RTNORM);
    EXPECT_EQ(acedSSLength(ss, &n), RTNORM);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(acedSSMemb(e2, ss), RTNORM);
    EXPECT_EQ(acedSSDel(e2, ss), RTNORM);
    EXPECT_EQ(acedSSDel(e2, ss), RTERROR);  // not in the set any more
    EXPECT_EQ(acedSSMemb(e2, ss), RTERROR);
    ads_name out;
    EXPECT_EQ(acedSSName(ss, 1, out), RTERROR);  // past the end
    EXPECT_EQ(acedSSName(ss, -1, out), RTERROR);
    EXPECT_EQ(acedSSFree(ss), RTNORM);
    // A freed set and a made-up one are refused, never followed.
    EXPECT_EQ(acedSSFree(ss), RTERROR);
    EXPECT_EQ(acedSSLength(ss, &n), RTERROR);
    EXPECT_EQ(acedSSAdd(e1, ss, out), RTERROR);
    ads_name madeUp = {12345, 678};
    EXPECT_EQ(acedSSName(madeUp, 0, out), RTERROR);
    // A made-up entity name is not added.
    EXPECT_EQ(acedSSAdd(madeUp, nullptr, out), RTERROR);
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

struct PickCase {
    const char* name;
    const char* lines;
    const char* keywords;  // acedInitGet before the pick, or null
    int status;
    AcDbObjectId EditorDrawingTest::*expected;
};

TEST_F(Selection, EntSelPicks) {
    const PickCase cases[] = {
        {"hit the line", "@pick 5,0.5\n", nullptr, RTNORM, &EditorDrawingTest::line},
        {"the nearer of two", "@pick 40.5,0.2\n", nullptr, RTNORM, &EditorDrawingTest::crossB},
        {"a bare point", "20,-2.5\n", nullptr, RTNORM, &EditorDrawingTest::circle},
        {"inside a text's box", "@pick 31,1\n", nullptr, RTNORM, &EditorDrawingTest::textAB},
        {"the dimension", "@pick 5,-8\n", nullptr, RTNORM, &EditorDrawingTest::dim},
        {"by handle", "@pick #$POLY\n", nullptr, RTNORM, &EditorDrawingTest::poly},
        {"by handle at a point", "@pick #$POLY 10,12\n", nullptr, RTNORM, &EditorDrawingTest::poly},
        {"a handle of nothing", "@pick #FFFFF\n", nullptr, RTERROR, nullptr},
        {"nothing there", "@pick 100,100\n", nullptr, RTERROR, nullptr},
        {"Enter", "\n", nullptr, RTERROR, nullptr},
        {"cancel", "@cancel\n", nullptr, RTCAN, nullptr},
        {"end of the input", "", nullptr, RTCAN, nullptr},
        {"a keyword", "p\n", "Right Previous Select", RTKWORD, nullptr},
        {"not a pick", "hello\n", nullptr, RTCAN, nullptr},
        {"a malformed handle", "@pick #xyz\n", nullptr, RTCAN, nullptr},
    };
    for (const PickCase& c : cases) {
        std::string lines = c.lines;
        size_t at = lines.find("$POLY");
        if (at != std::string::npos) lines.replace(at, 5, hex(poly));
        answers(lines);
        if (c.keywords) acedInitGet(0, c.keywords);
        ads_name ent = {0, 0};
        ads_point p;
        int st = acedEntSel(nullptr, ent, p);
        EXPECT_EQ(st, c.status) << c.name;
        if (c.expected) {
            AcDbObjectId id;
            EXPECT_EQ(acdbGetObjectId(id, ent), Acad::eOk) << c.name;
            EXPECT_EQ(id, this->*c.expected) << c.name;
        }
        input::Stream::instance().close();
    }
}

// ERRNO tells a pick on nothing (asked again by some commands) from Enter (which ends them).
TEST_F(Selection, EntSelErrnoTellsAMissFromEnter) {
    struct {
        const char* name;
        const char* lines;
        int status, errnoValue;
    } cases[] = {
        {"nothing there", "@pick 100,100\n", RTERROR, kErrnoPickMissed},
        {"a handle of nothing", "@pick #FFFFF\n", RTERROR, kErrnoPickMissed},
        {"Enter", "\n", RTERROR, kErrnoPickNull},
        {"a hit clears it", "@pick 5,0.5\n", RTNORM, 0},
        {"cancel clears it", "@cancel\n", RTCAN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed::setSysvar("ERRNO", ed::intValue(99, RTSHORT));
        answers(c.lines);
        ads_name ent;
        ads_point p;
        EXPECT_EQ(acedEntSel(nullptr, ent, p), c.status);
        EXPECT_EQ(ed::sysvarInt("ERRNO", -1), c.errnoValue);
        input::Stream::instance().close();
    }
}

TEST_F(Selection, EntSelCancelledByCtrlCTypedAhead) {
    answers("@pick 5,0\n");
    host::typeAhead("\x03");
    ads_name ent;
    ads_point p;
    EXPECT_EQ(acedEntSel("\nPick: ", ent, p), RTCAN);
    // The script's line is still there for the next request.
    EXPECT_EQ(acedEntSel("\nPick: ", ent, p), RTNORM);
}

TEST_F(Selection, PicksSkipEntitiesOnLayersThatAreOff) {
    AcDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(acdbOpenObject(layer, db->recordId(db->layerTableId(), "T1"), AcDb::kForWrite), Acad::eOk);
    layer->setIsOff(true);
    layer->close();
    answers("@pick 31,1\n");
    ads_name ent;
    ads_point p;
    EXPECT_EQ(acedEntSel(nullptr, ent, p), RTERROR);
}

// A reference is picked by the curves of its block, carried into place; one whose block holds itself
// is never expanded over and over, and has no shape.
TEST_F(Selection, AReferenceHasTheShapeOfItsBlockUnlessTheBlockHoldsItself) {
    const AcDbObjectId mark = addBlock("MARK", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    const AcDbObjectId self = addBlock("SELF", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
    AcDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(acdbOpenObject(block, self, AcDb::kForWrite), Acad::eOk);
    auto* inner = new AcDbBlockReference(AcGePoint3d(1, 1, 0), self);
    ASSERT_EQ(block->appendAcDbEntity(inner), Acad::eOk);
    inner->close();
    block->close();
    AcDbBlockReference atMark(AcGePoint3d(100, 0, 0), mark), atSelf(AcGePoint3d(100, 0, 0), self);
    const ed::Shape shape = ed::shapeOf(&atMark);
    ASSERT_EQ(shape.curves.size(), 1u);
    EXPECT_NEAR(ed::distanceTo(shape, AcGePoint2d(103, 0)), 0, 1e-9);
    EXPECT_TRUE(ed::shapeOf(&atSelf).empty());
}

}  // namespace
