// Blocks inside blocks: a block used before the file defines it is read; a block that would hold
// itself is read without the INSERT that closes the circle (named when read and by the save); a
// block that nests too deep or expands to too many entities is not expanded (no extents, named by
// the save), where a few kilobytes of file can nest a block ten-fold ten deep.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/block_expansion.h"
#include "platform/db/block_reference.h"
#include "platform/db/line.h"
#include "platform/db/symbol_tables.h"
#include "tests/common/test_folder.h"

namespace {

// One block of a file: its name, the blocks it inserts (one after another along x) and whether it
// holds a line from (0, 0) to (10, 10).
struct Block {
    std::string name;
    std::vector<std::string> inserts;
    bool line = false;
};

std::string insertTags(const std::string& name, int x) {
    return "  0\nINSERT\n  8\n0\n  2\n" + name + "\n 10\n" + std::to_string(x) + "\n 20\n0\n 30\n0\n";
}

// A file of the blocks, in their order, and of model space inserting `top` at the origin; with
// entitiesFirst the ENTITIES section comes before the BLOCKS.
std::string blocksFile(const std::vector<Block>& blocks, const std::string& top, bool entitiesFirst = false) {
    std::string section = "  0\nSECTION\n  2\nBLOCKS\n";
    for (const Block& b : blocks) {
        section += "  0\nBLOCK\n  8\n0\n  2\n" + b.name + "\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n  3\n" + b.name + "\n";
        if (b.line) section += "  0\nLINE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n10\n 21\n10\n 31\n0\n";
        for (size_t k = 0; k < b.inserts.size(); ++k) section += insertTags(b.inserts[k], static_cast<int>(k) * 20);
        section += "  0\nENDBLK\n  8\n0\n";
    }
    section += "  0\nENDSEC\n";
    const std::string entities = "  0\nSECTION\n  2\nENTITIES\n" + insertTags(top, 0) + "  0\nENDSEC\n";
    return (entitiesFirst ? entities + section : section + entities) + "  0\nEOF\n";
}

// Block B0 holds a line; B(k) inserts B(k-1) `fanOut` times, up to B(levels - 1).
std::vector<Block> nested(int levels, int fanOut) {
    std::vector<Block> blocks = {{"B0", {}, true}};
    for (int k = 1; k < levels; ++k)
        blocks.push_back({"B" + std::to_string(k), std::vector<std::string>(fanOut, "B" + std::to_string(k - 1))});
    return blocks;
}

AcDbBlockTableRecord* recordNamed(AcDbDatabase& db, const std::string& name) {
    AcDbObjectId id = db.recordId(db.blockTableId(), name.c_str());
    return id.isNull() ? nullptr : static_cast<AcDbBlockTableRecord*>(id.stub()->object.get());
}

AcDbBlockReference* topReference(AcDbDatabase& db) {
    auto* ms = static_cast<AcDbBlockTableRecord*>(db.modelSpaceId().stub()->object.get());
    std::vector<AcDbObjectId> ids = ms->entityIds();
    return ids.size() == 1 ? AcDbBlockReference::cast(ids[0].stub()->object.get()) : nullptr;
}

std::string readFile(AcDbDatabase& db, const std::string& name, const std::string& text) {
    const TestFolder folder;
    const std::string path = folder.path("blocks_" + name + ".dxf");
    std::ofstream(path, std::ios::binary) << text;
    const Acad::ErrorStatus es = db.readDxfFile(path);
    return es == Acad::eOk ? "read: " + db.lastError() : "refused: " + db.lastError();
}

TEST(BlockNesting, BlocksAreReadInWhateverOrderAndNeverHoldThemselves) {
    const struct {
        const char* name;
        std::string text;
        const char* message;  // a part of what the read says, "" for nothing
        std::vector<std::pair<std::string, size_t>> held;  // entities a block holds once read
    } cases[] = {
        {"used before it is defined", blocksFile({{"A", {"B"}}, {"B", {}, true}}, "A"), "", {{"A", 1}, {"B", 1}}},
        {"entities before the blocks", blocksFile({{"A", {"B"}}, {"B", {}, true}}, "A", true), "", {{"A", 1}}},
        {"a block inserting itself", blocksFile({{"A", {"A"}, true}}, "A"),
         "line 37: entity 1B (INSERT on layer 0) is not kept: block \"A\" would hold itself through it", {{"A", 1}}},
        // Walked in the table's order from A, the circle closes at C's INSERT of A.
        {"three blocks in a circle", blocksFile({{"A", {"B"}, true}, {"B", {"C"}}, {"C", {"A"}}}, "A"),
         "block \"C\" would hold itself through it", {{"A", 2}, {"B", 1}, {"C", 0}}},
    };
    std::string written;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::WorkingDb w;
        const std::string said = readFile(*w, "order", c.text);
        ASSERT_EQ(said.rfind("read: ", 0), 0u) << said;
        if (*c.message) EXPECT_NE(said.find(c.message), std::string::npos) << said;
        else EXPECT_EQ(said, "read: ");
        for (const auto& [name, count] : c.held) {
            AcDbBlockTableRecord* b = recordNamed(*w, name);
            ASSERT_NE(b, nullptr) << name;
            EXPECT_EQ(b->entityIds().size(), count) << name;
        }
        // The reference reaches the line, wherever the file defined its block.
        AcDbBlockReference* top = topReference(*w);
        ASSERT_NE(top, nullptr);
        AcDbExtents ext;
        ASSERT_EQ(top->getGeomExtents(ext), Acad::eOk);
        EXPECT_EQ(ext.maxPoint(), AcGePoint3d(10, 10, 0));
        const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_blocks_read_" + std::to_string(&c - cases) + ".dxf";
        // The save says again what was not kept.
        ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
        if (*c.message) EXPECT_NE(w->lastError().find(c.message), std::string::npos) << w->lastError();
        else EXPECT_EQ(w->lastError(), "");
        written += " " + path;
    }
    // What was read is written into files an independent reader takes: no block holds itself.
    const std::string check = "/usr/bin/python3 " + std::string(TRAVENNA_SOURCE_DIR) +
                              "/tools/dxfcheck --quiet --expect-codepage ANSI_936" + written + " > /dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    dbtest::WorkingDb w;
    const std::string said = readFile(*w, "undefined", blocksFile({{"A", {"NONE"}}}, "A"));
    EXPECT_NE(said.find("refused: "), std::string::npos) << said;
    EXPECT_NE(said.find("line 21: group 2 has a value that cannot be used"), std::string::npos) << said;
}

// A reference is expanded only when its block stays within the bounds: otherwise it has no
// extents, and the save says which block its references were not measured for.
TEST(BlockNesting, AReferenceIsExpandedOnlyWithinTheBounds) {
    using Why = db::ExpansionRefusal::Why;
    const struct {
        const char* name;
        std::vector<Block> blocks;
        const char* top;
        Why why;
        const char* said;  // by the save
    } cases[] = {
        // B(k) of a ten-fold nesting expands to 10^k lines and 10 (10^k - 1) / 9 references.
        {"211,110 entities", nested(6, 10), "B5", Why::None, ""},
        {"2,111,110 entities", nested(7, 10), "B6", Why::TooMany,
         "block \"B6\" expands to more than 1000000 entities: its references are not measured for the drawing's extents"},
        {"16 blocks deep", nested(16, 1), "B15", Why::None, ""},
        {"17 blocks deep", nested(17, 1), "B16", Why::TooDeep,
         "block \"B16\" nests blocks more than 16 deep: its references are not measured for the drawing's extents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::WorkingDb w;
        ASSERT_EQ(readFile(*w, "bounds", blocksFile(c.blocks, c.top)), "read: ");
        EXPECT_EQ(db::BlockExpansion().admit(recordNamed(*w, c.top)->objectId()).why, c.why);
        AcDbBlockReference* top = topReference(*w);
        ASSERT_NE(top, nullptr);
        AcDbExtents ext;
        EXPECT_EQ(top->getGeomExtents(ext), c.why == Why::None ? Acad::eOk : Acad::eInvalidExtents);
        const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_blocks_bounds.dxf";
        ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
        EXPECT_EQ(w->lastError(), *c.said ? path + ": " + c.said : std::string());
    }
}

// A walk of many references expands no more in all than one may; a reference refused counts nothing.
// A block the program made hold itself is refused as well.
TEST(BlockNesting, AWalkExpandsNoMoreInAllThanOneReferenceMay) {
    using Why = db::ExpansionRefusal::Why;
    dbtest::WorkingDb w;
    ASSERT_EQ(readFile(*w, "walk", blocksFile(nested(7, 10), "B6")), "read: ");
    const AcDbObjectId b5 = recordNamed(*w, "B5")->objectId(), b6 = recordNamed(*w, "B6")->objectId();
    db::BlockExpansion walk;
    EXPECT_EQ(walk.admit(b6).why, Why::TooMany);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(walk.admit(b5)) << k;  // 844,440 entities
    const db::ExpansionRefusal fifth = walk.admit(b5);
    EXPECT_EQ(fifth.why, Why::WalkFull);
    EXPECT_EQ(fifth.text(), "block \"B5\" would take the references expanded past 1000000 entities");

    AcDbBlockTableRecord* b0 = nullptr;
    ASSERT_EQ(acdbOpenObject(b0, recordNamed(*w, "B0")->objectId(), AcDb::kForWrite), Acad::eOk);
    auto* itselfRef = new AcDbBlockReference(AcGePoint3d(0, 0, 0), b0->objectId());
    AcDbObjectId refId;
    ASSERT_EQ(b0->appendAcDbEntity(refId, itselfRef), Acad::eOk);
    itselfRef->close();
    b0->close();
    const db::ExpansionRefusal itself = db::BlockExpansion().admit(recordNamed(*w, "B1")->objectId());
    EXPECT_EQ(itself.text(), "block \"B0\" holds itself");
}

}  // namespace
