// The bar-shape scratch file: records numbered as they are written, one bar written twice one record,
// six decimals in the "C" form whatever the locale, read back as written; an empty file, a file
// ending inside a vertex list, a rerun that starts again, a home that refuses the file.
#include "caprebar/bar_shape_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Folder() { return testing::TempDir() + "bar_shape_file_test/"; }

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

BarShapeRecord Straight(double length, int count) {
    BarShapeRecord r;
    r.grade = 1;
    r.diameter = 12.5;
    r.cutLength = length;
    r.count = count;
    r.vertices = {AcGePoint3d(5, -10.25, 0), AcGePoint3d(5 + length, -10.25, 0)};
    return r;
}

std::vector<BarShapeRecord> ReadAll(BarShapeFile& file) {
    std::vector<BarShapeRecord> read;
    EXPECT_TRUE(file.ReadBack([&](const BarShapeRecord& r) {
        read.push_back(r);
        return true;
    }));
    return read;
}

TEST(BarShapeFile, RecordsAreNumberedWrittenAndReadBackAsWritten) {
    const std::string path = Folder() + "written/CapBeam.log";
    BarShapeFile file;
    ASSERT_TRUE(file.Create(path));
    BarShapeRecord hooked = Straight(100, 3);
    hooked.number = 77;  // the file numbers its records itself
    hooked.startHook = hooked.endHook = 180;
    EXPECT_EQ(file.Append(hooked), 1);
    EXPECT_EQ(file.Append(Straight(250.125, 0)), 2);
    EXPECT_EQ(file.NextNumber(), 3);
    const std::vector<BarShapeRecord> read = ReadAll(file);
    file.Close();
    EXPECT_EQ(Contents(path),
              "1 1 12.500000 100.000000 180.000000 180.000000 3 2\n5.000000 -10.250000\n105.000000 -10.250000\n"
              "2 1 12.500000 250.125000 0.000000 0.000000 0 2\n5.000000 -10.250000\n255.125000 -10.250000\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].number, 1);
    EXPECT_EQ(read[0].diameter, 12.5);
    EXPECT_EQ(read[0].startHook, 180);
    EXPECT_EQ(read[1].number, 2);
    EXPECT_EQ(read[1].cutLength, 250.125);
    EXPECT_EQ(read[1].count, 0);
    EXPECT_EQ(read[1].vertices.size(), 2u);
    EXPECT_EQ(read[1].vertices[1].y, -10.25);
}

// A short diagonal bar: a tail, a 45° leg down to the right, a tail.
BarShapeRecord Diagonal(double x0, double flip, int count) {
    BarShapeRecord r;
    r.grade = 2;
    r.diameter = 25;
    r.cutLength = 237.9;
    r.count = count;
    r.vertices = {AcGePoint3d(x0 - flip * 27, 0, 0), AcGePoint3d(x0, 0, 0), AcGePoint3d(x0 + flip * 130, -130, 0),
                  AcGePoint3d(x0 + flip * 157, -130, 0)};
    return r;
}

// One bar written twice keeps its first number and sums its counts; anything that makes another bar
// to bend or to order is a record of its own.
TEST(BarShapeFile, OneBarWrittenTwiceIsOneRecord) {
    auto reversed = [](BarShapeRecord r) {
        std::reverse(r.vertices.begin(), r.vertices.end());
        std::swap(r.startHook, r.endHook);
        return r;
    };
    auto changed = [](BarShapeRecord r, void (*change)(BarShapeRecord&)) {
        change(r);
        return r;
    };
    const struct {
        const char* what;
        BarShapeRecord again;
        bool same;
    } cases[] = {
        {"the same bar elsewhere", Diagonal(500, 1, 2), true},
        {"its mirror image", Diagonal(300, -1, 2), true},
        {"walked from its other end", reversed(Diagonal(300, 1, 2)), true},
        {"less than a millimetre longer", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) {
             r.cutLength += 0.06;
             r.vertices[3].x += 0.06;
         }), true},
        {"more than a millimetre longer", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) {
             r.cutLength += 0.12;
             r.vertices[3].x += 0.12;
         }), false},
        {"thinner", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) { r.diameter = 22; }), false},
        {"plain", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) { r.grade = 1; }), false},
        {"hooked", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) { r.startHook = 180; }), false},
        {"its second tail turned up: a U, not a Z", changed(Diagonal(0, 1, 2), [](BarShapeRecord& r) {
             r.vertices[3] = AcGePoint3d(130 - 27, -130, 0);
         }), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        BarShapeFile file;
        ASSERT_TRUE(file.Create(Folder() + "merged/CapBeam.log"));
        EXPECT_EQ(file.Append(Diagonal(100, 1, 3)), 1);
        EXPECT_EQ(file.Append(k.again), k.same ? 1 : 2);
        EXPECT_EQ(file.Append(Straight(100, 1)), k.same ? 2 : 3);
        const std::vector<BarShapeRecord> read = ReadAll(file);
        ASSERT_EQ(read.size(), k.same ? 2u : 3u);
        EXPECT_EQ(read[0].count, k.same ? 5 : 3);
        EXPECT_EQ(read[0].vertices[1].x, 100);  // the first one's shape
    }
}

TEST(BarShapeFile, NumbersKeepTheirPointInAnyLocale) {
    // A locale that writes a decimal comma must not reach the file.
    const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    BarShapeFile file;
    ASSERT_TRUE(file.Create(Folder() + "locale/CapBeam.log"));
    file.Append(Straight(12.5, 1));
    const std::vector<BarShapeRecord> read = ReadAll(file);
    std::setlocale(LC_NUMERIC, "C");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma here";
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].cutLength, 12.5);
}

TEST(BarShapeFile, NoRecordAnEarlyEndAndARerun) {
    const std::string path = Folder() + "ends/CapBeam.log";
    BarShapeFile file;
    ASSERT_TRUE(file.Create(path));
    EXPECT_TRUE(ReadAll(file).empty());
    file.Close();
    EXPECT_EQ(Contents(path), "");

    // A file that ends inside a vertex list hands the record on with the vertices it has; a header
    // cut short ends the reading.
    {
        std::ofstream out(path);
        out << "1 2 25.000000 300.000000 0.000000 0.000000 4 3\n0.000000 0.000000\n10.000000 0.000000\n";
    }
    std::FILE* cut = std::fopen(path.c_str(), "r");
    ASSERT_NE(cut, nullptr);
    std::vector<BarShapeRecord> read;
    ReadBarShapeRecords(cut, [&](const BarShapeRecord& r) {
        read.push_back(r);
        return true;
    });
    std::fclose(cut);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].count, 4);
    EXPECT_EQ(read[0].vertices.size(), 2u);

    // A rerun truncates: the first record of the new run is number 1 again and alone in the file.
    ASSERT_TRUE(file.Create(path));
    file.Append(Straight(50, 2));
    file.Close();
    ASSERT_TRUE(file.Create(path));
    EXPECT_EQ(file.Append(Straight(60, 2)), 1);
    const std::vector<BarShapeRecord> rerun = ReadAll(file);
    ASSERT_EQ(rerun.size(), 1u);
    EXPECT_EQ(rerun[0].cutLength, 60);
}

TEST(BarShapeFile, AHomeThatRefusesTheFile) {
    // The home is a file: no folder can be made there.
    const std::string blocked = Folder() + "blocked";
    {
        std::ofstream out(blocked);
        out << "not a folder";
    }
    BarShapeFile file;
    EXPECT_FALSE(file.Create(blocked + "/CapBeam.log"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.ReadBack([](const BarShapeRecord&) { return true; }));
}

}  // namespace
