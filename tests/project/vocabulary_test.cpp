// The names made from others: a drawing's state table is named for the drawing, the layout
// drawing's among them.
#include "project/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

TEST(Vocabulary, TheStateTableIsNamedForTheDrawing) {
    EXPECT_EQ(std::string(DrawingStateTable("桥型布置图")), "桥型布置图绘图状态表");
    EXPECT_EQ(std::string(DrawingStateTable(kLayoutDrawingType)), kLayoutStateTable);
    EXPECT_EQ(std::string(DrawingStateTable(nullptr)), "绘图状态表");
}
