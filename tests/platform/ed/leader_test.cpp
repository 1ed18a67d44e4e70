// Leaders: what a new one takes from the drawing (layer, dimension style), its arrowhead from that
// style, moving, extents, picks and crossing windows, its data list, and the DXF file; a leader of
// fewer than two vertices is refused.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/circle.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/leader.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/selection.h"
#include "tests/common/test_folder.h"

namespace {

constexpr double kTol = 1e-9;

class Leaders : public EditorDrawingTest {
protected:
    void SetUp() override {
        EditorDrawingTest::SetUp();
        // DOT: a circle of half a unit just behind its insertion point, as arrow blocks are drawn.
        addBlock("DOT", new AcDbCircle(AcGePoint3d(-0.5, 0, 0), AcGeVector3d::kZAxis, 0.5));
        // LDR: leaders end in DOT, 3 × 2 units long. BLK: dimensions end in DOT, leaders do not.
        addStyle("LDR", [](AcDbDimStyleTableRecord* s) {
            s->setDimldrblk("DOT");
            s->setDimasz(3);
            s->setDimscale(2);
        });
        addStyle("BLK", [](AcDbDimStyleTableRecord* s) {
            s->setDimblk("DOT");
            s->setDimasz(4);
        });
    }
    void addStyle(const char* name, void (*init)(AcDbDimStyleTableRecord*)) {
        AcDbDimStyleTable* t = nullptr;
        ASSERT_EQ(db->getDimStyleTable(t, AcDb::kForWrite), Acad::eOk);
        auto* rec = new AcDbDimStyleTableRecord;
        rec->setName(name);
        init(rec);
        ASSERT_EQ(t->add(rec), Acad::eOk);
        rec->close();
        t->close();
    }
    AcDbObjectId record(AcDbObjectId table, const char* name) { return db->recordId(table, name); }
    // The set acedSSGet makes (freed), as ids.
    static std::vector<AcDbObjectId> members(ads_name ss) {
        std::vector<AcDbObjectId> out;
        std::int32_t n = 0;
        acedSSLength(ss, &n);
        for (std::int32_t i = 0; i < n; ++i) {
            ads_name e;
            AcDbObjectId id;
            acedSSName(ss, i, e);
            acdbGetObjectId(id, e);
            out.push_back(id);
        }
        acedSSFree(ss);
        return out;
    }
};

resbuf* item(resbuf* list, int code, int nth = 0) {
    for (; list; list = list->rbnext)
        if (list->restype == code && nth-- == 0) return list;
    return nullptr;
}

AcGePoint3d pointOf(const resbuf* rb) { return {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]}; }

void expectNear(const AcGePoint3d& got, const AcGePoint3d& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
    EXPECT_NEAR(got.z, want.z, kTol) << what;
}

struct LeaderCase {
    const char* name;
    std::vector<AcGePoint3d> points;  // appended in this order
    const char* style;                // the current dimension style when it is appended
    const char* layer;                // the current layer
    bool arrow;                       // enableArrowHead called
    AcGeMatrix3d move;                // applied once it is in the drawing
    Acad::ErrorStatus appended;
    std::vector<AcGePoint3d> vertices;  // after the move
    AcGePoint3d extMin, extMax;         // the vertices and the arrowhead
    AcGePoint3d on;                     // a point on the leader, away from everything else
};

TEST_F(Leaders, BuiltMovedPickedListedAndFiled) {
    const double h = 2.5 / 6;  // half the width of the Standard style's 2.5 filled arrow
    const LeaderCase cases[] = {
        {"straight, arrowhead at the first vertex, current style and layer", {{100, 100, 0}, {110, 100, 0}},
         "Standard", "0", true, AcGeMatrix3d(), Acad::eOk, {{100, 100, 0}, {110, 100, 0}},
         {100, 100 - h, 0}, {110, 100 + h, 0}, {105, 100, 0}},
        {"the style's leader block, DIMASZ x DIMSCALE long, turned along the first piece",
         {{200, 100, 0}, {200, 120, 0}, {230, 120, 0}}, "LDR", "T1", true, AcGeMatrix3d(), Acad::eOk,
         {{200, 100, 0}, {200, 120, 0}, {230, 120, 0}}, {197, 100, 0}, {230, 120, 0}, {215, 120, 0}},
        {"a style's dimension arrow block is not the leader's", {{300, 100, 0}, {300, 90, 0}}, "BLK", "T2", true,
         AcGeMatrix3d(), Acad::eOk, {{300, 100, 0}, {300, 90, 0}}, {300 - 4.0 / 6, 90, 0}, {300 + 4.0 / 6, 100, 0},
         {300, 95, 0}},
        {"no arrowhead unless enabled", {{400, 100, 0}, {410, 110, 0}}, "Standard", "0", false, AcGeMatrix3d(),
         Acad::eOk, {{400, 100, 0}, {410, 110, 0}}, {400, 100, 0}, {410, 110, 0}, {405, 105, 0}},
        {"moved by transformBy, arrowhead with it", {{500, 100, 0}, {510, 100, 0}}, "Standard", "0", true,
         AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d::kZAxis, AcGePoint3d(500, 100, 0)),
         Acad::eOk, {{500, 100, 0}, {500, 110, 0}}, {500 - h, 100, 0}, {500 + h, 110, 0}, {500, 105, 0}},
        {"one vertex is refused", {{600, 100, 0}}, "Standard", "0", true, AcGeMatrix3d(), Acad::eDegenerateGeometry,
         {}, {}, {}, {}},
        {"no vertex is refused", {}, "Standard", "0", true, AcGeMatrix3d(), Acad::eDegenerateGeometry, {}, {}, {}, {}},
    };
    std::vector<std::pair<const LeaderCase*, AcDbObjectId>> kept;
    for (const LeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->setDimstyle(record(db->dimStyleTableId(), c.style)), Acad::eOk);
        ASSERT_EQ(db->setClayer(record(db->layerTableId(), c.layer)), Acad::eOk);
        auto* leader = new AcDbLeader;
        leader->setToStraightLeader();
        if (c.arrow) leader->enableArrowHead();
        for (const AcGePoint3d& p : c.points) EXPECT_TRUE(leader->appendVertex(p));
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(acdbOpenObject(ms, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        std::size_t before = ms->entityIds().size();
        AcDbObjectId id;
        EXPECT_EQ(ms->appendAcDbEntity(id, leader), c.appended);
        std::size_t after = ms->entityIds().size();
        ms->close();
        if (c.appended != Acad::eOk) {
            EXPECT_EQ(after, before);
            EXPECT_TRUE(id.isNull());
            delete leader;
            continue;
        }
        EXPECT_EQ(leader->transformBy(c.move), Acad::eOk);
        leader->close();
        kept.emplace_back(&c, id);

        AcDbEntity* e = open(id);
        auto* l = AcDbLeader::cast(e);
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->numVertices(), static_cast<int>(c.vertices.size()));
        for (int i = 0; i < l->numVertices(); ++i) expectNear(l->vertexAt(i), c.vertices[i], "vertex");
        EXPECT_EQ(l->hasArrowHead(), c.arrow);
        EXPECT_FALSE(l->isSplined());
        EXPECT_EQ(l->layer(), c.layer);
        EXPECT_EQ(l->dimensionStyle(), record(db->dimStyleTableId(), c.style));
        AcDbExtents ext;
        ASSERT_EQ(l->getGeomExtents(ext), Acad::eOk);
        expectNear(ext.minPoint(), c.extMin, "extents min");
        expectNear(ext.maxPoint(), c.extMax, "extents max");
        e->close();

        // Picked on its line, and taken by a crossing window that cuts it.
        ads_point at = {c.on.x, c.on.y, 0}, a = {c.on.x - 1, c.on.y - 1, 0}, b = {c.on.x + 1, c.on.y + 1, 0};
        ads_name ss;
        ASSERT_EQ(acedSSGet(nullptr, at, nullptr, nullptr, ss), RTNORM);
        EXPECT_EQ(members(ss), std::vector<AcDbObjectId>{id});
        ASSERT_EQ(acedSSGet("C", a, b, nullptr, ss), RTNORM);
        EXPECT_EQ(members(ss), std::vector<AcDbObjectId>{id});

        // The data list, and changes through it: a vertex moved; one vertex left is refused.
        ads_name en;
        acdbGetAdsName(en, id);
        resbuf* list = acdbEntGet(en);
        ASSERT_NE(list, nullptr);
        EXPECT_STREQ(item(list, 0)->resval.rstring, "LEADER");
        EXPECT_STREQ(item(list, 3)->resval.rstring, c.style);
        EXPECT_EQ(item(list, 71)->resval.rint, c.arrow ? 1 : 0);
        EXPECT_EQ(item(list, 72)->resval.rint, 0);
        EXPECT_EQ(item(list, 73)->resval.rint, 3);
        EXPECT_EQ(item(list, 76)->resval.rint, static_cast<int>(c.vertices.size()));
        for (std::size_t i = 0; i < c.vertices.size(); ++i) expectNear(pointOf(item(list, 10, i)), c.vertices[i], "10");
        expectNear(pointOf(item(list, 210)), AcGePoint3d(0, 0, 1), "210");
        AcGePoint3d moved = c.vertices[0] + AcGeVector3d(0, 1, 0);
        item(list, 10)->resval.rpoint[1] = moved.y;
        EXPECT_EQ(acdbEntMod(list), RTNORM);
        for (resbuf* p = item(list, 10); p->rbnext;) {  // every vertex after the first left out
            resbuf* next = p->rbnext;
            if (next->restype != 10) {
                p = next;
                continue;
            }
            p->rbnext = next->rbnext;
            next->rbnext = nullptr;
            acutRelRb(next);
        }
        EXPECT_EQ(acdbEntMod(list), RTERROR);
        acutRelRb(list);
        e = open(id);
        l = AcDbLeader::cast(e);
        EXPECT_EQ(l->numVertices(), static_cast<int>(c.vertices.size()));
        expectNear(l->vertexAt(0), moved, "vertex 0 after entmod");
        e->close();
    }

    // Filters on the kind find every leader and nothing else.
    resbuf* f = acutBuildList(RTDXF0, "LEADER", RTNONE);
    ads_name ss;
    ASSERT_EQ(acedSSGet("X", nullptr, nullptr, f, ss), RTNORM);
    acutRelRb(f);
    std::vector<AcDbObjectId> want;
    for (const auto& k : kept) want.push_back(k.second);
    EXPECT_EQ(members(ss), want);

    // The file: every leader reads back with its vertices, flags, style and layer.
    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/ed_leaders.dxf";
    ASSERT_EQ(db->saveAs(path), Acad::eOk) << db->lastError();
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    for (const auto& [c, id] : kept) {
        SCOPED_TRACE(c->name);
        AcDbObjectId bid;
        ASSERT_EQ(back.getAcDbObjectId(bid, false, id.handle()), Acad::eOk);
        AcDbLeader* l = nullptr;
        ASSERT_EQ(acdbOpenObject(l, bid, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(l->numVertices(), static_cast<int>(c->vertices.size()));
        expectNear(l->vertexAt(0), c->vertices[0] + AcGeVector3d(0, 1, 0), "vertex 0");
        for (int i = 1; i < l->numVertices(); ++i) expectNear(l->vertexAt(i), c->vertices[i], "vertex");
        EXPECT_EQ(l->hasArrowHead(), c->arrow);
        EXPECT_FALSE(l->isSplined());
        EXPECT_EQ(l->layer(), c->layer);
        EXPECT_EQ(l->dimensionStyle(), back.recordId(back.dimStyleTableId(), c->style));
        l->close();
    }
}

TEST_F(Leaders, ACopyKeepsItAndALeaderOfOneVertexInAFileIsKeptAsRead) {
    auto* leader = new AcDbLeader;
    leader->enableArrowHead();
    leader->appendVertex(AcGePoint3d(100, 100, 0));
    leader->appendVertex(AcGePoint3d(120, 110, 0));
    std::unique_ptr<AcDbObject> copy(leader->clone());
    auto* c = AcDbLeader::cast(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->numVertices(), 2);
    EXPECT_EQ(c->vertexAt(1), AcGePoint3d(120, 110, 0));
    EXPECT_TRUE(c->hasArrowHead());
    delete leader;
    // A leader from a file that holds one vertex is no leader this layer can hold: it is kept as read,
    // and the rest of the file is read. (Not in the tests' drawing folder: every drawing there must
    // pass the independent reader.)
    TestFolder folder;
    const std::string path = folder.path("leader_one_vertex.dxf");
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs("0\nSECTION\n2\nENTITIES\n"
               "0\nLEADER\n5\n1F0\n100\nAcDbEntity\n8\n0\n100\nAcDbLeader\n3\nStandard\n71\n1\n72\n0\n73\n3\n76\n1\n"
               "10\n1.0\n20\n2.0\n30\n0.0\n"
               "0\nLINE\n5\n1F1\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0.0\n20\n0.0\n30\n0.0\n11\n5.0\n21\n0.0\n31\n0.0\n"
               "0\nENDSEC\n0\nEOF\n",
               out);
    std::fclose(out);
    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    AcDbBlockTableRecord* ms = nullptr;
    ASSERT_EQ(acdbOpenObject(ms, back.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids = ms->entityIds();
    ms->close();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[0].handle().ascii(), std::string("1F0"));
    EXPECT_EQ(AcDbLeader::cast(ids[0].stub()->object.get()), nullptr);
    auto* kept = AcDbForeignEntity::cast(ids[0].stub()->object.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept->kind(), "LEADER");
    EXPECT_EQ(ids[1].handle().ascii(), std::string("1F1"));
}

}  // namespace
