// The element pattern as one table: which project and which group suffix a per-half elevation
// element gets from the section type, the drawing's half, the project's own half and the side LM
// chose.
#include <gtest/gtest.h>

#include "layout/element_pattern.h"

namespace {

TEST(ElementPatternTest, ProjectAndSuffixByHalf) {
    const ElementDatabase P = ElementDatabase::Project, O = ElementDatabase::OtherHalf;
    struct Case {
        const char *transect, *half, *leftOrRight;
        int drawProjectHalf;
        ElementDatabase database;
        const char* suffix;
    } cases[] = {
        {"整体式", "全桥", "左半桥", 1, P, "_V"},
        {"整体式", "全桥", "左半桥", 0, P, "_V"},
        {"分离式(左右半桥相同)", "全桥", "右半桥", 0, P, "_V"},
        {"分离式(左右半桥不同)", "左半桥", "左半桥", 0, P, "_V"},
        {"分离式(左右半桥不同)", "右半桥", "左半桥", 1, P, "_V"},
        {"分离式(左右半桥不同)", "全桥", "左半桥", 1, P, "_L_V"},
        {"分离式(左右半桥不同)", "全桥", "右半桥", 1, P, "_R_V"},
        {"分离式(左右半桥不同)", "全桥", "全桥", 1, P, "_R_V"},  // any text but 左半桥 is the right half
        {"分离式(左右半桥不同)", "全桥", "左半桥", 0, O, "_R_V"},
        {"分离式(左右半桥不同)", "全桥", "右半桥", 0, O, "_L_V"},
        {"分离式(左右半桥不同)", "全桥", "", 0, O, "_L_V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transect) + " " + c.half + " " + c.leftOrRight + " " +
                     std::to_string(c.drawProjectHalf));
        ElementTarget t = ChooseElementTarget(c.transect, c.half, c.leftOrRight, c.drawProjectHalf);
        EXPECT_EQ(c.database, t.database);
        EXPECT_STREQ(c.suffix, t.suffix);
        EXPECT_EQ(CString("PRICK") + c.suffix, ElementGroup("PRICK", t));
    }
}

}  // namespace

#include <algorithm>

#include "draw/model_space.h"
#include "layout/commands.h"
#include "platform/dao/database.h"
#include "tests/common/app_test.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// A drawing the set-up never reached (a new drawing whose Init was cancelled) has none of the
// layout drawing's layers and the default scales. A layout command typed there says once to run
// Init first and writes nothing into the project: the automatic run wrote the default section
// scale 1:100 into the demo's 桥型布置图 row (400 before), and every later layout was misplaced.
using LayoutBeforeInitTest = AppTest;

TEST_F(LayoutBeforeInitTest, EveryLayoutCommandSaysRunInitAndWritesNothing) {
    CDaoDatabase* project = OpenDemoProject();
    ASSERT_NE(project, nullptr);
    // Moving views by hand needs no set-up and writes nothing.
    const std::vector<std::string> withoutCheck = {"MoveLM", "MovePM"};
    for (const CommandRow& row : LayoutCommands()) {
        if (std::find(withoutCheck.begin(), withoutCheck.end(), row.name) != withoutCheck.end()) continue;
        SCOPED_TRACE(row.name);
        ClearTranscript();
        const dao::ChangeStamp before = project->changeStamp();
        row.handler();
        EXPECT_FALSE(project->writtenSince(before));
        EXPECT_EQ(Count(Transcript(), "先运行 Init"), 1u) << Transcript();
        EXPECT_FALSE(Printed("所指定的图层名不存在"));
        EXPECT_TRUE(ModelSpace().empty());
        EXPECT_TRUE(MessageBoxes().empty());
    }
}

}  // namespace
