// The host's LINE, PLINE and CIRCLE, answered from a script and handed their answers by acedCommand:
// the entities they leave (points, Undo, Close, arcs by their end point, widths, diameter), the
// segments and the polyline drawn before a cancel or the end of the input kept, as at a CAD host,
// and RTERROR with nothing drawn for an argument that does not fit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/input/stream.h"
#include "editing_fixture.h"

namespace {

// The entities, "|" between them.
std::string describe(const std::vector<AcDbObjectId>& ids) {
    // An empty list gives "", which is what the rows that draw nothing compare with.
    std::string out;
    // The inner call is not recursion: the vector overload hides the global describe here, but the
    // argument's type brings the one for a single id back through argument-dependent lookup.
    for (const AcDbObjectId& id : ids) out += (out.empty() ? "" : " | ") + describe(id);
    return out;
}

using DrawCommands = EditingTest;

// Runs each script as one command and compares its result and the entities it added with the row.
// The rows share one drawing, so what earlier rows drew stays there while later ones run.
TEST_F(DrawCommands, ScriptedAnswersLeaveTheirEntities) {
    struct Case {
        const char* what;
        const char* script;  // the command line onwards
        // RTNORM or RTCAN, standing for the command's result being Done or something else.
        int status;
        // The added entities as describe writes them, in the order drawn; "" when nothing may be
        // left.
        const char* drawn;
    };
    // The bulges are tan(included angle / 4), and an arc turns through twice the angle between the
    // heading and its chord. From 10,0 heading east to 20,10 the chord is 45 degrees off, so the
    // arc is 90 and the bulge tan 22.5 = 0.4142. Closing from 10,10 heading north to 0,0 is 135
    // off, an arc of 270 and tan 67.5 = 2.414. Straight back, from 10,0 to 5,0, is 180 off, where
    // the tangent has no finite value, hence the refusal.
    const Case cases[] = {
        {"two segments, Enter ends", "LINE\n0,0\n10,0\n10,10\n\n", RTNORM, "L 0,0-10,0 | L 10,0-10,10"},
        {"Undo takes the last segment back", "LINE\n0,0\n10,0\n20,0\nU\n@0,10\n\n", RTNORM, "L 0,0-10,0 | L 10,0-10,10"},
        {"Close goes back to the first point", "LINE\n0,0\n10,0\n10,10\nc\n", RTNORM, "L 0,0-10,0 | L 10,0-10,10 | L 10,10-0,0"},
        {"Close is not offered before two segments", "LINE\n0,0\n10,0\nC\n", RTCAN, "L 0,0-10,0"},
        {"a cancel keeps the segments drawn", "LINE\n0,0\n10,0\n10,10\n@cancel\n", RTCAN, "L 0,0-10,0 | L 10,0-10,10"},
        {"so does the end of the input", "LINE\n0,0\n10,0\n", RTCAN, "L 0,0-10,0"},
        {"a segment taken back stays taken back", "LINE\n0,0\n10,0\n20,0\nU\n@cancel\n", RTCAN, "L 0,0-10,0"},
        {"a cancel at the first point draws nothing", "LINE\n@cancel\n", RTCAN, ""},
        {"a width, then closed", "PLINE\n0,0\nW\n2\n\n10,0\n10,10\nC\n", RTNORM, "Pc 0,0,0 10,0,0 10,10,0 w=2"},
        {"an arc by its end point goes on from the line before it",
         "PLINE\n0,0\n10,0\nA\n20,10\nL\n20,20\n\n", RTNORM, "P 0,0,0 10,0,0.4142 20,10,0 20,20,0 w=0"},
        {"an arc first turns from east", "PLINE\n0,0\na\n0,10\n\n", RTNORM, "P 0,0,1 0,10,0 w=0"},
        {"the arc closing the polyline", "PLINE\n0,0\n10,0\n10,10\nA\nCL\n", RTNORM, "Pc 0,0,0 10,0,0 10,10,2.414 w=0"},
        {"a tapered piece, then the end width on", "PLINE\n0,0\nW\n0\n4\n10,0\n20,0\n\n", RTNORM,
         "P 0,0,0,0,4 10,0,0,4,4 20,0,0,0,0"},
        {"Undo in a polyline", "PLINE\n0,0\n10,0\n20,5\nU\n10,10\n\n", RTNORM, "P 0,0,0 10,0,0 10,10,0 w=0"},
        {"an arc straight back is refused and asked again", "PLINE\n0,0\n10,0\nA\n5,0\n10,10\n\n", RTNORM,
         "P 0,0,0 10,0,1 10,10,0 w=0"},
        {"one point is no polyline", "PLINE\n0,0\n\n", RTNORM, ""},
        {"a cancelled polyline keeps what was drawn", "PLINE\n0,0\n10,0\nA\n20,10\n@cancel\n", RTCAN,
         "P 0,0,0 10,0,0.4142 20,10,0 w=0"},
        {"a polyline the input ends in", "PLINE\n0,0\nW\n2\n\n10,0\n", RTCAN, "P 0,0,0 10,0,0 w=2"},
        {"a cancel at the width keeps the pieces before it", "PLINE\n0,0\n10,0\nW\n@cancel\n", RTCAN, "P 0,0,0 10,0,0 w=0"},
        {"a cancelled polyline of one point draws nothing", "PLINE\n0,0\n@cancel\n", RTCAN, ""},
        {"a circle by its radius", "CIRCLE\n5,5\n3\n", RTNORM, "C 5,5 3"},
        {"by its diameter", "CIRCLE\n5,5\nD\n10\n", RTNORM, "C 5,5 5"},
        {"by a point on it", "CIRCLE\n0,0\n3,4\n", RTNORM, "C 0,0 5"},
        {"a radius of 0 is refused", "CIRCLE\n0,0\n0\n", RTCAN, ""},
        {"a cancelled circle", "CIRCLE\n0,0\n@cancel\n", RTCAN, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the command runs, since only the ids past this count belong to the row.
        std::vector<AcDbObjectId> before = ModelSpace();
        std::string script = c.script;
        // The first line is the command's name and goes to runCommand; the rest are its answers. A
        // row needs at least one line end: without it find gives npos, npos + 1 wraps to 0, and
        // the whole script would serve as both name and answers.
        std::string name = script.substr(0, script.find('\n'));
        Answers(script.substr(script.find('\n') + 1));
        ed::CommandResult r = ed::runCommand(name);
        EXPECT_EQ(r == ed::CommandResult::Done ? RTNORM : RTCAN, c.status);
        std::vector<AcDbObjectId> now = ModelSpace();
        // Relies on model space listing its entities in the order they were appended, so the new
        // ones are the tail.
        std::vector<AcDbObjectId> added(now.begin() + static_cast<long>(before.size()), now.end());
        EXPECT_EQ(describe(added), c.drawn);
    }
}

// Two circles are drawn in separate runs, so the second can get its radius only from what the host
// kept of the first.
TEST_F(DrawCommands, NewEntitiesTakeTheCurrentLayerAndCircleRemembersItsRadius) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db().getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* rec = new AcDbLayerTableRecord;
    rec->setName("轮廓");
    AcDbObjectId layer;
    ASSERT_EQ(layers->add(layer, rec), Acad::eOk);
    // The table and its record are closed before the commands run, as an object left open for
    // write would stand in the way of later opens.
    rec->close();
    layers->close();
    // The layer has to be current before the first command, because the circles are expected to
    // take it as they are made.
    db().setClayer(layer);
    Answers("0,0\n4\n");
    EXPECT_EQ(ed::runCommand("CIRCLE"), ed::CommandResult::Done);
    Answers("10,0\n\n");  // Enter: the last radius
    // The underscore and the small letters still reach the same command.
    EXPECT_EQ(ed::runCommand("_circle"), ed::CommandResult::Done);
    std::vector<AcDbObjectId> ids = ModelSpace();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(describe(ids), "C 0,0 4 | C 10,0 4");
    // The temporary Look lives to the end of the statement, so the entity is closed again before
    // the next one is opened.
    for (const AcDbObjectId& id : ids) EXPECT_EQ(Look(id)->layerId(), layer);
    EXPECT_TRUE(Printed("Specify radius of circle or [Diameter] <4.0000>: "));
}

// The same commands get their answers as typed argument pairs, and the status is acedCommand's own
// return value instead of a mapped result.
TEST_F(DrawCommands, AcedCommandHandsTheAnswers) {
    ads_point a = {0, 0, 0}, b = {10, 0, 0}, c = {10, 10, 0}, centre = {5, 5, 0};
    struct Case {
        const char* what;
        // The lambdas capture the points by reference, which holds because they are called inside
        // this test.
        std::function<int()> call;
        int status;
        const char* drawn;
    };
    const Case cases[] = {
        {"LINE", [&] { return acedCommand(RTSTR, "LINE", RTPOINT, a, RTPOINT, b, RTPOINT, c, RTSTR, "", RTNONE); }, RTNORM,
         "L 0,0-10,0 | L 10,0-10,10"},
        {"PLINE with an arc and a width",
         [&] {
             // The argument list is variadic, so a value after RTREAL must be written as a double:
             // 1.0, not 1. The two widths, start and end, are equal and so read back as the
             // constant w=1. The arc leaves 10,0 heading east for a point due north, a half circle
             // with bulge 1.
             return acedCommand(RTSTR, "_.PLINE", RT3DPOINT, a, RTSTR, "W", RTREAL, 1.0, RTREAL, 1.0, RT3DPOINT, b, RTSTR, "A",
                                RT3DPOINT, c, RTSTR, "", RTNONE);
         },
         RTNORM, "P 0,0,0 10,0,1 10,10,0 w=1"},
        {"CIRCLE with a radius", [&] { return acedCommand(RTSTR, "CIRCLE", RTPOINT, centre, RTREAL, 2.5, RTNONE); }, RTNORM,
         "C 5,5 2.5"},
        {"CIRCLE with a text for a radius",
         [&] { return acedCommand(RTSTR, "CIRCLE", RTPOINT, centre, RTSTR, "abc", RTNONE); }, RTERROR, ""},
        {"LINE with a number for a point",
         [&] { return acedCommand(RTSTR, "LINE", RTPOINT, a, RTPOINT, b, RTREAL, 5.0, RTSTR, "", RTNONE); }, RTERROR, ""},
        {"PLINE with a number for a point",
         [&] { return acedCommand(RTSTR, "PLINE", RTPOINT, a, RTPOINT, b, RTREAL, 5.0, RTSTR, "", RTNONE); }, RTERROR, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Leaves the stream without a line, so nothing but the arguments can answer the command.
        Answers("");
        std::vector<AcDbObjectId> before = ModelSpace();
        EXPECT_EQ(k.call(), k.status);
        std::vector<AcDbObjectId> now = ModelSpace();
        // The error rows expect "" even where the points a and b had already made a segment: an
        // argument that does not fit takes back the whole command, unlike a cancel in a script,
        // which keeps what was drawn.
        EXPECT_EQ(describe(std::vector<AcDbObjectId>(now.begin() + static_cast<long>(before.size()), now.end())), k.drawn);
    }
}

}  // namespace
