// Named groups: creation on first use, erasing with their blocks, matching by part of the name,
// emptiness, the group of an entity, and recolouring and re-texting a group.
#include <gtest/gtest.h>
#include <cstdlib>
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "tests/common/app_test.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/db/group.h"
#include "platform/db/polyline.h"
#include "platform/ed/selection.h"

namespace {


// Checks groups that tie entities together under a name in the drawing's group dictionary, and
// blocks that may carry the same name. Most tests draw lines with a group name, which makes the
// group on first use, then call one helper and read the result back from the group, the dictionary
// or the entities. The dictionary is closed again after each direct access, before the helpers
// under test go on to use it.
class NamedGroups : public AppTest {
protected:
    // A null group name draws a loose line. Different y values keep several lines of one group
    // apart.
    AcDbObjectId Line(const char* group, double y = 0) {
        return AddLinePolyline(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0), group, 0);
    }
    // The id stays null when the dictionary has no such name, and the tests read that as a missing
    // group.
    AcDbObjectId GroupId(const char* name) {
        AcDbDictionary* dict = nullptr;
        db().getGroupDictionary(dict);
        AcDbObjectId id;
        dict->getAt(name, id);
        dict->close();
        return id;
    }
    bool HasBlock(const char* name) { return !db().recordId(db().blockTableId(), name).isNull(); }
    static bool Erased(AcDbObjectId id) { return id.isErased(); }
};

TEST_F(NamedGroups, TwoEntitiesMakeOneUnselectableGroup) {
    AcDbObjectId a = Line("Box_1_1_V"), b = Line("Box_1_1_V", 5);
    AcDbObjectIdArray ids = GroupEntityIds("Box_1_1_V");
    ASSERT_EQ(ids.length(), 2);
    // The ids come back in the order in which the entities were added.
    EXPECT_EQ(ids[0], a);
    EXPECT_EQ(ids[1], b);
    Opened<AcDbGroup> g(GroupId("Box_1_1_V"));
    EXPECT_FALSE(g->isSelectable());
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Box_1_1_V"});
}

TEST_F(NamedGroups, AddingRefusesANullNameOrIdAndTakesAnIdOnce) {
    AcDbObjectId a = Line(nullptr);
    EXPECT_EQ(AddToNamedGroup(a, nullptr), 0);
    EXPECT_EQ(AddToNamedGroup(AcDbObjectId(), "G"), 0);
    EXPECT_TRUE(GroupNames().empty());
    EXPECT_EQ(AddToNamedGroup(a, "G"), 1);
    // Adding an entity that is already a member succeeds with 1 but changes nothing, so two calls
    // leave one id in the group.
    EXPECT_EQ(AddToNamedGroup(a, "G"), 1);
    EXPECT_EQ(GroupEntityIds("G").length(), 1);
}

TEST_F(NamedGroups, EraseTakesEntitiesGroupAndBlockOfTheName) {
    AcDbObjectId a = Line("Slab_1_V");
    AcDbObjectId keep = Line("Other_V");
    ASSERT_EQ(ConvertGroupToBlock("Slab_1_V", AcGePoint3d(0, 0, 0)), 1);
    ASSERT_TRUE(HasBlock("Slab_1_V"));
    AcDbObjectId ref = InsertSheetBlock("Slab_1_V", AcGePoint3d(0, 0, 0));
    // The reference joins the group of the block's own name, so erasing the group has to take the
    // reference along with the block definition.
    AddToNamedGroup(ref, "Slab_1_V");
    EraseNamedGroup("Slab_1_V");
    EXPECT_TRUE(Erased(a));
    EXPECT_TRUE(Erased(ref));
    EXPECT_FALSE(HasBlock("Slab_1_V"));
    EXPECT_TRUE(GroupId("Slab_1_V").isNull());
    EXPECT_FALSE(Erased(keep));
    EXPECT_EQ(GroupNames(), std::vector<std::string>{"Other_V"});
}

TEST_F(NamedGroups, EraseOfAMissingGroupLeavesABlockOfThatName) {
    AcDbObjectId a = Line("Breadth");
    ConvertGroupToBlock("Breadth", AcGePoint3d(0, 0, 0));
    // The first round shows that the block goes when its group exists; the second round, without
    // the group, is then a real contrast.
    EraseNamedGroup("Breadth");
    ASSERT_FALSE(HasBlock("Breadth"));
    // Now only a block "Breadth" and no group.
    AcDbObjectId b = Line("Breadth");
    ConvertGroupToBlock("Breadth", AcGePoint3d(0, 0, 0));
    AcDbDictionary* dict = nullptr;
    db().getGroupDictionary(dict, AcDb::kForWrite);
    // Takes away only the dictionary entry. EraseNamedGroup then finds no group of this name and
    // must leave the block alone.
    dict->remove("Breadth");
    dict->close();
    EraseNamedGroup("Breadth");
    EXPECT_TRUE(HasBlock("Breadth"));
    EraseNamedGroup(nullptr);
    (void)a;
    (void)b;
}

TEST_F(NamedGroups, MatchingErasesOnlyNamesContainingThePart) {
    // The match is case-sensitive and may fall anywhere in the name: _V hits GROUNDLINE_V and
    // Fence_V, while fence_v2 has a small v and stays.
    for (const char* name : {"GROUNDLINE_V", "Fence_V", "CenterLine_H", "fence_v2"}) Line(name);
    EraseGroupsMatching("_V");
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"CenterLine_H", "fence_v2"}));
    // A null part matches nothing, so CenterLine_H is still there for the next check.
    EraseGroupsMatching(nullptr);
    EXPECT_EQ(HasGroupContaining("Line_H"), 1);
    EXPECT_EQ(HasGroupContaining("line_h"), 0);
    EXPECT_EQ(HasGroupContaining(nullptr), 0);
}

TEST_F(NamedGroups, EmptinessAndListing) {
    EXPECT_EQ(IsNamedGroupEmpty(nullptr), 1);
    // A null name and an unknown name both count as empty, but with no groups in the drawing
    // HasEmptyGroup finds none.
    EXPECT_EQ(IsNamedGroupEmpty("None"), 1);
    EXPECT_EQ(HasEmptyGroup(), 0);
    AcDbObjectId a = Line("Note_1");
    Line("Title_1");
    EXPECT_EQ(IsNamedGroupEmpty("Note_1"), 0);
    AcDbEntity* ent = nullptr;
    acdbOpenObject(ent, a, AcDb::kForWrite);
    // Erased directly and not through EraseNamedGroup, so the group stays in the dictionary with
    // no live entity. It is then empty but still listed.
    ent->erase();
    ent->close();
    EXPECT_EQ(IsNamedGroupEmpty("Note_1"), 1);
    EXPECT_EQ(HasEmptyGroup(), 1);
    CStringArray names;
    // The result is 0 although two names are filled in, so callers have to go by the array's size.
    EXPECT_EQ(ListGroupNames(&names), 0);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_STREQ(names[0], "Note_1");
    EXPECT_STREQ(names[1], "Title_1");
}

TEST_F(NamedGroups, EntityGroupNameOrNull) {
    AcDbObjectId grouped = Line("Table1_3"), loose = Line(nullptr);
    ads_name a, b;
    acdbGetAdsName(a, grouped);
    acdbGetAdsName(b, loose);
    char* name = nullptr;
    EXPECT_STREQ(GetEntityGroupName(&name, a), "Table1_3");
    std::free(name);
    // After the free, name still holds the old pointer; finding null below proves that the call
    // itself cleared it.
    EXPECT_EQ(GetEntityGroupName(&name, b), nullptr);
    EXPECT_EQ(name, nullptr);
}

TEST_F(NamedGroups, SelectionHoldsTheGroupsEntitiesInOrder) {
    AcDbObjectId a = Line("HDM_1"), b = Line("HDM_1", 2);
    Line("Other");
    ads_name ss;
    ASSERT_EQ(SelectNamedGroup("HDM_1", ss), 1);
    long n = 0;
    acedSSLength(ss, &n);
    ASSERT_EQ(n, 2);
    ads_name first, second;
    acedSSName(ss, 0, first);
    acedSSName(ss, 1, second);
    AcDbObjectId id;
    acdbGetObjectId(id, first);
    EXPECT_EQ(id, a);
    acdbGetObjectId(id, second);
    EXPECT_EQ(id, b);
    // A selection set made by SelectNamedGroup is released by the caller.
    acedSSFree(ss);
    EXPECT_EQ(SelectNamedGroup("None", ss), 0);
    EXPECT_EQ(SelectNamedGroup(nullptr, ss), 0);
}

TEST_F(NamedGroups, ColourAndDimensionTextOfAGroup) {
    AcDbObjectId line = Line("DM_1");
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, -10, 0), nullptr, nullptr, "DM_1");
    b.CreateHorizontal(1);
    // Only the group changes, so the second dimension reuses the points from SetAll and lands in
    // DM_2.
    b.SetGroupName("DM_2");
    b.CreateHorizontal(1);
    SetNamedGroupColor("DM_1", 3);
    // Works on each group whose name contains DM_, here DM_1 and DM_2. DM_1 also holds a line,
    // which has no text to set.
    SetGroupsDimensionText("DM_", "L");
    // A null part must change nothing, so the text expected below is still L and not x.
    SetGroupsDimensionText(nullptr, "x");
    AcDbObjectIdArray ids = GroupEntityIds("DM_1");
    ASSERT_EQ(ids.length(), 2);
    {
        Opened<AcDbEntity> e(line);
        EXPECT_EQ(e->colorIndex(), 3);
    }
    // The line was drawn first, which makes the dimension the second member.
    Opened<AcDbDimension> d(ids[1]);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->colorIndex(), 3);
    EXPECT_STREQ(d->dimensionText(), "L");
    Opened<AcDbDimension> other(GroupEntityIds("DM_2")[0]);
    EXPECT_STREQ(other->dimensionText(), "L");
    SetNamedGroupColor("None", 1);  // a missing group changes nothing
}

}  // namespace
