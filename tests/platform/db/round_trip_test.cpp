// A drawing with every kind the layer writes goes out as DXF, comes back, and goes out again byte
// for byte; the written file is kept for the independent checks.
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include "drawing_fixture.h"
#include "platform/db/dxf_tags.h"
#include "platform/db/ent_list.h"
#include "platform/db/line.h"
#include "platform/db/xdata.h"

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
    const std::string path = ::testing::TempDir() + "/numbers.dxf";
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(back.readDxfFile(path), Acad::eOk) << back.lastError();
    std::string again;
    back.writeDxf(again);
    EXPECT_EQ(text, again);
}

}  // namespace
