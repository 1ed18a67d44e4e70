// Objects of the database: opening rules, dictionaries, groups as persistent reactors, extended
// data that moves with its entity, linetype loading, and saves that fail without harm.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <fstream>
#include <sstream>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/dictionary.h"
#include "platform/db/ent_list.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/db/text_metrics.h"
#include "platform/db/group.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/text.h"
#include "platform/db/xrecord.h"
#include "tests/common/test_folder.h"

namespace {

TEST(Open, FollowsTheReadWriteRules) {
    dbtest::WorkingDb w;
    AcDbObjectId id = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbEntity *r1 = nullptr, *r2 = nullptr, *wr = nullptr;
    ASSERT_EQ(acdbOpenObject(r1, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(r2, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(acdbOpenObject(wr, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    EXPECT_EQ(r1->upgradeOpen(), Acad::eWasOpenForRead);  // another reader holds it
    r2->close();
    ASSERT_EQ(r1->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(acdbOpenObject(r2, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    AcDbObject* n = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(n, id, AcDb::kForNotify), Acad::eOk);
    n->close();
    ASSERT_EQ(r1->erase(), Acad::eOk);
    r1->close();
    EXPECT_EQ(acdbOpenObject(r1, id, AcDb::kForRead), Acad::eWasErased);
    ASSERT_EQ(acdbOpenObject(r1, id, AcDb::kForRead, true), Acad::eOk);
    r1->close();
    EXPECT_EQ(acdbOpenObject(r1, AcDbObjectId(), AcDb::kForRead), Acad::eNullObjectId);
    AcDbLine* wrongKind = nullptr;
    AcDbObjectId layer0 = w->layerZero();
    EXPECT_EQ(acdbOpenObject(wrongKind, layer0, AcDb::kForRead), Acad::eNotThatKindOfClass);
}

TEST(Open, AppendingAnEntityTwiceIsRefused) {
    dbtest::WorkingDb w;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    dbtest::append(*w, line);
    AcDbBlockTableRecord* ms = nullptr;
    acdbOpenObject(ms, w->modelSpaceId(), AcDb::kForWrite);
    EXPECT_EQ(ms->appendAcDbEntity(line), Acad::eAlreadyInDb);
    ms->close();
}

TEST(Handles, TextRoundTripAndLookup) {
    dbtest::WorkingDb w;
    AcDbObjectId id = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    char buf[20];
    id.handle().getIntoAsciiBuffer(buf);
    AcDbObjectId found;
    ASSERT_EQ(w->getAcDbObjectId(found, false, AcDbHandle(buf)), Acad::eOk);
    EXPECT_EQ(found, id);
    EXPECT_EQ(w->getAcDbObjectId(found, false, AcDbHandle("FFFFFF")), Acad::eKeyNotFound);
    EXPECT_TRUE(AcDbHandle("xyz").isNull());
}

TEST(Text, AnAdjustedPositionIsTheStartOfTheBaseLine) {
    const double w = db::textWidth("AB", 10, 1), pi = 3.14159265358979323846;
    struct Case {
        const char* what;
        AcDb::TextHorzMode h;
        AcDb::TextVertMode v;
        double rotation;
        AcGePoint3d position;
    } cases[] = {
        {"left and base line: the position is its own", AcDb::kTextLeft, AcDb::kTextBase, 0, {7, 8, 0}},
        {"right, top", AcDb::kTextRight, AcDb::kTextTop, 0, {100 - w, 40, 0}},
        {"middle", AcDb::kTextMid, AcDb::kTextBase, 0, {100 - w / 2, 45, 0}},
        {"centre, middle row", AcDb::kTextCenter, AcDb::kTextVertMid, 0, {100 - w / 2, 45, 0}},
        {"right, turned upright", AcDb::kTextRight, AcDb::kTextBase, pi / 2, {100, 50 - w, 0}},
        {"aligned between two points: kept", AcDb::kTextAlign, AcDb::kTextBase, 0, {7, 8, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbText text(AcGePoint3d(7, 8, 0), "AB", AcDbObjectId(), 10, c.rotation);
        text.setHorizontalMode(c.h);
        text.setVerticalMode(c.v);
        text.setAlignmentPoint(AcGePoint3d(100, 50, 0));
        ASSERT_EQ(Acad::eOk, text.adjustAlignment());
        EXPECT_NEAR(c.position.x, text.position().x, 1e-9);
        EXPECT_NEAR(c.position.y, text.position().y, 1e-9);
        AcDbExtents box;
        text.getGeomExtents(box);
        if (c.rotation == 0 && c.h != AcDb::kTextAlign) {
            EXPECT_TRUE(box.minPoint().isEqualTo(text.position())) << "the box starts at the position";
        }
    }
}

// A multiline text in a column runs a paragraph longer than the column on over the lines a reader
// breaks it into (a Chinese character a height wide, a Western one 0.6 of it): its extents hold them,
// 5/3 of a height apart, so a sheet arranged by them keeps the text inside its frame.
TEST(MText, AParagraphLongerThanItsColumnRunsOnOverItsLines) {
    const struct {
        const char* what;
        std::string contents;
        double width;
        int lines;
    } cases[] = {
        {"no column: one line a paragraph", std::string(40, 'x') + "\\Py", 0, 2},
        {"ten characters in a column of four", "\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6\xb8\xd6", 40, 3},
        {"a Western run: 0.6 of a height a letter", std::string(20, 'x'), 60, 2},
        {"a paragraph that fits, and one more", "\xb8\xd6\xb8\xd6\\P\xb8\xd6", 40, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbMText m;
        m.setTextHeight(10);
        m.setLocation(AcGePoint3d(0, 0, 0));
        m.setContents(c.contents.c_str());
        m.setWidth(c.width);
        AcDbExtents box;
        ASSERT_EQ(Acad::eOk, m.getGeomExtents(box));
        EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 10 + (c.lines - 1) * 10 * 5.0 / 3.0, 1e-9);
    }
}

TEST(Dictionary, KeysIgnoreCaseAndReplacingErasesTheOldObject) {
    dbtest::WorkingDb w;
    AcDbDictionary* nod = nullptr;
    w->getNamedObjectsDictionary(nod, AcDb::kForWrite);
    auto* first = new AcDbXrecord;
    AcDbObjectId firstId, secondId, found;
    ASSERT_EQ(nod->setAt("CenterLine_H", first, firstId), Acad::eOk);
    first->close();
    EXPECT_TRUE(nod->has("CENTERLINE_H"));
    ASSERT_EQ(nod->getAt("centerline_h", found), Acad::eOk);
    EXPECT_EQ(found, firstId);
    auto* second = new AcDbXrecord;
    ASSERT_EQ(nod->setAt("CENTERLINE_H", second, secondId), Acad::eOk);
    second->close();
    EXPECT_TRUE(firstId.isErased());
    nod->getAt("CenterLine_H", found);
    EXPECT_EQ(found, secondId);
    std::string key;
    ASSERT_EQ(nod->nameAt(secondId, key), Acad::eOk);
    EXPECT_EQ(key, "CenterLine_H");  // the key keeps the spelling it was first put in with
    // A refused key leaves the object with its caller, who frees it.
    auto refused = std::make_unique<AcDbXrecord>();
    EXPECT_EQ(nod->setAt("", refused.get(), found), Acad::eInvalidKey);
    if (refused->isDatabaseResident()) refused.release();
    nod->close();
}

TEST(Dictionary, IteratesInInsertionOrderOrSortedByKey) {
    dbtest::WorkingDb w;
    AcDbDictionary* nod = nullptr;
    w->getNamedObjectsDictionary(nod, AcDb::kForWrite);
    auto* d = new AcDbDictionary;
    AcDbObjectId id;
    nod->setAt("STEEL_BASIS_MESSAGE", d, id);
    nod->close();
    for (const char* k : {"N3", "n1", "N2"}) {
        auto* x = new AcDbXrecord;
        d->setAt(k, x, id);
        x->close();
    }
    auto keys = [&](AcRx::DictIterType t) {
        std::string out;
        AcDbDictionaryIterator* it = d->newIterator(t);
        for (; !it->done(); it->next()) out += std::string(it->name()) + " ";
        delete it;
        return out;
    };
    EXPECT_EQ(keys(AcRx::kDictCollated), "N3 n1 N2 ");
    EXPECT_EQ(keys(AcRx::kDictSorted), "n1 N2 N3 ");
    d->close();
}

// Lookups by key and by object go through an index beside the entries: entries taken out (enough
// of them that the entries close up), put back under another spelling and renamed are found as
// the entries say, in their order.
TEST(Dictionary, LookupsFollowEntriesTakenOutPutBackAndRenamed) {
    dbtest::WorkingDb w;
    AcDbDictionary* groups = nullptr;
    w->getGroupDictionary(groups, AcDb::kForWrite);
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 300; ++i) {
        auto* g = new AcDbGroup;
        AcDbObjectId id;
        ASSERT_EQ(groups->setAt(("G_" + std::to_string(i)).c_str(), g, id), Acad::eOk);
        g->close();
        ids.push_back(id);
    }
    for (int i = 0; i < 300; i += 3) ASSERT_EQ(groups->remove(ids[i]), Acad::eOk);
    for (int i = 1; i < 300; i += 3) ASSERT_EQ(groups->remove(("g_" + std::to_string(i)).c_str()), Acad::eOk);
    EXPECT_EQ(groups->numEntries(), 100);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const std::string key = "G_" + std::to_string(i);
        std::string name;
        EXPECT_EQ(groups->has(key.c_str()), i % 3 == 2);
        EXPECT_EQ(groups->has(ids[i]), i % 3 == 2);
        EXPECT_EQ(groups->nameAt(ids[i], name) == Acad::eOk && name == key, i % 3 == 2);
    }
    // Put back under another spelling, and one renamed.
    AcDbObjectId again;
    auto* g = new AcDbGroup;
    ASSERT_EQ(groups->setAt("g_0", g, again), Acad::eOk);
    g->close();
    EXPECT_EQ(groups->remove(ids[0]), Acad::eKeyNotFound);
    ASSERT_EQ(groups->setName("G_2", "RENAMED"), Acad::eOk);
    EXPECT_FALSE(groups->has("G_2"));
    AcDbObjectId found;
    ASSERT_EQ(groups->getAt("renamed", found), Acad::eOk);
    EXPECT_EQ(found, ids[2]);
    ASSERT_EQ(groups->getAt("G_0", found), Acad::eOk);
    EXPECT_EQ(found, again);
    std::vector<std::string> order;
    groups->forEachEntry([&](const std::string& key, AcDbObjectId) { order.push_back(key); });
    ASSERT_EQ(order.size(), 101u);
    EXPECT_EQ(order.front(), "RENAMED");
    EXPECT_EQ(order[1], "G_5");
    EXPECT_EQ(order.back(), "g_0");
    groups->close();
}

// A block knows the references that insert it: not an erased one, not one since pointed at
// another block; in the order they were made.
TEST(BlockTableRecord, KnowsTheReferencesThatInsertIt) {
    dbtest::WorkingDb w;
    auto block = [&](const char* name) {
        AcDbBlockTable* table = nullptr;
        w->getBlockTable(table, AcDb::kForWrite);
        auto* rec = new AcDbBlockTableRecord;
        rec->setName(name);
        AcDbObjectId id;
        table->add(id, rec);
        rec->close();
        table->close();
        return id;
    };
    AcDbObjectId plan = block("Plan"), other = block("Element");
    std::vector<AcDbObjectId> refs;
    for (int i = 0; i < 4; ++i) refs.push_back(dbtest::append(*w, new AcDbBlockReference(AcGePoint3d(i, 0, 0), plan)));
    AcDbBlockReference* ref = nullptr;
    ASSERT_EQ(acdbOpenObject(ref, refs[1], AcDb::kForWrite), Acad::eOk);
    ref->erase();
    ref->close();
    ASSERT_EQ(acdbOpenObject(ref, refs[2], AcDb::kForWrite), Acad::eOk);
    ref->setBlockTableRecord(other);
    ref->close();
    auto referencesOf = [&](AcDbObjectId id) {
        AcDbBlockTableRecord* rec = nullptr;
        EXPECT_EQ(acdbOpenObject(rec, id, AcDb::kForRead), Acad::eOk);
        AcDbObjectIdArray ids;
        rec->getBlockReferenceIds(ids);
        rec->close();
        return std::vector<AcDbObjectId>(ids.begin(), ids.end());
    };
    EXPECT_EQ(referencesOf(plan), (std::vector<AcDbObjectId>{refs[0], refs[3]}));
    EXPECT_EQ(referencesOf(other), (std::vector<AcDbObjectId>{refs[2]}));
    ASSERT_EQ(acdbOpenObject(ref, refs[1], AcDb::kForWrite, true), Acad::eOk);
    ref->erase(false);  // brought back
    ref->close();
    EXPECT_EQ(referencesOf(plan), (std::vector<AcDbObjectId>{refs[0], refs[1], refs[3]}));
}

// Table lookups by name follow a renamed record; anonymous blocks take numbers not taken yet.
TEST(SymbolTable, LookupsFollowRenamesAndAnonymousNamesStayApart) {
    dbtest::WorkingDb w;
    AcDbLayerTable* layers = nullptr;
    w->getLayerTable(layers, AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName("结构");
    AcDbObjectId id;
    ASSERT_EQ(layers->add(id, layer), Acad::eOk);
    ASSERT_EQ(layer->setName("Outline"), Acad::eOk);
    layer->close();
    EXPECT_FALSE(layers->has("结构"));
    AcDbObjectId found;
    ASSERT_EQ(layers->getAt("OUTLINE", found), Acad::eOk);
    EXPECT_EQ(found, id);
    layers->close();

    AcDbBlockTable* blocks = nullptr;
    w->getBlockTable(blocks, AcDb::kForWrite);
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        auto* rec = new AcDbBlockTableRecord;
        rec->setName("*D");
        ASSERT_EQ(blocks->add(rec), Acad::eOk);
        names.insert(rec->name());
        if (i == 3) rec->erase();
        rec->close();
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_TRUE(names.count("*D1"));
    blocks->close();
}

TEST(Group, MembershipIsTheEntitysFirstReactorBeforeItsOwner) {
    dbtest::WorkingDb w;
    AcDbObjectId lineId = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbObjectId alone = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    AcDbDictionary* groups = nullptr;
    w->getGroupDictionary(groups, AcDb::kForWrite);
    auto* g = new AcDbGroup;
    AcDbObjectId gid;
    groups->setAt("GROUNDLINE_V", g, gid);
    groups->close();
    g->append(lineId);
    g->append(lineId);  // a second append of the same entity changes nothing
    g->setSelectable(false);
    EXPECT_EQ(g->numEntities(), 1u);
    g->close();

    auto first330 = [](AcDbObjectId id) {
        resbuf* list = db::entGetList(id);
        AcDbObjectId out;
        for (resbuf* r = list; r; r = r->rbnext)
            if (r->restype == 330) {
                out = db::nameToId(r->resval.rlname);
                break;
            }
        acutRelRb(list);
        return out;
    };
    EXPECT_EQ(first330(lineId), gid);
    EXPECT_EQ(first330(alone), w->modelSpaceId());
    std::string name;
    AcDbDictionary* gd = nullptr;
    w->getGroupDictionary(gd, AcDb::kForRead);
    ASSERT_EQ(gd->nameAt(first330(lineId), name), Acad::eOk);
    EXPECT_EQ(name, "GROUNDLINE_V");
    EXPECT_NE(gd->nameAt(first330(alone), name), Acad::eOk);
    gd->close();
}

TEST(Xdata, SettingOneApplicationKeepsTheOthers) {
    dbtest::WorkingDb w;
    for (const char* app : {"graphData", "alignData"}) ASSERT_TRUE(acdbRegApp(app));
    AcDbObjectId id = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    AcDbEntity* e = nullptr;
    acdbOpenObject(e, id, AcDb::kForWrite);
    resbuf* rb = acutBuildList(1001, "graphData", 1071, 1, 1071, 2, 1071, 3, 1001, "alignData", 1071, 7, 1071, 10, RTNONE);
    ASSERT_EQ(e->setXData(rb), Acad::eOk);
    acutRelRb(rb);
    rb = acutBuildList(1001, "graphData", 1071, 4, 1071, 5, 1071, 6, RTNONE);
    ASSERT_EQ(e->setXData(rb), Acad::eOk);
    acutRelRb(rb);
    rb = acutBuildList(1001, "notRegistered", 1070, 1, RTNONE);
    EXPECT_EQ(e->setXData(rb), Acad::eRegappIdNotFound);
    acutRelRb(rb);
    e->close();

    acdbOpenObject(e, id, AcDb::kForRead);
    resbuf* graph = e->xData("graphData");
    resbuf* align = e->xData("ALIGNDATA");
    EXPECT_EQ(e->setXData(graph), Acad::eNotOpenForWrite);
    e->close();
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(graph->rbnext->resval.rlong, 4);
    EXPECT_EQ(align->rbnext->rbnext->resval.rlong, 10);
    acutRelRb(graph);
    acutRelRb(align);
}

TEST(Xdata, AWorldPointMovesWithItsEntity) {
    dbtest::WorkingDb w;
    acdbRegApp("alignPoint");
    AcDbObjectId box;
    {
        AcDbBlockTable* t = nullptr;
        w->getBlockTable(t, AcDb::kForWrite);
        auto* b = new AcDbBlockTableRecord;
        b->setName("View");
        t->add(box, b);
        b->close();
        t->close();
    }
    auto* ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), box);
    double origin[3] = {0, 0, 0};
    resbuf* rb = acutBuildList(1001, "alignPoint", 1011, origin, 1010, origin, RTNONE);
    ASSERT_EQ(ref->setXData(rb), Acad::eOk);
    acutRelRb(rb);
    AcDbObjectId id = dbtest::append(*w, ref);
    AcDbEntity* e = nullptr;
    acdbOpenObject(e, id, AcDb::kForWrite);
    AcGeMatrix3d m = AcGeMatrix3d::translation(AcGeVector3d(100, -40, 0)) *
                     AcGeMatrix3d::rotation(1.5707963267948966, AcGeVector3d::kZAxis) * AcGeMatrix3d::scaling(2);
    // (1, 0) of the 1011 point: scaled to (2, 0), turned to (0, 2), moved to (100, -38).
    double one[3] = {1, 0, 0};
    rb = acutBuildList(1001, "alignPoint", 1011, one, 1010, one, RTNONE);
    e->setXData(rb);
    acutRelRb(rb);
    ASSERT_EQ(e->transformBy(m), Acad::eOk);
    resbuf* x = e->xData("alignPoint");
    e->close();
    ASSERT_NE(x, nullptr);
    EXPECT_NEAR(x->rbnext->resval.rpoint[0], 100, 1e-9);
    EXPECT_NEAR(x->rbnext->resval.rpoint[1], -38, 1e-9);
    // A 1010 point is not a world position: it stays.
    EXPECT_EQ(x->rbnext->rbnext->resval.rpoint[0], 1);
    acutRelRb(x);
}

TEST(Linetypes, LoadingKnownAndUnknownNames) {
    dbtest::WorkingDb w;
    EXPECT_EQ(w->loadLineTypeFile("Acad_iso02w100", "acad.lin"), Acad::eOk);
    AcDbObjectId id = w->recordId(w->linetypeTableId(), "ACAD_ISO02W100");
    ASSERT_FALSE(id.isNull());
    auto* rec = static_cast<AcDbLinetypeTableRecord*>(id.stub()->object.get());
    EXPECT_EQ(rec->numDashes(), 2);
    EXPECT_EQ(rec->patternLength(), 15);
    // Loading again, or a name the file lacks, changes nothing.
    EXPECT_EQ(w->loadLineTypeFile("ACAD_ISO02W100", "acad.lin"), Acad::eOk);
    EXPECT_EQ(w->loadLineTypeFile("NoSuchType", "acad.lin"), Acad::eOk);
    auto* t = static_cast<AcDbSymbolTable*>(w->linetypeTableId().stub()->object.get());
    EXPECT_EQ(t->recordIds().size(), 4u);  // ByBlock, ByLayer, Continuous and the one loaded
    EXPECT_TRUE(t->has("continuous"));
}

TEST(Entity, TakesTheCurrentLayerLinetypeAndWidth) {
    dbtest::WorkingDb w;
    AcDbLayerTable* t = nullptr;
    w->getLayerTable(t, AcDb::kForWrite);
    auto* r = new AcDbLayerTableRecord;
    r->setName("\xbd\xe1\xb9\xb9");  // 结构
    AcDbObjectId layer;
    t->add(layer, r);
    r->close();
    t->close();
    w->setClayer(layer);
    w->setPlinewid(0.35);
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(1, 0), 0, 0.1, -1);
    AcDbObjectId id = dbtest::append(*w, pl);
    AcDbPolyline* p = nullptr;
    acdbOpenObject(p, id, AcDb::kForRead);
    EXPECT_EQ(p->layerId(), layer);
    EXPECT_EQ(p->linetype(), "ByLayer");
    double sw = 0, ew = 0;
    p->getWidthsAt(0, sw, ew);
    EXPECT_EQ(sw, 0.35);  // -1: the drawing's PLINEWID
    p->getWidthsAt(1, sw, ew);
    EXPECT_EQ(sw, 0.1);
    EXPECT_EQ(ew, 0.35);
    p->close();
    EXPECT_EQ(pl->setConstantWidth(-1), Acad::eInvalidInput);
}

TEST(Save, AFailedSaveLeavesTheOldFileWhole) {
    dbtest::WorkingDb w;
    dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const TestFolder folder;
    const std::string dir = folder.path();
    const std::string path = dir + "/drawing.dxf";
    ASSERT_EQ(w->saveAs(path), Acad::eOk);
    std::stringstream before;
    before << std::ifstream(path).rdbuf();
    // A header number that is not a number: the drawing cannot be written, the old file stays.
    w->headerForUpdate().ltscale = std::nan("");
    EXPECT_EQ(w->save(), Acad::eInvalidInput);
    EXPECT_NE(w->lastError().find("not finite"), std::string::npos) << w->lastError();
    std::stringstream after;
    after << std::ifstream(path).rdbuf();
    EXPECT_EQ(before.str(), after.str());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    // A target that cannot be replaced (a directory) is reported and nothing is left behind.
    AcDbDatabase other;
    std::filesystem::create_directories(dir + "/taken.dxf");
    EXPECT_EQ(other.saveAs(dir + "/taken.dxf"), Acad::eFileAccessErr);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
}

// One entity that holds a number that is not finite does not cost the drawing: it is named and left
// out (and out of its group and the extents), everything else is written and reads back.
TEST(Save, AnEntityThatCannotBeWrittenIsLeftOutAndNamed) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<AcDbEntity*()> make;
        bool inBlock;  // in a block definition instead of model space
    };
    const Case cases[] = {
        {"a line's end not a number", [] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(std::nan(""), 0, 0)); },
         false},
        {"a line's start infinite", [&] { return new AcDbLine(AcGePoint3d(-inf, 0, 0), AcGePoint3d(1, 0, 0)); }, false},
        {"a text beyond every number", [&] { return new AcDbText(AcGePoint3d(0, inf, 0), "X"); }, false},
        {"a line of a block", [&] { return new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(inf, 0, 0)); }, true},
    };
    const TestFolder folder;
    const std::string dir = folder.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dbtest::WorkingDb w;
        const AcDbObjectId good = dbtest::append(*w, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)));
        AcDbObjectId bad;
        if (c.inBlock) {
            AcDbBlockTable* table = nullptr;
            ASSERT_EQ(w->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
            auto* block = new AcDbBlockTableRecord;
            block->setName("B");
            AcDbObjectId blockId;
            ASSERT_EQ(table->add(blockId, block), Acad::eOk);
            table->close();
            AcDbEntity* e = c.make();
            ASSERT_EQ(block->appendAcDbEntity(bad, e), Acad::eOk);
            e->close();
            block->close();
        } else {
            bad = dbtest::append(*w, c.make());
        }
        AcDbDictionary* groups = nullptr;
        ASSERT_EQ(w->getGroupDictionary(groups, AcDb::kForWrite), Acad::eOk);
        auto* g = new AcDbGroup;
        AcDbObjectId groupId;
        ASSERT_EQ(groups->setAt("G", g, groupId), Acad::eOk);
        g->append(good);
        if (!c.inBlock) g->append(bad);
        g->close();
        groups->close();

        const std::string path = dir + "/drawing.dxf";
        ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
        EXPECT_NE(w->lastError().find(bad.handle().ascii()), std::string::npos) << w->lastError();
        EXPECT_NE(w->lastError().find("not finite"), std::string::npos) << w->lastError();
        EXPECT_TRUE(std::isfinite(w->header().extmax.x) && std::isfinite(w->header().extmax.y));
        EXPECT_EQ(w->header().extmax.x, 10);

        AcDbDatabase back(false, true);
        ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
        AcDbObjectId inFile;
        EXPECT_EQ(back.getAcDbObjectId(inFile, false, good.handle()), Acad::eOk);
        EXPECT_NE(back.getAcDbObjectId(inFile, false, bad.handle()), Acad::eOk);
        AcDbDictionary* readGroups = nullptr;
        ASSERT_EQ(back.getGroupDictionary(readGroups), Acad::eOk);
        AcDbObjectId readGroup;
        ASSERT_EQ(readGroups->getAt("G", readGroup), Acad::eOk);
        readGroups->close();
        AcDbGroup* group = nullptr;
        ASSERT_EQ(acdbOpenObject(group, readGroup, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(group->numEntities(), 1u);
        group->close();
        // The next save of the same drawing is whole again.
        ASSERT_EQ(w->saveAs(path), Acad::eOk);
        EXPECT_EQ(w->lastError(), "");
    }
}

}  // namespace
