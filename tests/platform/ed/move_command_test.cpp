// The host's MOVE command and the Group option of a selection: the members of a named group
// (its name in any case) carried from a base point to a second point, Enter taking the base point as
// the displacement, a cancel at each prompt moving nothing, and a group the drawing lacks told.
#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/line.h"
#include "platform/ed/command_line.h"
#include "platform/ed/selection.h"
#include "platform/input/stream.h"

namespace {

class Move : public EditorDrawingTest {
protected:
    void SetUp() override {
        EditorDrawingTest::SetUp();
        // The line (0,0)-(10,0) and the circle at (20,0) are the group "Views_1", unselectable as
        // the drawings make their groups.
        AcDbDictionary* groups = nullptr;
        ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        auto* g = new AcDbGroup(nullptr, false);
        AcDbObjectId gid;
        ASSERT_EQ(groups->setAt("Views_1", g, gid), Acad::eOk);
        groups->close();
        g->append(line);
        g->append(circle);
        g->close();
    }
    AcGePoint3d LineStart() {
        AcDbEntity* e = open(line);
        AcGePoint3d p = AcDbLine::cast(e)->startPoint();
        e->close();
        return p;
    }
    AcGePoint3d CrossStart() {
        AcDbEntity* e = open(crossA);
        AcGePoint3d p = AcDbLine::cast(e)->startPoint();
        e->close();
        return p;
    }
};

TEST_F(Move, TheSelectionIsCarriedByTheDisplacement) {
    struct Case {
        const char* what;
        const char* script;
        int status;
        double dx, dy;       // how far the group's line moved
        bool crossMoved;     // the line (40,-5)-(40,5), in no group
        const char* says;
    };
    const Case cases[] = {
        {"a group by its name in any case", "G\nviews_1\n\n0,0\n100,-50\n", RTNORM, 100, -50, false, "2 found"},
        {"the option spelt out", "Group\nViews_1\n\n5,5\n5,25\n", RTNORM, 0, 20, false, "Enter group name:"},
        {"a group and a pick", "G\nViews_1\n@pick 40,3\n\n0,0\n0,10\n", RTNORM, 0, 10, true, ""},
        {"Enter at the second point: the base point is the displacement", "G\nViews_1\n\n30,40\n\n", RTNORM, 30,
         40, false, ""},
        {"a group the drawing lacks", "G\nNoSuch\n\n", RTNORM, 0, 0, false, "Group \"NoSuch\" has not been defined."},
        {"cancel at the group name", "G\n@cancel\n", RTCAN, 0, 0, false, ""},
        {"cancel at the base point", "G\nViews_1\n\n@cancel\n", RTCAN, 0, 0, false, ""},
        {"cancel at the second point", "G\nViews_1\n\n0,0\n@cancel\n", RTCAN, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AcGePoint3d start = LineStart(), cross = CrossStart();
        answers(c.script);
        transcript.clear();
        EXPECT_EQ(acedCommand(RTSTR, "MOVE", RTNONE), c.status);
        const AcGePoint3d moved = LineStart();
        EXPECT_NEAR(moved.x - start.x, c.dx, 1e-9);
        EXPECT_NEAR(moved.y - start.y, c.dy, 1e-9);
        EXPECT_EQ(!CrossStart().isEqualTo(cross), c.crossMoved);
        EXPECT_NE(transcript.find(c.says), std::string::npos) << transcript;
        EXPECT_TRUE(input::Stream::instance().atEnd()) << "answers left unread";
        input::Stream::instance().close();
    }
    EXPECT_EQ(ed::openSelectionSets(), 0);
}

}  // namespace
