// The host's TRIM and EXTEND on a small drawing: cutting lines at x = 0 and x = 10 (y from -10 to
// 10) and the curves between them, trimmed by a pick and by a fence, a polyline piece, a tapered
// polyline keeping its taper, a circle made an arc, what cannot be trimmed and the message saying
// so, the second piece's groups, a cancel keeping the trims made (a wrong acedCommand argument taking
// them back); and lines, arcs and polylines
// extended to a boundary, or left when none lies on their extension.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/selection.h"
#include "platform/input/stream.h"
#include "editing_fixture.h"

namespace {

// Fixture with the two cutting lines in place before each test. A test adds its own curve, runs
// the command on a script of answers, and compares the text that describe() gives for the result,
// so both the geometry and the number of pieces are checked.
class TrimExtend : public EditingTest {
public:
    void SetUp() override {
        EditingTest::SetUp();
        edgeA = add(new AcDbLine(AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0)));
        edgeB = add(new AcDbLine(AcGePoint3d(10, -10, 0), AcGePoint3d(10, 10, 0)));
    }
    // Each triple is x, y and bulge, the bulge belonging to the piece that leaves that vertex.
    AcDbObjectId polyline(std::vector<std::array<double, 3>> v, bool closed = false) {
        auto* p = new AcDbPolyline;
        for (unsigned i = 0; i < v.size(); ++i) p->addVertexAt(i, AcGePoint2d(v[i][0], v[i][1]), v[i][2]);
        p->setClosed(closed);
        return add(p);
    }
    // A polyline of varying widths: the start and end width of each vertex.
    AcDbObjectId polyline(std::vector<std::array<double, 3>> v, std::vector<std::array<double, 2>> widths, bool closed = false) {
        // The widths are set once the polyline is in the drawing, so it is reopened for write. If
        // that fails, the id is returned with the widths unset.
        AcDbObjectId id = polyline(std::move(v), closed);
        AcDbPolyline* p = nullptr;
        if (acdbOpenObject(p, id, AcDb::kForWrite) != Acad::eOk) return id;
        for (unsigned i = 0; i < widths.size(); ++i) p->setWidthsAt(i, widths[i][0], widths[i][1]);
        p->close();
        return id;
    }
    // Runs the command with the answers; true when it ended normally.
    bool run(const char* command, const std::string& answers) {
        // The answers have to be in place before the command starts, since it reads them at its
        // prompts.
        Answers(answers);
        return ed::runCommand(command) == ed::CommandResult::Done;
    }
    // Picks the edges by handle instead of by position, so other curves nearby cannot be taken by
    // mistake. The empty line ends the edge selection, and whatever a test adds after it answers
    // the prompt for objects.
    std::string edges() const { return "@pick #" + edgeA.handle().ascii() + "\n@pick #" + edgeB.handle().ascii() + "\n\n"; }
    // What model space holds after the entities made in the set-up.
    std::vector<std::string> newShapes(size_t from) {
        std::vector<std::string> out;
        std::vector<AcDbObjectId> ids = ModelSpace();
        // Relies on model space listing entities in the order they were added: from is the index
        // of the first entity wanted.
        for (size_t i = from; i < ids.size(); ++i) out.push_back(describe(ids[i]));
        return out;
    }
    AcDbObjectId edgeA, edgeB;
};

using Shapes = std::vector<std::string>;

TEST_F(TrimExtend, TrimCutsTheCurveBetweenTheNearestEdgesEitherSide) {
    // In kept, L is start-end, C is centre and radius, and A adds start and end angles in degrees.
    // P lists x,y,bulge for each vertex with one common width w, or with a start and end width for
    // each vertex where they vary. An empty says means the messages are not checked.
    struct Case {
        const char* what;
        std::function<AcDbObjectId(TrimExtend&)> make;
        const char* objects;  // the answers after the edges: picks or a fence, then Enter
        Shapes kept;          // the entity itself first, then any new piece
        const char* says;
    };
    // Crosses both edges, at x = 0 and x = 10. Rows hold a function and not an id, so that the
    // entity is made only when its own case runs.
    auto line = [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(15, 0, 0))); };
    // In the fence rows the first empty line ends the fence and the second ends the command. The
    // taper row runs from width 0 to 4 over 20 units, so the cuts 5 and 15 units along have widths
    // 1 and 3. The arc row has bulge 0.5 on a chord of 20: radius 12.5 about (5, 7.5), which meets
    // x = 0 at y = -3.956. Each remaining arc spans about 29.55 degrees, and the tangent of a
    // quarter of that is the bulge 0.1297.
    const Case cases[] = {
        {"a line picked between the edges", line, "@pick 5,0\n\n", {"L -5,0-0,0", "L 10,0-15,0"}, ""},
        {"the same by a fence", line, "F\n5,-3\n5,3\n\n\n", {"L -5,0-0,0", "L 10,0-15,0"}, ""},
        {"a fence crossing a polyline twice",
         [](TrimExtend& t) { return t.polyline({{-5, 0, 0}, {15, 0, 0}, {15, 4, 0}, {-5, 4, 0}}); },
         "FENCE\n5,-1\n5,5\n\n\n", {"P -5,0,0 0,0,0 w=0", "P 10,0,0 15,0,0 15,4,0 10,4,0 w=0", "P 0,4,0 -5,4,0 w=0"}, ""},
        {"a piece ending on an edge is not cut away", line, "F\n5,-3\n5,3\n12,3\n12,-3\n\n\n",
         {"L -5,0-0,0", "L 10,0-15,0"}, ""},
        {"picked past the last edge", line, "@pick 12,0\n\n", {"L -5,0-10,0"}, ""},
        {"a polyline piece",
         [](TrimExtend& t) { return t.polyline({{-5, 2, 0}, {15, 2, 0}, {15, 8, 0}}); }, "@pick 5,2\n\n",
         {"P -5,2,0 0,2,0 w=0", "P 10,2,0 15,2,0 15,8,0 w=0"}, ""},
        {"an arc piece cut stays an arc",
         [](TrimExtend& t) { return t.polyline({{-5, 0, 0.5}, {15, 0, 0}}); }, "F\n5,-6\n5,-4\n\n\n",
         {"P -5,0,0.1297 0,-3.956,0 w=0", "P 10,-3.956,0.1297 15,0,0 w=0"}, ""},
        {"a tapered polyline keeps its taper in both pieces",
         [](TrimExtend& t) { return t.polyline({{-5, 0, 0}, {15, 0, 0}}, {{{0, 4}, {4, 4}}}); }, "@pick 5,0\n\n",
         {"P -5,0,0,0,1 0,0,0,1,1", "P 10,0,0,3,4 15,0,0,4,4"}, ""},
        {"a closed polyline of varying widths opened across its closing piece",
         [](TrimExtend& t) {
             // Only x = 0 crosses this outline, at (0, 4) and (0, 6), and the pick removes the
             // right half. The open result starts at (0, 6), halfway along a piece tapering from 2
             // to 0, hence width 1. It runs over the old closing piece and ends at (0, 4), halfway
             // from 0 to 2, again width 1.
             return t.polyline({{-4, 4, 0}, {4, 4, 0}, {4, 6, 0}, {-4, 6, 0}}, {{{0, 2}, {2, 2}, {2, 0}, {1, 1}}}, true);
         },
         "@pick 2,6\n\n", {"P 0,6,0,1,0 -4,6,0,1,1 -4,4,0,0,1 0,4,0,1,1"}, ""},
        {"a circle becomes an arc",
         [](TrimExtend& t) { return t.add(new AcDbCircle(AcGePoint3d(0, 5, 0), AcGeVector3d::kZAxis, 3)); }, "@pick 3,5\n\n",
         {"A 0,5 3 90-270"}, ""},
        {"a closed polyline becomes an open one",
         [](TrimExtend& t) { return t.polyline({{-4, 4, 0}, {4, 4, 0}, {4, 6, 0}, {-4, 6, 0}}, true); }, "@pick 2,6\n\n",
         {"P 0,6,0 -4,6,0 -4,4,0 0,4,0 w=0"}, ""},
        {"a line meeting no edge", [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(2, 20, 0), AcGePoint3d(8, 20, 0))); },
         "@pick 5,20\n\n", {"L 2,20-8,20"}, "1 object not trimmed"},
        {"a circle crossed once",
         [](TrimExtend& t) { return t.add(new AcDbCircle(AcGePoint3d(13, 0, 0), AcGeVector3d::kZAxis, 3)); }, "@pick 16,0\n\n",
         {"C 13,0 3"}, "1 object not trimmed"},
        {"a text is not trimmed",
         [](TrimExtend& t) {
             // The text starts at x = -2 and must be long enough to reach the fence at x = 5;
             // otherwise nothing would be found to refuse.
             auto* text = new AcDbText(AcGePoint3d(-2, 0, 0), "ABCDEFG", AcDbObjectId(), 2, 0);
             return t.add(text);
         },
         "F\n5,-3\n5,3\n\n\n", {"?"}, "1 object not trimmed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the entity is made, so from is the entity's own index and from + 1 is where
        // new pieces begin.
        size_t from = ModelSpace().size();
        AcDbObjectId id = c.make(*this);
        std::string handle = id.handle().ascii();
        // Without this, a message printed in an earlier case could satisfy the check below.
        ClearTranscript();
        EXPECT_TRUE(run("TRIM", edges() + c.objects));
        // The entity is described through its old id and put first, which shows that TRIM changed
        // the object itself and did not replace it with new pieces.
        Shapes got = {describe(id)};
        for (const std::string& s : newShapes(from + 1)) got.push_back(s);
        EXPECT_EQ(got, c.kept);
        EXPECT_EQ(id.handle().ascii(), handle) << "the entity keeps its handle";
        if (*c.says) {
            EXPECT_TRUE(Printed(c.says)) << Transcript();
        }
        // Out of the way of the next case.
        for (AcDbObjectId e : ModelSpace())
            if (e != edgeA && e != edgeB) {
                // Everything but the two edges is erased, new pieces included, because a leftover
                // curve could be hit by the next case's pick or fence.
                AcDbEntity* x = nullptr;
                acdbOpenObject(x, e, AcDb::kForWrite);
                x->erase();
                x->close();
            }
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    }
}

TEST_F(TrimExtend, AnEdgeDoesNotCutItselfAndTheSecondPieceJoinsTheGroups) {
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(15, 0, 0)));
    // Trimmed by itself alone: nothing changes, and the command says so.
    EXPECT_TRUE(run("TRIM", "@pick #" + line.handle().ascii() + "\n\n@pick 5,0\n\n"));
    EXPECT_EQ(describe(line), "L -5,0-15,0");
    EXPECT_TRUE(Printed("1 object not trimmed"));
    // In a group and with extended data: the first piece keeps both, the second joins the group.
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db().getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* g = new AcDbGroup(nullptr, false);
    AcDbObjectId gid;
    ASSERT_EQ(groups->setAt("Outline_1", g, gid), Acad::eOk);
    groups->close();
    // Only the original line is put in the group here, so a second member found later can only
    // have come from TRIM.
    g->append(line);
    g->close();
    // Extended data is accepted only under a registered application name, so this comes before
    // setXData.
    db().registerApp("graphData");
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(acdbOpenObject(e, line, AcDb::kForWrite), Acad::eOk);
        resbuf* x = acutBuildList(1001, "graphData", 1070, 3, RTNONE);
        e->setXData(x);
        // The list remains the caller's after setXData and is released here.
        acutRelRb(x);
        e->setColorIndex(3);
        e->close();
    }
    size_t before = ModelSpace().size();
    EXPECT_TRUE(run("TRIM", edges() + "@pick 5,0\n\n"));
    std::vector<AcDbObjectId> ids = ModelSpace();
    // Has to stop the test on failure: ids.back() is the second piece only if exactly one entity
    // was added.
    ASSERT_EQ(ids.size(), before + 1);
    AcDbObjectId second = ids.back();
    EXPECT_EQ(describe(line), "L -5,0-0,0");
    EXPECT_EQ(describe(second), "L 10,0-15,0");
    AcDbGroup* grp = nullptr;
    ASSERT_EQ(acdbOpenObject(grp, gid, AcDb::kForRead), Acad::eOk);
    // The order counts too: the original line first, then the new piece.
    EXPECT_EQ(grp->objectIds(), (AcDbObjectIdArray{line, second}));
    grp->close();
    Look first(line), other(second);
    resbuf* x = first->xData("graphData");
    EXPECT_NE(x, nullptr) << "the first piece keeps the extended data";
    acutRelRb(x);
    // The second piece takes over colour and layer. Nothing is asserted about its extended data.
    EXPECT_EQ(other->colorIndex(), 3);
    EXPECT_EQ(other->layerId(), first->layerId());
}

// As at a CAD host, each trim is made as it is picked: a cancel (Escape, the end of the input) keeps
// those made, in the fence too. An acedCommand argument that does not fit, the program's error, takes
// back everything the command changed.
TEST_F(TrimExtend, ACancelKeepsTheTrimsMadeAndAWrongArgumentTakesThemBack) {
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(15, 0, 0)));
    AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(0, 5, 0), AcGeVector3d::kZAxis, 3));
    size_t before = ModelSpace().size();
    EXPECT_FALSE(run("TRIM", edges() + "@pick 5,0\n@pick 3,5\n@cancel\n"));
    EXPECT_EQ(describe(line), "L -5,0-0,0");
    EXPECT_EQ(describe(circle), "A 0,5 3 90-270");
    // One more and not two: the line was split into two pieces, while the circle became an arc in
    // place.
    EXPECT_EQ(ModelSpace().size(), before + 1) << "the line's second piece stays";
    // Cancelled while the fence is given: the pick before it stays trimmed.
    AcDbObjectId other = add(new AcDbLine(AcGePoint3d(-5, 1, 0), AcGePoint3d(15, 1, 0)));
    // The new line lies at y = 1 because the pieces from the trim before are still at y = 0. The
    // cancel comes after a single fence point, so the fence itself cuts nothing.
    EXPECT_FALSE(run("TRIM", edges() + "@pick 5,1\nF\n5,4\n@cancel\n"));
    EXPECT_EQ(describe(other), "L -5,1-0,1");
    // The end of the input inside the command, as a script that stops there.
    AcDbObjectId third = add(new AcDbLine(AcGePoint3d(-5, 2, 0), AcGePoint3d(15, 2, 0)));
    // No empty line follows the pick, so the input runs out while the command is still asking for
    // objects.
    EXPECT_FALSE(run("TRIM", edges() + "@pick 5,2\n"));
    EXPECT_EQ(describe(third), "L -5,2-0,2");

    AcDbObjectId fourth = add(new AcDbLine(AcGePoint3d(-5, -1, 0), AcGePoint3d(15, -1, 0)));
    const size_t beforeArgs = ModelSpace().size();
    ads_name a, b;
    acdbGetAdsName(a, edgeA);
    acdbGetAdsName(b, edgeB);
    ads_point pick = {5, -1, 0};
    // No scripted answers: what the command reads has to come from its argument list.
    Answers("");
    // The pick would already have trimmed the line when 2.0 turns up where the fence's next point
    // belongs. The whole line and the unchanged count below show that this trim was undone.
    EXPECT_EQ(acedCommand(RTSTR, "TRIM", RTENAME, a, RTENAME, b, RTSTR, "", RTPOINT, pick, RTSTR, "F", RTPOINT, pick, RTREAL, 2.0,
                          RTNONE),
              RTERROR);
    EXPECT_EQ(describe(fourth), "L -5,-1-15,-1");
    EXPECT_EQ(ModelSpace().size(), beforeArgs);
}

TEST_F(TrimExtend, TrimByAcedCommandWithAFence) {
    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(15, 0, 0)));
    ads_name ss, a, b;
    acdbGetAdsName(a, edgeA);
    acdbGetAdsName(b, edgeB);
    // A null set makes acedSSAdd create a new one holding the first edge; the next call adds the
    // second edge to that same set.
    ASSERT_EQ(acedSSAdd(a, nullptr, ss), RTNORM);
    ASSERT_EQ(acedSSAdd(b, ss, ss), RTNORM);
    ads_point p1 = {5, -3, 0}, p2 = {5, 3, 0};
    Answers("");
    // The first empty string ends the edge selection, the second ends the fence and the last ends
    // the command.
    EXPECT_EQ(acedCommand(RTSTR, "TRIM", RTPICKS, ss, RTSTR, "", RTSTR, "FENCE", RTPOINT, p1, RTPOINT, p2, RTSTR, "",
                          RTSTR, "", RTNONE),
              RTNORM);
    acedSSFree(ss);
    EXPECT_EQ(describe(line), "L -5,0-0,0");
    // A point where the fence's point belongs, given as a number: RTERROR, nothing trimmed.
    AcDbObjectId other = add(new AcDbLine(AcGePoint3d(-5, 1, 0), AcGePoint3d(15, 1, 0)));
    EXPECT_EQ(acedCommand(RTSTR, "TRIM", RTENAME, a, RTENAME, b, RTSTR, "", RTSTR, "F", RTPOINT, p1, RTREAL, 2.0, RTSTR, "",
                          RTSTR, "", RTNONE),
              RTERROR);
    EXPECT_EQ(describe(other), "L -5,1-15,1");
}

TEST_F(TrimExtend, ExtendLengthensTheNearerEndToTheNearestBoundary) {
    // One string is enough for after, since extending changes the entity in place and makes no new
    // piece.
    struct Case {
        const char* what;
        std::function<AcDbObjectId(TrimExtend&)> make;
        const char* objects;
        const char* after;
        const char* says;
    };
    // The end nearer the pick is the one that moves: the fence at x = 3 meets a line from 2 to 6
    // closer to its start, so the start goes to x = 0. The arc has radius 6 about (5, 0) and
    // reaches x = 0 where the cosine is -5/6, at 146.4 degrees. The line at y = 20 finds nothing
    // because the boundaries stop at y = 10 and are not themselves prolonged.
    const Case cases[] = {
        {"a line's end", [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(2, 3, 0), AcGePoint3d(6, 3, 0))); },
         "@pick 5,3\n\n", "L 2,3-10,3", ""},
        {"a line's start, by a fence", [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(2, 3, 0), AcGePoint3d(6, 3, 0))); },
         "F\n3,0\n3,5\n\n\n", "L 0,3-6,3", ""},
        {"the nearer of two boundaries", [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(-8, 3, 0), AcGePoint3d(-4, 3, 0))); },
         "@pick -5,3\n\n", "L -8,3-0,3", ""},
        {"an arc along its circle",
         [](TrimExtend& t) { return t.add(new AcDbArc(AcGePoint3d(5, 0, 0), 6, M_PI / 2, M_PI * 0.75)); },
         "@pick 0.7574,4.2426\n\n", "A 5,0 6 90-146.4", ""},
        {"an open polyline's last piece",
         [](TrimExtend& t) { return t.polyline({{3, 6, 0}, {3, 4, 0}, {6, 4, 0}}); }, "@pick 5.5,4\n\n", "P 3,6,0 3,4,0 10,4,0 w=0", ""},
        {"a polyline of varying widths keeps them",
         [](TrimExtend& t) { return t.polyline({{3, 6, 0}, {3, 4, 0}, {6, 4, 0}}, {{{1, 2}, {2, 3}, {3, 3}}}); }, "@pick 5.5,4\n\n",
         "P 3,6,0,1,2 3,4,0,2,3 10,4,0,3,3", ""},
        {"no boundary on the extension",
         [](TrimExtend& t) { return t.add(new AcDbLine(AcGePoint3d(2, 20, 0), AcGePoint3d(6, 20, 0))); }, "@pick 5,20\n\n",
         "L 2,20-6,20", "1 object not extended"},
        {"a circle has no end", [](TrimExtend& t) { return t.add(new AcDbCircle(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 2)); },
         "@pick 7,0\n\n", "C 5,0 2", "1 object not extended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbObjectId id = c.make(*this);
        ClearTranscript();
        EXPECT_TRUE(run("EXTEND", edges() + c.objects));
        EXPECT_EQ(describe(id), c.after);
        if (*c.says) {
            EXPECT_TRUE(Printed(c.says)) << Transcript();
        }
        // Erased so that the next case, often at the same place, has only its own entity under the
        // pick.
        AcDbEntity* x = nullptr;
        acdbOpenObject(x, id, AcDb::kForWrite);
        x->erase();
        x->close();
    }
}

TEST_F(TrimExtend, EntitiesOnALockedLayerAreLeftAlone) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db().getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName("locked");
    rec->setIsLocked(true);
    AcDbObjectId layer;
    ASSERT_EQ(layers->add(layer, rec), Acad::eOk);
    rec->close();
    layers->close();
    auto* l = new AcDbLine(AcGePoint3d(-5, 0, 0), AcGePoint3d(15, 0, 0));
    l->setLayer(layer);
    AcDbObjectId line = add(l);
    // The fence does cross the line, at (5, 0), so only the lock keeps it whole. The command still
    // ends normally: a locked layer is reported and is not an error.
    EXPECT_TRUE(run("TRIM", edges() + "F\n5,-3\n5,3\n\n\n"));
    EXPECT_EQ(describe(line), "L -5,0-15,0");
    EXPECT_TRUE(Printed("1 object on a locked layer left as it is."));
}

}  // namespace
