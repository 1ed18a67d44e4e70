// Entity data lists through entity names: reading, writing back, refusals, erasing, the walk in
// creation order, handles; and the drawing's header as system variables.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include "drawing_fixture.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/text.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/sysvar.h"

namespace {

using EntityData = EditorDrawingTest;

// Gives the first entry with the code, or null when there is none, so order matters for codes that
// repeat, such as 330. The entry still belongs to the list, and writing to it edits the list.
resbuf* item(resbuf* list, int code) {
    for (; list; list = list->rbnext)
        if (list->restype == code) return list;
    return nullptr;
}

// The entry owns its string, so the old one is freed and the new one is a heap copy; a literal put
// here would later be passed to free by acutRelRb.
void setText(resbuf* rb, const char* s) {
    std::free(rb->resval.rstring);
    rb->resval.rstring = db::rbStrdup(s);
}

TEST_F(EntityData, ReadChangeAndWriteBack) {
    ads_name e;
    acdbGetAdsName(e, textAB);
    resbuf* list = acdbEntGet(e);
    ASSERT_NE(list, nullptr);
    // The list opens with the entity's own name. acdbEntMod gets nothing but the list, so this
    // entry tells it which entity to change.
    EXPECT_EQ(list->restype, -1);
    ASSERT_NE(item(list, 40), nullptr);
    EXPECT_DOUBLE_EQ(item(list, 40)->resval.rreal, 2);
    item(list, 40)->resval.rreal = 3.5;
    setText(item(list, 8), "标注");  // a layer that is not there yet is made
    setText(item(list, 7), "S2");
    EXPECT_EQ(acdbEntMod(list), RTNORM);
    EXPECT_EQ(acdbEntUpd(e), RTNORM);
    acutRelRb(list);
    // The entity is opened afresh, so the checks read what the drawing holds and not the edited
    // list.
    AcDbEntity* ent = open(textAB);
    auto* t = AcDbText::cast(ent);
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->height(), 3.5);
    EXPECT_EQ(t->layer(), "标注");
    // The list carries the style by name while the entity holds a record id, so the name is looked
    // up before comparing.
    EXPECT_EQ(t->textStyle(), db->recordId(db->textStyleTableId(), "S2"));
    ent->close();
}

TEST_F(EntityData, AStyleThatIsNotThereIsRefusedAndNothingChanges) {
    ads_name e;
    acdbGetAdsName(e, textAB);
    resbuf* list = acdbEntGet(e);
    ASSERT_NE(list, nullptr);
    // This change would be valid by itself. It goes with the bad style so that a half-applied list
    // would show: the height would be 9, where it must still be 2.
    item(list, 40)->resval.rreal = 9;
    setText(item(list, 7), "NOSUCHSTYLE");
    EXPECT_EQ(acdbEntMod(list), RTERROR);
    acutRelRb(list);
    AcDbEntity* ent = open(textAB);
    EXPECT_DOUBLE_EQ(AcDbText::cast(ent)->height(), 2);
    ent->close();
}

// Code 330 can occur more than once in a list: groups come before the owner, so an entity in no
// group has its owner, the model space record, as the first one.
TEST_F(EntityData, TheFirst330OfAGroupedEntityIsItsGroup) {
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
    auto* g = new AcDbGroup;
    AcDbObjectId gid;
    // After setAt the dictionary's drawing owns the group, so the test closes it and never deletes
    // it.
    ASSERT_EQ(groups->setAt("G1", g, gid), Acad::eOk);
    groups->close();
    g->append(circle);
    g->close();
    const struct {
        const char* name;
        // A pointer to member, because the ids are set for each test's fixture; this->*c.entity
        // reads the one from the running fixture.
        AcDbObjectId EditorDrawingTest::*entity;
        bool grouped;
    } cases[] = {{"grouped", &EditorDrawingTest::circle, true}, {"not grouped", &EditorDrawingTest::line, false}};
    for (const auto& c : cases) {
        ads_name e;
        acdbGetAdsName(e, this->*c.entity);
        resbuf* list = acdbEntGet(e);
        resbuf* first = item(list, 330);
        ASSERT_NE(first, nullptr) << c.name;
        AcDbObjectId id = db::nameToId(first->resval.rlname);
        EXPECT_EQ(id, c.grouped ? gid : db->modelSpaceId()) << c.name;
        acutRelRb(list);
    }
}

TEST_F(EntityData, WalkInCreationOrderSkippingErased) {
    ads_name e, next, last;
    // A null name starts the walk at the first entity; after that each call gives the entity
    // following the one named.
    ASSERT_EQ(acdbEntNext(nullptr, e), RTNORM);
    EXPECT_EQ(db::nameToId(e), line);
    ASSERT_EQ(acdbEntNext(e, next), RTNORM);
    EXPECT_EQ(db::nameToId(next), circle);
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    EXPECT_EQ(db::nameToId(last), crossB);
    EXPECT_EQ(acdbEntNext(last, next), RTERROR);  // nothing after the last
    // An erased entity drops out, but still marks its place for the walk.
    ads_name c;
    acdbGetAdsName(c, circle);
    // acdbEntDel is a toggle: this call erases the circle, and the same call further down brings
    // it back.
    ASSERT_EQ(acdbEntDel(c), RTNORM);
    ASSERT_EQ(acdbEntNext(e, next), RTNORM);
    EXPECT_EQ(db::nameToId(next), poly);
    // Starting from the erased circle gives poly, the same as starting from the line before it, so
    // a loop may erase the entity in hand and still walk on from its name.
    ASSERT_EQ(acdbEntNext(c, next), RTNORM);
    EXPECT_EQ(db::nameToId(next), poly);
    EXPECT_EQ(acdbEntGet(c), nullptr);  // no list for an erased entity
    ASSERT_EQ(acdbEntDel(c), RTNORM);   // brought back
    resbuf* list = acdbEntGet(c);
    EXPECT_NE(list, nullptr);
    acutRelRb(list);
}

TEST_F(EntityData, NamesAndHandlesThatNameNothing) {
    ads_name e;
    EXPECT_EQ(acdbHandEnt(hex(poly).c_str(), e), RTNORM);
    EXPECT_EQ(db::nameToId(e), poly);
    // An empty string, a string that is not hexadecimal, and a well-formed handle that no entity
    // in the drawing has.
    const char* badHandles[] = {"", "ZZ", "FFFFFF"};
    for (const char* h : badHandles) EXPECT_EQ(acdbHandEnt(h, e), RTERROR) << h;
    // Numbers that no call handed out: reading, updating and erasing must each refuse them.
    ads_name madeUp = {999999, 4242};
    EXPECT_EQ(acdbEntGet(madeUp), nullptr);
    EXPECT_EQ(acdbEntUpd(madeUp), RTERROR);
    EXPECT_EQ(acdbEntDel(madeUp), RTERROR);
    EXPECT_EQ(acdbEntMod(nullptr), RTERROR);
    // A name kept past its drawing is refused, never followed.
    ads_name stale;
    acdbGetAdsName(stale, line);
    // The name was taken while the line existed, and the drawing is destroyed only now. The
    // working database is then set to null, so acdbEntLast has no drawing to search and fails.
    db.reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(acdbEntGet(stale), nullptr);
    EXPECT_EQ(acdbEntLast(e), RTERROR);
}

// String rows use the text; real rows use the number, and short rows use it too, cast down to a
// short. The unnamed namespace keeps this type apart from the one of the same name in the system
// variable tests.
struct VarCase {
    const char* name;
    int type;
    const char* text;
    double real;
    int status;
};

TEST_F(EntityData, HeaderVariables) {
    // Rows run in order on one drawing, and a refused value must leave the earlier one standing.
    // For CLAYER that is T1, then t2, then a refusal, so T2 is the current layer at the end.
    const VarCase cases[] = {
        {"CLAYER", RTSTR, "T1", 0, RTNORM},
        {"clayer", RTSTR, "t2", 0, RTNORM},             // names without regard to case
        {"CLAYER", RTSTR, "NOSUCH", 0, RTERROR},
        {"TEXTSTYLE", RTSTR, "S2", 0, RTNORM},
        {"TEXTSTYLE", RTSTR, "NOSUCH", 0, RTERROR},
        {"CELTYPE", RTSTR, "ByLayer", 0, RTNORM},
        {"CECOLOR", RTSTR, "3", 0, RTNORM},
        {"CECOLOR", RTSTR, "BYBLOCK", 0, RTNORM},
        {"CECOLOR", RTSTR, "300", 0, RTERROR},
        {"DIMSTYLE", RTSTR, "Standard", 0, RTERROR},    // read-only
        {"PLINEWID", RTREAL, nullptr, 0.5, RTNORM},
        {"PLINEWID", RTREAL, nullptr, -1, RTERROR},
        {"LTSCALE", RTREAL, nullptr, 20, RTNORM},
        {"LTSCALE", RTREAL, nullptr, 0, RTERROR},
        {"DIMLFAC", RTREAL, nullptr, 0.01, RTNORM},
        {"ORTHOMODE", RTSHORT, nullptr, 1, RTNORM},
        {"ORTHOMODE", RTSHORT, nullptr, 2, RTERROR},
    };
    for (const VarCase& c : cases) {
        resbuf in{};
        in.restype = static_cast<short>(c.type);
        if (c.type == RTSTR) in.resval.rstring = const_cast<char*>(c.text);
        else if (c.type == RTREAL) in.resval.rreal = c.real;
        else in.resval.rint = static_cast<short>(c.real);
        EXPECT_EQ(acedSetVar(c.name, &in), c.status) << c.name;
        // A refused row has nothing of its own to read back.
        if (c.status != RTNORM) continue;
        resbuf out{};
        ASSERT_EQ(acedGetVar(c.name, &out), RTNORM) << c.name;
        if (c.type == RTSTR) {
            // Case is ignored because a row may spell a name differently from its record: "t2"
            // sets the layer that is looked up below as "T2".
            EXPECT_EQ(strcasecmp(out.resval.rstring, c.text), 0) << c.name << " " << out.resval.rstring;
            std::free(out.resval.rstring);
        } else if (c.type == RTREAL) {
            EXPECT_DOUBLE_EQ(out.resval.rreal, c.real) << c.name;
        } else {
            EXPECT_EQ(out.resval.rint, static_cast<short>(c.real)) << c.name;
        }
    }
    // The header holds them: a new entity takes the current layer.
    EXPECT_EQ(db->clayer(), db->recordId(db->layerTableId(), "T2"));
    // ORTHOMODE was set to 1 and then refused 2, so it must still be on.
    EXPECT_TRUE(db->orthomode());
}

}  // namespace
