// Drags with many samples: "@drag" moves the cursor and the jig updates, a sample equal to the last
// one updates nothing, a click ends the drag, Escape and the end of the input cancel it with the
// entity as the last update left it. Each sample reaches the window-message filters as a mouse move
// in the host's fixed view. After each update the dragged entity draws itself into the preview the
// host keeps (a circle and a text with their traits); nothing of a preview reaches the drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/gi.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/jig.h"
#include "platform/ed/win_msg_filter.h"
#include "platform/input/stream.h"
#include "platform/win/win32.h"
#include "tests/common/drawing_test.h"

namespace {

// A label being placed, as the rebar tools preview one: its number in a circle, drawn in colour
// 140 with the shape font the labels use. It is never put in a drawing.
class LabelPreview : public AcDbEntity {
public:
    AcGePoint3d at;
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override {
        if (draw->regenAbort()) return Adesk::kTrue;
        draw->subEntityTraits().setColor(140);
        draw->geometry().circle(at, 2.5, AcGeVector3d::kZAxis);
        AcGiTextStyle style;
        style.setFileName("FSDB_E.SHX");
        style.setTextSize(2.0);
        style.setXScale(0.7);
        EXPECT_EQ(style.loadStyleRec() & 1, 1) << "the host has the labels' shape font";
        AcGePoint2d size = style.extents("12");
        AcGePoint3d corner(at.x - size.x / 2, at.y - size.y / 2, 0);
        draw->geometry().text(corner, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, "12", -1, false, style);
        return Adesk::kTrue;
    }
};

// Follows the cursor with the label's centre; like the rebar jigs it remembers the last sample for
// every instance and answers kNoChange when the cursor has not moved.
class LabelJig : public AcEdJig {
public:
    LabelPreview label;
    int updates = 0;
    static AcGePoint3d last;
    DragStatus sampler() override {
        setUserInputControls(kAccept3dCoordinates | kNoZeroResponseAccepted | kNoNegativeResponseAccepted);
        AcGePoint3d p;
        DragStatus s = acquirePoint(p, AcGePoint3d(0, 0, 0));
        if (s != kNormal) return s;
        if (p == last) return kNoChange;
        last = p;
        cursor = p;
        return kNormal;
    }
    bool update() override {
        ++updates;
        label.at = cursor;
        return true;
    }
    AcDbEntity* entity() const override { return const_cast<LabelPreview*>(&label); }
    AcGePoint3d cursor;
};
AcGePoint3d LabelJig::last;

std::vector<LPARAM> moves;
int recordMoves(MSG* m) {
    if (m->message == WM_MOUSEMOVE) moves.push_back(m->lParam);
    return 0;
}

class DragPreview : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        LabelJig::last = AcGePoint3d(-1, -1, 0);
        moves.clear();
        acedRegisterFilterWinMsg(recordMoves);
    }
    void TearDown() override {
        acedRemoveFilterWinMsg(recordMoves);
        DrawingTest::TearDown();
    }
};

TEST_F(DragPreview, SamplesUpdateUntilAClickOrACancel) {
    struct Case {
        const char* what;
        const char* script;
        AcEdJig::DragStatus status;
        int updates;
        double x, y;  // where the label ends
        int moves;
    };
    const Case cases[] = {
        {"two moves, then a click", "@drag 10,10\n@drag 20,5\n30,40\n", AcEdJig::kNormal, 3, 30, 40, 3},
        {"a sample equal to the last updates nothing", "@drag 10,10\n@drag 10,10\n15,15\n", AcEdJig::kNormal, 2, 15, 15, 3},
        {"a click where the cursor is", "@drag 10,10\n10,10\n", AcEdJig::kNormal, 1, 10, 10, 2},
        {"Escape keeps the last update", "@drag 10,10\n@drag 12,12\n@cancel\n", AcEdJig::kCancel, 2, 12, 12, 2},
        {"the end of the input is Escape", "@drag 10,10\n", AcEdJig::kCancel, 1, 10, 10, 1},
        {"a relative and a polar move", "@drag @5,6\n@drag 4<0\n4,0\n", AcEdJig::kNormal, 2, 4, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelJig::last = AcGePoint3d(-1, -1, 0);
        moves.clear();
        ed::resetEditorState();
        Answers(c.script);
        LabelJig jig;
        jig.setDispPrompt("\nSpecify the label's place: ");
        EXPECT_EQ(jig.drag(), c.status);
        EXPECT_EQ(jig.updates, c.updates);
        EXPECT_EQ(ed::editorState().dragUpdates, c.updates);
        EXPECT_NEAR(jig.label.at.x, c.x, 1e-9);
        EXPECT_NEAR(jig.label.at.y, c.y, 1e-9);
        EXPECT_EQ(static_cast<int>(moves.size()), c.moves);
        EXPECT_EQ(input::Stream::instance().mismatches(), 0);
    }
}

TEST_F(DragPreview, MouseMovesGiveThePixelsOfTheFixedView) {
    Answers("@drag 30,40\n@drag -1,0\n100000,2\n");
    LabelJig jig;
    jig.drag();
    ASSERT_EQ(moves.size(), 3u);
    // One drawing unit a pixel, the origin at the bottom left of the 1024 x 768 view; each word as a
    // message carries it, unsigned 16 bits.
    auto lo = [](LPARAM l) { return static_cast<unsigned>(l & 0xFFFF); };
    auto hi = [](LPARAM l) { return static_cast<unsigned>((l >> 16) & 0xFFFF); };
    EXPECT_EQ(lo(moves[0]), 30u);
    EXPECT_EQ(hi(moves[0]), 767u - 40u);
    EXPECT_EQ(lo(moves[1]), 0xFFFFu) << "a point left of the view wraps as the 16-bit word does";
    EXPECT_EQ(hi(moves[1]), 767u);
    EXPECT_EQ(lo(moves[2]), 100000u & 0xFFFF);
    EXPECT_EQ(ed::viewPixel(AcGePoint3d(0, 767, 0)).y, 0u);
}

TEST_F(DragPreview, ThePreviewIsRecordedWithItsTraitsAndNeverSaved) {
    Answers("@drag 50,60\n");
    LabelJig jig;
    EXPECT_EQ(jig.drag(), AcEdJig::kCancel);
    const gi::Record& shown = ed::editorState().dragPreview;
    ASSERT_EQ(shown.size(), 2u);
    const gi::Primitive& circle = shown[0];
    EXPECT_EQ(circle.kind, gi::Primitive::Circle);
    EXPECT_EQ(circle.traits.color, 140);
    EXPECT_NEAR(circle.center.distanceTo(AcGePoint3d(50, 60, 0)), 0, 1e-9);
    EXPECT_DOUBLE_EQ(circle.radius, 2.5);
    const gi::Primitive& text = shown[1];
    EXPECT_EQ(text.kind, gi::Primitive::Text);
    EXPECT_EQ(text.traits.color, 140) << "the traits hold for what follows";
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(text.font, "FSDB_E.SHX");
    EXPECT_DOUBLE_EQ(text.height, 2.0);
    EXPECT_DOUBLE_EQ(text.widthFactor, 0.7);
    // Two bytes, each 0.6 of the height times the x scale wide: centred on the label's point.
    EXPECT_NEAR(text.position.x, 50 - 2 * 0.6 * 2.0 * 0.7 / 2, 1e-9);
    EXPECT_NEAR(text.position.y, 59, 1e-9);

    // The drawing holds nothing of it, in memory or saved.
    EXPECT_TRUE(ModelSpace().empty());
    std::string path = TempPath("preview.dxf");
    ASSERT_EQ(db().saveAs(path), Acad::eOk);
    std::stringstream dxf;
    dxf << std::ifstream(path).rdbuf();
    EXPECT_EQ(dxf.str().find("\nCIRCLE\n"), std::string::npos);
    EXPECT_EQ(dxf.str().find("\nTEXT\n"), std::string::npos);
}

TEST_F(DragPreview, ARegenAbortStopsTheDrawingAndFontsAreLookedUp) {
    LabelPreview label;
    gi::Record record;
    AcGiWorldDraw draw(record);
    draw.setRegenAbort(true);
    label.worldDraw(&draw);
    EXPECT_TRUE(record.empty());
    AcGiTextStyle style;
    style.setFileName("no-such-font.shx");
    style.setBigFontFileName("gbcbig.shx");
    EXPECT_EQ(style.loadStyleRec(), 2) << "the big font is the host's, the primary one is missing";
}

TEST_F(DragPreview, ADraggedPolylineDrawsItsPieces) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    pl.addVertexAt(1, AcGePoint2d(10, 0));
    pl.addVertexAt(2, AcGePoint2d(10, 10));
    pl.setColorIndex(3);
    gi::Record r = gi::drawEntity(&pl, true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].kind, gi::Primitive::Polyline);
    EXPECT_EQ(r[0].traits.color, 3) << "the traits start as the entity's own";
    ASSERT_EQ(r[0].points.size(), 3u);
    EXPECT_EQ(r[0].bulges, (std::vector<double>{0.5, 0, 0}));
    EXPECT_FALSE(r[0].closed);
}

}  // namespace
