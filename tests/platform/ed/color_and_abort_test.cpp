// The colour dialog answered from the script (a number, BYLAYER or BYBLOCK where they are allowed,
// a cancel, no answer) and the palette's colour values; and acrx_abort inside a command: the text is
// printed, the whole command is cancelled, what it committed stays and what it left open is closed.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/ed/color_dialog.h"
#include "platform/ed/command_abort.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/input/stream.h"
#include "platform/rx/command_stack.h"
#include "tests/common/drawing_test.h"

namespace {

class ColorDialog : public DrawingTest {};

TEST_F(ColorDialog, TakesTheColourTheScriptChooses) {
    struct Case {
        const char* what;
        const char* script;
        bool allowMeta;
        bool ok;
        int color;  // after the dialog (it starts at 5)
        int mismatches;
    };
    const Case cases[] = {
        {"a colour index", "@color 30\n", true, true, 30, 0},
        {"BYLAYER", "@color bylayer\n", true, true, 256, 0},
        {"BYBLOCK", "@color ByBlock\n", true, true, 0, 0},
        {"BYLAYER where it is not offered", "@color BYLAYER\n", false, false, 5, 1},
        {"an index out of range", "@color 256\n", true, false, 5, 1},
        {"Escape", "@cancel\n", true, false, 5, 0},
        {"no answer", "", true, false, 5, 0},
        {"another window's answer stays for it", "@msgbox OK\n", true, false, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers(c.script);
        int color = 5;
        EXPECT_EQ(static_cast<bool>(acedSetColorDialog(color, c.allowMeta, 7)), c.ok);
        EXPECT_EQ(color, c.color);
        EXPECT_EQ(input::Stream::instance().mismatches(), c.mismatches);
    }
    EXPECT_TRUE(Printed("[Select Color] -> 30"));
}

TEST_F(ColorDialog, TheSwatchColoursComeFromTheOnePalette) {
    struct Case {
        int index;
        unsigned long rgb;  // 0x00bbggrr
    };
    const Case cases[] = {
        {1, 0x0000FF}, {2, 0x00FFFF}, {5, 0xFF0000}, {7, 0xFFFFFF}, {8, 0x808080}, {250, 0x333333}, {255, 0xFFFFFF},
        {10, 0x0000FF},   // hue 0, full
        {11, 0x7F7FFF},   // hue 0, half saturated
        {140, 0xFFBF00},  // hue 195°
        {0, 0}, {256, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(acedGetRGB(c.index), c.rgb) << c.index;
}

// A command that commits a line, leaves another open for write, then meets a failed close.
AcDbObjectId kept, leftOpen;
void failsToClose() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite);
    auto* a = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    ms->appendAcDbEntity(kept, a);
    a->close();
    auto* b = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(10, 5, 0));
    ms->appendAcDbEntity(leftOpen, b);  // b and model space stay open
    acrx_abort("Failed AcDbObject::close()");
    ADD_FAILURE() << "acrx_abort came back inside a command";
}
int reached = 0;
void callsTheFailingOne() {
    acedCommand(RTSTR, "FAILS", RTNONE);
    ++reached;
}

class Abort : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        acedRegCmds->addCommand("ABORT_T", "FAILS", "FAILS", ACRX_CMD_MODAL, failsToClose);
        acedRegCmds->addCommand("ABORT_T", "OUTER", "OUTER", ACRX_CMD_MODAL, callsTheFailingOne);
        reached = 0;
    }
    void TearDown() override {
        acedRegCmds->removeGroup("ABORT_T");
        DrawingTest::TearDown();
    }
    bool closed(AcDbObjectId id) {
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, id, AcDb::kForWrite) != Acad::eOk) return false;
        o->close();
        return true;
    }
};

TEST_F(Abort, TheCommandIsCancelledAndTheDrawingKeepsWhatWasCommitted) {
    size_t lines = 0;
    for (const char* command : {"FAILS", "OUTER"}) {
        SCOPED_TRACE(command);
        ClearTranscript();
        Answers(std::string(command) + "\nLINE\n0,20\n5,20\n\n");
        EXPECT_EQ(ed::runCommandLine(), 0);
        EXPECT_TRUE(Printed("Failed AcDbObject::close()\n*Cancel*")) << Transcript();
        EXPECT_EQ(reached, 0) << "the whole command is cancelled, not only the one acedCommand ran";
        EXPECT_TRUE(ed::activeCommand().empty());
        EXPECT_TRUE(closed(kept));
        EXPECT_TRUE(closed(leftOpen)) << "what the command left open is closed";
        EXPECT_TRUE(closed(db().modelSpaceId()));
        lines += 3;
        EXPECT_EQ(ModelSpace().size(), lines) << "both lines stay, and the next command drew its line";
    }
    // Outside a command the text is only printed.
    acrx_abort("nothing to cancel %d", 1);
    EXPECT_TRUE(Printed("nothing to cancel 1"));
}

}  // namespace
