// Object snaps, the point utilities, the host's INSERT command and drag jigs, on the test drawing.
#include <gtest/gtest.h>
#include <cmath>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/line.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/geometry_util.h"
#include "platform/ed/jig.h"
#include "platform/ed/osnap.h"
#include "platform/ed/sysvar.h"
#include "platform/input/stream.h"

namespace {

using Snaps = EditorDrawingTest;

// One row of the snap table: (x, y) is where the aperture sits, modes is the string handed to
// acedOsnap, and (sx, sy) is the point expected back. In rows whose status is RTERROR, sx and sy
// are only fillers.
struct SnapCase {
    const char* name;
    const char* modes;
    double x, y;
    int status;
    double sx, sy;
};

TEST_F(Snaps, SnapModes) {
    const double last[3] = {5, 5, 0};
    // The PER row depends on this point: the perpendicular dropped from (5, 5) onto the line along
    // y = 0 has its foot at (5, 0), even though the aperture sits at (2, 1).
    ed::setLastPoint(last);
    const SnapCase cases[] = {
        {"end of the line", "_end", 9, 0.5, RTNORM, 10, 0},
        {"end of a polyline piece", "END", 9, 10.5, RTNORM, 10, 10},
        {"middle", "mid", 4, 0.5, RTNORM, 5, 0},
        {"middle of the second piece", "MIDpoint", 10.5, 16, RTNORM, 10, 15},
        {"centre of the circle", "CEN", 21.9, 0.5, RTNORM, 20, 0},
        {"intersection", "INT", 40.5, 0.5, RTNORM, 40, 0},
        {"nearest", "NEA", 3, 0.5, RTNORM, 3, 0},
        {"perpendicular from the last point", "PER", 2, 1, RTNORM, 5, 0},
        {"insertion of a text", "INS", 30.5, 0.5, RTNORM, 30, 0},
        {"the nearer of two modes", "END,MID", 6, 0.5, RTNORM, 5, 0},
        {"nothing under the aperture", "END", 100, 100, RTERROR, 0, 0},
        {"no mode", "NON", 9, 0, RTERROR, 0, 0},
        {"an unknown mode", "XYZ", 9, 0, RTERROR, 0, 0},
    };
    for (const SnapCase& c : cases) {
        ads_point p = {c.x, c.y, 0}, out = {0, 0, 0};
        EXPECT_EQ(acedOsnap(p, c.modes, out), c.status) << c.name;
        if (c.status != RTNORM) continue;
        EXPECT_NEAR(out[0], c.sx, 1e-9) << c.name;
        EXPECT_NEAR(out[1], c.sy, 1e-9) << c.name;
    }
}

TEST(PointUtilities, AngleDistancePolar) {
    const struct {
        double x1, y1, x2, y2, angle;
    } cases[] = {
        {0, 0, 1, 0, 0},
        {0, 0, 0, 1, M_PI / 2},
        {0, 0, -1, 0, M_PI},
        {0, 0, 0, -1, 3 * M_PI / 2},
        {0, 0, 1, -1e-300, 0},  // stays below 2π
    };
    for (const auto& c : cases) {
        ads_point a = {c.x1, c.y1, 0}, b = {c.x2, c.y2, 0};
        double got = acutAngle(a, b);
        EXPECT_NEAR(got, c.angle, 1e-12);
        EXPECT_GE(got, 0);
        // The range is half open. In the last row the raw angle is about -1e-300, and adding 2π to
        // that rounds to 2π itself in a double, so a plain wrap would land on the excluded end
        // instead of 0.
        EXPECT_LT(got, 2 * M_PI);
    }
    ads_point a = {1, 2, 3}, b = {4, 6, 3};
    EXPECT_DOUBLE_EQ(acutDistance(a, b), 5);
    // Base and result share storage, so the base has to be read before it is overwritten: two
    // units at π/2 from (1, 2) give (1, 4), and z stays 3.
    acutPolar(a, M_PI / 2, 2, a);  // the result may be the point itself
    EXPECT_NEAR(a[0], 1, 1e-12);
    EXPECT_NEAR(a[1], 4, 1e-12);
    EXPECT_EQ(a[2], 3);
}

// Adds a block made of one unit-long line and makes T1 the current layer, so that a test can tell
// which block and which layer a new reference took.
class InsertCommand : public EditorDrawingTest {
protected:
    void SetUp() override {
        EditorDrawingTest::SetUp();
        block = addBlock("CAD_ARROW", new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        resbuf v{};
        v.restype = RTSTR;
        v.resval.rstring = const_cast<char*>("T1");
        acedSetVar("CLAYER", &v);
    }
    // Takes the newest entity to be the last in model space. The refusal test compares this id
    // before and after its commands to see that nothing was added.
    AcDbObjectId lastEntity() {
        AcDbBlockTableRecord* ms = nullptr;
        acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForRead);
        AcDbObjectId id = ms->entityIds().back();
        ms->close();
        return id;
    }
    AcDbObjectId block;
};

TEST_F(InsertCommand, PlacesABlockReferenceOnTheCurrentLayer) {
    ads_point at = {5, 6, 0};
    // The name is given in lower case although the block is CAD_ARROW, so the lookup has to ignore
    // case. After the point come the X scale, the Y scale and the angle in degrees: 90.0 is read
    // back as π/2.
    ASSERT_EQ(acedCommand(RTSTR, "INSERT", RTSTR, "cad_arrow", RTPOINT, at, RTREAL, 2.0, RTREAL, 3.0, RTREAL, 90.0, RTNONE),
              RTNORM);
    AcDbEntity* e = open(lastEntity());
    auto* ref = AcDbBlockReference::cast(e);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->blockTableRecord(), block);
    EXPECT_EQ(ref->position(), AcGePoint3d(5, 6, 0));
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 2);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 3);
    EXPECT_NEAR(ref->rotation(), M_PI / 2, 1e-12);
    EXPECT_EQ(ref->layer(), "T1");
    e->close();
}

TEST_F(InsertCommand, DefaultsAndRefusals) {
    ads_point at = {1, 1, 0};
    // Enter for the scales and the angle: 1, the X scale, 0.
    ASSERT_EQ(acedCommand(RTSTR, "_INSERT", RTSTR, "CAD_ARROW", RTPOINT, at, RTSTR, "", RTSTR, "", RTSTR, "", RTNONE), RTNORM);
    AcDbEntity* e = open(lastEntity());
    auto* ref = AcDbBlockReference::cast(e);
    ASSERT_NE(ref, nullptr);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 1);
    EXPECT_DOUBLE_EQ(ref->rotation(), 0);
    e->close();
    AcDbObjectId before = lastEntity();
    EXPECT_EQ(acedCommand(RTSTR, "INSERT", RTSTR, "NOSUCH", RTNONE), RTCAN);
    // A known block with a zero X scale is cancelled just as an unknown name is, and neither may
    // leave a reference behind.
    EXPECT_EQ(acedCommand(RTSTR, "INSERT", RTSTR, "CAD_ARROW", RTPOINT, at, RTREAL, 0.0, RTNONE), RTCAN);
    EXPECT_EQ(lastEntity(), before);
}

// A jig that drags a line's end from a fixed start.
class LineJig : public AcEdJig {
public:
    // The line's end and end_ both start at the origin, so an answer of 0,0 is no change to the
    // sampler.
    LineJig() : line_(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0))) {}
    // Only owned_ is deleted: once appended, line_ belongs to the database and must not be
    // destroyed here.
    ~LineJig() override { delete owned_; }
    DragStatus sampler() override {
        ++samples;
        AcGePoint3d p;
        DragStatus s = acquirePoint(p, AcGePoint3d(0, 0, 0));
        if (s == kNormal && p == end_) return kNoChange;
        if (s == kNormal) end_ = p;
        return s;
    }
    bool update() override {
        ++updates;
        line_->setEndPoint(end_);
        return true;
    }
    AcDbEntity* entity() const override { return line_; }
    AcDbObjectId appendAndForget() {
        AcDbObjectId id = append();
        // A null id means the line did not enter the database and is still the jig's, so it is
        // handed to the destructor.
        if (id.isNull()) owned_ = line_;
        return id;
    }
    AcDbLine* line_;
    AcDbLine* owned_ = nullptr;
    AcGePoint3d end_;
    int samples = 0, updates = 0;
};

using Jigs = EditorDrawingTest;

TEST_F(Jigs, DragTakesItsAnswerFromTheInput) {
    const struct {
        const char* name;
        const char* lines;
        int controls;
        AcEdJig::DragStatus status;
        int updates;
        double x;
    } cases[] = {
        {"a point", "5,5\n", 0, AcEdJig::kNormal, 1, 5},
        {"the same point as before counts as accepted", "0,0\n", 0, AcEdJig::kNormal, 1, 0},
        {"cancel", "@cancel\n", 0, AcEdJig::kCancel, 0, 0},
        {"end of the input", "", 0, AcEdJig::kCancel, 0, 0},
        {"Enter where null is accepted", "\n", AcEdJig::kNullResponseAccepted, AcEdJig::kNull, 0, 0},
        {"Enter refused", "\n", 0, AcEdJig::kCancel, 0, 0},
        {"ortho brings the point onto the axis", "5,1\n", AcEdJig::kGovernedByOrthoMode, AcEdJig::kNormal, 1, 5},
    };
    resbuf ortho{};
    ortho.restype = RTSHORT;
    ortho.resval.rint = 1;
    // Ortho stays on for all rows, but only the row with kGovernedByOrthoMode asks for it: 5,1
    // becomes (5, 0), level with the base point at the origin.
    ASSERT_EQ(acedSetVar("ORTHOMODE", &ortho), RTNORM);
    for (const auto& c : cases) {
        answers(c.lines);
        LineJig jig;
        jig.setDispPrompt("\nEnd point: ");
        jig.setUserInputControls(c.controls);
        EXPECT_EQ(jig.drag(), c.status) << c.name;
        EXPECT_EQ(jig.samples, 1) << c.name;
        // In the 0,0 row the sampler answers kNoChange, yet drag still has to report kNormal and
        // call update once.
        EXPECT_EQ(jig.updates, c.updates) << c.name;
        EXPECT_DOUBLE_EQ(jig.line_->endPoint().x, c.x) << c.name;
        if (c.controls & AcEdJig::kGovernedByOrthoMode) {
            EXPECT_DOUBLE_EQ(jig.line_->endPoint().y, 0) << c.name;
        }
        jig.owned_ = jig.line_;  // never appended here
        input::Stream::instance().close();
    }
}

TEST_F(Jigs, AppendAddsTheEntityToModelSpace) {
    answers("3,4\n");
    LineJig jig;
    ASSERT_EQ(jig.drag(), AcEdJig::kNormal);
    AcDbObjectId id = jig.appendAndForget();
    ASSERT_FALSE(id.isNull());
    AcDbEntity* e = open(id);
    EXPECT_EQ(e->ownerId(), db->modelSpaceId());
    EXPECT_EQ(AcDbLine::cast(e)->endPoint(), AcGePoint3d(3, 4, 0));
    e->close();
}

}  // namespace
