// The sheet commands that replace the drawing with a sheet of one member: the drawing is emptied only
// once the member is chosen. The host has no undo: a list cancelled must leave what the drawing held
// (a sheet drawn before was gone, 0 entities, for a cancelled CircleBody).
#include <algorithm>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "draw/entity_creators.h"
#include "tests/common/app_test.h"

namespace {

using SheetChoiceTest = AppTest;

AcRxFunctionPtr HandlerOf(const char* name) {
    for (const CommandEntry& entry : CommandTable())
        if (std::string(entry.globalName) == name) return entry.handler;
    return nullptr;
}

TEST_F(SheetChoiceTest, ACancelledChoiceLeavesTheDrawingAsItWas) {
    ASSERT_NE(OpenDemoProject(), nullptr);
    const AcDbObjectId kept = AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), nullptr, 0);
    // Every command whose sheet replaces the drawing, each first asking for its member in a list.
    const char* const commands[] = {
        "PileHT",   "CircleBody", "RectBody",  "SolidBody",      "EQGJ",    "BQGJ",          "XLGJ",
        "DBGJ",     "CT1GJ",      "KDJC1GJ",   "MLGJ1",          "DZMLGJ",  "MLGJ32",        "MLGJ22",
        "YYLHT",    "YYLDWJ",     "MLGJ31",    "MLGJ21",         "DZMLYYL", "DRAWBOXLINES",  "DRAWBOXSTEELTOP",
        "DRAWBOXSTEELBOTTOM",     "DRAWBOXSTEELBELLY",           "DRAWHGLSTEEL",            "TBeamDraw",
        "SlabDraw", "QDDRAW",     "QTDRAW",
    };
    for (const char* name : commands) {
        SCOPED_TRACE(name);
        const AcRxFunctionPtr handler = HandlerOf(name);
        ASSERT_NE(handler, nullptr);
        ClearTranscript();
        Answers("@dialog CANCEL\n");
        handler();
        EXPECT_TRUE(Printed("] -> CANCEL")) << Transcript();
        EXPECT_EQ(ModelSpace(), std::vector<AcDbObjectId>{kept});
    }
}

}  // namespace
