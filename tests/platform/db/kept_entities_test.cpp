// Entities of kinds this layer does not model (and those whose body it cannot hold) are kept as
// read, in their place, and written back unchanged with their handles, owners, reactors, extension
// dictionaries and extended data; an array insert keeps its copies; what truly cannot be kept is
// named when read and at every save. The cases' groups are written as the writer writes them, so
// that "unchanged" is the same text.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/block_reference.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/ent_list.h"
#include "platform/db/ename.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/xdata.h"
#include "tests/common/test_folder.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A file of a block "SQ" (a line and what the case puts there), model space and some objects.
std::string drawingFile(const std::string& block, const std::string& entities, const std::string& objects = "") {
    return "  0\nSECTION\n  2\nBLOCKS\n"
           "  0\nBLOCK\n  5\n20\n  8\n0\n  2\nSQ\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n  3\nSQ\n"
           "  0\nLINE\n  5\n21\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n 21\n0.0\n 31\n0.0\n" +
           block + "  0\nENDBLK\n  5\n22\n  8\n0\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n" + entities +
           "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n" + objects + "  0\nENDSEC\n  0\nEOF\n";
}

// Every handle the text gives an object (groups 5 and 105), each once; HANDSEED past them all.
void expectHandlesUnique(const std::string& text) {
    std::istringstream in(text);
    std::set<std::uint64_t> seen;
    std::uint64_t seed = 0, largest = 0;
    std::string code, value, previous;
    while (std::getline(in, code) && std::getline(in, value)) {
        if (code == "  5" || code == "105") {
            const std::uint64_t h = AcDbHandle(value.c_str()).value();
            if (previous == "$HANDSEED") seed = h;
            else {
                EXPECT_TRUE(seen.insert(h).second) << "handle " << value << " twice";
                largest = std::max(largest, h);
            }
        }
        if (code == "  9") previous = value;
    }
    EXPECT_GT(seed, largest);
}

// The text read and written, and again: the same text the second time.
std::string writtenOnce(AcDbDatabase& db) {
    std::string written, again;
    EXPECT_EQ(db.writeDxf(written), Acad::eOk);
    AcDbDatabase back(false);
    std::string message;
    EXPECT_EQ(db::readDxf(written, back, message), Acad::eOk) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(back.writeDxf(again), Acad::eOk);
    EXPECT_EQ(written, again) << "read back, it is written the same";
    return written;
}

struct KeptCase {
    const char* name;
    const char* handle;
    const char* kind;
    std::string head;     // from its 0 group to its owner (330 "1F" stands for model space's)
    std::string rest;     // after the owner, as written back
    bool inBlock = false;  // in block SQ instead of model space
    std::string objects = "";
};
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptEntity : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptEntity, IsWrittenBackAsRead) {
    const KeptCase& c = GetParam();
    const std::string text = c.head + "330\n1F\n" + c.rest;
    AcDbDatabase db(false);
    std::string message;
    ASSERT_EQ(db::readDxf(drawingFile(c.inBlock ? text : "", c.inBlock ? "" : text, c.objects), db, message),
              Acad::eOk) << message;
    EXPECT_EQ(message, "");
    // In its place: the last of its block, after what came before it.
    const AcDbObjectId owner = c.inBlock ? db.recordId(db.blockTableId(), "SQ") : db.modelSpaceId();
    auto* block = AcDbBlockTableRecord::cast(owner.stub()->object.get());
    const std::vector<AcDbObjectId> held = block->entityIds();
    ASSERT_FALSE(held.empty());
    auto* kept = AcDbForeignEntity::cast(held.back().stub()->object.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept->kind(), c.kind);
    if (*c.handle) {
        EXPECT_EQ(kept->handle().ascii(), c.handle);
    }
    EXPECT_EQ(kept->ownerId(), owner);

    const std::string written = writtenOnce(db);
    const std::string ownerHandle = owner.handle().ascii();
    std::string head = c.head;
    if (head.find("  5\n") == std::string::npos) head.insert(head.find('\n', 4) + 1, "  5\n" + kept->handle().ascii() + "\n");
    EXPECT_NE(written.find(head + "330\n" + ownerHandle + "\n" + c.rest), std::string::npos) << written;
    expectHandlesUnique(written);
}

const std::string kEntity = "100\nAcDbEntity\n  8\n0\n";

INSTANTIATE_TEST_SUITE_P(Kinds, KeptEntity, ::testing::Values(
    KeptCase{"Ellipse", "30", "ELLIPSE", "  0\nELLIPSE\n  5\n30\n",
             "100\nAcDbEntity\n  8\n0\n 62\n3\n100\nAcDbEllipse\n 10\n10.0\n 20\n20.0\n 30\n0.0\n 11\n50.0\n 21\n0.0\n"
             " 31\n0.0\n 40\n0.5\n 41\n0.25\n 42\n4.5\n"},
    KeptCase{"Xline", "31", "XLINE", "  0\nXLINE\n  5\n31\n",
             kEntity + "100\nAcDbXline\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n0.7071067811865476\n 21\n0.7071067811865476\n 31\n0.0\n"},
    KeptCase{"Ray", "32", "RAY", "  0\nRAY\n  5\n32\n",
             kEntity + "100\nAcDbRay\n 10\n5.0\n 20\n5.0\n 30\n1.0\n 11\n0.6\n 21\n0.8\n 31\n0.0\n"},
    KeptCase{"Trace", "33", "TRACE", "  0\nTRACE\n  5\n33\n",
             "100\nAcDbEntity\n  8\nWALLS\n  6\nDASHED\n 48\n2.5\n 60\n1\n100\nAcDbTrace\n 39\n2.5\n 10\n0.0\n 20\n0.0\n"
             " 30\n0.0\n 11\n10.0\n 21\n0.0\n 31\n0.0\n 12\n0.0\n 22\n3.0\n 32\n0.0\n 13\n10.0\n 23\n3.0\n 33\n0.0\n"},
    KeptCase{"Face", "34", "3DFACE", "  0\n3DFACE\n  5\n34\n",
             kEntity + "100\nAcDbFace\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n0.0\n 31\n0.0\n 12\n1.0\n 22\n1.0\n"
             " 32\n0.5\n 13\n0.0\n 23\n1.0\n 33\n0.0\n 70\n5\n"},
    KeptCase{"AttributeDefinitionInABlock", "35", "ATTDEF", "  0\nATTDEF\n  5\n35\n",
             kEntity + "100\nAcDbText\n 10\n0.0\n 20\n-5.0\n 30\n0.0\n 40\n2.5\n  1\nA1\n100\nAcDbAttributeDefinition\n"
             "  3\nMark?\n  2\nMARK\n 70\n0\n", true},
    // A kind no program writes: groups of every kind, a point of x and y only, texts with blanks.
    KeptCase{"MadeUpKind", "36", "FROBNICATOR", "  0\nFROBNICATOR\n  5\n36\n",
             kEntity + "100\nAcDbFrobnicator\n 90\n70000\n 10\n1.0\n 20\n2.0\n  1\n  two  blanks  \n290\n1\n"
             "300\nmore text\n310\n0A0B0C\n340\n21\n 40\n1e-300\n"},
    // A file of no subclass markers (as R12 wrote them) and no handle: the entity gets one.
    KeptCase{"NoMarkersNoHandle", "", "TRACE", "  0\nTRACE\n",
             "  8\nOLD\n 62\n5\n 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n 12\n0.0\n 22\n1.0\n 13\n1.0\n 23\n1.0\n"},
    // Its group's reactor, its extension dictionary, another application's group and extended data.
    KeptCase{"ReactorsDictionaryAndData", "37", "ELLIPSE",
             "  0\nELLIPSE\n  5\n37\n102\n{ACAD_REACTORS\n330\nA0\n102\n}\n102\n{ACAD_XDICTIONARY\n360\nA1\n102\n}\n",
             "102\n{ACME\n  1\nowned\n102\n}\n" + kEntity + "100\nAcDbEllipse\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n5.0\n"
             " 21\n0.0\n 31\n0.0\n 40\n0.5\n 41\n0.0\n 42\n6.283185307179586\n1001\nACME\n1000\nkept\n1070\n7\n",
             false,
             "  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n  3\nACAD_GROUP\n350\nD\n"
             "  0\nDICTIONARY\n  5\nD\n330\nC\n100\nAcDbDictionary\n  3\nPAIR\n350\nA0\n"
             "  0\nGROUP\n  5\nA0\n330\nD\n100\nAcDbGroup\n300\n\n 70\n0\n 71\n1\n340\n37\n"
             "  0\nDICTIONARY\n  5\nA1\n330\n37\n100\nAcDbDictionary\n  3\nACME_DATA\n350\nA2\n"
             "  0\nXRECORD\n  5\nA2\n330\nA1\n100\nAcDbXrecord\n  1\nrecord text\n"},
    // A polyface mesh keeps its vertices; its SEQEND is written as the writer writes every one.
    KeptCase{"PolyfaceMeshWithItsVertices", "50", "POLYLINE", "  0\nPOLYLINE\n  5\n50\n",
             kEntity + "100\nAcDbPolyFaceMesh\n 66\n1\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n64\n 71\n3\n 72\n1\n"
             "  0\nVERTEX\n  5\n51\n330\n50\n" + kEntity + "100\nAcDbVertex\n100\nAcDbPolyFaceMeshVertex\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n192\n"
             "  0\nVERTEX\n  5\n52\n330\n50\n" + kEntity + "100\nAcDbVertex\n100\nAcDbPolyFaceMeshVertex\n 10\n10.0\n 20\n0.0\n 30\n0.0\n 70\n192\n"
             "  0\nVERTEX\n  5\n53\n330\n50\n" + kEntity + "100\nAcDbVertex\n100\nAcDbPolyFaceMeshVertex\n 10\n10.0\n 20\n10.0\n 30\n5.0\n 70\n192\n"
             "  0\nVERTEX\n  5\n54\n330\n50\n" + kEntity + "100\nAcDbFaceRecord\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n128\n 71\n1\n 72\n2\n 73\n3\n"
             "  0\nSEQEND\n  5\n55\n330\n50\n" + kEntity},
    // A body this layer cannot read is kept as its text.
    KeptCase{"SolidOfABodyThatCannotBeRead", "38", "3DSOLID", "  0\n3DSOLID\n  5\n38\n",
             kEntity + "100\nAcDbModelerGeometry\n 70\n1\n  1\nnot a body the modeller wrote\n  3\nand more of it\n"},
    // An angular dimension, which this layer does not model, keeps its block's name as read.
    KeptCase{"AngularDimension", "39", "DIMENSION", "  0\nDIMENSION\n  5\n39\n",
             kEntity + "100\nAcDbDimension\n  2\n*D7\n 10\n40.0\n 20\n40.0\n 30\n0.0\n 11\n30.0\n 21\n30.0\n 31\n0.0\n"
             " 70\n34\n  3\nStandard\n100\nAcDb2LineAngularDimension\n 13\n0.0\n 23\n0.0\n 33\n0.0\n 14\n50.0\n 24\n0.0\n"
             " 34\n0.0\n 15\n0.0\n 25\n0.0\n 35\n0.0\n 16\n40.0\n 26\n40.0\n 36\n0.0\n"}),
    [](const ::testing::TestParamInfo<KeptCase>& i) { return std::string(i.param.name); });

// Model space's entities by kind.
std::map<std::string, int> kindsIn(AcDbDatabase& db) {
    std::map<std::string, int> kinds;
    auto* ms = static_cast<AcDbBlockTableRecord*>(db.modelSpaceId().stub()->object.get());
    for (AcDbObjectId id : ms->entityIds()) ++kinds[id.stub()->object->dxfClass().dxfName];
    return kinds;
}

int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

const std::string kInsertWithAttributes =
    "  0\nINSERT\n  5\n60\n330\n1F\n100\nAcDbEntity\n  8\nTAGS\n100\nAcDbBlockReference\n 66\n1\n  2\nSQ\n"
    " 10\n100.0\n 20\n100.0\n 30\n0.0\n"
    "  0\nATTRIB\n  5\n61\n330\n60\n100\nAcDbEntity\n  8\nTAGS\n100\nAcDbText\n 10\n100.0\n 20\n95.0\n 30\n0.0\n"
    " 40\n2.5\n  1\nP7\n100\nAcDbAttribute\n  2\nMARK\n 70\n0\n"
    "  0\nSEQEND\n  5\n62\n330\n60\n100\nAcDbEntity\n  8\nTAGS\n";
const std::string kMeshWithVertices =
    "  0\nPOLYLINE\n  5\n50\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbPolygonMesh\n 66\n1\n 10\n0.0\n 20\n0.0\n"
    " 30\n0.0\n 70\n16\n 71\n2\n 72\n1\n"
    "  0\nVERTEX\n  5\n51\n330\n50\n100\nAcDbEntity\n  8\n0\n100\nAcDbVertex\n100\nAcDbPolygonMeshVertex\n 10\n0.0\n"
    " 20\n0.0\n 30\n1.0\n 70\n64\n"
    "  0\nVERTEX\n  5\n52\n330\n50\n100\nAcDbEntity\n  8\n0\n100\nAcDbVertex\n100\nAcDbPolygonMeshVertex\n 10\n10.0\n"
    " 20\n0.0\n 30\n2.0\n 70\n64\n"
    "  0\nSEQEND\n  5\n53\n330\n50\n100\nAcDbEntity\n  8\n0\n";
const std::string kEllipse =
    "  0\nELLIPSE\n  5\n30\n330\n1F\n100\nAcDbEntity\n  8\n0\n 62\n3\n370\n25\n100\nAcDbEllipse\n 10\n10.0\n"
    " 20\n20.0\n 30\n0.0\n 11\n50.0\n 21\n0.0\n 31\n0.0\n 40\n0.5\n 41\n0.0\n 42\n6.283185307179586\n";

// A kept entity is an entity as any other to what selects, lists, changes, copies and erases:
// filters find it by its kind, its data list holds its groups, a changed layer and colour are
// written where its AcDbEntity groups stand (the rest as read), and erased it is gone from the file
// with everything that followed it.
TEST(KeptEntities, AreSelectedListedChangedCopiedAndErasedAsAnyEntity) {
    dbtest::WorkingDb w;
    const TestFolder folder;
    const std::string path = folder.path("kept_entities_edit.dxf");
    std::ofstream(path, std::ios::binary) << drawingFile("", kEllipse + kInsertWithAttributes + kMeshWithVertices);
    ASSERT_EQ(w->readDxfFile(path), Acad::eOk) << w->lastError();
    EXPECT_EQ(w->lastError(), "");
    std::remove(path.c_str());
    EXPECT_EQ(kindsIn(*w), (std::map<std::string, int>{{"ELLIPSE", 1}, {"INSERT", 1}, {"POLYLINE", 1}}));

    AcDbObjectId ellipse;
    ASSERT_EQ(w->getAcDbObjectId(ellipse, false, AcDbHandle("30")), Acad::eOk);
    resbuf* byKind = acutBuildList(RTDXF0, "ELLIPSE", 8, "0", RTNONE);
    EXPECT_TRUE(db::entMatchesFilter(ellipse, byKind));
    acutRelRb(byKind);
    resbuf* list = db::entGetList(ellipse);
    ASSERT_NE(list, nullptr);
    std::map<int, int> codes;
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        ++codes[rb->restype];
        if (rb->restype == 0) {
            EXPECT_STREQ(rb->resval.rstring, "ELLIPSE");
        }
        if (rb->restype == 40) {
            EXPECT_EQ(rb->resval.rreal, 0.5);
        }
        if (rb->restype == 8) {
            std::free(rb->resval.rstring);
            rb->resval.rstring = db::rbStrdup("ARCS");
        }
        if (rb->restype == 62) rb->resval.rint = 1;
    }
    EXPECT_EQ(codes[11], 1);
    EXPECT_EQ(codes[370], 1);
    ASSERT_EQ(db::entModList(list), Acad::eOk);
    // Its other groups are as read, and stay so: a list that changes one is refused whole.
    for (resbuf* rb = list; rb; rb = rb->rbnext)
        if (rb->restype == 40) rb->resval.rreal = 0.75;
    EXPECT_EQ(db::entModList(list), Acad::eNotApplicable);
    acutRelRb(list);
    std::string written;
    ASSERT_EQ(w->writeDxf(written), Acad::eOk);
    EXPECT_NE(written.find("100\nAcDbEntity\n  8\nARCS\n 62\n1\n370\n25\n100\nAcDbEllipse\n 10\n10.0\n"), std::string::npos)
        << written;

    // A copy is an entity of its own: appended, it has a handle of its own and writes the same groups.
    auto* e = static_cast<AcDbEntity*>(ellipse.stub()->object.get());
    std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(e->clone()));
    ASSERT_NE(copy, nullptr);
    const AcDbObjectId copied = dbtest::append(*w, copy.release());
    EXPECT_NE(copied.handle(), ellipse.handle());
    written = writtenOnce(*w);
    EXPECT_EQ(occurrences(written, "100\nAcDbEntity\n  8\nARCS\n 62\n1\n370\n25\n100\nAcDbEllipse\n"), 2);
    expectHandlesUnique(written);

    // Erased, each is gone with what follows it.
    auto* ms = static_cast<AcDbBlockTableRecord*>(w->modelSpaceId().stub()->object.get());
    for (AcDbObjectId id : ms->entityIds()) {
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
        EXPECT_EQ(ent->erase(), Acad::eOk);
        ent->close();
    }
    written = writtenOnce(*w);
    for (const char* kind : {"ELLIPSE", "INSERT", "ATTRIB", "POLYLINE", "VERTEX", "SEQEND"})
        EXPECT_EQ(written.find("  0\n" + std::string(kind) + "\n"), std::string::npos) << kind;
}

// An array insert keeps its columns, rows and spacing; its extents and its copies take in every
// copy, and moved or mirrored the array goes with its block.
TEST(KeptEntities, AnArrayInsertKeepsItsCopies) {
    const std::string minsert = "  0\nINSERT\n  5\n70\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbMInsertBlock\n  2\nSQ\n"
                                " 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n3\n 71\n2\n 44\n20.0\n 45\n15.0\n";
    dbtest::WorkingDb w;
    const TestFolder folder;
    const std::string path = folder.path("kept_entities_array.dxf");
    std::ofstream(path, std::ios::binary) << drawingFile("", minsert);
    ASSERT_EQ(w->readDxfFile(path), Acad::eOk) << w->lastError();
    std::remove(path.c_str());
    AcDbObjectId id;
    ASSERT_EQ(w->getAcDbObjectId(id, false, AcDbHandle("70")), Acad::eOk);
    auto* ref = AcDbBlockReference::cast(id.stub()->object.get());
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->copyCount(), 6u);
    EXPECT_EQ(ref->columnSpacing(), 20.0);
    EXPECT_EQ(ref->rowSpacing(), 15.0);
    AcDbExtents ext;
    ASSERT_EQ(ref->getGeomExtents(ext), Acad::eOk);
    EXPECT_EQ(ext.minPoint(), AcGePoint3d(0, 0, 0));
    EXPECT_EQ(ext.maxPoint(), AcGePoint3d(50, 15, 0)) << "two columns of 20 past the first line of 10";
    // The last copy: column 2, row 1.
    AcGePoint3d end(10, 0, 0);
    end.transformBy(ref->copyTransform(5));
    EXPECT_EQ(end, AcGePoint3d(50, 15, 0));
    const std::string written = writtenOnce(*w);
    EXPECT_NE(written.find(minsert.substr(minsert.find("100\nAcDbEntity"))), std::string::npos) << written;

    // Turned a quarter and mirrored across the x axis: the rows go the other way.
    std::unique_ptr<AcDbBlockReference> turned(static_cast<AcDbBlockReference*>(ref->clone()));
    AcGeMatrix3d mirror;
    mirror.entry[1][1] = -1;
    ASSERT_EQ(turned->transformBy(mirror), Acad::eOk);
    AcGePoint3d mirrored(10, 0, 0);
    mirrored.transformBy(turned->copyTransform(5));
    EXPECT_NEAR(mirrored.x, 50, 1e-12);
    EXPECT_NEAR(mirrored.y, -15, 1e-12);
    EXPECT_EQ(turned->setArray(0, 2, 1, 1), Acad::eInvalidInput);
}

// What cannot be kept is named with its line when the file is read, and again by every save.
TEST(KeptEntities, WhatCannotBeKeptIsNamedWhenReadAndAtEverySave) {
    const std::string line = "  0\nLINE\n  5\n80\n  8\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n1.0\n 21\n0.0\n 31\n0.0\n";
    const struct {
        const char* name;
        std::string entities;
        const char* said;
    } cases[] = {
        {"a vertex after a line", line + "  0\nVERTEX\n  5\n81\n  8\n0\n 10\n0.0\n 20\n0.0\n",
         "line 71: a VERTEX is not kept: it follows no POLYLINE that holds a vertex of its kind"},
        {"an attribute after a line", line + "  0\nATTRIB\n  5\n81\n  8\n0\n  2\nTAG\n",
         "line 71: an ATTRIB is not kept: it follows no INSERT"},
        {"a record among the entities", line + "  0\nLAYER\n  2\nLOOSE\n 70\n0\n",
         "line 71: a LAYER among the entities is not kept: it is no entity"},
        {"a name no DXF name", line + "  0\nTWO WORDS\n  8\n0\n",
         "line 71: an entity named \"TWO WORDS\" is not kept: that is no DXF name"},
        // A group code where a name should stand (the lines of a damaged file shifted by one).
        {"digits for a name", line + "  0\n10\n 20\n5.0\n",
         "line 71: an entity named \"10\" is not kept: that is no DXF name"},
        {"an insert holding its own block", "  0\nINSERT\n  5\n81\n  8\n0\n  2\nSQ\n 10\n0.0\n 20\n0.0\n 30\n0.0\n",
         "line 41: entity 90 (INSERT on layer 0) is not kept: block \"SQ\" would hold itself through it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::WorkingDb w;
        const std::string block = std::string(c.name).starts_with("an insert")
                                      ? "  0\nINSERT\n  5\n90\n  8\n0\n  2\nSQ\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
                                      : "";
        const TestFolder folder;
        const std::string path = folder.path("kept_entities_named.dxf");
        std::ofstream(path, std::ios::binary) << drawingFile(block, c.entities);
        ASSERT_EQ(w->readDxfFile(path), Acad::eOk) << w->lastError();
        EXPECT_EQ(w->lastError(), path + ": " + c.said);
        ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
        EXPECT_EQ(w->lastError(), path + ": written without what was not kept when the drawing was read: " + c.said);
        ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
        EXPECT_NE(w->lastError().find(c.said), std::string::npos) << "every save says it";
        // Read back, the file holds nothing more that cannot be kept.
        AcDbDatabase back(false);
        ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
        EXPECT_EQ(back.lastError(), "");
        std::remove(path.c_str());
    }
}

// Another program's drawing (made by Debian's python3-ezdxf) opened and saved keeps every entity
// with its handle, kind, attributes, extended data, reactors and extension records, as the
// independent reader reads them; the saved file passes its checks and reads back the same.
TEST(KeptEntities, AnotherProgramsDrawingIsSavedWithEveryEntityAsMade) {
    const std::string script = std::string(TRAVENNA_SOURCE_DIR) + "/tests/platform/db/foreign_drawing.py";
    const TestFolder folder;
    const std::string made = folder.path("kept_entities_made.dxf");
    const std::string saved = std::string(TRAVENNA_TEST_OUT) + "/db_foreign_drawing.dxf";
    ASSERT_EQ(std::system(("/usr/bin/python3 " + script + " make " + made).c_str()), 0);
    dbtest::WorkingDb w;
    ASSERT_EQ(w->readDxfFile(made), Acad::eOk) << w->lastError();
    EXPECT_EQ(w->lastError(), "");
    EXPECT_EQ(kindsIn(*w), (std::map<std::string, int>{{"3DFACE", 1}, {"CIRCLE", 1}, {"DIMENSION", 1}, {"ELLIPSE", 1},
                                                         {"INSERT", 2}, {"LINE", 1}, {"POLYLINE", 2}, {"RAY", 1},
                                                         {"TRACE", 1}, {"XLINE", 1}}));
    ASSERT_EQ(w->saveAs(saved), Acad::eOk) << w->lastError();
    EXPECT_EQ(w->lastError(), "");
    expectHandlesUnique(slurp(saved));
    writtenOnce(*w);
    const std::string compare = "/usr/bin/python3 " + script + " compare " + made + " " + saved;
    EXPECT_EQ(std::system(compare.c_str()), 0) << compare;
    const std::string check = "/usr/bin/python3 " + std::string(TRAVENNA_SOURCE_DIR) +
                              "/tools/dxfcheck --quiet --expect-codepage ANSI_936 " + saved;
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    std::remove(made.c_str());
}

}  // namespace
