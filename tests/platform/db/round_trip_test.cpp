// A drawing with every kind the layer writes goes out as DXF, comes back, and goes out again byte
// for byte; the written file is kept for the independent checks.
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>
#include "drawing_fixture.h"
#include "platform/db/dxf_attributes.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/dxf_tags.h"
#include "platform/db/ent_list.h"
#include "platform/db/line.h"
#include "platform/db/xdata.h"
#include "tests/common/test_folder.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

TEST(DxfRoundTrip, EveryKindReadsBackToTheSameBytesAndObjects) {
    dbtest::WorkingDb w;
    dbtest::buildEverything(*w);
    const std::string path = std::string(TRAVENNA_TEST_OUT) + "/db_every_kind.dxf";
    ASSERT_EQ(w->saveAs(path), Acad::eOk) << w->lastError();
    std::string first = slurp(path);

    AcDbDatabase back(false);
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    std::string second;
    ASSERT_EQ(back.writeDxf(second), Acad::eOk);
    EXPECT_EQ(first, second);

    // Object by object: the same handle holds an object whose data list is the same.
    int compared = 0;
    for (AcDbObjectId id : w->allObjectIds()) {
        if (!id.stub()->object || id.isErased()) continue;
        AcDbObjectId other;
        ASSERT_EQ(back.getAcDbObjectId(other, false, id.handle()), Acad::eOk) << id.handle().ascii();
        resbuf* a = db::entGetList(id);
        resbuf* b = db::entGetList(other);
        db::TagList ta = db::tagsFromChain(a), tb = db::tagsFromChain(b);
        ASSERT_EQ(ta.size(), tb.size()) << id.handle().ascii();
        for (std::size_t i = 1; i < ta.size(); ++i) {  // item 0 is the entity name, different by database
            EXPECT_EQ(ta[i].code, tb[i].code);
            EXPECT_EQ(ta[i].s, tb[i].s);
            EXPECT_EQ(ta[i].i, tb[i].i);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(ta[i].v[k], tb[i].v[k]);
            EXPECT_EQ(ta[i].id.handle(), tb[i].id.handle());
        }
        acutRelRb(a);
        acutRelRb(b);
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

TEST(DxfRoundTrip, NumbersReadBackExactly) {
    dbtest::WorkingDb w;
    const double awkward[] = {0.1, 1.0 / 3.0, 1e-300, 123456789.123456789, -0.0, 2.5e17};
    std::vector<AcDbObjectId> ids;
    for (double v : awkward) ids.push_back(dbtest::append(*w, new AcDbLine(AcGePoint3d(v, -v, v * 3), AcGePoint3d(1, 2, 3))));
    // Angles are written in degrees; they must still come back as the same radians.
    std::string text;
    ASSERT_EQ(w->writeDxf(text), Acad::eOk);
    AcDbDatabase back(false);
    std::string message;
    const TestFolder folder;
    const std::string path = folder.path("numbers.dxf");
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    std::string again;
    back.writeDxf(again);
    EXPECT_EQ(text, again);
}

// Files from other writers, or damaged ones, that the reader takes: what it read keeps the handles
// the file gave, and is saved into a file that reads back equal.
struct ReadCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> kept;  // handle, DXF name of the object there
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

std::string entitiesOnly(const std::string& entities, const std::string& objects = "") {
    return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n" +
           (objects.empty() ? "" : "  0\nSECTION\n  2\nOBJECTS\n" + objects + "  0\nENDSEC\n") + "  0\nEOF\n";
}

// A polyline without a handle, then lines holding every small handle: the tables the reader makes
// for a file without them, the polyline and its SEQEND must take none of the lines' handles.
ReadCase madeObjectsBeforeHandles() {
    ReadCase c{"MadeObjectsTakeNoHandleTheFileGives", "", {}};
    std::string entities = "  0\nPOLYLINE\n  8\n0\n 66\n1\n 10\n0\n 20\n0\n 30\n0\n";
    for (int h = 1; h <= 0x60; ++h) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", h);
        entities += "  0\nLINE\n  5\n" + std::string(hex) + "\n  8\n0\n 10\n" + std::to_string(h) +
                    "\n 20\n0\n 30\n0\n 11\n0\n 21\n1\n 31\n0\n";
        c.kept.emplace_back(hex, "LINE");
    }
    c.text = entitiesOnly(entities);
    return c;
}

class DxfReadBack : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DxfReadBack, KeepsHandlesAndReadsBackEqual) {
    AcDbDatabase first(false);
    std::string message;
    ASSERT_EQ(db::readDxf(GetParam().text, first, message), Acad::eOk) << message;
    for (const auto& [handle, kind] : GetParam().kept) {
        SCOPED_TRACE(handle);
        AcDbObjectId id;
        ASSERT_EQ(first.getAcDbObjectId(id, false, AcDbHandle(handle.c_str())), Acad::eOk);
        ASSERT_NE(id.stub()->object, nullptr);
        EXPECT_STREQ(id.stub()->object->dxfClass().dxfName, kind.c_str());
    }
    std::string written, again;
    ASSERT_EQ(first.writeDxf(written), Acad::eOk);
    AcDbDatabase second(false);
    ASSERT_EQ(db::readDxf(written, second, message), Acad::eOk) << message;
    ASSERT_EQ(second.writeDxf(again), Acad::eOk);
    EXPECT_EQ(written, again);
}

INSTANTIATE_TEST_SUITE_P(Cases, DxfReadBack, ::testing::Values(
    madeObjectsBeforeHandles(),
    // A table record among the objects belongs to no table and is written nowhere: a dictionary
    // entry naming it would point nowhere once saved.
    ReadCase{"TableRecordAmongObjectsIsSkipped",
             entitiesOnly("", "  0\nDICTIONARY\n  5\nC0\n  3\nStyle\n350\nD0\n  3\nData\n350\nE0\n"
                              "  0\nSTYLE\n  5\nD0\n  2\nLoose\n 70\n0\n"
                              "  0\nXRECORD\n  5\nE0\n330\nC0\n280\n1\n 40\n1.8\n"),
             {{"C0", "DICTIONARY"}, {"E0", "XRECORD"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& i) { return std::string(i.param.name); });

}  // namespace
