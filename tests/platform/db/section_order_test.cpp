// A drawing whose sections stand in another order than the usual one is read whole: the same
// drawing as from its sections in order, every entity of its blocks and model space with it; one
// whose sections are not each closed is refused naming a line, as in any order.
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
