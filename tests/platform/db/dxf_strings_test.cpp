// Strings past what a DXF line holds (2049 bytes): an xrecord's stored strings go out in pieces and
// come back whole, a drawn text is cut on a character's end and the cut is said; no line of the file
// is longer, and an independent reader takes the file.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/dictionary.h"
#include "platform/db/block_reference.h"
#include "platform/db/dimension.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/dxf_strings.h"
#include "platform/db/mtext.h"
#include "platform/db/resbuf.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/db/xrecord.h"
#include "platform/text/encoding.h"
#include "tests/common/test_folder.h"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::size_t longestLine(const std::string& file) {
    std::size_t longest = 0, start = 0;
    for (std::size_t end; (end = file.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    return longest;
}

struct Item {
    int code;
    std::string s;
};

std::vector<Item> textItems(AcDbXrecord& x) {
    resbuf* chain = nullptr;
    x.rbChain(&chain);
    std::vector<Item> items;
    for (resbuf* rb = chain; rb; rb = rb->rbnext)
        if (rb->restype == 1 || rb->restype == 300) items.push_back({rb->restype, rb->resval.rstring});
    acutRelRb(chain);
    return items;
}

TEST(DxfStrings, StoredStringsComeBackWholeAndDrawnTextsAreCut) {
    // Each stored string as its own item, neighbours of one code not to be run together.
    const std::vector<Item> stored = {
        {1, "a" + repeat("钢", 2001)},             // 4,003 bytes, the natural cut inside a character
        {1, "ends with the mark<+>"},               // short, ending with the mark: one string
        {1, "its neighbour"},
        {300, std::string(2049, 'x')},              // exactly what a line holds
        {300, std::string(2050, 'y')},
        {1, repeat("N1 2x3.5 ", 7777) + "尾"},     // 69,995 bytes
        {300, ""},
    };
    const std::string longText = repeat("主筋间距", 8750);  // 70,000 bytes
    dbtest::WorkingDb w;
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(w->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* x = new AcDbXrecord;
    AcDbObjectId xid;
    nod->setAt("STEEL_BASIS_MESSAGE", x, xid);
    nod->close();
    resbuf* chain = nullptr;
    resbuf** tail = &chain;
    for (const Item& item : stored) {
        *tail = acutNewRb(item.code);
        (*tail)->resval.rstring = static_cast<char*>(std::malloc(item.s.size() + 1));
        std::memcpy((*tail)->resval.rstring, item.s.c_str(), item.s.size() + 1);
        tail = &(*tail)->rbnext;
    }
    ASSERT_EQ(x->setFromRbChain(chain), Acad::eOk);
    acutRelRb(chain);
    x->close();
    auto* dim = new AcDbRotatedDimension(0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(0, -20, 0));
    dim->setDimensionText(longText.c_str());
    dbtest::append(*w, dim);
    auto* note = new AcDbMText;
    note->setContents(longText.c_str());
    dbtest::append(*w, note);

    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_long_strings.dxf";
    ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    EXPECT_LE(longestLine(file), db::kMostStringBytes);
    EXPECT_NE(w->lastError().find("DIMENSION"), std::string::npos) << w->lastError();
    EXPECT_NE(w->lastError().find("文字过长，只写入前1024个字符：主筋间距"), std::string::npos) << w->lastError();
    EXPECT_EQ(w->lastError().find("MTEXT"), std::string::npos) << "MTEXT goes whole, in its own pieces";

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    AcDbDictionary* backNod = nullptr;
    ASSERT_EQ(back.getNamedObjectsDictionary(backNod, AcDb::kForRead), Acad::eOk);
    AcDbObject* read = nullptr;
    ASSERT_EQ(backNod->getAt("STEEL_BASIS_MESSAGE", read, AcDb::kForRead), Acad::eOk);
    backNod->close();
    std::vector<Item> got = textItems(*static_cast<AcDbXrecord*>(read));
    read->close();
    ASSERT_EQ(got.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].code, stored[i].code);
        EXPECT_EQ(got[i].s.size(), stored[i].s.size());
        EXPECT_TRUE(got[i].s == stored[i].s);
    }

    const std::string check = "/usr/bin/python3 " + std::string(TRAVENNA_SOURCE_DIR) +
                              "/tools/dxfcheck --quiet --expect-codepage ANSI_936 " + path + " > /dev/null";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

// A drawing holding one xrecord of the code-1 strings, saved; its file's text.
std::string fileOfStrings(dbtest::WorkingDb& w, const std::vector<std::string>& strings) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(w->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* x = new AcDbXrecord;
    AcDbObjectId xid;
    nod->setAt("STRINGS", x, xid);
    nod->close();
    resbuf* chain = nullptr;
    resbuf** tail = &chain;
    for (const std::string& item : strings) {
        *tail = acutNewRb(1);
        (*tail)->resval.rstring = static_cast<char*>(std::malloc(item.size() + 1));
        std::memcpy((*tail)->resval.rstring, item.c_str(), item.size() + 1);
        tail = &(*tail)->rbnext;
    }
    EXPECT_EQ(x->setFromRbChain(chain), Acad::eOk);
    acutRelRb(chain);
    x->close();
    std::string text;
    EXPECT_EQ(w->writeDxf(text), Acad::eOk);
    return text;
}

// The code-1 strings of the xrecord of a drawing file's text, read back.
std::vector<std::string> stringsReadFrom(const std::string& text, const std::string& name) {
    const TestFolder folder;
    const std::string path = folder.path("strings_" + name + ".dxf");
    std::ofstream(path, std::ios::binary) << text;
    AcDbDatabase back(false);
    EXPECT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    AcDbDictionary* nod = nullptr;
    if (back.getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObject* read = nullptr;
    const Acad::ErrorStatus es = nod->getAt("STRINGS", read, AcDb::kForRead);
    nod->close();
    if (es != Acad::eOk) return {};
    std::vector<std::string> out;
    for (const Item& item : textItems(*static_cast<AcDbXrecord*>(read))) out.push_back(item.s);
    read->close();
    return out;
}

// Strings that end with the mark, about as long as a line holds, go out in pieces no longer than
// a line and come back as they were; so does every string beside one.
TEST(DxfStrings, StringsEndingWithTheMarkComeBackAsTheyWere) {
    std::vector<std::string> strings;
    for (std::size_t n = 2045; n <= 2052; ++n) {
        strings.push_back(std::string(n - 3, 'a') + "<+>");
        // A two-byte character where the pieces are cut, at bytes 2045 and 2046.
        if (n >= 2050) strings.push_back(std::string(2045, 'a') + "中" + std::string(n - 2050, 'b') + "<+>");
    }
    // Short strings that end as pieces of this or an earlier writer do, each before another.
    for (const char* s : {"a<+>", "<+>", "x<+<+>", "<+<+>", ">"}) strings.push_back(s);
    dbtest::WorkingDb w;
    const std::string text = fileOfStrings(w, strings);
    EXPECT_LE(longestLine(text), db::kMostStringBytes);
    const std::vector<std::string> back = stringsReadFrom(text, "ending_with_the_mark");
    ASSERT_EQ(back.size(), strings.size());
    for (std::size_t i = 0; i < strings.size(); ++i) EXPECT_TRUE(back[i] == strings[i]) << i << ": " << strings[i].size();
}

// Strings as drawings hold them, written by this program before and after stored strings were cut
// into pieces: a string of its own that ends with the mark stays one; the pieces join.
TEST(DxfStrings, EarlierDrawingsReadAsTheyWereWritten) {
    const std::string mark = "<+>";
    const struct {
        const char* name;
        std::vector<std::string> lines;  // the code-1 lines of the file
        std::vector<std::string> read;
    } cases[] = {
        {"a cell ending with the mark before another", {"a<+>", "b"}, {"a<+>", "b"}},
        {"a short cell ending with the mark, then >", {"x<+>", ">"}, {"x<+>", ">"}},
        {"a string ending with the mark, its last byte apart", {"abc<+<+>", ">"}, {"abc<+>"}},
        {"the mark alone, its last byte apart", {"<+<+>", ">"}, {"<+>"}},
        {"a piece of 2049 bytes", {std::string(2046, 'a') + mark, "tail"}, {std::string(2046, 'a') + "tail"}},
        {"a piece of 2048 bytes before a two-byte character", {std::string(2045, 'a') + mark, "中b"},
         {std::string(2045, 'a') + "中b"}},
        {"a cell of 2048 bytes ending with the mark before another", {std::string(2045, 'a') + mark, "b"},
         {std::string(2045, 'a') + mark, "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbtest::WorkingDb w;
        std::string text = fileOfStrings(w, {"@@"});
        std::string lines;
        for (const std::string& l : c.lines) lines += "  1\n" + l + "\n";
        const std::size_t at = text.find("  1\n@@\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 7, lines);
        EXPECT_EQ(stringsReadFrom(text, "earlier"), c.read);
    }
}

// A text cut where it is saved: the file's extents are those of the text it holds, so that the
// file read back is written the same (in a block, through its reference, as well).
TEST(DxfStrings, ACutTextsExtentsAreThoseOfTheTextWritten) {
    for (bool inBlock : {false, true}) {
        SCOPED_TRACE(inBlock ? "in a block" : "in model space");
        dbtest::WorkingDb w;
        auto* text = new AcDbText(AcGePoint3d(0, 0, 0), repeat("桥", 3000).c_str(), AcDbObjectId(), 5, 0);
        if (inBlock) {
            AcDbBlockTable* table = nullptr;
            ASSERT_EQ(w->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
            auto* block = new AcDbBlockTableRecord;
            block->setName("LONG");
            AcDbObjectId blockId;
            ASSERT_EQ(table->add(blockId, block), Acad::eOk);
            table->close();
            block->appendAcDbEntity(text);
            text->close();
            block->close();
            dbtest::append(*w, new AcDbBlockReference(AcGePoint3d(100, 0, 0), blockId));
        } else {
            dbtest::append(*w, text);
        }
        std::string written, again, message;
        ASSERT_EQ(w->writeDxf(written), Acad::eOk);
        EXPECT_NE(w->lastError().find("文字过长，只写入前1024个字符"), std::string::npos) << w->lastError();
        AcDbDatabase back(false);
        ASSERT_EQ(db::readDxf(written, back, message), Acad::eOk) << message;
        ASSERT_EQ(back.writeDxf(again), Acad::eOk);
        const std::size_t at = written.find("$EXTMAX");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(written.substr(at, 60), again.substr(again.find("$EXTMAX"), 60));
        EXPECT_TRUE(written == again) << "read back, the drawing is written the same";
    }
}

TEST(DxfStrings, ATextIsCutOnACharactersEnd) {
    const struct {
        std::string text;
        std::size_t most, head;
    } cases[] = {
        {"abc", 10, 3},
        {"a钢b", 2, 1},   // the character would end past the limit
        {"a钢b", 3, 3},
        {"钢", 1, 0},
        {"a\x81", 2, 2},  // a lead byte ending the text counts as one
    };
    for (const auto& c : cases) EXPECT_EQ(db::headWithin(c.text, c.most), c.head) << c.text << " " << c.most;
}

}  // namespace
