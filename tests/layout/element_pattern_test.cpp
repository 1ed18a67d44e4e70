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
