// A drawing whose sections stand in another order than the usual one is read whole: the same
// drawing as from its sections in order, every entity of its blocks and model space with it; one
// whose sections are not each closed is refused naming a line, as in any order. A section of a name
// in small letters is read as its name; one the reader does not read (a thumbnail, ACDSDATA) is kept
// and written back; a table or a block given twice is refused naming the line of the second, and a
// file that goes on after its EOF (a second drawing, the tail of a longer one a shorter one was
// written over) naming the line after it.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/dxf_reader.h"

namespace {

// The file cut at its sections: each from its SECTION to its ENDSEC, by name; and what follows them.
struct Sections {
    std::map<std::string, std::string> byName;
    std::string tail;
};

Sections sectionsOf(const std::string& text) {
    Sections out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t start = text.find("  0\nSECTION\n", at);
        if (start == std::string::npos) break;
        const std::size_t nameAt = text.find("  2\n", start) + 4;
        const std::string name = text.substr(nameAt, text.find('\n', nameAt) - nameAt);
        const std::size_t end = text.find("  0\nENDSEC\n", nameAt) + 11;
        out.byName[name] = text.substr(start, end - start);
        at = end;
    }
    out.tail = text.substr(at);
    return out;
}

std::string inOrder(const Sections& s, const std::vector<std::string>& order) {
    std::string text;
    for (const std::string& name : order) text += s.byName.at(name);
    return text + s.tail;
}

std::string writtenAfterReading(const std::string& text, std::string& message) {
    AcDbDatabase db(false);
    if (db::readDxf(text, db, message) != Acad::eOk) return {};
    std::string written;
    db.writeDxf(written);
    return written;
}

TEST(SectionOrder, EveryOrderReadsTheSameDrawing) {
    std::string file;
    {
        dbtest::WorkingDb w;
        dbtest::buildEverything(*w);
        w->writeDxf(file);
    }
    const Sections sections = sectionsOf(file);
    ASSERT_EQ(sections.byName.size(), 6u) << "the fixture's file has every section";
    std::string message;
    const std::string expected = writtenAfterReading(file, message);
    ASSERT_FALSE(expected.empty()) << message;
    ASSERT_NE(expected.find("\nINSERT\n"), std::string::npos) << "the fixture draws a block reference";

    const std::vector<std::vector<std::string>> orders = {
        {"ENTITIES", "HEADER", "CLASSES", "TABLES", "BLOCKS", "OBJECTS"},  // entities first
        {"HEADER", "CLASSES", "ENTITIES", "TABLES", "BLOCKS", "OBJECTS"},  // entities before the tables
        {"HEADER", "CLASSES", "TABLES", "ENTITIES", "BLOCKS", "OBJECTS"},  // entities before the blocks
        {"HEADER", "CLASSES", "TABLES", "BLOCKS", "OBJECTS", "ENTITIES"},  // objects before the entities
        {"CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS", "HEADER"},  // the header last
        {"HEADER", "CLASSES", "BLOCKS", "ENTITIES", "OBJECTS", "TABLES"},  // the tables last
        {"OBJECTS", "ENTITIES", "BLOCKS", "TABLES", "CLASSES", "HEADER"},  // all turned round
    };
    for (const auto& order : orders) {
        std::string shown;
        for (const std::string& name : order) shown += name + " ";
        SCOPED_TRACE(shown);
        std::string why;
        EXPECT_EQ(writtenAfterReading(inOrder(sections, order), why), expected) << why;
    }
}

std::string fixtureFile() {
    std::string file;
    dbtest::WorkingDb w;
    dbtest::buildEverything(*w);
    w->writeDxf(file);
    return file;
}

const std::vector<std::string> kInOrder = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};

TEST(SectionOrder, ASectionNamedInSmallLettersIsReadAsItsName) {
    const std::string file = fixtureFile();
    Sections sections = sectionsOf(file);
    std::string message;
    const std::string expected = writtenAfterReading(file, message);
    ASSERT_FALSE(expected.empty()) << message;
    for (const char* name : {"ENTITIES", "BLOCKS", "TABLES", "HEADER"}) {
        SCOPED_TRACE(name);
        Sections renamed = sections;
        std::string& text = renamed.byName[name];
        const std::size_t at = text.find(name);
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        text.replace(at, lower.size(), lower);
        std::string why;
        EXPECT_EQ(writtenAfterReading(inOrder(renamed, kInOrder), why), expected) << why;
    }
}

TEST(SectionOrder, ASectionTheReaderDoesNotReadIsWrittenBackAsRead) {
    const std::string file = fixtureFile();
    Sections sections = sectionsOf(file);
    std::string message;
    const std::string plain = writtenAfterReading(file, message);
    ASSERT_FALSE(plain.empty()) << message;
    // A handle among the kept groups (an ACDSRECORD names its solid by group 320) names the same
    // object written back.
    const std::size_t modelAt = plain.find("*Model_Space");
    ASSERT_NE(modelAt, std::string::npos);
    const std::string thumbnail = "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n4\n310\n0A0B0C0D\n  0\nENDSEC\n";
    const std::string acds = "  0\nSECTION\n  2\nACDSDATA\n 70\n2\n 71\n6\n  0\nACDSRECORD\n 90\n1\n  2\nAcDbDs::ID\n280\n10\n"
                             "  1\ntext kept\n  0\nENDSEC\n";
    Sections with = sections;
    with.byName["OBJECTS"] += acds + thumbnail;
    std::string why;
    const std::string written = writtenAfterReading(inOrder(with, kInOrder), why);
    ASSERT_FALSE(written.empty()) << why;
    EXPECT_NE(written.find(acds), std::string::npos) << "ACDSDATA written back as read";
    EXPECT_NE(written.find(thumbnail), std::string::npos) << "the thumbnail written back as read";
    EXPECT_LT(written.find("OBJECTS"), written.find("ACDSDATA")) << "after the objects, in the order read";
    EXPECT_LT(written.find("ACDSDATA"), written.find("THUMBNAILIMAGE"));
    EXPECT_EQ(writtenAfterReading(written, why), written) << "and read again, the same file";
    // Standing before the tables, a kept section is still written after the objects.
    Sections first = sections;
    first.byName["HEADER"] = thumbnail + first.byName["HEADER"];
    const std::string moved = writtenAfterReading(inOrder(first, kInOrder), why);
    EXPECT_GT(moved.find("THUMBNAILIMAGE"), moved.find("OBJECTS")) << why;
}

TEST(SectionOrder, ATableOrABlockGivenTwiceIsRefusedNamingItsLine) {
    const std::string file = fixtureFile();
    const Sections sections = sectionsOf(file);
    const std::string& tables = sections.byName.at("TABLES");
    const std::string& blocks = sections.byName.at("BLOCKS");
    // One table of the TABLES section, from its TABLE to its ENDTAB.
    const std::size_t layerAt = tables.rfind("  0\nTABLE\n", tables.find("  2\nLAYER\n"));
    const std::string layerTable = tables.substr(layerAt, tables.find("  0\nENDTAB\n", layerAt) + 11 - layerAt);
    const std::size_t blockAt = blocks.find("  0\nBLOCK\n");
    const std::string firstBlock = blocks.substr(blockAt, blocks.find("  0\nENDBLK\n", blockAt) - blockAt);
    const std::string blockName = firstBlock.substr(firstBlock.find("\n  2\n") + 5, firstBlock.find('\n', firstBlock.find("\n  2\n") + 5) - firstBlock.find("\n  2\n") - 5);
    struct Case {
        const char* what;
        std::string text;
        std::string said;
    } cases[] = {
        {"TABLES twice", inOrder(sections, {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "TABLES", "OBJECTS"}),
         "table (the first is at line"},
        {"BLOCKS twice", inOrder(sections, {"HEADER", "CLASSES", "TABLES", "BLOCKS", "BLOCKS", "ENTITIES", "OBJECTS"}),
         "a second definition of block"},
        {"one table twice in its section", [&] {
             Sections s = sections;
             std::string& t = s.byName["TABLES"];
             t.insert(t.rfind("  0\nENDSEC\n"), layerTable);
             return inOrder(s, kInOrder);
         }(),
         "a second LAYER table (the first is at line"},
        {"one block twice in its section", [&] {
             Sections s = sections;
             std::string& b = s.byName["BLOCKS"];
             b.insert(b.rfind("  0\nENDSEC\n"), firstBlock + "  0\nENDBLK\n  5\nFFFF0\n");
             return inOrder(s, kInOrder);
         }(),
         "a second definition of block \"" + blockName + "\""},
        {"a second drawing after the end", file + file, "the file goes on after its end (EOF, line "},
        {"the tail of a longer drawing after the end", file + file.substr(file.find("\n  0\n", file.size() / 2) + 1),
         "the file goes on after its end (EOF, line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcDbDatabase db(false);
        std::string message;
        EXPECT_EQ(db::readDxf(c.text, db, message), Acad::eBadDxfFile);
        EXPECT_EQ(message.rfind("line ", 0), 0u) << message;
        EXPECT_NE(message.find(c.said), std::string::npos) << message;
    }
}

TEST(SectionOrder, ASectionNotClosedIsRefusedInAnyOrder) {
    std::string file;
    {
        dbtest::WorkingDb w;
        dbtest::buildEverything(*w);
        w->writeDxf(file);
    }
    Sections sections = sectionsOf(file);
    // The entities' ENDSEC taken away, the entities standing before the tables.
    std::string& entities = sections.byName["ENTITIES"];
    entities.erase(entities.size() - 11);
    std::string message;
    AcDbDatabase db(false);
    EXPECT_NE(db::readDxf(inOrder(sections, {"HEADER", "CLASSES", "ENTITIES", "TABLES", "BLOCKS", "OBJECTS"}), db, message),
              Acad::eOk);
    EXPECT_NE(message.find("expected ENDSEC to close the ENTITIES section"), std::string::npos) << message;
}

}  // namespace
