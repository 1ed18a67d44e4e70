// The edit pick of a drawn model's group, and notes drawn as one multiline text in a group.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "platform/db/mtext.h"
#include "draw/edit_picks.h"
#include "draw/notes_text.h"
#include "tests/common/route_drawing_test.h"

namespace {

class NotesText : public RouteDrawingTest {};

struct PickCase {
    const char* name;
    const char* answers;
    int result;
    const char* group;  // null: none
    size_t messages;
};

class PickToEdit : public RouteDrawingTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickToEdit, GroupOfThePickedModel) {
    AddToNamedGroup(AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), nullptr, 0), "Pier_1");
    Answers(GetParam().answers);
    char* group = reinterpret_cast<char*>(1);
    EXPECT_EQ(PickEntityToEdit(&group), GetParam().result);
    if (GetParam().group)
        EXPECT_STREQ(group, GetParam().group);
    else
        EXPECT_EQ(group, nullptr);
    free(group);
    EXPECT_EQ(MessageBoxes().size(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(Cases, PickToEdit,
                         ::testing::Values(PickCase{"Picked", "@pick 5,0\n", 1, "Pier_1", 0},
                                           PickCase{"MissedThenPicked", "\n@pick 5,0\n", 1, "Pier_1", 1},
                                           PickCase{"Cancelled", "@cancel\n", 0, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NotesText, NotesReplaceTheGroupsOldNotes) {
    DrawNotesMText(AcGePoint3d(0, 0, 0), "旧说明", "注释文字", 100, "Note_1", -1.0);
    DrawNotesMText(AcGePoint3d(0, 0, 0), "新说明", "无此样式", 100, "Note_1", -1.0);
    const AcDbObjectIdArray ids = GroupEntityIds("Note_1");
    ASSERT_EQ(ids.length(), 1);
    ASSERT_EQ(ModelSpace().size(), 1u);
    AcDbMText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, ids.at(0), AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(text->contents(), "新说明");
    // A missing style gives the drawing's current one.
    EXPECT_EQ(text->textStyle(), drawing().textstyle());
    text->close();
}

}  // namespace
