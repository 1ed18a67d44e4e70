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
#include "platform/db/dimension.h"
#include "platform/db/dxf_strings.h"
#include "platform/db/mtext.h"
#include "platform/db/resbuf.h"
#include "platform/db/xrecord.h"
#include "platform/text/encoding.h"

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
        {1, "ends with the mark<+>"},               // short, but ends as a continued piece would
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
